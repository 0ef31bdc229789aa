// HugePages.cpp: anonymous mappings rounded up to whole 2 MB pages, with
// MADV_HUGEPAGE where the kernel knows it (transparent huge pages in
// "madvise" mode give them to such ranges only).
#include "solver/HugePages.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>

namespace solver {

namespace {

constexpr std::size_t HugePage = 2u << 20;
std::atomic<bool> hugePages{true};

std::size_t Rounded(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }

}  // namespace

void SetHugePages(bool on) { hugePages = on; }
bool HugePagesOn() { return hugePages; }

void* MapTableMemory(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  const std::size_t size = Rounded(bytes);
  // One huge page more, so that the start can move to a 2 MB boundary; the
  // ends beyond are given back.
  void* raw = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto at = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t start = (at + HugePage - 1) / HugePage * HugePage;
  if (start > at) munmap(raw, start - at);
  const std::uintptr_t end = at + size + HugePage;
  if (end > start + size) munmap(reinterpret_cast<void*>(start + size), end - (start + size));
  void* memory = reinterpret_cast<void*>(start);
#ifdef MADV_HUGEPAGE
  if (hugePages) madvise(memory, size, MADV_HUGEPAGE);
#endif
  return memory;
}

void UnmapTableMemory(void* memory, std::size_t bytes) {
  if (memory) munmap(memory, Rounded(bytes == 0 ? 1 : bytes));
}

}  // namespace solver
