/*
 * Keeps the throw out of line for Ref's checked access.
 */
#include "engine/base/ref.h"

namespace engine {

void ThrowDeadReference(std::string_view typeName) {
  throw DeadReference("a Ref<" + std::string(typeName) + "> was used after its target was destroyed");
}

}  // namespace engine
