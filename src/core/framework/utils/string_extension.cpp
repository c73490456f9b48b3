/*
 * Classifies, converts and cuts up text, and walks dotted member paths through the engine's type
 * descriptions. The path part serves the EvalAsProperty templates: with a starting object or
 * record they call Follow, which resolves one segment at a time and passes the last value to a
 * callback that checks its type. Without one they call FindStatic, which only works out the
 * message. Either way a failure comes back as false plus an error text, which then goes to Report.
 * No state is kept between calls.
 */
#include "core/framework/utils/string_extension.h"

#include <cctype>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/split.h"

namespace Zarnhold::Extensions {

bool StringExtension::IsNullOrEmpty(std::string_view aStr, bool aTrimSpaces) {
  if (!aTrimSpaces) return aStr.empty();
  // Empty text skips the loop and counts as blank. The cast to unsigned char is needed because
  // isspace is undefined for negative char values other than EOF.
  for (char ch : aStr)
    if (!std::isspace(static_cast<unsigned char>(ch))) return false;
  return true;
}

int StringExtension::HexToInt(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StringExtension::HexToColor(std::string_view hex, engine::Color& out) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  // Every digit is checked before the colour is written, so a failure leaves it untouched and the
  // arithmetic below never sees a -1.
  for (char ch : hex)
    if (HexToInt(ch) < 0) return false;
  if (hex.size() == 6 || hex.size() == 8) {
    // Two digits make one byte, scaled to 0..1: "80" is 8 * 16 + 0 = 128, which gives about 0.502.
    auto pair = [&](size_t i) { return (HexToInt(hex[i]) * 16 + HexToInt(hex[i + 1])) / 255.0f; };
    out = {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0f};
    return true;
  }
  if (hex.size() == 3 || hex.size() == 4) {
    // Multiplying by 17 doubles the digit, as in the long form: "a" is 10 * 17 = 170, the same as
    // "aa", and "f" reaches the full 255.
    auto one = [&](size_t i) { return (HexToInt(hex[i]) * 17) / 255.0f; };
    out = {one(0), one(1), one(2), hex.size() == 4 ? one(3) : 1.0f};
    return true;
  }
  return false;
}

std::string StringExtension::Nicify(std::string_view s) {
  std::string out;
  if (s.empty()) return out;
  out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(s[0]))));
  for (size_t i = 1; i < s.size(); ++i) {
    char c = s[i], prev = s[i - 1];
    if (c == '_') {
      out.push_back(' ');
      continue;
    }
    // Each capital starts a word, so a run such as "HTTP" becomes "H T T P". The test on the
    // previous character avoids a second space after an underscore or space.
    if (std::isupper(static_cast<unsigned char>(c)) && prev != '_' && prev != ' ') out.push_back(' ');
    // Only the first digit of a run gets a space: "item12" gives "Item 12".
    if (std::isdigit(static_cast<unsigned char>(c)) && prev != ' ' && prev != '_' &&
        !std::isdigit(static_cast<unsigned char>(prev)))
      out.push_back(' ');
    out.push_back(c);
  }
  return out;
}

float StringExtension::ToFloat(std::string_view s, float aDefaultValue) {
  if (s.empty()) return aDefaultValue;
  bool point = false;
  double v = 0, scale = 1;
  for (char c : s) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    // A second point also ends up here, since only the first is consumed above. The result is then
    // 0, not the default, even if digits were already read.
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    if (point) {
      // The weight shrinks with each decimal: for "1.25", v goes 1, then 1 + 2 * 0.1, then 1.2 + 5
      // * 0.01.
      scale /= 10;
      v += (c - '0') * scale;
    } else {
      v = v * 10 + (c - '0');
    }
  }
  return static_cast<float>(v);
}

std::string StringExtension::Parent(std::string_view dir) {
  if (dir.size() <= 1) return std::string(dir);
  char sep = dir.find('/') != std::string_view::npos ? '/' : '\\';
  size_t last = dir.rfind(sep);
  if (last == std::string_view::npos) return std::string(dir);
  // With a trailing separator the cut falls after the one before it, so "a/b/" gives "a/". "a/"
  // has no earlier separator and comes back unchanged. Without a trailing one, "a/b/c" gives
  // "a/b".
  if (last == dir.size() - 1) {
    size_t before = last == 0 ? std::string_view::npos : dir.rfind(sep, last - 1);
    if (before == std::string_view::npos) return std::string(dir);
    return std::string(dir.substr(0, before + 1));
  }
  return std::string(dir.substr(0, last));
}

int StringExtension::LastIndexOfAnySlash(std::string_view s) {
  size_t at = s.rfind('/');
  if (at == std::string_view::npos) at = s.rfind('\\');
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string StringExtension::FileOrDirectoryName(std::string_view path) {
  if (path.size() < 2) return std::string(path);
  int slash = LastIndexOfAnySlash(path);
  size_t dot = path.rfind('.');
  // A dot counts as an extension only after the last slash, so in "a.b/c" the folder's dot is left
  // alone.
  if (dot != std::string_view::npos && static_cast<int>(dot) > slash) path = path.substr(0, dot);
  // A trailing slash would leave an empty name, so it is dropped and the slash before it is looked
  // up: "dir/sub/" gives "sub".
  if (!path.empty() && slash == static_cast<int>(path.size()) - 1) {
    path.remove_suffix(1);
    slash = LastIndexOfAnySlash(path);
  }
  return std::string(slash < 0 ? path : path.substr(static_cast<size_t>(slash) + 1));
}

namespace {

/// A value read through a getter, kept while the path goes on from it.
struct HeldValue {
  const engine::ValueOps* ops;
  void* value;
  ~HeldValue() { ops->destroy(value); }
};

}  // namespace

bool StringExtension::Follow(std::string_view aPath, const engine::TypeInfo& aType, const void* aObject,
                             const Take& aTake, std::string& aError) {
  std::vector<std::unique_ptr<HeldValue>> held;
  const engine::TypeInfo* type = &aType;
  const void* object = aObject;
  auto segments = engine::Split(aPath, '.');
  for (size_t i = 0; i < segments.size(); ++i) {
    std::string name(segments[i]);
    const engine::FieldInfo* field = type->FindField(name);
    // Injected dependencies are private wiring, not members that a path may read.
    if (!field || field->Has(engine::kFieldInject) || (!field->address && !field->get)) {
      aError = "`" + name + "` is not a member of " + type->name;
      return false;
    }
    const void* value;
    if (field->address) {
      value = field->address(const_cast<void*>(object));
    } else {
      held.push_back(std::make_unique<HeldValue>(HeldValue{field->ops, field->ops->create()}));
      field->get(object, held.back()->value);
      value = held.back()->value;
    }
    // Only the last segment reaches the callback, so its value may be of any kind, while earlier
    // ones must be a record or a reference to go on.
    if (i + 1 == segments.size()) return aTake(*field->ops, value, aError);
    if (field->ops->kind == engine::ValueKind::Record && field->ops->record && field->ops->record()) {
      type = field->ops->record();
      object = value;
    } else if (field->ops->kind == engine::ValueKind::Ref) {
      engine::Object* target = field->ops->getRef(value);
      if (!target) {
        aError = "Object reference not set to an instance of an object: `" + name + "` of " + type->name + " is none";
        return false;
      }
      // The lookup uses the object's runtime type, not the type the reference was declared with,
      // so fields described by a derived class can be reached.
      type = engine::Types::Find(typeid(*target));
      if (!type) {
        aError = engine::DynamicTypeName(*target) + " does not describe its fields";
        return false;
      }
      // The field tables work on the address of the described type, so the Object pointer is
      // converted before the next segment uses it.
      object = type->fromObject(target);
    } else {
      aError = "`" + name + "` of " + type->name + " is a " + field->ops->typeName + ", which has no members";
      return false;
    }
  }
  // Reached only when the split yields no segments, because the last segment returns from inside
  // the loop.
  aError = "the path is empty";
  return false;
}

bool StringExtension::FindStatic(std::string_view aPath, std::string& aError) {
  // The last dot parts type from member: "Game.Config.speed" looks up "Game.Config" and reports
  // "speed". Without a dot the whole path serves as both. The result is false in both branches;
  // they differ only in the message.
  size_t dot = aPath.rfind('.');
  std::string typeName(dot == std::string_view::npos ? aPath : aPath.substr(0, dot));
  std::string member(dot == std::string_view::npos ? aPath : aPath.substr(dot + 1));
  const engine::TypeInfo* type = engine::Types::Find(typeName);
  if (!type) {
    aError = "Type " + typeName + " could not be found in any of the domain assemblies";
  } else {
    aError = "`" + member + "` is not a static member of " + type->name + " that the type describes";
  }
  return false;
}

void StringExtension::Report(std::string_view aPath, const std::string& aError, bool aLog) {
  if (aLog) engine::Log::Error("EvalAsProperty error (" + aError + ")\n  while reading `" + std::string(aPath) + "`");
}

}  // namespace Zarnhold::Extensions
