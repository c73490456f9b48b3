/*
 * Lays out level icons along a slider and moves its handle through a chain of tweens, each step
 * starting the next from its completion callback. The first UpdateProgress builds the stops and
 * pops the handle in before sliding; later calls slide at once. After the slide, the chapter
 * pictures on show are compared with the requested ones, and a difference sets off the rebuild.
 * The callbacks carry their own copies of the picture lists, as the caller's may be gone by then.
 */
#include "screens/widgets/chapter_progress.h"

#include "common/util/common_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "screens/widgets/chapter_progress_item.h"

namespace Vantor {

void ChapterProgress::Describe(engine::Fields<ChapterProgress>& f) {
  f.Edit("edgeOffset", &ChapterProgress::edgeOffset)
      .Edit("_chapterItemTemplate", &ChapterProgress::_chapterItemTemplate)
      .Edit("itemsContainer", &ChapterProgress::itemsContainer)
      .Edit("progressSlider", &ChapterProgress::progressSlider)
      .Edit("handle", &ChapterProgress::handle)
      .Edit("chapterImages", &ChapterProgress::chapterImages)
      .Edit("animateFromStart", &ChapterProgress::animateFromStart)
      .Edit("iconAnimationInterval", &ChapterProgress::iconAnimationInterval)
      .Edit("handleTween", &ChapterProgress::handleTween)
      .Edit("sliderTween", &ChapterProgress::sliderTween);
}

// The first stop is 0 and the last is 1: index 2 of 5 levels gives 2 / 4 = 0.5.
float ChapterProgress::Fraction(int index, int count) {
  // One stop or none: the slider has no length to go along.
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

void ChapterProgress::Init(const std::vector<std::string>& levelSprites,
                           const std::vector<std::string>& chapterSprites) {
  if (itemsContainer) TransformExtensions::DestroyChildren(itemsContainer->GetTransform());
  _items.clear();
  engine::RectTransform* own = engine::RectTransform::Of(Owner());
  _progressWidth = own ? own->Size().x : 0;
  size_t count = levelSprites.size();
  // The stops share the width left between the two offsets: 500 wide with an edgeOffset of 50 and
  // 5 levels gives (500 - 100) / 4 = 100, so the icons sit at 50, 150 and so on up to 450.
  _distance = count > 1 ? (_progressWidth - 2 * edgeOffset) / static_cast<float>(count - 1) : 0.0f;
  float delay = kFirstIconDelay;
  if (_chapterItemTemplate && itemsContainer) {
    for (size_t k = 0; k < count; ++k) {
      engine::SceneObject& made = engine::Instantiate(*_chapterItemTemplate, &itemsContainer->GetTransform(), false);
      engine::Ref<ChapterProgressItem> item = made.GetComponent<ChapterProgressItem>();
      if (!item) {
        engine::Log::Error("The chapter item template `" + _chapterItemTemplate->Name() +
                               "` has no ChapterProgressItem",
                           this);
        // Further copies of the same template would lack the component too, so the loop ends after
        // removing this one; the chapter pictures are still set below.
        engine::Destroy(&made);
        break;
      }
      if (engine::RectTransform* rect = engine::RectTransform::Of(made))
        rect->SetAnchoredPosition({edgeOffset + _distance * static_cast<float>(k), 0});
      _items.push_back(item);
      // Added before use: with the default interval the icons are given delays of 0.23, 0.26, 0.29
      // s and so on.
      delay += iconAnimationInterval;
      item->Init(levelSprites[k], delay);
    }
  }
  for (size_t k = 0; k < chapterImages.size() && k < chapterSprites.size(); ++k)
    if (chapterImages[k]) chapterImages[k]->sprite = chapterSprites[k];
}

// No chapter id is kept, so the pictures on show stand for the chapter. Empty image slots are
// skipped and pictures beyond the slots are ignored; with no images at all, any chapter counts as
// the same.
bool ChapterProgress::IsSameChapter(const std::vector<std::string>& chapterSprites) const {
  for (size_t k = 0; k < chapterImages.size(); ++k) {
    if (!chapterImages[k]) continue;
    if (k >= chapterSprites.size() || chapterImages[k]->sprite != chapterSprites[k]) return false;
  }
  return true;
}

void ChapterProgress::UpdateProgress(const std::vector<std::string>& levelSprites,
                                     const std::vector<std::string>& chapterSprites, int levelIndex, int levelsCount) {
  // Only the first call builds here. A later change of chapter is left to CheckChapter, so that
  // the old stops stay until the slide and the handle's exit are over.
  if (!_isInitialized) {
    _isInitialized = true;
    Init(levelSprites, chapterSprites);
  }
  // With levelIndex 2, stops 0 and 1 get false and those from 2 on get true.
  for (size_t k = 0; k < _items.size(); ++k)
    if (_items[k]) _items[k]->ShowIcon(static_cast<int>(k) >= levelIndex);
  // The index stays -1 until AnimateProgress has run, so another call while the handle is still
  // popping in takes the first-showing path again.
  if (_lastLevelIndex != -1) {
    AnimateProgress(levelSprites, chapterSprites, levelIndex, levelsCount);
    return;
  }
  if (progressSlider) progressSlider->SetValue(animateFromStart ? 0.0f : Fraction(levelIndex, levelsCount));
  engine::Ref<ChapterProgress> self(this);
  ShowHandle(true, [self, levelSprites, chapterSprites, levelIndex, levelsCount] {
    if (self) self->AnimateProgress(levelSprites, chapterSprites, levelIndex, levelsCount);
  });
}

void ChapterProgress::AnimateProgress(const std::vector<std::string>& levelSprites,
                                      const std::vector<std::string>& chapterSprites, int levelIndex,
                                      int levelsCount) {
  _lastLevelIndex = levelIndex;
  float target = Fraction(levelIndex, levelsCount);
  // The slider only moves forward here. A new chapter usually brings a lower target, such as 0
  // while the slider stands at 1; that skips the slide and goes straight to the chapter check,
  // which resets the slider.
  if (!progressSlider || progressSlider->Value() >= target) {
    CheckChapter(levelSprites, chapterSprites);
    return;
  }
  engine::Ref<ChapterProgress> self(this);
  engine::UiTweens::Value(*progressSlider, target, sliderTween.duration)
      .SetEase(sliderTween.ease)
      .SetDelay(sliderTween.delay)
      .OnComplete([self, levelSprites, chapterSprites] {
        if (self) self->CheckChapter(levelSprites, chapterSprites);
      });
}

void ChapterProgress::CheckChapter(const std::vector<std::string>& levelSprites,
                                   const std::vector<std::string>& chapterSprites) {
  if (IsSameChapter(chapterSprites)) return;
  engine::Ref<ChapterProgress> self(this);
  // Rebuilding and the jump back to 0 wait until the handle has shrunk away, so it is not seen
  // leaping across the bar.
  ShowHandle(false, [self, levelSprites, chapterSprites] {
    if (!self) return;
    self->Init(levelSprites, chapterSprites);
    if (self->progressSlider) self->progressSlider->SetValue(0);
    self->ShowHandle(true);
  });
}

void ChapterProgress::ShowHandle(bool value, std::function<void()> callback) {
  if (!handle) {
    // Callers hang their next step on the callback, so without a handle it must still run or the
    // progress would stop here.
    if (callback) callback();
    return;
  }
  engine::Transform& t = handle->GetTransform();
  // The image and its transform are separate tween targets, one for the fade and one for the
  // scale, so both are cleared before new tweens start.
  engine::Tweens::KillTarget(handle.Get());
  engine::Tweens::KillTarget(&t);
  float from = value ? 0.0f : 1.0f;
  float to = value ? 1.0f : 0.0f;
  handle->color.a = from;
  t.SetLocalScale(engine::Vector3(from));
  engine::UiTweens::Fade(*handle, to, handleTween.duration).SetEase(handleTween.ease).SetDelay(handleTween.delay);
  // Fade and scale share duration, ease and delay, so the callback on the scale alone marks the
  // end of both.
  engine::Tweens::Scale(t, to, handleTween.duration)
      .SetEase(handleTween.ease)
      .SetDelay(handleTween.delay)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

// Measures on a different scale from Fraction, dividing by the number of items plus one: with 4
// items, level 2 goes to 2 / 5 = 0.4. The divisor stays above zero even before any stop is built.
// Neither _lastLevelIndex nor the chapter check is involved.
void ChapterProgress::SetLevel(int level, float duration) {
  if (!progressSlider) return;
  float target = level == 0 ? 0.0f : static_cast<float>(level) / static_cast<float>(_items.size() + 1);
  engine::UiTweens::Value(*progressSlider, target, duration).SetEase(engine::Ease::Linear);
}

}  // namespace Vantor
