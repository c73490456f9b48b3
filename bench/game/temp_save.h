#pragma once
// A fresh save folder for one benchmark run, under the system's temporary folder.

#include <filesystem>
#include <random>
#include <string>

namespace vantor::bench {

inline std::filesystem::path TempSave() {
  std::random_device rd;
  auto p = std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace vantor::bench
