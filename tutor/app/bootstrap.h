#pragma once
// The tutor's start-up steps that are there only to bring its first window sooner; each says
// what it buys, measured against a start without it. The rest of the start is plain Qt.
#include <thread>

namespace zav::ui {

class CBootstrap {
  public:
    // Made before the QApplication, so that its helpers run while Qt connects to the display.
    CBootstrap();

  private:
    std::jthread fontConfiguration_;
};

}  // namespace zav::ui
