#pragma once
// A screen controller's show/hide contract. Controllers are plain objects made by the Menu, which
// owns them; each owns its view.

namespace Korvane {

class IController {
 public:
  virtual ~IController() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Korvane
