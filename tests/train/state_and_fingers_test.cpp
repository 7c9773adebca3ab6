// The learner's state file, and how new keys are announced with their fingers.
#include <gtest/gtest.h>

#include "core/base/textfile.h"
#include "core/fingers/finger_layout.h"
#include "core/train/finger_names.h"
#include "core/train/key_order.h"
#include "core/train/train_state.h"
#include "tests/support/scratch_folder.h"

namespace zav {
namespace {

// The folder starts without the file, so the first load must report kMissing rather than an error.
TEST(TrainStateTest, RoundTripInUtf8) {
    test::CScratchFolder scratch;
    const auto file = scratch / "entrenamiento.txt";
    EXPECT_EQ(LoadTrainState(file).status, TrainStateStatus::kMissing);
    // Targets read as keys a minute, accuracy percent and minimum samples, as in the other tests.
    const CTrainState state{"fjdksla\xf1", {180, 98, 25}};
    ASSERT_TRUE(SaveTrainState(file, state).ok);
    const CTrainStateLoad load = LoadTrainState(file);
    EXPECT_EQ(load.status, TrainStateStatus::kLoaded);
    EXPECT_EQ(load.state, state);
    // The raw file holds the keys in UTF-8, so the one non-ASCII key is stored as two bytes, on a
    // line "keys: " ending in a newline.
    EXPECT_NE(ReadBinaryFile(file)->find("keys: fjdksla\xc3\xb1\n"), std::string::npos);
}

// From the cases: a line that cannot be read leaves its field at the default while the other lines
// still apply, and the status turns to kMalformed; the binary text is given an explicit length of
// 13 because it holds a NUL byte, and its trailing "keys: fj" is not taken.
TEST(TrainStateTest, WhatCannotBeReadStaysAtItsDefault) {
    const CTrainState defaults;
    struct Case {
        const char* name;
        std::string text;
        TrainStateStatus status;
        CTrainState state;
    } cases[] = {
        {"unknown names are for later versions",
         "keys: fj\ncolor: azul\n",
         TrainStateStatus::kLoaded,
         {"fj", {}}},
        {"a word for a number",
         "keys: fj\ntarget_kpm: r\xc3\xa1pido\n",
         TrainStateStatus::kMalformed,
         {"fj", {}}},
        {"out of range",
         "target_accuracy: 150\nmin_samples: 0\ntarget_kpm: 200\n",
         TrainStateStatus::kMalformed,
         {"", {200, 97, 20}}},
        {"keys with a blank", "keys: f j\n", TrainStateStatus::kMalformed, defaults},
        {"keys in Windows-1252", "keys: \xf1\n", TrainStateStatus::kMalformed, defaults},
        {"a line without a colon", "fjdk\n", TrainStateStatus::kMalformed, defaults},
        {"binary",
         std::string("\x7f"
                     "ELF\0\1\2keys: fj",
                     13),
         TrainStateStatus::kMalformed, defaults},
        {"repeated keys once", "keys: ffjj\r\n", TrainStateStatus::kLoaded, {"fj", {}}},
    };
    for (const auto& c : cases) {
        const CTrainStateLoad load = ParseTrainState(c.text);
        EXPECT_EQ(load.status, c.status) << c.name;
        EXPECT_EQ(load.state, c.state) << c.name;
    }
}

class FingerNamesTest : public ::testing::Test {
  protected:
    // ASSERT in SetUp ends the test at once if the shipped finger file does not load.
    void SetUp() override {
        ASSERT_TRUE(table_.LoadFingerFile(ZAV_SOURCE_DIR "/data/dist/fingers.txt"));
    }
    // The tests rely on the first layout in the file being the Spanish one.
    const CFingerLayout& Spanish() const { return table_.Layouts().front(); }
    CFingerTable table_;
};

// In each case the first finger pair is for a dead-key press, empty when none is needed, and the
// second is for the key itself; -1 means no Shift, and in these cases 0 is the left little finger
// and 7 the right one.
TEST_F(FingerNamesTest, EachCharacterWithItsFingers) {
    struct Case {
        unsigned char c;
        CKeyFingers fingers;
        const char* name;
    } cases[] = {
        {'f', {{}, {3, -1}}, "índice izquierdo"},
        {'k', {{}, {5, -1}}, "corazón derecho"},
        {' ', {{}, {kThumb, -1}}, "pulgar"},
        {'J', {{}, {4, 0}}, "índice derecho + Mayús izquierda"},
        {'A', {{}, {0, 7}}, "meñique izquierdo + Mayús derecha"},
        {0xD1, {{}, {7, 0}}, "meñique derecho + Mayús izquierda"},  // Ñ
        {'?', {{}, {7, 0}}, "meñique derecho + Mayús izquierda"},
        {0xBF, {{}, {7, 0}}, "meñique derecho + Mayús izquierda"},                          // ¿
        {0xE1, {{7, -1}, {0, -1}}, "acento con meñique derecho, luego meñique izquierdo"},  // á
        {0xFC,
         {{7, 0}, {4, -1}},  // ü
         "acento con meñique derecho + Mayús izquierda, luego índice derecho"},
        {0x89, {}, ""},  // ‰ has no key here
    };
    for (const auto& c : cases) {
        // The code is traced as a number so that bytes above 127 print readably.
        SCOPED_TRACE(static_cast<int>(c.c));
        const CKeyFingers fingers = FingersOfCharacter(Spanish(), c.c);
        EXPECT_EQ(fingers, c.fingers);
        EXPECT_EQ(KeyFingersName(fingers), c.name);
    }
}

TEST_F(FingerNamesTest, NewKeysAreAnnounced) {
    struct Case {
        CTrainStep step;
        const char* text;
    } cases[] = {
        {{StepKind::kLetters, "dk"}, "Teclas nuevas: d, k — dedos corazón"},
        {{StepKind::kLetters, "wo"}, "Teclas nuevas: w, o — dedos anulares"},
        {{StepKind::kLetters, "n"}, "Tecla nueva: n — índice derecho"},
        {{StepKind::kLetters, "bc"}, "Teclas nuevas: b, c — índice izquierdo, corazón izquierdo"},
        {{StepKind::kAccent, "\xe1"},
         "Tecla nueva: á — acento con meñique derecho, luego meñique izquierdo"},
        {{StepKind::kMarks, "\xbf?"}, "Teclas nuevas: ¿, ? — meñique derecho + Mayús izquierda"},
        {{StepKind::kCapitals, "FJ"}, "Mayúsculas nuevas: Mayús con el meñique de la otra mano"},
    };
    for (const auto& c : cases) EXPECT_EQ(StepAnnouncement(c.step, Spanish()), c.text);
    // Every piece goes through the translation.
    const Translate marked = [](const char* source) { return "[" + std::string(source) + "]"; };
    EXPECT_EQ(StepAnnouncement({StepKind::kLetters, "dk"}, Spanish(), marked),
              "[Teclas nuevas: d, k — [dedos corazón]]");
}

}  // namespace
}  // namespace zav
