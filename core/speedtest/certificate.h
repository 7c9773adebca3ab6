#pragma once
// The certificate of a speed test: one HTML page in UTF-8 that prints on one A4 sheet, with the
// learner's name, the date, the test's length and text, its figures with their units and what
// they mean, and the school's name. It needs nothing beside it: no images, fonts or style
// sheets of its own.
#include <string>

#include "core/speedtest/test_record.h"

namespace zav {

// The page for `record`. `affiliation` is the school's name from the settings file
// (Windows-1252); its line is left out when it is empty. Every inserted text is HTML-escaped.
std::string CertificateHtml(const SpeedTestRecord& record, const std::string& affiliation);

}  // namespace zav
