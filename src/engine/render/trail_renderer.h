#pragma once
// A ribbon left behind by a moving object (tracers, smoke streaks): the points its object passed
// in the last `time` seconds of game time, drawn facing the camera, narrowing and fading from
// the head to the tail. Clear forgets the points, so that a pooled bullet starts a fresh trail.

#include <deque>

#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  static void Describe(Fields<TrailRenderer>& f);
  Kind GetKind() const override { return Kind::Trail; }

  float time = 0.5f;  ///< seconds a point lives
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool additive = false;

  struct Point {
    Vector3 position;
    double time;
  };
  void Clear();
  int PositionCount() const { return static_cast<int>(_points.size()); }
  const std::deque<Point>& Points() const { return _points; }
  /// Adds the object's position at `now` and drops points older than `time` (the module calls it
  /// after each late update).
  void Record(double now);
  Bounds WorldBounds() const override;

 protected:
  void OnEnable() override;

 private:
  std::deque<Point> _points;
};

}  // namespace engine
