/*
 * Builds the windows that list the matings, piglets and weanings of a period, and the prints
 * started from them. A list is declared as a table with left joins, columns, orders and query
 * fields; its print action starts the procedure registered under the print's name, which takes the
 * period from AppState and the query handed over by the call. The print filters the same table by
 * date and, record by record, looks up the sow and the boar for the values that the table's own
 * row lacks. Names tie the parts together: the print's name in finish() and in
 * registerPeriodLists(), and a column's field name and the name given to setValue(), must agree.
 */
#include "periodlists.h"

#include "litterlists.h"
#include "litterprint.h"
#include "matingrules.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/data/condition.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using PigTableField = SVINJE::Field;
using L = SPRAS::Field;
using MF = PRIPUST::Field;
using report::Item;

// The rows hold a caption, the expression compared and the entry's picture. VLA and MES are the
// joined owner and place, so a list or print that takes a condition made from these rows has to
// join VLASNICI and MESTA as well.
const std::initializer_list<QueryRow> kLitterQuery = {
    {"KRMACA", "UPPER(SPR:TETOVIRM)", "@s9"},       {"NERAST", "UPPER(SPR:TETOVIRO)", "@s9"},    {"DATUM PRASENJA", "UPPER(SPR:DATUM)", "@D5"},
    {"DATUM PRIPUSTA", "UPPER(SPR:DATUMP)", "@D5B"}, {"ZIVIH", "UPPER(SPR:ZIVIH)", "@n2"},       {"MRTVIH", "UPPER(SPR:MRTVIH)", "@n2"},
    {"LEGLO", "UPPER(SPR:LEGLO)", "@n2"},           {"PRIMEDBA", "UPPER(SPR:PRIMEDBA)", "@s10"}, {"RED. BR.", "UPPER(SPR:REDBR)", "@n6"},
    {"GODINA", "UPPER(SPR:GODINA)", "@n04"},        {"NERAST ODG.", "UPPER(SPR:SH_VLAO)", "@s4"}, {"VLASNIK", "UPPER(VLA:IME)", "@s25"},
    {"MESTO", "UPPER(MES:NAZIV)", "@s25"},          {"RASA KRMACE", "UPPER(SPR:MRASA)", "@s20"}, {"RASA NERASTA", "UPPER(SPR:ORASA)", "@s20"},
};

// The print's procedure name doubles as the name of its action, so one string both finds the
// procedure in the registry and identifies the button.
void finish(ui::ListDeclaration &d, const QString &printText, const QString &print)
{
    notEditedInPlace(d);
    d.action(common::startWithListQuery(printText, print)).name = print;
}

ui::ListDeclaration allMatings()
{
    ui::ListDeclaration d;
    d.title = u"PRIPUSTI"_s;
    d.table<PRIPUST>();
    // Left outer joins keep a mating in the list when its sow or boar has no pig row. The owner
    // hangs on the sow's join, so without the sow his name is blank as well, while the code and
    // tattoo still show, being read from the mating itself.
    const int sow = d.join(SVINJE::def(), data::View::Join::LeftOuter, {{MF::SH_V, PigTableField::SH_VLASNIKA}, {MF::TETOVIR_K, PigTableField::TETOVIR}});
    const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{PigTableField::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, sow);
    // The boar is matched by his breeder (SH_ODG), not by his owner as the sow is.
    const int boar = d.join(ASVINJE::def(), data::View::Join::LeftOuter, {{MF::SH_O, PigTableField::SH_ODG}, {MF::TETOVIR_O, PigTableField::TETOVIR}});
    periodRange(d, u"PRI:DATUM"_s);
    const QString reg = u"R E G I S T A R"_s;
    d.column(u"DATUM"_s, MF::DATUM, u"@D5"_s);
    d.column(u"KNJIGA"_s, MF::KNJIGA, u"@s5"_s).group = reg;
    d.column(u"GODINA"_s, MF::GODINA, u"@n04B"_s).group = reg;
    d.column(u"BROJ"_s, MF::REGBR, u"@n6B"_s).group = reg;
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s50"_s, owner).group = u"KRMAČA"_s;
    d.column(u" "_s, MF::SH_V, u"@s4"_s).group = u"KRMAČA"_s;
    d.column(u"TETOVIR"_s, MF::TETOVIR_K, u"@s9"_s).group = u"KRMAČA"_s;
    d.column(u"RASA"_s, PigTableField::RASA, u"@s20"_s, sow).group = u"KRMAČA"_s;
    d.column(u" "_s, MF::SH_O, u"@s4"_s).group = u"NERAST"_s;
    d.column(u"TETOVIR"_s, MF::TETOVIR_O, u"@s9"_s).group = u"NERAST"_s;
    d.column(u"RASA"_s, PigTableField::RASA, u"@s20"_s, boar).group = u"NERAST"_s;
    d.column(u"Pripusnica broj"_s, MF::BROJ_PRIP, u"@s9"_s);
    d.column(u"PRIMEDBA"_s, MF::PRIMEDBA, u"@s19"_s);
    // The locator goes with the order: by date it looks for DATUM, by register for KNJIGA.
    d.order(u"&1) DATUM"_s, PRIPUST::Key::PO_DATUMU).locatorField = MF::DATUM;
    d.order(u"2) KNJIGA"_s, PRIPUST::Key::PO_REG).locatorField = MF::KNJIGA;
    // These conditions name PRI fields alone. The query is handed on to allMatingsPrint(), whose
    // view joins no other table, so a field of the sow or the owner added here would need its join
    // there too.
    d.query(u"RegistarPripusta"_s, queryFields({{"KNJIGA", "UPPER(PRI:KNJIGA)", "@s5"}, {"SIFRA VLASNIKA", "UPPER(PRI:SH_V)", "@s4"},
                                                 {"TETOVIR KRMACE", "UPPER(PRI:TETOVIR_K)", "@s9"},
                                                 {"TETOVIR NERASTA", "UPPER(PRI:TETOVIR_O)", "@s9"},
                                                 {"BROJ REGISTRA", "UPPER(PRI:REGBR)", "@n6"}, {"GODINA", "UPPER(PRI:GODINA)", "@n04"}}));
    finish(d, u"ISPIS"_s, u"IspisPripustaSve"_s);
    return d;
}

// The piglets (by farrowing) or the weanings (by weaning) of the period.
ui::ListDeclaration allLitters(bool weanings)
{
    ui::ListDeclaration d;
    d.title = weanings ? u"ZALUČENJA"_s : u"PRASAD"_s;
    d.table<SPRAS>();
    // The sow is found by the owner and tattoo written on the litter; a litter whose sow has no
    // pig row stays in the list with the joined columns blank.
    const int sow = d.join(SVINJE::def(), data::View::Join::LeftOuter, {{L::SH_VLAM, PigTableField::SH_VLASNIKA}, {L::TETOVIRM, PigTableField::TETOVIR}});
    const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{PigTableField::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, sow);
    // No column shows the place; it is joined for the query's MES:NAZIV condition. The joins form
    // a chain, litter to sow to owner to place, so each one needs the index returned by the one
    // before.
    d.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    // The same table serves both lists; the date field decides which litters belong. A litter
    // farrowed on 20 February and weaned on 15 March is among March's weanings but not among
    // March's piglets.
    periodRange(d, weanings ? u"SPR:DATUMZ"_s : u"SPR:DATUM"_s);
    const QString reg = u"R E G I S T A R"_s;
    if (weanings) {
        d.column(u"DATUM Z"_s, L::DATUMZ, u"@D5B"_s);
        d.column(u"KNJIGA"_s, L::KNJIGA, u"@s5"_s).group = reg;
        d.column(u"GOD."_s, L::GODINA, u"@n04B"_s).group = reg;
        d.column(u"RED.BR"_s, L::REGZAL, u"@n6"_s).group = reg;
        d.column(u"TETOVIR"_s, L::TETOVIRM, u"@s9"_s).group = u"KRMACA"_s;
        // ID and breed come from the sow's pig row here, while the piglets' list shows the breed
        // written on the litter (MRASA).
        d.column(u"ID"_s, PigTableField::ID, u"@s18"_s, sow).group = u"KRMACA"_s;
        d.column(u"RASA"_s, PigTableField::RASA, u"@s20"_s, sow).group = u"KRMACA"_s;
        d.column(u"KOMZ"_s, L::KOMZ, u"@n2"_s).group = u"ZALUCENO"_s;
        d.column(u"KGZ"_s, L::KGZ, u"@n5"_s).group = u"ZALUCENO"_s;
    } else {
        d.column(u"DATUM"_s, L::DATUM, u"@D5"_s);
        d.column(u"KNJIGA"_s, L::KNJIGA, u"@s5"_s).group = reg;
        d.column(u"GOD."_s, L::GODINA, u"@n04B"_s).group = reg;
        d.column(u"RED.BR."_s, L::REGPRAS, u"@n6b"_s).group = reg;
        // First tattoo, then last. Both are worked out from the litter's male and female ranges
        // rather than read from one field, hence ready-made columns appended to the declaration.
        for (const bool first : {true, false})
            d.columns.append(tattooSpanColumn(first));
        d.column(u"TETOVIR"_s, L::TETOVIRM, u"@s9"_s).group = u"MAJKA"_s;
        d.column(u"RASA"_s, L::MRASA, u"@s20"_s).group = u"MAJKA"_s;
        d.column(u" "_s, L::SH_VLAO, u"@s4"_s).group = u"OTAC"_s;
        d.column(u"NERAST"_s, L::TETOVIRO, u"@s9"_s).group = u"OTAC"_s;
        d.column(u"RASA"_s, L::ORASA, u"@s20"_s).group = u"OTAC"_s;
    }
    d.column(u"NAZIV"_s, VLASNICI::Field::IME, u"@s25"_s, owner).group = u"V L A S N I K"_s;
    d.column(u"SIFRA"_s, VLASNICI::Field::SIFRA, u"@s4"_s, owner).group = u"V L A S N I K"_s;
    if (weanings)
        d.order(u"&1) DATUM Z"_s, SPRAS::Key::PO_DATUMZ).locatorField = L::DATUMZ;
    else
        d.order(u"&1) DATUM"_s, SPRAS::Key::PO_DATUMU).locatorField = L::DATUM;
    // The register order follows the number the list shows: the weaning number for weanings, the
    // farrowing number for piglets.
    d.order(u"2) KNJIGA"_s, weanings ? SPRAS::Key::PO_REGZAL : SPRAS::Key::PO_REGPRA).locatorField = L::KNJIGA;
    QList<ui::QueryField> query = queryFields(kLitterQuery);
    // The piglets' list can also be asked by the owner's code, which the shared rows leave out.
    if (!weanings)
        query.append({u"SIFRA VLASNIKA"_s, u"UPPER(VLA:SH_VLASNIKA)"_s, u"@s4"_s});
    d.query(u"RegistarPrasenja"_s, query);
    finish(d, u"&ISPIS"_s, weanings ? u"IspisZalucenjeSve"_s : u"IspisPrasadSve"_s);
    return d;
}

// The basic breeding organisation's signature and seal after the last row, from `x`.
QList<Item> signature(double x)
{
    // The seal's place stands 20 to the right of the signature and 6 lower: from 200 they start at
    // 200 and 220.
    return {Item::text(x, 3, u"Osnovna odgajivačka organizacija"_s), Item::text(x + 20, 9, u"M.P."_s)};
}

} // namespace

// Returns the print ready to run, with nothing read yet; the caller runs it with its request().
std::unique_ptr<report::ViewReport> allMatingsPrint(data::Session &session, qint32 from, qint32 to, const QString &query)
{
    // A column gives title, field, picture, position and, for some, width. Fields prefixed PRI:
    // come from the mating's row; the others, such as KN, RB, VOPP and SOW_ID, stay empty unless
    // the record callback below sets a value of exactly that name.
    const report::ColumnReport layout{
        .name = u"IspisPripustaSve"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 33,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(10),
                   Item::text(110, 4, u"SPISAK PRIPUSTA"_s).points(12).bold(),
                   Item::text(80, 11, u"Period pripusta/osemenjavanja:"_s), Item::field(135, 11, u"ODDATUMA"_s, u"@d6."_s),
                   Item::text(158, 11, u"do"_s), Item::field(165, 11, u"DODATUMA"_s, u"@d6."_s)},
        .titleY = 16,
        .columns = {{u"Red.br."_s, u"PRI:REGBR"_s, u"@n6"_s, 0, 12},
                    {u"Datum prip./\nosemenjavanja"_s, u"PRI:DATUM"_s, u"@D5"_s, 14},
                    {u"Tetovir broj\ngrla"_s, u"PRI:TETOVIR_K"_s, u"@s9"_s, 38},
                    {u"ID broj"_s, u"SOW_ID"_s, u"@s18"_s, 58},
                    {u"Rasa\nkrmače"_s, u"SOW_RASA"_s, u"@s20"_s, 92},
                    {u"K/\nN"_s, u"KN"_s, u"@s1"_s, 126},
                    {u"Tetovir broj\nnerasta"_s, u"PRI:SH_O"_s, u"@s4"_s, 134},
                    {QString(), u"PRI:TETOVIR_O"_s, u"@s9"_s, 144},
                    {u"Rasa\nnerasta"_s, u"BOAR_RASA"_s, u"@s20"_s, 162},
                    {u"VO/\nPP"_s, u"VOPP"_s, u"@s2"_s, 196},
                    {u"VO/\nPP\nRB."_s, u"RB"_s, u"@n2"_s, 206, 8},
                    {u"Pripusnica\nbroj"_s, u"PRI:BROJ_PRIP"_s, u"@s9"_s, 218},
                    {u"Primedba"_s, u"PRI:PRIMEDBA"_s, u"@s19"_s, 238},
                    {u"Vlasnik\ngrla"_s, u"VLA_SIFRA"_s, u"@s4"_s, 272}},
        .rules = {.width = 285, .headerLines = {31}},
        .closingHeight = 14,
        .closing = signature(200),
        .footer = {Item::pageNumber(250, 2, u"@pPage <<#p"_s)}};
    auto print = std::make_unique<report::ViewReport>(session, PRIPUST::def(), layout.definition());
    print->view().orderByKey(PRIPUST::Key::PO_DATUMU);
    print->setBaseFilter(data::Condition::between(0, MF::DATUM, from, to));
    // Fills the header's three fields, which no mating row supplies.
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()},
                           {u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}});
    // The list's query narrows the print on top of the period's base filter, so a query cannot
    // bring in matings from outside the period.
    print->request().pendingFilter = query;
    // The print keeps the callback and runs it after this function has returned, so the callback
    // holds a copy of the pointer and of `to`, not references to locals. The session itself must
    // outlive the print.
    data::Session *s = &session;
    // A sow, boar or cycle that could not be read ends the print there, told; never blank or guessed columns.
    print->onRecordChecked([s, to](report::ReportEngine &e, const report::Row &row) {
        auto text = [&](const char *name) { return row.value(QLatin1String(name)).toString(); };
        // All four members are QStrings, so a swapped pair would compile and look up the wrong
        // animals: the sow's owner and tattoo come first, then the boar's breeder and tattoo.
        const MatingPigs pigs{text("PRI:SH_V"), text("PRI:TETOVIR_K"), text("PRI:SH_O"), text("PRI:TETOVIR_O")};
        data::Result read;
        // The period's end goes along as the limit for counting the services of a sow with no
        // later litter, so her place can differ between prints of different periods.
        const MatingCycle c = matingCycle(*s, pigs, row.value(u"PRI:DATUM"_s).toInt(), text("PRI:VOPP"), to, &read);
        // Checked before anything of `c` is used: after a failed read its place may still be the
        // default 1, which looks like a real first service.
        if (!read)
            return printNotMade(u"Pripusti i prašenja krmače %1 vlasnika %2 nisu pročitani"_s.arg(pigs.sow.trimmed(),
                                                                                                pigs.sowOwner.trimmed()),
                                read);
        // Sow and boar share one message. The boar is read only while it is empty, so a failure on
        // the sow is what gets told and is not overwritten by a later one.
        QString notRead;
        const PrintedPig sow = sowOf(*s, pigs.sowOwner, pigs.sow, &notRead);
        const PrintedPig boar = notRead.isEmpty() ? boarOf(*s, pigs.boarBreeder, pigs.boar, &notRead) : PrintedPig();
        if (!notRead.isEmpty())
            return notRead;
        // Values are set only after every read has succeeded, so no line is filled halfway. The
        // empty answer at the end lets the record print; any other text stops the print and is
        // told.
        e.setValue(u"KN"_s, c.mark);
        e.setValue(u"RB"_s, c.place);
        e.setValue(u"VOPP"_s, c.kind);
        e.setValue(u"SOW_ID"_s, sow.id);
        e.setValue(u"SOW_RASA"_s, sow.breed);
        e.setValue(u"VLA_SIFRA"_s, sow.ownerCode);
        e.setValue(u"BOAR_RASA"_s, boar.breed);
        return QString();
    });
    return print;
}

// Serves both litter prints, so it also sets values that one of them has no column for, such as
// ODTET on the weanings.
QString setLitterLineValues(report::ReportEngine &e, data::Session &session, const report::Row &row, bool owner)
{
    auto text = [&](const char *name) { return row.value(QLatin1String(name)).toString(); };
    auto number = [&](const char *name) { return row.value(QLatin1String(name)).toInt(); };
    QString notRead;
    const PrintedPig sow = sowOf(session, text("SPR:SH_VLAM"), text("SPR:TETOVIRM"), &notRead);
    // Skipped once the sow has failed, which keeps her message as the answer.
    const PrintedPig boar =
        notRead.isEmpty() ? boarOf(session, text("SPR:SH_VLAO"), text("SPR:TETOVIRO"), &notRead) : PrintedPig();
    if (!notRead.isEmpty())
        return notRead;
    e.setValue(u"SOW_ID"_s, sow.id);
    e.setValue(u"SOW_RASA"_s, sow.breed);
    e.setValue(u"HBRBM"_s, markedHerdBook(sow.herdBook, sow.registerNumber));
    if (owner) {
        e.setValue(u"VLA_SIFRA"_s, sow.ownerCode);
        e.setValue(u"SLU_NAZIV1"_s, sow.office);
    }
    e.setValue(u"HBRBO"_s, markedHerdBook(boar.herdBook, boar.registerNumber));
    // The sire's breed is the one written on the litter, the dam's the one in her pig row. The cut
    // to 30 matches the column's @s30 picture.
    e.setValue(u"PRASAD_RASA"_s, pigletBreed(text("SPR:ORASA"), sow.breed).left(30));
    // The span runs from the lowest to the highest tattoo of both sexes, ignoring a range of
    // zeros: males 104 to 107 with females 101 to 103 give 101 to 107, males 96 to 99 alone give
    // 96 to 99.
    const TattooSpan t = tattooSpan(number("SPR:MTETOD"), number("SPR:MTETDO"), number("SPR:ZTETOD"), number("SPR:ZTETDO"));
    const core::Picture &six = core::Picture::cached(u"@n_6"_s);
    // Zero means that no piglet was tattooed, so a slash is printed instead of a number.
    e.setValue(u"ODTET"_s, t.first != 0 ? six.format(t.first) : u"/"_s);
    e.setValue(u"DOTET"_s, t.last != 0 ? six.format(t.last) : u"/"_s);
    return QString();
}

QString markedHerdBook(const QString &herdBook, const QString &registerNumber)
{
    // A herd-book number of blanks counts as none and lets the register number through. The mark
    // is part of the ten characters, which leaves seven for the number: "12345678" becomes
    // "HB:1234567".
    if (!herdBook.trimmed().isEmpty())
        return (u"HB:"_s + herdBook.trimmed()).left(10);
    if (!registerNumber.trimmed().isEmpty())
        return (u"RB:"_s + registerNumber.trimmed()).left(10);
    return {};
}

QString pigletBreed(const QString &sireBreed, const QString &damBreed)
{
    // Trimmed first, so trailing blanks do not turn one breed into two. "LANDRAS" and "DUROK" give
    // "LANDRASDUROK"; if one breed is blank, the other stands alone. The comparison is
    // case-sensitive.
    const QString sire = sireBreed.trimmed();
    const QString dam = damBreed.trimmed();
    return sire == dam ? dam : sire + dam;
}

std::unique_ptr<report::ViewReport> litterRegisterPrint(data::Session &session, bool weanings, qint32 from, qint32 to,
                                                        const QString &query)
{
    // SPR: fields come from the litter's row, the others from setLitterLineValues(), so a new
    // unprefixed field needs its value set there. A title that starts with a line break leaves its
    // upper line empty and stands level with the lower line of its neighbours.
    QList<report::Column> columns;
    if (weanings)
        columns = {{u"Red.\nbroj"_s, u"SPR:REGZAL"_s, u"@n6"_s, 0, 12},
                   {u"datum\nzalućenja"_s, u"SPR:DATUMZ"_s, u"@D5"_s, 14},
                   {u"krmača\ntetovir"_s, u"SPR:TETOVIRM"_s, u"@s9"_s, 34},
                   {u"\nrasa"_s, u"SOW_RASA"_s, u"@s15"_s, 54},
                   {u"\nID broj"_s, u"SOW_ID"_s, u"@s18"_s, 84},
                   {u"\nHB/RB"_s, u"HBRBM"_s, u"@s10"_s, 120},
                   {u"zalučeno\nkom"_s, u"SPR:KOMZ"_s, u"@n2"_s, 142, 12},
                   {u"\nkg"_s, u"SPR:KGZ"_s, u"@n5"_s, 156, 10},
                   {u"odgajivač"_s, u"VLA_SIFRA"_s, u"@s4"_s, 172}};
    else
        columns = {{u"Red.\nbroj"_s, u"SPR:REGPRAS"_s, u"@n6"_s, 0, 12},
                   {u"tetoviri prasadi\nod"_s, u"ODTET"_s, u"@s6"_s, 14},
                   {u"\ndo"_s, u"DOTET"_s, u"@s6"_s, 30},
                   {u"datum\nrodjenja"_s, u"SPR:DATUM"_s, u"@D5"_s, 44},
                   {u"rasa"_s, u"PRASAD_RASA"_s, u"@s30"_s, 62},
                   {u"majka\ntetovir"_s, u"SPR:TETOVIRM"_s, u"@s9"_s, 118},
                   {u"\nrasa"_s, u"SOW_RASA"_s, u"@s15"_s, 136},
                   {u"\nID broj"_s, u"SOW_ID"_s, u"@s18"_s, 166},
                   {u"\nHB/RB"_s, u"HBRBM"_s, u"@s10"_s, 200},
                   {u"otac\ntetovir"_s, u"SPR:SH_VLAO"_s, u"@s4"_s, 220},
                   {QString(), u"SPR:TETOVIRO"_s, u"@s9"_s, 228},
                   {u"\nrasa"_s, u"SPR:ORASA"_s, u"@s15"_s, 244},
                   {u"\nHB/RB"_s, u"HBRBO"_s, u"@s10"_s, 262},
                   // The title ends at the right margin, over its code.
                   {.title = u"odgajivač"_s, .field = u"VLA_SIFRA"_s, .picture = u"@s4"_s, .x = 278, .width = 9,
                    .titleAlign = report::Align::Right}};
    // Orientation, rule width and signature position change together: 200 wide with the signature
    // at 110 in portrait, 287 and 200 in landscape. The last landscape column ends exactly on the
    // rule, 278 + 9 = 287.
    const report::ColumnReport layout{
        .name = weanings ? u"IspisZalucenjeSve"_s : u"IspisPrasadSve"_s,
        .orientation = weanings ? QPageLayout::Portrait : QPageLayout::Landscape,
        .margins = QMarginsF(5, 6, 5, 6),
        .headerHeight = 30,
        .header = letterhead(weanings ? u"SPISAK ZALUČENJA"_s : u"SPISAK PRASADI"_s, weanings ? 80 : 120),
        .titleY = 18,
        .titleFont = report::FontSpec{.points = 7},
        .columns = columns,
        .rules = {.width = weanings ? 200.0 : 287.0, .headerLines = {28}},
        .closingHeight = 14,
        .closing = signature(weanings ? 110 : 200),
        .footer = report::pageNumberFooter(QString(), 0, u"@pStrana <<#p"_s)};
    auto print = std::make_unique<report::ViewReport>(session, SPRAS::def(), layout.definition());
    // Needed for the query: the list may hand over a condition on the owner or his place (VLA:,
    // MES:), which the litter table alone cannot answer.
    joinLitterRelatives(print->view());
    print->view().orderByKey(SPRAS::Key::PO_DATUMU);
    // The same choice of date as in allLitters(), so that list and print hold the same litters.
    print->setBaseFilter(data::Condition::between(0, weanings ? L::DATUMZ : L::DATUM, from, to));
    print->setStartValues(letterheadValues(from, to));
    print->request().pendingFilter = query;
    // Copied into the callback for the same reason as in allMatingsPrint(): it runs later, and the
    // session must still exist then.
    data::Session *s = &session;
    print->onRecordChecked([s](report::ReportEngine &e, const report::Row &row) {
        // The owner's values are asked for because both column sets end with VLA_SIFRA.
        return setLitterLineValues(e, *s, row, true);
    });
    return print;
}

void registerPeriodLists(ui::ProcedureRegistry &registry)
{
    // The declaration is built anew at each opening, not once at registration.
    registry.add(u"BrowsePripustiSvi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, allMatings()); });
    // The piglets' and the weanings' lists show their period above the rows.
    for (const bool weanings : {false, true})
        registry.add(weanings ? u"BrowseZalucenjaSve"_s : u"BrowsePrasadSve"_s, ui::ProcedureKind::ListWindow,
                     ui::SessionUse::OwnSession,
                     declaredList([weanings](ui::ListWindow &, ui::ListDeclaration &d) { d = allLitters(weanings); },
                                  &periodHeading));
    // The period is read when the print starts, so it follows the period set by then.
    addPrint(registry, u"IspisPripustaSve"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        const ui::Period period = ui::AppState::instance().period();
        return allMatingsPrint(s, period.from, period.to, call.handed.query);
    });
    // `weanings` is captured by value because the procedure is called long after the loop has
    // ended. The two names must stay the ones allLitters() passes to finish(), or the list's
    // button finds no procedure.
    for (const bool weanings : {false, true})
        addPrint(registry, weanings ? u"IspisZalucenjeSve"_s : u"IspisPrasadSve"_s,
                 [weanings](data::Session &s, const ui::ProcedureCall &call) {
                     const ui::Period period = ui::AppState::instance().period();
                     return litterRegisterPrint(s, weanings, period.from, period.to, call.handed.query);
                 });
}

} // namespace svinje
