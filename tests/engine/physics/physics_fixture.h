#pragma once
// A small physics world for the tests: a headless engine at 50 frames a second, so that each frame
// runs exactly one fixed step, or at 60 to see interpolation; builders for bodies and colliders;
// and a component that records the contacts it hears.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace vantor::test {

/// Writes what it hears as "collision Other", "enter Other", "exit Other" into its own log and into
/// a shared one, prefixed there with its object's name.
class ContactRecorder : public engine::Component {
 public:
  std::vector<std::string> log;
  std::vector<std::string>* shared = nullptr;
  std::vector<engine::Collision> collisions;

  void OnCollisionEnter(const engine::Collision& c) override {
    Note("collision " + c.GameObject().Name());
    collisions.push_back(c);
  }
  void OnTriggerEnter(engine::Collider& other) override { Note("enter " + other.Owner().Name()); }
  void OnTriggerExit(engine::Collider& other) override { Note("exit " + other.Owner().Name()); }

 private:
  void Note(const std::string& s) {
    log.push_back(s);
    if (shared) shared->push_back(Owner().Name() + ": " + s);
  }
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(int fps = 50, const std::filesystem::path& content = {}, uint64_t seed = 1) : _host(fps) {
    engine::EngineOptions o;
    o.contentDir = content;
    o.seed = seed;
    _engine = std::make_unique<engine::Engine>(_host, o);
    _engine->Scenes().CreateEmptyScene("Physics");
    _engine->Step();  // a run's first frame lasts no time
  }

  engine::Engine& Engine() { return *_engine; }
  engine::PhysicsModule& Module() { return engine::PhysicsModule::Of(*_engine); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) _engine->Step();
  }

  engine::SceneObject& Make(const std::string& name, const engine::Vector3& position = {0, 0, 0},
                            engine::Transform* parent = nullptr, int layer = 0) {
    engine::SceneObject& o = _engine->CreateObject(name, parent);
    o.SetLayer(layer);
    if (parent) {
      o.GetTransform().SetLocalPosition(position);
    } else {
      o.GetTransform().SetPosition(position);
    }
    return o;
  }
  engine::Ref<engine::BoxCollider> Box(engine::SceneObject& o, const engine::Vector3& size, bool trigger = false) {
    auto c = o.AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
  }
  engine::Ref<engine::SphereCollider> Sphere(engine::SceneObject& o, float radius, bool trigger = false) {
    auto c = o.AddComponent<engine::SphereCollider>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
  }
  /// Interpolation is off unless asked for: a test reads placements between frames, where the drawn
  /// placement of an interpolated body lags up to one step behind the simulated one.
  engine::Ref<engine::Rigidbody> Body(engine::SceneObject& o, bool kinematic = false, bool gravity = true,
                                      bool interpolate = false) {
    auto rb = o.AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(kinematic);
    rb->SetUseGravity(gravity);
    rb->SetInterpolate(interpolate);
    return rb;
  }
  engine::Ref<ContactRecorder> Recorder(engine::SceneObject& o, std::vector<std::string>* shared = nullptr) {
    auto r = o.AddComponent<ContactRecorder>();
    r->shared = shared;
    return r;
  }

 private:
  engine::HeadlessHost _host;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace vantor::test
