#pragma once
// Builds flat-shaded low-poly meshes out of the shapes that model recipes name: lofted sections
// (a fuselage, a canopy, a cloud), tapered wings and fins, boxes, cylinders and ellipsoids, each
// placed, turned, scaled and optionally mirrored across x = 0. Every face gets its own colour and
// normal, and faces always wind so that their front looks away from the inside of their shape.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"

namespace engine {

/// Where a shape goes inside its model.
struct ShapePlacement {
  Vector3 position{0, 0, 0};
  Vector3 rotation{0, 0, 0};  ///< Euler degrees
  Vector3 scale{1, 1, 1};
  bool mirror = false;  ///< also add the copy mirrored across x = 0
};

/// One ring of a loft, across the z axis.
struct LoftSection {
  float z = 0;
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;
  /// Colour of the band from this section to the next one; none: the loft's colour.
  std::optional<Color> color;
};

struct LoftShape {
  int sides = 8;
  /// 0: elliptic sections; 1: rectangles; between: rounded boxes.
  float squareness = 0;
  std::vector<LoftSection> sections;
  Color color = Color::White();
  /// Faces below the middle of their band take this colour (a light belly under a dark back).
  std::optional<Color> bellyColor;
  /// Band colours win over the belly colour on the faces below the middle too.
  bool bandsOverBelly = true;
};

/// A tapered panel: wings run along +x from their root, fins (vertical) along +y.
struct WingShape {
  Vector3 root{0, 0, 0};  ///< the leading edge of the root chord
  float span = 2;
  float rootChord = 1;
  float tipChord = 0.5f;
  float sweep = 0;      ///< how far the tip's leading edge sits behind the root's
  float dihedral = 0;   ///< degrees the panel rises (wings) or leans back (fins)
  float thickness = 0.12f;  ///< of the chord, at the root; the tip thins with the chord
  bool vertical = false;
  Color color = Color::White();
  std::optional<Color> tipColor;
  float tipBand = 0.15f;  ///< share of the span that `tipColor` paints
};

struct BoxShape {
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  Color color = Color::White();
};

struct CylinderShape {
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 1};
  float radius = 0.5f;
  float radiusEnd = -1;  ///< below 0: the same as `radius` (a cone with 0)
  int sides = 8;
  Color color = Color::White();
  std::optional<Color> capColor;
};

struct EllipsoidShape {
  Vector3 center{0, 0, 0};
  Vector3 radii{1, 1, 1};
  int rings = 4;
  int sides = 8;
  Color color = Color::White();
  std::optional<Color> bellyColor;
  /// Flattens the lower half (clouds sit on a flat base): 1 round, 0 flat.
  float bottom = 1;
};

class MeshBuilder {
 public:
  void AddLoft(const LoftShape& shape, const ShapePlacement& at = {});
  void AddWing(const WingShape& shape, const ShapePlacement& at = {});
  void AddBox(const BoxShape& shape, const ShapePlacement& at = {});
  void AddCylinder(const CylinderShape& shape, const ShapePlacement& at = {});
  void AddEllipsoid(const EllipsoidShape& shape, const ShapePlacement& at = {});
  /// A triangle whose front looks away from `inside`.
  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color, const Vector3& inside);

  int TriangleCount() const { return static_cast<int>(_tris.size()); }
  /// The mesh of every shape added so far, flat-shaded.
  std::shared_ptr<Mesh> Build(std::string name) const;

 private:
  struct Tri {
    Vector3 p[3];
    Color color;
  };
  void Outward(std::vector<Tri>& out, Vector3 a, Vector3 b, Vector3 c, const Color& color, const Vector3& inside);
  void OutwardQuad(std::vector<Tri>& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                   const Color& color, const Vector3& inside);
  void Place(std::vector<Tri>& shape, const ShapePlacement& at);

  std::vector<Tri> _tris;
};

}  // namespace engine
