#pragma once
// A small world for tests: a headless engine over a content folder that the test writes itself
// (or the shipped content), stepped frame by frame.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"

namespace vantor::test {

/// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return _path; }
  /// Writes `text` to `relative` (folders made as needed) and returns its full path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path _path;
};

class TestWorld {
 public:
  /// An engine over `contentDir` (empty: no content) with a scene "Test" loaded and active.
  explicit TestWorld(const std::filesystem::path& contentDir = {}, uint64_t seed = 1,
                     const std::filesystem::path& saveDir = {});
  ~TestWorld();

  engine::Engine& Engine() { return *_engine; }
  engine::HeadlessHost& Host() { return _host; }
  void Step(int frames = 1);
  /// Steps until `seconds` of virtual time have passed.
  void StepSeconds(double seconds);
  engine::SceneObject& Make(const std::string& name, engine::Transform* parent = nullptr);

 private:
  engine::HeadlessHost _host;
  std::unique_ptr<engine::Engine> _engine;
};

/// The real game on the shipped content, booted through its boot scene, at `fps` virtual frames a
/// second (60 unless a test asks for another rate).
class GameWorld {
 public:
  explicit GameWorld(uint64_t seed = 1, const std::filesystem::path& saveDir = {}, int fps = 60);
  ~GameWorld();
  engine::Engine& Engine() { return *_engine; }
  engine::HeadlessHost& Host() { return _host; }
  bool Booted() const { return _booted; }
  void Step(int frames = 1);
  void StepSeconds(double seconds);

 private:
  engine::HeadlessHost _host;
  std::unique_ptr<engine::Engine> _engine;
  bool _booted = false;
};

/// The content folder that ships with the game.
std::filesystem::path ShippedContent();

}  // namespace vantor::test
