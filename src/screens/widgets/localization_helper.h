#pragma once
// The stand-in for a translation table that the template's texts were meant to go through: the
// game ships in one language, so a term comes back as a marked placeholder.

#include <string>
#include <string_view>

class LocalizationHelper {
 public:
  /// "Localization for " and the term.
  static std::string GetLocalization(std::string_view term) { return "Localization for " + std::string(term); }
};
