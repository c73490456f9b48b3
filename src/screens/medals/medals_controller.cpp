/*
 * Keeps the column of medals and moves each one a place further whenever a new one arrives. A
 * medal's currentPoint says where it stands: -1 is new, 0 to 2 are the main point, point2 and
 * point3. _medals holds those in the column and _leaving those fading out, kept only so that Clear
 * can still reach them. Forget moves a medal from the first list to the second, both when its
 * lifetime ends and when it is pushed off.
 */
#include "screens/medals/medals_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "screens/medals/medal_animator.h"

namespace Korvane::UI {

namespace {

// Synced first so that the position read is the laid-out one; a point that is not set counts as
// the origin.
engine::Vector3 PositionOf(const engine::Ref<engine::RectTransform>& point) {
  if (!point) return engine::Vector3(0);
  point->Sync();
  return point->GetTransform().LocalPosition();
}

engine::Vector3 ScaleOf(const engine::Ref<engine::RectTransform>& point) {
  return point ? point->GetTransform().LocalScale() : engine::Vector3(1);
}

}  // namespace

void MedalsController::Describe(engine::Fields<MedalsController>& f) {
  f.Edit("mainPoint", &MedalsController::mainPoint)
      .Edit("point2", &MedalsController::point2)
      .Edit("point3", &MedalsController::point3)
      .Edit("point4", &MedalsController::point4)
      .Edit("yOffset", &MedalsController::yOffset)
      .Edit("medalTemplates", &MedalsController::medalTemplates);
}

void MedalsController::AddMedal(int kills) {
  if (medalTemplates.empty()) {
    engine::Log::Warning("MedalsController `" + Owner().Path() + "` has no medal templates", this);
    return;
  }
  int last = static_cast<int>(medalTemplates.size()) - 1;
  // The first template is for 2 kills: 3 kills take index 1, and with 4 templates 9 kills stay at
  // index 3. Fewer than 2 kills also use the first.
  const engine::Ref<engine::SceneObject>& original = medalTemplates[static_cast<size_t>(std::clamp(kills - 2, 0, last))];
  if (!original) return;
  engine::SceneObject& made = engine::Instantiate(*original, &GetTransform(), false);
  engine::Ref<MedalAnimator> medal = made.GetComponent<MedalAnimator>();
  if (!medal) {
    engine::Log::Error("The medal template `" + original->Name() + "` has no MedalAnimator", this);
    engine::Destroy(&made);
    return;
  }
  // Laid out now, so that its first layout does not put it back where the template had it.
  if (auto* rect = engine::RectTransform::Of(made)) rect->Sync();
  medal->currentPoint = -1;
  medal->onDestroy.Add(this, [this](MedalAnimator& m) { Forget(m); });
  _medals.push_back(medal);
  // Newest first, so that each medal moves on to the place the next older one leaves.
  std::vector<engine::Ref<MedalAnimator>> stack = _medals;
  // Walks a copy because Advance can call Forget, which erases from _medals.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (*it) Advance(**it);
}

void MedalsController::Advance(MedalAnimator& medal) {
  switch (medal.currentPoint) {
    case -1: {
      engine::Vector3 start = PositionOf(mainPoint) + engine::Vector3(0, yOffset, 0);
      medal.GetTransform().SetLocalPosition(start);
      // With a yOffset of 100 the medal starts 100 above the main point and slides by -100 onto
      // it.
      medal.GoIn(-yOffset);
      break;
    }
    case 0:
      medal.GoToPoint(PositionOf(point2), ScaleOf(point2));
      break;
    case 1:
      medal.GoToPoint(PositionOf(point3), ScaleOf(point3));
      break;
    case 2:
      Forget(medal);
      // The move must be set before GoOut. The other way round, the rise would already be in
      // _slideRemaining and the move would cancel it out.
      medal.GoToPoint(PositionOf(point4), ScaleOf(point4));
      medal.GoOut();
      break;
    default:
      break;
  }
  ++medal.currentPoint;
}

void MedalsController::Forget(MedalAnimator& medal) {
  auto it = std::find_if(_medals.begin(), _medals.end(), [&](const auto& m) { return m.Get() == &medal; });
  if (it == _medals.end()) return;
  _medals.erase(it);
  // References to medals that have since destroyed themselves are dropped here, so the list does
  // not keep growing.
  std::erase_if(_leaving, [](const auto& m) { return !m; });
  _leaving.emplace_back(&medal);
}

void MedalsController::Clear() {
  // Medals on their way out go too: a hidden stack would freeze them half faded until the next level.
  for (auto* list : {&_medals, &_leaving}) {
    for (auto& medal : *list) {
      if (!medal) continue;
      // Routines are stopped before the object goes, so no slide or move touches it afterwards.
      // Nothing here raises onDestroy, so Forget does not change the lists while they are walked.
      medal->StopAllRoutines();
      engine::Destroy(&medal->Owner());
    }
    list->clear();
  }
}

}  // namespace Korvane::UI
