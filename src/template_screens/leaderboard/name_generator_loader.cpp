/*
 * Turns the stored JSON name lists into a NameGenerator cached in a slot of the current engine.
 * GetLite and GetFull load only when the cache lacks what they need, and a full generator also
 * serves lite requests. ReadList turns a missing or unreadable list into an empty one, so callers
 * still get a generator.
 */
#include "template_screens/leaderboard/name_generator_loader.h"

#include <exception>
#include <string>

#include "common/log/a_debug.h"
#include "core/app/name_data.h"
#include "core/framework/json/zarn_json.h"
#include "engine/content/content.h"
#include "engine/content/text_asset.h"
#include "engine/scene/engine.h"

namespace Korvane {

namespace {

constexpr const char* kSender = "[NameGeneratorLoader]";

/// The loader's cache, one per engine (a run): the generator and whether it holds all four lists.
struct LoaderState {
  std::shared_ptr<NameGenerator> _generator;
  bool _isFull = false;
};
LoaderState& State() { return engine::Engine::Current().Slot<LoaderState>(); }

/// The strings of {"content": {"names": [...]}}; empty, with an error, when the asset cannot be read.
NameGenerator::List ReadList(const engine::Ref<engine::TextAsset>& aAsset, const char* aField) {
  NameGenerator::List out;
  // A missing asset gives an empty list without a log entry, unlike the two failures below.
  if (!aAsset) return out;
  try {
    Zarnhold::Json::ZarnJSONNode root = Zarnhold::Json::ZarnJSON::LoadFromAsStream(aAsset);
    auto names = root ? root["content"]["names"].As<Zarnhold::Json::ZarnJSONArray>() : nullptr;
    if (!names) {
      ADebug::Error(std::string("The name list `") + aField + "` of " + NameGeneratorLoader::kResourcePath +
                        " holds no {\"content\": {\"names\": [...]}}: it counts as empty",
                    kSender);
      return out;
    }
    // Null elements are skipped, so the list can be shorter than the array.
    for (const Zarnhold::Json::ZarnJSONNode& item : names->Children())
      if (item) out.push_back(item->Value());
  } catch (const std::exception& e) {
    ADebug::Error(std::string("The name list `") + aField + "` of " + NameGeneratorLoader::kResourcePath +
                      " cannot be read (" + e.what() + "): it counts as empty",
                  kSender);
    // Entries read before the exception are dropped too: a list is taken whole or not at all.
    out.clear();
  }
  return out;
}

}  // namespace

std::shared_ptr<NameGenerator> NameGeneratorLoader::Load(bool aFull) {
  // The cast gives null for a null result and for a resource of another type, so both end in the
  // same error.
  auto* data = dynamic_cast<NameData*>(engine::Engine::Current().GetContent().LoadResource(kResourcePath));
  if (!data) {
    ADebug::Error(std::string("No name lists are stored under ") + kResourcePath + ": the leaderboard's names are empty",
                  kSender);
    return std::make_shared<NameGenerator>();
  }
  NameGenerator::List names = ReadList(data->names, "names");
  if (!aFull) return std::make_shared<NameGenerator>(std::move(names), NameGenerator::List{}, NameGenerator::List{},
                                                     NameGenerator::List{});
  return std::make_shared<NameGenerator>(std::move(names), ReadList(data->firstNames, "firstNames"),
                                         ReadList(data->middleNames, "middleNames"), ReadList(data->places, "places"));
}

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetLite() {
  LoaderState& s = State();
  // A failed load is cached as well, as an empty generator, so later calls neither retry nor log
  // again.
  if (!s._generator) s._generator = Load(false);
  return s._generator;
}

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetFull() {
  LoaderState& s = State();
  // Replaces the cached pointer, not the object: whoever already holds the lite generator keeps
  // using it unchanged.
  if (!s._generator || !s._isFull) {
    s._generator = Load(true);
    s._isFull = true;
  }
  return s._generator;
}

bool NameGeneratorLoader::IsFull() { return State()._isFull; }

}  // namespace Korvane
