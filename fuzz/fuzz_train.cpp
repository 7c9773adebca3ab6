// Adaptive practice's readers: a learner's state file, a word list and a quote. Whatever the
// bytes, a state that loads saves to the same state, the list holds only words of letters in
// order, and every generated line uses only the unlocked keys, single blanks between words,
// never more than its width.
#include <algorithm>
#include <string>
#include <vector>

#include "core/train/line_generator.h"
#include "core/train/train_state.h"
#include "core/words/letters.h"
#include "core/words/prose.h"
#include "fuzz/check.h"

namespace {

void CheckState(std::string_view text) {
    const zav::CTrainStateLoad load = zav::ParseTrainState(text);
    for (char c : load.state.keys) ZAV_CHECK(static_cast<unsigned char>(c) > ' ');
    const zav::CTrainStateLoad again = zav::ParseTrainState(zav::TrainStateText(load.state));
    ZAV_CHECK(again.status == zav::TrainStateStatus::kLoaded);
    ZAV_CHECK(again.state == load.state);
}

void CheckLines(const zav::CWordList& list, std::string_view text) {
    const std::string keys(text.substr(0, 30));
    const std::string weak(text.substr(std::min<std::size_t>(30, text.size()), 3));
    zav::CLineGenerator generator(list, keys, weak, static_cast<std::uint32_t>(text.size()));
    for (int i = 0; i < 3; ++i) {
        const std::string line = generator.Next().Text();
        ZAV_CHECK(line.size() <= 60);
        ZAV_CHECK(line.empty() || (line.front() != ' ' && line.back() != ' '));
        ZAV_CHECK(line.find("  ") == std::string::npos);
        for (char c : line) ZAV_CHECK(c == ' ' || keys.find(c) != std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const auto text = zav::fuzz::Bytes(data, size);
    CheckState(text);

    const std::vector<std::string> quotes = {std::string(text)};
    const auto list = zav::CWordList::FromText(text, quotes);
    for (std::size_t i = 0; i < list->Size(); ++i) {
        const std::string_view word = list->Word(i);
        ZAV_CHECK(!word.empty());
        for (char c : word) ZAV_CHECK(zav::IsLetterCp1252(static_cast<unsigned char>(c)));
        ZAV_CHECK(list->Find(word) == i);
    }
    CheckLines(*list, text);

    for (const auto& sentence : zav::ProseSentences(quotes)) {
        ZAV_CHECK(sentence.size() >= 20 && sentence.size() <= 200);
        ZAV_CHECK(sentence.find('\n') == std::string::npos);
    }
    return 0;
}
