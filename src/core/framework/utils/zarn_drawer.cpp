/*
 * Records debug lines in a list held by the current engine and hands back those still due to be
 * shown. Each shape is broken into segments that end up in DrawLine, the one place where lines are
 * added and stamped with time and frame. Expiry is applied only when Lines is called, so old
 * entries stay stored until then or until Clear.
 */
#include "core/framework/utils/zarn_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace Zarnhold::Utils {

namespace {
struct DrawnLines {
  std::vector<ZarnDrawer::Line> lines;
};
std::vector<ZarnDrawer::Line>& Store() { return engine::Engine::Current().Slot<DrawnLines>().lines; }
}  // namespace

void ZarnDrawer::DrawLine(const engine::Vector3& aFrom, const engine::Vector3& aTo, const engine::Color& aColor,
                          float aDuration) {
  // A duration of 2 at game time 10 gives an end time of 12. Zero or negative durations set the
  // one-frame flag instead, and the clamp keeps their end time from lying in the past.
  Store().push_back({aFrom, aTo, aColor, engine::Time::GameTime() + std::max(0.0f, aDuration),
                     engine::Time::FrameCount(), aDuration <= 0});
}

void ZarnDrawer::DrawCross(const engine::Vector3& p, float aSize, const engine::Color& aColor, float aDuration) {
  float h = aSize * 0.5f;
  DrawLine(p - engine::Vector3(h, 0, 0), p + engine::Vector3(h, 0, 0), aColor, aDuration);
  DrawLine(p - engine::Vector3(0, h, 0), p + engine::Vector3(0, h, 0), aColor, aDuration);
  DrawLine(p - engine::Vector3(0, 0, h), p + engine::Vector3(0, 0, h), aColor, aDuration);
}

void ZarnDrawer::DrawRect(const engine::Vector2& mn, const engine::Vector2& mx, float z, const engine::Color& aColor,
                          float aDuration) {
  DrawPath({{mn.x, mn.y, z}, {mx.x, mn.y, z}, {mx.x, mx.y, z}, {mn.x, mx.y, z}, {mn.x, mn.y, z}}, aColor, aDuration);
}

void ZarnDrawer::DrawCircle(const engine::Vector3& aCenter, float aRadius, const engine::Vector3& aNormal,
                            const engine::Color& aColor, int aSegments, float aDuration) {
  aSegments = std::max(3, aSegments);
  engine::Quaternion toPlane = engine::FromToRotation({0, 0, 1}, engine::Normalized(aNormal));
  std::vector<engine::Vector3> points;
  for (int i = 0; i <= aSegments; ++i) {
    // The modulo brings the last point back to angle 0, so it equals the first exactly and the
    // outline closes without a rounding gap.
    float a = 2 * engine::kPi * static_cast<float>(i % aSegments) / static_cast<float>(aSegments);
    points.push_back(aCenter + toPlane * engine::Vector3(std::cos(a) * aRadius, std::sin(a) * aRadius, 0));
  }
  DrawPath(points, aColor, aDuration);
}

void ZarnDrawer::DrawBounds(const engine::Bounds& b, const engine::Color& aColor, float aDuration) {
  engine::Vector3 mn = b.Min(), mx = b.Max();
  // Bits 0, 1 and 2 of the index choose the maximum on x, y and z: corner 5 is max x, min y, max
  // z. Drawing only from the corner whose bit is clear gives each edge once.
  auto corner = [&](int i) {
    return engine::Vector3((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
  };
  // Corners that differ in one bit share an edge.
  for (int i = 0; i < 8; ++i)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(i & bit)) DrawLine(corner(i), corner(i | bit), aColor, aDuration);
}

void ZarnDrawer::DrawPath(const std::vector<engine::Vector3>& aPoints, const engine::Color& aColor, float aDuration) {
  // Starting at 1 means that an empty path or a single point draws nothing.
  for (size_t i = 1; i < aPoints.size(); ++i) DrawLine(aPoints[i - 1], aPoints[i], aColor, aDuration);
}

const std::vector<ZarnDrawer::Line>& ZarnDrawer::Lines() {
  auto& lines = Store();
  float now = engine::Time::GameTime();
  int64_t frame = engine::Time::FrameCount();
  // Lines from the current frame are kept whatever their duration. Later, a timed line ending at
  // 12 still shows at exactly 12 and goes once the time is past it.
  std::erase_if(lines, [&](const Line& l) { return l.frame != frame && (l.oneFrame || now > l.until); });
  // This refers to the live list, so drawing or clearing while iterating over it can invalidate
  // the iterators.
  return lines;
}

void ZarnDrawer::Clear() { Store().clear(); }

}  // namespace Zarnhold::Utils
