#include "ordersheets.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce/pedigree-sheets/batchwindows.h"
#include "ovce/pedigree-sheets/pedigreesheetprocedures.h"

#include "families/flock/certificates/flocklineruns.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace ovce {

OrderSheetsWindow::OrderSheetsWindow(data::Session &session, const QString &query, QWidget *parent, Writer writer)
    : PdfRunWindow(flock::flockLineRunMember(flock::FlockLineRun::Order,
                                              u"U folderu C:/TOLVENK/MLIST bice kreirani maticni listovi u PDF formatu."_s,
                                              ui::MessageIcon::Exclamation),   // whether to stop: a warning
                   parent)
{
    m_printer = new QCheckBox(u"Samo ispis listova na štampaču"_s);
    m_printer->setObjectName(u"STAMPAC"_s);
    addField(m_printer);
    data::Session &s = session;
    if (!writer)
        writer = [&s, this](bool printer, common::StopRequest &stop, QString *path, QString *error) {
            return writeDispatchedSheet(s, printer, &stop, this, path, error);
        };
    // The order's items by their numbers, each with its sheep and the sheep's
    // owner as the register holds them; a sheep gone from the register keeps
    // the item's owner and its sheet is made from what the buffers hold; one
    // whose owner or place cannot be read is counted as not made, and says why.
    Work work = flock::flockLineRunWork<OvceTables>(
        s, this, {}, query, {&PEDO::def(), &PEDO_N::def()}, flock::flockOrderLines<OvceTables>(s),
        [this, writer](common::StopRequest &stop, QString *path, QString *error) {
            return writer(m_printer->isChecked(), stop, path, error);
        });
    work.prepare = [&s, this, prepare = work.prepare](const QVariant &row) {
        const bool prepared = prepare(row);
        showAnimal(s.record<Ovce>().SH_VLASNIKA.trimmed() + u' ' + s.record<Ovce>().TETOVIR.trimmed());
        return prepared;
    };
    setWork(std::move(work));
}

void registerOrderSheetProcedures(ui::ProcedureRegistry &registry)
{
    // The order stands in the caller's PEDO_N buffer.
    registry.add(u"IzborOvce2PDF"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     OrderSheetsWindow window(*call.session, call.handed.query, call.caller);
                     return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed
                                                               : ui::ResponseCode::Cancelled;
                 });
}

} // namespace ovce
