#include "engine/base/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine::NumberText {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

/// A number taken apart: its sign, its digits (leading zeros dropped) and the power of ten that
/// the last digit stands for.
struct Decimal {
  bool negative = false;
  std::string digits;
  int64_t exponent = 0;
};

bool Scan(std::string_view s, Decimal& d) {
  size_t p = 0;
  const size_t n = s.size();
  bool sign = false, currency = false;
  auto takeSign = [&](char c) {
    if (sign || (c != '+' && c != '-')) return false;
    sign = true;
    d.negative = c == '-';
    return true;
  };
  auto takeCurrency = [&](char c) {
    if (currency || c != '$') return false;
    currency = true;
    return true;
  };

  // Leading: white space, one sign and one currency symbol in any order; white space may follow
  // the sign only once a currency symbol has been seen ("-$ 5", but not "- 5").
  while (p < n) {
    char c = s[p];
    if (IsWhite(c) && !(sign && !currency)) {
      ++p;
    } else if (takeSign(c) || takeCurrency(c)) {
      ++p;
    } else {
      break;
    }
  }

  // Digits, thousands separators after the first digit and before the point, one decimal point.
  bool anyDigit = false, point = false;
  int64_t fraction = 0;
  while (p < n) {
    char c = s[p];
    if (IsDigit(c)) {
      anyDigit = true;
      if (!(d.digits.empty() && c == '0')) d.digits.push_back(c);
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == ',' && anyDigit && !point) {
    } else {
      break;
    }
    ++p;
  }
  if (!anyDigit) return false;
  d.exponent = -fraction;

  // An exponent: "e" or "E", an optional sign, at least one digit. Without digits the "e" is left
  // in place and the text fails below.
  if (p < n && (s[p] == 'e' || s[p] == 'E')) {
    size_t q = p + 1;
    bool negativeExponent = false;
    if (q < n && (s[q] == '+' || s[q] == '-')) negativeExponent = s[q++] == '-';
    if (q < n && IsDigit(s[q])) {
      int64_t e = 0;
      while (q < n && IsDigit(s[q])) {
        if (e < 1'000'000) e = e * 10 + (s[q] - '0');
        ++q;
      }
      d.exponent += negativeExponent ? -e : e;
      p = q;
    }
  }

  // Trailing: white space, and the sign and currency symbol if they did not lead.
  while (p < n) {
    char c = s[p];
    if (IsWhite(c) || takeSign(c) || takeCurrency(c)) ++p;
    else break;
  }
  return p == n;
}

template <class F>
bool Special(std::string_view text, F& out) {
  std::string_view t = Trim(text);
  if (EqualsIgnoreCase(t, "Infinity") || EqualsIgnoreCase(t, "+Infinity")) {
    out = std::numeric_limits<F>::infinity();
  } else if (EqualsIgnoreCase(t, "-Infinity")) {
    out = -std::numeric_limits<F>::infinity();
  } else if (EqualsIgnoreCase(t, "NaN") || EqualsIgnoreCase(t, "+NaN") || EqualsIgnoreCase(t, "-NaN")) {
    out = std::numeric_limits<F>::quiet_NaN();
  } else {
    return false;
  }
  return true;
}

template <class F>
bool ParseEnUs(std::string_view text, F& out) {
  Decimal d;
  if (!Scan(text, d)) return Special(text, out);
  F v = 0;
  if (!d.digits.empty()) {
    // Far outside the type's range the answer is known without building the text.
    int64_t magnitude = static_cast<int64_t>(d.digits.size()) + d.exponent;  // digits before the point
    if (magnitude > 400) {
      v = std::numeric_limits<F>::infinity();
    } else if (magnitude < -400) {
      v = 0;
    } else {
      std::string canonical = d.digits + "e" + std::to_string(d.exponent);
      auto r = std::from_chars(canonical.data(), canonical.data() + canonical.size(), v);
      if (r.ec == std::errc::result_out_of_range) v = magnitude > 0 ? std::numeric_limits<F>::infinity() : F(0);
      else if (r.ec != std::errc()) return false;
    }
  }
  out = d.negative ? -v : v;
  return true;
}

std::string WithCommasAsPoints(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

/// The shortest digits that read back to `value`, laid out without an exponent: "1e+20" becomes
/// "100000000000000000000" and "1e-05" becomes "0.00001".
template <class F>
std::string FormatFloating(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
  std::string out;
  if (sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
  if (digits == "0") return out + "0";
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    out += digits;
    out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent) + 1);
    out += '.';
    out += digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return out;
}

template <class I>
bool ParseInteger(std::string_view text, I& out) {
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (!t.empty() && t.front() == '-') return false;
  }
  if (t.empty() || !(IsDigit(t.front()) || (t.front() == '-' && t.size() > 1 && IsDigit(t[1])))) return false;
  I v;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  out = v;
  return true;
}

}  // namespace

std::string Format(float value) { return FormatFloating(value); }
std::string Format(double value) { return FormatFloating(value); }
std::string Format(int32_t value) { return std::to_string(value); }
std::string Format(int64_t value) { return std::to_string(value); }

bool TryParseEnUs(std::string_view text, double& out) { return ParseEnUs(text, out); }
bool TryParseEnUs(std::string_view text, float& out) { return ParseEnUs(text, out); }

float ParseFloat(std::string_view text) {
  float v = 0;
  return ParseEnUs(WithCommasAsPoints(text), v) ? v : 0.0f;
}

double ParseDouble(std::string_view text) {
  double v = 0;
  return ParseEnUs(WithCommasAsPoints(text), v) ? v : 0.0;
}

bool TryParseInt(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool TryParseInt(std::string_view text, int32_t& out) { return ParseInteger(text, out); }

}  // namespace engine::NumberText
