#pragma once
// The player's upgrades, bought step by step in the shop. Each upgrade has rows; each row a number
// of sub-levels, an icon, a price curve and value curves. An upgrade's state is two saved integers:
// its row and its sub-level in the row. On the last row the sub-level runs up to the row's count,
// which means the upgrade is complete. Gameplay reads the values as curve values at the state.

#include <string>
#include <vector>

#include "common/persistence/saveable_scriptable.h"
#include "engine/base/curve.h"

namespace Vantor {

struct UpgradeSubItem {
  static void Describe(engine::Fields<UpgradeSubItem>& f) {
    f.Edit("subLevelsCount", &UpgradeSubItem::subLevelsCount)
        .Edit("upgradeIcon", &UpgradeSubItem::upgradeIcon)
        .Edit("price", &UpgradeSubItem::price)
        .Edit("values", &UpgradeSubItem::values);
  }
  int32_t subLevelsCount = 0;
  /// The icon's sprite, by its path under content/sprites.
  std::string upgradeIcon;
  engine::AnimationCurve price;
  std::vector<engine::AnimationCurve> values;
};

struct UpgradeItem {
  static void Describe(engine::Fields<UpgradeItem>& f) {
    f.Edit("upgradeName", &UpgradeItem::upgradeName)
        .Edit("valuesDescription", &UpgradeItem::valuesDescription)
        .Edit("levels", &UpgradeItem::levels);
  }
  std::string upgradeName;
  std::string valuesDescription;
  std::vector<UpgradeSubItem> levels;
};

class UpgradeData : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<UpgradeData>& f) {
    f.Edit("items", &UpgradeData::items)
        .Saved(SaveableFieldAttribute("levels"), &UpgradeData::_levels, "_levels")
        .Saved(SaveableFieldAttribute("sub_levels"), &UpgradeData::_subLevels, "_subLevels");
  }

  std::vector<UpgradeItem> items;

  int GetLevel(int index);
  int GetSubLevel(int index);
  int GetSubLevelsCount(int index);
  const std::string& GetIcon(int index);
  /// The price of the next purchase, or -1 when the upgrade is complete.
  int GetPrice(int index);
  /// Value curve `valueIndex` at the current state, or -1 when the row has no such curve.
  float GetValue(int upgradeIndex, int valueIndex);
  /// Buys one sub-level and saves; takes no money.
  void Upgrade(int index);
  /// Grows the saved lists to hold `index`.
  void CheckLevelsCount(int index);
  bool IsComplete(int index);

  const std::vector<int32_t>& Levels() const { return _levels; }
  const std::vector<int32_t>& SubLevels() const { return _subLevels; }

 protected:
  void OnCreated() override;

 private:
  /// The row to read for `index`, clamped into the item's rows; null when the item has no rows.
  const UpgradeSubItem* Row(int index, int row) const;
  int Rows(int index) const;

  std::vector<int32_t> _levels;
  std::vector<int32_t> _subLevels;
};

}  // namespace Vantor
