#pragma once
// A slider across the levels of a chapter: a level icon at each stop, the chapter's pictures and a
// handle that pops in. As the player advances it slides on to the level reached; when the chapter
// changes the handle pops out, the stops are rebuilt for the new chapter and the slider starts
// again from its left end. Nothing in the game drives it; it does what it is told when called.

#include <functional>
#include <string>
#include <vector>

#include "common/util/tween_settings.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Slider;
}  // namespace engine

namespace Vantor {

class ChapterProgressItem;

class ChapterProgress : public engine::Component {
 public:
  static void Describe(engine::Fields<ChapterProgress>& f);

  /// Seconds before the first icon pops in.
  static constexpr float kFirstIconDelay = 0.2f;

  /// Units kept clear at each end of the slider.
  float edgeOffset = 0;
  /// Carries a ChapterProgressItem.
  engine::Ref<engine::SceneObject> _chapterItemTemplate;
  engine::Ref<engine::RectTransform> itemsContainer;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Image> handle;
  std::vector<engine::Ref<engine::Image>> chapterImages;
  /// The first showing slides from the left end rather than starting at the level reached.
  bool animateFromStart = false;
  /// Seconds between the pops of two neighbouring icons.
  float iconAnimationInterval = 0.03f;
  TweenSettings handleTween;
  TweenSettings sliderTween;

  /// Rebuilds the stops, one per level picture, and shows the chapter's pictures.
  void Init(const std::vector<std::string>& levelSprites, const std::vector<std::string>& chapterSprites);
  /// Shows progress up to `levelIndex` of `levelsCount` levels.
  void UpdateProgress(const std::vector<std::string>& levelSprites, const std::vector<std::string>& chapterSprites,
                      int levelIndex, int levelsCount);
  /// Pops the handle in (true) or out; `callback` runs when it is done.
  void ShowHandle(bool value, std::function<void()> callback = {});
  /// Slides to stop `level` over `duration` seconds.
  void SetLevel(int level, float duration);
  bool IsSameChapter(const std::vector<std::string>& chapterSprites) const;

  const std::vector<engine::Ref<ChapterProgressItem>>& Items() const { return _items; }

 private:
  void AnimateProgress(const std::vector<std::string>& levelSprites, const std::vector<std::string>& chapterSprites,
                       int levelIndex, int levelsCount);
  void CheckChapter(const std::vector<std::string>& levelSprites, const std::vector<std::string>& chapterSprites);
  static float Fraction(int index, int count);

  std::vector<engine::Ref<ChapterProgressItem>> _items;
  float _progressWidth = 0;
  float _distance = 0;
  int _lastLevelIndex = -1;
  bool _isInitialized = false;
};

}  // namespace Vantor
