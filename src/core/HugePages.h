#pragma once

#include <cstddef>

// Large pages for the program's heap where the system offers them (2 MiB
// instead of 4 KiB), so that what the start allocates in many small pieces
// costs a handful of page faults.
namespace HugePages {

// Grows the program's heap by about bytes now, untouched, and asks for large
// pages in it: what the start allocates in many small pieces then costs a
// fault per 2 MiB instead of one per 4 KiB. Nothing happens where the heap is
// not grown by the break (another allocator, a sanitizer).
void reserveHeap(size_t bytes);

} // namespace HugePages
