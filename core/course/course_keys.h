#pragma once
// The keys each section of a course brings in. A character belongs to the first section that
// has it in its first exercise or in two of its exercises: a word that merely passes through does
// not introduce its letters. The space belongs to no section.
#include <string>
#include <vector>

namespace zav {

class CCourse;

// One string per section, in section order: the characters (Windows-1252) that the section
// brings in, in the order the section first uses them; empty for a section that brings none.
std::vector<std::string> SectionNewKeys(const CCourse& course);

}  // namespace zav
