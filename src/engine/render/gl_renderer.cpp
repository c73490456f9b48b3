/*
 * Draws the 3D picture with OpenGL ES 3: meshes, sky, sea, soft effects and sprites. Init builds
 * the shader programs and shared buffers and must succeed before anything is drawn. In a frame,
 * BeginFrame comes first, BeginScene opens the 3D part, BeginView sets the camera that the Draw
 * methods after it use, EndScene smooths the edges into the frame's framebuffer, and EndFrame
 * drops meshes long unused. Edges are smoothed by a multisampled target or by a blend around the
 * meshes' screen rectangles. Each Draw method sets the blend and depth writing it needs.
 */
#include "engine/render/gl_renderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/sea_surface.h"
#include "engine/render/shader.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Packs red into the lowest byte and alpha into the highest, so that on a little-endian machine
// the bytes lie in memory as r, g, b, a, the order the vertex attributes read. Channels are
// clamped to 0..1 and rounded: (1, 0.5, 0, 1) gives 255, 128, 0, 255, which is 0xFF0080FF.
uint32_t PackColor(const Color& c) {
  auto b = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

namespace {

// FragmentSource puts this block ahead of the shader bodies that use light or fog. uFog holds
// start, end and strength: with start 100 and end 300, a point 200 away is half fogged, and
// strength 0 turns fog off. The max keeps equal start and end from dividing by zero.
constexpr const char* kLighting = R"(
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uCamPos;
float FogAt(float d) { return uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0); }
float FogAmount(vec3 world) { return FogAt(distance(world, uCamPos)); }
)";

// Locations 0 to 3 advance with each vertex and 4 to 7, the columns of the world matrix, with each
// instance; the numbers must match the attributes that Upload sets. The inverse transpose keeps
// normals at right angles to the surface under unequal scaling. It changes their length, so the
// fragment shader normalizes them.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
uniform mat4 uViewProj;
uniform vec4 uBaseST;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = transpose(inverse(mat3(m))) * aNormal;
  vColor = aColor;
  vUv = aUv * uBaseST.xy + uBaseST.zw;
  gl_Position = uViewProj * w;
}
)";

// The normal is turned towards the viewer on back faces, so that double-sided meshes are lit on
// both sides. Ambient light goes from the ground colour (normal down) to the sky colour (normal
// up), and a wall gets half of each. uLit 0 leaves out sun, ambient and rim light, but emission
// and fog still apply.
constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uLit;
uniform sampler2D uBaseMap;
out vec4 oColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 base = vColor * uColor * texture(uBaseMap, vUv);
  vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
  float sun = max(dot(n, -uSunDir), 0.0);
  vec3 v = normalize(uCamPos - vWorld);
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.22;
  vec3 lit = base.rgb * (ambient + uSunColor * sun) + rim * uAmbSky;
  vec3 c = mix(base.rgb, lit, uLit) + uEmission;
  oColor = vec4(mix(c, uFogColor, FogAmount(vWorld)), base.a);
}
)";

// One triangle, twice the screen's width and height, covers the viewport without a seam and needs
// no vertex buffer, since the corners come from gl_VertexID. With z equal to w its depth is 1, the
// far plane, so it passes only where nothing nearer was drawn. The edge blend uses the same vertex
// shader.
constexpr const char* kSkyVertex = R"(#version 300 es
const vec2 kCorners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
void main() { gl_Position = vec4(kCorners[gl_VertexID], 1.0, 1.0); }
)";

// Each pixel is turned back into a world direction: its place in the viewport becomes -1..1, the
// inverse matrix finds the point on the far plane, and the camera's position is taken off. The
// viewport's origin has to be subtracted because gl_FragCoord counts from the framebuffer's
// corner. uSunSize 0 leaves out the glow as well as the disc.
constexpr const char* kSkyFragment = R"(
uniform mat4 uInvViewProj;
uniform vec4 uViewport;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform float uSunSize;
out vec4 oColor;
void main() {
  vec2 ndc = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw * 2.0 - 1.0;
  vec4 far = uInvViewProj * vec4(ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCamPos);
  float e = dir.y;
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(e, 0.0, 1.0), 0.6));
  // The fog takes over towards the horizon, so that the sea's far edge melts into the sky.
  sky = mix(uFogColor, sky, smoothstep(-0.005, 0.12, e));
  float s = max(dot(dir, -uSunDir), 0.0);
  if (uSunSize > 0.0) {
    float r = 0.0045 * uSunSize;
    float disc = smoothstep(1.0 - r * 1.4, 1.0 - r, s);
    sky += uSunColor * (pow(s, 10.0) * 0.16 + pow(s, 90.0) * 0.35) + vec3(1.0, 0.98, 0.9) * disc;
  }
  oColor = vec4(sky, 1.0);
}
)";

// The height is a sum of six sines; each kWaves entry holds a direction (x, y), a share of the
// wave length and a share of the height. With a length of 40 the first wave is 40 long and the
// last 7.6. The speed follows the rule for deep water, so longer waves run faster. Waves keep full
// height up to 35% of uWave.w from the camera and are flat beyond it. vHeight is taken before that
// calming, so the colours of the crests go on into the distance.
constexpr const char* kSeaVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform vec3 uOrigin;
uniform vec3 uCamPos;
uniform float uTime;
uniform vec4 uWave;
uniform vec3 uFlow;
out vec3 vWorld;
out float vHeight;
const vec4 kWaves[6] = vec4[6](vec4(0.94, 0.34, 1.00, 0.40), vec4(-0.45, 0.89, 0.71, 0.25), vec4(0.36, -0.93, 0.53, 0.16), vec4(-0.87, -0.49, 0.39, 0.10), vec4(0.70, 0.71, 0.27, 0.06), vec4(-0.17, 0.98, 0.19, 0.04));
void main() {
  vec3 p = vec3(aPos.x + uOrigin.x, uOrigin.y, aPos.z + uOrigin.z);
  float calm = 1.0 - smoothstep(uWave.w * 0.35, uWave.w, distance(p.xz, uCamPos.xz));
  float h = 0.0;
  vec2 q = p.xz - uFlow.xz * uTime;
  for (int i = 0; i < 6; ++i) {
    float len = max(0.5, uWave.y * kWaves[i].z);
    float k = 6.2831853 / len;
    float omega = sqrt(9.81 * k) * uWave.z;
    h += 0.5 * uWave.x * kWaves[i].w * sin(k * dot(kWaves[i].xy, q) - omega * uTime);
  }
  p.y += h * calm;
  vHeight = h / max(uWave.x * 0.5, 0.001);
  vWorld = p;
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// The normal comes from how the world position changes between neighbouring pixels, which gives
// each triangle one flat facet and needs no normals from the grid. Its sign depends on the
// triangle's direction on screen, so it is turned upwards. exp2(900 × log2(x)) is x to the 900th
// power; the 1e-6 keeps the logarithm off zero.
constexpr const char* kSeaFragment = R"(
in vec3 vWorld;
in float vHeight;
uniform vec3 uDeep;
uniform vec3 uCrest;
uniform vec3 uHorizon;
uniform float uGlint;
out vec4 oColor;
void main() {
  // Every pixel of most of the screen runs this: the distance to the camera is found once, and the
  // powers come from one logarithm (a software rasteriser pays for each on the CPU).
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (n.y < 0.0) n = -n;
  vec3 toCam = uCamPos - vWorld;
  float d = length(toCam);
  vec3 v = toCam / max(d, 0.0001);
  vec3 base = mix(uDeep, uCrest, smoothstep(-0.6, 1.0, vHeight));
  base = mix(base, vec3(0.93, 0.97, 1.0), smoothstep(0.72, 1.05, vHeight) * 0.55);  // foam on the crests
  float sun = max(dot(n, -uSunDir), 0.0);
  vec3 c = base * (uAmbSky * 0.85 + uSunColor * sun * 0.55);
  float f = 1.0 - max(dot(n, v), 0.0);
  float f2 = f * f;
  c = mix(c, uHorizon, f2 * f2 * f * 0.6);  // Fresnel, to the fifth power
  vec3 r = reflect(uSunDir, n);
  float lrv = log2(max(dot(r, v), 1e-6));
  // Glints: facets that tilt the sun into the eye flash, softened near the camera where they are big.
  float nearFade = smoothstep(60.0, 260.0, d);
  c += uSunColor * uGlint * (exp2(900.0 * lrv) * (0.2 + 0.9 * nearFade) + exp2(60.0 * lrv) * 0.06);
  oColor = vec4(mix(c, uFogColor, FogAt(d)), 1.0);
}
)";

// The corners arrive already placed in world space, so there is no model matrix. The sprite
// program shares this shader and reads the same aShape as texture coordinates.
constexpr const char* kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aShape;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vShape;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vShape = aShape;
  vColor = aColor;
  vWorld = aPos;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Draws a round spot in the quad: r is 0 at the centre and 1 where the circle touches the sides. A
// softness of 0.2 is solid up to 0.8 and gone at 1, so the quad's corners stay clear. An additive
// spot is multiplied by its alpha here, since its blend adds the colour as it is, and fog dims it
// towards black, because adding the fog's colour would brighten the picture.
constexpr const char* kEffectFragment = R"(
in vec3 vShape;
in vec4 vColor;
in vec3 vWorld;
uniform float uAdditive;
out vec4 oColor;
void main() {
  float r = length(vShape.xy * 2.0 - 1.0);
  float soft = max(vShape.z, 0.02);
  float a = vColor.a * (1.0 - smoothstep(1.0 - soft, 1.0, r));
  float fog = FogAmount(vWorld);
  if (uAdditive > 0.5) {
    oColor = vec4(vColor.rgb * a * (1.0 - fog), 1.0);
  } else {
    oColor = vec4(mix(vColor.rgb, uFogColor, fog), a);
  }
}
)";

// Treats fog and the two kinds of blending as the effect shader does, but takes colour and alpha
// from the picture, tinted by the corner colour.
constexpr const char* kSpriteFragment = R"(
in vec3 vShape;
in vec4 vColor;
in vec3 vWorld;
uniform float uAdditive;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
  vec4 t = texture(uTex, vShape.xy) * vColor;
  float fog = FogAmount(vWorld);
  if (uAdditive > 0.5) {
    oColor = vec4(t.rgb * t.a * (1.0 - fog), 1.0);
  } else {
    oColor = vec4(mix(t.rgb, uFogColor, fog), t.a);
  }
}
)";

// The edge blend: where the contrast around a pixel says an edge runs through it, the pixel is
// blended with samples taken along that edge, between the pixels, as far as the edge's slope asks.
// Flat regions (most of a sky or a sea) keep their pixel untouched.
constexpr const char* kEdgeBlendFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform ivec4 uBounds;
out vec4 oColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(ivec2 p) { return texelFetch(uScene, clamp(p, uBounds.xy, uBounds.zw), 0).rgb; }
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec3 m = At(p);
  float lm = Luma(m);
  float nw = Luma(At(p + ivec2(-1, 1)));
  float ne = Luma(At(p + ivec2(1, 1)));
  float sw = Luma(At(p + ivec2(-1, -1)));
  float se = Luma(At(p + ivec2(1, -1)));
  float lo = min(lm, min(min(nw, ne), min(sw, se)));
  float hi = max(lm, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.04, hi * 0.125)) {
    oColor = vec4(m, 1.0);
    return;
  }
  // Along the edge: across the contrast's gradient.
  vec2 dir = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
  float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
  vec2 uv = gl_FragCoord.xy * uTexel;
  vec3 inner = 0.5 * (texture(uScene, uv - dir * 0.1667).rgb + texture(uScene, uv + dir * 0.1667).rgb);
  vec3 outer = inner * 0.5 + 0.25 * (texture(uScene, uv - dir * 0.5).rgb + texture(uScene, uv + dir * 0.5).rgb);
  float lo2 = Luma(outer);
  oColor = vec4(lo2 < lo || lo2 > hi ? inner : outer, 1.0);
}
)";

// Returns 0 and puts the GL log into `error` when the source does not compile; on success `error`
// is left as it was and the caller owns the shader.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// The version line has to be the very first of a shader, and fragment shaders have no default
// precision for floats, so both go ahead of the shared uniforms. A body passed in here must not
// have a version line of its own.
std::string FragmentSource(const char* body) {
  return std::string("#version 300 es\nprecision highp float;\n") + kLighting + body;
}

}  // namespace

// Looks for the names of renderers that run on the CPU, in lower case and anywhere in the text, so
// that "llvmpipe (LLVM, 256 bits)" matches. There several samples per pixel cost too much, so the
// edge blend is chosen; an unknown or empty name gets multisampling.
Antialiasing PreferredAntialiasing(const std::string& glRenderer) {
  std::string name;
  for (char c : glRenderer) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
    if (name.find(software) != std::string::npos) return Antialiasing::EdgeBlend;
  return Antialiasing::Multisample;
}

// A linked program with its uniform locations looked up once. frameSet is the view serial whose
// shared uniforms it holds, or -1 before the first. It has no destructor that frees the GL
// program: GlRenderer::Free does that.
struct GlRenderer::Program {
  GLuint id = 0;
  std::map<std::string, GLint> uniforms;
  int64_t frameSet = -1;

  GLint U(const char* name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    GLint loc = glGetUniformLocation(id, name);
    // A name the program does not use is kept too, as -1. GL ignores a value sent to -1, which is
    // why SetFrameUniforms can send one list to programs that each use only part of it.
    uniforms[name] = loc;
    return loc;
  }
  // The Set calls write to the program in use, so glUseProgram (through SetFrameUniforms) has to
  // come before them.
  void Set(const char* name, float v) { glUniform1f(U(name), v); }
  void Set(const char* name, const Vector3& v) { glUniform3f(U(name), v.x, v.y, v.z); }
  void Set(const char* name, const Vector4& v) { glUniform4f(U(name), v.x, v.y, v.z, v.w); }
  // Sends three floats and drops the alpha; a shader that needs the alpha gets its four floats
  // through glUniform4f, as DrawMesh does for uColor.
  void Set(const char* name, const Color& c) { glUniform3f(U(name), c.r, c.g, c.b); }
  void Set(const char* name, const Matrix4& m) { glUniformMatrix4fv(U(name), 1, GL_FALSE, glm::value_ptr(m)); }

  // Compiles both shaders and links them. On failure it returns null, with `error` naming the
  // program (`what`) and the stage, and leaves no GL object behind.
  static std::unique_ptr<Program> Make(const std::string& vs, const std::string& fs, std::string& error,
                                       const char* what) {
    std::string e;
    GLuint v = Compile(GL_VERTEX_SHADER, vs, e);
    if (!v) {
      error = std::string(what) + " vertex shader: " + e;
      return nullptr;
    }
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, e);
    if (!f) {
      glDeleteShader(v);
      error = std::string(what) + " fragment shader: " + e;
      return nullptr;
    }
    auto p = std::make_unique<Program>();
    p->id = glCreateProgram();
    glAttachShader(p->id, v);
    glAttachShader(p->id, f);
    glLinkProgram(p->id);
    // GL only marks an attached shader for deletion, so the program keeps both until it is deleted
    // itself.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p->id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetProgramInfoLog(p->id, sizeof log - 1, nullptr, log);
      error = std::string(what) + " program: " + log;
      glDeleteProgram(p->id);
      return nullptr;
    }
    return p;
  }
};

// Constructor and destructor stand below Program because the smart pointers to it need the whole
// type to delete it.
GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() { Free(); }

// Gives back every GL object the renderer holds, so its GL context must still be current, also
// when the destructor calls it.
void GlRenderer::Free() {
  for (auto& [id, m] : _meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  _meshes.clear();
  // A sprite that could not be loaded is stored as _white, so that name can be deleted here and
  // again below; GL ignores names it no longer knows.
  for (auto& [key, t] : _textures) glDeleteTextures(1, &t);
  _textures.clear();
  for (auto* p : {&_mesh, &_sky, &_sea, &_effect, &_sprite, &_edgeBlend})
    if (*p) glDeleteProgram((*p)->id);
  FreeSceneTarget();
  if (_white) glDeleteTextures(1, &_white);
  if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
  if (_effectVbo) glDeleteBuffers(1, &_effectVbo);
  if (_quadIndices) glDeleteBuffers(1, &_quadIndices);
  if (_effectVao) glDeleteVertexArrays(1, &_effectVao);
  if (_skyVao) glDeleteVertexArrays(1, &_skyVao);
  _white = _instanceBuffer = _effectVbo = _quadIndices = _effectVao = _skyVao = 0;
  _ready = false;
}

// Each program is built only when the one before it was, so `error` keeps the message of the first
// failure and a null _edgeBlend stands for any of them. The buffers are made only after all six
// programs exist.
bool GlRenderer::Init(std::string& error) {
  _mesh = Program::Make(kMeshVertex, FragmentSource(kMeshFragment), error, "mesh");
  if (_mesh) _sky = Program::Make(kSkyVertex, FragmentSource(kSkyFragment), error, "sky");
  if (_sky) _sea = Program::Make(kSeaVertex, FragmentSource(kSeaFragment), error, "sea");
  if (_sea) _effect = Program::Make(kEffectVertex, FragmentSource(kEffectFragment), error, "effect");
  if (_effect) _sprite = Program::Make(kEffectVertex, FragmentSource(kSpriteFragment), error, "sprite");
  if (_sprite) _edgeBlend = Program::Make(kSkyVertex, kEdgeBlendFragment, error, "edge blend");
  if (!_edgeBlend) return false;
  if (const GLubyte* name = glGetString(GL_RENDERER)) _rendererName = reinterpret_cast<const char*>(name);

  // One white pixel stands in where a mesh has no picture: the shader multiplies by it and the
  // colour stays as it is, so no second program without a texture is needed.
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  const uint32_t white = 0xFFFFFFFFu;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  // The default filter expects mipmaps; without this the texture would count as incomplete and
  // would not read as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenBuffers(1, &_instanceBuffer);
  // Has no attributes on purpose: the sky and edge blend triangles make their own corners, and
  // binding it keeps them clear of the arrays of a mesh.
  glGenVertexArrays(1, &_skyVao);

  // Effects: one streaming buffer of corners and one index list for as many quads as fit 16 bits.
  glGenVertexArrays(1, &_effectVao);
  glBindVertexArray(_effectVao);
  glGenBuffers(1, &_effectVbo);
  glBindBuffer(GL_ARRAY_BUFFER, _effectVbo);
  auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(1);
  // Three floats are read from uv onwards, so the softness, aShape.z in the shader, must directly
  // follow the two coordinates in EffectVertex.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, rgba)));
  std::vector<uint16_t> idx;
  // 16384 quads of four corners make 65536 corners, whose last index, 65535, is the largest that
  // 16 bits hold. Quad 1 gives 4, 5, 6 and 4, 6, 7, so the corners must be listed in order around
  // the quad.
  for (uint16_t q = 0; q < 16384; ++q) {
    auto b = static_cast<uint16_t>(q * 4);
    idx.insert(idx.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                           static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
  }
  glGenBuffers(1, &_quadIndices);
  // The vertex array remembers this binding. It must be made while _effectVao is bound, and the
  // draws then need not bind the indices again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  _ready = true;
  return true;
}

// Starts a frame on the given framebuffer and sets the counters back. `covered` says that
// something will paint over the whole game area, so its colour and depth need no clearing.
void GlRenderer::BeginFrame(unsigned framebuffer, Vector2Int drawable, const PixelRect& game, bool covered) {
  ++_frame;
  _drawCalls = 0;
  _triangles = 0;
  _frameBuffer = framebuffer;
  _drawable = drawable;
  _game = game;
  _inTarget = false;
  _inScene = false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // A scissor or a write mask left over from earlier drawing would limit the clears below, so they
  // are reset first.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable.x, drawable.y);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  // True when the game does not fill the window: a game 1440 wide at x 240 in a window of 1920
  // leaves a bar on each side.
  bool bars = game.x > 0 || game.y > 0 || game.width < drawable.x || game.height < drawable.y;
  if (!covered) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  else if (bars) glClear(GL_COLOR_BUFFER_BIT);  // the bars stay black; the cover paints the rest
  // Triangles that run clockwise on screen are the front ones, the reverse of GL's default; the
  // meshes' index order depends on it.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
}

// Frees what either way of smoothing keeps, the multisampled target and the edge blend's copy, and
// zeroes the names and sizes so that the next use builds them anew.
void GlRenderer::FreeSceneTarget() {
  if (_target.fbo) glDeleteFramebuffers(1, &_target.fbo);
  if (_target.depth) glDeleteRenderbuffers(1, &_target.depth);
  if (_target.color) glDeleteRenderbuffers(1, &_target.color);
  _target = {};
  if (_edgeCopy) glDeleteTextures(1, &_edgeCopy);
  _edgeCopy = 0;
  _edgeCopySize = {0, 0};
}

// Makes sure that a multisampled target of the window's size is there, building it again when the
// size has changed. Returns false when the scene must go straight into the frame's framebuffer.
bool GlRenderer::EnsureSceneTarget() {
  if (_target.fbo && _target.size == _drawable) return true;
  FreeSceneTarget();
  // A window without area only skips the target for now; it does not count as a failure, so the
  // choice of multisampling stays.
  if (_drawable.x <= 0 || _drawable.y <= 0) return false;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Four samples where GL offers them, fewer where it does not: a limit of 2 gives 2, while 1 or 0
  // would smooth nothing and counts as a failure.
  int samples = std::min(4, static_cast<int>(most));
  bool complete = samples >= 2;
  if (complete) {
    _target.size = _drawable;
    glGenFramebuffers(1, &_target.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _target.fbo);
    glGenRenderbuffers(1, &_target.color);
    glBindRenderbuffer(GL_RENDERBUFFER, _target.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _drawable.x, _drawable.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _target.color);
    glGenRenderbuffers(1, &_target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _target.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, _drawable.x, _drawable.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _target.depth);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The check needed the new target bound; the frame's own framebuffer is put back, so that on
    // failure the scene is drawn into it.
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
  }
  if (!complete) {
    Log::Warning("This GL cannot draw the 3D multisampled; it is smoothed with the edge blend instead");
    FreeSceneTarget();
    // Changing the mode stops later scenes from trying again and logging again. BeginScene has
    // already set _inScene, so NoteEdges collects rectangles for the blend within this same frame.
    _antialiasing = Antialiasing::EdgeBlend;
  }
  return complete;
}

// Opens the 3D part of the frame. With multisampling, the drawing goes into the target until
// EndScene; otherwise it goes straight into the frame's framebuffer. BeginFrame must have set
// _drawable and _game before.
void GlRenderer::BeginScene() {
  _edgeRects.clear();
  _inScene = true;
  if (_antialiasing != Antialiasing::Multisample || !EnsureSceneTarget()) return;
  _inTarget = true;
  glBindFramebuffer(GL_FRAMEBUFFER, _target.fbo);
  // What no camera covers stays black, as in the frame itself.
  glEnable(GL_SCISSOR_TEST);
  // Clearing obeys the scissor, so only the game's area is cleared, the same area that EndScene
  // copies out.
  glScissor(_game.x, _game.y, _game.width, _game.height);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Records the screen rectangle that a drawn mesh may cover, for the edge blend in EndScene. The
// eight corners of its box are projected to pixels, and the rectangle around them is cut to the
// viewport.
void GlRenderer::NoteEdges(const Bounds& local, const Matrix4& world) {
  if (!_inScene || _antialiasing != Antialiasing::EdgeBlend || local.IsEmpty()) return;
  const PixelRect& v = _view.viewport;
  Matrix4 m = _viewProj * world;
  Vector2 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the side on each axis: i = 5 is binary 101, which gives +x, -y,
    // +z.
    Vector3 corner = local.center + local.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    Vector4 c = m * Vector4(corner, 1.0f);
    if (c.w <= 1e-4f) {  // reaches behind the camera: its edges may be anywhere on screen
      lo = {static_cast<float>(v.x), static_cast<float>(v.y)};
      hi = {static_cast<float>(v.x + v.width), static_cast<float>(v.y + v.height)};
      break;
    }
    Vector2 ndc(c.x / c.w, c.y / c.w);
    // From -1..1 to pixels: in a viewport at x 100 and 800 wide, 0.5 becomes 100 + 0.75 × 800 =
    // 700.
    Vector2 px(static_cast<float>(v.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(v.width),
               static_cast<float>(v.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(v.height));
    lo = glm::min(lo, px);
    hi = glm::max(hi, px);
  }
  // Rounded outwards, so that pixels covered in part are included. A box wholly off screen ends up
  // with no width or height and is not recorded.
  int x0 = std::max(v.x, static_cast<int>(std::floor(lo.x))), y0 = std::max(v.y, static_cast<int>(std::floor(lo.y)));
  int x1 = std::min(v.x + v.width, static_cast<int>(std::ceil(hi.x))), y1 = std::min(v.y + v.height, static_cast<int>(std::ceil(hi.y)));
  if (x1 > x0 && y1 > y0) _edgeRects.push_back({x0, y0, x1 - x0, y1 - y0});
}

// Brings the finished scene into the frame's framebuffer with its edges smoothed: a multisampled
// target is resolved by a blit, otherwise the recorded rectangles are blended in place.
void GlRenderer::EndScene() {
  _inScene = false;
  const PixelRect& g = _game;
  if (_inTarget) {
    _inTarget = false;
    // A blit obeys the scissor too, and the last view's would cut the picture down to its own
    // viewport.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frameBuffer);
    // Averages the samples of each pixel. For a multisampled source, GL ES asks for the same
    // rectangle on both sides, so nothing can be moved or scaled here.
    glBlitFramebuffer(g.x, g.y, g.x + g.width, g.y + g.height, g.x, g.y, g.x + g.width, g.y + g.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    return;
  }
  if (_antialiasing != Antialiasing::EdgeBlend || _edgeRects.empty()) return;
  // Only around the meshes: the sky, the sea and the soft effects have no hard edges to smooth. The
  // regions are copied with the margin that the blend reads beyond them, then blended back in place.
  constexpr int kReach = 9;  // pixels the blend reads around the one it writes
  std::vector<PixelRect> regions;
  for (PixelRect r : _edgeRects) {
    // A rectangle from 100 to 150 grows to 91 to 159, less what lies outside the game's area.
    int x0 = std::max(g.x, r.x - kReach), y0 = std::max(g.y, r.y - kReach);
    int x1 = std::min(g.x + g.width, r.x + r.width + kReach), y1 = std::min(g.y + g.height, r.y + r.height + kReach);
    if (x1 > x0 && y1 > y0) regions.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  // Two regions become one where that blends no more pixels than the two would (they overlap
  // much); others stay apart, and where they overlap a little the blend writes the same pixels
  // twice. At most a couple of dozen regions a frame.
  auto area = [](const PixelRect& r) { return static_cast<int64_t>(r.width) * r.height; };
  auto unite = [](const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
  };
  constexpr size_t kMostRegions = 24;
  // Each round finds the pair whose union adds the least area. Two squares of 100 shifted by 20
  // unite to 12000 pixels against 20000, so they merge; shifted by 150 they would take 25000 and
  // stay apart, unless there are more than 24 regions. Each merge removes one region, so the loop
  // ends.
  for (;;) {
    size_t bi = 0, bj = 0;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < regions.size(); ++i)
      for (size_t j = i + 1; j < regions.size(); ++j) {
        int64_t added = area(unite(regions[i], regions[j])) - area(regions[i]) - area(regions[j]);
        if (added < best) best = added, bi = i, bj = j;
      }
    // `best` keeps its starting value when fewer than two regions are left, as there was no pair
    // to measure.
    if (best == INT64_MAX || (best > 0 && regions.size() <= kMostRegions)) break;
    regions[bi] = unite(regions[bi], regions[bj]);
    // bj is the larger index, so erasing it does not move the region at bi that has just been
    // widened.
    regions.erase(regions.begin() + static_cast<long>(bj));
  }
  // The copy is as large as the window, so a pixel has the same place in both and the shader needs
  // no offset. It is rebuilt only when the window's size changes.
  if (!_edgeCopy || _edgeCopySize != _drawable) {
    if (_edgeCopy) glDeleteTextures(1, &_edgeCopy);
    glGenTextures(1, &_edgeCopy);
    glBindTexture(GL_TEXTURE_2D, _edgeCopy);
    // RGB: a copy may come from a framebuffer without alpha (a window's).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, _drawable.x, _drawable.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    // The blend samples between pixels along the edge, so it relies on linear filtering; there are
    // no mipmaps to choose from.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _edgeCopySize = _drawable;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_SCISSOR_TEST);
  Program& p = *_edgeBlend;
  glUseProgram(p.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _edgeCopy);
  glUniform1i(p.U("uScene"), 0);
  glUniform2f(p.U("uTexel"), 1.0f / static_cast<float>(_drawable.x), 1.0f / static_cast<float>(_drawable.y));
  glBindVertexArray(_skyVao);
  // One copy for all the regions: a software rasteriser finishes the scene before any copy, and once
  // is enough; every region then reads the scene as drawn, not as another region left it.
  if (regions.empty()) return;
  PixelRect all = regions.front();
  for (const PixelRect& c : regions) all = unite(all, c);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, all.x, all.y, all.x, all.y, all.width, all.height);
  // The bounds are the last pixels that may be read, not one past them, hence the -1; outside them
  // the texture holds nothing from this frame.
  glUniform4i(p.U("uBounds"), all.x, all.y, all.x + all.width - 1, all.y + all.height - 1);
  for (const PixelRect& c : regions) {
    // Written inside the margin: there every pixel has the neighbours it reads.
    int x0 = c.x == g.x ? c.x : c.x + kReach - 1, y0 = c.y == g.y ? c.y : c.y + kReach - 1;
    // The region from 91 to 159 is written from 99 to 151, one pixel more on each side than the
    // mesh's own 100 to 150. A side that lies on the game's edge is written right up to it, since
    // the shader clamps its reads there.
    int x1 = c.x + c.width == g.x + g.width ? c.x + c.width : c.x + c.width - kReach + 1;
    int y1 = c.y + c.height == g.y + g.height ? c.y + c.height : c.y + c.height - kReach + 1;
    if (x1 <= x0 || y1 <= y0) continue;
    // The triangle fills whatever the viewport is, so this limits it to the region; gl_FragCoord
    // still counts from the framebuffer's corner and finds the right pixel in the copy.
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Makes `view` the one that the Draw calls after it use, and limits drawing to its viewport.
void GlRenderer::BeginView(const GlView& view, CameraClearFlags flags, const Color& background) {
  _view = view;
  _viewProj = view.projection * view.view;
  const PixelRect& r = view.viewport;
  glViewport(r.x, r.y, r.width, r.height);
  // The viewport does not limit a clear, only the scissor does; without it a small camera would
  // wipe the picture of the others.
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x, r.y, r.width, r.height);
  // A depth clear does nothing while depth writing is off, so it is switched on first.
  glDepthMask(GL_TRUE);
  switch (flags) {
    // Colour is left alone because the sky is going to paint every pixel that stays open.
    case CameraClearFlags::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor:
      glClearColor(background.r, background.g, background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    // Keeps the picture drawn so far and forgets its depth, so that this camera draws over it.
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  // A new serial tells every program that its shared uniforms are out of date.
  ++_viewSerial;
}

// Makes the program current and sends the values that are the same for a whole view, once for each
// program and view. Uniforms stay with their program, so of three meshes drawn in a row the first
// sends them all and the other two only switch programs. A Draw method calls this before it sets
// values of its own.
void GlRenderer::SetFrameUniforms(Program& p) {
  glUseProgram(p.id);
  if (p.frameSet == _viewSerial) return;
  p.frameSet = _viewSerial;
  const RenderSettingsState& s = _view.settings;
  p.Set("uViewProj", _view.projection * _view.view);
  p.Set("uSunDir", Normalized(_view.sunDirection));
  p.Set("uSunColor", _view.sunColor);
  p.Set("uAmbSky", s.ambientSky);
  p.Set("uAmbGround", s.ambientGround);
  p.Set("uFogColor", s.fogColor);
  p.Set("uFog", Vector3(s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f));
  p.Set("uCamPos", _view.cameraPosition);
}

// Returns the mesh's GPU buffers, filling them when the mesh is new or its version has changed, or
// null when it has no triangles. A change to a mesh that leaves its version alone therefore does
// not reach the screen.
GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh& mesh) {
  GpuMesh& g = _meshes[mesh.Id()];
  // Stamped before any return, so that EndFrame counts the mesh as in use.
  g.lastUsed = _frame;
  if (g.vao && g.version == mesh.Version()) return g.indexCount > 0 ? &g : nullptr;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.version = mesh.Version();
  // One vertex as the GPU reads it: 24 bytes of position and normal, 4 of colour and 8 of texture
  // coordinates, 36 in all. The attribute offsets below are taken from it.
  struct V {
    float p[3], n[3];
    uint32_t c;
    float uv[2];
  };
  std::vector<V> verts(mesh.vertices.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    const Vector3& p = mesh.vertices[i];
    // Normals, texture coordinates and colours may be shorter than the positions; what is missing
    // becomes up, (0, 0) and white.
    Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3::up;
    Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
    verts[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, PackColor(i < mesh.colors.size() ? mesh.colors[i] : Color::White()),
                {uv.x, uv.y}};
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(V)), verts.data(), GL_STATIC_DRAW);
  auto stride = static_cast<GLsizei>(sizeof(V));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, p)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, n)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(V, c)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, uv)));
  // An attribute remembers the buffer bound when it is set, so the instance buffer is bound here,
  // after the mesh's own attributes. All meshes share it: DrawMesh refills the same buffer object
  // and the vertex arrays go on pointing to it.
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (int i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(4 + i));
    // An attribute holds at most four floats, so the matrix goes in as four columns, at bytes 0,
    // 16, 32 and 48.
    glVertexAttribPointer(static_cast<GLuint>(4 + i), 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                          reinterpret_cast<void*>(sizeof(Vector4) * static_cast<size_t>(i)));
    // Moves on once per instance and not once per vertex, so that all vertices of one copy share
    // its matrix.
    glVertexAttribDivisor(static_cast<GLuint>(4 + i), 1);
  }
  // The vertex array records the index buffer, so this has to come before it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
               mesh.triangles.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  g.indexCount = static_cast<int>(mesh.triangles.size());
  return g.indexCount > 0 ? &g : nullptr;
}

// Returns the texture of an SVG sprite drawn `pixels` high, loading it at the first call for that
// name and size. An empty name gives the white pixel.
unsigned GlRenderer::Texture(const std::string& sprite, int pixels) {
  if (sprite.empty()) return _white;
  // Clamped before the key is made, so that requests for 3000 and 5000 share the one texture of
  // 2048.
  pixels = Clamp(pixels, 4, 2048);
  auto key = std::make_pair(sprite, pixels);
  auto it = _textures.find(key);
  if (it != _textures.end()) return it->second;
  unsigned tex = _white;
  Engine* engine = Engine::CurrentOrNull();
  auto text = engine ? engine->GetContent().ReadText("sprites/" + sprite + ".svg") : std::nullopt;
  SDL_Surface* raw = nullptr;
  if (text) {
    // The stream reads the text where it lies, so `text` must live until the picture has been
    // decoded.
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    // Width 0 lets the picture keep its proportions at the given height.
    raw = rw ? IMG_LoadSizedSVG_RW(rw, 0, pixels) : nullptr;
    if (rw) SDL_RWclose(rw);
  }
  // On a little-endian machine this format lies in memory as r, g, b, a, which is what GL_RGBA
  // with bytes expects.
  SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows go bottom up in GL: flip, so that the picture's top is at v = 1.
    std::vector<uint8_t> flipped(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    // Copied row by row, as a surface may pad its rows (pitch). In a picture 64 high, row 0 of the
    // result takes row 63.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&flipped[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                  static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->h - 1 - y) * static_cast<size_t>(rgba->pitch),
                  static_cast<size_t>(rgba->w) * 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeats, so that a base map scaled by uBaseST to beyond 1 tiles across the mesh.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    tex = t;
  } else {
    Log::Error("The sprite `" + sprite + "` cannot be drawn: " +
               (text ? std::string("content/sprites/") + sprite + ".svg is not a readable SVG (" + SDL_GetError() + ")"
                     : std::string("content/sprites/") + sprite + ".svg does not exist"));
  }
  if (rgba) SDL_FreeSurface(rgba);
  if (raw) SDL_FreeSurface(raw);
  // A failure is stored as well, as white, so that a missing sprite is read and logged once for
  // each size and not in every frame.
  _textures[key] = tex;
  return tex;
}

// Draws all copies of a mesh with one instanced call, one copy for each matrix. Without a material
// it is white, opaque, lit and single-sided.
void GlRenderer::DrawMesh(const Mesh& mesh, const std::vector<Matrix4>& worlds, const Material* material,
                          const MaterialPropertyBlock* block) {
  if (worlds.empty()) return;
  GpuMesh* g = Upload(mesh);
  if (!g) return;
  Program& p = *_mesh;
  SetFrameUniforms(p);
  Color color = material ? material->color : Color::White();
  Color emission = material ? material->emission : Color::Black();
  Vector4 st = material ? material->baseMapST : Vector4(1, 1, 0, 0);
  bool transparent = material && material->transparent;
  bool doubleSided = material && material->doubleSided;
  // Values in the block win over the material's, so one object can differ without a material of
  // its own. Of the two colour names the base colour is asked first, and the other only when it is
  // not set.
  if (block && !block->IsEmpty()) {
    Vector4 v;
    if (block->TryGet(Shader::BaseColorId(), v) || block->TryGet(Shader::ColorId(), v)) color = {v.x, v.y, v.z, v.w};
    if (block->TryGet(Shader::EmissionColorId(), v)) emission = {v.x, v.y, v.z, v.w};
    if (block->TryGet(Shader::BaseMapStId(), v)) st = v;
  }
  glUniform4f(p.U("uColor"), color.r, color.g, color.b, color.a);
  p.Set("uEmission", emission);
  p.Set("uBaseST", st);
  p.Set("uLit", material && material->shader == MaterialShader::Unlit ? 0.0f : 1.0f);
  glActiveTexture(GL_TEXTURE0);
  // Texture() may bind a new texture while it loads one, but it runs before this call binds the
  // result, so the right one ends up bound.
  glBindTexture(GL_TEXTURE_2D, material ? Texture(material->baseMap, 256) : _white);
  glUniform1i(p.U("uBaseMap"), 0);
  if (doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Transparent meshes are tested against depth but do not write it, so they do not hide what is
  // drawn behind them later. An opaque mesh drawn after them would paint over them, so they belong
  // after the opaque ones.
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  for (const Matrix4& world : worlds) NoteEdges(mesh.GetBounds(), world);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Gives the buffer new storage for each draw, so that GL need not wait for an earlier draw that
  // still reads the old matrices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(worlds.size() * sizeof(Matrix4)), worlds.data(), GL_STREAM_DRAW);
  glBindVertexArray(g->vao);
  glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(worlds.size()));
  glBindVertexArray(0);
  ++_drawCalls;
  // 36 indices are 12 triangles; five copies count as 60.
  _triangles += g->indexCount / 3 * static_cast<int>(worlds.size());
}

// Fills what the meshes have left open. Drawn after the opaque things, it shades only the pixels
// that stay visible.
void GlRenderer::DrawSky() {
  Program& p = *_sky;
  SetFrameUniforms(p);
  p.Set("uInvViewProj", glm::inverse(_view.projection * _view.view));
  const PixelRect& r = _view.viewport;
  p.Set("uViewport", Vector4(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                             static_cast<float>(r.height)));
  p.Set("uZenith", _view.zenith);
  p.Set("uHorizon", _view.horizon);
  // A black sun is treated as no sun: size 0 makes the shader skip both disc and glow.
  p.Set("uSunSize", _view.sunColor == Color::Black() ? 0.0f : _view.settings.sunSize);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // The sky's depth equals the cleared depth of 1, so "less" would reject it everywhere; "less or
  // equal" lets it through.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(_skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++_drawCalls;
  _triangles += 1;
}

// Draws the sea as one grid that travels with the camera. The waves are computed in the vertex
// shader from world positions, so the mesh itself never changes.
void GlRenderer::DrawSea(const SeaSurface& sea, const Mesh& grid) {
  GpuMesh* g = Upload(grid);
  if (!g) return;
  Program& p = *_sea;
  SetFrameUniforms(p);
  float snap = SeaSurface::kCellSize * 2;
  Vector3 cam = _view.cameraPosition;
  float level = sea.GetTransform().Position().y;
  // The grid moves only in steps of two cells, so its vertices land on the same world points again
  // and the waves do not swim as the camera moves. With a step of 8, a camera at x 23 puts the
  // grid at 16, and one at -3 puts it at -8.
  Vector3 origin(std::floor(cam.x / snap) * snap, level, std::floor(cam.z / snap) * snap);
  p.Set("uOrigin", origin);
  p.Set("uTime", _view.time);
  // At least 1, so that the shader's fade from waves to calm has a width; smoothstep is undefined
  // between equal edges.
  p.Set("uWave", Vector4(sea.waveHeight, sea.waveLength, sea.waveSpeed, std::max(sea.calmDistance, 1.0f)));
  p.Set("uFlow", sea.flow);
  p.Set("uDeep", sea.deepColor);
  p.Set("uCrest", sea.crestColor);
  p.Set("uHorizon", _view.horizon);
  p.Set("uGlint", sea.glint);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // The grid's one instance: the shader places it, so the matrix is the identity.
  Matrix4 identity(1.0f);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(Matrix4), &identity, GL_STREAM_DRAW);
  glBindVertexArray(g->vao);
  // Only the blocks in view, each run of neighbouring ones in one draw: the camera sees a part of the
  // grid around it, and shading the rest's waves cost the frame more than drawing what is seen.
  Frustum frustum(_viewProj);
  // The boxes must hold the highest crest and the lowest trough, or a block whose waves still show
  // would be left out.
  float reach = sea.WaveReach() + 0.01f;
  const auto& blocks = SeaSurface::GridBlocks();
  int first = -1, count = 0;
  // Draws the run gathered so far and empties it; with nothing gathered it does nothing, so it can
  // be called at every break.
  auto flush = [&] {
    if (count == 0) return;
    // GL takes the start as a byte offset dressed as a pointer: index 96 is byte 384.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
    ++_drawCalls;
    _triangles += count / 3;
    count = 0;
  };
  for (const SeaSurface::GridBlock& b : blocks) {
    // Blocks are flat, so the y of their corners is the world's z.
    Bounds box = Bounds::FromMinMax({origin.x + b.min.x, origin.y - reach, origin.z + b.min.y},
                                    {origin.x + b.max.x, origin.y + reach, origin.z + b.max.y});
    if (!frustum.Sees(box)) {
      flush();
      continue;
    }
    // Runs join only when the indices go on without a gap: blocks at 0 and 96 with 96 indices each
    // become one draw of 192.
    if (count > 0 && first + count == b.firstIndex) {
      count += b.indexCount;
    } else {
      flush();
      first = b.firstIndex;
      count = b.indexCount;
    }
  }
  // The last run has no break after it and would be lost without this.
  flush();
  glBindVertexArray(0);
}

// Draws soft spots, four corners to each. Corners left over after the last whole quad are dropped,
// and fewer than four draw nothing.
void GlRenderer::DrawEffects(const std::vector<EffectVertex>& corners, bool additive) {
  if (corners.size() < 4) return;
  Program& p = *_effect;
  SetFrameUniforms(p);
  p.Set("uAdditive", additive ? 1.0f : 0.0f);
  glEnable(GL_BLEND);
  // The shader has already multiplied by alpha, so colours are simply added; their order then
  // makes no difference, unlike in the other blend, where the far ones must come first.
  if (additive) glBlendFunc(GL_ONE, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Without this the clear corners of one quad would cut holes into the quads behind it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(_effectVao);
  glBindBuffer(GL_ARRAY_BUFFER, _effectVbo);
  size_t quads = corners.size() / 4;
  // The index list covers 16384 quads, so more are sent in turns: 20000 become 16384 and 3616.
  // Each turn is loaded at the buffer's start, because the indices begin at 0 again.
  for (size_t first = 0; first < quads; first += 16384) {
    size_t n = std::min<size_t>(16384, quads - first);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 4 * sizeof(EffectVertex)), &corners[first * 4], GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _triangles += static_cast<int>(n * 2);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Draws one picture on a quad. It borrows the effects' vertex array, buffer and index list, of
// which it uses the first six, so `corners` must hold four entries in the same order around the
// quad.
void GlRenderer::DrawSprite(const std::string& sprite, int pixels, const EffectVertex corners[4], bool additive) {
  Program& p = *_sprite;
  SetFrameUniforms(p);
  p.Set("uAdditive", additive ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Texture(sprite, pixels));
  glUniform1i(p.U("uTex"), 0);
  glEnable(GL_BLEND);
  if (additive) glBlendFunc(GL_ONE, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(_effectVao);
  glBindBuffer(GL_ARRAY_BUFFER, _effectVbo);
  glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(EffectVertex), corners, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++_drawCalls;
  _triangles += 2;
}

// Leaves scissor, blending and depth writing in a plain state for whatever draws next.
void GlRenderer::EndFrame() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Meshes that nothing drew for ten seconds' worth of frames give their buffers back.
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    // Only the GPU's copy is dropped. If the mesh is drawn again, Upload finds no entry and fills
    // new buffers.
    if (_frame - it->second.lastUsed > 600) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = _meshes.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
