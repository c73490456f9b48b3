#pragma once
// A billboard: every frame the object turns to face straight away from the main camera, so that a
// label or a marker in the world reads the right way round from wherever the camera is.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {
class CameraController;
}

namespace Korvane::UI {

class LookAtCamera : public engine::Component {
 public:
  static void Describe(engine::Fields<LookAtCamera>& f);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<Vantor::CameraController> _cameraController;
};

}  // namespace Korvane::UI
