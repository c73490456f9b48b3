#pragma once
// One level icon on the chapter slider: it pops in after its delay when it has a picture, and is
// shown only while its level is still ahead of the player.

#include <string>

#include "common/util/tween_settings.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Vantor {

class ChapterProgressItem : public engine::Component {
 public:
  static void Describe(engine::Fields<ChapterProgressItem>& f);

  engine::Ref<engine::Image> levelIcon;
  /// `delay`, `duration` and `ease` of the icon's pop.
  TweenSettings showTween;

  /// Takes the picture (empty: none) and pops it in `delay` seconds after the tween's own delay.
  void Init(const std::string& sprite, float delay);
  /// Only an icon with a picture changes.
  void ShowIcon(bool visible);
};

}  // namespace Vantor
