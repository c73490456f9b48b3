/*
 * Numbers event subscriptions from 1, leaving 0 for an empty token.
 */
#include "engine/base/event.h"

namespace engine::detail {

uint64_t NextEventTokenId() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace engine::detail
