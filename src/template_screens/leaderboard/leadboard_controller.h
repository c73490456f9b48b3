#pragma once
// The controller of the generated leaderboard: a thousand invented players, made once at start-up
// from the name lists and the view's flags, and the player's own row ("YOU") at the place saved in
// the player record. A showing moves the saved place on by the range set (a place near the top
// first drops by 100 to 200), saves it, and lets the player's row glide from the old rank to the
// new one; next closes the popup and runs the one-shot callback 0.25 s later.

#include <functional>
#include <memory>
#include <vector>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/leaderboard/leadboard_list.h"
#include "template_screens/leaderboard/leadboard_view.h"

namespace Korvane {

class Game;

class NameGenerator;

class LeadboardController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/LeadboardView/LeadboardView";
  /// Rows of the board; index i is rank kRows - i.
  static constexpr int kRows = 1000;
  /// A saved place at or above kRows - kTopZone drops before it is shown.
  static constexpr int kTopZone = 10;
  static constexpr const char* kPlayerName = "YOU";
  static void Describe(engine::Fields<LeadboardController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;
  /// The next showing moves the saved place by ZarnRandom::Range(aFrom, aTo).
  LeadboardController& SetRange(int aFrom, int aTo);
  LeadboardController& OnNext(std::function<void()> aCallback);

  const engine::Ref<LeadboardView>& View() const { return _view; }
  const std::vector<LeadboardList::Row>& Board() const { return _leadboardList; }
  int PlaceRange() const { return _placeRange; }

  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  void AddHandlers();
  void RemoveHandlers();
  void NextHandler();
  void BuildRows();

  engine::Ref<LeadboardView> _view;
  bool _isHasHandlers = false;
  std::shared_ptr<NameGenerator> _gena;
  std::vector<LeadboardList::Row> _leadboardList;
  int _placeRange = 0;
  std::function<void()> _nextCallback;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
