#pragma once
// The entry points of the framework's JSON: the small text parser and the loaders of text assets,
// resources and files, in the text or the binary form. The parser is forgiving rather than strict:
// outside quotes it keeps only digits and minus signs, so an unquoted 1.5 reads as "15" and true,
// false and null read as nothing; feed it only text that the framework's writers made. Every
// failure throws ZarnJSONException with a message that says what was wrong.

#include <filesystem>
#include <string_view>

#include "core/framework/json/zarn_json_array.h"
#include "core/framework/json/zarn_json_data.h"
#include "core/framework/json/zarn_json_item.h"
#include "core/framework/json/zarn_json_object.h"
#include "engine/base/ref.h"

namespace engine {
class TextAsset;
}

namespace Zarnhold::Json {

class ZarnJSON {
 public:
  /// The outermost object or array of the text; none for an empty text or one without a container.
  static ZarnJSONNode Parse(std::string_view aJSON);

  /// The asset's bytes in the binary form; a missing asset fails like bad bytes do.
  static ZarnJSONNode LoadFromAsStream(const engine::Ref<engine::TextAsset>& aAsset);
  /// The asset's text, parsed.
  static ZarnJSONNode LoadFromAsText(const engine::Ref<engine::TextAsset>& aAsset);
  /// The text asset at that resource path (content/resources/<name>.yaml).
  static ZarnJSONNode LoadFromResourcesAsStream(std::string_view aName);
  static ZarnJSONNode LoadFromResourcesAsText(std::string_view aName);
  static ZarnJSONNode LoadFromFileAsStream(const std::filesystem::path& aFileName);
  static ZarnJSONNode LoadFromFileAsText(const std::filesystem::path& aFileName);
};

}  // namespace Zarnhold::Json
