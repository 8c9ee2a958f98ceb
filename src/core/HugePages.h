#pragma once

#include <cstddef>

// Memory for large tables that are filled at once: in pieces of 2 MiB pages
// where the system offers them, so that filling a table of megabytes costs a
// handful of page faults instead of one for every 4 KiB. Small sizes, or a
// system without such pages, get ordinary memory. Fresh memory reads as zeros.
namespace HugePages {

void *take(size_t bytes);
// Gives back what take(bytes) gave, with the same size.
void releasePages(void *p, size_t bytes);
// Asks for large pages in the whole ones that [p, p + bytes) holds, memory
// taken elsewhere and not written yet.
void advise(void *p, size_t bytes);
// Grows the program's heap by about bytes now, untouched, and asks for large
// pages in it: what the start allocates in many small pieces then costs a
// fault per 2 MiB instead of one per 4 KiB. Nothing happens where the heap is
// not grown by the break (another allocator, a sanitizer).
void reserveHeap(size_t bytes);

} // namespace HugePages
