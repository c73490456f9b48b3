// The content reader over any text. An input is one or more files: a line "@folder/name" starts
// the file content/folder/name.yaml, and text before the first such line is templates/fuzz.yaml.
// Whatever the files hold, reading ends, nothing crashes or leaks, and every error names its file.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/types.h"
#include "engine/content/asset_reference.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/host.h"
#include "fuzz_target.h"

namespace {

// Types with a field of every kind the reader knows, so that the fuzzer can reach each of them.
enum class Mood { Calm, Angry };

class Tuning;
class Part;

struct Point {
  static void Describe(engine::Fields<Point>& f) {
    f.Edit("weight", &Point::weight).Edit("marks", &Point::marks).Edit("counts", &Point::counts).Edit("tuning", &Point::tuning);
  }
  float weight = 0;
  std::vector<engine::Ref<engine::Transform>> marks;
  std::vector<int32_t> counts;
  engine::Ref<Tuning> tuning;
};

class Tuning : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<Tuning>& f) {
    f.Edit("speed", &Tuning::speed).Edit("range", &Tuning::range).Edit("count", &Tuning::count).Edit("big", &Tuning::big)
        .Edit("on", &Tuning::on).Edit("label", &Tuning::label).Edit("mood", &Tuning::mood).Edit("next", &Tuning::next)
        .Edit("prefab", &Tuning::prefab).Edit("points", &Tuning::points).Edit("address", &Tuning::address)
        .Edit("names", &Tuning::names);
  }
  float speed = 0;
  double range = 0;
  int32_t count = 0;
  int64_t big = 0;
  bool on = false;
  std::string label;
  Mood mood = Mood::Calm;
  engine::Ref<Tuning> next;
  engine::Ref<engine::SceneObject> prefab;
  std::vector<Point> points;
  engine::AssetReference address;
  std::vector<std::string> names;
};

class Part : public engine::Component {
 public:
  static void Describe(engine::Fields<Part>& f) {
    f.Edit("size", &Part::size).Edit("offset", &Part::offset).Edit("corner", &Part::corner).Edit("plane", &Part::plane)
        .Edit("cell", &Part::cell).Edit("turn", &Part::turn).Edit("tint", &Part::tint).Edit("tuning", &Part::tuning)
        .Edit("partner", &Part::partner).Edit("tips", &Part::tips).Edit("points", &Part::points)
        .Edit("groups", &Part::groups).Edit("prefab", &Part::prefab);
  }
  engine::Vector2 size{0};
  engine::Vector3 offset{0};
  engine::Vector4 corner{0};
  engine::Vector4 plane{0};
  engine::Vector2Int cell{0};
  engine::Quaternion turn{1, 0, 0, 0};
  engine::Color tint;
  engine::Ref<Tuning> tuning;
  engine::Ref<Part> partner;
  std::vector<engine::Ref<engine::Transform>> tips;
  std::vector<Point> points;
  std::vector<std::vector<engine::Ref<Part>>> groups;
  engine::Ref<engine::SceneObject> prefab;
};

/// A folder of its own for the files of one input, emptied between inputs.
struct Scratch {
  std::filesystem::path root;
  engine::HeadlessHost host;
  std::unique_ptr<engine::Engine> engine;

  Scratch() {
    engine::Enums::Register<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    engine::Types::Register<Tuning>();
    engine::Types::Register<Part>();
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / ("vantor-fuzz-content-" + std::to_string(rd())) / "content";
    engine = std::make_unique<engine::Engine>(host, engine::EngineOptions{});
  }
  ~Scratch() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(root.parent_path(), ec);
  }
};

/// A file name from the input, kept to a plain relative path inside the scratch folder.
std::string SafeName(std::string_view line) {
  std::string out;
  for (char c : line) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    if (plain && !(c == '/' && (out.empty() || out.back() == '/'))) out += c;
  }
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out.empty() ? "templates/fuzz" : out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove_all(scratch.root, ec);
  fs::create_directories(scratch.root, ec);

  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string name = "templates/fuzz", body;
  int files = 0;
  auto flush = [&] {
    if (files >= 8) return;
    fs::path p = scratch.root / (name + ".yaml");
    fs::create_directories(p.parent_path(), ec);
    std::ofstream(p, std::ios::binary | std::ios::app) << body;
    ++files;
    body.clear();
  };
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    if (line.starts_with("@")) {
      if (!body.empty()) flush();
      name = SafeName(line.substr(1));
    } else {
      body += line;
    }
  }
  flush();

  engine::LogCapture quiet;
  engine::Content content(*scratch.engine, scratch.root);
  for (const engine::ContentError& e : content.Errors()) {
    if (e.file.empty() || e.message.empty()) vantor::fuzz::Broken("a content error names no file or says nothing");
  }
  return 0;
}
