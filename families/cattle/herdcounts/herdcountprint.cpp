/*
 * Lays out and runs the printed herd counts, per regional office or per holding as the flag
 * `holding` says. missingPrintName() has to come back empty first, since the layout and the joins
 * look up their tables without a test of their own. herdCountPrintDefinition() turns the names
 * into header, columns and office group; Private then joins the tables those fields come from,
 * sorts the rows by office and supplies the header's values. The two meet through field names
 * written as plain text, so a name changed in one must change in the other.
 */
#include "herdcountprint.h"

#include "countwindowsupport.h"
#include "printsupport.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pagecheck.h"
#include "platform/report/viewreport.h"

namespace cattle::herdcounts {

using namespace report;
using Internal::rowName;
using Internal::tableOf;

// Names are tested before tables, because an empty label cannot be looked up. A field is only
// tested for being named; whether its table has it is not asked here.
QString missingPrintName(const HerdCountProfile &profile, const CountNames &names, const data::Dictionary &dictionary,
                         bool holding)
{
    const QString missing =
        holding ? Internal::firstEmpty({{"holdingCount", &profile.holdingCount}, {"owners", &profile.owners},
                                        {"places", &profile.places}, {"ownerCode", &profile.ownerCode},
                                        {"ownerPlace", &profile.ownerPlace}, {"placeCode", &profile.placeCode},
                                        {"ownerName", &names.ownerName}})
                : Internal::firstEmpty({{"officeCount", &profile.officeCount}, {"offices", &names.offices},
                                        {"officeCode", &names.officeCode}, {"officeName", &names.officeName},
                                        {"officePlace", &names.officePlace}});
    if (!missing.isEmpty())
        return missing;
    const QStringList tables = holding ? QStringList{profile.holdingCount, profile.owners, profile.places}
                                       : QStringList{profile.officeCount, names.offices};
    // A table that is named but unknown is told apart from an empty role by the word in front:
    // with GODOBR absent from the dictionary the answer is "table GODOBR".
    for (const QString &label : tables)
        if (!dictionary.table(label.toLatin1().constData()))
            return QStringLiteral("table %1").arg(label);
    return QString();
}

namespace {

// Pieces of one printed line, each at its column or, where the one before it
// prints wider than the room it leaves, a space past that one's end; a field
// is measured by the widest text it prints (`widest`), a text by itself.
QList<Item> inOneLine(const QList<std::pair<Item, QString>> &pieces)
{
    QList<Item> line;
    double end = 0;
    // The pieces must be given from left to right, as each is checked against the end of the one
    // before it alone. Each is taken as a copy, so shifting it leaves the caller's list as it was.
    for (auto [item, widest] : pieces) {
        // Shifts only to the right. If the words from 20 end at 78 with their space, a field meant
        // for 75 moves to 78; if they end at 70, it stays at 75.
        if (item.rect.x() < end)
            item.rect.moveLeft(end);
        // A field's textOrField holds its name, whose width says nothing about the value printed,
        // so a field has to come with its widest text. Without one the name itself would be
        // measured.
        const QString &shown = widest.isEmpty() ? item.textOrField : widest;
        end = item.rect.x() + textWidthMm(shown.trimmed() + QLatin1Char(' '), item.font_);
        line << item;
    }
    return line;
}

} // namespace

ReportDefinition herdCountPrintDefinition(const HerdCountProfile &profile, const CountNames &names,
                                          const data::Dictionary &dictionary, bool holding)
{
    const data::TableDef &work = tableOf(dictionary, holding ? profile.holdingCount : profile.officeCount);
    const QString prefix = rowName(work, QString());
    ColumnReport r{.name = holding ? QStringLiteral("IspisBrojnogStanjaGaz") : QStringLiteral("IspisBrojnogStanja"),
                   .title = holding ? QString() : QStringLiteral("GODOBR Report"),
                   .orientation = QPageLayout::Landscape,
                   .margins = QMarginsF(8, 8, 8, 8),
                   .headerHeight = 44,
                   .titleY = 28,
                   .titleFont = {.points = 7},
                   .detailHeight = 6,
                   .detailY = 1};
    // Has to be applied before inOneLine(), which measures with the item's own font; enlarging a
    // piece afterwards would let it run into the next.
    const auto big = [](Item item) { return item.points(11).bold(); };
    // The office's title: the year and the day each at its column, or just past
    // the words before it where the bold type face prints them wider.
    const QList<Item> yearTitle = inOneLine(
        {{big(Item::text(20, 17, QStringLiteral("BROJNO STANJE GOVEDA U"))), QString()},
         {big(Item::field(75, 17, QStringLiteral("GODINA"), QStringLiteral("@n_4"))), QStringLiteral("0000")},
         {big(Item::text(88, 17, QStringLiteral("GODINI U KONTROLISANIM ZAPATIMA NA DAN"))), QString()},
         {big(Item::field(185, 17, QStringLiteral("NADAN"), QStringLiteral("@d6."))), QStringLiteral("00.00.0000")}});
    const CountNames::PrintLook &look = names.look;
    // Room for the breed before the first count, in mm: a breed of 3 characters gets 20, one of 25
    // gets 2 * 25 - 5 = 45.
    const double breedSpan = look.breedWidth > 3 ? 2.0 * look.breedWidth - 5 : 20;
    const QString heading = QStringLiteral("@s%1").arg(holding ? look.holdingHeadingWidth : 50);
    // NAZIVFIRME, ADRESAFIRME, MESTOFIRME, GODINA and NADAN belong to no table; they get their
    // values from setStartValues() in Private.
    r.header << Item::field(0, 0, QStringLiteral("NAZIVFIRME"), heading).bold();
    if (holding) {
        r.header << Item::field(0, 5, QStringLiteral("ADRESAFIRME"), heading)
                 << Item::field(0, 10, QStringLiteral("MESTOFIRME"), heading)
                 << big(Item::text(40, 17, QStringLiteral("BROJNO STANJE GOVEDA U KONTROLISANIM ZAPATIMA NA DAN")))
                 << big(Item::field(190, 17, QStringLiteral("NADAN"), QStringLiteral("@d6.")));
        // The one column per holding that is not read from the work table, so it depends on the
        // join to the owners. The work table's columns start at 60 to leave it room.
        r.columns << Column{.title = QStringLiteral("VLASNIK"), .field = rowName(tableOf(dictionary, profile.owners), names.ownerName), .picture = QStringLiteral("@s25")};
    } else if (look.officeOnTheRight) {
        const data::TableDef &offices = tableOf(dictionary, names.offices);
        r.header << Item::field(0, 5, QStringLiteral("ADRESAFIRME"), QStringLiteral("@s40"))
                 << Item::field(0, 10, QStringLiteral("MESTOFIRME"), QStringLiteral("@s40"))
                 << Item::text(150, 0, QStringLiteral("Organizacija:"))
                 << Item::field(175, 0, rowName(offices, names.officeName), QStringLiteral("@s30"))
                 << Item::field(175, 5, rowName(offices, names.officePlace), QStringLiteral("@s20"))
                 << yearTitle;
    } else {
        r.header << Item::text(0, 5, QStringLiteral("Organizacija:"))
                 << Item::field(25, 5, QStringLiteral("ADRESAFIRME"), QStringLiteral("@s40"))
                 << Item::field(110, 5, QStringLiteral("MESTOFIRME"), QStringLiteral("@s30"))
                 << Item::field(0, 10, rowName(tableOf(dictionary, names.offices), names.officeName), QStringLiteral("@s30"))
                 << Item::field(70, 10, rowName(tableOf(dictionary, names.offices), names.officePlace), QStringLiteral("@s20"))
                 << yearTitle;
    }
    // The counts: 16 mm apart, right-aligned in 14; the total and the feeding days wider.
    double x = holding ? 60 : 0;
    r.columns << Column{.title = QStringLiteral("RASA"), .field = prefix + QStringLiteral("RASA"),
                        .picture = QStringLiteral("@s%1").arg(look.breedWidth), .x = x};
    x += breedSpan;
    struct Count { const char *title; const char *field; bool blank; };
    // Per holding the zeros of the bulls, heifers and fattening animals are
    // left blank, per office every zero.
    const bool some = look.blankZeros && holding, all = look.blankZeros && !holding;
    QList<Count> counts = {{"Bikova", "BIKOVA", some || all}, {"Krava", "KRAVAPOSLE", all}};
    // The first of a pair carries the shared word on its upper line and the second starts with an
    // empty line, which keeps both lower lines level. So "Junica" has to move to whichever column
    // comes first. This branch can leave out `all`, which is false for a holding.
    if (holding && look.openHeifersFirst)
        counts << Count{"Junica\nPred vo", "JUNICEO", some} << Count{"\nSteonih", "JUNICES", some};
    else
        counts << Count{"Junica\nSteonih", "JUNICES", some || all} << Count{"\nPred vo", "JUNICEO", some || all};
    counts << Count{"Junad od 6-12 meseci\nM", "JUNADM", all} << Count{"\nŽ", "JUNADZ", all}
           << Count{"Telad do 6 meseci\nM", "TELADM", all} << Count{"\nŽ", "TELADZ", all}
           << Count{"Tov", "TOV", some || all};
    for (const Count &c : counts) {
        // The titles hold letters outside Latin-1, such as "Ž", and must be read as UTF-8; the
        // field names are plain ASCII.
        r.columns << Column{.title = QString::fromUtf8(c.title), .field = prefix + QString::fromLatin1(c.field),
                            .picture = c.blank ? QStringLiteral("@n7b") : QStringLiteral("@n7"), .x = x, .width = 14};
        // A width of 14 in steps of 16 leaves 2 mm between neighbouring counts.
        x += 16;
    }
    r.columns << Column{.title = QStringLiteral("Ukupno\ngoveda"), .field = prefix + QStringLiteral("UKUPNO"),
                        .picture = all ? QStringLiteral("@n7b") : QStringLiteral("@n7"), .x = x, .width = 16};
    x += 18;
    if (!holding) {
        // The average is headed on three lines: "Prosečno" over "krava" and "(hr. dana)".
        r.columns << Column{.title = QStringLiteral("Prosečno\nkrava\n(hr. dana)"), .field = prefix + QStringLiteral("HRDANI"),
                            .picture = all ? QStringLiteral("@n9b") : QStringLiteral("@n9"), .x = x, .width = 18};
        x += 20;
    }
    r.header << Item::line(0, 40, x, 40, 0.2);

    ReportDefinition def = r.definition();
    // Grouping relies on the rows arriving in the order of SH_SLUZBE, which Private's orderByKey()
    // provides; unsorted rows would split one office into several groups.
    def.addGroup({.name = QStringLiteral("office"), .fields = {prefix + QStringLiteral("SH_SLUZBE")}});
    // Per holding an office ends in an empty band, which only sets it off from the next one. Per
    // office it opens with the office's name, read from the joined offices.
    if (holding)
        def.addBand(Band::groupFooter(QStringLiteral("office"), 4));
    else
        def.addBand(Band::groupHeader(QStringLiteral("office"), 7))
            .add(Item::field(0, 1, rowName(tableOf(dictionary, names.offices), names.officeName), QStringLiteral("@s30")).bold());
    return def;
}

struct HerdCountPrint::Private
{
    Private(data::Session &session, const HerdCountProfile &p, const CountNames &names, const HerdCountPrintValues &v,
            bool holding)
        : print(session, tableOf(session.dictionary(), holding ? p.holdingCount : p.officeCount),
                herdCountPrintDefinition(p, names, session.dictionary(), holding))
    {
        const auto &dict = session.dictionary();
        const data::TableDef &work = tableOf(dict, holding ? p.holdingCount : p.officeCount);
        data::View &view = print.view();
        if (holding) {
            const data::TableDef &owners = tableOf(dict, p.owners);
            const data::TableDef &places = tableOf(dict, p.places);
            // An inner join, so a count whose owner is not found is left out of the print. The
            // owners must be joined before the places, in the same order as in the holding
            // window's list, because setQuery() receives a condition made for that order.
            const int owner = view.join(owners, data::View::Join::Inner,
                                        {{work.fieldIndex("SH_VLASNIKA"), Internal::fieldOf(owners, p.ownerCode)}});
            // The layout prints nothing from the places; they are joined so that the list's query
            // can filter on their office. The outer join keeps owners whose place is not found.
            view.join(places, data::View::Join::LeftOuter,
                      {{Internal::fieldOf(owners, p.ownerPlace), Internal::fieldOf(places, p.placeCode)}}, owner);
        } else {
            const data::TableDef &offices = tableOf(dict, names.offices);
            // An outer join: an office number without a row in the offices still prints its
            // counts, only without name and place.
            view.join(offices, data::View::Join::LeftOuter,
                      {{work.fieldIndex("SH_SLUZBE"), Internal::fieldOf(offices, names.officeCode)}});
        }
        view.orderByKey(work.keyIndex("po_sluzbi"));
        // The year is used by the heading per office alone, so a caller printing per holding can
        // pass 0.
        print.setStartValues({{QStringLiteral("NAZIVFIRME"), v.organisationName},
                              {QStringLiteral("ADRESAFIRME"), v.organisationAddress},
                              {QStringLiteral("MESTOFIRME"), v.organisationPlace},
                              {QStringLiteral("GODINA"), v.year},
                              {QStringLiteral("NADAN"), v.reference}});
    }
    ViewReport print;
};

HerdCountPrint::HerdCountPrint(data::Session &session, const HerdCountProfile &profile, const CountNames &names,
                               const HerdCountPrintValues &values, bool holding)
    : d(std::make_unique<Private>(session, profile, names, values, holding))
{
}

// Defaulted here and not in the header, since unique_ptr can destroy Private only where its
// definition is complete.
HerdCountPrint::~HerdCountPrint() = default;

// To be called before the report runs; without it the print covers all the rows its joins give.
void HerdCountPrint::setQuery(const data::Condition &query) { d->print.setBaseFilter(query); }

// The reference leads into this object's report, so the HerdCountPrint must live as long as the
// controller is used.
ReportController &HerdCountPrint::controller() { return d->print.controller(); }

ReportOutcome HerdCountPrint::runTo(PageSink &output, ReportRequest &request) { return d->print.runTo(output, request); }

} // namespace cattle::herdcounts
