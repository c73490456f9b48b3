#pragma once
// Small helpers on values, lists and engine objects shared by gameplay, screens and persistence:
// random draws over tuned ranges (a float range includes both ends; so does an integer range
// here), list picks and shuffles, layer-mask tests, swipe directions, child destruction, and the
// global colour text form.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace engine {
class Camera;
}


enum class SwipeDirection : int32_t { None = 0, All = 1, Left = 2, Right = 3, Up = 4, Down = 5 };

class CommonExtensions {
 public:
  /// Uniform in [range.x, range.y], both ends included.
  static float GetRandom(const engine::Vector2& range) {
    return engine::Engine::Current().GetRandom().Range(range.x, range.y);
  }
  /// Uniform integer in [range.x, range.y], the upper end included.
  static int GetRandom(const engine::Vector2Int& range) {
    return engine::Engine::Current().GetRandom().Range(range.x, range.y + 1);
  }
  /// A uniform element; the default (none) when the list is empty.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(engine::Engine::Current().GetRandom().Range(0, static_cast<int>(list.size())))];
  }
  /// Shuffles in place: position i takes a uniform pick of positions i and after.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    auto& r = engine::Engine::Current().GetRandom();
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      size_t j = static_cast<size_t>(r.Range(static_cast<int>(i), static_cast<int>(list.size())));
      std::swap(list[i], list[j]);
    }
  }
  /// A shuffled copy; the source stays as it is.
  template <class T>
  static std::vector<T> Shuffled(std::vector<T> list) {
    Shuffle(list);
    return list;
  }
  static SwipeDirection GetSwipeDirection(engine::Vector2 swipe, float offset = 0.5f);
  static engine::Vector2 GetVector(SwipeDirection direction);
};

class ObjectLayerExtensions {
 public:
  /// Whether the bit of the object's layer is set in `layerMask` (layer 31 included).
  static bool IsInLayerMask(const engine::SceneObject& object, int32_t layerMask) {
    return (static_cast<uint32_t>(layerMask) >> static_cast<uint32_t>(object.Layer() & 31)) & 1u;
  }
};

class LayerExtensions {
 public:
  static int32_t AddLayerToLayerMask(int32_t layerMask, int layer) {
    return static_cast<int32_t>(static_cast<uint32_t>(layerMask) | (1u << (layer & 31)));
  }
  static int32_t RemoveLayerFromLayerMask(int32_t layerMask, int layer) {
    return static_cast<int32_t>(static_cast<uint32_t>(layerMask) & ~(1u << (layer & 31)));
  }

  /// The camera draws objects of `layer` again, or no longer.
  static void AddLayerToCullingMask(engine::Camera& camera, int layer);
  static void RemoveLayerFromCullingMask(engine::Camera& camera, int layer);
};

class TransformExtensions {
 public:
  /// Destroys every direct child (at the end of the frame; child lists skip them at once).
  static void DestroyChildren(engine::Transform& parent);
};

/// The global colour helpers; the framework has its own ColorExtension in Zarnhold::Extensions.
class ColorExtension {
 public:
  static engine::Color SetAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
  }
  static engine::Color GetChangedAlpha(engine::Color c, float alpha) { return SetAlpha(c, alpha); }
  /// Six (or eight with alpha) upper-case hex digits, no "#".
  static std::string ToHex(const engine::Color& c, bool includeAlpha = false);
  /// Reads "#RRGGBB[AA]", also without "#" (the writer's own form), and four space-separated
  /// numbers in [0, 1]; anything else gives transparent black.
  static engine::Color ToColor(std::string_view text);
};

class StringExtension {
 public:
  static bool IsNullOrEmpty(std::string_view text, bool trimSpaces = true);
  /// Three, four, six or eight hex digits with an optional "#"; false on anything else.
  static bool HexToColor(std::string_view hex, engine::Color& out);
  /// "myFieldName2" → "My Field Name 2", "some_value" → "Some value".
  static std::string Nicify(std::string_view text);
  /// Digits and one decimal point only (no sign); empty text gives the default, other text 0.
  static float ToFloat(std::string_view text, float defaultValue = 0);
  static std::string Parent(std::string_view dir);
  static std::string FileOrDirectoryName(std::string_view path);
};
