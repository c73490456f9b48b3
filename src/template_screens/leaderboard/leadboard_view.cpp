/*
 * Opens and closes the leaderboard popup through a shared animator and picks flag sprites from a
 * table. OnCreate hands the animator its widgets, which has to happen before Show or Hide. The
 * click handler is attached from Show until Hide, tracked by one flag, and passes clicks on to
 * EventNext.
 */
#include "template_screens/leaderboard/leadboard_view.h"

#include "core/framework/utils/zarn_enum.h"
#include "core/framework/utils/zarn_math.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "engine/scene/host.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/resize_screen_handler.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/leaderboard/leadboard_list.h"

namespace Korvane {

namespace {
/// The background's alpha, the panel's delay and the background's hide delay; game time. Without a
/// top bar, the hide switches the view off once the background has faded.
constexpr PopupTiming kTiming{0.75f, 0.25f, 0.25f, false, true};
}  // namespace

void LeadboardView::FlagItem::Describe(engine::Fields<FlagItem>& f) {
  f.Edit("language", &FlagItem::language).Edit("spriteName", &FlagItem::spriteName);
}

void LeadboardView::Describe(engine::Fields<LeadboardView>& f) {
  f.Edit("center", &LeadboardView::center)
      .Edit("fade", &LeadboardView::fade)
      .Edit("popup", &LeadboardView::popup)
      .Edit("list", &LeadboardView::list)
      .Edit("availableFlags", &LeadboardView::availableFlags)
      .Edit("btnNext", &LeadboardView::btnNext);
  f.InjectProperty("ResizeScreenHandler", &LeadboardView::SetResizeScreenHandler);
}

void LeadboardView::OnCreate() {
  Initialize();
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _animator.background = fade;
  _animator.popup = popup;
}

void LeadboardView::OnDestroy() {
  RemoveHandlers();
  _animator.Kill();
}

LeadboardView& LeadboardView::Show() {
  AddHandlers();
  SetActive(true);
  // The next button starts each showing switched off; killing its tween first stops an unfinished
  // animation from an earlier showing.
  _tweenNext.Kill();
  if (btnNext) btnNext->SetActive(false);
  _animator.Show(*this, kTiming);
  return *this;
}

LeadboardView& LeadboardView::Hide() {
  // Detached before the animation starts, so clicks while the popup closes raise nothing.
  RemoveHandlers();
  _animator.Hide(*this, kTiming);
  return *this;
}

void LeadboardView::ShowNextButton(bool aShow) {
  if (btnNext) PopupAnimator::ShowButton(*btnNext, aShow, _tweenNext);
}

std::string LeadboardView::GetRandomFlag() const {
  if (availableFlags.empty()) return {};
  // The upper bound is a valid index, hence the size minus one: 12 entries ask for 0 to 11. The
  // empty check above keeps the bound from becoming -1.
  int i = Zarnhold::Utils::ZarnRandom::Range(0, static_cast<int>(availableFlags.size()) - 1);
  return availableFlags[static_cast<size_t>(i)].spriteName;
}

LanguageFlag LeadboardView::LanguageOf(const std::string& aSystemLanguage) {
  std::string name = aSystemLanguage;
  // The three Chinese names share one enum entry, whose name differs from all of them. A name
  // outside the enum, such as Italian, falls back to English.
  if (name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional") name = "ChineseSimp";
  return Zarnhold::Utils::ZarnEnum<LanguageFlag>::Parse(name, LanguageFlag::English);
}

std::string LeadboardView::GetLocationFlag() const {
  if (availableFlags.empty()) return {};
  LanguageFlag language = LanguageOf(engine::Engine::Current().GetHost().SystemLanguage());
  // The first match wins if a language is listed twice. For Italian the search is for English, and
  // the first entry serves only when the table has no English one.
  for (const FlagItem& item : availableFlags)
    if (item.language == language) return item.spriteName;
  return availableFlags.front().spriteName;
}

void LeadboardView::AddHandlers() {
  // Keeps a repeated Show from adding the handler twice, so that one removal is enough.
  if (_isHasHandlers) return;
  _isHasHandlers = true;
  if (btnNext) btnNext->EventClick.Add(this, &LeadboardView::NextClickHandler);
}

void LeadboardView::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (btnNext) btnNext->EventClick.Remove(this, &LeadboardView::NextClickHandler);
}

void LeadboardView::NextClickHandler() {
  if (!EventNext.Empty()) EventNext.Raise();
}

}  // namespace Korvane
