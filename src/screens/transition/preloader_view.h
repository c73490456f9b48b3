#pragma once
// The loading spinner: a ring of dots of which one is lit and the light runs backwards round the
// ring, the dots behind it fading out, in game time. It sits on the transition screen and on ad
// buttons that wait for a video. The dots are made from a dot template when the spinner first
// starts or is enabled.

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Image;
}

namespace Korvane::UI {

class PreloaderView : public UIView {
 public:
  static void Describe(engine::Fields<PreloaderView>& f);

  /// One dot, and how lit it is (its alpha before the small floor is added).
  struct LoaderItem {
    engine::Ref<engine::Image> sprite;
    float time = 0;
  };

  /// Template of one dot; copies go under the spinner.
  engine::Ref<engine::Image> dotTemplate;
  float radius = 100;  ///< canvas units
  int32_t count = 8;
  float fadeTime = 0.25f;   ///< seconds a dot takes to fade from lit
  float fadeSpeed = 0.25f;

  /// Shows the spinner object, animated or not.
  void Show(bool animate);
  /// Hides the spinner object when `animate` is false; an animated hide is left to the caller.
  void Hide(bool animate);

  const std::vector<LoaderItem>& Items() const { return _items; }
  int32_t NextIndex() const { return _nextIndex; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Initialize();

  std::vector<LoaderItem> _items;
  int32_t _nextIndex = 0;
  float _interval = 0;
  bool _isInit = false;
};

}  // namespace Korvane::UI
