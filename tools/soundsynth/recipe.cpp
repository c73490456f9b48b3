/*
 * Loads a YAML sound recipe into a Recipe by way of tables that map each key to a small function,
 * which range-checks the value and stores it. ReadRecipe parses the text, ReadParsedRecipe walks
 * the top level and then the layers, and ReadLayer handles one layer with nested tables. They
 * share a Reader, which carries the file name and the caller's error list; a bad value is appended
 * there and reading goes on, so one run can report several problems. Checks that compare fields,
 * such as an echo's delay against the length, wait until the top-level walk is over, because keys
 * may come in any order.
 */
#include "recipe.h"

#include <yaml-cpp/yaml.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

namespace soundsynth {

// Leaves out the line when it is 0 and the field when it is empty. A full one reads: hit.yaml:12:
// `layers[0].gain`: expected a number.
std::string RecipeError::Text() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  if (!field.empty()) s += "`" + field + "`: ";
  return s + message;
}

// Turns the name into a MIDI number, then into equal-tempered Hz around A4 = 69 = 440 Hz. Bb2
// gives 12 * (2 + 1) + 11 - 1 = 46, and 440 * 2^((46 - 69) / 12) is about 116.5 Hz. Letters must
// be upper case, and `hz` is written only on success.
bool NoteFrequency(const std::string& name, float& hz) {
  static const std::map<char, int> kSemitone = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2) return false;
  auto it = kSemitone.find(name[0]);
  if (it == kSemitone.end()) return false;
  int semitone = it->second;
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // Exactly one octave digit must be left, 0 to 8: C# fails because nothing follows the
  // accidental, C10 because two digits do.
  if (at >= name.size() || name.size() - at > 1 || name[at] < '0' || name[at] > '8') return false;
  int octave = name[at] - '0';
  int midi = 12 * (octave + 1) + semitone;
  hz = static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
  return true;
}

namespace {

constexpr float kSampleRateNyquist = 22050;

// Each value reader checks one node and writes `out` only if the value is acceptable; otherwise it
// records an error and the field keeps its default. The error list is held by reference, so it
// must outlive the Reader.
class Reader {
 public:
  Reader(std::string file, std::vector<RecipeError>& errors) : _file(std::move(file)), _errors(errors) {}

  void Error(const YAML::Node& n, const std::string& field, const std::string& message) {
    // yaml-cpp counts lines from 0, hence the + 1. An undefined node has no position and gets 0,
    // which Text leaves out.
    _errors.push_back({_file, n.IsDefined() ? n.Mark().line + 1 : 0, field, message});
  }

  bool Number(const YAML::Node& n, const std::string& field, float lo, float hi, float& out) {
    double v = 0;
    if (!n.IsScalar() || !Parse(n.Scalar(), v)) {
      Error(n, field, "expected a number");
      return false;
    }
    if (!(v >= lo && v <= hi)) {
      std::ostringstream s;
      s << "expected a number from " << lo << " to " << hi << ", got " << n.Scalar();
      Error(n, field, s.str());
      return false;
    }
    out = static_cast<float>(v);
    return true;
  }

  bool Flag(const YAML::Node& n, const std::string& field, bool& out) {
    if (n.IsScalar() && (n.Scalar() == "true" || n.Scalar() == "false")) {
      out = n.Scalar() == "true";
      return true;
    }
    Error(n, field, "expected true or false");
    return false;
  }

  /// Hz given as a number or as a note name.
  bool Pitch(const YAML::Node& n, const std::string& field, float& out) {
    // A number is tried first, so that one out of range is told about the limit and not about note
    // names. Names need no such limit: the highest one accepted, B#8, is about 8372 Hz.
    double v = 0;
    if (n.IsScalar() && Parse(n.Scalar(), v)) {
      if (v > 0 && v < kSampleRateNyquist) {
        out = static_cast<float>(v);
        return true;
      }
      Error(n, field, "a pitch is above 0 and below 22050 Hz, got " + n.Scalar());
      return false;
    }
    if (n.IsScalar() && NoteFrequency(n.Scalar(), out)) return true;
    Error(n, field, "expected Hz or a note name such as A4, C#3 or Bb2");
    return false;
  }

  // Matches the text exactly, case included. The error message is built from the same `options`,
  // so the names it offers are the ones accepted.
  template <class E>
  bool Choice(const YAML::Node& n, const std::string& field, const std::vector<std::pair<std::string, E>>& options, E& out) {
    if (n.IsScalar()) {
      for (auto& [name, value] : options) {
        if (name == n.Scalar()) {
          out = value;
          return true;
        }
      }
    }
    std::string names;
    for (auto& [name, _] : options) names += (names.empty() ? "" : ", ") + name;
    Error(n, field, "expected one of " + names);
    return false;
  }

  /// Walks a map, handing each known key to its reader; unknown keys are errors.
  void Map(const YAML::Node& n, const std::string& field,
           const std::map<std::string, std::function<void(const YAML::Node&, const std::string&)>>& keys) {
    if (!n.IsMap()) {
      Error(n, field, "expected a map");
      return;
    }
    for (auto it = n.begin(); it != n.end(); ++it) {
      // Throws a YAML exception when the key is itself a list or a map; ReadRecipe turns that into
      // an error.
      std::string key = it->first.as<std::string>();
      // Nested maps extend the path, as in layers[0].envelope.attack; at the top level `field` is
      // empty and the key stands alone.
      std::string path = field.empty() ? key : field + "." + key;
      auto k = keys.find(key);
      if (k == keys.end()) {
        std::string known;
        for (auto& [name, _] : keys) known += (known.empty() ? "" : ", ") + name;
        // Points at the key's own node for the line; the walk then goes on, so later keys are
        // still checked.
        Error(it->first, path, "unknown key (known: " + known + ")");
        continue;
      }
      k->second(it->second, path);
    }
  }

 private:
  // The whole text must be one finite number: 440Hz is refused because parsing stops before its
  // end, and so are inf and nan. from_chars ignores the locale, so the decimal sign is a dot
  // everywhere.
  static bool Parse(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
  }

  std::string _file;
  std::vector<RecipeError>& _errors;
};

// Splits the text at white space and each chord at +, and reports every note that NoteFrequency
// refuses; the frequencies themselves are dropped, as only validity matters here. Bars are not
// steps, so a text of nothing but | is refused like an empty one.
bool CheckNotes(Reader& r, const YAML::Node& n, const std::string& field, const std::string& notes) {
  std::istringstream in(notes);
  std::string token;
  bool ok = true, any = false;
  while (in >> token) {
    if (token == "|" || token == "-" || token == "_" || token == "x") {
      any = any || token != "|";
      continue;
    }
    any = true;
    std::istringstream chord(token);
    std::string note;
    while (std::getline(chord, note, '+')) {
      float hz;
      if (!NoteFrequency(note, hz)) {
        r.Error(n, field, "`" + note + "` is not a note: write C4, F#3, Bb2, chords as C4+E4+G4, x, - or _");
        ok = false;
      }
    }
  }
  if (!any) {
    r.Error(n, field, "a sequence needs at least one step");
    ok = false;
  }
  return ok;
}

// Fills `layer` through tables of lambdas that refer to `r`, `layer` and the nested tables, so all
// of these must stay alive until the Map call at the end. `seen` receives the nodes of certain
// keys, by which the caller can tell a written key from a default and point at its line.
void ReadLayer(Reader& r, const YAML::Node& n, const std::string& field, Layer& layer,
               std::map<std::string, YAML::Node>& seen) {
  using Keys = std::map<std::string, std::function<void(const YAML::Node&, const std::string&)>>;
  auto note = [&](const std::string& key, const YAML::Node& v) { seen[key] = v; };
  Keys envelope = {
      {"attack", [&](auto& v, auto& f) { r.Number(v, f, 0, 10, layer.envelope.attack); }},
      {"decay", [&](auto& v, auto& f) { r.Number(v, f, 0, 30, layer.envelope.decay); }},
      {"sustain", [&](auto& v, auto& f) { r.Number(v, f, 0, 1, layer.envelope.sustain); }},
      {"release", [&](auto& v, auto& f) { r.Number(v, f, 0, 30, layer.envelope.release); }},
      {"curve", [&](auto& v, auto& f) { r.Number(v, f, 0.1f, 10, layer.envelope.curve); }},
  };
  Keys filter = {
      {"type",
       [&](auto& v, auto& f) {
         r.Choice<FilterType>(v, f, {{"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass},
                                     {"bandpass", FilterType::Bandpass}}, layer.filter.type);
       }},
      {"cutoff", [&](auto& v, auto& f) { r.Number(v, f, 10, 20000, layer.filter.cutoff); }},
      {"cutoffTo",
       [&](auto& v, auto& f) {
         // Noted before the value is checked, so the key counts as written even if its number is
         // bad. The dotted name must match the one ReadParsedRecipe looks up for loops.
         note("filter.cutoffTo", v);
         r.Number(v, f, 10, 20000, layer.filter.cutoffTo);
       }},
      {"q", [&](auto& v, auto& f) { r.Number(v, f, 0.1f, 30, layer.filter.q); }},
  };
  // Builds the table for vibrato and tremolo, which differ only in their depth limit. `maxDepth`
  // is captured by value because the table outlives this call; `w` refers to a member of `layer`,
  // which lives on.
  auto wobble = [&](Wobble& w, float maxDepth) {
    return Keys{{"rate", [&r, &w](auto& v, auto& f) { r.Number(v, f, 0.01f, 100, w.rate); }},
                {"depth", [&r, &w, maxDepth](auto& v, auto& f) { r.Number(v, f, 0, maxDepth, w.depth); }}};
  };
  Keys vibrato = wobble(layer.vibrato, 12);
  Keys tremolo = wobble(layer.tremolo, 1);
  Keys echo = {
      {"delay", [&](auto& v, auto& f) { r.Number(v, f, 0.001f, 10, layer.echo.delay); }},
      {"feedback", [&](auto& v, auto& f) { r.Number(v, f, 0, 0.95f, layer.echo.feedback); }},
      {"mix", [&](auto& v, auto& f) { r.Number(v, f, 0, 1, layer.echo.mix); }},
  };
  Keys keys = {
      {"wave",
       [&](auto& v, auto& f) {
         r.Choice<Wave>(v, f, {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
                               {"saw", Wave::Saw}, {"noise", Wave::Noise}}, layer.wave);
       }},
      {"gain", [&](auto& v, auto& f) { r.Number(v, f, 0, 100, layer.gain); }},
      {"start",
       [&](auto& v, auto& f) {
         note("start", v);
         r.Number(v, f, 0, 60, layer.start);
       }},
      {"duration",
       [&](auto& v, auto& f) {
         note("duration", v);
         r.Number(v, f, 0, 60, layer.duration);
       }},
      {"pitch", [&](auto& v, auto& f) { r.Pitch(v, f, layer.pitch); }},
      {"pitchTo",
       [&](auto& v, auto& f) {
         note("pitchTo", v);
         r.Pitch(v, f, layer.pitchTo);
       }},
      {"sweepTime", [&](auto& v, auto& f) { r.Number(v, f, 0.001f, 60, layer.sweepTime); }},
      {"sweep",
       [&](auto& v, auto& f) {
         r.Choice<Sweep>(v, f, {{"linear", Sweep::Linear}, {"exponential", Sweep::Exponential}}, layer.sweep);
       }},
      {"duty", [&](auto& v, auto& f) { r.Number(v, f, 0.01f, 0.99f, layer.duty); }},
      {"detune",
       [&](auto& v, auto& f) {
         if (!v.IsSequence()) {
           r.Error(v, f, "expected a list of cents, such as [-7, 7]");
           return;
         }
         for (size_t i = 0; i < v.size(); ++i) {
           float c = 0;
           // Each entry is reported under its own index, such as layers[0].detune[1]; a bad one is
           // left out and the others are still added.
           if (r.Number(v[i], f + "[" + std::to_string(i) + "]", -1200, 1200, c)) layer.detune.push_back(c);
         }
       }},
      {"envelope",
       [&](auto& v, auto& f) {
         note("envelope", v);
         // Set whenever the key is present, since an envelope written with the default values
         // would otherwise look the same as none.
         layer.hasEnvelope = true;
         r.Map(v, f, envelope);
       }},
      {"filter", [&](auto& v, auto& f) { r.Map(v, f, filter); }},
      {"vibrato", [&](auto& v, auto& f) { r.Map(v, f, vibrato); }},
      {"tremolo", [&](auto& v, auto& f) { r.Map(v, f, tremolo); }},
      {"drive", [&](auto& v, auto& f) { r.Number(v, f, 0, 50, layer.drive); }},
      {"echo", [&](auto& v, auto& f) { r.Map(v, f, echo); }},
      {"notes",
       [&](auto& v, auto& f) {
         note("notes", v);
         if (!v.IsScalar()) {
           r.Error(v, f, "expected the sequence as text, such as \"C4 _ E4 - G4\"");
           return;
         }
         // Stored even if a note in it turns out bad, so that the caller still treats the layer as
         // a sequence and does not add errors meant for one-shot layers.
         layer.notes = v.Scalar();
         CheckNotes(r, v, f, layer.notes);
       }},
      {"step", [&](auto& v, auto& f) { r.Number(v, f, 0.01f, 64, layer.step); }},
      {"gate", [&](auto& v, auto& f) { r.Number(v, f, 0.01f, 1, layer.gate); }},
  };
  r.Map(n, field, keys);
  // Choice offers no name for None, so None here means that the type was left out or refused.
  if (layer.filter.type == FilterType::None && (n["filter"].IsDefined() && n["filter"].IsMap()))
    r.Error(n["filter"], field + ".filter", "a filter needs its `type`: lowpass, highpass or bandpass");
}

}  // namespace

namespace {
bool ReadParsedRecipe(const std::string& path, const YAML::Node& doc, Recipe& out, std::vector<RecipeError>& errors);
}  // namespace

// Resets `out` but only appends to `errors`. After a false return `out` may be partly filled and
// should not be rendered.
bool ReadRecipe(const std::string& path, Recipe& out, std::vector<RecipeError>& errors) {
  out = Recipe{};
  out.file = path;
  out.name = std::filesystem::path(path).stem().string();
  YAML::Node doc;
  try {
    doc = YAML::LoadFile(path);
  } catch (const YAML::BadFile&) {
    errors.push_back({path, 0, "", "the recipe cannot be read"});
    return false;
  } catch (const YAML::Exception& e) {
    errors.push_back({path, e.mark.line + 1, "", e.msg});
    return false;
  }
  try {
    return ReadParsedRecipe(path, doc, out, errors);
  } catch (const YAML::Exception& e) {
    // The reader converts nothing but keys: this one is a list or a map, not a name.
    errors.push_back({path, e.mark.line + 1, "", "every key is a plain name (" + e.msg + ")"});
    return false;
  }
}

namespace {

// Checks the file name, reads the top-level keys, settles the length, and only then reads the
// layers, whose checks need the final length and loop flag.
bool ReadParsedRecipe(const std::string& path, const YAML::Node& doc, Recipe& out, std::vector<RecipeError>& errors) {
  // The list may already hold errors from elsewhere, so success is judged by whether it has grown.
  const size_t before = errors.size();
  Reader r(path, errors);
  if (!doc.IsMap()) {
    errors.push_back({path, doc.IsDefined() ? doc.Mark().line + 1 : 0, "", "a recipe is a map with `length` and `layers`"});
    return false;
  }
  // The clip's name is the file name without its last extension: kick.v2.yaml gives kick.v2, which
  // is refused for its dot. The cast matters because isalnum is undefined for negative char
  // values.
  for (char c : out.name) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) {
      errors.push_back({path, 0, "", "a recipe's file name is its clip's name: letters, digits, '_' and '-' only"});
      return false;
    }
  }

  YAML::Node lengthNode, beatsNode, layersNode;
  bool haveLength = false, haveBeats = false, haveLayers = false;
  using Keys = std::map<std::string, std::function<void(const YAML::Node&, const std::string&)>>;
  r.Map(doc, "",
        Keys{{"length",
              [&](auto& v, auto& f) {
                lengthNode = v;
                haveLength = true;
                r.Number(v, f, 0.005f, 60, out.length);
              }},
             {"beats",
              [&](auto& v, auto& f) {
                beatsNode = v;
                haveBeats = true;
                float beats = 0;
                // `tempo` may come after `beats`, so the count is parked as a negative length; a
                // real length is at least 0.005 and cannot be mistaken for one.
                if (r.Number(v, f, 0.25f, 1024, beats)) out.length = -beats;  // turned into seconds below
              }},
             {"loop", [&](auto& v, auto& f) { r.Flag(v, f, out.loop); }},
             {"peak", [&](auto& v, auto& f) { r.Number(v, f, -60, -0.1f, out.peak); }},
             {"seed",
              [&](auto& v, auto& f) {
                float s = 0;
                // The 1e9 limit keeps the cast within 32 bits. A fraction is dropped: 7.9 becomes
                // 7.
                if (r.Number(v, f, 0, 1e9f, s)) out.seed = static_cast<uint32_t>(s);
              }},
             {"tempo", [&](auto& v, auto& f) { r.Number(v, f, 20, 2000, out.tempo); }},
             {"layers",
              [&](auto& v, auto& f) {
                layersNode = v;
                haveLayers = true;
              }}});
  if (haveLength && haveBeats) {
    r.Error(beatsNode, "beats", "give the length either in seconds (`length`) or in `beats`, not both");
  } else if (!haveLength && !haveBeats) {
    r.Error(doc, "length", "a recipe needs its `length` in seconds (or `beats` with a `tempo`)");
  }
  // 16 beats at a tempo of 120 are stored as -16 and become 16 * 60 / 120 = 8 seconds.
  if (out.length < 0) out.length = -out.length * 60.0f / out.tempo;

  if (!haveLayers || !layersNode.IsSequence() || layersNode.size() == 0) {
    r.Error(haveLayers ? layersNode : doc, "layers", "a recipe needs a list of `layers`");
    return false;
  }
  for (size_t i = 0; i < layersNode.size(); ++i) {
    std::string field = "layers[" + std::to_string(i) + "]";
    Layer layer;
    layer.line = layersNode[i].Mark().line + 1;
    std::map<std::string, YAML::Node> seen;
    ReadLayer(r, layersNode[i], field, layer, seen);
    const bool sequence = !layer.notes.empty();
    // A loop's end must meet its start: nothing in it may run one way from start to end.
    if (out.loop) {
      // Keys refused in a loop. A layer without notes sounds right across the seam, so anything
      // that gives it a beginning, an end or a one-way sweep is out. In a sequence those belong to
      // single notes, and only the filter's sweep is refused.
      const char* continuous[] = {"start", "duration", "pitchTo", "envelope", "filter.cutoffTo"};
      const char* always[] = {"filter.cutoffTo"};
      for (const char* key : sequence ? std::vector<const char*>(std::begin(always), std::end(always))
                                      : std::vector<const char*>(std::begin(continuous), std::end(continuous))) {
        auto it = seen.find(key);
        if (it == seen.end()) continue;
        r.Error(it->second, field + "." + key,
                sequence ? "a looping sound cannot sweep a sequence's filter: its seam would jump"
                         : "a layer that sounds through a whole loop has no start, end, envelope or sweep: its seam would "
                           "click (give it `notes` to play it as events)");
      }
    } else if (!sequence && layer.start >= out.length) {
      // A start equal to the length is refused too: in a sound of 0.5 s, a layer starting at 0.5
      // would have no time left.
      r.Error(seen.count("start") ? seen["start"] : layersNode[i], field + ".start", "the layer starts after the sound ends");
    }
    // A positive delay can only come from an `echo` map that was read, so looking up that key for
    // the line finds it.
    if (layer.echo.delay > 0 && layer.echo.delay > out.length)
      r.Error(layersNode[i]["echo"], field + ".echo.delay", "the echo's delay is longer than the sound");
    out.layers.push_back(std::move(layer));
  }
  return errors.size() == before;
}

}  // namespace

}  // namespace soundsynth
