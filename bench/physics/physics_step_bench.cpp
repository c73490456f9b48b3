// What physics costs a fight: one fixed step (one frame at 50 fps, so one step a frame) of a world
// like a busy battle: 30 enemy aircraft flown by their transforms, each a kinematic root with a
// trigger and 8 kinematic parts with box colliders; the player with its trigger; 120 swept player
// rounds in flight, each put back at the muzzle when it hits or flies far (about 250 shots a
// second); ground targets whose 60 dynamic pieces rest on an island; the sea and a few rocks. Also
// the gun's ray and a chain explosion's overlap sphere in that world.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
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

namespace {

using engine::Vector3;

class Round : public engine::Component {
 public:
  bool spent = false;
  void OnCollisionEnter(const engine::Collision&) override { spent = true; }
};

/// A content folder holding only the game's physics settings, so that the fight meets the game's
/// layer table.
std::filesystem::path PhysicsContent() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "vantor-physics-bench";
    std::filesystem::create_directories(d / "settings");
    std::filesystem::copy_file(std::filesystem::path(VANTOR_CONTENT_DIR) / "settings/physics.yaml",
                               d / "settings/physics.yaml", std::filesystem::copy_options::overwrite_existing);
    return d;
  }();
  return dir;
}

struct Fight {
  engine::HeadlessHost host{50};
  std::unique_ptr<engine::Engine> engine;
  std::vector<engine::SceneObject*> aircraft;
  std::vector<engine::Ref<Round>> rounds;
  std::vector<engine::Ref<engine::Rigidbody>> roundBodies;
  int frame = 0;
  uint32_t next = 0;
  int64_t hits = 0;

  Fight() {
    engine::EngineOptions options;
    options.contentDir = PhysicsContent();
    engine = std::make_unique<engine::Engine>(host, options);
    engine->Scenes().CreateEmptyScene("Fight");
    engine->Step();
    auto& e = *engine;
    auto place = [&](const char* name, Vector3 at, int layer,
                     engine::Transform* parent = nullptr) -> engine::SceneObject& {
      engine::SceneObject& o = e.CreateObject(name, parent);
      o.SetLayer(layer);
      if (parent) {
        o.GetTransform().SetLocalPosition(at);
      } else {
        o.GetTransform().SetPosition(at);
      }
      return o;
    };
    auto& sea = place("Sea", {0, -60, 0}, 4);
    sea.AddComponent<engine::BoxCollider>()->SetSize({4000, 2, 4000});
    for (int i = 0; i < 8; ++i)
      place("Rock", {-300.0f + 80 * i, -50, 200}, 11).AddComponent<engine::BoxCollider>()->SetSize({20, 20, 20});
    auto& island = place("Island", {0, -55, -150}, 11);
    island.AddComponent<engine::BoxCollider>()->SetSize({200, 2, 200});
    for (int t = 0; t < 5; ++t) {
      for (int p = 0; p < 12; ++p) {
        auto& piece = place("Piece", {-60.0f + 30 * t + (p % 3) * 1.1f, -53.5f + (p / 3) * 1.05f, -150}, 13);
        piece.AddComponent<engine::BoxCollider>();
        piece.AddComponent<engine::Rigidbody>();
      }
    }
    auto& player = place("Player", {0, 0, 0}, 8);
    player.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto trigger = player.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(3);
    trigger->SetIsTrigger(true);
    for (int a = 0; a < 30; ++a) {
      auto& root = place("Enemy", {0, 0, 0}, 9);
      root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      auto t = root.AddComponent<engine::SphereCollider>();
      t->SetRadius(4);
      t->SetIsTrigger(true);
      const Vector3 parts[8] = {{0, 0, 0},    {0, 0, -3},    {0, 0, 2.5f}, {-2.5f, 0, 0},
                                {2.5f, 0, 0}, {-4.5f, 0, 0}, {4.5f, 0, 0}, {0, 1, -3}};
      for (const Vector3& at : parts) {
        auto& part = place("Part", at, 9, &root.GetTransform());
        part.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        part.AddComponent<engine::BoxCollider>()->SetSize({2, 0.3f, 1.5f});
      }
      aircraft.push_back(&root);
    }
    for (int b = 0; b < 120; ++b) {
      auto& round = place("Round", {0, -1000.0f - b, 0}, 10);
      round.AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
      auto rb = round.AddComponent<engine::Rigidbody>();
      rb->SetUseGravity(false);
      rb->SetMass(0.02f);
      rb->SetContinuousCollisionDetection(true);
      roundBodies.push_back(rb);
      rounds.push_back(round.AddComponent<Round>());
    }
    Fly();
    for (int i = 0; i < 120; ++i) Fire(i);
    for (int i = 0; i < 100; ++i) Frame();  // the pieces settle and sleep
  }

  void Fly() {
    const float t = frame * 0.02f;
    for (size_t a = 0; a < aircraft.size(); ++a) {
      float phase = t * 0.3f + a * 0.21f;
      float r = 60.0f + (a % 5) * 12;
      Vector3 p(r * std::cos(phase), 5.0f * std::sin(phase * 3) + (a % 3) * 6, 80 + r * std::sin(phase));
      aircraft[a]->GetTransform().SetPositionAndRotation(p,
                                                         engine::LookRotation({-std::sin(phase), 0, std::cos(phase)}));
    }
  }

  void Fire(size_t i) {
    // A round leaves the muzzle towards one of the aircraft, a little off.
    const Vector3 target = aircraft[next++ % aircraft.size()]->GetTransform().Position();
    const Vector3 muzzle(0, 0, 2);
    const Vector3 jitter(((next * 37) % 11) - 5.0f, ((next * 53) % 7) - 3.0f, 0);
    rounds[i]->spent = false;
    rounds[i]->GetTransform().SetPosition(muzzle);
    roundBodies[i]->SetVelocity(engine::Normalized(target + jitter - muzzle) * 400.0f);
  }

  void Frame() {
    ++frame;
    Fly();
    for (size_t i = 0; i < rounds.size(); ++i) {
      // About two rounds a frame leave the muzzle anew, besides those that hit.
      bool far = engine::SqrMagnitude(rounds[i]->GetTransform().Position()) > 250.0f * 250.0f;
      hits += rounds[i]->spent;
      if (rounds[i]->spent || far || (i + frame) % 60 == 0) Fire(i);
    }
    engine->Step();
  }
};

void BM_PhysicsFightStep(benchmark::State& state) {
  Fight fight;
  const int64_t hitsBefore = fight.hits;
  for (auto _ : state) fight.Frame();
  state.counters["hitsPerStep"] =
      static_cast<double>(fight.hits - hitsBefore) / static_cast<double>(state.iterations());
  auto& physics = engine::PhysicsModule::Of(*fight.engine);
  state.counters["colliders"] = physics.ColliderCount();
  state.counters["bodies"] = physics.BodyCount();
}
BENCHMARK(BM_PhysicsFightStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsGunRay(benchmark::State& state) {
  Fight fight;
  engine::RaycastHit hit;
  int hits = 0;
  for (auto _ : state) {
    hits += engine::Physics::Raycast({0, 0, 0}, fight.aircraft[7]->GetTransform().Position(), 1000,
                                     (1 << 9) | (1 << 13), hit);
  }
  state.counters["hit"] = hits > 0;
}
BENCHMARK(BM_PhysicsGunRay)->Unit(benchmark::kMicrosecond);

void BM_PhysicsChainOverlap(benchmark::State& state) {
  Fight fight;
  size_t found = 0;
  for (auto _ : state) found = engine::Physics::OverlapSphere({-30, -53, -150}, 20, 1 << 13).size();
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PhysicsChainOverlap)->Unit(benchmark::kMicrosecond);

}  // namespace
