/*
 * Stores placement relative to the parent and works out the world matrix and rotation only when
 * someone asks. Local setters mark the subtree dirty, and the next world getter recomputes from
 * the nearest clean ancestor down and caches the result. World setters convert their value into
 * the parent's space and go through the local setters. The hierarchy itself lives in the scene
 * objects, whose owning lists SetParent and SetSiblingIndex rearrange.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Transform::Describe(Fields<Transform>& f) {
  f.Edit("position", &Transform::_localPosition)
      .Edit("rotation", &Transform::_localRotation)
      .Edit("scale", &Transform::_localScale);
}

// Keeps the rule that everything below a dirty transform is dirty too. The walk can therefore skip
// children that are already dirty, and repeated moves between two reads cost almost nothing. An
// explicit stack replaces recursion, so a deep hierarchy cannot exhaust the call stack.
void Transform::MarkDirty() {
  if (_dirty) {
    hasChanged = true;
    return;
  }
  std::vector<Transform*> stack{this};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->_dirty = true;
    t->hasChanged = true;
    for (auto& child : t->Owner()._children) {
      if (!child->_transform->_dirty) stack.push_back(child->_transform);
    }
  }
}

void Transform::UpdateWorld() const {
  if (!_dirty) return;
  Matrix4 local = TRS(_localPosition, _localRotation, _localScale);
  // Asking the parent for its matrix updates the parent first, and so on up the chain. A clean
  // transform thus has only clean ancestors, which MarkDirty relies on. The rotation is cached
  // apart from the matrix because scale would distort one extracted from it.
  if (Transform* p = Parent()) {
    _world = p->LocalToWorldMatrix() * local;
    _worldRotation = glm::normalize(p->Rotation() * _localRotation);
  } else {
    _world = local;
    _worldRotation = _localRotation;
  }
  _dirty = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
  _localPosition = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  _localRotation = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  _localScale = s;
  MarkDirty();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return _world;
}
Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const {
  UpdateWorld();
  return Vector3(_world[3]);
}

// The parent's inverse matrix undoes its scale as well as its position: under an unrotated parent
// at x = 10 with scale 2, world x = 14 becomes local x = 2.
void Transform::SetPosition(const Vector3& p) {
  if (Transform* parent = Parent()) {
    SetLocalPosition(parent->InverseTransformPoint(p));
  } else {
    SetLocalPosition(p);
  }
}

Quaternion Transform::Rotation() const {
  UpdateWorld();
  return _worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  if (Transform* parent = Parent()) {
    // World rotation is parent * local, so the inverse of the parent's rotation goes on the left.
    SetLocalRotation(glm::inverse(parent->Rotation()) * q);
  } else {
    SetLocalRotation(q);
  }
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

// Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
// rotated object sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
  Vector3 s = _localScale;
  for (Transform* p = Parent(); p; p = p->Parent()) s *= p->_localScale;
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(glm::inverse(LocalToWorldMatrix()) * Vector4(p, 1));
}
// Uses rotation alone, so the length of the direction is kept.
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
// With w = 0 the translation drops out, but scale still applies, unlike in TransformDirection.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0)); }

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::Self) {
    // The delta is turned but not scaled: a length of 1 moves the object one world unit whatever
    // its scale.
    SetPosition(Position() + TransformDirection(delta));
  } else {
    SetPosition(Position() + delta);
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion q = Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; multiplying on the left, as
    // below, turns about the world's.
    SetLocalRotation(_localRotation * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(_localRotation * AngleAxis(degrees, axis));
  } else {
    SetRotation(AngleAxis(degrees, axis) * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  Vector3 p = Position();
  // Swings the offset from the pivot: a half turn about the y axis through the origin takes (3, 0,
  // 0) to (-3, 0, 0). The object then turns by the same rotation, so it keeps facing the pivot the
  // same way.
  SetPosition(point + q * (p - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  Vector3 d = worldPoint - Position();
  // Within a millionth of a unit there is no usable direction, so the rotation stays as it is.
  if (SqrMagnitude(d) < 1e-12f) return;
  SetRotation(LookRotation(d, up));
}

Transform* Transform::Parent() const {
  SceneObject* p = Owner()._parent;
  return p ? p->_transform : nullptr;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (Transform* p = t->Parent()) t = p;
  return *t;
}

int Transform::ChildCount() const {
  int n = 0;
  for (auto& c : Owner()._children) n += !c->IsPendingDestroy();
  return n;
}

// Counts as ChildCount does, skipping children pending destruction, while SiblingIndex counts
// them. With A pending and B after it, GetChild(0) is B but B's sibling index is 1. An index out
// of range, negative ones included, gives nullptr.
Transform* Transform::GetChild(int index) const {
  int n = 0;
  for (auto& c : Owner()._children) {
    if (c->IsPendingDestroy()) continue;
    if (n++ == index) return c->_transform;
  }
  return nullptr;
}

// Descends one name per turn and takes the first live match without backtracking: for "a/b" with
// two children named "a", only the first is searched for "b". An empty path returns this
// transform.
Transform* Transform::Find(std::string_view nameOrPath) const {
  const Transform* t = this;
  while (!nameOrPath.empty()) {
    size_t slash = nameOrPath.find('/');
    std::string_view part = nameOrPath.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& c : t->Owner()._children) {
      if (!c->IsPendingDestroy() && c->Name() == part) {
        next = c->_transform;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    nameOrPath.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which lets SetParent refuse an object as its own parent
// with the same test.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->Parent())
    if (t == &other) return true;
  return false;
}

namespace {
// The object needs a parent or a scene, so callers check for both being null first. The casts
// allow reordering through the read-only accessors.
std::vector<std::unique_ptr<SceneObject>>& SiblingList(SceneObject& o) {
  if (o.Parent()) return const_cast<std::vector<std::unique_ptr<SceneObject>>&>(o.Parent()->RawChildren());
  return const_cast<std::vector<std::unique_ptr<SceneObject>>&>(o.GetScene()->RawRoots());
}
}  // namespace

int Transform::SiblingIndex() const {
  SceneObject& o = Owner();
  if (!o.Parent() && !o.GetScene()) return 0;
  auto& list = SiblingList(o);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &o) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  SceneObject& o = Owner();
  if (!o.Parent() && !o.GetScene()) return;
  auto& list = SiblingList(o);
  int current = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  // The pointer is moved out before the erase, which would otherwise destroy the object. The index
  // is the final position: moving A to 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D.
  auto moved = std::move(list[static_cast<size_t>(current)]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(moved));
}

// The huge index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  SceneObject& self = Owner();
  SceneObject* newParent = parent ? &parent->Owner() : nullptr;
  // Already in place. A parentless object in no scene goes on, to be reported below as having no
  // owner.
  if (newParent == self._parent && (newParent || self._scene)) return;
  if (parent && parent->IsChildOf(*this)) {
    Log::Warning("Cannot parent `" + self.Path() + "` under its own descendant `" + newParent->Path() + "`");
    return;
  }
  // Read before any link changes, since these values depend on the old parents.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();

  // Take the object out of its current list.
  std::unique_ptr<SceneObject> owned;
  // Ownership passes through `owned`, so the object survives between leaving one list and joining
  // the next.
  if (self._parent) {
    auto& list = self._parent->_children;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &self) {
        owned = std::move(*it);
        list.erase(it);
        break;
      }
    }
  } else if (self._scene) {
    auto& list = self._scene->_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &self) {
        owned = std::move(*it);
        list.erase(it);
        break;
      }
    }
  }
  if (!owned) {
    Log::Error("SetParent on `" + self.Path() + "`, which is in no scene");
    return;
  }

  Scene* scene = newParent ? newParent->_scene : self._scene;
  // With no scene to inherit, the active one is used; a new root needs a scene whose list can own
  // it.
  if (!scene) scene = Engine::Current().Scenes().GetActiveScene();
  self._parent = newParent;
  std::vector<SceneObject*> subtree;
  Lifecycle::Collect(self, subtree);
  for (SceneObject* o : subtree) o->_scene = scene;
  if (newParent) {
    newParent->_children.push_back(std::move(owned));
  } else {
    scene->_roots.push_back(std::move(owned));
  }

  _dirty = false;  // force MarkDirty to walk the subtree
  MarkDirty();
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
    // Dividing by the parent's scale restores the old size: 6 under a parent of 3 becomes 2. An
    // axis scaled to almost zero cannot be divided by, so the world value is stored as it is.
    auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-8f ? a / b : a; };
    SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)});
  }
  // Components hear of the change only once the owner, scene and placement are all final.
  for (auto& c : self._components) c->OnTransformParentChanged();
  Lifecycle::Refresh(self);
}

}  // namespace engine
