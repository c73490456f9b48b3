/*
 * Gathers small helpers for swipes, layers, transforms, colors and textures that hold no state of
 * their own. The layer and alpha setters read the current value, change one part and write it
 * back. The texture helpers work on pixel copies: AlphaBlend and ApplyTint return a new texture,
 * while ConvertToTexture may hand back the sprite's own. RequireSerializable reports a type it
 * refuses by throwing.
 */
#include "common/util/common_extensions.h"

#include <cmath>

#include "core/framework/utils/transform_extension.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// The vector is scaled to length 1 first, so offset bounds the direction and not the swipe's
// length: with 0.5, (1, 4) becomes about (0.24, 0.97) and is Up, while (3, 4) becomes (0.6, 0.8)
// and is None. A vector too short to scale becomes zero and gives None.
SwipeDirection CommonExtensions::GetSwipeDirection(engine::Vector2 v, float offset) {
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  v = len > 0.00001f ? v / len : engine::Vector2(0);
  // Up and Down are tested before Left and Right, so a wide offset that lets a diagonal pass both
  // tests makes it vertical.
  if (-offset < v.x && v.x < offset && v.y > 0) return SwipeDirection::Up;
  if (-offset < v.x && v.x < offset && v.y < 0) return SwipeDirection::Down;
  if (-offset < v.y && v.y < offset && v.x < 0) return SwipeDirection::Left;
  if (-offset < v.y && v.y < offset && v.x > 0) return SwipeDirection::Right;
  return SwipeDirection::None;
}

engine::Vector2 CommonExtensions::GetVector(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::Left: return {-1, 0};
    case SwipeDirection::Right: return {1, 0};
    case SwipeDirection::Up: return {0, 1};
    case SwipeDirection::Down: return {0, -1};
    default: return {0, 0};
  }
}

void LayerExtensions::AddLayerToCullingMask(engine::Camera& camera, int layer) {
  camera.cullingMask = AddLayerToLayerMask(camera.cullingMask, layer);
}

void LayerExtensions::RemoveLayerFromCullingMask(engine::Camera& camera, int layer) {
  camera.cullingMask = RemoveLayerFromLayerMask(camera.cullingMask, layer);
}

void TransformExtensions::DestroyChildren(engine::Transform& parent) {
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.GetChild(i)->Owner());
  for (auto* c : children) engine::Destroy(c);
}

void TransformExtensions::DestroyChildrenImmediate(engine::Transform& parent) {
  // Walking the live child list while each destruction takes its child out of it would skip every
  // second child: the children are collected first.
  DestroyChildren(parent);
}

std::vector<engine::Ref<engine::SceneObject>> TransformExtensions::GetAllChildren(const engine::Transform& parent) {
  std::vector<engine::Ref<engine::SceneObject>> out;
  for (int i = 0; i < parent.ChildCount(); ++i) out.emplace_back(&parent.GetChild(i)->Owner());
  return out;
}

void TransformExtensions::SetX(engine::Transform& t, float v) { Zarnhold::Extensions::TransformExtension::SetX(t, v); }
void TransformExtensions::SetY(engine::Transform& t, float v) { Zarnhold::Extensions::TransformExtension::SetY(t, v); }
void TransformExtensions::SetZ(engine::Transform& t, float v) { Zarnhold::Extensions::TransformExtension::SetZ(t, v); }
void TransformExtensions::SetLocalX(engine::Transform& t, float v) {
  Zarnhold::Extensions::TransformExtension::SetLocalX(t, v);
}
void TransformExtensions::SetLocalY(engine::Transform& t, float v) {
  Zarnhold::Extensions::TransformExtension::SetLocalY(t, v);
}
void TransformExtensions::SetLocalZ(engine::Transform& t, float v) {
  Zarnhold::Extensions::TransformExtension::SetLocalZ(t, v);
}

void TransformExtensions::SetLocalScale(engine::Transform& t, float v) { t.SetLocalScale(engine::Vector3(v)); }

namespace {
// The whole scale is read and written back, so the other two axes keep their values.
void SetScaleAxis(engine::Transform& t, int axis, float v) {
  engine::Vector3 s = t.LocalScale();
  s[axis] = v;
  t.SetLocalScale(s);
}
}  // namespace

void TransformExtensions::SetLocalScaleX(engine::Transform& t, float v) { SetScaleAxis(t, 0, v); }
void TransformExtensions::SetLocalScaleY(engine::Transform& t, float v) { SetScaleAxis(t, 1, v); }
void TransformExtensions::SetLocalScaleZ(engine::Transform& t, float v) { SetScaleAxis(t, 2, v); }

void TransformExtensions::SetLeft(engine::RectTransform& rt, float left) {
  rt.SetOffsetMin({left, rt.OffsetMin().y});
}
void TransformExtensions::SetBottom(engine::RectTransform& rt, float bottom) {
  rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}
// The inset is stored negated: a right of 20 sets x to -20, while SetLeft stores its value as
// given.
void TransformExtensions::SetRight(engine::RectTransform& rt, float right) {
  rt.SetOffsetMax({-right, rt.OffsetMax().y});
}
void TransformExtensions::SetTop(engine::RectTransform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }

void TransformExtensions::CopySizeAndPositionTo(engine::RectTransform& rt, engine::RectTransform& target) {
  engine::Transform& own = rt.GetTransform();
  engine::Transform* ownParent = own.Parent();
  // Anchors and anchored position count from the parent, so rt sits under the target's parent
  // while they are copied, then returns to its own. The pivot is not copied.
  own.SetParent(target.GetTransform().Parent(), true);
  rt.SetAnchorMin(target.AnchorMin());
  rt.SetAnchorMax(target.AnchorMax());
  rt.SetAnchoredPosition(target.AnchoredPosition());
  rt.SetSizeDelta(target.SizeDelta());
  own.SetParent(ownParent, true);
}

void ColorExtension::SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
  renderer.color = SetAlpha(renderer.color, alpha);
}
void ColorExtension::SetAlpha(engine::Image& image, float alpha) { image.color = SetAlpha(image.color, alpha); }
void ColorExtension::SetAlpha(engine::Text& label, float alpha) { label.color = SetAlpha(label.color, alpha); }

std::string ColorExtension::ToHex(const engine::Color& c, bool includeAlpha) {
  return Zarnhold::Extensions::ColorExtension::ToHex(c, includeAlpha);
}

engine::Color ColorExtension::ToColor(std::string_view text) {
  engine::Color c;
  if (engine::ColorFromHex(text, c)) return c;
  // The fallback gives channels of 0 to 255, scaled here to 0 to 1: 51 becomes 0.2.
  auto b = Zarnhold::Extensions::ColorExtension::ToColor(text);
  return {b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, b.a / 255.0f};
}

// Walks the edit fields, and those of nested records, and throws std::invalid_argument at the
// first reference it finds; fields without the edit flag are passed over.
void CommonExtensions::RequireSerializable(const engine::TypeInfo& type) {
  for (const engine::FieldInfo& f : type.fields) {
    if (!f.Has(engine::kFieldEdit)) continue;
    // A list is judged by its innermost element type, so a list of lists of references is refused
    // too.
    const engine::ValueOps* ops = f.ops;
    while (ops->kind == engine::ValueKind::List) ops = ops->element();
    if (ops->kind == engine::ValueKind::Ref) {
      throw std::invalid_argument("DeepClone: " + type.name + "." + f.name +
                                  " is a reference to an engine object, which the record serializer does not copy");
    }
    if (ops->kind == engine::ValueKind::Record && ops->record && ops->record()) RequireSerializable(*ops->record());
  }
}

std::shared_ptr<engine::Texture2D> CommonExtensions::AlphaBlend(const engine::Texture2D& aBottom,
                                                                const engine::Texture2D& aTop) {
  if (aBottom.Width() != aTop.Width() || aBottom.Height() != aTop.Height())
    throw std::logic_error("AlphaBlend only works with two equal sized images");
  std::vector<engine::Color> bottom = aBottom.GetPixels(), top = aTop.GetPixels();
  std::vector<engine::Color> out(bottom.size(), engine::Color::Clear());
  for (size_t i = 0; i < out.size(); ++i) {
    const engine::Color& b = bottom[i];
    const engine::Color& t = top[i];
    // The bottom adds only what the top lets through: two alphas of 0.5 give 0.5 + 0.5 * 0.5 =
    // 0.75.
    float alpha = t.a + b.a * (1 - t.a);
    if (alpha <= 0) continue;  // nothing shows through: transparent black, not a division by zero
    // Colors are not premultiplied, so each is weighted by its share and the sum divided by the
    // total: with both alphas at 0.5 the weights are 0.5 and 0.25 over 0.75, two thirds top and
    // one third bottom.
    engine::Color c = (t * t.a + b * (b.a * (1 - t.a))) * (1 / alpha);
    out[i] = {c.r, c.g, c.b, alpha};
  }
  auto result = std::make_shared<engine::Texture2D>(aBottom.Width(), aBottom.Height());
  result->SetPixels(out);
  result->Apply();
  return result;
}

// Cuts the sprite's rectangle out into a new texture. When the sprite covers its whole texture, or
// the cut fails, the result is the sprite's own shared texture, so writing to it would change the
// source too; a sprite without a texture gives null.
std::shared_ptr<engine::Texture2D> CommonExtensions::ConvertToTexture(const engine::Sprite& sprite) {
  if (!sprite.texture) return nullptr;
  const engine::Texture2D& source = *sprite.texture;
  // Fractions round up: an x of 10.2 starts at 11, a width of 15.5 reads 16 pixels.
  int x = static_cast<int>(std::ceil(sprite.rect.x)), y = static_cast<int>(std::ceil(sprite.rect.y));
  int w = static_cast<int>(std::ceil(sprite.rect.width)), h = static_cast<int>(std::ceil(sprite.rect.height));
  // A sprite as wide as its texture but shorter is a row of an atlas, not the whole texture.
  bool whole = sprite.rect.width == static_cast<float>(source.Width()) &&
               sprite.rect.height == static_cast<float>(source.Height());
  if (whole) return sprite.texture;
  std::vector<engine::Color> pixels;
  if (w < 1 || h < 1 || !source.GetPixels(x, y, w, h, pixels)) return sprite.texture;
  auto result = std::make_shared<engine::Texture2D>(w, h);
  result->SetPixels(pixels);
  result->Apply();
  return result;
}

std::shared_ptr<engine::Texture2D> CommonExtensions::ApplyTint(const engine::Texture2D& texture2D,
                                                               const engine::Color& tintColor) {
  engine::Color32 tint = engine::ToColor32(tintColor);
  std::vector<engine::Color32> pixels = texture2D.GetPixels32();
  for (engine::Color32& p : pixels) {
    // The product is computed as int, so it does not wrap at a byte before the division: 128 * 200
    // / 255 gives 100. Rounding is down, and the pixel keeps its alpha, whatever the tint's is.
    p.r = static_cast<uint8_t>(tint.r * p.r / 255);
    p.g = static_cast<uint8_t>(tint.g * p.g / 255);
    p.b = static_cast<uint8_t>(tint.b * p.b / 255);
  }
  auto result = std::make_shared<engine::Texture2D>(texture2D.Width(), texture2D.Height(), texture2D.Format(), false);
  result->SetPixels32(pixels);
  result->Apply();
  return result;
}

engine::Sprite CommonExtensions::ConvertToSprite(std::shared_ptr<engine::Texture2D> texture2D) {
  engine::Sprite sprite;
  if (texture2D)
    sprite.rect = {0, 0, static_cast<float>(texture2D->Width()), static_cast<float>(texture2D->Height())};
  // Moved only here, because the rectangle above still reads the texture; a null texture leaves
  // the rectangle at its default.
  sprite.texture = std::move(texture2D);
  sprite.pivot = {0.5f, 0.5f};
  sprite.pixelsPerUnit = 100;
  return sprite;
}

void CommonExtensions::SetSprite(engine::Image& image, const std::string& sprite) {
  // A new name clears the old one first, so an empty name ends with no sprite, and the same name
  // leaves the image as it was.
  if (image.sprite != sprite) image.sprite.clear();
  if (!sprite.empty()) image.sprite = sprite;
}
