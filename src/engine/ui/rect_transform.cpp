#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
  f.Edit("anchorMin", &RectTransform::_anchorMin)
      .Edit("anchorMax", &RectTransform::_anchorMax)
      .Edit("pivot", &RectTransform::_pivot)
      .Edit("anchoredPosition", &RectTransform::_anchoredPosition)
      .Edit("sizeDelta", &RectTransform::_sizeDelta);
}

RectTransform::~RectTransform() {
  // A canvas that sizes this rectangle from the screen forgets it.
  if (_driver) _driver->_driven = nullptr;
}

RectTransform* RectTransform::Of(const SceneObject& object) {
  // The class is final, and the programs are linked whole: the type's record is one object, so
  // comparing its address is enough (a comparison of type names or a cast costs far more here).
  for (auto& c : object.RawComponents())
    if (&typeid(*c) == &typeid(RectTransform) && !c->IsPendingDestroy()) return static_cast<RectTransform*>(c.get());
  return nullptr;
}

bool RectTransform::Bindable() const {
  // Templates are only ever copied: their Transform keeps what content gave it.
  return !Owner().IsTemplate();
}

UiRect RectTransform::ParentRect() const {
  SceneObject* parent = Owner().Parent();
  if (!parent) return {};
  RectTransform* p = Of(*parent);
  return p ? p->Rect() : UiRect{};
}

Vector2 RectTransform::AnchorReference(const UiRect& parent) const {
  Vector2 t = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  return parent.Min() + t * parent.Size();
}

UiRect RectTransform::Rect() const { return RectIn(ParentRect()); }

UiRect RectTransform::RectIn(const UiRect& parent) const {
  Vector2 size;
  if (_driver) {
    size = _driver->RootSize();
  } else {
    size = (_anchorMax - _anchorMin) * parent.Size() + _sizeDelta;
  }
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const {
  if (_driver || !Bindable()) return;
  SceneObject* parentObject = Owner().Parent();
  RectTransform* p = parentObject ? Of(*parentObject) : nullptr;
  SyncIn(p ? p->Rect() : UiRect{}, p != nullptr);
}

void RectTransform::SyncIn(const UiRect& parent, bool underRect) const {
  if (_driver || !Bindable()) return;
  const Transform& t = GetTransform();
  Vector3 lp = t.LocalPosition();
  SceneObject* parentObject = Owner().Parent();
  if (!_bound) {
    // The first layout: under another rectangle the anchored position from content places the
    // element; a root rectangle (a world-space canvas) stays where its Transform was put.
    if (!underRect) _anchoredPosition = Vector2(lp) - AnchorReference(parent);
    Apply(parent);
    return;
  }
  bool moved = lp.x != _written.x || lp.y != _written.y;
  if (moved) {
    // Someone moved the Transform itself: that is a new anchored position, measured against the
    // parent rectangle it was laid out in (or the new parent's, when it moved there keeping its place).
    const UiRect& measure = parentObject != _laidParentObject ? parent : _laidParent;
    _anchoredPosition = Vector2(lp) - AnchorReference(measure);
  }
  if (parent != _laidParent || moved || parentObject != _laidParentObject) Apply(parent);
}

void RectTransform::Apply(const UiRect& parent) const {
  _laidParent = parent;
  _laidParentObject = Owner().Parent();
  Vector2 p = AnchorReference(parent) + _anchoredPosition;
  auto& t = const_cast<Transform&>(GetTransform());
  Vector3 lp = t.LocalPosition();
  if (lp.x != p.x || lp.y != p.y) t.SetLocalPosition({p.x, p.y, lp.z});
  _written = p;
  _bound = true;
}

void RectTransform::LayoutChanged() {
  if (!Bindable()) return;
  Sync();
  // New anchors or a new pivot move the point that the anchored position is measured from, which
  // Sync alone does not see (the parent and the Transform are as they were).
  if (_bound && !_driver) Apply(ParentRect());
  // Children measure against this rectangle: bring them along at once, so that a read of their
  // Transforms in the same frame sees the new layout.
  const SceneObject& o = Owner();
  std::vector<const SceneObject*> stack;
  for (auto& child : o.RawChildren()) stack.push_back(child.get());
  while (!stack.empty()) {
    const SceneObject* c = stack.back();
    stack.pop_back();
    if (c->IsPendingDestroy()) continue;
    RectTransform* r = Of(*c);
    if (!r) continue;
    UiRect before = r->_laidParent;
    r->Sync();
    if (before == r->_laidParent || r->_anchorMin == r->_anchorMax) continue;  // its own size did not move
    for (auto& grandchild : c->RawChildren()) stack.push_back(grandchild.get());
  }
}

void RectTransform::SyncTree() {
  if (!Bindable()) return;
  SceneObject* parentObject = Owner().Parent();
  RectTransform* p = parentObject ? Of(*parentObject) : nullptr;
  SyncTreeIn(p ? p->Rect() : UiRect{}, p != nullptr);
}

void RectTransform::SyncTreeIn(const UiRect& parent, bool underRect) {
  // Top down, each rectangle measured once and handed to its children.
  SyncIn(parent, underRect);
  if (auto* group = FindComponent<LayoutGroup>(Owner()); group && group->IsActiveAndEnabled()) group->SetLayout();
  UiRect mine = RectIn(parent);
  for (auto& child : Owner().RawChildren()) {
    if (child->IsPendingDestroy()) continue;
    if (RectTransform* r = Of(*child); r && r->Bindable()) r->SyncTreeIn(mine, true);
  }
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  if (v == _anchorMin) return;
  Sync();
  _anchorMin = v;
  LayoutChanged();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  if (v == _anchorMax) return;
  Sync();
  _anchorMax = v;
  LayoutChanged();
}

void RectTransform::SetPivot(const Vector2& v) {
  if (v == _pivot) return;
  Sync();
  _pivot = v;
  LayoutChanged();
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
  Sync();
  _anchoredPosition = p;
  if (_bound) Apply(ParentRect());
}

Vector3 RectTransform::AnchoredPosition3D() const {
  Vector2 p = AnchoredPosition();
  return {p.x, p.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& p) {
  Transform& t = GetTransform();
  Vector3 lp = t.LocalPosition();
  if (lp.z != p.z) t.SetLocalPosition({lp.x, lp.y, p.z});
  SetAnchoredPosition({p.x, p.y});
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  if (v == _sizeDelta) return;
  Sync();
  _sizeDelta = v;
  LayoutChanged();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2(1) - _pivot); }

void RectTransform::SetOffsetMin(const Vector2& v) {
  Sync();
  Vector2 offset = v - (_anchoredPosition - _sizeDelta * _pivot);
  _sizeDelta -= offset;
  _anchoredPosition += offset * (Vector2(1) - _pivot);
  LayoutChanged();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Sync();
  Vector2 offset = v - (_anchoredPosition + _sizeDelta * (Vector2(1) - _pivot));
  _sizeDelta += offset;
  _anchoredPosition += offset * _pivot;
  LayoutChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parent = ParentRect().Size();
  Vector2 delta = _sizeDelta;
  delta[i] = size - parent[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  UiRect r = Rect();
  corners[0] = {r.x, r.y, 0};
  corners[1] = {r.x, r.y + r.height, 0};
  corners[2] = {r.x + r.width, r.y + r.height, 0};
  corners[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Sync();
  GetLocalCorners(corners);
  const Matrix4& m = GetTransform().LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1.0f));
}

Canvas* RectTransform::OwningCanvas() const {
  for (const SceneObject* o = &Owner(); o; o = o->Parent())
    if (auto c = o->GetComponent<Canvas>()) return c.Get();
  return nullptr;
}

namespace {

const Camera* CameraFor(const Canvas* canvas, const Camera* given) {
  if (given) return given;
  if (canvas && canvas->worldCamera) return canvas->worldCamera.Get();
  return Camera::Main().Get();
}

}  // namespace

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, const Camera* camera, Vector2& local) const {
  Sync();
  Canvas* canvas = OwningCanvas();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (root) return LocalPointUnder(screen, *root, camera, local);
  Matrix4 inv = glm::inverse(GetTransform().LocalToWorldMatrix());
  Vector3 p = Vector3(inv * Vector4(screen, 0.0f, 1.0f));
  local = {p.x, p.y};
  return true;
}

bool RectTransform::LocalPointUnder(const Vector2& screen, const Canvas& root, const Camera* camera,
                                    Vector2& local) const {
  const Matrix4& m = GetTransform().LocalToWorldMatrix();
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) {
    // The overlay's world is the screen: undo the element's placement in the plane z = its own.
    Matrix4 inv = glm::inverse(m);
    Vector3 origin = Vector3(inv * Vector4(screen, 0.0f, 1.0f));
    Vector3 dir = Vector3(inv * Vector4(0, 0, 1, 0));
    if (std::abs(dir.z) < 1e-9f) return false;
    Vector3 p = origin - dir * (origin.z / dir.z);
    local = {p.x, p.y};
    return true;
  }
  const Camera* cam = CameraFor(&root, camera);
  if (!cam) return false;
  Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  Vector3 normal = Normalized(Vector3(m * Vector4(0, 0, 1, 0)));
  Vector3 point = Vector3(m[3]);
  float denom = glm::dot(normal, ray.direction);
  if (std::abs(denom) < 1e-9f) return false;
  float t = glm::dot(point - ray.origin, normal) / denom;
  if (t < 0) return false;
  Vector3 hit = ray.origin + ray.direction * t;
  Vector3 p = Vector3(glm::inverse(m) * Vector4(hit, 1.0f));
  local = {p.x, p.y};
  return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(const Vector2& local, const Camera* camera) const {
  Sync();
  Vector3 world = Vector3(GetTransform().LocalToWorldMatrix() * Vector4(local, 0.0f, 1.0f));
  Canvas* canvas = OwningCanvas();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (!root || root->renderMode == RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
  const Camera* cam = CameraFor(root, camera);
  if (!cam) return {world.x, world.y};
  Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen, const Camera* camera) const {
  Vector2 local;
  return ScreenPointToLocalPoint(screen, camera, local) && Rect().Contains(local);
}

}  // namespace engine
