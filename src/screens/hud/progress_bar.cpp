/*
 * Fills and animates the two layers of a bar. The current/max overload writes the text and passes
 * the ratio to the float overload, which compares it with the white layer's present fill to choose
 * which layer jumps and which one is tweened. Reset, an instant set and a changed value first kill
 * the tweens of both layers, so an old trail cannot overwrite a new fill.
 */
#include "screens/hud/progress_bar.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Korvane::UI {

void ProgressBar::Describe(engine::Fields<ProgressBar>& f) {
  f.Edit("progressWhite", &ProgressBar::progressWhite)
      .Edit("progressRed", &ProgressBar::progressRed)
      .Edit("progressText", &ProgressBar::progressText)
      .Edit("tweenSettings", &ProgressBar::tweenSettings);
}

void ProgressBar::Show() { Owner().SetActive(true); }

void ProgressBar::Hide() { Owner().SetActive(false); }

void ProgressBar::Reset() {
  KillFills();
  if (progressWhite) progressWhite->SetFillAmount(1);
  if (progressRed) progressRed->SetFillAmount(1);
}

void ProgressBar::ShowProgressText(bool visible) {
  if (progressText) progressText->Owner().SetActive(visible);
}

void ProgressBar::SetValue(float value, bool instant) {
  if (!progressWhite || !progressRed) return;
  if (instant) {
    KillFills();
    progressWhite->SetFillAmount(value);
    progressRed->SetFillAmount(value);
    return;
  }
  // White may be read in mid-trail, so a second loss goes on from what is on screen. With white at
  // 0.8, a value of 0.5 puts red at 0.5 at once and runs white from 0.8 down to 0.5.
  float white = progressWhite->FillAmount();
  if (value < white) {
    KillFills();
    progressRed->SetFillAmount(value);
    engine::UiTweens::FillAmount(*progressWhite, value, tweenSettings.duration)
                      .SetEase(tweenSettings.ease)
                      .SetUnscaled();
  } else if (value > white) {
    KillFills();
    progressWhite->SetFillAmount(value);
    engine::UiTweens::FillAmount(*progressRed, value, tweenSettings.duration)
                    .SetEase(tweenSettings.ease)
                    .SetUnscaled();
  }
}

void ProgressBar::SetValue(int current, int max, bool instant) {
  if (progressText) progressText->text = fmt::format("{}/{}", current, max);
  // A bar of nothing would divide by zero; it reads as empty instead.
  float value = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
  SetValue(value, instant);
}

// The trailing layer stops where it is; a later SetValue compares against that fill.
void ProgressBar::OnDisable() { KillFills(); }

void ProgressBar::KillFills() {
  engine::Tweens::KillTarget(progressWhite.Get());
  engine::Tweens::KillTarget(progressRed.Get());
}

}  // namespace Korvane::UI
