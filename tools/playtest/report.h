#pragma once
// The playtest's standard output: one JSON object to a line, flushed as it happens.

#include <nlohmann/json.hpp>

namespace vantor::playtest {

void Emit(const nlohmann::ordered_json& line);
/// `value` to the nearest multiple of `step` (0.1, 0.01, ...), as the report prints it.
double Round(double value, double step);
/// The process's peak resident memory so far, in MiB.
double PeakMb();
/// The process's resident memory now, in MiB (0 where the system does not say).
double RssMb();

}  // namespace vantor::playtest
