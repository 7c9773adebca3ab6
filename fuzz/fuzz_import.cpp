// A course of KTouch: whatever the file, the import refuses it with a reason and writes nothing,
// or writes a course that checks clean and reads back with the lessons and exercises it counted.
#include "core/base/text_encoding.h"
#include "core/course/course.h"
#include "core/course/course_check.h"
#include "core/import/ktouch_import.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const zav::CImportedCourse course = zav::ImportKTouchCourse(zav::fuzz::Bytes(data, size));
    if (!course.error.empty()) {
        ZAV_CHECK(course.text.empty() && course.notes.empty());
        return 0;
    }
    ZAV_CHECK(course.exercises > 0);
    ZAV_CHECK(zav::CheckStatus(zav::CheckCourse(course.text)) == 0);
    zav::CCourse loaded;
    ZAV_CHECK(loaded.LoadBytes(course.text, "importado"));
    ZAV_CHECK(loaded.SectionCount() == course.lessons);
    ZAV_CHECK(loaded.ExerciseCount() == course.exercises);
    // The check lets through the five codes that Windows-1252 leaves undefined; no key types them.
    for (int e = 0; e < loaded.ExerciseCount(); ++e)
        for (const unsigned char c : loaded.ExerciseLine(e))
            ZAV_CHECK(c < 0x80 || c >= 0xa0 || zav::UnicodeOfCp1252(c) != c);
    return 0;
}
