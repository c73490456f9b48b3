/*
 * Builds state objects from a preset and moves control between them. OnCreate fills _states slot
 * by slot, AddState enters a default state as soon as it is added, Update runs the current state,
 * and PerformState exits the old state before entering the new one. _states, _transitions and
 * _currentStateIndex share one numbering by slot, so code that adds or erases a slot must keep the
 * three in step.
 */
#include "core/framework/fsm/zarn_fsm_agent.h"

#include <algorithm>

#include "common/log/a_debug.h"
#include "engine/scene/engine.h"

namespace Zarnhold::Fsm {

// Gives "none" for an empty slot and for an index out of range, which includes the -1 that stands
// for no current state, so log lines can pass an index unchecked.
std::string ZarnFsmAgent::NameOf(int index) const {
  if (index < 0 || index >= static_cast<int>(_states.size()) || !_states[static_cast<size_t>(index)]) return "none";
  return _states[static_cast<size_t>(index)]->Owner().Name();
}

void ZarnFsmAgent::OnCreate() {
  _currentStateIndex = -1;
  if (!finiteStateMachinePreset) {
    ADebug::Warning("ZarnFsmAgent `" + Owner().Name() + "` have no FSM preset.");
    return;
  }
  const auto& items = finiteStateMachinePreset->states;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].isDefault) {
      // This notes just the index; the state itself is entered further down, when AddState
      // receives its clone.
      _defaultStateIndex = static_cast<int>(i);
      break;
    }
  }
  for (const auto& item : items) {
    // A state that cannot be made keeps its place as an empty slot, so that the preset's indices
    // (its transitions, and the callers' PerformState) still name the states they were written for.
    if (!item.templateObject) {
      ADebug::Assert(true, "The state `" + item.name + "` of " + finiteStateMachinePreset->Name() + " has no template");
      _states.emplace_back();
      continue;
    }
    engine::SceneObject& clone = engine::Instantiate(*item.templateObject, &GetTransform(), true);
    clone.SetName(item.name);
    auto state = clone.GetComponent<ZarnFsmState>();
    if (!state) {
      ADebug::Assert(true, "The state object `" + clone.Name() + "` has no ZarnFsmState");
      engine::Destroy(&clone);
      _states.emplace_back();
      continue;
    }
    // The order matters: AddState may call Enter at once, so Create has to run before it.
    // Deactivating after AddState would switch a default state off again.
    state->Create(Owner());
    clone.SetActive(false);
    AddState(*state, item.isDefault);
  }
  for (const auto& t : finiteStateMachinePreset->transitions) AddTransition(t.fromStateIndex, t.toStateIndex);
}

void ZarnFsmAgent::Update() {
  if (_currentStateIndex >= 0 && _currentState) _currentState->Execute();
}

void ZarnFsmAgent::AddState(ZarnFsmState& state, bool isDefault) {
  // States are compared by address, so an empty slot never counts as a match.
  if (Contains(state)) {
    if (debugLog) ADebug::Warning("Can't to add state `" + state.Owner().Name() + "` because it is already exists!");
    return;
  }
  _states.emplace_back(&state);
  if (isDefault) {
    // Only one state object is active at a time: a default made earlier steps down first.
    if (_currentState && _currentState.Get() != &state) {
      _currentState->Exit();
      _currentState->Owner().SetActive(false);
    }
    // Empty slots count too: with two slots filled or empty before it, the new state gets index 2.
    _currentStateIndex = static_cast<int>(_states.size()) - 1;
    _currentState = engine::Ref<ZarnFsmState>(&state);
    state.Owner().SetActive(true);
    state.Enter();
  }
}

bool ZarnFsmAgent::Contains(const ZarnFsmState& state) const {
  return std::any_of(_states.begin(), _states.end(), [&](const auto& s) { return s.Get() == &state; });
}

// Destroys the state's whole scene object, not just the component, and then closes the gap in the
// numbering. An unknown state is left untouched.
void ZarnFsmAgent::RemoveState(ZarnFsmState& state) {
  auto it = std::find_if(_states.begin(), _states.end(), [&](const auto& s) { return s.Get() == &state; });
  if (it == _states.end()) return;
  int index = static_cast<int>(it - _states.begin());
  engine::Destroy(&state.Owner());
  _states.erase(it);
  // Walking backwards keeps the indices still to be visited valid after an erase.
  for (size_t i = _transitions.size(); i-- > 0;)
    if (_transitions[i].from == index || _transitions[i].to == index) _transitions.erase(_transitions.begin() + static_cast<long>(i));
  // Later states moved down one place: their transitions and the current index follow them.
  for (auto& t : _transitions) {
    // Example: removing state 1 from 0-1, 1-2 and 0-2 drops the first two pairs, and 0-2 becomes
    // 0-1.
    if (t.from > index) --t.from;
    if (t.to > index) --t.to;
  }
  if (_currentStateIndex == index) {
    _currentState.Reset();
    _currentStateIndex = -1;
  } else if (_currentStateIndex > index) {
    --_currentStateIndex;
  }
}

void ZarnFsmAgent::AddTransition(int from, int to) {
  if (debugLog && ContainsTransition(from, to))
    ADebug::Warning("Transition from `" + NameOf(from) + "` to `" + NameOf(to) + " already exists!");
  // Indices are not checked, and a duplicate pair is stored again. RemoveTransition erases one
  // match per call, so a pair added twice survives the first removal.
  _transitions.push_back({from, to});
}

bool ZarnFsmAgent::ContainsTransition(int from, int to) const {
  return std::any_of(_transitions.begin(), _transitions.end(), [&](const Pair& p) { return p.from == from && p.to == to; });
}

void ZarnFsmAgent::RemoveTransition(int from, int to) {
  auto it = std::find_if(_transitions.begin(), _transitions.end(), [&](const Pair& p) { return p.from == from && p.to == to; });
  if (it != _transitions.end()) _transitions.erase(it);
}

bool ZarnFsmAgent::PerformState(int aToStateIndex, bool aForce) {
  if (aToStateIndex < 0 || aToStateIndex >= static_cast<int>(_states.size()) || !_states[static_cast<size_t>(aToStateIndex)]) {
    if (debugLog) ADebug::Warning("There is no state " + std::to_string(aToStateIndex) + " to go to");
    return false;
  }
  // With no current state the index is -1, so an unforced move then needs a pair listed from -1.
  if (!aForce && !ContainsTransition(_currentStateIndex, aToStateIndex)) {
    if (debugLog)
      ADebug::Warning("Can't find transition from `" + NameOf(_currentStateIndex) + "` to `" + NameOf(aToStateIndex) + "` state!");
    return false;
  }
  // A move to the state that is already current, forced or along a listed self-transition, also
  // runs Exit and then Enter.
  if (_currentState) {
    _currentState->Exit();
    _currentState->Owner().SetActive(false);
  }
  // Index and reference change before Enter, so a state that calls PerformState from its Enter
  // starts from the new state. During Exit the old state is still the current one.
  _currentStateIndex = aToStateIndex;
  _currentState = _states[static_cast<size_t>(aToStateIndex)];
  _currentState->Owner().SetActive(true);
  _currentState->Enter();
  return true;
}

void ZarnFsmAgent::Clear() {
  _currentState.Reset();
  _currentStateIndex = -1;
  // Objects handed in through AddState are destroyed here as well, not just the clones made by
  // OnCreate.
  for (auto& s : _states)
    if (s) engine::Destroy(&s->Owner());
  _states.clear();
  _transitions.clear();
}

}  // namespace Zarnhold::Fsm
