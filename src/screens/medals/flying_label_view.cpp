/*
 * Hands out flying labels from a pool per kind and makes more when a pool has none free. The
 * shorter ShowLabel overloads only reorder their arguments for the last one, which does the work:
 * find the pool, drop destroyed labels, take an inactive one or make one, and show it. Nothing
 * hands a label back by a call; it becomes free again when it switches itself off.
 */
#include "screens/medals/flying_label_view.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "screens/medals/flying_label.h"

namespace Vantor {

void FlyingLabelData::Describe(engine::Fields<FlyingLabelData>& f) {
  f.Edit("labelKind", &FlyingLabelData::labelKind)
      .Edit("flyingLabelTemplate", &FlyingLabelData::flyingLabelTemplate)
      .Edit("initialPoolSize", &FlyingLabelData::initialPoolSize);
}

void FlyingLabelView::Describe(engine::Fields<FlyingLabelView>& f) { f.Edit("labels", &FlyingLabelView::labels); }

void FlyingLabelView::OnCreate() {
  for (const FlyingLabelData& data : labels) {
    // The pool is created even for a row without a template, so such a kind is reported later by
    // the search through the table, not by the pool lookup. Rows that share a kind fill the same
    // pool.
    auto& pool = _labelsPool[data.labelKind];
    if (!data.flyingLabelTemplate) continue;
    for (int32_t i = 0; i < data.initialPoolSize; ++i)
      if (auto label = Make(data)) {
        label->Owner().SetActive(false);
        pool.push_back(label);
      }
  }
}

// Returns null when the template has no FlyingLabel, after destroying the useless copy; both
// callers check for it.
engine::Ref<FlyingLabel> FlyingLabelView::Make(const FlyingLabelData& data) {
  engine::SceneObject& made = engine::Instantiate(*data.flyingLabelTemplate, &GetTransform(), false);
  engine::Ref<FlyingLabel> label = made.GetComponent<FlyingLabel>();
  if (!label) {
    engine::Log::Error("The flying label template of `" + data.labelKind + "` has no FlyingLabel", this);
    engine::Destroy(&made);
  }
  return label;
}

void FlyingLabelView::ShowLabel(const std::string& labelKind, const engine::Vector3& position,
                                const std::string& text) {
  ShowLabel(nullptr, position, text, labelKind);
}

void FlyingLabelView::ShowLabel(const std::string& labelKind, engine::Transform& parent,
                                const engine::Vector3& offset, const std::string& text) {
  ShowLabel(&parent, offset, text, labelKind);
}

void FlyingLabelView::ShowLabel(engine::Transform* container, const engine::Vector3& position,
                                const std::string& text, const std::string& labelKind) {
  auto it = _labelsPool.find(labelKind);
  if (it == _labelsPool.end()) {
    engine::Log::Error("Can't find labelKind = " + labelKind + " in pool", this);
    return;
  }
  auto& pool = it->second;
  // A label shown inside a container that was destroyed went with it.
  std::erase_if(pool, [](const engine::Ref<FlyingLabel>& l) { return l.IsDestroyedOrPending(); });
  engine::Ref<FlyingLabel> free;
  // The loop dereferences each label unchecked, which relies on the destroyed ones having been
  // erased just above.
  for (auto& label : pool)
    if (!label->Owner().IsActiveSelf()) {
      free = label;
      break;
    }
  // There is no upper limit: with 10 labels all in flight, the next request makes an eleventh,
  // which then stays in the pool. The first row of the kind that has a template serves as the
  // model.
  if (!free) {
    const FlyingLabelData* data = nullptr;
    for (const FlyingLabelData& d : labels)
      if (d.labelKind == labelKind && d.flyingLabelTemplate) {
        data = &d;
        break;
      }
    if (!data) {
      engine::Log::Error("Can't find labelKind = " + labelKind + " in labels", this);
      return;
    }
    free = Make(*data);
    if (!free) return;
    pool.push_back(free);
  }
  free->Show(position, text, container);
}

std::vector<engine::Ref<FlyingLabel>> FlyingLabelView::Pool(const std::string& labelKind) const {
  auto it = _labelsPool.find(labelKind);
  // The result is a copy of the references, so changing it does not touch the pool.
  return it == _labelsPool.end() ? std::vector<engine::Ref<FlyingLabel>>{} : it->second;
}

}  // namespace Vantor
