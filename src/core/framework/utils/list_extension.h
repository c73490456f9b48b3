/*
 * Takes, reads, copies and reorders elements of vectors the caller owns, keeping no state of its
 * own. The removing methods move the element out before erasing its slot, while the reading ones
 * return copies. PopRandom hands its chosen index to Pop, and Shuffle exchanges elements through
 * Swap, so both rely on the bounds checks there.
 */
#pragma once
// List operations of the framework. "Empty" results are the element type's default (none for
// handles). Random indices come from ZarnRandom::Range(int), whose ends have half weight.

#include <utility>
#include <vector>

#include "core/framework/utils/zarn_math.h"

namespace Zarnhold::Utils {

class ListExtension {
 public:
  template <class T>
  static T PopFirst(std::vector<T>& list) {
    if (list.empty()) return T{};
    T v = std::move(list.front());
    list.erase(list.begin());
    return v;
  }
  template <class T>
  static T PopLast(std::vector<T>& list) {
    if (list.empty()) return T{};
    T v = std::move(list.back());
    list.pop_back();
    return v;
  }
  template <class T>
  static T Pop(std::vector<T>& list, int aIndex) {
    // The size is cast to int to keep the comparison signed: a list of 3 accepts 0 to 2, and -1 or
    // 3 leaves it unchanged.
    if (aIndex < 0 || aIndex >= static_cast<int>(list.size())) return T{};
    T v = std::move(list[static_cast<size_t>(aIndex)]);
    list.erase(list.begin() + aIndex);
    return v;
  }
  template <class T>
  static T PopRandom(std::vector<T>& list) {
    if (list.empty()) return T{};
    return Pop(list, ZarnRandom::Range(0, static_cast<int>(list.size()) - 1));
  }
  template <class T>
  static T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(ZarnRandom::Range(0, static_cast<int>(list.size()) - 1))];
  }
  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }
  template <class T>
  static void Swap(std::vector<T>& list, int i, int j) {
    int n = static_cast<int>(list.size());
    if (i == j || i < 0 || j < 0 || i >= n || j >= n) return;
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    // Walks down from the last index and draws partners from 0 to i, so positions above i are
    // settled. With 4 elements i is 3, 2, 1; shorter lists than 2 skip the loop.
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) Swap(list, i, ZarnRandom::Range(0, i));
  }
};

}  // namespace Zarnhold::Utils
