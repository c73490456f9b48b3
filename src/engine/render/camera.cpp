/*
 * Turns a camera's settings and transform into matrices, a pixel rectangle and rays that map
 * points between world, viewport and screen. The way out runs through the view and projection
 * matrices; the way back rebuilds x and y from the field of view and inverts the view. The screen
 * calls go through the viewport and PixelRect. No result is cached, so a changed field, transform
 * or view override shows in the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Camera::Describe(Fields<Camera>& f) {
  f.Edit("fieldOfView", &Camera::fieldOfView)
      .Edit("nearClipPlane", &Camera::nearClipPlane)
      .Edit("farClipPlane", &Camera::farClipPlane)
      .Edit("cullingMask", &Camera::cullingMask)
      .Edit("depth", &Camera::depth)
      .Edit("clearFlags", &Camera::clearFlags)
      .Edit("backgroundColor", &Camera::backgroundColor)
      .Edit("rect", &Camera::rect);
}

Camera::~Camera() {
  if (_module) _module->Remove(this);
}

Ref<Camera> Camera::Main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return {};
  RenderModule* m = e->Module<RenderModule>();
  return m ? Ref<Camera>(m->MainCamera()) : Ref<Camera>();
}

void Camera::OnEnable() { RenderModule::Of(Engine::Current()).Add(this); }

void Camera::OnDisable() {
  if (_module) _module->Remove(this);
}

Vector4 Camera::PixelRect() const {
  Vector2Int s = Engine::Current().GetHost().ScreenSize();
  Vector4 r = glm::clamp(rect, Vector4(0), Vector4(1));
  float w = static_cast<float>(s.x), h = static_cast<float>(s.y);
  // The size is cut where the rectangle would leave the screen: x 0.75 with width 0.5 on 800
  // pixels starts at 600 and is min(0.5, 0.25) × 800 = 200 wide.
  return {r.x * w, r.y * h, std::min(r.z, 1 - r.x) * w, std::min(r.w, 1 - r.y) * h};
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().z); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().w); }

float Camera::Aspect() const {
  Vector4 r = PixelRect();
  return r.w > 0 && r.z > 0 ? r.z / r.w : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
  if (_viewOverride) return *_viewOverride;
  const Transform& t = GetTransform();
  // Built with scale one, so that a scaled object does not stretch what its camera sees.
  Matrix4 world = TRS(t.Position(), t.Rotation(), Vec3::one);
  // The transform looks along +z and GL along -z; the mirror in z joins the two.
  Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
  return flip * glm::inverse(world);
}

Matrix4 Camera::CameraToWorldMatrix() const { return glm::inverse(WorldToCameraMatrix()); }

Matrix4 Camera::ProjectionMatrix() const {
  float nearPlane = std::max(nearClipPlane, 1e-4f);
  // Equal planes would make the projection divide by zero, so far stays at least 0.001 beyond
  // near.
  float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  float fov = Clamp(fieldOfView, 0.01f, 179.0f);
  return glm::perspective(fov * kDeg2Rad, Aspect(), nearPlane, farPlane);
}

Vector3 Camera::ViewPosition() const { return Vector3(CameraToWorldMatrix()[3]); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
  Vector4 clip = ProjectionMatrix() * view;
  // A point level with the camera has w 0. One behind it still gets an x and y, so callers must
  // check that the returned z is positive.
  float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  // Half the view's height at distance 1: with 90 degrees it is 1, so viewport y 1 at z 10 lies 10
  // units above the axis.
  float tanHalf = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
  float x = (viewport.x * 2 - 1) * tanHalf * Aspect() * viewport.z;
  float y = (viewport.y * 2 - 1) * tanHalf * viewport.z;
  return Vector3(CameraToWorldMatrix() * Vector4(x, y, -viewport.z, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Vector4 r = PixelRect();
  return {r.z > 0 ? (screen.x - r.x) / r.z : 0, r.w > 0 ? (screen.y - r.y) / r.w : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Vector4 r = PixelRect();
  return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  float nearPlane = std::max(nearClipPlane, 1e-4f);
  Vector3 a = ViewportToWorldPoint({viewport.x, viewport.y, nearPlane});
  Vector3 b = ViewportToWorldPoint({viewport.x, viewport.y, nearPlane + 1});
  return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
