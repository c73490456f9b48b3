#pragma once
// A sound recipe as written in content/sounds/<name>.yaml: a length, whether the sound loops, the
// peak it is normalised to, and layers that are summed. A layer is one oscillator or noise source,
// played once (a one-shot layer) or as a sequence of notes, with an envelope, a pitch sweep,
// vibrato and tremolo, a filter, drive and an echo. Reading a recipe checks every key and value and
// names file, line and field for anything wrong, including what would put a click in a loop's seam.

#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Sweep { Linear, Exponential };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
  float attack = 0.002f;  ///< seconds from silence to full
  float decay = 0;        ///< seconds from full to the sustain level
  float sustain = 1;      ///< level held until the note's release
  float release = 0.01f;  ///< seconds to silence after the note is let go
  float curve = 2;        ///< 1 falls in straight lines; more falls fast, then slowly
};

struct Filter {
  FilterType type = FilterType::None;
  float cutoff = 1000;   ///< Hz
  float cutoffTo = -1;   ///< Hz at the end of the layer; negative: no sweep
  float q = 0.707f;
};

/// A periodic wobble: `rate` per second; vibrato `depth` in semitones, tremolo's 0 to 1.
struct Wobble {
  float rate = 0;
  float depth = 0;
};

struct Echo {
  float delay = 0;  ///< seconds
  float feedback = 0;
  float mix = 0;
};

struct Layer {
  int line = 0;
  Wave wave = Wave::Sine;
  float gain = 1;
  float start = 0;      ///< seconds (one-shot layers)
  float duration = -1;  ///< seconds held before the release; negative: until the end
  float pitch = 440;    ///< Hz
  float pitchTo = -1;   ///< Hz reached at the end of the sweep; negative: no sweep
  float sweepTime = -1; ///< seconds of the sweep; negative: the whole note with its release
  Sweep sweep = Sweep::Exponential;
  float duty = 0.5f;    ///< share of a square wave's period spent high
  std::vector<float> detune;  ///< cents: each adds a voice beside the main one
  Envelope envelope;
  bool hasEnvelope = false;
  Filter filter;
  Wobble vibrato, tremolo;
  float drive = 0;  ///< tanh saturation; 0 is clean
  Echo echo;
  /// A sequence: one token per step: a note ("C4", "F#3", "Bb2", "C4+E4+G4"), "x" (the layer's
  /// pitch), "-" (rest) or "_" (hold the note before); "|" marks bars and is skipped.
  std::string notes;
  float step = 1;  ///< beats per token
  float gate = 1;  ///< share of a note's steps held before its release
};

struct Recipe {
  std::string name;
  std::string file;
  float length = 1;  ///< seconds
  bool loop = false;
  float peak = -6;   ///< dBFS after normalising
  uint32_t seed = 1;
  float tempo = 120; ///< beats per minute
  std::vector<Layer> layers;
};

struct RecipeError {
  std::string file;
  int line = 0;
  std::string field;
  std::string message;
  std::string Text() const;
};

/// Reads the recipe in `path`. Returns false and fills `errors` when anything is wrong.
bool ReadRecipe(const std::string& path, Recipe& out, std::vector<RecipeError>& errors);

/// Hz of a note name such as "A4" (440), "C#3" or "Bb2"; false when it is not one.
bool NoteFrequency(const std::string& name, float& hz);

}  // namespace soundsynth
