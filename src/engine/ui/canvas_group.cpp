/*
 * Answers, for one object, how the groups from it up to the root combine. A shared upward walk
 * feeds either a product of alphas or an AND of flags, starting from 1 and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
  f.Edit("alpha", &CanvasGroup::alpha)
      .Edit("interactable", &CanvasGroup::interactable)
      .Edit("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Edit("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

template <class F>
void ForEachGroupOver(const SceneObject& object, F visit) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (auto& c : o->RawComponents()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->IsEnabled() || g->IsPendingDestroy()) continue;
      visit(*g);
      // The stop waits until this object's components have all been seen, so a second group beside
      // the ignoring one still counts; only the parents are cut off.
      stop |= g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaOf(const SceneObject& object) {
  float a = 1;
  // Each factor is clamped before multiplying, so 2 and 0.5 give 0.5, not 1.
  ForEachGroupOver(object, [&](const CanvasGroup& g) { a *= Clamp01(g.alpha); });
  return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  bool ok = true;
  ForEachGroupOver(object, [&](const CanvasGroup& g) { ok &= g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  bool ok = true;
  ForEachGroupOver(object, [&](const CanvasGroup& g) { ok &= g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
