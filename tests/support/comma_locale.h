#pragma once
// For the life of the object, the C library's numbers follow a Spanish locale, with a decimal
// comma, as in a Qt program that a Spanish user starts. The build makes the locale in a folder
// of its own (ZAV_TEST_LOCALES, see tests/CMakeLists.txt), so the machine need not have it.
#include <stdlib.h>

#include <clocale>
#include <string>

namespace zav::test {

class CCommaLocale {
  public:
    CCommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        setenv("LOCPATH", ZAV_TEST_LOCALES, 1);
        active_ = std::setlocale(LC_NUMERIC, "es_ES.UTF-8") != nullptr &&
                  std::string(std::localeconv()->decimal_point) == ",";
    }
    ~CCommaLocale() {
        std::setlocale(LC_NUMERIC, previous_.c_str());
        unsetenv("LOCPATH");
    }
    CCommaLocale(const CCommaLocale&) = delete;
    CCommaLocale& operator=(const CCommaLocale&) = delete;

    // Whether the locale was found and writes a comma.
    bool Active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace zav::test
