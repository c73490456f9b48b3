#pragma once
// A state machine whose states are scene objects: a preset lists the states (each a template with a
// ZarnFsmState) and the allowed transitions by index; the agent builds them under its object,
// keeps exactly one state object active, runs it each frame, and changes state only along a listed
// transition unless forced.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/scene_object.h"

namespace Zarnhold::Fsm {

enum class PropKind : int32_t { Bool = 0, Int = 1, Float = 2, Trigger = 3 };

class ZarnFsmPreset : public engine::DataAsset {
 public:
  struct StateItem {
    static void Describe(engine::Fields<StateItem>& f) {
      f.Edit("name", &StateItem::name).Edit("template", &StateItem::templateObject).Edit("position", &StateItem::position).Edit("isDefault", &StateItem::isDefault);
    }
    std::string name;
    engine::Ref<engine::SceneObject> templateObject;
    engine::Vector2 position{0, 0};
    bool isDefault = false;
  };
  struct TransitionItem {
    static void Describe(engine::Fields<TransitionItem>& f) {
      f.Edit("fromStateIndex", &TransitionItem::fromStateIndex).Edit("toStateIndex", &TransitionItem::toStateIndex);
    }
    int32_t fromStateIndex = 0;
    int32_t toStateIndex = 0;
  };
  struct PropItem {
    static void Describe(engine::Fields<PropItem>& f) {
      f.Edit("name", &PropItem::name).Edit("kind", &PropItem::kind).Edit("boolValue", &PropItem::boolValue).Edit("intValue", &PropItem::intValue).Edit("floatValue", &PropItem::floatValue);
    }
    std::string name;
    PropKind kind = PropKind::Bool;
    bool boolValue = false;
    int32_t intValue = 0;
    float floatValue = 0;
  };
  static void Describe(engine::Fields<ZarnFsmPreset>& f) {
    f.Edit("states", &ZarnFsmPreset::states).Edit("transitions", &ZarnFsmPreset::transitions).Edit("properties", &ZarnFsmPreset::properties);
  }
  std::vector<StateItem> states;
  std::vector<TransitionItem> transitions;
  std::vector<PropItem> properties;
};

/// The base of every state's behaviour.
class ZarnFsmState : public engine::Component {
 public:
  virtual void Create(engine::SceneObject& ownerObject) {}
  virtual void Enter() {}
  virtual void Execute() {}
  virtual void Exit() {}
};

class ZarnFsmAgent : public engine::Component {
 public:
  struct Pair {
    int from = 0;
    int to = 0;
  };
  static void Describe(engine::Fields<ZarnFsmAgent>& f) {
    f.Edit("finiteStateMachinePreset", &ZarnFsmAgent::finiteStateMachinePreset).Edit("debugLog", &ZarnFsmAgent::debugLog);
  }
  engine::Ref<ZarnFsmPreset> finiteStateMachinePreset;
  bool debugLog = false;

  void AddState(ZarnFsmState& state, bool isDefault);
  bool Contains(const ZarnFsmState& state) const;
  void RemoveState(ZarnFsmState& state);
  void AddTransition(int from, int to);
  bool ContainsTransition(int from, int to) const;
  void RemoveTransition(int from, int to);
  /// Along a listed transition from the current state (or any, forced); false when refused.
  bool PerformState(int aToStateIndex, bool aForce = false);
  void Clear();

  engine::Ref<ZarnFsmState> CurrentState() const { return _currentState; }
  int CurrentStateIndex() const { return _currentStateIndex; }
  int DefaultStateIndex() const { return _defaultStateIndex; }
  const std::vector<engine::Ref<ZarnFsmState>>& States() const { return _states; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  std::string NameOf(int index) const;

  int _currentStateIndex = -1;
  int _defaultStateIndex = -1;
  std::vector<engine::Ref<ZarnFsmState>> _states;
  engine::Ref<ZarnFsmState> _currentState;
  std::vector<Pair> _transitions;
};

}  // namespace Zarnhold::Fsm
