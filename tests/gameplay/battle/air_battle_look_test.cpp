// The air battle as the player sees it from the gunner's seat, drawn offscreen from the shipped
// content: the gun in the lower part of the screen, enemies that stand out from the sky behind
// the fighter, a bomber whose engines have been shot off, and a kill's fire and smoke. Set
// VANTOR_GAME_PICTURES to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "gameplay/achievements/battle_tutorial.h"
#include "gameplay/aircraft/character_body_part.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/camera/camera_controller.h"

namespace {

namespace fs = std::filesystem;

using Vantor::CharacterBodyPart;
using Vantor::CharacterMaster;

class AirBattleLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.master);
    std::string error;
    graphics = engine::OffscreenGraphics::Create({414, 896}, error, 1);
    if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
    render = &engine::RenderModule::Of(w.Engine());
    ASSERT_TRUE(render->AttachGraphics(graphics.get()));
    graphics->SetDrawEveryFrame(true);
    player = w.SpawnPlayer();
    ASSERT_TRUE(player);
    // The first level's drag hint would lie over the top of the view: these pictures are of the
    // battle itself, as a player past the tutorial sees it.
    if (auto tutorial = w.Engine().FindFirst<Vantor::BattleTutorial>()) tutorial->SetEnabled(false);
    w.Game().CallEventStartLevel();
    cameras = w.Engine().FindFirst<Vantor::CameraController>();
    ASSERT_TRUE(cameras);
    cameras->SwitchCamera(Vantor::VirtualCameraName::Game);
    w.StepSeconds(1.5);  // the gun is in its mount and the body hidden
  }
  void TearDown() override {
    if (render) render->AttachGraphics(nullptr);
  }
  /// `offset` in the player's aircraft's own space.
  engine::Vector3 Behind(engine::Vector3 offset) {
    const engine::Transform& t = player->GetTransform();
    return t.Position() + t.Rotation() * offset;
  }
  /// The share of the pixels in the given part of the screen (fractions from the bottom left) that
  /// are not the blue of sky or sea: something is drawn over them.
  float NotSky(float x0, float y0, float x1, float y1) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    int count = 0, off = 0;
    for (int y = static_cast<int>(y0 * size.y); y < static_cast<int>(y1 * size.y); y += 2)
      for (int x = static_cast<int>(x0 * size.x); x < static_cast<int>(x1 * size.x); x += 2) {
        size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        engine::Vector3 c(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f);
        bool blue = c.z > c.x + 0.12f;
        ++count;
        off += blue ? 0 : 1;
      }
    return count ? static_cast<float>(off) / static_cast<float>(count) : 0;
  }
  void Keep(const std::string& name) {
    const char* folder = std::getenv("VANTOR_GAME_PICTURES");
    if (!folder || !*folder) return;
    std::string error;
    fs::create_directories(folder);
    EXPECT_TRUE(graphics->SavePng((fs::path(folder) / (name + ".png")).string(), error)) << error;
  }

  vantor::test::AirBattleWorld w;
  std::unique_ptr<engine::OffscreenGraphics> graphics;
  engine::RenderModule* render = nullptr;
  engine::Ref<CharacterMaster> player;
  engine::Ref<Vantor::CameraController> cameras;
};

TEST_F(AirBattleLookTest, TheGunnersSeatShowsTheGunBelowAndTheEnemiesBehind) {
  Keep("air_gun_empty_sky");
  // The gun fills part of the lower quarter, round the middle.
  EXPECT_GT(NotSky(0.3f, 0.0f, 0.7f, 0.25f), 0.1f);
  EXPECT_LT(NotSky(0.0f, 0.5f, 1.0f, 1.0f), 0.05f);  // above: sky, nothing in the way

  // Enemies halted behind the fighter, where the gunner looks.
  std::vector<engine::Ref<CharacterMaster>> enemies;
  enemies.push_back(w.MakeEnemy("Gunner", Behind({-14, 3, -70}), player->GetTransform().Forward()));
  enemies.push_back(w.MakeEnemy("Bomber", Behind({16, 8, -110}), player->GetTransform().Forward()));
  enemies.push_back(w.MakeEnemy("ShieldedFighter", Behind({0, -4, -55}), player->GetTransform().Forward()));
  for (int i = 0; i < 40; ++i) {
    enemies[0]->GetTransform().SetPosition(Behind({-14, 3, -70}));
    enemies[1]->GetTransform().SetPosition(Behind({16, 8, -110}));
    enemies[2]->GetTransform().SetPosition(Behind({0, -4, -55}));
    w.Step();
  }
  Keep("air_enemies_behind");
  EXPECT_GT(NotSky(0.0f, 0.3f, 1.0f, 0.8f), 0.02f);

  // The bomber's engines shot off one by one, and a kill.
  for (auto& part : enemies[1]->GetComponentsInChildren<CharacterBodyPart>(true))
    if (part->damageType == Vantor::BodyPartDamageTypeEnum::Group && part->Owner().Name() != "Engine4")
      part->Damage(100000, part->GetTransform().Position());
  for (auto& part : enemies[0]->GetComponentsInChildren<CharacterBodyPart>(true))
    if (part->bodyPart == Vantor::BodyPartEnum::Body) part->Damage(100000, part->GetTransform().Position());
  for (int i = 0; i < 50; ++i) {
    enemies[1]->GetTransform().SetPosition(Behind({16, 8, -110}));
    enemies[2]->GetTransform().SetPosition(Behind({0, -4, -55}));
    w.Step();
  }
  Keep("air_engines_off_and_a_kill");
  EXPECT_FALSE(enemies[1]->isDestroyed());
  EXPECT_TRUE(enemies[0]->isDestroyed());
}

}  // namespace
