#include "HugePages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <sys/mman.h>
#include <unistd.h>

namespace HugePages {

namespace {

constexpr size_t kGrande = size_t(2) << 20;
constexpr size_t kPagina = 4096;

size_t redondea(size_t bytes, size_t a)
{
    return (bytes + a - 1) & ~(a - 1);
}

} // namespace

void *toma(size_t bytes)
{
    if (bytes < kGrande) {
        void *p = std::calloc(1, bytes ? bytes : 1);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    // Mapped with room to spare, cut to a piece that starts on a large page.
    const size_t largo = redondea(bytes, kPagina);
    void *mapa = mmap(nullptr, largo + kGrande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapa == MAP_FAILED)
        throw std::bad_alloc();
    const auto base = reinterpret_cast<uintptr_t>(mapa);
    const uintptr_t inicio = redondea(base, kGrande);
    if (inicio > base)
        munmap(mapa, inicio - base);
    if (const size_t cola = base + kGrande - inicio)
        munmap(reinterpret_cast<void *>(inicio + largo), cola);
    void *p = reinterpret_cast<void *>(inicio);
#ifdef MADV_HUGEPAGE
    madvise(p, largo, MADV_HUGEPAGE); // a hint: without large pages the memory is the same
#endif
    return p;
}

void aconseja(void *p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto desde = redondea(reinterpret_cast<uintptr_t>(p), kGrande);
    const auto hasta = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(kGrande - 1);
    if (hasta > desde)
        madvise(reinterpret_cast<void *>(desde), hasta - desde, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

void monton(size_t bytes)
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const auto fin = reinterpret_cast<uintptr_t>(sbrk(0));
    if (fin == uintptr_t(-1))
        return;
    // The free top of the heap starts below the break; what lies between it
    // and the first whole large page would be handed out first, in small
    // pages. It is taken here and never written, so it never costs a page.
    static void *hueco = nullptr;
    const uintptr_t cima = fin - mallinfo2().keepcost;
    const uintptr_t borde = redondea(cima + kPagina, kGrande);
    // Sized so that the header of the block after it ends at the boundary: a
    // large page whose first bytes were written before the advice below
    // comes in small pages.
    hueco = std::malloc(borde - cima - 3 * sizeof(size_t));
    if (!hueco || reinterpret_cast<uintptr_t>(hueco) < cima || reinterpret_cast<uintptr_t>(hueco) >= borde)
        return; // not the top of the heap: the room stays as it is
    void *p = std::malloc(bytes);
    const auto despues = reinterpret_cast<uintptr_t>(sbrk(0));
    // Back to the top of the heap; the break stays (nothing is trimmed below
    // the threshold that main sets).
    std::free(p);
    if (p && despues > borde)
        aconseja(reinterpret_cast<void *>(borde), despues - borde);
#else
    (void)bytes;
#endif
}

void devuelve(void *p, size_t bytes)
{
    if (!p)
        return;
    if (bytes < kGrande)
        std::free(p);
    else
        munmap(p, redondea(bytes, kPagina));
}

} // namespace HugePages
