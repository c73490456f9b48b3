#pragma once
// One room marker of the stage progress bar: a circle with a room icon. It starts with the closed
// icon; reaching the room makes it the current one, and a room that has been cleared can be opened
// once. Both changes swing the icon, shrink it away, swap its picture and colour, and pop it back.

#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Vantor {

class StageRoomPoint : public engine::Component {
 public:
  static void Describe(engine::Fields<StageRoomPoint>& f);

  /// Seconds of each half of the icon's swing and pop.
  static constexpr float ANIMATION_DURATION = 0.2f;
  /// Seconds of the circle's colour change.
  static constexpr float kCircleColorSeconds = 0.4f;
  static constexpr float kSwingDegrees = 45;

  engine::Ref<engine::Image> circleImage;
  engine::Color openedColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();
  engine::Ref<engine::Image> roomIcon;
  engine::Color openedIconColor = engine::Color::White();
  engine::Color activeIconColor = engine::Color::White();

  bool opened() const { return _opened; }

  /// Shows the closed icon and keeps the open and current ones for later.
  void Init(const std::string& closed, const std::string& open, const std::string& active);
  /// This is the room the player is in.
  void Activate();
  /// Only the first call does anything.
  void Open();

 private:
  void Animate(const engine::Color& circleColor, const std::string& sprite, const engine::Color& iconColor);

  bool _opened = false;
  std::string _openRoomSprite;
  std::string _currentRoomSprite;
};

}  // namespace Vantor
