/*
 * Keeps a table of commands by name in a slot of the current engine and runs single command lines
 * against it. Run splits the line into words, looks up the first and either calls the registered
 * function with the rest, or applies the rest as field settings to a command object and executes
 * it. Commands, Unregister and Run fetch the state through Ready, which first registers the
 * content's command objects; Register and the enabled flag go straight to State.
 */
#include "engine/debug/debug_console.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/types.h"
#include "engine/content/content.h"
#include "engine/debug/debug_command.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

// The Register overloads fill either `action` or `object`. Run tries `action` first and treats an
// entry with neither as gone.
struct Entry {
  std::string description;
  DebugConsole::Action action;
  Ref<DebugCommand> object;
};

struct ConsoleState {
#ifdef NDEBUG
  bool enabled = false;
#else
  bool enabled = true;
#endif
  bool contentTaken = false;
  // The transparent comparison lets Unregister search with a string_view, and the map's order is
  // the order of `help` and Commands.
  std::map<std::string, Entry, std::less<>> commands;
};

ConsoleState& State() { return Engine::Current().Slot<ConsoleState>(); }

/// The content's command objects join at the first use of the console.
ConsoleState& Ready() {
  ConsoleState& s = State();
  if (!s.contentTaken) {
    // Set before the loop, because each command's set-up step runs inside it and may use the
    // console, which would otherwise enter this block again.
    s.contentTaken = true;
    // Registration replaces by name, so a content command takes over from a callable registered
    // earlier under the same name, and a callable registered later takes over from the content's.
    for (const Ref<DebugCommand>& command : Engine::Current().GetContent().AssetsOf<DebugCommand>())
      DebugConsole::Register(*command);
  }
  return s;
}

/// Reads `text` as a value of `ops` into `at`; what is wrong with it otherwise.
std::string ReadValue(const ValueOps& ops, void* at, std::string_view text) {
  // An empty result means success; any other text completes the warning that ApplySettings logs.
  switch (ops.kind) {
    case ValueKind::Bool:
      if (text == "true" || text == "1") {
        *static_cast<bool*>(at) = true;
      } else if (text == "false" || text == "0") {
        *static_cast<bool*>(at) = false;
      } else {
        return "it takes true or false";
      }
      return {};
    case ValueKind::Int32:
      return NumberText::TryParseInt(text, *static_cast<int32_t*>(at)) ? std::string() : "it takes a whole number";
    case ValueKind::Int64:
      return NumberText::TryParseInt(text, *static_cast<int64_t*>(at)) ? std::string() : "it takes a whole number";
    case ValueKind::Float:
      return NumberText::TryParseEnUs(text, *static_cast<float*>(at)) ? std::string() : "it takes a number";
    case ValueKind::Double:
      return NumberText::TryParseEnUs(text, *static_cast<double*>(at)) ? std::string() : "it takes a number";
    case ValueKind::String:
      *static_cast<std::string*>(at) = std::string(text);
      return {};
    case ValueKind::Enum: {
      const EnumInfo* info = ops.enumInfo ? ops.enumInfo() : nullptr;
      int64_t value = 0;
      if (info && info->ValueOf(text, value)) {
        ops.setEnum(at, value);
        return {};
      }
      return "it takes a member name of " + (info ? info->name : ops.typeName);
    }
    default:
      return "a value of type " + ops.typeName + " cannot be set from the console";
  }
}

/// A value read for one field, applied only once every setting of the line has been read.
struct Setting {
  const FieldInfo* field = nullptr;
  // Owned: made by the field's ops->create and released by ops->destroy, so an early return in
  // ApplySettings also frees the values read so far.
  void* value = nullptr;
  Setting() = default;
  Setting(const Setting&) = delete;
  // The source gives up its pointer, so a value is not destroyed twice when the vector grows and
  // moves its elements.
  Setting(Setting&& o) noexcept : field(o.field), value(std::exchange(o.value, nullptr)) {}
  ~Setting() {
    if (value) field->ops->destroy(value);
  }
};

/// Reads "field=value" settings of the command object's editable fields; false (after a
/// warning) when one does not fit, and then nothing is changed.
bool ApplySettings(const std::string& name, DebugCommand& object, const std::vector<std::string>& args) {
  // typeid on a polymorphic reference gives the concrete command class, so the fields of the
  // derived command are found, not just those of DebugCommand.
  const TypeInfo* type = Types::Find(std::type_index(typeid(object)));
  std::vector<Setting> settings;
  for (const std::string& arg : args) {
    // Only the first '=' splits: `title=a=b` would set `title` to `a=b`. An argument without '='
    // is refused.
    auto eq = arg.find('=');
    const FieldInfo* field =
        type && eq != std::string::npos ? type->FindField(std::string_view(arg).substr(0, eq)) : nullptr;
    if (!field || !field->Has(kFieldEdit) || !field->address) {
      Log::Warning("The debug command `" + name + "` takes settings as field=value, and `" + arg +
                   "` names none of its fields");
      return false;
    }
    Setting setting;
    setting.field = field;
    setting.value = field->ops->create();
    std::string problem = ReadValue(*field->ops, setting.value, std::string_view(arg).substr(eq + 1));
    if (!problem.empty()) {
      Log::Warning("The debug command `" + name + "` cannot take `" + arg + "`: " + problem);
      return false;
    }
    settings.push_back(std::move(setting));
  }
  // Without type information any argument has already been refused above, so the loop has nothing
  // to copy and the null `self` goes unused.
  void* self = type ? type->fromObject(&object) : nullptr;
  // Copied in line order, so with `level=1 level=12` the 12 stays. The values remain on the
  // command object after the run.
  for (const Setting& setting : settings) setting.field->ops->copy(setting.field->address(self), setting.value);
  return true;
}

}  // namespace

bool DebugConsole::Enabled() { return State().enabled; }
void DebugConsole::SetEnabled(bool enabled) { State().enabled = enabled; }

void DebugConsole::Register(std::string name, std::string description, Action action) {
  State().commands.insert_or_assign(std::move(name), Entry{std::move(description), std::move(action), {}});
}

void DebugConsole::Register(DebugCommand& command) {
  State().commands.insert_or_assign(command.Name(), Entry{command.description, {}, Ref<DebugCommand>(&command)});
  command.InitDefaultVariableValue();
}

bool DebugConsole::Unregister(std::string_view name) {
  // Ready rather than State: the content's commands must have joined before the search, or one
  // removed now would come back at the next use.
  ConsoleState& s = Ready();
  auto it = s.commands.find(name);
  if (it == s.commands.end()) return false;
  s.commands.erase(it);
  return true;
}

std::vector<DebugConsole::CommandInfo> DebugConsole::Commands() {
  std::vector<CommandInfo> out;
  for (const auto& [name, entry] : Ready().commands) out.push_back({name, entry.description});
  return out;
}

std::vector<std::string> DebugConsole::Split(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  // `any` records that a word has begun, even an empty one: `say "" x` gives three words, the
  // second empty. Quotes may also sit inside a word, so `text="a b"` gives the one word `text=a
  // b`. An unclosed quote runs to the end of the line.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
      if (any) words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is cleared before the next word is
      // built in it.
      word.clear();
      any = false;
    } else {
      word.push_back(c);
      any = true;
    }
  }
  if (any) words.push_back(std::move(word));
  return words;
}

bool DebugConsole::Run(std::string_view commandLine) {
  if (!Enabled()) {
    Log::Warning("The debug console is off in this build: `" + std::string(commandLine) + "` was not run");
    return false;
  }
  std::vector<std::string> words = Split(commandLine);
  if (words.empty()) return false;
  ConsoleState& s = Ready();
  // Matched before the registry, so a registered command named `help` is listed but cannot be
  // reached from here.
  if (words[0] == "help") {
    std::string list = "Debug commands:";
    for (const auto& [name, entry] : s.commands)
      list += "\n  " + name + (entry.description.empty() ? "" : "  " + entry.description);
    Log::Info(list);
    return true;
  }
  auto it = s.commands.find(words[0]);
  if (it == s.commands.end()) {
    Log::Warning("Unknown debug command `" + words[0] + "`: `help` lists the commands");
    return false;
  }
  std::vector<std::string> args(words.begin() + 1, words.end());
  // Copies: the command may change the registry while it runs.
  Action action = it->second.action;
  Ref<DebugCommand> object = it->second.object;
  Log::Info("Debug command: " + std::string(commandLine));
  bool ok = true;
  if (action) {
    ok = Engine::Current().Guard(nullptr, "a debug command", [&] { action(args); });
  } else if (!object) {
    Log::Warning("The debug command `" + words[0] + "` is gone");
    return false;
  } else {
    // ApplySettings has already logged the reason.
    if (!ApplySettings(words[0], *object, args)) return false;
    ok = Engine::Current().Guard(object.Get(), "a debug command", [&] { object->Execute(); });
  }
  return ok;
}

}  // namespace engine
