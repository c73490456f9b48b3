#include "core/app/game.h"

#include "core/app/game_template.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "services/publisher/publisher_sdk.h"

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

void Game::Describe(engine::Fields<Game>& f) {
  f.Edit("verbosity", &Game::verbosity).Edit("stripHtmlTags", &Game::stripHtmlTags).Edit("canvas", &Game::canvas);
}

std::shared_ptr<Menu> Game::menu() const { return ZarnEngine::Get<Menu>(); }

void Game::Configure(Zarnhold::Inject::IInjectContainer& aContainer) {
  injectContainer = &aContainer;
  // The boot scene's services, in this order; the table grows as the services land.
  aContainer.RegisterSingleton<Game>(this);
  Initialize();
}

void Game::Initialize() {
  ADebug::Config().verbosity = verbosity;
  ADebug::Config().stripHtmlTags = stripHtmlTags;
  ADebug::Verbose(std::string("<b>") + GameTemplate::Name + "</b> v" + GameTemplate::Version);
  engine::Time::SetTargetFrameRate(60);
  InitializeSystems();
  InitializeUI();
  engine::Ref<Game> self(this);
  PublisherSdk::SubscribeOnInitFinishedEvent([self](bool result) {
    if (self) self->QuillonInitializedHandler(result);
  });
}

void Game::InitializeSystems() { ZarnEngine::Add<Menu>(0); }

void Game::InitializeUI() {
  // The screen controllers, in their fixed order, as they land.
}

void Game::QuillonInitializedHandler(bool) {
  if (_startedGame) return;
  _startedGame = true;
}

void Game::Start() {}

void Game::Update() { ZarnEngine::Execute(); }

void Game::FixedUpdate() { ZarnEngine::ExecuteFixed(); }

}  // namespace Korvane
