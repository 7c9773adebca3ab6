#pragma once
// A small Spanish word list and corpus, so that the tests never need the installed ones.
#include <memory>
#include <string>
#include <vector>

#include "core/words/word_list.h"

namespace zav::test {

// UTF-8, one word a line, as wspanish is written.
inline constexpr char kWordFile[] =
    "a\nala\nalas\nasa\nda\ndada\nfalda\nfaldas\ngala\ngas\nhada\nhadas\nhaga\nja\nla\nlas\n"
    "sal\nsala\nsalas\nsalsa\nsaga\ndaga\ndagas\nalga\nhalla\n"
    "de\ndel\nel\nes\nese\nse\nsed\nseda\nfe\nfiel\nidea\nideal\nhija\nhijas\nsilla\nsillas\n"
    "dile\nelige\nlegal\nlegales\njefe\njefes\nsi\ndi\nid\nle\nles\nlee\nhiel\nfeliz\n"
    "sur\nsu\nduda\nrueda\nruedas\nfresa\ngrulla\nregular\naire\nrara\n"
    "tu\nte\nya\nyate\nayer\nayuda\ntarde\ntierra\ntriste\nque\nquiere\npoder\npero\ntodo\n"
    "toda\notro\npuerta\npapel\npadre\nhoja\nhoy\noso\nropa\nkiwi\n"
    "más\nestá\nél\ndía\ndías\nsí\naquí\nallá\nrío\ncafé\naún\npingüino\nniño\naño\n"
    "žluť\nabc1\nœuvre\n";

// The corpus: "la", "de" and "que" are common, "salsa" rare, "falda" never seen.
inline const std::vector<std::string> kQuotes = {
    "La vida es la que es, y de la casa a la sala hay un paso.",
    "Que la idea sea de todos y que el padre de la hija la lea.",
    "De la sala a la sierra, de la sierra al mar; la salsa de la casa.",
    "Lo que es de la tierra, a la tierra vuelve; la hoja cae del \xe1rbol.",
};

inline std::shared_ptr<const CWordList> FixtureWords() {
    return CWordList::FromText(kWordFile, kQuotes);
}

}  // namespace zav::test
