#pragma once
// The main window's menus: every command's action in its menu and order, with its text, its
// name and, for the file commands, its keys. The frame connects each action to its handler; the
// toolbar and the companions take the same actions.
#include <QKeySequence>

#include "tutor/frame/frame_actions.h"

class QMainWindow;
class QMenu;

namespace zav {
struct CConfig;
}

namespace zav::ui {

class CFrameMenus {
  public:
    // Fills the menu bar of `frame`; the actions belong to the frame.
    CFrameMenus(QMainWindow& frame, const CConfig& config);

    const FrameActions& Actions() const { return actions_; }
    // "Archivo", and the separator before "Salir": the recent files go above it.
    QMenu* FileMenu() const { return fileMenu_; }
    QAction* ExitSeparator() const { return exitSeparator_; }

    // The keys of New, Open and Save. Spanish desktops open with Ctrl+A and save with Ctrl+G;
    // an English interface has the platform's standard keys. They are set here, never read from
    // a translated text.
    static QKeySequence FileKey(QKeySequence::StandardKey command, bool english);

  private:
    void CreateFileMenu(QMainWindow& frame, bool english);
    void CreateViewMenu(QMainWindow& frame);
    void CreateExerciseMenu(QMainWindow& frame, const CConfig& config, bool english);
    void CreateHelpMenus(QMainWindow& frame);

    FrameActions actions_;
    QMenu* fileMenu_ = nullptr;
    QAction* exitSeparator_ = nullptr;
};

}  // namespace zav::ui
