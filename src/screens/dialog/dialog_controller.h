#pragma once
// The screen controller of the template's message box, made at start-up and hidden; the game does
// not open it. Callers configure the dialog by chained setters (title, icon, texts, action buttons
// with one-shot callbacks) and show it. A press of an action button hides the dialog first and then
// runs that button's callback once; the close button raises EventClose and hides it.

#include <functional>
#include <string>

#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Korvane {
class Game;
}

namespace Korvane::UI {

class DialogView;

class DialogController : public IController, public Zarnhold::Core::ISystem {
 public:
  static void Describe(engine::Fields<DialogController>& f);
  static constexpr const char* kViewPath = "UI/DialogView/DialogView";

  engine::Event<> EventClose;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override { Show(false); }
  void Hide() override { Hide(false); }
  void Show(bool instant);
  /// Only once the dialog is fully shown: a hide while it is still showing does nothing.
  void Hide(bool instant);

  /// Shown or showing.
  bool IsVisible() const;

  DialogController& Reset();
  DialogController& ShowCloseButton(bool visible);
  DialogController& SetTitleText(const std::string& text);
  DialogController& SetIcon(const std::string& sprite);
  DialogController& SetDialogText(const std::string& text);
  DialogController& SetIconWithText(const std::string& sprite, const std::string& text);
  DialogController& SetDescription(const std::string& text);
  /// Caption, one-shot callback and icon sprite (none: "") of an action button, which is shown.
  DialogController& SetButton1(const std::string& text, std::function<void()> callback, const std::string& icon = {});
  DialogController& SetButton2(const std::string& text, std::function<void()> callback, const std::string& icon = {});
  DialogController& UpdateButton1Text(const std::string& text);

  engine::Ref<DialogView> View() const { return _view; }

 private:
  void CloseHandler();
  void Button1ClickHandler();
  void Button2ClickHandler();

  engine::Ref<DialogView> _view;
  engine::Ref<Korvane::Game> _game;
  std::function<void()> _eventButton1Click;
  std::function<void()> _eventButton2Click;
  bool _subscribed = false;
};

}  // namespace Korvane::UI
