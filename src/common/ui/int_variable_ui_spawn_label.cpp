/*
 * Compares each refresh with the value remembered from the last one and floats the difference as a
 * label when it grew. The remembered value survives a disable, so gains made meanwhile show as one
 * label at the next enable.
 */
#include "common/ui/int_variable_ui_spawn_label.h"

#include "common/persistence/int_variable.h"
#include "common/util/int_extension.h"
#include "core/app/game.h"
#include "core/app/menu_lookup.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/transform.h"
#include "screens/medals/flying_label_controller.h"

void IntVariableUISpawnLabel::Describe(engine::Fields<IntVariableUISpawnLabel>& f) {
  f.Edit("labelOffset", &IntVariableUISpawnLabel::labelOffset).Inject(&IntVariableUISpawnLabel::_game);
}

void IntVariableUISpawnLabel::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  LabelController();
}

std::shared_ptr<Vantor::FlyingLabelController> IntVariableUISpawnLabel::LabelController() {
  // A counter on a view made before the labels' controller (the HUD is) finds it on first use.
  return Korvane::FindInMenu(_flyingLabelController);
}

void IntVariableUISpawnLabel::UpdateUI() {
  if (!intVariable) return;
  int64_t value = intVariable->Value();
  // A remembered value of 0 also stands for no refresh yet, so going from 0 to 50 shows nothing,
  // while 100 to 150 asks for a label with the gain of 50.
  if (_oldValue > 0 && value > _oldValue) {
    if (auto labels = LabelController())
      labels->Show(GetTransform().Position() + labelOffset, "+" + IntExtension::Round(value - _oldValue), kLabelKind);
  }
  _oldValue = value;
}
