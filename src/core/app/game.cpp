/*
 * Brings the game up in stages that depend on each other. Configure registers the services and
 * keeps the references needed later, then calls Initialize, which adds the Menu, creates the
 * screens in it and subscribes to the publisher SDK. The SDK's answer leads to
 * QuillonInitializedHandler, which starts play through the references that Configure kept.
 * Separately, Start listens for the first update of the remote configuration, from which the
 * interstitial delay is set. From then on the update methods pass each tick to ZarnEngine.
 */
#include "core/app/game.h"

#include "audio/sound_manager.h"
#include "common/pool/async_pooler.h"
#include "common/util/shared_data.h"
#include "core/app/game_template.h"
#include "core/app/level_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"
#include "core/app/menu.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_engine.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "screens/dialog/dialog_controller.h"
#include "screens/dialog/lock_screen_controller.h"
#include "screens/fail/fail_controller.h"
#include "screens/hud/in_game_controller.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/pause/pause_controller.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/transition/transition_controller.h"
#include "screens/win/win_controller.h"
#include "screens/tutorial/tutorial_controller.h"
#include "services/ads/ad_wrapper.h"
#include "services/publisher/publisher_sdk.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_configs_loader.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/flying/flying_labels_controller.h"
#include "template_screens/hud/health_bar_controller.h"
#include "template_screens/kit/resize_screen_handler.h"
#include "template_screens/leaderboard/leadboard_controller.h"
#include "template_screens/lobby/lobby_controller.h"
#include "template_screens/popups/debriefing_controller.h"
#include "template_screens/popups/game_over_controller.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/settings/rate_us_controller.h"
#include "template_screens/settings/settings_controller.h"
#include "template_screens/touch_stick/touch_stick_controller.h"

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

void Game::Describe(engine::Fields<Game>& f) {
  f.Edit("verbosity", &Game::verbosity).Edit("stripHtmlTags", &Game::stripHtmlTags).Edit("canvas", &Game::canvas);
}

// Looked up on each call, not stored, so it depends on InitializeSystems having added the Menu.
std::shared_ptr<Menu> Game::menu() const { return ZarnEngine::Get<Menu>(); }

// A missing optional service is left unregistered. A missing required one is logged by type name
// and still registered, and start-up goes on, so callers must test the returned reference before
// using it.
template <class T>
engine::Ref<T> Game::RegisterFound(Zarnhold::Inject::IInjectContainer& aContainer, bool required) {
  engine::Ref<T> found = engine::Engine::Current().FindFirst<T>();
  if (!found && !required) return found;
  if (!found) {
    // A detached component would serve nothing: say which service the boot scene lacks.
    engine::Log::Error("[Game] The boot scene has no " + std::string(engine::TypeName<T>()) +
                       ": the game needs one");
  }
  aContainer.RegisterSingleton<T>(found.Get());
  return found;
}

// Looks just at the bootstrapper's own object: a T elsewhere in the scene does not count. A
// missing one is logged but does not stop the start-up.
template <class T>
engine::Ref<T> Game::RegisterOwn(Zarnhold::Inject::IInjectContainer& aContainer) {
  engine::Ref<T> own = GetComponent<T>();
  if (!own) engine::Log::Error("[Game] The bootstrapper's object has no " + std::string(engine::TypeName<T>()));
  aContainer.RegisterSingleton<T>(own.Get());
  return own;
}

void Game::Configure(Zarnhold::Inject::IInjectContainer& aContainer) {
  // A plain pointer that does not own the container, which must stay alive for as long as anyone
  // reads it from here.
  injectContainer = &aContainer;
  // The boot scene's services, in this order.
  aContainer.RegisterSingleton<Game>(this);
  _widgetRoot = RegisterFound<engine::UIRoot>(aContainer, true);
  _widgetCamera = RegisterFound<engine::WidgetEventCamera>(aContainer, true);
  _levelManager = RegisterOwn<Korvane::LevelManager>(aContainer);
  RegisterOwn<ResizeScreenHandler>(aContainer);
  _gameManager = RegisterFound<Vantor::GameManager>(aContainer, true);
  RegisterFound<AsyncPooler>(aContainer, false);
  RegisterFound<Lumo::Audio::SoundManager>(aContainer, false);
  RegisterFound<Vantor::FeedbackController>(aContainer, false);
  RegisterFound<Vantor::CameraController>(aContainer, false);
  RegisterFound<UI::ScreenPointerManager>(aContainer, false);
  RegisterFound<Vantor::TutorialMaster>(aContainer, true);
  aContainer.RegisterSingleton<SharedData>();  // a new, empty record, made by the container
  _remoteConfigsLoader = RegisterOwn<RemoteConfigsLoader>(aContainer);
  // Comes last because it uses what was gathered above: the widget root is activated in it, and
  // the SDK handler it subscribes needs `_gameManager` and `_remoteConfigsLoader`.
  Initialize();
}

void Game::Initialize() {
  // The logger is set up before the version line below, so that line already follows the chosen
  // verbosity and tag setting.
  ADebug::Config().verbosity = verbosity;
  ADebug::Config().stripHtmlTags = stripHtmlTags;
  ADebug::Verbose(std::string("<b>") + GameTemplate::Name + "</b> v" + GameTemplate::Version);
  engine::Time::SetTargetFrameRate(60);
  if (_widgetRoot) TransformExtension::ActivateAll(_widgetRoot->GetTransform());
  // The Menu must be added before InitializeUI, which creates every controller through menu().
  InitializeSystems();
  InitializeUI();
  // The subscription is not tied to this component's life, so the callback holds a reference it
  // can test and does nothing once the Game is gone. Subscribing after the screens exist means
  // that even an immediate answer finds the services and the Menu in place.
  engine::Ref<Game> self(this);
  PublisherSdk::SubscribeOnInitFinishedEvent([self](bool result) {
    if (self) self->QuillonInitializedHandler(result);
  });
}

void Game::InitializeSystems() { ZarnEngine::Add<Menu>(0); }

void Game::InitializeUI() {
  // The screen controllers, in this order: controllers with per-frame work run last-created first.
  std::shared_ptr<Menu> m = menu();
  m->Create<TransitionController>();
  m->Create<FlyingCoinsController>();
  m->Create<LobbyController>();
  m->Create<Vantor::InGameController>();
  m->Create<DebriefingController>();
  m->Create<GameOverController>();
  m->Create<TouchStickController>();
  m->Create<PopupNotifyController>();
  m->Create<LeadboardController>();
  m->Create<FlyingLabelsController>();
  m->Create<HealthBarController>();
  m->Create<SettingsController>();
  m->Create<RateUsController>();
  m->Create<UI::TutorialController>();
  m->Create<UI::DialogController>();
  m->Create<Vantor::FlyingLabelController>();
  m->Create<UI::LockScreenController>();
  m->Create<Vantor::MainMenuController>();
  m->Create<UI::PauseController>();
  m->Create<UI::WinController>();
  m->Create<UI::FailController>();

  // The transition covers the start-up until the first level is ready.
  if (auto transition = m->Get<TransitionController>()) transition->Show(true);

  // Controller and view are both checked, since either may be absent. The stick starts disabled
  // and hidden, so whatever needs it has to turn both back on.
  if (auto stick = m->Get<TouchStickController>(); stick && stick->View()) {
    stick->View()->SetEnable(false);
    stick->View()->SetVisible(false);
  }
}

// A failed SDK start also starts the game, because the result is not looked at. The flag is set
// before the calls below, so a second report, even one arriving during them, cannot start the game
// twice. The A/B test is initialized before the start event, so its listeners run after that call.
void Game::QuillonInitializedHandler(bool) {
  if (_startedGame) return;
  _startedGame = true;
  if (_remoteConfigsLoader) _remoteConfigsLoader->InitializeAbTest();
  if (_gameManager) _gameManager->CallEventStartGame();
}

void Game::Start() {
  if (!RemoteConfig::IsInitialized()) return;  // a boot scene without the table: the defaults stand
  // The table is kept so that the handler is later removed from the same object it was added to,
  // whatever RemoteConfig::Current() returns by then.
  _configTable = RemoteConfig::Current();
  _configTable->EventConfigUpdate.Add(this, &Game::UpdateConfigHandler);
}

void Game::UpdateConfigHandler() {
  // Removed first, so that later updates of the table do not apply the set-up again.
  if (_configTable) _configTable->EventConfigUpdate.Remove(this, &Game::UpdateConfigHandler);
  // The first number switches the delay on when above 0, the second is its length in seconds. The
  // initial 1 and 20 mean a delay of 20 seconds; 0 and 45 would pass 45 but leave the delay
  // switched off.
  std::vector<int> setup{1, 20};
  RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', setup);
  AdWrapper::SetIsUseDelayBetweenInterstitials(setup[0] > 0);
  AdWrapper::SetDelayBetweenInterstitials(setup[1]);
  ADebug::Verbose(std::string("IsUseDelay: ") + (setup[0] > 0 ? "True" : "False") + ", Delay: " +
                      std::to_string(setup[1]) + " sec.",
                  "[InterstitialSettings]");
}

void Game::Update() { ZarnEngine::Execute(); }

void Game::FixedUpdate() { ZarnEngine::ExecuteFixed(); }

}  // namespace Korvane
