/*
 * Builds the view and the invented rows once, then on each Show works out the old and new place,
 * saves the new one and feeds the list through callbacks. The glide starts after a delay, and its
 * end brings up the next button. That button's event leads to NextHandler, which hides the popup
 * and schedules the stored callback.
 */
#include "template_screens/leaderboard/leadboard_controller.h"

#include <algorithm>
#include <string>

#include "common/persistence/save_box.h"
#include "core/framework/utils/zarn_math.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_inject.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/leaderboard/leadboard_row.h"
#include "template_screens/leaderboard/name_generator.h"
#include "template_screens/leaderboard/name_generator_loader.h"

namespace Korvane {

using Zarnhold::Core::ZarnDelayed;
using Zarnhold::Utils::ZarnRandom;

namespace {
constexpr float kNextDelay = 0.25f;
constexpr float kMoveDelay = 0.25f;
constexpr int kDropMin = 100;
constexpr int kDropMax = 200;
}  // namespace

void LeadboardController::Describe(engine::Fields<LeadboardController>& f) {
  f.InjectProperty("Game", &LeadboardController::SetGame);
}

void LeadboardController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  // Injection has to come first, as the view is parented under the injected game's root. The view
  // and the name generator must in turn exist before BuildRows, which leaves flags or names empty
  // without them.
  _view = TemplateScreen::CreateView<LeadboardView>(kViewPath, TemplateScreen::RootOf(_game));
  _gena = NameGeneratorLoader::GetLite();
  BuildRows();
}

void LeadboardController::BuildRows() {
  _leadboardList.clear();
  _leadboardList.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    std::string flag = _view ? _view->GetRandomFlag() : std::string();
    std::string name = _gena ? _gena->GetName() : std::string();
    _leadboardList.push_back({std::move(name), std::move(flag), i});
  }
}

void LeadboardController::RemovedFromEngine() {
  RemoveHandlers();
  TemplateScreen::DestroyView(_view);
}

LeadboardController& LeadboardController::SetRange(int aFrom, int aTo) {
  // The step is drawn here, not in Show, so further showings repeat the same step until SetRange
  // is called again.
  _placeRange = ZarnRandom::Range(aFrom, aTo);
  return *this;
}

LeadboardController& LeadboardController::OnNext(std::function<void()> aCallback) {
  _nextCallback = std::move(aCallback);
  return *this;
}

void LeadboardController::Show() {
  AddHandlers();
  SaveBox box = SaveBoxLoader::Load();
  int currentPlace = box.leadboardPlace;
  // The zone starts at place 990, rank 10: a saved 995 with a drop of 150 becomes 845, rank 155.
  if (currentPlace >= kRows - kTopZone) currentPlace -= ZarnRandom::Range(kDropMin, kDropMax);
  // The board has no rows outside 0 .. 999: a place beyond them would show no row and a rank below 1.
  currentPlace = std::clamp(currentPlace, 0, kRows - 1);
  // Place 985 with a step of 40 stops at 999, rank 1. It is saved before anything moves, so
  // closing the popup early does not lose it.
  box.leadboardPlace = std::clamp(currentPlace + _placeRange, 0, kRows - 1);
  SaveBoxLoader::Write(box);
  if (!_view) return;

  int newPlace = box.leadboardPlace;
  engine::Ref<LeadboardView> view = _view;
  if (LeadboardList* list = _view->list.Get()) {
    list->OnQuantity = [] { return kRows; };
    list->OnRequestData = [this, view, newPlace](int aIndex) -> LeadboardList::Row {
      // The player stands in for the invented entry at the new place; the stored board itself is
      // unchanged.
      if (aIndex == newPlace) return {kPlayerName, view ? view->GetLocationFlag() : std::string(), newPlace};
      if (aIndex >= 0 && aIndex < static_cast<int>(_leadboardList.size())) return _leadboardList[static_cast<size_t>(aIndex)];
      return {};
    };
  }
  ZarnDelayed::Call(kMoveDelay, [view, currentPlace, newPlace] {
    // The view can be gone by the time the delay ends, so it is tested again.
    if (!view || !view->list) return;
    engine::Ref<LeadboardList> list = view->list;
    if (engine::Ref<LeadboardRow> row = list->currentRow) {
      if (row->sprFlag) row->sprFlag->SetSpriteName(view->GetLocationFlag());
      if (row->lblName) row->lblName->SetText(kPlayerName);
      if (row->lblPlace) row->lblPlace->SetText("#" + std::to_string(kRows - currentPlace));
    }
    // UpdateContent resets the offset and the move indices, so it must run before ToPlace sets
    // them.
    list->UpdateContent();
    list->ToPlace(currentPlace, newPlace);
    list->OnCompleteAnimation([view] {
      if (view) view->ShowNextButton(true);
    });
  });
  _view->Show();
}

void LeadboardController::Hide() {
  RemoveHandlers();
  if (_view) _view->Hide();
}

void LeadboardController::AddHandlers() {
  // The flag keeps repeated showings down to one subscription. Without a view it stays false, so a
  // later call can still subscribe.
  if (_isHasHandlers || !_view) return;
  _isHasHandlers = true;
  _view->EventNext.Add(this, &LeadboardController::NextHandler);
}

void LeadboardController::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (_view) _view->EventNext.Remove(this, &LeadboardController::NextHandler);
}

void LeadboardController::NextHandler() {
  // Unsubscribing first keeps a second tap from scheduling the callback twice; the call inside
  // Hide then finds the flag clear and returns.
  RemoveHandlers();
  if (_view) _view->ShowNextButton(false);
  Hide();
  ZarnDelayed::Call(kNextDelay, [this] { TemplateScreen::RunOnce(_nextCallback); });
}

}  // namespace Korvane
