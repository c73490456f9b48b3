#pragma once
// Invents the players of the generated leaderboard: a random entry of one of four name lists
// (nicknames, first names, middle names, places), or the empty text when that list is empty.
// The leaderboard uses only the nicknames.

#include <string>
#include <vector>

namespace Korvane {

class NameGenerator {
 public:
  using List = std::vector<std::string>;

  NameGenerator() = default;
  NameGenerator(List aNames, List aFirstNames, List aMiddleNames, List aPlaces)
      : _names(std::move(aNames)),
        _firstNames(std::move(aFirstNames)),
        _middleNames(std::move(aMiddleNames)),
        _places(std::move(aPlaces)) {}

  std::string GetName() const { return Pick(_names); }
  std::string GetFirstName() const { return Pick(_firstNames); }
  std::string GetMiddleName() const { return Pick(_middleNames); }
  std::string GetPlace() const { return Pick(_places); }

  const List& Names() const { return _names; }
  const List& FirstNames() const { return _firstNames; }
  const List& MiddleNames() const { return _middleNames; }
  const List& Places() const { return _places; }

  /// Index ZarnRandom::Range(0, n - 1) of the list: the first and last entries come half as often
  /// as the others. Empty text for an empty list.
  static std::string Pick(const List& aList);

 private:
  List _names, _firstNames, _middleNames, _places;
};

}  // namespace Korvane
