// The generated leaderboard on the shipped content: a thousand invented players from the shipped
// name lists, the player's row at its saved place (rank 1000 on a fresh save; a place near the top
// drops first), the glide to a new place with its arrow and the hand-over to the pooled row, the
// same board at every showing of a run, the device language's flag, and the list under a finger.

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/host.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/leaderboard/leadboard_controller.h"
#include "template_screens/leaderboard/leadboard_list.h"
#include "template_screens/leaderboard/leadboard_row.h"
#include "template_screens/leaderboard/name_generator.h"
#include "template_screens/leaderboard/name_generator_loader.h"
#include "template_screens/template_popups_fixture.h"

namespace {

using Korvane::LeadboardController;
using Korvane::LeadboardList;
using Korvane::LeadboardRow;
using vantor::test::TemplatePopupsTest;

/// From the showing to the next button: the 0.25 s wait, the row's growth after 0.25 s, the 3 s
/// glide, the shrink and the button's fade.
constexpr double kWholeShowing = 4.5;

class LeaderboardTest : public TemplatePopupsTest {
 protected:
  void SetUp() override {
    TemplatePopupsTest::SetUp();
    board = menu->Create<LeadboardController>();
    ASSERT_TRUE(board->View());
    list = board->View()->list.Get();
    ASSERT_TRUE(list);
    player = list->currentRow.Get();
    ASSERT_TRUE(player);
  }
  void SavePlace(int place) {
    Korvane::SaveBox box = Record();
    box.leadboardPlace = place;
    Korvane::SaveBoxLoader::Write(box);
  }
  static std::string Text(const engine::Ref<engine::LabelWidget>& label) { return label ? label->Text() : "?"; }
  static bool Shown(const engine::Ref<engine::SpriteWidget>& sprite) {
    return sprite && sprite->Owner().IsActiveSelf() && sprite->Alpha() > 0.5f;
  }

  std::shared_ptr<LeadboardController> board;
  LeadboardList* list = nullptr;
  LeadboardRow* player = nullptr;
};

TEST_F(LeaderboardTest, OnAFreshSaveThePlayerIsLastAmongTheGeneratedNames) {
  world.Host().SetSystemLanguage("German");
  // A thousand rows, each with a name from the shipped nicknames and a flag of the view's table.
  const auto& names = Korvane::NameGeneratorLoader::GetLite()->Names();
  ASSERT_GT(names.size(), 20u);
  ASSERT_EQ(board->Board().size(), 1000u);
  std::set<std::string> distinct;
  for (size_t i = 0; i < board->Board().size(); ++i) {
    const LeadboardList::Row& row = board->Board()[i];
    EXPECT_EQ(row.place, static_cast<int>(i));
    EXPECT_NE(std::find(names.begin(), names.end(), row.name), names.end()) << row.name;
    EXPECT_FALSE(row.flag.empty());
    distinct.insert(row.name);
  }
  EXPECT_GT(distinct.size(), names.size() / 2);

  board->Show();
  EXPECT_EQ(Record().leadboardPlace, 0);
  world.StepSeconds(0.3);
  EXPECT_EQ(Text(player->lblName), "YOU");
  EXPECT_EQ(Text(player->lblPlace), "#1000");
  EXPECT_EQ(player->sprFlag->SpriteName(), "lang_deu");
  // The names above the player's are the board's, ranked upwards from 999.
  for (int i : {1, 2}) {
    engine::Ref<LeadboardRow> row = list->RowShowing(i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(Text(row->lblName), board->Board()[static_cast<size_t>(i)].name);
    EXPECT_EQ(Text(row->lblPlace), "#" + std::to_string(1000 - i));
  }
  // Its own place starts and ends where it is: the arrow points down.
  world.StepSeconds(1);
  EXPECT_TRUE(Shown(player->sprDown));
  EXPECT_FALSE(Shown(player->sprUp));
  EXPECT_FALSE(board->View()->btnNext->Owner().IsActiveSelf());
  world.StepSeconds(kWholeShowing - 1.3);
  // The pooled row at the place takes over the player's texts; then next comes.
  EXPECT_FALSE(player->IsUsed());
  engine::Ref<LeadboardRow> mine = list->RowShowing(0);
  ASSERT_TRUE(mine);
  EXPECT_EQ(Text(mine->lblName), "YOU");
  EXPECT_EQ(Text(mine->lblPlace), "#1000");
  EXPECT_FLOAT_EQ(mine->Alpha(), 1);
  EXPECT_TRUE(board->View()->btnNext->Owner().IsActiveSelf());
}

TEST_F(LeaderboardTest, APlaceNearTheTopDropsBeforeItIsShown) {
  struct Case {
    int saved;
    int low, high;  // the place shown and saved
  };
  for (const Case& c : {Case{999, 799, 899}, Case{990, 790, 890}, Case{989, 989, 989}, Case{500, 500, 500}}) {
    SavePlace(c.saved);
    board->Show();
    int place = Record().leadboardPlace;
    EXPECT_GE(place, c.low) << c.saved;
    EXPECT_LE(place, c.high) << c.saved;
    world.StepSeconds(0.3);
    EXPECT_EQ(Text(player->lblPlace), "#" + std::to_string(1000 - place)) << c.saved;
    world.StepSeconds(kWholeShowing);
    engine::Ref<LeadboardRow> mine = list->RowShowing(place);
    ASSERT_TRUE(mine) << c.saved;
    EXPECT_EQ(Text(mine->lblName), "YOU");
    // The rows around it are generated players.
    for (int i : {place - 1, place + 1}) {
      engine::Ref<LeadboardRow> row = list->RowShowing(i);
      ASSERT_TRUE(row) << i;
      EXPECT_EQ(Text(row->lblName), board->Board()[static_cast<size_t>(i)].name);
    }
    Tap(*board->View()->btnNext);
    world.StepSeconds(1);
    EXPECT_FALSE(board->View()->Active()) << "a hidden board neither runs nor catches touches";
  }
}

TEST_F(LeaderboardTest, AMoveOrASavedPlaceBeyondTheBoardEndsOnItsLastRow) {
  struct Case {
    int saved, range;
    int place;  // the place shown and saved
  };
  for (const Case& c : {Case{980, 50, 999}, Case{-7, 0, 0}, Case{3, -20, 0}}) {
    SavePlace(c.saved);
    board->SetRange(c.range, c.range).Show();
    EXPECT_EQ(Record().leadboardPlace, c.place) << c.saved;
    world.StepSeconds(kWholeShowing);
    engine::Ref<LeadboardRow> mine = list->RowShowing(c.place);
    ASSERT_TRUE(mine) << c.saved;
    EXPECT_EQ(Text(mine->lblName), "YOU");
    EXPECT_EQ(Text(mine->lblPlace), "#" + std::to_string(1000 - c.place));
    Tap(*board->View()->btnNext);
    world.StepSeconds(1);
  }
}

TEST_F(LeaderboardTest, ThePlayersRowGlidesToItsNewRankAndHandsItsTextsOver) {
  SavePlace(500);
  int nextRuns = 0;
  board->SetRange(20, 20).OnNext([&] { ++nextRuns; });
  board->Show();
  EXPECT_EQ(Record().leadboardPlace, 520);
  world.StepSeconds(0.3);
  EXPECT_EQ(Text(player->lblPlace), "#500");
  // The old and the new place are hidden under the player's row while it moves.
  ASSERT_TRUE(list->RowShowing(500));
  EXPECT_FLOAT_EQ(list->RowShowing(500)->Alpha(), 0);
  world.StepSeconds(0.5);  // grown, and gliding
  EXPECT_TRUE(list->IsScrollTo());
  EXPECT_NEAR(player->GetTransform().LocalScale().x, 1.25f, 0.01f);
  world.StepSeconds(0.4);
  EXPECT_TRUE(Shown(player->sprUp));
  EXPECT_FALSE(Shown(player->sprDown));
  world.StepSeconds(1.1);  // half way
  int mid = std::stoi(Text(player->lblPlace).substr(1));
  EXPECT_LT(mid, 495);
  EXPECT_GT(mid, 485);
  world.StepSeconds(2.2);
  EXPECT_FALSE(list->IsScrollTo());
  engine::Ref<LeadboardRow> mine = list->RowShowing(520);
  ASSERT_TRUE(mine);
  EXPECT_EQ(Text(mine->lblName), "YOU");
  EXPECT_EQ(Text(mine->lblPlace), "#480");
  // The old place shows the generated player who was there.
  ASSERT_TRUE(list->RowShowing(519));
  EXPECT_EQ(Text(list->RowShowing(519)->lblName), board->Board()[519].name);

  Tap(*board->View()->btnNext);
  world.StepSeconds(0.2);
  EXPECT_EQ(nextRuns, 0);
  world.StepSeconds(0.1);
  EXPECT_EQ(nextRuns, 1);
  world.StepSeconds(1);
  EXPECT_EQ(nextRuns, 1);
}

TEST_F(LeaderboardTest, EveryShowingOfARunShowsTheSameNames) {
  SavePlace(300);
  std::vector<std::string> first;
  for (int showing = 0; showing < 2; ++showing) {
    board->Show();
    world.StepSeconds(kWholeShowing);
    std::vector<std::string> seen;
    for (int i = 290; i <= 310; ++i)
      if (engine::Ref<LeadboardRow> row = list->RowShowing(i)) seen.push_back(std::to_string(i) + Text(row->lblName));
    ASSERT_GT(seen.size(), 5u);
    if (showing == 0) first = seen;
    else EXPECT_EQ(seen, first);
    Tap(*board->View()->btnNext);
    world.StepSeconds(1);
  }
}

TEST(LeaderboardBoard, ARunWithTheSameSeedDrawsTheSameBoard) {
  auto names = [] {
    vantor::test::TemplatePopupsWorld w;
    std::vector<std::string> out;
    for (const auto& row : w.menu->Create<LeadboardController>()->Board()) out.push_back(row.name + " " + row.flag);
    return out;
  };
  std::vector<std::string> first = names();
  ASSERT_EQ(first.size(), 1000u);
  EXPECT_EQ(names(), first);
}

TEST_F(LeaderboardTest, ThePlayersFlagIsTheDeviceLanguagesOrEnglish) {
  struct Case {
    const char* language;
    const char* flag;
  };
  for (const Case& c : {Case{"ChineseTraditional", "lang_chn"}, Case{"Chinese", "lang_chn"},
                        Case{"ChineseSimplified", "lang_chn"}, Case{"Japanese", "lang_jpn"},
                        Case{"Italian", "lang_eng"}, Case{"Unknown", "lang_eng"}}) {
    world.Host().SetSystemLanguage(c.language);
    EXPECT_EQ(board->View()->GetLocationFlag(), c.flag) << c.language;
  }
  // An empty table gives no flag rather than a read past its end.
  board->View()->availableFlags.clear();
  EXPECT_EQ(board->View()->GetLocationFlag(), "");
  EXPECT_EQ(board->View()->GetRandomFlag(), "");
}

TEST_F(LeaderboardTest, AFingerDragsTheListAndAFlingCoastsToAStop) {
  SavePlace(500);
  board->Show();
  world.StepSeconds(kWholeShowing);
  const engine::Component& area = *list->trigger;
  engine::Vector3 p = area.GetTransform().Position();
  // Pressed and lifted in one frame: no fling (and no division by a zero sample time).
  In().PressTouch(0, {p.x, p.y});
  In().ReleaseTouch(0, {p.x, p.y});
  world.Step(2);
  EXPECT_FLOAT_EQ(list->Velocity(), 0);

  float before = list->ScrollY();
  In().PressTouch(0, {p.x, p.y});
  world.Step();
  for (int i = 1; i <= 4; ++i) {
    In().MoveTouch(0, {p.x, p.y + 10.0f * static_cast<float>(i)});
    world.Step();
  }
  // One UI unit of offset per pixel of finger movement.
  EXPECT_NEAR(list->ScrollY() - before, 40, 0.5f);
  In().ReleaseTouch(0, {p.x, p.y + 40});
  world.Step();
  float v = list->Velocity();
  EXPECT_GT(v, 100);
  world.Step();
  EXPECT_NEAR(list->Velocity(), v * 0.9f, v * 0.01f);
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(list->Velocity(), 0);
  EXPECT_GT(list->ScrollY(), before + 40);
  // The rows in view follow the list.
  engine::Ref<LeadboardRow> row = list->RowShowing(500);
  ASSERT_TRUE(row);
  EXPECT_NEAR(row->GetTransform().LocalPosition().y, row->Position + list->ScrollY(), 1e-3);
}

}  // namespace
