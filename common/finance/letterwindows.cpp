/*
 * Shows the letter markers in a modal help dialog and previews the letters queued on the session.
 * Both letter-help overloads end in showMarkerHelp, which takes its caption and lines from the
 * caller. The print reads the LetterQueue attached to the session, so letters must be in that
 * queue before printLetterQueue is called.
 */
#include "letterwindows.h"

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/letters/markerhelp.h"
#include "platform/data/session.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace common {

ui::ResponseCode showLetterMarkerHelp(const ui::ProcedureCall &call)
{
    // The empty list makes the other overload fall back to letterMarkerHelp() without spellings.
    return showLetterMarkerHelp(call, QStringList());
}

ui::ResponseCode showLetterMarkerHelp(const ui::ProcedureCall &call, const QStringList &spellings)
{
    return showMarkerHelp(call, QString::fromUtf8(kLetterHelpTitle),
                          spellings.isEmpty() ? letterMarkerHelp() : letterMarkerHelp(spellings));
}

ui::ResponseCode showMarkerHelp(const ui::ProcedureCall &call, const QString &title, const QStringList &lines,
                                const QString &okTip)
{
    QDialog dialog(call.caller);
    dialog.setObjectName(call.name);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    // The labels start without a parent; the layout gives them to the dialog, which deletes them
    // when it goes out of scope.
    for (const QString &line : lines)
        layout->addWidget(new QLabel(line));
    auto *ok = new QPushButton(u"&OK"_s);
    ok->setObjectName(u"ok"_s);
    if (!okTip.isEmpty())
        ok->setToolTip(okTip);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The window keeps its place in the INI file under the procedure's name.
    ui::IniManager::instance().fetchWindow(call.name, &dialog);
    // Blocks until the window closes. The result is not used, so leaving with Escape also counts
    // as Completed.
    dialog.exec();
    ui::IniManager::instance().updateWindow(call.name, &dialog);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode printLetterQueue(const ui::ProcedureCall &call)
{
    // No session, no letters: nothing to print.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const LetterQueue &queue = call.session->attachment<LetterQueue>();
    if (queue.isEmpty())
        return ui::ResponseCode::Cancelled;
    LetterPrint print(call.name, queue.documents());
    return reportui::runReportPreview(print.controller(), print.request(), call.caller);
}

} // namespace common
