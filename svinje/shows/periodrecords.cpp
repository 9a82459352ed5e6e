/*
 * Builds the commission records of an owner's sows, gilts and boars as printed reports, and writes
 * the sows or the gilts to a tab-separated file. A record's procedure opens its period dialog,
 * which leaves the dates in AppState; only then are the owner, dates, query and switches gathered
 * into a PeriodRecordChoice and handed to a maker. The makers read litters and matings for the
 * whole owner up front, and a callback then fills in one pig at a time. A text returned by that
 * callback ends the print, so a failed read never yields a record with figures missing.
 */
#include "periodrecords.h"

#include "pigshows.h"
#include "recordparts.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/registers/perioddialog.h"
#include "svinje/registry/piglists.h"
#include "svinje/reproduction/alllitters.h"

#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/condition.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QHash>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <array>
#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

namespace svinje {

using report::Item;
using namespace records;

// An average that is 0 when there is nothing to divide by, such as a pig without litters. The cast
// comes before the division, so 23 piglets in 2 litters give 11.5 and not 11.
double quotient(int part, int whole)
{
    return whole == 0 ? 0.0 : double(part) / whole;
}

namespace {

// The litters of the owner's sows in [from, to]; a read that fails is told in
// `unread` (the record must not print without them).
std::shared_ptr<OwnersLitters> ownersLitters(data::Session &session, const QString &owner, qint32 from, qint32 to,
                                             QString &unread)
{
    // Shared, because the report's callback goes on using the litters after the function that
    // built the report has returned.
    auto out = std::make_shared<OwnersLitters>();
    // The first failure is the one told: a text already in `unread`, such as the owner's own
    // failed read, is not replaced. The litters are returned even then, so the caller has to look
    // at `unread` before using them.
    if (const data::Result r = readOwnersLitters(session, owner, from, to, QString(), *out); !r && unread.isEmpty())
        unread = recordNotReadText(u"Legla krmača nisu pročitana"_s, r);
    return out;
}

// A parent that could not be read would print as one not in the register.
QString parentsUnread(const ParentLookup &parents)
{
    // The lookup keeps its failure to itself while parents are being found, so this has to be
    // asked after the finds. An empty text means that nothing failed.
    const data::Result r = parents.failure();
    return r ? QString() : recordNotReadText(u"Roditelji grla nisu pročitani"_s, r);
}

// The letterhead, the owner, the title and the line of the show's day and the
// breed (the first printed pig's of the page).
QList<Item> periodHeader(const PeriodRecordChoice &choice, const QString &title, const std::shared_ptr<QString> &breed,
                         bool boars = false)
{
    const QString d = day(choice.reportDate, boars ? "@d6.b" : "@d6."), animals = boars ? u"НЕРАСТОВА"_s : u"крмача"_s;
    // The breed is still empty while the heading is being built. The item therefore holds the
    // pointer and reads the text when it is computed, after a row's callback has filled it in.
    return recordHeading(!boars, {choice.ownerName, choice.ownerAddress, choice.placeName}, title)
           << Item::computed(20, 23, [breed, d, animals](const report::ValueScope &) { return showDayText(animals, d, *breed); });
}

// The pig's sire's and dam's tattoo, herd-book text (in `width`) and class.
void setParents(report::ReportEngine &e, ParentLookup &parents, const report::Row &pig, int width)
{
    // Holds the row by reference, so it must not be kept beyond this call.
    const auto text = [&pig](const char *f) { return pig.value(u"SVI:"_s + QString::fromLatin1(f)).toString(); };
    const QString owner = text("SH_VLASNIKA");
    const ParentRecord sire = parents.find(text("ODG_OTAC"), owner, text("OTAC"), text("HBOCA"), width);
    const ParentRecord dam = parents.find(text("ODG_MAJKA"), owner, text("MAJKA"), text("HBMAJKE"), width);
    // The letter completes the value's name: the sire fills TET_O, HB_O and KLASA_O, the dam
    // TET_M, HB_M and KLASA_M. The sow and gilt columns use these same names, so a change on one
    // side must be made on the other.
    for (const auto &[who, p] : {std::pair{u'O', &sire}, std::pair{u'M', &dam}}) {
        e.setValue(u"TET_"_s + who, p->tattoo);
        e.setValue(u"HB_"_s + who, p->herdBook);
        e.setValue(u"KLASA_"_s + who, p->klass);
    }
}

// The owner's females (or boars) not culled.
data::Condition ownersPigsNotCulled(const QString &owner, bool boars = false)
{
    using C = data::Condition;
    // Sex is tested only against "M": for the sow and gilt records a pig with a mark other than
    // "M" counts as female.
    return C::compare(0, SVINJE::Field::SH_VLASNIKA, C::Op::Equal, owner)
           && C::compare(0, SVINJE::Field::POL, boars ? C::Op::Equal : C::Op::NotEqual, u"M"_s)
           && C::compare(0, SVINJE::Field::STATUS, C::Op::NotEqual, u"I"_s);
}

// Those pigs by tattoo, under the list's query.
std::unique_ptr<report::ViewReport> ownersPigs(data::Session &session, report::ReportDefinition def,
                                               const PeriodRecordChoice &choice, bool boars = false)
{
    auto print = std::make_unique<report::ViewReport>(session, SVINJE::def(), std::move(def));
    joinOwnerAndBreeder(print->view());
    print->view().orderByKey(SVINJE::Key::PO_V_TET);
    // The fixed condition and the list's query are set separately: the owner, sex and status
    // limits belong to the record, the query only to the list it was called from.
    print->setBaseFilter(ownersPigsNotCulled(choice.owner, boars));
    print->request().pendingFilter = choice.query;
    return print;
}


} // namespace

// Serves two records. FirstFarrowing looks at litters inside the period and prints the sows marked
// `first`; the other kind takes all litters up to the end date and prints the sows that have at
// least one.
std::unique_ptr<report::ViewReport> sowsPeriodRecord(data::Session &session, SowRecordKind kind,
                                                     const PeriodRecordChoice &choice)
{
    const bool first = kind == SowRecordKind::FirstFarrowing;
    // One width serves both the column's picture and the herd-book texts of the sow and her
    // parents below, so that the texts are made for the column they print in.
    const int hbWidth = first ? 10 : 19;
    // Filled by the callback during the pass and read by the closing built from the same pointer,
    // so both must share this one object.
    auto tally = std::make_shared<Tally>();
    tally->weanedPerWeanedLitter = true;
    auto breed = std::make_shared<QString>();
    QList<Item> header = periodHeader(choice, u"КОМИСИЈСКИ ЗАПИСНИК ЗА КРМАЧЕ"_s, breed);
    header << sowCaptions();
    report::ColumnReport layout = commissionPage(
        first ? u"KomisijskiKrmace1"_s : u"NoviKomisijskiK"_s, header,
        sowColumns({u"REDBR"_s, u"SVI:TETOVIR"_s, u"HB_GRLA"_s, u"SVI:ID"_s, u"SVI:DATUM"_s, u"DATUM_PR"_s,
                    u"BROJ_LEGALA"_s, u"ZIVO"_s, u"MRTVO"_s, u"ODBIJENO"_s, u"ZIVO_P"_s, u"ODBIJENO_P"_s, u"OCENA"_s,
                    u"TET_O"_s, u"HB_O"_s, u"KLASA_O"_s, u"TET_M"_s, u"HB_M"_s, u"KLASA_M"_s, u"SVI:PRIMEDBA"_s,
                    u"KLASA"_s},
                   u"@s%1"_s.arg(hbWidth), u"@s20"_s),
        true);
    SummaryTexts texts = SummaryTexts::cyrillic();
    // The first-farrowing record words two of the summary's texts in its own way; the rest stay as
    // the Cyrillic set gives them.
    if (first) {
        texts.moreThanEight = u"Више од 8"_s;
        texts.delivered += u':';
    }
    // An owner without a sow to print still gets the heading and the summary, all at 0.
    report::ReportDefinition def = withSummary(printedPigsOnly(layout.definition()), 105, sowsClosing(tally, texts));
    def.printWhenEmpty = true;
    auto print = ownersPigs(session, std::move(def), choice);
    // The lowest qint32 stands for no lower limit, so the cumulative record counts litters from
    // long before the period as well.
    const qint32 from = first ? choice.from : std::numeric_limits<qint32>::min();
    // A failed read ends the print at its first pig: no record with figures missing.
    auto unread = std::make_shared<QString>(choice.ownerUnread);
    const auto litters = ownersLitters(session, choice.owner, from, choice.to, *unread);
    // One lookup serves the whole pass, so a failure met at one pig is still there to be asked for
    // after it.
    auto parents = std::make_shared<ParentLookup>(session);
    // Captures by value: the copies of the shared pointers keep the litters, tally, breed and
    // parents alive for as long as the report holds this callback.
    print->onRecordChecked([=](report::ReportEngine &e, const report::Row &row) {
        if (!unread->isEmpty())
            return *unread;
        const auto text = [&row](const char *f) { return row.value(u"SVI:"_s + QString::fromLatin1(f)).toString(); };
        const SowLitters s = littersOf(*litters, text("TETOVIR"));
        // Comes before the test for printing, so the litters of a sow who is then skipped are
        // added too. Only countSow() further down is limited to printed sows.
        tally->add(s);
        const bool printed = first ? s.first : s.litters > 0;
        // In the first-farrowing record only a printed sow may set the breed. In the other one
        // every row sets it, even a pig without litters who is skipped just below.
        if (!first || printed)
            *breed = choice.allBreeds ? u"SVE RASE"_s : text("RASA").trimmed();
        // Values set on the engine last from row to row, as the running number shows, so this one
        // must be set before the early return. Otherwise a skipped sow would carry the mark of the
        // pig before her.
        e.setValue(u"PRINTED"_s, printed);
        if (!printed)
            return QString();
        tally->countSow(text("KLASA"), s.litters);
        // Counts on from its own last value, and only after the skip, so the printed sows are
        // numbered 1, 2, 3 without gaps.
        e.setValue(u"REDBR"_s, e.value(u"REDBR"_s).toInt() + 1);
        e.setValue(u"HB_GRLA"_s, herdBookText(text("HB"), text("RB"), 0, hbWidth));
        e.setValue(u"DATUM_PR"_s, s.last);
        e.setValue(u"BROJ_LEGALA"_s, s.litters);
        e.setValue(u"ZIVO"_s, s.alive);
        e.setValue(u"MRTVO"_s, s.dead);
        e.setValue(u"ODBIJENO"_s, s.weaned);
        // The average goes over all the litters counted: 31 born alive in 3 litters print as
        // 10.33.
        e.setValue(u"ZIVO_P"_s, quotient(s.alive, s.litters));
        // Without a weaning date the weaned count goes over all litters, up to the end date only.
        e.setValue(u"ODBIJENO_P"_s, s.weanedLitters > 0 ? quotient(s.weaned, s.weanedLitters)
                                    : first           ? 0.0
                                                      : quotient(s.weaned, s.litters));
        setParents(e, *parents, row, hbWidth);
        // The score and class print only when asked.
        e.setValue(u"OCENA"_s, choice.scores ? exteriorScore(pigOf(row)) : 0.0);
        e.setValue(u"KLASA"_s, choice.scores ? text("KLASA") : QString());
        // Asked after setParents(), which does the lookups: a parent that could not be read ends
        // the print at this very pig.
        return parentsUnread(*parents);
    });
    return print;
}

// Goes through the same females as the sow records but keeps those without a litter, and shows the
// last mating in place of the litter figures.
std::unique_ptr<report::ViewReport> giltsPeriodRecord(data::Session &session, const PeriodRecordChoice &choice)
{
    auto tally = std::make_shared<Tally>();
    auto breed = std::make_shared<QString>();
    QList<Item> header = periodHeader(choice, u"КОМИСИЈСКИ ЗАПИСНИК ЗА НАЗИМИЦЕ"_s, breed);
    header << giltCaptions();
    const report::ColumnReport layout = commissionPage(
        u"NoviKomisijskiNaz"_s, header,
        giltColumns({u"REDBR"_s, u"SVI:TETOVIR"_s, u"SVI:ID"_s, u"SVI:SH_ODG"_s, u"SVI:DATUM"_s, u"SVI:BROJ_SISA"_s,
                     u"OCENA"_s, u"DATUM_PR"_s, u"TET_NERASTA"_s, u"TET_O"_s, u"HB_O"_s, u"KLASA_O"_s, u"TET_M"_s,
                     u"HB_M"_s, u"KLASA_M"_s, u"SVI:PRIMEDBA"_s},
                    u"@n4"_s, u"@s4"_s, u"@d5b"_s, u"@s20"_s),
        true);
    auto print = ownersPigs(session, withSummary(printedPigsOnly(layout.definition()), 87, giltsClosing(tally)), choice);
    // Without the litters every sow would print as a gilt, without the matings
    // none would show her last one: a failed read ends the print instead.
    auto unread = std::make_shared<QString>(choice.ownerUnread);
    // No lower limit here: one litter at any time up to the end date is enough to make her a sow.
    // A narrower period would let old sows through as gilts.
    const auto litters = ownersLitters(session, choice.owner, std::numeric_limits<qint32>::min(), choice.to, *unread);
    auto matings = std::make_shared<LastMatings>();
    // Runs even when the litters failed, but its own failure is then left out, since the first
    // text stays.
    if (const data::Result r = readLastMatings(session, choice.owner, choice.to, QString(), *matings);
        !r && unread->isEmpty())
        *unread = recordNotReadText(u"Pripusti nazimica nisu pročitani"_s, r);
    auto parents = std::make_shared<ParentLookup>(session);
    print->onRecordChecked([=](report::ReportEngine &e, const report::Row &row) {
        if (!unread->isEmpty())
            return *unread;
        const auto text = [&row](const char *f) { return row.value(u"SVI:"_s + QString::fromLatin1(f)).toString(); };
        const QString tattoo = text("TETOVIR");
        // Judged as of the end date: a female whose first litter came after it still prints as a
        // gilt.
        const bool gilt = littersOf(*litters, tattoo).litters == 0;
        e.setValue(u"PRINTED"_s, gilt);
        if (!gilt)
            return QString();
        *breed = text("RASA").trimmed();
        // A score that falls in no class gives a negative index and must be left out, as it would
        // turn into a huge array index. The classes are counted even when the scores themselves
        // are not to be printed.
        if (const int s = scoreIndex(row.value(u"SVI:OCENAEXT"_s).toDouble()); s >= 0)
            ++tally->classes[size_t(s)];
        e.setValue(u"REDBR"_s, e.value(u"REDBR"_s).toInt() + 1);
        // The matings are looked up under the trimmed tattoo in capitals, so " ab12" finds "AB12".
        // A gilt without a mating gets an empty LastMating, and the last gilt's day and boar do
        // not stay on her line.
        const LastMating last = matings->value(tattoo.trimmed().toUpper());
        e.setValue(u"DATUM_PR"_s, last.day);
        e.setValue(u"TET_NERASTA"_s, last.boar);
        setParents(e, *parents, row, 20);
        e.setValue(u"OCENA"_s, choice.scores ? exteriorScore(pigOf(row)) : 0.0);
        return parentsUnread(*parents);
    });
    return print;
}


namespace {

// The matings' period chosen last in this run of the program; 0 until chosen.
qint32 &keptMatingsFrom()
{
    // Returns a reference into the kept inputs, so assigning to the call's result is what stores
    // the date.
    return ui::AppState::instance().keptInput<qint32>(u"svinje.boarsRecord.matingsFrom"_s);
}

// The end date needs a key of its own; with a shared key the two dates would overwrite each other.
qint32 &keptMatingsTo()
{
    return ui::AppState::instance().keptInput<qint32>(u"svinje.boarsRecord.matingsTo"_s);
}

} // namespace

// Joins two sources: the farrowing period is the program's common one, the mating period is kept
// for the boars' record alone. The values go in by position, litters first and matings after them.
BoarPeriods boarPeriods()
{
    const ui::Period p = ui::AppState::instance().period();
    return {p.from, p.to, keptMatingsFrom(), keptMatingsTo()};
}

// Called by the boars' dialog on OK and on Cancel; boarPeriods() then hands the dates to the
// record, which is built once the dialog has closed.
void setMatingPeriod(qint32 from, qint32 to)
{
    keptMatingsFrom() = from;
    keptMatingsTo() = to;
}

// Unlike the sow and gilt records it skips no pig: a boar without matings or litters prints with
// zeros. The two periods come in `periods`, so the dates in `choice` other than the report's day
// are not used here.
std::unique_ptr<report::ViewReport> boarsPeriodRecord(data::Session &session, const PeriodRecordChoice &choice,
                                                      const BoarPeriods &periods)
{
    auto breed = std::make_shared<QString>();
    const QList<Item> header =
        periodHeader(choice, u"КОМИСИЈСКИ ЗАПИСНИК ЗА НЕРАСТОВЕ"_s, breed, true)
        << Item::text(20, 28, u"за период прашења од %1 до %2 године."_s.arg(day(periods.littersFrom, "@d6."),
                                                                              day(periods.littersTo, "@d6.")))
        << Item::text(180, 28, u"* за припусте од %1 до %2"_s.arg(day(periods.matingsFrom, "@d6."),
                                                                    day(periods.matingsTo, "@d6.")))
        << Item::text(118, 36, u"Опрашено"_s) << boarCountCaptions() << Item::text(213, 36, u"Оцена грла"_s);
    // The nine counts with their value names. The same list lays out the columns and names the
    // values in the callback, which keeps the two in step.
    const QList<BoarCount> counts =
        boarCounts(QString(), {"@n6", "@n6", "@n6.2", "@n6", "@n6", "@n6", "@n5.2", "@n5.2", "@n5.2"}, false);
    report::ReportDefinition def =
        boarsPage(u"KomisijskiN"_s, header,
                  {{u"Ред.\nброј"_s, u"REDBR"_s, u"@n4"_s, 0, 9},
                   {u"ИД\nброј"_s, u"SVI:ID"_s, u"@s18"_s, 10},
                   {u"Тетовир\nброј"_s, u"SVI:TETOVIR"_s, u"@s9"_s, 31},
                   {u"ХБ / РБ број"_s, u"HBRB"_s, u"@s19"_s, 44.2},
                   {u"Број дозволе"_s, u"SVI:BROJDOZVOLE"_s, u"@s19"_s, 62.5},
                   {u"Датум\nрођења"_s, u"SVI:DATUM"_s, u"@d5b"_s, 82.8}},
                  counts,
                  {{u"Екс."_s, u"EKS"_s, u"@n6.2b"_s, 213, 10},
                   {u"Порекло"_s, u"POREKLO"_s, u"@n6.2b"_s, 232, 10},
                   {u"Плод."_s, u"PLODNOST"_s, u"@n6.2b"_s, 246, 10},
                   {u"Класа"_s, u"KLASA"_s, u"@s3"_s, 258}});
    // The heading shows a breed that is known only once the first boar's row has been through the
    // callback, so the page header waits for the first band.
    bandOf(def, report::BandKind::PageHeader).holdUntilFirstBand = true;
    // A second line in the detail band, starting at 31 like the tattoo column and so printed
    // beneath the tattoo.
    bandOf(def, report::BandKind::Detail).add(Item::field(31, 9, u"SVI:INTOZNAKA"_s, u"@s6"_s));
    // The commission is written by hand on these records.
    auto print = ownersPigs(session, withSummary(def, 60, boarsClosing(std::make_shared<Tally>())), choice, true);

    // The owner's boars' matings (the shared counting: a mated female found in
    // the register, the checks "n", "N" and "-" left out) and litters, read once;
    // when they cannot be read no boar prints with empty figures.
    auto groups = std::make_shared<BoarGroups>();
    // A plain text is enough here: the reading is finished before the callback is made, and the
    // callback takes its own copy.
    QString unread = choice.ownerUnread;
    if (const data::Result r = readBoarGroups(session, choice.owner, periods.matingsFrom, periods.matingsTo,
                                              periods.littersFrom, periods.littersTo, QString(), *groups);
        !r && unread.isEmpty())
        unread = recordNotReadText(u"Pripusti i legla nerastova nisu pročitani"_s, r);
    print->onRecordChecked([groups, choice, breed, counts, unread](report::ReportEngine &e, const report::Row &row) {
        if (!unread.isEmpty())
            return unread;
        const auto text = [&row](const char *f) { return row.value(u"SVI:"_s + QString::fromLatin1(f)).toString(); };
        *breed = text("RASA").trimmed();
        // A boar with no entry under his key gets three empty groups, not an error.
        const std::array<BoarGroup, 3> g = groups->value(boarKey(text("SH_ODG"), text("TETOVIR")));
        // The groups' figures by the counts' names: the sows' line, the gilts', all.
        for (size_t i = 0; i < 3; ++i) {
            // The order of figures() must be that of `counts`, since they are matched by index
            // alone: group 1, figure 2 goes to counts[2].gilts. An empty figure becomes 0, so the
            // last boar's number cannot stay in its place.
            const std::array<QVariant, 9> figures = g[i].figures();
            for (size_t v = 0; v < 9; ++v)
                e.setValue(i == 0 ? counts[v].sows : i == 1 ? counts[v].gilts : counts[v].all,
                           figures[v].isNull() ? QVariant(0.0) : figures[v]);
        }
        e.setValue(u"REDBR"_s, e.value(u"REDBR"_s).toInt() + 1);
        e.setValue(u"HBRB"_s, herdBookText(text("HB"), text("RB"), 0, 20));
        // The highest slot with a year gives all four, zeros and all.
        const LatestShow latest = choice.scores ? latestShow(pigOf(row)) : LatestShow();
        // With the scores switched off these come from an empty LatestShow. They are still set for
        // each boar, so no earlier value is left standing.
        e.setValue(u"EKS"_s, latest.ext);
        e.setValue(u"POREKLO"_s, latest.origin);
        e.setValue(u"PLODNOST"_s, latest.fertility);
        e.setValue(u"KLASA"_s, latest.klass);
        return QString();
    });
    return print;
}

namespace {

// A number right-aligned in `width` with `places` decimals; "#" over the whole
// width when it does not fit.
QString aligned(double value, int width, int places)
{
    // The size is checked after rounding to the decimals: 9.5 in width 6 with 2 places gives "
    // 9.50", while 1234.5 becomes "1234.50", 7 characters, and so "######". The column keeps its
    // width and no cut number passes for a real one.
    const QString text = QString::number(value, 'f', places);
    return text.size() > width ? QString(width, QLatin1Char('#')) : text.rightJustified(width);
}

// Day 0 means that there is no date, as for a pig without a litter, and is written as an empty
// field.
QString dotted(qint32 d)
{
    return d == 0 ? QString() : day(d, "@d6.");
}

} // namespace

// Returns an empty text when the file is in place, otherwise the message to show. `progress` may
// be null; the export then runs without counting rows and cannot be cancelled.
QString commissionExport(data::Session &session, CommissionExportKind kind, const PeriodRecordChoice &choice,
                         const QString &path, ui::ProcessRun *progress)
{
    // Written beside its name and put in its place by close(): a failed read
    // or write leaves no file that looks whole (the one before stays), and
    // the writer's message names the file, the cause and what to do.
    exchange::DelimitedWriter out(exchange::DelimitedFormat::rawLines());
    if (!out.open(path))
        return out.errorString();
    const QString notReadText = u"Podaci nisu pročitani, pa datoteka nije upisana; prethodna je ostala kakva je bila. "_s;
    // Used for failures of the database. A refused query is told separately, since there the user
    // has to correct the query and not check the connection.
    const auto notRead = [&notReadText](const QString &whatToDo, const data::Result &r) {
        return failureText(notReadText + whatToDo, r);
    };
    // A tab follows the last value too, so each line ends in a tab, the heading included.
    const auto line = [&out](const QStringList &values) { out.writeLine(values.join(u'\t') + u'\t'); };
    // These 28 names and the values of a row must keep the same order and number. Each parent
    // takes five of them: tattoo, herd book, number, index and class.
    line({u"rb"_s, u"tetovir"_s, u"hb"_s, u"rb"_s, u"datum"_s, u"datum_pr"_s, u"si"_s,
                         u"broj_lagala"_s, u"zivo"_s, u"mrtvo"_s, u"odbijeno"_s, u"zivo_p"_s, u"odbijeno_p"_s,
                         u"ocena_ext"_s, u"iep"_s, u"ieo"_s, u"tetovir_o"_s, u"hb_o"_s, u"rb_o"_s, u"si_o"_s,
                         u"klasa_o"_s, u"tetovir_m"_s, u"hb_m"_s, u"rb_m"_s, u"si_m"_s, u"klasa_m"_s,
                         u"primedba"_s, u"klasa"_s});
    using C = data::Condition;
    using F = SVINJE::Field;
    data::View view(session, SVINJE::def());
    joinOwnerAndBreeder(view);
    C where = ownersPigsNotCulled(choice.owner);
    // Stricter than the printed gilts' record: a gilt whose class is blank is left out of the
    // file.
    if (kind == CommissionExportKind::Gilts)
        where = where && C::compare(0, F::KLASA, C::Op::IsNotBlank);
    // Adds the list's query to the fixed condition. A text comes back only when the query is
    // refused, and the export ends before anything is read.
    if (const std::optional<QString> refused = filterWithQuery(view, where, choice.query))
        return failureText(notReadText + u"Ispravite upit liste i pokušajte ponovo."_s, *refused);
    const QString checkTheConnection = u"Proverite vezu sa bazom i pokušajte ponovo."_s;
    view.orderByKey(SVINJE::Key::PO_V_TET);
    if (data::Result r = view.open(); !r)
        return notRead(checkTheConnection, r);
    // The total covers all the pigs under the filter, including those the chosen kind leaves out.
    // The loop steps for those too, so the progress can still reach its end.
    if (progress) {
        qint64 total = 0;
        if (data::Result r = view.count(&total); !r)
            return notRead(checkTheConnection, r);
        progress->setRange(total);
    }
    OwnersLitters litters;
    // Takes all litters up to the end date for both kinds, since their number decides whether a
    // female is a sow or a gilt.
    if (data::Result r = readOwnersLitters(session, choice.owner, std::numeric_limits<qint32>::min(), choice.to,
                                           QString(), litters);
        !r)
        return notRead(checkTheConnection, r);
    ParentLookup parents(session);
    // Always gives five values: a parent who is not found leaves her tattoo as the pig has it, an
    // index of 0.00 and blanks. Fewer values would shift all the columns after them.
    const auto parent = [&](const QString &breeder, const QString &tattoo) {
        const ParentLookup::Found &p = parents.parentOf(breeder, choice.owner, tattoo);
        if (!p.found)
            return QStringList{tattoo.trimmed(), QString(), QString(), aligned(0, 6, 2), QString()};
        return QStringList{p.tattoo.trimmed(), p.hb.trimmed(), p.rb.trimmed(), aligned(p.index, 6, 2), p.klass.trimmed()};
    };
    constexpr int kPage = 500;
    // Has no condition of its own: the result of first() and of each next() is checked at the top,
    // and atEnd() is asked only after the page is written, so a short last page is not lost.
    for (data::Result r = view.first(kPage);; r = view.next(kPage)) {
        if (!r)
            return notRead(checkTheConnection, r);
        for (const data::ViewRow &row : view.page()) {
            // A cancelled export leaves no part of a file: the one before stays.
            if (progress) {
                // Returns without reaching close(), the step that would put the new file in place.
                if (!progress->keepGoing())
                    return progress->stopped().text();
                progress->step();
            }
            const auto value = [&](int f) { return view.value(row, 0, f); };
            const auto text = [&](int f) { return value(f).toString().trimmed(); };
            const SowLitters s = littersOf(litters, text(F::TETOVIR));
            // Skips a pig when the kind and her litters disagree: for Sows one with 0 litters, for
            // Gilts one with 1 or more. A female therefore goes into one of the two files, never
            // both.
            if ((kind == CommissionExportKind::Sows) != (s.litters > 0))
                continue;
            // The first value is 0 on every row; the rows are not numbered. The weaned average
            // goes over weaned litters only: 18 weaned in 3 litters, none of them with a weaning,
            // give 0.00.
            QStringList values{u"0"_s, text(F::TETOVIR), text(F::HB), text(F::RB), dotted(value(F::DATUM).toInt()),
                               dotted(s.last), aligned(value(F::SI).toDouble(), 3, 0), aligned(s.litters, 3, 0),
                               aligned(s.alive, 3, 0), aligned(s.dead, 3, 0), aligned(s.weaned, 3, 0),
                               aligned(quotient(s.alive, s.litters), 6, 2),
                               aligned(quotient(s.weaned, s.weanedLitters), 6, 2),
                               aligned(value(F::OCENAEXT).toDouble(), 6, 2), aligned(value(F::IEP).toDouble(), 6, 2),
                               aligned(value(F::IEO).toDouble(), 6, 2)};
            // Sire first, then dam, as in the heading.
            values << parent(text(F::ODG_OTAC), text(F::OTAC)) << parent(text(F::ODG_MAJKA), text(F::MAJKA))
                   << text(F::PRIMEDBA) << text(F::KLASA);
            line(values);
        }
        if (view.atEnd())
            break;
    }
    // The lookups in the loop give no error themselves, so a failed one looks like a parent who is
    // not found. Asking here, before close(), keeps a file with such gaps from being put in place.
    if (const data::Result r = parents.failure(); !r)
        return notRead(checkTheConnection, r);
    // Only a successful close() counts as success; a failure at this last step is told in the
    // writer's words.
    return out.close() ? QString() : out.errorString();
}

namespace {

// The tips of the period dialogs' two buttons.
void tipButtons(QWidget *page)
{
    // The buttons are found by their object names, so this must come after addButtons(). A button
    // that is not there is passed over.
    if (QPushButton *ok = page->findChild<QPushButton *>(u"ok"_s))
        ok->setToolTip(u"Accept operation"_s);
    if (QPushButton *cancel = page->findChild<QPushButton *>(u"cancel"_s))
        cancel->setToolTip(u"Cancel Operation"_s);
}

// "ODREDI PERIOD": the end date and the show's day of the report, each with
// its calendar; what was typed is kept on Cancel too (the dates that read).
class OdrediPeriodDo : public PeriodDialog
{
public:
    using PeriodDialog::PeriodDialog;

protected:
    int startup() override
    {
        // Tied to the field of the period it edits by a member pointer, so keepPeriod() knows
        // where the typed date belongs.
        periodDateRow(u"do datuma"_s, "DoDatuma", &ui::Period::to);
        periodDateRow(u"datum izveštaja"_s, "DATUMIZVESTAJA", &ui::Period::reportDate);
        // A date that does not read leaves the dialog open with nothing kept; the period is stored
        // before the dialog finishes, because the record reads it right afterwards.
        addButtons([this] {
            if (!periodReads())
                return;
            keepPeriod();
            finish(ui::ResponseCode::Completed);
        });
        tipButtons(page());
        finishLayout();
        // Uses pressed, which Qt sends before clicked, so the dates are kept before the click can
        // close the dialog.
        if (QPushButton *cancel = page()->findChild<QPushButton *>(u"cancel"_s))
            connect(cancel, &QPushButton::pressed, this, [this] { keepPeriod(); });
        return 0;
    }
};


// "ODREDI PERIOD" of the boars: the farrowing period, the mating period
// proposed 115 days before it (again when a farrowing date is typed or
// picked), the distance between them in grey, the show's day, each date with
// its calendar; what was typed is kept on Cancel too (the dates that read).
class OdrediPeriodXN : public PeriodDialog
{
public:
    using PeriodDialog::PeriodDialog;

protected:
    // The order matters: the four date entries and the two distance labels must exist before the
    // rows, the connections and the first showDistances() use them.
    int startup() override
    {
        const ui::Period p = ui::AppState::instance().period();
        m_from = periodEntry("OdDatuma", &ui::Period::from, u"Prašenja od datuma"_s);
        m_to = periodEntry("DoDatuma", &ui::Period::to, u"Prašenja do datuma"_s);
        // Proposed afresh from the farrowing period each time the dialog opens; a mating period
        // kept from an earlier run is not shown. A farrowing period from 1 June gives matings from
        // 6 February in a common year.
        m_matingsFrom = dateEntry("ODDATUMAOS", p.from - kGestation);
        m_matingsTo = dateEntry("DODATUMAOS", p.to - kGestation);
        common::DateEntry *report = periodEntry("DATUMIZVESTAJA", &ui::Period::reportDate, u"datum izveštaja"_s);
        // Wide enough for the seven characters that showDistances() writes; being disabled is what
        // makes them grey.
        for (QLabel **l : {&m_fromDistance, &m_toDistance}) {
            *l = new QLabel(page());
            (*l)->setEnabled(false);
            (*l)->setMinimumWidth((*l)->fontMetrics().horizontalAdvance(u"0000000"_s));
        }
        m_fromDistance->setObjectName(u"RAZOD"_s);
        m_toDistance->setObjectName(u"RAZDO"_s);
        // A farrowing date that does not read proposes nothing: OK refuses it.
        const auto propose = [](common::DateEntry *farrowing, common::DateEntry *mating) {
            bool reads = false;
            if (const qint32 day = farrowing->day(&reads); reads)
                mating->setDay(day - kGestation);
        };
        // A farrowing date's calendar proposes from the date as it stands,
        // and again from the date picked.
        const auto farrowingCalendar = [this, propose](common::DateEntry *farrowing, common::DateEntry *mating,
                                                       const char *name) {
            QToolButton *calendar = ui::besideButton(QString::fromLatin1(name) + u"Calendar"_s, u"Select a Date"_s);
            calendar->setParent(page());
            // The entries are captured as pointers by value, since the slot runs long after
            // startup() has returned.
            connect(calendar, &QToolButton::clicked, this, [farrowing, mating, propose] {
                propose(farrowing, mating);
                // If no date is picked, the farrowing date stays and so does the proposal just
                // made from it.
                if (const std::optional<qint32> d = ui::CalendarDialog::selectDate(farrowing->day(), farrowing->window())) {
                    farrowing->setDay(*d);
                    propose(farrowing, mating);
                }
            });
            return calendar;
        };
        addRow(u"Prašenja od datuma"_s, {m_from, farrowingCalendar(m_from, m_matingsFrom, "OdDatuma"),
                                         new QLabel(u"do"_s, page()), m_to, farrowingCalendar(m_to, m_matingsTo, "DoDatuma")});
        addRow(QString(), {m_fromDistance, new QLabel(page()), new QLabel(page()), m_toDistance});
        addRow(u"Pripusti od datuma"_s, {m_matingsFrom, calendarButton(m_matingsFrom, "ODDATUMAOS", page()),
                                         new QLabel(u"do"_s, page()), m_matingsTo,
                                         calendarButton(m_matingsTo, "DODATUMAOS", page())});
        addRow(u"datum izveštaja"_s, {report, calendarButton(report, "DATUMIZVESTAJA", page())});
        // editingFinished comes on Enter or on leaving the field, so a half-typed date proposes
        // nothing. Qt does not send it for text set by code, which is why the calendar's slot
        // proposes by itself.
        connect(m_from, &QLineEdit::editingFinished, this, [this, propose] { propose(m_from, m_matingsFrom); });
        connect(m_to, &QLineEdit::editingFinished, this, [this, propose] { propose(m_to, m_matingsTo); });
        // textChanged is also sent for text set by code, so the distances follow the proposals and
        // the calendars as well as typing.
        for (common::DateEntry *e : {m_from, m_to, m_matingsFrom, m_matingsTo})
            connect(e, &QLineEdit::textChanged, this, [this] { showDistances(); });
        showDistances();
        addButtons([this] {
            if (!periodReads())
                return;
            const std::optional<qint32> matingsFrom = typedDay(m_matingsFrom, u"Pripusti od datuma"_s);
            // Read only when the first mating date reads, so the user is told of one bad date at a
            // time. An empty `matingsTo` therefore covers a failure of either, and `matingsFrom`
            // surely has a value below.
            const std::optional<qint32> matingsTo = matingsFrom ? typedDay(m_matingsTo, u"Pripusti do datuma"_s)
                                                                : std::nullopt;
            if (!matingsTo)
                return;
            keepPeriod();
            // Reached only when all the dates read, so OK stores either everything or nothing.
            setMatingPeriod(*matingsFrom, *matingsTo);
            finish(ui::ResponseCode::Completed);
        });
        tipButtons(page());
        finishLayout();
        if (QPushButton *cancel = page()->findChild<QPushButton *>(u"cancel"_s))
            connect(cancel, &QPushButton::pressed, this, [this] { keepTyped(); });
        return 0;
    }

private:
    // Days from mating to farrowing; used for the dates on opening and for each later proposal.
    static constexpr qint32 kGestation = 115;

    // The dates that read, into the program: the farrowing period and the
    // show's day, and the matings' period.
    void keepTyped()
    {
        keepPeriod();
        // Starts from the period already kept and replaces only the dates that read. If just the
        // end date is readable, the earlier start date stays.
        BoarPeriods kept = boarPeriods();
        bool reads = false;
        if (const qint32 d = m_matingsFrom->day(&reads); reads)
            kept.matingsFrom = d;
        if (const qint32 d = m_matingsTo->day(&reads); reads)
            kept.matingsTo = d;
        setMatingPeriod(kept.matingsFrom, kept.matingsTo);
    }

    // Days from the mating date to the farrowing date: 115 right after a proposal, another number
    // once either date is changed by hand.
    void showDistances()
    {
        m_fromDistance->setText(QString::number(m_from->day() - m_matingsFrom->day()).rightJustified(7));
        m_toDistance->setText(QString::number(m_to->day() - m_matingsTo->day()).rightJustified(7));
    }

    // The entries and labels are null until startup() makes them, so no method that uses them may
    // run earlier.
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    common::DateEntry *m_matingsFrom = nullptr;
    common::DateEntry *m_matingsTo = nullptr;
    QLabel *m_fromDistance = nullptr;
    QLabel *m_toDistance = nullptr;
};

// The owner of the calling list with the address and place it prints, and the query and switches it handed.
PeriodRecordChoice choiceOf(data::Session &session, const ui::ProcedureHandover &handed)
{
    // Reads the program's period as it stands, so a record must call this only after its dialog
    // has been answered.
    PeriodRecordChoice c;
    // Taken from the session's current VLASNICI record, so the calling list must have its owner
    // loaded there.
    c.owner = session.record<VLASNICI>().SH_VLASNIKA;
    const OwnerLines owner = ownerLines(session, c.owner);
    c.ownerName = owner.name;
    c.ownerAddress = owner.address;
    c.placeName = owner.place;
    // The failed read is not told here; it travels in the choice and ends the print at the first
    // pig.
    c.ownerUnread = owner.unread;
    const ui::Period p = ui::AppState::instance().period();
    c.from = p.from;
    c.to = p.to;
    c.reportDate = p.reportDate;
    // A caller that hands over no switches leaves both at their defaults.
    if (const CommissionSwitches *switches = handed.valueAs<CommissionSwitches>()) {
        c.allBreeds = switches->allBreeds;
        c.scores = switches->writeGrades;
    }
    c.query = handed.query;
    return c;
}

using MakePeriodRecord = std::function<std::unique_ptr<report::ViewReport>(data::Session &, const PeriodRecordChoice &)>;

// The report frame: the period dialog, the output choice, the pass.
ui::ResponseCode runPeriodRecord(const ui::ProcedureCall &call, const QString &name, const QString &dialog,
                                 const MakePeriodRecord &make)
{
    // Without a session, or when the dialog is not answered, nothing is read or printed.
    if (!call.session || !answered(call, dialog))
        return ui::ResponseCode::Cancelled;
    data::Session &session = *call.session;
    const PeriodRecordChoice choice = choiceOf(session, call.handed);
    // The maker and the choice are copied into the function passed on; the session is held by
    // reference and must outlive the print.
    return runRecordPrint(session, name, false, [&session, make, choice] { return make(session, choice); }, call.caller);
}

// The file named in IzaberiDatoteku, over the pigs of the list's query, under
// "Processing Records" with its Cancel: a failed write is told, a cancelled
// export says that no file was written, a written file says nothing.
ui::ResponseCode runExport(data::Session &session, const ui::ProcedureCall &call, const QString &name,
                           CommissionExportKind kind)
{
    // No period dialog is opened for an export: the end date is the one the program already holds.
    PeriodRecordChoice choice = choiceOf(session, call.handed);
    // A blank file name counts as a cancel, even when the dialog was answered.
    if (!answered(call, u"IzaberiDatoteku"_s)
        || exportFileName().trimmed().isEmpty())
        return ui::ResponseCode::Cancelled;
    const QString path = exportFileName().trimmed();
    const ui::ProcessDeclaration process{
        .procedure = name, .doneText = QString(),
        .cancelledText = u"Izvoz je prekinut: datoteka "_s + path + u" nije upisana."_s,
        .failedMessage = [](const data::Result &r) { return r.text(); },
        .failedIcon = ui::MessageIcon::Exclamation, .cancelTip = u"Cancel Process"_s};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        const QString failure = commissionExport(session, kind, choice, path, &run);
        // Tested before the text is looked at: a cancelled export also returns a text, and would
        // otherwise be told as a failure.
        if (run.isCancelled())
            return run.stopped();
        return failure.isEmpty() ? data::Result() : data::Result(data::Error(-1, failure));
    }, call.caller);
}

} // namespace

// The names given here are those by which callers and the records below find the dialogs and
// reports, so a rename has to be made in all those places.
void registerPeriodRecords(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<OdrediPeriodDo>(u"OdrediPeriodDo"_s));
    registry.add(ui::FormWindow::procedure<OdrediPeriodXN>(u"OdrediPeriodXN"_s));
    // Each record after its period dialog.
    using C = PeriodRecordChoice;
    // Procedure name, dialog name and maker. The boars' entry calls boarPeriods() inside its
    // function, when the record is made; asked at registration, it would miss the dates chosen in
    // the dialog.
    const std::tuple<const char *, const char *, MakePeriodRecord> records[] = {
        {"NoviKomisijskiK", "OdrediPeriodDo",
         [](data::Session &s, const C &c) { return sowsPeriodRecord(s, SowRecordKind::UpToEnd, c); }},
        {"KomisijskiN", "OdrediPeriodXN",
         [](data::Session &s, const C &c) { return boarsPeriodRecord(s, c, boarPeriods()); }},
        {"NoviKomisijskiNaz", "OdrediPeriodDo", &giltsPeriodRecord},
        {"KomisijskiKrmace1", "OdrediPeriodX",
         [](data::Session &s, const C &c) { return sowsPeriodRecord(s, SowRecordKind::FirstFarrowing, c); }}};
    // The function keeps its own copies of the names and the maker, because `records` is gone once
    // registration returns.
    for (const auto &[name, dialog, make] : records)
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [name = QString::fromLatin1(name), dialog = QString::fromLatin1(dialog),
                      make](const ui::ProcedureCall &call) { return runPeriodRecord(call, name, dialog, make); });
    // Both exports share one path and differ only in the kind, which decides whether females with
    // or without litters are written.
    for (auto [name, kind] : {std::pair{"expkomkrm", CommissionExportKind::Sows},
                              std::pair{"expkomnaz", CommissionExportKind::Gilts}})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                     onSession([kind, name = QString::fromLatin1(name)](data::Session &s, const ui::ProcedureCall &call) {
                         return runExport(s, call, name, kind);
                     }));
    // The name is registered all the same, so calling it gives the registry's "not defined"
    // answer.
    registry.add(u"expkomner"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"expkomner"_s); });
}

} // namespace svinje
