#pragma once
// Dates of the tests as the learner's clock shows them.
#include <ctime>
#include <string>

namespace zav {

// The local calendar time of `time`.
std::tm LocalParts(std::time_t time);
// `time` in local time, formatted with strftime's `format`.
std::string LocalTimeText(std::time_t time, const char* format);

}  // namespace zav
