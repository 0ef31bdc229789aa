// TableMemory.h: the memory a search table lies in, read as a plain array:
// either a vector the process filled itself (a fresh build) or a table file
// of the cache mapped read-only (TableFile.cpp), which costs no reading and
// no copy, and which other processes using the same file share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "solver/HugePages.h"

namespace solver {

template <class T>
class TableMemory {
 public:
  TableMemory() = default;
  // Moving keeps the vector's buffer, so the view stays on it; a copy would
  // not, and no table is copied.
  TableMemory(TableMemory&& other) noexcept { *this = std::move(other); }
  TableMemory& operator=(TableMemory&& other) noexcept {
    owned_ = std::move(other.owned_);
    mapping_ = std::move(other.mapping_);
    data_ = other.data_;
    size_ = other.size_;
    other.data_ = nullptr;
    other.size_ = 0;
    return *this;
  }
  TableMemory(const TableMemory&) = delete;
  TableMemory& operator=(const TableMemory&) = delete;

  // The table in a vector of its own, on huge pages where the system allows.
  void Own(TableVector<T> values) {
    mapping_.reset();
    owned_ = std::move(values);
    data_ = owned_.data();
    size_ = owned_.size();
  }
  // The table in memory that mapping keeps alive (unmapped when the last
  // holder lets go).
  void Map(std::shared_ptr<const void> mapping, const T* values, std::size_t count) {
    owned_ = TableVector<T>();
    mapping_ = std::move(mapping);
    data_ = values;
    size_ = count;
  }
  void Clear() { Own({}); }

  bool Mapped() const { return mapping_ != nullptr; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  bool operator==(const TableMemory& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  TableVector<T> owned_;
  std::shared_ptr<const void> mapping_;
  const T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace solver
