#pragma once
// Turns the player's body see-through while a level runs, so the view from the gunner's seat is
// clear, and back when the level ends. Each renderer gets its own materials back, however many it
// has.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Vantor {

class GameManager;

class CharacterMaterial : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterMaterial>& f);

  engine::Ref<engine::Material> transparentMaterial;
  std::vector<engine::Ref<engine::Renderer>> bodyParts;

  void ChangeToTransparent();
  /// Gives every renderer back the materials it had at creation (the level's result is not read).
  void ChangeToOpaque(bool isPlayerWin);
  /// Sets each renderer's material and every entry of its list to `material`.
  void ChangeMaterial(engine::Ref<engine::Material> material);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<GameManager> _gameManager;
  /// The first renderer's first material at creation.
  engine::Ref<engine::Material> _opaqueMaterial;
  /// Every renderer's own list at creation, in the order of bodyParts.
  std::vector<std::vector<engine::Ref<engine::Material>>> _opaqueMaterials;
};

}  // namespace Vantor
