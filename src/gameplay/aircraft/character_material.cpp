/*
 * Swaps the material lists of the renderers in bodyParts on two game events: the level start puts
 * the transparent material in every slot, and the level's completion restores the lists saved by
 * OnCreate. Those saved lists are written only at creation, so repeated level starts cannot
 * overwrite them with the transparent material.
 */
#include "gameplay/aircraft/character_material.h"

#include "core/framework/zarn_inject.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void CharacterMaterial::Describe(engine::Fields<CharacterMaterial>& f) {
  f.Edit("transparentMaterial", &CharacterMaterial::transparentMaterial)
      .Edit("bodyParts", &CharacterMaterial::bodyParts)
      .Inject(&CharacterMaterial::_gameManager);
}

void CharacterMaterial::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  if (!bodyParts.empty() && bodyParts.front()) _opaqueMaterial = bodyParts.front()->SharedMaterial();
  // A missing renderer still adds an empty list, so that index i means the same renderer in both
  // vectors when ChangeToOpaque pairs them.
  for (const auto& renderer : bodyParts)
    _opaqueMaterials.push_back(renderer ? renderer->SharedMaterials() : std::vector<engine::Ref<engine::Material>>{});
}

void CharacterMaterial::OnEnable() {
  if (!_gameManager) return;
  _gameManager->EventStartLevel.Add(this, &CharacterMaterial::ChangeToTransparent);
  _gameManager->EventLevelComplete.Add(this, &CharacterMaterial::ChangeToOpaque);
}

void CharacterMaterial::OnDisable() {
  if (!_gameManager) return;
  _gameManager->EventStartLevel.Remove(this, &CharacterMaterial::ChangeToTransparent);
  _gameManager->EventLevelComplete.Remove(this, &CharacterMaterial::ChangeToOpaque);
}

void CharacterMaterial::ChangeToTransparent() { ChangeMaterial(transparentMaterial); }

void CharacterMaterial::ChangeToOpaque(bool) {
  // Each renderer's own list, rather than the first material everywhere: a body of several
  // materials keeps its paint.
  for (size_t i = 0; i < bodyParts.size() && i < _opaqueMaterials.size(); ++i)
    if (bodyParts[i]) bodyParts[i]->SetSharedMaterials(_opaqueMaterials[i]);
}

void CharacterMaterial::ChangeMaterial(engine::Ref<engine::Material> material) {
  for (const auto& renderer : bodyParts) {
    if (!renderer) continue;
    // The list keeps its length so that each slot is covered: a renderer with three materials gets
    // three references to the new one, and a renderer with none gets one.
    std::vector<engine::Ref<engine::Material>> list(std::max<size_t>(1, renderer->SharedMaterials().size()), material);
    renderer->SetSharedMaterials(std::move(list));
  }
}

}  // namespace Vantor
