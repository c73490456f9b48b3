// Feedback records played through their channels: particle, sound, haptic pulse and camera shake,
// each only when the record uses it and the mask lets it through; effects at a position or in a
// container (the record's offset standing in for a zero one), the vibration switch read at every
// pulse, and the two shakers, one of which a scene may lack.

#include "gameplay/feedback/feedback_controller.h"

#include <gtest/gtest.h>

#include "audio/audio_world.h"
#include "common/persistence/save_box.h"
#include "common/pool/async_pooler.h"
#include "core/framework/cameras/zarn_camera_shake.h"
#include "engine/camera/camera_brain.h"
#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/feedback/simple_haptic.h"

namespace {

using engine::Vector3;
using Vantor::Feedback;
using Vantor::FeedbackController;
using Vantor::FeedbackTypes;
using Vantor::VibrateType;

// The constructor writes the content alone and leaves the world to Make, because a test may want
// it without a shaker. A test therefore has to call Make before it touches audio, pooler or
// feedback, which are empty until then.
class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    content.Write("templates/fx/spark.yaml", R"(
template:
  name: Spark
  components:
    - type: EffectPoolObject
    - type: engine::ParticleSystem
      duration: 0.5
      looping: false
)");
    content.Write("camera/presets.yaml", R"(
assets:
  - type: Zarnhold::Cameras::ZarnCameraShakePreset
    name: MiddleShakePreset
    numShakes: 2
    distance: 0.1
    speed: 40
    decay: 0.2
)");
  }

  /// The world with a pool that knows the spark as "spark", a camera controller, and (unless
  /// told otherwise) a main camera with the framework's shaker.
  void Make(bool withShaker = true) {
    audio = std::make_unique<vantor::test::AudioWorld>(content.Path(), save.Path());
    engine::Engine& e = audio->world.Engine();
    pooler = audio->world.Make("Pooler").AddComponent<AsyncPooler>();
    // The pool is registered before the feedback controller is made at the end of this method, and
    // the camera controller likewise.
    audio->container->RegisterSingleton<AsyncPooler>(pooler.Get());
    engine::AssetReference spark;
    engine::AssetReference::FromText("templates/fx/spark", spark);
    pooler->AddToPool("Test", {{"spark", spark, 1}});

    engine::SceneObject& cam = audio->world.Make("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<engine::CameraBrain>();
    // Without the shaker the member stays an empty reference, so a test that calls Make(false)
    // must not use it.
    if (withShaker) {
      shaker = cam.AddComponent<Zarnhold::Cameras::ZarnCameraShake>();
      shaker->presets = {e.GetContent().Asset<Zarnhold::Cameras::ZarnCameraShakePreset>("MiddleShakePreset")};
    }
    engine::SceneObject& rig = audio->world.Make("Rig");
    // The rig wakes after its camera is assigned, so the controller does not start without one.
    rig.SetActive(false);
    auto controller = rig.AddComponent<Vantor::CameraController>();
    controller->mainCamera = cam.GetComponent<engine::Camera>();
    rig.SetActive(true);
    audio->container->RegisterSingleton<Vantor::CameraController>(controller.Get());

    feedback = audio->world.Make("Feedback").AddComponent<FeedbackController>();
    audio->Step(2);
  }

  // A record with all four channels on and values that are easy to recognise: an offset of one
  // unit up, and a pitch range with equal ends, so that the random draw can give nothing but 1.5.
  static Feedback Full() {
    Feedback f;
    f.useParticle = true;
    f.effectName = "spark";
    f.offset = {0, 1, 0};
    f.useSound = true;
    f.soundName = "hit";
    f.pitchRange = {1.5f, 1.5f};
    f.useHaptic = true;
    f.vibrateType = VibrateType::Heavy;
    f.shakeCamera = true;
    return f;
  }

  // Pooled effects stay under the pool's container when idle, merely inactive, so the active
  // children are the ones playing. An effect played into a container of the caller's hangs there
  // instead and is not counted here.
  int ActiveEffects() const {
    int n = 0;
    engine::Transform& c = *pooler->PoolContainer();
    for (int i = 0; i < c.ChildCount(); ++i) n += c.GetChild(i)->Owner().IsActiveSelf() ? 1 : 0;
    return n;
  }
  // Gives the first active effect or null, so it is of use when a single one is playing.
  engine::SceneObject* ActiveEffect() const {
    engine::Transform& c = *pooler->PoolContainer();
    for (int i = 0; i < c.ChildCount(); ++i)
      if (c.GetChild(i)->Owner().IsActiveSelf()) return &c.GetChild(i)->Owner();
    return nullptr;
  }
  size_t Sounds() const { return audio->manager->SourceMedia().size(); }

  // Members are destroyed in reverse order, so the references and the world go before the content
  // and save directories that the world was given.
  vantor::test::AudioContent content;
  vantor::test::TempDir save;
  std::unique_ptr<vantor::test::AudioWorld> audio;
  engine::Ref<AsyncPooler> pooler;
  engine::Ref<Zarnhold::Cameras::ZarnCameraShake> shaker;
  engine::Ref<FeedbackController> feedback;
};

TEST_F(FeedbackTest, EachChannelPlaysOnlyWhenTheRecordUsesItAndTheMaskLetsItThrough) {
  struct Case {
    FeedbackTypes types;
    bool particle, sound, haptic, shake;
  };
  const Case cases[] = {
      {FeedbackTypes::All, true, true, true, true},
      {FeedbackTypes::AllWithoutSound, true, false, true, true},
      {FeedbackTypes::AllWithoutParticle, false, true, true, true},
      {FeedbackTypes::AllWithoutShake, true, true, true, false},
      {FeedbackTypes::Haptic, false, false, true, false},
      {FeedbackTypes::None, false, false, false, false},
  };
  Make();
  // All cases share one world, so each begins by ending what the last one left: the shake, the
  // sounds and the spark. Pulses cannot be taken back, so they are compared with the count from
  // before the play.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enums::NameOf(c.types));
    shaker->CancelShake();
    audio->manager->StopPlayAllSounds();
    // Forty steps at 60 a second are about 0.67 s, enough for the 0.5 s spark to finish.
    audio->Step(40);  // the last spark returns to the pool
    ASSERT_EQ(ActiveEffects(), 0);
    size_t sounds = Sounds();
    int64_t pulses = engine::Haptics::PlayCount();
    feedback->PlayFeedbacks(Full(), c.types, Vector3(5, 0, 0));
    audio->Step(2);
    EXPECT_EQ(ActiveEffects(), c.particle ? 1 : 0);
    EXPECT_EQ(Sounds() > sounds, c.sound);
    EXPECT_EQ(engine::Haptics::PlayCount() > pulses, c.haptic);
    if (c.haptic) EXPECT_EQ(engine::Haptics::LastPlayed().back(), "heavy");
    EXPECT_EQ(shaker->IsShaking(), c.shake);
  }
  // A record that uses nothing plays nothing, whatever the mask.
  audio->Step(40);
  size_t sounds = Sounds();
  feedback->PlayAllFeedbacks(Feedback{}, Vector3(0));
  audio->Step(2);
  EXPECT_EQ(ActiveEffects(), 0);
  EXPECT_EQ(Sounds(), sounds);
}

TEST_F(FeedbackTest, APlayAtAPositionAddsTheOffsetAndDrawsThePitchInTheRange) {
  Make();
  feedback->PlayAllFeedbacks(Full(), Vector3(5, 0, 0));
  audio->Step(3);
  ASSERT_NE(ActiveEffect(), nullptr);
  // The position (5, 0, 0) plus the record's offset (0, 1, 0) gives (5, 1, 0).
  EXPECT_LT(engine::Distance(ActiveEffect()->GetTransform().Position(), {5, 1, 0}), 1e-4f);
  ASSERT_FALSE(audio->manager->SourceMedia().empty());
  // The last entry is the one with the greatest key; a single sound has been played here, so it is
  // that sound's source.
  auto source = audio->manager->SourceMedia().rbegin()->second.Source;
  ASSERT_TRUE(source);
  EXPECT_FLOAT_EQ(source->pitch, 1.5f);
}

TEST_F(FeedbackTest, AContainerPlayTakesTheRecordsOffsetInPlaceOfAZeroOne) {
  Make();
  engine::SceneObject& wing = audio->world.Make("Wing");
  wing.GetTransform().SetPosition({10, 0, 0});
  struct Case {
    Vector3 given, local;
  };
  // A zero offset is replaced by the record's (0, 1, 0). One of 0.001 along z is already not zero
  // and is used alone: the result is (0, 0, 0.001), not the sum (0, 1, 0.001). The tolerance of
  // 1e-6 is fine enough to see so small an offset.
  for (const Case& c : {Case{{0, 0, 0}, {0, 1, 0}}, Case{{0, 0, 0.001f}, {0, 0, 0.001f}}}) {
    // The spark of the case before must have left the wing, or the wing would hold two children.
    audio->Step(40);
    feedback->PlayFeedbacks(Full(), FeedbackTypes::Particle, engine::Ref(wing.GetTransform()), c.given);
    audio->Step(2);
    ASSERT_EQ(wing.GetTransform().ChildCount(), 1);
    EXPECT_LT(engine::Distance(wing.GetTransform().GetChild(0)->LocalPosition(), c.local), 1e-6f);
  }
  // The container's sound plays at pitch 1.
  feedback->PlayFeedbacks(Full(), FeedbackTypes::Sound, engine::Ref(wing.GetTransform()), Vector3(0));
  audio->Step(3);
  // The record asks for 1.5, so a pitch of 1 shows that its range is not used when the sound plays
  // in a container.
  EXPECT_FLOAT_EQ(audio->manager->SourceMedia().rbegin()->second.Source->pitch, 1.0f);
}

TEST_F(FeedbackTest, TheVibrationSwitchIsReadAtEveryPulse) {
  Make();
  Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
  box.enableVibro = false;
  // The switch is changed in the save alone and nothing is told of it, so the next pulse can obey
  // it just by loading the save again.
  Korvane::SaveBoxLoader::Write(box);
  int64_t pulses = engine::Haptics::PlayCount();
  Vantor::SimpleHaptic::Vibrate(VibrateType::Light);
  EXPECT_EQ(engine::Haptics::PlayCount(), pulses);
  box.enableVibro = true;
  Korvane::SaveBoxLoader::Write(box);
  Vantor::SimpleHaptic::Vibrate(VibrateType::Light);
  EXPECT_EQ(engine::Haptics::PlayCount(), pulses + 1);
  EXPECT_EQ(engine::Haptics::LastPlayed().back(), "light");
  // None reaches the gate as "none", which is no pattern.
  Vantor::SimpleHaptic::Vibrate(VibrateType::None);
  Vantor::SimpleHaptic::TriggerHaptic("thunder");
  // The count still stands at the one light pulse, so neither the None type nor the unknown name
  // has added to it.
  EXPECT_EQ(engine::Haptics::PlayCount(), pulses + 1);
}

TEST_F(FeedbackTest, TheNoiseShakerTakesTheShakeWhenAsked) {
  Make();
  engine::LogCapture log;
  feedback->useNoiseShaker = true;
  feedback->ShakeCamera("MiddleShakePreset");
  // The framework's shaker is present and has this very preset, so its stillness shows that the
  // shake went elsewhere.
  EXPECT_FALSE(shaker->IsShaking());
  // The camera controller here has no presets: its own error says so.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShakePreset MiddleShakePreset not found"));
}

TEST_F(FeedbackTest, WithoutACameraShakerTheShakeIsSkippedAndSaidOnce) {
  Make(false);
  engine::LogCapture log;
  feedback->PlayFeedbacks(Full(), FeedbackTypes::Shake, Vector3(0));
  // The second play asks for the shake again, which must not repeat the warning, and for the other
  // channels as well, which must not be held up by it.
  feedback->PlayFeedbacks(Full(), FeedbackTypes::All, Vector3(0));
  audio->Step(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no camera shaker is enabled"));
  EXPECT_EQ(ActiveEffects(), 1);  // the rest of the record still plays
}

TEST_F(FeedbackTest, AnAwaitedPlayGivesTheEffectsParticleSystemAndTheSoundsId) {
  Make();
  auto token = std::make_shared<Vantor::FeedbackToken>();
  // The lambda captures nothing and takes what it needs as parameters, since a coroutine keeps its
  // parameters but not the closure it was called on. The token is passed as a shared pointer by
  // value, so it lives as long as the task that writes it.
  auto run = [](FeedbackController& fc, std::shared_ptr<Vantor::FeedbackToken> out) -> engine::Task<> {
    *out = co_await fc.PlayAllFeedbacksAsync(Full(), Vector3(0));
  };
  engine::StartTask(*feedback, run(*feedback, token));
  audio->Step(2);
  EXPECT_TRUE(token->particle);
  // Zero counts as a valid sound id here; a negative one would mean that no sound was given.
  EXPECT_GE(token->audioId, 0);
}

}  // namespace
