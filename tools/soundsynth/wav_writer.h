#pragma once
// Writes 16-bit mono PCM as a WAV file, through a temporary file that replaces the old one only
// once it is complete, so that a failed run never leaves half a sound behind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundsynth {

/// False, with `error` set, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string& error);

}  // namespace soundsynth
