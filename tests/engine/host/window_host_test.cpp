// The window refuses to open where nobody could see it, the pillarbox keeps the game's shape, the
// window host turns window events into touches, pauses and the end of the run, and its frame pacer
// holds the rate it is asked for.

#include "engine/host/window_host.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/game_window.h"
#include "engine/input/input.h"
#include "support/test_world.h"

namespace {

class DisplaylessDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    _old = old ? old : "";
    _had = old != nullptr;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  void TearDown() override {
    if (_had) setenv("SDL_VIDEODRIVER", _old.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }

 private:
  std::string _old;
  bool _had = false;
};

TEST_F(DisplaylessDriver, TheGameWindowRefusesToRunUnseen) {
  std::string error;
  auto window = engine::GameWindow::Open({}, error);
  EXPECT_FALSE(window);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find("offscreen"), std::string::npos) << error;
}

class WindowHostTest : public DisplaylessDriver {
 protected:
  void SetUp() override {
    DisplaylessDriver::SetUp();
    engine::WindowOptions o;
    o.size = {400, 400};
    o.allowDisplayless = true;
    o.contentAspect = 0.5f;  // a square window: bars left and right
    std::string error;
    window = engine::GameWindow::Open(o, error);
    if (!window) GTEST_SKIP() << "no offscreen window here: " << error;
  }

  SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  std::unique_ptr<engine::GameWindow> window;
};

TEST_F(WindowHostTest, TheGameKeepsItsShapeAndTouchesCountFromItsBottomLeft) {
  engine::Vector2Int w = window->WindowSize();
  engine::PixelRect v = window->GameViewport();
  EXPECT_NEAR(static_cast<float>(v.width) / static_cast<float>(v.height), 0.5f, 0.01f);
  EXPECT_EQ(v.x * 2 + v.width, window->DrawableSize().x);

  engine::WindowHost host(*window);
  engine::Engine engine(host, {});
  EXPECT_EQ(host.ScreenSize(), engine::Vector2Int(v.width, v.height));
  engine::Input& input = engine.GetInput();
  // A press in the left bar is nobody's; one inside is touch 0, from the bottom left of the game.
  host.Handle(engine, Mouse(SDL_MOUSEBUTTONDOWN, 1, w.y / 2));
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  int x = w.x / 2, y = w.y / 4;  // a quarter of the way down from the top
  host.Handle(engine, Mouse(SDL_MOUSEBUTTONDOWN, x, y));
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_NEAR(input.GetTouch(0).position.x, v.width / 2.0f, 1.5f);
  EXPECT_NEAR(input.GetTouch(0).position.y, v.height * 0.75f, 1.5f);
  host.Handle(engine, Mouse(SDL_MOUSEMOTION, x + 10, y));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  host.Handle(engine, Mouse(SDL_MOUSEBUTTONUP, x + 10, y));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(WindowHostTest, LosingFocusPausesAndCancelsTouchesAndClosingEndsTheRun) {
  engine::WindowHost host(*window);
  engine::Engine engine(host, {});
  engine::Input& input = engine.GetInput();
  engine::Vector2Int w = window->WindowSize();
  host.Handle(engine, Mouse(SDL_MOUSEBUTTONDOWN, w.x / 2, w.y / 2));
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);

  host.Handle(engine, Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(engine.ApplicationPaused());
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Canceled);
  host.Handle(engine, Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(engine.ApplicationPaused());
  host.Handle(engine, Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(engine.ApplicationPaused());
  host.Handle(engine, Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(engine.ApplicationPaused());

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  host.Handle(engine, key);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Escape));

  EXPECT_FALSE(engine.QuitRequested());
  host.Handle(engine, Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST(FramePacer, HoldsTheAskedRateOnAverageWhateverTheSleepsOvershoot) {
  // A nanosecond clock, frames of 5 ms of work, and sleeps that overrun by 0.1 to 0.9 ms (as they
  // do): 600 frames at 60 fps take ten seconds, not the 9.75 of whole-millisecond waits.
  constexpr uint64_t kSecond = 1000000000;
  engine::FramePacer pacer;
  uint64_t now = kSecond, start = 0;
  for (int frame = 0; frame <= 600; ++frame) {
    if (frame == 0) start = now;
    now += 5000000;  // the frame's work, then its present
    uint64_t wait = pacer.WaitAfterPresent(now, 60, kSecond);
    if (frame > 0) EXPECT_GT(wait, 10000000u) << frame;
    if (wait > 0) {
      now += wait + 100000 + 100000 * static_cast<uint64_t>(frame % 9);
      pacer.Waited(now);
    }
  }
  double seconds = static_cast<double>(now - start) / kSecond;
  EXPECT_NEAR(600 / seconds, 60.0, 0.1) << seconds;
}

TEST(FramePacer, ALateFrameIsNotWaitedForAndAStallStartsTheCountAfresh) {
  constexpr uint64_t kMs = 1000000, kSecond = 1000 * kMs;
  engine::FramePacer pacer;
  uint64_t now = kSecond;
  EXPECT_EQ(pacer.WaitAfterPresent(now, 60, kSecond), 0u);  // the first frame has nothing to wait for
  now += 4 * kMs;
  uint64_t wait = pacer.WaitAfterPresent(now, 60, kSecond);
  EXPECT_NEAR(static_cast<double>(wait), 16.667 * kMs - 4 * kMs, 0.01 * kMs);
  now += wait;
  pacer.Waited(now);
  now += 25 * kMs;  // longer than a frame: the next starts at once
  EXPECT_EQ(pacer.WaitAfterPresent(now, 60, kSecond), 0u);
  now += 3 * kMs;
  wait = pacer.WaitAfterPresent(now, 60, kSecond);
  EXPECT_NEAR(static_cast<double>(wait), 16.667 * kMs - 3 * kMs, 0.01 * kMs);
  // Held up in the sleep for half a second (the process was stopped): no burst of frames after it.
  now += wait + 500 * kMs;
  pacer.Waited(now);
  now += 2 * kMs;
  EXPECT_NEAR(static_cast<double>(pacer.WaitAfterPresent(now, 60, kSecond)), 16.667 * kMs - 2 * kMs, 0.01 * kMs);
  // No rate, no waiting.
  EXPECT_EQ(pacer.WaitAfterPresent(now + kMs, 0, kSecond), 0u);
  EXPECT_EQ(pacer.WaitAfterPresent(now + 2 * kMs, -1, kSecond), 0u);
}

}  // namespace
