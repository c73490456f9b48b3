/*
 * Sound is built in double precision, one buffer per layer, and turned into floats only after the
 * layers are summed. Render fixes the sample count and calls RenderLayer for each layer.
 * RenderLayer lists the layer's events, adds their voices into its buffer, then runs the filter,
 * the tanh drive and the echo in that order, so echoes repeat the driven sound and are not driven
 * again. The recipe's loop flag picks between wrapping at the end and cutting there. Filter
 * memory, noise generators and buffers are locals, so nothing carries over between calls; ToPcm16
 * is a separate last step.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace soundsynth {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kFadeIn = 0.001;   // seconds at the head of a one-shot sound
constexpr double kFadeOut = 0.01;   // seconds at its tail
constexpr int kFilterPasses = 3;    // rounds of a loop's filters, enough for them to settle

/// A small, fast, seeded generator: the same recipe always gives the same samples.
class Noise {
 public:
  explicit Noise(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  /// Uniform in -1..1.
  double Next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    uint64_t x = _state * 0x2545F4914F6CDD1Dull;
    // The top 53 bits divided by 2^52 give 0 up to but not including 2, so the result can be -1
    // but never 1.
    return static_cast<double>(x >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }

 private:
  uint64_t _state;
};

// One note or chord to sound. The frequencies start together and share the event's level; the
// release comes on top of the held time.
struct Event {
  double start = 0;  ///< seconds
  double held = 0;   ///< seconds before the release
  std::vector<double> frequencies;
};

/// The smoothing term that takes the corner off a saw's or square's jump (poly-BLEP).
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Oscillate(Wave wave, double phase, double dt, double duty, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Triangle: return 4.0 * std::fabs(phase - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * phase - 1.0 - Blep(phase, dt);
    case Wave::Square: {
      double s = phase < duty ? 1.0 : -1.0;
      // The rise is at phase 0 and the fall at phase == duty, so the second term shifts the phase
      // to put the fall at 0 and has the opposite sign.
      return s + Blep(phase, dt) - Blep(std::fmod(phase + 1.0 - duty, 1.0), dt);
    }
    case Wave::Noise: return noise.Next();
  }
  return 0.0;
}

// The release starts from the level reached when the note was let go, not from the sustain level.
// With an attack of 0.1 s and a hold of 0.05 s it falls from 0.5, which avoids a jump.
double EnvelopeAt(const Envelope& e, double t, double held) {
  auto before = [&](double u) {
    if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0;
    u -= e.attack;
    if (e.decay > 0 && u < e.decay) return e.sustain + (1.0 - e.sustain) * std::pow(1.0 - u / e.decay, e.curve);
    return static_cast<double>(e.sustain);
  };
  if (t < held) return before(t);
  if (e.release <= 0) return 0.0;
  double u = (t - held) / e.release;
  return u >= 1.0 ? 0.0 : before(held) * std::pow(1.0 - u, e.curve);
}

/// The nearest rate that fits a whole number of times (at least once) into `period` seconds.
double WholeCycles(double rate, double period) { return std::max(1.0, std::round(rate * period)) / period; }

/// Notes of a sequence, laid end to end and repeated to fill the sound.
std::vector<Event> SequenceEvents(const Recipe& recipe, const Layer& layer) {
  std::vector<std::vector<double>> steps;  // empty: rest; {-1}: hold
  std::istringstream in(layer.notes);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    if (token == "-") {
      steps.push_back({});
    } else if (token == "_") {
      steps.push_back({-1});
    } else if (token == "x") {
      steps.push_back({layer.pitch});
    } else {
      std::vector<double> chord;
      std::istringstream notes(token);
      std::string note;
      while (std::getline(notes, note, '+')) {
        float hz = 0;
        // Names that NoteFrequency rejects are dropped; a token with none left becomes an empty
        // step and so plays as a rest.
        if (NoteFrequency(note, hz)) chord.push_back(hz);
      }
      steps.push_back(chord);
    }
  }
  std::vector<Event> events;
  if (steps.empty()) return events;
  // The step is in beats: 0.5 at a tempo of 120 lasts 0.25 s.
  const double stepSeconds = layer.step * 60.0 / recipe.tempo;
  bool open = false;
  // A loop repeats its sequences to fill it; a one-shot plays each once.
  for (size_t k = 0;; ++k) {
    double t = static_cast<double>(k) * stepSeconds;
    // The small tolerance stops a step that rounding places just before the end from adding a
    // stray event.
    if (t >= recipe.length - 1e-9 || (!recipe.loop && k >= steps.size())) break;
    const auto& s = steps[k % steps.size()];
    if (s.size() == 1 && s[0] < 0) {
      // A hold lengthens the latest event, but only while a note is open; after a rest, or as the
      // very first step, it adds nothing.
      if (open && k > 0) events.back().held += stepSeconds;
      continue;
    }
    open = !s.empty();
    if (open) events.push_back({t, stepSeconds, s});
  }
  // The gate is applied after the holds are added, so it scales the whole tied note: two steps of
  // 0.25 s with a gate of 0.8 are held for 0.4 s.
  for (Event& e : events) e.held *= layer.gate;
  return events;
}

/// A second-order filter (the audio cookbook's), in transposed direct form.
class Biquad {
 public:
  // Replaces the coefficients but leaves _z1 and _z2 alone, so a sweep can retune the filter
  // mid-sound without a click from cleared memory. The cutoff is kept at or below 19845 Hz, under
  // half the sample rate.
  void Set(FilterType type, double cutoff, double q) {
    double w = kTau * std::clamp(cutoff, 10.0, 0.45 * kSampleRate) / kSampleRate;
    double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    switch (type) {
      case FilterType::Lowpass: _b0 = (1.0 - cw) / 2.0, _b1 = 1.0 - cw, _b2 = _b0; break;
      case FilterType::Highpass: _b0 = (1.0 + cw) / 2.0, _b1 = -(1.0 + cw), _b2 = _b0; break;
      case FilterType::Bandpass: _b0 = alpha, _b1 = 0, _b2 = -alpha; break;
      case FilterType::None: _b0 = a0, _b1 = 0, _b2 = 0; break;
    }
    _b0 /= a0, _b1 /= a0, _b2 /= a0;
    _a1 = -2.0 * cw / a0, _a2 = (1.0 - alpha) / a0;
  }
  double Process(double x) {
    double y = _b0 * x + _z1;
    _z1 = _b1 * x - _a1 * y + _z2;
    _z2 = _b2 * x - _a2 * y;
    return y;
  }

 private:
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0, _z1 = 0, _z2 = 0;
};

void ApplyFilter(const Recipe& recipe, const Layer& layer, double spanStart, double spanEnd, std::vector<double>& buffer) {
  const Filter& f = layer.filter;
  if (f.type == FilterType::None) return;
  Biquad bq;
  bq.Set(f.type, f.cutoff, f.q);
  if (recipe.loop) {
    // Round the circle until the filter has forgotten that it started: the last round is periodic.
    std::vector<double> input = buffer;
    for (int pass = 0; pass < kFilterPasses; ++pass)
      for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = bq.Process(input[i]);
    return;
  }
  const bool sweeps = f.cutoffTo > 0;
  const double span = std::max(spanEnd - spanStart, 1e-3);
  for (size_t i = 0; i < buffer.size(); ++i) {
    if (sweeps && i % 16 == 0) {
      double u = std::clamp((static_cast<double>(i) / kSampleRate - spanStart) / span, 0.0, 1.0);
      // The cutoff moves by equal ratios: from 200 to 3200 Hz it is at 800 halfway. It is
      // recomputed every 16 samples to save work.
      bq.Set(f.type, f.cutoff * std::pow(f.cutoffTo / f.cutoff, u), f.q);
    }
    buffer[i] = bq.Process(buffer[i]);
  }
}

void ApplyEcho(const Recipe& recipe, const Echo& echo, std::vector<double>& buffer) {
  if (echo.delay <= 0 || echo.mix <= 0) return;
  const auto n = static_cast<int64_t>(buffer.size());
  const auto d = std::max<int64_t>(1, std::llround(echo.delay * kSampleRate));
  std::vector<double> line = buffer;  // line[i] = x[i] + feedback * line[i - d]
  if (recipe.loop) {
    // Each round shrinks the remaining error by at least one factor of the feedback. For 0.5, 16.6
    // rounds up to 17, plus one makes 18 rounds; the count is capped at 40.
    int passes = echo.feedback > 0 ? std::min(40, static_cast<int>(std::ceil(std::log(1e-5) / std::log(echo.feedback))) + 1) : 1;
    for (int p = 0; p < passes; ++p)
      for (int64_t i = 0; i < n; ++i) line[i] = buffer[i] + echo.feedback * line[((i - d) % n + n) % n];
    // The double remainder is needed because % keeps the sign: with i = 2, d = 5 and n = 10, -3
    // becomes 7. It also copes with a delay longer than the loop.
    std::vector<double> out(buffer.size());
    for (int64_t i = 0; i < n; ++i) out[i] = buffer[i] + echo.mix * line[((i - d) % n + n) % n];
    buffer.swap(out);
    return;
  }
  // Must run forwards, since line[i - d] has to hold its own feedback already. The first d samples
  // have no echo and keep the copied input.
  for (int64_t i = d; i < n; ++i) line[i] = buffer[i] + echo.feedback * line[i - d];
  for (int64_t i = n - 1; i >= d; --i) buffer[i] += echo.mix * line[i - d];
}

std::vector<double> RenderLayer(const Recipe& recipe, const Layer& layer, size_t layerIndex, int64_t total) {
  std::vector<double> buffer(static_cast<size_t>(total), 0.0);
  const bool sequence = !layer.notes.empty();
  const bool throughout = recipe.loop && !sequence;  // sounds through the whole loop
  const double period = static_cast<double>(total) / kSampleRate;
  Envelope envelope = layer.hasEnvelope ? layer.envelope : Envelope{};
  // An attack or release would be heard at every turn of the loop, so the layer's own envelope is
  // dropped here.
  if (throughout) envelope = Envelope{0, 0, 1, 0, 1};

  std::vector<Event> events;
  if (sequence) {
    events = SequenceEvents(recipe, layer);
  } else if (throughout) {
    events.push_back({0, period, {layer.pitch}});
  } else {
    // A negative duration means "until the end", leaving room for the release: length 1, start 0.2
    // and release 0.3 give 0.5 s held.
    double held = layer.duration >= 0 ? layer.duration : recipe.length - layer.start - envelope.release;
    events.push_back({layer.start, std::max(held, 0.0), {layer.pitch}});
  }

  double vibratoRate = layer.vibrato.rate, tremoloRate = layer.tremolo.rate;
  if (throughout) {
    if (vibratoRate > 0) vibratoRate = WholeCycles(vibratoRate, period);
    if (tremoloRate > 0) tremoloRate = WholeCycles(tremoloRate, period);
  }
  // Depth is in semitones, measured upwards: 1 gives about 0.0595, and the frequency then swings
  // by that fraction both ways.
  const double vibratoDepth = std::pow(2.0, layer.vibrato.depth / 12.0) - 1.0;

  // The leading 0 keeps the undetuned voice, so two detune values make three voices for each
  // frequency.
  std::vector<double> cents = {0.0};
  cents.insert(cents.end(), layer.detune.begin(), layer.detune.end());
  double spanStart = 1e30, spanEnd = 0;

  for (size_t e = 0; e < events.size(); ++e) {
    const Event& ev = events[e];
    const double release = throughout ? 0.0 : envelope.release;
    auto length = static_cast<int64_t>(std::ceil((ev.held + release) * kSampleRate));
    const auto begin = static_cast<int64_t>(std::llround(ev.start * kSampleRate));
    // In a loop an event may run past the end and wrap, but for no more than one full turn. In a
    // one-shot it is cut at the end.
    length = recipe.loop ? std::min(length, total) : std::min(length, total - begin);
    if (length <= 0) continue;
    spanStart = std::min(spanStart, ev.start);
    spanEnd = std::max(spanEnd, ev.start + ev.held + release);
    // This cannot be zero, because events without length were skipped above.
    const double sweepTime = layer.sweepTime > 0 ? layer.sweepTime : ev.held + release;
    const size_t voices = ev.frequencies.size() * cents.size();
    const double share = 1.0 / static_cast<double>(voices);
    size_t voice = 0;
    for (double base : ev.frequencies) {
      for (double c : cents) {
        double from = base * std::pow(2.0, c / 1200.0);
        // Rounding comes after the detuning so that each voice closes on its own whole number of
        // cycles.
        if (throughout) from = WholeCycles(from, period);
        // The sweep is a ratio: pitch 220 with pitchTo 440 raises every note by an octave.
        const double to = layer.pitchTo > 0 ? from * layer.pitchTo / layer.pitch : from;
        // Layer, event and voice all enter the seed, so noise voices differ from each other yet
        // repeat from run to run.
        Noise noise(recipe.seed * 7919ull + layerIndex * 104729ull + e * 1299709ull + voice++);
        double phase = 0;
        for (int64_t i = 0; i < length; ++i) {
          const double t = static_cast<double>(i) / kSampleRate;
          double f = from;
          if (to != from) {
            double u = std::min(t / sweepTime, 1.0);
            f = layer.sweep == Sweep::Exponential ? from * std::pow(to / from, u) : from + (to - from) * u;
          }
          if (vibratoRate > 0) f *= 1.0 + vibratoDepth * std::sin(kTau * vibratoRate * t);
          const double dt = std::clamp(f / kSampleRate, 1e-9, 0.5);
          double s = Oscillate(layer.wave, phase, dt, layer.duty, noise);
          // Phase is accumulated rather than computed from t, so sweeps and vibrato bend the pitch
          // without breaking the wave.
          phase += dt;
          phase -= std::floor(phase);
          double amp = EnvelopeAt(envelope, t, ev.held);
          // Tremolo only lowers the level: a depth of 0.4 moves it between 1 and 0.6, starting at
          // 1.
          if (tremoloRate > 0) amp *= 1.0 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(kTau * tremoloRate * t));
          buffer[static_cast<size_t>((begin + i) % total)] += s * amp * share;
        }
      }
    }
  }

  ApplyFilter(recipe, layer, spanStart, spanEnd, buffer);
  if (layer.drive > 0) {
    // Dividing by tanh(drive) keeps an input of 1 at 1.
    const double norm = std::tanh(layer.drive);
    for (double& x : buffer) x = std::tanh(layer.drive * x) / norm;
  }
  ApplyEcho(recipe, layer.echo, buffer);
  return buffer;
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
  // At least one sample, since RenderLayer takes remainders by total and divides by the period.
  const auto total = std::max<int64_t>(1, std::llround(recipe.length * kSampleRate));
  std::vector<double> mix(static_cast<size_t>(total), 0.0);
  for (size_t l = 0; l < recipe.layers.size(); ++l) {
    std::vector<double> layer = RenderLayer(recipe, recipe.layers[l], l, total);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += recipe.layers[l].gain * layer[i];
  }
  double peak = 0;
  for (double x : mix) peak = std::max(peak, std::fabs(x));
  // The peak is in decibels: -6 scales the loudest sample to about 0.501. Layer gains therefore
  // matter only relative to each other. A silent mix gets 0 instead of a division by zero.
  const double scale = peak > 0 ? std::pow(10.0, recipe.peak / 20.0) / peak : 0.0;
  std::vector<float> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * scale);
  if (!recipe.loop) {
    // A one-shot starts and ends at rest, whatever its layers do.
    const auto in = std::min<int64_t>(total, std::llround(kFadeIn * kSampleRate));
    const auto outLength = std::min<int64_t>(total, std::llround(kFadeOut * kSampleRate));
    for (int64_t i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / in;
    for (int64_t i = 0; i < outLength; ++i)
      out[total - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kTau * 0.5 * i / outLength));
  }
  return out;
}

// Clamping comes before the conversion because a peak above 0 dB would not fit 16 bits. The scale
// is symmetric: -1 becomes -32767.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace soundsynth
