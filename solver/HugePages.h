// HugePages.h: memory for the big search tables, asked to lie on huge pages
// where the system allows it. Their lookups land anywhere in hundreds of
// megabytes, so with 4 KB pages nearly every one misses the address
// translation cache as well as the data caches; 2 MB pages cut the misses
// of the first kind to almost none.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace solver {

// Whether new tables ask for huge pages (on by default; a benchmark turns it
// off to measure what they bring).
void SetHugePages(bool on);
bool HugePagesOn();

// Fresh zeroed memory of at least bytes, on 2 MB boundaries, with huge pages
// asked for before any of it is touched; null when there is none.
void* MapTableMemory(std::size_t bytes);
void UnmapTableMemory(void* memory, std::size_t bytes);

template <class T>
struct HugePageAllocator {
  using value_type = T;
  HugePageAllocator() = default;
  template <class U>
  HugePageAllocator(const HugePageAllocator<U>&) {}
  T* allocate(std::size_t n) {
    void* memory = MapTableMemory(n * sizeof(T));
    if (!memory) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* p, std::size_t n) { UnmapTableMemory(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const HugePageAllocator<U>&) const {
    return true;
  }
};

// A table's storage: a vector whose buffer lies in such memory.
template <class T>
using TableVector = std::vector<T, HugePageAllocator<T>>;

}  // namespace solver
