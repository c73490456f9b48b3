/*
 * Turns the counter into a fill fraction and tweens the bar to it, replacing any move still
 * running.
 */
#include "common/ui/int_variable_ui_progress.h"

#include "common/persistence/int_variable.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

void IntVariableUIProgress::Describe(engine::Fields<IntVariableUIProgress>& f) {
  f.Edit("progressImage", &IntVariableUIProgress::progressImage).Edit("maxValue", &IntVariableUIProgress::maxValue);
}

void IntVariableUIProgress::UpdateUI() {
  if (!intVariable || !progressImage) return;
  // Both sides become floats before the division: 30 of 120 gives 0.25, where integers would give
  // 0. The result is not capped at 1 here.
  float target = maxValue > 0 ? static_cast<float>(intVariable->Value()) / static_cast<float>(maxValue) : 0.0f;
  // Two fills tweened at once would fight over the bar; the newest value wins.
  engine::Tweens::KillTarget(progressImage.Get());
  engine::UiTweens::FillAmount(*progressImage, target, CHANGE_DURATION).SetEase(engine::Ease::InSine);
}
