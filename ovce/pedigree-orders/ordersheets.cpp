#include "ordersheets.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "ovce/pedigree-sheets/procedures.h"

#include "common/certificates/runrows.h"
#include "common/owners/ownerquery.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

common::PdfRunMember orderSheetsMember()
{
    common::PdfRunMember m;
    m.procedure = u"IzborOvce2PDF"_s;
    m.title = u"Ispis matičnih listova u PDF formatu"_s;
    m.folderText = u"U folderu C:/TOLVENK/MLIST bice kreirani maticni listovi u PDF formatu."_s;
    m.animalName = u"SAV_TET"_s;
    m.counters = true;
    m.hidesOk = true;
    m.stopQuestion = u"Zaustavi kreiranje maticnih listova?"_s;
    m.stopCaption = u"KREIRAJ PDF"_s;
    m.closesAfterRun = true;
    return m;
}

} // namespace

OrderSheetsWindow::OrderSheetsWindow(data::Session &session, const QString &query, QWidget *parent, Writer writer)
    : PdfRunWindow(orderSheetsMember(), parent)
{
    m_printer = new QCheckBox(u"Samo ispis listova na štampaču"_s);
    m_printer->setObjectName(u"STAMPAC"_s);
    addField(m_printer);
    data::Session &s = session;
    if (!writer)
        writer = [&s, this](bool printer, common::StopRequest &stop, QString *path, QString *error) {
            return writeDispatchedSheet(s, printer, &stop, this, path, error);
        };
    Work work;
    work.filter = [&s, query](common::PdfRun &pdf) {
        return pdf.setFilter(query, s, {&Ovce::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Rase::def(),
                                        &PEDO::def(), &PEDO_N::def()});
    };
    // The order's items by their numbers; the current one stands in the PEDO buffer.
    work.walk = [&s, this](const common::PdfRun::Visit &visit, QString *error) {
        return common::walkRunRows<PEDO>(
            s, u"SELECT * FROM {PEDO} WHERE BROJ = :b ORDER BY RB"_s, {{u"b"_s, s.record<PEDO_N>().BROJ}},
            [&](const PEDO &item) {
                s.record<PEDO>() = item;
                return visit(item.ID);
            },
            error);
    };
    // The sheep and its owner as the register holds them; a failed read is not
    // told: the sheet is made from what the buffers hold.
    work.prepare = [&s, this](const QVariant &id) {
        if (!common::makeRunRowCurrent<Ovce>(s, u"SELECT * FROM {Ovce} WHERE ACS = :id"_s, {{u"id"_s, id}})) {
            s.record<Ovce>().ACS = id.toString();
            s.record<Ovce>().SH_VLASNIKA = s.record<PEDO>().SH_VLA;
        }
        common::makeRunOwnerAndPlaceCurrent<Ovce, VLASNICI, MESTA>(s);
        showAnimal(s.record<Ovce>().SH_VLASNIKA.trimmed() + u' ' + s.record<Ovce>().TETOVIR.trimmed());
        return true;
    };
    work.write = [this, writer](const QVariant &, common::StopRequest &stop, QString *path, QString *error) {
        return writer(m_printer->isChecked(), stop, path, error);
    };
    setWork(std::move(work));
}

void registerOrderSheetProcedures(ui::ProcedureRegistry &registry)
{
    // The order stands in the caller's PEDO_N buffer.
    registry.add(u"IzborOvce2PDF"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     OrderSheetsWindow window(*call.session, common::takeListQuery(*call.session), call.caller);
                     return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed
                                                               : ui::ResponseCode::Cancelled;
                 });
}

} // namespace ovce
