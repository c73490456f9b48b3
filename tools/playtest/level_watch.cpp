#include "level_watch.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/persistence/save_box.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/async/scheduler.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/sound/sound_module.h"
#include "engine/tween/tween_module.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/level_data.h"
#include "gameplay/flow/game_manager.h"
#include "report.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/main_menu/main_menu_view.h"

namespace vantor::playtest {

LevelWatch::LevelWatch(engine::Engine& engine) : _engine(engine) {}

double LevelWatch::SecondsWithoutResult() const { return engine::Time::RealtimeSinceStartup() - _lastResult; }

void LevelWatch::AfterStep() {
  engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
  if (!_subscribed && hub) {
    // After the level life cycle's own handlers, so that a result is saved before it is read.
    hub->EventStartLevel.Add([this] { OnStartLevel(); });
    hub->EventLevelComplete.Add([this](bool won) { OnLevelComplete(won); });
    _subscribed = true;
  }

  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto mainMenu = menu ? menu->Get<Vantor::MainMenuController>() : nullptr;
  bool up = mainMenu && mainMenu->View() && mainMenu->View()->IsActiveAndEnabled() && mainMenu->View()->IsVisible();
  if (up && !_menuUp) {
    size_t objects = 0;
    _engine.ForEachObject([&](engine::SceneObject&) { ++objects; });
    auto* sound = _engine.Module<engine::SoundModule>();
    Emit({{"event", "menu"},
          {"level", Korvane::SaveBoxLoader::Load().displayLevelIndex},
          {"money", hub && hub->money ? hub->money->Value() : 0},
          {"objects", objects},
          {"tasks", _engine.GetScheduler().Count()},
          {"tweens", engine::TweenModule::Of(_engine).Count()},
          {"voices", sound ? sound->PlayingVoices() : 0},
          {"rssMb", Round(RssMb(), 0.1)}});
    _menuSinceResult = true;
  }
  _menuUp = up;
}

void LevelWatch::OnStartLevel() {
  _levelNumber = Korvane::SaveBoxLoader::Load().displayLevelIndex;
  _levelStart = _engine.GetTime().gameTime;
}

void LevelWatch::OnLevelComplete(bool isPlayerWin) {
  engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
  engine::Ref<Vantor::BattleMaster> battle = _engine.FindFirst<Vantor::BattleMaster>();
  engine::Ref<Vantor::LevelData> level = battle ? battle->levelData() : engine::Ref<Vantor::LevelData>();
  double health = 0;
  if (battle && battle->player && battle->player->maxHealth > 0)
    health = std::max(0.0, static_cast<double>(battle->player->health) / battle->player->maxHealth);
  ++_results;
  _menuSinceResult = false;
  _lastResult = engine::Time::RealtimeSinceStartup();
  Emit({{"event", "result"},
        {"level", _levelNumber},
        {"kind", level && level->IsBombing() ? "bombing" : "air"},
        {"won", isPlayerWin},
        {"seconds", Round(_engine.GetTime().gameTime - _levelStart, 0.1)},
        {"levelMoney", hub ? hub->levelMoney() : 0},
        {"health", Round(health, 0.01)}});
}

}  // namespace vantor::playtest
