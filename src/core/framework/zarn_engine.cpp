#include "core/framework/zarn_engine.h"

#include "engine/scene/engine.h"

namespace Zarnhold::Core {

namespace {
struct ZarnEngineState {
  std::shared_ptr<ZarnBaseScenario> root;
};
ZarnEngineState& State() { return engine::Engine::Current().Slot<ZarnEngineState>(); }
}  // namespace

std::shared_ptr<ZarnBaseScenario> ZarnEngine::Scenario() {
  auto& s = State();
  if (!s.root) s.root = std::make_shared<ZarnScenario>("Systems");
  return s.root;
}

void ZarnEngine::SetScenario(std::shared_ptr<ZarnBaseScenario> scenario) { State().root = std::move(scenario); }

}  // namespace Zarnhold::Core
