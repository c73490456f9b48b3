#pragma once
// The guard of a button that plays a rewarded video: while no video is ready it keeps the button
// from being pressed and shows a spinner in place of its icon and caption, checking again every
// tenth of a second of game time; when a video is ready it gives the button back as it found it and
// shrinks the spinner away. A tap on a held button can float an "Ads Not Ready" hint.

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Korvane::UI {
class PreloaderView;
}

/// What a held button does beyond refusing presses; only ShowHint has an effect.
enum class ButtonBehaviourEnum : int32_t { None = 0, Hide = 1, ShowPreloader = 2, ShowHint = 4 };

inline bool HasFlag(ButtonBehaviourEnum value, ButtonBehaviourEnum flag) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

class ButtonAdsPreloader : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void Describe(engine::Fields<ButtonAdsPreloader>& f);
  /// Seconds of game time between two readiness checks while the button is held.
  static constexpr float CHECK_INTERVAL = 0.1f;
  /// Seconds the spinner takes to shrink away.
  static constexpr float kHideDuration = 0.15f;
  /// The flying-label kind of the hint.
  static constexpr const char* kHintKind = "over_all";

  /// Start guarding whenever the component is enabled.
  bool autoMode = true;
  ButtonBehaviourEnum buttonBehaviour = ButtonBehaviourEnum::None;
  std::string adsNotReadyText = "Ads Not Ready";
  engine::Ref<Korvane::UI::PreloaderView> preloaderTemplate;
  /// Hidden while the spinner shows (optional).
  engine::Ref<engine::Image> buttonImage;
  /// Hidden while the spinner shows.
  engine::Ref<engine::Text> buttonText;

  /// The button's state to restore when the guard lets go: its state at creation unless set.
  bool IsButtonInteractable() const { return _isButtonInteractable; }
  void SetIsButtonInteractable(bool value) { _isButtonInteractable = value; }

  /// Starts guarding afresh: checks at once, then polls while the button is held.
  void Activate();
  static bool IsAdReady();
  void CheckState();
  void ShowPreloader();
  void HidePreloader();

  /// True while the guard holds the button.
  bool IsHolding() const { return _active; }
  engine::Ref<Korvane::UI::PreloaderView> Preloader() const { return _preloader; }

  void OnPointerClick(engine::PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> Poll();
  void FinishHide();

  engine::Ref<engine::Button> _button;
  bool _isButtonInteractable = true;
  bool _active = false;
  engine::Ref<Korvane::UI::PreloaderView> _preloader;
  engine::Vector3 _preloaderScale{1, 1, 1};
  bool _shrinking = false;
  bool _iconWasEnabled = false;
};
