#include "HugePages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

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
#ifdef __GLIBC__
    auto *antes = static_cast<char *>(sbrk(0));
    void *p = std::malloc(bytes);
    auto *despues = static_cast<char *>(sbrk(0));
    // Back to the top of the heap; the break stays (nothing is trimmed below
    // the threshold that main sets).
    std::free(p);
    if (p && antes != reinterpret_cast<char *>(-1) && despues > antes)
        aconseja(antes, size_t(despues - antes));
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
