#pragma once
// A flat box in the x-y plane of its object: an offset from the object's position and a size, for
// code that picks points inside a 2D area. The 3D physics neither simulates it nor meets it.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class BoxCollider2D final : public Component {
 public:
  static void Describe(Fields<BoxCollider2D>& f) {
    f.Edit("offset", &BoxCollider2D::offset).Edit("size", &BoxCollider2D::size);
  }

  Vector2 offset{0, 0};
  Vector2 size{1, 1};
};

}  // namespace engine
