#include <gtest/gtest.h>

#include "engine/base/log.h"

// Mesa's software GL driver, which the offscreen picture tests use, keeps a few allocations for the
// life of the process and is unloaded before the leak check runs, so its frames cannot even be
// named. Under the sanitizers the driver is pinned in memory, and what it keeps is left out of the
// leak report by its module's name.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libGLX_mesa\n";
}
namespace {
const bool kPinnedGlDriver = [] {
  for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "libGLX_mesa.so.0",
                          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
  return true;
}();
}  // namespace
#endif
#endif

void RegisterGameTypes();

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  RegisterGameTypes();
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
