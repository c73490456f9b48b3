#pragma once
// What the pool tests share: a content folder with pooled templates (a plain pooled object, one
// with a lifetime, effects of one and two particle systems, a looping effect, an effect without
// particles and a template that is no pool object), and a headless world with an injector that
// holds an AsyncPooler made at the start.

#include <string>
#include <vector>

#include "common/pool/async_pooler.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/async/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/test_world.h"

namespace vantor::test {

inline void WritePoolContent(const TempDir& dir) {
  dir.Write("templates/pool/shell.yaml", R"(
template:
  name: Shell
  components:
    - type: PoolObject
)");
  dir.Write("templates/pool/timed.yaml", R"(
template:
  name: Timed
  components:
    - type: PoolObject
      lifeTime: 2
)");
  dir.Write("templates/pool/sparks.yaml", R"(
template:
  name: Sparks
  components:
    - type: EffectPoolObject
    - type: engine::ParticleSystem
      duration: 0.5
      looping: false
      rateOverTime: 0
      bursts: [{time: 0, count: 5}]
  children:
    - name: Trail
      components:
        - type: engine::ParticleSystem
          duration: 1.2
          looping: false
          rateOverTime: 20
)");
  dir.Write("templates/pool/smoke.yaml", R"(
template:
  name: Smoke
  components:
    - type: EffectPoolObject
    - type: engine::ParticleSystem
      duration: 0.3
      looping: true
)");
  dir.Write("templates/pool/empty_effect.yaml", R"(
template:
  name: EmptyEffect
  components:
    - type: EffectPoolObject
)");
  dir.Write("templates/pool/rock.yaml", R"(
template:
  name: Rock
)");
  dir.Write("data/pools.yaml", R"(
assets:
  - type: PoolData
    name: ShellsData
    spawnedObjects:
      - {name: shell, poolObjectRef: templates/pool/shell, initialSize: 2}
  - type: PoolData
    name: EffectsData
    spawnedObjects:
      - {name: sparks, poolObjectRef: templates/pool/sparks, initialSize: 1}
)");
}

class PoolWorld {
 public:
  explicit PoolWorld(const TempDir& dir) : world(dir.Path()) {
    container = std::make_shared<Zarnhold::Inject::ZarnInjectContainer>();
    Zarnhold::Inject::ZarnInject::SetInjector(container);
    pooler = world.Make("Pooler").AddComponent<AsyncPooler>();
    container->RegisterSingleton<AsyncPooler>(pooler.Get());
  }

  static engine::AssetReference Reference(const std::string& address) {
    engine::AssetReference r;
    engine::AssetReference::FromText(address, r);
    return r;
  }

  /// Starts `task` and steps until it is done (at most `frames` frames); its result or none.
  template <class T>
  engine::Ref<T> Await(engine::Task<engine::Ref<T>> task, int frames = 10) {
    auto result = std::make_shared<engine::Ref<T>>();
    auto done = std::make_shared<bool>(false);
    auto run = [](engine::Task<engine::Ref<T>> t, std::shared_ptr<engine::Ref<T>> out,
                  std::shared_ptr<bool> finished) -> engine::Task<> {
      *out = co_await t;
      *finished = true;
    };
    engine::StartTask(*pooler, run(std::move(task), result, done));
    for (int i = 0; i < frames && !*done; ++i) world.Step();
    return *result;
  }

  /// The waiting objects of the item of `guid`.
  size_t Queued(const std::string& guid) const {
    for (const auto& [name, group] : pooler->PoolsDictionary())
      for (const auto& [key, item] : group)
        if (key == guid) return item->objectsQueue.size();
    return 0;
  }
  const PoolGroup* Group(const std::string& name) const {
    for (const auto& [n, group] : pooler->PoolsDictionary())
      if (n == name) return &group;
    return nullptr;
  }

  TestWorld world;
  std::shared_ptr<Zarnhold::Inject::ZarnInjectContainer> container;
  engine::Ref<AsyncPooler> pooler;
};

}  // namespace vantor::test
