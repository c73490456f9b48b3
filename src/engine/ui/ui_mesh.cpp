/*
 * Appends quads to a list in call order; rectangles and triangles share the four-corner form, so
 * the drawing handles a single shape.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddRect(const Vector2& min, const Vector2& max, const Vector4& uv, const Color& color,
                     const UiSource& source) {
  // Empty or inverted rectangles add nothing.
  if (max.x <= min.x || max.y <= min.y) return;
  UiQuad q;
  q.v[0] = {{min.x, min.y}, {uv.x, uv.y}, color};
  q.v[1] = {{max.x, min.y}, {uv.x + uv.z, uv.y}, color};
  q.v[2] = {{max.x, max.y}, {uv.x + uv.z, uv.y + uv.w}, color};
  q.v[3] = {{min.x, max.y}, {uv.x, uv.y + uv.w}, color};
  q.source = source;
  quads.push_back(std::move(q));
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiSource& source) {
  UiQuad q;
  q.v[0] = a;
  q.v[1] = b;
  q.v[2] = c;
  // The repeated corner gives the quad's second half no area.
  q.v[3] = c;
  q.source = source;
  quads.push_back(std::move(q));
}

}  // namespace engine
