#pragma once
// A keyframed curve, as the editor draws it: the upgrade shop's prices and values, eases of tweens
// and the shapes of small animations are written as these. Between two keys the value follows a
// cubic Hermite spline through their values with their tangents (the out tangent of the left key,
// the in tangent of the right one); when either tangent is infinite the segment holds the left key's
// value. Before the first key and after the last the wrap mode clamps, loops or ping-pongs the time.
//
// In content a key is "time value [inTangent [outTangent]]" (missing tangents are 0, "inf" makes a
// step) or a map of those fields:
//   price: {keys: [0 10 0 5, 4 30 5 0], postWrap: Clamp}

#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace engine {

enum class CurveWrapMode { Clamp, Loop, PingPong };

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< slope (value per unit of time) arriving at the key
  float outTangent = 0;  ///< slope leaving the key

  static void Describe(Fields<Keyframe>& f);
  /// "time value [inTangent [outTangent]]", numbers separated by spaces or commas.
  static bool FromText(std::string_view text, Keyframe& out);
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line through (t0, v0) and (t1, v1); clamped beyond both ends.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  static void Describe(Fields<AnimationCurve>& f);
  /// Content gives keys in any order; they are kept sorted by time (equal times keep their order).
  void AfterRead();

  /// The value at `time`. No keys: 0; one key: its value.
  float Evaluate(float time) const;

  /// Sorted by time.
  const std::vector<Keyframe>& Keys() const { return _keys; }
  void SetKeys(std::vector<Keyframe> keys);
  void AddKey(const Keyframe& key);

  CurveWrapMode preWrap = CurveWrapMode::Clamp;
  CurveWrapMode postWrap = CurveWrapMode::Clamp;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
