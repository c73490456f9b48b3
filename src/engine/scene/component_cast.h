#pragma once
// Finding a component by a base class in the hot loops of a frame (the layout passes walk every UI
// element twice a frame). A failed dynamic_cast walks the class tree comparing type names, which
// cost more than the rest of the layout: here the answer for each class is found once, then kept.
// Main thread only, like the rest of the scene.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace engine {

/// `component` as a T, or null: dynamic_cast's answer, remembered per class of component.
template <class T>
T* CastComponent(Component* component) {
  // Per class: where its T lies from its Component (none when it is not a T). For one most derived
  // class, the distance between two of its base parts never changes. A small table indexed by the
  // class record's address answers most lookups; the map behind it holds every class seen.
  struct Known {
    const std::type_info* type = nullptr;
    std::optional<std::ptrdiff_t> offset;
  };
  static Known recent[64];
  static std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> all;
  const std::type_info* type = &typeid(*component);
  Known& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
  if (slot.type != type) {
    auto it = all.find(type);
    if (it == all.end()) {
      std::optional<std::ptrdiff_t> offset;
      if (T* t = dynamic_cast<T*>(component))
        offset = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(component);
      it = all.emplace(type, offset).first;
    }
    slot = {type, it->second};
  }
  if (!slot.offset) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + *slot.offset);
}

/// The object's first T that is not being destroyed, as GetComponent<T> finds it.
template <class T>
T* FindComponent(const SceneObject& object) {
  for (auto& c : object.RawComponents())
    if (!c->IsPendingDestroy())
      if (T* t = CastComponent<T>(c.get())) return t;
  return nullptr;
}

}  // namespace engine
