#include "tutor/app/bootstrap.h"

#include <fontconfig/fontconfig.h>

namespace zav::ui {

CBootstrap::CBootstrap()
    // Reading the font configuration is the longest step before the window can be laid out, and
    // it needs no display: a second core does it while Qt connects, and Qt's own FcInit finds it
    // done. The first window comes about 3 ms sooner.
    : fontConfiguration_([] { FcInit(); }) {}

}  // namespace zav::ui
