#pragma once
// The framework's array operations on std::vector: copies one longer or shorter, finding by value,
// and joining. Operations that return a new array leave the source as it is.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace Zarnhold::Utils {

class ZarnArray {
 public:
  /// A copy with aValue appended.
  template <class T>
  static std::vector<T> Add(const std::vector<T>& aSource, const T& aValue) {
    std::vector<T> out;
    out.reserve(aSource.size() + 1);
    out.insert(out.end(), aSource.begin(), aSource.end());
    out.push_back(aValue);
    return out;
  }
  /// A copy with aValue at aIndex (clamped into 0..size).
  template <class T>
  static std::vector<T> Insert(const std::vector<T>& aSource, int aIndex, const T& aValue) {
    std::vector<T> out = aSource;
    aIndex = std::clamp(aIndex, 0, static_cast<int>(out.size()));
    out.insert(out.begin() + aIndex, aValue);
    return out;
  }
  /// A copy without the element at aIndex; the same elements when aIndex is outside the array.
  template <class T>
  static std::vector<T> RemoveAt(const std::vector<T>& aSource, int aIndex) {
    std::vector<T> out = aSource;
    if (aIndex >= 0 && aIndex < static_cast<int>(out.size())) out.erase(out.begin() + aIndex);
    return out;
  }
  /// A copy without the first element equal to aValue.
  template <class T>
  static std::vector<T> Remove(const std::vector<T>& aSource, const T& aValue) {
    return RemoveAt(aSource, IndexOf(aSource, aValue));
  }
  /// The first position of an element equal to aValue, or -1.
  template <class T>
  static int IndexOf(const std::vector<T>& aSource, const T& aValue) {
    auto it = std::find(aSource.begin(), aSource.end(), aValue);
    return it == aSource.end() ? -1 : static_cast<int>(it - aSource.begin());
  }
  template <class T>
  static bool Contains(const std::vector<T>& aSource, const T& aValue) {
    return IndexOf(aSource, aValue) >= 0;
  }
  /// aFirst's elements, then aSecond's.
  template <class T>
  static std::vector<T> Concat(const std::vector<T>& aFirst, const std::vector<T>& aSecond) {
    std::vector<T> out = aFirst;
    out.insert(out.end(), aSecond.begin(), aSecond.end());
    return out;
  }
};

enum class SortOrder : int32_t { Ascending = 0, Descending = 1 };

/// Sorts by a key in the order set; elements with equal keys keep their order.
template <class T>
class ZarnSorter {
 public:
  using Key = std::function<float(const T&)>;
  explicit ZarnSorter(Key aKey, SortOrder aOrder = SortOrder::Ascending) : order(aOrder), _key(std::move(aKey)) {}

  SortOrder order;

  void Sort(std::vector<T>& aList) const {
    std::stable_sort(aList.begin(), aList.end(), [this](const T& a, const T& b) { return Before(a, b); });
  }
  /// Whether `a` goes before `b` in the order set.
  bool Before(const T& a, const T& b) const {
    return order == SortOrder::Ascending ? _key(a) < _key(b) : _key(b) < _key(a);
  }

 private:
  Key _key;
};

}  // namespace Zarnhold::Utils
