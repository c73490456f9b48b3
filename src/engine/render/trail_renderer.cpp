/*
 * Keeps a time-ordered queue of where an object has been and gives its bounds for drawing. Record
 * ages points off the front and extends or moves the newest at the back, while OnEnable and Clear
 * empty the queue.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& f) {
  f.Edit("time", &TrailRenderer::time)
      .Edit("startWidth", &TrailRenderer::startWidth)
      .Edit("endWidth", &TrailRenderer::endWidth)
      .Edit("startColor", &TrailRenderer::startColor)
      .Edit("endColor", &TrailRenderer::endColor)
      .Edit("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Edit("emitting", &TrailRenderer::emitting)
      .Edit("additive", &TrailRenderer::additive);
}

void TrailRenderer::Clear() { _points.clear(); }

void TrailRenderer::OnEnable() {
  // A trail that was away starts again where its object is now, instead of streaking there.
  _points.clear();
  Renderer::OnEnable();
}

void TrailRenderer::Record(double now) {
  while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
  if (!emitting) return;
  Vector3 p = GetTransform().Position();
  // Distance is measured from the last kept point, not the moving head. With 0.1 as the minimum
  // and x going 0, 0.04, 0.08, 0.12, the head moves from 0.04 to 0.08, then 0.12 becomes a new
  // point.
  if (_points.size() >= 2 && Distance(_points[_points.size() - 2].position, p) < minVertexDistance) {
    _points.back() = {p, now};  // the head follows the object between kept points
  } else {
    _points.push_back({p, now});
  }
  if (_points.size() > 4096) _points.pop_front();
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds b;
  for (const Point& p : _points) b.Encapsulate(p.position);
  if (!b.IsEmpty()) b.extents += Vector3(std::max(startWidth, endWidth));
  return b;
}

}  // namespace engine
