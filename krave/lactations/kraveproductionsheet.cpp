/*
 * Builds the production sheet of one lactation as a landscape report, either run from the menu
 * procedure or sent to an output the caller supplies. The ProductionSheet constructor does all the
 * reading: it collects the heading and footer values in a list, has the lactation engine credit
 * the test days and appends the detail rows. When the report starts, the controller hands the
 * values to the report engine by name, while the row source supplies the lines. A failed read does
 * not stop the constructor, so readResult() has to be checked before the sheet is run.
 */
#include "kraveproductionsheet.h"
#include "lactationprofile.h"
#include "lactationprocedures_p.h"

#include "common/lactation/lactation.h"
#include "common/lactation/lactationstore.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/item.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/rowsource.h"
#include "platform/report/safefilename.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace krave {

using namespace report;
namespace lac = common::lactation;

namespace {

// A test day as the sheet prints it besides what the engine credits.
struct SheetDay
{
    qint32 date = 0;
    int number = 0;
    double morning = 0, evening = 0, fat = 0, fatCorrected = 0, protein = 0, interval = 0;
    QString milking, status;
};

// An interval within 0.001 of 24 hours becomes 0, as 23.9995 does, while 12 stays 12. The
// tolerance is needed because the hours are floating point.
double shownInterval(double hours)
{
    return std::abs(hours - 24) < 0.001 ? 0 : hours;
}

// Fields are found by name, so a name here must match one set by the constructor letter for
// letter. The heading and the closing figures take theirs from the controller's values, the detail
// band from the rows. Similar names differ in source: BRDANA is the days of one row, ZLA:BRDANA
// those of the closed lactation.
ReportDefinition sheetDefinition(const QString &name)
{
    ReportDefinition r(name);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(8, 6, 8, 6);
    Band &h = r.addBand(Band::pageHeader(78));
    h.add(Item::text(0, 0, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s).points(7));
    h.add(Item::field(0, 4, u"NAZIVFIRME"_s, u"@s60"_s).bold());
    h.add(Item::text(100, 2, u"PROIZVODNI LIST KRAVE"_s).points(13).bold());
    h.add(Item::field(0, 12, u"GRL:IDG"_s, u"@s14"_s).bold());
    h.add(Item::text(40, 12, u"IME I TETOVIR KRAVE"_s).points(7));
    h.add(Item::field(72, 12, u"GRL:IME_GRLA"_s, u"@s20"_s));
    h.add(Item::field(110, 12, u"GRL:TETOVIR_GR"_s, u"@s13"_s));
    h.add(Item::text(140, 12, u"RASA"_s).points(7));
    h.add(Item::field(150, 12, u"GRL:RASA"_s, u"@s4"_s));
    h.add(Item::field(162, 12, u"GRL:HB"_s, u"@s10"_s));
    h.add(Item::text(185, 12, u"DATUM ROĐENJA"_s).points(7));
    h.add(Item::field(208, 12, u"GRL:DATUM"_s, u"@d6.b"_s));
    h.add(Item::text(230, 12, u"OTAC"_s).points(7));
    h.add(Item::field(240, 12, u"GRL:OTAC"_s, u"@s16"_s));
    h.add(Item::text(0, 19, u"VLASNIK:"_s).points(7));
    h.add(Item::field(16, 19, u"VLA:IME"_s, u"@s30"_s));
    h.add(Item::field(70, 19, u"VLA:ADRESA"_s, u"@s30"_s));
    h.add(Item::field(120, 19, u"MES:NAZIV"_s, u"@s25"_s));
    h.add(Item::text(165, 19, u"TERMINI MUŽE:"_s).points(7));
    h.add(Item::text(188, 19, u"Jutro"_s).points(7));
    h.add(Item::field(198, 19, u"VLA:JMUZA"_s, u"@t1b"_s));
    h.add(Item::text(212, 19, u"Veče"_s).points(7));
    h.add(Item::field(222, 19, u"VLA:VMUZA"_s, u"@t1b"_s));
    h.add(Item::field(236, 19, u"INTERVAL"_s, u"@n5.2b"_s));
    h.add(Item::text(0, 26, u"Laktacija"_s).points(7));
    h.add(Item::field(16, 26, u"LAKTACIJA"_s, u"@n2"_s));
    h.add(Item::text(26, 26, u"Datum telenja"_s).points(7));
    h.add(Item::text(48, 24, u"prethodnog"_s).points(6));
    h.add(Item::field(48, 28, u"DATUM_P"_s, u"@d6.b"_s));
    h.add(Item::text(70, 24, u"poslednjeg"_s).points(6));
    h.add(Item::field(70, 28, u"DATUM_T"_s, u"@d6.b"_s));
    h.add(Item::text(94, 24, u"Datum"_s).points(6));
    h.add(Item::text(94, 28, u"oplodnje"_s).points(6));
    h.add(Item::field(106, 28, u"DATUM_O"_s, u"@d6.b"_s));
    h.add(Item::text(128, 26, u"Servis period"_s).points(7));
    h.add(Item::field(148, 26, u"SERVIS"_s, u"@n4"_s));
    h.add(Item::text(158, 26, u"MTI"_s).points(7));
    h.add(Item::field(166, 26, u"MTI"_s, u"@n4"_s));
    h.add(Item::text(178, 24, u"Datum"_s).points(6));
    h.add(Item::text(178, 28, u"zasušenja"_s).points(6));
    h.add(Item::field(192, 28, u"DATUM_ZAS"_s, u"@d6.b"_s));
    h.add(Item::field(216, 26, u"MES:NAZIV"_s, u"@s25"_s));
    h.add(Item::text(0, 34, u"PODACI O TELETU"_s).points(7).bold());
    h.add(Item::text(30, 34, u"Tetovir"_s).points(7));
    h.add(Item::field(44, 34, u"TETOVIR"_s, u"@s5"_s));
    h.add(Item::text(60, 34, u"broj"_s).points(7));
    h.add(Item::field(70, 34, u"ID"_s, u"@s12"_s));
    h.add(Item::field(96, 34, u"POL"_s, u"@s1"_s));
    h.add(Item::text(104, 34, u"Otac"_s).points(7));
    h.add(Item::field(114, 34, u"OTAC"_s, u"@s10"_s));
    // Each x is also the start of a detail column below, so the two must move together. The last
    // three titles stand over several columns: 128 covers those at 128, 140 and 152, 170 those at
    // 170 and 182, and 204 those at 204, 222 and 240.
    const struct { double x; const char *top, *bottom; } titles[] = {
        {0, "Datum", "D1"}, {18, "Datum", "D2"}, {36, "D1-D2", "dana"}, {48, "ukupno", "dana"},
        {60, "termin", ""}, {74, "interval", ""}, {88, "kontrola", ""}, {104, "Mleka, kg za 24h", "ukupno"},
        {128, "Mlečne masti za 24h", "mm %   kor. %   mm gr"}, {170, "Proteini za 24h", "prot.%   prot. gr"},
        {204, "za kontrolni period", "mleka kg   mm kg   prot. kg"}};
    for (const auto &t : titles) {
        // The titles hold letters such as č, which Latin-1 lacks, so they are read as UTF-8.
        h.add(Item::text(t.x, 42, QString::fromUtf8(t.top)).points(6.5));
        h.add(Item::text(t.x, 47, QString::fromUtf8(t.bottom)).points(6.5));
    }
    h.add(Item::line(0, 53, 281, 53, 0.1));

    Band &d = r.addBand(Band::detail(5));
    // Right alignment in a fixed width keeps the digits of a column under each other. The width
    // has to end before the next column starts, as 36 plus 8 ends before 48.
    auto num = [](double x, const char *field, const char *picture, double w) {
        return Item::field(x, 0, QString::fromLatin1(field), QString::fromLatin1(picture)).width(w).align(Align::Right);
    };
    d.add(Item::field(0, 0, u"PRVIDATUM"_s, u"@d6.b"_s));
    d.add(Item::field(18, 0, u"DATUM_K"_s, u"@d6.b"_s));
    d.add(num(36, "BRDANA", "@n4", 8));
    d.add(num(48, "UKDANA", "@n4", 8));
    d.add(Item::field(60, 0, u"JV"_s, u"@s6"_s));
    d.add(num(74, "INTERVALM", "@n6.2b", 10));
    d.add(num(88, "KONTROLA", "@n7.2", 12));
    d.add(num(104, "UKUPNO", "@n7.2", 14));
    d.add(num(128, "MM", "@n5.2", 10));
    d.add(num(140, "MMPROCKOR", "@n5.2", 10));
    d.add(num(152, "MM_G", "@n_6", 12));
    d.add(num(170, "PROTEINI", "@n5.2", 10));
    d.add(num(182, "PROG_G", "@n_6", 12));
    d.add(num(204, "KGMLEKA", "@n_7", 14));
    d.add(num(222, "KGMM", "@n7.2", 14));
    d.add(num(240, "KGPRO", "@n7.2", 14));

    Band &f = r.addBand(Band::reportFooter(40));
    f.add(Item::line(0, 0, 281, 0, 0.1));
    // The totals run over the detail rows and repeat the x and width of the columns they belong
    // to.
    f.add(Item::total(36, 1, TotalKind::Sum, u"BRDANA"_s, u"@n5"_s).width(8).align(Align::Right));
    f.add(Item::text(88, 1, u"Prosek"_s));
    // A plain average over the rows, not weighted by days: test days of 20 and 24 kg give 22 even
    // when their intervals differ in length.
    f.add(Item::total(104, 1, TotalKind::Average, u"UKUPNO"_s, u"@n7.2"_s).width(14).align(Align::Right));
    f.add(Item::total(204, 1, TotalKind::Sum, u"KGMLEKA"_s, u"@n_7"_s).width(14).align(Align::Right));
    f.add(Item::total(222, 1, TotalKind::Sum, u"KGMM"_s, u"@n7.2"_s).width(14).align(Align::Right));
    f.add(Item::total(240, 1, TotalKind::Sum, u"KGPRO"_s, u"@n7.2"_s).width(14).align(Align::Right));
    f.add(Item::text(0, 10, u"Proizvodnja mleka"_s).bold());
    f.add(Item::field(40, 10, u"ZLA:RBR"_s, u"@n2"_s));
    f.add(Item::text(46, 10, u". laktacija"_s));
    const struct { double x; const char *title; } heads[] = {
        {70, "Dana"}, {86, "Mleka"}, {110, "Mlečne masti"}, {150, "Proteina"}};
    for (const auto &t : heads)
        f.add(Item::text(t.x, 16, QString::fromUtf8(t.title)).points(7));
    f.add(Item::text(0, 22, u"u celoj laktaciji"_s));
    f.add(Item::text(0, 28, u"u standardnoj laktaciji"_s));
    f.add(Item::text(40, 28, u"305"_s));
    // These arrays are read with one index, so an entry added to one needs its partner in the
    // others. Index 1, for example, puts ZLA:LIT at x 82 on the upper line and ZLA:LIT_S under it
    // with the same picture.
    const char *whole[] = {"ZLA:BRDANA", "ZLA:LIT", "ZLA:KGMM", "ZLA:MM", "ZLA:KGPRO", "ZLA:PRO_PROC"};
    const char *standard[] = {nullptr, "ZLA:LIT_S", "ZLA:KGMM_S", "ZLA:MM_S", "ZLA:KGPRO_S", "ZLA:PRO_PROC_S"};
    const double xs[] = {66, 82, 106, 124, 146, 164};
    const char *pictures[] = {"@n4", "@n7.", "@n6", "@n5`2", "@n6", "@n5`2"};
    for (int i = 0; i < 6; ++i) {
        f.add(Item::field(xs[i], 22, QString::fromLatin1(whole[i]), QString::fromLatin1(pictures[i])).width(14)
                  .align(Align::Right));
        // The null first entry leaves the day count out of the lower line, where the fixed text
        // 305 stands instead.
        if (standard[i])
            f.add(Item::field(xs[i], 28, QString::fromLatin1(standard[i]), QString::fromLatin1(pictures[i]))
                      .width(14).align(Align::Right));
    }
    Band &pf = r.addBand(Band::pageFooter(6));
    pf.add(Item::field(0, 1, u"NAZIVFIRME"_s, u"@s60"_s).points(7));
    return r;
}

class SheetController : public ReportController
{
public:
    using ReportController::ReportController;
    bool startReport(ReportEngine &engine) override
    {
        // The list must be complete before the report starts, which the constructor sees to. Pairs
        // are set in list order, so of two with the same name the later one is set last.
        for (const auto &[name, value] : values)
            engine.setValue(name, value);
        return true;
    }
    QList<std::pair<QString, QVariant>> values;
};

} // namespace

struct ProductionSheet::Private
{
    // Members are initialised in the order of their declaration, so def and rows must stay above
    // processor and controller, which are built from them.
    explicit Private(const QString &name) : def(sheetDefinition(name)), processor(rows), controller(def, processor) {}
    ReportDefinition def;
    MemoryRowSource rows;
    RecordProcessor processor;
    SheetController controller;
    ReportRequest request;
    PdfReportWriter pdf;
    // Holds one entry for each row in rows, in the same order.
    QList<double> milk;
    data::Result read;
    // Keeps the first failure of the reads.
    bool reads(const data::Result &r)
    {
        // The stored result is replaced only while it is still a success, so a later failure does
        // not hide the first. The return value speaks for r alone, which lets the constructor go
        // on with a statement after an earlier one has failed.
        if (!r && read)
            read = r;
        return r.ok();
    }
};

QString ProductionSheet::missingClosedRow()
{
    return u"Proveri zašto laktacija nije upisana u tabelu zaključenih laktacija!"_s;
}

// The session is used only while the constructor runs. The closed lactation is read before the
// test days are gone through, because its presence decides whether a closing test day leads to a
// note.
ProductionSheet::ProductionSheet(data::Session &s, const QString &animal, int number, QStringList *notes)
    : d(std::make_unique<Private>(u"ProizvodniList"_s))
{
    const QString id = animal.trimmed();
    QList<std::pair<QString, QVariant>> &v = d->controller.values;
    v << std::pair{u"NAZIVFIRME"_s, QVariant(ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed())}
      << std::pair{u"LAKTACIJA"_s, QVariant(number)};
    // These are the tables named in the statements below, and each label must exist in the
    // session's dictionary. The results of opening are dropped here; reads() records the outcome
    // of the statements themselves.
    for (const char *label : {"GRLA", "VLASNICI", "MESTA", "Promene", "ZLaktac"})
        (void)s.access(*s.dictionary().table(label)).open();
    // The cow, her owner and his place.
    data::Statement cow(s, u"SELECT g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.RASA, g.HB, g.DATUM, g.OTAC, v.IME, v.ADRESA, "
                           "v.JMUZA, v.VMUZA, v.INTERVAL, m.NAZIV FROM {GRLA} g "
                           "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                           "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE g.IDG = :i"_s);
    cow.bind(u"i"_s, id);
    if (d->reads(cow.exec()) && cow.next()) {
        // The names follow the order of the selected columns, so a change in the SELECT must be
        // repeated here and in index 11, the owner's INTERVAL. The left joins keep a cow that has
        // no owner or place. When no cow is found, none of these names is set.
        const char *names[] = {"GRL:IDG", "GRL:IME_GRLA", "GRL:TETOVIR_GR", "GRL:RASA", "GRL:HB", "GRL:DATUM",
                               "GRL:OTAC", "VLA:IME", "VLA:ADRESA", "VLA:JMUZA", "VLA:VMUZA", "INTERVAL", "MES:NAZIV"};
        for (int i = 0; i < 13; ++i)
            v << std::pair{QString::fromLatin1(names[i]),
                           i == 11 ? QVariant(shownInterval(cow.value(i).toDouble())) : cow.value(i)};
    }
    // The closed lactation's figures (zeros when it is not closed).
    data::Statement closed(s, u"SELECT RBR, BRDANA, LIT, KGMM, MM, KGPRO, PRO_PROC, LIT_S, KGMM_S, MM_S, KGPRO_S, "
                              "PRO_PROC_S, DATUM FROM {ZLaktac} WHERE IDG = :i AND RBR = :n"_s);
    closed.bind(u"i"_s, id);
    closed.bind(u"n"_s, number);
    // The statement must stay on this row, since its columns are read further down, up to the date
    // in column 12.
    const bool isClosed = d->reads(closed.exec()) && closed.next();
    // Asked after next(), so that a failure while fetching is not taken for a missing row.
    d->reads(cow.readResult());
    d->reads(closed.readResult());
    const char *closedNames[] = {"ZLA:RBR", "ZLA:BRDANA", "ZLA:LIT", "ZLA:KGMM", "ZLA:MM", "ZLA:KGPRO",
                                 "ZLA:PRO_PROC", "ZLA:LIT_S", "ZLA:KGMM_S", "ZLA:MM_S", "ZLA:KGPRO_S", "ZLA:PRO_PROC_S"};
    // Without a closed row the first value is the lactation number asked for and the other eleven
    // are 0.
    for (int i = 0; i < 12; ++i)
        v << std::pair{QString::fromLatin1(closedNames[i]), isClosed ? closed.value(i) : QVariant(i == 0 ? number : 0)};
    v << std::pair{u"DATUM_ZAS"_s, isClosed ? closed.value(12) : QVariant(0)};

    // The calvings: this lactation's (its calf and service) and the one before.
    QList<lac::Calving> calvings;
    d->reads(lac::LactationStore(s, lactationProfile()).calvings(id, &calvings));
    data::Statement calf(s, u"SELECT TBRT, ID_TELETA, POL, BIK_OS, DAT_OS, DATUM_T FROM {Promene} "
                            "WHERE IDG = :i AND DATUM_T <> 0 AND PARITET = :n ORDER BY DATUM_T"_s);
    calf.bind(u"i"_s, id);
    calf.bind(u"n"_s, number);
    qint32 calvingDay = 0, inseminated = 0, previous = 0;
    if (d->reads(calf.exec())) {
        while (calf.next()) {   // of several, the last counts
            // Pairs are added for each row found, in order of calving date, so those of the last
            // row are set last. Without a row the calf's names are not set, and calvingDay and
            // inseminated stay 0.
            v << std::pair{u"TETOVIR"_s, calf.value(0)} << std::pair{u"ID"_s, calf.value(1)}
              << std::pair{u"POL"_s, calf.value(2)} << std::pair{u"OTAC"_s, calf.value(3)};
            inseminated = calf.value(4).toInt();
            calvingDay = calf.value(5).toInt();
        }
        d->reads(calf.readResult());
    }
    // The calving before has the parity one lower: for lactation 3 it is the one with parity 2.
    // Without such a calving, previous stays 0.
    for (const lac::Calving &c : std::as_const(calvings))
        if (c.parity == number - 1)
            previous = c.date;
    // Both spans count from the previous calving and are 0 without one. With a previous calving on
    // day 80000, an insemination on 80085 and this calving on 80365, MTI is 365 and SERVIS 85. An
    // insemination that is missing or not later than the previous calving gives a SERVIS of 0.
    v << std::pair{u"DATUM_T"_s, calvingDay} << std::pair{u"DATUM_O"_s, inseminated}
      << std::pair{u"DATUM_P"_s, previous}
      << std::pair{u"MTI"_s, previous ? qint16(calvingDay - previous) : 0}
      << std::pair{u"SERVIS"_s, previous && previous < inseminated ? qint16(inseminated - previous) : 0};

    // The test days, credited by the engine as the closing credits them.
    QList<SheetDay> days;
    // The engine receives the cow's test days of all lactations, and the number tells it which
    // lactation is wanted.
    lac::LactationInput input;
    input.number = number;
    data::Statement td(s, u"SELECT DATUM_L, RBR, JUTRO, VECE, MM, MMKOR, PROTEINI, GPR1, JV, STATUS_L FROM {Promene} "
                          "WHERE IDG = :i AND DATUM_L <> 0 ORDER BY DATUM_L"_s);
    td.bind(u"i"_s, id);
    if (d->reads(td.exec())) {
        while (td.next()) {
            SheetDay day{td.value(0).toInt(), td.value(1).toInt(), td.value(2).toDouble(), td.value(3).toDouble(),
                         td.value(4).toDouble(), td.value(5).toDouble(), td.value(6).toDouble(),
                         td.value(7).toDouble(), td.value(8).toString().trimmed(), td.value(9).toString().trimmed()};
            lac::TestDay t;
            t.date = day.date;
            t.number = day.number;
            t.morning = day.morning;
            t.evening = day.evening;
            t.fat = day.fat;
            t.fatCorrected = day.fatCorrected;
            t.protein = day.protein;
            t.status = day.status;
            t.milking = day.milking;
            input.testDays << t;
            days << day;
        }
        d->reads(td.readResult());
    }
    input.calvings = calvings;
    // The query sorts by date, so the last entry is the newest test day.
    input.closingDate = days.isEmpty() ? 0 : days.last().date;
    const lac::Outcome out = lac::compute(lac::Rule::Closing, input);
    // Without a result from the engine the sheet keeps its heading and footer values but has no
    // lines. This is not a failed read, so readResult() does not report it.
    if (!out.ok())
        return;
    const QList<lac::Interval> &intervals = out.lactation.intervals;
    int at = 0;
    for (const SheetDay &day : std::as_const(days)) {
        // Days and intervals are paired by position, so an interval is used up only by a day that
        // passes this test. With days of lactations 2, 3 and 3 and a sheet for 3, the first is
        // skipped and the others take intervals 0 and 1.
        if (day.number != number || day.date < out.lactation.start || at >= intervals.size())
            continue;
        const lac::Interval &i = intervals[at++];
        // The note does not stop the sheet: the day still gets its line. A caller that passes no
        // list gets no notes.
        if (day.status == "Z"_L1 && !isClosed && notes)
            *notes << missingClosedRow();
        const lac::Milking milking = lac::milkingOf(day.milking);
        const double total = i.dayMilk;
        Row row;
        // The start of the interval is counted back from the test day: day 80030 with 30 days
        // gives 80000.
        row.set(u"PRVIDATUM"_s, day.date - i.days);
        row.set(u"DATUM_K"_s, day.date);
        row.set(u"BRDANA"_s, i.days);
        row.set(u"UKDANA"_s, i.cumulativeDays);
        row.set(u"JV"_s, day.milking);
        row.set(u"INTERVALM"_s, milking == lac::Milking::Unknown ? 0.0 : shownInterval(day.interval));
        // For a single milking this is the amount measured then, while UKUPNO holds the engine's
        // milk for the whole day. Any other kind of milking shows the day's milk in both columns.
        row.set(u"KONTROLA"_s, milking == lac::Milking::Morning   ? day.morning
                               : milking == lac::Milking::Evening ? day.evening
                                                                  : total);
        row.set(u"UKUPNO"_s, total);
        row.set(u"MM"_s, day.fat);
        row.set(u"MMPROCKOR"_s, day.fatCorrected);
        // Kilograms times percent times 10 gives grams: 20 kg at 4 % is 800 g. The cast drops the
        // fraction, so 748.25 becomes 748.
        row.set(u"MM_G"_s, qint64(total * day.fatCorrected * 10));
        row.set(u"PROTEINI"_s, day.protein);
        row.set(u"PROG_G"_s, qint64(total * day.protein * 10));
        // The kilograms of the interval are taken from the engine as they are, not worked out from
        // the gram columns, whose fractions are already cut.
        row.set(u"KGMLEKA"_s, i.milk);
        row.set(u"KGMM"_s, i.fatKg);
        row.set(u"KGPRO"_s, i.proteinKg);
        d->rows.append(row);
        d->milk << i.milk;
    }
}

ProductionSheet::~ProductionSheet() = default;

report::ReportController &ProductionSheet::controller() { return d->controller; }

report::ReportRequest &ProductionSheet::request() { return d->request; }

report::ReportOutcome ProductionSheet::runTo(report::PageSink &output)
{
    // Both settings have to be in place before run(). The stored read result is not looked at
    // here, so the caller checks it first.
    d->controller.setFixedOutput(&output);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(d->request);
}

QList<double> ProductionSheet::intervalMilk() const { return d->milk; }

data::Result ProductionSheet::readResult() const { return d->read; }

// Only for a sheet whose readResult() is a failure, because the last line quotes that error.
QString ProductionSheet::unreadText(const QString &whatToDo) const
{
    return u"Podaci krave ne mogu se pročitati, pa proizvodni list nije napravljen. "_s + whatToDo + u'\n' +
           d->read.error().engineWords();
}

QString sheetFileName(const QString &place, const QString &owner, const QString &animal)
{
    const QString folder = core::DataRoot::mlistFolder(u"KRAVE"_s);
    // Creates missing parent folders too and accepts a folder that already exists, so it can be
    // repeated for each cow.
    QDir().mkpath(folder);
    // The three values are filled in by one arg() call, so a percent sign and digit inside a name
    // are not taken for a placeholder.
    return report::safeFilePath(folder, u"PL_%1_%2_%3.PDF"_s.arg(place.trimmed(), owner.trimmed(), animal.trimmed()));
}

namespace Internal {

namespace {

ui::ResponseCode proizvodniList(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    QStringList notes;
    // The cow and the lactation come from the session's ZLaktac record, so the caller must have
    // the wanted row in it.
    ProductionSheet sheet(s, s.record<ZLaktac>().IDG, s.record<ZLaktac>().RBR, &notes);
    // Checked before the notes are shown: a failed read of the closed lactation looks like a
    // missing row and could raise the note wrongly.
    if (!sheet.readResult()) {
        ui::MessageBox::show(sheet.unreadText(u"Pokušajte ponovo."_s), u"ProizvodniList"_s,
                             ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    // The notes only inform; the report runs after the last one is dismissed.
    for (const QString &n : std::as_const(notes))
        ui::MessageBox::show(n, u"ProizvodniList"_s, ui::MessageIcon::Information);
    return reportui::runReport(sheet.controller(), sheet.request(), call.caller);
}

} // namespace

void registerProductionSheet(ui::ProcedureRegistry &registry)
{
    // The caller's session is required because the procedure finds its cow in the record held
    // there.
    registry.add({u"ProizvodniList"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &proizvodniList});
}

} // namespace Internal

} // namespace krave
