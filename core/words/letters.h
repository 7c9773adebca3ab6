#pragma once
// Letters of Windows-1252, the core's text: which bytes are letters, their two cases, and the
// plain letter under an accent, as the word source and the adaptive practice need them.

namespace zav {

// A-Z, a-z, the accented and other letters of 0xC0..0xFF (not × and ÷), and Š Œ Ž š œ ž Ÿ.
bool IsLetterCp1252(unsigned char c);
// The other case of a letter; any other byte stays as it is. ß and ÿ have no capital here.
unsigned char LowerCp1252(unsigned char c);
unsigned char UpperCp1252(unsigned char c);
// The letter without its accent, diaeresis or ring, in the same case: á → a, Ü → U. Ñ and Ç
// stay: they are keys of their own on a Spanish keyboard. Any other byte stays as it is.
unsigned char PlainLetterCp1252(unsigned char c);
// The dead key that puts the mark of `c` on its plain letter: ´ for á, ¨ for ü, ` for à, ^ for
// â, ~ for ã; 0 for a byte without one.
unsigned char DeadKeyOfCp1252(unsigned char c);

}  // namespace zav
