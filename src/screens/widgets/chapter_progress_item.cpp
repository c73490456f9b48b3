/*
 * Sets one icon's picture and scales it in, or keeps the icon hidden when there is no picture. The
 * sprite string doubles as the state: ShowIcon reads it to tell whether Init gave the icon a
 * picture.
 */
#include "screens/widgets/chapter_progress_item.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Vantor {

void ChapterProgressItem::Describe(engine::Fields<ChapterProgressItem>& f) {
  f.Edit("levelIcon", &ChapterProgressItem::levelIcon).Edit("showTween", &ChapterProgressItem::showTween);
}

void ChapterProgressItem::Init(const std::string& sprite, float delay) {
  if (!levelIcon) return;
  levelIcon->sprite = sprite;
  levelIcon->Owner().SetActive(false);
  if (sprite.empty()) return;
  engine::Transform& icon = levelIcon->GetTransform();
  // A pop left from an earlier Init would fight the new one over the scale.
  engine::Tweens::KillTarget(&icon);
  // The icon is active during the wait, so zero scale keeps it unseen. With showTween.delay 0.2
  // and delay 0.3 it starts growing after 0.5 seconds.
  icon.SetLocalScale(engine::Vector3(0));
  levelIcon->Owner().SetActive(true);
  engine::Tweens::Scale(icon, 1.0f, showTween.duration).SetEase(showTween.ease).SetDelay(showTween.delay + delay);
}

void ChapterProgressItem::ShowIcon(bool visible) {
  if (levelIcon && !levelIcon->sprite.empty()) levelIcon->Owner().SetActive(visible);
}

}  // namespace Vantor
