/*
 * Connects the settings popup to the stored settings. Show loads them into `_saveBox` and puts the
 * two flags on the toggles; a toggle click flips a flag in that copy, updates the toggle, writes
 * the copy and announces the change. The popup leaves either through close, which runs the OnNext
 * callback after a delay, or through the rate-us button, which brings the settings back when
 * rate-us ends.
 */
#include "template_screens/settings/settings_controller.h"

#include "core/app/menu.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/settings/build_version.h"
#include "template_screens/settings/rate_us_controller.h"
#include "template_screens/settings/settings_toggle.h"

#ifndef VANTOR_VERSION
// Stands in when the build does not define the macro; the version line then begins with "Ver
// 0.0.0".
#define VANTOR_VERSION "0.0.0"
#endif

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

namespace {
constexpr float kNextDelay = 0.25f;
}  // namespace

void SettingsController::Describe(engine::Fields<SettingsController>& f) {
  f.InjectProperty("Game", &SettingsController::SetGame);
}

void SettingsController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<SettingsView>(kViewPath, TemplateScreen::RootOf(_game));
}

void SettingsController::RemovedFromEngine() {
  RemoveHandlers();
  TemplateScreen::DestroyView(_view);
  _saveBox = SaveBox{};
}

std::string SettingsController::ApplicationVersion() { return VANTOR_VERSION; }

std::string SettingsController::VersionLine() {
  // The cast gives null both for a null resource and for an asset of another type, and the build
  // is then shown as "?". An asset with its default value gives "(build 0)".
  auto* build = dynamic_cast<BuildVersion*>(engine::Engine::Current().GetContent().LoadResource(BuildVersion::kResourcePath));
  return "Ver " + ApplicationVersion() + " (build " + (build ? build->value : std::string("?")) + ")";
}

void SettingsController::Show() {
  AddHandlers();
  // The toggle handlers write this whole copy back, so it is loaded again on every showing, before
  // the player can click.
  _saveBox = SaveBoxLoader::Load();
  if (!_view) return;
  if (_view->toggleSounds) _view->toggleSounds->SetValueNow(_saveBox.enableSounds);
  if (_view->toggleVibro) _view->toggleVibro->SetValueNow(_saveBox.enableVibro);
  _view->SetVersion(VersionLine());
  _view->Show();
}

void SettingsController::Hide() {
  RemoveHandlers();
  if (_view) _view->Hide();
}

SettingsController& SettingsController::OnNext(std::function<void()> aCallback) {
  _nextCallback = std::move(aCallback);
  return *this;
}

void SettingsController::AddHandlers() {
  if (_isHasHandlers || !_view) return;
  _isHasHandlers = true;
  _view->EventClose.Add(this, &SettingsController::CloseHandler);
  _view->EventRateUs.Add(this, &SettingsController::RateUsHandler);
  _view->EventToggleSounds.Add(this, &SettingsController::ToggleSoundsHandler);
  _view->EventToggleVibro.Add(this, &SettingsController::ToggleVibroHandler);
}

void SettingsController::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (!_view) return;
  _view->EventClose.Remove(this, &SettingsController::CloseHandler);
  _view->EventRateUs.Remove(this, &SettingsController::RateUsHandler);
  _view->EventToggleSounds.Remove(this, &SettingsController::ToggleSoundsHandler);
  _view->EventToggleVibro.Remove(this, &SettingsController::ToggleVibroHandler);
}

void SettingsController::ToggleSoundsHandler(SettingsToggle& aToggle) {
  // The flag in `_saveBox` decides, not the toggle's own state: true becomes false here, and the
  // toggle is then told to show false.
  _saveBox.enableSounds = !_saveBox.enableSounds;
  aToggle.SetValue(_saveBox.enableSounds);
  // Written before the event is raised, so a listener that loads the settings finds the new value.
  SaveBoxLoader::Write(_saveBox);
  EventSettingsChanged.Raise();
}

void SettingsController::ToggleVibroHandler(SettingsToggle& aToggle) {
  _saveBox.enableVibro = !_saveBox.enableVibro;
  aToggle.SetValue(_saveBox.enableVibro);
  SaveBoxLoader::Write(_saveBox);
  // The event carries no argument and serves both toggles, so a listener has to read the settings
  // to learn what changed.
  EventSettingsChanged.Raise();
}

void SettingsController::CloseHandler() {
  // Unsubscribed at once, so a second close click cannot queue a second callback; the removal
  // inside Hide then does nothing.
  RemoveHandlers();
  Hide();
  Zarnhold::Core::ZarnDelayed::Call(kNextDelay, [this] { TemplateScreen::RunOnce(_nextCallback); });
}

void SettingsController::RateUsHandler() {
  // `_nextCallback` is not run on this path. It stays stored while rate-us is up and runs when the
  // player later closes the reopened settings.
  Hide();
  auto menu = ZarnEngine::Get<Menu>();
  auto rateUs = menu ? menu->Get<RateUsController>() : nullptr;
  if (!rateUs) return;
  // The callback is set before Show, and it replaces one that rate-us may still hold from another
  // caller.
  rateUs
      ->OnNext([] {
        // Looked up again when rate-us closes: the Menu is the one of that moment.
        if (auto m = ZarnEngine::Get<Menu>())
          if (auto settings = m->Get<SettingsController>()) settings->Show();
      })
      .Show();
}

}  // namespace Korvane
