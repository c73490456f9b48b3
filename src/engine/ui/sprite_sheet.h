#pragma once
// A numbered list of sprites for texts: `<sprite=N>` in a rich text draws sprite N of its sheet in
// the line, as tall as the text. A text without a sheet of its own uses the first sheet in content.

#include <string>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

class SpriteSheet : public DataAsset {
 public:
  static void Describe(Fields<SpriteSheet>& f) { f.Edit("sprites", &SpriteSheet::sprites); }

  /// Paths under content/sprites, without ".svg".
  std::vector<std::string> sprites;

  /// The sprite at `index`, or "" when there is none.
  const std::string& At(int index) const {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)] : none;
  }
};

}  // namespace engine
