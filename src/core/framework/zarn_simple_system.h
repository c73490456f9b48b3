#pragma once
// A system over one node type: once added to a scenario it walks the engine's node list of
// ZarnNode<Ts...> on every Execute, from the last node to the first, and hands each node's
// components to UpdateNode. ZarnSimpleSystem<> is the plain base with nothing to walk.

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "core/framework/zarn_base_scenario.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_node.h"

namespace Zarnhold::Core {

template <class... Ts>
class ZarnSimpleSystem;

template <>
class ZarnSimpleSystem<> : public ISystem, public IExecuteSystem {
 public:
  /// The scenario that runs the system, as its adder records it, and the priority it was added at.
  std::weak_ptr<ZarnBaseScenario> Engine;
  int32_t Priority = 0;

  void AddedToEngine() override {}
  void RemovedFromEngine() override {}
  void Execute() override {}
};

template <class... Ts>
class ZarnSimpleSystem : public ZarnSimpleSystem<> {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "a simple system walks nodes of one to six component types");

 public:
  using Node = ZarnNode<Ts...>;

  void AddedToEngine() override {
    _added = true;
    Nodes();
  }
  void RemovedFromEngine() override {
    _added = false;
    ZarnEngine::ReleaseNodes<Node>();
  }
  /// Removing the current node's entity from inside UpdateNode is safe: the walk goes backwards.
  void Execute() override {
    if (!_added) return;
    ZarnNodeList<Node>& nodes = Nodes();
    for (int i = nodes.Count() - 1; i >= 0; --i) {
      if (i >= nodes.Count()) continue;
      std::shared_ptr<Node> node = nodes.Item(i);
      [&]<size_t... I>(std::index_sequence<I...>) { UpdateNode(node->template Component<I>()...); }
      (std::index_sequence_for<Ts...>{});
    }
  }
  virtual void UpdateNode(const engine::Ref<Ts>&...) {}

 protected:
  /// The engine's list, asked for each time: another system of the same node type may have released
  /// the family, and a kept reference would then point at nothing.
  ZarnNodeList<Node>& Nodes() { return ZarnEngine::GetNodes<Node>(); }

 private:
  bool _added = false;
};

}  // namespace Zarnhold::Core
