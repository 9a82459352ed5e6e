/*
 * Lists and prints the females without a birth in the chosen period, from a work table built again
 * for each listing. Opening the list runs fillBarrenFemales, which copies the candidates in, dates
 * their births and deletes those that gave birth; the list then browses what is left. The print
 * reads the same table and computes nothing itself, so it needs a fill before it, and its period
 * serves only the heading. Tables, field numbers and words come from the program's
 * MatingPlanProfile, while the period is taken from the application state.
 */
#include "barrenfemales.h"
#include "families/flock/owners/joinedparts.h"

#include "matingplanprofile.h"
#include "printsupport.h"
#include "windowsupport.h"

#include "common/owners/queryaction.h"
#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"
#include "common/roles/rolesql.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <optional>

namespace flock::matingplans {
using namespace ::common;

namespace {

using J = data::View::Join;
using report::Item;
using namespace Internal;

// Gives the SQL steps below their table and column names: each $name they use needs an entry here.
// The first letter tells the table: w the work table, a the animals, o the owners, b the births.
// The steps' own aliases differ, O standing there for the animals and V for the owners, so
// O.$aOwner is right and O.$oCode would not be.
QHash<QString, QString> barrenNames(const MatingPlanProfile &p)
{
    const flock::FlockProfile &f = *p.flock;
    const BarrenFemales &b = p.barren;
    const data::TableDef &w = *b.table;
    const data::TableDef &a = *f.animals;
    QHash<QString, QString> n{
        {QStringLiteral("work"), label(w)},
        {QStringLiteral("animals"), label(a)},
        {QStringLiteral("owners"), label(*f.owners)},
        {QStringLiteral("births"), label(*f.births)},
        {QStringLiteral("oCode"), fieldColumn(*f.owners, f.related.ownerCode)},
        {QStringLiteral("oPlace"), fieldColumn(*f.owners, f.related.ownerPlace)},
        {QStringLiteral("oInactive"), fieldColumn(*f.owners, f.related.ownerInactive)},
        {QStringLiteral("aOwner"), fieldColumn(a, f.owner)},
        {QStringLiteral("aTattoo"), fieldColumn(a, f.fields.tattoo)},
        {QStringLiteral("aHerdbook"), fieldColumn(a, f.fields.herdbook)},
        {QStringLiteral("aId"), fieldColumn(a, f.identifier)},
        {QStringLiteral("aBirth"), fieldColumn(a, f.birth)},
        {QStringLiteral("aGrade"), fieldColumn(a, f.fields.grade)},
        {QStringLiteral("aBreed"), fieldColumn(a, f.fields.breed)},
        {QStringLiteral("aCulled"), fieldColumn(a, f.cullingDate)},
        {QStringLiteral("aSex"), fieldColumn(a, f.fields.sex)},
        {QStringLiteral("aYearling"), fieldColumn(a, f.fields.yearling)},
        {QStringLiteral("bDam"), fieldColumn(*f.births, f.birthFields.dam)},
        {QStringLiteral("bDay"), fieldColumn(*f.births, f.birthFields.birth)},
    };
    // These fields all belong to the work table, so a pair holds just the name and the field
    // number, and the loop below resolves them against that one table.
    const struct { const char *name; int field; } fields[] = {
        {"wStatus", b.status}, {"wPlace", b.place},         {"wLast", b.lastBirth},       {"wOwner", b.owner},
        {"wTattoo", b.tattoo}, {"wHerdbook", b.herdbook},   {"wId", b.id},                {"wBirth", b.birth},
        {"wBook", b.book},     {"wYear", b.registerYear},   {"wNumber", b.registerNumber}, {"wGrade", b.grade},
        {"wBreed", b.breed},   {"wShow", b.show},           {"wOwnerName", b.ownerName},  {"wPlaceName", b.placeName},
        {"wPedigree", b.pedigree}};
    for (const auto &f2 : fields)
        n.insert(QString::fromLatin1(f2.name), fieldColumn(w, f2.field));
    return n;
}

// Both ends are read from the application state at each call, not kept by the window, so the fill,
// the label and the print's heading agree only while the period there stays the same.
qint32 periodFrom()
{
    return ui::AppState::instance().period().from;
}

qint32 periodTo()
{
    return ui::AppState::instance().period().to;
}

} // namespace

// Builds the work table and returns the failures, each a step mark followed by the engine's words;
// an empty list means that every step went through. `beforeStep`, when given, is called before
// each of the three SQL steps, but not at all when the table does not open or the transaction does
// not start.
QStringList fillBarrenFemales(data::Session &s, const MatingPlanProfile &p, qint32 from, qint32 to,
                              const std::function<void()> &beforeStep)
{
    const BarrenFemales &b = p.barren;
    data::TableAccess &work = s.access(*b.table);
    s.setName(data::NameVar{b.table->nameVariable}, b.sqlName);
    // The rows of the previous fill go with the dropped table; as the first step only adds rows,
    // they would otherwise be listed again beside the new ones. A failed drop is passed over, and
    // the open that follows decides whether the fill goes on.
    work.close();
    (void)work.drop();
    if (data::Result r = work.open(); !r)
        return {QStringLiteral("#A ") + r.error().engineWords()};
    work.close();
    // #A takes animals that are not culled, not yearlings and not of the male code, a missing sex
    // counting as not male; the inner join leaves out animals whose owner is inactive or unknown.
    // #B dates the latest birth within the period, both ends included, and #C deletes the dated
    // rows. For the period 1 January to 31 December 2023, a dam that gave birth on 10 March 2023
    // gets that day and is deleted; one whose last birth was in 2022 finds no row, gets 0 through
    // COALESCE and stays.
    const struct { const char *mark; const char *sql; } steps[] = {
        {"#A ", "INSERT INTO {$work} ($wStatus, $wPlace, $wLast, $wOwner, $wTattoo, $wHerdbook, $wId, $wBirth, $wBook,"
                " $wYear, $wNumber, $wGrade, $wBreed, $wShow, $wOwnerName, $wPlaceName, $wPedigree)"
                " SELECT 0, V.$oPlace, 0, O.$aOwner, O.$aTattoo, O.$aHerdbook, O.$aId, O.$aBirth, '', 0, 0, O.$aGrade,"
                " O.$aBreed, 0, '', '', '' FROM {$animals} O JOIN {$owners} V ON V.$oCode = O.$aOwner"
                " WHERE O.$aCulled = 0 AND COALESCE(O.$aSex, '') <> :male AND O.$aYearling = 0 AND V.$oInactive = 0"},
        {"#B ", "UPDATE {$work} SET $wLast = COALESCE((SELECT MAX(P.$bDay) FROM {$births} P WHERE P.$bDam = {$work}.$wId"
                " AND P.$bDay >= :from AND P.$bDay <= :to), 0)"},
        {"#C ", "DELETE FROM {$work} WHERE $wLast <> 0"},
    };
    const QHash<QString, QString> names = barrenNames(p);
    const QVariantMap values{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}, {QStringLiteral("male"), p.flock->male}};
    QStringList failures;
    // In one transaction the first failure undoes the steps before it and stops.
    std::optional<data::Transaction> together;
    // Without the transaction a failed step is noted and the next ones still run. Should #B fail,
    // $wLast stays 0 in the rows, #C finds nothing to delete, and the list shows all the
    // candidates, which is why the caller must tell the failures.
    if (b.oneTransaction) {
        together.emplace(s);
        if (data::Result r = together->started(); !r)
            return {QStringLiteral("#A ") + r.error().engineWords()};
    }
    for (const auto &step : steps) {
        if (beforeStep)
            beforeStep();
        const QString sql = withRoles(QString::fromLatin1(step.sql), names);
        // A step is handed only the values its text names: #A gets the male code, #B the two ends
        // of the period, #C none.
        QVariantMap bound;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (sql.contains(QLatin1Char(':') + it.key()))
                bound.insert(it.key(), it.value());
        if (data::Result r = data::exec(s, sql, bound); !r) {
            failures << QString::fromLatin1(step.mark) + r.error().engineWords();
            if (together) {
                (void)together->rollback();
                return failures;
            }
        }
    }
    if (together) {
        // A failed commit is reported under the last step's mark, as by then all three steps have
        // run.
        if (data::Result r = together->commit(); !r)
            failures << QStringLiteral("#C ") + r.error().engineWords();
    }
    return failures;
}

// Prints the work table as the last fill left it; `from` and `to` are only written in the heading
// and select no rows, so they should be the period of that fill. `query` is the filter set in the
// list, empty for all rows.
std::unique_ptr<report::ViewReport> barrenFemalesPrint(data::Session &s, const MatingPlanProfile &p, qint32 from,
                                                       qint32 to, const QString &query)
{
    const flock::FlockProfile &f = *p.flock;
    const BarrenFemales &b = p.barren;
    const data::TableDef &w = *b.table;
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    report::ColumnReport layout{
        .name = b.print,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 26,
        .header = {Item::text(0, 0, setting(QStringLiteral("NAZIVFIRME"))), report::titleText(90, 5, b.printTitle.isEmpty() ? b.title : b.printTitle),
                   Item::text(95, 12, QStringLiteral("U PERIODU OD %1 DO %2").arg(d5.format(from), d5.format(to)))},
        .titleY = 20,
        .columns = {{QStringLiteral("HB broj"), plain(w, b.herdbook), QStringLiteral("@s10"), 0},
                    {QStringLiteral("ID broj"), plain(w, b.id), QStringLiteral("@s15"), 22},
                    {QStringLiteral("TETOVIR broj"), plain(w, b.tattoo), QStringLiteral("@s13"), 52},
                    {QStringLiteral("Vlasnik grla / mesto"), QStringLiteral("VLASNIKMESTO"), QStringLiteral("@s40"), 78},
                    {QStringLiteral("Datum rođ."), plain(w, b.birth), QStringLiteral("@d5B"), 158},
                    {QStringLiteral("Rasa"), plain(w, b.breed), QStringLiteral("@s25"), 178},
                    {b.printLastBirth, plain(w, b.lastBirth), QStringLiteral("@d5b"), 230}},
        .countText = QStringLiteral("UKUPNO:"),
        .countX = 20,
        .footer = report::pageNumberFooter()};
    auto print = std::make_unique<report::ViewReport>(s, w, layout.definition());
    // The place hangs on the owner, not on the work table, so the owner's join number is passed to
    // the second join. Both are outer joins: a female whose owner or place is not found is still
    // printed. The owners are needed for the filter too, since the list's query can ask for the
    // owner's name.
    const int owner = print->view().join(*f.owners, J::LeftOuter, {{b.owner, f.related.ownerCode}});
    print->view().join(*f.places, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, owner);
    print->view().orderByKey(b.byOwner);
    print->request().pendingFilter = query;
    const QString name = named(*f.owners, f.related.ownerName), place = named(*f.places, p.placeName);
    // Fills the VLASNIKMESTO column, which is no table field, for each record, cut to the 40
    // characters of its picture. The names are captured by copy because the report is returned and
    // runs after this function has ended.
    print->onRecord([=](report::ReportEngine &engine, const report::Row &row) {
        engine.setValue(QStringLiteral("VLASNIKMESTO"),
                        ownerAndPlace(row.value(name).toString().trimmed(), row.value(place).toString().trimmed()).left(40));
    });
    return print;
}

namespace {

// The list window over the work table. The profile is held by reference, so it has to outlive the
// window.
class BarrenList : public ui::ListWindow
{
public:
    BarrenList(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const BarrenFemales &b = m_p.barren;
        const flock::FlockProfile &f = *m_p.flock;
        d.title = b.title;
        d.primary = b.table;
        d.storeSortOrder = true;
        const int owner = d.join(*f.owners, J::LeftOuter, {{b.owner, f.related.ownerCode}});
        d.order(QStringLiteral("&1) TETOVIR"), b.byTattoo);
        d.order(QStringLiteral("&2) VLASNIK"), b.byOwner);
        d.column(QStringLiteral("TETOVIR"), b.tattoo, QStringLiteral("@s13"));
        d.column(QStringLiteral("VLASNIK"), b.owner, QStringLiteral("@s4"));
        d.column(QStringLiteral("IME VLASNIKA"), f.related.ownerName, QStringLiteral("@s25"), owner);
        d.column(QStringLiteral("IDG"), b.id, QStringLiteral("@s15"));
        d.column(QStringLiteral("HB"), b.herdbook, QStringLiteral("@s10"));
        d.column(QStringLiteral("DATUM R."), b.birth, QStringLiteral("@d5"));
        d.column(b.lastBirthColumn, b.lastBirth, QStringLiteral("@d5B"));
        // Wraps the column in UPPER, so that the query compares stored text in capitals whatever
        // case it was entered in.
        const auto up = [](const data::TableDef &t, int field) { return QStringLiteral("UPPER(%1)").arg(filterName(t, field)); };
        d.query(b.list, {{QStringLiteral("SIFRA VLASNIKA"), up(*b.table, b.owner), QStringLiteral("@s4")},
                         {QStringLiteral("IME VLASNIKA"), up(*f.owners, f.related.ownerName), QStringLiteral("@s25")},
                         {QStringLiteral("RASA"), up(*b.table, b.breed), QStringLiteral("@s25")},
                         {QStringLiteral("DATUM R."), up(*b.table, b.birth), QStringLiteral("@d5")},
                         {b.queryLastBirth.isEmpty() ? b.lastBirthColumn : b.queryLastBirth, up(*b.table, b.lastBirth),
                          QStringLiteral("@d5")}});
        d.countRows = true;
        d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Count);
        d.action(startWithListQuery(QStringLiteral("&ISPIS"), b.print)).name = QStringLiteral("print");
        // The fill belongs in the preparation, as the list has no rows of its own to show before
        // it. It runs on the list's session, with the period as it stands when this callback is
        // called.
        d.prepare(b.periodDialog, [this] {
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call().caller);
            progress.setWindowTitle(QStringLiteral("OBRADA U TOKU..."));
            // One for each SQL step of fillBarrenFemales; a step added there needs a higher range
            // here.
            progress.setRange(3);
            progress.show();
            // The SQL runs on this same thread, so without handling events here and before each
            // step the progress window would not be painted.
            QCoreApplication::processEvents();
            const QStringList failures = fillBarrenFemales(*session(), m_p, periodFrom(), periodTo(), [&progress] {
                progress.step();
                QCoreApplication::processEvents();
            });
            progress.hide();
            for (const QString &failure : failures)
                tellFailure(QStringLiteral("Spisak nije sastavljen kako treba, pa je prazan ili netačan. Zatvorite spisak i "
                                           "otvorite ga ponovo; ako se greška ponovi, javite je podršci."),
                            failure, call().caller);
            // Returned after failures as well: the message has already asked the user to close the
            // list and open it again.
            return true;
        }, {b.table});
    }

    int startup() override
    {
        // The labels are added only when the base startup returned 0, and the period is formatted
        // after it, not in the constructor.
        const int r = ListWindow::startup();
        if (r == 0) {
            const core::Picture &d5 = picture("@d5");
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(QStringLiteral("PERIOD: %1 do %2").arg(d5.format(periodFrom()), d5.format(periodTo()))));
            row->addStretch();
            row->addWidget(new QLabel(QStringLiteral("Ukupno:")));
            // The name has to match the total declared above as UKUPNO, from which this label
            // takes its count.
            totalLabel(*this, QStringLiteral("UKUPNO"), "@n-14", row);
            (m_p.barren.periodAbove ? topArea() : bottomArea())->addLayout(row);
        }
        return r;
    }

private:
    const MatingPlanProfile &m_p;
};

} // namespace

void Internal::registerBarrenFemaleWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    // A program without this list leaves the table null. Nothing is registered then, and the code
    // above, which dereferences the table unchecked, is not reached through these windows.
    if (!p.barren.table)
        return;
    // The procedures keep this address and use it at each call, so the profile must live as long
    // as the registry.
    const MatingPlanProfile *profile = &p;
    registry.add(p.barren.list, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [profile](const ui::ProcedureCall &call) { return (new BarrenList(call, *profile))->execute(); });
    // The print works on its caller's session and the list on one of its own: fillBarrenFemales
    // names the work table on the session it is given, and the print must read the table under
    // that same name.
    registry.add(p.barren.print, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [profile](const ui::ProcedureCall &call) {
        data::Session &s = *call.session;
        auto print = barrenFemalesPrint(s, *profile, periodFrom(), periodTo(), call.handed.query);
        return runPrint(call, *print);
    });
}

} // namespace flock::matingplans
