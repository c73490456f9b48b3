#pragma once
// Where a screen controller puts its view: under the game's canvas. A game without one is a boot
// scene that lacks it; the view is then made at the root of the scene, and an error says so.

#include <string_view>

#include "common/log/a_debug.h"
#include "core/app/game.h"
#include "engine/scene/scene_object.h"

namespace Korvane::UI {

inline engine::Transform* ViewParent(const engine::Ref<Korvane::Game>& game, std::string_view sender) {
  if (game && game->canvas) return &game->canvas->GetTransform();
  ADebug::Error("The Game has no canvas: the view is made at the root of the scene", sender);
  return nullptr;
}

}  // namespace Korvane::UI
