#pragma once
// Named pools of scene objects for scenes that want them: each pool copies one template and hands
// out deactivated copies, activating them when taken and deactivating them when they come back
// (last in, first out). Pools are declared in presets and filled a few items a frame by a loader
// component or a loader system. The registry belongs to the current run.

#include <functional>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "core/framework/systems.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"
#include "engine/scene/scene_object.h"

namespace Zarnhold::Pools {

class ZarnPoolContainer;

class ZarnPoolPreset : public engine::DataAsset {
 public:
  struct Item {
    static void Describe(engine::Fields<Item>& f) {
      f.Edit("template", &Item::templateObject)
          .Edit("initialSize", &Item::initialSize)
          .Edit("isGrow", &Item::isGrow)
          .Edit("isLimitCapacity", &Item::isLimitCapacity)
          .Edit("maxCapacity", &Item::maxCapacity)
          .Edit("isOpened", &Item::isOpened);
    }
    engine::Ref<engine::SceneObject> templateObject;
    int32_t initialSize = 0;
    bool isGrow = false;
    bool isLimitCapacity = false;
    int32_t maxCapacity = 0;
    bool isOpened = false;
  };
  static void Describe(engine::Fields<ZarnPoolPreset>& f) { f.Edit("items", &ZarnPoolPreset::items); }
  std::vector<Item> items;
};

/// The component every pooled template carries.
class ZarnPoolable : public engine::Component {
 public:
  engine::Event<> EventExtractedFromPool;
  engine::Event<> EventPlacedToPool;
  engine::Event<> EventReturnedToPool;

  void ReturnToPool();
  ZarnPoolable& OnExtracted(std::function<void()> callback);
  ZarnPoolable& OnReturned(std::function<void()> callback);
  ZarnPoolContainer* Pool() const { return _pool; }

 protected:
  void OnDestroy() override;

 private:
  friend class ZarnPoolContainer;
  std::function<void()> _extractedCallback;
  std::function<void()> _returnedCallback;
  ZarnPoolContainer* _pool = nullptr;
  bool _inPool = false;
};

class ZarnPoolContainer {
 public:
  ZarnPoolContainer(const ZarnPoolPreset::Item& item, engine::Transform* parent);
  ~ZarnPoolContainer();

  const std::string& Name() const { return _name; }
  int GrowCount() const { return _growCount; }
  int FreeCount() const;
  /// A copy (activated), or null when the pool has none to give.
  engine::SceneObject* Get();
  void Add(ZarnPoolable* poolable);
  template <class T>
  bool Has() {
    if (FreeCount() == 0) Add(Populate());
    ZarnPoolable* top = Top();
    return top && top->Owner().GetComponent<T>();
  }
  void Forget(ZarnPoolable* poolable);

 private:
  ZarnPoolable* Populate();
  ZarnPoolable* Top();
  void Extract(ZarnPoolable& p);

  std::string _name;
  std::vector<engine::Ref<ZarnPoolable>> _objects;
  engine::Ref<engine::SceneObject> _sampleTemplate;
  engine::Ref<engine::Transform> _parent;
  bool _isGrow = false;
  bool _isLimitCapactiy = false;
  int _maxCapacity = 0;
  int _growCount = 0;
};

class ZarnPool {
 public:
  static void SetParent(engine::Transform* parent);
  static void Add(const ZarnPoolPreset::Item& item);
  static engine::SceneObject* Get(std::string_view name);
  static engine::SceneObject* Get(std::string_view name, const engine::Vector3& position);
  static engine::SceneObject* Get(std::string_view name, const engine::Vector3& position, const engine::Quaternion& rotation);
  /// The copy's component T (none when there is no copy).
  template <class T>
  static engine::Ref<T> Get(std::string_view name) {
    return ComponentOf<T>(Get(name));
  }
  template <class T>
  static engine::Ref<T> Get(std::string_view name, const engine::Vector3& position) {
    return ComponentOf<T>(Get(name, position));
  }
  template <class T>
  static engine::Ref<T> Get(std::string_view name, const engine::Vector3& position, const engine::Quaternion& rotation) {
    return ComponentOf<T>(Get(name, position, rotation));
  }
  /// The same forms with the pool named by an enumeration value's member name.
  template <class E>
    requires std::is_enum_v<E>
  static engine::SceneObject* Get(E value) {
    return Get(engine::Enums::NameOf(value));
  }
  template <class E>
    requires std::is_enum_v<E>
  static engine::SceneObject* Get(E value, const engine::Vector3& position) {
    return Get(engine::Enums::NameOf(value), position);
  }
  template <class E>
    requires std::is_enum_v<E>
  static engine::SceneObject* Get(E value, const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Get(engine::Enums::NameOf(value), position, rotation);
  }
  template <class T, class E>
    requires std::is_enum_v<E>
  static engine::Ref<T> Get(E value) {
    return Get<T>(engine::Enums::NameOf(value));
  }
  template <class T, class E>
    requires std::is_enum_v<E>
  static engine::Ref<T> Get(E value, const engine::Vector3& position) {
    return Get<T>(engine::Enums::NameOf(value), position);
  }
  template <class T, class E>
    requires std::is_enum_v<E>
  static engine::Ref<T> Get(E value, const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Get<T>(engine::Enums::NameOf(value), position, rotation);
  }
  static ZarnPoolContainer* GetContainer(std::string_view name);
  static std::vector<std::string> GetPoolNames();
  /// The names of the pools whose copies carry a T, in order (an empty pool makes a copy to look).
  template <class T>
  static std::vector<std::string> GetPoolNames() {
    std::vector<std::string> names;
    for (ZarnPoolContainer* c : Containers())
      if (c->Has<T>()) names.push_back(c->Name());
    return names;
  }
  static void DebugInfo();

 private:
  static std::vector<ZarnPoolContainer*> Containers();
  template <class T>
  static engine::Ref<T> ComponentOf(engine::SceneObject* o) {
    return o ? o->GetComponent<T>() : engine::Ref<T>();
  }
};

/// Where a loader is in its presets: the preset and the item within it, the items added so far
/// and the total. It reads the presets afresh at each step, so it holds no address into them.
class ZarnPoolLoadCursor {
 public:
  void Reset(const std::vector<engine::Ref<ZarnPoolPreset>>& pools);
  /// Adds the next `countPerStep` items' pools; true once every item is in.
  bool Step(const std::vector<engine::Ref<ZarnPoolPreset>>& pools, int countPerStep);
  float Progress() const;

 private:
  size_t _currentPoolIndex = 0;
  size_t _currentItemIndex = 0;
  size_t _current = 0;
  size_t _count = 0;
};

/// Fills the pools of its presets a few items a frame, from a routine of its own.
class ZarnPoolLoader : public engine::Component {
 public:
  static void Describe(engine::Fields<ZarnPoolLoader>& f) {
    f.Edit("pools", &ZarnPoolLoader::pools).Edit("countPerStep", &ZarnPoolLoader::countPerStep).Edit("loadOnStart", &ZarnPoolLoader::loadOnStart);
  }
  /// Handlers of the start and completion events; the progress handler also gets 0..1.
  using PoolLoaderDelegate = std::function<void(ZarnPoolLoader&)>;
  using PoolLoaderProgressDelegate = std::function<void(ZarnPoolLoader&, float)>;
  engine::Event<ZarnPoolLoader&> EventStart;
  engine::Event<ZarnPoolLoader&> EventComplete;
  engine::Event<ZarnPoolLoader&, float> EventProcess;
  std::vector<engine::Ref<ZarnPoolPreset>> pools;
  int32_t countPerStep = 5;
  bool loadOnStart = false;

  ZarnPoolLoader& StartLoading();
  ZarnPoolLoader& OnStart(std::function<void()> c);
  ZarnPoolLoader& OnComplete(std::function<void()> c);
  bool IsStarted() const { return _isStarted; }

 protected:
  void Start() override;

 private:
  engine::Task<> Load();
  bool _isStarted = false;
  ZarnPoolLoadCursor _cursor;
  std::function<void()> _startCallback, _completeCallback;
};

/// The same loading as a framework system ticked by the engine's scenarios.
class ZarnPoolLoaderSystem : public Core::ISystem, public Core::IExecuteSystem {
 public:
  using PoolLoaderDelegate = std::function<void(ZarnPoolLoaderSystem&)>;
  using PoolLoaderProgressDelegate = std::function<void(ZarnPoolLoaderSystem&, float)>;
  engine::Event<ZarnPoolLoaderSystem&> EventStart;
  engine::Event<ZarnPoolLoaderSystem&> EventComplete;
  engine::Event<ZarnPoolLoaderSystem&, float> EventProcess;
  std::vector<engine::Ref<ZarnPoolPreset>> pools;
  int32_t countPerStep = 5;

  void AddedToEngine() override {}
  void RemovedFromEngine() override {}
  void Execute() override;
  ZarnPoolLoaderSystem& StartLoading();
  ZarnPoolLoaderSystem& AddPreset(std::string_view path);
  ZarnPoolLoaderSystem& OnStart(std::function<void()> c);
  ZarnPoolLoaderSystem& OnComplete(std::function<void()> c);
  bool IsStarted() const { return _isStarted; }

 private:
  bool _isStarted = false;
  ZarnPoolLoadCursor _cursor;
  std::function<void()> _startCallback, _completeCallback;
};

}  // namespace Zarnhold::Pools
