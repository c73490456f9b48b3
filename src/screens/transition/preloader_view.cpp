/*
 * Builds a ring of dots once, then animates it by giving each dot a remaining light time that
 * drains every frame and sets its alpha. On a timer the lit position steps back one dot and that
 * dot's time is refilled. Hiding without animation deactivates the object, and the ring is kept
 * for the next show.
 */
#include "screens/transition/preloader_view.h"

#include <cmath>

#include "common/util/common_extensions.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Korvane::UI {

void PreloaderView::Describe(engine::Fields<PreloaderView>& f) {
  f.Edit("dotTemplate", &PreloaderView::dotTemplate)
      .Edit("radius", &PreloaderView::radius)
      .Edit("count", &PreloaderView::count)
      .Edit("fadeTime", &PreloaderView::fadeTime)
      .Edit("fadeSpeed", &PreloaderView::fadeSpeed);
}

void PreloaderView::Show(bool) { Owner().SetActive(true); }

void PreloaderView::Hide(bool animate) {
  if (!animate) Owner().SetActive(false);
}

void PreloaderView::OnEnable() {
  UIView::OnEnable();
  Initialize();
}

void PreloaderView::Start() { Initialize(); }

void PreloaderView::Initialize() {
  // Both OnEnable and Start come here, and the flag keeps the second call from building another
  // ring.
  if (_isInit) return;
  _isInit = true;
  _nextIndex = 0;
  _interval = fadeTime * 0.5f;
  // A ring of no dots (or no dot to copy) is an empty spinner, not a division by zero.
  int32_t n = dotTemplate ? std::max(count, 0) : 0;
  _items.assign(static_cast<size_t>(n), {});
  for (int32_t i = 0; i < n; ++i) {
    float a = static_cast<float>(i) * 360.0f / static_cast<float>(n);
    engine::SceneObject& dot = engine::Instantiate(dotTemplate->Owner(), &GetTransform(), false);
    dot.SetActive(true);
    engine::Transform& t = dot.GetTransform();
    t.SetLocalEulerAngles({0, 0, a});
    engine::Vector3 at{std::cos(a * engine::kDeg2Rad) * radius, std::sin(a * engine::kDeg2Rad) * radius, 0};
    // A canvas dot is placed by its rectangle's layout, which would put a plain move back.
    if (auto* rect = engine::RectTransform::Of(dot)) rect->SetAnchoredPosition3D(at);
    else t.SetLocalPosition(at);
    auto image = dot.GetComponent<engine::Image>();
    // The starting light falls off round the ring: with a fadeTime of 0.25, dots 0, 1 and 3 begin
    // at 0.25, 0.125 and 0.0625.
    float alpha = fadeTime / static_cast<float>(i + 1);
    if (image) image->color = ColorExtension::GetChangedAlpha(image->color, alpha);
    _items[static_cast<size_t>(i)] = {image, alpha};
  }
}

void PreloaderView::Update() {
  if (_items.empty()) return;
  float dt = engine::Time::DeltaTime();
  for (LoaderItem& item : _items) {
    if (item.sprite)
      item.sprite->color =
          ColorExtension::GetChangedAlpha(item.sprite->color, (fadeTime > 0 ? item.time / fadeTime : 0) + 0.1f);
    // With the default 0.25 for both fields a full dot drains in 0.25 / 0.25 = 1 second.
    item.time = std::max(0.0f, item.time - fadeSpeed * dt);
  }
  _interval -= dt;
  if (_interval < 0) {
    _interval = fadeTime * 0.5f;
    // Steps down and wraps: with 8 dots, index 0 goes to 7, then 6. At the default fadeTime a step
    // comes about every 0.125 seconds, at most one per frame.
    _nextIndex = _nextIndex - 1 < 0 ? static_cast<int32_t>(_items.size()) - 1 : _nextIndex - 1;
    _items[static_cast<size_t>(_nextIndex)].time = fadeTime;
  }
}

}  // namespace Korvane::UI
