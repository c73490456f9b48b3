#pragma once
// A content folder with the assets that the persistence tests save, and a save folder that
// outlives each world, so that a test can restart the game over the same store.

#include <memory>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace vantor::test {

class PersistenceFixture {
 public:
  PersistenceFixture() {
    content.Write("settings/prefs.yaml",
                  "assets:\n  - {type: PrefsHelperSettings, name: PrefsHelperSettings, hashCode: abcdefghijkl}\n");
    content.Write("data/money.yaml", "assets:\n  - {type: IntVariable, name: Money, initialValue: 100}\n");
  }

  /// A new run over the same store (the previous run ends first, flushing it).
  TestWorld& Restart() {
    world.reset();
    world = std::make_unique<TestWorld>(content.Path(), 1, save.Path());
    world->Engine().GetContent().ActivateAssets();
    return *world;
  }

  TempDir content;
  TempDir save;
  std::unique_ptr<TestWorld> world;
};

}  // namespace vantor::test
