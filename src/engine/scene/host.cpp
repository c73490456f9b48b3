/*
 * Turns the process's POSIX locale settings into an English language name and sets up the headless
 * host's starting state. SystemLanguage picks the first usable environment variable and hands its
 * text to LanguageOfLocale, which cuts out the language code, treats Chinese by region or script,
 * and looks the rest up in a fixed table. Nothing is cached, so a later call sees a changed
 * environment.
 */
#include "engine/scene/host.h"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

/// ISO 639-1 codes and the names that the devices' engines give their languages.
struct LanguageName {
  std::string_view code;
  std::string_view name;
};
// Searched from the top for an exact code. Several codes may share a name, as nb, nn and no do; zh
// is absent because it is settled before the search.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

/// "de_DE.UTF-8" -> "German"; "zh_TW" -> "ChineseTraditional"; "C" or nothing -> "English".
std::string LanguageOfLocale(std::string_view locale) {
  // With no separator find_first_of gives npos and the whole text is the code; "pt_BR.UTF-8" gives
  // "pt".
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.empty() || code == "C" || code == "POSIX") return "English";
  if (code == "zh") {
    // The rest keeps its separator: "zh_TW.UTF-8" leaves "_TW.UTF-8", which is why the prefixes
    // below begin with an underscore.
    std::string_view rest = locale.substr(code.size());
    if (rest.starts_with("_TW") || rest.starts_with("_HK") || rest.starts_with("_MO") || rest.find("Hant") != std::string_view::npos)
      return "ChineseTraditional";
    if (rest.starts_with("_CN") || rest.starts_with("_SG") || rest.find("Hans") != std::string_view::npos)
      return "ChineseSimplified";
    return "Chinese";
  }
  for (const LanguageName& l : kLanguages)
    if (l.code == code) return std::string(l.name);
  return "Unknown";
}

}  // namespace

std::string Host::SystemLanguage() const {
  // The order is the precedence, and an empty variable counts as unset: LC_ALL="" with
  // LANG="fr_FR.UTF-8" gives "French".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LanguageOfLocale(value);
  }
  return "English";
}

// A zero or negative rate becomes 60, since each frame advances the clock by 1.0 / _fps.
HeadlessHost::HeadlessHost(int fps, Vector2Int screen, int64_t startUtcTicks)
    : _fps(fps > 0 ? fps : 60), _screen(screen), _startUtc(startUtcTicks) {}

}  // namespace engine
