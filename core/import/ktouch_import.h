#pragma once
// Courses of KTouch, another typing tutor, turned into course files of this tutor. KTouch keeps
// a course as XML: a course with a title and lessons, each lesson with a title and its text
// lines (older files: a lecture with levels, each with a comment and lines).
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// Something of the other course that did not come over as it stood.
struct CImportNote {
    enum class Kind {
        kLineLeftOut,       // a character that Windows-1252 lacks: the line is left out
        kTitleMarked,       // such a character in a title: '?' stands in its place
        kCharacterDropped,  // a control character that no key types, left out of the line
        kTitleShortened,    // a title too long for the exercise's caption, cut at a blank
    };
    Kind kind = Kind::kLineLeftOut;
    std::string lesson;     // the lesson's title as imported, UTF-8
    int line = 0;           // 1-based line of the lesson's text; 0 for the title
    std::string character;  // the character, as "«ő» (U+0151)" or "U+007F"; empty for a cut

    bool operator==(const CImportNote&) const = default;
};

struct CImportedCourse {
    std::string error;  // UTF-8; when not empty nothing was imported
    std::string title;  // the course's title, UTF-8
    std::string text;   // the course file: one section per lesson, one exercise per line
    int lessons = 0;
    int exercises = 0;
    std::vector<CImportNote> notes;
};

// The course file always reads back as written and checks without a warning: lines longer than
// fit the window are split at blanks, tabs and line ends become blanks, other control
// characters are left out, lines with a character that Windows-1252 lacks are left out, and
// titles are cut to fit the caption. Text that is not UTF-8 is refused, with where it is.
CImportedCourse ImportKTouchCourse(std::string_view xml);

}  // namespace zav
