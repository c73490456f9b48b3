#pragma once
// Everything an editor would hold, read from text under content/: data assets, object templates
// (a template can extend another and override its fields), scenes and resources by path. Each file
// is parsed once, when the run starts; instantiation clones. Every error names file, line and
// field; references to anything never defined are found before the game starts. Addresses and
// resource paths cannot leave the content folder.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/content/data_asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Engine;

struct ScenePrototype {
  std::string name;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

struct ContentError {
  std::string file;
  int line = 0;
  std::string field;
  std::string message;
  std::string Text() const;
};

class Content {
 public:
  /// Reads every content file under `root` (no root: an empty content).
  Content(Engine& engine, std::filesystem::path root);
  ~Content();

  const std::filesystem::path& Root() const { return _root; }
  const std::vector<ContentError>& Errors() const { return _errors; }
  bool Ok() const { return _errors.empty(); }
  /// One line that ends a run over bad content: how many errors, listed above it in the log.
  std::string ErrorSummary() const;
  /// How a file under the content folder is named in errors: "content/models/fighter.yaml".
  std::string DisplayPath(std::string_view relative) const;

  /// OnLoaded, then OnEnable, of every data asset, once.
  void ActivateAssets();

  DataAsset* FindAsset(std::string_view name) const;
  template <class T>
  Ref<T> Asset(std::string_view name) const {
    return Ref<T>(dynamic_cast<T*>(FindAsset(name)));
  }
  /// Every data asset in content order.
  const std::vector<DataAsset*>& Assets() const { return _assetOrder; }
  template <class T>
  std::vector<Ref<T>> AssetsOf() const {
    std::vector<Ref<T>> out;
    for (DataAsset* a : _assetOrder)
      if (T* t = dynamic_cast<T*>(a)) out.emplace_back(t);
    return out;
  }

  /// The template of a file by address: its path under content/ without ".yaml".
  SceneObject* FindTemplate(std::string_view address) const;
  /// A data asset by address and optional sub-object (asset) name: the named one, else the file's first.
  DataAsset* FindAssetAt(std::string_view address, std::string_view subObject = {}) const;
  bool HasAddress(std::string_view address) const;
  /// What resources/<path>.yaml holds: its template, else its first data asset; null when missing.
  Object* LoadResource(std::string_view resourcePath) const;
  const ScenePrototype* FindScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;

  /// A path inside the content folder, or nothing when `relative` would leave it.
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
  std::optional<std::string> ReadText(std::string_view relative) const;
  /// Relative paths under `folder` with the extension, sorted.
  std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

  /// Records an error found by another module while reading content, and logs it.
  void ReportError(ContentError error);

 private:
  friend class ContentReader;

  struct FileEntry {
    std::string address;
    std::filesystem::path path;
    enum State { NotLoaded, Loading, Loaded } state = NotLoaded;
    SceneObject* templateRoot = nullptr;
    std::vector<DataAsset*> assets;
  };

  Engine& _engine;
  std::filesystem::path _root;
  std::vector<ContentError> _errors;
  std::map<std::string, FileEntry, std::less<>> _files;
  std::vector<std::unique_ptr<DataAsset>> _assets;
  std::vector<DataAsset*> _assetOrder;
  std::map<std::string, DataAsset*, std::less<>> _assetByName;
  std::vector<std::unique_ptr<SceneObject>> _templates;
  std::map<std::string, std::unique_ptr<ScenePrototype>, std::less<>> _scenes;
  bool _activated = false;
};

}  // namespace engine
