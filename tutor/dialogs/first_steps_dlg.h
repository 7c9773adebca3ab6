#pragma once
// "Primeros pasos": the card a learner sees before the first exercise of all, and again from
// "Ayuda". How to sit, where the fingers rest (the keyboard in its fingers' colours, the home
// row ringed, the bumps on F and J, a legend naming the fingers), and how the tutor counts errors
// and moves on, as the document's settings make it.
#include <QDialog>
#include <memory>

namespace Ui {
class CFirstStepsDlg;
}

namespace zav {
class CKeyboardMap;
class CZAVTypeDoc;
}  // namespace zav

namespace zav::ui {

class CFirstStepsDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CFirstStepsDlg(QWidget* parent = nullptr);
    ~CFirstStepsDlg() override;

    // The keyboard the learner types on (none: the card tells it in words only) and the
    // document whose rules it explains.
    void Fill(std::shared_ptr<const CKeyboardMap> map, const CZAVTypeDoc& doc);

  private:
    void OnStart();

    std::unique_ptr<Ui::CFirstStepsDlg> ui_;
};

}  // namespace zav::ui
