#pragma once
// The framework's one-coordinate setters of a transform's world and local position. The global
// TransformExtensions of the game builds its own setters on these.

#include "engine/scene/transform.h"

namespace Zarnhold::Extensions {

class TransformExtension {
 public:
  static void SetX(engine::Transform& aTransform, float aValue) { SetWorld(aTransform, 0, aValue); }
  static void SetY(engine::Transform& aTransform, float aValue) { SetWorld(aTransform, 1, aValue); }
  static void SetZ(engine::Transform& aTransform, float aValue) { SetWorld(aTransform, 2, aValue); }
  static void SetLocalX(engine::Transform& aTransform, float aValue) { SetLocal(aTransform, 0, aValue); }
  static void SetLocalY(engine::Transform& aTransform, float aValue) { SetLocal(aTransform, 1, aValue); }
  static void SetLocalZ(engine::Transform& aTransform, float aValue) { SetLocal(aTransform, 2, aValue); }

 private:
  static void SetWorld(engine::Transform& t, int axis, float v) {
    engine::Vector3 p = t.Position();
    p[axis] = v;
    t.SetPosition(p);
  }
  static void SetLocal(engine::Transform& t, int axis, float v) {
    engine::Vector3 p = t.LocalPosition();
    p[axis] = v;
    t.SetLocalPosition(p);
  }
};

}  // namespace Zarnhold::Extensions
