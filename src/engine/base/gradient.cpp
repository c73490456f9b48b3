/*
 * Evaluates a colour gradient from two independent key lists, one for colour and one for alpha,
 * and reads such keys from text. SetKeys and AfterRead sort both lists by time, which the binary
 * search in EvaluateKeys relies on. Evaluate runs that template once per list, and the alpha
 * list's result replaces the alpha that came with the colour. The text readers fill a local key
 * and copy it out only when the whole text is valid.
 */
#include "engine/base/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/base/number_text.h"

namespace engine {

namespace {

/// Splits "a b" (spaces, tabs or one comma between) into two words.
bool TwoWords(std::string_view text, std::string_view& first, std::string_view& second) {
  // Any run of separators makes one gap, and those at either end are skipped: " 0.5,  x " gives
  // "0.5" and "x".
  auto isSep = [](char c) { return c == ' ' || c == '\t' || c == ','; };
  size_t p = 0;
  while (p < text.size() && isSep(text[p])) ++p;
  size_t e = p;
  while (e < text.size() && !isSep(text[e])) ++e;
  first = text.substr(p, e - p);
  p = e;
  while (p < text.size() && isSep(text[p])) ++p;
  e = p;
  while (e < text.size() && !isSep(text[e])) ++e;
  second = text.substr(p, e - p);
  while (e < text.size() && isSep(text[e])) ++e;
  // A third word leaves `e` short of the end and fails the text. The two views may be set even
  // then.
  return !first.empty() && !second.empty() && e == text.size();
}

bool FiniteNumber(std::string_view word, float& out) {
  float v;
  // Besides being useless as a position, a NaN time would break the ordering that the sort needs.
  if (!NumberText::TryParseEnUs(word, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

/// Evaluates one list of keys: `get` gives a key's value, `lerp` mixes two values.
template <class Key, class V, class Get, class Mix>
V EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, V none, Get get, Mix mix) {
  // An empty list gives the neutral value: white for colour, 1 for alpha.
  if (keys.empty()) return none;
  // NaN takes the first value. With the next test this leaves a time strictly between the end
  // keys, so the search finds a key that has a left neighbour.
  if (std::isnan(time) || time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  auto right = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
  // Fixed mode shows the key to the right: with keys at 0 and 1, time 0.25 gives the second key's
  // value. An exact hit needs no mixing in either mode.
  if (mode == GradientMode::Fixed || right->time == time) return get(*right);
  const Key& left = *(right - 1);
  float span = right->time - left.time;
  // The weight is the share of the gap already covered: keys at 0.2 and 0.6 and time 0.3 give
  // 0.25.
  return mix(get(left), get(*right), span > 0 ? (time - left.time) / span : 1.0f);
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stability matters for keys of equal time: the first ends the blend before them and the last
  // starts the blend after, which makes a hard edge.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

void GradientColorKey::Describe(Fields<GradientColorKey>& f) {
  f.Edit("time", &GradientColorKey::time).Edit("color", &GradientColorKey::color);
}

bool GradientColorKey::FromText(std::string_view text, GradientColorKey& out) {
  std::string_view t, c;
  GradientColorKey k;
  // Tested left to right, so the words are parsed only after the split has succeeded.
  if (!TwoWords(text, t, c) || !FiniteNumber(t, k.time) || !ColorFromHex(c, k.color)) return false;
  out = k;
  return true;
}

void GradientAlphaKey::Describe(Fields<GradientAlphaKey>& f) {
  f.Edit("time", &GradientAlphaKey::time).Edit("alpha", &GradientAlphaKey::alpha);
}

bool GradientAlphaKey::FromText(std::string_view text, GradientAlphaKey& out) {
  std::string_view t, a;
  GradientAlphaKey k;
  if (!TwoWords(text, t, a) || !FiniteNumber(t, k.time) || !FiniteNumber(a, k.alpha)) return false;
  out = k;
  return true;
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, GradientMode m)
    : mode(m) {
  // Going through SetKeys sorts the lists, so the constructor takes keys in any order.
  SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  _colorKeys = std::move(colors);
  _alphaKeys = std::move(alphas);
  AfterRead();
}

void Gradient::Describe(Fields<Gradient>& f) {
  Enums::Register<GradientMode>({{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
  f.Edit("colorKeys", &Gradient::_colorKeys).Edit("alphaKeys", &Gradient::_alphaKeys).Edit("mode", &Gradient::mode);
}

void Gradient::AfterRead() {
  SortByTime(_colorKeys);
  SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color c = EvaluateKeys(
      _colorKeys, time, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
      [](const Color& a, const Color& b, float t) { return a + (b - a) * t; });
  // Both lists share `mode`, but their keys need not line up in time or number.
  c.a = EvaluateKeys(
      _alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return a + (b - a) * t; });
  return c;
}

}  // namespace engine
