#pragma once
// One loading path for an asset reference: a reference that already holds a load acquires it once
// more; otherwise a new load starts through the reference. Either way `onLoaded` runs when the load
// is done (at once when it already is), once per call. Every call takes one use, to be released.

#include <functional>

#include "engine/content/addressables.h"

class AddressLoadHelper {
 public:
  static engine::AsyncHandle LoadAssetAsyncIfValid(engine::AssetReference& reference,
                                                   std::function<void(const engine::AsyncHandle&)> onLoaded = {}) {
    engine::AsyncHandle handle = engine::Addressables::Acquire(reference);
    if (!handle.Operation()) handle = engine::Addressables::LoadThroughReference(reference);
    if (onLoaded) handle.OnCompleted([handle, onLoaded] { onLoaded(handle); });
    return handle;
  }
};
