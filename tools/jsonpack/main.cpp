// vantor-jsonpack: reads a JSON text file and writes the Base64 text of its binary form, the form in
// which text assets such as the leaderboard's name lists carry JSON. The JSON is read strictly, so a
// mistake in a data file is reported with its line and column instead of being packed.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/framework/json/zarn_json.h"

namespace {

using Zarnhold::Json::ZarnJSONArray;
using Zarnhold::Json::ZarnJSONData;
using Zarnhold::Json::ZarnJSONItem;
using Zarnhold::Json::ZarnJSONNode;
using Zarnhold::Json::ZarnJSONObject;

/// A mistake in the input: exit code 2.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

ZarnJSONNode Convert(const nlohmann::ordered_json& j, const std::string& path, int depth) {
  if (depth > ZarnJSONItem::kMaxDepth) {
    throw BadInput(path + ": nested deeper than the " + std::to_string(ZarnJSONItem::kMaxDepth) + " levels that the reader takes");
  }
  switch (j.type()) {
    case nlohmann::ordered_json::value_t::object: {
      auto object = std::make_shared<ZarnJSONObject>();
      for (const auto& [key, value] : j.items()) {
        // The tree stores a child of an empty key under a random GUID, which would change every pack.
        if (key.empty()) throw BadInput(path + ": an empty key cannot be packed");
        object->Add(key, Convert(value, path + "." + key, depth + 1));
      }
      return object;
    }
    case nlohmann::ordered_json::value_t::array: {
      auto array = std::make_shared<ZarnJSONArray>();
      for (size_t i = 0; i < j.size(); ++i) array->Add(Convert(j[i], path + "[" + std::to_string(i) + "]", depth + 1));
      return array;
    }
    case nlohmann::ordered_json::value_t::string: return std::make_shared<ZarnJSONData>(j.get<std::string>());
    case nlohmann::ordered_json::value_t::boolean: return std::make_shared<ZarnJSONData>(j.get<bool>());
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned:
      if (j >= INT32_MIN && j <= INT32_MAX) return std::make_shared<ZarnJSONData>(j.get<int32_t>());
      return std::make_shared<ZarnJSONData>(j.dump());
    case nlohmann::ordered_json::value_t::number_float: return std::make_shared<ZarnJSONData>(j.get<double>());
    case nlohmann::ordered_json::value_t::null:
    default: return std::make_shared<ZarnJSONData>(std::string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Packs a JSON text file into the Base64 text of the framework's binary JSON form."};
  std::string input;
  std::string output;
  app.add_option("input", input, "the JSON text file")->required();
  app.add_option("--out", output, "write the Base64 text to this file instead of stdout");
  CLI11_PARSE(app, argc, argv);

  std::string base64;
  try {
    std::ifstream in(input, std::ios::binary);
    if (!in) throw BadInput("cannot be read");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      throw BadInput(e.what());
    }
    if (!json.is_object() && !json.is_array()) throw BadInput("the top of the file is not an object or an array");
    base64 = Convert(json, "$", 1)->SaveToBase64();
  } catch (const BadInput& e) {
    std::cerr << "vantor-jsonpack: " << input << ": " << e.what() << "\n";
    return 2;
  }

  if (output.empty()) {
    std::cout << base64 << "\n";
    return std::cout ? 0 : 1;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << base64 << "\n";
  out.close();
  if (!out) {
    std::cerr << "vantor-jsonpack: could not write " << output << "\n";
    return 1;
  }
  return 0;
}
