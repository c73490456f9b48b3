#pragma once
// The name lists from which the generated leaderboard invents its players, loaded by the resource
// path "Korvane/NameData". Each list is a text asset holding a JSON tree in the framework's binary
// form, {"content": {"names": [...]}}; tools/jsonpack makes them from JSON text. A list that is not
// given stands for an empty one.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"
#include "engine/content/text_asset.h"

namespace Korvane {

class NameData : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<NameData>& f) {
    f.Edit("names", &NameData::names)
        .Edit("firstNames", &NameData::firstNames)
        .Edit("middleNames", &NameData::middleNames)
        .Edit("places", &NameData::places);
  }

  engine::Ref<engine::TextAsset> names;
  engine::Ref<engine::TextAsset> firstNames;
  engine::Ref<engine::TextAsset> middleNames;
  engine::Ref<engine::TextAsset> places;
};

}  // namespace Korvane
