// Registers the types of the shared utilities, persistence and pooling.

#include "common/log/a_debug.h"
#include "common/persistence/int_variable.h"
#include "common/persistence/prefs_helper.h"
#include "common/persistence/saveable_timer.h"
#include "common/pool/async_effects_pooler.h"
#include "common/pool/async_pooler.h"
#include "common/pool/effect_pool_object.h"
#include "common/pool/pool_data.h"
#include "common/pool/pool_object.h"
#include "common/pool/update_pool.h"
#include "common/ui/int_variable_ui.h"
#include "common/ui/int_variable_ui_effect.h"
#include "common/ui/int_variable_ui_icon.h"
#include "common/ui/int_variable_ui_progress.h"
#include "common/ui/int_variable_ui_spawn_label.h"
#include "common/ui/int_variable_ui_text.h"
#include "common/util/common_extensions.h"
#include "common/util/console_helper.h"
#include "common/util/settings.h"
#include "common/util/tween_utils.h"
#include "common/util/shared_data.h"
#include "engine/base/types.h"

// Hands the engine's registries the types and enums below. The second template argument names the
// base a type extends, and each base stands above the types that name it, as with
// SaveableScriptable, then SavedInt64, then IntVariable; keep that order when adding a type.
void RegisterCommonTypes() {
  // A lower creation order comes earlier, so Settings at -1000 precedes AsyncPooler at -100.
  engine::Types::Register<Settings>().CreationOrder(-1000);  // before the components that look assets up at creation
  engine::Types::Register<SharedData>();
  engine::Types::Register<SaveableScriptable>();
  engine::Types::Register<SavedInt64, SaveableScriptable>();
  engine::Types::Register<IntVariable, SavedInt64>();
  engine::Types::Register<LongVariable, SavedInt64>();
  engine::Types::Register<PrefsHelperSettings>();
  engine::Types::Register<SaveableTimer>();
  engine::Types::Register<ConsoleHelper>();
  // Only the two move tweens name this base; TweenRotate and TweenScale are registered without
  // one.
  engine::Types::Register<TweenUtils::TweenMoveBase>();
  engine::Types::Register<TweenUtils::TweenMove, TweenUtils::TweenMoveBase>();
  engine::Types::Register<TweenUtils::TweenMoveAnchored, TweenUtils::TweenMoveBase>();
  engine::Types::Register<TweenUtils::TweenRotate>();
  engine::Types::Register<TweenUtils::TweenScale>();
  engine::Types::Register<TimeShifter>();
  engine::Types::Register<PoolData>();
  engine::Types::Register<PoolerBase>();
  engine::Types::Register<AsyncPooler, PoolerBase>().CreationOrder(-100);  // before ordinary components
  // The creation order above belongs to AsyncPooler's registration alone; this type is given none
  // here, although both name PoolerBase.
  engine::Types::Register<AsyncEffectsPooler, PoolerBase>();
  engine::Types::Register<BasePoolObject>();
  engine::Types::Register<PoolObject, BasePoolObject>();
  engine::Types::Register<EffectPoolObject, BasePoolObject>();
  engine::Types::Register<UpdatePool>();
  // The names are text written by hand, so renaming an enumerator does not change its string, and
  // a new enumerator has to be added here to be registered with a name.
  engine::Enums::Register<SwipeDirection>({{"None", SwipeDirection::None},
                                           {"All", SwipeDirection::All},
                                           {"Left", SwipeDirection::Left},
                                           {"Right", SwipeDirection::Right},
                                           {"Up", SwipeDirection::Up},
                                           {"Down", SwipeDirection::Down}});
  // Lists the logger's five levels in numeric order, from 0 to 4, each string spelled like its
  // enumerator.
  engine::Enums::Register<Verbosity>({{"None", Verbosity::None},
                                      {"Verbose", Verbosity::Verbose},
                                      {"Normal", Verbosity::Normal},
                                      {"ErrorsAndWarnings", Verbosity::ErrorsAndWarnings},
                                      {"Errors", Verbosity::Errors}});
  // Stands first because the five entries below name it as their base; a further variant belongs
  // after it.
  engine::Types::Register<IntVariableUI>();
  engine::Types::Register<IntVariableUIText, IntVariableUI>();
  engine::Types::Register<IntVariableUIIcon, IntVariableUI>();
  engine::Types::Register<IntVariableUIProgress, IntVariableUI>();
  engine::Types::Register<IntVariableUISpawnLabel, IntVariableUI>();
  engine::Types::Register<IntVariableUIEffect, IntVariableUI>();
}
