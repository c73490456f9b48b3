// Kill-chain medals and the gameplay tutorials in the shipped game, on the first air battle's scene:
// the chain's time window at its edges, kills once the level is over, the tally under the medal
// library's entries, the medal stack on the HUD; the first level's drag and tap hints answering
// real swipes and taps; and the one-shot top texts, once per level and only on the early levels.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/achievements/battle_achievements.h"
#include "gameplay/achievements/battle_tutorial.h"
#include "gameplay/achievements/tutorial_bullet_damage.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/data/achievement_library.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/medals/medal_animator.h"
#include "screens/medals/medals_controller.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_view.h"
#include "template_screens/lobby/lobby_controller.h"
#include "template_screens/lobby/lobby_view.h"

namespace {

using Vantor::AchievementLibrary;
using Vantor::BattleAchievements;
using Vantor::BattleTutorial;
using Vantor::TutorialMaster;

std::shared_ptr<Korvane::Menu> Menu() { return Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>(); }

class AchievementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<vantor::test::AirBattleWorld>(60);
    ASSERT_TRUE(w->master);
    chain = w->Engine().FindFirst<BattleAchievements>();
    ASSERT_TRUE(chain) << "the first air battle has no kill-chain counter";
    library = Settings::GetReference<AchievementLibrary>();
    ASSERT_TRUE(library);
    // The rule at its default window of 2 s, whatever the shipped content tunes it to.
    library->timeBetweenKills = 2;
    hud = Menu()->Get<Vantor::InGameController>();
    ASSERT_TRUE(hud && hud->View() && hud->View()->medalsController);
    w->SpawnPlayer();  // the level's preparation, which forgets earlier medals
    // A level is never under way in the first seconds of the game, when a first kill would still
    // lie within the window of a kill at time 0.
    while (engine::Time::GameTime() < 2 * library->timeBetweenKills) w->Step();
  }

  void Kill() { w->master->CallEventEnemyDestroyed(); }
  int Frames(float seconds) const { return static_cast<int>(seconds * static_cast<float>(w->Fps()) + 0.5f); }

  /// The level's medals by name.
  std::map<std::string, int> Tally() const {
    std::map<std::string, int> names;
    for (const auto& [medal, count] : library->GetLevelAchievements()) names[medal->Name()] = count;
    return names;
  }
  /// The HUD's stack, oldest first, by medal art.
  std::vector<std::string> Stack() const {
    std::vector<std::string> art;
    for (const auto& medal : hud->View()->medalsController->Medals())
      if (medal && medal->image) art.push_back(medal->image->sprite);
    return art;
  }

  std::unique_ptr<vantor::test::AirBattleWorld> w;
  engine::Ref<BattleAchievements> chain;
  engine::Ref<AchievementLibrary> library;
  std::shared_ptr<Vantor::InGameController> hud;
};

TEST_F(AchievementsTest, AKillCountsWithinTheWindowAndOneFrameBeyondItStartsANewChain) {
  const int window = Frames(library->timeBetweenKills);
  ASSERT_EQ(window, 120);

  Kill();  // starts a chain: counts 0
  EXPECT_EQ(chain->KillsCount(), 0);
  w->Step(window - 1);
  Kill();  // a frame inside the window
  EXPECT_EQ(chain->KillsCount(), 1);
  EXPECT_TRUE(Tally().empty());  // the second quick kill earns nothing yet
  w->Step(window - 1);
  Kill();  // the third: the first medal
  EXPECT_EQ(chain->KillsCount(), 2);
  EXPECT_EQ(Tally(), (std::map<std::string, int>{{"DoubleKill", 1}}));
  EXPECT_EQ(Stack(), std::vector<std::string>{"ui/medal_double"});

  w->Step(window + 1);
  Kill();  // a frame past the window: the chain starts again and earns nothing
  EXPECT_EQ(chain->KillsCount(), 0);
  EXPECT_FLOAT_EQ(chain->LastKillTime(), engine::Time::GameTime());
  w->Step(window - 1);
  Kill();
  w->Step(window - 1);
  Kill();
  w->Step(1);
  Kill();  // the fourth quick kill of this chain: the triple
  EXPECT_EQ(Tally(), (std::map<std::string, int>{{"DoubleKill", 2}, {"TripleKill", 1}}));
  EXPECT_EQ(Stack().back(), "ui/medal_triple");

  // Kills at 0, 1.5, 3 and 6 s: a medal at 3 s only, and the kill at 6 s starts over.
  w->Step(window + 1);
  const std::map<std::string, int> before = Tally();
  for (float gap : {0.0f, 1.5f, 1.5f, 3.0f}) {
    w->Step(Frames(gap));
    Kill();
  }
  EXPECT_EQ(Tally().at("DoubleKill"), before.at("DoubleKill") + 1);
  EXPECT_EQ(Tally().at("TripleKill"), before.at("TripleKill"));
  EXPECT_EQ(chain->KillsCount(), 0);
}

TEST_F(AchievementsTest, AKillOnceTheLevelIsOverNeitherCountsNorBreaksTheChain) {
  Kill();
  w->Step(Frames(1));
  Kill();
  ASSERT_EQ(chain->KillsCount(), 1);
  const float last = chain->LastKillTime();

  w->Game().SetGameOver(true);
  w->Step(Frames(0.5f));
  Kill();  // inside the window: it would have earned the double kill
  w->Step(Frames(3));
  Kill();  // outside it: it would have restarted the chain
  EXPECT_EQ(chain->KillsCount(), 1);
  EXPECT_FLOAT_EQ(chain->LastKillTime(), last);
  EXPECT_TRUE(Tally().empty());
  EXPECT_TRUE(Stack().empty());
}

TEST_F(AchievementsTest, ChainsAreTalliedUnderTheirMedalOrTheLastOneAndThePreparationForgetsThem) {
  // The shipped medals are for 2, 3, 4 and 6 kills.
  const std::pair<int, const char*> cases[] = {{2, "DoubleKill"}, {3, "TripleKill"}, {4, "QuadKill"},
                                               {5, "Rampage"},    {6, "Rampage"},    {7, "Rampage"}};
  for (const auto& [kills, medal] : cases) {
    library->ResetLevelAchievements();
    library->AddAchievement(kills);
    EXPECT_EQ(Tally(), (std::map<std::string, int>{{medal, 1}})) << kills;
  }
  library->AddAchievement(7);
  EXPECT_EQ(Tally().at("Rampage"), 2);

  w->Game().CallEventLevelPrepare();
  EXPECT_TRUE(Tally().empty());

  // A library without medals tallies nothing and says so.
  auto medals = library->achievements;
  library->achievements.clear();
  {
    engine::LogCapture log;
    library->AddAchievement(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lists no medals"));
  }
  EXPECT_TRUE(Tally().empty());
  library->achievements = medals;
}

TEST_F(AchievementsTest, SwitchingTheCounterOffClearsTheMedalStack) {
  for (int i = 0; i < 4; ++i) {
    Kill();
    w->Step(Frames(0.5f));
  }
  ASSERT_EQ(Stack().size(), 2u);
  chain->SetEnabled(false);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Tally().at("DoubleKill"), 1);  // the level keeps what it earned
}

// ---- the first level's drag and tap hints ----

class FirstLevelTutorialTest : public ::testing::Test {
 protected:
  void Start(int wonLevels) {
    w = std::make_unique<vantor::test::AirBattleWorld>(60);
    ASSERT_TRUE(w->master);
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.levelIndex = wonLevels;
    Korvane::SaveBoxLoader::Write(box);
    tutorial = w->Engine().FindFirst<BattleTutorial>();
    ASSERT_TRUE(tutorial) << "the first air battle has no first-level tutorial";
    lobby = Menu()->Get<Korvane::LobbyController>();
    ASSERT_TRUE(lobby && lobby->View());
  }

  /// A finger pressed at `from` (screen pixels, y up) and lifted at `to` a few frames later.
  void Swipe(engine::Vector2 from, engine::Vector2 to) {
    engine::Input& input = w->Engine().GetInput();
    input.PressTouch(1, from);
    w->Step();
    for (int i = 1; i <= 4; ++i) {
      input.MoveTouch(1, from + (to - from) * (static_cast<float>(i) / 4));
      w->Step();
    }
    input.ReleaseTouch(1, to);
    w->Step();
  }
  void Tap() { Swipe({207, 300}, {207, 300}); }
  bool DragHand() const { return lobby->View()->tutorialDrag->IsActiveSelf(); }
  bool TapHand() const { return lobby->View()->tutorialTap->IsActiveSelf(); }

  std::unique_ptr<vantor::test::AirBattleWorld> w;
  engine::Ref<BattleTutorial> tutorial;
  std::shared_ptr<Korvane::LobbyController> lobby;
};

TEST_F(FirstLevelTutorialTest, TheDragHintGoesOnASideSwipeAndTheTapHintFollowsUntilTheNextTap) {
  Start(0);
  Swipe({100, 400}, {300, 400});  // before the level: nothing to hide, nothing comes up
  w->StepSeconds(0.5);
  EXPECT_FALSE(lobby->isVisible());

  w->Game().CallEventStartLevel();
  EXPECT_TRUE(lobby->isVisible());
  EXPECT_TRUE(DragHand());
  EXPECT_FALSE(TapHand());

  // Up, down and slanted swipes and taps leave the drag hint up.
  for (auto [from, to] : {std::pair<engine::Vector2, engine::Vector2>{{207, 200}, {207, 600}},
                          {{207, 600}, {207, 200}},
                          {{100, 200}, {300, 400}}}) {
    Swipe(from, to);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_TRUE(DragHand());
  }
  Tap();
  EXPECT_TRUE(DragHand());
  EXPECT_FALSE(tutorial->FirstTutorialComplete());

  Swipe({300, 400}, {100, 400});  // to the left
  EXPECT_TRUE(tutorial->FirstTutorialComplete());
  w->StepSeconds(0.1);
  EXPECT_FALSE(TapHand());  // not before 0.2 s
  w->StepSeconds(0.15);
  EXPECT_TRUE(lobby->isVisible());
  EXPECT_FALSE(DragHand());
  EXPECT_TRUE(TapHand());
  Swipe({100, 400}, {300, 400});  // another side swipe changes nothing now
  EXPECT_TRUE(TapHand());

  Tap();
  w->StepSeconds(0.6);  // the lobby's fade
  EXPECT_FALSE(lobby->isVisible());
  EXPECT_FALSE(tutorial->IsEnabled());
  Tap();
  w->StepSeconds(0.6);
  EXPECT_FALSE(lobby->isVisible());
}

TEST_F(FirstLevelTutorialTest, ASwipeToTheRightCountsAsWell) {
  Start(0);
  w->Game().CallEventStartLevel();
  Swipe({100, 400}, {300, 400});
  w->StepSeconds(0.25);
  EXPECT_TRUE(TapHand());
  EXPECT_FALSE(DragHand());
}

TEST_F(FirstLevelTutorialTest, AHintStillUpWhenTheLevelEndsGoesWithItAndOneStillToComeNeverComes) {
  Start(0);
  w->Game().CallEventStartLevel();
  ASSERT_TRUE(DragHand());
  w->Game().CallEventLevelComplete(false);  // lost without a swipe
  w->StepSeconds(0.6);
  EXPECT_FALSE(lobby->isVisible());

  w->SpawnPlayer();  // the next try
  w->Game().CallEventStartLevel();
  ASSERT_TRUE(lobby->isVisible() && DragHand());
  Swipe({300, 400}, {100, 400});
  w->Game().CallEventLevelComplete(true);  // within the 0.2 s before the tap hint
  w->StepSeconds(0.6);
  EXPECT_FALSE(lobby->isVisible());
}

TEST_F(FirstLevelTutorialTest, ATapBeforeTheTapHintKeepsItAway) {
  Start(0);
  w->Game().CallEventStartLevel();
  Swipe({300, 400}, {100, 400});
  Tap();  // 0.1 s after the swipe
  w->StepSeconds(0.6);
  EXPECT_FALSE(lobby->isVisible());
  EXPECT_FALSE(tutorial->IsEnabled());
}

TEST_F(FirstLevelTutorialTest, APlayerWhoHasWonALevelNeverSeesIt) {
  Start(1);
  w->Game().CallEventStartLevel();
  EXPECT_FALSE(tutorial->IsEnabled());
  Swipe({300, 400}, {100, 400});
  w->StepSeconds(0.5);
  Tap();
  EXPECT_FALSE(lobby->isVisible());
}

// ---- the one-shot top texts ----

TEST(OneShotTutorialText, ShowsOncePerLevelOnTheLevelsBelowItsLimit) {
  vantor::test::AirBattleWorld w(60);
  ASSERT_TRUE(w.master);
  engine::Ref<TutorialMaster> master = w.Engine().FindFirst<TutorialMaster>();
  ASSERT_TRUE(master);
  std::map<std::string, std::string> texts;
  for (auto& text : master->Owner().GetComponents<Vantor::TutorialBulletDamage>()) {
    EXPECT_EQ(text->maxLevel, 10);
    texts[text->tutorialName] = text->tutorialText;
  }
  ASSERT_EQ(texts.size(), 2u);
  ASSERT_TRUE(texts.contains("Overheat") && texts.contains("BulletDamage"));
  auto tutorial = Menu()->Get<Korvane::UI::TutorialController>();
  ASSERT_TRUE(tutorial && tutorial->View() && tutorial->View()->topText);
  engine::Ref<engine::Text> top = tutorial->View()->topText;

  // What each ask puts up at the top, the text wiped after each so that a repeat is seen.
  auto ask = [&](const std::string& name, bool force = false) {
    top->text.clear();
    force ? master->CallEventForceStartTutorial(name) : master->CallEventTryStartTutorial(name);
    return top->text;
  };
  // The T key forces the tutorial its hub names, once in a level like any other ask.
  ASSERT_EQ(master->debugTutorialName, "Overheat");
  w.Game().CallEventStartLevel();
  w.StepSeconds(1);  // the level's own start text has come and gone by
  for (const std::string& expected : {texts["Overheat"], std::string()}) {
    top->text.clear();
    w.Engine().GetInput().PressKey(engine::Key::T);
    w.Step();
    w.Engine().GetInput().ReleaseKey(engine::Key::T);
    w.Step();
    EXPECT_EQ(top->text, expected);
  }

  for (int level : {1, 9, 10, 11}) {
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.displayLevelIndex = level;
    Korvane::SaveBoxLoader::Write(box);
    const bool early = level < 10;
    for (int start = 0; start < 2; ++start) {  // each level start allows each text once again
      w.Game().CallEventStartLevel();
      EXPECT_EQ(ask("Overheat"), early ? texts["Overheat"] : "") << level;
      EXPECT_EQ(ask("Overheat"), "") << level;
      EXPECT_EQ(ask("Overheat", true), "") << level;  // the debug key's ask is no different
      EXPECT_EQ(ask("BulletDamage", true), early ? texts["BulletDamage"] : "") << level;
      EXPECT_EQ(ask("BulletDamage"), "") << level;
      EXPECT_EQ(ask("Unknown"), "") << level;
    }
  }
}

}  // namespace
