/*
 * Hands out health bars by index from a pool that grows when no bar is free. A bar's active state
 * is its taken mark: a request looks for an inactive bar before making another, and a release
 * deactivates the bar. Per-bar calls resolve their index through one bounds-checked getter, which
 * also rejects the -1 of a failed request. The view itself fades through a single tween handle.
 */
#include "template_screens/hud/health_bar_view.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/tween_extensions.h"

namespace Korvane {

void HealthBarView::Describe(engine::Fields<HealthBarView>& f) {
  f.Edit("healthBarItemTemplate", &HealthBarView::healthBarItemTemplate)
      .Edit("container", &HealthBarView::container)
      .Edit("hideThenFull", &HealthBarView::hideThenFull);
}

engine::Ref<HealthBarItem> HealthBarView::Bar(int aBarIndex) const {
  if (aBarIndex < 0 || aBarIndex >= static_cast<int>(_healthBars.size())) return {};
  return _healthBars[static_cast<size_t>(aBarIndex)];
}

void HealthBarView::Show() {
  SetActive(true);
  // Killing the tween also drops a pending hide's deactivation, which would otherwise switch the
  // view off again mid-show.
  _tweenAlpha.Kill();
  if (Widget()) _tweenAlpha = WidgetTweenExtension::DoAlpha(*Widget(), 0, 1, 0.25f);
}

void HealthBarView::Hide() {
  _tweenAlpha.Kill();
  // Without a widget there is no fade and no completion, so the view stays active.
  if (!Widget()) return;
  engine::Ref<HealthBarView> self(this);
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*Widget(), 0, 0.25f).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

engine::Ref<HealthBarItem> HealthBarView::MakeBar() {
  if (!healthBarItemTemplate) return {};
  engine::Transform* parent = container ? container.Get() : &GetTransform();
  engine::SceneObject& made = engine::Instantiate(*healthBarItemTemplate, parent, false);
  auto bar = made.GetComponent<HealthBarItem>();
  if (!bar) {
    engine::Log::Error("[HealthBarView] The bar template `" + healthBarItemTemplate->Name() +
                       "` has no Korvane::HealthBarItem");
    engine::Destroy(&made);
    return {};
  }
  // Appending leaves earlier indices unchanged and lets RequestBar use size - 1 as the new bar's
  // index.
  _healthBars.push_back(bar);
  return bar;
}

// The lowest inactive index wins: with three bars and only index 1 inactive it returns 1; with all
// three active it makes a fourth and returns 3. Value and position are left to the caller.
int HealthBarView::RequestBar(HealthBarKind aKind) {
  for (size_t i = 0; i < _healthBars.size(); ++i) {
    HealthBarItem* bar = _healthBars[i].Get();
    if (!bar || bar->Active()) continue;
    bar->SetActive(true);
    bar->SetFlag(Flags::None);
    bar->SetName("");
    bar->SetKind(aKind);
    return static_cast<int>(i);
  }
  engine::Ref<HealthBarItem> bar = MakeBar();
  if (!bar) return -1;
  bar->SetKind(aKind);
  bar->SetName("");
  bar->SetFlag(Flags::None);
  return static_cast<int>(_healthBars.size()) - 1;
}

void HealthBarView::UpdateBar(int aBarIndex, float aValue, engine::Vector3 aPosition) {
  engine::Ref<HealthBarItem> bar = Bar(aBarIndex);
  if (!bar) return;
  bar->SetPosition(aPosition);
  if (aValue != bar->Value()) bar->SetValue(aValue);
  // Full is the bar's maximum (1 unless set otherwise).
  if (hideThenFull && bar->Widget()) bar->Widget()->SetAlpha(aValue < bar->MaxValue() ? 1.0f : 0.0f);
}

void HealthBarView::SetPosition(int aBarIndex, engine::Vector3 aPosition) {
  if (auto bar = Bar(aBarIndex)) bar->SetPosition(aPosition);
}

void HealthBarView::SetValue(int aBarIndex, float aValue) {
  engine::Ref<HealthBarItem> bar = Bar(aBarIndex);
  if (bar && aValue != bar->Value()) bar->SetValue(aValue);
}

void HealthBarView::ReleaseBar(int aBarIndex) {
  engine::Ref<HealthBarItem> bar = Bar(aBarIndex);
  if (!bar) return;
  bar->SetActive(false);
  // RequestBar does not reset the scale, so it is restored here for the next user.
  bar->SetScale(1);
}

void HealthBarView::ReleaseAllBars() {
  for (size_t i = 0; i < _healthBars.size(); ++i) ReleaseBar(static_cast<int>(i));
}

void HealthBarView::SetVisible(int aBarIndex, bool aValue) {
  if (auto bar = Bar(aBarIndex)) bar->Owner().SetActive(aValue);
}

void HealthBarView::SetFlag(int aBarIndex, Flags aFlag) {
  if (auto bar = Bar(aBarIndex)) bar->SetFlag(aFlag);
}

void HealthBarView::SetPlayerName(int aBarIndex, const std::string& aName) {
  if (auto bar = Bar(aBarIndex)) bar->SetName(aName);
}

void HealthBarView::SetScale(int aBarIndex, float aValue) {
  if (auto bar = Bar(aBarIndex)) bar->SetScale(aValue);
}

}  // namespace Korvane
