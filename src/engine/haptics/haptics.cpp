/*
 * Looks a pulse name up in a fixed table, logs it, records it in a slot of the current engine and
 * rumbles a device if one can be reached. Play drives the whole path, and the per-run state holds
 * the recent names, the total and the SDL devices it has opened. A game controller with rumble is
 * preferred; a plain haptic device serves when there is none. Without a current engine a known
 * name is logged and nothing more.
 */
#include "engine/haptics/haptics.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <deque>

#include "engine/base/log.h"
#include "engine/host/sdl_video.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

// Short and light for taps on the interface, long and strong for what goes wrong.
constexpr std::array<HapticPattern, 9> kPatterns{{
    {"warning", 0.55f, 0.75f, 180},
    {"failure", 0.80f, 0.90f, 300},
    {"success", 0.35f, 0.60f, 150},
    {"light", 0.20f, 0.35f, 40},
    {"medium", 0.45f, 0.55f, 60},
    {"heavy", 0.90f, 0.80f, 90},
    {"default", 0.60f, 0.60f, 200},
    {"vibrate", 1.00f, 1.00f, 400},
    {"selection", 0.00f, 0.30f, 20},
}};

/// What one run keeps: the patterns played, and the rumble device while one is attached.
struct HapticsRun {
  std::deque<std::string> last;
  int64_t count = 0;
  bool triedStart = false;
  // These two mark the subsystems started here. The destructor quits only those, since one that
  // was already running is in use by other code.
  bool startedController = false;
  bool startedHaptic = false;
  SDL_GameController* controller = nullptr;
  SDL_Haptic* haptic = nullptr;

  HapticsRun() = default;
  HapticsRun(const HapticsRun&) = delete;
  HapticsRun& operator=(const HapticsRun&) = delete;
  ~HapticsRun() {
    // Devices close before their subsystems quit. The SDL_WasInit checks cover SDL having been
    // shut down earlier, after which the handles must not be used.
    if (controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller);
    if (haptic && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(haptic);
    if (startedController) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (startedHaptic) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  /// Rumble devices are looked for only beside a window on a display: a headless run, or one on
  /// SDL's offscreen driver, only logs.
  bool DevicesReachable() {
    if (!triedStart) {
      // The start is tried once per run, at the first play, whatever comes of it. Later plays only
      // check which subsystems are up.
      triedStart = true;
      if (SDL_WasInit(SDL_INIT_VIDEO) && !sdl_video::IsDisplayless(sdl_video::Driver())) {
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) startedController = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!SDL_WasInit(SDL_INIT_HAPTIC)) startedHaptic = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
      }
    }
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_WasInit(SDL_INIT_HAPTIC);
  }

  SDL_GameController* Controller() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    // A controller unplugged since the last play is closed, and the search below then runs again,
    // so a replacement is picked up.
    if (controller && !SDL_GameControllerGetAttached(controller)) {
      SDL_GameControllerClose(controller);
      controller = nullptr;
    }
    for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i) {
      // The index runs over all joysticks, and only those SDL has a controller mapping for can be
      // opened as game controllers.
      if (!SDL_IsGameController(i)) continue;
      SDL_GameController* c = SDL_GameControllerOpen(i);
      if (c && SDL_GameControllerHasRumble(c))
        controller = c;
      else if (c)
        SDL_GameControllerClose(c);
    }
    return controller;
  }

  SDL_Haptic* Haptic() {
    if (haptic || !SDL_WasInit(SDL_INIT_HAPTIC)) return haptic;
    for (int i = 0; !haptic && i < SDL_NumHaptics(); ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
        haptic = h;
      else if (h)
        SDL_HapticClose(h);
    }
    return haptic;
  }

  void Rumble(const HapticPattern& p) {
    if (!DevicesReachable()) return;
    // SDL takes motor strengths as 16-bit numbers: a share of 0.55 becomes 36044. The clamp keeps
    // the product within that range.
    auto motor = [](float share) { return static_cast<Uint16>(std::clamp(share, 0.0f, 1.0f) * 65535.0f); };
    if (SDL_GameController* c = Controller()) {
      SDL_GameControllerRumble(c, motor(p.lowStrength), motor(p.highStrength), p.milliseconds);
    } else if (SDL_Haptic* h = Haptic()) {
      // This call takes a single strength, so the stronger motor decides: `selection`, with 0.00
      // and 0.30, plays at 0.30.
      SDL_HapticRumblePlay(h, std::max(p.lowStrength, p.highStrength), p.milliseconds);
    }
  }
};

}  // namespace

const HapticPattern* Haptics::Find(std::string_view pattern) {
  for (const HapticPattern& p : kPatterns)
    if (p.name == pattern) return &p;
  return nullptr;
}

std::span<const HapticPattern> Haptics::Patterns() { return kPatterns; }

bool Haptics::Play(std::string_view pattern) {
  const HapticPattern* p = Find(pattern);
  if (!p) return false;
  Log::Info("haptic: " + std::string(p->name));
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return true;
  HapticsRun& run = engine->Slot<HapticsRun>();
  run.last.emplace_back(p->name);
  // One name is added per play, so dropping one is enough: the 65th play removes the first name,
  // while `count` goes on to 65.
  if (run.last.size() > kKeptPlays) run.last.pop_front();
  ++run.count;
  run.Rumble(*p);
  return true;
}

std::vector<std::string> Haptics::LastPlayed() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return {};
  const HapticsRun& run = engine->Slot<HapticsRun>();
  return {run.last.begin(), run.last.end()};
}

int64_t Haptics::PlayCount() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->Slot<HapticsRun>().count : 0;
}

}  // namespace engine
