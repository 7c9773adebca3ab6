#pragma once
// Numbers as text with a decimal point whatever the program's locale: printf would follow the
// C library's locale, which a Qt program takes from the user ("12,34" in Spanish), while the
// figures on screen and in the files the programs write always have a point.
#include <string>

namespace zav {

// printf's "%W.Pf" in the "C" locale: `value` with `precision` decimals, rounded from its exact
// binary value as printf rounds it, with blanks before it up to `width` characters.
std::string FormatFixed(double value, int width, int precision);

// printf's "%.Pg" in the "C" locale: `precision` significant digits, in fixed or exponent
// notation as printf chooses, trailing zeros dropped.
std::string FormatGeneral(double value, int precision);

}  // namespace zav
