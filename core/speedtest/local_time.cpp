/*
 * Turns a time_t into local calendar parts, and into text through strftime.
 */
#include "core/speedtest/local_time.h"

namespace zav {

std::tm LocalParts(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

std::string LocalTimeText(std::time_t time, const char* format) {
    const std::tm parts = LocalParts(time);
    char text[64];
    // If the result does not fit in 64 bytes, strftime returns 0 and the text is empty.
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

}  // namespace zav
