// Registers the types of the shared utilities, persistence and pooling.

#include "common/log/a_debug.h"
#include "common/persistence/int_variable.h"
#include "common/persistence/prefs_helper.h"
#include "common/persistence/saveable_timer.h"
#include "common/util/settings.h"
#include "common/util/shared_data.h"
#include "engine/base/types.h"

void RegisterCommonTypes() {
  engine::Types::Register<Settings>().CreationOrder(-1000);  // before the components that look assets up at creation
  engine::Types::Register<SharedData>();
  engine::Types::Register<SaveableScriptable>();
  engine::Types::Register<IntVariable, SaveableScriptable>();
  engine::Types::Register<LongVariable, SaveableScriptable>();
  engine::Types::Register<PrefsHelperSettings>();
  engine::Types::Register<SaveableTimer>();
  engine::Enums::Register<Verbosity>({{"None", Verbosity::None},
                                      {"Verbose", Verbosity::Verbose},
                                      {"Normal", Verbosity::Normal},
                                      {"ErrorsAndWarnings", Verbosity::ErrorsAndWarnings},
                                      {"Errors", Verbosity::Errors}});
}
