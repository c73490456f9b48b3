// The small effect behaviours: a spinner in game time, particles that stop once after the first
// masked collision, a renderer's animated look through its property block, the combo meter, the
// swipe-and-tap reader, and pickups that hop out and fly to their collector.

#include <gtest/gtest.h>

#include "audio/audio_world.h"
#include "common/pool/async_pooler.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/effects/animate_material.h"
#include "gameplay/effects/combo_meter.h"
#include "gameplay/effects/drop_item.h"
#include "gameplay/effects/drop_item_spawner.h"
#include "gameplay/effects/input_controller.h"
#include "gameplay/effects/rotator.h"
#include "gameplay/effects/stop_particle_on_collision.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

TEST(Rotator, SpinsAboutItsOwnAxesInGameTime) {
  vantor::test::TestWorld world;
  engine::SceneObject& propeller = world.Make("Propeller");
  propeller.GetTransform().SetLocalEulerAngles({0, 90, 0});
  propeller.AddComponent<Vantor::Rotator>()->rotationSpeed = {0, 0, 60};
  // The frame without time is spent here, so the half second that follows is the whole of the turn
  // being measured.
  world.Step();  // the first frame has no time
  world.StepSeconds(0.5);
  // At 60 degrees a second, half a second gives 30 degrees about z. The turn stands on the right
  // of the starting yaw, which makes it a turn about the propeller's own axis; with the factors
  // swapped it would be about the world's z, and the expected pose would differ.
  const engine::Quaternion turned = engine::Euler(0, 90, 0) * engine::AngleAxis(30, engine::Vec3::forward);
  EXPECT_NEAR(engine::Angle(propeller.GetTransform().Rotation(), turned), 0, 0.2);
  // With the scale at 0 a further second of steps adds no game time, so the pose must stay the
  // same. The scale is set through a static call, not on this test's objects, so it is put back to
  // 1 at the end.
  engine::Time::SetTimeScale(0);
  world.StepSeconds(1);
  EXPECT_NEAR(engine::Angle(propeller.GetTransform().Rotation(), turned), 0, 0.2);
  engine::Time::SetTimeScale(1);
}

TEST(StopParticleOnCollision, StopsOnceAMomentAfterTheFirstMaskedCollision) {
  vantor::test::TestWorld world;
  engine::SceneObject& shell = world.Make("Shell");
  auto smoke = world.Make("Smoke", &shell.GetTransform()).AddComponent<engine::ParticleSystem>();
  // The shell is inactive while the component is added and its mask set, so the component first
  // becomes active with the mask in place. The smoke is already a child by then, and no field
  // hands it over.
  shell.SetActive(false);
  auto stop = shell.AddComponent<Vantor::StopParticleOnCollision>();
  stop->collisionMask = 1 << 4;  // Water
  shell.SetActive(true);
  engine::SceneObject& cloud = world.Make("Cloud");
  engine::SceneObject& sea = world.Make("Sea");
  sea.SetLayer(4);
  engine::Collision withCloud, withSea;
  withCloud.collider = cloud.AddComponent<engine::BoxCollider>();
  withSea.collider = sea.AddComponent<engine::BoxCollider>();
  // The collisions are built by hand and delivered through the base class, so no bodies have to
  // meet in the physics.
  engine::Component& receiver = *stop;

  receiver.OnCollisionEnter(withCloud);
  EXPECT_FALSE(stop->IsActivated());
  // The first masked hit is at 0 s and the second at 0.3 s, with the smoke still playing; at 0.45
  // s it has stopped. The delay therefore runs from the first hit: had the second restarted it,
  // only 0.15 s of it would have passed.
  receiver.OnCollisionEnter(withSea);
  world.StepSeconds(0.3);
  receiver.OnCollisionEnter(withSea);
  EXPECT_TRUE(smoke->IsPlaying());
  world.StepSeconds(0.15);
  EXPECT_FALSE(smoke->IsPlaying());
  smoke->Play();  // no second stop follows from the second collision
  // This runs to 0.95 s, which is 0.65 s after the second hit and longer than the delay can be, so
  // a stop still pending from that hit would show here.
  world.StepSeconds(0.5);
  EXPECT_TRUE(smoke->IsPlaying());
}

TEST(AnimateMaterial, DrawsItsLookThroughThePropertyBlockKeepingTheAlpha) {
  vantor::test::TempDir dir;
  // The material's alpha of 0.5 differs from the alpha of 1 in both look colours, so the
  // assertions can tell which of them a drawn colour took.
  dir.Write("data/paint.yaml", "assets:\n  - type: engine::Material\n    name: Hull\n    color: [1, 1, 1, 0.5]\n");
  vantor::test::TestWorld world(dir.Path());
  engine::SceneObject& ship = world.Make("Ship");
  ship.SetActive(false);
  auto renderer = ship.AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(world.Engine().GetContent().Asset<engine::Material>("Hull"));
  auto look = ship.AddComponent<Vantor::AnimateMaterial>();
  look->animateTile = true;
  look->offset = {1, 2};
  look->speed = 3;
  look->animateColor = true;
  look->colorFrom = {1, 1, 0, 1};
  look->colorTo = {1, 0, 0, 1};
  ship.SetActive(true);

  // A value past 1 separates the clamped from the unclamped results. The texture offset is offset
  // * speed * value: 1 * 3 * 1.5 = 4.5 and 2 * 3 * 1.5 = 9, after an untouched tiling of 1, 1.
  // Green runs from 1 to 0, so at 1.5 it would be -0.5: the base colour stops at 0, while the
  // emission goes on below it.
  look->Apply(1.5f);
  const engine::MaterialPropertyBlock& block = renderer->PropertyBlock();
  EXPECT_EQ(block.GetVector(engine::Shader::PropertyToID("_BaseMap_ST")), engine::Vector4(1, 1, 4.5f, 9));
  EXPECT_EQ(block.GetColor(engine::Shader::PropertyToID("_BaseColor")), engine::Color(1, 0, 0, 0.5f));  // clamped
  engine::Color emission = block.GetColor(engine::Shader::PropertyToID("_EmissionColor"));
  EXPECT_FLOAT_EQ(emission.g, -0.5f);  // not clamped
  EXPECT_FLOAT_EQ(emission.a, 1);

  look->Animate(1);
  world.Step();
  world.StepSeconds(0.5);
  // The x offset is 1 * 3 * value, so dividing by 3 gives back the tween's value, about 0.5
  // halfway through its second. The block is held by reference, so this reads what the tween has
  // written since.
  float v = block.GetVector(engine::Shader::PropertyToID("_BaseMap_ST")).z / 3;
  EXPECT_NEAR(v, 0.5f, 0.05f);
  look->SetEnabled(false);  // its tween ends
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(block.GetVector(engine::Shader::PropertyToID("_BaseMap_ST")).z / 3, v);
}

TEST(ComboMeter, CountsQuickHitsAndHidesWhenTheBarHasDrained) {
  vantor::test::TestWorld world;
  engine::SceneObject& meter = world.Make("Combo");
  auto bar = world.Make("Bar", &meter.GetTransform()).AddComponent<engine::Image>();
  auto count = world.Make("Count", &meter.GetTransform()).AddComponent<engine::Text>();
  auto combo = meter.AddComponent<Vantor::ComboMeter>();
  combo->progressImage = bar;
  combo->counterText = count;
  combo->counterTween.value = {1.3f, 1.3f, 1.3f};
  combo->counterTween.duration = 0.1f;
  combo->SetCooldown(1);
  // The meter starts hidden, so the first hit also has to bring it up.
  meter.SetActive(false);
  world.Step();

  combo->Increase();
  // The second hit comes at half of the one second cooldown, so it counts on to 2 instead of
  // beginning again at 1.
  world.StepSeconds(0.5);
  combo->Increase();
  EXPECT_TRUE(meter.IsActiveSelf());
  EXPECT_EQ(combo->value, 2);
  EXPECT_EQ(count->text, "2");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);  // refilled
  // Counted from the first hit a full second has now passed, yet the bar is half full because the
  // second hit filled it again.
  world.StepSeconds(0.5);
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f);
  EXPECT_NEAR(count->GetTransform().LocalScale().x, 1, 1e-4);  // the pulse went there and back
  // That makes 1.1 s since the last hit, just past the cooldown: the meter hides itself and its
  // count goes back to 0.
  world.StepSeconds(0.6);
  EXPECT_FALSE(meter.IsActiveSelf());
  EXPECT_EQ(combo->value, 0);
}

TEST(InputController, TellsSwipesFromTaps) {
  vantor::test::TestWorld world;
  auto input = world.Make("Input").AddComponent<Vantor::InputController>();
  std::vector<SwipeDirection> swipes;
  int taps = 0;
  input->EventSwipe.Add([&](SwipeDirection d) { swipes.push_back(d); });
  input->EventTap.Add([&] { ++taps; });
  engine::Input& in = world.Engine().GetInput();
  // The finger does not move between press and release, so a swipe has to be read from where it
  // lifts. The two steps after the release give the reader time to see the touch end before
  // anything is checked.
  auto press = [&](engine::Vector2 from, engine::Vector2 to, double seconds) {
    in.PressTouch(0, from);
    world.Step();
    world.StepSeconds(seconds);
    in.ReleaseTouch(0, to);
    world.Step(2);
  };
  world.Step();
  press({100, 100}, {200, 200}, 0.1);  // a diagonal is two swipes
  EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::Up, SwipeDirection::Right}));
  press({100, 100}, {100, 100}, 0.2);
  EXPECT_EQ(taps, 1);
  press({100, 100}, {100, 100}, 0.03);  // too short for a tap
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(swipes.size(), 2u);
}

TEST(DropItemSpawner, PickupsHopOutAndEachArrivalIsTold) {
  vantor::test::AudioContent content;
  content.Write("templates/fx/coin.yaml", R"(
template:
  name: Coin
  components:
    - type: PoolObject
    - type: DropItem
      dropSoundName: pickup
      dropTween: {duration: 0.4, floatValue: 1.5}
)");
  vantor::test::AudioWorld audio(content.Path());
  auto pooler = audio.world.Make("Pooler").AddComponent<AsyncPooler>();
  // The spawner has no field set to the pooler, so the pooler is registered in the container
  // before the spawner is made.
  audio.container->RegisterSingleton<AsyncPooler>(pooler.Get());
  engine::AssetReference coin;
  engine::AssetReference::FromText("templates/fx/coin", coin);
  pooler->AddToPool("Test", {{"coin", coin, 0}});
  engine::SceneObject& purse = audio.world.Make("Purse");
  purse.GetTransform().SetPosition({0, 3, 0});
  engine::SceneObject& spawnerObject = audio.world.Make("Spawner");
  spawnerObject.SetActive(false);
  auto spawner = spawnerObject.AddComponent<DropItemSpawner>();
  spawner->dropItemReferenceName = "coin";
  spawner->dropDelayRange = {0.1f, 0.2f};
  spawnerObject.SetActive(true);
  audio.Step();
  int arrived = 0, told = 0;
  spawner->EventCollectComplete.Add([&] { ++arrived; });
  spawner->Drop(
      Vector3(0), 2, engine::Ref(purse.GetTransform()), Vector3(0), [&] { ++told; }, 2, 0.5f);
  // The 0.4 s drop tween alone is longer than this, so no pickup can have arrived yet.
  audio.StepSeconds(0.3);
  EXPECT_EQ(arrived, 0);
  audio.StepSeconds(6);
  EXPECT_EQ(arrived, 2);
  // An arrival is told in two ways, through the spawner's event and through the callback given to
  // this drop, and both must come once per pickup.
  EXPECT_EQ(told, 2);
  for (const auto& [name, group] : pooler->PoolsDictionary())
    if (name == "Test") EXPECT_EQ(group.front().second->objectsQueue.size(), 2u);  // back in the pool
}

}  // namespace
