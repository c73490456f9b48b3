/*
 * Turns the frame's canvas graphics into textured quads and draws them over the game in few GL
 * calls. HidesGame and DrawOverlay both get the frame's items, and the topmost one that covers the
 * screen, from TakeItems. DrawOverlay has each graphic fill _mesh; AddQuads maps the corners to
 * clip space, looks up atlas regions and groups the quads into batches, which DrawQuads uploads
 * and draws. The calls must come in the order BeginQuads, AddQuads, DrawQuads, with a GL context
 * current. The atlas and its two region caches are emptied together, since a cached region means
 * nothing once its space is given out again.
 */
#include "engine/ui/canvas_drawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_module.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "engine/ui/sprite_library.h"

namespace engine {

namespace {

// Four corners a quad make 65536 vertices, numbered 0 to 65535, which is the whole range of a
// uint16_t index.
constexpr int kMaxQuadsPerUpload = 16384;  // 16-bit indices

// Positions arrive in clip space already, so quads of different elements and canvases can share
// one draw call without a matrix uniform.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = aPos;
}
)";

// One shader serves all kinds of quad: flat colour samples white texels, and glyphs are white with
// their coverage in alpha, so the corner colour tints both.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// Returns 0 on failure with the driver's log in `error`, which is left alone on success.
GLuint CompileShader(GLenum kind, const char* src, std::string& error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

CanvasDrawer::CanvasDrawer(CanvasModule& canvases) : _canvases(&canvases), _atlas(1024, 8) {}

// Leaves _canvases null, so HidesGame answers false and DrawOverlay only resets the frame's quads
// and counts.
CanvasDrawer::CanvasDrawer() : _atlas(1024, 8) {}

// GL names can be deleted only with their context current, so they are released only when the
// host's context can be made so. Called from a destructor, ReleaseGraphics is this class's
// version, never a subclass's.
CanvasDrawer::~CanvasDrawer() {
  if (overlayHost) {
    if (GraphicsContext* g = overlayHost->Graphics(); g && g->MakeCurrent()) ReleaseGraphics();
    overlayHost->RemoveOverlay(this);
  }
}

void CanvasDrawer::ReleaseGraphics() {
  for (unsigned& t : _pages)
    if (t) glDeleteTextures(1, &t);
  _pages.clear();
  if (_vbo) glDeleteBuffers(1, &_vbo);
  if (_ibo) glDeleteBuffers(1, &_ibo);
  if (_vao) glDeleteVertexArrays(1, &_vao);
  if (_program) glDeleteProgram(_program);
  _vbo = _ibo = _vao = _program = 0;
  // The regions point into the textures just deleted, so the atlas and the caches go with them;
  // pictures are then made again on their next use. Clearing _failed lets the shaders be tried
  // again too.
  _atlas.Clear();
  _sprites.clear();
  _glyphs.clear();
  _failed = false;
}

bool CanvasDrawer::EnsureProgram() {
  if (_program) return true;
  // A failure is remembered until ReleaseGraphics, so the error is logged once and not on each
  // frame.
  if (_failed) return false;
  std::string error;
  GLuint v = CompileShader(GL_VERTEX_SHADER, kVertex, error);
  GLuint f = v ? CompileShader(GL_FRAGMENT_SHADER, kFragment, error) : 0;
  if (!f) {
    if (v) glDeleteShader(v);
    Log::Error("The UI's shaders do not compile, so no UI is drawn: " + error);
    _failed = true;
    return false;
  }
  _program = glCreateProgram();
  glAttachShader(_program, v);
  glAttachShader(_program, f);
  glLinkProgram(_program);
  // Attached shaders are only marked for deletion here; GL frees them when the program goes.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("The UI's shader program does not link, so no UI is drawn");
    glDeleteProgram(_program);
    _program = 0;
    _failed = true;
    return false;
  }
  _texUniform = glGetUniformLocation(_program, "uTex");
  glGenVertexArrays(1, &_vao);
  glBindVertexArray(_vao);
  glGenBuffers(1, &_vbo);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  auto stride = static_cast<GLsizei>(sizeof(UiGpuVertex));
  glEnableVertexAttribArray(0);
  // The attribute pointers remember the buffer bound to GL_ARRAY_BUFFER at this moment, so _vbo
  // has to be bound first. The offsets follow UiGpuVertex, and the locations follow the vertex
  // shader.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiGpuVertex, clip)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiGpuVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiGpuVertex, rgba)));
  std::vector<uint16_t> idx;
  idx.reserve(kMaxQuadsPerUpload * 6);
  // Each quad becomes two triangles over corners 0-1-2 and 0-2-3; quad 1 gets the indices 4, 5, 6,
  // 4, 6, 7. The pattern never changes, so it is uploaded once and serves every frame.
  for (int q = 0; q < kMaxQuadsPerUpload; ++q) {
    auto b = static_cast<uint16_t>(q * 4);
    idx.insert(idx.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                           static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
  }
  glGenBuffers(1, &_ibo);
  // The index buffer binding belongs to the vertex array, so it is made while _vao is bound, and
  // DrawQuads gets it back by binding _vao alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return true;
}

// Makes the textures up to and including `page`, so that the index in _pages is the atlas's page
// number.
void CanvasDrawer::EnsurePage(int page) {
  while (static_cast<int>(_pages.size()) <= page) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    int n = _atlas.PageSize();
    std::vector<uint8_t> clear(static_cast<size_t>(n) * static_cast<size_t>(n) * 4, 0);
    // The first 4x4 texels are white for flat-coloured quads. They are written only here: the
    // textures outlive a fresh start of the atlas, and the white corner with them.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) std::fill_n(&clear[(static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)) * 4], 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _pages.push_back(t);
  }
}

void CanvasDrawer::Upload(const AtlasRegion& r, const uint8_t* rgba) {
  EnsurePage(r.page);
  glBindTexture(GL_TEXTURE_2D, _pages[static_cast<size_t>(r.page)]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// `r` stays the picture's own area, so texture coordinates never take in the extra border. The
// atlas has to leave a pixel free on each side, as the upload starts at r.x - 1, r.y - 1.
void CanvasDrawer::UploadExtruded(const AtlasRegion& r, const RgbaImage& img) {
  // The picture's edge pixels repeat once into the clear pixel around it: a picture drawn larger than
  // it was rasterised then filters its edges against themselves, not against the clear border (which
  // left a see-through seam down the sides of a full-screen background).
  int w = img.width + 2, h = img.height + 2;
  std::vector<uint8_t> padded(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    // Clamping repeats the edges: for a picture 10 wide, padded columns 0 and 1 both read column
    // 0, and columns 10 and 11 both read column 9.
    int sy = std::clamp(y - 1, 0, img.height - 1);
    for (int x = 0; x < w; ++x) {
      int sx = std::clamp(x - 1, 0, img.width - 1);
      std::memcpy(&padded[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4],
                  &img.pixels[(static_cast<size_t>(sy) * static_cast<size_t>(img.width) + static_cast<size_t>(sx)) * 4], 4);
    }
  }
  Upload({r.page, r.x - 1, r.y - 1, w, h}, padded.data());
}

AtlasRegion CanvasDrawer::Region(const UiSource& source) {
  switch (source.kind) {
    case UiSource::Kind::Solid: return _atlas.White(0);
    case UiSource::Kind::Sprite: {
      // The key holds the height asked for, not the fitted one, so a hit needs no call to
      // FittingPixels.
      auto key = std::make_pair(source.sprite, source.pixels);
      auto it = _sprites.find(key);
      if (it != _sprites.end()) return it->second;
      RgbaImage img = SpriteLibrary::Current().Rasterise(source.sprite, FittingPixels(source));
      AtlasRegion r;
      if (img.width > 0) {
        r = _atlas.Allocate(img.width, img.height);
        if (r.Valid()) UploadExtruded(r, img);
        else _clearNext = true;
      }
      if (r.Valid() || img.width == 0) _sprites[key] = r;  // a picture that cannot be made is not tried again
      return r;
    }
    case UiSource::Kind::Glyph: {
      auto it = _glyphs.find(source.glyph);
      if (it != _glyphs.end()) return it->second;
      const GlyphBitmap* bm = FontLibrary::Current().Bitmap(source.glyph);
      AtlasRegion r;
      // A glyph without a bitmap or width gives an invalid region, so AddQuads skips it; it is not
      // cached and is looked up again next time.
      if (bm && bm->width > 0) {
        r = _atlas.Allocate(bm->width, bm->height);
        if (r.Valid()) {
          // White in every texel with the coverage as alpha, so that filtering at a glyph's edge
          // blends no dark colour in.
          std::vector<uint8_t> rgba(static_cast<size_t>(bm->width) * static_cast<size_t>(bm->height) * 4, 255);
          for (size_t i = 0; i < bm->coverage.size(); ++i) rgba[i * 4 + 3] = bm->coverage[i];
          Upload(r, rgba.data());
          _glyphs[source.glyph] = r;
        } else {
          _clearNext = true;
        }
      }
      return r;
    }
  }
  return {};
}

int CanvasDrawer::FittingPixels(const UiSource& source) const {
  // A picture drawn larger than a page (a wide strip stretched over the screen's height, anything
  // on a tall screen) is rasterised as large as a page holds and stretched the rest of the way:
  // a picture that can never be placed would not be drawn at all.
  const SpriteInfo& info = SpriteLibrary::Current().Info(source.sprite);
  if (!info.ok || info.size.x <= 0 || info.size.y <= 0) return source.pixels;
  // With a page of 1024, room is 1008. A 300x100 sprite asked for at height 500 would be 1500
  // wide, so the height becomes floor(500 * 1008 / 1500) = 336 and the width 1008.
  const float room = static_cast<float>(_atlas.PageSize() - kPageMargin);
  const float tall = static_cast<float>(source.pixels);
  const float longest = std::max(tall, tall * info.size.x / info.size.y);
  if (longest <= room) return source.pixels;
  // Rounding down keeps the longer side within the room; the floor of 1 keeps a very long strip
  // from reaching height 0.
  return std::max(1, static_cast<int>(std::floor(tall * room / longest)));
}

void CanvasDrawer::BeginQuads() {
  _lastQuads = _lastCalls = 0;
  // The restart waits for the start of a frame because quads already added hold coordinates in the
  // old layout; emptying the atlas in between would let new pictures overwrite the texels they
  // sample.
  if (_clearNext) {
    // Every page filled up: start the atlas afresh with what is drawn from now on.
    _clearNext = false;
    _atlas.Clear();
    _sprites.clear();
    _glyphs.clear();
  }
  _vertices.clear();
  _batches.clear();
  _quadCount = 0;
  _ready = false;
}

void CanvasDrawer::AddQuads(const UiMesh& mesh, const Matrix4& toClip, const Color& tint, float alpha, bool keepDepth) {
  if (mesh.quads.empty()) return;
  // GL objects are made at the first quads, not in the constructor, which may run without a
  // context. When the shaders fail nothing is added, and DrawQuads finds no quads.
  if (!_ready) {
    if (!EnsureProgram()) return;
    EnsurePage(0);
    _ready = true;
  }
  float page = static_cast<float>(_atlas.PageSize());
  for (const UiQuad& q : mesh.quads) {
    AtlasRegion r = Region(q.source);
    // Only this quad is dropped; the rest of the mesh is still drawn.
    if (!r.Valid()) continue;
    bool solid = q.source.kind == UiSource::Kind::Solid;
    // Taking the white corner of the page in use keeps a flat quad between two glyphs of page 1
    // from splitting their batch.
    if (solid && !_batches.empty()) r = _atlas.White(_batches.back().page);  // flat colour: any page will do
    float u0 = static_cast<float>(r.x) / page, v0 = static_cast<float>(r.y) / page;
    float uw = static_cast<float>(r.width) / page, vh = static_cast<float>(r.height) / page;
    // Starts a new batch at quads 16384, 32768 and so on, so that no batch spans two vertex
    // uploads.
    bool newUpload = _quadCount > 0 && _quadCount % kMaxQuadsPerUpload == 0;
    // `blend` is stored as !_opaque, so the two being equal means that the blending differs. Only
    // the last batch is looked at, since joining an earlier one would change the drawing order.
    if (_batches.empty() || _batches.back().page != r.page || _batches.back().additive != q.additive ||
        _batches.back().blend == _opaque || newUpload)
      _batches.push_back({r.page, _quadCount, 0, q.additive, !_opaque});
    for (const UiVertex& v : q.v) {
      Vector4 clip = toClip * Vector4(v.position, 0.0f, 1.0f);
      Color c = v.color * tint;
      c.a *= alpha;
      UiGpuVertex gv;
      gv.clip[0] = clip.x;
      gv.clip[1] = clip.y;
      // Depth testing is off either way, but the kept depth still lets GL clip world-space quads
      // at the camera's near and far planes.
      gv.clip[2] = keepDepth ? clip.z : 0.0f;
      gv.clip[3] = clip.w;
      // Flat quads sample the middle of the white region, away from neighbouring texels.
      float uu = solid ? 0.5f : v.uv.x, vv = solid ? 0.5f : v.uv.y;
      gv.uv[0] = u0 + uu * uw;
      // Flips v: the picture's first row is stored at v0, and the mesh's v of 1 lands there.
      gv.uv[1] = v0 + (1 - vv) * vh;
      gv.rgba = PackColor(c);
      _vertices.push_back(gv);
    }
    ++_batches.back().quads;
    ++_quadCount;
  }
}

int CanvasDrawer::DrawQuads(unsigned framebuffer, const PixelRect& game) {
  int quadCount = _quadCount;
  if (quadCount == 0 || game.width <= 0 || game.height <= 0) return 0;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(game.x, game.y, game.width, game.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(game.x, game.y, game.width, game.height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: half-transparent over alpha 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program);
  glUniform1i(_texUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vao);
  // Binding the vertex array does not restore GL_ARRAY_BUFFER, which glBufferData below writes to.
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  int uploaded = -1;
  bool additive = false;
  for (const Batch& b : _batches) {
    if (b.additive != additive) {
      additive = b.additive;
      // A glow adds its colour and leaves the target's alpha as it was.
      if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    int chunk = b.firstQuad / kMaxQuadsPerUpload;
    // Batches come in quad order, so each chunk is uploaded once, just before its first batch.
    if (chunk != uploaded) {
      int first = chunk * kMaxQuadsPerUpload;
      int n = std::min(kMaxQuadsPerUpload, quadCount - first);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<size_t>(n) * 4 * sizeof(UiGpuVertex)),
                   &_vertices[static_cast<size_t>(first) * 4], GL_STREAM_DRAW);
      uploaded = chunk;
    }
    glBindTexture(GL_TEXTURE_2D, _pages[static_cast<size_t>(b.page)]);
    if (b.blend) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    // The indices count from the start of the chunk: a batch starting at quad 16500 is in chunk 1
    // at local quad 116, which is byte 116 * 6 * 2 = 1392 of the index buffer.
    int local = b.firstQuad - chunk * kMaxQuadsPerUpload;
    glDrawElements(GL_TRIANGLES, b.quads * 6, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(local) * 6 * sizeof(uint16_t)));
    ++_lastCalls;
  }
  glBindVertexArray(0);
  // Depth writes go back on because glClear honours the depth mask too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  _lastQuads = quadCount;
  return _lastCalls;
}

namespace {

/// True when `item` draws opaque colour over every pixel of a screen of `screen` pixels.
bool HidesScreen(const UiDrawItem& item, const Vector2& screen) {
  const Graphic* g = item.graphic;
  if (item.root->renderMode != RenderMode::ScreenSpaceOverlay || !item.rect || item.alpha < 1 || g->Tint().a < 1 ||
      !g->IsOpaque())
    return false;
  // An overlay canvas's world is the screen in pixels. Turned or sheared, it is not taken for a cover.
  const Matrix4& m = g->GetTransform().LocalToWorldMatrix();
  // With no turn or shear, two opposite corners describe the whole rectangle. A mirrored one still
  // passes, since the test below sorts the corners by min and max.
  if (std::abs(m[0][1]) > 1e-5f || std::abs(m[1][0]) > 1e-5f) return false;
  Vector3 corners[4];
  item.rect->GetLocalCorners(corners);
  Vector2 lo(m * Vector4(corners[0], 1.0f)), hi(m * Vector4(corners[2], 1.0f));
  constexpr float kSlack = 0.01f;  // pixels
  return std::min(lo.x, hi.x) <= kSlack && std::min(lo.y, hi.y) <= kSlack && std::max(lo.x, hi.x) >= screen.x - kSlack &&
         std::max(lo.y, hi.y) >= screen.y - kSlack;
}

}  // namespace

void CanvasDrawer::TakeItems() {
  Engine& engine = Engine::Current();
  // Whichever of HidesGame and DrawOverlay comes first in a frame does the work, and the other
  // sees the same list and cover.
  if (_itemsFrame == engine.GetTime().frameCount) return;
  _itemsFrame = engine.GetTime().frameCount;
  _items = _canvases ? _canvases->DrawItems() : std::vector<UiDrawItem>{};
  _cover = -1;
  Vector2 screen = Screen::Size();
  // Goes from the last drawn item back, so the first hit is the topmost cover and hides the most.
  // `i-- > 0` makes an empty list do nothing.
  for (int i = static_cast<int>(_items.size()); i-- > 0;) {
    bool hides = false;
    // `hides` starts false, so a test that ends early counts as no cover.
    engine.Guard(_items[static_cast<size_t>(i)].graphic, "the cover test",
                 [&] { hides = HidesScreen(_items[static_cast<size_t>(i)], screen); });
    if (hides) {
      _cover = i;
      break;
    }
  }
}

bool CanvasDrawer::HidesGame() {
  if (!_canvases) return false;
  TakeItems();
  return _cover >= 0;
}

int CanvasDrawer::DrawOverlay(unsigned framebuffer, Vector2Int drawable, const PixelRect& game) {
  // Comes before the early returns so that a frame without UI reports 0 quads and calls.
  BeginQuads();
  if (!_canvases) return 0;
  TakeItems();
  // Taken afresh next frame, even when the frame counter has not moved (a test drawing twice).
  _itemsFrame = -1;
  std::vector<UiDrawItem> items;
  // Moving the list into a local leaves no pointers to graphics in _items after the draw.
  items.swap(_items);
  // With the cover at index 3 of 5, items 0 to 2 go and the cover becomes the first item, which
  // the _opaque test below relies on.
  if (_cover > 0) items.erase(items.begin(), items.begin() + _cover);  // hidden under the cover
  if (items.empty() || game.width <= 0 || game.height <= 0) return 0;

  Vector2 screen = Screen::Size();
  // Both sizes are divided by below.
  if (screen.x <= 0 || screen.y <= 0) return 0;
  // Canvas pixels are the host's screen; the target may be drawn at another size.
  float toTarget = static_cast<float>(game.width) / screen.x;
  Engine& engine = Engine::Current();
  for (const UiDrawItem& item : items) {
    Graphic* g = item.graphic;
    const Transform& t = g->GetTransform();
    Matrix4 world = t.LocalToWorldMatrix();
    bool overlay = item.root->renderMode == RenderMode::ScreenSpaceOverlay;
    Matrix4 toClip(1.0f);
    float ppu = 1;
    if (overlay) {
      // Maps pixels to -1..1: on a 1080 wide screen, x = 0 gives -1, 540 gives 0 and 1080 gives 1.
      toClip = glm::translate(Matrix4(1.0f), Vector3(-1, -1, 0)) *
               glm::scale(Matrix4(1.0f), Vector3(2.0f / screen.x, 2.0f / screen.y, 0.0f)) * world;
      ppu = t.LossyScale().x * toTarget;
    } else {
      const Camera* cam = item.root->worldCamera ? item.root->worldCamera.Get() : Camera::Main().Get();
      // A world-space element without a camera is skipped; the others are still drawn.
      if (!cam) continue;
      toClip = cam->ProjectionMatrix() * cam->WorldToCameraMatrix() * world;
      RectTransform* rt = g->Rect();
      if (rt) {
        UiRect r = rt->Rect();
        Vector3 a = cam->WorldToScreenPoint(Vector3(world * Vector4(r.x, r.y, 0, 1)));
        Vector3 b = cam->WorldToScreenPoint(Vector3(world * Vector4(r.x + r.width, r.y, 0, 1)));
        // Measures the rectangle's bottom edge on screen: 200 units seen as 100 pixels give 0.5
        // pixels per unit. With an end behind the camera the projection is meaningless, so ppu
        // stays 1.
        if (a.z > 0 && b.z > 0 && r.width > 0) ppu = Distance(Vector3(a.x, a.y, 0), Vector3(b.x, b.y, 0)) / r.width * toTarget;
      }
    }
    // One mesh serves all the elements, so without this the quads of earlier ones would be added
    // again.
    _mesh.Clear();
    UiDrawContext ctx;
    // Keeps the density above zero for an element scaled down to nothing.
    ctx.pixelsPerUnit = std::max(ppu, 0.01f);
    engine.Guard(g, "drawing", [&] { g->Populate(_mesh, ctx); });
    // The cover needs no blending: it hides what is under it (and a software rasteriser saves the
    // read of every pixel under a full-screen picture).
    _opaque = &item == &items.front() && _cover >= 0;
    AddQuads(_mesh, toClip, g->Tint(), item.alpha, !overlay);
    _opaque = false;
  }
  (void)drawable;
  return DrawQuads(framebuffer, game);
}

}  // namespace engine
