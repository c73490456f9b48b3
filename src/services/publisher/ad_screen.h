#pragma once
// The stand-in SDK's own video screen: while it plays an advert, a full-screen overlay above every
// other canvas says so, with a bar that runs down to the advert's end and, for a rewarded video,
// how long until the reward. It takes every touch while it is up and none while it is down: hidden,
// it has nothing to touch. The stand-in makes it from its template on the first advert of a run.

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class AdScreen : public engine::Component {
 public:
  static void Describe(engine::Fields<AdScreen>& f);

  static constexpr const char* kTemplatePath = "Publisher/AdScreen";

  enum class Kind : int32_t { Interstitial = 0, Rewarded = 1 };

  /// Shows an advert of `kind` that lasts `seconds` of real time; the screen goes when the SDK
  /// no longer shows one. Without the template (a test's own content) nothing is drawn.
  static void Open(Kind kind, double seconds);
  /// The run's screen, once an advert has made it.
  static engine::Ref<AdScreen> Current();

  /// The overlay itself, active only while an advert plays.
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::Text> title;
  /// A horizontal fill that runs from full to empty over the advert.
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> countdown;
  /// "{0}" becomes the whole seconds left.
  std::string rewardText = "Reward in {0} s";
  std::string interstitialText = "The game goes on in {0} s";

  bool IsShown() const;
  Kind ShownKind() const { return _kind; }

 protected:
  void Update() override;

 private:
  void Begin(Kind kind, double seconds);
  void Refresh();

  Kind _kind = Kind::Interstitial;
  double _start = 0;
  double _end = 0;
};
