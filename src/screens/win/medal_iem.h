#pragma once
// One medal of the win screen's tally: the medal's picture and how many times it was earned in the
// level ("x2"). The screen makes one from its template per medal kind each time it opens.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Korvane::UI {

class MedalIem : public engine::Component {
 public:
  static void Describe(engine::Fields<MedalIem>& f);

  engine::Ref<engine::Image> medalImage;
  engine::Ref<engine::Text> killsCountText;

  /// `icon` is a sprite path under content/sprites.
  void Prepare(const std::string& icon, int killsCount);
};

}  // namespace Korvane::UI
