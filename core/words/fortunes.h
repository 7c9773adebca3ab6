#pragma once
// The corpus of Spanish text behind word frequencies and prose: a folder of fortune files
// (Debian's fortunes-es), quotes separated by lines of "%", most of them signed on a last line
// "-- Author". The quotes are public domain.
#include <filesystem>
#include <string>
#include <vector>

namespace zav {

inline constexpr char kDefaultCorpusFolder[] = "/usr/share/games/fortunes/es";

// The quotes of every "*.u8" file directly in `folder`, in file-name order, each as one line of
// Windows-1252: its lines joined by single blanks, runs of blanks and tabs made one, without
// its signature (the line that begins with "--" and what follows it). Subfolders are not read:
// fortunes-es keeps its offensive quotes in "off". A quote with a character that Windows-1252
// lacks is left out. A missing folder gives no quote.
std::vector<std::string> ReadFortunes(const std::filesystem::path& folder);

}  // namespace zav
