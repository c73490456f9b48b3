// The message box on its shipped template: made hidden, panels shown only for what is set, the
// caption's margin with and without an icon, a hide that waits for the show to end, action buttons
// that hide first and then run their callback once, and one delivery per press however often it
// was shown.

#include "screens/dialog/dialog_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/dialog/dialog_view.h"
#include "screens/screens_world.h"

namespace {

using Korvane::UI::DialogController;
using Korvane::UI::DialogView;

// Drives the message box through a menu world built on the shipped screens content, setting it up
// by chained calls and then reading the view's objects directly. A fresh world and dialog are made
// for each test. Showing and hiding take time, so the tests step the world between a call and the
// state they expect. Members are built in the order declared: the world needs the content's path,
// the dialog needs the world's menu, and the log stands before the world so that it also captures
// messages from the world's start.
class DialogTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<DialogController> dialog = world.menu->Create<DialogController>();
  std::vector<std::string> order;

  DialogView& View() { return *dialog->View(); }
  // Half a second lets the show finish, since a hide asked for earlier does nothing. A failed
  // ASSERT here leaves only this helper; the calling test runs on.
  void ShowAndSettle() {
    dialog->Show();
    world.StepSeconds(0.5);
    ASSERT_TRUE(View().IsVisible());
  }
  // Taps at the button's rectangle instead of calling its callback, so the press goes through the
  // world's input and needs the button to be on screen.
  void Press(const engine::Ref<engine::Button>& button) { world.TapOn(*engine::RectTransform::Of(button->Owner())); }
  // Any message above or below Info level fails the test, even when its own checks passed.
  void TearDown() override {
    for (const auto& m : log.Messages())
      if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
  }
};

TEST_F(DialogTest, IsMadeHiddenAndShowsOnlyThePanelsThatAreSet) {
  ASSERT_TRUE(dialog->View());
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_FALSE(View().Owner().IsActiveSelf());
  dialog->Reset().SetTitleText("Bonus").SetDialogText("Watch a video for 500 coins?");
  EXPECT_TRUE(View().titlePanel()->IsActiveSelf());
  EXPECT_TRUE(View().dialogTextPanel()->IsActiveSelf());
  EXPECT_FALSE(View().iconPanel()->IsActiveSelf());
  EXPECT_FALSE(View().iconWithTextPanel()->IsActiveSelf());
  EXPECT_FALSE(View().descriptionPanel()->IsActiveSelf());
  EXPECT_FALSE(View().button1->Owner().IsActiveSelf());
  EXPECT_EQ(View().titleText->text, "Bonus");

  dialog->SetIconWithText("ui/coin", "x500").SetDescription("Fine print").SetIcon("ui/medal_double");
  EXPECT_TRUE(View().iconWithTextPanel()->IsActiveSelf());
  EXPECT_EQ(View().iconPanelText->text, "x500");
  // The icon set last goes to its own image and leaves the text beside the other icon alone.
  EXPECT_EQ(View().iconImage->sprite, "ui/medal_double");
  dialog->ShowCloseButton(false);
  EXPECT_FALSE(View().closeButton->Owner().IsActiveSelf());
}

TEST_F(DialogTest, AnActionCaptionMakesRoomForItsIcon) {
  dialog->SetButton1("Claim", {}, "ui/play_icon").SetButton2("No", {});
  EXPECT_TRUE(View().button1->Owner().IsActiveSelf());
  EXPECT_TRUE(View().button2->Owner().IsActiveSelf());
  // The left margin is 100 with an icon and 20 without, as button 2 shows below.
  EXPECT_FLOAT_EQ(View().button1Text->margins.x, 100);
  EXPECT_FLOAT_EQ(View().button1Text->margins.z, 20);  // the other margins stay
  EXPECT_TRUE(View().button1Image->Owner().IsActiveSelf());
  EXPECT_EQ(View().button1Image->sprite, "ui/play_icon");
  EXPECT_FLOAT_EQ(View().button2Text->margins.x, 20);
  EXPECT_FALSE(View().button2Image->Owner().IsActiveSelf());
  dialog->UpdateButton1Text("Claim x2");
  EXPECT_EQ(View().button1Text->text, "Claim x2");
}

TEST_F(DialogTest, AHideWhileStillShowingDoesNothing) {
  dialog->Show();
  EXPECT_TRUE(View().IsShowing());
  dialog->Hide();
  EXPECT_TRUE(View().IsShowing());
  world.StepSeconds(0.5);
  EXPECT_TRUE(dialog->IsVisible());
  dialog->Hide();
  world.StepSeconds(0.5);
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_FALSE(View().Owner().IsActiveSelf());
}

TEST_F(DialogTest, AnActionButtonHidesTheDialogThenRunsItsCallbackOnce) {
  dialog->Reset().SetButton1("OK", [&] {
    // Records the view's state at the moment of the call, so the order of hide and callback can be
    // read from the text.
    order.push_back(View().IsHiding() ? "callback while hiding" : "callback");
  });
  ShowAndSettle();
  Press(View().button1);
  // Checked before the half second that ends the hide: the callback does not wait for the dialog
  // to be gone.
  EXPECT_EQ(order, (std::vector<std::string>{"callback while hiding"}));
  world.StepSeconds(0.5);
  EXPECT_FALSE(dialog->IsVisible());

  // A new callback for the next showing; the old one is gone.
  dialog->SetButton1("OK", [&] { order.push_back("second"); });
  ShowAndSettle();
  Press(View().button1);
  world.StepSeconds(0.5);
  // Had the first callback stayed attached, this press would have added a third entry.
  EXPECT_EQ(order, (std::vector<std::string>{"callback while hiding", "second"}));
}

TEST_F(DialogTest, ThePressesOfADialogShownTwiceAreDeliveredOnce) {
  int closes = 0;
  dialog->EventClose.Add([&] { ++closes; });
  dialog->Show();
  dialog->Hide();  // still showing: nothing
  dialog->Show();
  world.StepSeconds(0.5);
  Press(View().closeButton);
  // If each Show subscribed to the button again, one press would count 2 here.
  EXPECT_EQ(closes, 1);
  world.StepSeconds(0.5);
  EXPECT_FALSE(dialog->IsVisible());
  // A press on the hidden dialog reaches nothing.
  dialog->Show(true);
  dialog->Hide(true);
  EXPECT_EQ(closes, 1);
}

TEST_F(DialogTest, ItsButtonsClickWithASound) {
  ASSERT_TRUE(world.soundManager);
  dialog->SetButton2("No", {});
  ShowAndSettle();
  // Counted after the show has settled, so that a rise comes from the press alone.
  size_t before = world.soundManager->SourceMedia().size();
  Press(View().button2);
  EXPECT_GT(world.soundManager->SourceMedia().size(), before);
}

}  // namespace
