#pragma once
// How the scripted driver reads numbers from a script and writes them back.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace driver {

// A whole number with an optional sign: "12", "-3", "+4"; nothing else ("1.0", "0x10", "").
bool ParseWhole(std::string_view text, int& out);
// A finite decimal number: "0.5", "-2", "1e-3"; no hex, no inf or nan.
bool ParseNumber(std::string_view text, double& out);

// A number as the game shows it: six significant digits, no trailing zeros ("0", "0.5", "305").
std::string FormatNumber(double v);
// A limit in a message: whole numbers in full ("1000000", not "1e+06"), others as FormatNumber.
std::string FormatBound(double v);
// Rounded to 3 decimals, trailing zeros dropped, never "-0" ("10", "2.5", "-0.125").
std::string FormatRounded(double v);
// Three rounded numbers separated by blanks: "10 2 30".
std::string FormatTriple(const engine::Vec3& v);
// Euler degrees in [0, 360) as three rounded numbers; 359.9999 reads as 0.
std::string FormatAngles(const engine::Vec3& degrees);

// Text in double quotes, with \" \\ and \n escaped, so that it stays on one line
// and reads back through the word splitter.
std::string Quote(std::string_view text);

// Whether a printed value matches the value a script expects: word by word, the
// same text, or both numbers of equal value ("1" matches "1.0").
bool ValuesMatch(std::string_view got, std::string_view expected);

}  // namespace driver
