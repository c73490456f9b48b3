/*
 * Filters, lays out and writes log messages. The public logging calls differ only in the flags
 * they hand to Emit, which has CompileMessage apply the level filter and build the rich text, then
 * writes the result to the engine's log if it passed. The switches are read through Config for
 * each message, so a change takes hold with the next one. Assert goes its own way: it skips the
 * level filter and heeds only the master switch and tag stripping.
 */
#include "common/log/a_debug.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace {

// Outside a run (tools, early start-up) the logger keeps one set of switches of its own.
ADebug::Settings g_outsideRun;

// Importance plays no part in this decision, and force does not get verbose text past the Normal
// level. For example, a warning passes at ErrorsAndWarnings but needs force at Errors, and at None
// even an error needs it.
bool Passes(Verbosity level, ADebug::LogKind kind, bool isVerbose, bool force, bool enabled) {
  if (!enabled) return false;
  switch (level) {
    case Verbosity::None: return force;
    case Verbosity::Normal: return !isVerbose;
    case Verbosity::ErrorsAndWarnings: return kind != ADebug::LogKind::Normal || force;
    case Verbosity::Errors: return kind == ADebug::LogKind::Error || force;
    default: return true;
  }
}

// The level follows the kind alone, so a forced plain message that gets past the Errors filter is
// still written as info.
engine::LogLevel LevelOf(ADebug::LogKind kind) {
  switch (kind) {
    case ADebug::LogKind::Warning: return engine::LogLevel::Warning;
    case ADebug::LogKind::Error: return engine::LogLevel::Error;
    default: return engine::LogLevel::Info;
  }
}

void Emit(int importance, bool isEditor, ADebug::LogKind kind, ADebug::Sender sender, std::string_view message,
          bool isVerbose, std::string_view hexColor, bool force, const engine::Object* context) {
  ADebug::LogResult r = ADebug::CompileMessage(importance, isEditor, kind, sender, message, isVerbose, hexColor, force);
  if (r.success) engine::Log::Write(LevelOf(kind), r.message, context);
}

// Zero is the strongest emphasis, not the absence of one. The layout tests for 0 and 1, so another
// number gives a plain message.
constexpr int kNone = -1, kHigh = 0, kImportant = 1;

}  // namespace

// The reference belongs to the engine current at the call, so fetch it again for each use. Values
// set outside a run are held apart from those of a run.
ADebug::Settings& ADebug::Config() {
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) return e->Slot<ADebug::Settings>();
  return g_outsideRun;
}

std::string ADebug::StripTags(std::string_view text) {
  // The same as replacing every match of "<[^>]*>" with nothing.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      // A "<" with no ">" after it is ordinary text and is kept.
      if (close != std::string_view::npos) {
        // The loop's increment then steps past the ">". With "<" at 1 and ">" at 3, i jumps to 3
        // and copying resumes at 4.
        i = close;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// Opens the emphasis first and the colour inside it, then closes them in reverse, so the tags stay
// nested. A filtered message returns with success false and empty text.
ADebug::LogResult ADebug::CompileMessage(int importance, bool isEditor, LogKind kind, Sender sender,
                                         std::string_view message, bool isVerbose, std::string_view hexColor,
                                         bool force) {
  const Settings& s = Config();
  Verbosity level = isEditor ? s.editorVerbosity : s.verbosity;
  if (!Passes(level, kind, isVerbose, force, s.enabled)) return {};

  // Each message gets its own buffer, so laying one out never disturbs another.
  std::string out;
  if (importance == kHigh || importance == kImportant) {
    out += "<b><color=#f4c560><size=14>★ </size></color></b>";
    out += importance == kImportant ? "<b>" : "<size=14><b>";
  }
  bool colorOpened = false;
  if (isVerbose) {
    out += _verboseColor;
    colorOpened = true;
  } else if (!hexColor.empty()) {
    out += "<color=";
    // The "#" is optional: ff0000 and #ff0000 give the same tag. Pass hex digits, since a colour
    // name would get the "#" too.
    if (hexColor.front() != '#') out += "#";
    out += hexColor;
    out += ">";
    colorOpened = true;
  }
  if (isEditor) out += _editorPrefix;
  // Tests whether a sender was given, not whether it has text, so an empty one still draws the
  // arrow.
  if (sender) {
    if ((importance == kHigh || importance == kImportant) && !isVerbose) {
      out += _senderColorImportant;
    } else if (isVerbose) {
      out += _verboseSenderColor;
    } else {
      out += _senderColor;
    }
    out += *sender;
    out += "</color> ► ";
  }
  out += message;
  if (colorOpened) out += "</color>";
  if (importance == kImportant) out += "</b>";
  if (importance == kHigh) out += "</b></size>";
  // Runs over the finished text, so anything between "<" and ">" in the message or sender goes
  // too, while the star and arrow remain.
  if (s.stripHtmlTags) out = StripTags(out);
  return {true, std::move(out)};
}

void ADebug::Log(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kNone, false, LogKind::Normal, s, m, false, hex, false, c);
}
void ADebug::LogForce(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kNone, false, LogKind::Normal, s, m, false, hex, true, c);
}
// Never forced, so it passes only at the Verbose level.
void ADebug::Verbose(std::string_view m, Sender s, const engine::Object* c) {
  Emit(kNone, false, LogKind::Normal, s, m, true, {}, false, c);
}
void ADebug::Warning(std::string_view m, Sender s, const engine::Object* c) {
  Emit(kNone, false, LogKind::Warning, s, m, false, {}, false, c);
}
void ADebug::Error(std::string_view m, Sender s, const engine::Object* c) {
  Emit(kNone, false, LogKind::Error, s, m, false, {}, false, c);
}

void ADebug::Important::Log(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kImportant, false, LogKind::Normal, s, m, false, hex, false, c);
}
void ADebug::Important::LogForce(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kImportant, false, LogKind::Normal, s, m, false, hex, true, c);
}
void ADebug::Important::High(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kHigh, false, LogKind::Normal, s, m, false, hex, false, c);
}
void ADebug::Important::HighForce(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kHigh, false, LogKind::Normal, s, m, false, hex, true, c);
}

// The editor flag selects editorVerbosity instead of verbosity and adds the editor prefix.
void ADebug::Editor::Log(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kNone, true, LogKind::Normal, s, m, false, hex, false, c);
}
void ADebug::Editor::LogForce(std::string_view m, Sender s, const engine::Object* c, std::string_view hex) {
  Emit(kNone, true, LogKind::Normal, s, m, false, hex, true, c);
}
void ADebug::Editor::Verbose(std::string_view m, Sender s, const engine::Object* c, std::string_view) {
  Emit(kNone, true, LogKind::Normal, s, m, true, {}, false, c);
}
void ADebug::Editor::Warning(std::string_view m, Sender s, const engine::Object* c) {
  Emit(kNone, true, LogKind::Warning, s, m, false, {}, false, c);
}
void ADebug::Editor::Error(std::string_view m, Sender s, const engine::Object* c) {
  Emit(kNone, true, LogKind::Error, s, m, false, {}, false, c);
}

void ADebug::Assert(bool condition, std::string_view message, Sender sender, const engine::Object* context,
                    bool breakFlag) {
  const Settings& s = Config();
  // A true condition is the failure, so false returns early without a report.
  if (!condition || !s.enabled) return;
  std::string text;
  if (sender) text += "<b>" + std::string(*sender) + "</b> ► ";
  text += message;
  if (s.stripHtmlTags) text = StripTags(text);
#ifdef VANTOR_DEBUG_CHECKS
  engine::Log::Write(engine::LogLevel::Error, "Assertion failed: " + text, context);
#endif
  (void)breakFlag;  // no debugger to pause on the phone or here
}
