/*
 * Turns JSON text into a tree of nodes in one pass over the characters, and feeds that parser or
 * the binary reader from assets, resources and files. The loaders first obtain text or bytes
 * through Checked, ResourceTextAsset or ReadFile, which throw when the source is missing, then
 * hand them to Parse or ZarnJSONItem::LoadFromBytes. Parse gathers characters in a token, moves it
 * aside as a name at a colon, and attaches it to the current container at a comma or closing
 * bracket.
 */
#include "core/framework/json/zarn_json.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/text_asset.h"
#include "engine/scene/engine.h"

namespace Zarnhold::Json {

namespace {

// Strips spaces and the control characters from tab to carriage return at both ends; a text of
// nothing else becomes empty.
std::string Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The four hexadecimal digits at `at`, or -1 when there are not four.
int HexUnit(std::string_view s, size_t at) {
  if (at + 4 > s.size()) return -1;
  int v = 0;
  for (size_t k = 0; k < 4; ++k) {
    int d = HexDigit(s[at + k]);
    if (d < 0) return -1;
    // Each digit shifts the earlier ones up by four bits: 00e9 gives 0, 0, 14 and then 14 * 16 + 9
    // = 233.
    v = v * 16 + d;
  }
  return v;
}

// Writes one code point in one to four bytes. For example 0xE9 takes the second branch and becomes
// 0xC3 0xA9. Surrogate halves are not filtered here; Parse replaces unpaired ones before the call.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

const engine::TextAsset& Checked(const engine::Ref<engine::TextAsset>& aAsset, const char* aLoader) {
  if (!aAsset) throw ZarnJSONException(std::string("ZarnJSON ") + aLoader + ": there is no text asset");
  return *aAsset;
}

engine::TextAsset* ResourceTextAsset(std::string_view aName) {
  // The cast yields null for a missing object as well as for one of another type, so both end in
  // the same exception.
  auto* asset = dynamic_cast<engine::TextAsset*>(engine::Engine::Current().GetContent().LoadResource(aName));
  if (!asset) throw ZarnJSONException("ZarnJSON: the resource `" + std::string(aName) + "` is not a text asset");
  return asset;
}

std::string ReadFile(const std::filesystem::path& aFileName) {
  // Binary mode keeps the bytes as stored, which the binary form needs because newline translation
  // would alter it.
  std::ifstream in(aFileName, std::ios::binary);
  if (!in) throw ZarnJSONException("ZarnJSON: could not read the file " + aFileName.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Trace of {"a":[1,2]}: the brace makes the outermost object, the colon turns a into the name, the
// square bracket adds an array under it, the comma adds 1, the closing bracket adds 2 and returns
// to the object, and the last brace empties the stack.
ZarnJSONNode ZarnJSON::Parse(std::string_view aJSON) {
  if (aJSON.empty()) return nullptr;
  struct Open {
    ZarnJSONNode node;
    int depth;
  };
  std::vector<Open> stack;
  // The current container stays current after the outermost one closes, as the algorithm has it.
  ZarnJSONNode ctx;
  int ctxDepth = 0;
  ZarnJSONNode outermost;
  std::string token;
  std::string tokenName;
  bool quoteMode = false;

  for (size_t i = 0; i < aJSON.size(); ++i) {
    char c = aJSON[i];
    switch (c) {
      case '{':
      case '[': {
        if (quoteMode) {
          token += c;
          break;
        }
        // A container that follows the closed outermost one still finds ctx set, so it is added
        // there at depth 2 instead of becoming a second root.
        int depth = ctx ? ctxDepth + 1 : 1;
        if (depth > ZarnJSONItem::kMaxDepth) {
          throw ZarnJSONException("ZarnJSON Parse: Containers are nested deeper than " +
                                  std::to_string(ZarnJSONItem::kMaxDepth) + " levels.");
        }
        ZarnJSONNode made;
        if (c == '{') made = std::make_shared<ZarnJSONObject>();
        else made = std::make_shared<ZarnJSONArray>();
        stack.push_back({made, depth});
        // The container joins its parent while still empty; its children reach the tree through
        // the shared node.
        if (ctx) ctx->Add(Trim(tokenName), made);
        else outermost = made;
        tokenName.clear();
        token.clear();
        ctx = made;
        ctxDepth = depth;
        break;
      }
      case '}':
      case ']':
        if (quoteMode) {
          token += c;
          break;
        }
        if (stack.empty()) throw ZarnJSONException("ZarnJSON Parse: To many closing brackets.");
        stack.pop_back();
        // The last value has no comma after it, so the closing bracket must add it. The token is
        // empty after a nested container or in an empty one, and then nothing is added.
        if (!token.empty() && ctx) ctx->Add(Trim(tokenName), std::make_shared<ZarnJSONData>(token));
        tokenName.clear();
        token.clear();
        if (!stack.empty()) {
          ctx = stack.back().node;
          ctxDepth = stack.back().depth;
        }
        break;
      case ':':
        if (quoteMode) {
          token += c;
          break;
        }
        tokenName = token;
        token.clear();
        break;
      case '"':
        // The quote mark itself never enters the token; it just switches whether brackets, colons
        // and commas count as text.
        quoteMode = !quoteMode;
        break;
      case ',':
        if (quoteMode) {
          token += c;
          break;
        }
        if (!token.empty() && ctx) ctx->Add(tokenName, std::make_shared<ZarnJSONData>(token));
        tokenName.clear();
        token.clear();
        break;
      case '\r':
      case '\n':
        // Raw line breaks are dropped even inside quotes; a break within a value has to be written
        // as an escape.
        break;
      case '\\': {
        // Stepping past the backslash keeps an escaped quote from toggling quoteMode. Outside
        // quotes the backslash and the character after it are both skipped.
        ++i;
        if (!quoteMode || i >= aJSON.size()) break;
        char e = aJSON[i];
        switch (e) {
          case 'b': token += '\b'; break;
          case 'f': token += '\f'; break;
          case 'n': token += '\n'; break;
          case 'r': token += '\r'; break;
          case 't': token += '\t'; break;
          case 'u': {
            int unit = HexUnit(aJSON, i + 1);
            if (unit < 0) {
              throw ZarnJSONException("ZarnJSON Parse: \\u at character " + std::to_string(i - 1) +
                                      " is not followed by four hexadecimal digits.");
            }
            // Stops on the last digit, since the loop's own increment moves past it.
            i += 4;
            uint32_t cp = static_cast<uint32_t>(unit);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              // A pair of escaped UTF-16 halves is one character.
              int low = i + 2 < aJSON.size() && aJSON[i + 1] == '\\' && aJSON[i + 2] == 'u' ? HexUnit(aJSON, i + 3) : -1;
              if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
                // Skips the six characters of the second escape, which is now used up.
                i += 6;
              } else {
                // A high half without its partner becomes the replacement character. Whatever
                // follows has not been consumed and is read on its own.
                cp = 0xFFFD;
              }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
              cp = 0xFFFD;
            }
            AppendUtf8(token, cp);
            break;
          }
          default: token += e; break;
        }
        break;
      }
      default:
        // Inside quotes bytes pass through one by one, so multi-byte UTF-8 characters arrive
        // intact.
        if ((c >= '0' && c <= '9') || c == '-' || quoteMode) token += c;
        break;
    }
  }
  if (quoteMode) throw ZarnJSONException("ZarnJSON Parse: Quotation marks seems to be missed up.");
  return outermost;
}

ZarnJSONNode ZarnJSON::LoadFromAsStream(const engine::Ref<engine::TextAsset>& aAsset) {
  return ZarnJSONItem::LoadFromBytes(Checked(aAsset, "LoadFromAsStream").Bytes());
}

ZarnJSONNode ZarnJSON::LoadFromAsText(const engine::Ref<engine::TextAsset>& aAsset) {
  return Parse(Checked(aAsset, "LoadFromAsText").Text());
}

ZarnJSONNode ZarnJSON::LoadFromResourcesAsStream(std::string_view aName) {
  return ZarnJSONItem::LoadFromBytes(ResourceTextAsset(aName)->Bytes());
}

ZarnJSONNode ZarnJSON::LoadFromResourcesAsText(std::string_view aName) { return Parse(ResourceTextAsset(aName)->Text()); }

ZarnJSONNode ZarnJSON::LoadFromFileAsStream(const std::filesystem::path& aFileName) {
  // The span below points into this string, so it must stay alive until LoadFromBytes returns.
  std::string bytes = ReadFile(aFileName);
  return ZarnJSONItem::LoadFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

ZarnJSONNode ZarnJSON::LoadFromFileAsText(const std::filesystem::path& aFileName) { return Parse(ReadFile(aFileName)); }

}  // namespace Zarnhold::Json
