// The money counters of the shipped main menu and win screen follow money changed elsewhere: a
// purchase in the shop (text, icon and savings bar, and no "+" for a loss), money paid on the menu
// (a "+" label), and the win screen's pay-out once the coins have landed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/int_variable_ui_icon.h"
#include "common/ui/int_variable_ui_progress.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/main_menu/level_screens_world.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/main_menu/upgrade_button.h"
#include "screens/medals/flying_label.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/medals/flying_label_view.h"
#include "screens/pause/pause_controller.h"
#include "screens/win/roller_enlarger_canvas.h"
#include "screens/win/win_controller.h"
#include "screens/win/win_view.h"
#include "template_screens/flying/flying_coins_controller.h"

namespace {

/// What a money panel shows.
struct Counter {
  std::string text;
  std::string icon;
  float bar = -1;  ///< -1 for a panel without a bar
};

Counter Read(engine::SceneObject& view) {
  engine::Transform* panel = view.GetTransform().Find("SafeArea/MoneyPanel");
  if (!panel) {
    ADD_FAILURE() << "no SafeArea/MoneyPanel in " << view.Name();
    return {};
  }
  Counter c;
  if (engine::Transform* count = panel->Find("Count"))
    if (auto text = count->Owner().GetComponent<engine::Text>()) c.text = text->text;
  if (auto icon = panel->Owner().GetComponentInChildren<IntVariableUIIcon>(true); icon && icon->image)
    c.icon = icon->image->sprite;
  if (auto bar = panel->Owner().GetComponent<IntVariableUIProgress>(); bar && bar->progressImage)
    c.bar = bar->progressImage->FillAmount();
  return c;
}

/// The texts of the "coin" labels flying now.
std::vector<std::string> Flying(Vantor::FlyingLabelController& labels) {
  std::vector<std::string> texts;
  for (auto& l : labels.View()->Pool("coin"))
    if (l->Owner().IsActiveSelf()) texts.push_back(l->labelText->text);
  return texts;
}

TEST(MoneyCounters, TheMenuCounterFollowsPurchasesAndMoneyPaidOnTheMenu) {
  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  auto pause = world.screens.menu->Create<Korvane::UI::PauseController>();
  auto labels = world.screens.menu->Create<Vantor::FlyingLabelController>();
  auto menu = world.screens.menu->Create<Vantor::MainMenuController>();
  world.SetDisplayLevel(1);
  world.SetMoney(110);  // exactly the gun's 60 and the aircraft's 50
  menu->Show();
  world.StepSeconds(0.5);
  engine::SceneObject& view = menu->View()->Owner();
  auto buy = [&](int i) {
    world.Press(menu->View()->upgradeButtons[static_cast<size_t>(i)]->button);
    world.StepSeconds(0.4);  // the bar's ease
  };

  Counter c = Read(view);
  EXPECT_EQ(c.text, "110");
  EXPECT_EQ(c.icon, "ui/coins");
  EXPECT_NEAR(c.bar, 0.11f, 1e-4);
  buy(0);
  c = Read(view);
  EXPECT_EQ(c.text, "50");
  EXPECT_NEAR(c.bar, 0.05f, 1e-4);
  buy(1);
  c = Read(view);
  ASSERT_EQ(world.Money(), 0);
  EXPECT_EQ(c.text, "0");
  EXPECT_EQ(c.icon, "ui/money_empty");
  EXPECT_FLOAT_EQ(c.bar, 0);
  EXPECT_TRUE(Flying(*labels).empty());  // spending flies nothing

  // Money paid while the menu is up: from nothing no "+" (the counter has seen no money yet), then one.
  world.gameManager->CallEventMoneyChange(1);
  EXPECT_EQ(Read(view).icon, "ui/coin");
  EXPECT_TRUE(Flying(*labels).empty());
  world.gameManager->CallEventMoneyChange(1499);
  world.StepSeconds(0.4);
  c = Read(view);
  EXPECT_EQ(c.text, "1.5k");
  EXPECT_EQ(c.icon, "ui/coins");
  EXPECT_FLOAT_EQ(c.bar, 1);  // full at a thousand and beyond
  EXPECT_EQ(Flying(*labels), std::vector<std::string>{"+1.4k"});
}

TEST(MoneyCounters, TheWinCounterShowsThePayOutOnceTheCoinsHaveLanded) {
  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  auto coins = world.screens.menu->Create<Korvane::FlyingCoinsController>();
  auto labels = world.screens.menu->Create<Vantor::FlyingLabelController>();
  auto win = world.screens.menu->Create<Korvane::UI::WinController>();
  world.SetMoney(1000);  // the level's 95 already paid during play
  world.WaitForVideo();
  PublisherSdk::SetRewardedOutcome(RewardedOutcome::Earned);
  win->SetLevelMoney(95).Show();
  win->View()->roller->factors = {Korvane::UI::FactorItem{80, 3}};
  world.Step();
  engine::SceneObject& view = win->View()->Owner();
  EXPECT_EQ(Read(view).text, "1000");

  world.Press(win->View()->claimButton);
  world.StepSeconds(1);  // the video: nothing paid yet
  EXPECT_EQ(Read(view).text, "1000");
  for (int i = 0; i < 8 * 60 && world.Money() == 1000; ++i) world.Step();
  ASSERT_EQ(world.Money(), 1190);  // three times the 95, less what was paid during play
  EXPECT_EQ(Read(view).text, "1190");
  EXPECT_EQ(Read(view).icon, "ui/coins");
  EXPECT_EQ(Flying(*labels), std::vector<std::string>{"+190"});
}

}  // namespace
