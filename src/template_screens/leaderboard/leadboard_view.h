#pragma once
// The generated leaderboard's popup: a dark background, a panel with the scrolling list of a
// thousand invented players and the player's own row, and a next button that appears once the
// player's row has glided to its new rank. Flags come from a table of sprites by language; the
// player's own flag is the device language's. It pops in and out on game time, and a hidden popup
// is switched off so that its list neither runs nor catches touches.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/popup_animator.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SpriteWidget;
class Widget;
}  // namespace engine

namespace Korvane {

class LeadboardList;
class ResizeScreenHandler;
class UIButtonTrigger;

enum class LanguageFlag : int32_t {
  English = 0,
  Russian = 1,
  Spanish = 2,
  German = 3,
  French = 4,
  Turkish = 5,
  Portuguese = 6,
  ChineseSimp = 7,
  Japanese = 8,
  Korean = 9,
  Indonesian = 10,
  Arabic = 11
};

class LeadboardView : public UIElement {
 public:
  /// The flag sprite of a language.
  struct FlagItem {
    static void Describe(engine::Fields<FlagItem>& f);
    LanguageFlag language = LanguageFlag::English;
    std::string spriteName;
  };

  static void Describe(engine::Fields<LeadboardView>& f);

  engine::Event<> EventNext;

  engine::Ref<engine::Widget> center;
  /// The dark background.
  engine::Ref<engine::SpriteWidget> fade;
  engine::Ref<engine::Widget> popup;
  engine::Ref<LeadboardList> list;
  std::vector<FlagItem> availableFlags;
  engine::Ref<UIButtonTrigger> btnNext;

  LeadboardView& Show();
  LeadboardView& Hide();
  void ShowNextButton(bool aShow);
  /// The sprite of a random table entry; empty text for an empty table.
  std::string GetRandomFlag() const;
  /// The sprite of the device language's entry (English when the language has none), else of the
  /// first entry; empty text for an empty table.
  std::string GetLocationFlag() const;
  /// The table's language for a language name as the engine gives it.
  static LanguageFlag LanguageOf(const std::string& aSystemLanguage);

  engine::Ref<ResizeScreenHandler> GetResizeScreenHandler() const { return _resizeScreenHandler; }
  void SetResizeScreenHandler(engine::Ref<ResizeScreenHandler> aHandler) { _resizeScreenHandler = std::move(aHandler); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void AddHandlers();
  void RemoveHandlers();
  void NextClickHandler();

  bool _isHasHandlers = false;
  /// The fade's, the panel's alpha and scale tween handles live in the shared popup animation.
  PopupAnimator _animator;
  engine::Tween& _tweenFadeAlpha = _animator.BackgroundTween();
  engine::Tween _tweenNext;
  engine::Ref<ResizeScreenHandler> _resizeScreenHandler;
};

}  // namespace Korvane
