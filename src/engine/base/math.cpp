/*
 * Computes rotations, vector and scalar steps and colours as functions without state, on top of
 * glm. Degrees become radians just before a glm or trigonometric call and are turned back right
 * after. The small helpers settle edge cases for the others: a near-zero vector normalises to
 * zero, and the sign of 0 is +1.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis));
}

// Quaternion products act from right to left, so z turns first. EulerAngles assumes this order;
// change both together.
Quaternion Euler(const Vector3& d) {
  Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which is outside the range.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto R = [&](int row, int col) { return m[col][row]; };
  float sx = -R(1, 2);
  // Rounding can push the sine just past 1, where asin gives NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // The entries used for y and z here all carry a factor cos x, which atan2 cancels. Within about
  // 0.8 degrees of straight up or down that factor nears zero and y and z can't be told apart, so
  // the whole turn goes to y.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    z = 0;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (SqrMagnitude(forward) < 1e-12f) return IdentityRotation();
  Vector3 z = Normalized(forward);
  Vector3 x = glm::cross(up, z);
  if (SqrMagnitude(x) < 1e-12f) {
    // Looking straight along `up`: pick any right-angled axis.
    x = glm::cross(std::abs(z.y) < 0.99f ? Vec3::up : Vec3::right, z);
  }
  x = Normalized(x);
  // x and z are unit vectors at right angles, so y is one too; the given `up` need not be
  // perpendicular to `forward`.
  Vector3 y = glm::cross(z, x);
  glm::mat3 m(x, y, z);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return IdentityRotation();
  // Opposite directions have no single turning axis and their cross product vanishes, so make a
  // half turn about an axis at right angles to `a`.
  if (d < -0.999999f) {
    Vector3 axis = glm::cross(Vec3::right, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
    return glm::angleAxis(kPi, Normalized(axis));
  }
  Vector3 c = glm::cross(a, b);
  // This is the half-angle quaternion times a factor that normalising removes. From right to up, d
  // = 0 and c = (0, 0, 1), giving 90 degrees about z.
  Quaternion q(1 + d, c.x, c.y, c.z);
  return glm::normalize(q);
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  // q and -q are the same rotation: blend towards the one on a's side so that the turn is the
  // shorter of the two.
  Quaternion target = glm::dot(a, b) < 0 ? -b : b;
  Quaternion q(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
               a.z + (target.z - a.z) * t);
  float length = glm::length(q);
  // Only opposite weights of equal rotations cancel out; the blend then is either end.
  if (length < 1e-6f) return glm::normalize(t < 0.5f ? a : target);
  return q / length;
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
  // The dot product is the cosine of half the angle, hence the doubling; abs treats q and -q as
  // one rotation. Differences below about 0.16 degrees come out as 0, and RotateTowards then lands
  // on `to`.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Vector3& a, const Vector3& b) {
  float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (denom < 1e-15f) return 0;
  float d = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(d) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float unsignedAngle = Angle(from, to);
  // Right to up is +90 about forward and -90 about back. Exactly opposite vectors have a zero
  // cross product and give +180.
  float s = Sign(glm::dot(axis, glm::cross(from, to)));
  return unsignedAngle * s;
}

Matrix4 TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
  Matrix4 m = glm::mat4_cast(r);
  // Scaling the columns equals rotation times scale: a point is scaled first, then rotated, then
  // moved.
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(p, 1);
  return m;
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float len = Magnitude(d);
  // Returning the target itself avoids overshoot; the zero test prevents a division by zero when
  // maxDelta is negative.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor makes negatives wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp removes rounding
// spill; `length` must be positive.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  // The result lies in (-180, 180]: from 10 to 350 the wrapped 340 becomes -20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

bool Approximately(float a, float b) {
  // The fixed floor lets two zeros compare equal, as the test is a strict less-than.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8);
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int64_t RoundToInt64(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
Vector3 Normalized(const Vector3& v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vec3::zero;
}
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
  float sq = SqrMagnitude(n);
  if (sq < kEpsilon) return v;
  return v - n * (glm::dot(v, n) / sq);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float sq = SqrMagnitude(v);
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Color LerpColor(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string ColorToHex(const Color& c) {
  // 0.5 gives 127.5, which rounds to the even 128 and prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::nearbyint(Clamp01(v) * 255.0f)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

bool ColorFromHex(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  auto nibble = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  // Alpha stays 1 for six digits. `out` is written after the loop, so a bad digit leaves it
  // unchanged.
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = nibble(text[2 * i]), lo = nibble(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace engine
