// Registers the types of the shared utilities, persistence and pooling.

#include "common/log/a_debug.h"
#include "engine/base/types.h"

void RegisterCommonTypes() {
  engine::Enums::Register<Verbosity>({{"None", Verbosity::None},
                                      {"Verbose", Verbosity::Verbose},
                                      {"Normal", Verbosity::Normal},
                                      {"ErrorsAndWarnings", Verbosity::ErrorsAndWarnings},
                                      {"Errors", Verbosity::Errors}});
}
