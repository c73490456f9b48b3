// The widget dispatcher: press, click, hover and drag messages on what is under the finger, the
// finger's id while they are heard, the first drag message carrying all of the movement, hits on
// transparent widgets and by depth, and one touch heard by the widgets and the canvas alike.

#include "engine/widgets/widget_dispatcher.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/widgets/widget_events.h"
#include "widget_fixture.h"

namespace {

using engine::Vector2;
using vantor::test::WidgetTest;

/// Writes down every message it hears, with the finger that sent it.
class Recorder : public engine::Component,
                 public engine::IWidgetPressHandler,
                 public engine::IWidgetClickHandler,
                 public engine::IWidgetHoverHandler,
                 public engine::IWidgetDragHandler {
 public:
  std::vector<std::string> heard;
  std::vector<int> fingers;
  Vector2 dragged{0, 0};
  std::vector<Vector2> drags;

  void Note(const std::string& what) {
    heard.push_back(what);
    fingers.push_back(engine::WidgetEventCamera::CurrentTouchId());
  }
  void OnPress(bool isDown) override { Note(isDown ? "down" : "up"); }
  void OnClick() override { Note("click"); }
  void OnHover(bool isOver) override { Note(isOver ? "over" : "out"); }
  void OnDrag(Vector2 delta) override {
    Note("drag");
    dragged += delta;
    drags.push_back(delta);
  }
  void OnDragStart() override { Note("dragStart"); }
  void OnDragEnd() override { Note("dragEnd"); }
};

class WidgetDispatcherTest : public WidgetTest {
 protected:
  Recorder& Button(const std::string& name, Vector2 centre, Vector2 size, int depth = 0) {
    engine::Widget& w = Make(name, size, centre);
    w.catchTouches = true;
    w.depth = depth;
    return *w.Owner().AddComponent<Recorder>();
  }
};

TEST_F(WidgetDispatcherTest, ATapPressesClicksAndHoversTheWidgetUnderTheFinger) {
  Recorder& a = Button("A", {0, 0}, {200, 100});
  Recorder& b = Button("B", {0, 400}, {200, 100});
  Tap(3, {10, 10});
  EXPECT_EQ(a.heard, (std::vector<std::string>{"over", "down", "up", "click", "out"}));
  EXPECT_EQ(a.fingers, (std::vector<int>{3, 3, 3, 3, 3}));
  EXPECT_TRUE(b.heard.empty());
  EXPECT_EQ(engine::WidgetEventCamera::CurrentTouchId(), 3);
  // Lifting over something else is no click: the finger dragged what it pressed.
  a.heard.clear();
  Press(0, {0, 0});
  MoveTo(0, {0, 400});
  Release(0, {0, 400});
  EXPECT_EQ(a.heard, (std::vector<std::string>{"over", "down", "out", "dragStart", "drag", "up", "dragEnd"}));
  EXPECT_EQ(b.heard, (std::vector<std::string>{"over", "out"}));
}

TEST_F(WidgetDispatcherTest, TransparentWidgetsCatchAndTheDeepestOnTopWins) {
  Recorder& under = Button("Under", {0, 0}, {400, 400}, 1);
  Recorder& over = Button("Over", {0, 0}, {100, 100}, 5);
  over.GetComponent<engine::Widget>()->SetAlpha(0);
  // Drawn later in the hierarchy but of lower depth: still beneath.
  Recorder& low = Button("Low", {0, 0}, {100, 100}, 0);
  Tap(0, {0, 0});
  EXPECT_EQ(over.heard.size(), 5u);
  EXPECT_TRUE(under.heard.empty());
  EXPECT_TRUE(low.heard.empty());
  // A widget that does not catch touches lets them through to what is below.
  over.GetComponent<engine::Widget>()->catchTouches = false;
  Tap(0, {0, 0});
  EXPECT_EQ(under.heard.size(), 5u);
  // The message climbs from the widget hit to the first object that hears it.
  engine::Widget& child = Make("Child", {50, 50}, {150, 150}, &under.Owner());
  child.catchTouches = true;
  child.depth = 9;
  under.heard.clear();
  Tap(0, {150, 150});
  EXPECT_EQ(under.heard.size(), 5u);
}

TEST_F(WidgetDispatcherTest, TheFirstDragMessageCarriesTheWholeMoveSincePress) {
  Recorder& pad = Button("Pad", {0, 0}, {800, 800});
  eventCamera->dragThreshold = 10;
  Press(1, {0, 0});
  MoveTo(1, {8, 0});    // 4 pixels: no drag yet
  MoveTo(1, {30, 0});   // 15 pixels: the drag begins with all of it
  MoveTo(1, {30, 40});  // then 20 pixels up
  Release(1, {30, 40});
  EXPECT_EQ(pad.drags.size(), 2u);
  EXPECT_EQ(pad.drags[0], Vector2(15, 0));
  EXPECT_EQ(pad.drags[1], Vector2(0, 20));
  EXPECT_EQ(pad.dragged, Vector2(15, 20));
  EXPECT_EQ(pad.heard.front(), "over");
  EXPECT_NE(std::find(pad.heard.begin(), pad.heard.end(), "dragStart"), pad.heard.end());
  EXPECT_NE(std::find(pad.heard.begin(), pad.heard.end(), "dragEnd"), pad.heard.end());
}

TEST_F(WidgetDispatcherTest, TwoFingersAreFollowedApartAndNoCameraMeansNoMessages) {
  Recorder& left = Button("Left", {-200, 0}, {200, 200});
  Recorder& right = Button("Right", {200, 0}, {200, 200});
  Press(0, {-200, 0});
  Press(1, {200, 0});
  Release(1, {200, 0});
  Release(0, {-200, 0});
  EXPECT_EQ(left.fingers, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(right.fingers, (std::vector<int>{1, 1, 1, 1, 1}));

  // Switching the camera off while a finger is down cancels it: it lifts without a click.
  left.heard.clear();
  Press(0, {-200, 0});
  eventCamera->SetEnabled(false);
  world.Step();
  EXPECT_EQ(left.heard, (std::vector<std::string>{"over", "down", "up", "out"}));
  Tap(0, {-200, 0});
  EXPECT_EQ(left.heard.size(), 4u);
}

TEST_F(WidgetDispatcherTest, OneTouchReachesTheWidgetsAndTheCanvas) {
  // A canvas button over the whole screen, and a widget over the whole screen.
  auto button = CanvasImage(engine::Color::White()).Owner().AddComponent<engine::Button>();
  int canvasClicks = 0;
  button->onClick.Add([&] { ++canvasClicks; });
  Recorder& widget = Button("Catcher", {0, 0}, {828, 1792});
  Tap(0, {100, -300});
  EXPECT_EQ(canvasClicks, 1);
  EXPECT_EQ(widget.heard, (std::vector<std::string>{"over", "down", "up", "click", "out"}));
}

}  // namespace
