#pragma once
// Splits text at every separator, keeping empty parts: "a//b" gives "a", "", "b"; "" gives one
// empty part. The parts view the caller's text.

#include <string_view>
#include <vector>

namespace engine {

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace engine
