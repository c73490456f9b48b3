#pragma once
// Array helpers that replace the caller's array (Korvane::ArrayEx) or return a new one
// (ArrayExtensions). Random picks here are uniform over every position; pops and picks of an empty
// array give the element type's default (none for handles). Contains compares identity, so it takes
// arrays of handles: references, shared pointers or plain pointers.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/framework/utils/list_extension.h"
#include "core/framework/utils/zarn_array.h"
#include "engine/base/ref.h"
#include "engine/scene/engine.h"

class ArrayExtensions {
 public:
  /// A new array with the element appended.
  template <class T>
  static std::vector<T> Add(const std::vector<T>& array, const T& arrayElement) {
    return Zarnhold::Utils::ZarnArray::Add(array, arrayElement);
  }
};

namespace Korvane {

class ArrayEx {
 public:
  template <class T>
  static void Add(std::vector<T>& aSource, const T& aValue) {
    aSource = ArrayExtensions::Add(aSource, aValue);
  }
  /// Fails with std::out_of_range when the index is outside the array.
  template <class T>
  static void RemoveAt(std::vector<T>& aSource, int aDelIndex) {
    if (aDelIndex < 0 || aDelIndex >= static_cast<int>(aSource.size()))
      throw std::out_of_range("ArrayEx::RemoveAt: index " + std::to_string(aDelIndex) + " is outside an array of " +
                              std::to_string(aSource.size()));
    aSource = Zarnhold::Utils::ZarnArray::RemoveAt(aSource, aDelIndex);
  }
  /// True when an element is the very same object as aValue.
  template <class T>
  static bool Contains(const std::vector<T>& aSource, const T& aValue) {
    for (const T& e : aSource)
      if (Identity(e) == Identity(aValue)) return true;
    return false;
  }
  template <class T>
  static T GetRandom(const std::vector<T>& aSource) {
    if (aSource.empty()) return T{};
    return aSource[RandomIndex(aSource.size())];
  }
  template <class T>
  static T PopRandom(std::vector<T>& aSource) {
    if (aSource.empty()) return T{};
    return Pop(aSource, static_cast<int>(RandomIndex(aSource.size())));
  }
  template <class T>
  static T First(const std::vector<T>& aSource) {
    return Zarnhold::Utils::ListExtension::First(aSource);
  }
  template <class T>
  static T Last(const std::vector<T>& aSource) {
    return Zarnhold::Utils::ListExtension::Last(aSource);
  }
  template <class T>
  static T PopFirst(std::vector<T>& aSource) {
    return Zarnhold::Utils::ListExtension::PopFirst(aSource);
  }
  template <class T>
  static T PopLast(std::vector<T>& aSource) {
    return Zarnhold::Utils::ListExtension::PopLast(aSource);
  }
  /// None, and the array unchanged, when aIndex is outside it.
  template <class T>
  static T Pop(std::vector<T>& aSource, int aIndex) {
    return Zarnhold::Utils::ListExtension::Pop(aSource, aIndex);
  }
  template <class T>
  static std::vector<T> Clone(const std::vector<T>& aSource) {
    return aSource;
  }
  /// For k from the last position down to 1, swaps k with a uniform pick of 0..k.
  template <class T>
  static void Shuffle(std::vector<T>& aList) {
    for (size_t k = aList.size(); k-- > 1;) std::swap(aList[RandomIndex(k + 1)], aList[k]);
  }
  /// Nothing happens when the indices are equal or either is outside the array.
  template <class T>
  static void Swap(std::vector<T>& aList, int aIndexA, int aIndexB) {
    Zarnhold::Utils::ListExtension::Swap(aList, aIndexA, aIndexB);
  }

 private:
  /// Uniform in [0, count).
  static size_t RandomIndex(size_t count) {
    return static_cast<size_t>(engine::Engine::Current().GetRandom().Range(0, static_cast<int>(count)));
  }
  template <class U>
  static const void* Identity(const engine::Ref<U>& r) {
    return r.Get();
  }
  template <class U>
  static const void* Identity(const std::shared_ptr<U>& p) {
    return p.get();
  }
  template <class U>
  static const void* Identity(U* p) {
    return p;
  }
};

}  // namespace Korvane
