#include "engine/content/content_yaml.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include <yaml-cpp/eventhandler.h>

namespace engine {

namespace {

/// Walks the parser's events once before the tree is built, to find what the tree no longer shows:
/// repeated keys (the tree keeps one of them), aliases (the tree shares the node) and depth.
class StrictChecker : public YAML::EventHandler {
 public:
  StrictChecker(const std::string& file, std::vector<ContentError>& errors) : _file(file), _errors(errors) {}

  /// Raised to stop the parser: at the first nesting too deep, before it recurses further, and at
  /// the start of a second document.
  struct Stop {};

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (_documents++ == 0) return;
    Error(mark, "", "a content file holds one YAML document; a second one starts here");
    throw Stop{};
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Node(mark, nullptr); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    Node(mark, nullptr);
    // Once is enough: a file of aliases would otherwise fill the log.
    if (_aliasSeen) return;
    _aliasSeen = true;
    Error(mark, "", "aliases (`*name`) are not read in content: write the value out where it is used");
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
    Node(mark, &value);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    Open(mark, false);
  }
  void OnSequenceEnd() override { _open.pop_back(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    Open(mark, true);
  }
  void OnMapEnd() override { _open.pop_back(); }

  bool Failed() const { return _failed; }

 private:
  struct Container {
    bool isMap;
    bool atKey = true;
    std::map<std::string, int, std::less<>> keyLines;
  };

  void Error(const YAML::Mark& mark, const std::string& field, const std::string& message) {
    _errors.push_back(ContentError{_file, mark.line + 1, field, message});
    _failed = true;
  }

  void Open(const YAML::Mark& mark, bool isMap) {
    Node(mark, nullptr);
    if (static_cast<int>(_open.size()) >= kMaxNesting) {
      Error(mark, "", "lists and maps are nested deeper than " + std::to_string(kMaxNesting) + " levels");
      throw Stop{};
    }
    _open.push_back({isMap});
  }

  /// Every node starts here; in a map, keys and values alternate, and each plain key is new.
  void Node(const YAML::Mark& mark, const std::string* scalar) {
    if (_open.empty() || !_open.back().isMap) return;
    Container& map = _open.back();
    if (map.atKey && scalar) {
      auto [it, fresh] = map.keyLines.emplace(*scalar, mark.line + 1);
      if (!fresh) {
        Error(mark, *scalar,
              "this key is given twice in one map (first on line " + std::to_string(it->second) +
                  "): give it once");
      }
    }
    map.atKey = !map.atKey;
  }

  const std::string& _file;
  std::vector<ContentError>& _errors;
  std::vector<Container> _open;
  bool _failed = false;
  int _documents = 0;
  bool _aliasSeen = false;
};

}  // namespace

std::optional<YAML::Node> ReadContentYaml(const std::string& text, const std::string& file,
                                          std::vector<ContentError>& errors) {
  try {
    std::istringstream in(text);
    YAML::Parser parser(in);
    StrictChecker checker(file, errors);
    try {
      while (parser.HandleNextDocument(checker)) {
      }
    } catch (const StrictChecker::Stop&) {
    }
    if (checker.Failed()) return std::nullopt;
    return YAML::Load(text);
  } catch (const YAML::Exception& e) {
    errors.push_back(ContentError{file, e.mark.line + 1, "", e.msg});
    return std::nullopt;
  }
}

bool ParseContentNumber(std::string_view s, double& out, bool infinite) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  double v;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || std::isnan(v)) return false;
  if (std::isinf(v) && !(infinite && (s == "inf" || s == "-inf"))) return false;
  out = v;
  return true;
}

bool ParseContentFloat(std::string_view text, float& out, bool infinite) {
  double d;
  if (!ParseContentNumber(text, d, infinite)) return false;
  if (std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

std::string KeyText(const YAML::Node& key) { return key.IsScalar() ? key.Scalar() : std::string(); }

}  // namespace engine
