// HeapCounter.h: counts every heap allocation of a test process, from
// operator new and the C allocator alike (libraries included), so a test can
// show that a stretch of work allocates nothing. Linking the heap_counter
// library into a test executable installs the count.
#pragma once

namespace heapcount {

// Allocations made since the process started.
long Allocations();

// While on, the next allocation prints its call stack on stderr (once), so a
// failing count says where it came from. Either way the unwinder that
// prints it is loaded now, so it allocates nothing later.
void ReportFirst(bool on);

}  // namespace heapcount
