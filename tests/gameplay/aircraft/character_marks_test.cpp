// An aircraft's marks in the booted game: when the player's aircraft first comes within reach, the
// tutorial overlay's top text shows the marks' text, once.

#include "gameplay/aircraft/character_marks.h"

#include <gtest/gtest.h>

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/ui/text.h"
#include "gameplay/battle/air_battle_world.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_view.h"

namespace {

TEST(CharacterMarksTest, ThePlayerComingNearShowsTheMarksTextAtTheTopOnce) {
  vantor::test::AirBattleWorld w;
  ASSERT_TRUE(w.master);
  engine::Ref<Vantor::CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  auto tutorial = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()->Get<Korvane::UI::TutorialController>();
  ASSERT_TRUE(tutorial && tutorial->View());
  engine::Text& top = *tutorial->View()->topText;
  top.text = "";

  engine::SceneObject& marked = w.Engine().CreateObject("Marked");
  marked.SetActive(false);
  auto marks = marked.AddComponent<Vantor::CharacterMarks>();
  marks->tutorialText = "Shoot the engines!";
  marks->activateDistance = 50;
  marked.GetTransform().SetPosition(player->GetTransform().Position() + engine::Vector3(0, 0, 500));
  marked.SetActive(true);
  w.Step(3);
  EXPECT_EQ(top.text, "");

  marked.GetTransform().SetPosition(player->GetTransform().Position() + engine::Vector3(0, 0, 30));
  w.Step();
  EXPECT_EQ(top.text, "Shoot the engines!");
  EXPECT_TRUE(marks->IsActivated());

  // Gone after its time, and not shown again however long the player stays near.
  top.text = "";
  for (int i = 0; i < 4 * 60; ++i) {
    marked.GetTransform().SetPosition(player->GetTransform().Position() + engine::Vector3(0, 0, 30));
    w.Step();
  }
  EXPECT_EQ(top.text, "");
}

}  // namespace
