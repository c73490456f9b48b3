#pragma once
// The run's meshes by name. Models come from recipes in content/models: each file holds a palette
// of named colours and one or more meshes, each a list of shapes for the mesh builder. A model is
// named by its file's path under content/models and the mesh's name, "fighter/body". All recipes are
// read at the first request, so that every error in them (file, line, field) shows at once, before
// anything is drawn. Code may add meshes of its own under names of its choosing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class Engine;
class Content;

class ModelLibrary {
 public:
  /// The library of the running engine.
  static ModelLibrary& Current();

  /// The mesh of that name, or none (with a content error naming `user`, once per missing name).
  std::shared_ptr<Mesh> Find(std::string_view name, std::string_view user = {});
  /// The mesh of that name, or none, quietly.
  std::shared_ptr<Mesh> Get(std::string_view name) const;
  /// Adds or replaces a mesh made by code.
  void Add(const std::string& name, std::shared_ptr<Mesh> mesh);
  /// Every model name, sorted.
  std::vector<std::string> Names();

  /// Reads the recipes of `content` (once per library); errors go to Content::ReportError.
  void LoadRecipes(Content& content);
  /// Reads one recipe text; `file` names it in errors and `address` prefixes its mesh names.
  void ReadRecipe(Content& content, const std::string& file, const std::string& address, const std::string& text);

 private:
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> _meshes;
  std::map<std::string, bool, std::less<>> _reportedMissing;
  bool _loaded = false;
  Content* _content = nullptr;
};

}  // namespace engine
