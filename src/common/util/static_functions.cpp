/*
 * Stateless helpers for numbers, angles, digests, transforms and touch input. The digest functions
 * hand their work to the engine, and the touch query reads the current engine's input and event
 * system, so it needs a running engine.
 */
#include "common/util/static_functions.h"

#include "engine/base/digest.h"
#include "engine/base/md5.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

std::string StaticFunctions::md5(std::string_view text) { return engine::Md5CheckText(text); }

std::string StaticFunctions::Sha1Sum2(std::string_view str) {
  return engine::HexPairs(engine::Sha1(engine::AsciiBytes(str)));
}

std::string StaticFunctions::sha256(std::string_view str) { return engine::Sha256Hex(str); }

float StaticFunctions::Linear(float x, float x0, float x1, float y0, float y1) {
  // An empty source range would divide by zero, so the middle of the target range is returned.
  if (x1 == x0) return (y0 + y1) / 2;
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

int StaticFunctions::RoundTo(int value, int roundValue) {
  if (roundValue == 0) return 0;
  // Every whole number is a multiple of -1; dividing the smallest int by it would overflow.
  if (roundValue == -1) return value;
  // Integer division drops the remainder: 17 with step 5 gives 15, and -17 gives -15.
  return value / roundValue * roundValue;
}

float StaticFunctions::ClampAngle(float angle, float min, float max) {
  // With a range of 330 to 40, an angle of 300 becomes -60 and the bounds -30 and 40; it clamps to
  // -30 and returns as 330. Without the shift, min would exceed max.
  if (angle < 90 || angle > 270) {
    if (angle > 180) angle -= 360;
    if (max > 180) max -= 360;
    if (min > 180) min -= 360;
  }
  if (angle < min) angle = min;
  else if (angle > max) angle = max;
  if (angle < 0) angle += 360;
  return angle;
}

float StaticFunctions::Distance(const engine::Vector3& point1, const engine::Vector3& point2, bool withoutY) {
  if (!withoutY) return engine::Distance(point1, point2);
  return engine::Distance(engine::Vector3(point1.x, 0, point1.z), engine::Vector3(point2.x, 0, point2.z));
}

std::vector<engine::Ref<engine::Transform>> StaticFunctions::GetAllChildObjects(const engine::Transform& parent) {
  std::vector<engine::Ref<engine::Transform>> children;
  int count = parent.ChildCount();
  children.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) children.emplace_back(parent.GetChild(i));
  return children;
}

engine::Color StaticFunctions::GetColorFromHex(std::string_view hexColor) {
  std::string text(hexColor);
  if (text.empty() || text.front() != '#') text.insert(text.begin(), '#');
  engine::Color color;
  if (!engine::ColorFromHex(text, color)) return engine::Color::Clear();
  return color;
}

bool StaticFunctions::IsPointerOverButton() {
  const engine::Input& input = engine::Engine::Current().GetInput();
  if (input.TouchCount() == 0) return false;
  // The lookup goes by finger id, and a finger without a record counts as not over anything.
  const engine::PointerEventData* finger = engine::EventSystem::Current().Tracker().Find(input.GetTouch(0).fingerId);
  return finger && finger->pointerEnter;
}
