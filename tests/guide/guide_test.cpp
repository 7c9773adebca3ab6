// What the tutor tells a new learner: the keys a section brings in, the fingers of the next
// character, and the rules of a turn as the settings make them.
#include <gtest/gtest.h>

#include "core/course/course.h"
#include "core/course/document.h"
#include "core/fingers/finger_layout.h"
#include "core/guide/keys_intro.h"
#include "core/guide/next_finger.h"
#include "core/guide/turn_rules_text.h"
#include "core/keyboard/keyboard_map.h"

namespace zav {
namespace {

class GuideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(table_.LoadFingerFile(ZAV_SOURCE_DIR "/data/dist/fingers.txt"));
    }
    const CFingerLayout& Spanish() const { return table_.Layouts().front(); }
    CFingerTable table_;
};

TEST_F(GuideTest, EachSectionAnnouncesItsNewKeysAtItsFirstExercise) {
    CCourse course;
    course.Parse(
        "\tUno\nfff jjj\nfj jf\n"
        "\tDos\nddd kkk Dk\nfd jk\n"             // capitals come in with the letters
        "\tAcentos\nf\xe1 j\xe9\nd\xe1 k\xe9\n"  // fá jé / dá ké
        "\tCifras\n1 2 3 4\n"                    // four fingers: the keyboard shows them
        "\tRepaso\nFfjd\nfjdk ll\nll kk\n"       // F is no news; l once, then twice
        "\tSignos\n\xbf? \xbf?\n"                // ¿?
        "\tFilas\nwoqp\n\tComa\nb, b,\n");
    const struct {
        int exercise;
        std::optional<CKeysIntro> intro;
    } cases[] = {
        {0, CKeysIntro{"Teclas nuevas: f, j — dedos índice", "fj", false}},
        {1, std::nullopt},  // not a section's first exercise
        {2, CKeysIntro{"Teclas nuevas: d, k — dedos corazón · Mayúsculas nuevas: Mayús con el "
                       "meñique de la otra mano",
                       "dk", true}},
        {4, CKeysIntro{"Teclas nuevas: á, é — acento con meñique derecho, luego la vocal",
                       "\xe1\xe9", false}},
        {6, CKeysIntro{"Teclas nuevas: 1, 2, 3, 4 — marcadas en el teclado", "1234", false}},
        {7, CKeysIntro{"Tecla nueva: l — anular derecho", "l", false}},
        {10, CKeysIntro{"Teclas nuevas: ¿, ? — meñique derecho + Mayús izquierda", "\xbf?", false}},
        {11,
         CKeysIntro{"Teclas nuevas: w, o, q, p — dedos anulares y dedos meñiques", "woqp", false}},
        {12, CKeysIntro{"Teclas nuevas: b, «,» — índice izquierdo, corazón derecho", "b,", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exercise);
        EXPECT_EQ(KeysIntroAt(course, c.exercise, Spanish()), c.intro);
    }
    // A section that brings nothing in says nothing.
    course.Parse("\tUno\nfj\nfj\n\tDos\njf\n");
    EXPECT_EQ(KeysIntroAt(course, 2, Spanish()), std::nullopt);
}

TEST_F(GuideTest, NextFingerFromTheKeyboardMapElseFromTheTable) {
    // A keyboard that types A with Shift, @ with AltGr and é with a dead key; the rest only
    // the finger table knows.
    CKeyboardMap map(KeyShape::Iso, "es");
    const int a = map.KeyIndex("AC01"), two = map.KeyIndex("AE02");
    const int acute = map.KeyIndex("AC11"), e = map.KeyIndex("AD03");
    map.SetSequence('A', {{a, true, false}});
    map.SetSequence('@', {{two, false, true}});
    map.SetSequence(0xE9, {{acute, false, false}, {e, false, false}});
    map.AssignFingers(&Spanish());
    const struct {
        unsigned char c;
        const CKeyboardMap* map;
        const char* text;
    } cases[] = {
        {'A', &map, "meñique izquierdo + Mayús derecha"},
        {'@', &map, "anular izquierdo + Alt Gr"},  // the table knows no AltGr
        {'@', nullptr, "anular izquierdo"},
        {0xE9, &map, "acento con meñique derecho, luego corazón izquierdo"},
        {'P', &map, "meñique derecho + Mayús izquierda"},  // not on this map: the table's
        {' ', nullptr, "pulgar"},
        {0xD1, nullptr, "meñique derecho + Mayús izquierda"},  // Ñ has its own key, no tilde
        {0x89, &map, ""},                                      // ‰: no key anywhere
        {0, &map, ""},                                         // the end of the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(NextFingerText(&Spanish(), c.map, c.c), c.text);
    }
    EXPECT_EQ(NextFingerText(nullptr, &map, 'A'), "meñique izquierdo + Mayús derecha");
}

TEST(TurnRulesText, SayHowTurnsAreGradedAndWhenTheCourseMovesOn) {
    EXPECT_EQ(GradesText(0), "Un turno sin errores es «Bien»; con algún error, «Mal».");
    EXPECT_EQ(GradesText(1),
              "Un turno sin errores es «Bien»; con 1 error, «Regular»; con más, «Mal».");
    EXPECT_EQ(GradesText(3),
              "Un turno sin errores es «Bien»; con hasta 3 errores, «Regular»; con más, «Mal».");
    const struct {
        int on, num, rule, ok;
        bool confirm;
        const char* text;
    } cases[] = {
        {0, 2, PerfectTurns, 0, false,
         "Cuando quiera pasar al ejercicio siguiente, elija «Siguiente» en «Ejercicio»."},
        {1, 2, PerfectTurns, 0, false,
         "Después de 2 turnos seguidos «Bien», el tutor pasa al ejercicio siguiente."},
        {1, 1, OkTurns, 2, false,
         "Después de un turno «Bien» o «Regular», el tutor pasa al ejercicio siguiente."},
        {1, 3, OkTurns, 0, false,  // no "Regular" turn with a threshold of 0
         "Después de 3 turnos seguidos «Bien», el tutor pasa al ejercicio siguiente."},
        {1, 0, AnyTurns, 0, false, "Después de cada turno, el tutor pasa al ejercicio siguiente."},
        {1, 12, AnyTurns, 0, false, "Después de 12 turnos, el tutor pasa al ejercicio siguiente."},
        {1, 12, PerfectTurns, 0, true,  // the rule sees ten turns at most
         "Después de 10 turnos seguidos «Bien», el tutor pasa al ejercicio siguiente. Antes le "
         "pregunta si quiere avanzar."},
    };
    for (const auto& c : cases) {
        CZAVTypeDoc doc;
        doc.autoAdvance = c.on;
        doc.autoNum = c.num;
        doc.autoType = c.rule;
        doc.okThreshold = c.ok;
        doc.confirmAdvance = c.confirm;
        EXPECT_EQ(AdvanceText(doc), c.text) << c.num << " " << c.rule;
    }
}

}  // namespace
}  // namespace zav
