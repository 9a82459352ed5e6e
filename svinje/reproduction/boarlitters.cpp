/*
 * Lists and prints the litters sired by the boar in the session's SVINJE buffer, and prints the
 * record of his natural matings. The list asks its period through OdrediPeriodRodj, which offers
 * his birth date as the start; that start is kept under a key of its own, while the end is the
 * program's. The litter print asks nothing and reads the same two dates, so it covers the period
 * chosen for the list. The matings print asks through OdrediPeriodX instead, runs over PRIPUST and
 * looks up the sow and her sire for each row.
 */
#include "boarlitters.h"

#include "litterlists.h"
#include "litterprint.h"
#include "svinje/frame/printprocedure.h"

#include "platform/core/clippedtext.h"
#include "platform/data/exec.h"
#include "platform/ui/procedureregistry.h"

#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/perioddialogs.h"
#include "common/owners/queryaction.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;

// The start of the boar's period chosen last in this run of the program.
const QString kBoarFrom = u"svinje.boarLitters.from"_s;

// The dialog gets the same key as its ownStart, so the date it stores is the one read here.
qint32 &keptBoarFrom()
{
    return ui::AppState::instance().keptInput<qint32>(kBoarFrom);
}

// The shell's period dialog that OdrediPeriodRodj shows.
const QString kDialog = u"OdrediPeriodRodj.period"_s;

// The dialog offers the boar's birth as the start and keeps the start chosen
// as the boar's; the end is the program's. The program's own start stays
// what it is, for the windows open beside it.
ui::ResponseCode askBoarPeriod(const ui::ProcedureCall &call)
{
    // This has to come before the dialog is called, because the dialog offers the value it finds
    // under the key. Each opening thus begins at the birth date again and drops a start chosen
    // earlier. Without a session there is no boar to read and the start is 0.
    keptBoarFrom() = call.session ? call.session->record<SVINJE>().DATUM : 0;
    return ui::ProcedureRegistry::forCall(call).call(kDialog, ui::RequestCode::None, call, call.caller);
}

// The litters the boar in the SVINJE buffer sired in his period.
QString boarLitters(ui::ListWindow &w, ui::ListDeclaration &d)
{
    // Breeder and tattoo are copied out of the buffer, so the list stays with this boar even if
    // the SVINJE record changes while it is open.
    const QString breeder = w.session()->record<SVINJE>().SH_ODG.trimmed();
    const QString boar = w.session()->record<SVINJE>().TETOVIR.trimmed();
    d.title = u"PRIPUSTI"_s;
    d.prepare(u"OdrediPeriodRodj"_s, {});
    d.value(u"NERASTODG"_s, [breeder] { return breeder; });
    d.value(u"NERAST"_s, [boar] { return boar; });
    // The dates are functions and not copied values: the dialog named in prepare may change them
    // after this declaration is built, and the filter has to see what it left.
    d.value(u"ODDATUMARODJ"_s, [] { return boarPeriodStart(); });
    d.value(u"DODATUMA"_s, [] { return ui::AppState::instance().period().to; });
    // The names in the filter are the four values declared above, and both dates belong to the
    // period.
    d.filter = u"SPR:SH_VLAO = NERASTODG AND SPR:TETOVIRO = NERAST AND "
               "(SPR:DATUM >= ODDATUMARODJ AND SPR:DATUM <= DODATUMA)"_s;
    oneAnimalsLitters(d, {u"VL."_s, F::SH_VLAM, u"KRMACA"_s, F::TETOVIRM}, SPRAS::Key::PO_TO);
    d.queryFromColumns(u"BrowsePrasenjaNer"_s);
    d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisPrasenjaNer"_s)).name = u"IspisPrasenjaNer"_s;
    d.total(u"Ukupno:"_s, ui::ListTotal::Sum, u"SPR:ZIVIH"_s, QString());
    d.total(u"MRTVIH"_s, ui::ListTotal::Sum, u"SPR:MRTVIH"_s).caption = u" "_s;
    d.total(u"UK"_s, ui::ListTotal::Count).caption = u"  "_s;
    d.showTotals(u"@n-7"_s, QString(), false);
    return u"NERAST:  %1  %2"_s.arg(breeder, boar);
}

} // namespace

std::unique_ptr<report::ViewReport> naturalMatingsPrint(data::Session &session, qint32 from, qint32 to)
{
    using report::Item;
    using MF = PRIPUST::Field;
    const SVINJE &boar = session.record<SVINJE>();
    const VLASNICI &owner = session.record<VLASNICI>();
    const QString place = data::scalar(session, u"SELECT NAZIV FROM {MESTA} WHERE SH_MESTA = :p"_s,
                                       {{u"p"_s, owner.SH_MESTA.trimmed()}})
                              .toString()
                              .trimmed();
    // The address and place are joined first, then the owner's name is put before them: with name
    // N, address A and place M the line reads "N, A,M". It is cut to 80 characters, the width of
    // its @s80 field in the header, as the animal's line is cut to 60.
    const QString breeder =
        core::joinedPresent({owner.IME.trimmed(), core::joinedPresent({owner.ADRESA.trimmed(), place}, {u","_s})}, {u", "_s})
            .left(80);
    const QString animal = (u"NERAST, "_s + boar.RASA.trimmed() + u","_s + boar.ID + u","_s + boar.TETOVIR).left(60);
    const core::Clock &clock = core::Clock::current();
    const QList<Item> footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 250, u"@pPage <<#p"_s);
    const report::ColumnReport layout{
        .name = u"IspisEvidencijePP"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 42,
        .header = {Item::text(70, 0, u"EVIDENCIJA O PRIRODNOM PARENJU PLOTKINJA"_s).points(12).bold(),
                   Item::text(100, 7, u"ZA PERIOD:"_s), Item::field(122, 7, u"ODDATUMA"_s, u"@d6."_s),
                   Item::text(145, 7, u"DO"_s), Item::field(152, 7, u"DODATUMA"_s, u"@d6."_s),
                   Item::text(0, 13, u"ODGAJIVAČ:"_s), Item::field(35, 13, u"ODGAJIVAC"_s, u"@s80"_s),
                   Item::text(0, 18, u"VRSTA,RASA I ID:"_s), Item::field(35, 18, u"ZIVOTINJA"_s, u"@s60"_s),
                   Item::text(0, 23, u"BROJ U GME:"_s), Item::field(35, 23, u"SVI:HB"_s, u"@s10"_s),
                   Item::text(62, 27, u"P L O T K I NJ A"_s).points(7), Item::text(170, 27, u"OTAC PLOTKINJE"_s).points(7),
                   Item::text(218, 27, u"Redni broj parenja"_s).points(7), Item::line(0, 40, 285, 40)},
        .titleY = 31,
        .titleFont = report::FontSpec{.points = 7},
        .columns = {{u"Red.\nbroj"_s, u"RB"_s, u"@n4"_s, 0, 10},
                    {u"Datum\nparenja"_s, u"PRI:DATUM"_s, u"@D5"_s, 12},
                    {u"ID broj"_s, u"SOW_ID"_s, u"@s18"_s, 30},
                    {u"Tetovir"_s, u"PRI:TETOVIR_K"_s, u"@s9"_s, 66},
                    {u"Broj u GME"_s, u"SOW_HB"_s, u"@s10"_s, 86},
                    {u"Rasa"_s, u"SOW_RASA"_s, u"@s20"_s, 108},
                    {u"Datum\nrođenja"_s, u"SOW_DATUM"_s, u"@D5"_s, 146},
                    {u"Broj u GME"_s, u"SIRE_HB"_s, u"@s20"_s, 164},
                    {u"Rasa"_s, u"SIRE_RASA"_s, u"@s20"_s, 194},
                    {u"Prvo\nparenje"_s, u"PRVO"_s, u"@s1"_s, 222},
                    {u"Ostala\nparenja"_s, u"OSTALA"_s, u"@s1"_s, 236},
                    {u"Broj potvrde o\nprirodnom parenju"_s, u"PRI:BROJ_PRIP"_s, u"@s9"_s, 252}},
        .rules = {.width = 285, .rows = true, .gap = 1, .last = true, .pen = 0.1},
        .footer = footer};
    auto print = std::make_unique<report::ViewReport>(session, PRIPUST::def(), layout.definition());
    print->view().orderByKey(PRIPUST::Key::PO_NERASTU);
    using Op = data::Condition::Op;
    // The key gives only the order. This base filter is what limits the print to the boar's
    // matings, with both end dates included.
    print->setBaseFilter(data::Condition::compare(0, MF::SH_O, Op::Equal, boar.SH_ODG.trimmed())
                         && data::Condition::compare(0, MF::TETOVIR_O, Op::Equal, boar.TETOVIR.trimmed())
                         && data::Condition::between(0, MF::DATUM, from, to));
    // These names fill the header fields of the layout. SVI:HB is given by hand as well, because
    // the view reads PRIPUST and has no join to SVINJE.
    print->setStartValues({{u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}, {u"ODGAJIVAC"_s, breeder},
                           {u"ZIVOTINJA"_s, animal}, {u"SVI:HB"_s, boar.HB}});
    // The callback keeps a plain pointer, so the session must outlive the returned print.
    data::Session *s = &session;
    // The row counter is shared because the callback runs after this function has returned; a
    // local variable would be gone by then.
    auto line = std::make_shared<int>(0);
    // A sow that could not be read ends the print there, told; never blank columns.
    print->onRecordChecked([s, line](report::ReportEngine &e, const report::Row &row) {
        // The sire is found by the breeder and tattoo written in the sow's own record. The outer
        // join keeps the sow's data when her sire is not in the register; just the two sire
        // columns are then empty.
        data::Statement st(*s, u"SELECT p.ID, p.HB, p.RASA, p.DATUM, o.HB, o.RASA FROM {SVINJE} p "
                                "LEFT JOIN {SVINJE} o ON o.SH_ODG = p.ODG_OTAC AND o.TETOVIR = p.OTAC "
                                "WHERE p.SH_VLASNIKA = :owner AND p.TETOVIR = :sow"_s);
        st.bind({{u"owner"_s, row.value(u"PRI:SH_V"_s).toString().trimmed()},
                 {u"sow"_s, row.value(u"PRI:TETOVIR_K"_s).toString().trimmed()}});
        data::Result read = st.exec();
        // A missing row and a failed read both make next() false. The readResult() call below
        // tells them apart: a sow who is simply not in SVINJE is still printed, while an error
        // ends the print.
        const bool found = read && st.next();
        if (read)
            read = st.readResult();
        if (!read) {
            const QString sow = row.value(u"PRI:TETOVIR_K"_s).toString().trimmed();
            const QString owner = row.value(u"PRI:SH_V"_s).toString().trimmed();
            return printNotMade(u"Krmača %1 vlasnika %2 nije pročitana"_s.arg(sow, owner), read);
        }
        // The number is raised only after a good read, so printed rows count 1, 2, 3 without gaps.
        e.setValue(u"RB"_s, ++*line);
        // The names follow the order of the SELECT's columns, so a change in one needs the same
        // change in the other. Index 3 is the sow's birth date.
        const QStringList names{u"SOW_ID"_s, u"SOW_HB"_s, u"SOW_RASA"_s, u"SOW_DATUM"_s, u"SIRE_HB"_s, u"SIRE_RASA"_s};
        // All six values are set on every row, found or not, so nothing of the sow before can
        // carry over. For a sow not found the date becomes 0, which suits a date picture, and the
        // others become empty text.
        for (int i = 0; i < names.size(); ++i)
            e.setValue(names[i], found ? st.value(i) : (i == 3 ? QVariant(0) : QVariant(QString())));
        e.setValue(u"PRVO"_s, QString());
        e.setValue(u"OSTALA"_s, QString());
        return QString();
    });
    return print;
}

qint32 boarPeriodStart()
{
    return keptBoarFrom();
}

void registerBoarLitters(ui::ProcedureRegistry &registry)
{
    common::NamedPeriodDialogs dialog;
    dialog.period = kDialog;
    dialog.title = u"ODREDI PERIOD"_s;
    dialog.fromPrompt = u"od datuma"_s;
    dialog.toPrompt = u"do datuma"_s;
    // With a key of its own for the start, the period dialog leaves the program's start alone;
    // boarPeriodStart reads this same key.
    dialog.ownStart = kBoarFrom;
    dialog.periodAndReportDate = u"OdrediPeriodX"_s;
    dialog.reportPrompt = u"datum izveštaja"_s;
    // A date typed before "&Cancel" stays.
    dialog.policy.cancelKeepsTyped = true;
    common::registerNamedPeriodDialogs(
        registry, [](const std::shared_ptr<data::Session> &) { return common::PeriodLookups{}; }, dialog);
    registry.add(u"OdrediPeriodRodj"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, &askBoarPeriod);
    addPrint(registry, u"IspisEvidencijePP"_s,
             [](data::Session &s, const ui::ProcedureCall &call) -> std::unique_ptr<report::ViewReport> {
                 // A null print tells the caller that there is nothing to show. The period is read
                 // only after the answer, since the dialog sets it.
                 if (!answered(call, u"OdrediPeriodX"_s))
                     return nullptr;
                 const ui::Period period = ui::AppState::instance().period();
                 return naturalMatingsPrint(s, period.from, period.to);
             });
    // The list runs in the caller's session because the boar is handed over in that session's
    // SVINJE buffer.
    registry.add(u"BrowsePrasenjaNer"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 headedList(u"boar"_s, &boarLitters));
    addPrint(registry, u"IspisPrasenjaNer"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        // No dialog comes up here: the start is the one kept from OdrediPeriodRodj and the query
        // is the list's, so the paper matches the screen.
        const SVINJE &boar = s.record<SVINJE>();
        return litterPrint(s, {boar.SH_ODG.trimmed(), boar.TETOVIR.trimmed(), boarPeriodStart(),
                               ui::AppState::instance().period().to, call.handed.query});
    });
}

} // namespace svinje
