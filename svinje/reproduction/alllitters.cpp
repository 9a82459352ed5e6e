/*
 * Declares the list of litters in the program's period, either all of them or just those without a
 * weaning date, and registers both forms with a print each and a text export for the full one. The
 * list passes its current query on to the print or export, which joins it with the period read
 * from AppState at that moment. The export first runs IzaberiDatoteku; the name confirmed there is
 * kept for the whole program and read back by exportAll, so the dialog has to be answered before
 * the path is taken.
 */
#include "alllitters.h"

#include "litterlists.h"
#include "litterprint.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "platform/ui/procedureregistry.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/owners/queryaction.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;

// The export file named last in this run of the program.
QString &keptExportFile()
{
    // The reference leads to the application's kept value itself, so assigning through it is how
    // setExportFileName stores the name.
    return ui::AppState::instance().keptInput<QString>(u"svinje.litters.exportFile"_s);
}

// The two empty strings stand where the boar's print passes a breeder and a tattoo, so the
// selection is not narrowed to one boar and only the period, the query and the unweaned flag limit
// it.
LitterSelection periodSelection(const QString &query, bool unweanedOnly = false)
{
    const ui::Period period = ui::AppState::instance().period();
    return {QString(), QString(), period.from, period.to, query, unweanedOnly};
}

} // namespace

ui::ListDeclaration allLittersList(bool unweanedOnly)
{
    ui::ListDeclaration d;
    d.title = u"PRAŠENJA"_s;
    d.table<SPRAS>();
    using S = SVINJE::Field;
    // The boar is found by breeder and tattoo, the sow by owner and tattoo. Both joins are outer,
    // so a litter stays in the list when either animal is not in the register. ASVINJE is
    // addressed with SVINJE's field numbers, here and in the RASA column, so the two tables must
    // keep the same field order.
    const int boar = d.join(ASVINJE::def(), data::View::Join::LeftOuter, {{F::SH_VLAO, S::SH_ODG}, {F::TETOVIRO, S::TETOVIR}});
    const int sow = d.join(SVINJE::def(), data::View::Join::LeftOuter, {{F::SH_VLAM, S::SH_VLASNIKA}, {F::TETOVIRM, S::TETOVIR}});
    // The owner hangs on the sow's record and the place on the owner's, not on the litter. A
    // litter whose sow is not found therefore shows neither name nor place.
    const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{S::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, sow);
    const int place = d.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    if (!unweanedOnly)
        d.form = u"UpdateSvaPrasenja"_s;
    // A weaning date of 0 means that the litter is not weaned yet; the full list adds no condition
    // to the period.
    periodRange(d, u"SPR:DATUM"_s, unweanedOnly ? u"SPR:DATUMZ = 0"_s : QString());
    d.column(u"LEG."_s, F::LEGLO, u"@n2"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"KRMACA"_s, F::TETOVIRM, u"@s9"_s);
    d.column(u"PRIPUST"_s, F::DATUMP, u"@D5B"_s);
    d.column(u" "_s, F::SH_VLAO, u"@s4"_s);
    d.column(u"NERAST"_s, F::TETOVIRO, u"@s9"_s);
    d.column(u"RASA"_s, S::RASA, u"@s20"_s, boar);
    d.column(u"Z"_s, F::ZIVIH, u"@n2"_s);
    d.column(u"M"_s, F::MRTVIH, u"@n2"_s);
    d.column(u"DATUM Z."_s, F::DATUMZ, u"@D5B"_s);
    for (const bool first : {true, false})
        d.columns.append(tattooSpanColumn(first));
    d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
    d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
    d.column(u"RED.BR."_s, F::REDBR, u"@n6B"_s);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
    d.column(u"MESTO"_s, MESTA::Field::NAZIV, u"@s25"_s, place);
    d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s10"_s);
    notEditedInPlace(d);
    d.order(u"&1) DATUM"_s, SPRAS::Key::PO_DATUMU).locatorField = F::DATUM;
    // The expressions use the prefixes of the joined tables too (VLA, MES), so a query on owner or
    // place works only while those joins are declared above.
    QList<ui::QueryField> fields = queryFields({
        {"KRMACA", "UPPER(SPR:TETOVIRM)", "@s9"},    {"NERAST", "UPPER(SPR:TETOVIRO)", "@s9"},   {"DATUM PRASENJA", "UPPER(SPR:DATUM)", "@D5"},
        {"DATUM PRIPUSTA", "UPPER(SPR:DATUMP)", "@D5B"}, {"LEGLO", "UPPER(SPR:LEGLO)", "@n2"},   {"ZIVIH", "UPPER(SPR:ZIVIH)", "@n2"},
        {"MRTVIH", "UPPER(SPR:MRTVIH)", "@n2"},      {"KNJIGA", "UPPER(SPR:KNJIGA)", "@s5"},     {"RED. BR.", "UPPER(SPR:REDBR)", "@n6"},
        {"GODINA", "UPPER(SPR:GODINA)", "@n04"},     {"VLASNIK", "UPPER(VLA:IME)", "@s25"},      {"MESTO", "UPPER(MES:NAZIV)", "@s25"},
        {"SIFRA SLUZBE", "UPPER(MES:SH_SLUZBE)", "@n02"}, {"PRIMEDBA", "UPPER(SPR:PRIMEDBA)", "@s10"}, {"NERAST ODG.", "UPPER(SPR:SH_VLAO)", "@s4"},
        {"RASA KRMACE", "UPPER(SPR:MRASA)", "@s20"}, {"RASA NERASTA", "UPPER(SPR:ORASA)", "@s20"},
    });
    // The cut goes by position: 17 fields become 15. The two breed fields must stay last in the
    // list above, or other fields would be lost.
    if (unweanedOnly)   // the unweaned litters are not asked by the breeds
        fields.resize(fields.size() - 2);
    d.query(u"RegistarPrasenja"_s, fields);
    const QString print = unweanedOnly ? u"IspisNezalucenih"_s : u"IspisSvihPrasenja"_s;
    d.action(common::startWithListQuery(u"&ISPIS"_s, print)).name = print;
    if (!unweanedOnly)
        d.action(common::startWithListQuery(u"EXPORT >>> .txt"_s, u"Prasenja2txt"_s)).name = u"Prasenja2txt"_s;
    d.total(u"Ukupno prašenja:"_s, ui::ListTotal::Count, QString(), QString());
    d.showTotals(u"@n-14"_s, QString(), false);
    return d;
}

namespace {

ui::ResponseCode exportAll(data::Session &session, const ui::ProcedureCall &call)
{
    const QString query = call.handed.query;
    // The order matters: the name is read only after the dialog has been answered, since the
    // dialog is what stores it. A name of blanks alone ends the export just as a cancelled dialog
    // does.
    if (!answered(call, u"IzaberiDatoteku"_s)
        || exportFileName().trimmed().isEmpty())
        return ui::ResponseCode::Cancelled;
    // Under "Processing Records" with its Cancel and no word at the end; a
    // cancelled or failed export leaves the file as it was.
    const QString path = exportFileName().trimmed();
    const ui::ProcessDeclaration process{
        .procedure = u"Prasenja2txt"_s, .doneText = QString(),
        .cancelledText = u"Izvoz je prekinut: datoteka "_s + path + u" nije upisana."_s,
        .failedMessage = [](const data::Result &r) { return r.text(); },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        const QString failure = exportLitters(session, periodSelection(query), path, &run);
        // The cancel is tested before the failure text, so a stopped run is reported as stopped
        // whatever exportLitters returned.
        if (run.isCancelled())
            return run.stopped();
        // An empty text from exportLitters means success. Any other text is wrapped in an error,
        // from which failedMessage takes it again for the user.
        return failure.isEmpty() ? data::Result() : data::Result(data::Error(-1, failure));
    }, call.caller);
}

} // namespace

QString exportFileName()
{
    return keptExportFile();
}

void setExportFileName(const QString &name)
{
    keptExportFile() = name;
}

void registerAllLitters(ui::ProcedureRegistry &registry)
{
    for (const bool unweaned : {false, true}) {
        registry.add(unweaned ? u"NezalucenaLegla"_s : u"SvaPrasenja"_s, ui::ProcedureKind::ListWindow,
                     ui::SessionUse::OwnSession,
                     // Its form changes only what the twin form shows: no insert, no delete.
                     declaredList([unweaned](ui::ListWindow &, ui::ListDeclaration &d) { d = allLittersList(unweaned); },
                                  [](ui::ListWindow &w) {
                                      for (const char *b : {"insert", "delete"})
                                          if (QPushButton *button = w.button(QLatin1String(b)))
                                              button->setVisible(false);
                                      periodHeading(w);
                                  }));
        addPrint(registry, unweaned ? u"IspisNezalucenih"_s : u"IspisSvihPrasenja"_s,
                 [unweaned](data::Session &s, const ui::ProcedureCall &call) {
                     // Only the unweaned flag is captured at registration. Period and query are
                     // read when the print starts, so it follows a period changed in the meantime.
                     return litterPrint(s, periodSelection(call.handed.query, unweaned));
                 });
    }
    registry.add(u"Prasenja2txt"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, onSession(&exportAll));
    // Offered "export.txt" at every opening; the name is taken on OK only.
    registry.add(u"IzaberiDatoteku"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     common::ExportFileTexts texts;
                     texts.title = u"IZBOR DATOTEKE ZA EKSPORT"_s;
                     texts.prompt = u"NAZIV DATOTEKE:"_s;
                     texts.filter = u"All Files (*.*)"_s;
                     const std::optional<QString> name = common::chooseExportFile(u"export.txt"_s, texts, call.caller);
                     // No name means that the dialog was left without OK. The name kept from
                     // before then stays, and the Cancelled answer stops exportAll before it
                     // writes anything.
                     if (!name)
                         return ui::ResponseCode::Cancelled;
                     setExportFileName(*name);
                     return ui::ResponseCode::Completed;
                 });
    registry.add(u"SpisakNerastova"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"SpisakNerastova"_s); });
}

} // namespace svinje
