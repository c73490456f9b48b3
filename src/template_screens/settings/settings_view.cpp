/*
 * Passes the taps on the popup's buttons and switches on as the view's own events, so that a
 * listener needs to know only the view and not its widgets. Opening and closing are left to the
 * popup base class, and SubscribeButtons ties the four private handlers to the widgets or unties
 * them.
 */
#include "template_screens/settings/settings_view.h"

#include "engine/widgets/label_widget.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/settings/settings_toggle.h"

namespace Korvane {

void SettingsView::Describe(engine::Fields<SettingsView>& f) {
  f.Edit("lblVersion", &SettingsView::lblVersion)
      .Edit("btnClose", &SettingsView::btnClose)
      .Edit("btnRateUs", &SettingsView::btnRateUs)
      .Edit("toggleSounds", &SettingsView::toggleSounds)
      .Edit("toggleVibro", &SettingsView::toggleVibro);
}

SettingsView& SettingsView::Show() {
  // Set before the popup opens, so that the close button shows and takes taps whatever state it
  // was left in.
  if (btnClose) {
    btnClose->SetAlpha(1);
    btnClose->SetActive(true);
  }
  ShowPopup();
  return *this;
}

SettingsView& SettingsView::Hide() {
  HidePopup();
  return *this;
}

void SettingsView::SetVersion(const std::string& aValue) {
  if (lblVersion) lblVersion->SetText(aValue);
}

// The two branches mirror each other: a widget added to one needs its line in the other, or its
// handler stays attached after unsubscribing.
void SettingsView::SubscribeButtons(bool aSubscribe) {
  if (aSubscribe) {
    if (btnClose) btnClose->EventClick.Add(this, &SettingsView::CloseClickHandler);
    if (btnRateUs) btnRateUs->EventClick.Add(this, &SettingsView::RateUsClickHandler);
    if (toggleSounds) toggleSounds->EventChange.Add(this, &SettingsView::SoundsChangeHandler);
    if (toggleVibro) toggleVibro->EventChange.Add(this, &SettingsView::VibroChangeHandler);
  } else {
    if (btnClose) btnClose->EventClick.Remove(this, &SettingsView::CloseClickHandler);
    if (btnRateUs) btnRateUs->EventClick.Remove(this, &SettingsView::RateUsClickHandler);
    if (toggleSounds) toggleSounds->EventChange.Remove(this, &SettingsView::SoundsChangeHandler);
    if (toggleVibro) toggleVibro->EventChange.Remove(this, &SettingsView::VibroChangeHandler);
  }
}

void SettingsView::CloseClickHandler() {
  if (!EventClose.Empty()) EventClose.Raise();
}

void SettingsView::RateUsClickHandler() {
  if (!EventRateUs.Empty()) EventRateUs.Raise();
}

// The switch goes along with the event because the tap has not changed its value: the listener
// needs it to set the new one.
void SettingsView::SoundsChangeHandler(SettingsToggle& aToggle) {
  if (!EventToggleSounds.Empty()) EventToggleSounds.Raise(aToggle);
}

void SettingsView::VibroChangeHandler(SettingsToggle& aToggle) {
  if (!EventToggleVibro.Empty()) EventToggleVibro.Raise(aToggle);
}

}  // namespace Korvane
