/*
 * Finds animation presets by type, category and name. A lookup loads the database asset once per
 * engine, picks the member for the type, then scans its categories and the presets of the matching
 * one; a step that finds nothing ends the lookup with an empty reference. The loaded asset stays
 * in an engine slot shared by later lookups, and its per-type databases get their types before the
 * first lookup sees it.
 */
#include "screens/view/ui_animations.h"

#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "screens/view/ui_animator.h"

namespace Korvane::UI {

namespace {

/// The run's database, once looked for.
struct PresetSlot {
  bool looked = false;
  engine::Ref<UIAnimations> database;
};

}  // namespace

void UIAnimationData::Describe(engine::Fields<UIAnimationData>& f) {
  f.Edit("Animation", &UIAnimationData::Animation)
      .Edit("Category", &UIAnimationData::Category)
      .Edit("Name", &UIAnimationData::Name);
}

void UIAnimationDatabase::Describe(engine::Fields<UIAnimationDatabase>& f) {
  f.Edit("AnimationNames", &UIAnimationDatabase::AnimationNames)
      .Edit("Database", &UIAnimationDatabase::Database)
      .Edit("DatabaseName", &UIAnimationDatabase::DatabaseName)
      .Edit("DataType", &UIAnimationDatabase::DataType);
}

engine::Ref<UIAnimationData> UIAnimationDatabase::Get(std::string_view presetName) const {
  // Matches the name exactly, case included, and skips empty references; AnimationNames is not
  // consulted.
  for (const auto& preset : Database)
    if (preset && preset->Name == presetName) return preset;
  return {};
}

void UIAnimationsDatabase::Describe(engine::Fields<UIAnimationsDatabase>& f) {
  f.Edit("DatabaseNames", &UIAnimationsDatabase::DatabaseNames)
      .Edit("DatabaseType", &UIAnimationsDatabase::DatabaseType)
      .Edit("Databases", &UIAnimationsDatabase::Databases);
}

engine::Ref<UIAnimationDatabase> UIAnimationsDatabase::Get(std::string_view databaseName) const {
  for (const auto& category : Databases)
    if (category && category->DatabaseName == databaseName) return category;
  return {};
}

void UIAnimations::Describe(engine::Fields<UIAnimations>& f) {
  f.Edit("Show", &UIAnimations::Show)
      .Edit("Hide", &UIAnimations::Hide)
      .Edit("Loop", &UIAnimations::Loop)
      .Edit("Punch", &UIAnimations::Punch)
      .Edit("State", &UIAnimations::State);
}

engine::Ref<UIAnimations> UIAnimations::Instance() {
  PresetSlot& slot = engine::Engine::Current().Slot<PresetSlot>();
  if (!slot.looked) {
    // Marked before the load, so a missing asset is not looked for again: later calls return the
    // same empty reference.
    slot.looked = true;
    std::string path = std::string(UIPath::UI_ANIMATIONS) + "/" + FILE_NAME;
    // A resource of another type becomes null in the cast and counts as missing.
    slot.database = engine::Ref<UIAnimations>(
        dynamic_cast<UIAnimations*>(engine::Engine::Current().GetContent().LoadResource(path)));
    if (slot.database) slot.database->Initialize();
  }
  return slot.database;
}

engine::Ref<UIAnimationData> UIAnimations::Get(AnimationType type, std::string_view category, std::string_view name) {
  // Kept in a local for the whole lookup, because byType below points inside this object.
  engine::Ref<UIAnimations> db = Instance();
  if (!db) return {};
  UIAnimationsDatabase* byType = db->Database(type);
  if (!byType) return {};
  engine::Ref<UIAnimationDatabase> inCategory = byType->Get(category);
  return inCategory ? inCategory->Get(name) : engine::Ref<UIAnimationData>();
}

UIAnimationsDatabase* UIAnimations::Database(AnimationType type) {
  switch (type) {
    case AnimationType::Show: return &Show;
    case AnimationType::Hide: return &Hide;
    case AnimationType::Loop: return &Loop;
    case AnimationType::Punch: return &Punch;
    case AnimationType::State: return &State;
    default: return nullptr;
  }
}

void UIAnimations::Initialize() {
  // Each type listed here has a case in Database, so the pointer is never null; a new type must be
  // added to both.
  for (AnimationType t : {AnimationType::Show, AnimationType::Hide, AnimationType::Loop, AnimationType::Punch,
                          AnimationType::State})
    Database(t)->DatabaseType = t;
}

}  // namespace Korvane::UI
