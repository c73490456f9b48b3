#pragma once
// A widget atlas: the pictures that sprite widgets name. Each entry is an SVG under content/sprites
// given by its path without ".svg" ("ui/coin"), and its name is the last part of the path ("coin").
// When the run starts it checks that every picture exists and that no two share a name, and says
// which entry is wrong.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

class WidgetAtlas : public DataAsset {
 public:
  static void Describe(Fields<WidgetAtlas>& f);

  /// Paths under content/sprites, without ".svg".
  std::vector<std::string> sprites;

  /// The path of the sprite named `name`, or "" when the atlas has none.
  const std::string& PathOf(std::string_view name) const;
  bool Has(std::string_view name) const { return !PathOf(name).empty(); }
  /// The name of the picture at `path`: its last part.
  static std::string_view NameOf(std::string_view path);

  /// The first widget atlas in content, or null.
  static const WidgetAtlas* FirstInContent();

  void OnLoaded() override;
};

}  // namespace engine
