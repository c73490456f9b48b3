/*
 * Small listeners around the game's event hub, each with its own job. Those that follow an event
 * subscribe when enabled and unsubscribe when disabled, so a disabled one misses the events raised
 * meanwhile. The start event leads to the theme and then to a load request, which goes back out
 * through the hub; money changes end in the saved value. The creative toggle polls a key instead
 * of listening.
 */
#include "gameplay/flow/game_manager_companions.h"

#include "common/util/settings.h"
#include "core/app/game.h"
#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine.h"
#include "gameplay/data/creative_settings.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/flow/game_manager.h"
#include "screens/hud/in_game_controller.h"
#include "screens/tutorial/tutorial_controller.h"
#include "services/stats/stats_wrapper.h"

namespace Vantor {

using Zarnhold::Inject::ZarnInject;

// ---- GameManagerMoney ----

void GameManagerMoney::OnCreate() {
  ZarnInject::InjectMono(this);
  // Looked up once: if the hub does not exist yet, OnEnable subscribes to nothing and money
  // changes are not saved.
  _gameManager = GameManager::Instance();
}

void GameManagerMoney::OnEnable() {
  if (_gameManager) _gameManager->EventMoneyChange.Add(this, &GameManagerMoney::OnMoneyChange);
}

void GameManagerMoney::OnDisable() {
  if (_gameManager) _gameManager->EventMoneyChange.Remove(this, &GameManagerMoney::OnMoneyChange);
}

void GameManagerMoney::OnMoneyChange(int64_t value) {
  if (!_gameManager->money) {
    engine::Log::Error("GameManager has no money asset: a change of " + std::to_string(value) + " is lost");
    return;
  }
  // Saturates, while the hub's 32-bit level counter wraps, so the two can differ at the limits.
  _gameManager->money->SetValue(SaturatingAdd(_gameManager->money->Value(), value));
}

// ---- GameManagerStartGame ----

void GameManagerStartGame::Describe(engine::Fields<GameManagerStartGame>& f) {
  f.Inject(&GameManagerStartGame::_game)
      .Inject(&GameManagerStartGame::_gameManager)
      .Inject(&GameManagerStartGame::_levelManager)
      .Inject(&GameManagerStartGame::_cameraController);
}

void GameManagerStartGame::OnCreate() { ZarnInject::InjectMono(this); }

void GameManagerStartGame::OnEnable() {
  if (_gameManager) _gameManager->EventStartGame.Add(this, &GameManagerStartGame::PrepareGame);
}

void GameManagerStartGame::OnDisable() {
  if (_gameManager) _gameManager->EventStartGame.Remove(this, &GameManagerStartGame::PrepareGame);
}

void GameManagerStartGame::PrepareGame() {
  // The theme comes first, so fog and skybox are set before the first level is requested.
  UpdateVisualTheme();
  LoadLevel();
}

void GameManagerStartGame::UpdateVisualTheme() {
  // A missing asset counts as inactive: the first level must still load.
  auto creative = Settings::GetReference<CreativeSettings>();
  if (!creative || !creative->active) return;
  engine::RenderSettings::SetFogColor(creative->GetFogColor());
  engine::RenderSettings::SetSkybox(creative->GetSkyboxMaterial());
}

void GameManagerStartGame::LoadLevel() {
  // True asks for the main menu once the level is prepared, instead of immediate play.
  _gameManager->EventLoadLevel.Raise(true);
  Korvane::StatsWrapper::Track(Korvane::TrackId::GameStarted);
}

// ---- GameManagerCreatives ----

void GameManagerCreatives::OnCreate() {
  ZarnInject::InjectMono(this);
  // Without a Menu service the weak pointer stays empty and the key only flips the flag.
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()) _inGameController = menu->Get<InGameController>();
  _settings = Settings::GetReference<CreativeSettings>();
}

void GameManagerCreatives::Update() {
  if (!_settings) return;
  if (!engine::Engine::Current().GetInput().GetKeyDown(_settings->hideUIKey)) return;
  // Flipped before the HUD is looked up, so CreativeMode follows the key even with no HUD: true
  // after one press, false after two.
  _creativeMode = !_creativeMode;
  if (auto hud = _inGameController.lock()) hud->EnableCreativeMode(_creativeMode);
}

// ---- GameManagerDebriefing ----

void GameManagerDebriefing::Describe(engine::Fields<GameManagerDebriefing>& f) {
  f.Inject(&GameManagerDebriefing::_gameManager);
}

void GameManagerDebriefing::OnCreate() {
  ZarnInject::InjectMono(this);
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>())
    _tutorialController = menu->Get<Korvane::UI::TutorialController>();
}

}  // namespace Vantor
