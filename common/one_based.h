#pragma once
// Arrays that the programs count from 1 (pieces, outline points, icons,
// text entries), so formulas read as written. Access is always checked:
// an index out of range is a programming error that must not pass silently.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace common {

[[noreturn]] inline void ThrowIndex(long i, size_t n) {
  throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(n));
}

// Fixed size N, indexes 1..N.
template <typename T, size_t N>
class OneBasedArray {
 public:
  T& operator[](long i) {
    if (i < 1 || static_cast<size_t>(i) > N) ThrowIndex(i, N);
    return data_[i - 1];
  }
  const T& operator[](long i) const {
    if (i < 1 || static_cast<size_t>(i) > N) ThrowIndex(i, N);
    return data_[i - 1];
  }
  static constexpr size_t size() { return N; }
  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }
  void fill(const T& v) { data_.fill(v); }
  bool operator==(const OneBasedArray&) const = default;

 private:
  std::array<T, N> data_{};
};

// Growable, indexes 1..size().
template <typename T>
class OneBasedVector {
 public:
  T& operator[](long i) {
    if (i < 1 || static_cast<size_t>(i) > data_.size()) ThrowIndex(i, data_.size());
    return data_[i - 1];
  }
  const T& operator[](long i) const {
    if (i < 1 || static_cast<size_t>(i) > data_.size()) ThrowIndex(i, data_.size());
    return data_[i - 1];
  }
  size_t size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }
  void push_back(T v) { data_.push_back(std::move(v)); }
  void insert(long before, T v) { data_.insert(data_.begin() + (before - 1), std::move(v)); }
  void erase(long i) {
    if (i < 1 || static_cast<size_t>(i) > data_.size()) ThrowIndex(i, data_.size());
    data_.erase(data_.begin() + (i - 1));
  }
  void clear() { data_.clear(); }
  void resize(size_t n) { data_.resize(n); }
  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }
  std::vector<T>& raw() { return data_; }
  const std::vector<T>& raw() const { return data_; }
  bool operator==(const OneBasedVector&) const = default;

 private:
  std::vector<T> data_;
};

}  // namespace common
