#pragma once
// A level progress bar of the widget HUD: the current and the next level's numbers at its ends, a
// fill, and a roller that rides along the bar with the progress. Setting the progress eases the
// shown progress towards it each frame; writing it jumps there. Showing slides the bar down and
// fades it in; hiding reverses that and deactivates it. It runs in game time.

#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
class Widget;
}  // namespace engine

namespace Korvane {

class LevelProgress : public UIElement {
 public:
  static void Describe(engine::Fields<LevelProgress>& f);

  engine::Ref<engine::Widget> container;
  engine::Ref<engine::LabelWidget> currentLevel;
  engine::Ref<engine::LabelWidget> nextLevel;
  /// The bar; its fill amount runs from fillOffset to 1 - fillOffset.
  engine::Ref<engine::SpriteWidget> fill;
  engine::Ref<engine::SpriteWidget> roller;
  float fillOffset = 0.125f;
  /// The roller's x at progress 0 and 1, UI units.
  float rollerStartPosition = -198;
  float rollerEndPosition = 198;

  void Show(bool aVisible);
  /// Eases the shown progress to `aValue`.
  void SetProgress(float aValue);
  float Progress() const { return _progress; }
  /// Jumps to `aValue`.
  void SetProgressNow(float aValue);
  float DisplayProgress() const { return _displayProgress; }
  int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int aLevel);
  int NextLevel() const { return _nextLevel; }
  void SetNextLevel(int aLevel);

 protected:
  void Update() override;

 private:
  void UpdateVisual();

  float _progress = 0;
  float _displayProgress = 0;
  bool _isAnimate = false;
  int _currentLevel = 0;
  int _nextLevel = 0;
  engine::Tween _tweenPosition;
  engine::Tween _tweenAlpha;
};

}  // namespace Korvane
