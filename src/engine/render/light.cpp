/*
 * Adds the light to the current engine's render module while it is enabled; OnDisable and the
 * destructor both take it out through `_module`, skipping that when it is null.
 */
#include "engine/render/light.h"

#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Light::Describe(Fields<Light>& f) { f.Edit("color", &Light::color).Edit("intensity", &Light::intensity); }

Light::~Light() {
  if (_module) _module->Remove(this);
}

Vector3 Light::Direction() const { return GetTransform().Forward(); }

void Light::OnEnable() { RenderModule::Of(Engine::Current()).Add(this); }

void Light::OnDisable() {
  if (_module) _module->Remove(this);
}

}  // namespace engine
