#include <gtest/gtest.h>

#include "engine/base/log.h"

void RegisterGameTypes();

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  RegisterGameTypes();
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
