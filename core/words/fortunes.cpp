/*
 * Gathers quotes from a folder of fortune files into one list. ReadFortunes picks the regular
 * ".u8" files, sorts them and hands each to ReadFortuneFile, which appends to the shared vector.
 * Each file is cut at '\n' and every line trimmed. Lines join the current quote until a "%" line
 * closes it. AddQuote then strips the trailing blank, converts UTF-8 files to Windows-1252 and
 * keeps only non-empty quotes.
 */
#include "core/words/fortunes.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "core/base/text_encoding.h"
#include "core/base/textfile.h"

namespace zav {
namespace {

bool IsBlank(char c) {
    // '\r' counts as a blank, so CRLF line ends are trimmed away.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

// Appends a line to a quote, blanks inside it made single.
void AppendLine(std::string& quote, std::string_view line) {
    for (char c : line) {
        if (IsBlank(c)) {
            // Example: quote "a " plus line "b\t c" gives "a b c ": the tab adds one blank and the
            // space after it none. A blank opening the first line adds nothing, and an empty line
            // adds nothing.
            if (!quote.empty() && quote.back() != ' ') quote += ' ';
        } else {
            quote += c;
        }
    }
    if (!quote.empty() && quote.back() != ' ') quote += ' ';
}

void AddQuote(std::string quote, bool utf8, std::vector<std::string>& quotes) {
    while (!quote.empty() && quote.back() == ' ') quote.pop_back();
    if (quote.empty()) return;
    if (utf8) {
        quote = Cp1252FromUtf8(quote, '\0');
        // The whole file is judged UTF-8 or not; a converted quote holding a NUL byte is dropped
        // entirely.
        if (quote.find('\0') != std::string::npos) return;
    }
    quotes.push_back(std::move(quote));
}

void ReadFortuneFile(const std::filesystem::path& file, std::vector<std::string>& quotes) {
    const auto bytes = ReadTextFile(file);
    if (!bytes) return;
    const bool utf8 = IsUtf8Text(*bytes);
    std::string quote;
    bool signature = false;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        // With no '\n' left, the rest is the final line and the loop ends after it.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line == "%") {
            AddQuote(std::move(quote), utf8, quotes);
            // A moved-from string has an unspecified value, so clear() makes the next quote start
            // empty.
            quote.clear();
            signature = false;
        } else if (line.starts_with("--")) {
            // The signature line and every line after it, up to the next "%", are dropped.
            signature = true;
        } else if (!signature) {
            AppendLine(quote, line);
        }
    }
    // The last quote of a file needs no closing "%".
    AddQuote(std::move(quote), utf8, quotes);
}

}  // namespace

std::vector<std::string> ReadFortunes(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code overloads, a missing or unreadable folder ends the loop without
    // throwing; files already found are still read.
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code notFile;
        const auto& path = it->path();
        if (path.extension() == ".u8" && it->is_regular_file(notFile)) files.push_back(path);
    }
    // Directory order is unspecified; sorting makes the quote order repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> quotes;
    for (const auto& file : files) ReadFortuneFile(file, quotes);
    return quotes;
}

}  // namespace zav
