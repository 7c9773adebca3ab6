/*
 * For each section, counts in how many of its exercises each character appears, and marks the
 * characters of its first exercise. A character not yet known becomes new when it is in the first
 * exercise or in two exercises. Known characters carry over to later sections.
 */
#include "core/course/course_keys.h"

#include <array>

#include "core/course/course.h"

namespace zav {

std::vector<std::string> SectionNewKeys(const CCourse& course) {
    std::vector<std::string> sections;
    std::array<bool, 256> known{};
    known[static_cast<unsigned char>(' ')] = true;
    for (int s = 0; s < course.SectionCount(); ++s) {
        const int first = course.SectionStart(s);
        // For the last section, s+1 reaches the closing entry, which is the exercise count.
        const int end = course.SectionStart(s + 1);
        std::array<int, 256> lines{};  // exercises of the section that use each character
        for (int e = first; e < end; ++e) {
            std::array<bool, 256> seen{};
            for (unsigned char c : course.ExerciseLine(e)) seen[c] = true;
            for (int c = 0; c < 256; ++c) lines[c] += seen[c] ? 1 : 0;
        }
        std::array<bool, 256> opening{};
        if (end > first)
            for (unsigned char c : course.ExerciseLine(first)) opening[c] = true;
        std::string keys;
        for (int e = first; e < end; ++e) {
            for (unsigned char c : course.ExerciseLine(e)) {
                // For example, with exercises "ab" and "ac", the keys are "ab". The c appears only
                // once and not in the first exercise.
                if (known[c] || (lines[c] < 2 && !opening[c])) continue;
                known[c] = true;
                keys += static_cast<char>(c);
            }
        }
        sections.push_back(keys);
    }
    return sections;
}

}  // namespace zav
