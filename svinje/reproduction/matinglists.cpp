/*
 * Lists and prints the matings of one pig, and offers the sows of an owner for picking. The pig is
 * read from the session's SVINJE buffer and turned into a code and a tattoo, and both the list and
 * the print filter on that pair, so they show the same animal. One set of builders serves sow and
 * boar, with the side choosing columns, key and names. A print started from a list first asks for
 * the period, then reads the owner's name, and only then builds the report with the list's query
 * added.
 */
#include "matinglists.h"

#include "litterlists.h"
#include "litterprint.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "platform/data/exec.h"
#include "platform/ui/procedureregistry.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using MF = PRIPUST::Field;
using report::Item;
using Op = data::Condition::Op;

// A negative check is "-", "N" or "n"; any other value, blank too, is positive.
const QString kNegative = u"(PRI:KONTROLA = '-' OR PRI:KONTROLA = 'N' OR PRI:KONTROLA = 'n')"_s;

struct PigKey
{
    QString code;     // the sow's owner, the boar's breeder
    QString tattoo;
};

// The code differs by side because a mating row holds the sow with her owner in SH_V and the boar
// with his breeder in SH_O. The values are trimmed once here, for the list's filter as well as the
// print's filter and heading.
PigKey matingPig(data::Session &session, MatingSide side)
{
    const SVINJE &pig = session.record<SVINJE>();
    return {(side == MatingSide::Sow ? pig.SH_VLASNIKA : pig.SH_ODG).trimmed(), pig.TETOVIR.trimmed()};
}

ui::ListDeclaration matingsOf(data::Session &session, MatingSide side)
{
    const bool sow = side == MatingSide::Sow;
    const PigKey pig = matingPig(session, side);
    ui::ListDeclaration d;
    d.title = u"PRIPUST"_s;
    d.table<PRIPUST>();
    d.form = sow ? u"UpdatePripustK"_s : u"UpdatePripustN"_s;
    // The lambdas hold a copy of the pair taken when the list is built, so SIFRA and TETOVIR in
    // the filter stay with that pig even if the SVINJE buffer moves on.
    d.value(u"SIFRA"_s, [pig] { return pig.code; });
    d.value(u"TETOVIR"_s, [pig] { return pig.tattoo; });
    d.filter = sow ? u"PRI:SH_V = SIFRA AND PRI:TETOVIR_K = TETOVIR"_s : u"PRI:SH_O = SIFRA AND PRI:TETOVIR_O = TETOVIR"_s;
    d.column(u"DATUM"_s, MF::DATUM, u"@D5"_s);
    d.column(u"KNJIGA"_s, MF::KNJIGA, u"@s5"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, MF::GODINA, u"@n04b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"REGBR"_s, MF::REGBR, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"ODG"_s, MF::SH_O, u"@s4"_s).group = u"NERAST"_s;
    d.column(u"TETOVIR"_s, MF::TETOVIR_O, u"@s9"_s).group = u"NERAST"_s;
    // On the sow's list these columns would repeat the same pair in each row; the boar's columns
    // stand on both lists.
    if (!sow) {
        d.column(u"VLAS"_s, MF::SH_V, u"@s4"_s).group = u"KRMAČA"_s;
        d.column(u"TETOVIR"_s, MF::TETOVIR_K, u"@s9"_s).group = u"KRMAČA"_s;
    }
    d.column(u"KONTROLA"_s, MF::KONTROLA, u"@s1"_s);
    d.column(u"PRIMEDBA"_s, MF::PRIMEDBA, u"@s19"_s);
    d.column(u"VOPP"_s, MF::VOPP, u"@s2"_s);
    d.column(u"BROJ"_s, MF::BROJ_PRIP, u"@s9"_s);
    notEditedInPlace(d);
    d.order(sow ? u"&1) KRMAČA"_s : u"&1) NERAST"_s, sow ? PRIPUST::Key::PO_KRMACI : PRIPUST::Key::PO_NERASTU)
        .locatorField = MF::DATUM;
    d.headerSorting = true;
    d.queryFromColumns(sow ? u"BrowsePripustK"_s : u"BrowsePripustN"_s);
    const QString print = sow ? u"IspisPripustaK"_s : u"IspisPripustaN"_s;
    // The action carries the name of the print procedure it starts, which has to be the name
    // registered with addPrint below.
    d.action(common::startWithListQuery(u"&ISPIS"_s, print)).name = print;
    d.total(u"Ukupno:"_s, ui::ListTotal::Count, QString(), QString());
    // The brackets inside kNegative let one NOT turn the whole test; without them it would reach
    // only the first of the three comparisons. A row with 'n' counts under (-), one with '+' under
    // (+).
    d.total(u"(+):"_s, ui::ListTotal::Count, QString(), u"NOT "_s + kNegative);
    d.total(u"(-):"_s, ui::ListTotal::Count, QString(), kNegative);
    d.showTotals(u"@n6"_s, QString(), false);
    return d;
}

// The name of the owner the print is headed with; blank for an owner not in
// the register. A read that fails sets `notRead` to what the print tells.
QString ownerName(data::Session &session, const QString &owner, QString *notRead)
{
    data::Result read;
    const QVariant name =
        data::scalar(session, u"SELECT IME FROM {VLASNICI} WHERE SH_VLASNIKA = :o"_s, {{u"o"_s, owner}}, &read);
    // Only a failed read fills the text. An owner missing from the register is a read that
    // succeeds without a value, so the caller must tell the two apart by the text and not by the
    // blank name.
    if (!read && notRead)
        *notRead = printNotMade(u"Vlasnik %1 nije pročitan"_s.arg(owner), read);
    return name.toString();
}

std::unique_ptr<report::ViewReport> matingPrintAfterPeriod(data::Session &s, const ui::ProcedureCall &call, MatingSide side)
{
    // The list's query is taken once: the next print starts without it.
    const QString query = call.handed.query;
    // A period question that is not answered ends the print without a message; an owner that
    // cannot be read is told below.
    if (!answered(call, u"OdrediPeriod"_s))
        return nullptr;
    // Taken after the question, because the answer is left in the application's state and an
    // earlier read would give the former period.
    const ui::Period period = ui::AppState::instance().period();
    QString notRead;
    std::unique_ptr<report::ViewReport> print = matingPrint(s, side, period.from, period.to, query, &notRead);
    if (!print)
        tell(call.caller, notRead);
    return print;
}

} // namespace

std::unique_ptr<report::ViewReport> matingPrint(data::Session &session, MatingSide side, qint32 from, qint32 to,
                                                const QString &query, QString *notRead)
{
    const bool sow = side == MatingSide::Sow;
    const PigKey pig = matingPig(session, side);
    // The pig's own owner heads both prints: the sow's, or the boar's (not the
    // owner of a sow he served). Read once, before anything is asked or printed.
    QString ownerNotRead;
    const QString owner = ownerName(session, session.record<SVINJE>().SH_VLASNIKA.trimmed(), &ownerNotRead);
    if (!ownerNotRead.isEmpty()) {
        if (notRead)
            *notRead = ownerNotRead;
        return nullptr;
    }
    const core::Clock &clock = core::Clock::current();
    const QList<Item> footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 176, u"@pPage <<#p"_s);
    // The pig itself stands in the header, so the columns carry the other animal: the boar's
    // breeder and tattoo for a sow, the sow's owner and tattoo for a boar. Header fields such as
    // SIFRA and ODDATUMA get their values by name from setStartValues below, so a renamed field
    // has to change in both places.
    const report::ColumnReport columns{
        .name = sow ? u"IspisPripustaK"_s : u"IspisPripustaN"_s,
        .headerHeight = 34,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(10),
                   Item::text(0, 7, u"VLASNIK:"_s), Item::field(20, 7, u"VLASNIK"_s, u"@s25"_s),
                   Item::text(110, 7, u"SPISAK PRIPUSTA"_s).points(11).bold(),
                   Item::text(0, 13, sow ? u"KRMAČA:"_s : u"NERAST:"_s), Item::field(20, 13, u"SIFRA"_s, u"@s4"_s),
                   Item::field(32, 13, u"TETOVIR"_s, u"@s9"_s), Item::text(110, 13, u"OD"_s),
                   Item::field(118, 13, u"ODDATUMA"_s, u"@d6."_s), Item::text(142, 13, u"DO"_s),
                   Item::field(150, 13, u"DODATUMA"_s, u"@d6."_s), Item::text(0, 20, u"BROJ REGISTRA"_s).points(7)},
        .titleY = 25,
        .columns = {{u"KNJIGA"_s, u"PRI:KNJIGA"_s, u"@s5"_s, 0},
                    {u"GOD."_s, u"PRI:GODINA"_s, u"@n04B"_s, 14},
                    {u"BROJ"_s, u"PRI:REGBR"_s, u"@n6b"_s, 26, 12},
                    {u"DATUM"_s, u"PRI:DATUM"_s, u"@D5"_s, 42},
                    {sow ? u"NERAST"_s : u"KRMAČA"_s, sow ? u"PRI:SH_O"_s : u"PRI:SH_V"_s, u"@s4"_s, 66},
                    {QString(), sow ? u"PRI:TETOVIR_O"_s : u"PRI:TETOVIR_K"_s, u"@s9"_s, 78},
                    {u"KONTROLA"_s, u"PRI:KONTROLA"_s, u"@s1"_s, 100},
                    {u"BROJ PRIPUSNICE"_s, u"PRI:BROJ_PRIP"_s, u"@s9"_s, 120},
                    {u"PRIMEDBA"_s, u"PRI:PRIMEDBA"_s, u"@s19"_s, 150}},
        .rules = {.width = 198, .headerLines = {32}},   // to the right margin
        .footer = footer};
    report::ReportDefinition def = columns.definition();
    const QString tattoo = sow ? u"PRI:TETOVIR_K"_s : u"PRI:TETOVIR_O"_s;
    // The base filter admits one tattoo, so the whole print is one group and the group's footer
    // gives the number of all matings printed.
    def.addGroup({.name = u"animal"_s, .fields = {tattoo}});
    def.addBand(report::Band::groupFooter(u"animal"_s, 8)).items = {
        Item::text(0, 2, u"Ukupno pripusta:"_s), Item::total(32, 2, report::TotalKind::Count, tattoo, u"@n4"_s)};

    auto print = std::make_unique<report::ViewReport>(session, PRIPUST::def(), def);
    print->view().orderByKey(sow ? PRIPUST::Key::PO_KRMACI : PRIPUST::Key::PO_NERASTU);
    print->setBaseFilter(data::Condition::compare(0, sow ? MF::SH_V : MF::SH_O, Op::Equal, pig.code)
                         && data::Condition::compare(0, sow ? MF::TETOVIR_K : MF::TETOVIR_O, Op::Equal, pig.tattoo)
                         && data::Condition::between(0, MF::DATUM, from, to));
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()}, {u"VLASNIK"_s, owner},
                           {u"SIFRA"_s, pig.code}, {u"TETOVIR"_s, pig.tattoo},
                           {u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}});
    // The list's query is handed over apart from the base filter, so an empty one still leaves the
    // print limited to this pig and period.
    print->request().pendingFilter = query;
    return print;
}

void registerMatingLists(ui::ProcedureRegistry &registry)
{
    for (const MatingSide side : {MatingSide::Sow, MatingSide::Boar}) {
        const bool sow = side == MatingSide::Sow;
        // Above the rows the pig whose matings they are: her or his owner's code and tattoo.
        registry.add(sow ? u"BrowsePripustK"_s : u"BrowsePripustN"_s, ui::ProcedureKind::ListWindow,
                     ui::SessionUse::CallersSession,
                     headedList(u"pig"_s, [side, sow](ui::ListWindow &w, ui::ListDeclaration &d) {
                         data::Session &s = *w.session();
                         d = matingsOf(s, side);
                         const SVINJE &pig = s.record<SVINJE>();
                         // For a boar this shows his owner's code, while his matings are filtered
                         // by his breeder's. The two can differ, so the heading does not tell the
                         // filter's code.
                         return u"%1  %2  %3"_s.arg(sow ? u"KRMAČA:"_s : u"NERAST:"_s, pig.SH_VLASNIKA.trimmed(),
                                                    pig.TETOVIR.trimmed());
                     }));
        addPrint(registry, sow ? u"IspisPripustaK"_s : u"IspisPripustaN"_s,
                 [side](data::Session &s, const ui::ProcedureCall &call) { return matingPrintAfterPeriod(s, call, side); });
    }
    registry.add(u"BrowseKrmace"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // The mating form puts the owner into the ASVINJE buffer just before it calls
                     // this list. A call without a session gets a blank owner instead of reading
                     // through a null pointer.
                     const QString owner = call.session ? call.session->record<ASVINJE>().SH_VLASNIKA.trimmed() : QString();
                     // Males are left out by POL 'M' rather than females taken in by a mark of
                     // their own, so a pig with some other value there is still offered.
                     return ui::ListWindow::run(call, pigPicker(u"IZABERI KRMAČU"_s, owner,
                                                                u"ASV:SH_VLASNIKA = KOD AND ASV:POL <> 'M'"_s,
                                                                ASVINJE::Key::PO_V_TET));
                 });
}

} // namespace svinje
