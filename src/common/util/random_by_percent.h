#pragma once
// A weighted random choice: each item is chosen with a chance proportional to its integer weight,
// and an item of weight 0 never while another weight is positive. Empty or mismatched inputs give
// the default item. The draws come from a generator of its own kept in the run's slot and seeded
// from the run's seed, so that the same seed makes the same choices.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class RandomByPercent {
 public:
  template <class T>
  static T SelectItem(const std::vector<std::pair<T, int32_t>>& items) {
    std::vector<int32_t> weights;
    weights.reserve(items.size());
    for (const auto& item : items) weights.push_back(item.second);
    std::optional<size_t> at = PickIndex(weights);
    return at ? items[*at].first : T{};
  }
  template <class T>
  static T SelectItem(const std::vector<T>& items, const std::vector<int32_t>& chances) {
    return Select<T>(std::span<const T>(items), std::span<const int32_t>(chances));
  }
  template <class T, size_t N, size_t M>
  static T SelectItem(const std::array<T, N>& items, const std::array<int32_t, M>& chances) {
    return Select<T>(std::span<const T>(items), std::span<const int32_t>(chances));
  }

  /// The position chosen by the roll `r` in [0, total of the weights): the first at which the
  /// running total of the weights exceeds r. None when there is no such position.
  static std::optional<size_t> IndexForRoll(std::span<const int32_t> aWeights, int64_t r);

 private:
  template <class T>
  static T Select(std::span<const T> items, std::span<const int32_t> chances) {
    if (items.empty() || items.size() != chances.size()) return T{};
    std::optional<size_t> at = PickIndex(chances);
    return at ? items[*at] : T{};
  }
  /// Rolls r uniformly in [0, total) (0 when the total is not positive) and picks by it. The total
  /// is summed in 64 bits, so that many large weights cannot overflow it.
  static std::optional<size_t> PickIndex(std::span<const int32_t> aWeights);
};
