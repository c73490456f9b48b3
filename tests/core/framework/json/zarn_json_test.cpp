// The JSON node tree: the forgiving text parser and its two errors, the compact and pretty writers,
// placeholders for missing children (equal to none, creating the child once read or assigned),
// objects and arrays, path queries, value conversions, and the file and resource loaders.

#include "core/framework/json/zarn_json.h"

#include <gtest/gtest.h>

#include <set>

#include "core/framework/json/zarn_json_factory.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/text_asset.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Json;

// Trees are made by parsing text or by adding nodes, and are then checked mostly through the text
// they give back. Reading or assigning through a missing child can add it to its parent, so
// several tests depend on the order of their lines, and a check by comparison is kept apart from
// one that converts. Values and ParseError reduce a tree or a failure to plain strings. The last
// tests send trees through files and content assets in temporary folders.
std::vector<std::string> Values(const ZarnJSONNode& node) {
  std::vector<std::string> out;
  for (const ZarnJSONNode& child : node->Children()) out.push_back(child->Value());
  return out;
}

// Returns the message of a failed parse, or an empty text when the parse succeeds, even if it
// yields no node.
std::string ParseError(std::string_view text) {
  try {
    ZarnJSON::Parse(text);
  } catch (const ZarnJSONException& e) {
    return e.what();
  }
  return "";
}

TEST(ZarnJSONParse, KeepsQuotedTextAndOnlyDigitsAndMinusOutsideQuotes) {
  ZarnJSONNode root = ZarnJSON::Parse(R"({"a": "x y", "b": -12, "c": [1, 2]})");
  ASSERT_TRUE(root->AsObject());
  EXPECT_EQ(root["a"]->Value(), "x y");
  EXPECT_EQ(root["b"]->Value(), "-12");
  EXPECT_EQ(Values(root["c"]), (std::vector<std::string>{"1", "2"}));

  // The letters of true and null are dropped outside quotes, which leaves no text and therefore no
  // child.
  EXPECT_EQ(ZarnJSON::Parse(R"({"d": true, "e": null})")->NumChildren(), 0);
  // The point is dropped as well, so 1.5 reads as 15. A fraction has to be quoted to survive.
  EXPECT_EQ(ZarnJSON::Parse(R"({"f": 1.5})")["f"]->Value(), "15");
  // The pair D83D DE00 joins into one character of four UTF-8 bytes. The unknown escape \q loses
  // its backslash, and the writer escapes tab, newline and quote again but leaves other characters
  // as UTF-8.
  EXPECT_EQ(ZarnJSON::Parse("[\"a\\tb\\n\", \"\\u00e9\\uD83D\\uDE00\", \"\\q\\\"\"]")->ToString(),
            "[ \"a\\tb\\n\", \"\xC3\xA9\xF0\x9F\x98\x80\", \"q\\\"\" ]");
  // A high surrogate without its partner becomes U+FFFD, and the character after it is kept.
  EXPECT_EQ(ZarnJSON::Parse("[\"\\uD83D!\"]")[0]->Value(), "\xEF\xBF\xBD!");  // half a pair
  EXPECT_EQ(ZarnJSON::Parse(R"({"k" : {"inner" : [] } })")["k"]["inner"]->ToString(), "[  ]");

  // Without a bracket there is no container to return, so the result is none and not an error,
  // even when the text holds values.
  EXPECT_EQ(ZarnJSON::Parse(""), nullptr);
  EXPECT_EQ(ZarnJSON::Parse("123 \"words\""), nullptr);
}

TEST(ZarnJSONParse, FailuresSayWhatWasWrong) {
  EXPECT_EQ(ParseError(R"({"a": 1}})"), "ZarnJSON Parse: To many closing brackets.");
  EXPECT_EQ(ParseError(R"({"a": "open})"), "ZarnJSON Parse: Quotation marks seems to be missed up.");
  // The input ends in a single backslash, so the parser must notice that no character follows the
  // escape.
  EXPECT_EQ(ParseError("[\"ends with a backslash\\"), "ZarnJSON Parse: Quotation marks seems to be missed up.");
  EXPECT_NE(ParseError("[\"\\u12\"]").find("four hexadecimal digits"), std::string::npos);
  EXPECT_NE(ParseError(std::string(300, '[')).find("nested deeper than 256"), std::string::npos);
  // Containers that follow a closed one go into it, so they nest too.
  std::string chained;
  // The second {} lands inside the first, the third inside the second and so on, so 300 pairs pass
  // the limit of 256 although no two brackets stay open together.
  for (int i = 0; i < 300; ++i) chained += "{}";
  EXPECT_NE(ParseError(chained).find("nested deeper than 256"), std::string::npos);
}

TEST(ZarnJSONWriters, CompactAndPrettyText) {
  auto object = std::make_shared<ZarnJSONObject>();
  object->Add("k", std::make_shared<ZarnJSONData>(7));
  EXPECT_EQ(object->ToString(), "{ \"k\": 7 }");
  EXPECT_EQ(std::make_shared<ZarnJSONArray>()->ToString(), "[  ]");

  // The vertical tab goes out unescaped, unlike the other control characters in this text.
  auto tricky = std::make_shared<ZarnJSONData>(std::string("q\" b\\ \b\t\n\f\r \v end"));
  EXPECT_EQ(tricky->ToString(), "\"q\\\" b\\\\ \\b\\t\\n\\f\\r \v end\"");
  // "007" is quoted because it is not the plain form of a whole number; 7 above is written bare.
  EXPECT_EQ(std::make_shared<ZarnJSONData>("007")->ToString(), "\"007\"");

  ZarnJSONNode tree = ZarnJSON::Parse(R"({"name": "Wren", "list": [1, "two"], "none": {}})");
  // Each level indents by three spaces, a comma keeps a space before the line break, and an empty
  // container still closes on its own line.
  EXPECT_EQ(tree->Export(),
            "{\n"
            "   \"name\": \"Wren\", \n"
            "   \"list\": [\n"
            "      1, \n"
            "      \"two\"\n"
            "   ], \n"
            "   \"none\": {\n"
            "   }\n"
            "}");
  EXPECT_EQ(ZarnJSONItem().ToString(), "ZarnJSONItem");
}

TEST(ZarnJSONWriters, CompactTextParsesBackToTheSameTree) {
  // The text already has the writer's own spacing, so it can be compared directly after a parse.
  // Commas, brackets and quotes inside the strings check that they are not taken for structure.
  const char* text = R"({ "name": "Ash Vale", "n": -3, "rows": [ "a, b", "[x]", { "deep": "\"q\"" } ] })";
  ZarnJSONNode tree = ZarnJSON::Parse(text);
  EXPECT_EQ(tree->ToString(), text);
  EXPECT_EQ(ZarnJSON::Parse(tree->ToString())->ToString(), text);
  // An empty text is written, but the parser drops it.
  tree->Add("blank", "");
  EXPECT_FALSE(ZarnJSON::Parse(tree->ToString())->AsObject()->ContainsKey("blank"));
}

TEST(ZarnJSONPlaceholder, EqualsNoneAndCreatesTheChildOnce) {
  auto object = std::make_shared<ZarnJSONObject>();
  ZarnJSONNode node = object;
  // Item access returns a placeholder object here, which compares equal to nullptr and tests false
  // although it can still be used.
  EXPECT_TRUE(node["missing"] == nullptr);
  EXPECT_FALSE(node["missing"]);
  EXPECT_EQ(object->Count(), 0);  // only looking adds nothing

  // Reading as a number returns the default and also stores it in the parent, so the next lookup
  // finds a real child with the text "0".
  EXPECT_EQ(node["missing"]->AsInt(), 0);
  ASSERT_TRUE(object->ContainsKey("missing"));
  EXPECT_EQ(node["missing"]->Value(), "0");
  EXPECT_TRUE(node["missing"] != nullptr);

  // The same placeholder is kept for both assignments. The first creates the child and the second
  // has no effect; a fresh lookup through node["later"] returns the real child.
  ZarnJSONNode later = node["later"];
  later->SetAsInt(5);
  later->SetAsInt(6);  // spent: the first assignment stays
  EXPECT_EQ(node["later"]->Value(), "5");
  EXPECT_EQ(object->Count(), 2);

  EXPECT_EQ(node["flag"]->AsBool(), false);
  EXPECT_EQ(node["flag"]->Value(), "False");
  // AsArray creates the missing child as an array and returns it, so the entry added to list shows
  // up in the tree. The key "first" is ignored by the array.
  auto list = node["list"]->AsArray();
  list->Add("first", "entry");
  EXPECT_EQ(node["list"]->ToString(), "[ \"entry\" ]");
  EXPECT_EQ(node["where"]->AsColor(), engine::Color::Clear());
  EXPECT_EQ(node["where"]->Value(), "00000000");
  // Unlike AsArray, AsObject on a placeholder returns none and creates nothing.
  EXPECT_EQ(node["none"]->AsObject(), nullptr);
  EXPECT_FALSE(object->ContainsKey("none"));

  // An index placeholder appends; an array has no keys, so a key placeholder appends too.
  auto array = std::make_shared<ZarnJSONArray>();
  // The index 4 is not kept: the array is empty, so the value becomes its first element and no gap
  // is filled.
  ZarnJSONNode(array)[4]->SetValue("v");
  ZarnJSONNode(array)["key"]->SetAsFloat(0.5f);
  EXPECT_EQ(array->ToString(), "[ \"v\", \"0.5\" ]");

  // The chain past a missing child ends in none; using none throws instead of crashing.
  EXPECT_TRUE(node["a"]["b"]["c"] == nullptr);
  // node["a"] is a placeholder, but looking up "b" in it gives none, and the arrow on none is what
  // throws.
  EXPECT_THROW(node["a"]["b"]->AsInt(), ZarnJSONException);
  EXPECT_EQ(node["placeholder"]->ToString(), "ZarnJSONFactory");
}

TEST(ZarnJSONPlaceholder, KeepsItsParentAlive) {
  ZarnJSONNode placeholder;
  {
    auto object = std::make_shared<ZarnJSONObject>();
    // The local pointer to the object ends with this block, so from then on the placeholder is
    // what keeps the parent alive for the write that AsInt makes.
    placeholder = object->Item("k");
  }
  EXPECT_EQ(placeholder->AsInt(), 0);
  EXPECT_TRUE(placeholder.As<ZarnJSONFactory>()->IsSpent());
}

TEST(ZarnJSONObject, KeysReplaceInPlaceAndEmptyKeysGetGuids) {
  engine::LogCapture capture;
  auto object = std::make_shared<ZarnJSONObject>();
  object->Add("a", "1");
  object->Add("b", "2");
  // Adding a key again replaces the value but keeps its position, so "a" is still written before
  // "b".
  object->Add("a", "3");
  EXPECT_EQ(object->ToString(), "{ \"a\": 3, \"b\": 2 }");
  EXPECT_EQ(object->Item("a")->Key(), "a");

  object->Add(std::make_shared<ZarnJSONData>("guid"));
  object->Add("", "guid too");
  ASSERT_EQ(object->Count(), 4);
  std::set<std::string> keys;
  for (int i = 2; i < 4; ++i) {
    const std::string& key = object->Item(i)->Key();
    EXPECT_EQ(key.size(), 36u);
    // A GUID has 36 characters with its hyphens, and the one at index 14 is the version digit,
    // which is 4 for random ones.
    EXPECT_EQ(key[14], '4');
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 2u);

  // Replacing by position keeps the key of the slot, so the new node is found under "b".
  object->SetItem(1, std::make_shared<ZarnJSONData>("B"));
  EXPECT_EQ(object->Item("b")->Value(), "B");
  // An unknown key is appended instead: there were four children, so "c" lands at position 4.
  object->SetItem("c", std::make_shared<ZarnJSONData>("C"));
  EXPECT_EQ(object->Item(4)->Value(), "C");

  EXPECT_EQ(object->Remove("a")->Value(), "3");
  EXPECT_EQ(object->Remove("a"), nullptr);
  // With "a" gone, "b" has moved up to position 0. After "c" is removed as well, only the two
  // children with GUID keys are left.
  EXPECT_EQ(object->Remove(0)->Value(), "B");
  ZarnJSONNode c = object->Item("c");
  EXPECT_EQ(object->Remove(c), c);
  EXPECT_EQ(object->Count(), 2);
  EXPECT_FALSE(object->ContainsKey("c"));
  EXPECT_EQ(object->Remove(99), nullptr);
  // Positions are right again after removals.
  object->Add("z", "last");
  // The two remaining children hold positions 0 and 1, so "z" must be at 2. Lookup by position and
  // by key must agree after the removals.
  EXPECT_EQ(object->Item(2)->Value(), "last");
  EXPECT_EQ(object->Item("z")->Value(), "last");

  // None is not a node: adding it does nothing, with a warning.
  object->Add("nothing", ZarnJSONNode());
  EXPECT_FALSE(object->ContainsKey("nothing"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[ZarnJSON]"));
}

TEST(ZarnJSONArray, IndicesRemovalAndChildren) {
  auto array = std::make_shared<ZarnJSONArray>();
  array->Add("ignored", "a");
  array->Add(std::make_shared<ZarnJSONData>("b"));
  array->SetItem(0, std::make_shared<ZarnJSONData>("A"));
  // An index past the end appends, so "c" becomes the third element and not the tenth.
  array->SetItem(9, std::make_shared<ZarnJSONData>("c"));
  EXPECT_EQ(Values(array), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_TRUE(array->Item(-1) == nullptr);
  EXPECT_TRUE(array->Item("a") == nullptr);
  // The elements after the removed one move up, so "c" is now at index 1 and index 5 is still out
  // of range.
  EXPECT_EQ(array->Remove(1)->Value(), "b");
  EXPECT_EQ(array->Remove(5), nullptr);
  EXPECT_EQ(array->Remove("key"), nullptr);
  EXPECT_EQ(array->Count(), 2);
  EXPECT_TRUE(array->HasChildren());
  EXPECT_EQ(array->AsArray(), array);
  EXPECT_EQ(array->AsObject(), nullptr);
}

TEST(ZarnJSONQuery, FollowsKeysAndIndices) {
  ZarnJSONNode root = ZarnJSON::Parse(R"({"content": {"names": ["Wren", "Ash"], "7": "seven"}})");
  EXPECT_EQ(root->Query("content.names.1")->Value(), "Ash");
  EXPECT_TRUE(root->QueryCheck("content.names"));
  EXPECT_FALSE(root->QueryCheck("content.names.2"));
  EXPECT_EQ(root->Query("content.missing.0"), nullptr);
  EXPECT_EQ(root->Query("content.7"), nullptr);  // "7" is taken as the index 7
  // A number counts positions even in an object: the key "7" is the second child and is reached as
  // index 1.
  EXPECT_EQ(root->Query("content.1")->Value(), "seven");
  EXPECT_EQ(root["content"]->NumChildren(), 2);  // queries create nothing
}

TEST(ZarnJSONValues, ConversionsReadAndWriteTheText) {
  auto v = [](std::string_view text) { return std::make_shared<ZarnJSONData>(text); };
  EXPECT_EQ(v("12")->AsInt(), 12);
  EXPECT_EQ(v(" -3 ")->AsInt(), -3);
  // A fraction is not cut down to 1: text that is not a whole number reads as 0.
  EXPECT_EQ(v("1.5")->AsInt(), 0);
  EXPECT_FLOAT_EQ(v("1,5")->AsFloat(), 1.5f);
  EXPECT_FLOAT_EQ(v("1,234.5")->AsFloat(), 0);  // every "," reads as ".", and "1.234.5" is no number
  EXPECT_DOUBLE_EQ(v("0.1000000001")->AsDouble(), 0.1000000001);
  EXPECT_FLOAT_EQ(v("nope")->AsFloat(), 0);
  EXPECT_TRUE(v("TRUE")->AsBool());
  EXPECT_TRUE(v(" true ")->AsBool());
  // Only the word true counts, in either case and with spaces around it; a number does not.
  EXPECT_FALSE(v("1")->AsBool());
  EXPECT_EQ(v("1 2")->AsVector2(), engine::Vector2(1, 2));
  EXPECT_EQ(v("1 2")->AsVector3(), engine::Vector3(1, 2, 0));  // a missing component reads as 0

  auto data = std::make_shared<ZarnJSONData>(0);
  data->SetAsFloat(0.1f);
  // The shortest text that gives the same float back is stored, not the longer digits of its exact
  // value.
  EXPECT_EQ(data->Value(), "0.1");
  data->SetAsBool(true);
  EXPECT_EQ(data->Value(), "True");
  data->SetAsVector3({1.5f, -2, 0});
  EXPECT_EQ(data->Value(), "1.5 -2 0");
  engine::Quaternion q;
  q.x = 0.5f, q.y = 0, q.z = -0.5f, q.w = 1;
  data->SetAsQuaternion(q);
  EXPECT_EQ(data->Value(), "0.5 0 -0.5 1");
  EXPECT_EQ(data->AsQuaternion(), q);
  data->SetAsColor({1, 0.5f, 0, 0.25f});
  // Each channel is rounded to a byte: 0.5 * 255 = 127.5 gives 128, or 80, and 0.25 * 255 = 63.75
  // gives 64, or 40. Reading back gives 128 / 255, about 0.502, so the checks below allow a
  // difference of 0.003.
  EXPECT_EQ(data->Value(), "FF800040");
  engine::Color c = data->AsColor();
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.g, 0.5f, 0.003f);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_NEAR(c.a, 0.25f, 0.003f);
  EXPECT_EQ(std::make_shared<ZarnJSONData>(engine::Vector2(3, 4))->Value(), "3 4");
  EXPECT_EQ(std::make_shared<ZarnJSONData>(2.5)->Value(), "2.5");
}

TEST(ZarnJSONFiles, BothFormsWriteIntoNewFoldersAndReadBack) {
  vantor::test::TempDir dir;
  ZarnJSONNode tree = ZarnJSON::Parse(R"({"a": ["1", "x"], "b": "True"})");
  // Neither target folder exists yet, so saving has to create the whole path, two levels deep
  // here.
  tree->SaveToFileAsStream(dir.Path() / "new/deeper/tree.bin");
  tree->SaveToFileAsText(dir.Path() / "text/tree.json");
  EXPECT_EQ(ZarnJSON::LoadFromFileAsStream(dir.Path() / "new/deeper/tree.bin")->ToString(), tree->ToString());
  EXPECT_EQ(ZarnJSON::LoadFromFileAsText(dir.Path() / "text/tree.json")->ToString(), tree->ToString());
  EXPECT_THROW(ZarnJSON::LoadFromFileAsStream(dir.Path() / "absent.bin"), ZarnJSONException);
}

TEST(ZarnJSONResources, TextAssetsInBothFormsAndMissingOnesFail) {
  vantor::test::TempDir dir;
  std::string base64 = ZarnJSON::Parse(R"({"content": {"names": ["Wren"]}})")->SaveToBase64();
  dir.Write("resources/Lists/Binary.yaml", "assets:\n  - {type: engine::TextAsset, name: Binary, bytes: " + base64 + "}\n");
  dir.Write("resources/Lists/Text.yaml",
            "assets:\n  - {type: engine::TextAsset, name: Text, text: '{\"content\": {\"names\": [\"Ash\"]}}'}\n"
            "  - {type: engine::TextAsset, name: Junk, bytes: AAECAw==}\n");
  // The world reads the content from this folder, so the asset files must be written before it is
  // made.
  vantor::test::TestWorld world(dir.Path());
  ASSERT_TRUE(world.Engine().GetContent().Ok());
  EXPECT_EQ(ZarnJSON::LoadFromResourcesAsStream("Lists/Binary")->Query("content.names.0")->Value(), "Wren");
  EXPECT_EQ(ZarnJSON::LoadFromResourcesAsText("Lists/Text")->Query("content.names.0")->Value(), "Ash");
  auto text = world.Engine().GetContent().Asset<engine::TextAsset>("Text");
  EXPECT_EQ(ZarnJSON::LoadFromAsText(text)["content"]["names"][0]->Value(), "Ash");

  EXPECT_THROW(ZarnJSON::LoadFromResourcesAsStream("Lists/Absent"), ZarnJSONException);
  EXPECT_THROW(ZarnJSON::LoadFromResourcesAsStream("../outside"), ZarnJSONException);
  EXPECT_THROW(ZarnJSON::LoadFromAsStream(engine::Ref<engine::TextAsset>()), ZarnJSONException);
  // Junk exists as an asset, since the content loaded without error, so this failure comes from
  // decoding its bytes and not from looking it up.
  EXPECT_THROW(ZarnJSON::LoadFromAsStream(world.Engine().GetContent().Asset<engine::TextAsset>("Junk")),
               ZarnJSONException);
}

}  // namespace
