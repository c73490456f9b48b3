#pragma once
// The YAML that content files are written in, read strictly. Content is one document of maps,
// lists and plain values: a key given twice in one map, a second document, an alias (`*name`) or
// nesting deeper than kMaxNesting is refused with its line, since each of these would otherwise be
// read silently in a way the writer did not mean, or make the reading unbounded (an alias can name
// the node that holds it, or be repeated until one small file stands for millions of objects).

#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"

namespace engine {

/// Lists and maps inside one another, counted from the document's root.
inline constexpr int kMaxNesting = 64;

/// The document of `text`, or nothing when it is not read; every problem goes to `errors`, each
/// naming `file` and its line.
std::optional<YAML::Node> ReadContentYaml(const std::string& text, const std::string& file,
                                          std::vector<ContentError>& errors);

/// A number as content writes it: decimal or exponent form, an optional sign; never nan, and inf
/// or -inf only where `infinite` allows it.
bool ParseContentNumber(std::string_view text, double& out, bool infinite = false);
/// The same, for a number that must also fit in a float.
bool ParseContentFloat(std::string_view text, float& out, bool infinite = false);

/// A map key as text; a key that is a list or a map reads as "" (and is then reported as unknown).
std::string KeyText(const YAML::Node& key);

}  // namespace engine
