// The word source: the list as the core's bytes, corpus counts, fortunes, prose and the letter
// model of pseudo-words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/words/fortunes.h"
#include "core/words/letters.h"
#include "core/words/prose.h"
#include "core/words/test_text.h"
#include "core/words/word_list.h"
#include "tests/support/scratch_folder.h"
#include "tests/train/word_fixture.h"

namespace zav {
namespace {

// Each row is one Windows-1252 byte and what the five helpers must return for it: its lower and
// upper case, the plain letter it is typed as, and the dead key typed before it, where 0 means no
// dead key.
TEST(LettersTest, CasesAccentsAndDeadKeys) {
    struct Case {
        unsigned char c, lower, upper, plain, dead;
        bool letter;
    } cases[] = {
        {'a', 'a', 'A', 'a', 0, true},       {'N', 'n', 'N', 'N', 0, true},
        {0xF1, 0xF1, 0xD1, 0xF1, 0, true},    // ñ keeps its own key
        {0xE1, 0xE1, 0xC1, 'a', 0xB4, true},  // á: ´ then a
        {0xDC, 0xFC, 0xDC, 'U', 0xA8, true},  // Ü: ¨ then U
        {0xE0, 0xE0, 0xC0, 'a', '`', true},  {0x9C, 0x9C, 0x8C, 0x9C, 0, true},  // œ
        {0xDF, 0xDF, 0xDF, 0xDF, 0, true},   // ß has no capital here
        {0xD7, 0xD7, 0xD7, 0xD7, 0, false},  // ×
        {'1', '1', '1', '1', 0, false},      {0xBF, 0xBF, 0xBF, 0xBF, 0, false},  // ¿
    };
    for (const auto& c : cases) {
        // The byte is traced as a number, so every failure below names its case even for bytes
        // above 127.
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(IsLetterCp1252(c.c), c.letter);
        EXPECT_EQ(LowerCp1252(c.c), c.lower);
        EXPECT_EQ(UpperCp1252(c.c), c.upper);
        EXPECT_EQ(PlainLetterCp1252(c.c), c.plain);
        EXPECT_EQ(DeadKeyOfCp1252(c.c), c.dead);
    }
}

// The fixture file is UTF-8, and the list must hold its words as Windows-1252 bytes. A word with a
// character outside that code page is dropped whole, not shortened.
TEST(WordListTest, KeepsWordsOfWindows1252LettersOnly) {
    const auto list = test::FixtureWords();
    EXPECT_EQ(list->Status(), WordListStatus::kLoaded);
    EXPECT_TRUE(list->Contains("ping\xfcino"));  // pingüino, now in Windows-1252
    EXPECT_TRUE(list->Contains("\x9cuvre"));
    EXPECT_FALSE(list->Contains("abc1"));
    EXPECT_FALSE(list->Contains("\x9elu"));  // žluť lost its ť: left out whole
    // Windows-1252 files, CR LF and blanks at line ends read the same.
    const auto cp1252 = CWordList::FromText("ni\xf1o\r\nsal \na\xf1o\n", {});
    // Three lines give exactly three words. The CR, the blank after "sal" and the final newline
    // neither add a word nor change one.
    EXPECT_EQ(cp1252->Size(), 3u);
    EXPECT_TRUE(cp1252->Contains("ni\xf1o"));
    EXPECT_TRUE(cp1252->Contains("sal"));
    // No corpus quotes were passed, so there are no counts at all, not counts of zero.
    EXPECT_FALSE(cp1252->HasFrequencies());
    // A text with no word of letters only loads as kEmpty, which the status keeps apart from
    // kMissing.
    EXPECT_EQ(CWordList::FromText("1 2 3\n\n", {})->Status(), WordListStatus::kEmpty);
    // Swear words are never given to a learner; their innocent neighbours are.
    const auto school = CWordList::FromText(
        "puta\nputa\xf1"
        "ero\nMierda\nculo\nculote\nputrefacto\npolla\npollo\nco\xf1o\n",
        {});
    // Only the three words looped over below survive the nine lines. A refused word is refused
    // even with a capital, and a word that only shares a beginning with a refused one is kept.
    EXPECT_EQ(school->Size(), 3u);
    for (const char* kept : {"culote", "putrefacto", "pollo"}) EXPECT_TRUE(school->Contains(kept));
}

TEST(WordListTest, CountsTheCorpusWithoutRegardToCase) {
    const auto list = test::FixtureWords();
    EXPECT_TRUE(list->HasFrequencies());
    // Find is dereferenced directly, so every word asked here must be in the fixture list. "falda"
    // is in it, with nothing counted.
    auto count = [&](const char* word) { return list->Count(*list->Find(word)); };
    // The 15 are 4, 3, 5 and 3 across the four quotes. The 7 of "de" include the capital "De"
    // opening the third quote, and "del" in the fourth is another word.
    EXPECT_EQ(count("la"), 15u);  // "La" at the start of a quote counts too
    EXPECT_EQ(count("de"), 7u);
    EXPECT_EQ(count("salsa"), 1u);
    EXPECT_EQ(count("falda"), 0u);
}

TEST(WordListTest, MissingFilesGiveAStatusNotACrash) {
    test::CScratchFolder scratch;
    // Load takes the word file, then the corpus folder; the scratch folder is empty, so neither
    // exists.
    const auto missing = CWordList::Load({scratch / "spanish", scratch / "fortunes"});
    EXPECT_EQ(missing->Status(), WordListStatus::kMissing);
    EXPECT_EQ(missing->Size(), 0u);
    // A list without its corpus still loads; every word is then equally rare.
    const auto alone =
        CWordList::Load({scratch.Write("spanish", test::kWordFile), scratch / "fortunes"});
    // scratch.Write returns the path it wrote, so the list exists while the corpus folder still
    // does not.
    EXPECT_EQ(alone->Status(), WordListStatus::kLoaded);
    EXPECT_FALSE(alone->HasFrequencies());
}

// Only .u8 files directly in the folder are read; c.fortunes and everything under off/ are
// skipped. Inside a quote, lines join with one blank and double blanks close up. A "--" signature
// line and the lines after it are dropped, and the third quote of b.u8 is left out whole.
TEST(FortunesTest, QuotesWithoutSignaturesNorTheOffFolder) {
    test::CScratchFolder scratch;
    scratch.Write("b.u8",
                  "Primera l\xc3\xadnea\nsigue  aqu\xc3\xad.\n\t\t-- Autor. (1900)\n\t\tpoeta.\n%\n"
                  "Sin firma.\n%\nCon \xc5\x82 polaca.\n%\n");
    scratch.Write("a.u8", "Antes que b.\n%\n");
    scratch.Write("c.fortunes", "No es .u8.\n%\n");
    std::filesystem::create_directory(scratch / "off");
    scratch.Write("off/d.u8", "Ofensiva.\n%\n");
    const std::vector<std::string> expected = {"Antes que b.", "Primera l\xednea sigue aqu\xed.",
                                               "Sin firma."};
    // a.u8's quote comes first although b.u8 was written first, so the files are not taken in the
    // order they were made.
    EXPECT_EQ(ReadFortunes(scratch.Path()), expected);
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ReadFortunes(scratch / "none").empty());
}

TEST(ProseTest, SentencesAreWholeAndTypeable) {
    const std::vector<std::string> quotes = {
        "La vida es corta. \xbfQui\xe9n lo sabe de verdad? Nadie lo sabe bien del todo.",
        "Sin punto final al acabar esta frase",
        "Un arroba @ no es de la prosa que se escribe aqu\xed.",
        "el comienzo en min\xfascula no vale nada.",
        "\xa1"
        "Ataca, que ya es hora de atacar!",
    };
    // "La vida es corta." is too short for a test.
    const std::vector<std::string> expected = {
        "\xbfQui\xe9n lo sabe de verdad?",
        "Nadie lo sabe bien del todo.",
        "\xa1"
        "Ataca, que ya es hora de atacar!",
    };
    // Only the first and last quotes give sentences. The quotes with no end mark, with a character
    // outside the prose and with a small first letter are dropped whole.
    EXPECT_EQ(ProseSentences(quotes), expected);
}

TEST(ProseTest, DrawsDifferentSentencesTheSameForASeed) {
    std::vector<std::string> sentences;
    for (int i = 0; i < 30; ++i) sentences.push_back("Frase " + std::to_string(i) + ".");
    // The arguments are the sentences, a seed of 7 and a count of 10.
    const auto one = DrawSentences(sentences, 7, 10);
    EXPECT_EQ(one, DrawSentences(sentences, 7, 10));
    EXPECT_NE(one, DrawSentences(sentences, 8, 10));
    // Ten different strings in ten draws show that no sentence is drawn twice.
    EXPECT_EQ(std::set<std::string>(one.begin(), one.end()).size(), 10u);
    // Asking for 99 of 30 returns all 30, not 99 with repeats.
    EXPECT_EQ(DrawSentences(sentences, 7, 99).size(), 30u);
}

// The text of a timed test: prose gives every sentence once before one comes again; common
// words are the corpus's commonest small-letter words, never one twice in a row.
TEST(TestTextTest, ProseRunsOnAndCommonWordsRepeatNoWordAtOnce) {
    const std::vector<std::string> sentences = {"Uno.", "Dos.", "Tres."};
    CProseStream prose(sentences, 5);
    const std::string first = prose.Next(3);
    for (const auto& sentence : sentences) EXPECT_NE(first.find(sentence), first.npos) << first;
    // 4 + 4 + 5 characters of sentence and the 2 blanks between them leave no blank at the end.
    EXPECT_EQ(first.size(), 4u + 4u + 5u + 2u);
    // All three sentences have already been given, so this starts a new round instead of running
    // dry.
    EXPECT_FALSE(prose.Next(2).empty());
    EXPECT_EQ(CProseStream({}, 1).Next(), "");

    const auto list = test::FixtureWords();
    const auto common = CommonWords(*list, 3);
    ASSERT_EQ(common.size(), 3u);
    // Counted as in the corpus test, "la" with 15 leads and "de" with 7 follows.
    EXPECT_EQ(common[0], "la");
    EXPECT_EQ(common[1], "de");
    const auto all = CommonWords(*list, 1000);
    // A word with no count is never offered, however large the limit.
    EXPECT_EQ(std::count(all.begin(), all.end(), "falda"), 0);  // never seen in the corpus
    // Without a corpus there are no frequencies, so there are no common words at the default
    // limit.
    EXPECT_TRUE(CommonWords(*CWordList::FromText("ni\xf1o\n", {})).empty());

    CCommonWordStream words(common, 9);
    std::string previous;
    for (int i = 0; i < 50; ++i) {
        const std::string word = words.Next(1);
        // previous starts empty, so the first word is only compared with "".
        EXPECT_NE(word, previous);
        EXPECT_NE(std::find(common.begin(), common.end(), word), common.end()) << word;
        previous = word;
    }
    // The same seed gives the same 20 words.
    EXPECT_EQ(CCommonWordStream(common, 4).Next(20), CCommonWordStream(common, 4).Next(20));
    EXPECT_EQ(CCommonWordStream({}, 4).Next(), "");
}

TEST(LetterModelTest, PseudoWordsUseOnlyTheAllowedLetters) {
    const auto list = test::FixtureWords();
    const CLetterModel& model = list->Model();
    // The fixed seed 3 makes the 50 words of each case the same on every run.
    CWordRandom random(3);
    // A row gives the allowed letters, a letter each word must hold (0 for none), and whether that
    // letter must come first.
    struct Case {
        const char* allowed;
        unsigned char required;
        bool first;
    } cases[] = {{"fjdk", 'k', false},
                 {"asdfjkl\xf1", 'a', true},
                 {"asdfghjkl\xf1"
                  "ei",
                  'e', false},
                 {"ei", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        const LetterMask allowed = model.MaskOf(c.allowed);
        for (int i = 0; i < 50; ++i) {
            const std::string word = model.Generate(random, allowed, c.required, c.first);
            EXPECT_TRUE(model.Fits(word, allowed)) << word;
            EXPECT_GE(word.size(), 1u);
            EXPECT_LE(word.size(), 7u);
            if (c.required != 0) {
                EXPECT_NE(word.find(static_cast<char>(c.required)), word.npos);
            }
            if (c.first) {
                EXPECT_EQ(static_cast<unsigned char>(word.front()), c.required);
            }
        }
    }
    // A mask of 0 allows no letter, so the word is empty even though 'a' is required.
    EXPECT_EQ(model.Generate(random, 0, 'a', false), "");
}

// The installed list, when there is one: it loads whole, fast enough, with its frequencies.
TEST(InstalledWordListTest, SpanishListLoads) {
    if (!std::filesystem::exists(kDefaultWordFile)) GTEST_SKIP() << "wspanish is not installed";
    const auto list = CWordList::Load();
    EXPECT_EQ(list->Status(), WordListStatus::kLoaded);
    EXPECT_GT(list->Size(), 80000u);
    EXPECT_TRUE(list->Contains("ping\xfcino"));
    // 5u << 20 is 5 × 1,048,576 = 5,242,880 bytes of heap for the whole list.
    EXPECT_LT(list->HeapBytes(), 5u << 20);
    if (std::filesystem::exists(kDefaultCorpusFolder)) {
        // "que" only has a count when the corpus folder is installed too.
        EXPECT_GT(list->Count(*list->Find("que")), 1000u);
    }
}

}  // namespace
}  // namespace zav
