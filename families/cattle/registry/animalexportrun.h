#pragma once
// The animal register's export (EksportGrla) both cattle programs run alike:
// the file asked for in the program's export dialog (IzaberiDatoteku2), then
// the animals the filter lets through written behind a progress window that
// can be stopped; a file that cannot be created or written is reported. The
// program gives its dialog, its export and what it says (the file named with
// its folder).

#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace cattle {

// What one program says around its animal export.
struct AnimalExportTexts
{
    // Said once the file is written, before its name (UTF-8); nullptr: nothing is said.
    const char *doneBeforeName;
    // Said before a failure's reason (UTF-8); nullptr: the process window's own words.
    const char *failedText;
};

// Asks for the file in a Dialog (its fileName(), trimmed, is kept in
// `fileName`) and writes the animals of `filter` to it through
// Export::write(session, path, filter, progress, cancelled); cancelled when
// the dialog is, or leaves the name empty.
template<class Dialog, class Export>
ui::ResponseCode runAnimalExportFile(ui::WindowController &caller, const data::Condition &filter,
                                     const AnimalExportTexts &texts, QString &fileName)
{
    Dialog dialog(caller.window());
    if (dialog.exec() != QDialog::Accepted)
        return ui::ResponseCode::Cancelled;
    fileName = dialog.fileName().trimmed();
    if (fileName.isEmpty())
        return ui::ResponseCode::Cancelled;
    ui::ProcessDeclaration exporting{
        .procedure = QStringLiteral("EksportGrla"),
        // The file with its folder: a bare name goes into the program's current folder.
        .doneText = texts.doneBeforeName ? QString::fromUtf8(texts.doneBeforeName)
                                               + QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())
                                         : QString(),
        .cancelledText = QString(),
        .failedIcon = ui::MessageIcon::Exclamation};
    if (texts.failedText)
        exporting.failedText = *texts.failedText ? QString::fromUtf8(texts.failedText) : QString();
    return ui::runProcess(exporting, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        const data::Result r = Export::write(*caller.session(), fileName, filter, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        return r && cancelled ? run.stopped() : r;
    }, caller.window());
}

} // namespace cattle
