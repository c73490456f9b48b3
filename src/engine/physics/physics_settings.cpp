/*
 * Turns the layer table of the physics settings into bit masks and reports the table's faults with
 * the place where they were written. LayerIndex resolves a name to a layer number, and
 * CollisionMasks builds on it, passing over whatever does not resolve. OnLoaded checks the same
 * rows by itself and sends each fault to the content's error list. The file is read again only for
 * such a report, because the loaded rows carry no line numbers.
 */
#include "engine/physics/physics_settings.h"

#include <yaml-cpp/yaml.h>

#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

namespace engine {

void PhysicsLayer::Describe(Fields<PhysicsLayer>& f) {
  f.Edit("index", &PhysicsLayer::index).Edit("name", &PhysicsLayer::name).Edit("meets", &PhysicsLayer::meets);
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& f) {
  f.Edit("gravity", &PhysicsSettings::gravity)
      .Edit("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers)
      .Edit("layers", &PhysicsSettings::layers);
}

// Rows with an index outside 0..31 are passed over even when the name fits, so callers may shift
// by any result other than -1. With duplicate names the first usable row wins: `A` at 40 and then
// `A` at 3 gives 3.
int PhysicsSettings::LayerIndex(std::string_view name) const {
  for (const PhysicsLayer& row : layers)
    if (row.name == name && row.index >= 0 && row.index < 32) return row.index;
  return -1;
}

std::array<uint32_t, 32> PhysicsSettings::CollisionMasks() const {
  std::array<uint32_t, 32> masks{};
  for (const PhysicsLayer& row : layers) {
    if (row.index < 0 || row.index >= 32) continue;
    for (const std::string& other : row.meets) {
      int b = LayerIndex(other);
      if (b < 0) continue;
      // Both directions are set, which keeps the table symmetric although only one row names the
      // pair. If layer 2 lists layer 5, entry 2 gains bit 5 (32) and entry 5 gains bit 2 (4).
      masks[static_cast<size_t>(row.index)] |= 1u << b;
      masks[static_cast<size_t>(b)] |= 1u << row.index;
    }
  }
  return masks;
}

namespace {

/// Where a field of a data asset sits in its content file, found by reading the file again: the
/// reader keeps no lines once it has built the assets.
struct AssetLocator {
  std::string display;
  YAML::Node asset;

  AssetLocator(const Content& content, const DataAsset& target) {
    for (const std::string& rel : content.ListFiles(".", ".yaml")) {
      std::string address = rel.substr(0, rel.size() - 5);
      // Compares the asset itself, not just its name, so an asset of the same name in another file
      // is not taken for this one.
      if (content.FindAssetAt(address, target.Name()) != &target) continue;
      // A root path that ends in a slash has an empty filename; its parent path then gives the
      // folder's name.
      std::string root = content.Root().filename().empty() ? content.Root().parent_path().filename().string()
                                                           : content.Root().filename().string();
      // Set before the file is parsed, so a report can still name the file when reading it again
      // fails.
      display = root + "/" + rel;
      try {
        if (auto text = content.ReadText(rel)) {
          YAML::Node doc = YAML::Load(*text);
          for (const YAML::Node& n : doc["assets"])
            if (n.IsMap() && n["name"] && n["name"].Scalar() == target.Name()) asset = n;
        }
      } catch (const YAML::Exception&) {
      }
      return;
    }
  }

  // yaml-cpp counts lines from 0 and people from 1; 0 is left to mean that no line is known.
  int Line(const YAML::Node& n) const { return n.IsDefined() && n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }
  YAML::Node Row(size_t i) const {
    YAML::Node rows = asset ? asset["layers"] : YAML::Node();
    return rows && rows.IsSequence() && i < rows.size() ? rows[i] : YAML::Node();
  }
};

}  // namespace

void PhysicsSettings::OnLoaded() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  Content& content = engine->GetContent();
  std::unique_ptr<AssetLocator> where;
  // An `item` of -1 means the fault concerns the whole field. Row 2, key `meets`, item 1 becomes
  // `layers[2].meets[1]`.
  auto report = [&](size_t row, const char* key, int item, const std::string& message) {
    // Created at the first fault and then kept, so a table without faults costs no search through
    // the files.
    if (!where) where = std::make_unique<AssetLocator>(content, *this);
    YAML::Node n = where->Row(row);
    if (n && n.IsMap() && n[key]) {
      n = n[key];
      if (item >= 0 && n.IsSequence() && static_cast<size_t>(item) < n.size()) n = n[static_cast<size_t>(item)];
    }
    std::string field = "layers[" + std::to_string(row) + "]." + key;
    if (item >= 0) field += "[" + std::to_string(item) + "]";
    content.ReportError(
        {where->display.empty() ? "the settings `" + Name() + "`" : where->display, where->Line(n), field, message});
  };

  std::map<int, size_t> byIndex;
  std::map<std::string, size_t, std::less<>> byName;
  for (size_t i = 0; i < layers.size(); ++i) {
    const PhysicsLayer& row = layers[i];
    if (row.index < 0 || row.index >= 32) {
      report(i, "index", -1, "a layer is 0 to 31, not " + std::to_string(row.index));
    } else if (!byIndex.emplace(row.index, i).second) {
      report(i, "index", -1, "layer " + std::to_string(row.index) + " has a row already: give each layer one row");
    }
    if (row.name.empty()) {
      report(i, "name", -1, "each layer row needs a name");
    } else if (!byName.emplace(row.name, i).second) {
      report(i, "name", -1, "another layer is already called `" + row.name + "`");
    }
  }
  // Runs as a second pass because a row may list a layer whose own row comes further down.
  for (size_t i = 0; i < layers.size(); ++i) {
    for (size_t j = 0; j < layers[i].meets.size(); ++j) {
      const std::string& other = layers[i].meets[j];
      if (byName.count(other)) continue;
      std::string known;
      for (auto& [name, row] : byName) known += (known.empty() ? "" : ", ") + name;
      report(i, "meets", static_cast<int>(j), "no layer row is called `" + other + "` (known: " + known + ")");
    }
  }
}

}  // namespace engine
