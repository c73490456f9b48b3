// Registers the data asset types that the content layer itself provides.

#include "engine/base/types.h"
#include "engine/content/text_asset.h"

namespace engine {

void RegisterContentTypes() { Types::Register<TextAsset, DataAsset>(); }

}  // namespace engine
