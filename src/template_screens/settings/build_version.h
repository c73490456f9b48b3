#pragma once
// The build number that the settings popup's version line shows beside the application's version,
// kept as a data asset under the resource path "Korvane/BuildVersion".

#include <string>

#include "engine/content/data_asset.h"

namespace Korvane {

class BuildVersion : public engine::DataAsset {
 public:
  static constexpr const char* kResourcePath = "Korvane/BuildVersion";
  static void Describe(engine::Fields<BuildVersion>& f) { f.Edit("value", &BuildVersion::value); }

  std::string value = "0";
};

}  // namespace Korvane
