/*
 * Turns loads by address into operations that finish in a callback posted to the engine, and
 * counts the uses of each key still held. Start counts one use and posts the work; the callback
 * finds the asset or template, makes the instance if asked, sets status and result and then raises
 * the completion event. One module per engine holds the counts, the map from instance to operation
 * and weak links to unfinished loads. Giving a use back lowers the operation's own number and the
 * key's count together, so both must change in step.
 */
#include "engine/content/addressables.h"

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// "data/weapons#MachineGun" splits into "data/weapons" and "MachineGun". Without a '#', find
// returns npos and the whole text is the address. Text with nothing before the '#' gives false,
// though `out` has been overwritten by then.
bool AssetReference::FromText(std::string_view text, AssetReference& out) {
  auto hash = text.find('#');
  out.address = std::string(text.substr(0, hash));
  out.subObject = hash == std::string_view::npos ? std::string() : std::string(text.substr(hash + 1));
  return !out.address.empty();
}

namespace {

/// Tracks the instances made by address, so that their destruction counts as their release.
class AddressablesModule : public EngineModule {
 public:
  /// A load still on its way when the run ends never completes: its listeners, which may hold
  /// handles to it, are let go here, or the load and they would keep each other alive.
  ~AddressablesModule() override {
    for (auto& weak : pending)
      if (auto op = weak.lock()) op->completed.Clear();
  }
  void Track(const std::shared_ptr<LoadOperation>& op) {
    // Finished and abandoned loads are swept out on each new one, so the list doesn't grow with
    // every load of a long run.
    std::erase_if(pending, [](const std::weak_ptr<LoadOperation>& w) {
      auto o = w.lock();
      return !o || o->done;
    });
    pending.push_back(op);
  }
  void ObjectDestroyed(Object& object) override {
    auto it = instances.find(&object);
    if (it == instances.end()) return;
    // The map entry may be the last owner of the operation, so a copy keeps it alive past the
    // erase.
    auto op = it->second;
    instances.erase(it);
    if (op->uses > 0) {
      --op->uses;
      --counts[op->key];
    }
  }
  std::map<const Object*, std::shared_ptr<LoadOperation>> instances;
  std::map<std::string, int> counts;
  std::vector<std::weak_ptr<LoadOperation>> pending;
};

AddressablesModule& Module() {
  Engine& e = Engine::Current();
  if (auto* m = e.Module<AddressablesModule>()) return *m;
  return e.AddModule<AddressablesModule>();
}

// What an instantiation needs to remember until its callback runs. The raw parent pointer may
// dangle by then; the life token tells whether it can still be used.
struct Placement {
  Transform* parent = nullptr;
  std::shared_ptr<LifeToken> parentLife;
  bool hasPose = false;
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
};

// The use is counted here and not on completion, so the handle is valid at once. The posted
// callback shares ownership of the operation, so the load completes even if the caller drops its
// handle.
AsyncHandle Start(const std::string& address, const std::string& sub, bool instantiate, Placement placement) {
  auto op = std::make_shared<LoadOperation>();
  op->key = sub.empty() ? address : address + "#" + sub;
  op->isInstance = instantiate;
  op->uses = 1;
  AddressablesModule& module = Module();
  ++module.counts[op->key];
  module.Track(op);
  Engine::Current().Post([op, address, sub, placement] {
    Engine& e = Engine::Current();
    Content& content = e.GetContent();
    Object* asset = nullptr;
    // Without a sub-object the file's template wins; a file that has none falls back to its first
    // data asset.
    if (SceneObject* tmpl = content.FindTemplate(address); tmpl && sub.empty()) {
      asset = tmpl;
    } else {
      asset = content.FindAssetAt(address, sub);
    }
    // Set before the listeners run: a listener that calls OnCompleted on the same load gets its
    // function run at once instead of adding to the event being raised.
    op->done = true;
    if (!asset) {
      op->status = LoadStatus::Failed;
      op->error = "nothing is stored at the address `" + op->key + "`";
      Log::Error("Loading by address failed: " + op->error);
    } else if (op->isInstance) {
      auto* tmpl = dynamic_cast<SceneObject*>(asset);
      // Without a parent there is no token, so an instance meant for the scene root never counts
      // as orphaned.
      bool parentGone = placement.parentLife && !placement.parentLife->object;
      if (!tmpl) {
        op->status = LoadStatus::Failed;
        op->error = "`" + op->key + "` is a data asset, not a template to instantiate";
        Log::Error("Instantiating by address failed: " + op->error);
      } else if (parentGone) {
        op->status = LoadStatus::Failed;
        op->error = "the parent of the new `" + op->key + "` was destroyed before it arrived";
        Log::Warning("Instantiating by address: " + op->error);
      } else {
        SceneObject& made = placement.hasPose ? e.Instantiate(*tmpl, placement.position, placement.rotation, placement.parent)
                                              : e.Instantiate(*tmpl, placement.parent, false);
        op->status = LoadStatus::Succeeded;
        op->result = &made;
        op->resultLife = made.Life();
        AddressablesModule& m = Module();
        made.scheduledMask |= m.maskBit;
        m.instances[&made] = op;
      }
    } else {
      op->status = LoadStatus::Succeeded;
      op->result = asset;
      op->resultLife = asset->Life();
    }
    if (op->status == LoadStatus::Failed && op->uses > 0) {
      // A failed load holds nothing to release.
      --Module().counts[op->key];
      op->uses = 0;
    }
    op->completed.Raise();
    // A load completes once: its listeners (which may hold handles to it) are let go.
    op->completed.Clear();
  });
  return AsyncHandle(op);
}

}  // namespace

const std::string& AsyncHandle::Error() const {
  static const std::string none;
  return _op ? _op->error : none;
}

// After completion `f` runs inside this call and the token is empty, as there is nothing left to
// remove. An invalid handle or an empty function also gives an empty token.
EventToken AsyncHandle::OnCompleted(std::function<void()> f) const {
  if (!_op || !f) return {};
  if (_op->done) {
    f();
    return {};
  }
  return _op->completed.Add(std::move(f));
}

void AsyncHandle::RemoveCompleted(EventToken token) const {
  if (_op) _op->completed.Remove(token);
}

AsyncHandle Addressables::LoadAssetAsync(const AssetReference& reference) {
  return Start(reference.address, reference.subObject, false, {});
}

AsyncHandle Addressables::LoadAssetAsync(const std::string& address) {
  AssetReference r;
  AssetReference::FromText(address, r);
  return LoadAssetAsync(r);
}

AsyncHandle Addressables::InstantiateAsync(const AssetReference& reference, Transform* parent) {
  Placement p;
  p.parent = parent;
  if (parent) p.parentLife = parent->Life();
  return Start(reference.address, reference.subObject, true, p);
}

AsyncHandle Addressables::InstantiateAsync(const AssetReference& reference, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent) {
  Placement p;
  p.parent = parent;
  if (parent) p.parentLife = parent->Life();
  p.hasPose = true;
  p.position = position;
  p.rotation = rotation;
  return Start(reference.address, reference.subObject, true, p);
}

// A load still on its way can be taken again even when its uses have dropped to zero; a finished
// one can't, because its last release may have destroyed the result.
AsyncHandle Addressables::Acquire(const AssetReference& reference) {
  if (!reference.operation || reference.operation->status == LoadStatus::Failed) return {};
  if (reference.operation->uses <= 0 && reference.operation->done) return {};
  ++reference.operation->uses;
  ++Module().counts[reference.operation->key];
  return AsyncHandle(reference.operation);
}

AsyncHandle Addressables::LoadThroughReference(AssetReference& reference) {
  AsyncHandle h = LoadAssetAsync(reference);
  // An operation remembered earlier is replaced, not released: whoever holds its handle still has
  // to release it.
  reference.operation = h.Operation();
  return h;
}

void Addressables::Release(AsyncHandle& handle) {
  auto op = handle.Operation();
  // Clearing the caller's handle first makes a second Release of the same variable do nothing.
  handle = AsyncHandle();
  if (!op || op->uses <= 0) return;
  --op->uses;
  AddressablesModule& m = Module();
  --m.counts[op->key];
  // An instance acquired once more has two uses: the first Release leaves it alone and the second
  // destroys it.
  if (op->isInstance && op->uses == 0 && op->result && op->resultLife && op->resultLife->object) {
    // Erased before Destroy, so that ObjectDestroyed finds no entry and doesn't handle the same
    // instance again.
    m.instances.erase(op->result);
    Destroy(op->result);
  }
}

// Gives back one use and destroys the instance even if other uses remain, unlike Release. The
// entry leaves the map before Destroy, so ObjectDestroyed doesn't count the release twice.
bool Addressables::ReleaseInstance(SceneObject* instance) {
  if (!instance) return false;
  AddressablesModule& m = Module();
  auto it = m.instances.find(instance);
  if (it == m.instances.end()) return false;
  auto op = it->second;
  m.instances.erase(it);
  if (op->uses > 0) {
    --op->uses;
    --m.counts[op->key];
  }
  Destroy(instance);
  return true;
}

int Addressables::OutstandingLoads(const std::string& key) {
  AddressablesModule& m = Module();
  auto it = m.counts.find(key);
  return it == m.counts.end() ? 0 : it->second;
}

}  // namespace engine
