#include "sheetruns.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "ovce/pedigree-sheets/procedures.h"

#include "common/certificates/pdfrunwindow.h"
#include "common/certificates/runrows.h"
#include "common/owners/ownerquery.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace ovce::herdbook {

namespace {

// The last choice of the owner line's run, which its window offers again.
bool g_ownerRunPrinter = false;

} // namespace

common::PdfRunMember sheetRunMember(bool ownerLine)
{
    common::PdfRunMember m;
    m.procedure = ownerLine ? u"IzborOvce4HB_V"_s : u"IzborOvce4HB"_s;
    m.title = u"Ispis matičnih listova u PDF formatu"_s;
    m.folderText = u"U folderu MLIST_O bice kreirani maticni listovi u PDF formatu."_s;
    m.fields = common::PdfRunMember::Fields::Id4Range;
    m.fromLabel = u"OD TETOVIRA:"_s;
    m.toLabel = u"DO TETOVIRA:"_s;
    m.fromValue = QString();
    m.toValue = u"ZZZZZZ"_s;
    m.fromName = u"ODTET"_s;
    m.toName = u"DOTET"_s;
    m.fromLength = 12;
    m.toLength = 12;
    m.animalName = u"SAV_TET"_s;
    m.counters = true;
    m.hidesOk = true;
    m.stopQuestion = u"Zaustavi kreiranje maticnih listova?"_s;
    m.stopCaption = u"KREIRAJ PDF"_s;
    m.closesAfterRun = true;
    return m;
}

common::PdfRunWindow::Work sheetRunWork(data::Session &s, common::PdfRunWindow &window, bool ownerLine,
                                        const QString &query, const SheetWriter &write)
{
    const qint32 number = s.record<ZAHTEVHB>().BROJ;
    const QString owner = s.record<ZAHTEVHBV>().SH_VLASNIKA.trimmed();
    common::PdfRunWindow::Work work;
    work.filter = [&s, query](common::PdfRun &pdf) {
        return pdf.setFilter(query, s, {&Ovce::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Rase::def()});
    };
    work.walk = [&s, &window, ownerLine, number, owner](const common::PdfRun::Visit &visit, QString *error) {
        const QString sql = ownerLine ? u"SELECT * FROM {ZAHTEVHBS} WHERE BROJ = :b AND SH_VLASNIKA = :o ORDER BY ID"_s
                                      : u"SELECT * FROM {ZAHTEVHBS} WHERE BROJ = :b ORDER BY ID"_s;
        return common::walkRunRows<ZAHTEVHBS>(
            s, sql, {{u"b"_s, number}, {u"o"_s, owner}},
            [&](const ZAHTEVHBS &line) {
                window.showAnimal(line.TETOVIR);
                return visit(line.ID);
            },
            error);
    };
    // The sheep and its owner as the register holds them; a failed read is not told.
    work.prepare = [&s](const QVariant &id) {
        if (!common::makeRunRowCurrent<Ovce>(s, u"SELECT * FROM {Ovce} WHERE ACS = :id"_s, {{u"id"_s, id}}))
            s.record<Ovce>().ACS = id.toString();
        common::makeRunOwnerAndPlaceCurrent<Ovce, VLASNICI, MESTA>(s);
        return true;
    };
    work.write = [write](const QVariant &, common::StopRequest &stop, QString *path, QString *error) {
        return write(stop, path, error);
    };
    return work;
}

namespace {

ui::ResponseCode runSheets(const ui::ProcedureCall &call, bool ownerLine)
{
    data::Session &s = *call.session;
    const QString query = common::takeListQuery(s);
    common::PdfRunWindow window(sheetRunMember(ownerLine), call.caller);
    auto *printer = new QCheckBox(ownerLine ? u"Samo ispis na štampaču"_s : u"Ispis samo na štampaču"_s);
    printer->setObjectName(u"STAMPAC"_s);
    printer->setChecked(ownerLine && g_ownerRunPrinter);
    window.addField(printer);
    common::PdfRunWindow::Work work =
        sheetRunWork(s, window, ownerLine, query, [&s, &window, printer](common::StopRequest &stop, QString *path, QString *error) {
            return writeDispatchedSheet(s, printer->isChecked(), &stop, &window, path, error);
        });
    window.setWork(std::move(work));
    const bool completed = window.exec() == QDialog::Accepted;
    if (ownerLine)
        g_ownerRunPrinter = printer->isChecked();
    return completed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerSheetRuns(ui::ProcedureRegistry &registry)
{
    for (const bool ownerLine : {false, true})
        registry.add(sheetRunMember(ownerLine).procedure, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [ownerLine](const ui::ProcedureCall &call) { return runSheets(call, ownerLine); });
}

} // namespace ovce::herdbook
