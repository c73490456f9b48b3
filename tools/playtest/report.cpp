/*
 * Helpers for the playtest's JSON output and memory figures; Emit flushes after each line, so a
 * reader of a pipe sees it at once.
 */
#include "report.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace vantor::playtest {

void Emit(const nlohmann::ordered_json& line) {
  std::string text = line.dump();
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Divides by 1 / step because 3 * 0.1 gives 0.30000000000000004, while 3 / 10 prints as 0.3.
double Round(double value, double step) { return std::round(value / step) / (1.0 / step); }

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double RssMb() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long size = 0, resident = 0;
  int read = std::fscanf(statm, "%ld %ld", &size, &resident);
  std::fclose(statm);
  return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

}  // namespace vantor::playtest
