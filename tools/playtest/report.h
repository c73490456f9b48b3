#pragma once
// The playtest's standard output: one JSON object to a line, flushed as it happens.

#include <nlohmann/json.hpp>

namespace vantor::playtest {

void Emit(const nlohmann::ordered_json& line);

}  // namespace vantor::playtest
