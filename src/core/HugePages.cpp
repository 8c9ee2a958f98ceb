#include "HugePages.h"

#include <cstdint>
#include <cstdlib>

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
#ifdef MADV_HUGEPAGE
    const uintptr_t to = after & ~(kLargePage - 1);
    if (p && to > margin)
        madvise(reinterpret_cast<void *>(margin), to - margin, MADV_HUGEPAGE); // a hint
#endif
#else
    (void)bytes;
#endif
}

} // namespace HugePages
