/*
 * Copies the component's non-empty asset slots into the run's registry at creation, replacing
 * whatever an earlier component registered.
 */
#include "common/util/settings.h"

void Settings::OnCreate() {
  Registry& r = engine::Engine::Current().Slot<Registry>();
  r.set = true;
  r.references.clear();
  for (const auto& a : _references)
    if (a) r.references.push_back(a);
}

const std::vector<engine::Ref<engine::DataAsset>>& Settings::References() {
  return engine::Engine::Current().Slot<Registry>().references;
}
