#pragma once
// A camera: what the player sees, through a perspective of a vertical field of view between two
// clip planes, drawing only the layers in its culling mask into its part of the screen. It turns
// points between the world, the screen (pixels from the bottom left, z the distance in front of
// the camera) and the viewport (0..1), and casts rays through screen points. The main camera is
// the first enabled one whose object is tagged "MainCamera". Its view matrix follows its transform
// unless code overrides it (after the camera rig has moved it, say), until the override is reset.

#include <optional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace engine {

class RenderModule;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& f);
  ~Camera() override;

  /// The main camera, or none.
  static Ref<Camera> Main();

  float fieldOfView = 60;  ///< vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Bit n set: objects on layer n are drawn. All layers by default.
  int32_t cullingMask = -1;
  /// Cameras draw in increasing depth; a later one draws over an earlier one.
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.2f, 0.3f, 0.5f, 1};
  /// The part of the screen drawn into: x, y, width, height as fractions.
  Vector4 rect{0, 0, 1, 1};

  /// The drawn part of the screen in pixels: x, y, width, height.
  Vector4 PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  /// World to camera space, in the GL convention (the camera looks down -z).
  Matrix4 WorldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4& m) { _viewOverride = m; }
  void ResetWorldToCameraMatrix() { _viewOverride.reset(); }
  bool HasWorldToCameraOverride() const { return _viewOverride.has_value(); }
  Matrix4 CameraToWorldMatrix() const;
  Matrix4 ProjectionMatrix() const;
  /// The camera's place in the world: the override's when one is set, else the transform's.
  Vector3 ViewPosition() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  /// `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  /// From the near plane through the point, away from the camera.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderModule;
  std::optional<Matrix4> _viewOverride;
  RenderModule* _module = nullptr;
};

}  // namespace engine
