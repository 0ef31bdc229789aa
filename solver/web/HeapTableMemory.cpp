// HeapTableMemory.cpp: the tables' memory in the web build: zeroed blocks of
// the module's own heap. There are no huge pages to ask for, and the heap
// cannot give back the part of a mapping that the native code trims off to
// reach a 2 MB boundary.
#include <cstdlib>

#include "solver/HugePages.h"

namespace solver {

void SetHugePages(bool) {}
bool HugePagesOn() { return false; }

void* MapTableMemory(std::size_t bytes) { return std::calloc(bytes == 0 ? 1 : bytes, 1); }

void UnmapTableMemory(void* memory, std::size_t) { std::free(memory); }

}  // namespace solver
