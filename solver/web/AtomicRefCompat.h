// AtomicRefCompat.h: std::atomic_ref for the web build's standard library,
// which lacks it; the build includes this ahead of every solver source. Only
// what the solver uses, over the compiler's atomic built-ins (the same
// operations the library's own atomic_ref performs).
#pragma once

#include <atomic>
#include <version>

#if !defined(__cpp_lib_atomic_ref)
namespace std {

template <class T>
class atomic_ref {
 public:
  explicit atomic_ref(T& object) : p_(&object) {}
  T load(memory_order = memory_order_seq_cst) const { return __atomic_load_n(p_, __ATOMIC_SEQ_CST); }
  void store(T value, memory_order = memory_order_seq_cst) const { __atomic_store_n(p_, value, __ATOMIC_SEQ_CST); }
  bool compare_exchange_strong(T& expected, T desired, memory_order = memory_order_seq_cst) const {
    return __atomic_compare_exchange_n(p_, &expected, desired, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  }
  T fetch_add(T value, memory_order = memory_order_seq_cst) const {
    return __atomic_fetch_add(p_, value, __ATOMIC_SEQ_CST);
  }

 private:
  T* p_;
};

}  // namespace std
#endif
