// The chapter slider built in a test scene: its stops spread from end to end, icons show for the
// levels still ahead and pop in one after another, the first showing pops the handle in and then
// slides on, a new chapter rebuilds the stops and starts again from the left, and a chapter of one
// level has no length to divide.

#include "screens/widgets/chapter_progress.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "screens/hud/hud_fixture.h"
#include "screens/widgets/chapter_progress_item.h"

namespace {

using Vantor::ChapterProgress;
using Vantor::ChapterProgressItem;

// The template is written in the constructor, so it is already on disk when the fixture's world
// member opens this content's path.
class ChapterContent : public vantor::test::HudContent {
 public:
  ChapterContent() {
    // The stop is anchored to the left edge of its container, so its anchored x reads directly as
    // the distance from that edge. The icon is a separate child, which lets its scale and active
    // state change without touching the stop itself.
    Write("resources/Test/ChapterItem.yaml", R"(
template:
  name: ChapterItem
  id: item
  components:
    - {type: engine::RectTransform, anchorMin: [0, 0.5], anchorMax: [0, 0.5], sizeDelta: [30, 30]}
    - {type: Vantor::ChapterProgressItem, levelIcon: $item/Icon, showTween: {delay: 0, duration: 0.2, ease: OutBack}}
  children:
    - name: Icon
      components:
        - {type: engine::RectTransform, sizeDelta: [30, 30]}
        - {type: engine::Image}
)");
  }
};

class ChapterProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& root = world.world.Make("Chapter", &world.canvas->GetTransform());
    // The root stays inactive until every reference and tween is set, so nothing that runs on
    // activation sees a half-wired widget.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    engine::SceneObject& items = world.world.Make("Items", &root.GetTransform());
    auto r = items.AddComponent<engine::RectTransform>();
    // Stretched anchors with a zero size delta give the container the root's full 200 units, the
    // width the expected stop positions rest on.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    slider = root.AddComponent<engine::Slider>().Get();
    engine::SceneObject& handle = world.world.Make("Handle", &root.GetTransform());
    handle.AddComponent<engine::RectTransform>();
    engine::SceneObject& chapter = world.world.Make("ChapterImage", &root.GetTransform());
    chapter.AddComponent<engine::RectTransform>();
    progress = root.AddComponent<ChapterProgress>().Get();
    progress->edgeOffset = 10;
    progress->itemsContainer = r;
    progress->progressSlider = engine::Ref<engine::Slider>(slider);
    progress->handle = handle.AddComponent<engine::Image>();
    progress->chapterImages = {chapter.AddComponent<engine::Image>()};
    progress->_chapterItemTemplate =
        engine::Ref<engine::SceneObject>(world.world.Engine().GetContent().FindTemplate("resources/Test/ChapterItem"));
    // Both tweens are cleared before their fields are set, so the waits in the tests depend only
    // on the durations given here.
    progress->handleTween = {};
    progress->handleTween.duration = 0.2f;
    progress->sliderTween = {};
    progress->sliderTween.duration = 0.4f;
    progress->sliderTween.ease = engine::Ease::Linear;
    root.SetActive(true);
  }
  void TearDown() override { vantor::test::ExpectCleanLog(log); }
  static float X(const ChapterProgressItem& i) { return engine::RectTransform::Of(i.Owner())->AnchoredPosition().x; }

  // Declaration order matters: the content must exist before the world loads from it, and the log
  // capture must already run while the world is built.
  ChapterContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  engine::Slider* slider = nullptr;
  ChapterProgress* progress = nullptr;
  const std::vector<std::string> levels{"ui/coin", "ui/coin", "ui/coin", "ui/coin", "ui/coin"};
};

TEST_F(ChapterProgressTest, StopsSpreadFromEndToEndAndPopInOneAfterAnother) {
  progress->Init(levels, {"ui/icon_plane_1"});
  ASSERT_EQ(progress->Items().size(), 5u);
  // The 200 units less an edge offset of 10 at each end leave 180, and five stops have four gaps,
  // so each gap is 45.
  const float expected[] = {10, 55, 100, 145, 190};
  for (size_t k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(X(*progress->Items()[k]), expected[k]);
  EXPECT_EQ(progress->chapterImages[0]->sprite, "ui/icon_plane_1");
  world.StepSeconds(0.2 + 0.03 * 1.5);  // the first icon is under way, the last still waits
  EXPECT_GT(progress->Items()[0]->levelIcon->GetTransform().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(progress->Items()[4]->levelIcon->GetTransform().LocalScale().x, 0);
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(progress->Items()[4]->levelIcon->GetTransform().LocalScale().x, 1);

  // A stop without a picture stays hidden.
  progress->Init({"ui/coin", ""}, {"ui/icon_plane_1"});
  EXPECT_FALSE(progress->Items()[1]->levelIcon->Owner().IsActiveSelf());
  progress->Items()[1]->ShowIcon(true);
  EXPECT_FALSE(progress->Items()[1]->levelIcon->Owner().IsActiveSelf());
}

TEST_F(ChapterProgressTest, TheFirstShowingPopsTheHandleThenTheSliderMovesOn) {
  progress->animateFromStart = true;
  progress->UpdateProgress(levels, {"ui/icon_plane_1"}, 2, 5);
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  // The stops behind level 2 lose their icons, while the current level's own stop keeps one.
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(progress->Items()[k]->levelIcon->Owner().IsActiveSelf(), k >= 2);
  world.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(progress->handle->GetTransform().LocalScale().x, 1);
  world.StepSeconds(0.45);
  // Five stops span four steps, so level 2 sits at 2 / 4.
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

  // A later call slides at once from where it is.
  progress->UpdateProgress(levels, {"ui/icon_plane_1"}, 3, 5);
  // This wait covers the 0.4 s slide but not a 0.2 s handle pop before it, so the slider must
  // start moving at once.
  world.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

TEST_F(ChapterProgressTest, ANewChapterRebuildsTheStopsAndStartsFromTheLeft) {
  progress->UpdateProgress(levels, {"ui/icon_plane_1"}, 4, 5);
  // A linear 0.4 s slide from 0 would have reached at most 0.75 by now, so a value of 1 means the
  // slider did not travel from the left.
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  // Levels, level and count are the same as before; the changed picture alone marks a new chapter.
  progress->UpdateProgress(levels, {"ui/icon_plane_2"}, 4, 5);
  world.StepSeconds(0.25);  // the handle pops out, then the new chapter's stops come
  world.StepSeconds(0.3);
  EXPECT_EQ(progress->chapterImages[0]->sprite, "ui/icon_plane_2");
  // Level 4 of 5 would put the slider at 1, so 0 shows the restart from the left, with no slide
  // begun yet.
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  EXPECT_EQ(progress->Items().size(), 5u);
  EXPECT_FLOAT_EQ(progress->handle->GetTransform().LocalScale().x, 1);
}

TEST_F(ChapterProgressTest, AChapterOfOneLevelHasNoLengthToDivide) {
  progress->UpdateProgress({"ui/coin"}, {"ui/icon_plane_1"}, 0, 1);
  world.StepSeconds(0.5);
  ASSERT_EQ(progress->Items().size(), 1u);
  // One stop leaves zero gaps to divide the width by, so it must fall back to the edge offset.
  EXPECT_FLOAT_EQ(X(*progress->Items()[0]), 10);
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  progress->SetLevel(1, 0.2f);
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);  // level / (stops + 1)
}

}  // namespace
