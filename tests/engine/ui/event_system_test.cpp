// Fingers on the canvas: a press reaches the topmost raycast target under it, by sorting order and
// then drawing order, past what canvas groups let through; a press and a lift over a button click
// it, a lift elsewhere does not; a drag starts past its threshold and reports each move's delta in
// pixels; two fingers work two buttons at once; toggles and sliders follow their fingers; a
// handler that throws is logged and the frame goes on.

#include "engine/ui/event_system.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;

/// Writes down every pointer message it hears.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  void OnPointerDown(engine::PointerEventData& d) override { log.push_back("down" + std::to_string(d.pointerId)); }
  void OnPointerUp(engine::PointerEventData& d) override { log.push_back("up" + std::to_string(d.pointerId)); }
  void OnPointerClick(engine::PointerEventData& d) override { log.push_back("click" + std::to_string(d.pointerId)); }
  void OnBeginDrag(engine::PointerEventData& d) override { log.push_back("begin"); }
  void OnDrag(engine::PointerEventData& d) override { deltas.push_back(d.delta); }
  void OnEndDrag(engine::PointerEventData& d) override { log.push_back("end"); }
  std::vector<std::string> log;
  std::vector<Vector2> deltas;
};

class EventSystemTest : public vantor::test::UiTest {
 protected:
  engine::Image& Target(const std::string& name, Vector2 centre, Vector2 size, engine::RectTransform* parent = nullptr) {
    engine::RectTransform& r = Box(name, centre, size, parent);
    return *r.Owner().AddComponent<engine::Image>();
  }
  engine::Button& MakeButton(const std::string& name, Vector2 centre, int* clicks) {
    engine::Image& img = Target(name, centre, {200, 120});
    auto b = img.Owner().AddComponent<engine::Button>();
    b->targetGraphic = &img;
    b->onClick.Add([clicks] { ++*clicks; });
    return *b;
  }
  engine::SceneObject* Top(Vector2 px) { return engine::EventSystem::Current().TopmostAt(px); }
};

TEST_F(EventSystemTest, TheTopmostTargetWinsBySortingThenDrawingOrder) {
  engine::Image& back = Target("Back", {400, 800}, {400, 400});
  engine::Image& front = Target("Front", {400, 800}, {200, 200});
  Vector2 middle = Px({400, 800});
  EXPECT_EQ(Top(middle), &front.Owner());
  EXPECT_EQ(Top(Px({250, 800})), &back.Owner());
  EXPECT_EQ(Top(Px({700, 800})), nullptr);
  // A graphic that is not a raycast target, or is disabled, lets the finger through.
  front.raycastTarget = false;
  EXPECT_EQ(Top(middle), &back.Owner());
  front.raycastTarget = true;
  front.SetEnabled(false);
  EXPECT_EQ(Top(middle), &back.Owner());
  front.SetEnabled(true);
  // A later sibling draws over; moving the back one last puts it on top.
  back.GetTransform().SetAsLastSibling();
  EXPECT_EQ(Top(middle), &back.Owner());
  back.GetTransform().SetAsFirstSibling();

  // A second root canvas sorts over the first by its order, whatever was made first.
  engine::SceneObject& o = world.Make("Popup");
  o.SetActive(false);
  o.AddComponent<engine::RectTransform>();
  o.AddComponent<engine::CanvasScaler>();
  auto popup = o.AddComponent<engine::Canvas>();
  o.SetActive(true);
  engine::Image& cover = Target("Cover", {400, 800}, {100, 100}, o.GetComponent<engine::RectTransform>().Get());
  EXPECT_EQ(Top(middle), &cover.Owner());
  popup->sortingOrder = -1;
  EXPECT_EQ(Top(middle), &front.Owner());
  canvas->sortingOrder = -2;
  EXPECT_EQ(Top(middle), &cover.Owner());
  // A disabled canvas hides its elements from fingers too.
  popup->SetEnabled(false);
  EXPECT_EQ(Top(middle), &front.Owner());
}

TEST_F(EventSystemTest, CanvasGroupsLetFingersThroughAndLockControls) {
  engine::Image& back = Target("Back", {400, 800}, {400, 400});
  engine::RectTransform& panelRect = Box("Panel", {400, 800}, {300, 300});
  auto group = panelRect.Owner().AddComponent<engine::CanvasGroup>();
  int clicks = 0;
  engine::Button& b = MakeButton("Ok", {0, 0}, &clicks);
  b.GetTransform().SetParent(&panelRect.GetTransform(), false);
  b.GetComponent<engine::RectTransform>()->SetAnchoredPosition({150, 150});  // the panel's middle
  Vector2 middle = Px({400, 800});
  EXPECT_EQ(Top(middle), &b.Owner());
  group->blocksRaycasts = false;
  EXPECT_EQ(Top(middle), &back.Owner());
  group->blocksRaycasts = true;
  // Not interactable: the button still catches the finger (so the tap goes nowhere) but ignores it.
  group->interactable = false;
  EXPECT_FALSE(b.IsInteractable());
  Tap(1, middle);
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  Tap(1, middle);
  EXPECT_EQ(clicks, 1);
  // A group that ignores the groups above it is not locked by them.
  auto outer = canvasRect->Owner().AddComponent<engine::CanvasGroup>();
  outer->interactable = false;
  EXPECT_FALSE(b.IsInteractable());
  group->ignoreParentGroups = true;
  EXPECT_TRUE(b.IsInteractable());
  outer->alpha = 0.5f;
  group->alpha = 0.5f;
  EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaOf(b.Owner()), 0.5f);
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhenTheFingerLiftsOverIt) {
  int clicks = 0;
  engine::Button& b = MakeButton("Play", {414, 400}, &clicks);
  Vector2 on = Px({414, 400});
  Press(0, on);
  EXPECT_TRUE(b.IsPressed());
  EXPECT_EQ(clicks, 0);
  Release(0, on);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.IsPressed());
  // Pressed, then lifted off the button: no click, and the pressed look goes when the finger leaves.
  Press(0, on);
  MoveTo(0, Px({414, 900}));
  EXPECT_FALSE(b.IsPressed());
  Release(0, Px({414, 900}));
  EXPECT_EQ(clicks, 1);
  // Pressed elsewhere and lifted over it: no click either.
  Press(0, Px({414, 900}));
  MoveTo(0, on);
  Release(0, on);
  EXPECT_EQ(clicks, 1);
  // Not interactable: nothing; a cancelled touch: nothing.
  b.SetInteractable(false);
  Tap(0, on);
  EXPECT_EQ(clicks, 1);
  b.SetInteractable(true);
  Press(0, on);
  In().CancelTouch(0);
  world.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.IsPressed());
}

TEST_F(EventSystemTest, TwoFingersWorkTwoButtonsAtOnce) {
  int left = 0, right = 0;
  MakeButton("Left", {200, 400}, &left);
  MakeButton("Right", {628, 400}, &right);
  In().PressTouch(1, Px({200, 400}));
  In().PressTouch(2, Px({628, 400}));
  world.Step();
  In().ReleaseTouch(2, Px({628, 400}));
  world.Step();
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
  In().ReleaseTouch(1, Px({200, 400}));
  world.Step();
  EXPECT_EQ(left, 1);
  // The second finger lifting over the first's button clicks nothing.
  In().PressTouch(1, Px({200, 400}));
  In().PressTouch(2, Px({628, 400}));
  world.Step();
  In().MoveTouch(2, Px({200, 400}));
  world.Step();
  In().ReleaseTouch(2, Px({200, 400}));
  In().ReleaseTouch(1, Px({200, 400}));
  world.Step();
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 1);
}

TEST_F(EventSystemTest, ADragStartsPastItsThresholdAndReportsEachMove) {
  engine::Image& surface = Target("Surface", {414, 896}, {828, 1792});
  auto rec = surface.Owner().AddComponent<Recorder>();
  engine::EventSystem::Current().SetDragThreshold(10);
  Press(3, {100, 100});
  MoveTo(3, {104, 103});  // 5 pixels: not yet a drag
  EXPECT_TRUE(rec->deltas.empty());
  MoveTo(3, {110, 108});  // 12.8 from the press: the drag begins, with this move's delta
  MoveTo(3, {110, 108});  // no move, no message
  MoveTo(3, {90, 120});
  Release(3, {95, 125});
  // What drags is also what was pressed, so the press was not taken from it and the lift over it clicks.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down3", "begin", "up3", "click3", "end"}));
  ASSERT_EQ(rec->deltas.size(), 3u);
  EXPECT_EQ(rec->deltas[0], Vector2(6, 5));
  EXPECT_EQ(rec->deltas[1], Vector2(-20, 12));
  EXPECT_EQ(rec->deltas[2], Vector2(5, 5));  // the lift's own move still counts
  rec->log.clear();
  Tap(3, {300, 300});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down3", "up3", "click3"}));
}

TEST_F(EventSystemTest, ADragOfTheSurfaceUnderAButtonTakesThePressFromIt) {
  engine::Image& surface = Target("Surface", {414, 896}, {828, 1792});
  auto rec = surface.Owner().AddComponent<Recorder>();
  int clicks = 0;
  engine::Button& b = MakeButton("Fire", {414, 400}, &clicks);
  b.GetTransform().SetParent(&surface.GetTransform(), true);
  EXPECT_EQ(b.GetComponent<engine::RectTransform>()->AnchoredPosition(), Vector2(414, 400));
  Press(0, Px({414, 400}));
  EXPECT_TRUE(b.IsPressed());
  MoveTo(0, Px({414, 440}));  // 20 pixels: the surface the button sits on takes the drag
  EXPECT_FALSE(b.IsPressed());
  Release(0, Px({414, 400}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(rec->deltas.size(), 2u);
}

TEST_F(EventSystemTest, TogglesAndSlidersFollowFingers) {
  engine::Image& bg = Target("Sound", {414, 1000}, {200, 120});
  auto toggle = bg.Owner().AddComponent<engine::Toggle>();
  engine::RectTransform& check = Box("On", {100, 60}, {80, 80}, bg.GetComponent<engine::RectTransform>().Get());
  auto checkImage = check.Owner().AddComponent<engine::Image>();
  toggle->graphic = checkImage.Get();
  std::vector<bool> heard;
  toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(checkImage->IsEnabled());
  EXPECT_TRUE(heard.empty());
  Tap(0, Px({414, 1000}));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(checkImage->IsEnabled());
  toggle->SetIsOn(true);  // no change, no notice
  toggle->SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  engine::Image& track = Target("Volume", {414, 600}, {400, 40});
  auto slider = track.Owner().AddComponent<engine::Slider>();
  engine::RectTransform& fill = Rect("Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0}, track.GetComponent<engine::RectTransform>().Get());
  slider->fillRect = &fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  slider->SetValueWithoutNotify(5);
  EXPECT_FLOAT_EQ(fill.Size().x, 200);
  EXPECT_TRUE(values.empty());
  Press(0, Px({214 + 100, 600}));  // a quarter along
  EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
  MoveTo(0, Px({214 + 400 + 50, 600}));  // past the end: clamped
  Release(0, Px({214 + 400 + 50, 600}));
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  EXPECT_FLOAT_EQ(fill.Size().x, 400);
  slider->wholeNumbers = true;
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  EXPECT_EQ(values.back(), 4);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  int clicks = 0;
  engine::Button& b = MakeButton("Bad", {414, 400}, &clicks);
  b.onClick.Add([] { throw std::runtime_error("broken listener"); });
  engine::LogCapture log;
  Tap(0, Px({414, 400}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken listener"));
  // The button is destroyed while held: the lift finds nothing and nothing breaks.
  Press(0, Px({414, 400}));
  engine::Destroy(&b.Owner());
  world.Step();
  Release(0, Px({414, 400}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(EventSystemTest, AWorldCanvasIsHitThroughItsCamera) {
  engine::SceneObject& cam = world.Make("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  engine::SceneObject& o = world.Make("Sign");
  o.SetActive(false);
  auto rect = o.AddComponent<engine::RectTransform>();
  auto signCanvas = o.AddComponent<engine::Canvas>();
  signCanvas->renderMode = engine::RenderMode::WorldSpace;
  o.SetActive(true);
  o.GetTransform().SetPosition({0, 0, 10});
  o.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  rect->SetSizeDelta({200, 200});  // 2 by 2 metres, 10 ahead
  auto img = o.AddComponent<engine::Image>();
  int clicks = 0;
  auto b = o.AddComponent<engine::Button>();
  b->onClick.Add([&] { ++clicks; });
  // The screen's middle looks at the sign's middle; the overlay canvas has nothing there.
  Vector2 middle{207, 448};
  EXPECT_EQ(Top(middle), &o);
  EXPECT_EQ(Top({20, 20}), nullptr);
  Tap(0, middle);
  EXPECT_EQ(clicks, 1);
  // Behind the camera it is not hit.
  o.GetTransform().SetPosition({0, 0, -10});
  EXPECT_EQ(Top(middle), nullptr);
  (void)img;
}

}  // namespace
