// The floor of the key-to-pixels comparison: a bare Qt line edit of its usual height in a window
// of the tutor's size, nothing else, typed into beside the tutor.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    auto* edit = new QLineEdit;
    layout->addWidget(edit);
    layout->addStretch();
    window.setCentralWidget(area);
    window.resize(730, 620);
    window.show();
    edit->setFocus();
    return app.exec();
}
