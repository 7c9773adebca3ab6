#pragma once
// The name of a learner: asked once on the first start of all, which may be skipped, and for
// "Nuevo alumno...", which may be cancelled. A name the caller refuses is said why, and the
// dialog stays open for another.
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CLearnerNameDlg;
}

namespace zav::ui {

class CPrompts;

class CLearnerNameDlg : public QDialog {
    Q_OBJECT

  public:
    enum class Purpose { kFirstStart, kNewLearner };
    // Why a typed name cannot be taken; empty when it can.
    using NameCheck = std::function<QString(const QString& typed)>;

    CLearnerNameDlg(Purpose purpose, CPrompts& prompts, NameCheck check = {},
                    QWidget* parent = nullptr);
    ~CLearnerNameDlg() override;

    // The name as typed; empty when the first start's question was skipped.
    QString Name() const;

  private:
    void OnAccept();
    void OnSkip();

    std::unique_ptr<Ui::CLearnerNameDlg> ui_;
    Purpose purpose_;
    CPrompts& prompts_;
    NameCheck check_;
    bool skipped_ = false;
};

}  // namespace zav::ui
