#pragma once
// The root of everything that can die while others still remember it: scene objects, components,
// data assets, screen controllers and services. Each carries a shared life token that weak handles
// (Ref<T>) watch; when the object is destroyed the token forgets it, so a stale handle reads as gone
// instead of as freed memory.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared between an object and every handle to it. `object` is cleared when destruction takes
/// effect; `pendingDestroy` is set as soon as destruction is requested.
struct LifeToken {
  Object* object = nullptr;
  bool pendingDestroy = false;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint64_t InstanceId() const { return _instanceId; }
  const std::shared_ptr<LifeToken>& Life() const { return _life; }

  /// True between a destroy request and the end of the frame on which it takes effect.
  bool IsPendingDestroy() const { return _life->pendingDestroy; }

  /// A name for messages: scene objects give their path, components the path and their type.
  virtual std::string DebugName() const;

  /// Bits that engine services set when they hold something scheduled against this object
  /// (routines, tweens), so that destruction only asks the services that care.
  uint32_t scheduledMask = 0;

 protected:
  /// Called by the owner when destruction takes effect; handles turn false from here on.
  void ForgetLife();

 private:
  friend class Engine;
  std::shared_ptr<LifeToken> _life;
  uint64_t _instanceId;
};

}  // namespace engine
