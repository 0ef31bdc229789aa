// HeapCounter.cpp: the allocation count. A plain build replaces malloc and
// its relatives with counting wrappers over the C library's own allocator;
// operator new and every library reach the count through malloc. Under
// AddressSanitizer the sanitizer owns malloc, so its allocation hook counts
// instead.
#include "tests/support/HeapCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define KELVOR_HEAP_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVOR_HEAP_HOOK 1
#endif
#endif

#if KELVOR_HEAP_HOOK
// The sanitizer runtime's hook (g++ ships no header declaring it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

std::atomic<long> allocations{0};
std::atomic<bool> reportNext{false};

void Counted() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (!reportNext.exchange(false, std::memory_order_relaxed)) return;
  // backtrace_symbols_fd writes without allocating; backtrace itself was
  // warmed up before reporting was armed.
  static const char head[] = "heap allocation after start-up, from:\n";
  if (write(STDERR_FILENO, head, sizeof head - 1) < 0) return;
  void* frames[32];
  backtrace_symbols_fd(frames, backtrace(frames, 32), STDERR_FILENO);
}

}  // namespace

namespace heapcount {

long Allocations() { return allocations.load(std::memory_order_relaxed); }

void ReportFirst(bool on) {
  // The first backtrace loads the unwinder, which allocates: do it now.
  void* frames[4];
  backtrace(frames, 4);
  reportNext.store(on, std::memory_order_relaxed);
}

}  // namespace heapcount

#if KELVOR_HEAP_HOOK

namespace {
void OnMalloc(const volatile void*, size_t) { Counted(); }
void OnFree(const volatile void*) {}
[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace

#else

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) {
  Counted();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  Counted();
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  Counted();
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
  Counted();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  Counted();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
  Counted();
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void free(void* p) { __libc_free(p); }
}

#endif
