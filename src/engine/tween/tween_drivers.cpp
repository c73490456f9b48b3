/*
 * Turns progress into writes on a property. A driver is built with its goal, then goes through
 * Capture, which records the start and works out the change, and then through Apply calls, which
 * place the property at a fraction of that change. Apply relies on what Capture stored, so Capture
 * has to come first. Value and rotation drivers also have a blended form that adds just the
 * difference from the previous step, while punch and shake write start plus offset. The Make
 * functions at the end hand the drivers out as TweenDriver.
 */
#include "engine/tween/tween_drivers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

// How each value type is interpolated: D is the type of a change (wider for integers, so that the
// difference of two ints cannot overflow).
template <class V>
struct ValueOps;

template <>
struct ValueOps<float> {
  using D = float;
  static D Diff(float a, float b) { return a - b; }
  static float Add(float a, D d) { return a + d; }
  static D Scale(D d, double s) { return d * static_cast<float>(s); }
  static float Length(D d) { return std::abs(d); }
  static D Zero() { return 0; }
};

template <>
struct ValueOps<double> {
  using D = double;
  static D Diff(double a, double b) { return a - b; }
  static double Add(double a, D d) { return a + d; }
  static D Scale(D d, double s) { return d * s; }
  static float Length(D d) { return static_cast<float>(std::abs(d)); }
  static D Zero() { return 0; }
};

template <>
struct ValueOps<int32_t> {
  using D = int64_t;
  static D Diff(int32_t a, int32_t b) { return static_cast<D>(a) - b; }
  // The sum is formed in 64 bits and clamped, so a step past the range sticks at the limit instead
  // of wrapping: 2147483600 + 100 gives 2147483647.
  static int32_t Add(int32_t a, D d) {
    D v = static_cast<D>(a) + d;
    return static_cast<int32_t>(
        std::clamp<D>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }
  // Rounded here so that offsets are whole: with a change of 5, progress 0.25, 0.5 and 1 give 1, 2
  // and 5, and the blended steps of 1, 1 and 3 add up to exactly 5.
  static D Scale(D d, double s) { return RoundToInt64(static_cast<double>(d) * s); }
  static float Length(D d) { return static_cast<float>(d < 0 ? -d : d); }
  static D Zero() { return 0; }
};

template <>
struct ValueOps<int64_t> {
  using D = double;
  static D Diff(int64_t a, int64_t b) { return static_cast<double>(a) - static_cast<double>(b); }
  static int64_t Add(int64_t a, D d) { return a + RoundToInt64(d); }
  static D Scale(D d, double s) { return static_cast<double>(RoundToInt64(d * s)); }
  static float Length(D d) { return static_cast<float>(std::abs(d)); }
  static D Zero() { return 0; }
};

template <class Vec>
struct VectorOps {
  using D = Vec;
  static D Diff(const Vec& a, const Vec& b) { return a - b; }
  static Vec Add(const Vec& a, const D& d) { return a + d; }
  static D Scale(const D& d, double s) { return d * static_cast<float>(s); }
  static float Length(const D& d) { return glm::length(d); }
  static D Zero() { return Vec(0.0f); }
};
template <>
struct ValueOps<Vector2> : VectorOps<Vector2> {};
template <>
struct ValueOps<Vector3> : VectorOps<Vector3> {};
template <>
struct ValueOps<Vector4> : VectorOps<Vector4> {};

template <>
struct ValueOps<Color> {
  using D = Color;
  static D Diff(const Color& a, const Color& b) { return a - b; }
  static Color Add(const Color& a, const D& d) { return a + d; }
  static D Scale(const D& d, double s) { return d * static_cast<float>(s); }
  static float Length(const D& d) { return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a); }
  static D Zero() { return {0, 0, 0, 0}; }
};

template <class V>
class ValueDriver final : public TweenDriver {
  using Ops = ValueOps<V>;
  using D = typename Ops::D;

 public:
  ValueDriver(std::function<V()> getter, std::function<void(V)> setter, V end)
      : _get(std::move(getter)), _set(std::move(setter)), _endGiven(end) {}

  // The blended path returns before calling the getter, since it needs no start. Otherwise a start
  // of 3 with 2 given ends at 5 when relative (change 2) and at 2 when not (change -1).
  void Capture(bool relative, bool blendable) override {
    _last = Ops::Zero();
    if (blendable) {
      // `end` is an offset; the start is whatever the property holds as each step adds to it.
      _change = ToChange(_endGiven);
      return;
    }
    _start = _get();
    _end = relative ? Ops::Add(_start, ToChange(_endGiven)) : _endGiven;
    // Taken from the final end rather than the given value, so that start + change still meets an
    // int32 end that Add has clamped.
    _change = Ops::Diff(_end, _start);
  }

  void Apply(int increments, float t, bool blendable) override {
    // Increments add full changes: 2 increments and t = 0.25 move 2.25 changes from the start. The
    // sum is a double so that a large count does not eat into the digits of t.
    double s = increments + static_cast<double>(t);
    if (blendable) {
      D offset = Ops::Scale(_change, s);
      // If the last offset was 2 and this one is 3, a property that others have moved to 10
      // becomes 11. A falling offset gives a negative delta and takes the movement back.
      D delta = Subtract(offset, _last);
      _last = offset;
      _set(Ops::Add(_get(), delta));
      return;
    }
    if (increments == 0 && t == 1) {
      _set(_end);  // the end exactly, not start + (end - start)
    } else if (increments == 0 && t == 0) {
      _set(_start);
    } else {
      _set(Ops::Add(_start, Ops::Scale(_change, s)));
    }
  }

  float Distance() const override { return Ops::Length(_change); }

 private:
  static D ToChange(const V& v) { return Ops::Diff(v, ZeroValue()); }
  static V ZeroValue() {
    if constexpr (std::is_same_v<V, Color>) {
      return Color(0, 0, 0, 0);
    } else if constexpr (std::is_arithmetic_v<V>) {
      return V(0);
    } else {
      return V(0.0f);
    }
  }
  static D Subtract(const D& a, const D& b) { return a - b; }

  std::function<V()> _get;
  std::function<void(V)> _set;
  V _endGiven;
  V _start{};
  V _end{};
  D _change{};
  // The offset that blended steps have added so far. Capture sets it back to zero, or a second run
  // would begin by taking off what the first one added.
  D _last{};
};

class RotationDriver final : public TweenDriver {
 public:
  RotationDriver(Transform& t, const Vector3& euler, RotateMode mode) : _t(&t), _euler(euler), _mode(mode) {}

  void Capture(bool relative, bool blendable) override {
    _start = _t->LocalRotation();
    _startWorld = _t->Rotation();
    _startEuler = EulerAngles(_start);
    _last = IdentityRotation();
    switch (_mode) {
      case RotateMode::Shortest: {
        // The rotation away from the start in the transform's own frame, so that start * turn =
        // end. A relative end adds Euler angles before converting them, whereas blending composes
        // the turn itself.
        Quaternion turn;
        if (blendable) {
          turn = Euler(_euler);
          _end = _start * turn;
        } else {
          _end = relative ? Euler(_startEuler + _euler) : Euler(_euler);
          turn = glm::inverse(_start) * _end;
        }
        // q and -q are the same rotation, and the one with w >= 0 is the shorter way: a turn of
        // 270 degrees has w = -0.707, negated 0.707, which makes 90 degrees about the opposite
        // axis.
        if (turn.w < 0) turn = -turn;
        // Rounding can push w just past 1, where acos gives NaN.
        float w = std::clamp(turn.w, -1.0f, 1.0f);
        _angle = 2 * std::acos(w) * kRad2Deg;
        float s = std::sqrt(std::max(0.0f, 1 - w * w));
        // s is the sine of half the angle. Near zero the axis cannot be recovered by division, and
        // as the angle is then close to zero too, a fixed axis serves.
        _axis = s > 1e-6f ? Vector3(turn.x, turn.y, turn.z) / s : Vec3::forward;
        break;
      }
      // The angles are subtracted without wrapping, so going from 30 to 400 turns 370 degrees,
      // more than a full circle.
      case RotateMode::Beyond360: _change = relative || blendable ? _euler : _euler - _startEuler; break;
      case RotateMode::WorldAxesAdd:
      case RotateMode::LocalAxesAdd: _change = _euler; break;
    }
  }

  void Apply(int increments, float t, bool blendable) override {
    double s = increments + static_cast<double>(t);
    Quaternion offset = Offset(s);
    if (blendable) {
      if (_mode == RotateMode::WorldAxesAdd) {
        // World turns multiply on the left, local ones on the right. The inverse of the last
        // offset cancels what earlier steps added before the new offset goes on, and normalizing
        // keeps rounding from building up over many steps.
        _t->SetRotation(glm::normalize(offset * glm::inverse(_last) * _t->Rotation()));
      } else {
        _t->SetLocalRotation(glm::normalize(_t->LocalRotation() * glm::inverse(_last) * offset));
      }
      _last = offset;
      return;
    }
    switch (_mode) {
      case RotateMode::Shortest:
        _t->SetLocalRotation(increments == 0 && t == 1 ? _end : glm::normalize(_start * offset));
        break;
      case RotateMode::LocalAxesAdd: _t->SetLocalRotation(glm::normalize(_start * offset)); break;
      // The angles are scaled before the rotation is built, since a finished quaternion no longer
      // tells how many full turns led to it.
      case RotateMode::Beyond360: _t->SetLocalRotation(Euler(_startEuler + _change * static_cast<float>(s))); break;
      case RotateMode::WorldAxesAdd: _t->SetRotation(glm::normalize(offset * _startWorld)); break;
    }
  }

  float Distance() const override { return _mode == RotateMode::Shortest ? _angle : glm::length(_change); }

 private:
  Quaternion Offset(double s) const {
    if (_mode == RotateMode::Shortest) return AngleAxis(static_cast<float>(_angle * s), _axis);
    return Euler(_change * static_cast<float>(s));
  }

  Transform* _t;
  Vector3 _euler;
  RotateMode _mode;
  Quaternion _start{1, 0, 0, 0};
  Quaternion _startWorld{1, 0, 0, 0};
  Quaternion _end{1, 0, 0, 0};
  Quaternion _last{1, 0, 0, 0};
  Vector3 _startEuler{0.0f};
  Vector3 _change{0.0f};
  Vector3 _axis = Vec3::forward;
  float _angle = 0;
};

class PunchDriver final : public TweenDriver {
 public:
  PunchDriver(Transform& t, PunchKind kind, const Vector3& punch, int vibrato, float elasticity)
      : _t(&t), _kind(kind), _punch(punch), _swings(std::max(1, vibrato)), _elasticity(Clamp01(elasticity)) {}

  void Capture(bool, bool) override {
    _startVector = _kind == PunchKind::LocalScale ? _t->LocalScale() : _t->LocalPosition();
    _startRotation = _t->LocalRotation();
  }

  void Apply(int, float t, bool) override {
    // A swing is half a sine wave, odd ones out and even ones back. With 4 swings and elasticity
    // 0.5, t = 0.125 gives 0.875 of the punch and t = 0.375 gives -0.5 * 0.625 = -0.3125. The
    // factor 1 - t reaches zero at t = 1, which lands the property on its start.
    float swing = std::sin(kPi * static_cast<float>(_swings) * t);
    if (swing < 0) swing *= _elasticity;
    Vector3 offset = _punch * ((1 - t) * swing);
    switch (_kind) {
      case PunchKind::LocalPosition: _t->SetLocalPosition(_startVector + offset); break;
      case PunchKind::LocalScale: _t->SetLocalScale(_startVector + offset); break;
      case PunchKind::LocalRotation: _t->SetLocalRotation(_startRotation * Euler(offset)); break;
    }
  }

  float Distance() const override { return glm::length(_punch); }
  // Apply writes start plus offset outright, which would wipe out what another tween adds to the
  // same property.
  bool CanBlend() const override { return false; }

 private:
  Transform* _t;
  PunchKind _kind;
  Vector3 _punch;
  int _swings;
  float _elasticity;
  Vector3 _startVector{0.0f};
  Quaternion _startRotation{1, 0, 0, 0};
};

class ShakeDriver final : public TweenDriver {
 public:
  ShakeDriver(Transform& t, const Vector3& strength, int vibrato, float randomness)
      : _t(&t), _strength(strength), _jolts(std::max(1, vibrato)), _randomness(std::clamp(randomness, 0.0f, 180.0f)) {}

  void Capture(bool, bool) override {
    _start = _t->LocalPosition();
    Random& random = Engine::Current().GetRandom();
    bool planar = _strength.z == 0;
    // One key per jolt plus a zero at each end, so the shake leaves from the start position and
    // comes back to it.
    _keys.assign(static_cast<size_t>(_jolts) + 2, Vector3(0.0f));
    Vector3 dir;
    if (planar) {
      float a = random.Range(0.0f, 360.0f) * kDeg2Rad;
      dir = {std::cos(a), std::sin(a), 0};
    } else {
      dir = random.OnUnitSphere();
    }
    for (int j = 1; j <= _jolts; ++j) {
      if (j > 1) {
        Vector3 back = -dir;
        float turn = random.Range(-_randomness, _randomness);
        if (planar) {
          float a = turn * kDeg2Rad;
          dir = {back.x * std::cos(a) - back.y * std::sin(a), back.x * std::sin(a) + back.y * std::cos(a), 0};
        } else {
          // An axis at right angles to back makes the direction change by the full turn. If the
          // random vector is nearly parallel to back, the cross product is too short to normalize,
          // so up stands in, or right when back itself lies close to the vertical.
          Vector3 axis = glm::cross(back, random.OnUnitSphere());
          if (glm::length(axis) < 1e-4f) axis = glm::cross(back, std::abs(back.y) < 0.9f ? Vec3::up : Vec3::right);
          dir = AngleAxis(turn, glm::normalize(axis)) * back;
        }
      }
      float fade = 1 - static_cast<float>(j - 1) / static_cast<float>(_jolts);
      _keys[static_cast<size_t>(j)] = dir * fade;
    }
  }

  void Apply(int, float t, bool) override {
    // t is held to 0..1 because it picks an index. With 4 jolts, t = 0.5 gives x = 2.5, halfway
    // between keys 2 and 3. At t = 1, x is 5, i is capped at 4, and f = 1 lands on the last key,
    // which is zero.
    float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(_jolts + 1);
    int i = std::min(static_cast<int>(x), _jolts);
    float f = x - static_cast<float>(i);
    Vector3 offset = glm::mix(_keys[static_cast<size_t>(i)], _keys[static_cast<size_t>(i) + 1], f) * _strength;
    _t->SetLocalPosition(_start + offset);
  }

  float Distance() const override { return glm::length(_strength); }
  bool CanBlend() const override { return false; }

 private:
  Transform* _t;
  Vector3 _strength;
  int _jolts;
  float _randomness;
  Vector3 _start{0.0f};
  std::vector<Vector3> _keys;
};

}  // namespace

template <class V>
std::unique_ptr<TweenDriver> MakeValueDriver(std::function<V()> getter, std::function<void(V)> setter, V end) {
  return std::make_unique<ValueDriver<V>>(std::move(getter), std::move(setter), end);
}

template std::unique_ptr<TweenDriver> MakeValueDriver<float>(std::function<float()>, std::function<void(float)>, float);
template std::unique_ptr<TweenDriver> MakeValueDriver<double>(std::function<double()>, std::function<void(double)>,
                                                              double);
template std::unique_ptr<TweenDriver> MakeValueDriver<int32_t>(std::function<int32_t()>,
                                                               std::function<void(int32_t)>, int32_t);
template std::unique_ptr<TweenDriver> MakeValueDriver<int64_t>(std::function<int64_t()>,
                                                               std::function<void(int64_t)>, int64_t);
template std::unique_ptr<TweenDriver> MakeValueDriver<Vector2>(std::function<Vector2()>,
                                                               std::function<void(Vector2)>, Vector2);
template std::unique_ptr<TweenDriver> MakeValueDriver<Vector3>(std::function<Vector3()>,
                                                               std::function<void(Vector3)>, Vector3);
template std::unique_ptr<TweenDriver> MakeValueDriver<Vector4>(std::function<Vector4()>,
                                                               std::function<void(Vector4)>, Vector4);
template std::unique_ptr<TweenDriver> MakeValueDriver<Color>(std::function<Color()>, std::function<void(Color)>,
                                                             Color);

std::unique_ptr<TweenDriver> MakeRotationDriver(Transform& transform, const Vector3& euler, RotateMode mode) {
  return std::make_unique<RotationDriver>(transform, euler, mode);
}

std::unique_ptr<TweenDriver> MakePunchDriver(Transform& transform, PunchKind kind, const Vector3& punch, int vibrato,
                                             float elasticity) {
  return std::make_unique<PunchDriver>(transform, kind, punch, vibrato, elasticity);
}

std::unique_ptr<TweenDriver> MakeShakeDriver(Transform& transform, const Vector3& strength, int vibrato,
                                             float randomness) {
  return std::make_unique<ShakeDriver>(transform, strength, vibrato, randomness);
}

}  // namespace engine::detail
