#include "core/import/ktouch_import.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>

#include "core/base/text_encoding.h"
#include "core/base/textfile.h"
#include "core/course/course_check.h"

namespace zav {
namespace {

// Exercises and titles fit the tutor's window.
constexpr std::size_t kWidth = kFittingLine;
constexpr auto npos = std::string_view::npos;

std::string Hex(const char* format, unsigned value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Text of the other course as Windows-1252 that keys can type.
struct CTypable {
    std::string text;        // without blanks at its ends
    std::string unmappable;  // the first character that Windows-1252 lacks, '?' in `text`
    std::string dropped;     // the first control character left out
    bool valid = true;       // false, with no text, when the bytes are not UTF-8
};

// Line ends, tabs and the other C0 controls become blanks (a leading tab would make a section
// line); DEL and the C1 controls, which no key types, are left out.
CTypable Typable(std::string_view utf8) {
    CTypable out;
    out.text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = NextUtf8(utf8, pos);
        if (c.length == 0) {
            out.text.clear();
            out.valid = false;
            return out;
        }
        const std::string_view character = utf8.substr(pos, c.length);
        pos += c.length;
        if (c.code < ' ') {
            out.text.push_back(' ');
        } else if (c.code >= 0x7f && c.code < 0xa0) {
            if (out.dropped.empty()) out.dropped = Hex("U+%04X", c.code);
        } else if (const int code = Cp1252OfUnicode(c.code); code >= 0) {
            out.text.push_back(static_cast<char>(code));
        } else {
            if (out.unmappable.empty())
                out.unmappable = DescribeUnmappable({0, std::string(character), c.code});
            out.text.push_back('?');
        }
    }
    const auto last = out.text.find_last_not_of(' ');
    out.text.erase(last == npos ? 0 : last + 1);
    out.text.erase(0, out.text.find_first_not_of(' '));
    return out;
}

// The start of `text`, which begins with no blank, that fits `width`: up to the last blank that
// keeps it within, or `width` characters of a longer word; without blanks at its end.
std::string_view FirstPiece(std::string_view text, std::size_t width) {
    if (text.size() > width) {
        const auto blank = text.rfind(' ', width);
        text = text.substr(0, blank != npos && blank > 0 ? blank : width);
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class CCourseWriter {
  public:
    explicit CCourseWriter(CImportedCourse& course) : course_(course) {}

    // False, with the course's error set, when the lesson holds text that is not UTF-8.
    bool Lesson(std::string_view title, std::string_view text) {
        ++course_.lessons;
        if (!Title(title)) return false;
        int number = 0;
        for (std::size_t pos = 0; pos <= text.size();) {
            const auto lf = std::min(text.find('\n', pos), text.size());
            if (!Line(++number, text.substr(pos, lf - pos))) return false;
            pos = lf + 1;
        }
        return true;
    }

  private:
    bool Title(std::string_view raw) {
        const CTypable title = Typable(raw);
        if (!title.valid) return Invalid(0);
        std::string name(FirstPiece(title.text, kWidth));
        if (name.empty()) name = "Lecci\xf3n " + std::to_string(course_.lessons);
        lesson_ = Utf8FromCp1252(name);
        if (!title.unmappable.empty()) Note(CImportNote::Kind::kTitleMarked, 0, title.unmappable);
        if (name.size() < title.text.size()) Note(CImportNote::Kind::kTitleShortened, 0, {});
        course_.text.append(1, '\t').append(name).push_back('\n');
        return true;
    }

    bool Line(int number, std::string_view raw) {
        const CTypable line = Typable(raw);
        if (!line.valid) return Invalid(number);
        if (!line.unmappable.empty()) {
            Note(CImportNote::Kind::kLineLeftOut, number, line.unmappable);
            return true;
        }
        if (!line.dropped.empty()) Note(CImportNote::Kind::kCharacterDropped, number, line.dropped);
        for (std::string_view rest = line.text; !rest.empty();) {
            const std::string_view piece = FirstPiece(rest, kWidth);
            course_.text.append(piece).push_back('\n');
            ++course_.exercises;
            rest.remove_prefix(piece.size());
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        }
        return true;
    }

    void Note(CImportNote::Kind kind, int line, std::string character) {
        course_.notes.push_back({kind, lesson_, line, std::move(character)});
    }

    // Only a character reference or UTF-32 beyond Unicode gets here: the file itself was UTF-8.
    bool Invalid(int line) {
        course_.error = "la lección " + std::to_string(course_.lessons) +
                        (line ? ", línea " + std::to_string(line) : " (el título)") +
                        ", tiene un carácter que no es Unicode";
        return false;
    }

    CImportedCourse& course_;
    std::string lesson_;  // UTF-8
};

// A file that declares Latin-1 is read as Windows-1252, which differs only where Latin-1 has
// control characters, as browsers do; pugixml tells UTF-8 and UTF-16 by themselves.
bool DeclaresWindows1252(std::string_view xml) {
    if (!xml.starts_with("<?xml")) return false;
    std::string head(xml.substr(0, std::min<std::size_t>(xml.find("?>"), 200)));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    const auto quote = head.find_first_of("\"'", std::min(head.find("encoding"), head.size()));
    if (quote == npos) return false;
    const std::string name = head.substr(quote + 1, head.find(head[quote], quote + 1) - quote - 1);
    for (const char* latin :
         {"iso-8859-1", "iso8859-1", "latin1", "latin-1", "l1", "windows-1252", "cp1252"})
        if (name == latin) return true;
    return false;
}

std::string TitleText(std::string_view utf8) {
    return Utf8FromCp1252(FirstPiece(Typable(utf8).text, kWidth));
}

}  // namespace

CImportedCourse ImportKTouchCourse(std::string_view xml) {
    CImportedCourse course;
    const std::string utf8 = DeclaresWindows1252(xml) ? Utf8FromCp1252(xml) : std::string();
    if (!utf8.empty()) xml = utf8;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default,
                        utf8.empty() ? pugi::encoding_auto : pugi::encoding_utf8);
    if (!parsed) {
        course.error = std::string("no es un XML válido (") + parsed.description() + ", byte " +
                       std::to_string(parsed.offset) + ")";
        return course;
    }
    // pugixml passes UTF-8 through as it is: bytes of another encoding would come over as
    // mojibake.
    if (const auto bad = parsed.encoding == pugi::encoding_utf8 ? FirstNonUtf8(xml) : npos;
        bad != npos) {
        const auto line = 1 + std::count(xml.begin(), xml.begin() + bad, '\n');
        course.error = "no está en UTF-8: la línea " + std::to_string(line) + " tiene el byte " +
                       Hex("0x%02X", static_cast<unsigned char>(xml[bad])) + " (byte " +
                       std::to_string(bad) + " del archivo); guárdelo en UTF-8";
        return course;
    }
    CCourseWriter writer(course);
    bool written = true;
    if (const pugi::xml_node root = doc.child("course")) {
        course.title = TitleText(root.child_value("title"));
        for (pugi::xml_node lesson : root.child("lessons").children("lesson")) {
            written = writer.Lesson(lesson.child_value("title"), lesson.child("text").text().get());
            if (!written) break;
        }
    } else if (const pugi::xml_node lecture = doc.child("KTouchLecture")) {
        course.title = TitleText(lecture.child_value("Title"));
        for (pugi::xml_node level : lecture.child("Levels").children("Level")) {
            std::string lines;
            for (pugi::xml_node line : level.children("Line"))
                lines.append(line.text().get()).push_back('\n');
            written = writer.Lesson(level.child_value("LevelComment"), lines);
            if (!written) break;
        }
    } else {
        course.error = "no es un curso de KTouch (falta el elemento <course>)";
        return course;
    }
    if (written && course.exercises == 0)
        course.error = "el curso no tiene ninguna línea de texto que se pueda importar";
    if (!course.error.empty()) {
        course.text.clear();
        course.notes.clear();
        return course;
    }
    // Windows-1252 that happens to be valid UTF-8 would be read back as UTF-8: it is written as
    // UTF-8, with the mark that says so.
    if (IsUtf8Text(course.text)) course.text = "\xEF\xBB\xBF" + Utf8FromCp1252(course.text);
    return course;
}

}  // namespace zav
