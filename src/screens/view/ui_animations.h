#pragma once
// The preset database of view animations: named animations (a slide from the bottom, a pop, a
// fade) filed by animation type and category, so that a view's behaviour can name a preset and
// copy it instead of spelling out its channels. The database is one data asset among the
// resources, listing one category asset per category; each category lists its preset assets.
// Only tools load it, on demand: a running view keeps the animation its template gives it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/content/data_asset.h"
#include "screens/view/ui_animation.h"

namespace Korvane::UI {

/// One preset: its animation, and where it is filed.
class UIAnimationData : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<UIAnimationData>& f);

  UIAnimation Animation;
  std::string Category;
  std::string Name;
};

/// One category of presets of one animation type.
class UIAnimationDatabase : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<UIAnimationDatabase>& f);

  /// The first preset of that name, or none.
  engine::Ref<UIAnimationData> Get(std::string_view presetName) const;

  std::vector<std::string> AnimationNames;
  std::vector<engine::Ref<UIAnimationData>> Database;
  std::string DatabaseName;
  AnimationType DataType = AnimationType::Undefined;
};

/// The categories of one animation type.
struct UIAnimationsDatabase {
  static void Describe(engine::Fields<UIAnimationsDatabase>& f);

  /// The first category of that name, or none.
  engine::Ref<UIAnimationDatabase> Get(std::string_view databaseName) const;

  std::vector<std::string> DatabaseNames;
  AnimationType DatabaseType = AnimationType::Undefined;
  std::vector<engine::Ref<UIAnimationDatabase>> Databases;
};

class UIAnimations : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<UIAnimations>& f);

  static constexpr const char* FILE_NAME = "_UIAnimations";
  static constexpr const char* DEFAULT_DATABASE_NAME = "Uncategorized";
  static constexpr const char* DEFAULT_PRESET_NAME = "Default";

  /// The database of the run, read from the resources on first use; none when it is missing.
  static engine::Ref<UIAnimations> Instance();
  /// The preset of that type, category and name, or none.
  static engine::Ref<UIAnimationData> Get(AnimationType type, std::string_view category, std::string_view name);

  /// The categories of `type`; null for Undefined or any other value.
  UIAnimationsDatabase* Database(AnimationType type);
  /// Gives every per-type database its type.
  void Initialize();

  UIAnimationsDatabase Show;
  UIAnimationsDatabase Hide;
  UIAnimationsDatabase Loop;
  UIAnimationsDatabase Punch;
  UIAnimationsDatabase State;
};

}  // namespace Korvane::UI
