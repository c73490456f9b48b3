#pragma once
// The framework's systems: plain objects with the lifecycle pair AddedToEngine/RemovedFromEngine
// and any of eight phase operations. A scenario walks each phase over the systems that have it.

namespace Zarnhold::Core {

class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual void AddedToEngine() = 0;
  virtual void RemovedFromEngine() = 0;
};

class IInitializeSystem {
 public:
  virtual ~IInitializeSystem() = default;
  virtual void Initialize() = 0;
};
class IDeinitializeSystem {
 public:
  virtual ~IDeinitializeSystem() = default;
  virtual void Deinitialize() = 0;
};
class IExecuteSystem {
 public:
  virtual ~IExecuteSystem() = default;
  virtual void Execute() = 0;
};
class IExecuteFixedSystem {
 public:
  virtual ~IExecuteFixedSystem() = default;
  virtual void ExecuteFixed() = 0;
};
class ICleanupSystem {
 public:
  virtual ~ICleanupSystem() = default;
  virtual void Cleanup() = 0;
};
class IEnableSystem {
 public:
  virtual ~IEnableSystem() = default;
  virtual void Enable() = 0;
};
class IDisableSystem {
 public:
  virtual ~IDisableSystem() = default;
  virtual void Disable() = 0;
};
class IResetSystem {
 public:
  virtual ~IResetSystem() = default;
  virtual void Reset() = 0;
};

}  // namespace Zarnhold::Core
