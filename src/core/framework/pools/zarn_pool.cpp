/*
 * Builds pools from preset items, hands out copies of their templates by pool name and takes them
 * back. A loader resets its cursor, then each step passes some items to ZarnPool::Add, which
 * creates a container that fills itself at once. Get takes a waiting copy or makes a new one, and
 * ReturnToPool leads back through the copy's container pointer to Add. The containers live in the
 * engine's per-run slot, so these calls need a current engine.
 */
#include "core/framework/pools/zarn_pool.h"

#include <algorithm>
#include <memory>

#include "common/log/a_debug.h"
#include "engine/async/waits.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

namespace Zarnhold::Pools {

namespace {

// Containers sit behind unique_ptr because each copy keeps a raw pointer to its container, which
// must stay valid when the vector grows.
struct PoolState {
  engine::Ref<engine::Transform> parent;
  std::vector<std::unique_ptr<ZarnPoolContainer>> containers;
};
PoolState& State() { return engine::Engine::Current().Slot<PoolState>(); }

void RunOnce(std::function<void()>& f) {
  // The callback is moved out and the slot cleared before the call, so it may register a successor
  // for the next time without that being wiped afterwards.
  auto g = std::move(f);
  f = nullptr;
  if (g) g();
}

// Each load start creates a new parent. Pools added earlier stay under the one they were created
// with.
void MakePoolParent() {
  engine::SceneObject& pools = engine::Engine::Current().CreateObject("Pools");
  ZarnPool::SetParent(&pools.GetTransform());
}

}  // namespace

// ---- ZarnPoolable ----

void ZarnPoolable::ReturnToPool() {
  if (!_pool) {
    ADebug::Editor::Warning("Object `" + Owner().Name() + "` is not polled and trying to returning to the pool.",
                            Owner().Name());
    return;
  }
  _pool->Add(this);
}

ZarnPoolable& ZarnPoolable::OnExtracted(std::function<void()> callback) {
  _extractedCallback = std::move(callback);
  return *this;
}

ZarnPoolable& ZarnPoolable::OnReturned(std::function<void()> callback) {
  _returnedCallback = std::move(callback);
  return *this;
}

void ZarnPoolable::OnDestroy() {
  // Drops the copy from the waiting list if it is there; for a copy in use nothing matches.
  if (_pool) _pool->Forget(this);
  _pool = nullptr;
}

// ---- ZarnPoolContainer ----

ZarnPoolContainer::ZarnPoolContainer(const ZarnPoolPreset::Item& item, engine::Transform* parent)
    : _name(item.templateObject ? item.templateObject->Name() : std::string()),
      _sampleTemplate(item.templateObject),
      _parent(parent),
      _isGrow(item.isGrow),
      _isLimitCapactiy(item.isLimitCapacity),
      _maxCapacity(item.maxCapacity) {
  // Each initial copy passes through Add, so it starts out inactive and marked as waiting. A size
  // of zero or less makes none.
  for (int i = 0; i < item.initialSize; ++i) Add(Populate());
}

ZarnPoolContainer::~ZarnPoolContainer() = default;

// Counts live references only, so the result can be smaller than the list while destroyed copies
// have yet to be dropped.
int ZarnPoolContainer::FreeCount() const {
  int n = 0;
  for (auto& o : _objects) n += static_cast<bool>(o);
  return n;
}

// Makes one copy but does not put it in the list. The growth limits are checked in Get, not here,
// so the initial fill and Has are not held back by them.
ZarnPoolable* ZarnPoolContainer::Populate() {
  if (!_sampleTemplate) return nullptr;
  // Counts the initial fill as well as later growth, and never goes down when copies are returned
  // or destroyed.
  ++_growCount;
  engine::SceneObject& clone = engine::Instantiate(*_sampleTemplate, _parent.Get(), false);
  clone.SetName(_sampleTemplate->Name());
  auto poolable = clone.GetComponent<ZarnPoolable>();
  if (!poolable) {
    ADebug::Editor::Warning("The template `" + _sampleTemplate->Name() + "` has no ZarnPoolable; its copy is left out",
                            _name);
    engine::Destroy(&clone);
    return nullptr;
  }
  // This link is what lets ReturnToPool and OnDestroy find the container.
  poolable->_pool = this;
  return poolable.Get();
}

// Only looks at the last returned copy; Get does the removal, while Has leaves it waiting.
ZarnPoolable* ZarnPoolContainer::Top() {
  // Copies destroyed while they waited are dropped rather than handed out again.
  while (!_objects.empty() && !_objects.back()) _objects.pop_back();
  return _objects.empty() ? nullptr : _objects.back().Get();
}

void ZarnPoolContainer::Extract(ZarnPoolable& p) {
  // Cleared so that a later Add accepts the copy again. Activation comes last, so handlers run
  // while a copy taken from the list is still inactive.
  p._inPool = false;
  RunOnce(p._extractedCallback);
  p.EventExtractedFromPool.Raise();
  p.Owner().SetActive(true);
}

engine::SceneObject* ZarnPoolContainer::Get() {
  ZarnPoolable* top = Top();
  if (!top) {
    // The limit covers all copies made: with initialSize 3 and maxCapacity 5, two more can be
    // made, and a further Get with none waiting returns null.
    if (!_isGrow || (_isLimitCapactiy && _growCount >= _maxCapacity)) return nullptr;
    ZarnPoolable* made = Populate();
    if (!made) return nullptr;
    Extract(*made);
    return &made->Owner();
  }
  // Popped before Extract runs handlers, since a handler that calls Get on this pool would
  // otherwise receive the same copy.
  _objects.pop_back();
  Extract(*top);
  return &top->Owner();
}

void ZarnPoolContainer::Add(ZarnPoolable* poolable) {
  if (!poolable) {
    ADebug::Editor::Warning("Can't add object into pool because it is null!", _name);
    return;
  }
  if (poolable->_inPool) return;  // returned twice: it is already waiting once
  // Handlers run while the copy has not yet been deactivated. It joins the list last, so a Get
  // made from a handler cannot hand out this copy.
  RunOnce(poolable->_returnedCallback);
  poolable->EventPlacedToPool.Raise();
  poolable->Owner().SetActive(false);
  poolable->_inPool = true;
  _objects.emplace_back(poolable);
}

void ZarnPoolContainer::Forget(ZarnPoolable* poolable) {
  std::erase_if(_objects, [poolable](const engine::Ref<ZarnPoolable>& r) { return r.Get() == poolable; });
}

// ---- ZarnPool ----

void ZarnPool::SetParent(engine::Transform* parent) { State().parent = engine::Ref<engine::Transform>(parent); }

void ZarnPool::Add(const ZarnPoolPreset::Item& item) {
  PoolState& s = State();
  // The fallback names only the holder object; the container of an item without a template has an
  // empty name.
  std::string name = item.templateObject ? item.templateObject->Name() : std::string("Pool");
  engine::SceneObject& holder = engine::Engine::Current().CreateObject(name, s.parent.Get());
  s.containers.push_back(std::make_unique<ZarnPoolContainer>(item, &holder.GetTransform()));
}

// With duplicate names the pool added first wins, and later ones cannot be reached by name.
ZarnPoolContainer* ZarnPool::GetContainer(std::string_view name) {
  for (auto& c : State().containers)
    if (c->Name() == name) return c.get();
  return nullptr;
}

engine::SceneObject* ZarnPool::Get(std::string_view name) {
  ZarnPoolContainer* c = GetContainer(name);
  if (!c) {
    ADebug::Editor::Warning("Can't find the `" + std::string(name) + "` in the pool!", "ZarnPool");
    return nullptr;
  }
  return c->Get();
}

engine::SceneObject* ZarnPool::Get(std::string_view name, const engine::Vector3& position) {
  engine::SceneObject* o = Get(name);
  // The position is set after Get has activated the copy and run its extraction handlers, so those
  // still see the old one.
  if (o) o->GetTransform().SetPosition(position);
  return o;
}

engine::SceneObject* ZarnPool::Get(std::string_view name, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
  engine::SceneObject* o = Get(name);
  if (o) o->GetTransform().SetPositionAndRotation(position, rotation);
  return o;
}

std::vector<ZarnPoolContainer*> ZarnPool::Containers() {
  std::vector<ZarnPoolContainer*> out;
  for (auto& c : State().containers) out.push_back(c.get());
  return out;
}

std::vector<std::string> ZarnPool::GetPoolNames() {
  std::vector<std::string> names;
  for (auto& c : State().containers) names.push_back(c->Name());
  return names;
}

void ZarnPool::DebugInfo() {
  for (auto& c : State().containers)
    if (c->GrowCount() > 0)
      ADebug::LogForce("Pool `" + c->Name() + "` grew by " + std::to_string(c->GrowCount()), "ZarnPool");
}

// ---- loaders ----

void ZarnPoolLoadCursor::Reset(const std::vector<engine::Ref<ZarnPoolPreset>>& pools) {
  // The total is fixed here, so a preset appended during a load does not raise it.
  _currentPoolIndex = _currentItemIndex = _current = 0;
  _count = 0;
  for (auto& p : pools)
    if (p) _count += p->items.size();
}

bool ZarnPoolLoadCursor::Step(const std::vector<engine::Ref<ZarnPoolPreset>>& pools, int countPerStep) {
  // A countPerStep below 1 acts as 1, and the last step takes what is left: 12 items at 5 go in as
  // 5, 5 and 2. Items are counted, not copies, so five items of initialSize 20 make 100 copies in
  // one step.
  size_t n = std::min<size_t>(static_cast<size_t>(std::max(1, countPerStep)), _count - _current);
  for (size_t i = 0; i < n; ++i) {
    // Empty or missing presets are stepped over.
    while (_currentPoolIndex < pools.size() && (!pools[_currentPoolIndex] || _currentItemIndex >= pools[_currentPoolIndex]->items.size())) {
      ++_currentPoolIndex;
      _currentItemIndex = 0;
    }
    if (_currentPoolIndex >= pools.size()) {
      _current = _count;  // the presets lost items meanwhile: there is nothing more to add
      break;
    }
    ZarnPool::Add(pools[_currentPoolIndex]->items[_currentItemIndex]);
    ++_currentItemIndex;
    ++_current;
  }
  return _current >= _count;
}

float ZarnPoolLoadCursor::Progress() const {
  // Zero items count as finished, which also avoids dividing by zero.
  return _count == 0 ? 1.0f : static_cast<float>(_current) / static_cast<float>(_count);
}

ZarnPoolLoader& ZarnPoolLoader::OnStart(std::function<void()> c) {
  _startCallback = std::move(c);
  return *this;
}
ZarnPoolLoader& ZarnPoolLoader::OnComplete(std::function<void()> c) {
  _completeCallback = std::move(c);
  return *this;
}

void ZarnPoolLoader::Start() {
  if (loadOnStart) StartLoading();
}

ZarnPoolLoader& ZarnPoolLoader::StartLoading() {
  if (_isStarted) return *this;
  if (pools.empty()) {
    ADebug::Assert(true, "Nothing for pooling!");
    return *this;  // nothing to load: the loader does not start
  }
  MakePoolParent();
  _isStarted = true;
  StartRoutine(Load());
  return *this;
}

engine::Task<> ZarnPoolLoader::Load() {
  _cursor.Reset(pools);
  // The wait leaves the caller time to attach handlers after StartLoading returns and still get
  // the start event.
  co_await engine::NextFrame();
  EventStart.Raise(*this);
  RunOnce(_startCallback);
  for (;;) {
    bool done = _cursor.Step(pools, countPerStep);
    EventProcess.Raise(*this, _cursor.Progress());
    if (done) break;
    co_await engine::NextFrame();
  }
  EventComplete.Raise(*this);
  RunOnce(_completeCallback);
  // Cleared after the completion handlers, so a StartLoading call made from one of them is
  // ignored.
  _isStarted = false;
}

ZarnPoolLoaderSystem& ZarnPoolLoaderSystem::OnStart(std::function<void()> c) {
  _startCallback = std::move(c);
  return *this;
}
ZarnPoolLoaderSystem& ZarnPoolLoaderSystem::OnComplete(std::function<void()> c) {
  _completeCallback = std::move(c);
  return *this;
}

ZarnPoolLoaderSystem& ZarnPoolLoaderSystem::AddPreset(std::string_view path) {
  // The cast gives null for a resource of another type as well, which is then treated as a failed
  // load.
  auto* preset = dynamic_cast<ZarnPoolPreset*>(engine::Engine::Current().GetContent().LoadResource(path));
  ADebug::Assert(preset == nullptr, "Can't load `" + std::string(path) + "` pool asset!");
  if (preset) pools.emplace_back(preset);  // a failed load adds nothing
  return *this;
}

ZarnPoolLoaderSystem& ZarnPoolLoaderSystem::StartLoading() {
  if (_isStarted) {
    ADebug::Editor::Warning("Already started!");
    return *this;
  }
  if (pools.empty()) {
    ADebug::Assert(true, "Nothig for loading!");
    return *this;
  }
  MakePoolParent();
  _cursor.Reset(pools);
  _isStarted = true;
  // Raised inside this call, so handlers must be attached before it, unlike with the component
  // loader.
  EventStart.Raise(*this);
  RunOnce(_startCallback);
  return *this;
}

void ZarnPoolLoaderSystem::Execute() {
  if (!_isStarted) return;
  bool done = _cursor.Step(pools, countPerStep);
  EventProcess.Raise(*this, _cursor.Progress());
  if (!done) return;
  // Cleared before the completion handlers, so one of them can start another load.
  _isStarted = false;
  EventComplete.Raise(*this);
  RunOnce(_completeCallback);
}

}  // namespace Zarnhold::Pools
