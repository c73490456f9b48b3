/*
 * Drives one showing of the rate-us popup, from Show to the callback set by OnNext. Show
 * subscribes to the view and its stars and schedules the late button; a star tap repaints the
 * selection; a valid rating or a maybe-later click ends in MaybeLaterHandler, which hides the
 * popup and runs the callback after a delay. `_isHasHandlers` keeps the subscriptions single
 * across repeated shows.
 */
#include "template_screens/settings/rate_us_controller.h"

#include <string>

#include "common/log/a_debug.h"
#include "core/app/menu.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/settings/star_button.h"

namespace Korvane {

using Zarnhold::Core::ZarnDelayed;
using Zarnhold::Core::ZarnEngine;

namespace {
constexpr const char* kSender = "[RateUsController]";
constexpr float kMaybeLaterDelay = 2.5f;
constexpr float kRatedPause = 1.25f;
constexpr float kNextDelay = 0.25f;
constexpr const char* kNoStar = "Tap on a star to rate us :)";
}  // namespace

void RateUsController::Describe(engine::Fields<RateUsController>& f) {
  f.InjectProperty("Game", &RateUsController::SetGame);
}

void RateUsController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<RateUsView>(kViewPath, TemplateScreen::RootOf(_game));
}

void RateUsController::RemovedFromEngine() {
  KillMaybeLaterCall();
  RemoveHandlers();
  TemplateScreen::DestroyView(_view);
}

RateUsController& RateUsController::OnNext(std::function<void()> aCallback) {
  // Replaces a callback that has not run yet.
  _nextCallback = std::move(aCallback);
  return *this;
}

void RateUsController::KillMaybeLaterCall() {
  if (_maybeLaterCall) _maybeLaterCall->Kill();
  _maybeLaterCall.reset();
}

void RateUsController::Show() {
  AddHandlers();
  if (!_view) return;
  _view->Reset();
  _view->ShowMaybeLaterButton(false);
  // A reveal left over from an earlier showing would come too soon in this one.
  KillMaybeLaterCall();
  _maybeLaterCall = ZarnDelayed::Call(kMaybeLaterDelay, [this] {
    _maybeLaterCall.reset();
    if (_view) _view->ShowMaybeLaterButton(true);
  });
  _view->Show();
}

void RateUsController::Hide() {
  RemoveHandlers();
  if (_view) _view->Hide();
}

void RateUsController::AddHandlers() {
  if (_isHasHandlers || !_view) return;
  _isHasHandlers = true;
  _view->EventRate.Add(this, &RateUsController::RateHandler);
  _view->EventMaybeLater.Add(this, &RateUsController::MaybeLaterHandler);
  // The view fills its star list at creation and leaves it alone afterwards, so RemoveHandlers
  // meets the same stars.
  for (auto& star : _view->Stars())
    if (star) star->EventClick.Add(this, &RateUsController::StarClickHandler);
}

void RateUsController::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (!_view) return;
  _view->EventRate.Remove(this, &RateUsController::RateHandler);
  _view->EventMaybeLater.Remove(this, &RateUsController::MaybeLaterHandler);
  for (auto& star : _view->Stars())
    if (star) star->EventClick.Remove(this, &RateUsController::StarClickHandler);
}

void RateUsController::StarClickHandler(int aIndex) {
  if (!_view) return;
  // Sets every star, not just the tapped one, so a lower tap reduces the choice: index 2 selects
  // 0, 1 and 2 and clears 3 and 4.
  for (auto& star : _view->Stars())
    if (star) star->SetActivity(star->Index <= aIndex);
}

void RateUsController::RateHandler(int aStars) {
  if (aStars <= 0) {
    if (auto menu = ZarnEngine::Get<Menu>())
      if (auto toast = menu->Get<PopupNotifyController>()) {
        toast->SetDescription(kNoStar);
        toast->Show();
      }
    // The subscriptions stay in place on this path, so the player can pick a star and press rate
    // again.
    return;
  }
  // A reveal still pending could fire during the pause: rating 1.5 s after the show closes the
  // popup at 2.75 s, and the button would appear at 2.5 s.
  KillMaybeLaterCall();
  // The popup stays up for the pause, and a second press of rate would spawn another smiley and
  // queue another close.
  RemoveHandlers();
  if (_view) _view->SpawnSmile(aStars);
  ZarnDelayed::Call(kRatedPause, [this, aStars] {
    ADebug::Log("Set rating " + std::to_string(aStars), kSender);
    ADebug::Warning("System rating popup is not implemented yet!", kSender);
    MaybeLaterHandler();
  });
}

void RateUsController::MaybeLaterHandler() {
  RemoveHandlers();
  Hide();
  // `_nextCallback` is read when the delay ends, so an OnNext made within those 0.25 s decides
  // what runs.
  ZarnDelayed::Call(kNextDelay, [this] { TemplateScreen::RunOnce(_nextCallback); });
}

}  // namespace Korvane
