/*
 * Draws a level bar whose shown progress chases a target value. Setting the target only raises a
 * flag; the per-frame update then moves the shown value, redraws the fill and roller, and clears
 * the flag on arrival. Showing and hiding run a position and an alpha tween side by side on the
 * container, and both are killed before a new pair starts.
 */
#include "template_screens/hud/level_progress.h"

#include <cmath>
#include <string>

#include "core/framework/utils/zarn_math.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/tween_extensions.h"

namespace Korvane {

using engine::Ease;
using Zarnhold::Utils::ZarnMath;

namespace {
constexpr engine::Vector3 kRaised{0, 60, 0};
constexpr float kDuration = 0.25f;
constexpr float kSnap = 0.01f;
}  // namespace

void LevelProgress::Describe(engine::Fields<LevelProgress>& f) {
  f.Edit("container", &LevelProgress::container)
      .Edit("currentLevel", &LevelProgress::currentLevel)
      .Edit("nextLevel", &LevelProgress::nextLevel)
      .Edit("fill", &LevelProgress::fill)
      .Edit("roller", &LevelProgress::roller)
      .Edit("fillOffset", &LevelProgress::fillOffset)
      .Edit("rollerStartPosition", &LevelProgress::rollerStartPosition)
      .Edit("rollerEndPosition", &LevelProgress::rollerEndPosition);
}

// With the default offset 0.125, progress 0.2 fills 0.125 + 0.2 * 0.75 = 0.275. The roller's span
// is the sum of the two magnitudes, which equals end minus start while the start is at or below 0
// and the end at or above it: from -198 to 198, progress 0.25 gives 396 * 0.25 - 198 = -99.
void LevelProgress::UpdateVisual() {
  if (fill) fill->SetFillAmount(ZarnMath::Remap(_displayProgress, 0, 1, fillOffset, 1 - fillOffset));
  if (roller) {
    float x = (std::abs(rollerStartPosition) + std::abs(rollerEndPosition)) * _displayProgress + rollerStartPosition;
    roller->GetTransform().SetLocalPosition({x, 0, 0});
  }
}

void LevelProgress::SetProgress(float aValue) {
  _progress = aValue;
  _isAnimate = true;
}

void LevelProgress::SetProgressNow(float aValue) {
  _progress = _displayProgress = aValue;
  // Clearing the flag stops an ease still under way from an earlier SetProgress.
  _isAnimate = false;
  UpdateVisual();
}

void LevelProgress::SetCurrentLevel(int aLevel) {
  _currentLevel = aLevel;
  if (currentLevel) currentLevel->SetText(std::to_string(aLevel));
}

void LevelProgress::SetNextLevel(int aLevel) {
  _nextLevel = aLevel;
  if (nextLevel) nextLevel->SetText(std::to_string(aLevel));
}

void LevelProgress::Update() {
  if (!_isAnimate) return;
  // Each step covers a share of the remaining distance, about 1/15 at 60 frames a second, so the
  // approach slows as it nears the target; the snap below ends it once the gap is under 0.01.
  _displayProgress = ZarnMath::Lerp(_displayProgress, _progress, engine::Time::DeltaTime() * 4);
  if (std::abs(_displayProgress - _progress) < kSnap) {
    _displayProgress = _progress;
    _isAnimate = false;
  }
  UpdateVisual();
}

void LevelProgress::Show(bool aVisible) {
  _tweenPosition.Kill();
  _tweenAlpha.Kill();
  if (aVisible) {
    SetActive(true);
    if (!container) return;
    // The alpha tween below starts from the current alpha, so it is zeroed first.
    container->SetAlpha(0);
    _tweenPosition = WidgetTweenExtension::DoPosition(*container, kRaised, engine::Vector3(0), kDuration).SetEase(Ease::OutSine);
    _tweenAlpha = WidgetTweenExtension::DoAlpha(*container, 1, kDuration).SetEase(Ease::OutSine);
    return;
  }
  if (!container) {
    SetActive(false);
    return;
  }
  engine::Ref<LevelProgress> self(this);
  _tweenPosition = WidgetTweenExtension::DoPosition(*container, kRaised, kDuration).SetEase(Ease::InSine);
  // Both tweens last equally long, so deactivating when the alpha ends does not cut the slide
  // short.
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*container, 0, kDuration).SetEase(Ease::InSine).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace Korvane
