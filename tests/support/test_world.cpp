/*
 * Builds the surroundings of a test: a temporary folder for content, and a headless engine that
 * runs either on a folder the test names or on the shipped game. Both worlds build their engine on
 * a host they own, and tests move it on frame by frame. Spans in seconds are turned into whole
 * frames at the host's rate, so the time is virtual.
 */
#include "support/test_world.h"

#include <fstream>
#include <random>

#include "core/app/boot.h"
#include "engine/content/content.h"

namespace vantor::test {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  // create_directory answers false when the folder already exists, so a clash of names draws
  // another number and no two objects share a folder.
  for (;;) {
    _path = base / ("vantor-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(_path)) break;
  }
}

TempDir::~TempDir() {
  // The error_code form reports a file-system error instead of throwing it out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
  auto p = _path / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
  return p;
}

TestWorld::TestWorld(const std::filesystem::path& contentDir, uint64_t seed, const std::filesystem::path& saveDir) {
  engine::EngineOptions o;
  o.contentDir = contentDir;
  o.saveDir = saveDir;
  o.seed = seed;
  _engine = std::make_unique<engine::Engine>(_host, o);
  if (!_engine->Scenes().GetActiveScene()) {
    // An empty scene for objects made by the test.
    _engine->Scenes().CreateEmptyScene("Test");
  }
}

// The engine was built on `_host`, so it has to go first.
TestWorld::~TestWorld() { _engine.reset(); }

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

void TestWorld::StepSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.33 s at 60 frames a second is 19.8, which becomes
  // 20.3 and is cut to 20.
  int frames = static_cast<int>(seconds * _host.Fps() + 0.5);
  Step(frames);
}

engine::SceneObject& TestWorld::Make(const std::string& name, engine::Transform* parent) {
  return _engine->CreateObject(name, parent);
}

GameWorld::GameWorld(uint64_t seed, const std::filesystem::path& saveDir, int fps) : _host(fps) {
  engine::EngineOptions o;
  o.contentDir = ShippedContent();
  o.saveDir = saveDir;
  o.seed = seed;
  _engine = std::make_unique<engine::Engine>(_host, o);
  _booted = Korvane::BootGame(*_engine);
}

GameWorld::~GameWorld() { _engine.reset(); }

void GameWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

void GameWorld::StepSeconds(double seconds) { Step(static_cast<int>(seconds * _host.Fps() + 0.5)); }

std::filesystem::path ShippedContent() { return VANTOR_CONTENT_DIR; }

}  // namespace vantor::test
