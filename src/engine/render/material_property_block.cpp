/*
 * Holds the overrides as an unordered list of ids and values. Set overwrites an id it already has,
 * so ids stay unique, and every reader goes through Find.
 */
#include "engine/render/material_property_block.h"

namespace engine {

void MaterialPropertyBlock::Set(int id, const Vector4& v) {
  for (Entry& e : _values) {
    if (e.id == id) {
      e.value = v;
      return;
    }
  }
  _values.push_back({id, v});
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(int id) const {
  for (const Entry& e : _values)
    if (e.id == id) return &e;
  return nullptr;
}

Color MaterialPropertyBlock::GetColor(int id) const {
  Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  const Entry* e = Find(id);
  return e ? e->value : Vector4(0);
}

bool MaterialPropertyBlock::TryGet(int id, Vector4& out) const {
  const Entry* e = Find(id);
  if (!e) return false;
  out = e->value;
  return true;
}

bool MaterialPropertyBlock::operator==(const MaterialPropertyBlock& o) const {
  // With ids unique on both sides, equal sizes make a one-way search enough, and order does not
  // matter: {1: a, 2: b} equals {2: b, 1: a}.
  if (_values.size() != o._values.size()) return false;
  for (const Entry& e : _values) {
    const Entry* f = o.Find(e.id);
    if (!f || f->value != e.value) return false;
  }
  return true;
}

}  // namespace engine
