/*
 * Tracks how far each upgrade has been bought and reads its price, value and icon from the content
 * rows. A position is a row (_levels) and a step within it (_subLevels); as saved positions may
 * not match the content, the methods grow the lists and bound the row before they index. Upgrade
 * moves the position and saves it, without checking any price.
 */
#include "gameplay/data/upgrade_data.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace Vantor {

void UpgradeData::OnCreated() {
  SaveableScriptable::OnCreated();
  // Content that the game reads as numbers must have its curves.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].levels.empty())
      engine::Log::Error("UpgradeData " + Name() + ": upgrade " + std::to_string(i) + " has no rows");
  }
}

int UpgradeData::Rows(int index) const {
  if (index < 0 || index >= static_cast<int>(items.size())) return 0;
  return static_cast<int>(items[static_cast<size_t>(index)].levels.size());
}

// The row is clamped, so -1 gives the first and a row past the end the last; null means the
// upgrade has no rows or does not exist.
const UpgradeSubItem* UpgradeData::Row(int index, int row) const {
  int rows = Rows(index);
  if (rows == 0) return nullptr;
  return &items[static_cast<size_t>(index)].levels[static_cast<size_t>(engine::Clamp(row, 0, rows - 1))];
}

void UpgradeData::CheckLevelsCount(int index) {
  if (index < 0) return;
  // Each list grows on its own, so that one lost key cannot leave the other short.
  if (index >= static_cast<int>(_levels.size())) _levels.resize(static_cast<size_t>(index) + 1, 0);
  if (index >= static_cast<int>(_subLevels.size())) _subLevels.resize(static_cast<size_t>(index) + 1, 0);
}

int UpgradeData::GetLevel(int index) {
  CheckLevelsCount(index);
  return index < 0 ? 0 : _levels[static_cast<size_t>(index)];
}

int UpgradeData::GetSubLevel(int index) {
  CheckLevelsCount(index);
  return index < 0 ? 0 : _subLevels[static_cast<size_t>(index)];
}

int UpgradeData::GetSubLevelsCount(int index) {
  const UpgradeSubItem* row = Row(index, GetLevel(index));
  return row ? row->subLevelsCount : 0;
}

const std::string& UpgradeData::GetIcon(int index) {
  static const std::string none;
  int level = GetLevel(index);
  if (level >= Rows(index)) level = Rows(index) - 1;
  const UpgradeSubItem* row = Row(index, level);
  return row ? row->upgradeIcon : none;
}

bool UpgradeData::IsComplete(int index) {
  int rows = Rows(index);
  int level = GetLevel(index), sub = GetSubLevel(index);
  if (rows == 0) return true;
  // A saved row past the rows (content shrank since) counts as complete.
  if (level >= rows) return true;
  // Complete at the last row with its steps used up: with 2 rows and 3 steps in the last, row 1
  // step 3 is complete, step 2 is not.
  return level + 1 >= rows && sub + 1 > items[static_cast<size_t>(index)].levels[static_cast<size_t>(level)].subLevelsCount;
}

int UpgradeData::GetPrice(int index) {
  CheckLevelsCount(index);
  if (IsComplete(index)) return -1;
  int level = _levels[static_cast<size_t>(index)], sub = _subLevels[static_cast<size_t>(index)];
  const UpgradeSubItem* row = Row(index, level);
  float price;
  // The row's steps are used up, so the price is the next row's first; that row exists, since
  // IsComplete has ruled out the last one.
  if (sub + 1 > row->subLevelsCount) {
    price = Row(index, level + 1)->price.Evaluate(0);
  } else {
    price = row->price.Evaluate(static_cast<float>(sub));
  }
  return engine::RoundToInt(price);
}

float UpgradeData::GetValue(int upgradeIndex, int valueIndex) {
  CheckLevelsCount(upgradeIndex);
  int rows = Rows(upgradeIndex);
  if (rows == 0 || valueIndex < 0) return -1;
  int level = _levels[static_cast<size_t>(upgradeIndex)];
  int sub = _subLevels[static_cast<size_t>(upgradeIndex)];
  if (level >= rows) {
    // A saved row past the content: complete, at the last row's end.
    level = rows - 1;
    sub = items[static_cast<size_t>(upgradeIndex)].levels[static_cast<size_t>(level)].subLevelsCount;
  }
  level = engine::Clamp(level, 0, rows - 1);
  const UpgradeSubItem* row = Row(upgradeIndex, level);
  const UpgradeSubItem* read = row;
  float at = static_cast<float>(sub);
  // Steps over the row's end as GetPrice does: row 0 at step 3 of 3 reads row 1 at 0. A complete
  // upgrade keeps reading its last row.
  if (!IsComplete(upgradeIndex) && sub + 1 > row->subLevelsCount) {
    read = Row(upgradeIndex, level + 1);
    at = 0;
  }
  if (valueIndex >= static_cast<int>(read->values.size())) return -1;
  return read->values[static_cast<size_t>(valueIndex)].Evaluate(at);
}

void UpgradeData::Upgrade(int index) {
  CheckLevelsCount(index);
  int rows = Rows(index);
  if (rows == 0 || index < 0) return;
  // References into the lists, taken after CheckLevelsCount because its resize could move the
  // elements.
  int& level = _levels[static_cast<size_t>(index)];
  int& sub = _subLevels[static_cast<size_t>(index)];
  if (level >= rows) return;  // complete: a row beyond the content
  int count = items[static_cast<size_t>(index)].levels[static_cast<size_t>(level)].subLevelsCount;
  if (level + 1 < rows) {
    ++sub;
    // Before the last row, reaching the count moves straight on: with 3 steps the position runs 0,
    // 1, 2, then step 0 of the next row.
    if (sub >= count) {
      sub = 0;
      ++level;
    }
    Save();
    return;
  }
  // The last row has no successor, so its step may reach the count itself, which is what
  // IsComplete looks for.
  if (sub + 1 > count) return;
  ++sub;
  Save();
}

}  // namespace Vantor
