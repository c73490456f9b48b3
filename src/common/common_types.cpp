// Registers the types of the shared utilities, persistence and pooling.

#include "common/log/a_debug.h"
#include "common/persistence/int_variable.h"
#include "common/persistence/prefs_helper.h"
#include "common/persistence/saveable_timer.h"
#include "common/util/common_extensions.h"
#include "common/util/console_helper.h"
#include "common/util/settings.h"
#include "common/util/tween_utils.h"
#include "common/util/shared_data.h"
#include "engine/base/types.h"

void RegisterCommonTypes() {
  engine::Types::Register<Settings>().CreationOrder(-1000);  // before the components that look assets up at creation
  engine::Types::Register<SharedData>();
  engine::Types::Register<SaveableScriptable>();
  engine::Types::Register<SavedInt64, SaveableScriptable>();
  engine::Types::Register<IntVariable, SavedInt64>();
  engine::Types::Register<LongVariable, SavedInt64>();
  engine::Types::Register<PrefsHelperSettings>();
  engine::Types::Register<SaveableTimer>();
  engine::Types::Register<ConsoleHelper>();
  engine::Types::Register<TweenUtils::TweenMove>();
  engine::Types::Register<TweenUtils::TweenRotate>();
  engine::Types::Register<TweenUtils::TweenScale>();
  engine::Types::Register<TimeShifter>();
  engine::Enums::Register<SwipeDirection>({{"None", SwipeDirection::None},
                                           {"All", SwipeDirection::All},
                                           {"Left", SwipeDirection::Left},
                                           {"Right", SwipeDirection::Right},
                                           {"Up", SwipeDirection::Up},
                                           {"Down", SwipeDirection::Down}});
  engine::Enums::Register<Verbosity>({{"None", Verbosity::None},
                                      {"Verbose", Verbosity::Verbose},
                                      {"Normal", Verbosity::Normal},
                                      {"ErrorsAndWarnings", Verbosity::ErrorsAndWarnings},
                                      {"Errors", Verbosity::Errors}});
}
