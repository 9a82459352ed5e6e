/*
 * Lays out the work sheet and supplies the current insemination of the animals printed on it. The
 * layout prints DATUMO and BIKOS as plain named values that no table provides; the second function
 * reads the selection's services into a hash by identifier and registers a callback that sets the
 * two values row by row. Both take their field names from MilkRecordingNames, so one profile has
 * to serve both calls. The report is built from the definition first, then given its callback,
 * then run.
 */
#include "heifersheet.h"

#include "common/milkrecording/worklist.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

// Two arrangements share the page header and the owner's footer; identifierUnderTattoo picks the
// headings, the column titles and the detail fields. Titles and fields are placed separately and
// have to be moved together: "Bik os." and BIKOS both stand at 100 in the stacked arrangement and
// at 118 in the other.
report::ReportDefinition heiferSheetDefinition(const HeiferSheetLayout &layout, const MilkRecordingNames &n)
{
    using report::Band;
    using report::Item;
    report::ReportDefinition def(layout.name);
    def.title = layout.title;
    // The ruled lines run 198 mm across the upright sheet: margins of 6 mm hold them.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    // The sheet breaks where the owner code changes, so the view has to deliver its rows by owner;
    // otherwise one owner's animals are spread over several sheets. The group footer below finds
    // this group by the name "owner".
    def.addGroup({.name = u"owner"_s, .fields = {n.ownerCode}, .pageBreakAfter = true});
    Band &h = def.addBand(Band::pageHeader(52));
    h.holdUntilFirstBand = true;
    h.add(Item::text(0, 0, layout.firm));
    h.add(Item::text(70, 4, u"RADNI LIST br._____________"_s).points(11).bold());
    h.add(Item::text(140, 10, u"Datum kontrole________________"_s));
    h.add(Item::text(140, 16, u"Vreme kontrole_____________"_s));
    h.add(Item::text(0, 12, u"Prezime i ime vlasnika:"_s));
    h.add(Item::field(40, 12, n.ownerName, u"@s25"_s).bold());
    h.add(Item::text(0, 18, u"JMBG:"_s));
    h.add(Item::field(12, 18, n.ownerPersonalNumber, u"@N013"_s));
    h.add(Item::text(50, 18, u"Adresa:"_s));
    h.add(Item::field(65, 18, n.ownerAddress, u"@s25"_s));
    h.add(Item::text(0, 24, u"BPG:"_s));
    h.add(Item::field(12, 24, n.ownerHolding, u"@N012"_s));
    h.add(Item::text(50, 24, u"Mesto:"_s));
    h.add(Item::field(65, 24, n.placeName, u"@s25"_s));
    const double y = 32;
    const bool stacked = layout.identifierUnderTattoo;
    h.add(Item::text(stacked ? 10 : 20, y, layout.animalHeading).bold().points(8));
    h.add(Item::text(stacked ? 90 : 105, y, u"OSEMENJAVANJE"_s).bold().points(8));
    h.add(Item::text(stacked ? 140 : 150, y, u"TELENJE"_s).bold().points(8));
    h.add(Item::text(179, y, u"NAPOMENA"_s).bold().points(8));   // ending at the lines' end
    // Titles without a field under them, such as "Pol", "TTT" and the calving's "TETOVIR", head
    // space left for handwriting.
    const QList<std::pair<double, QString>> titles =
        stacked ? QList<std::pair<double, QString>>{{0, u"Tetovir broj"_s}, {26, u"Rasa"_s}, {46, u"Ime grla"_s},
                                                   {70, u"Datum r."_s}, {86, u"DATUM"_s}, {100, u"Bik os."_s},
                                                   {122, u"DATUM"_s}, {136, u"Pol"_s}, {142, u"TTT"_s},
                                                   {150, u"TETOVIR"_s}, {166, u"ID"_s}}
                : QList<std::pair<double, QString>>{{0, u"ID"_s}, {25, u"Tetovir broj"_s}, {48, u"Rasa"_s},
                                                   {56, u"Datum r."_s}, {70, u"Ime grla"_s}, {98, u"N"_s},
                                                   {104, u"DATUM"_s}, {118, u"Bik os."_s}, {140, u"N"_s},
                                                   {146, u"DATUM"_s}, {160, u"Pol"_s}, {166, u"TTT"_s},
                                                   {174, u"TETOVIR"_s}};
    for (const auto &[x, title] : titles)
        h.add(Item::text(x, y + 6, title).points(7));
    h.add(Item::line(0, y + 11, 198, y + 11));
    Band &d = def.addBand(Band::detail(6));
    if (stacked) {
        d.add(Item::field(0, 0, n.tattoo, u"@s13"_s).points(8));
        // Two lines share the one 6 mm row: the identifier sits 2.8 mm under the tattoo and in
        // smaller print.
        d.add(Item::field(0, 2.8, n.identifier, u"@s13"_s).points(7));
        d.add(Item::field(26, 0, n.breed, u"@s12"_s).points(8));
        d.add(Item::field(46, 0, n.name, u"@s15"_s).points(8));
        d.add(Item::field(70, 0, n.birth, u"@D5"_s).points(8));
        // DATUMO and BIKOS are set by showCurrentInsemination() under exactly these names; a
        // rename has to be made there and in both arrangements.
        d.add(Item::field(86, 0, u"DATUMO"_s, u"@d5b"_s).points(8));
        d.add(Item::field(100, 0, u"BIKOS"_s, u"@s15"_s).points(8));
    } else {
        d.add(Item::field(0, 0, n.identifier, u"@s13"_s).points(8));
        d.add(Item::field(25, 0, n.tattoo, u"@s13"_s).points(8));
        d.add(Item::field(48, 0, n.breed, u"@s3"_s).points(8));
        d.add(Item::field(56, 0, n.birth, u"@D5"_s).points(8));
        d.add(Item::field(70, 0, n.name, u"@s20"_s).points(8));
        // The box runs from 97 to 103, under the "N" at 98 and clear of the date at 104.
        d.add(Item::box(97, 0, 6, 5));
        d.add(Item::field(104, 0, u"DATUMO"_s, u"@d5b"_s).points(8));
        d.add(Item::field(118, 0, u"BIKOS"_s, u"@s15"_s).points(8));
        d.add(Item::text(136, 0, u" + "_s).points(8));
        d.add(Item::text(136, 2.8, u" - "_s).points(8));
    }
    // Drawn at 5.8 so that the rule stays inside the 6 mm band and closes the animal's row.
    d.add(Item::line(0, 5.8, 198, 5.8, 0.1));
    Band &f = def.addBand(Band::groupFooter(u"owner"_s, 30));
    f.add(Item::text(0, 6, u"Kontrolu izvršio"_s));
    f.add(Item::line(0, 14, 45, 14));
    f.add(Item::text(85, 8, u"M.P."_s));
    f.add(Item::text(130, 6, u"Proizvođač - Uzorkivač"_s));
    f.add(Item::line(130, 14, 190, 14));
    // The remark's box starts at 18 and is 10 high, so it ends at 28 within the footer's 30; a
    // longer remark needs both raised.
    f.add(Item::text(0, 18, layout.remark).size(198, 10));
    Band &p = def.addBand(Band::pageFooter(8));
    p.add(Item::text(0, 2, u"Strana"_s)).add(Item::pageNumber(12, 2));
    return def;
}

// Checks the roles, opens the tables, reads the services and registers the callback last, so an
// early return leaves the report without one.
data::Result showCurrentInsemination(report::ViewReport &print, data::Session &session,
                                     const MilkRecordingProfile &p, const InseminationSelection &selection)
{
    using milkrecording::column;
    const MilkRecordingProfile::Services &o = p.services;
    // Sire and finding are not required here; they go through column() below instead of being
    // named directly.
    if (data::Result r = milkrecording::needed({{&p.animals.table, "animal table"}, {&p.animals.identifier, "animal identifier"},
                                                {&p.state.lastCalving, "last calving"}, {&o.table, "service table"},
                                                {&o.identifier, "service's animal"}, {&o.date, "service date"}});
        !r)
        return r;
    // A separate state table has to be joined by its identifier. With an empty table name, as in
    // milkRecordingProfile(), the last calving is in the animal's own row and no identifier is
    // needed.
    if (!p.state.table.isEmpty() && p.state.identifier.isEmpty())
        return milkrecording::unfilled("recording state's identifier");
    if (data::Result r = milkrecording::openTables(session, {p.animals.table, p.state.table, o.table}); !r)
        return r;
    const milkrecording::StateJoin state = milkrecording::stateJoin(p);
    const QString id = column("g", p.animals.identifier);
    // The first arg() call fills %1 to %8, the second %9 and %10. The selection's text goes in
    // last, so a percent sign with a digit in it is not taken for a marker. The order by
    // identifier and date leaves an animal's services in the list from oldest to newest.
    data::Statement s(session, u"SELECT %1, %2, o.%3, %4, %5 FROM {%6} o JOIN {%7} g ON %1 = o.%8%9 WHERE %10 ORDER BY %1, o.%3"_s
                                   .arg(id, column(state.alias, p.state.lastCalving), QString::fromLatin1(o.date),
                                        column("o", o.sire), column("o", o.finding), QString::fromLatin1(o.table),
                                        QString::fromLatin1(p.animals.table), QString::fromLatin1(o.identifier))
                                   .arg(state.join, selection.where.isEmpty() ? u"1 = 1"_s : selection.where));
    s.bind(u"v"_s, selection.value);
    if (data::Result r = s.exec(); !r)
        return r;
    // What is collected for one animal; the last calving comes with each service row and is the
    // same on all of them.
    struct Heifer
    {
        qint32 lastCalving = 0;
        QList<InseminationRow> services;
    };
    QHash<QString, Heifer> heifers;
    while (s.next()) {
        // Identifiers are trimmed here and again in the callback, so that padding in the stored
        // text cannot make the lookup miss. The entry is created at the animal's first service.
        Heifer &h = heifers[s.value(0).toString().trimmed()];
        h.lastCalving = s.value(1).toInt();
        // Date, bull and finding are filled; the row's other members stay empty.
        h.services.append({s.value(2).toInt(), s.value(3).toString(), s.value(4).toString(), {}, false, {}, {}, {}});
    }
    // The loop also ends when a read fails, so the outcome is checked before a partial set of
    // services could be printed.
    if (data::Result r = s.readResult(); !r)
        return r;
    const QString idName = MilkRecordingNames::of(session.dictionary(), p).identifier;
    // The callback runs after this function has returned, so it holds its own hash and name rather
    // than references. An animal without services yields an empty Heifer.
    print.onRecord([heifers, idName](report::ReportEngine &e, const report::Row &row) {
        const Heifer h = heifers.value(row.value(idName).toString().trimmed());
        const std::optional<InseminationRow> last = lastGoodInsemination(h.services, h.lastCalving);
        // Both values are set on every row, also when there is no insemination, because a value
        // stays in the engine until it is replaced and the previous animal's date would be printed
        // again.
        e.setValue(u"DATUMO"_s, last ? last->date : 0);
        e.setValue(u"BIKOS"_s, last ? last->bull : QString());
    });
    return {};
}

} // namespace cattle
