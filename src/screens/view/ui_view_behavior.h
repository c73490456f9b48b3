#pragma once
// One of a view's three behaviours (show, hide, loop): the animation it plays, whether it always
// plays instantly, the preset it was made from, and the two events that screens hang their steps
// on: OnStart when the animation really starts (after its start delay) and OnFinished when it
// ends. Copying a behaviour copies its settings; the subscriptions stay with the original.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/types.h"
#include "screens/view/ui_animation.h"

namespace Korvane::UI {

/// What the views' shared notice reports.
enum class UIViewBehaviorType : int32_t { Unknown = 0, Show = 1, Hide = 2, Loop = 3 };

class UIViewBehavior {
 public:
  static void Describe(engine::Fields<UIViewBehavior>& f);

  static constexpr bool DEFAULT_INSTANT_ANIMATION = false;
  static constexpr bool DEFAULT_LOAD_SELECTED_PRESET_AT_RUNTIME = false;
  static constexpr bool DEFAULT_AUTO_START_LOOP_ANIMATION = true;
  static constexpr const char* DefaultPresetCategory = "Uncategorized";
  static constexpr const char* DefaultPresetName = "Default";

  UIViewBehavior() : UIViewBehavior(Korvane::UI::AnimationType::Undefined) {}
  explicit UIViewBehavior(Korvane::UI::AnimationType animationType);
  UIViewBehavior(const UIViewBehavior& other);
  UIViewBehavior& operator=(const UIViewBehavior& other);

  /// Back to the defaults, with a fresh animation of that type and no subscribers.
  void Reset(Korvane::UI::AnimationType animationType);

  void CallOnStartEvent();
  void CallOnFinishedEvent();

  /// Copies the preset named by PresetCategory and PresetName (or the given ones) into Animation;
  /// a preset that cannot be found leaves Animation as it was.
  void LoadPreset();
  void LoadPreset(std::string_view presetCategory, std::string_view presetName);
  /// The preset categories of this behaviour's animation type (empty for other types).
  std::vector<std::string> GetPresetCategories() const;
  /// The preset names of the first category named PresetCategory (empty when none is).
  std::vector<std::string> GetPresetNames() const;

  engine::Event<> OnFinished;
  engine::Event<> OnStart;
  std::string PresetCategory = DefaultPresetCategory;
  std::string PresetName = DefaultPresetName;
  bool showDetailInfo = false;
  UIAnimation Animation;
  /// Kept from the template; the view starts its loop after every show regardless.
  bool AutoStartLoopAnimation = DEFAULT_AUTO_START_LOOP_ANIMATION;
  /// Kept from the template; nothing loads presets while the game runs.
  bool LoadSelectedPresetAtRuntime = DEFAULT_LOAD_SELECTED_PRESET_AT_RUNTIME;
  /// Plays instantly, as if every call asked for it.
  bool InstantAnimation = DEFAULT_INSTANT_ANIMATION;

 private:
  void CopySettings(const UIViewBehavior& other);
};

}  // namespace Korvane::UI
