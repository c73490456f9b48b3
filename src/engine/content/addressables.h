#pragma once
// Loading by address: data assets and object templates loaded, and templates instantiated,
// asynchronously. Every completion arrives on a later frame, never inside the call. Loads of one
// asset are counted and each completed load is matched by one release; destroying an instance that
// was made here counts as its release.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/asset_reference.h"

namespace engine {

class SceneObject;
class Transform;

enum class LoadStatus { None, Succeeded, Failed };

struct LoadOperation {
  std::string key;
  bool isInstance = false;
  bool done = false;
  LoadStatus status = LoadStatus::None;
  int uses = 0;  ///< loads not yet released
  Object* result = nullptr;
  std::shared_ptr<LifeToken> resultLife;
  std::string error;
  Event<> completed;
};

/// A counted handle to one load; copies refer to the same load.
class AsyncHandle {
 public:
  AsyncHandle() = default;
  explicit AsyncHandle(std::shared_ptr<LoadOperation> op) : _op(std::move(op)) {}

  bool IsValid() const { return _op && _op->uses > 0; }
  bool IsDone() const { return _op && _op->done; }
  LoadStatus Status() const { return _op ? _op->status : LoadStatus::None; }
  const std::string& Error() const;
  /// The loaded asset, template or new instance; null before completion, after a failure, or once
  /// the result is gone.
  Object* Result() const { return _op && _op->resultLife && _op->resultLife->object ? _op->result : nullptr; }
  template <class T>
  Ref<T> ResultAs() const {
    return Ref<T>(dynamic_cast<T*>(Result()));
  }
  /// Runs `f` when the load completes (on the frame it completes); when it has already completed,
  /// `f` runs at once. The token removes it again.
  EventToken OnCompleted(std::function<void()> f) const;
  void RemoveCompleted(EventToken token) const;
  const std::shared_ptr<LoadOperation>& Operation() const { return _op; }

 private:
  std::shared_ptr<LoadOperation> _op;
};

class Addressables {
 public:
  /// A data asset, or an object template (as its root object).
  static AsyncHandle LoadAssetAsync(const AssetReference& reference);
  static AsyncHandle LoadAssetAsync(const std::string& address);
  /// A new instance of the template, under `parent` (its local placement kept) or at the root of
  /// the active scene.
  static AsyncHandle InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr);
  static AsyncHandle InstantiateAsync(const AssetReference& reference, const Vector3& position,
                                      const Quaternion& rotation, Transform* parent = nullptr);
  /// Acquires the reference's current load once more; invalid when it has none.
  static AsyncHandle Acquire(const AssetReference& reference);
  /// Starts a load through the reference and remembers it there (its OperationHandle).
  static AsyncHandle LoadThroughReference(AssetReference& reference);
  /// Gives one use back; the last release of an instance destroys the instance.
  static void Release(AsyncHandle& handle);
  /// Destroys an instance made here (counts as its release); false for other objects.
  static bool ReleaseInstance(SceneObject* instance);
  /// Uses of loads of `key` not yet released (for tests and the playtest).
  static int OutstandingLoads(const std::string& key);
};

}  // namespace engine
