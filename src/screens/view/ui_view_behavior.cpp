/*
 * Holds the settings of one show, hide or loop behaviour, raises its two events and fills its
 * animation from the preset database. Copying and resetting treat settings and subscriptions
 * differently: a copy leaves the subscribers of both sides alone, a reset removes them. Preset
 * lookups go by the animation's type, so that type must be right before a preset is loaded or
 * listed.
 */
#include "screens/view/ui_view_behavior.h"

#include "screens/view/ui_animations.h"

namespace Korvane::UI {

// The two events have no entry here; only the settings are described.
void UIViewBehavior::Describe(engine::Fields<UIViewBehavior>& f) {
  f.Edit("PresetCategory", &UIViewBehavior::PresetCategory)
      .Edit("PresetName", &UIViewBehavior::PresetName)
      .Edit("showDetailInfo", &UIViewBehavior::showDetailInfo)
      .Edit("Animation", &UIViewBehavior::Animation)
      .Edit("AutoStartLoopAnimation", &UIViewBehavior::AutoStartLoopAnimation)
      .Edit("LoadSelectedPresetAtRuntime", &UIViewBehavior::LoadSelectedPresetAtRuntime)
      .Edit("InstantAnimation", &UIViewBehavior::InstantAnimation);
}

UIViewBehavior::UIViewBehavior(Korvane::UI::AnimationType animationType) { Reset(animationType); }

UIViewBehavior::UIViewBehavior(const UIViewBehavior& other) { CopySettings(other); }

// The target keeps its own subscribers, so assigning new settings to a live behaviour does not cut
// off the screens listening to it.
UIViewBehavior& UIViewBehavior::operator=(const UIViewBehavior& other) {
  if (this != &other) CopySettings(other);
  return *this;
}

// Both the copy constructor and the assignment rely on this list. A new setting must be added
// here, or copies silently keep its default or old value.
void UIViewBehavior::CopySettings(const UIViewBehavior& other) {
  PresetCategory = other.PresetCategory;
  PresetName = other.PresetName;
  showDetailInfo = other.showDetailInfo;
  Animation = other.Animation;
  AutoStartLoopAnimation = other.AutoStartLoopAnimation;
  LoadSelectedPresetAtRuntime = other.LoadSelectedPresetAtRuntime;
  InstantAnimation = other.InstantAnimation;
}

// showDetailInfo is not reset and keeps its value.
void UIViewBehavior::Reset(Korvane::UI::AnimationType animationType) {
  InstantAnimation = DEFAULT_INSTANT_ANIMATION;
  LoadSelectedPresetAtRuntime = DEFAULT_LOAD_SELECTED_PRESET_AT_RUNTIME;
  AutoStartLoopAnimation = DEFAULT_AUTO_START_LOOP_ANIMATION;
  PresetCategory = DefaultPresetCategory;
  PresetName = DefaultPresetName;
  Animation = UIAnimation(animationType);
  OnStart.Clear();
  OnFinished.Clear();
}

void UIViewBehavior::CallOnStartEvent() {
  if (!OnStart.Empty()) OnStart.Raise();
}

void UIViewBehavior::CallOnFinishedEvent() {
  if (!OnFinished.Empty()) OnFinished.Raise();
}

void UIViewBehavior::LoadPreset() { LoadPreset(PresetCategory, PresetName); }

// The given names are used only for the lookup; PresetCategory and PresetName are not updated to
// match.
void UIViewBehavior::LoadPreset(std::string_view presetCategory, std::string_view presetName) {
  engine::Ref<UIAnimationData> preset = UIAnimations::Get(Animation.AnimationType, presetCategory, presetName);
  if (!preset) return;
  // The type is saved first because the next line replaces the whole animation, type included. A
  // show behaviour loading a preset whose record says Hide still ends up as Show.
  Korvane::UI::AnimationType type = Animation.AnimationType;
  Animation = preset->Animation.Copy();
  // A preset filed under this type plays as this behaviour's type, whatever its record says.
  Animation.AnimationType = type;
  // Runs last, so that it works on the animation with its final type.
  Animation.AfterRead();
}

// Names come in database order with repeats kept. Empty category references are skipped, and a
// missing database or unsupported type gives an empty list.
std::vector<std::string> UIViewBehavior::GetPresetCategories() const {
  std::vector<std::string> names;
  engine::Ref<UIAnimations> db = UIAnimations::Instance();
  if (!db) return names;
  if (UIAnimationsDatabase* byType = db->Database(Animation.AnimationType))
    for (const auto& category : byType->Databases)
      if (category) names.push_back(category->DatabaseName);
  return names;
}

// Depends on PresetCategory as it stands now, so the list must be fetched again after the category
// changes.
std::vector<std::string> UIViewBehavior::GetPresetNames() const {
  std::vector<std::string> names;
  engine::Ref<UIAnimations> db = UIAnimations::Instance();
  if (!db) return names;
  UIAnimationsDatabase* byType = db->Database(Animation.AnimationType);
  if (!byType) return names;
  if (auto category = byType->Get(PresetCategory))
    for (const auto& preset : category->Database)
      if (preset) names.push_back(preset->Name);
  return names;
}

}  // namespace Korvane::UI
