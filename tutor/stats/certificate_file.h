#pragma once
// The certificate of a timed test, saved where the user chooses and, when they wish, opened in
// the web browser to print. A browser prints the page's A4 layout as it is meant (its @page
// size, its double border); Qt's own rich text knows too little CSS for that.
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

#include "core/speedtest/test_record.h"

namespace zav::ui {

class CPrompts;

class CCertificateFile {
  public:
    // Opens a local file in the desktop's browser; tests give one of their own.
    using Opener = std::function<bool(const QUrl&)>;

    // `affiliation` is the school's name of the settings file (Windows-1252).
    CCertificateFile(CPrompts& prompts, std::string affiliation, Opener open = {});

    // Asks where to save the certificate of `record` (whose learner is the name it carries),
    // writes it and offers to open it; false when cancelled or not written (and said so).
    bool Save(const SpeedTestRecord& record);

  private:
    CPrompts& prompts_;
    std::string affiliation_;
    Opener open_;
};

}  // namespace zav::ui
