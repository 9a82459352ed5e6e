/*
 * Builds, shows and prints the yearly fertility review of cows by breed and service. The list sets
 * the shared period to the working year, then fillReview opens the work table GODOBR, runs the
 * review's statements into it and lets a last step work out the percentages. The list keeps the
 * period its rows were built for and hands it to the print, which reads the same work table
 * through the list's session. Both windows are reached through the procedures that
 * registerFertilityReview adds. Failures while filling are collected and shown once the progress
 * window is done.
 */
#include "fertilitywindows.h"

#include "common/frame/workingyear.h"
#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/core/workingyear.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace cattle::reviews {
using namespace ::common;
using namespace ::common::reviews;

namespace {

using report::Item;

// The program's dictionary must define GODOBR, as the list, the filling and the print all reach
// the work table through here.
const data::TableDef &fertilityTable(data::Session &session)
{
    return *session.dictionary().table("GODOBR");
}

// A read-only list over the work table, whose rows exist only after fill() has run for this
// window's session.
class FertilityReview : public ui::ListWindow
{
public:
    FertilityReview(const ui::ProcedureCall &call, WorkingYear year, ReviewTables tables, FertilityLook look)
        : ListWindow(call), m_year(std::move(year)), m_tables(std::move(tables)), m_look(look)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = fertilityTable(*session());
        // Fields are found by name, so a name here must match the dictionary's spelling of the
        // GODOBR field.
        auto f = [&t](const char *name) { return t.fieldIndex(name); };
        d.primary = &t;
        d.title = QStringLiteral("PREGLED PLODNOSTI KRAVA");
        d.storeSortOrder = true;
        d.headerSorting = m_look.headerSorting;
        // These keys order the list only; the print always goes by po_sluzbi, whichever order is
        // chosen here.
        d.order(QStringLiteral("&1) Rasa"), t.keyIndex("po_rasi"));
        d.order(QStringLiteral("&2) Služba"), t.keyIndex("po_sluzbi"));
        d.column(QStringLiteral("RASA"), f("RASA"), QStringLiteral("@s25"));
        d.column(QStringLiteral("Sl."), f("SH_SLUZBE"), QStringLiteral("@n02"));
        d.column(QStringLiteral("Poc. stanje"), f("KRAVAPRE"), QStringLiteral("@n-14"));
        d.column(QStringLiteral("Prvotelke"), f("KRAVEULAZ"), QStringLiteral("@n-14"));
        d.column(QStringLiteral("Ulaz"), f("KRAVAPOSLE"), QStringLiteral("@n-14"));
        d.column(QStringLiteral("Broj krava"), f("BROJKRAVA"), QStringLiteral("@n7"));
        const QString calves = QStringLiteral("Proizvedeno teladi");
        d.column(QStringLiteral("M"), f("TELADIM"), QStringLiteral("@n7")).group = calves;
        d.column(QStringLiteral("Z"), f("TELADIZ"), QStringLiteral("@n7")).group = calves;
        // The total is not a field of the work table: the list computes it from this expression
        // and the print adds it up again in its own record handler, so a change to one belongs in
        // the other too.
        d.computed(QStringLiteral("Ukupno"), QStringLiteral("GOD:TELADIM + GOD:TELADIZ"), QStringLiteral("@n7")).group = calves;
        d.column(QStringLiteral("% d. teladi"), f("TELADIPROC"), QStringLiteral("@n6.2"));
        // Groups of a count and its percentage.
        const struct { const char *group, *count, *percent; } pairs[] = {
            {"Pobacilo krava", "POBACILO", "POBACILOPROC"}, {"Oteljeno mrtve teladi", "MRTVO", "MRTVOPROC"}};
        // The columns of both pairs are headed just "br" and "%", so the group heading is what
        // tells them apart.
        for (const auto &p : pairs) {
            d.column(QStringLiteral("br"), f(p.count), QStringLiteral("@n7")).group = QString::fromUtf8(p.group);
            d.column(QStringLiteral("%"), f(p.percent), QStringLiteral("@n6.2")).group = QString::fromUtf8(p.group);
        }
        const QString multiple = QStringLiteral("Otelilo krava");
        d.column(QStringLiteral("Dvojke"), f("OTELILO2"), QStringLiteral("@n7")).group = multiple;
        d.column(QStringLiteral("Trojke"), f("OTELILO3"), QStringLiteral("@n7")).group = multiple;
        d.column(QStringLiteral("2 telenja"), f("DVATELENJA"), QStringLiteral("@n7"));
        const struct { const char *group, *count, *percent; } outcomes[] = {
            {"Oteljeno krava", "OTELJENO", "OTELJENOPROC"}, {"Nije se otelilo", "NIJEOTELJENO", "NIJEOTELJENOPROC"}};
        for (const auto &p : outcomes) {
            d.column(QStringLiteral("br"), f(p.count), QStringLiteral("@n7")).group = QString::fromUtf8(p.group);
            d.column(QStringLiteral("%"), f(p.percent), QStringLiteral("@n6.2")).group = QString::fromUtf8(p.group);
        }
        // Runs over the columns declared so far, so it has to stay after the last of them: one
        // added below would keep its default.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.queryButton.clear();
        // The rows are built by fill() as a named preparation of the list, with the work table
        // given as the one it concerns.
        d.prepare(QStringLiteral("OdrediPeriod"), [this] { return fill(); }, {&t});
        // The print takes the period the rows were built for, whatever another
        // window has set the shared period to since.
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) {
                      // The period travels as the call's value and is taken out again by the
                      // registered print, which passes it on to fertilityPrint.
                      list.callProcedure(QStringLiteral("IspisPlodnosti"), {.value = m_period});
                  },
                  .needsRows = false, .rereadAfter = false});
    }

    // The period must be set before the base class starts, because fill() reads it from the shared
    // state. When no year is given the window still opens, with whatever period was set before.
    int startup() override
    {
        presetFertilityYear(m_year, window());
        return ListWindow::startup();
    }

private:
    // False only when table roles are missing. Failed statements still give true: fillReview has
    // told the user about them, and the list shows what was filled.
    bool fill()
    {
        if (refusesRoles(m_tables, ReviewRun::Fertility))
            return false;
        data::Session &s = *session();
        const ui::Period p = ui::AppState::instance().period();
        // Kept before filling, so that the rows and a later print share one period even if the
        // shared one changes meanwhile.
        m_period = p;
        // The review's year is taken from the end of the period, not its start. The percentages
        // are a separate step after the statements because they are worked out from the counts
        // those leave in GODOBR, and the last text names the columns that are wrong if that step
        // fails.
        fillReview(s, fertilityTable(s), QStringLiteral("#tmp_go_plodnost"), procedureName(),
                   QStringLiteral("Executing query..."),
                   fertilityReview(QStringLiteral("GODOBR"), {p.from, p.to, core::yearOf(p.to)}, m_tables),
                   [&s, this] { return fertilityPercentages(s, QStringLiteral("GODOBR"), m_tables.fertility); },
                   QStringLiteral("Procenti pregleda plodnosti nisu izračunati, pa procenti, „Oteljeno krava“, "
                                  "„Nije se otelilo“ i „2 telenja“ nisu tačni. Zatvorite pregled i otvorite ga "
                                  "ponovo; ako se greška ponovi, javite je podršci."));
        return true;
    }

    WorkingYear m_year;
    ReviewTables m_tables;
    FertilityLook m_look;
    // The period of the rows on show, set by fill(); until then it holds its defaults.
    ui::Period m_period;
};

} // namespace

QString Internal::formatted(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

QString Internal::setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

namespace {

// The year of the print's title, asked by its procedure; 0 without one.
int heldYear(const WorkingYear &year)
{
    // Unlike workingYear() this takes no parent window. The registered print has already gone
    // through workingYear() by the time the title is made, so 0 is left for other callers of
    // fertilityPrint.
    return (year.currentWhenEmpty ? common::heldWorkingYearOrToday() : common::heldWorkingYear()).value_or(0);
}

} // namespace

// An empty result means there is no year to work with: the preset then changes nothing and the
// print is cancelled.
std::optional<int> workingYear(const WorkingYear &year, QWidget *parent)
{
    return year.currentWhenEmpty ? common::workingYearOrToday(parent) : common::workingYear(parent);
}

void presetFertilityYear(const WorkingYear &year, QWidget *parent)
{
    const std::optional<int> y = workingYear(year, parent);
    // Without a year the shared period stays exactly as it was.
    if (!y)
        return;
    // The period is copied, changed and set back whole, so anything else it holds besides the two
    // days is kept.
    ui::AppState &state = ui::AppState::instance();
    ui::Period p = state.period();
    p.from = core::workingYearStart(*y);
    p.to = core::workingYearEnd(*y);
    state.setPeriod(p);
}

// True means refused, and the user has then already been told which roles are missing; the caller
// only has to stop. It has to be asked before the statements are built, since they are put
// together from these table names.
bool refusesRoles(const ReviewTables &tables, ReviewRun run)
{
    const QStringList missing = missingReviewRoles(tables, run);
    if (!missing.isEmpty())
        ui::MessageBox::show(QStringLiteral("Pregled nije napravljen: programu nisu zadate tabele pregleda (%1). "
                                            "Javite grešku podršci.")
                                 .arg(missing.join(u", ")));
    return !missing.isEmpty();
}

// The engine's words follow on a line of their own, after the advice to the user.
QString workTableUnopened(const data::Result &failed)
{
    return QStringLiteral("Radna tabela pregleda nije otvorena, pa pregled nije napravljen. Zatvorite prozor i otvorite "
                          "pregled ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

// Fills a work table under a progress window. `statements` run in the list's order and `after`,
// which may be empty, runs once behind them; `afterFailed` is the text shown, with the engine's
// words, if that last step fails. Nothing is returned, so a caller cannot tell a full table from
// one partly filled.
void fillReview(data::Session &s, const data::TableDef &work, const QString &name, const QString &procedure,
                const QString &text, const QList<LabelledStatement> &statements, const std::function<data::Result()> &after,
                const QString &afterFailed)
{
    // The name has to be set before the table is opened below, because the definition finds its
    // table through this name variable.
    s.setName(data::NameVar{work.nameVariable}, name);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery);
    progress.setProcedureName(procedure);
    // A stop midway would leave the work table with only some of its figures.
    progress.setCancellable(false);
    progress.setText(text);
    // With 5 statements the range is 7: one step is taken before the table is opened, others come
    // from the callback given to runEach.
    progress.setRange(int(statements.size()) + 2);
    QStringList failures;
    // All the work is done in one pass, and false is returned whether it went well or not; what
    // went wrong is known only from `failures`.
    progress.run([&](ui::ProcessWindow &w) {
        w.step();
        // Without the work table the statements have nothing to write to, so neither they nor
        // `after` are tried.
        if (data::Result r = s.access(work).open(); !r) {
            failures << workTableUnopened(r);
            return false;
        }
        // Failed statements do not hold back `after`: it still runs on what the others have
        // written.
        failures << runEach(s, statements, [&](int, int) { w.step(); });
        if (after) {
            if (data::Result r = after(); !r)
                failures << afterFailed + QLatin1Char('\n') + r.error().engineWords();
        }
        return false;
    });
    // Shown only after the progress run has returned, one message per failure in the order they
    // happened.
    for (const QString &f : failures)
        ui::MessageBox::show(f);
}

// Builds the print over rows already in the work table; it fills nothing itself. `kept` is the
// period of those rows, and without it the shared period is printed, which fits only if the rows
// were built for it.
std::unique_ptr<report::ViewReport> fertilityPrint(data::Session &s, const WorkingYear &year, const ReviewTables &tables,
                                                   const ui::Period *kept)
{
    const ReviewOffices &o = tables.offices;
    // `services` here is the table of the offices that the cows' services belong to, not the
    // inseminations that ReviewServices describes.
    const data::TableDef &services = *s.dictionary().table(o.table.toLatin1().constData());
    const QString office = filterPrefix(services);
    const ui::Period p = kept ? *kept : ui::AppState::instance().period();
    // The number of cows before or after the three numbers it sums.
    const bool after = tables.fertility.cowsAfterTheirSum;
    // The last number is the column's position. With the cow count first it stands at 30 and its
    // three parts at 44, 62 and 80; with it last they move to 30, 48 and 66 and it goes to 84.
    // From 98 on both layouts agree. A heading that starts with a line break leaves its top line
    // to the group text begun in an earlier column, as "Ž" does beside "Proizvedeno teladi".
    const QList<report::Column> cols = {
        {QStringLiteral("RASA"), QStringLiteral("RASA"), QStringLiteral("@s25"), 0},
        {QStringLiteral("Broj\nkrava\nn=100%"), QStringLiteral("BROJKRAVA"), QStringLiteral("@n7"), after ? 84.0 : 30.0},
        {QStringLiteral("Poc.st."), QStringLiteral("KRAVAPRE"), QStringLiteral("@n-14"), after ? 30.0 : 44.0},
        {QStringLiteral("Prvotel."), QStringLiteral("KRAVEULAZ"), QStringLiteral("@n-14"), after ? 48.0 : 62.0},
        {QStringLiteral("Ulaz"), QStringLiteral("KRAVAPOSLE"), QStringLiteral("@n-14"), after ? 66.0 : 80.0},
        {QStringLiteral("Proizvedeno teladi\nM"), QStringLiteral("TELADIM"), QStringLiteral("@n7"), 98},
        {QStringLiteral("\nŽ"), QStringLiteral("TELADIZ"), QStringLiteral("@n7"), 110},
        {QStringLiteral("\nUkupno"), QStringLiteral("UKUPNO"), QStringLiteral("@n7"), 122},
        {QStringLiteral("%\ndobijene\nteladi"), QStringLiteral("TELADIPROC"), QStringLiteral("@n6.2"), 136},
        {QStringLiteral("Pobacilo krava\nbr."), QStringLiteral("POBACILO"), QStringLiteral("@n7"), 150},
        {QStringLiteral("\n%"), QStringLiteral("POBACILOPROC"), QStringLiteral("@n6.2"), 162},
        {QStringLiteral("Oteljeno mrtvo\nteladi br."), QStringLiteral("MRTVO"), QStringLiteral("@n7"), 176},
        {QStringLiteral("\n%"), QStringLiteral("MRTVOPROC"), QStringLiteral("@n6.2"), 188},
        {QStringLiteral("Otelilo krava\nDvojke"), QStringLiteral("OTELILO2"), QStringLiteral("@n7"), 202},
        {QStringLiteral("\nTrojke"), QStringLiteral("OTELILO3"), QStringLiteral("@n7"), 214},
        {QStringLiteral("Dva\nteljenja\nu god"), QStringLiteral("DVATELENJA"), QStringLiteral("@n7"), 226},
        {QStringLiteral("Oteljeno krava\nbr."), QStringLiteral("OTELJENO"), QStringLiteral("@n7"), 238},
        {QStringLiteral("\n%"), QStringLiteral("OTELJENOPROC"), QStringLiteral("@n6.2"), 250},
        {QStringLiteral("Nije se otelilo\nbr."), QStringLiteral("NIJEOTELJENO"), QStringLiteral("@n7"), 262},
        {QStringLiteral("\n%"), QStringLiteral("NIJEOTELJENOPROC"), QStringLiteral("@n6.2"), 274}};
    // The year in the title is the held working year, while the dates under it come from the
    // period chosen above. The office's name and seat are fields, not fixed text, because they
    // differ from group to group.
    report::ColumnReport columns{
        .name = QStringLiteral("IspisPlodnosti"),
        .orientation = QPageLayout::Landscape,
        // Room for the three lines of the column headings under the title.
        .headerHeight = 48,
        .header = {Item::text(0, 0, Internal::formatted(QStringLiteral("@s40"), Internal::setting("NAZIVFIRME"))),
                   Item::text(0, 5, QStringLiteral("Organizacija:")),
                   Item::field(25, 5, office + o.name, QStringLiteral("@s30")),
                   Item::text(0, 10, Internal::formatted(QStringLiteral("@s40"), Internal::setting("ADRESA"))),
                   Item::text(0, 15, Internal::formatted(QStringLiteral("@s40"), Internal::setting("MESTO"))),
                   Item::field(90, 15, office + o.seat, QStringLiteral("@s20")),
                   report::titleText(40, 21, QStringLiteral("PREGLED PLODNOSTI KRAVA U %1 GODINI U KONTROLISANIM ZAPATIMA")
                                                 .arg(Internal::formatted(QStringLiteral("@n04"), heldYear(year)))),
                   Item::text(90, 27, QStringLiteral("od %1 do %2").arg(Internal::formatted(QStringLiteral("@d6."), p.from),
                                                                         Internal::formatted(QStringLiteral("@d6."), p.to)))},
        .titleY = 32,
        .columns = cols};
    // A group ends where SH_SLUZBE changes from one row to the next, so it depends on the order by
    // service set below: in any other order one service could be split over several groups.
    report::ReportDefinition def = columns.definition();
    // Every service on its own pages; the pages are numbered on through the print.
    def.addGroup({.name = QStringLiteral("sluzba"), .fields = {QStringLiteral("SH_SLUZBE")}, .pageBreakAfter = true});
    def.addBand(report::Band::groupFooter(QStringLiteral("sluzba"), 4));
    const data::TableDef &work = fertilityTable(s);
    auto print = std::make_unique<report::ViewReport>(s, work, def);
    // A left outer join keeps rows whose service code has no office; they are printed without a
    // name and seat rather than dropped.
    print->view().join(services, data::View::Join::LeftOuter,
                       {{work.fieldIndex("SH_SLUZBE"), services.fieldIndex(o.code.toLatin1().constData())}});
    print->view().orderByKey(work.keyIndex("po_sluzbi"));
    // UKUPNO is a column of the print but no field of the table, so it is set for each row before
    // printing: 12 male and 9 female calves give 21. An empty count adds 0.
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(QStringLiteral("UKUPNO"), row.value(QStringLiteral("TELADIM")).toLongLong()
                                                 + row.value(QStringLiteral("TELADIZ")).toLongLong());
    });
    return print;
}

// The handlers run long after this call has returned, so they capture the year, the tables and the
// look by value, not the references.
void registerFertilityReview(ui::ProcedureRegistry &registry, const WorkingYear &year, const ReviewTables &tables,
                             const FertilityLook &look)
{
    registry.add(QStringLiteral("PregledPlodnosti"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [year, tables, look](const ui::ProcedureCall &call) {
                     return (new FertilityReview(call, year, tables, look))->execute();
                 });
    // Runs in the caller's session because the work table's name was set there by fillReview; a
    // call without a session is cancelled.
    registry.add(QStringLiteral("IspisPlodnosti"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [year, tables](const ui::ProcedureCall &call) {
                     // Getting the year here first gives the title one to show; without it nothing
                     // is printed.
                     if (!call.session || !workingYear(year, call.caller))
                         return ui::ResponseCode::Cancelled;
                     // The report is owned by this local until runReport returns, as the
                     // controller and the request are taken from it.
                     auto print = fertilityPrint(*call.session, year, tables, call.handed.valueAs<ui::Period>());
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace cattle::reviews
