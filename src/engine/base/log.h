#pragma once
// The engine's log: info, warning and error lines with an optional context object. The default
// sink writes to stderr; tests install a LogCapture to read what was logged. Counts of warnings
// and errors feed the playtest summary.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
  LogLevel level;
  std::string text;
};

namespace Log {

void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

inline void Info(std::string_view text, const Object* context = nullptr) {
  Write(LogLevel::Info, text, context);
}
inline void Warning(std::string_view text, const Object* context = nullptr) {
  Write(LogLevel::Warning, text, context);
}
inline void Error(std::string_view text, const Object* context = nullptr) {
  Write(LogLevel::Error, text, context);
}

template <class... A>
void InfoF(fmt::format_string<A...> f, A&&... a) {
  Info(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void WarningF(fmt::format_string<A...> f, A&&... a) {
  Warning(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void ErrorF(fmt::format_string<A...> f, A&&... a) {
  Error(fmt::format(f, std::forward<A>(a)...));
}

struct Counts {
  uint64_t infos = 0;
  uint64_t warnings = 0;
  uint64_t errors = 0;
};
Counts GetCounts();
void ResetCounts();

/// Which levels reach stderr when no capture is installed (the playtest quiets info lines).
void SetMinimumPrintedLevel(LogLevel level);

}  // namespace Log

/// Records every message while it lives; nested captures see the same messages.
/// `echo` also lets the messages through to stderr.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogMessage>& Messages() const { return _messages; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { _messages.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view, const Object*);
  std::vector<LogMessage> _messages;
  bool _echo;
  LogCapture* _previous;
};

}  // namespace engine
