/*
 * Turns registered renderers, cameras, lights and overlays into draw calls. The lists hold raw
 * pointers, and a back pointer in the registered object tells Add and Remove whether it belongs
 * here. Nothing is drawn until AttachGraphics has made a context current and started a GlRenderer
 * on it. Draw then rebuilds the merged static meshes if they are marked dirty, runs DrawCamera for
 * the active cameras in depth order, and lays the overlays on top. DrawCamera issues opaque work
 * first, grouped for instancing, then sea and sky, and last the see-through things from far to
 * near.
 */
#include "engine/render/render_module.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "engine/base/log.h"
#include "engine/host/graphics_context.h"
#include "engine/particles/particle_module.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/cloud_field.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/renderer.h"
#include "engine/render/sea_surface.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

// Layers wrap at 32, so layer 33 tests bit 1. The mask is made unsigned first so that bit 31
// shifts down like the others, without copies of the sign.
bool InMask(int32_t mask, int layer) { return (static_cast<uint32_t>(mask) >> (layer & 31)) & 1u; }

// `slot` is the item's own back pointer to its module. Testing it makes a second add harmless
// without searching the list, and RemoveFrom relies on it in the same way.
template <class T>
void AddTo(std::vector<T*>& list, T* item, RenderModule*& slot, RenderModule* self) {
  if (slot == self) return;
  slot = self;
  list.push_back(item);
}

// Does nothing for an item that belongs to another module or to none. The erase keeps the
// remaining order, which matters for cameras: MainCamera takes the first match, and cameras of
// equal depth draw in list order.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item, RenderModule*& slot, RenderModule* self) {
  if (slot != self) return;
  slot = nullptr;
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Creates the module on the first request and seeds its effects generator from the engine's seed
// at that moment: seed 2 gives 2 * 104729 + 3 = 209461. Later calls return the same module and
// leave the generator where it is.
RenderModule& RenderModule::Of(Engine& engine) {
  if (auto* m = engine.Module<RenderModule>()) return *m;
  auto& m = engine.AddModule<RenderModule>();
  m._effectsRandom.Seed(engine.Options().seed * 104729u + 3u);
  return m;
}

RenderModule::RenderModule() = default;

// Graphics go first, because AttachGraphics walks the overlay list to release their resources.
// After that the back pointers are cleared, so that components and overlays that outlive the
// module do not point at it.
RenderModule::~RenderModule() {
  AttachGraphics(nullptr);
  for (auto& [order, overlay] : _overlays) overlay->overlayHost = nullptr;
  for (Renderer* r : _renderers) r->_module = nullptr;
  for (Camera* c : _cameras) c->_module = nullptr;
  for (Light* l : _lights) l->_module = nullptr;
}

// Swaps the graphics context; null only detaches and counts as success. On failure both
// `_graphics` and `_gl` end up empty, which makes Draw return at once. The new renderer stays in a
// local until Init succeeds, so a set `_gl` has always been initialised.
bool RenderModule::AttachGraphics(GraphicsContext* context) {
  if (_gl) {
    // Freed with the old context current; a context that is gone took its objects with it.
    if (_graphics) _graphics->MakeCurrent();
    // Overlays release their own objects before the renderer goes, while the old context is still
    // the one made current above.
    for (auto& [order, overlay] : _overlays) overlay->ReleaseGraphics();
    _gl.reset();
  }
  _graphics = context;
  if (!context) return true;
  if (!context->MakeCurrent()) {
    Log::Error("The graphics context cannot be made current: nothing will be drawn");
    _graphics = nullptr;
    return false;
  }
  auto gl = std::make_unique<GlRenderer>();
  std::string error;
  if (!gl->Init(error)) {
    Log::Error("The shaders do not compile, so nothing will be drawn: " + error);
    _graphics = nullptr;
    return false;
  }
  // A mode picked through SetAntialiasing wins and carries over to later contexts; otherwise the
  // choice depends on the name the graphics driver reports.
  gl->SetAntialiasing(_antialiasing.value_or(PreferredAntialiasing(gl->RendererName())));
  _gl = std::move(gl);
  _staticDirty = true;
  return true;
}

// May be called before a context exists: the mode is kept and AttachGraphics applies it.
void RenderModule::SetAntialiasing(Antialiasing mode) {
  _antialiasing = mode;
  if (_gl) _gl->SetAntialiasing(mode);
}

// With no renderer running this gives the mode that was set, or Multisample. That fallback can
// differ from what AttachGraphics later prefers for the actual hardware.
Antialiasing RenderModule::CurrentAntialiasing() const {
  if (_gl) return _gl->GetAntialiasing();
  return _antialiasing.value_or(Antialiasing::Multisample);
}

// The first camera added wins if several carry the tag. It need not be enabled, and the result is
// null when no camera has the tag.
Camera* RenderModule::MainCamera() const {
  for (Camera* c : _cameras)
    if (c->Owner().Tag() == "MainCamera") return c;
  return nullptr;
}

// `_slot` records the renderer's index in the list, so that Remove needs no search. Whatever moves
// an entry must update it.
void RenderModule::Add(Renderer* r) {
  if (r->_module == this) return;
  r->_module = this;
  r->_slot = static_cast<int>(_renderers.size());
  _renderers.push_back(r);
  if (r->isStatic) _staticDirty = true;
}

// Fills the gap with the last renderer instead of shifting the rest: removing B from A, B, C, D
// leaves A, D, C with D's slot now 1. The order of `_renderers` therefore means nothing to
// callers. Removing the last entry assigns it to itself, and its slot becomes -1 only afterwards.
void RenderModule::Remove(Renderer* r) {
  if (r->_module != this) return;
  r->_module = nullptr;
  auto slot = static_cast<size_t>(r->_slot);
  if (slot < _renderers.size() && _renderers[slot] == r) {
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_slot = static_cast<int>(slot);
    _renderers.pop_back();
  }
  r->_slot = -1;
  if (r->isStatic) _staticDirty = true;
}

// Removing first lets a repeated call change an overlay's order without listing it twice.
// upper_bound places it after those of equal order, so the later one draws on top: with orders 0,
// 10, 10, a new 10 goes last and a new 5 goes to index 1.
void RenderModule::AddOverlay(OverlayDrawer* drawer, int order) {
  if (!drawer) return;
  RemoveOverlay(drawer);
  drawer->overlayHost = this;
  auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                             [](int o, const std::pair<int, OverlayDrawer*>& e) { return o < e.first; });
  _overlays.insert(at, {order, drawer});
}

// The host pointer is cleared only if it names this module, so an overlay since taken over by
// another module keeps its new host.
void RenderModule::RemoveOverlay(OverlayDrawer* drawer) {
  if (drawer && drawer->overlayHost == this) drawer->overlayHost = nullptr;
  std::erase_if(_overlays, [&](const std::pair<int, OverlayDrawer*>& e) { return e.second == drawer; });
}

void RenderModule::Add(Camera* c) { AddTo(_cameras, c, c->_module, this); }
void RenderModule::Remove(Camera* c) { RemoveFrom(_cameras, c, c->_module, this); }
void RenderModule::Add(Light* l) { AddTo(_lights, l, l->_module, this); }
void RenderModule::Remove(Light* l) { RemoveFrom(_lights, l, l->_module, this); }

std::vector<Renderer*> RenderModule::VisibleRenderers(const Camera& camera) const {
  Frustum f(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  std::vector<Renderer*> out;
  for (Renderer* r : _renderers) {
    if (!InMask(camera.cullingMask, r->Owner().Layer())) continue;
    // The sea skips the frustum test here, and DrawCamera does not cull it either.
    if (r->GetKind() == Renderer::Kind::Sea || f.Sees(r->WorldBounds())) out.push_back(r);
  }
  return out;
}

// Trail points are stamped with game time, the same clock DrawCamera uses to work out their age.
void RenderModule::AfterLateUpdate() {
  double now = Engine::Current().GetTime().gameTime;
  for (Renderer* r : _renderers)
    if (r->GetKind() == Renderer::Kind::Trail) static_cast<TrailRenderer*>(r)->Record(now);
}

// Decides both what RebuildStaticBatches merges and what DrawCamera leaves out of its own list, so
// the two share one rule. A property block rules a mesh out because a merged mesh has one material
// and no block per part; transparency does because such meshes are sorted by distance one at a
// time. No material counts as opaque.
bool RenderModule::IsBatched(const Renderer& r) const {
  if (!r.isStatic || r.GetKind() != Renderer::Kind::Mesh || r.HasPropertyBlock()) return false;
  Ref<Material> m = r.SharedMaterial();
  return !(m && m->transparent);
}

// Bakes static meshes into one world-space mesh per pair of material and layer. The layer is part
// of the key because a camera's mask accepts or rejects a batch as a whole. Since positions are
// baked, moving a static renderer shows only after the next rebuild.
void RenderModule::RebuildStaticBatches() {
  _staticDirty = false;
  _staticBatches.clear();
  std::map<std::pair<const Material*, int>, std::shared_ptr<Mesh>> merged;
  for (Renderer* r : _renderers) {
    if (!IsBatched(*r)) continue;
    auto mesh = static_cast<MeshRenderer*>(r)->GetMesh();
    if (!mesh) continue;
    const Material* mat = r->SharedMaterial().Get();
    auto& into = merged[{mat, r->Owner().Layer()}];
    if (!into) into = std::make_shared<Mesh>("engine/static_batch");
    const Matrix4& m = r->GetTransform().LocalToWorldMatrix();
    // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale (2,
    // 1, 1), the normal direction (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    Matrix3 nm = glm::transpose(glm::inverse(Matrix3(m)));
    // Indices count from the start of their own mesh, so they are shifted by the vertices already
    // merged: after 24 vertices, triangle 0, 1, 2 becomes 24, 25, 26. It must be read before this
    // mesh's vertices are appended.
    auto base = static_cast<uint32_t>(into->vertices.size());
    // Normals, colours and uv are read by vertex index, so a source mesh needs as many of each as
    // it has vertices.
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
      into->vertices.push_back(Vector3(m * Vector4(mesh->vertices[i], 1.0f)));
      into->normals.push_back(Normalized(nm * mesh->normals[i]));
      into->colors.push_back(mesh->colors[i]);
      into->uv.push_back(mesh->uv[i]);
    }
    for (uint32_t i : mesh->triangles) into->triangles.push_back(base + i);
  }
  for (auto& [key, mesh] : merged) {
    mesh->Finish();
    _staticBatches.push_back({key.first, key.second, mesh});
  }
}

// Returns without touching the counters when there is no renderer, no frame is wanted or the
// context cannot be made current.
void RenderModule::Draw() {
  if (!_gl || !_graphics || !_graphics->WantsFrame()) return;
  if (!_graphics->MakeCurrent()) return;
  if (_staticDirty) RebuildStaticBatches();
  auto overlays = _overlays;  // an overlay may remove itself while drawing
  // The topmost overlay that hides the whole game: nothing below it is drawn.
  size_t firstOverlay = 0;
  bool hidden = false;
  // Searches from the top down and stops at the first overlay that covers the game. If the middle
  // one of three does, `firstOverlay` is 1: overlays 1 and 2 are drawn, while overlay 0 and all
  // cameras are skipped.
  for (size_t i = overlays.size(); i-- > 0 && !hidden;) {
    Engine::Current().Guard(nullptr, "an overlay's cover", [&] { hidden = overlays[i].second->HidesGame(); });
    if (hidden) firstOverlay = i;
  }
  _gl->BeginFrame(_graphics->Framebuffer(), _graphics->DrawableSize(), _graphics->GameViewport(), hidden);
  std::vector<Camera*> order;
  if (!hidden)
    for (Camera* c : _cameras)
      if (c->IsActiveAndEnabled()) order.push_back(c);
  // Lower depth draws first, so a higher one lands on top; the stable sort keeps cameras of equal
  // depth in the order they were added.
  std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  int cameras = 0;
  if (!order.empty()) {
    _gl->BeginScene();
    for (Camera* c : order) {
      Engine::Current().Guard(c, "drawing", [&] { DrawCamera(*c); });
      ++cameras;
    }
    _gl->EndScene();
  }
  int overlayCalls = 0;
  if (!overlays.empty()) {
    PixelRect game = _graphics->GameViewport();
    for (size_t i = firstOverlay; i < overlays.size(); ++i) {
      OverlayDrawer* overlay = overlays[i].second;
      Engine::Current().Guard(nullptr, "drawing an overlay", [&] {
        overlayCalls += overlay->DrawOverlay(_graphics->Framebuffer(), _graphics->DrawableSize(), game);
      });
    }
  }
  _gl->EndFrame();
  _graphics->FrameDrawn();
  _last = {_gl->DrawCalls() + overlayCalls, _gl->Triangles(), cameras};
  _maxDrawCalls = std::max(_maxDrawCalls, _last.drawCalls);
  ++_framesDrawn;
}

// Collects what the camera sees into solids and clears, then draws them. The closures in `clears`
// hold raw pointers to renderers and particle systems, so they must run before this call returns.
void RenderModule::DrawCamera(Camera& camera) {
  GlView v;
  v.view = camera.WorldToCameraMatrix();
  v.projection = camera.ProjectionMatrix();
  v.cameraPosition = camera.ViewPosition();
  PixelRect game = _graphics->GameViewport();
  // `rect` holds x, y, width and height as fractions of the game viewport, and the size is cut to
  // what remains beyond the corner. For a 1280 by 720 game at 0, 0 and a rect of (0.5, 0, 1, 1),
  // the view starts at x 640 and is 640 wide.
  Vector4 r = glm::clamp(camera.rect, Vector4(0), Vector4(1));
  v.viewport = {game.x + static_cast<int>(r.x * static_cast<float>(game.width)),
                game.y + static_cast<int>(r.y * static_cast<float>(game.height)),
                static_cast<int>(std::min(r.z, 1 - r.x) * static_cast<float>(game.width)),
                static_cast<int>(std::min(r.w, 1 - r.y) * static_cast<float>(game.height))};
  if (v.viewport.width <= 0 || v.viewport.height <= 0) return;
  // Wrapped each hour, in double before the cast, so the float keeps its fine steps in a long run:
  // 3725 s becomes 125.
  v.time = static_cast<float>(std::fmod(Engine::Current().GetTime().gameTime, 3600.0));
  if (Light* sun = Sun(); sun && sun->IsActiveAndEnabled()) {
    v.sunDirection = sun->Direction();
    v.sunColor = sun->color * sun->intensity;
  }
  v.settings = _settings;
  v.zenith = _settings.skyColor;
  v.horizon = _settings.horizonColor;
  if (_settings.skybox && _settings.skybox->shader == MaterialShader::Sky) {
    v.zenith = _settings.skybox->color;
    v.horizon = _settings.skybox->horizonColor;
  }
  _gl->BeginView(v, camera.clearFlags, camera.backgroundColor);

  Matrix4 viewProj = v.projection * v.view;
  Frustum frustum(viewProj);
  const int32_t mask = camera.cullingMask;

  // The vertices are already in world space, hence the identity matrix and the bounds tested as
  // they are.
  for (const StaticBatch& b : _staticBatches) {
    if (!InMask(mask, b.layer) || !frustum.Sees(b.mesh->GetBounds())) continue;
    _gl->DrawMesh(*b.mesh, {Matrix4(1.0f)}, b.material, nullptr);
  }

  // Opaque meshes: the same mesh with the same material and no block draws as one instanced batch.
  struct Solid {
    const Mesh* mesh;
    const Material* material;
    const Renderer* renderer;  // set when its block must be drawn on its own
    Matrix4 world;
  };
  // One see-through item, sorted as a whole by one distance. Exactly one of `effect` and `draw` is
  // set; items with `effect` can share a draw call with their neighbours.
  struct Clear {
    float distance;
    std::function<void(std::vector<EffectVertex>&, bool&)> effect;  // appends quads; says if additive
    std::function<void()> draw;                                      // or draws by itself
  };
  std::vector<Solid> solids;
  std::vector<Clear> clears;
  const SeaSurface* sea = nullptr;
  // The rows of the view matrix's rotation are the camera's axes in world space. GLM indexes by
  // column first, so row 0 is [0][0], [1][0], [2][0].
  Vector3 camRight(v.view[0][0], v.view[1][0], v.view[2][0]);
  Vector3 camUp(v.view[0][1], v.view[1][1], v.view[2][1]);
  Vector3 camPos = v.cameraPosition;
  // Not wrapped like `v.time`, because trail ages are differences from recorded game times and
  // would jump at the wrap.
  float now = static_cast<float>(Engine::Current().GetTime().gameTime);

  for (Renderer* rend : _renderers) {
    if (!InMask(mask, rend->Owner().Layer())) continue;
    switch (rend->GetKind()) {
      case Renderer::Kind::Sea:
        // One sea is drawn per camera; if several pass the mask, the last in the list is used.
        sea = static_cast<SeaSurface*>(rend);
        break;
      case Renderer::Kind::Mesh: {
        if (IsBatched(*rend)) break;
        auto* mr = static_cast<MeshRenderer*>(rend);
        auto mesh = mr->GetMesh();
        if (!mesh || !frustum.Sees(mr->WorldBounds())) break;
        const Material* mat = mr->SharedMaterial().Get();
        Matrix4 world = mr->GetTransform().LocalToWorldMatrix();
        if (mat && mat->transparent) {
          float d = Distance(camPos, mr->WorldBounds().center);
          const Renderer* self = mr;
          clears.push_back({d, nullptr, [this, mesh, world, mat, self] {
                              _gl->DrawMesh(*mesh, {world}, mat, &self->PropertyBlock());
                            }});
        } else {
          solids.push_back({mesh.get(), mat, mr->HasPropertyBlock() ? mr : nullptr, world});
        }
        break;
      }
      case Renderer::Kind::Clouds: {
        auto* cf = static_cast<CloudField*>(rend);
        const Material* mat = cf->SharedMaterial().Get();
        std::vector<std::shared_ptr<Mesh>> shapes;
        // A name without a mesh still adds an empty entry, since clouds refer to shapes by index.
        // Solids keep bare mesh pointers after `shapes` is gone, so they depend on the library
        // holding on to its meshes.
        for (const std::string& name : cf->meshes) shapes.push_back(ModelLibrary::Current().Find(name, cf->DebugName()));
        for (const CloudField::Cloud& c : cf->Clouds()) {
          if (c.mesh < 0 || c.mesh >= static_cast<int>(shapes.size()) || !shapes[static_cast<size_t>(c.mesh)]) continue;
          const Mesh* m = shapes[static_cast<size_t>(c.mesh)].get();
          Matrix4 world = cf->CloudMatrix(c);
          if (!frustum.Sees(m->GetBounds().Transformed(world))) continue;
          solids.push_back({m, mat, nullptr, world});
        }
        break;
      }
      case Renderer::Kind::Sprite: {
        auto* sr = static_cast<SpriteRenderer*>(rend);
        Bounds b = sr->WorldBounds();
        if (sr->sprite.empty() || !frustum.Sees(b)) break;
        const Transform& t = sr->GetTransform();
        Vector3 s = t.LossyScale();
        // `ax` and `ay` are half extents. A billboard grows evenly by the larger of the x and y
        // scales, while other sprites scale per axis. For size (2, 1) and scale (3, 1), a
        // billboard measures 6 by 3 and a fixed sprite 6 by 1.
        Vector3 ax = (sr->billboard ? camRight : t.Right()) * (0.5f * sr->size.x * (sr->billboard ? 1.0f : s.x));
        Vector3 ay = (sr->billboard ? camUp : t.Up()) * (0.5f * sr->size.y * (sr->billboard ? 1.0f : s.y));
        if (sr->billboard) {
          ax *= std::max(s.x, s.y);
          ay *= std::max(s.x, s.y);
        }
        Vector3 c = t.Position();
        Color col = sr->color;
        if (Ref<Material> m = sr->SharedMaterial()) col = col * m->color;
        uint32_t rgba = PackColor(col);
        std::string sprite = sr->sprite;
        int pixels = sr->pixels;
        bool additive = sr->additive;
        clears.push_back({Distance(camPos, c), nullptr, [this, c, ax, ay, rgba, sprite, pixels, additive] {
                            EffectVertex q[4] = {{c - ax - ay, {0, 0}, 0, rgba},
                                                 {c + ax - ay, {1, 0}, 0, rgba},
                                                 {c + ax + ay, {1, 1}, 0, rgba},
                                                 {c - ax + ay, {0, 1}, 0, rgba}};
                            _gl->DrawSprite(sprite, pixels, q, additive);
                          }});
        break;
      }
      case Renderer::Kind::Trail: {
        auto* tr = static_cast<TrailRenderer*>(rend);
        // A ribbon needs two points to make one segment.
        if (tr->PositionCount() < 2 || !frustum.Sees(tr->WorldBounds())) break;
        Color tint = Color::White();
        if (Ref<Material> m = tr->SharedMaterial()) tint = m->color;
        clears.push_back({Distance(camPos, tr->WorldBounds().center),
                          [tr, camPos, now, tint](std::vector<EffectVertex>& out, bool& additive) {
                            additive = tr->additive;
                            const auto& pts = tr->Points();
                            // The ribbon's sideways direction at a point: across both its path and
                            // the line to the camera, so the strip faces the viewer. The path runs
                            // between the two neighbours, or from the point itself at either end.
                            // When path and view line up the cross product vanishes, and up stands
                            // in for a direction that cannot be normalised.
                            auto side = [&](size_t i) {
                              Vector3 a = pts[i > 0 ? i - 1 : i].position, b = pts[i + 1 < pts.size() ? i + 1 : i].position;
                              Vector3 s = glm::cross(b - a, camPos - pts[i].position);
                              return SqrMagnitude(s) > 1e-12f ? Normalized(s) : Vec3::up;
                            };
                            auto at = [&](size_t i, Vector3& left, Vector3& right, uint32_t& rgba) {
                              // Life runs from 0 at birth to 1 at `time`. With a time of 2 s, a
                              // point 0.5 s old has life 0.25, and widths from 1 to 0 give 0.75,
                              // so 0.375 to either side.
                              float life = tr->time > 0 ? Clamp01((now - static_cast<float>(pts[i].time)) / tr->time) : 0;
                              float w = Lerp(tr->startWidth, tr->endWidth, life) * 0.5f;
                              Vector3 s = side(i) * w;
                              left = pts[i].position - s;
                              right = pts[i].position + s;
                              rgba = PackColor(LerpColor(tr->startColor, tr->endColor, life) * tint);
                            };
                            // n points give n - 1 quads. Neighbouring quads compute their shared
                            // edge from the same point, so they meet without a gap.
                            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                              Vector3 l0, r0, l1, r1;
                              uint32_t c0, c1;
                              at(i, l0, r0, c0);
                              at(i + 1, l1, r1, c1);
                              out.push_back({l0, {0.5f, 0}, 0.5f, c0});
                              out.push_back({l1, {0.5f, 0}, 0.5f, c1});
                              out.push_back({r1, {0.5f, 1}, 0.5f, c1});
                              out.push_back({r0, {0.5f, 1}, 0.5f, c0});
                            }
                          },
                          nullptr});
        break;
      }
    }
  }

  if (auto* particles = Engine::Current().Module<ParticleModule>()) {
    for (ParticleSystem* ps : particles->Systems()) {
      if (ps->ParticleCount() == 0 || ps->DrawnOnCanvas() || !InMask(mask, ps->Owner().Layer())) continue;
      Vector3 centre = ps->GetTransform().Position();
      // Particles in world space can be far from their emitter, so the first particle stands for
      // the whole system when sorting.
      if (ps->simulationSpace == ParticleSpace::World && !ps->Particles().empty())
        centre = ps->Particles().front().position;
      clears.push_back({Distance(camPos, centre),
                        [ps, camRight, camUp, camPos](std::vector<EffectVertex>& out, bool& additive) {
                          additive = ps->additive;
                          float soft = Clamp01(ps->softness);
                          for (const ParticleSystem::Particle& p : ps->Particles()) {
                            float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
                            Vector3 c = ps->ToWorld(p.position);
                            float half = 0.5f * p.size * ps->SizeAt(t);
                            Color col = p.color * ps->ColorAt(t);
                            if (col.a <= 0.002f || half <= 0) continue;
                            uint32_t rgba = PackColor(col);
                            Vector3 a, b;
                            // Local velocity is turned into world space with w = 0, which leaves
                            // out the translation.
                            Vector3 vel = ps->simulationSpace == ParticleSpace::World
                                              ? p.velocity
                                              : Vector3(ps->GetTransform().LocalToWorldMatrix() * Vector4(p.velocity, 0.0f));
                            Vector3 toCam = camPos - c;
                            // Removes the part of the velocity that points along the view line,
                            // leaving what shows on screen. For velocity (3, 0, 4) and toCam (0,
                            // 0, 10) the factor is 40 / 100, which leaves (3, 0, 0). The floor on
                            // the divisor covers a particle right at the camera.
                            Vector3 along = vel - toCam * (glm::dot(vel, toCam) / std::max(glm::dot(toCam, toCam), 1e-6f));
                            if (ps->stretch > 0 && SqrMagnitude(along) > 1e-6f) {
                              Vector3 dir = Normalized(along);
                              // Only the direction comes from the on-screen part; the length uses
                              // the full speed. With half 0.2, stretch 0.1 and speed 5, the half
                              // length is 0.2 + 0.25 = 0.45.
                              a = dir * (half + 0.5f * ps->stretch * Magnitude(vel));
                              b = Normalized(glm::cross(dir, toCam)) * half;
                            } else {
                              // Without stretch or visible motion, the quad faces the camera and
                              // turns in its plane by `rotation` degrees.
                              float cr = std::cos(p.rotation * kDeg2Rad), sr = std::sin(p.rotation * kDeg2Rad);
                              a = (camRight * cr + camUp * sr) * half;
                              b = (camUp * cr - camRight * sr) * half;
                            }
                            out.push_back({c - a - b, {0, 0}, soft, rgba});
                            out.push_back({c + a - b, {1, 0}, soft, rgba});
                            out.push_back({c + a + b, {1, 1}, soft, rgba});
                            out.push_back({c - a + b, {0, 1}, soft, rgba});
                          }
                        },
                        nullptr});
    }
  }

  // Puts equal material, mesh and renderer side by side, which the loop below needs to find its
  // runs.
  std::stable_sort(solids.begin(), solids.end(), [](const Solid& a, const Solid& b) {
    return std::tie(a.material, a.mesh, a.renderer) < std::tie(b.material, b.mesh, b.renderer);
  });
  std::vector<Matrix4> worlds;
  for (size_t i = 0; i < solids.size();) {
    size_t j = i;
    worlds.clear();
    // Extends a run while all three match, but a solid with its own block always stays a run of
    // one. Three plain copies of a mesh become one call with three matrices.
    while (j < solids.size() && solids[j].mesh == solids[i].mesh && solids[j].material == solids[i].material &&
           solids[j].renderer == solids[i].renderer && (!solids[i].renderer || j == i)) {
      worlds.push_back(solids[j].world);
      ++j;
    }
    _gl->DrawMesh(*solids[i].mesh, worlds, solids[i].material,
                  solids[i].renderer ? &solids[i].renderer->PropertyBlock() : nullptr);
    i = j;
  }
  // Sea and sky come after the solids but before the see-through items, which have to blend over
  // them.
  if (sea) _gl->DrawSea(*sea, *sea->Grid());
  if (camera.clearFlags == CameraClearFlags::Skybox) _gl->DrawSky();

  // Farthest first, so nearer items blend over what lies behind them.
  std::stable_sort(clears.begin(), clears.end(), [](const Clear& a, const Clear& b) { return a.distance > b.distance; });
  std::vector<EffectVertex> batch;
  bool batchAdditive = false;
  // Sends the quads gathered so far. It must run before an item that draws itself and before the
  // additive flag changes, or the far-to-near order would break.
  auto flush = [&] {
    if (!batch.empty()) _gl->DrawEffects(batch, batchAdditive);
    batch.clear();
  };
  std::vector<EffectVertex> quads;
  for (Clear& c : clears) {
    if (c.draw) {
      flush();
      c.draw();
      continue;
    }
    quads.clear();
    bool additive = false;
    c.effect(quads, additive);
    // An effect may yield no quads, for instance when all its particles have faded; skipping it
    // here avoids a needless flush.
    if (quads.empty()) continue;
    if (additive != batchAdditive) flush();
    batchAdditive = additive;
    batch.insert(batch.end(), quads.begin(), quads.end());
  }
  // The last run of effects has nothing after it to trigger a flush.
  flush();
}

}  // namespace engine
