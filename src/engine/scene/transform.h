#pragma once
// Where an object sits: local position, rotation and scale under its parent, with the world
// placement derived and cached. Every scene object has exactly one, as its first component.

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  static void Describe(Fields<Transform>& f);

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& p);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& s);
  Vector3 LocalEulerAngles() const { return EulerAngles(_localRotation); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  void SetEulerAnglesWorld(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vec3::forward; }
  Vector3 Right() const { return Rotation() * Vec3::right; }
  Vector3 Up() const { return Rotation() * Vec3::up; }
  void SetForward(const Vector3& f) { SetRotation(LookRotation(f, Vec3::up)); }

  const Matrix4& LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& up = Vec3::up);
  void LookAt(const Transform& target, const Vector3& up = Vec3::up) { LookAt(target.Position(), up); }

  /// The parent's transform, or nullptr at the root.
  Transform* Parent() const;
  /// Moves the object under `parent` (nullptr: to the root of its scene). With `keepWorld` the
  /// world placement stays; otherwise the local values stay.
  void SetParent(Transform* parent, bool keepWorld = true);
  Transform& Root();
  /// Children that are not pending destruction, in order.
  int ChildCount() const;
  Transform* GetChild(int index) const;
  /// A direct child by name, or a path "a/b/c" of them.
  Transform* Find(std::string_view nameOrPath) const;
  bool IsChildOf(const Transform& other) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  /// Set whenever the world placement changed; cleared by whoever watches it (renderers, physics).
  bool hasChanged = true;

 private:
  friend class SceneObject;
  void MarkDirty();
  void UpdateWorld() const;

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  mutable Matrix4 _world{1.0f};
  mutable Quaternion _worldRotation{1, 0, 0, 0};
  mutable bool _dirty = true;
};

}  // namespace engine
