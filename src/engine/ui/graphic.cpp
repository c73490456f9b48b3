/*
 * Describes the two editable fields that every graphic shares.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& f) { f.Edit("color", &Graphic::color).Edit("raycastTarget", &Graphic::raycastTarget); }

}  // namespace engine
