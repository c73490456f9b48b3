/*
 * Reads the screen size from the current engine's host and keeps an optional safe area in a slot
 * of that engine.
 */
#include "engine/ui/screen.h"

#include <algorithm>
#include <optional>

#include "engine/scene/engine.h"

namespace engine {

namespace {

struct SafeAreaSlot {
  std::optional<UiRect> area;
};

}  // namespace

int Screen::Width() { return Engine::Current().GetHost().ScreenSize().x; }
int Screen::Height() { return Engine::Current().GetHost().ScreenSize().y; }

// Gives a zero size when there is no engine, and SafeArea relies on that for an empty rectangle.
Vector2 Screen::Size() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return {0, 0};
  Vector2Int s = e->GetHost().ScreenSize();
  return {static_cast<float>(std::max(0, s.x)), static_cast<float>(std::max(0, s.y))};
}

UiRect Screen::SafeArea() {
  Vector2 s = Size();
  UiRect full{0, 0, s.x, s.y};
  Engine* e = Engine::CurrentOrNull();
  if (!e) return full;
  const auto& set = e->Slot<SafeAreaSlot>().area;
  if (!set) return full;
  // Corners are clamped rather than sizes: on a screen 100 wide, x -10 with width 50 yields 0 to
  // 40. Using x0 as the lower bound keeps the width from going negative.
  float x0 = std::clamp(set->x, 0.0f, s.x), y0 = std::clamp(set->y, 0.0f, s.y);
  float x1 = std::clamp(set->x + std::max(0.0f, set->width), x0, s.x);
  float y1 = std::clamp(set->y + std::max(0.0f, set->height), y0, s.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(const UiRect& area) { Engine::Current().Slot<SafeAreaSlot>().area = area; }

void Screen::ResetSafeArea() { Engine::Current().Slot<SafeAreaSlot>().area.reset(); }

}  // namespace engine
