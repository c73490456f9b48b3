/*
 * Evaluates keyframed curves and reads their keys from text. Evaluate brings a time outside the
 * keys back in with Wrap, finds the neighbouring keys by binary search and interpolates between
 * them with Segment. The search needs keys in time order: SetKeys and AfterRead sort them, and
 * AddKey inserts at the right place.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/number_text.h"

namespace engine {

namespace {

/// Up to `max` numbers separated by spaces or commas; "inf" and "-inf" stand for infinite slopes.
bool ReadNumbers(std::string_view text, float* out, size_t min, size_t max) {
  // Runs of separators count as one, so "1,,2" is two numbers. On false, `out` may already hold
  // the leading ones.
  size_t count = 0, p = 0;
  while (p < text.size()) {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == ',')) ++p;
    if (p == text.size()) break;
    size_t end = p;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ',') ++end;
    std::string_view word = text.substr(p, end - p);
    if (count == max) return false;
    float v;
    if (word == "inf" || word == "+inf") v = INFINITY;
    else if (word == "-inf") v = -INFINITY;
    else if (!NumberText::TryParseEnUs(word, v) || std::isnan(v)) return false;
    out[count++] = v;
    p = end;
  }
  return count >= min;
}

/// Maps a time outside [start, end] back inside by the wrap mode.
float Wrap(float time, float start, float end, CurveWrapMode mode) {
  float length = end - start;
  // Without a positive length there is no cycle to divide by, so the repeating modes clamp too.
  if (mode == CurveWrapMode::Clamp || length <= 0) return std::clamp(time, start, end);
  float offset = time - start;
  // Rounding down, not towards zero, also works before the start: with keys from 0 to 4, time -1
  // becomes -1 - (-1) * 4 = 3.
  if (mode == CurveWrapMode::Loop) return start + (offset - std::floor(offset / length) * length);
  // A full cycle is there and back, twice the length: with keys from 0 to 4, time 5 is past the
  // turn and becomes 8 - 5 = 3.
  float cycle = offset - std::floor(offset / (2 * length)) * (2 * length);
  return start + (cycle <= length ? cycle : 2 * length - cycle);
}

float Segment(const Keyframe& a, const Keyframe& b, float time) {
  // Must come before the weights: an infinite tangent times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // Hermite weights; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes per unit
  // of time while s runs from 0 to 1, hence the factor dt below.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

void Keyframe::Describe(Fields<Keyframe>& f) {
  f.Edit("time", &Keyframe::time)
      .Edit("value", &Keyframe::value)
      .Edit("inTangent", &Keyframe::inTangent)
      .Edit("outTangent", &Keyframe::outTangent);
}

bool Keyframe::FromText(std::string_view text, Keyframe& out) {
  // Tangents left out of the text keep these zeros. Time and value must be finite, but a tangent
  // may be infinite.
  float v[4] = {0, 0, 0, 0};
  if (!ReadNumbers(text, v, 2, 4) || !std::isfinite(v[0]) || !std::isfinite(v[1])) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) { SetKeys(std::move(k)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Tangents equal to the slope between the keys reduce the cubic to a straight line: (0, 10) to
  // (4, 30) gives 5. Equal times would divide by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::Describe(Fields<AnimationCurve>& f) {
  Enums::Register<CurveWrapMode>(
      {{"Clamp", CurveWrapMode::Clamp}, {"Loop", CurveWrapMode::Loop}, {"PingPong", CurveWrapMode::PingPong}});
  f.Edit("keys", &AnimationCurve::_keys).Edit("preWrap", &AnimationCurve::preWrap).Edit("postWrap", &AnimationCurve::postWrap);
}

void AnimationCurve::AfterRead() { std::stable_sort(_keys.begin(), _keys.end(), ByTime); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  _keys = std::move(keys);
  AfterRead();
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // Goes after existing keys of the same time, the order a stable sort would give.
  _keys.insert(std::upper_bound(_keys.begin(), _keys.end(), key, ByTime), key);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // NaN fails every comparison below, so it is answered here with the first value.
  if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
  const float start = _keys.front().time, end = _keys.back().time;
  if (time < start) time = Wrap(time, start, end, preWrap);
  else if (time > end) time = Wrap(time, start, end, postWrap);
  // Tested after wrapping, which can land exactly on an end: looping keys from 0 to 4, time 8
  // becomes 0 and gives the first value.
  if (time <= start) return _keys.front().value;
  if (time >= end) return _keys.back().value;
  // The segment whose right key is the first one after `time`.
  auto right = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // Inner keys with equal times make a jump: at that time the search passes them all, and the last
  // one is the left key.
  return Segment(*(right - 1), *right, time);
}

}  // namespace engine
