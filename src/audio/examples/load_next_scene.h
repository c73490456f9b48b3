#pragma once
// A demonstration scene's button action: loads the next scene of a list in place of the current
// one, wrapping to the first after the last. The game itself never uses it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Lumo::Examples {

class LoadNextScene : public engine::Component {
 public:
  static void Describe(engine::Fields<LoadNextScene>& f) {
    f.Edit("sceneNames", &LoadNextScene::sceneNames).Edit("curIndex", &LoadNextScene::curIndex);
  }

  std::vector<std::string> sceneNames;
  /// The active scene's place in `sceneNames` (-1 when it is not listed).
  int32_t curIndex = 0;

  void LoadNext();

 protected:
  void OnCreate() override;
};

}  // namespace Lumo::Examples
