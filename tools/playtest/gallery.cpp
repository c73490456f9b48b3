/*
 * Boots the game afresh for each screen shape, opens its screens one after another over the level
 * and saves a picture of each as a PNG. RunGallery makes the folder and goes through the shapes;
 * RunShape builds a host, an engine and offscreen graphics for one shape and hands them to
 * Gallery, which takes its list of exhibits in order: open, settle, picture, close, wait. The game
 * moves on only when the engine is stepped, so the waits are counted in frames. The exhibits of
 * one shape share a running game and a save, so what one leaves behind is there for the next, and
 * some count on that.
 */
#include "gallery.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/persistence/int_variable.h"
#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/boot.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/host/offscreen_graphics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/widget.h"
#include "gameplay/data/achievement_library.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/upgrade_data.h"
#include "report.h"
#include "screens/dialog/dialog_controller.h"
#include "screens/dialog/lock_screen_controller.h"
#include "screens/fail/fail_controller.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/progress_bar.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/pause/pause_controller.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/transition/transition_controller.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/win/win_controller.h"
#include "services/publisher/publisher_sdk.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/flying/flying_labels_controller.h"
#include "template_screens/hud/health_bar_controller.h"
#include "template_screens/leaderboard/leadboard_controller.h"
#include "template_screens/lobby/lobby_controller.h"
#include "template_screens/popups/debriefing_controller.h"
#include "template_screens/popups/game_over_controller.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/settings/rate_us_controller.h"
#include "template_screens/settings/rate_us_view.h"
#include "template_screens/settings/settings_controller.h"
#include "template_screens/settings/settings_toggle.h"
#include "template_screens/settings/star_button.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/touch_stick/touch_stick_controller.h"

namespace vantor::playtest {

namespace {

// The name becomes both the shape's save folder and the end of its picture names, so it must be
// unique and hold only what a path allows: 9x16, not a ratio written with a colon.
struct Shape {
  const char* name;
  engine::Vector2Int size;
};
const Shape kShapes[] = {{"9x16", {414, 736}}, {"9x19.5", {414, 896}}, {"9x21", {414, 966}}, {"3x4", {600, 800}}};

/// Seconds the game runs after booting before the first picture: the publisher's stand-in starts,
/// the first video loads and the first level (where the game loads one) is up.
constexpr double kBootSeconds = 6;

/// One screen of the gallery: what opens it with its content, how long it takes to settle, and
/// what closes it again (and how long that takes) so that the next one is seen alone.
struct Exhibit {
  // The first part of the picture's file name: two exhibits with one name would overwrite each
  // other's picture.
  std::string name;
  // May step the engine itself, as those that tap do; that time comes on top of the settling time.
  std::function<void()> open;
  // Seconds from the return of open to the picture, which is taken one frame later still.
  double settle;
  // Empty when nothing is to be closed by hand: the next exhibit then starts after the closing
  // wait with whatever is still up.
  std::function<void()> close;
  // Waited even when there is no close; 0 goes straight on to the next exhibit.
  double closing = 1;
};

/// The booted game at one shape, with its screens and a way to take pictures of it.
class Gallery {
 public:
  // Keeps references to the host, engine and graphics, so all three must outlive the gallery; the
  // folder and the shape's name are its own.
  Gallery(engine::HeadlessHost& aHost, engine::Engine& aEngine, engine::OffscreenGraphics& aGraphics,
          std::filesystem::path aDir, std::string aShape)
      : _host(aHost), _engine(aEngine), _graphics(aGraphics), _dir(std::move(aDir)), _shape(std::move(aShape)) {}

  // The list of exhibits is built only after the boot wait, because building it looks in the
  // running scene for the pointer manager.
  void Run() {
    Wait(kBootSeconds);
    // Whatever the game shows on its own (the cover while it starts, its menu) goes first, so
    // that each screen is seen on its own over the level.
    Get<Korvane::TransitionController>()->Hide(true);
    Get<Vantor::MainMenuController>()->Hide(true);
    Get<Korvane::LobbyController>()->Hide();
    Get<Vantor::InGameController>()->Hide(true);
    Wait(1);
    for (const Exhibit& e : Exhibits()) {
      e.open();
      Wait(e.settle);
      Shot(e.name);
      // Calling an empty std::function throws, hence the check.
      if (e.close) e.close();
      Wait(e.closing);
    }
  }

  int Written() const { return _written; }
  // Starts true and turns false at the first picture that fails; nothing sets it back.
  bool Ok() const { return _ok; }

 private:
  // Takes the screen the menu already has, else creates it, so an exhibit need not care whether
  // the game has used that screen before. Open and close each ask anew instead of sharing a
  // pointer.
  template <class T>
  std::shared_ptr<T> Get() {
    auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
    if (auto found = menu->Get<T>()) return found;
    return menu->Create<T>();
  }

  void Wait(double aSeconds) {
    // Rounds to the nearest frame: 0.8 seconds at 24 frames a second is 19.2, so 19 steps. Once
    // the game has asked to quit, the wait ends early.
    int frames = static_cast<int>(aSeconds * _host.Fps() + 0.5);
    for (int i = 0; i < frames && !_engine.QuitRequested(); ++i) _engine.Step();
  }

  void Shot(const std::string& aName) {
    // The request goes in before the step, since it is that step which draws the frame to be
    // saved.
    _graphics.RequestFrame();
    _engine.Step();
    std::string file = aName + "-" + _shape + ".png";
    std::string error;
    // With no frame SavePng is not called and the error stays empty, which is how the message
    // below tells the two failures apart. A failed picture is logged and marks the run, but the
    // other exhibits still go on.
    if (!_graphics.HasFrame() || !_graphics.SavePng((_dir / file).string(), error)) {
      engine::Log::Error("The picture " + file + " was not written: " + (error.empty() ? "no frame drawn" : error));
      _ok = false;
      return;
    }
    ++_written;
    // Reported only once the file is written, by name without its folder, as in hud-9x16.png.
    Emit({{"event", "picture"}, {"file", file}});
  }

  /// A finger down and up on a widget, a frame each: a widget's world position is where it is drawn.
  void Tap(const engine::Component* aTarget) {
    if (!aTarget) return;
    // Read at the moment of the tap, so a widget that is still sliding in would be hit where it is
    // now; callers wait first.
    engine::Vector3 p = aTarget->GetTransform().Position();
    _engine.GetInput().PressTouch(0, {p.x, p.y});
    // The game needs a frame with the finger down, or press and release would fall into the same
    // one.
    _engine.Step();
    _engine.GetInput().ReleaseTouch(0, {p.x, p.y});
    _engine.Step();
  }

  /// Screen pixels of a point given as fractions of the screen.
  engine::Vector2 At(float aX, float aY) {
    // Follows the shape being drawn: At(0.4, 0.35) is (165.6, 257.6) on 414 by 736 and (240, 280)
    // on 600 by 800.
    engine::Vector2Int s = _host.ScreenSize();
    return {aX * static_cast<float>(s.x), aY * static_cast<float>(s.y)};
  }

  /// A world point `aDistance` ahead of the main camera, moved by `aRight` and `aUp` of its axes.
  engine::Vector3 Ahead(float aDistance, float aRight, float aUp) const {
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // With no main camera the point is measured from the world's origin along its own axes.
    if (!camera) return {aRight, aUp, aDistance};
    const engine::Transform& t = camera->GetTransform();
    // Negative amounts go left and down: Ahead(30, -60, 5) lies 30 in front, 60 to the left and 5
    // up.
    return t.Position() + t.Forward() * aDistance + t.Right() * aRight + t.Up() * aUp;
  }

  void SetMoney(int64_t aValue) {
    // Does nothing when the content has no such variable.
    if (auto money = _engine.GetContent().Asset<IntVariable>("Money")) money->SetValue(aValue);
  }

  // The exhibits' functions hold this gallery's pointer, so the list must not outlive it.
  std::vector<Exhibit> Exhibits();

  engine::HeadlessHost& _host;
  engine::Engine& _engine;
  engine::OffscreenGraphics& _graphics;
  std::filesystem::path _dir;
  std::string _shape;
  int _written = 0;
  bool _ok = true;
  // The objects made for the screen pointers to point at, kept so that closing can destroy them.
  std::vector<engine::Ref<engine::SceneObject>> _targets;
  // The bars asked for by the health bar exhibit, kept so that closing can give them back.
  std::vector<int> _bars;
};

// Only describes the exhibits; their screens open later, when Run calls each one. The order is
// part of the content: leaderboard-placed photographs what leaderboard left open, and
// debriefing-no-thanks uses the save written just before it.
std::vector<Exhibit> Gallery::Exhibits() {
  using namespace Korvane;
  std::vector<Exhibit> out;

  out.push_back({"main-menu",
                 [this] {
                   SetMoney(1250);
                   // Loads the whole save, changes one field and writes it back, so the other
                   // fields keep their values. The level stays at 5 for the exhibits after this
                   // one.
                   SaveBox box = SaveBoxLoader::Load();
                   box.displayLevelIndex = 5;
                   SaveBoxLoader::Write(box);
                   if (auto player = Settings::GetReference<Vantor::CharacterData>(); player && player->upgrades)
                     player->upgrades->Upgrade(0);
                   // Shown last, once money, level and upgrade are in place.
                   Get<Vantor::MainMenuController>()->Show();
                 },
                 1.0, [this] { Get<Vantor::MainMenuController>()->Hide(true); }});

  // This exhibit and the next share one controller, so each sets both hints; otherwise the one
  // switched on before would still be on.
  out.push_back({"lobby-drag",
                 [this] { Get<LobbyController>()->ShowDragTutorial(true).ShowTapTutorial(false).Show(); }, 1.6,
                 [this] { Get<LobbyController>()->Hide(); }});
  out.push_back({"lobby-tap",
                 [this] { Get<LobbyController>()->ShowDragTutorial(false).ShowTapTutorial(true).Show(); }, 1.3,
                 [this] { Get<LobbyController>()->Hide(); }});

  out.push_back({"hud",
                 [this] {
                   auto hud = Get<Vantor::InGameController>();
                   hud->Show(false);
                   hud->ShowTopBar(true, true);
                   hud->ShowAim(true);
                   hud->ShowHealthBar(true);
                   if (auto bar = hud->GetPlayerHealthBar()) bar->SetValue(64, 100, true);
                   hud->ShowWavesCount(true);
                   hud->SetWavesCount("Waves:", 2, 3);
                   hud->ShowWeaponButton(true);
                   hud->AddMedal(2);
                 },
                 1.0,
                 [this] {
                   // The medal is cleared here, as the same controller serves whoever shows the
                   // HUD next.
                   Get<Vantor::InGameController>()->ClearMedals();
                   Get<Vantor::InGameController>()->Hide(true);
                 }});

  out.push_back({"pause", [this] { Get<UI::PauseController>()->ShowMenuButton(true).Show(false); }, 0.8,
                 [this] {
                   Get<UI::PauseController>()->Hide(true);
                   // Puts time back to normal speed whatever the pause left, so that the exhibits
                   // after it do not stand still.
                   engine::Time::SetTimeScale(1);
                 }});

  out.push_back({"win",
                 [this] {
                   auto library = Settings::GetReference<Vantor::AchievementLibrary>();
                   if (library) {
                     // Emptied first, so that the win screen shows only the kills added here and
                     // none from play during the boot wait; 2 comes twice to have a repeated one.
                     library->ResetLevelAchievements();
                     for (int kills : {2, 2, 3, 4}) library->AddAchievement(kills);
                   }
                   auto win = Get<UI::WinController>();
                   win->SetLevelMoney(285).Show();
                 },
                 1.8, [this] { Get<UI::WinController>()->Hide(true); }});

  out.push_back({"fail", [this] { Get<UI::FailController>()->Show(false); }, 1.3,
                 [this] { Get<UI::FailController>()->Hide(true); }});

  out.push_back({"tutorial",
                 [this] {
                   auto tutorial = Get<UI::TutorialController>();
                   tutorial->ShowTopText("Drag to aim. The guns fire on their own!", 5);
                   // Fractions rather than pixels, so the hand makes the same move on every shape:
                   // on 600 by 800 it goes from (240, 280) to (360, 336).
                   engine::Vector2 from = At(0.4f, 0.35f), to = At(0.6f, 0.42f);
                   tutorial->PointAndMove({from.x, from.y, 0}, {to.x, to.y, 0});
                 },
                 0.9,
                 [this] {
                   Get<UI::TutorialController>()->HideHand();
                   Get<UI::TutorialController>()->Hide(true);
                 }});

  out.push_back({"transition", [this] { Get<TransitionController>()->Show(false); }, 1.2,
                 [this] { Get<TransitionController>()->Hide(true); }});

  out.push_back({"dialog",
                 [this] {
                   // Reset comes first, so that nothing set on the dialog earlier shows through.
                   // Both buttons have empty actions, as the gallery presses neither.
                   Get<UI::DialogController>()
                       ->Reset()
                       .SetTitleText("Bonus coins")
                       .SetIconWithText("ui/coin", "x500")
                       .SetDialogText("Watch a short video and get 500 coins for your next upgrade?")
                       .SetButton1("Watch", {}, "ui/play_icon")
                       .SetButton2("No", {})
                       .Show(false);
                 },
                 0.8, [this] { Get<UI::DialogController>()->Hide(true); }});

  out.push_back({"lock-screen", [this] { Get<UI::LockScreenController>()->Show(true); }, 0.8,
                 [this] { Get<UI::LockScreenController>()->Hide(true); }});

  // Has no close of its own; it gets 3 seconds after the picture instead of the usual 1.
  out.push_back({"advert", [] { PublisherSdk::ShowInterstitial({}, true, "inter_level_between"); }, 0.5, nullptr, 3});

  out.push_back({"debriefing",
                 [this] {
                   // Sets the level again instead of leaning on the main menu exhibit, so this one
                   // can be moved or run without it.
                   SaveBox box = SaveBoxLoader::Load();
                   box.displayLevelIndex = 5;
                   SaveBoxLoader::Write(box);
                   Get<DebriefingController>()->Show();
                 },
                 1.2, [this] { Get<DebriefingController>()->Hide(); }});

  // The same screen opened the same way, but photographed after 3.6 seconds instead of 1.2, to
  // catch what appears on it late.
  out.push_back({"debriefing-no-thanks", [this] { Get<DebriefingController>()->Show(); }, 3.6,
                 [this] { Get<DebriefingController>()->Hide(); }});

  out.push_back({"game-over", [this] { Get<GameOverController>()->Show(); }, 1.2,
                 [this] { Get<GameOverController>()->Hide(); }});

  out.push_back({"toast",
                 [this] { Get<PopupNotifyController>()->SetDescription("Sorry, AD video not ready yet!").Show(); },
                 1.2, nullptr, 1.5});

  out.push_back({"leaderboard",
                 [this] {
                   SaveBox box = SaveBoxLoader::Load();
                   // Saved before the screen opens, so that it finds this place when it loads.
                   box.leadboardPlace = 480;
                   SaveBoxLoader::Write(box);
                   Get<LeadboardController>()->SetRange(12, 12).Show();
                 },
                 2.2, nullptr, 0});
  // Opens nothing: the leaderboard is still up from the exhibit before, which has no close and no
  // closing wait, so this picture comes about 2.2 + 2.6 = 4.8 seconds after it opened. The two
  // must stay next to each other, and this one does the hiding for both.
  out.push_back({"leaderboard-placed", [] {}, 2.6, [this] { Get<LeadboardController>()->Hide(); }});

  out.push_back({"settings",
                 [this] {
                   auto settings = Get<SettingsController>();
                   settings->Show();
                   // Gives the screen time to come in, since the tap lands where the toggle is
                   // drawn at that moment.
                   Wait(0.6);
                   if (settings->View()) Tap(settings->View()->toggleVibro.Get());
                 },
                 0.5, [this] { Get<SettingsController>()->Hide(); }});

  // Rate-us as a player goes through it: stars chosen, then the maybe-later button after its wait.
  out.push_back({"rate-us",
                 [this] {
                   auto rate = Get<RateUsController>();
                   rate->Show();
                   Wait(0.6);
                   // Index 3 is the fourth star, so at least four must exist; with fewer the
                   // screen is photographed with none chosen.
                   if (rate->View() && rate->View()->Stars().size() > 3) Tap(rate->View()->Stars()[3].Get());
                 },
                 2.3, [this] { Get<RateUsController>()->Hide(); }});
  out.push_back({"rate-us-no-star",
                 [this] {
                   auto rate = Get<RateUsController>();
                   rate->Show();
                   Wait(0.6);
                   // Presses the rate button with no star chosen in this exhibit.
                   if (rate->View()) Tap(rate->View()->btnRate.Get());
                 },
                 1.0, [this] { Get<RateUsController>()->Hide(); }, 2});
  out.push_back({"rate-us-smile",
                 [this] {
                   auto rate = Get<RateUsController>();
                   rate->Show();
                   Wait(0.6);
                   // Leaves the screen untapped when there is no fifth star; the picture is still
                   // taken.
                   if (!rate->View() || rate->View()->Stars().size() < 5) return;
                   Tap(rate->View()->Stars()[4].Get());
                   // The star goes first, so that the button is pressed with a rating already
                   // chosen.
                   Tap(rate->View()->btnRate.Get());
                 },
                 0.5, nullptr, 2});

  out.push_back({"health-bars",
                 [this] {
                   auto bars = Get<HealthBarController>();
                   bars->Show();
                   struct Bar {
                     HealthBarKind kind;
                     float value;
                     Flags flag;
                     const char* name;
                   };
                   const Bar shown[] = {{HealthBarKind::Player, 0.15f, Flags::Eng, "YOU"},
                                        {HealthBarKind::Enemy, 0.6f, Flags::Deu, "Hans"},
                                        {HealthBarKind::MissionTarget, 0.35f, Flags::None, ""},
                                        {HealthBarKind::Enemy, 0.9f, Flags::Jpn, "Aiko"}};
                   // Lays the bars out in two columns and two rows: i % 2 picks x = -180 or 180, i
                   // / 2 picks y = 500 or 320, so the third bar (i = 2) sits at (-180, 320). The
                   // limit must match the number of rows in the table above.
                   for (int i = 0; i < 4; ++i) {
                     int bar = bars->RequestBar(shown[i].kind);
                     bars->SetFlag(bar, shown[i].flag).SetPlayerName(bar, shown[i].name);
                     bars->UpdateBar(bar, shown[i].value,
                                     {-180 + static_cast<float>(i % 2) * 360.0f, 500 - static_cast<float>(i / 2) * 180.0f, 0});
                     _bars.push_back(bar);
                   }
                 },
                 0.6,
                 [this] {
                   auto bars = Get<HealthBarController>();
                   for (int bar : _bars) bars->ReleaseBar(bar);
                   // Emptied so that a bar is not given back twice should the exhibit be opened
                   // again.
                   _bars.clear();
                   bars->Hide();
                 }});

  out.push_back({"flying-coins",
                 [this] { Get<FlyingCoinsController>()->SpawnCoins(14, {0, -100, 0}, {300, 800, 0}); }, 0.7, nullptr,
                 6});

  out.push_back({"flying-labels",
                 [this] {
                   // This label is placed by a point in the world, 20 in front of the camera; the
                   // one below takes screen pixels.
                   Get<FlyingLabelsController>()->SpawnLabel("+ Shield", Ahead(20, -3, 2), "Hint");
                   engine::Vector2 p = At(0.5f, 0.62f);
                   Get<Vantor::FlyingLabelController>()->Show({p.x, p.y, 0}, "+120", "coin");
                 },
                 0.4, nullptr, 2});

  out.push_back({"touch-stick",
                 [this] {
                   auto stick = Get<TouchStickController>();
                   stick->SetEnable(true).SetVisible(true);
                   stick->Show();
                   engine::Input& in = _engine.GetInput();
                   engine::Vector2 p = At(0.35f, 0.3f);
                   in.PressTouch(0, p);
                   // A frame between press and move, so that the stick sees the finger land first
                   // and then drag away from that point. The finger stays down through the picture
                   // and is lifted on closing.
                   _engine.Step();
                   in.MoveTouch(0, p + engine::Vector2(40, 25));
                 },
                 0.5,
                 [this] {
                   engine::Vector2 p = At(0.35f, 0.3f);
                   // Lifts the finger where the drag ended; the step after it lets the stick see
                   // the release before it is hidden.
                   _engine.GetInput().ReleaseTouch(0, p + engine::Vector2(40, 25));
                   _engine.Step();
                   auto stick = Get<TouchStickController>();
                   stick->Hide();
                   stick->SetVisible(false).SetEnable(false);
                 }});

  // Looked up while the list is built: without a pointer manager in the scene the exhibit is left
  // out and the shape has one picture fewer.
  if (auto pointers = _engine.FindFirst<UI::ScreenPointerManager>()) {
    out.push_back({"screen-pointers",
                   [this, pointers] {
                     // Three targets out of sight: left, right and below.
                     for (engine::Vector3 at : {Ahead(30, -60, 5), Ahead(30, 55, -10), Ahead(30, 0, -70)}) {
                       engine::SceneObject& o = _engine.CreateObject("Gallery target");
                       o.GetTransform().SetPosition(at);
                       _targets.emplace_back(&o);
                       pointers->CreatePointer(o.GetTransform());
                     }
                   },
                   0.6,
                   [this, pointers] {
                     // The pointers go before the objects they follow, so that none is left
                     // following a destroyed one.
                     pointers->DeleteAllPointers();
                     for (auto& t : _targets)
                       if (t) engine::Destroy(t.Get());
                     _targets.clear();
                   }});
  }
  return out;
}

/// One shape: a fresh save, the game booted on it and drawn offscreen. -1 when the game did not
/// boot, else the pictures written (with `aOk` false when one failed).
int RunShape(const GalleryOptions& aOptions, const Shape& aShape, bool& aOk) {
  // A folder for each shape, because the exhibits write to the save and one shape's changes must
  // not reach the next.
  std::filesystem::path save = aOptions.save / aShape.name;
  std::error_code ec;
  std::filesystem::create_directories(save, ec);
  // Stays -1 unless a branch below sets it, which is how a failed boot is told from a shape with
  // no pictures.
  int written = -1;
  {
    engine::HeadlessHost host(aOptions.fps, aShape.size);
    engine::EngineOptions eo;
    eo.contentDir = aOptions.content;
    eo.saveDir = save;
    eo.seed = aOptions.seed;
    engine::Engine engine(host, eo);
    std::string error;
    std::unique_ptr<engine::OffscreenGraphics> graphics = engine::OffscreenGraphics::Create(aShape.size, error);
    if (!graphics || !engine::RenderModule::Of(engine).AttachGraphics(graphics.get())) {
      std::fprintf(stderr, "vantor-playtest: no offscreen drawing for the gallery: %s\n", error.c_str());
      // Without drawing the shape counts as failed with 0 pictures, not as a failed boot, so the
      // caller goes on to the next shape.
      aOk = false;
      written = 0;
    } else if (Korvane::BootGame(engine)) {
      Gallery gallery(host, engine, *graphics, aOptions.dir, aShape.name);
      gallery.Run();
      written = gallery.Written();
      // Joined with the earlier result, so that a good shape cannot hide a bad one before it.
      aOk = aOk && gallery.Ok();
      // The graphics are declared after the engine and so destroyed before it; the render module
      // must let go of them first or it would be left with a dangling pointer.
      engine::RenderModule::Of(engine).AttachGraphics(nullptr);
    }
  }
  return written;
}

}  // namespace

// Returns 0 when every picture was written and no error was logged, 1 when the folder cannot be
// made, a picture or the drawing failed or an error was logged, and 2 as soon as the game does not
// boot at some shape; the shapes after it are then skipped and no summary is sent.
int RunGallery(const GalleryOptions& aOptions) {
  std::error_code ec;
  std::filesystem::create_directories(aOptions.dir, ec);
  // Asks whether the folder is there instead of trusting the call above, which also returns false
  // when it already existed.
  if (!std::filesystem::is_directory(aOptions.dir, ec)) {
    std::fprintf(stderr, "vantor-playtest: the gallery folder %s cannot be made\n", aOptions.dir.string().c_str());
    return 1;
  }
  bool ok = true;
  int pictures = 0;
  for (const Shape& shape : kShapes) {
    int written = RunShape(aOptions, shape, ok);
    if (written < 0) return 2;
    pictures += written;
  }
  engine::Log::Counts counts = engine::Log::GetCounts();
  Emit({{"event", "summary"}, {"pictures", pictures}, {"errors", counts.errors}, {"warnings", counts.warnings}});
  // An error logged by the game itself fails the run too: all pictures written but 2 errors logged
  // gives 1. Warnings are only reported.
  return ok && counts.errors == 0 ? 0 : 1;
}

}  // namespace vantor::playtest
