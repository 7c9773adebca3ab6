/*
 * Saves a timed test's certificate as an HTML file at a path the user picks, reporting a write
 * failure, then offers to open the file with the opener given or, by default, the desktop's
 * handler.
 */
#include "tutor/stats/certificate_file.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "core/base/file_save.h"
#include "core/speedtest/certificate.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"

namespace zav::ui {

CCertificateFile::CCertificateFile(CPrompts& prompts, std::string affiliation, Opener open)
    : prompts_(prompts), affiliation_(std::move(affiliation)), open_(std::move(open)) {
    if (!open_) open_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool CCertificateFile::Save(const SpeedTestRecord& record) {
    const QString file =
        prompts_.SaveFileName(Tr(text::kCertificateTitle), Tr(text::kReportFilter),
                              Tr(text::kCertificateDefaultName), QStringLiteral("html"));
    // An empty name means the user cancelled, which gives false with no message.
    if (file.isEmpty()) return false;
    // The absolute path makes the warning and the opened file URL name the same file.
    const QString path = QFileInfo(file).absoluteFilePath();
    const std::string page = CertificateHtml(record, affiliation_);
    const SaveOutcome saved =
        SaveFile(path.toStdString(), [&page](CByteSink& sink) { return sink.Write(page); });
    if (!saved.ok) {
        prompts_.Message(Tr(text::kCertificateCannotWrite).arg(path), QMessageBox::Warning);
        return false;
    }
    if (prompts_.AskYesNo(Tr(text::kCertificateOpen).arg(path))) open_(QUrl::fromLocalFile(path));
    return true;
}

}  // namespace zav::ui
