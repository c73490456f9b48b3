#pragma once
// The template release that the start-up log line reports.

namespace Korvane {

struct GameTemplate {
  static constexpr const char* Name = "Game Template";
  static constexpr const char* Version = "1.3.2";
};

}  // namespace Korvane
