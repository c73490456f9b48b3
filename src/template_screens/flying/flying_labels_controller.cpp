/*
 * Builds a pool of labels from the view's templates, hands them out on request and moves them as
 * time passes. A spawn looks for a visible label nearby, then for an idle one, sets its text and
 * passes it to Place, which positions it, adds its entity if it was not visible, and shows it.
 * UpdateLabels then walks the node list, lifts and ages each label, and removes the entity once
 * the fade is over. AddedToEngine has to run first, since it takes the node list and fills the
 * pool.
 */
#include "template_screens/flying/flying_labels_controller.h"

#include "common/log/a_debug.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_entity.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/flying/flying_labels_view.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/kit/ui_space.h"

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

void FlyingLabelsController::Describe(engine::Fields<FlyingLabelsController>& f) {
  f.InjectProperty("Game", &FlyingLabelsController::SetGame);
}

void FlyingLabelsController::AddedToEngine() {
  // Injection comes before the view is created, because RootOf needs the Game that it sets.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _worldCamera = engine::Camera::Main();
  _labelNodes = &ZarnEngine::GetNodes<LabelNode>();
  _view = TemplateScreen::CreateView<FlyingLabelsView>(kViewPath, TemplateScreen::RootOf(_game), true, false);
  FillPool();
}

void FlyingLabelsController::RemovedFromEngine() {
  ZarnEngine::ReleaseNodes<LabelNode>();
  // A null list makes UpdateLabels return at once if it is called after removal.
  _labelNodes = nullptr;
  for (auto& label : _labelsPool)
    if (label) engine::Destroy(&label->Owner());
  _labelsPool.clear();
  TemplateScreen::DestroyView(_view);
}

void FlyingLabelsController::FillPool() {
  if (!_view) return;
  for (const FlyingLabelsView::LabelItem& item : _view->labels) {
    if (!item.template_) continue;
    for (int i = 0; i < item.quantity; ++i) {
      engine::SceneObject& made = engine::Instantiate(*item.template_, &_view->GetTransform(), false);
      made.SetActive(false);
      auto label = made.GetComponent<FlyingLabel>();
      if (!label) {
        engine::Log::Error("[FlyingLabelsController] The label template `" + item.template_->Name() +
                           "` has no Korvane::FlyingLabel");
        engine::Destroy(&made);
        // Further copies of this template would lack the component too, so the loop gives up on it
        // and goes on to the next item.
        break;
      }
      // The kind from the view's item replaces the template's own, and it is what FindNear and
      // GetLabel match.
      label->kind = item.kind;
      _labelsPool.push_back(label);
    }
  }
}

engine::Ref<FlyingLabel> FlyingLabelsController::FindNear(std::string_view aKind, float aDistance,
                                                          engine::Vector3 aWorldPos) const {
  for (const auto& label : _labelsPool) {
    // IsVisible is tested and not IsFree, so a label that is already fading out can still be taken
    // over.
    if (!label || !label->IsVisible || label->kind != aKind) continue;
    // The distance is measured from the point where the label was last placed, not from where it
    // has drifted to, and z is ignored. With a limit of 1, an offset of (0.6, 0.7) is about 0.92
    // and matches, while (0.8, 0.8) is about 1.13 and does not.
    engine::Vector2 d{label->WorldPosition.x - aWorldPos.x, label->WorldPosition.y - aWorldPos.y};
    if (glm::length(d) < aDistance) return label;
  }
  return {};
}

engine::Ref<FlyingLabel> FlyingLabelsController::GetLabel(std::string_view aKind) const {
  // Both flags are needed: a fading label is free but still on screen.
  for (const auto& label : _labelsPool)
    if (label && label->IsFree && !label->IsVisible && label->kind == aKind) return label;
  return {};
}

engine::Vector3 FlyingLabelsController::ConvertToUICoordinates(engine::Vector3 aWorldPosition) {
  return UISpace::ConvertToUICoordinates(_worldCamera, TemplateScreen::RootOf(_game).Get(), aWorldPosition);
}

void FlyingLabelsController::SpawnLabel(const std::string& aText, engine::Vector3 aWorldPos, const std::string& aKind) {
  SpawnLabel(aText, aWorldPos, false, aKind);
}

void FlyingLabelsController::SpawnLabel(const std::string& aText, engine::Vector3 aWorldPos, bool aLockToTarget,
                                        const std::string& aKind) {
  engine::Ref<FlyingLabel> label = FindNear(aKind, FIND_NEAR_DISTANCE, aWorldPos);
  if (!label) label = GetLabel(aKind);
  if (!label) {
    ADebug::Warning("Can't spawn label `" + aKind + "`");
    return;
  }
  label->SetCaption(aText);
  Place(*label, aWorldPos, aLockToTarget);
}

void FlyingLabelsController::SpawnLabel(int aValue, engine::Vector3 aWorldPos, const std::string& aKind,
                                        ValueMode aMode) {
  engine::Ref<FlyingLabel> label = FindNear(aKind, FIND_NEAR_DISTANCE, aWorldPos);
  bool merging = static_cast<bool>(label);
  if (!label) label = GetLabel(aKind);
  if (!label) {
    ADebug::Warning("Can't spawn label `" + aKind + "`");
    return;
  }
  // A label showing 5 that takes a 3 nearby shows 8 in Add mode and 3 in Replace mode. A label
  // fresh from the pool shows the new number alone, since its stored value is left over from
  // earlier use.
  label->SetValue(merging && aMode == ValueMode::Add ? aValue + label->Value() : aValue);
  Place(*label, aWorldPos, false);
}

void FlyingLabelsController::Place(FlyingLabel& aLabel, engine::Vector3 aWorldPos, bool aLockToTarget) {
  aLabel.WorldPosition = aWorldPos;
  aLabel.GetTransform().SetLocalPosition(ConvertToUICoordinates(aWorldPos) + aLabel.spawnOffset);
  aLabel.SetActive(true);
  aLabel.spawnPosition = aLockToTarget ? aWorldPos : engine::Vector3(0);
  aLabel.spawnPositionUI = aLabel.GetTransform().LocalPosition();
  // This has to be tested before Show sets IsVisible: a label that is still visible already has
  // its entity in the engine.
  if (!aLabel.IsVisible)
    if (auto entity = aLabel.GetComponent<Zarnhold::Core::ZarnEntity>()) ZarnEngine::AddEntity(*entity);
  aLabel.Show();
}

void FlyingLabelsController::UpdateLabels() {
  if (!_labelNodes) return;
  auto& nodes = *_labelNodes;
  float dt = engine::Time::DeltaTime();
  // Walking backwards lets the current node be removed below without shifting those still to be
  // visited.
  for (int i = nodes.Count() - 1; i >= 0; --i) {
    std::shared_ptr<LabelNode> node = nodes.Item(i);
    engine::Ref<FlyingLabel> label = node->Component1();
    if (!label) continue;
    engine::Transform& t = label->GetTransform();
    // A zero spawnPosition marks a label that follows no point; it just rises in UI space.
    if (glm::dot(label->spawnPosition, label->spawnPosition) < 1e-10f) {
      engine::Vector3 p = t.LocalPosition();
      p.y += dt * label->flyingSpeed;
      t.SetLocalPosition(p);
    } else {
      // At a speed of 10, half a second lifts the point by 0.05 world units. Converting it again
      // on each update keeps the label over the point when the camera moves.
      label->spawnPosition.y += dt * label->flyingSpeed / 100;
      t.SetLocalPosition(ConvertToUICoordinates(label->spawnPosition));
    }
    label->LifeTime -= dt;
    // Testing IsFree keeps the fade from being restarted on each update after the life has run
    // out.
    if (label->LifeTime <= 0 && !label->IsFree) label->Hide();
    if (label->IsFree && !label->IsVisible && node->Entity) ZarnEngine::RemoveEntity(*node->Entity);
  }
}

}  // namespace Korvane
