// zavtool import FILE OUT: a course of KTouch written as a course file of this tutor, with a
// report of what did not come over.
#include <fstream>

#include "core/base/textfile.h"
#include "core/import/ktouch_import.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

// The lesson title, then the line when it is non-zero, then the message for the kind;
// kTitleShortened and any other value fall through to the last return.
std::string NoteText(const CImportNote& note) {
    std::string text = "lección «" + note.lesson + "»";
    if (note.line) text += ", línea " + std::to_string(note.line);
    switch (note.kind) {
        case CImportNote::Kind::kLineLeftOut:
            return text + ": " + note.character + " no existe en Windows-1252; línea omitida";
        case CImportNote::Kind::kTitleMarked:
            return text + ": " + note.character +
                   " no existe en Windows-1252; queda «?» en el título";
        case CImportNote::Kind::kCharacterDropped:
            return text + ": " + note.character +
                   " no se escribe con ninguna tecla; carácter omitido";
        case CImportNote::Kind::kTitleShortened:
            break;
    }
    return text + ": título acortado para que quepa en la ventana";
}

}  // namespace

int RunImport(Args args) {
    // Both the input and the output must be given and non-empty.
    if (args.size() != 2 || args[0].empty() || args[1].empty())
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "uso: zavtool import ARCHIVO.xml SALIDA")));
    const std::string& in = args[0];
    const std::string& out = args[1];
    const FileBytes xml = ReadFileBytes(in);
    // kTextFileLimit >> 20 gives whole megabytes, rounded down: a limit of 4194304 bytes prints
    // "4".
    if (xml.error == FileError::TooLarge)
        return Fail(
            Tr(QT_TRANSLATE_NOOP("zavtool", "%1 es demasiado grande: un curso no pasa de %2 MB"),
               {in, std::to_string(kTextFileLimit >> 20)}));
    if (!xml.Ok()) return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "no se puede leer %1"), {in}));
    const CImportedCourse course = ImportKTouchCourse(xml.bytes);
    // A non-empty error string means nothing was imported.
    if (!course.error.empty()) return Fail(in + ": " + course.error);

    // A course already there may be a teacher's work: it is never overwritten.
    std::error_code error;
    // If existence cannot be determined, the output is refused as though it existed.
    if (std::filesystem::exists(out, error) || error)
        return Fail(out + " ya existe; elija otro nombre");
    {
        // Binary mode writes the course text byte for byte, with no newline translation.
        std::ofstream file(out, std::ios::binary);
        file << course.text;
        if (!file.flush()) {
            // A partial file is removed; the result of removing it is not checked.
            std::filesystem::remove(out, error);
            return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "no se puede escribir %1"), {out}));
        }
    }
    Say("«" + course.title + "»: " + std::to_string(course.lessons) + " lecciones, " +
        std::to_string(course.exercises) + " ejercicios en " + out + "\n");
    // The notes follow the summary, one per line.
    for (const CImportNote& note : course.notes) Say(NoteText(note) + "\n");
    return 0;
}

}  // namespace zav::tool
