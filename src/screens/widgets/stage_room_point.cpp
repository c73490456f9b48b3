/*
 * Switches a marker's look between the pictures given to it in advance. Init has to come first,
 * since Activate and Open take their sprites from what it stored. Both feed their own colours and
 * sprite into Animate, which runs the circle's colour change, the icon's swing and the icon's pop
 * side by side.
 */
#include "screens/widgets/stage_room_point.h"

#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Vantor {

void StageRoomPoint::Describe(engine::Fields<StageRoomPoint>& f) {
  f.Edit("circleImage", &StageRoomPoint::circleImage)
      .Edit("openedColor", &StageRoomPoint::openedColor)
      .Edit("activeColor", &StageRoomPoint::activeColor)
      .Edit("roomIcon", &StageRoomPoint::roomIcon)
      .Edit("openedIconColor", &StageRoomPoint::openedIconColor)
      .Edit("activeIconColor", &StageRoomPoint::activeIconColor);
}

void StageRoomPoint::Init(const std::string& closed, const std::string& open, const std::string& active) {
  if (roomIcon) roomIcon->sprite = closed;
  _openRoomSprite = open;
  _currentRoomSprite = active;
}

void StageRoomPoint::Activate() { Animate(activeColor, _currentRoomSprite, activeIconColor); }

// The flag is set as the animation starts, so a second call during it is ignored too. Activate has
// no such guard and plays each time.
void StageRoomPoint::Open() {
  if (_opened) return;
  _opened = true;
  Animate(openedColor, _openRoomSprite, openedIconColor);
}

void StageRoomPoint::Animate(const engine::Color& circleColor, const std::string& sprite,
                             const engine::Color& iconColor) {
  using engine::Ease;
  if (circleImage)
    engine::UiTweens::ColorTo(*circleImage, circleColor, kCircleColorSeconds).SetEase(Ease::InSine);
  // The circle is recoloured even when there is no icon to animate.
  if (!roomIcon) return;
  engine::Transform& icon = roomIcon->GetTransform();
  // Tweens still aimed at the icon are dropped first, so that they do not compete with the new
  // swing and pop.
  engine::Tweens::KillTarget(&icon);
  // The angles are added to the current rotation: 45 degrees out, then 45 back, ending where the
  // swing began.
  engine::Tweens::Sequence()
      .Append(engine::Tweens::LocalRotate(icon, {0, 0, kSwingDegrees}, ANIMATION_DURATION, engine::RotateMode::LocalAxesAdd)
                  .SetEase(Ease::InBack))
      .Append(engine::Tweens::LocalRotate(icon, {0, 0, -kSwingDegrees}, ANIMATION_DURATION,
                                          engine::RotateMode::LocalAxesAdd)
                  .SetEase(Ease::OutBack));
  engine::Ref<engine::Image> image = roomIcon;
  // The pop is a separate sequence, so it plays during the swing. The icon reaches zero scale
  // after 0.2 seconds, its picture changes while it cannot be seen, and it is full size again at
  // 0.4.
  engine::Tweens::Sequence()
      .Append(engine::Tweens::Scale(icon, 0.0f, ANIMATION_DURATION).SetEase(Ease::InSine))
      .AppendCallback([image, sprite, iconColor] {
        if (!image) return;
        image->sprite = sprite;
        image->color = iconColor;
      })
      .Append(engine::Tweens::Scale(icon, 1.0f, ANIMATION_DURATION).SetEase(Ease::OutBack));
}

}  // namespace Vantor
