// The main menu and its upgrade shop on the shipped template and the player's shipped upgrades:
// the level and the cards, buying with money, the video offer from its level on (a bonus that
// makes an upgrade free, one that is only paid as money, a video closed early), the price captions
// for every case, complete upgrades, the tick lines, the play and settings buttons, and the guard
// that holds an ad button with a spinner until a video is ready.

#include "screens/main_menu/main_menu_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/data/upgrade_data.h"
#include "screens/main_menu/button_ads_preloader.h"
#include "screens/main_menu/level_screens_world.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/medals/flying_label.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/medals/flying_label_view.h"
#include "screens/main_menu/upgrade_button.h"
#include "screens/pause/pause_controller.h"
#include "screens/pause/pause_view.h"
#include "screens/transition/preloader_view.h"

namespace {

using Korvane::MainMenuView;
using Vantor::MainMenuController;
using Vantor::UpgradeButton;

// Every test gets a fresh world with the three controllers the menu works with. Open sets the
// level and the money and shows the menu, Buy presses a card's button as a player would, and the
// result is read from the upgrade data, the money and the recorded publisher calls.
class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    menu->EventPlay.Add([this] { ++plays; });
    // Found through the Settings object, which the world's constructor has already filled.
    upgrades = Settings::GetReference<Vantor::CharacterData>()->upgrades;
    ASSERT_TRUE(upgrades);
  }
  MainMenuView& View() { return *menu->View(); }
  UpgradeButton& Entry(int i) { return *View().upgradeButtons[static_cast<size_t>(i)]; }
  std::string Price(int i) { return Entry(i).upgradePriceText->text; }
  bool Interactable(int i) { return Entry(i).button->Interactable(); }
  bool AdShown(int i) { return Entry(i).adImage->Owner().IsActiveSelf(); }
  // Level and money come before Show, because the captions and the video offer are worked out from
  // them.
  void Open(int displayLevel, int64_t money) {
    world.SetDisplayLevel(displayLevel);
    world.SetMoney(money);
    menu->Show();
    world.StepSeconds(0.5);
  }
  void Buy(int i) { world.Press(Entry(i).button); }
  // The list is grouped by event name, not by time: gun purchases come first even if the aircraft
  // was bought earlier. Argument 0 of a call is the event's name, so argument 1 is its first
  // property, giving "GunUpgraded reward_watched=false".
  std::vector<std::string> Purchases() {
    std::vector<std::string> out;
    for (const char* name : {"GunUpgraded", "PlaneUpgraded"})
      for (const auto& c : world.CustomEvents(name)) out.push_back(std::string(name) + " " + c.args.at(1).first + "=" + c.args.at(1).second);
    return out;
  }

  // The order of these members matters. The log comes first, so it is destroyed last and also
  // catches warnings from building and tearing down the world; the controllers are created from
  // the world's menu and so must follow it.
  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  std::shared_ptr<Korvane::UI::PauseController> pause = world.screens.menu->Create<Korvane::UI::PauseController>();
  std::shared_ptr<Vantor::FlyingLabelController> labels = world.screens.menu->Create<Vantor::FlyingLabelController>();
  std::shared_ptr<MainMenuController> menu = world.screens.menu->Create<MainMenuController>();
  engine::Ref<Vantor::UpgradeData> upgrades;
  int plays = 0;
};

TEST_F(MainMenu, ShowsTheLevelAndACardPerUpgrade) {
  upgrades->Upgrade(0);
  Open(3, 100);
  EXPECT_EQ(View().levelText->text, "Level 3");
  ASSERT_EQ(View().upgradeButtons.size(), upgrades->items.size());
  EXPECT_EQ(Entry(0).upgradeNameText->text, "Gun");
  EXPECT_EQ(Entry(1).upgradeNameText->text, "Aircraft");
  EXPECT_EQ(Entry(0).upgradeImage->sprite, "ui/icon_gun_1");
  EXPECT_EQ(Entry(1).upgradeImage->sprite, "ui/icon_plane_1");
  // One of the three sublevels is bought, so the bar is a third full, and there is one tick line
  // per sublevel.
  EXPECT_NEAR(Entry(0).progress->FillAmount(), 1.0f / 3, 1e-5);
  EXPECT_FLOAT_EQ(Entry(1).progress->FillAmount(), 0);
  EXPECT_EQ(Entry(0).SubLevelLines().size(), 3u);
  EXPECT_EQ(Price(0), std::to_string(upgrades->GetPrice(0)) + "$");
  EXPECT_EQ(Price(1), "50$");
  EXPECT_FALSE(Entry(0).maxUpgradeText->Owner().IsActiveSelf());
}

TEST_F(MainMenu, ThePriceCaptionSaysWhatAPressWillDo) {
  world.WaitForVideo();  // the guard lets every offer through
  Open(1, 0);
  struct Case {
    int balance, price, bonus;
    bool canUseRewardAd;
    std::string caption;
    bool interactable, adIcon, buttonShown;
  };
  // Enough money always wins over the video, so the first row has no ad icon although an offer is
  // allowed. Otherwise the balance and the bonus are added: 100 + 120 reaches 220 and is free,
  // while 100 + 50 falls short, so the price stays red with the bonus shown as a deduction.
  const Case cases[] = {
      {300, 220, 1500, true, "220$", true, false, true},
      {220, 220, 1500, false, "220$", true, false, true},
      {100, 220, 1500, true, "FREE", true, true, true},
      {100, 220, 120, true, "FREE", true, true, true},  // the bonus just covers the gap
      {100, 220, 50, true, "<color=red>220$</color><br>-50$", true, true, true},
      {100, 220, 1500, false, "<color=red>220$</color>", false, false, true},
      {0, 0, 1500, false, "0$", true, false, false},  // nothing to pay: no buy button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // The price goes first here, while Case lists the balance first.
    Entry(0).UpdateButtonState(c.price, c.balance, c.bonus, c.canUseRewardAd);
    EXPECT_EQ(Price(0), c.caption);
    EXPECT_EQ(Interactable(0), c.interactable);
    EXPECT_EQ(AdShown(0), c.adIcon);
    EXPECT_EQ(Entry(0).button->Owner().IsActiveSelf(), c.buttonShown);
  }
}

TEST_F(MainMenu, MoneyBuysAtOnceAndEachUpgradeReportsItsOwnEvent) {
  Open(1, 110);  // exactly the gun's 60 and the aircraft's 50
  Buy(0);
  EXPECT_EQ(upgrades->GetSubLevel(0), 1);
  EXPECT_EQ(world.Money(), 50);
  Buy(1);
  EXPECT_EQ(upgrades->GetSubLevel(1), 1);
  EXPECT_EQ(world.Money(), 0);
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"GunUpgraded reward_watched=false", "PlaneUpgraded reward_watched=false"}));
  EXPECT_EQ(Price(0), "<color=red>" + std::to_string(upgrades->GetPrice(0)) + "$</color>") << "the shop refreshed";
  EXPECT_FALSE(Interactable(0));

  Buy(0);  // unaffordable and no video offer below the ad level: nothing
  EXPECT_EQ(upgrades->GetSubLevel(0), 1);
  // The press must not have reached the video either, not just failed to buy.
  EXPECT_TRUE(world.Calls("ShowRewardedVideo").empty());
}

TEST_F(MainMenu, TheVideoOfferStartsAtItsLevel) {
  // The two levels on either side of the threshold. With no money the bonus of 1500 alone covers
  // the gun's 60, so the caption depends only on whether the offer is open.
  for (int level : {4, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Open(level, 0);
    bool offered = level >= 5;
    EXPECT_EQ(menu->CanUseRewardAd(), offered);
    EXPECT_EQ(Price(0), offered ? "FREE" : "<color=red>60$</color>");  // the default bonus of 1500
    EXPECT_EQ(AdShown(0), offered);
    // Hidden again so that the next round opens the menu anew at its own level.
    menu->Hide();
    world.StepSeconds(0.5);
  }
}

TEST_F(MainMenu, ABonusThatCoversTheGapBuysTheUpgradeForAllTheMoney) {
  // Set before Open, since the caption is worked out from the bonus when the menu is shown.
  world.remote->adFrequency.upgradeBonus = 40;
  world.WaitForVideo();
  Open(5, 20);  // the gun costs 60: 20 and the bonus of 40 cover it
  ASSERT_EQ(Price(0), "FREE");
  Buy(0);
  ASSERT_EQ(world.Calls("ShowRewardedVideo").size(), 1u);
  EXPECT_EQ(world.Calls("ShowRewardedVideo")[0].args[0].second, "reward_lobby_upgrade");
  // Time for the video to run to its end and for the reward to arrive.
  world.StepSeconds(2.5);
  EXPECT_EQ(upgrades->GetSubLevel(0), 1);
  // The balance of 20 and the bonus of 40 are both used up by the price of 60.
  EXPECT_EQ(world.Money(), 0);
  EXPECT_EQ(Purchases(), std::vector<std::string>{"GunUpgraded reward_watched=true"});
  EXPECT_FALSE(menu->CanUseRewardAd()) << "one bonus per showing";
}

TEST_F(MainMenu, ABonusTooSmallIsPaidAsMoneyAndEndsTheOffers) {
  world.remote->adFrequency.upgradeBonus = 10;
  world.WaitForVideo();
  Open(5, 0);
  ASSERT_EQ(Price(0), "<color=red>60$</color><br>-10$");
  Buy(0);
  world.StepSeconds(2.5);
  // The bonus is kept as money because 0 + 10 does not reach 60, and the gun stays at its level.
  EXPECT_EQ(world.Money(), 10);
  EXPECT_EQ(upgrades->GetSubLevel(0), 0);
  EXPECT_TRUE(Purchases().empty());
  // Only the gun was pressed, but the offer is shared by the whole shop, so the aircraft's card
  // loses it as well.
  for (int i : {0, 1}) {
    EXPECT_FALSE(AdShown(i));
    EXPECT_FALSE(Interactable(i));
  }
  EXPECT_EQ(Price(1), "<color=red>50$</color>");
}

TEST_F(MainMenu, AVideoClosedEarlyBuysNothingAndKeepsTheOffer) {
  world.WaitForVideo();
  // The outcome has to be chosen before the press that shows the video.
  PublisherSdk::SetRewardedOutcome(RewardedOutcome::ClosedEarly);
  Open(5, 20);
  Buy(0);
  world.StepSeconds(2.5);
  EXPECT_EQ(upgrades->GetSubLevel(0), 0);
  EXPECT_EQ(world.Money(), 20);
  EXPECT_TRUE(Purchases().empty());
  // The offer is used up by an earned reward, not by a video merely having been shown.
  EXPECT_TRUE(menu->CanUseRewardAd());
  EXPECT_EQ(Price(0), "FREE");
}

TEST_F(MainMenu, ACompleteUpgradeShowsMaxAndNoBuyButton) {
  while (upgrades->GetPrice(1) >= 0) upgrades->Upgrade(1);
  // A negative price marks a complete upgrade, which is what ended the loop above. With 5000 in
  // hand, a lack of money cannot be the reason that nothing is bought.
  Open(1, 5000);
  EXPECT_TRUE(Entry(1).maxUpgradeText->Owner().IsActiveSelf());
  EXPECT_FALSE(Entry(1).button->Owner().IsActiveSelf());
  // The bar's parent is hidden, so its frame goes along with the fill.
  EXPECT_FALSE(Entry(1).progress->Owner().Parent()->IsActiveSelf());
  menu->UpgradeHandler(1);  // a press that could still arrive buys nothing
  EXPECT_EQ(world.Money(), 5000);
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(MainMenu, TickLinesAreRebuiltOnlyWhenTheirCountChanges) {
  Open(1, 0);
  // A copy of the references: equal ones later prove that the same line objects were kept, and
  // empty ones that they were destroyed.
  std::vector<engine::Ref<engine::Image>> before = Entry(0).SubLevelLines();
  Entry(0).UpdateSubLevels(3);
  EXPECT_EQ(Entry(0).SubLevelLines(), before);
  Entry(0).UpdateSubLevels(4);
  world.Step();
  ASSERT_EQ(Entry(0).SubLevelLines().size(), 4u);
  for (auto& old : before) EXPECT_FALSE(old);
  float w = Entry(0).linesContainer->Rect().width;
  // Lines start at the left edge and are spaced by equal parts: for a width of 200 they stand at
  // 0, 50, 100 and 150.
  for (int k = 0; k < 4; ++k)
    EXPECT_FLOAT_EQ(Entry(0).SubLevelLines()[static_cast<size_t>(k)]->Rect()->AnchoredPosition().x, w / 4 * k);
}

TEST_F(MainMenu, PlayStartsTheLevelAndSettingsOpenThePauseWithoutItsMenuButton) {
  Open(1, 0);
  world.Press(View().settingsButton);
  // Read straight after the press, so a screen that is still opening counts too.
  EXPECT_TRUE(pause->View()->IsShowing() || pause->View()->IsVisible());
  EXPECT_FALSE(pause->View()->menuButton->Owner().IsActiveSelf());
  world.Press(pause->View()->resumeButton);
  // The pause screen needs time to close before the play button beneath it is pressed.
  world.StepSeconds(0.5);

  world.Press(View().playButton);
  EXPECT_EQ(plays, 1);
  world.StepSeconds(0.5);
  EXPECT_TRUE(View().IsHidden());
  menu->Show();
  menu->Show();  // shown twice: one press is still one purchase
  world.StepSeconds(0.5);
  world.SetMoney(60);
  // The menu was opened with no money, so the buttons must be refreshed before the gun's can be
  // pressed.
  menu->UpdateUpgrades();
  Buy(0);
  EXPECT_EQ(world.Money(), 0);
  EXPECT_EQ(Purchases().size(), 1u);
}

TEST_F(MainMenu, TheGuardHoldsAnOfferWithASpinnerUntilAVideoIsReady) {
  Open(5, 0);  // the first video is still loading
  // The guard acts on top of the shop's own state: the offer stands at level 5, but the button is
  // disabled and its caption and ad icon are hidden while the spinner turns.
  ButtonAdsPreloader& guard = *Entry(0).buttonAdsPreloader;
  EXPECT_TRUE(guard.IsHolding());
  EXPECT_FALSE(Interactable(0));
  ASSERT_TRUE(guard.Preloader());
  EXPECT_FALSE(Entry(0).upgradePriceText->Owner().IsActiveSelf());
  EXPECT_FALSE(AdShown(0));
  Buy(0);  // a press on the held button buys nothing: it floats a hint over the button
  EXPECT_TRUE(world.Calls("ShowRewardedVideo").empty());
  // The pool also keeps labels that are not in use, so only the active ones count as hints.
  std::vector<engine::Ref<Vantor::FlyingLabel>> hints;
  for (auto& label : labels->View()->Pool("over_all"))
    if (label->canvasGroup->Owner().IsActiveInHierarchy()) hints.push_back(label);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0]->labelText->text, "Ads Not Ready");
  engine::Vector3 over = Entry(0).button->GetTransform().Position();
  EXPECT_NEAR(hints[0]->canvasGroup->GetTransform().Position().x, over.x, 1);
  EXPECT_NEAR(hints[0]->canvasGroup->GetTransform().Position().y, over.y + 0.5f, 1);

  world.WaitForVideo();
  // The release comes in two stages: the button works again first, and the caption and icon are
  // checked only once the spinner is gone.
  world.StepSeconds(0.1);
  EXPECT_FALSE(guard.IsHolding());
  EXPECT_TRUE(Interactable(0));
  world.StepSeconds(0.2);  // the spinner shrinks away
  EXPECT_FALSE(guard.Preloader());
  EXPECT_TRUE(Entry(0).upgradePriceText->Owner().IsActiveSelf());
  EXPECT_TRUE(AdShown(0));
}

}  // namespace
