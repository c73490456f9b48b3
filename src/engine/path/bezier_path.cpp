#include "engine/path/bezier_path.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

/// Auto handles reach this share of the way to the neighbouring anchor: four anchors on a square
/// then make a circle to within 0.03 %.
constexpr float kAutoHandleShare = 0.3905f;
/// Local units between samples of the length table, and the bounds on samples per segment.
constexpr float kSampleSpacing = 0.25f;
constexpr int kMinSamplesPerSegment = 16;
constexpr int kMaxSamplesPerSegment = 4096;
constexpr float kTiny = 1e-12f;

Vector3 Eval(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 Derivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float u = 1 - t;
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

/// Length of the curve between two of its parameters, by five-point Gauss-Legendre quadrature of
/// its speed: chords would cut the corners of tight bends.
double ArcLength(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t0, float t1) {
  static constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                       0.9061798459386640};
  static constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                         0.2369268850561891};
  double half = 0.5 * (static_cast<double>(t1) - t0), middle = 0.5 * (static_cast<double>(t1) + t0);
  double sum = 0;
  for (int i = 0; i < 5; ++i) {
    float t = static_cast<float>(middle + half * kNodes[i]);
    sum += kWeights[i] * static_cast<double>(Magnitude(Derivative(p0, p1, p2, p3, t)));
  }
  return sum * half;
}

/// The unit tangent, also where the derivative vanishes (a handle lying on its anchor); zero only
/// when the whole segment is one point.
Vector3 UnitTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  Vector3 d = Derivative(p0, p1, p2, p3, t);
  if (SqrMagnitude(d) < kTiny) {
    constexpr float h = 1e-3f;
    d = Eval(p0, p1, p2, p3, std::min(t + h, 1.0f)) - Eval(p0, p1, p2, p3, std::max(t - h, 0.0f));
  }
  if (SqrMagnitude(d) < kTiny) d = p3 - p0;
  float m = Magnitude(d);
  return m > 0 ? d / m : Vec3::zero;
}

/// `v` made perpendicular to the unit `axis` and unit length; `fallback` when nothing is left.
Vector3 Perpendicular(const Vector3& v, const Vector3& axis, const Vector3& fallback) {
  Vector3 p = v - axis * glm::dot(v, axis);
  if (SqrMagnitude(p) > 1e-10f) return glm::normalize(p);
  p = fallback - axis * glm::dot(fallback, axis);
  if (SqrMagnitude(p) > 1e-10f) return glm::normalize(p);
  Vector3 other = std::abs(axis.y) < 0.9f ? Vec3::up : Vec3::forward;
  return glm::normalize(glm::cross(glm::cross(axis, other), axis));
}

Vector3 RotateAbout(const Vector3& v, const Vector3& unitAxis, float radians) {
  if (radians == 0) return v;
  return glm::angleAxis(radians, unitAxis) * v;
}

}  // namespace

void BezierAnchor::Describe(Fields<BezierAnchor>& f) {
  f.Edit("position", &BezierAnchor::position)
      .Edit("handleIn", &BezierAnchor::handleIn)
      .Edit("handleOut", &BezierAnchor::handleOut)
      .Edit("roll", &BezierAnchor::roll);
}

void BezierPath::Describe(Fields<BezierPath>& f) {
  f.Edit("anchors", &BezierPath::_anchors)
      .Edit("closed", &BezierPath::_closed)
      .Edit("handles", &BezierPath::_handleMode);
}

void BezierPath::SetAnchors(std::vector<BezierAnchor> anchors) {
  _anchors = std::move(anchors);
  _warnedShort = false;
  Invalidate();
}

void BezierPath::SetClosed(bool closed) {
  if (_closed == closed) return;
  _closed = closed;
  Invalidate();
}

void BezierPath::SetHandleMode(BezierHandleMode mode) {
  if (_handleMode == mode) return;
  _handleMode = mode;
  Invalidate();
}

float BezierPath::Length() const { return static_cast<float>(Built().length); }

BezierPath::Place BezierPath::ResolveDistance(float distance, float length, EndOfPathInstruction end) {
  if (!(length > 0) || std::isnan(distance)) return {};
  switch (end) {
    case EndOfPathInstruction::Loop: {
      float d = distance - std::floor(distance / length) * length;
      return {std::clamp(d, 0.0f, length), false};
    }
    case EndOfPathInstruction::Reverse: {
      float period = 2 * length;
      float d = distance - std::floor(distance / period) * period;
      d = std::clamp(d, 0.0f, period);
      if (d > length) return {period - d, true};
      return {d, false};
    }
    case EndOfPathInstruction::Stop:
      break;
  }
  return {std::clamp(distance, 0.0f, length), false};
}

// ---- the table ----

const BezierPath::Table& BezierPath::Built() const {
  if (!_table.valid) Rebuild();
  return _table;
}

Vector3 BezierPath::AutoHandle(size_t i, bool out) const {
  const size_t n = _anchors.size();
  const Vector3 p = _anchors[i].position;
  bool hasPrev = _closed || i > 0;
  bool hasNext = _closed || i + 1 < n;
  Vector3 prev = hasPrev ? _anchors[(i + n - 1) % n].position : p;
  Vector3 next = hasNext ? _anchors[(i + 1) % n].position : p;
  float toPrev = Distance(prev, p), toNext = Distance(next, p);
  if (!hasPrev || !hasNext) {
    // An open end aims its handle straight at its one neighbour.
    Vector3 neighbour = hasNext ? next : prev;
    Vector3 h = (neighbour - p) * kAutoHandleShare;
    return out == hasNext ? h : -h;
  }
  Vector3 along = (toNext > 0 ? (next - p) / toNext : Vec3::zero) - (toPrev > 0 ? (prev - p) / toPrev : Vec3::zero);
  float m = Magnitude(along);
  if (m < 1e-6f) {
    // The path doubles back on itself here: a cusp, each handle towards its own neighbour.
    return (out ? next - p : prev - p) * kAutoHandleShare;
  }
  Vector3 dir = along / m;
  return out ? dir * (toNext * kAutoHandleShare) : -dir * (toPrev * kAutoHandleShare);
}

Vector3 BezierPath::HandleOut(size_t i) const {
  return _handleMode == BezierHandleMode::Manual ? _anchors[i].handleOut : AutoHandle(i, true);
}

Vector3 BezierPath::HandleIn(size_t i) const {
  return _handleMode == BezierHandleMode::Manual ? _anchors[i].handleIn : AutoHandle(i, false);
}

void BezierPath::Rebuild() const {
  Table& table = _table;
  table = Table{};
  table.valid = true;
  const size_t n = _anchors.size();
  if (n < 2) {
    if (!_warnedShort) {
      _warnedShort = true;
      Log::Warning(
          DebugName() + " has " + std::to_string(n) + " anchors: a path needs two or more, so it stays where it is",
          this);
    }
    return;
  }

  const size_t segmentCount = _closed ? n : n - 1;
  table.segments.reserve(segmentCount);
  for (size_t i = 0; i < segmentCount; ++i) {
    size_t j = (i + 1) % n;
    Vector3 a = _anchors[i].position, b = _anchors[j].position;
    table.segments.push_back({a, a + HandleOut(i), b + HandleIn(j), b});
  }

  // Sample each segment densely enough that the linear steps between samples follow the curve.
  std::vector<Vector3> tangents;
  std::vector<Vector3> points;
  double distance = 0;
  for (size_t s = 0; s < segmentCount; ++s) {
    const Segment& g = table.segments[s];
    float polygon = Distance(g.p0, g.p1) + Distance(g.p1, g.p2) + Distance(g.p2, g.p3);
    int count = static_cast<int>(std::ceil(polygon / kSampleSpacing));
    count = std::clamp(count, kMinSamplesPerSegment, kMaxSamplesPerSegment);
    float lastT = 0;
    for (int k = 0; k <= count; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(count);
      Vector3 p = k == count ? g.p3 : Eval(g.p0, g.p1, g.p2, g.p3, t);
      if (k > 0) distance += ArcLength(g.p0, g.p1, g.p2, g.p3, lastT, t);
      lastT = t;
      Sample sample;
      sample.distance = distance;
      sample.t = t;
      sample.segment = static_cast<int32_t>(s);
      table.samples.push_back(sample);
      points.push_back(p);
      tangents.push_back(UnitTangent(g.p0, g.p1, g.p2, g.p3, t));
    }
  }
  table.length = distance;

  // A tangent that is zero (a segment shrunk to a point) borrows its neighbour's.
  for (size_t i = 1; i < tangents.size(); ++i)
    if (SqrMagnitude(tangents[i]) == 0) tangents[i] = tangents[i - 1];
  for (size_t i = tangents.size() - 1; i-- > 0;)
    if (SqrMagnitude(tangents[i]) == 0) tangents[i] = tangents[i + 1];
  if (SqrMagnitude(tangents.front()) == 0)
    for (Vector3& t : tangents) t = Vec3::forward;

  // Rotation-minimising frames by double reflection (Wang, Juttler, Zheng and Liu, 2008), starting
  // from the object's up: a level path keeps its normal straight up all along.
  auto& samples = table.samples;
  samples[0].normal = Perpendicular(Vec3::up, tangents[0], Vec3::forward);
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    Vector3 r = samples[i].normal, t0 = tangents[i], t1 = tangents[i + 1];
    Vector3 v1 = points[i + 1] - points[i];
    float c1 = glm::dot(v1, v1);
    Vector3 next;
    if (c1 > kTiny) {
      Vector3 rL = r - (2 / c1) * glm::dot(v1, r) * v1;
      Vector3 tL = t0 - (2 / c1) * glm::dot(v1, t0) * v1;
      Vector3 v2 = t1 - tL;
      float c2 = glm::dot(v2, v2);
      next = c2 > kTiny ? rL - (2 / c2) * glm::dot(v2, rL) * v2 : rL;
    } else {
      // No length between the samples (a joint, or a corner between manual handles): turn the
      // normal by the least rotation from one tangent to the other.
      next = FromToRotation(t0, t1) * r;
    }
    samples[i + 1].normal = Perpendicular(next, t1, r);
  }

  // A closed path's transported normal comes back twisted; spread the correction along it evenly.
  if (_closed && table.length > 0) {
    Vector3 startNormal = FromToRotation(tangents.front(), tangents.back()) * samples.front().normal;
    startNormal = Perpendicular(startNormal, tangents.back(), samples.back().normal);
    float twist = SignedAngle(samples.back().normal, startNormal, tangents.back()) * kDeg2Rad;
    for (size_t i = 0; i < samples.size(); ++i) {
      float share = static_cast<float>(samples[i].distance / table.length);
      samples[i].normal = RotateAbout(samples[i].normal, tangents[i], twist * share);
    }
  }

  // Bank by the anchors' roll, changing evenly along each segment's length.
  bool anyRoll = std::any_of(_anchors.begin(), _anchors.end(), [](const BezierAnchor& a) { return a.roll != 0; });
  if (anyRoll) {
    size_t first = 0;
    while (first < samples.size()) {
      size_t last = first;
      while (last + 1 < samples.size() && samples[last + 1].segment == samples[first].segment) ++last;
      size_t s = static_cast<size_t>(samples[first].segment);
      float rollA = _anchors[s].roll, rollB = _anchors[(s + 1) % n].roll;
      double start = samples[first].distance, span = samples[last].distance - start;
      for (size_t i = first; i <= last; ++i) {
        float share = span > 0 ? static_cast<float>((samples[i].distance - start) / span) : samples[i].t;
        float roll = LerpUnclamped(rollA, rollB, share);
        samples[i].normal = RotateAbout(samples[i].normal, tangents[i], roll * kDeg2Rad);
      }
      first = last + 1;
    }
  }
}

BezierPath::Frame BezierPath::LocalFrame(double distance) const {
  const Table& table = Built();
  const auto& samples = table.samples;
  auto it = std::upper_bound(samples.begin(), samples.end(), distance,
                             [](double d, const Sample& s) { return d < s.distance; });
  size_t i = static_cast<size_t>(it - samples.begin());
  i = std::clamp<size_t>(i, 1, samples.size() - 1);
  // Joints between segments repeat a distance; the step that holds the point has length.
  while (i > 1 && samples[i].distance <= samples[i - 1].distance) --i;
  const Sample& a = samples[i - 1];
  const Sample& b = samples[i];
  double span = b.distance - a.distance;
  float share = span > 0 ? static_cast<float>(std::clamp((distance - a.distance) / span, 0.0, 1.0)) : 0.0f;
  float t = LerpUnclamped(a.t, b.t, share);
  const Segment& g = table.segments[static_cast<size_t>(b.segment)];
  if (span > 0) {
    // One Newton step on the length from the sample before: the curve's own parameter can run
    // very unevenly along a step where a handle is short.
    double along = ArcLength(g.p0, g.p1, g.p2, g.p3, a.t, t);
    float speed = Magnitude(Derivative(g.p0, g.p1, g.p2, g.p3, t));
    if (speed > 1e-6f) t = std::clamp(t + static_cast<float>(distance - a.distance - along) / speed, a.t, b.t);
  }
  Frame frame;
  frame.point = Eval(g.p0, g.p1, g.p2, g.p3, t);
  frame.tangent = UnitTangent(g.p0, g.p1, g.p2, g.p3, t);
  if (SqrMagnitude(frame.tangent) == 0) frame.tangent = Vec3::forward;
  Vector3 normal = a.normal + (b.normal - a.normal) * share;
  frame.normal = Perpendicular(normal, frame.tangent, a.normal);
  return frame;
}

// ---- queries in world space ----

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  const Table& table = Built();
  const Transform& transform = GetTransform();
  if (_anchors.empty()) return transform.Position();
  if (table.samples.empty()) return transform.TransformPoint(_anchors.front().position);
  Place place = ResolveDistance(distance, static_cast<float>(table.length), end);
  if (table.length <= 0) return transform.TransformPoint(_anchors.front().position);
  return transform.TransformPoint(LocalFrame(place.distance).point);
}

Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  const Table& table = Built();
  const Transform& transform = GetTransform();
  if (table.samples.empty() || table.length <= 0) return transform.Rotation();
  Place place = ResolveDistance(distance, static_cast<float>(table.length), end);
  Frame frame = LocalFrame(place.distance);
  Vector3 forward = transform.TransformVector(frame.tangent);
  Vector3 up = transform.TransformVector(frame.normal);
  if (place.backwards) forward = -forward;
  return LookRotation(forward, up);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  const Table& table = Built();
  const Transform& transform = GetTransform();
  if (table.samples.empty() || table.length <= 0) return transform.Forward();
  Place place = ResolveDistance(distance, static_cast<float>(table.length), end);
  Vector3 forward = Normalized(transform.TransformVector(LocalFrame(place.distance).tangent));
  return place.backwards ? -forward : forward;
}

}  // namespace engine
