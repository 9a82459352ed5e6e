#include "families/cattle/owners/ownerletters.h"

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/letters/markerhelp.h"

#include "platform/data/session.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace cattle {
using namespace ::common;

namespace {

ui::ResponseCode showMarkerHelp(const ui::ProcedureCall &call, const MarkerHelpLook &look, const QString &title,
                                const QStringList &lines)
{
    QDialog dialog(call.caller);
    if (look.name == MarkerHelpName::Procedure)
        dialog.setObjectName(call.name);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    for (const QString &line : lines)
        layout->addWidget(new QLabel(line));
    auto *ok = new QPushButton(QStringLiteral("&OK"));
    if (!look.okTip.isEmpty())
        ok->setToolTip(look.okTip);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    dialog.exec();
    return ui::ResponseCode::Completed;
}

} // namespace

void registerMarkerHelp(ui::ProcedureRegistry &registry, const MarkerHelpLook &look)
{
    registry.add(QStringLiteral("ObjasniPismo"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [look](const ui::ProcedureCall &call) {
                     return showMarkerHelp(call, look, QString::fromUtf8(common::kContractHelpTitle),
                                           common::contractMarkerHelp());
                 });
    registry.add(QStringLiteral("ObjasniPismo1"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [look](const ui::ProcedureCall &call) {
                     return showMarkerHelp(call, look, QString::fromUtf8(common::kLetterHelpTitle),
                                           common::letterMarkerHelp());
                 });
}

ui::ResponseCode printLetterQueue(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const common::LetterQueue &queue = call.session->attachment<common::LetterQueue>();
    if (queue.isEmpty())
        return ui::ResponseCode::Cancelled;
    common::LetterPrint print(call.name, queue.documents());
    return reportui::runReportPreview(print.controller(), print.request(), call.caller);
}

} // namespace cattle
