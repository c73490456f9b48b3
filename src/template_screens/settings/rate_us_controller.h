#pragma once
// The controller of the rate-us popup. A showing starts with no star selected and the maybe-later
// button hidden for 2.5 s; a tap on star k selects stars 0 to k. Rating with no star asks for one
// through a toast; rating with n stars floats up the smiley of n, logs the rating (nothing stores
// it and no store page opens) and closes the popup 1.25 s later as maybe later does, whose one-shot
// next callback runs 0.25 s after the popup starts to hide. Everything follows game time.

#include <functional>
#include <memory>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/settings/rate_us_view.h"

namespace Zarnhold::Core {
template <class...>
class DelayedCall;
}

namespace Korvane {

class Game;

class RateUsController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/RateUsView/RateUsView";
  static void Describe(engine::Fields<RateUsController>& f);

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;
  RateUsController& OnNext(std::function<void()> aCallback);

  const engine::Ref<RateUsView>& View() const { return _view; }
  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }

 private:
  void AddHandlers();
  void RemoveHandlers();
  void RateHandler(int aStars);
  void MaybeLaterHandler();
  void StarClickHandler(int aIndex);
  void KillMaybeLaterCall();

  engine::Ref<RateUsView> _view;
  bool _isHasHandlers = false;
  std::function<void()> _nextCallback;
  std::shared_ptr<Zarnhold::Core::DelayedCall<>> _maybeLaterCall;
  engine::Ref<Game> _game;
};

}  // namespace Korvane
