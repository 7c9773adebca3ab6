#pragma once
// Prose for a timed typing test: whole sentences of the quote corpus, each on one line, so that
// a test can give text that the learner has not practised.
#include <cstdint>
#include <string>
#include <vector>

namespace zav {

// The sentences of the quotes (Windows-1252, see ReadFortunes): a sentence ends at ".", "!" or
// "?" followed by a capital, "¿" or "¡". Only sentences of 20 to 200 characters that begin with a
// capital, "¿" or "¡", end with ".", "!" or "?" and hold nothing but letters, digits, blanks and
// the marks . , ; : ¿ ? ¡ ! ' " ( ) - « » are kept, in corpus order.
std::vector<std::string> ProseSentences(const std::vector<std::string>& quotes);

// `count` different sentences (fewer when there are not as many), the same for the same seed
// and sentences.
std::vector<std::string> DrawSentences(const std::vector<std::string>& sentences,
                                       std::uint32_t seed, std::size_t count);

}  // namespace zav
