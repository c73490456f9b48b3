/*
 * Moves an object along one sine per axis and turns it by the derivatives of that path. OnEnable
 * and Update set _t first and then call Place, which reads position, velocity and acceleration at
 * that one time, so that place, heading and bank agree.
 */
#include "engine/render/flight_loop.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

void FlightLoop::Describe(Fields<FlightLoop>& f) {
  f.Edit("center", &FlightLoop::center)
      .Edit("radii", &FlightLoop::radii)
      .Edit("frequency", &FlightLoop::frequency)
      .Edit("phase", &FlightLoop::phase)
      .Edit("period", &FlightLoop::period)
      .Edit("startTime", &FlightLoop::startTime)
      .Edit("cruise", &FlightLoop::cruise)
      .Edit("faceTravel", &FlightLoop::faceTravel)
      .Edit("bankPerAcceleration", &FlightLoop::bankPerAcceleration)
      .Edit("maxBank", &FlightLoop::maxBank)
      .Edit("propeller", &FlightLoop::propeller)
      .Edit("propellerSpeed", &FlightLoop::propellerSpeed);
}

namespace {
// Radians per second for one loop; the floor of 0.01 keeps a period of 0 from dividing by zero.
float Omega(float period) { return 2 * kPi / std::max(period, 0.01f); }
}  // namespace

Vector3 FlightLoop::PositionAt(float t) const {
  float w = Omega(period);
  Vector3 p = center;
  for (int i = 0; i < 3; ++i) p[i] += radii[i] * std::sin(frequency[i] * w * t + 2 * kPi * phase[i]);
  return p;
}

Vector3 FlightLoop::VelocityAt(float t) const {
  float w = Omega(period);
  Vector3 v(0);
  for (int i = 0; i < 3; ++i) v[i] = radii[i] * frequency[i] * w * std::cos(frequency[i] * w * t + 2 * kPi * phase[i]);
  return v;
}

Vector3 FlightLoop::AccelerationAt(float t) const {
  float w = Omega(period);
  Vector3 a(0);
  for (int i = 0; i < 3; ++i) {
    float k = frequency[i] * w;
    a[i] = -radii[i] * k * k * std::sin(k * t + 2 * kPi * phase[i]);
  }
  return a;
}

void FlightLoop::OnEnable() {
  _t = startTime;
  Place();
}

void FlightLoop::Update() {
  float dt = Time::DeltaTime();
  _t += dt;
  // A float loses fine steps as it grows, so whole periods are dropped after 1000 of them; with
  // whole-number frequencies the place stays the same.
  if (period > 0 && _t > period * 1000) _t = std::fmod(_t, period);
  Place();
  if (propeller) propeller->Rotate(Vector3(0, 0, propellerSpeed * dt));
}

void FlightLoop::Place() {
  Transform& t = GetTransform();
  t.SetLocalPosition(PositionAt(_t));
  if (!faceTravel) return;
  Vector3 heading = VelocityAt(_t) + cruise;
  // With almost no speed there is no direction to look in, so the last rotation stays.
  if (SqrMagnitude(heading) < 1e-6f) return;
  Quaternion look = LookRotation(heading, Vec3::up);
  Vector3 right = look * Vec3::right;
  float sideways = glm::dot(AccelerationAt(_t), right);
  // Leans into the turn: 10 to the right at 4 degrees each gives -40, and 20 gives -80, held at
  // -55 by a maxBank of 55.
  float bank = Clamp(-sideways * bankPerAcceleration, -maxBank, maxBank);
  t.SetLocalRotation(look * AngleAxis(bank, Vec3::forward));
}

}  // namespace engine
