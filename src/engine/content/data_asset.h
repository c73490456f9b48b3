#pragma once
// A data asset: named tuning or state that an editor would hold, read from content. Each has an
// exact type and a name unique across content (saved fields use the name as their key prefix).
// Data assets live for the whole run and are shared, never cloned.

#include <string>

#include "engine/base/object.h"
#include "engine/base/types.h"

namespace engine {

class DataAsset : public Object {
 public:
  const std::string& Name() const { return _name; }
  std::string DebugName() const override;

  /// Runs once per run for every asset, after all content is read and linked and before the boot
  /// scene loads, in content order.
  virtual void OnLoaded() {}
  /// Runs after every asset's OnLoaded, in the same order.
  virtual void OnEnable() {}

 private:
  friend class Content;
  friend class ContentReader;
  std::string _name;
};

}  // namespace engine
