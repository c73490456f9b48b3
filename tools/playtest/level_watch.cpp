/*
 * Polls the running game after each frame, compares what it sees with what the last look left in
 * the fields, and emits a JSON line when something has changed. Level start and end come through
 * the GameManager's events instead: the start handler clears the gun's figures, WatchGun gathers
 * them while the level runs, and the end handler reports them. Pictures go through a single
 * waiting slot, which the watchers fill through ShotAfter and the end of AfterStep empties once
 * its game time has come.
 */
#include "level_watch.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/async/scheduler.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/sound/sound_module.h"
#include "engine/tween/tween_module.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/achievement_library.h"
#include "gameplay/data/level_data.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/weapons/weapon.h"
#include "report.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/medals/medals_controller.h"
#include "screens/win/win_controller.h"
#include "screens/win/win_view.h"
#include "template_screens/lobby/lobby_controller.h"
#include "template_screens/lobby/lobby_view.h"

namespace vantor::playtest {

LevelWatch::LevelWatch(engine::Engine& engine) : _engine(engine) {}

// `_lastResult` starts at 0, so before the first result this is simply the time since start-up.
double LevelWatch::SecondsWithoutResult() const { return engine::Time::RealtimeSinceStartup() - _lastResult; }

void LevelWatch::AfterStep() {
  engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
  // The instance may not exist on the first frames, so this is tried again until it does and then
  // never repeated: a second Add would count each result twice. The handlers hold `this`, so the
  // watch must live as long as those events can fire.
  if (!_subscribed && hub) {
    // After the level life cycle's own handlers, so that a result is saved before it is read.
    hub->EventStartLevel.Add([this] { OnStartLevel(); });
    hub->EventLevelComplete.Add([this](bool won) { OnLevelComplete(won); });
    _subscribed = true;
  }

  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto mainMenu = menu ? menu->Get<Vantor::MainMenuController>() : nullptr;
  bool up = mainMenu && mainMenu->View() && mainMenu->View()->IsActiveAndEnabled() && mainMenu->View()->IsVisible();
  // Only the change from hidden to shown counts, so a menu that stays up for 100 frames gives one
  // line. The counts are thus taken at the same point of each round and can be compared from level
  // to level.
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
    ShotAfter("menu", 0);
  }
  _menuUp = up;
  WatchGun();
  WatchLobby();
  WatchMedalsAndWin();
  // Checked after the watchers, so a picture asked for with delay 0 is taken in this same call.
  // The small tolerance keeps a rounding error in the time from holding a due picture back for
  // another frame.
  if (!_pendingShot.empty() && _engine.GetTime().gameTime + 1e-6 >= _pendingShotAt) {
    if (_shoot) _shoot(_pendingShot);
    _pendingShot.clear();
  }
}

void LevelWatch::ShotAfter(const std::string& name, double delay) {
  // There is one slot, so a picture still waiting is taken now, before its delay is up, rather
  // than lost. For example, a medal 0.1 s old is shot early when the win screen comes up.
  if (!_pendingShot.empty() && _shoot) _shoot(_pendingShot);
  _pendingShot = name;
  _pendingShotAt = _engine.GetTime().gameTime + delay;
}

void LevelWatch::WatchLobby() {
  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto lobby = menu ? menu->Get<Korvane::LobbyController>() : nullptr;
  if (!lobby || !lobby->View()) return;
  Korvane::LobbyView& view = *lobby->View();
  // A hidden lobby counts as alpha 0. Falling from 1.0 to 0.9 is then a fade-out and reads as no
  // hand, while a fall from 0.8 to 0 in one frame is too large for a fade and is taken as a
  // restart.
  float alpha = lobby->isVisible() ? view.Alpha() : 0.0f;
  // A hand on a lobby that is fading out is as good as gone: the player has done what it asked. (A
  // showing restarts the fade-in from nothing: that drop is no leaving.)
  bool leaving = alpha < _lobbyAlpha && alpha > _lobbyAlpha - 0.5f;
  _lobbyAlpha = alpha;
  std::string hand = "none";
  if (lobby->isVisible() && !leaving) {
    if (view.tutorialTap && view.tutorialTap->IsActiveSelf())
      hand = "tap";
    else if (view.tutorialDrag && view.tutorialDrag->IsActiveSelf())
      hand = "drag";
  }
  if (hand == _lobbyHand) return;
  _lobbyHand = hand;
  Emit({{"event", "lobby"},
        {"level", Korvane::SaveBoxLoader::Load().displayLevelIndex},
        {"hand", hand},
        {"seconds", Round(_engine.GetTime().gameTime - _levelStart, 0.01)}});
  // Once the lobby's fade has gone far enough to be seen.
  ShotAfter("lobby-" + hand, hand == "none" ? 0.15 : 0.5);
}

void LevelWatch::WatchMedalsAndWin() {
  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  if (!menu) return;
  auto hud = menu->Get<Vantor::InGameController>();
  // A missing HUD counts as no medals. The stored count follows the HUD down as well as up, so
  // after the stack is emptied the next first medal is again seen as new.
  size_t medals = hud && hud->View() && hud->View()->medalsController ? hud->View()->medalsController->Medals().size() : 0;
  // Once the new medal has slid onto the stack.
  if (medals > _medalsOnHud) ShotAfter("medal", 0.35);
  _medalsOnHud = medals;
  auto win = menu->Get<Korvane::UI::WinController>();
  bool winUp = win && win->View() && win->View()->IsActiveAndEnabled() && win->View()->IsVisible();
  // At once: the ace presses the claim as soon as the screen has settled.
  if (winUp && !_winUp) ShotAfter("win", 0);
  _winUp = winUp;
}

void LevelWatch::WatchGun() {
  engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
  if (!hub || !hub->levelStarted() || hub->gameOver()) return;
  engine::Ref<Vantor::BattleMaster> battle = _engine.FindFirst<Vantor::BattleMaster>();
  engine::Ref<Vantor::CharacterMaster> player = battle ? battle->player : engine::Ref<Vantor::CharacterMaster>();
  if (!player) return;
  const Vantor::BonusValue& bonus = player->bonusValue;
  // The line goes out before the reset, so its rate belongs to the old bonus. Level start zeroes
  // both stored values, so an aircraft that begins with a bonus reports it on the first frame
  // looked at, with a rate of 0.
  if (bonus.shootInterval != _bonusInterval || bonus.growingSpeed != _bonusGrowing) {
    Emit({{"event", "bonus"},
          {"level", _levelNumber},
          {"seconds", Round(_engine.GetTime().gameTime - _levelStart, 0.1)},
          {"shootInterval", Round(bonus.shootInterval, 0.001)},
          {"growingSpeed", Round(bonus.growingSpeed, 0.001)},
          {"volleyIntervalBefore", Round(_volleyInterval, 0.001)},
          {"volleysPerSecondBefore", Round(VolleysPerSecond(), 0.01)}});
    ResetGunCount();
    _bonusInterval = bonus.shootInterval;
    _bonusGrowing = bonus.growingSpeed;
  }
  engine::Ref<Vantor::Weapon> gun = player->weapon;
  if (!gun || !gun->IsActive()) {
    // With the remembered delay at 0, the first positive delay of a gun that comes back reads as a
    // rise, and so as a new volley.
    _lastDelay = 0;
    return;
  }
  // A volley sets the delay to the full interval, which then runs down by the frame time.
  float delay = gun->CurrentDelay();
  bool firing = gun->IsShooting() && !gun->Overheated();
  // The delay only falls between volleys, so a rise marks a shot: 0.20, 0.18, 0.16, ... 0.01, 0.20
  // is one new volley with an interval of 0.20 s. A rise seen while the gun is not firing updates
  // the interval but not the count.
  if (delay > _lastDelay) {
    _volleyInterval = delay;
    if (firing) ++_volleys;
  }
  _lastDelay = delay;
  // Only time with the trigger held and the gun not overheated is summed, so pauses do not lower
  // the rate: 30 volleys in 6 such seconds give 5 a second, however long the level took.
  if (firing) _triggerSeconds += _engine.GetTime().deltaTime;
}

void LevelWatch::ResetGunCount() {
  _volleys = 0;
  _triggerSeconds = 0;
}

double LevelWatch::VolleysPerSecond() const { return _triggerSeconds > 0 ? _volleys / _triggerSeconds : 0.0; }

void LevelWatch::OnStartLevel() {
  // Kept for the whole level, so that later lines name the level that was started even if the
  // save's number has moved on by then.
  _levelNumber = Korvane::SaveBoxLoader::Load().displayLevelIndex;
  _levelStart = _engine.GetTime().gameTime;
  ResetGunCount();
  _volleyInterval = 0;
  _bonusInterval = 0;
  _bonusGrowing = 0;
}

namespace {

/// The medals earned in the level, one name per medal, in the order of the medal library.
nlohmann::ordered_json LevelMedals() {
  // Created as an array so that a level without medals, or a missing library, prints [] and not
  // null.
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  engine::Ref<Vantor::AchievementLibrary> library = Settings::GetReference<Vantor::AchievementLibrary>();
  if (!library) return names;
  for (const auto& medal : library->achievements) {
    if (!medal) continue;
    auto it = library->_levelAchievements.find(medal.Get());
    if (it == library->_levelAchievements.end()) continue;
    // The library keeps a count per medal, so one earned twice puts its name in the list twice.
    for (int32_t i = 0; i < it->second; ++i) names.push_back(medal->Name());
  }
  return names;
}

}  // namespace

void LevelWatch::OnLevelComplete(bool isPlayerWin) {
  engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
  engine::Ref<Vantor::BattleMaster> battle = _engine.FindFirst<Vantor::BattleMaster>();
  engine::Ref<Vantor::LevelData> level = battle ? battle->levelData() : engine::Ref<Vantor::LevelData>();
  double health = 0;
  // The share of health left, from 0 to 1: 30 of 120 gives 0.25, and health below zero is raised
  // to 0. Without a battle, a player or a positive maximum it stays 0.
  if (battle && battle->player && battle->player->maxHealth > 0)
    health = std::max(0.0, static_cast<double>(battle->player->health) / battle->player->maxHealth);
  ++_results;
  // Cleared here and set again only when the main menu next comes up, which tells a finished level
  // from a finished round.
  _menuSinceResult = false;
  _lastResult = engine::Time::RealtimeSinceStartup();
  Emit({{"event", "result"},
        {"level", _levelNumber},
        {"kind", level && level->IsBombing() ? "bombing" : "air"},
        {"won", isPlayerWin},
        {"seconds", Round(_engine.GetTime().gameTime - _levelStart, 0.1)},
        {"levelMoney", hub ? hub->levelMoney() : 0},
        {"health", Round(health, 0.01)},
        {"medals", LevelMedals()}});
  // The rate covers only the time since the last bonus change, because WatchGun restarts the count
  // at each change.
  Emit({{"event", "gun"},
        {"level", _levelNumber},
        {"shootInterval", Round(_bonusInterval, 0.001)},
        {"growingSpeed", Round(_bonusGrowing, 0.001)},
        {"volleyInterval", Round(_volleyInterval, 0.001)},
        {"volleysPerSecond", Round(VolleysPerSecond(), 0.01)}});
}

}  // namespace vantor::playtest
