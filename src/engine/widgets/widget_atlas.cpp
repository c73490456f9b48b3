/*
 * Looks sprites up by the last part of their path and checks the list once it is loaded. Lookup is
 * a linear search through the paths, with NameOf as the one rule for names, so PathOf and the
 * duplicate check in OnLoaded cannot disagree. Problems are logged and loading goes on.
 */
#include "engine/widgets/widget_atlas.h"

#include <filesystem>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

namespace engine {

void WidgetAtlas::Describe(Fields<WidgetAtlas>& f) { f.Edit("sprites", &WidgetAtlas::sprites); }

std::string_view WidgetAtlas::NameOf(std::string_view path) {
  // "ui/coin" gives "coin" and "coin" stays whole; a path that ends in a slash gives an empty
  // name, which OnLoaded reports.
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const std::string& WidgetAtlas::PathOf(std::string_view name) const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string none;
  if (name.empty()) return none;
  // When two entries share a name, the earlier one wins.
  for (const std::string& p : sprites)
    if (NameOf(p) == name) return p;
  return none;
}

namespace {
// Kept in a slot of the engine, so the answer belongs to that engine. `looked` tells "not searched
// yet" from "searched and found none".
struct FirstAtlas {
  bool looked = false;
  const WidgetAtlas* atlas = nullptr;
};
}  // namespace

const WidgetAtlas* WidgetAtlas::FirstInContent() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  FirstAtlas& f = e->Slot<FirstAtlas>();
  if (!f.looked) {
    // Set before the search, so a miss is remembered too and content is walked only once.
    f.looked = true;
    for (DataAsset* a : e->GetContent().Assets())
      if (auto* atlas = dynamic_cast<WidgetAtlas*>(a)) {
        f.atlas = atlas;
        break;
      }
  }
  return f.atlas;
}

void WidgetAtlas::OnLoaded() {
  Engine* e = Engine::CurrentOrNull();
  // The views point into the strings of `sprites`, which must therefore stay unchanged during the
  // loop.
  std::set<std::string_view> names;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const std::string& p = sprites[i];
    std::string where = "The widget atlas `" + Name() + "`, sprite " + std::to_string(i) + " (`" + p + "`): ";
    if (NameOf(p).empty()) {
      Log::Error(where + "a sprite is a path under content/sprites without \".svg\"");
      // Skips the other checks, or several nameless entries would also be reported as duplicates.
      continue;
    }
    if (!names.insert(NameOf(p)).second) Log::Error(where + "another sprite of the atlas has the name `" + std::string(NameOf(p)) + "`");
    // Without an engine there is no content to resolve against, so only the names are checked.
    if (e) {
      auto file = e->GetContent().Resolve("sprites/" + p + ".svg");
      // Selects the overload that reports a file system error through `ec` instead of throwing;
      // such a file counts as missing.
      std::error_code ec;
      if (!file || !std::filesystem::is_regular_file(*file, ec)) Log::Error(where + "content/sprites/" + p + ".svg does not exist");
    }
  }
}

}  // namespace engine
