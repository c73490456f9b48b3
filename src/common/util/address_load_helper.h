#pragma once
// One loading path for an asset reference: a reference that already holds a load acquires it once
// more; otherwise a new load starts through the reference. Either way `onLoaded` runs when the load
// is done (at once when it already is), once per call. Every call takes one use, to be released.

#include <functional>
#include <memory>

#include "engine/content/addressables.h"

class AddressLoadHelper {
 public:
  static engine::AsyncHandle LoadAssetAsyncIfValid(engine::AssetReference& reference,
                                                   std::function<void(const engine::AsyncHandle&)> onLoaded = {}) {
    engine::AsyncHandle handle = engine::Addressables::Acquire(reference);
    if (!handle.Operation()) handle = engine::Addressables::LoadThroughReference(reference);
    // The listener lives in the load's own record: holding the load from there would keep a load
    // that never completes (one under way at tear-down) alive for ever.
    std::weak_ptr<engine::LoadOperation> load = handle.Operation();
    if (onLoaded) handle.OnCompleted([load, onLoaded] {
      if (auto op = load.lock()) onLoaded(engine::AsyncHandle(op));
    });
    return handle;
  }
};
