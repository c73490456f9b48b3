/*
 * Fills a medal widget with a picture and a kill count.
 */
#include "screens/win/medal_iem.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Korvane::UI {

void MedalIem::Describe(engine::Fields<MedalIem>& f) {
  f.Edit("medalImage", &MedalIem::medalImage).Edit("killsCountText", &MedalIem::killsCountText);
}

// Either reference may be unset and is then skipped. A count of 12 is shown as "x12".
void MedalIem::Prepare(const std::string& icon, int killsCount) {
  if (medalImage) medalImage->sprite = icon;
  if (killsCountText) killsCountText->text = fmt::format("x{0}", killsCount);
}

}  // namespace Korvane::UI
