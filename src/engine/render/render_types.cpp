// Registers the drawing's component, asset and enum types, so that content can name them.

#include "engine/base/types.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/cloud_field.h"
#include "engine/render/flight_loop.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sea_surface.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

// Each enum entry pairs a text with its enumerator by hand, so a new enumerator needs its own
// entry here, and renaming one in C++ leaves the text as it is. Each type is registered together
// with the base it derives from.
void RegisterRenderTypes() {
  Enums::Register<MaterialShader>(
      {{"Lit", MaterialShader::Lit}, {"Unlit", MaterialShader::Unlit}, {"Sky", MaterialShader::Sky}});
  Enums::Register<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                     {"SolidColor", CameraClearFlags::SolidColor},
                                     {"Depth", CameraClearFlags::Depth},
                                     {"Nothing", CameraClearFlags::Nothing}});
  Enums::Register<ParticleShape>({{"Point", ParticleShape::Point},
                                  {"Sphere", ParticleShape::Sphere},
                                  {"Hemisphere", ParticleShape::Hemisphere},
                                  {"Cone", ParticleShape::Cone},
                                  {"Box", ParticleShape::Box}});
  Enums::Register<ParticleSpace>({{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
  // The one asset among these types: renderers hold materials through Ref, so several can share
  // one.
  Types::Register<Material, DataAsset>();
  Types::Register<Camera, Component>();
  Types::Register<Light, Component>();
  Types::Register<RenderSettings, Component>();
  // Abstract, as GetKind is pure virtual, so no plain Renderer can exist; it is registered as the
  // base that the next five types name.
  Types::Register<Renderer, Component>();
  Types::Register<MeshRenderer, Renderer>();
  Types::Register<SpriteRenderer, Renderer>();
  Types::Register<TrailRenderer, Renderer>();
  Types::Register<SeaSurface, Renderer>();
  Types::Register<CloudField, Renderer>();
  Types::Register<FlightLoop, Component>();
  // Registered under Component, as it is no Renderer: the materials, property block and static
  // flag of that class are not part of it.
  Types::Register<ParticleSystem, Component>();
}

}  // namespace engine
