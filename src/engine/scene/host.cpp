#include "engine/scene/host.h"

namespace engine {

HeadlessHost::HeadlessHost(int fps, Vector2Int screen, int64_t startUtcTicks)
    : _fps(fps > 0 ? fps : 60), _screen(screen), _startUtc(startUtcTicks) {}

}  // namespace engine
