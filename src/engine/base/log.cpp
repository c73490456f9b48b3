/*
 * Counts each message, hands it to every live LogCapture and prints it to stderr unless its level
 * is too low or a capture holds it back. Captures link themselves into a list from newest to
 * oldest through g_capture, and Write walks that list. The counters run whether or not the line is
 * printed.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/object.h"

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
Log::Counts g_counts;
LogLevel g_minimumPrinted = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text, const Object* context) {
  switch (level) {
    case LogLevel::Info: ++g_counts.infos; break;
    case LogLevel::Warning: ++g_counts.warnings; break;
    case LogLevel::Error: ++g_counts.errors; break;
  }
  std::string line(text);
  if (context && level != LogLevel::Info) line += " (" + context->DebugName() + ")";
  bool print = level >= g_minimumPrinted;
  // Every capture gets the line, even one below the minimum level. A single capture without echo
  // anywhere in the chain silences stderr, even if a newer one echoes.
  for (LogCapture* c = g_capture; c; c = c->_previous) {
    c->_messages.push_back({level, line});
    if (!c->_echo) print = false;
  }
  if (print) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
  }
}

Counts GetCounts() { return g_counts; }
void ResetCounts() { g_counts = {}; }
void SetMinimumPrintedLevel(LogLevel level) { g_minimumPrinted = level; }

}  // namespace Log

LogCapture::LogCapture(bool echo) : _echo(echo), _previous(g_capture) { g_capture = this; }

LogCapture::~LogCapture() {
  // Captures are stack-like; remove this one wherever it sits.
  LogCapture** link = &g_capture;
  while (*link && *link != this) link = &(*link)->_previous;
  // With B made after A, destroying A first stops `link` at B's _previous, so B then points past
  // A.
  if (*link) *link = _previous;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& m : _messages)
    if (m.level == level) out.push_back(m.text);
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (auto& m : _messages)
    if (m.level == level && m.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (auto& m : _messages) n += m.level == level;
  return n;
}

}  // namespace engine
