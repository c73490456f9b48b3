/*
 * Turns parametric shapes into one list of coloured triangles, and that list into a mesh. Each
 * shape is built in its own space: Outward fixes the winding of its triangles against a point
 * inside it, then Place transforms them and appends them to `_tris`. AddTriangle appends directly,
 * without a placement. Build leaves `_tris` as it is, so shapes can be added afterwards and a
 * later Build returns a new mesh that has them too.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>

namespace engine {

namespace {

Vector2 RingPoint(float theta, float w, float h, float squareness) {
  float c = std::cos(theta), s = std::sin(theta);
  Vector2 e(c * w * 0.5f, s * h * 0.5f);
  // Dividing by the larger of the two pushes the point out to the rectangle; it is never zero, as
  // sine and cosine do not vanish together. At 45 degrees with w = h = 2, the ellipse gives 0.707
  // on both axes, the rectangle 1, and a squareness of 0.5 about 0.854.
  float m = std::max(std::abs(c), std::abs(s));
  Vector2 r(c / m * w * 0.5f, s / m * h * 0.5f);
  return e + (r - e) * Clamp01(squareness);
}

}  // namespace

void MeshBuilder::Outward(std::vector<Tri>& out, Vector3 a, Vector3 b, Vector3 c, const Color& color,
                          const Vector3& inside) {
  Vector3 n = glm::cross(b - a, c - a);
  if (SqrMagnitude(n) < 1e-14f) return;  // degenerate: nothing to see
  Vector3 mid = (a + b + c) / 3.0f;
  // A normal that points towards `inside` means the winding is backwards, and swapping two corners
  // reverses it. `inside` must therefore lie off the triangle's plane, or the product says
  // nothing.
  if (glm::dot(n, mid - inside) < 0) std::swap(b, c);
  out.push_back({{a, b, c}, color});
}

void MeshBuilder::OutwardQuad(std::vector<Tri>& out, const Vector3& a, const Vector3& b, const Vector3& c,
                              const Vector3& d, const Color& color, const Vector3& inside) {
  // Corners go around the quad in either direction, as each half is turned on its own. Where one
  // edge has shrunk to a point, the flat half is dropped and the other remains.
  Outward(out, a, b, c, color, inside);
  Outward(out, a, c, d, color, inside);
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color,
                              const Vector3& inside) {
  Outward(_tris, a, b, c, color, inside);
}

void MeshBuilder::Place(std::vector<Tri>& shape, const ShapePlacement& at) {
  Matrix4 m = TRS(at.position, Euler(at.rotation), at.scale);
  // An odd number of negative scales mirrors the shape and reverses its winding: (-1, 1, 1) needs
  // the swap, (-1, -1, 1) is a half turn and does not.
  bool flip = at.scale.x * at.scale.y * at.scale.z < 0;
  for (Tri& t : shape) {
    for (Vector3& p : t.p) p = Vector3(m * Vector4(p, 1.0f));
    if (flip) std::swap(t.p[1], t.p[2]);
    _tris.push_back(t);
    // Mirroring comes after the placement, so a shape moved to x = 2 gets its copy around x = -2.
    if (at.mirror) {
      // The copy across x = 0 of the placed triangle; mirroring turns the winding around.
      Tri copy = t;
      for (Vector3& p : copy.p) p.x = -p.x;
      std::swap(copy.p[1], copy.p[2]);
      _tris.push_back(copy);
    }
  }
}

void MeshBuilder::AddLoft(const LoftShape& shape, const ShapePlacement& at) {
  std::vector<Tri> out;
  const int sides = std::max(3, shape.sides);
  const auto& secs = shape.sections;
  auto ring = [&](const LoftSection& s) {
    std::vector<Vector3> r;
    for (int k = 0; k < sides; ++k) {
      // The half step puts corners at 45, 135, 225 and 315 degrees for four sides, so a squareness
      // of 1 gives a true rectangle with level top and bottom.
      float theta = 2 * kPi * static_cast<float>(k) / static_cast<float>(sides) + kPi / static_cast<float>(sides);
      Vector2 p = RingPoint(theta, s.width, s.height, shape.squareness);
      r.emplace_back(s.x + p.x, s.y + p.y, s.z);
    }
    return r;
  };
  auto center = [](const LoftSection& s) { return Vector3(s.x, s.y, s.z); };
  for (size_t i = 0; i + 1 < secs.size(); ++i) {
    auto ra = ring(secs[i]), rb = ring(secs[i + 1]);
    Vector3 inside = (center(secs[i]) + center(secs[i + 1])) * 0.5f;
    bool banded = secs[i].color.has_value();
    Color band = secs[i].color.value_or(shape.color);
    for (int k = 0; k < sides; ++k) {
      int k1 = (k + 1) % sides;
      Color c = band;
      if (shape.bellyColor && !(banded && shape.bandsOverBelly)) {
        // A face counts as belly when its average height is below the band's middle; the small
        // margin keeps rounding from painting faces level with it.
        float midY = (ra[k].y + ra[k1].y + rb[k].y + rb[k1].y) * 0.25f;
        if (midY < inside.y - 1e-4f) c = *shape.bellyColor;
      }
      OutwardQuad(out, ra[k], ra[k1], rb[k1], rb[k], c, inside);
    }
  }
  auto cap = [&](size_t i, size_t neighbour) {
    const LoftSection& s = secs[i];
    // A section this thin is a point or an edge, which the sides already close.
    if (s.width < 1e-4f || s.height < 1e-4f) return;
    auto r = ring(s);
    Vector3 c = center(s);
    Color col = s.color.value_or(shape.color);
    // The last section starts no band, so without a colour of its own its cap continues the band
    // that ends there.
    if (i > 0 && !s.color) col = secs[i - 1].color.value_or(shape.color);
    // The cap's own centre lies in its plane, so the neighbour's centre serves as the inside
    // point.
    for (int k = 0; k < sides; ++k) Outward(out, c, r[k], r[(k + 1) % sides], col, center(secs[neighbour]));
  };
  if (secs.size() >= 2) {
    cap(0, 1);
    cap(secs.size() - 1, secs.size() - 2);
  }
  Place(out, at);
}

void MeshBuilder::AddWing(const WingShape& w, const ShapePlacement& at) {
  std::vector<Tri> out;
  std::vector<float> stations{0};
  // An extra station marks where the tip colour begins: a band of 0.15 gives stations 0, 0.85 and
  // 1. Without it the tip colour reaches the end cap alone.
  if (w.tipColor && w.tipBand > 0 && w.tipBand < 1) stations.push_back(1 - w.tipBand);
  stations.push_back(1);
  float slope = std::tan(w.dihedral * kDeg2Rad);
  float rootThickness = w.thickness * w.rootChord;
  auto section = [&](float t, Vector3& mid) {
    float chord = Lerp(w.rootChord, w.tipChord, t);
    // Thickness follows the chord: with a root chord of 1, a tip chord of 0.5 and a thickness of
    // 0.12, the tip is 0.06 thick.
    float th = rootThickness * (w.rootChord > 0 ? chord / w.rootChord : 1);
    Vector3 le = w.root;
    Vector3 across;  // the thickness direction
    if (w.vertical) {
      le += Vector3(w.span * t * slope, w.span * t, -w.sweep * t);
      across = Vector3(1, 0, 0);
    } else {
      le += Vector3(w.span * t, w.span * t * slope, -w.sweep * t);
      across = Vector3(0, 1, 0);
    }
    Vector3 back(0, 0, -1);
    mid = le + back * (chord * 0.4f);
    // Four corners from the leading edge around: the thickest point sits 30% back, with 0.6 of the
    // thickness on one side and 0.4 on the other.
    return std::vector<Vector3>{le, le + back * (0.3f * chord) + across * (0.6f * th), le + back * chord,
                                le + back * (0.3f * chord) - across * (0.4f * th)};
  };
  std::vector<std::vector<Vector3>> secs;
  std::vector<Vector3> mids;
  for (float t : stations) {
    Vector3 m;
    secs.push_back(section(t, m));
    mids.push_back(m);
  }
  for (size_t i = 0; i + 1 < secs.size(); ++i) {
    Color c = (w.tipColor && i + 2 == secs.size() && secs.size() == 3) ? *w.tipColor : w.color;
    Vector3 inside = (mids[i] + mids[i + 1]) * 0.5f;
    for (size_t k = 0; k < 4; ++k) {
      size_t k1 = (k + 1) % 4;
      OutwardQuad(out, secs[i][k], secs[i][k1], secs[i + 1][k1], secs[i + 1][k], c, inside);
    }
  }
  auto cap = [&](size_t i, size_t neighbour, const Color& c) {
    Vector3 centre = (secs[i][0] + secs[i][1] + secs[i][2] + secs[i][3]) * 0.25f;
    for (size_t k = 0; k < 4; ++k) Outward(out, centre, secs[i][k], secs[i][(k + 1) % 4], c, mids[neighbour]);
  };
  cap(0, 1, w.color);
  cap(secs.size() - 1, secs.size() - 2, w.tipColor.value_or(w.color));
  Place(out, at);
}

void MeshBuilder::AddBox(const BoxShape& b, const ShapePlacement& at) {
  std::vector<Tri> out;
  Vector3 h = b.size * 0.5f;
  auto p = [&](int i) {
    // Bits 0, 1 and 2 of the corner number choose +x, +y and +z, so corner 5 is (+x, -y, +z).
    return b.center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
  };
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (auto& f : faces) OutwardQuad(out, p(f[0]), p(f[1]), p(f[2]), p(f[3]), b.color, b.center);
  Place(out, at);
}

void MeshBuilder::AddCylinder(const CylinderShape& cy, const ShapePlacement& at) {
  std::vector<Tri> out;
  Vector3 axis = cy.to - cy.from;
  if (SqrMagnitude(axis) < 1e-12f) return;
  Vector3 dir = Normalized(axis);
  // An axis close to vertical is crossed with right instead of up, as the cross product of
  // near-parallel vectors has hardly any length to normalise.
  Vector3 u = Normalized(glm::cross(std::abs(dir.y) < 0.9f ? Vec3::up : Vec3::right, dir));
  Vector3 v = glm::cross(dir, u);
  int sides = std::max(3, cy.sides);
  float r1 = cy.radiusEnd < 0 ? cy.radius : cy.radiusEnd;
  std::vector<Vector3> a, b;
  for (int k = 0; k < sides; ++k) {
    float th = 2 * kPi * static_cast<float>(k) / static_cast<float>(sides) + kPi / static_cast<float>(sides);
    Vector3 off = u * std::cos(th) + v * std::sin(th);
    a.push_back(cy.from + off * cy.radius);
    b.push_back(cy.to + off * r1);
  }
  Vector3 mid = (cy.from + cy.to) * 0.5f;
  for (int k = 0; k < sides; ++k) {
    int k1 = (k + 1) % sides;
    OutwardQuad(out, a[k], a[k1], b[k1], b[k], cy.color, mid);
  }
  Color capColor = cy.capColor.value_or(cy.color);
  if (cy.radius > 1e-5f)
    for (int k = 0; k < sides; ++k) Outward(out, cy.from, a[k], a[(k + 1) % sides], capColor, mid);
  if (r1 > 1e-5f)
    for (int k = 0; k < sides; ++k) Outward(out, cy.to, b[k], b[(k + 1) % sides], capColor, mid);
  Place(out, at);
}

void MeshBuilder::AddEllipsoid(const EllipsoidShape& e, const ShapePlacement& at) {
  std::vector<Tri> out;
  int rings = std::max(2, e.rings), sides = std::max(3, e.sides);
  auto p = [&](int ring, int side) {
    float phi = -kPi / 2 + kPi * static_cast<float>(ring) / static_cast<float>(rings);
    // Odd rings are turned by half a side, which staggers the facets.
    float th = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides) + (ring % 2) * kPi / static_cast<float>(sides);
    float y = std::sin(phi);
    if (y < 0) y *= e.bottom;
    return e.center + Vector3(std::cos(phi) * std::cos(th) * e.radii.x, y * e.radii.y,
                              std::cos(phi) * std::sin(th) * e.radii.z);
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < sides; ++s) {
      Vector3 a = p(r, s), b = p(r, s + 1), c = p(r + 1, s + 1), d = p(r + 1, s);
      Color col = e.color;
      if (e.bellyColor && (a.y + b.y + c.y + d.y) * 0.25f < e.center.y) col = *e.bellyColor;
      OutwardQuad(out, a, b, c, d, col, e.center);
    }
  }
  Place(out, at);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->vertices.reserve(_tris.size() * 3);
  for (const Tri& t : _tris) {
    Vector3 n = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
    // The lower limit keeps a zero length from causing a division by zero.
    n /= std::max(glm::length(n), 1e-30f);  // small faces too: Outward already dropped the flat ones
    for (const Vector3& p : t.p) {
      mesh->triangles.push_back(static_cast<uint32_t>(mesh->vertices.size()));
      mesh->vertices.push_back(p);
      mesh->normals.push_back(n);
      mesh->colors.push_back(t.color);
      mesh->uv.emplace_back(p.x, p.z);
    }
  }
  mesh->Finish();
  return mesh;
}

}  // namespace engine
