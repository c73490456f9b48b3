/*
 * Turns an image's settings into textured or flat-coloured geometry. Populate gathers the
 * component's fields into an ImageLook and passes it to the static AppendQuads, which looks up the
 * sprite, picks the raster size and hands over to the simple, sliced or filled builder. Because
 * the builders see only the look and a rectangle, they work without an Image component. Sizing and
 * the opacity test go through ActiveSprite as drawing does, so an override counts in all of them.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite_library.h"

namespace engine {

void Image::Describe(Fields<Image>& f) {
  f.Edit("sprite", &Image::sprite)
      .Edit("imageType", &Image::type)  // "type" names the component in content
      .Edit("preserveAspect", &Image::preserveAspect)
      .Edit("fillMethod", &Image::fillMethod)
      .Edit("fillOrigin", &Image::fillOrigin)
      .Edit("fillAmount", &Image::_fillAmount)
      .Edit("fillClockwise", &Image::fillClockwise)
      .Edit("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

// NaN compares false with everything, so a clamp alone may let it through; it becomes an empty
// fill instead.
void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount); }

Vector2 Image::NativeSize() const {
  const std::string& shown = ActiveSprite();
  if (shown.empty()) return {0, 0};
  const SpriteInfo& info = SpriteLibrary::Current().Info(shown, DebugName());
  return info.ok ? info.size : Vector2(0, 0);
}

void Image::SetNativeSize() {
  Vector2 size = NativeSize();
  RectTransform* r = Rect();
  // Without a usable sprite the size is (0, 0), and the rectangle keeps the size it has.
  if (!r || size.x <= 0) return;
  r->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
  r->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

namespace {

// Shrinks one side to the sprite's proportions and centres the result: a square sprite in a 200 x
// 100 rectangle becomes 100 x 100, moved 50 to the right. Without a known sprite size the
// rectangle comes back unchanged.
UiRect Fitted(const UiRect& r, const ImageLook& look, const Object& user) {
  if (!look.preserveAspect || look.sprite.empty() || r.width <= 0 || r.height <= 0) return r;
  const SpriteInfo& info = SpriteLibrary::Current().Info(look.sprite, user.DebugName());
  Vector2 size = info.ok ? info.size : Vector2(0, 0);
  if (size.x <= 0 || size.y <= 0) return r;
  float aspect = size.x / size.y;
  UiRect out = r;
  if (r.width / r.height > aspect) {
    out.width = r.height * aspect;
    out.x = r.x + (r.width - out.width) * 0.5f;
  } else {
    out.height = r.width / aspect;
    out.y = r.y + (r.height - out.height) * 0.5f;
  }
  return out;
}

void AddSimple(UiMesh& mesh, const UiRect& r, const UiSource& src, const Color& color) {
  // The texture rectangle is an origin followed by a size, not two corners; the sliced and filled
  // builders follow the same order.
  mesh.AddRect(r.Min(), r.Max(), {0, 0, 1, 1}, color, src);
}

void AddSliced(UiMesh& mesh, const UiRect& r, const ImageLook& look, const SpriteInfo& info,
               const UiDrawContext& context) {
  float k = look.pixelsPerUnitMultiplier > 0 ? look.pixelsPerUnitMultiplier : 1.0f;
  UiSource src;
  src.kind = UiSource::Kind::Sprite;
  src.sprite = std::string(look.sprite);
  // Borders keep their own scale however large the panel is, so the raster follows the sprite's
  // height and not the rectangle's: 48 units at k = 2 and 1.5 pixels per unit asks for 144.
  src.pixels = SpriteLibrary::RasterHeight(info.size.y * k * context.pixelsPerUnit);
  Vector4 b = info.border * k;  // left, bottom, right, top in canvas units
  if (b == Vector4(0)) {
    AddSimple(mesh, r, src, look.color);
    return;
  }
  // A rectangle smaller than its borders shrinks them in proportion.
  float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
  // Borders of 20 and 20 in a height of 30 scale by 0.75 to 15 each, which leaves the middle row
  // no height and keeps the cuts from crossing.
  float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
  float xs[4] = {r.x, r.x + b.x * sx, r.x + r.width - b.z * sx, r.x + r.width};
  float ys[4] = {r.y, r.y + b.y * sy, r.y + r.height - b.w * sy, r.y + r.height};
  // Texture cuts use the unscaled border, since neither k nor the shrinking changes which part of
  // the sprite is border: 12 of 48 is always 0.25.
  float us[4] = {0, info.border.x / info.size.x, 1 - info.border.z / info.size.x, 1};
  float vs[4] = {0, info.border.y / info.size.y, 1 - info.border.w / info.size.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      mesh.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]},
                   look.color, src);
}

void AddFilled(UiMesh& mesh, const UiRect& r, const UiSource& src, const ImageLook& look) {
  const Color& color = look.color;
  float f = look.fillAmount;
  // The two ends are settled before any cutting: an empty fill adds nothing, and a full one is a
  // single quad whatever the method.
  if (f <= 0) return;
  if (f >= 1) {
    AddSimple(mesh, r, src, color);
    return;
  }
  FillMethod fillMethod = look.fillMethod;
  FillOrigin fillOrigin = look.fillOrigin;
  bool fillClockwise = look.fillClockwise;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    bool horizontal = fillMethod == FillMethod::Horizontal;
    // An origin that does not belong to the axis counts as the near end, so a horizontal fill with
    // Top starts from the left.
    bool fromEnd = horizontal ? fillOrigin == FillOrigin::Right : fillOrigin == FillOrigin::Top;
    UiRect cut = r;
    Vector4 uv{0, 0, 1, 1};
    if (horizontal) {
      // Rectangle and texture are cut by the same share, so the picture is uncovered and not
      // squeezed. A width of 200 at f = 0.25 from the right draws 50 units starting at 150, with
      // texture from 0.75.
      cut.width = r.width * f;
      uv.z = f;
      if (fromEnd) {
        cut.x = r.x + r.width - cut.width;
        uv.x = 1 - f;
      }
    } else {
      cut.height = r.height * f;
      uv.w = f;
      if (fromEnd) {
        cut.y = r.y + r.height - cut.height;
        uv.y = 1 - f;
      }
    }
    mesh.AddRect(cut.Min(), cut.Max(), uv, color, src);
    return;
  }
  // A pie from the middle of the origin's side, swept through f of a full turn: a fan of triangles
  // from the centre to the rectangle's edge, with a corner of the rectangle at each bend.
  Vector2 c = r.Center();
  Vector2 half = r.Size() * 0.5f;
  float start = fillOrigin == FillOrigin::Bottom ? -90.0f : fillOrigin == FillOrigin::Right ? 0.0f
                : fillOrigin == FillOrigin::Top  ? 90.0f : 180.0f;
  float dir = fillClockwise ? -1.0f : 1.0f;
  float sweep = 360.0f * f;
  // Follows a ray from the centre until it meets the nearer of the vertical and horizontal sides.
  // A ray parallel to a side would divide by almost zero, so that distance becomes huge and the
  // other one wins.
  auto edge = [&](float degrees) {
    float a = degrees * kDeg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  // Texture coordinates come from the point's place in the whole rectangle, so the picture stays
  // still while the pie grows. The division needs a rectangle with area, which AppendQuads checks
  // first.
  auto vertex = [&](const Vector2& p) {
    return UiVertex{p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}, color};
  };
  std::vector<float> angles{start};
  float cornerAngles[4] = {std::atan2(half.y, half.x) * kRad2Deg, 180 - std::atan2(half.y, half.x) * kRad2Deg,
                           180 + std::atan2(half.y, half.x) * kRad2Deg, 360 - std::atan2(half.y, half.x) * kRad2Deg};
  // Corners met along the sweep, in the order met.
  std::vector<float> met;
  for (float corner : cornerAngles) {
    // Degrees from the start to the corner in the direction of the sweep; the 720 keeps fmod's
    // argument positive. In a square, clockwise from the top (90), the corner at 45 lies 45 along
    // and the one at 135 lies 315 along, so a quarter fill meets only the first.
    float along = std::fmod((corner - start) * dir + 720.0f, 360.0f);
    if (along > 1e-4f && along < sweep) met.push_back(along);
  }
  // The corners are listed counter-clockwise from the right, which is seldom the order of the
  // sweep; unsorted, the fan would fold over itself.
  std::sort(met.begin(), met.end());
  for (float along : met) angles.push_back(start + dir * along);
  angles.push_back(start + dir * sweep);
  UiVertex centre = vertex(c);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    UiVertex a = vertex(edge(angles[i])), b = vertex(edge(angles[i + 1]));
    if (fillClockwise) std::swap(a, b);  // keep the corners counter-clockwise
    mesh.AddTriangle(centre, a, b, src);
  }
}

}  // namespace

void Image::AppendQuads(UiMesh& mesh, const UiRect& r, const ImageLook& look, const UiDrawContext& context,
                        const Object& user) {
  if (r.width <= 0 || r.height <= 0) return;
  UiSource src;
  const SpriteInfo* info = nullptr;
  if (!look.sprite.empty()) {
    info = &SpriteLibrary::Current().Info(look.sprite, user.DebugName());
    // A sprite that cannot be had draws nothing; the flat rectangle is only for a look that names
    // no sprite.
    if (!info->ok) return;
    src.kind = UiSource::Kind::Sprite;
    src.sprite = std::string(look.sprite);
  }
  switch (look.type) {
    case ImageType::Simple: {
      UiRect f = Fitted(r, look, user);
      if (info) src.pixels = SpriteLibrary::RasterHeight(f.height * context.pixelsPerUnit);
      AddSimple(mesh, f, src, look.color);
      break;
    }
    case ImageType::Sliced:
      if (info) AddSliced(mesh, r, look, *info, context);
      else AddSimple(mesh, r, src, look.color);
      break;
    case ImageType::Filled: {
      UiRect f = Fitted(r, look, user);
      // The raster is sized for the whole fitted picture, not the part shown, so a changing fill
      // amount does not change it.
      if (info) src.pixels = SpriteLibrary::RasterHeight(f.height * context.pixelsPerUnit);
      AddFilled(mesh, f, src, look);
      break;
    }
  }
}

void Image::Populate(UiMesh& mesh, const UiDrawContext& context) const {
  RectTransform* rt = Rect();
  if (!rt) return;
  ImageLook look;
  // The look only views the string held by this component, which is enough because it is used up
  // within this call; the mesh source gets its own copy.
  look.sprite = ActiveSprite();
  look.type = type;
  look.preserveAspect = preserveAspect;
  look.fillMethod = fillMethod;
  look.fillOrigin = fillOrigin;
  look.fillClockwise = fillClockwise;
  look.fillAmount = _fillAmount;
  look.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
  look.color = color;
  AppendQuads(mesh, rt->Rect(), look, context, *this);
}

bool Image::IsOpaque() const {
  if (color.a < 1 || (type == ImageType::Filled && _fillAmount < 1)) return false;
  const std::string& picture = ActiveSprite();
  if (picture.empty()) return true;  // a flat rectangle of its colour
  // Sliced drawing ignores preserveAspect and covers the whole rectangle, so it is exempt here.
  if (type != ImageType::Sliced && preserveAspect) return false;  // fitted, it may leave the sides bare
  return SpriteLibrary::Current().IsOpaque(picture);
}

}  // namespace engine
