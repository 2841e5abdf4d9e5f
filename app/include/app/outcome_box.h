#pragma once
// The box that ends a swap, an undo or a restore: what happened, where the backup is, and the
// offer to show the backup folder in the file manager. Shown through the window's dialogs seam, so
// that tests answer it.

#include <QString>
#include <string>

class QWidget;

namespace quarnelle {

class Dialogs;

class OutcomeBox {
public:
    // The box over `over`; "Show the backup folder" opens the file manager at `backup` (nothing for
    // none), chosen in its folder where the platform can.
    OutcomeBox(Dialogs& dialogs, QWidget* over) : dialogs_(dialogs), over_(over) {}
    // True when the DJ asked to see the backup and a file manager answered.
    bool show(const QString& title, const QString& text, const std::string& backup) const;

private:
    Dialogs& dialogs_;
    QWidget* over_;
};

}  // namespace quarnelle
