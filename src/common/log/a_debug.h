#pragma once
// The program-wide logger of the template and the framework. Every message passes one level filter,
// is laid out as rich text (bold, size and colour tags that a console understands), and goes to the
// engine's log at info, warning or error level. Callers name themselves with a bracketed sender tag
// such as "[LevelManager]". The settings are per run.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

enum class Verbosity : int32_t { None = 0, Verbose = 1, Normal = 2, ErrorsAndWarnings = 3, Errors = 4 };

class ADebug {
 public:
  enum class LogKind : int32_t { Normal = 0, Warning = 1, Error = 2 };

  struct LogResult {
    bool success = false;
    std::string message;
  };

  /// The logger's switches; each run starts from these values.
  struct Settings {
    Verbosity verbosity = Verbosity::Normal;
    Verbosity editorVerbosity = Verbosity::Normal;
    bool enabled = true;
    bool stripHtmlTags = false;
  };
  static Settings& Config();

  /// One switch of the run's settings, read and written as if it were a plain static field:
  /// `ADebug::verbosity = Verbosity::Verbose;`, `if (ADebug::enabled) ...`.
  template <class V, V Settings::*Member>
  struct Setting {
    operator V() const { return Config().*Member; }
    const Setting& operator=(V value) const {
      Config().*Member = value;
      return *this;
    }
  };
  /// The level of ordinary messages.
  static constexpr Setting<Verbosity, &Settings::verbosity> verbosity{};
  /// The level of the editor variants.
  static constexpr Setting<Verbosity, &Settings::editorVerbosity> editorVerbosity{};
  /// The master switch: false drops every message, forced ones included.
  static constexpr Setting<bool, &Settings::enabled> enabled{};
  /// Removes every markup tag from the finished text.
  static constexpr Setting<bool, &Settings::stripHtmlTags> stripHtmlTags{};

  using Sender = std::optional<std::string_view>;

  static void Log(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                  std::string_view hexColor = {});
  static void LogForce(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                       std::string_view hexColor = {});
  static void Verbose(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr);
  static void Warning(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr);
  static void Error(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr);

  /// Reports when `condition` (the failure test) is true. Prints nothing in the release build; the
  /// debug build logs it as an error so that the fault surfaces. `breakFlag` asks a debugger to pause.
  static void Assert(bool condition, std::string_view message, Sender sender = {},
                     const engine::Object* context = nullptr, bool breakFlag = true);

  struct Important {
    static void Log(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                    std::string_view hexColor = {});
    static void LogForce(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                         std::string_view hexColor = {});
    static void High(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                     std::string_view hexColor = {});
    static void HighForce(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                          std::string_view hexColor = {});
  };

  struct Editor {
    static void Log(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                    std::string_view hexColor = {});
    static void LogForce(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                         std::string_view hexColor = {});
    static void Verbose(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr,
                        std::string_view hexColor = {});
    static void Warning(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr);
    static void Error(std::string_view message, Sender sender = {}, const engine::Object* context = nullptr);
  };

  /// Lays out one message (importance: -1 none, 0 High, 1 Important); `success` false when filtered.
  static LogResult CompileMessage(int importance, bool isEditor, LogKind kind, Sender sender,
                                  std::string_view message, bool isVerbose, std::string_view hexColor, bool force);
  /// Removes every "<...>" tag.
  static std::string StripTags(std::string_view text);

  static constexpr std::string_view _editorPrefix = "[Editor] ";
  static constexpr std::string_view _verboseColor = "<color=#666666>";
  static constexpr std::string_view _senderColor = "<color=#6b854a>";
  static constexpr std::string_view _senderColorImportant = "<color=#785814>";
  static constexpr std::string_view _verboseSenderColor = "<color=#6b854a>";
};
