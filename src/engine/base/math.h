#pragma once
// Vectors, rotations and colours as the game uses them. Space is left-handed: x right, y up,
// z forward. Euler angles are degrees, applied about z, then x, then y. Numbers are 32-bit floats;
// conversions to integers round half to even.

#ifndef GLM_FORCE_XYZW_ONLY
#define GLM_FORCE_XYZW_ONLY
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Matrix3 = glm::mat3;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
  Vector4 ToVector() const { return {r, g, b, a}; }
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace Vec3

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1.17549435e-38f;

inline Quaternion IdentityRotation() { return Quaternion(1, 0, 0, 0); }

/// Rotation of `degrees` about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation whose forward (z) is `forward` and whose up leans towards `up`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Normalised linear interpolation from `a` towards `b` by `t` (clamped to 0..1), the short way
/// round: cheaper than Slerp and as smooth for the small steps of one frame.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
/// As Lerp, with `t` unclamped.
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
/// Angle in degrees between two directions, in [0, 180].
float Angle(const Vector3& a, const Vector3& b);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
int Clamp(int v, int lo, int hi);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
float Repeat(float t, float length);
float PingPong(float t, float length);
/// Equal within a few float steps of the larger magnitude.
bool Approximately(float a, float b);
/// Round half to even, as the game's float-to-int conversions do.
int RoundToInt(float v);
int64_t RoundToInt64(double v);
float Sign(float v);
float SmoothStep(float from, float to, float t);

Vector3 Normalized(const Vector3& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

Color LerpColor(const Color& a, const Color& b, float t);
/// "RRGGBB" in upper case, no number sign, no alpha.
std::string ColorToHex(const Color& c);
/// Reads "RRGGBB" or "RRGGBBAA", with or without "#"; false on anything else.
bool ColorFromHex(std::string_view text, Color& out);

}  // namespace engine
