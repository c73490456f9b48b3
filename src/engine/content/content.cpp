/*
 * Reads the YAML files of the content folder into data assets, object templates and scene
 * prototypes while Content is constructed, and afterwards answers lookups by name, address or
 * path. The reader works in a fixed order: it lists the files, parses them, makes all data assets,
 * builds templates and scenes, and finally fills in the references that had to wait. Such a
 * reference is kept as its text plus the raw address to write to, so the storage behind it must
 * stay in place until then. Mistakes in the content are reported and collected, and reading goes
 * on with the next item.
 */
#include "engine/content/content.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "engine/content/asset_reference.h"
#include "engine/content/content_yaml.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::string DataAsset::DebugName() const { return _name + " [" + DynamicTypeName(*this) + "]"; }

// Gives "content/data/weapons.yaml:12: `name`: message". A line of 0 and an empty field are left
// out, for problems that concern a whole file or folder.
std::string ContentError::Text() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  if (!field.empty()) s += "`" + field + "`: ";
  return s + message;
}

namespace {

// Compared with the first part of the path only: models/a.yaml is skipped, while
// data/models/a.yaml is read as content.
const std::set<std::string, std::less<>> kRawFolders = {"models", "sounds", "sprites", "fonts", "meshes", "textures"};

// from_chars takes no leading '+', so it is stripped first. The whole text must be used up:
// "12abc" fails, although `out` already holds 12, and a number too large for 64 bits fails through
// the error code.
bool ParseInteger(std::string_view s, int64_t& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string Shown(const YAML::Node& n) {
  if (n.IsScalar()) return "`" + n.Scalar() + "`";
  if (n.IsSequence()) return "a list";
  if (n.IsMap()) return "a map";
  return "nothing";
}

}  // namespace

/// Reads content files into data assets, templates and scene prototypes.
class ContentReader {
 public:
  explicit ContentReader(Content& c) : _c(c) {}

  void LoadAll();

 private:
  // A `$` reference waiting for the objects of its file. `address` points straight into the
  // component or record being filled, so that object must neither move nor die before ResolveLocal
  // runs.
  struct LocalRef {
    std::string text;
    const ValueOps* ops;
    void* address;
    int line;
    std::string field;
    /// The lists whose storage holds `address`, outermost first.
    std::vector<const void*> lists;
  };
  // State for reading one file. Ids are known only within it, so another file, even one that
  // extends its template, can't use them. The object pointers own nothing.
  struct FileCtx {
    std::string address;
    std::string display;
    std::map<std::string, SceneObject*, std::less<>> ids;
    std::vector<SceneObject*> roots;
    std::vector<LocalRef> localRefs;
    bool assetPhase = false;
  };
  // A reference found while reading data assets, resolved once all files are built. It carries its
  // own display path, because the FileCtx it came from is gone by then.
  struct GlobalRef {
    std::string text;
    const ValueOps* ops;
    void* address;
    std::string display;
    int line;
    std::string field;
    std::vector<const void*> lists;
  };

  void Error(const FileCtx& ctx, const YAML::Node& n, const std::string& field, const std::string& message) {
    // The parser counts lines from 0 and editors from 1. An undefined node has no place in the
    // file and gives 0, which leaves the line out of the message.
    int line = n.IsDefined() ? n.Mark().line + 1 : 0;
    ErrorAt(ctx.display, line, field, message);
  }
  void ErrorAt(const std::string& file, int line, const std::string& field, const std::string& message) {
    _c.ReportError(ContentError{file, line, field, message});
  }

  void ReadAssets(const std::string& address, const YAML::Node& list, FileCtx& ctx);
  void EnsureLoaded(const std::string& address);
  std::unique_ptr<SceneObject> BuildObject(const YAML::Node& n, FileCtx& ctx, const std::string& defaultName);
  void ApplyObject(const YAML::Node& n, SceneObject& obj, FileCtx& ctx, std::set<const Component*>& matched);
  void ApplyFields(const YAML::Node& n, const TypeInfo& type, void* target, FileCtx& ctx, const std::string& owner,
                   const std::set<std::string>& skip);
  void ReadValue(const YAML::Node& n, const ValueOps& ops, void* address, FileCtx& ctx, const std::string& field,
                 bool infinite = false);
  bool ReadFloats(const YAML::Node& n, int count, float* out, FileCtx& ctx, const std::string& field);
  void ResolveLocal(FileCtx& ctx);
  bool ResolveGlobal(const std::string& text, const ValueOps& ops, void* address, std::string& problem);
  bool AssignObject(Object* target, const ValueOps& ops, void* address);
  static void MarkTemplate(SceneObject& o);
  SceneObject* FindLocal(FileCtx& ctx, std::string_view path);
  void ForgetRefsInto(const void* list, FileCtx& ctx);

  Content& _c;
  std::map<std::string, YAML::Node, std::less<>> _docs;
  std::vector<GlobalRef> _globalRefs;
  // An address written in an AssetReference, looked up only at the end of LoadAll, when the asset
  // list of each file is complete.
  struct AddressCheck {
    std::string key;
    std::string display;
    int line;
    std::string field;
  };
  std::vector<AddressCheck> _addressChecks;
  /// The lists being read, outermost first, and every list read so far.
  std::vector<const void*> _openLists;
  std::set<const void*> _listsRead;
};

// Has to run on a finished tree, since a child attached later would stay unmarked. The object's
// own active flag is left as the content set it; only the state in the hierarchy is turned off.
void ContentReader::MarkTemplate(SceneObject& o) {
  o._isTemplate = true;
  o._activeInHierarchy = false;
  for (auto& child : o._children) MarkTemplate(*child);
}

void ContentReader::LoadAll() {
  namespace fs = std::filesystem;
  const fs::path& root = _c._root;
  // An empty root means a run without content and is no error, unlike a root that isn't a folder.
  if (root.empty()) return;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    ErrorAt(root.string(), 0, "", "the content folder does not exist");
    return;
  }
  std::vector<std::string> addresses;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
    std::string rel = fs::relative(it->path(), root).generic_string();
    std::string first = rel.substr(0, rel.find('/'));
    if (kRawFolders.count(first)) continue;
    // Cuts the five characters of ".yaml": "data/weapons.yaml" has the address "data/weapons".
    std::string address = rel.substr(0, rel.size() - 5);
    Content::FileEntry e;
    e.address = address;
    e.path = it->path();
    _c._files.emplace(address, std::move(e));
    addresses.push_back(address);
  }
  // Directory iteration has no defined order; sorting makes the files parse, and their errors
  // appear, in the same order on every machine.
  std::sort(addresses.begin(), addresses.end());

  for (const std::string& a : addresses) {
    std::string display = _c.DisplayPath(a + ".yaml");
    std::ifstream in(_c._files[a].path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that fails to open sets the fail bit without reaching its end, which tells it from
    // one that was read through.
    if (!in && !in.eof()) {
      ErrorAt(display, 0, "", "the file cannot be read");
      continue;
    }
    std::vector<ContentError> problems;
    std::optional<YAML::Node> doc = ReadContentYaml(text, display, problems);
    for (ContentError& e : problems) _c.ReportError(std::move(e));
    if (!doc) continue;
    // An empty file parses to null and is accepted as one that defines nothing.
    if (!doc->IsMap() && doc->IsDefined() && !doc->IsNull()) {
      ErrorAt(display, doc->Mark().line + 1, "", "a content file holds a map with `assets`, `template` or `objects`");
      continue;
    }
    _docs[a] = *doc;
  }

  // Assets first, so that templates and scenes can point at them as they are read.
  for (auto& [address, doc] : _docs) {
    FileCtx ctx;
    ctx.address = address;
    ctx.display = _c.DisplayPath(address + ".yaml");
    // Makes ReadValue queue the references by name or address, because no template exists yet and
    // an asset further down may not either.
    ctx.assetPhase = true;
    bool isScene = address.rfind("scenes/", 0) == 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = KeyText(it->first);
      bool known = key == "assets" || key == "template" || (key == "objects" && isScene);
      if (!known) {
        Error(ctx, it->first, key,
              isScene ? "unknown key: a scene file holds `objects`"
                      : "unknown key: a content file holds `assets` and a `template`");
      }
    }
    if (doc["assets"]) ReadAssets(address, doc["assets"], ctx);
  }
  // A file already pulled in by another one's `extends` or reference is Loaded by now and returns
  // at once.
  for (auto& [address, doc] : _docs) EnsureLoaded(address);

  // Each file has reached Loaded here, so a data asset can point at any template, including one
  // that refers back to that asset.
  for (GlobalRef& r : _globalRefs) {
    std::string problem;
    if (!ResolveGlobal(r.text, *r.ops, r.address, problem)) ErrorAt(r.display, r.line, r.field, problem);
  }
  _globalRefs.clear();
  // For "data/weapons#MachineGun" the file must exist and hold an asset of that name; without a
  // '#' the file alone is enough.
  for (const AddressCheck& a : _addressChecks) {
    auto hash = a.key.find('#');
    std::string file = a.key.substr(0, hash);
    auto fit = _c._files.find(file);
    bool ok = fit != _c._files.end();
    if (ok && hash != std::string::npos) {
      ok = false;
      for (DataAsset* asset : fit->second.assets) ok |= asset->Name() == a.key.substr(hash + 1);
    }
    if (!ok) ErrorAt(a.display, a.line, a.field, "no content file or asset has the address `" + a.key + "`");
  }
  _addressChecks.clear();
  _docs.clear();
}

void ContentReader::ReadAssets(const std::string& address, const YAML::Node& list, FileCtx& ctx) {
  if (!list.IsSequence()) {
    Error(ctx, list, "assets", "expected a list of data assets");
    return;
  }
  Content::FileEntry& file = _c._files[address];
  for (const YAML::Node& n : list) {
    if (!n.IsMap()) {
      Error(ctx, n, "assets", "each data asset is a map with `type` and `name`");
      continue;
    }
    YAML::Node typeNode = n["type"], nameNode = n["name"];
    if (!typeNode || !typeNode.IsScalar()) {
      Error(ctx, n, "type", "a data asset needs its `type`");
      continue;
    }
    const TypeInfo* type = Types::Find(typeNode.Scalar());
    if (!type || !type->isDataAsset || !type->create) {
      Error(ctx, typeNode, "type", "`" + typeNode.Scalar() + "` is not a data asset type");
      continue;
    }
    if (!nameNode || !nameNode.IsScalar() || nameNode.Scalar().empty()) {
      Error(ctx, n, "name", "a data asset needs a `name`");
      continue;
    }
    std::string name = nameNode.Scalar();
    // Names are unique over all content, not just within a file, because a reference may give the
    // bare name. The first asset read keeps it.
    if (_c._assetByName.count(name)) {
      Error(ctx, nameNode, "name", "another data asset is already called `" + name + "`: names are unique");
      continue;
    }
    std::unique_ptr<Object> made = type->create();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    // Ownership passes through the raw pointer to _assets below; `_assetOrder`, `_assetByName` and
    // the file entry only borrow it.
    made.release();
    asset->_name = name;
    _c._assets.emplace_back(asset);
    _c._assetOrder.push_back(asset);
    _c._assetByName[name] = asset;
    file.assets.push_back(asset);
    // Fields are read after the asset is registered, so an asset with a faulty field still exists
    // and references to it still resolve.
    ApplyFields(n, *type, type->fromObject(asset), ctx, type->name, {"type", "name"});
  }
}

// Builds the template and scene of a file on first demand, and may recurse into other files
// through `extends` or a reference. The state goes from NotLoaded through Loading to Loaded and
// never back, so each file is built at most once.
void ContentReader::EnsureLoaded(const std::string& address) {
  auto fit = _c._files.find(address);
  if (fit == _c._files.end()) return;
  Content::FileEntry& file = fit->second;
  if (file.state != Content::FileEntry::NotLoaded) return;
  // Set before anything is built: a file that leads back to itself meets this state, which callers
  // report as a cycle instead of recursing forever.
  file.state = Content::FileEntry::Loading;
  auto dit = _docs.find(address);
  // A file that couldn't be parsed has no document. It still becomes Loaded, without a template,
  // so extending it reports that it holds none.
  if (dit == _docs.end()) {
    file.state = Content::FileEntry::Loaded;
    return;
  }
  YAML::Node doc = dit->second;
  FileCtx ctx;
  ctx.address = address;
  ctx.display = _c.DisplayPath(address + ".yaml");
  // "templates/bullets/tracer" gives "tracer". Without a slash, rfind returns npos, and adding 1
  // wraps to 0, which keeps the whole address.
  std::string stem = address.substr(address.rfind('/') + 1);

  if (YAML::Node t = doc["template"]) {
    if (!t.IsMap()) {
      Error(ctx, t, "template", "a template is one object: a map");
    } else if (auto obj = BuildObject(t, ctx, stem)) {
      MarkTemplate(*obj);
      file.templateRoot = obj.get();
      ctx.roots.push_back(obj.get());
      _c._templates.push_back(std::move(obj));
    }
  }
  if (YAML::Node objects = doc["objects"]) {
    auto scene = std::make_unique<ScenePrototype>();
    scene->name = stem;
    if (!objects.IsSequence()) {
      Error(ctx, objects, "objects", "a scene's `objects` is a list");
    } else {
      for (const YAML::Node& n : objects) {
        if (!n.IsMap()) {
          Error(ctx, n, "objects", "each object is a map");
          continue;
        }
        if (auto obj = BuildObject(n, ctx, "Object")) {
          MarkTemplate(*obj);
          ctx.roots.push_back(obj.get());
          scene->roots.push_back(std::move(obj));
        }
      }
    }
    // Scenes are found by the last part of their path, not by the full address; of two files with
    // the same last part the one built later stays.
    _c._scenes[stem] = std::move(scene);
  }
  // Waits until all objects of the file exist, because a `$` reference may name one written
  // further down.
  ResolveLocal(ctx);
  file.state = Content::FileEntry::Loaded;
}

// Makes an object from its map, starting from a clone of another file's template when it has
// `extends` and from an empty object otherwise. Null means that the problem has been reported and
// the caller just leaves the object out.
std::unique_ptr<SceneObject> ContentReader::BuildObject(const YAML::Node& n, FileCtx& ctx,
                                                        const std::string& defaultName) {
  std::unique_ptr<SceneObject> obj;
  std::set<const Component*> matched;
  if (YAML::Node ext = n["extends"]) {
    std::string base = ext.IsScalar() ? ext.Scalar() : std::string();
    auto fit = _c._files.find(base);
    if (base.empty() || fit == _c._files.end()) {
      Error(ctx, ext, "extends", "no content file has the address `" + base + "`");
      return nullptr;
    }
    if (fit->second.state == Content::FileEntry::Loading) {
      Error(ctx, ext, "extends", "`" + base + "` extends itself through a cycle of templates");
      return nullptr;
    }
    // The base is finished, its own `$` references included, before it is cloned. This may build a
    // file that comes later in address order.
    EnsureLoaded(base);
    SceneObject* proto = fit->second.templateRoot;
    if (!proto) {
      Error(ctx, ext, "extends", "`" + base + "` holds no template");
      return nullptr;
    }
    CloneMap map;
    std::vector<Component*> created;
    obj = CloneDetached(*proto, map, created);
  } else {
    obj = std::make_unique<SceneObject>(defaultName);
  }
  ApplyObject(n, *obj, ctx, matched);
  return obj;
}

// Lays the keys of a map over an object that may be new, cloned or already partly read; whatever
// the map doesn't mention keeps its value. `matched` holds the components that entries of this map
// have already claimed, so that no two entries change the same one.
void ContentReader::ApplyObject(const YAML::Node& n, SceneObject& obj, FileCtx& ctx,
                                std::set<const Component*>& matched) {
  Transform& t = obj.GetTransform();
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = KeyText(it->first);
    YAML::Node v = it->second;
    std::string label = obj.Name() + "." + key;
    if (key == "extends") continue;
    if (key == "name") {
      if (v.IsScalar()) obj._name = v.Scalar();
      else Error(ctx, v, key, "expected text");
    } else if (key == "id") {
      if (!v.IsScalar()) {
        Error(ctx, v, key, "expected text");
      } else if (ctx.ids.count(v.Scalar())) {
        Error(ctx, v, key, "another object of this file already has the id `" + v.Scalar() + "`");
      } else {
        ctx.ids[v.Scalar()] = &obj;
      }
    } else if (key == "active") {
      ReadValue(v, OpsOf<bool>(), &obj._activeSelf, ctx, label);
    } else if (key == "layer") {
      int32_t layer = 0;
      ReadValue(v, OpsOf<int32_t>(), &layer, ctx, label);
      if (layer < 0 || layer > 31) Error(ctx, v, label, "a layer is 0 to 31");
      else obj._layer = layer;
    } else if (key == "tag") {
      ReadValue(v, OpsOf<std::string>(), &obj._tag, ctx, label);
    } else if (key == "position") {
      Vector3 p = t.LocalPosition();
      ReadValue(v, OpsOf<Vector3>(), &p, ctx, label);
      t.SetLocalPosition(p);
    } else if (key == "rotation") {
      // The list holds Euler degrees. A rejected one leaves `q`, and so the rotation, as it was.
      Quaternion q = t.LocalRotation();
      ReadValue(v, OpsOf<Quaternion>(), &q, ctx, label);
      t.SetLocalRotation(q);
    } else if (key == "scale") {
      Vector3 s = t.LocalScale();
      // A single number scales evenly: 2 becomes (2, 2, 2).
      if (v.IsScalar()) {
        float k = 1;
        ReadValue(v, OpsOf<float>(), &k, ctx, label);
        s = Vector3(k);
      } else {
        ReadValue(v, OpsOf<Vector3>(), &s, ctx, label);
      }
      t.SetLocalScale(s);
    } else if (key == "components") {
      if (!v.IsSequence()) {
        Error(ctx, v, label, "expected a list of components");
        continue;
      }
      for (const YAML::Node& cn : v) {
        YAML::Node typeNode = cn.IsMap() ? cn["type"] : YAML::Node();
        if (!cn.IsMap() || !typeNode || !typeNode.IsScalar()) {
          Error(ctx, cn, label, "each component is a map with its `type`");
          continue;
        }
        const TypeInfo* type = Types::Find(typeNode.Scalar());
        if (!type || !type->isComponent) {
          Error(ctx, typeNode, label, "`" + typeNode.Scalar() + "` is not a component type");
          continue;
        }
        if (type->type == typeid(Transform)) {
          Error(ctx, typeNode, label, "the transform is set through position, rotation and scale");
          continue;
        }
        Component* target = nullptr;
        // Entries pair up with existing components of exactly the same type, in order. If a base
        // has two of a type, the first entry changes the first, the second entry the second, and a
        // third adds a new component.
        for (auto& c : obj._components) {
          if (typeid(*c) == type->type && !matched.count(c.get())) {
            target = c.get();
            break;
          }
        }
        if (!target) {
          if (!type->create) {
            Error(ctx, typeNode, label, "`" + type->name + "` cannot be made: it has no default constructor");
            continue;
          }
          std::unique_ptr<Object> made = type->create();
          target = static_cast<Component*>(made.release());
          obj.AttachComponentRaw(std::unique_ptr<Component>(target));
        }
        matched.insert(target);
        if (YAML::Node en = cn["enabled"]) {
          bool enabled = true;
          ReadValue(en, OpsOf<bool>(), &enabled, ctx, obj.Name() + "." + type->shortName + ".enabled");
          target->SetEnabledRaw(enabled);
        }
        ApplyFields(cn, *type, type->fromObject(target), ctx, obj.Name() + "." + type->shortName, {"type", "enabled"});
      }
    } else if (key == "children") {
      if (!v.IsSequence()) {
        Error(ctx, v, label, "expected a list of objects");
        continue;
      }
      for (const YAML::Node& cn : v) {
        if (!cn.IsMap()) {
          Error(ctx, cn, label, "each child is a map");
          continue;
        }
        // A child with the name of an existing child changes that one; one without a name, or with
        // `extends`, is added as new. Children attached earlier from the same list count as
        // existing too, and among equal names the last one is taken.
        SceneObject* existing = nullptr;
        if (YAML::Node nm = cn["name"]; nm && nm.IsScalar() && !cn["extends"]) {
          for (auto& child : obj._children)
            if (child->Name() == nm.Scalar()) existing = child.get();
        }
        if (existing) {
          // The set starts empty for each merge, so a child listed twice matches the same
          // components again instead of doubling them.
          std::set<const Component*> childMatched;
          ApplyObject(cn, *existing, ctx, childMatched);
        } else if (auto child = BuildObject(cn, ctx, "Object")) {
          obj.AttachChildRaw(std::move(child));
        }
      }
    } else {
      Error(ctx, it->first, key,
            "unknown key for an object (known: name, id, extends, active, layer, tag, position, rotation, scale, "
            "components, children)");
    }
  }
}

// Sets the fields that the map names and leaves the others at their present values. A field that
// isn't editable or has no address counts as unknown, and the message lists those that can be
// written.
void ContentReader::ApplyFields(const YAML::Node& n, const TypeInfo& type, void* target, FileCtx& ctx,
                                const std::string& owner, const std::set<std::string>& skip) {
  for (auto it = n.begin(); it != n.end(); ++it) {
    std::string key = KeyText(it->first);
    if (skip.count(key)) continue;
    const FieldInfo* f = type.FindField(key);
    if (!f || !f->Has(kFieldEdit) || !f->address) {
      std::string known;
      for (const FieldInfo& k : type.fields) {
        if (!k.Has(kFieldEdit) || !k.address) continue;
        known += (known.empty() ? "" : ", ") + k.name;
      }
      Error(ctx, it->first, owner + "." + key,
            "unknown field of " + type.name + (known.empty() ? " (it has none)" : " (known: " + known + ")"));
      continue;
    }
    // A keyframe's tangent may be infinite: the curve holds its value up to the next key (a step).
    bool step = type.type == typeid(Keyframe) && (key == "inTangent" || key == "outTangent");
    ReadValue(it->second, *f->ops, f->address(target), ctx, owner + "." + key, step);
  }
}

// Writes each number as soon as it is parsed: for [1, x, 3] the first is already stored when the
// second fails. Callers that need all or nothing read into a local first.
bool ContentReader::ReadFloats(const YAML::Node& n, int count, float* out, FileCtx& ctx, const std::string& field) {
  if (!n.IsSequence() || static_cast<int>(n.size()) != count) {
    Error(ctx, n, field, "expected a list of " + std::to_string(count) + " numbers, got " + Shown(n));
    return false;
  }
  for (int i = 0; i < count; ++i) {
    const YAML::Node& e = n[static_cast<size_t>(i)];
    if (!e.IsScalar() || !ParseContentFloat(e.Scalar(), out[i])) {
      Error(ctx, e, field, "expected a number, got " + Shown(e));
      return false;
    }
  }
  return true;
}

// Writes one YAML value into raw storage whose type is known only from `ops`, so the two must
// belong together. Lists call back here for each element and records through ApplyFields, which
// also extends `field` so that an error names the full path to the value.
void ContentReader::ReadValue(const YAML::Node& n, const ValueOps& ops, void* address, FileCtx& ctx,
                              const std::string& field, bool infinite) {
  auto scalarOrError = [&](const char* what) -> bool {
    if (n.IsScalar()) return true;
    Error(ctx, n, field, std::string("expected ") + what + ", got " + Shown(n));
    return false;
  };
  switch (ops.kind) {
    case ValueKind::Bool: {
      if (!scalarOrError("true or false")) return;
      // Just these two spellings count; other YAML forms such as "yes" or "True" are reported.
      const std::string& s = n.Scalar();
      if (s == "true") *static_cast<bool*>(address) = true;
      else if (s == "false") *static_cast<bool*>(address) = false;
      else Error(ctx, n, field, "expected true or false, got `" + s + "`");
      return;
    }
    case ValueKind::Int32:
    case ValueKind::Int64: {
      if (!scalarOrError("a whole number")) return;
      int64_t v;
      if (!ParseInteger(n.Scalar(), v)) {
        Error(ctx, n, field, "expected a whole number, got `" + n.Scalar() + "`");
        return;
      }
      // Parsed with 64 bits and then checked, so 3000000000 is refused for a 32-bit field instead
      // of wrapping to a negative number.
      if (ops.kind == ValueKind::Int32) {
        if (v < INT32_MIN || v > INT32_MAX) {
          Error(ctx, n, field, "`" + n.Scalar() + "` does not fit in 32 bits");
          return;
        }
        *static_cast<int32_t*>(address) = static_cast<int32_t>(v);
      } else {
        *static_cast<int64_t*>(address) = v;
      }
      return;
    }
    case ValueKind::Float:
    case ValueKind::Double: {
      if (!scalarOrError("a number")) return;
      bool ok = ops.kind == ValueKind::Float ? ParseContentFloat(n.Scalar(), *static_cast<float*>(address), infinite)
                                             : ParseContentNumber(n.Scalar(), *static_cast<double*>(address), infinite);
      if (!ok) Error(ctx, n, field, "expected a number, got `" + n.Scalar() + "`");
      return;
    }
    case ValueKind::String:
      // A key with nothing after it empties the text, which lets an object clear a value inherited
      // from its base.
      if (n.IsNull()) {
        static_cast<std::string*>(address)->clear();
        return;
      }
      if (!scalarOrError("text")) return;
      *static_cast<std::string*>(address) = n.Scalar();
      return;
    // The vector kinds hand over the address of `x` and rely on their members lying one after
    // another as floats.
    case ValueKind::Vector2: ReadFloats(n, 2, &static_cast<Vector2*>(address)->x, ctx, field); return;
    case ValueKind::Vector3: ReadFloats(n, 3, &static_cast<Vector3*>(address)->x, ctx, field); return;
    case ValueKind::Vector4: ReadFloats(n, 4, &static_cast<Vector4*>(address)->x, ctx, field); return;
    case ValueKind::Vector2Int: {
      // Read as floats and then checked, so 2.0 passes as 2, while 2.5 is refused and the old
      // value stays.
      float v[2];
      if (!ReadFloats(n, 2, v, ctx, field)) return;
      // 2^31 is the first float past the int range.
      auto whole = [](float f) { return f == std::floor(f) && f >= -2147483648.0f && f < 2147483648.0f; };
      if (!whole(v[0]) || !whole(v[1])) {
        Error(ctx, n, field, "expected a list of 2 whole numbers");
        return;
      }
      *static_cast<Vector2Int*>(address) = {static_cast<int>(v[0]), static_cast<int>(v[1])};
      return;
    }
    case ValueKind::Quaternion: {
      // A local takes the degrees, so a list that fails halfway leaves the stored rotation
      // unchanged.
      Vector3 e;
      if (ReadFloats(n, 3, &e.x, ctx, field)) *static_cast<Quaternion*>(address) = Euler(e);
      return;
    }
    case ValueKind::Color: {
      Color* c = static_cast<Color*>(address);
      if (n.IsScalar()) {
        if (!ColorFromHex(n.Scalar(), *c)) Error(ctx, n, field, "expected a colour such as \"#FFAA00\", got `" + n.Scalar() + "`");
        return;
      }
      if (n.IsSequence() && (n.size() == 3 || n.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] is opaque.
        float v[4] = {0, 0, 0, 1};
        if (ReadFloats(n, static_cast<int>(n.size()), v, ctx, field)) *c = {v[0], v[1], v[2], v[3]};
        return;
      }
      Error(ctx, n, field, "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
      return;
    }
    case ValueKind::Enum: {
      if (!scalarOrError("a member name")) return;
      const EnumInfo* info = ops.enumInfo();
      int64_t v;
      if (info && info->ValueOf(n.Scalar(), v)) {
        ops.setEnum(address, v);
        return;
      }
      std::string names;
      if (info)
        for (auto& [m, _] : info->members) names += (names.empty() ? "" : ", ") + m;
      Error(ctx, n, field, "`" + n.Scalar() + "` is not a member of " + ops.typeName + (names.empty() ? "" : " (" + names + ")"));
      return;
    }
    case ValueKind::Ref: {
      // An empty value sets the reference to null, which lets an object drop a target inherited
      // from its base.
      if (n.IsNull() || (n.IsScalar() && n.Scalar().empty())) {
        ops.setRef(address, nullptr);
        return;
      }
      if (!scalarOrError("a reference: `$id`, an asset name or a template address")) return;
      std::string text = n.Scalar();
      int line = n.Mark().line + 1;
      // `$` references wait for the end of their file, and those in data assets for the end of all
      // reading. A reference from a template or scene is resolved at once, since all data assets
      // exist and a needed template is built on demand. Queued ones copy the open lists, so they
      // can be dropped if such a list is read again.
      if (!text.empty() && text[0] == '$') {
        ctx.localRefs.push_back({text, &ops, address, line, field, _openLists});
      } else if (ctx.assetPhase) {
        _globalRefs.push_back({text, &ops, address, ctx.display, line, field, _openLists});
      } else {
        std::string problem;
        if (!ResolveGlobal(text, ops, address, problem)) Error(ctx, n, field, problem);
      }
      return;
    }
    case ValueKind::List: {
      if (!n.IsNull() && !n.IsSequence()) {
        Error(ctx, n, field, "expected a list, got " + Shown(n));
        return;
      }
      // Must come before the resize, which can move or destroy the elements that queued references
      // would later write into.
      ForgetRefsInto(address, ctx);
      if (n.IsNull()) {
        ops.resize(address, 0);
        return;
      }
      const ValueOps& e = *ops.element();
      // Sized once before any element is read: growing the list step by step could move elements
      // whose addresses are already queued.
      ops.resize(address, n.size());
      // A reference inside a list within a list records both, so reading either of them again
      // drops it.
      _openLists.push_back(address);
      for (size_t i = 0; i < n.size(); ++i)
        ReadValue(n[i], e, ops.at(address, i), ctx, field + "[" + std::to_string(i) + "]");
      _openLists.pop_back();
      return;
    }
    case ValueKind::Record: {
      const TypeInfo* rec = ops.record();
      // A record type with a text form accepts a scalar, such as "data/weapons#MachineGun" for an
      // AssetReference. A null leaves the fields alone but still runs the hooks below; a value of
      // the wrong shape returns before them.
      if (n.IsScalar() && ops.fromText) {
        if (!ops.fromText(address, n.Scalar())) Error(ctx, n, field, "`" + n.Scalar() + "` is not a valid " + ops.typeName);
      } else if (n.IsMap() && rec) {
        ApplyFields(n, *rec, address, ctx, field, {});
      } else if (!n.IsNull()) {
        Error(ctx, n, field, "expected a map of " + ops.typeName + "'s fields, got " + Shown(n));
        return;
      }
      // Runs before contentProblem, so the check sees the record as the hook leaves it.
      if (ops.afterRead) ops.afterRead(address);
      if (ops.contentProblem) {
        std::string problem = ops.contentProblem(address);
        if (!problem.empty()) Error(ctx, n, field, problem);
      }
      if (ops.type == typeid(AssetReference)) {
        // An address that names nothing is found now, not when the game first loads through it.
        auto* ref = static_cast<AssetReference*>(address);
        if (ref->RuntimeKeyIsValid()) _addressChecks.push_back({ref->AssetGUID(), ctx.display, n.Mark().line + 1, field});
      }
      return;
    }
  }
}

/// A list read again (an object merged with a later one of the same name) replaces its elements,
/// so references still waiting to be written into the old ones are dropped: the later value wins.
void ContentReader::ForgetRefsInto(const void* list, FileCtx& ctx) {
  // A list seen for the first time can't have references waiting in it, so the search through both
  // queues is spared for the usual case.
  if (_listsRead.insert(list).second) return;
  auto inside = [list](const std::vector<const void*>& lists) {
    return std::find(lists.begin(), lists.end(), list) != lists.end();
  };
  std::erase_if(ctx.localRefs, [&](const LocalRef& r) { return inside(r.lists); });
  std::erase_if(_globalRefs, [&](const GlobalRef& r) { return inside(r.lists); });
}

// For "$gun/barrel" the head "gun" is looked up among the ids and then among the names of the root
// objects, and "barrel" is followed down from there. An id therefore hides a root of the same
// name. The text must begin with '$', which ReadValue checks before queueing it.
SceneObject* ContentReader::FindLocal(FileCtx& ctx, std::string_view path) {
  path.remove_prefix(1);  // '$'
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  SceneObject* base = nullptr;
  if (auto it = ctx.ids.find(head); it != ctx.ids.end()) {
    base = it->second;
  } else {
    for (SceneObject* r : ctx.roots)
      if (r->Name() == head) base = r;
    // With nothing before the slash, as in "$/barrel", the path starts at the file's first root,
    // which is the template when there is one.
    if (!base && head.empty() && !ctx.roots.empty()) base = ctx.roots.front();
  }
  if (!base) return nullptr;
  if (slash == std::string_view::npos) return base;
  Transform* t = base->GetTransform().Find(path.substr(slash + 1));
  return t ? &t->Owner() : nullptr;
}

// Tries the object itself first and then its components in order, so a reference to a component
// type can name just the object. With several fitting components the first is taken. False means
// that nothing fits.
bool ContentReader::AssignObject(Object* target, const ValueOps& ops, void* address) {
  if (ops.refAccepts(target)) return ops.setRef(address, target);
  if (auto* so = dynamic_cast<SceneObject*>(target)) {
    for (auto& c : so->RawComponents())
      if (ops.refAccepts(c.get())) return ops.setRef(address, c.get());
  }
  return false;
}

void ContentReader::ResolveLocal(FileCtx& ctx) {
  for (LocalRef& r : ctx.localRefs) {
    SceneObject* o = FindLocal(ctx, r.text);
    if (!o) {
      ErrorAt(ctx.display, r.line, r.field, "no object of this file has the id or path `" + r.text.substr(1) + "`");
      continue;
    }
    if (!AssignObject(o, *r.ops, r.address))
      ErrorAt(ctx.display, r.line, r.field,
              "`" + r.text + "` has no " + TypeNameOf(r.ops->refTarget) + " for this reference");
  }
  ctx.localRefs.clear();
}

// Looks for a data asset with that name first and for a file address second. It fills in `problem`
// when it returns false, and the caller adds the file, line and field.
bool ContentReader::ResolveGlobal(const std::string& text, const ValueOps& ops, void* address, std::string& problem) {
  if (DataAsset* a = _c.FindAsset(text)) {
    // A name that matches an asset of the wrong type ends the search; the text isn't tried as an
    // address afterwards.
    if (ops.setRef(address, a)) return true;
    problem = "the data asset `" + text + "` is a " + DynamicTypeName(*a) + ", not a " + TypeNameOf(ops.refTarget);
    return false;
  }
  std::string_view address_ = text;
  std::string_view sub;
  if (auto hash = address_.find('#'); hash != std::string_view::npos) {
    sub = address_.substr(hash + 1);
    address_ = address_.substr(0, hash);
  }
  auto fit = _c._files.find(address_);
  if (fit == _c._files.end()) {
    problem = "nothing is called `" + text + "`: no data asset has that name and no content file that address";
    return false;
  }
  // While a file is Loading its template root is missing until the template is built. After that,
  // the scene objects of the same file may refer to it.
  if (fit->second.state == Content::FileEntry::Loading && !fit->second.templateRoot) {
    problem = "`" + text + "` is still being read: templates cannot refer to each other in a cycle";
    return false;
  }
  EnsureLoaded(std::string(address_));
  // Without a '#' the template is preferred, then the first asset that the reference accepts. With
  // one, just the assets of that name are tried.
  if (sub.empty() && fit->second.templateRoot && AssignObject(fit->second.templateRoot, ops, address)) return true;
  for (DataAsset* a : fit->second.assets)
    if ((sub.empty() || a->Name() == sub) && ops.setRef(address, a)) return true;
  problem = "`" + text + "` holds no " + TypeNameOf(ops.refTarget);
  return false;
}

// ---- Content ----

Content::Content(Engine& engine, std::filesystem::path root) : _engine(engine), _root(std::move(root)) {
  // All reading happens here, and the parsed documents and queues go with the reader at the end.
  // The constructor doesn't throw for faulty content, so the caller has to look at the collected
  // errors.
  ContentReader reader(*this);
  reader.LoadAll();
}

// Scenes and templates may refer to data assets, so they are destroyed before them.
Content::~Content() {
  _scenes.clear();
  _templates.clear();
  _assets.clear();
}

std::string Content::ErrorSummary() const {
  return "The content has " + std::to_string(_errors.size()) + (_errors.size() == 1 ? " error" : " errors") +
         " (listed above)";
}

std::string Content::DisplayPath(std::string_view relative) const {
  // A root written with a trailing slash, as "game/content/", has an empty filename; its parent
  // path then supplies "content".
  std::string rootName = _root.filename().empty() ? _root.parent_path().filename().string() : _root.filename().string();
  return rootName + "/" + std::string(relative);
}

void Content::ReportError(ContentError error) {
  // Logged first, because the next line moves the error's text away.
  Log::Error(error.Text());
  _errors.push_back(std::move(error));
}

void Content::ActivateAssets() {
  if (_activated) return;
  // Set before the calls, so an asset that leads back here from its own callback doesn't start a
  // second round.
  _activated = true;
  // Two passes: each asset has had its OnLoaded before the first OnEnable, so OnEnable can use
  // other assets whatever the order. Within a pass they go by file address and then by place in
  // the file.
  for (DataAsset* a : _assetOrder) _engine.Guard(a, "OnLoaded", [a] { a->OnLoaded(); });
  for (DataAsset* a : _assetOrder) _engine.Guard(a, "OnEnable", [a] { a->OnEnable(); });
}

DataAsset* Content::FindAsset(std::string_view name) const {
  auto it = _assetByName.find(name);
  return it == _assetByName.end() ? nullptr : it->second;
}

SceneObject* Content::FindTemplate(std::string_view address) const {
  auto it = _files.find(address);
  return it == _files.end() ? nullptr : it->second.templateRoot;
}

// An empty subObject gives the first asset of the file; null means that the address or the name is
// unknown.
DataAsset* Content::FindAssetAt(std::string_view address, std::string_view subObject) const {
  auto it = _files.find(address);
  if (it == _files.end()) return nullptr;
  for (DataAsset* a : it->second.assets)
    if (subObject.empty() || a->Name() == subObject) return a;
  return nullptr;
}

bool Content::HasAddress(std::string_view address) const { return _files.count(address) != 0; }

Object* Content::LoadResource(std::string_view resourcePath) const {
  // Used only to refuse malformed paths; the lookup itself goes through the addresses, where
  // "ui/menu" becomes "resources/ui/menu".
  if (!Resolve(resourcePath)) return nullptr;
  auto it = _files.find("resources/" + std::string(resourcePath));
  if (it == _files.end()) return nullptr;
  if (it->second.templateRoot) return it->second.templateRoot;
  return it->second.assets.empty() ? nullptr : it->second.assets.front();
}

const ScenePrototype* Content::FindScene(std::string_view name) const {
  auto it = _scenes.find(name);
  return it == _scenes.end() ? nullptr : it->second.get();
}

std::vector<std::string> Content::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, _] : _scenes) out.push_back(n);
  return out;
}

std::optional<std::filesystem::path> Content::Resolve(std::string_view relative) const {
  std::filesystem::path rel(relative);
  // Turns down empty and absolute paths and, on every platform, backslashes. A ".." is refused
  // wherever it stands, even in "a/../b", which would stay under the root. Whether the file exists
  // isn't checked.
  if (relative.empty() || rel.is_absolute() || relative.find('\\') != std::string_view::npos) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return _root / rel;
}

std::optional<std::string> Content::ReadText(std::string_view relative) const {
  auto path = Resolve(relative);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  // A file that can't be opened gives nullopt, whereas an empty one gives an empty string, so
  // callers can tell them apart.
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Searches subfolders too. The extension includes its dot, as ".png", and the results are relative
// to the content root and not to `folder`, so they can be passed to ReadText. A bad or missing
// folder gives an empty list.
std::vector<std::string> Content::ListFiles(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> out;
  auto dir = Resolve(folder);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(*dir, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(*dir, ec);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    if (it->is_regular_file() && it->path().extension() == extension)
      out.push_back(std::filesystem::relative(it->path(), _root).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
