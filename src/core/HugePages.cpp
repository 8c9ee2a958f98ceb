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

constexpr size_t kLargePage = size_t(2) << 20;
constexpr size_t kPageSize = 4096;

size_t roundUp(size_t bytes, size_t a)
{
    return (bytes + a - 1) & ~(a - 1);
}

} // namespace

void *take(size_t bytes)
{
    if (bytes < kLargePage) {
        void *p = std::calloc(1, bytes ? bytes : 1);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    // Mapped with room to spare, cut to a piece that starts on a large page.
    const size_t longName = roundUp(bytes, kPageSize);
    void *mapping = mmap(nullptr, longName + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        throw std::bad_alloc();
    const auto baseName = reinterpret_cast<uintptr_t>(mapping);
    const uintptr_t start = roundUp(baseName, kLargePage);
    if (start > baseName)
        munmap(mapping, start - baseName);
    if (const size_t tail = baseName + kLargePage - start)
        munmap(reinterpret_cast<void *>(start + longName), tail);
    void *p = reinterpret_cast<void *>(start);
#ifdef MADV_HUGEPAGE
    madvise(p, longName, MADV_HUGEPAGE); // a hint: without large pages the memory is the same
#endif
    return p;
}

void advise(void *p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto from = roundUp(reinterpret_cast<uintptr_t>(p), kLargePage);
    const auto to = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

void reserveHeap(size_t bytes)
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (end == uintptr_t(-1))
        return;
    // The free top of the heap starts below the break; what lies between it
    // and the first whole large page would be handed out first, in small
    // pages. It is taken here and never written, so it never costs a page.
    static void *hole = nullptr;
    const uintptr_t top = end - mallinfo2().keepcost;
    const uintptr_t margin = roundUp(top + kPageSize, kLargePage);
    // Sized so that the header of the block after it ends at the boundary: a
    // large page whose first bytes were written before the advice below
    // comes in small pages.
    hole = std::malloc(margin - top - 3 * sizeof(size_t));
    if (!hole || reinterpret_cast<uintptr_t>(hole) < top || reinterpret_cast<uintptr_t>(hole) >= margin)
        return; // not the top of the heap: the room stays as it is
    void *p = std::malloc(bytes);
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    // Back to the top of the heap; the break stays (nothing is trimmed below
    // the threshold that main sets).
    std::free(p);
    if (p && after > margin)
        advise(reinterpret_cast<void *>(margin), after - margin);
#else
    (void)bytes;
#endif
}

void releasePages(void *p, size_t bytes)
{
    if (!p)
        return;
    if (bytes < kLargePage)
        std::free(p);
    else
        munmap(p, roundUp(bytes, kPageSize));
}

} // namespace HugePages
