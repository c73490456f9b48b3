#pragma once
// The editor's dialog, progress bar and asset-saving calls, which the game can make from shared
// code: in the game there is no editor, so the dialogs answer false and the rest does nothing.

#include <string_view>

class EditorUtils {
 public:
  static bool DisplayDialog(std::string_view title, std::string_view message, std::string_view ok,
                            std::string_view cancel = {}) {
    return false;
  }
  static bool DisplayCancelableProgressBar(std::string_view title, std::string_view info, float progress) {
    return false;
  }
  static void DisplayProgressBar(std::string_view title, std::string_view info, float progress) {}
  static void ClearProgressBar() {}
  static void SaveAssets() {}
  template <class T>
  static void SetDirty(const T& target, bool saveAssets = false) {}
};
