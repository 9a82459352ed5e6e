#pragma once
// The animal register's export (EksportGrla) both cattle programs run alike:
// the file asked for in the program's export dialog (IzaberiDatoteku2), then
// the animals the filter lets through written behind a progress window that
// can be stopped. The file takes its place only when every animal was
// written: a stop or a failure leaves the earlier file as it was and is told
// (animalExportCancelledText, animalExportFailureText). The program gives its
// dialog, its export and what it says at the end (the file named with its
// folder).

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

// What one program says at the end of its animal export.
struct AnimalExportTexts
{
    // Said once the file is written, before its name (UTF-8); nullptr: nothing is said.
    const char *doneBeforeName;
};

// A stopped export as it is told: the file `file` (with its folder) not made,
// the earlier one of that name kept.
QString animalExportCancelledText(const QString &file);

// A failed export as it is told: the file `file` not made (an earlier one
// kept), then what happened and what to do: the writer's own words for a file
// not created or not written whole; for animals not read, what to do and the
// engine's words (where the data layer worded the failure, a locked file or a
// lost server, its wording).
QString animalExportFailureText(const QString &file, const data::Result &failure);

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
    // The file with its folder: a bare name goes into the program's current folder.
    const QString file = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const ui::ProcessDeclaration exporting{
        .procedure = QStringLiteral("EksportGrla"),
        .doneText = texts.doneBeforeName ? QString::fromUtf8(texts.doneBeforeName) + file : QString(),
        .cancelledText = animalExportCancelledText(file),
        .failedMessage = [&](const data::Result &r) { return animalExportFailureText(file, r); },
        .failedIcon = ui::MessageIcon::Exclamation};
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
