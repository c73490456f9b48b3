#pragma once
// Flies a model around a closed loop for backdrops: its local position follows a Lissajous path
// around `center` (amplitudes `radii`, cycles per loop `frequency`, one loop per `period`), it
// heads along its way through the air (`cruise` is the speed of the air flowing past, so a model
// that loops in place still flies forward), banks into its turns and spins its propeller.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

class FlightLoop : public Component {
 public:
  static void Describe(Fields<FlightLoop>& f);

  Vector3 center{0, 0, 0};
  Vector3 radii{0, 0, 0};
  Vector3 frequency{1, 2, 1};
  Vector3 phase{0, 0, 0.25f};  ///< shares of a cycle, per axis
  float period = 10;           ///< seconds of one loop
  float startTime = 0;         ///< seconds into the loop at the start
  Vector3 cruise{0, 0, 30};    ///< metres per second of air flowing past, in the parent's space
  bool faceTravel = true;
  float bankPerAcceleration = 4;  ///< degrees of bank per metre per second squared sideways
  float maxBank = 55;
  Ref<Transform> propeller;
  float propellerSpeed = 1800;  ///< degrees per second about the propeller's forward axis

  /// The local position and velocity at `t` seconds into the loop.
  Vector3 PositionAt(float t) const;
  Vector3 VelocityAt(float t) const;
  Vector3 AccelerationAt(float t) const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Place();
  float _t = 0;
};

}  // namespace engine
