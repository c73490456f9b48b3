/*
 * The whole file is assembled in memory, header then samples, and written in one go to a ".part"
 * file beside the target, which is then renamed over it. Both failure paths set the error and try
 * to remove the temporary file.
 */
#include "wav_writer.h"

#include <fstream>
#include <system_error>

namespace soundsynth {

namespace {
// Low byte first, as WAV requires: 44100 is stored as 44 AC 00 00 in hex.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // Counts everything after this field: the 44-byte header less its first 8 bytes, plus the
  // samples.
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);
  Put16(bytes, 1);  // integer PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, static_cast<uint32_t>(sampleRate));
  Put32(bytes, static_cast<uint32_t>(sampleRate) * 2);
  Put16(bytes, 2);
  Put16(bytes, 16);
  bytes += "data";
  Put32(bytes, dataBytes);
  for (int16_t s : samples) Put16(bytes, static_cast<uint16_t>(s));

  std::error_code ec;
  // The result is not checked here; without the directory, opening the file below fails and is
  // reported.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Flushing inside the test brings out errors that buffering would hide.
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !(out.flush())) {
      error = "cannot write " + temporary.string();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot move " + temporary.string() + " to " + path.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace soundsynth
