#pragma once
// A loaded scene: a name and its root objects. The boot scene stays for the run; level scenes are
// loaded additively beside it and unloaded with their objects. Objects marked DontDestroyOnLoad
// move to a scene of their own that is never unloaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

  const std::string& Name() const { return _name; }
  int Handle() const { return _handle; }
  bool IsLoaded() const { return _loaded; }
  /// Root objects that are not pending destruction.
  std::vector<SceneObject*> RootObjects() const;
  const std::vector<std::unique_ptr<SceneObject>>& RawRoots() const { return _roots; }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Transform;
  friend class SceneManager;
  std::string _name;
  int _handle;
  bool _loaded = false;
  bool _unloading = false;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
