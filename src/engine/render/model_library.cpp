/*
 * Loads the model recipes into named meshes and answers lookups by name. On first use, Current
 * makes LoadRecipes go through the files under models; ReadRecipe parses each one, reads its
 * palette, and has a RecipeReader feed the shapes of each mesh to a MeshBuilder. Problems are
 * reported to Content and reading goes on where it can, so one bad shape does not cost the rest of
 * its file. Meshes made by code join the same map through Add.
 */
#include "engine/render/model_library.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/content_yaml.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

/// Reads one recipe file, reporting every problem with its line and field.
class RecipeReader {
 public:
  RecipeReader(Content& content, std::string file) : _content(content), _file(std::move(file)) {}

  void Error(const YAML::Node& n, const std::string& field, const std::string& message) {
    int line = n.IsDefined() ? n.Mark().line + 1 : 0;
    _content.ReportError(ContentError{_file, line, field, message});
    // Shape compares this counter before and after reading to decide whether a shape may be built,
    // so a problem that should stop a shape has to pass through here.
    ++errors;
  }

  bool Number(const YAML::Node& n, const std::string& field, float& out) {
    if (n.IsScalar() && ParseContentFloat(n.Scalar(), out)) return true;
    Error(n, field, "expected a number");
    return false;
  }

  bool Integer(const YAML::Node& n, const std::string& field, int& out, int lo, int hi) {
    float f;
    if (!Number(n, field, f)) return false;
    // Checked before the cast, so a value too large for an int never reaches it. 8.5 is refused as
    // not whole, and NaN too, since it differs from itself.
    if (f != std::floor(f) || f < static_cast<float>(lo) || f > static_cast<float>(hi)) {
      Error(n, field, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return false;
    }
    out = static_cast<int>(f);
    return true;
  }

  bool Flag(const YAML::Node& n, const std::string& field, bool& out) {
    // Just these two spellings count; other YAML forms such as `yes` or `on` are errors.
    if (n.IsScalar() && (n.Scalar() == "true" || n.Scalar() == "false")) {
      out = n.Scalar() == "true";
      return true;
    }
    Error(n, field, "expected true or false");
    return false;
  }

  bool Vec3(const YAML::Node& n, const std::string& field, Vector3& out) {
    if (!n.IsSequence() || n.size() != 3) {
      Error(n, field, "expected a list of 3 numbers");
      return false;
    }
    // Read into a local first, so a bad third number leaves `out` as it was.
    Vector3 v;
    for (size_t i = 0; i < 3; ++i)
      if (!Number(n[i], field, v[static_cast<int>(i)])) return false;
    out = v;
    return true;
  }

  bool Colour(const YAML::Node& n, const std::string& field, Color& out) {
    if (n.IsScalar()) {
      // The palette is asked first, so a name there wins over reading the same text as a hex
      // colour.
      auto it = palette.find(n.Scalar());
      if (it != palette.end()) {
        out = it->second;
        return true;
      }
      if (ColorFromHex(n.Scalar(), out)) return true;
    }
    Error(n, field, "expected a colour: \"#RRGGBB\" or a name from this file's palette");
    return false;
  }

  /// Walks the keys of a shape's map: placement keys and the ones `read` knows.
  template <class F>
  void Keys(const YAML::Node& map, const std::string& field, ShapePlacement& at, const char* known, F read) {
    if (!map.IsMap()) {
      Error(map, field, "expected a map of the shape's values");
      return;
    }
    // `read` returns false for a key it does not know, and that alone leads to the unknown key
    // error. A known key with a bad value returns true, as its own error is already out.
    for (auto it = map.begin(); it != map.end(); ++it) {
      std::string key = KeyText(it->first);
      std::string f = field + "." + key;
      YAML::Node v = it->second;
      if (key == "position") Vec3(v, f, at.position);
      else if (key == "rotation") Vec3(v, f, at.rotation);
      else if (key == "scale") {
        // A single number scales all axes alike: 2 becomes (2, 2, 2).
        if (v.IsScalar()) {
          float k;
          if (Number(v, f, k)) at.scale = Vector3(k);
        } else {
          Vec3(v, f, at.scale);
        }
      } else if (key == "mirror") Flag(v, f, at.mirror);
      else if (!read(key, v, f))
        Error(it->first, f, std::string("unknown key (known: ") + known + ", position, rotation, scale, mirror)");
    }
  }

  void Shape(MeshBuilder& b, const YAML::Node& n, const std::string& field) {
    if (!n.IsMap() || n.size() != 1) {
      Error(n, field, "each shape is a map with one key: loft, wing, box, cylinder or ellipsoid");
      return;
    }
    std::string kind = KeyText(n.begin()->first);
    const YAML::Node body = n.begin()->second;
    std::string f = field + "." + kind;
    ShapePlacement at;
    // The counter runs over the whole file, so the shape is judged by its change: if it stood at 3
    // and still does after the keys, the shape is built; at 4 it is left out, while later shapes
    // still get their chance.
    int before = errors;
    if (kind == "loft") {
      LoftShape s;
      Keys(body, f, at, "sides, squareness, color, bellyColor, bandsOverBelly, sections",
           [&](const std::string& k, const YAML::Node& v, const std::string& ff) {
             // The comma drops the result of the read and returns true: the key is known even if
             // its value is bad. The handlers of the other shapes do the same.
             if (k == "sides") return Integer(v, ff, s.sides, 3, 64), true;
             if (k == "squareness") return Number(v, ff, s.squareness), true;
             if (k == "color") return Colour(v, ff, s.color), true;
             if (k == "bellyColor") {
               Color c;
               // The optional is set after a successful read, so a bad colour leaves it empty.
               if (Colour(v, ff, c)) s.bellyColor = c;
               return true;
             }
             if (k == "bandsOverBelly") return Flag(v, ff, s.bandsOverBelly), true;
             if (k == "sections") return Sections(v, ff, s.sections), true;
             return false;
           });
      // Checked when nothing else went wrong, so a loft whose sections failed to read does not get
      // a second, misleading message. The Error call raises the counter, which stops the build on
      // the next line.
      if (s.sections.size() < 2 && errors == before) Error(body, f + ".sections", "a loft needs two sections or more");
      if (errors == before) b.AddLoft(s, at);
    } else if (kind == "wing") {
      WingShape s;
      Keys(body, f, at, "root, span, rootChord, tipChord, sweep, dihedral, thickness, vertical, color, tipColor, tipBand",
           [&](const std::string& k, const YAML::Node& v, const std::string& ff) {
             if (k == "root") return Vec3(v, ff, s.root), true;
             if (k == "span") return Number(v, ff, s.span), true;
             if (k == "rootChord") return Number(v, ff, s.rootChord), true;
             if (k == "tipChord") return Number(v, ff, s.tipChord), true;
             if (k == "sweep") return Number(v, ff, s.sweep), true;
             if (k == "dihedral") return Number(v, ff, s.dihedral), true;
             if (k == "thickness") return Number(v, ff, s.thickness), true;
             if (k == "vertical") return Flag(v, ff, s.vertical), true;
             if (k == "color") return Colour(v, ff, s.color), true;
             if (k == "tipColor") {
               Color c;
               if (Colour(v, ff, c)) s.tipColor = c;
               return true;
             }
             if (k == "tipBand") return Number(v, ff, s.tipBand), true;
             return false;
           });
      // A tip chord of 0 is allowed and gives a pointed wing. The comparisons wait until all keys
      // are read, as keys may come in any order and missing ones keep their defaults.
      if (errors == before && (s.span <= 0 || s.rootChord <= 0 || s.tipChord < 0))
        Error(body, f, "a wing needs a span and a root chord above 0 and a tip chord of 0 or more");
      if (errors == before) b.AddWing(s, at);
    } else if (kind == "box") {
      BoxShape s;
      Keys(body, f, at, "center, size, color", [&](const std::string& k, const YAML::Node& v, const std::string& ff) {
        if (k == "center") return Vec3(v, ff, s.center), true;
        if (k == "size") return Vec3(v, ff, s.size), true;
        if (k == "color") return Colour(v, ff, s.color), true;
        return false;
      });
      if (errors == before) b.AddBox(s, at);
    } else if (kind == "cylinder") {
      CylinderShape s;
      Keys(body, f, at, "from, to, radius, radiusEnd, sides, color, capColor",
           [&](const std::string& k, const YAML::Node& v, const std::string& ff) {
             if (k == "from") return Vec3(v, ff, s.from), true;
             if (k == "to") return Vec3(v, ff, s.to), true;
             if (k == "radius") return Number(v, ff, s.radius), true;
             if (k == "radiusEnd") return Number(v, ff, s.radiusEnd), true;
             // The lower limit matches the one AddCylinder applies itself; the upper one bounds
             // the triangles a single shape can ask for.
             if (k == "sides") return Integer(v, ff, s.sides, 3, 64), true;
             if (k == "color") return Colour(v, ff, s.color), true;
             if (k == "capColor") {
               Color c;
               if (Colour(v, ff, c)) s.capColor = c;
               return true;
             }
             return false;
           });
      if (errors == before) b.AddCylinder(s, at);
    } else if (kind == "ellipsoid") {
      EllipsoidShape s;
      Keys(body, f, at, "center, radii, rings, sides, color, bellyColor, bottom",
           [&](const std::string& k, const YAML::Node& v, const std::string& ff) {
             if (k == "center") return Vec3(v, ff, s.center), true;
             if (k == "radii") return Vec3(v, ff, s.radii), true;
             // Two rings are the fewest that leave one between the poles.
             if (k == "rings") return Integer(v, ff, s.rings, 2, 32), true;
             if (k == "sides") return Integer(v, ff, s.sides, 3, 64), true;
             if (k == "color") return Colour(v, ff, s.color), true;
             if (k == "bellyColor") {
               Color c;
               if (Colour(v, ff, c)) s.bellyColor = c;
               return true;
             }
             if (k == "bottom") return Number(v, ff, s.bottom), true;
             return false;
           });
      if (errors == before) b.AddEllipsoid(s, at);
    } else {
      Error(n.begin()->first, f, "unknown shape (known: loft, wing, box, cylinder, ellipsoid)");
    }
  }

  bool Sections(const YAML::Node& n, const std::string& field, std::vector<LoftSection>& out) {
    if (!n.IsSequence()) {
      Error(n, field, "expected a list of sections");
      return false;
    }
    // A bad entry is reported and reading continues, so one pass shows the problems of the whole
    // list. The result is true even then; it is the error count that keeps the loft from being
    // built.
    for (size_t i = 0; i < n.size(); ++i) {
      const YAML::Node& s = n[i];
      std::string f = field + "[" + std::to_string(i) + "]";
      LoftSection sec;
      if (s.IsSequence()) {
        // The shorthand [z, y, width, height].
        if (s.size() != 4) {
          Error(s, f, "a section is [z, y, width, height] or a map");
          continue;
        }
        float v[4];
        bool ok = true;
        // Number stands before `&& ok` so that it runs for all four values; the other way round,
        // the first bad one would hide the rest.
        for (size_t k = 0; k < 4; ++k) ok = Number(s[k], f, v[k]) && ok;
        if (!ok) continue;
        sec.z = v[0], sec.y = v[1], sec.width = v[2], sec.height = v[3];
      } else if (s.IsMap()) {
        // Keys left out keep the defaults of LoftSection, such as a width and height of 1 and no
        // colour.
        for (auto it = s.begin(); it != s.end(); ++it) {
          std::string key = KeyText(it->first);
          std::string ff = f + "." + key;
          if (key == "z") Number(it->second, ff, sec.z);
          else if (key == "x") Number(it->second, ff, sec.x);
          else if (key == "y") Number(it->second, ff, sec.y);
          else if (key == "width") Number(it->second, ff, sec.width);
          else if (key == "height") Number(it->second, ff, sec.height);
          else if (key == "color") {
            Color c;
            if (Colour(it->second, ff, c)) sec.color = c;
          } else Error(it->first, ff, "unknown key (known: z, x, y, width, height, color)");
        }
      } else {
        Error(s, f, "a section is [z, y, width, height] or a map");
        continue;
      }
      // Zero is valid and makes a pointed end, which AddLoft leaves without a cap. A negative size
      // is still pushed, but its error stops the loft.
      if (sec.width < 0 || sec.height < 0) Error(s, f, "a section's width and height are 0 or more");
      out.push_back(sec);
    }
    return true;
  }

  // Filled by ReadRecipe before any shape is read, and kept per file, so recipes do not see each
  // other's names.
  std::map<std::string, Color> palette;
  int errors = 0;

 private:
  Content& _content;
  std::string _file;
};

}  // namespace

ModelLibrary& ModelLibrary::Current() {
  Engine& e = Engine::Current();
  ModelLibrary& lib = e.Slot<ModelLibrary>();
  // Loading waits for the first request, which therefore bears the cost of reading all recipes.
  if (!lib._loaded) lib.LoadRecipes(e.GetContent());
  return lib;
}

void ModelLibrary::LoadRecipes(Content& content) {
  if (_loaded) return;
  // Set before reading, so files with errors are not read and reported again on the next request.
  _loaded = true;
  // Kept as a plain pointer for the reports in Find, so the content has to outlive its use there.
  _content = &content;
  for (const std::string& rel : content.ListFiles("models", ".yaml")) {
    auto text = content.ReadText(rel);
    // Cuts the folder and the five characters of `.yaml`: `models/fighter.yaml` becomes `fighter`.
    std::string address = rel.substr(std::string("models/").size());
    address = address.substr(0, address.size() - 5);
    if (!text) {
      content.ReportError(ContentError{content.DisplayPath(rel), 0, "", "the recipe cannot be read"});
      continue;
    }
    ReadRecipe(content, content.DisplayPath(rel), address, *text);
  }
}

void ModelLibrary::ReadRecipe(Content& content, const std::string& file, const std::string& address,
                              const std::string& text) {
  RecipeReader r(content, file);
  std::vector<ContentError> problems;
  std::optional<YAML::Node> read = ReadContentYaml(text, file, problems);
  // Reported before the check below, so problems show whether or not a document came back.
  for (ContentError& e : problems) content.ReportError(std::move(e));
  if (!read) return;
  YAML::Node doc = *read;
  if (!doc.IsMap()) {
    r.Error(doc, "", "a model recipe is a map with `meshes` and an optional `palette`");
    return;
  }
  // An unknown key is reported without stopping, so a misspelt one does not hide problems in the
  // rest of the file.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string key = KeyText(it->first);
    if (key != "palette" && key != "meshes") r.Error(it->first, key, "unknown key (known: palette, meshes)");
  }
  // Read ahead of the meshes wherever it stands in the file, because Colour looks names up while
  // shapes are read. Entries join one by one, so a colour can also be given by the name of one
  // already read.
  if (YAML::Node p = doc["palette"]) {
    if (!p.IsMap()) {
      r.Error(p, "palette", "expected a map of colour names to \"#RRGGBB\"");
    } else {
      for (auto it = p.begin(); it != p.end(); ++it) {
        Color c;
        std::string name = KeyText(it->first);
        if (name.empty()) r.Error(it->first, "palette", "a colour's name is plain text");
        else if (r.Colour(it->second, "palette." + name, c)) r.palette[name] = c;
      }
    }
  }
  YAML::Node meshes = doc["meshes"];
  if (!meshes || !meshes.IsMap()) {
    // When the key is absent there is no node to point at, so the error takes the document's
    // position.
    r.Error(meshes ? meshes : doc, "meshes", "expected a map of mesh names to lists of shapes");
    return;
  }
  for (auto it = meshes.begin(); it != meshes.end(); ++it) {
    std::string name = KeyText(it->first);
    YAML::Node shapes = it->second;
    // Find splits a full name at its last slash to tell the file from the mesh; a slash inside a
    // mesh name would make it point at the wrong file.
    if (name.empty() || name.find('/') != std::string::npos) {
      r.Error(it->first, name.empty() ? "meshes" : name, "a mesh name is plain text without `/`");
      continue;
    }
    if (!shapes.IsSequence()) {
      r.Error(shapes, name, "expected a list of shapes");
      continue;
    }
    // A fresh builder for each mesh keeps shapes from leaking into the next one.
    MeshBuilder b;
    for (size_t i = 0; i < shapes.size(); ++i) r.Shape(b, shapes[i], name + "[" + std::to_string(i) + "]");
    // Stored even if some shapes were refused: the name `fighter/body` then finds what could be
    // built, possibly an empty mesh, and is not reported as missing as well.
    _meshes[address + "/" + name] = b.Build(address + "/" + name);
  }
}

std::shared_ptr<Mesh> ModelLibrary::Find(std::string_view name, std::string_view user) {
  auto it = _meshes.find(name);
  if (it != _meshes.end()) return it->second;
  // Each missing name is reported once, with the first user that asked. MeshRenderer repeats the
  // search on every GetMesh while it has no mesh, which would otherwise flood the reports.
  if (!name.empty() && !_reportedMissing.count(name)) {
    _reportedMissing[std::string(name)] = true;
    std::string message = "No model is called `" + std::string(name) + "`" +
                          (user.empty() ? std::string() : " (asked for by " + std::string(user) + ")") +
                          ": models are named by their recipe file under content/models and the mesh, as in "
                          "`fighter/body`";
    // A name that nothing makes is bad content: named by the recipe file that would hold the mesh.
    auto slash = name.rfind('/');
    if (_content && slash != std::string_view::npos) {
      // For `fighter/body` the report names `models/fighter.yaml` and the field `body`, whether or
      // not that file exists.
      _content->ReportError({_content->DisplayPath("models/" + std::string(name.substr(0, slash)) + ".yaml"), 0,
                             std::string(name.substr(slash + 1)), message});
    } else if (_content) {
      _content->ReportError({_content->DisplayPath("models"), 0, "", message});
    } else {
      // Without loaded recipes there is no content to report to, so the log takes the message.
      Log::Error(message);
    }
  }
  return nullptr;
}

// A quiet lookup: a miss is an ordinary answer here, as when SetMesh checks whether its mesh is
// already listed.
std::shared_ptr<Mesh> ModelLibrary::Get(std::string_view name) const {
  auto it = _meshes.find(name);
  return it == _meshes.end() ? nullptr : it->second;
}

// Replaces a mesh of the same name. Renderers that already resolved the old one share its
// ownership and keep drawing it until they look the name up again.
void ModelLibrary::Add(const std::string& name, std::shared_ptr<Mesh> mesh) { _meshes[name] = std::move(mesh); }

std::vector<std::string> ModelLibrary::Names() {
  std::vector<std::string> out;
  for (auto& [n, _] : _meshes) out.push_back(n);
  return out;
}

}  // namespace engine
