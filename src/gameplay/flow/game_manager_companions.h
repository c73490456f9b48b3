#pragma once
// The hub's companions in the boot scene: GameManagerMoney adds every money change to the saved
// money; GameManagerStartGame applies the visual theme and loads the first level when the game
// starts; GameManagerCreatives hides the HUD on a key while marketing footage is recorded;
// GameManagerDebriefing has no behaviour.

#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
class LevelManager;
namespace UI {
class TutorialController;
}
}  // namespace Korvane

namespace Vantor {

class CameraController;
class CreativeSettings;
class GameManager;
class InGameController;

class GameManagerMoney : public engine::Component {
 public:
  void OnMoneyChange(int64_t value);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<GameManager> _gameManager;
};

class GameManagerStartGame : public engine::Component {
 public:
  static void Describe(engine::Fields<GameManagerStartGame>& f);

  void PrepareGame();
  void UpdateVisualTheme();
  void LoadLevel();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<Korvane::Game> _game;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<Korvane::LevelManager> _levelManager;
  engine::Ref<CameraController> _cameraController;
};

class GameManagerCreatives : public engine::Component {
 public:
  bool CreativeMode() const { return _creativeMode; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  std::weak_ptr<InGameController> _inGameController;
  engine::Ref<CreativeSettings> _settings;
  bool _creativeMode = false;
};

class GameManagerDebriefing : public engine::Component {
 public:
  static void Describe(engine::Fields<GameManagerDebriefing>& f);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<GameManager> _gameManager;
  std::weak_ptr<Korvane::UI::TutorialController> _tutorialController;
};

}  // namespace Vantor
