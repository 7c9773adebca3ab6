#include "core/words/letters.h"

namespace zav {
namespace {

// The plain letter and the mark of each byte from 0xC0 (À) to 0xFF (ÿ); 0 where the byte is a
// letter without a mark, or not a letter.
constexpr char kPlain[] =
    "AAAAAA\0\0EEEEIIII\0\0OOOOO\0\0UUUUY\0\0aaaaaa\0\0eeeeiiii\0\0ooooo\0\0uuuuy\0y";
constexpr char kMark[] =
    "`\xb4^~\xa8\0\0\0`\xb4^\xa8`\xb4^\xa8\0\0`\xb4^~\xa8\0\0`\xb4^\xa8\xb4\0\0"
    "`\xb4^~\xa8\0\0\0`\xb4^\xa8`\xb4^\xa8\0\0`\xb4^~\xa8\0\0`\xb4^\xa8\xb4\0\xa8";

}  // namespace

bool IsLetterCp1252(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
        case 0x9F:  // Ÿ
            return true;
        default:
            return false;
    }
}

unsigned char LowerCp1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

unsigned char UpperCp1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
    if (c == 0xFF) return 0x9F;
    return c;
}

unsigned char PlainLetterCp1252(unsigned char c) {
    if (c < 0xC0) return c;
    const char plain = kPlain[c - 0xC0];
    return plain != '\0' ? static_cast<unsigned char>(plain) : c;
}

unsigned char DeadKeyOfCp1252(unsigned char c) {
    if (c < 0xC0) return 0;
    return static_cast<unsigned char>(kMark[c - 0xC0]);
}

}  // namespace zav
