// The shipped content loads without a single error or warning, and every scene instantiates cleanly.

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/scene/scene_manager.h"
#include "support/test_world.h"

TEST(ShippedContent, LoadsWithoutErrorsOrWarnings) {
  engine::LogCapture capture;
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  auto& content = world.Engine().GetContent();
  for (auto& e : content.Errors()) ADD_FAILURE() << e.Text();
  content.ActivateAssets();
  for (const std::string& scene : content.SceneNames()) {
    EXPECT_NE(world.Engine().Scenes().LoadScene(scene), nullptr) << scene;
  }
  world.Step(3);
  for (auto& m : capture.Messages())
    if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
}
