/*
 * Drives a level through its stages by answering hub events, with two guards shared by its
 * methods: _stage says which step may come next, and _load numbers the load requests. A load leads
 * through LevelLoaded and the prepare event to LevelPrepared, then to the menu or straight to the
 * start event, to play and to a result. Handlers set the stage before they raise an event or start
 * a task, because the handlers that follow test it. Each task carries the load number it began
 * with and compares it after waiting, so work for an abandoned level stops there.
 */
#include "gameplay/flow/game_manager_level.h"

#include <cmath>
#include <string>

#include "common/persistence/prefs_helper.h"
#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/storage/prefs.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/level_library.h"
#include "gameplay/flow/game_manager.h"
#include "screens/fail/fail_controller.h"
#include "screens/hud/in_game_controller.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/transition/transition_controller.h"
#include "screens/win/win_controller.h"
#include "services/publisher/publisher_sdk.h"
#include "services/stats/stats_wrapper.h"
#include "template_screens/touch_stick/touch_stick_controller.h"

namespace Vantor {

using Korvane::Menu;
using Korvane::SaveBoxLoader;
using Korvane::StatsWrapper;
using Korvane::TrackId;
using Zarnhold::Core::ZarnEngine;

namespace {

// Gives null when the Menu service is absent. Callers keep the result as a weak pointer or use it
// at once, so this component does not keep a screen alive.
template <class T>
std::shared_ptr<T> MenuController() {
  std::shared_ptr<Menu> menu = ZarnEngine::Get<Menu>();
  return menu ? menu->Get<T>() : nullptr;
}

/// How many frames a revive waits for the camera rig to start its blend: a cut, or a switch to
/// the camera already live, never blends, and the revive must not hang on it.
constexpr int kReviveBlendFrames = 30;

}  // namespace

void GameManagerLevel::Describe(engine::Fields<GameManagerLevel>& f) {
  f.Inject(&GameManagerLevel::_cameraController)
      .Inject(&GameManagerLevel::_levelManager)
      .Inject(&GameManagerLevel::_screenPointerManager);
}

// The hub, the screens and the settings are looked up once here and not again, so they must exist
// by now. Later uses test the screens and settings for absence.
void GameManagerLevel::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _gameManager = GameManager::Instance();
  _inGameController = MenuController<InGameController>();
  _failController = MenuController<Korvane::UI::FailController>();
  _winController = MenuController<Korvane::UI::WinController>();
  _mainMenuController = MenuController<MainMenuController>();
  _transitionController = MenuController<Korvane::TransitionController>();
  _gameSettings = Settings::GetReference<GameSettings>();
  // Written only when the key is missing; rewriting it at each launch would restart the day count.
  if (!engine::Prefs::HasKey(DAYS_PREF_NAME))
    PrefsHelper::Set(DAYS_PREF_NAME, engine::DateTime::Utc(engine::Time::UtcNowTicks()));
}

void GameManagerLevel::OnEnable() {
  if (_gameManager) {
    _gameManager->EventLoadLevel.Add(this, &GameManagerLevel::LoadLevel);
    _gameManager->EventLevelPrepared.Add(this, &GameManagerLevel::LevelPrepared);
    _gameManager->EventStartLevel.Add(this, &GameManagerLevel::OnStartLevel);
    _gameManager->EventLevelComplete.Add(this, &GameManagerLevel::OnLevelComplete);
    _gameManager->EventShowMenu.Add(this, &GameManagerLevel::ShowMenu);
    _gameManager->EventPlayerRevive.Add(this, &GameManagerLevel::OnPlayerRevive);
  }
  // The menu screen may be missing, so the flag records whether the handler was really added. It
  // keeps repeated enabling from adding PlayGame twice, and OnDisable removes it only if it was
  // added.
  if (auto menu = _mainMenuController.lock(); menu && !_playHandlerAdded) {
    menu->EventPlay.Add(this, &GameManagerLevel::PlayGame);
    _playHandlerAdded = true;
  }
}

void GameManagerLevel::OnDisable() {
  if (_gameManager) {
    _gameManager->EventLoadLevel.Remove(this, &GameManagerLevel::LoadLevel);
    _gameManager->EventLevelPrepared.Remove(this, &GameManagerLevel::LevelPrepared);
    _gameManager->EventStartLevel.Remove(this, &GameManagerLevel::OnStartLevel);
    _gameManager->EventLevelComplete.Remove(this, &GameManagerLevel::OnLevelComplete);
    _gameManager->EventShowMenu.Remove(this, &GameManagerLevel::ShowMenu);
    _gameManager->EventPlayerRevive.Remove(this, &GameManagerLevel::OnPlayerRevive);
  }
  if (auto menu = _mainMenuController.lock(); menu && _playHandlerAdded) {
    menu->EventPlay.Remove(this, &GameManagerLevel::PlayGame);
    _playHandlerAdded = false;
  }
}

// Counts elapsed time, not calendar dates, so the number changes around the twelfth hour after the
// first run and every 24 hours from there. Ten hours is about 0.42 days, which rounds to 0 and
// gives day 1; twenty hours is about 0.83, which rounds to 1 and gives day 2.
int32_t GameManagerLevel::DaysInGame() const {
  engine::DateTime first = PrefsHelper::GetDateTime(DAYS_PREF_NAME, engine::DateTime());
  double days = static_cast<double>(engine::Time::UtcNowTicks() - first.ticks) /
                static_cast<double>(engine::DateTime::kTicksPerDay);
  // Narrowed to single precision, then to the nearest day (a half goes to the even one).
  return static_cast<int32_t>(std::nearbyint(static_cast<float>(days))) + 1;
}

// Asks the library for the current level at each call, so the answer can change once progress is
// saved. A missing library or level counts as not bombing.
bool GameManagerLevel::IsBombingLevel() const {
  engine::Ref<LevelLibrary> library = Settings::GetReference<LevelLibrary>();
  engine::Ref<LevelData> level = library ? library->GetCurrentLevelData() : engine::Ref<LevelData>();
  return level && level->IsBombing();
}

void GameManagerLevel::LoadLevel(bool showMenu) {
  // A second request while a scene is on its way (two screens' buttons in one frame) would start
  // a second load over the first.
  if (_stage == Stage::Loading || _stage == Stage::Preparing) {
    engine::Log::Warning("GameManagerLevel: a level load was asked for while one runs; ignored");
    return;
  }
  if (_screenPointerManager) _screenPointerManager->DeleteAllPointers();
  if (auto hud = _inGameController.lock(); hud && hud->IsActive()) hud->Hide();
  // Kept until LevelPrepared, which runs after the scene has loaded and chooses between menu and
  // play.
  _showMenu = showMenu;
  if (auto transition = _transitionController.lock()) transition->Show(true);

  engine::Ref<LevelLibrary> library = Settings::GetReference<LevelLibrary>();
  engine::Ref<LevelData> level = library ? library->GetCurrentLevelData() : engine::Ref<LevelData>();
  std::string sceneName = level ? level->GetRandomScene() : std::string();
  if (sceneName.empty() || !_levelManager) {
    engine::Log::Error("GameManagerLevel: no level scene to load (the level library has no level with a scene)");
    return;
  }
  _stage = Stage::Loading;
  // The new number makes every task and callback of the previous level stale. If load 3 is waiting
  // when load 4 begins, it finds 3 != 4 and stops.
  uint64_t load = ++_load;
  engine::Ref<GameManagerLevel> self(this);
  // Registered before the load is started, so the completion cannot come before there is a handler
  // for it.
  _levelManager->OnLoaded([self, load] {
    if (self) self->LevelLoaded(load);
  });
  // The first load has no level scene to remove; each later one replaces the scene before it.
  if (_levelLoaded) {
    _levelManager->UnloadCurrentAndLoad(sceneName);
  } else {
    _levelManager->LoadLevel(sceneName);
    _levelLoaded = true;
  }
}

void GameManagerLevel::LevelLoaded(uint64_t load) {
  if (load != _load) return;
  // Must precede the prepare call: LevelPrepared accepts only this stage and would otherwise
  // ignore the new level.
  _stage = Stage::Preparing;
  // The hub's own call: it clears gameOver before it raises the event.
  _gameManager->CallEventLevelPrepare();
}

void GameManagerLevel::LevelPrepared() {
  if (_stage != Stage::Preparing) return;  // a revive's new aircraft, not a new level
  if (auto transition = _transitionController.lock()) transition->Hide();
  if (_showMenu) {
    ShowMenu();
    return;
  }
  // Set before the raise, since OnStartLevel moves the stage on to Playing; setting it afterwards
  // would put the stage back.
  _stage = Stage::Starting;
  _gameManager->CallEventStartLevel();
}

// Reached from LevelPrepared and also directly from the hub's show-menu event. From here PlayGame
// is accepted, as it requires the Menu stage.
void GameManagerLevel::ShowMenu() {
  _stage = Stage::Menu;
  if (auto menu = _mainMenuController.lock()) menu->Show();
  // The player belongs to the loaded scene, so it is looked up anew each time. The main camera is
  // moved to it before the switch to the waiting camera.
  engine::Ref<BattleMaster> battle = engine::Engine::Current().FindFirst<BattleMaster>();
  if (battle && battle->player && _cameraController && _cameraController->mainCamera)
    _cameraController->mainCamera->Owner().GetTransform().SetPosition(battle->player->Owner().GetTransform().Position());
  if (_cameraController) _cameraController->SwitchCamera(VirtualCameraName::Wait);
  // A bombing level asks for its initial objects while the menu is still up, before play is
  // pressed.
  if (IsBombingLevel()) _gameManager->CallEventSpawnInitialObjects();
}

void GameManagerLevel::PlayGame() {
  if (_stage != Stage::Menu) return;  // a second press, or a press while no level waits
  // Leaving the Menu stage at once is what makes a second press fail the test above while the
  // transition is still running.
  _stage = Stage::Starting;
  Korvane::SaveBox record = SaveBoxLoader::Load();
  StatsWrapper::Track(TrackId::LevelStarted, "level", record.displayLevelIndex);
  PublisherSdk::OnGameStarted(std::to_string(record.displayLevelIndex));
  engine::Log::InfoF("Track LevelStarted displayLevelIndex = {}", SaveBoxLoader::Load().displayLevelIndex);
  auto transition = _transitionController.lock();
  engine::Ref<GameManagerLevel> self(this);
  uint64_t load = _load;
  // Runs when the transition has covered the screen, perhaps much later. A new load may have been
  // accepted by then, since LoadLevel refuses only in Loading and Preparing, so the load number
  // and the stage are both checked again.
  auto start = [self, load] {
    if (!self || load != self->_load || self->_stage != Stage::Starting) return;
    self->_gameManager->CallEventStartLevel();
  };
  if (transition) {
    // The callback is attached before Show, so it is in place when the transition completes.
    // Without a transition screen the level starts immediately.
    transition->OnShowComplete(start).Show();
  } else {
    start();
  }
}

void GameManagerLevel::OnStartLevel() {
  _stage = Stage::Playing;
  engine::StartTask(*this, StartLevelAsync(_load));
}

// Prepares the HUD parts, touch stick and camera at once, but shows the HUD itself only after a
// second. The load number is passed by value, so it stays that of the level that started the task.
engine::Task<> GameManagerLevel::StartLevelAsync(uint64_t load) {
  if (auto hud = _inGameController.lock()) {
    hud->ShowAim(true);
    hud->ShowHitMarker(false);
    hud->ShowHealthBar(true);
  }
  // The stick takes input but is not drawn.
  if (auto stick = MenuController<Korvane::TouchStickController>()) stick->SetEnable(true).SetVisible(false);
  if (_cameraController) {
    _cameraController->SwitchCamera(IsBombingLevel() ? VirtualCameraName::Bombing : VirtualCameraName::Game);
    _cameraController->CameraReset();
  }
  co_await engine::Seconds(1);
  // A level lost (or left) within that second keeps its HUD down.
  if (load != _load || _stage != Stage::Playing) co_return;
  if (auto hud = _inGameController.lock(); hud && !hud->IsActive()) hud->Show();
  if (auto fail = _failController.lock()) fail->ResetRevive();
}

void GameManagerLevel::OnLevelComplete(bool isPlayerWin) {
  // Also stops a start sequence still in its one-second wait, which goes on only in Playing.
  _stage = Stage::Result;
  engine::StartTask(*this, LevelCompleteAsync(isPlayerWin, _load));
}

// Reports the result, clears the play view, saves progress after a win, and opens the result
// screen after a delay. What comes before the first wait belongs to the finished level without a
// check; what follows a wait must test the load and the stage again.
engine::Task<> GameManagerLevel::LevelCompleteAsync(bool isPlayerWin, uint64_t load) {
  int32_t days = DaysInGame();
  // Read before the indices grow, so the reports name the level just played: a win at display
  // level 7 is reported as 7 and saved as 8.
  Korvane::SaveBox record = SaveBoxLoader::Load();
  std::string level = std::to_string(record.displayLevelIndex);
  // A float holds whole numbers exactly only up to 16777216, so 16777217 is reported as 16777216.
  float score = _gameManager->money ? static_cast<float>(_gameManager->money->Value()) : 0.0f;
  if (isPlayerWin) {
    StatsWrapper::Track(TrackId::LevelCompleted, Korvane::StatsProperties{
                                                     {"level", level},
                                                     {"days_in_game", std::to_string(days)},
                                                     {"missiles_shot", std::to_string(_gameManager->launcherShootsCount())},
                                                 });
    PublisherSdk::OnGameFinished(true, score, level,
                                 {{"days_in_game", std::to_string(days)},
                                  {"missiles_shot", std::to_string(_gameManager->launcherShootsCount())}});
    engine::Log::InfoF("Track LevelCompleted displayLevelIndex = {} daysInGame = {}",
                       SaveBoxLoader::Load().displayLevelIndex, days);
  } else {
    StatsWrapper::Track(TrackId::LevelFailed,
                        Korvane::StatsProperties{{"level", level}, {"days_in_game", std::to_string(days)}});
    PublisherSdk::OnGameFinished(false, score, level, {});
    engine::Log::InfoF("Track LevelFailed displayLevelIndex = {} daysInGame = {}",
                       SaveBoxLoader::Load().displayLevelIndex, days);
  }

  if (_screenPointerManager) _screenPointerManager->DeleteAllPointers();
  if (auto hud = _inGameController.lock()) {
    hud->ShowWavesCount(false);
    if (hud->IsActive()) hud->Hide();
  }
  // Asked before progress is written, so the answer concerns the level just finished.
  bool bombing = IsBombingLevel();
  if (_cameraController)
    _cameraController->SwitchCamera(bombing ? VirtualCameraName::BombingWait : VirtualCameraName::Wait);

  if (!isPlayerWin) {
    co_await engine::Seconds(_gameSettings ? _gameSettings->failViewDelay : 0);
    // A revive during the delay has moved the stage to Reviving, and a new load has changed the
    // number; in both cases the fail screen stays closed. A loss returns without touching the
    // saved indices.
    if (load != _load || _stage != Stage::Result) co_return;
    if (auto fail = _failController.lock()) fail->Show();
    co_return;
  }

  ++record.levelIndex;
  ++record.displayLevelIndex;
  SaveBoxLoader::Write(record);
  // Forgotten with the write rather than after the wait: a game closed during the wait would
  // otherwise come back to the replay level and scene that were just won.
  if (engine::Ref<LevelLibrary> library = Settings::GetReference<LevelLibrary>()) library->ResetRandomLevel();
  co_await engine::Seconds(_gameSettings ? _gameSettings->winViewDelay : 0);
  // Progress is already saved here, so leaving during the delay skips only the win screen, not the
  // advance to the next level.
  if (load != _load || _stage != Stage::Result) co_return;
  if (auto win = _winController.lock()) win->SetLevelMoney(_gameManager->levelMoney()).Show();
}

void GameManagerLevel::OnPlayerRevive() {
  if (_stage != Stage::Result) return;  // a revive outside a lost level has nothing to restore
  // Takes the stage out of Result, so a second revive is ignored and a delayed result screen does
  // not open.
  _stage = Stage::Reviving;
  engine::StartTask(*this, PlayerReviveAsync(_load));
}

// Brings the same level back without loading a scene, so _load stays unchanged and only a new load
// cancels this task. The HUD returns at once; the camera needs some frames to begin its blend.
engine::Task<> GameManagerLevel::PlayerReviveAsync(uint64_t load) {
  engine::Time::SetTimeScale(1);
  bool bombing = IsBombingLevel();
  if (auto hud = _inGameController.lock()) {
    if (!hud->IsActive()) hud->Show();
    if (!bombing) hud->ShowWavesCount(true);
    hud->ShowAim(true);
    hud->ShowHitMarker(false);
    hud->ShowHealthBar(true);
  }
  if (!_cameraController) co_return;
  _cameraController->SwitchCamera(bombing ? VirtualCameraName::Bombing : VirtualCameraName::Game);
  // The blend is not active in the frame of the switch, so it is polled once a frame. If it
  // appears after 3 frames the loop ends there; if none appears, after 30.
  for (int frame = 0; frame < kReviveBlendFrames && !_cameraController->ActiveBlend(); ++frame)
    co_await engine::NextFrame();
  if (load != _load) co_return;
  // The level may have ended again during the wait, and that Result must not be overwritten with
  // Playing.
  if (_stage == Stage::Reviving) _stage = Stage::Playing;
  _cameraController->CameraReset();
  // Ends the blend waited for above, which is why this cannot come directly after the switch.
  _cameraController->CompleteCurrentBlend();
}

}  // namespace Vantor
