#include "app/outcome_box.h"

#include "app/dialogs.h"
#include "app/language.h"
#include "commands/messages.h"

namespace quarnelle {

bool OutcomeBox::show(const QString& title, const QString& text, const std::string& backup) const {
    // "OK" is the answer Return gives: the box is read, then out of the way.
    if (backup.empty()) {
        dialogs_.question(over_, title, text, {QObject::tr("OK")}, 0);
        return false;
    }
    const QStringList answers{shown(messages::kShowBackup), QObject::tr("OK")};
    if (dialogs_.question(over_, title, text, answers, 1) != 0) return false;
    return dialogs_.show_file(QString::fromStdString(backup));
}

}  // namespace quarnelle
