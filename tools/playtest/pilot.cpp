/*
 * Gives pilots their sight and touch. Each frame Act first lifts the fingers that tapped on the
 * frame before, then lets Decide look at the screens and touch again. The screen checks and button
 * getters look everything up afresh through the Menu, Press narrows a button down to a point that
 * can be touched, and Tap, TapSecond and DragTo send touches to the engine's input. The first
 * finger serves both taps and drags, and the flags keep it from doing both at once.
 */
#include "pilot.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "gameplay/flow/game_manager.h"
#include "screens/fail/fail_controller.h"
#include "screens/fail/fail_view.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/main_menu/upgrade_button.h"
#include "screens/win/win_controller.h"
#include "screens/win/win_view.h"

namespace vantor::playtest {

namespace {

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

template <class T>
std::shared_ptr<T> Controller() {
  // Looked up on each call and not kept, so a controller that does not exist yet just gives null,
  // which the callers test for.
  std::shared_ptr<Korvane::Menu> menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  return menu ? menu->Get<T>() : nullptr;
}

template <class View>
bool Settled(const engine::Ref<View>& view) {
  return view && view->IsActiveAndEnabled() && view->IsVisible();
}

}  // namespace

void Pilot::Act() {
  // The release must come before Decide: Tap and DragTo refuse to use the first finger while its
  // tap is still down.
  engine::Input& input = _engine.GetInput();
  // What was tapped on the last frame comes up again, as a finger does after a press.
  if (_tapDown) {
    input.ReleaseTouch(kFirstFinger, _tapAt);
    _tapDown = false;
  }
  if (_secondDown) {
    input.ReleaseTouch(kSecondFinger, _secondAt);
    _secondDown = false;
  }
  Decide();
}

double Pilot::Now() const { return engine::Time::RealtimeSinceStartup(); }

engine::Vector2 Pilot::ScreenSize() const { return engine::Screen::Size(); }

bool Pilot::OnTop(const engine::SceneObject& object, engine::Vector2 px) const {
  // Only the front hit counts. Walking up its parents lets a label inside a button count as the
  // button, while a popup covering the button leads up another branch and gives false.
  std::vector<engine::SceneObject*> hits = engine::EventSystem::Current().RaycastAll(px);
  if (hits.empty()) return false;
  for (const engine::SceneObject* o = hits.front(); o; o = o->Parent())
    if (o == &object) return true;
  return false;
}

std::optional<engine::Vector2> Pilot::Pressable(const engine::Ref<engine::Button>& button) const {
  // A null button is accepted and gives none, so the getters below can be passed straight to
  // Press.
  if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
  engine::Ref<engine::RectTransform> rect = button->Owner().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  rect->Sync();
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and (300,
  // 260) give (200, 230). World coordinates are used directly as screen pixels.
  engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  engine::Vector2 screen = ScreenSize();
  // The far edges are outside: on a screen 414 wide, x may be 0 up to but not including 414.
  if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return std::nullopt;
  if (!OnTop(button->Owner(), centre)) return std::nullopt;
  return centre;
}

bool Pilot::MainMenuUp() const {
  auto menu = Controller<Vantor::MainMenuController>();
  return menu && Settled(menu->View());
}

bool Pilot::WinScreenUp() const {
  auto win = Controller<Korvane::UI::WinController>();
  return win && Settled(win->View());
}

bool Pilot::FailScreenUp() const {
  auto fail = Controller<Korvane::UI::FailController>();
  return fail && Settled(fail->View());
}

bool Pilot::Playing() const {
  engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
  return hub && hub->levelStarted() && !hub->gameOver();
}

// This and the other button getters return the button even while its screen is hidden; Pressable
// is what refuses one that cannot be touched.
engine::Ref<engine::Button> Pilot::PlayButton() const {
  auto menu = Controller<Vantor::MainMenuController>();
  return menu && menu->View() ? menu->View()->playButton : engine::Ref<engine::Button>();
}

std::vector<engine::Ref<engine::Button>> Pilot::UpgradeButtons() const {
  std::vector<engine::Ref<engine::Button>> buttons;
  auto menu = Controller<Vantor::MainMenuController>();
  if (!menu || !menu->View()) return buttons;
  // Empty entries are left out, so a position in the result need not match the position in the
  // view's list.
  for (const auto& upgrade : menu->View()->upgradeButtons)
    if (upgrade) buttons.push_back(upgrade->button);
  return buttons;
}

engine::Ref<engine::Button> Pilot::ClaimButton() const {
  auto win = Controller<Korvane::UI::WinController>();
  return win && win->View() ? win->View()->claimButton : engine::Ref<engine::Button>();
}

engine::Ref<engine::Button> Pilot::NoThanksButton() const {
  auto win = Controller<Korvane::UI::WinController>();
  return win && win->View() ? win->View()->noThanksButton : engine::Ref<engine::Button>();
}

engine::Ref<engine::Button> Pilot::ReviveButton() const {
  auto fail = Controller<Korvane::UI::FailController>();
  return fail && fail->View() ? fail->View()->reviveButton : engine::Ref<engine::Button>();
}

engine::Ref<engine::Button> Pilot::FailMenuButton() const {
  auto fail = Controller<Korvane::UI::FailController>();
  return fail && fail->View() ? fail->View()->menuButton : engine::Ref<engine::Button>();
}

bool Pilot::Tap(engine::Vector2 px) {
  // Counted from the last tap that went down, not from refused ones: after a tap at 10.0 s, one at
  // 10.3 s is refused and one at 10.5 s goes through.
  if (Now() - _lastTap < kTapPause || _tapDown) return false;
  // A drag in progress ends first, since the tap uses the same finger.
  Lift();
  _engine.GetInput().PressTouch(kFirstFinger, px);
  _tapDown = true;
  _tapAt = px;
  _lastTap = Now();
  return true;
}

bool Pilot::Press(const engine::Ref<engine::Button>& button) {
  // True only when a finger really went down; a button that cannot be pressed or a tap that comes
  // too soon gives false, and the pilot can try again on a later frame.
  std::optional<engine::Vector2> at = Pressable(button);
  return at && Tap(*at);
}

void Pilot::TapSecond(engine::Vector2 px) {
  // No pause applies to this finger. Act lifts it before each Decide, so only a second call within
  // the same frame is ignored.
  if (_secondDown) return;
  _engine.GetInput().PressTouch(kSecondFinger, px);
  _secondDown = true;
  _secondAt = px;
}

void Pilot::DragTo(engine::Vector2 px) {
  engine::Input& input = _engine.GetInput();
  if (_tapDown) return;  // the tap's finger comes up first
  if (!_fingerDown) {
    input.PressTouch(kFirstFinger, px);
    _fingerDown = true;
  } else {
    input.MoveTouch(kFirstFinger, px);
  }
  // Remembered because Lift has to release the finger at the place where it last was.
  _finger = px;
}

void Pilot::Lift() {
  if (!_fingerDown) return;
  _engine.GetInput().ReleaseTouch(kFirstFinger, _finger);
  _fingerDown = false;
}

}  // namespace vantor::playtest
