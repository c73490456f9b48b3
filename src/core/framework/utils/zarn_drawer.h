#pragma once
// The framework's debug drawing: lines and simple shapes in world space, kept for a number of
// seconds of game time (or for the frame they are drawn in, with no duration) so that a debug view
// can show them. Shapes are drawn as their outline segments; nothing here reaches the player's screen.

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace Zarnhold::Utils {

class ZarnDrawer {
 public:
  struct Line {
    engine::Vector3 from{0};
    engine::Vector3 to{0};
    engine::Color color = engine::Color::White();
    float until = 0;    ///< game time up to which it stays
    int64_t frame = 0;  ///< the frame it was drawn in; with no duration it stays for that frame only
    bool oneFrame = true;
  };

  static void DrawLine(const engine::Vector3& aFrom, const engine::Vector3& aTo,
                       const engine::Color& aColor = engine::Color::White(), float aDuration = 0);
  static void DrawRay(const engine::Vector3& aOrigin, const engine::Vector3& aDirection,
                      const engine::Color& aColor = engine::Color::White(), float aDuration = 0) {
    DrawLine(aOrigin, aOrigin + aDirection, aColor, aDuration);
  }
  /// Three segments of aSize through the point, along x, y and z.
  static void DrawCross(const engine::Vector3& aPoint, float aSize,
                        const engine::Color& aColor = engine::Color::White(), float aDuration = 0);
  /// A rectangle in the x-y plane at depth aZ.
  static void DrawRect(const engine::Vector2& aMin, const engine::Vector2& aMax, float aZ = 0,
                       const engine::Color& aColor = engine::Color::White(), float aDuration = 0);
  /// A circle of aSegments segments (at least 3) about aNormal.
  static void DrawCircle(const engine::Vector3& aCenter, float aRadius, const engine::Vector3& aNormal = {0, 0, 1},
                         const engine::Color& aColor = engine::Color::White(), int aSegments = 24, float aDuration = 0);
  /// The twelve edges of a box.
  static void DrawBounds(const engine::Bounds& aBounds, const engine::Color& aColor = engine::Color::White(),
                         float aDuration = 0);
  /// Segments joining the points in order.
  static void DrawPath(const std::vector<engine::Vector3>& aPoints,
                       const engine::Color& aColor = engine::Color::White(), float aDuration = 0);

  /// The lines still shown (expired ones are dropped here).
  static const std::vector<Line>& Lines();
  static void Clear();
};

}  // namespace Zarnhold::Utils
