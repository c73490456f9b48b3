#pragma once
// Numbers as text wherever text is stored or hashed, the same in every locale. Floats are written
// in the shortest digits that read back to the same float, with "." and never an exponent
// ("100000000000000000000", "0.00001"; "NaN", "Infinity", "-Infinity"); integers as plain digits.
// ParseFloat reads saved text as it always was read: every "," becomes "." (a decimal comma from
// another device), then the en-US rules apply (white space and one sign at either end, "," thousands
// separators before the one "." point, a "$" at either end), and text that does not parse gives 0.
// An exponent ("1E-05") is accepted too, since a value written that way must not read back as 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::NumberText {

std::string Format(float value);
std::string Format(double value);
std::string Format(int32_t value);
std::string Format(int64_t value);

/// The en-US rules above without the "," to "." step, so "1,234.5" reads as 1234.5; false when
/// the text does not parse (then `out` is untouched). Values beyond the type's range read as an
/// infinity, values below its smallest step as zero; "NaN" and "Infinity" (any case, with a sign)
/// read as themselves.
bool TryParseEnUs(std::string_view text, double& out);
bool TryParseEnUs(std::string_view text, float& out);

/// "," becomes ".", then the en-US rules; 0 when the text does not parse.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Whole numbers: white space at either end and a leading sign, then decimal digits; false on
/// anything else or when the value does not fit (then `out` is untouched).
bool TryParseInt(std::string_view text, int64_t& out);
bool TryParseInt(std::string_view text, int32_t& out);

}  // namespace engine::NumberText
