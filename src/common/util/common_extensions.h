#pragma once
// Small helpers on values, lists and engine objects shared by gameplay, screens and persistence:
// random draws over tuned ranges (a float range includes both ends; so does an integer range
// here), list picks and shuffles, deep copies of plain records, texture blends, tints and cut-outs,
// layer-mask tests, swipe directions, transform and rectangle setters, child destruction, and the
// global colour and text helpers (which share their logic with the framework's ones).

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/framework/utils/color_extension.h"
#include "core/framework/utils/string_extension.h"
#include "engine/base/json_record.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/engine.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine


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

  /// A deep copy of a described plain record through a round trip of the record serializer: what
  /// the record describes is copied, nothing else. A record that holds references cannot be copied
  /// that way and fails with std::invalid_argument.
  template <class T>
  static T DeepClone(const T& obj) {
    static_assert(engine::Describable<T> && !std::is_base_of_v<engine::Object, T>,
                  "DeepClone copies described plain records");
    const engine::TypeInfo& type = engine::Types::Register<T>();
    RequireSerializable(type);
    T copy{};
    engine::JsonRecord::Read(engine::JsonRecord::Write(type, &obj), type, &copy);
    return copy;
  }
  /// None for none.
  template <class T>
  static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
    return obj ? std::make_shared<T>(DeepClone(*obj)) : nullptr;
  }
  /// aTop drawn over aBottom, pixel by pixel; both must have the same size, else std::logic_error
  /// "AlphaBlend only works with two equal sized images". Where both are fully transparent the
  /// result is transparent black.
  static std::shared_ptr<engine::Texture2D> AlphaBlend(const engine::Texture2D& aBottom, const engine::Texture2D& aTop);
  /// The sprite's own texture when the sprite covers all of it, else a new texture of the sprite's
  /// rectangle (each of x, y, width and height rounded up); the sprite's texture when that fails.
  static std::shared_ptr<engine::Texture2D> ConvertToTexture(const engine::Sprite& sprite);
  /// A new texture of the same size and format, without mipmaps: each pixel's red, green and blue
  /// times the tint's (in bytes, divided by 255 and rounded down), alpha kept.
  static std::shared_ptr<engine::Texture2D> ApplyTint(const engine::Texture2D& texture2D,
                                                      const engine::Color& tintColor);
  /// A sprite over the whole texture, pivot (0.5, 0.5), 100 pixels per unit.
  static engine::Sprite ConvertToSprite(std::shared_ptr<engine::Texture2D> texture2D);
  /// Clears the image's sprite when it shows another one, then sets `sprite` when there is one.
  static void SetSprite(engine::Image& image, const std::string& sprite);

 private:
  static void RequireSerializable(const engine::TypeInfo& type);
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
  /// Destroys every direct child. The engine frees objects only at the end of the frame, so that
  /// nothing still running in it holds a freed one; the children leave every child list at once.
  static void DestroyChildrenImmediate(engine::Transform& parent);
  /// The objects of the direct children, in order (children being destroyed are left out).
  static std::vector<engine::Ref<engine::SceneObject>> GetAllChildren(const engine::Transform& parent);

  /// One coordinate of the world position.
  static void SetX(engine::Transform& aTransform, float aValue);
  static void SetY(engine::Transform& aTransform, float aValue);
  static void SetZ(engine::Transform& aTransform, float aValue);
  /// One coordinate of the local position.
  static void SetLocalX(engine::Transform& aTransform, float aValue);
  static void SetLocalY(engine::Transform& aTransform, float aValue);
  static void SetLocalZ(engine::Transform& aTransform, float aValue);
  /// All three scale components to aValue.
  static void SetLocalScale(engine::Transform& aTransform, float aValue);
  static void SetLocalScaleX(engine::Transform& aTransform, float aValue);
  static void SetLocalScaleY(engine::Transform& aTransform, float aValue);
  static void SetLocalScaleZ(engine::Transform& aTransform, float aValue);

  /// The x or y of the rectangle's lower-left offset.
  static void SetLeft(engine::RectTransform& rt, float left);
  static void SetBottom(engine::RectTransform& rt, float bottom);
  /// The x or y of the upper-right offset, to the negated value (a margin in from the right or top).
  static void SetRight(engine::RectTransform& rt, float right);
  static void SetTop(engine::RectTransform& rt, float top);
  /// Gives `rt` the anchors, anchored position and size of `target` as `target`'s parent sees them,
  /// and leaves `rt` under its own parent where that puts it in the world.
  static void CopySizeAndPositionTo(engine::RectTransform& rt, engine::RectTransform& target);
};

/// The global colour helpers; the framework has its own ColorExtension in Zarnhold::Extensions.
class ColorExtension {
 public:
  static engine::Color SetAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
  }
  /// The component's colour alpha; its red, green and blue stay.
  static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
  static void SetAlpha(engine::Image& image, float alpha);
  static void SetAlpha(engine::Text& label, float alpha);
  /// Sets all four channels of the caller's colour.
  static void Set(engine::Color32& aColor, uint8_t aRed, uint8_t aGreen, uint8_t aBlue, uint8_t aAlpha = 255) {
    Zarnhold::Extensions::ColorExtension::Set(aColor, aRed, aGreen, aBlue, aAlpha);
  }
  /// Brightness (the value of hue, saturation and value) times the factor, clamped to [0, 1];
  /// alpha is aAlpha when given, else 1.
  static engine::Color ChangeBrightness(const engine::Color& aColor, float aBrightnessFactor,
                                        std::optional<float> aAlpha = std::nullopt) {
    return Zarnhold::Extensions::ColorExtension::ChangeBrightness(aColor, aBrightnessFactor, aAlpha);
  }
  static engine::Color ChangeSaturation(const engine::Color& aColor, float aSaturationFactor,
                                        std::optional<float> aAlpha = std::nullopt) {
    return Zarnhold::Extensions::ColorExtension::ChangeSaturation(aColor, aSaturationFactor, aAlpha);
  }
  static engine::Color GetChangedAlpha(engine::Color c, float alpha) { return SetAlpha(c, alpha); }
  /// Six (or eight with alpha) upper-case hex digits, no "#".
  static std::string ToHex(const engine::Color& c, bool includeAlpha = false);
  /// The 8-bit form (a template, so that a braced colour still means a float one).
  template <class C>
    requires std::same_as<C, engine::Color32>
  static std::string ToHex(const C& c, bool includeAlpha = false) {
    return Zarnhold::Extensions::ColorExtension::ToHex(c, includeAlpha);
  }
  /// Reads "#RRGGBB[AA]", also without "#" (the writer's own form), and four space-separated
  /// numbers in [0, 1]; anything else gives transparent black.
  static engine::Color ToColor(std::string_view text);
};

/// The global text helpers, the same as the framework's StringExtension.
class StringExtension {
  using Framework = Zarnhold::Extensions::StringExtension;

 public:
  static bool IsNullOrEmpty(std::string_view text, bool trimSpaces = true) {
    return Framework::IsNullOrEmpty(text, trimSpaces);
  }
  /// Three, four, six or eight hex digits with an optional "#"; false on anything else.
  static bool HexToColor(std::string_view hex, engine::Color& out) { return Framework::HexToColor(hex, out); }
  /// "myFieldName2" → "My Field Name 2", "some_value" → "Some value".
  static std::string Nicify(std::string_view text) { return Framework::Nicify(text); }
  /// Digits and one decimal point only (no sign); empty text gives the default, other text 0.
  static float ToFloat(std::string_view text, float defaultValue = 0) { return Framework::ToFloat(text, defaultValue); }
  static std::string Parent(std::string_view dir) { return Framework::Parent(dir); }
  static std::string FileOrDirectoryName(std::string_view path) { return Framework::FileOrDirectoryName(path); }
  /// The value at a dotted path of described fields (see the framework's StringExtension).
  template <class T>
  static T EvalAsProperty(std::string_view aStr, const engine::Object* aObj = nullptr, bool aLogErrors = false) {
    return Framework::EvalAsProperty<T>(aStr, aObj, aLogErrors);
  }

 private:
  static int HexToInt(char aHexValue) { return Framework::HexToInt(aHexValue); }
  static int LastIndexOfAnySlash(std::string_view aStr) { return Framework::LastIndexOfAnySlash(aStr); }
};
