#pragma once
// A reference to an asset by address: its path under content/ without ".yaml", and optionally the
// name of one data asset inside that file. Content writes it as "templates/bullets/tracer" or
// "data/weapons#MachineGun". Loading through a reference is asynchronous (see Addressables); the
// reference remembers its current load operation, which copies of the reference share.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/types.h"

namespace engine {

struct LoadOperation;

struct AssetReference {
  static void Describe(Fields<AssetReference>& f) {
    f.Edit("address", &AssetReference::address).Edit("subObject", &AssetReference::subObject);
  }
  static bool FromText(std::string_view text, AssetReference& out);

  std::string address;
  std::string subObject;

  bool RuntimeKeyIsValid() const { return !address.empty(); }
  /// The identifier text ("address" or "address#subObject").
  std::string AssetGUID() const { return subObject.empty() ? address : address + "#" + subObject; }

  /// The load this reference started last (shared by copies), or null.
  std::shared_ptr<LoadOperation> operation;
};

}  // namespace engine
