#pragma once
// Finds the shipped content folder for a program started from anywhere: beside the executable, or
// one folder up from it (the build folder sits beside content/).

#include <filesystem>

namespace engine {

/// The content folder, or an empty path when none is found.
std::filesystem::path FindContentFolder();
/// The folder of the running executable.
std::filesystem::path ExecutableFolder();

}  // namespace engine
