#pragma once
// A looping ripple through the letters of a text: one after another each letter takes a colour,
// grows and hops up, and goes back, channel by channel (colour, scale, offset), each channel
// starting over after its own pause. It runs on game time and leaves the text as it was when it
// stops. Placed on texts of the view templates.

#include <cstdint>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace engine {
class Text;
}

namespace Korvane::UI {

class AnimatedText : public engine::Component {
 public:
  static void Describe(engine::Fields<AnimatedText>& f);

  enum class Channel : int32_t { Color = 0, Scale = 1, Offset = 2 };

  bool autoStart = false;
  float startDelay = 1;  ///< seconds of game time before the channels start

  bool colorAnimation = true;
  float colorLoopDelay = 1;
  engine::Color color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  float colorDuration = 0.5f;
  float colorCharDelay = 0.2f;
  engine::Ease colorEase = engine::Ease::InSine;

  bool scaleAnimation = true;
  float scaleLoopDelay = 1;
  float scaleValue = 1.1f;
  float scaleDuration = 0.5f;
  float scaleCharDelay = 0.2f;
  engine::Ease scaleEase = engine::Ease::InSine;

  bool offsetAnimation = true;
  float offsetLoopDelay = 1;
  float offsetValue = 30;  ///< canvas units up
  float offsetDuration = 0.2f;
  float offsetCharDelay = 0.2f;
  engine::Ease offsetEase = engine::Ease::InSine;

  void StartAnimate() { StartAnimations(); }
  void StartAnimations();
  /// Stops every channel and puts the letters back.
  void StopAnimate();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ChannelState {
    engine::CancellationTokenSource source;
    engine::Sequence sequence;
  };

  engine::Task<> StartFlow(engine::CancellationToken token);
  void StartChannel(Channel channel, float delay);
  engine::Task<> ChannelFlow(Channel channel, float delay, engine::CancellationToken token);
  void BuildChannel(Channel channel);
  ChannelState& State(Channel channel) { return _channels[static_cast<int>(channel)]; }
  engine::Text* FindText();

  engine::Ref<engine::Text> _text;
  engine::CancellationTokenSource _start;
  ChannelState _channels[3];
};

}  // namespace Korvane::UI
