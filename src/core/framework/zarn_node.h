#pragma once
// Nodes, node lists and families: a node holds one entity and its components of the node's types;
// the engine keeps one family per node type that holds a node for each added entity that has all of
// them, in a list shared by every caller. A locked list defers additions and removals until it is
// unlocked. Nodes are reused through a pool.

#include <algorithm>
#include <memory>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/framework/zarn_base_scenario.h"
#include "core/framework/zarn_entity.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace Zarnhold::Core {

class ZarnNodeBase {
 public:
  virtual ~ZarnNodeBase() = default;
  engine::Ref<ZarnEntity> Entity;
};

/// A node of one to six component types, reached as Component1() ... Component6().
template <class... Ts>
class ZarnNode : public ZarnNodeBase {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "a node holds one to six component types");

 public:
  using Components = std::tuple<engine::Ref<Ts>...>;

  template <size_t I>
  const auto& Component() const {
    return std::get<I>(_components);
  }
  const auto& Component1() const { return std::get<0>(_components); }
  const auto& Component2() const requires(sizeof...(Ts) >= 2) { return std::get<1>(_components); }
  const auto& Component3() const requires(sizeof...(Ts) >= 3) { return std::get<2>(_components); }
  const auto& Component4() const requires(sizeof...(Ts) >= 4) { return std::get<3>(_components); }
  const auto& Component5() const requires(sizeof...(Ts) >= 5) { return std::get<4>(_components); }
  const auto& Component6() const requires(sizeof...(Ts) >= 6) { return std::get<5>(_components); }

  static bool Matches(const ZarnEntity& e) { return (e.Has<Ts>() && ...); }
  static bool HasType(std::type_index t) { return ((t == std::type_index(typeid(Ts))) || ...); }
  void Fill(ZarnEntity& e) {
    Entity = engine::Ref<ZarnEntity>(&e);
    _components = Components(e.Get<Ts>()...);
  }
  void Clear() {
    Entity.Reset();
    _components = Components();
  }

 private:
  Components _components;
};

template <class T>
class ZarnNodeList {
 public:
  engine::Event<const std::shared_ptr<T>&> EventNodeAdded;
  engine::Event<const std::shared_ptr<T>&> EventNodeRemoved;

  const std::shared_ptr<T>& Item(int aIndex) const { return _nodes.at(static_cast<size_t>(aIndex)); }
  int Count() const { return static_cast<int>(_nodes.size()); }
  bool IsLocked() const { return _lockCount > 0; }

  void Add(std::shared_ptr<T> node) {
    if (IsLocked()) {
      _pending.emplace_back(std::move(node), PendingChange::Add);
      return;
    }
    EventNodeAdded.Raise(node);
    _nodes.push_back(std::move(node));
  }
  void Remove(const std::shared_ptr<T>& node) {
    if (IsLocked()) {
      _pending.emplace_back(node, PendingChange::Remove);
      return;
    }
    auto it = std::find(_nodes.begin(), _nodes.end(), node);
    if (it == _nodes.end()) return;  // only what is there is removed, so Count stays true
    EventNodeRemoved.Raise(node);
    _nodes.erase(it);
  }
  void Lock() { ++_lockCount; }
  void Unlock() {
    if (--_lockCount <= 0) {
      _lockCount = 0;
      ApplyPending();
    }
  }
  void ApplyPending() {
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& [node, change] : pending) {
      if (change == PendingChange::Add) {
        Add(node);
      } else {
        Remove(node);
      }
    }
  }

 private:
  std::vector<std::shared_ptr<T>> _nodes;
  std::vector<std::pair<std::shared_ptr<T>, PendingChange>> _pending;
  int _lockCount = 0;
};

template <class T>
class ZarnNodePool {
 public:
  std::shared_ptr<T> Get() {
    if (_availList.empty()) return std::make_shared<T>();
    auto n = std::move(_availList.back());
    _availList.pop_back();
    return n;
  }
  void Dispose(std::shared_ptr<T> node) { _availList.push_back(std::move(node)); }

 private:
  std::vector<std::shared_ptr<T>> _availList;
};

class IFamily {
 public:
  virtual ~IFamily() = default;
  virtual void ComponentAdded(ZarnEntity& entity, std::type_index type) = 0;
  virtual void ComponentRemoved(ZarnEntity& entity, std::type_index type) = 0;
  virtual void EntityAdded(ZarnEntity& entity) = 0;
  virtual void EntityRemoved(ZarnEntity& entity) = 0;
};

template <class T>
class ZarnFamily : public IFamily {
 public:
  ZarnNodeList<T>& Nodes() { return _nodes; }

  void ComponentAdded(ZarnEntity& e, std::type_index) override {
    if (!_entities.count(&e)) TryAdd(e);
  }
  void ComponentRemoved(ZarnEntity& e, std::type_index type) override {
    if (_entities.count(&e) && T::HasType(type)) RemoveOf(e);
  }
  void EntityAdded(ZarnEntity& e) override {
    if (!_entities.count(&e)) TryAdd(e);
  }
  void EntityRemoved(ZarnEntity& e) override {
    if (_entities.count(&e)) RemoveOf(e);
  }

 private:
  void TryAdd(ZarnEntity& e) {
    if (!T::Matches(e)) return;
    if (!_nodes.IsLocked()) {
      for (auto& n : _deferred) _pool.Dispose(std::move(n));
      _deferred.clear();
    }
    auto node = _pool.Get();
    node->Fill(e);
    _entities[&e] = node;
    _nodes.Add(node);
  }
  void RemoveOf(ZarnEntity& e) {
    auto node = _entities[&e];
    _entities.erase(&e);
    _nodes.Remove(node);
    // A removal deferred by a lock still names this node: it may not be handed out again before.
    if (_nodes.IsLocked()) {
      _deferred.push_back(node);
    } else {
      _pool.Dispose(node);
    }
  }

  ZarnNodeList<T> _nodes;
  std::unordered_map<const ZarnEntity*, std::shared_ptr<T>> _entities;
  ZarnNodePool<T> _pool;
  std::vector<std::shared_ptr<T>> _deferred;
};

}  // namespace Zarnhold::Core
