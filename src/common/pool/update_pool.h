#pragma once
// A level scene's pool group: when the scene loads it adds the assets of its pool data to the
// pool under its group name, prewarming them, and when the scene unloads it removes the group.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class AsyncPooler;
class PoolData;

class UpdatePool : public engine::Component {
 public:
  static void Describe(engine::Fields<UpdatePool>& f);

  std::string poolGroupName = "ScenePool";
  std::vector<engine::Ref<PoolData>> poolData;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<AsyncPooler> _asyncPooler;
};
