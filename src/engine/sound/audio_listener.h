#pragma once
// The ears of the game: placed sources are heard from this component's object, usually the main
// camera. The most recently enabled listener hears; with none, sounds are heard from the world's
// origin, facing forward.

#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public Component {
 public:
  ~AudioListener() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
