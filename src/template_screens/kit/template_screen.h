#pragma once
// The shape every template screen shares: a plain controller (a screen controller and a framework
// system) that, when the Menu adds it, injects itself (the bootstrapper among its properties),
// creates its widget view from a resource path under the bootstrapper's UI root, anchors the view over the root so that it overhangs it by 10 units on every
// side, and hides it. The controller owns the view and destroys it when it is removed. One-shot
// callbacks are moved out, cleared and run once.

#include <functional>
#include <string_view>

#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "engine/base/ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_root.h"

namespace Korvane {

class TemplateScreen {
 public:
  /// The offsets of every template view's anchoring: left, top, right, bottom.
  static constexpr float kOverhang = 10;

  /// The UI root of the injected bootstrapper; none before it is injected.
  static engine::Ref<engine::UIRoot> RootOf(const engine::Ref<Game>& aGame) {
    return aGame ? aGame->WidgetRoot() : engine::Ref<engine::UIRoot>();
  }

  /// The view T made from the template at `aPath` under the root (at the scene's root without one),
  /// anchored over the root when `aAnchor`, hidden when `aHide`; none when the path holds no template.
  template <class TView>
  static engine::Ref<TView> CreateView(std::string_view aPath, const engine::Ref<engine::UIRoot>& aRoot,
                                       bool aAnchor = true, bool aHide = true) {
    engine::Transform* parent = aRoot ? &aRoot->GetTransform() : nullptr;
    engine::Ref<TView> view = ObjectFactory::Create<TView>(aPath, parent);
    if (!view) return view;
    if (aAnchor && aRoot) view->SetAnchor(aRoot->Owner(), -kOverhang, kOverhang, kOverhang, -kOverhang);
    if (aHide) view->SetActive(false);
    return view;
  }

  /// Destroys the view's object (at the end of the frame) and forgets the view.
  template <class TView>
  static void DestroyView(engine::Ref<TView>& aView) {
    if (aView) engine::Destroy(&aView->Owner());
    aView.Reset();
  }

  /// Runs a one-shot callback once: it is moved out and cleared first, so it may set a new one.
  template <class... A>
  static void RunOnce(std::function<void(A...)>& aCallback, A... aArgs) {
    if (!aCallback) return;
    auto callback = std::move(aCallback);
    aCallback = nullptr;
    callback(aArgs...);
  }
};

}  // namespace Korvane
