#pragma once
// Per-renderer overrides of material properties, by shader property id: a renderer that carries a
// block draws with the block's values in place of its materials' own, without touching the shared
// material. The usual round trip reads the renderer's block, changes one value and writes it back.

#include <vector>

#include "engine/base/math.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetColor(int id, const Color& c) { Set(id, c.ToVector()); }
  void SetVector(int id, const Vector4& v) { Set(id, v); }
  void SetFloat(int id, float v) { Set(id, {v, v, v, v}); }
  /// Transparent black (zero) when the block has no such property, as an unset property reads.
  Color GetColor(int id) const;
  Vector4 GetVector(int id) const;
  float GetFloat(int id) const { return GetVector(id).x; }
  bool Has(int id) const { return Find(id) != nullptr; }
  /// The value of `id` in `out`; false (and `out` untouched) when the block lacks it.
  bool TryGet(int id, Vector4& out) const;

  void Clear() { _values.clear(); }
  bool IsEmpty() const { return _values.empty(); }
  bool operator==(const MaterialPropertyBlock& o) const;

 private:
  struct Entry {
    int id;
    Vector4 value;
  };
  void Set(int id, const Vector4& v);
  const Entry* Find(int id) const;
  std::vector<Entry> _values;
};

}  // namespace engine
