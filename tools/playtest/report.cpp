#include "report.h"

#include <cstdio>

namespace vantor::playtest {

void Emit(const nlohmann::ordered_json& line) {
  std::string text = line.dump();
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace vantor::playtest
