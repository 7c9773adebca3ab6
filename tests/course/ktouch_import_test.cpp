// Courses of KTouch, written here in its XML format, come over as sections and exercises in
// Windows-1252, with what could not come over reported by lesson and line; whatever the file,
// the course written reads back as meant and checks clean, or nothing is written and the
// error says why.
#include "core/import/ktouch_import.h"

#include <gtest/gtest.h>

#include "core/course/course.h"
#include "core/course/course_check.h"

namespace zav {
namespace {

using Kind = CImportNote::Kind;

std::string Course(const std::string& title, const std::string& text) {
    return "<?xml version=\"1.0\"?>\n<course><title>T</title><lessons><lesson><title>" + title +
           "</title><text>" + text + "</text></lesson></lessons></course>";
}

// `count` words of five letters.
std::string Words(int count) {
    std::string words;
    for (int i = 0; i < count; ++i) words += (i ? " " : "") + std::string(5, 'a' + i % 26);
    return words;
}

TEST(KTouchImport, LessonsBecomeSectionsAndLinesExercises) {
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<course><id>{1}</id><title>Espa\xc3\xb1ol b\xc3\xa1sico</title>"
        "<keyboardLayout>es</keyboardLayout><lessons>"
        "<lesson><title>Fila gu\xc3\xad"
        "a</title><newCharacters>as</newCharacters>"
        "<text>asdf \xc3\xb1lkj  \n\tjkl\xc3\xb1 &amp; &lt;\n\n\xe2\x82\xac 5</text></lesson>"
        "<lesson><title></title><text>q\xc5\x91q\nfj</text></lesson>"
        "<lesson><title>Arr\xc5\x91w</title><text><![CDATA[<a>]]></text></lesson>"
        "</lessons></course>";
    const CImportedCourse course = ImportKTouchCourse(xml);
    ASSERT_EQ(course.error, "");
    EXPECT_EQ(course.title, "Espa\xc3\xb1ol b\xc3\xa1sico");
    EXPECT_EQ(course.text,
              "\tFila gu\xed"
              "a\nasdf \xf1lkj\njkl\xf1 & <\n\x80 5\n"
              "\tLecci\xf3n 2\nfj\n"
              "\tArr?w\n<a>\n");
    EXPECT_EQ(course.lessons, 3);
    EXPECT_EQ(course.exercises, 5);
    const std::vector<CImportNote> notes = {
        {Kind::kLineLeftOut, "Lecci\xc3\xb3n 2", 1, "\xc2\xab\xc5\x91\xc2\xbb (U+0151)"},
        {Kind::kTitleMarked, "Arr?w", 0, "\xc2\xab\xc5\x91\xc2\xbb (U+0151)"},
    };
    EXPECT_EQ(course.notes, notes);

    CCourse loaded;
    ASSERT_TRUE(loaded.LoadBytes(course.text, "importado"));
    EXPECT_EQ(loaded.SectionCount(), 3);
    EXPECT_EQ(loaded.ExerciseCount(), 5);
}

TEST(KTouchImport, OlderLecturesAndFaultyFiles) {
    // Latin-1 as Windows-1252, as browsers read it: 0x80 is the euro.
    const CImportedCourse lecture = ImportKTouchCourse(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><KTouchLecture><Title>Viejo</Title>"
        "<Levels><Level><LevelComment>Nivel \xf1</LevelComment><Line>fj \x80</Line>"
        "<Line>jf</Line></Level></Levels></KTouchLecture>");
    EXPECT_EQ(lecture.error, "");
    EXPECT_EQ(lecture.text, "\tNivel \xf1\nfj \x80\njf\n");

    for (const char* bad : {"", "<course><lessons>", "<html><body/></html>",
                            "<course><title>t</title><lessons><lesson><title>x</title>"
                            "<text>\xc5\x91</text></lesson></lessons></course>"}) {
        SCOPED_TRACE(bad);
        const CImportedCourse course = ImportKTouchCourse(bad);
        EXPECT_NE(course.error, "");
        EXPECT_EQ(course.text, "");
    }
}

// What the tutor would have misread: every course written checks clean and reads back with
// the exercises the import counted.
TEST(KTouchImport, WritesOnlyWhatTheTutorReadsAsMeant) {
    const std::string longWord(300, 'x');
    struct Case {
        const char* name;
        std::string xml;
        std::string text;  // the course written; empty when the error is expected
        std::vector<CImportNote> notes;
        std::string error;  // a part of the error
    };
    const std::string piece = longWord.substr(0, 60) + "\n";
    const Case cases[] = {
        {"title cut at a blank",
         Course(Words(60), "fj"),
         "\t" + Words(10) + "\nfj\n",
         {{Kind::kTitleShortened, Words(10), 0, ""}},
         ""},
        {"long line split at blanks",
         Course("A", Words(21)),
         "\tA\n" + Words(10) + "\n" + Words(20).substr(60) + "\n" + Words(21).substr(120) + "\n",
         {},
         ""},
        {"word longer than a line cut",
         Course("A", "fj " + longWord),
         "\tA\nfj\n" + piece + piece + piece + piece + piece,
         {},
         ""},
        {"DEL and C1 controls left out",
         Course("A",
                "a\x7f"
                "b\xc2\x85\n&#127;c&#x9D;"),
         "\tA\nab\nc\n",
         {{Kind::kCharacterDropped, "A", 1, "U+007F"}, {Kind::kCharacterDropped, "A", 2, "U+007F"}},
         ""},
        {"mojibake kept as typed",
         Course("A", "a\xc3\x83\xc2\xb1"),
         "\xEF\xBB\xBF\tA\na\xc3\x83\xc2\xb1\n",
         {},
         ""},
        {"Latin-1 taken for UTF-8",
         Course("A", "fj\na\xf1o"),
         "",
         {},
         "la línea 3 tiene el byte 0xF1"},
        {"reference to a surrogate", Course("A", "fj\n&#xD800;"), "", {}, "lección 1, línea 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CImportedCourse course = ImportKTouchCourse(c.xml);
        EXPECT_EQ(course.text, c.text);
        EXPECT_EQ(course.notes, c.notes);
        if (!c.error.empty()) {
            EXPECT_NE(course.error.find(c.error), std::string::npos) << course.error;
            continue;
        }
        ASSERT_EQ(course.error, "");
        EXPECT_EQ(CheckStatus(CheckCourse(course.text)), 0);
        CCourse loaded;
        ASSERT_TRUE(loaded.LoadBytes(course.text, "importado"));
        EXPECT_EQ(loaded.ExerciseCount(), course.exercises);
    }
}

}  // namespace
}  // namespace zav
