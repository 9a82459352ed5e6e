/*
 * Builds a work table of the animals culled within a period and shows it as a read-only list with
 * a row count and a print button. The SQL is written with role names, which a map made from the
 * declaration turns into the program's own table and column names, so one set of statements serves
 * differently laid out registers. The list's startup asks for the period, fills the table through
 * the session it will read from, reports failed steps and only then lets the base window start.
 * The registered procedures keep a reference to the declaration, which therefore has to outlive
 * them.
 */
#include "culledflock.h"

#include "flockprofile.h"

#include "common/roles/rolemap.h"

#include "common/owners/queryaction.h"
#include "common/roles/rolesql.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace flock {
using namespace ::common;

namespace {

// Maps each role used in the statements to the label or column of this program. `flock`, `work`
// and `sales`, and the profile's animals, births, owners and places, are dereferenced unchecked,
// so a declaration has to set them all. A new `$name` in a statement needs its entry here. The
// work table's own columns (ID, POL, UBZ ...) are written out literally and have none.
QHash<QString, QString> culledNames(const CulledFlockDeclaration &d)
{
    const FlockProfile &p = *d.flock;
    const data::TableDef &a = *p.animals;
    const data::TableDef &b = *p.births;
    const BirthFields &bf = p.birthFields;
    const RelatedFields &r = p.related;
    QHash<QString, QString> n{
        {QStringLiteral("work"), label(*d.work)},
        {QStringLiteral("animals"), label(a)},
        {QStringLiteral("id"), fieldColumn(a, p.identifier)},
        {QStringLiteral("herdbook"), fieldColumn(a, d.herdbook)},
        {QStringLiteral("birth"), fieldColumn(a, p.birth)},
        {QStringLiteral("culled"), fieldColumn(a, p.cullingDate)},
        {QStringLiteral("cause"), fieldColumn(a, d.cullingCause)},
        {QStringLiteral("tattoo"), fieldColumn(a, p.fields.tattoo)},
        {QStringLiteral("owner"), fieldColumn(a, p.owner)},
        {QStringLiteral("sex"), fieldColumn(a, p.fields.sex)},
        {QStringLiteral("owners"), label(*p.owners)},
        {QStringLiteral("ownerCode"), fieldColumn(*p.owners, r.ownerCode)},
        {QStringLiteral("ownerName"), fieldColumn(*p.owners, r.ownerName)},
        {QStringLiteral("ownerPlace"), fieldColumn(*p.owners, r.ownerPlace)},
        {QStringLiteral("places"), label(*p.places)},
        {QStringLiteral("placeCode"), fieldColumn(*p.places, r.placeCode)},
        {QStringLiteral("placeName"), fieldColumn(*p.places, d.placeName)},
        {QStringLiteral("births"), label(b)},
        {QStringLiteral("bDam"), fieldColumn(b, bf.dam)},
        {QStringLiteral("bSire"), fieldColumn(b, bf.sire)},
        {QStringLiteral("bType"), fieldColumn(b, bf.type)},
        {QStringLiteral("bUse"), fieldColumn(b, d.birthUse)},
        {QStringLiteral("bDefect"), fieldColumn(b, d.birthDefect)},
        {QStringLiteral("bDay"), fieldColumn(b, bf.birth)},
        {QStringLiteral("sales"), label(*d.sales)},
        {QStringLiteral("saleAnimal"), fieldColumn(*d.sales, d.saleAnimal)},
        {QStringLiteral("saleDay"), fieldColumn(*d.sales, d.saleDay)},
    };
    return n;
}

// A count of the births over the work table's animal as `parent` ("$bDam" or "$bSire").
QString lambs(const QString &parent, const QString &condition = QString())
{
    // The subquery is correlated: {$work}.ID is the row being updated, so each animal gets its own
    // count, 0 when it has no births. A condition is added with AND and has to name the births'
    // columns through the alias `p`.
    return QStringLiteral("(SELECT COUNT(*) FROM {$births} p WHERE p.%1 = {$work}.ID%2)")
        .arg(parent, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

} // namespace

// An empty result means that the work table was made and all twelve statements succeeded.
QStringList fillCulledFlock(data::Session &session, const CulledFlockDeclaration &d, qint32 from, qint32 to,
                            const std::function<void()> &beforeStep)
{
    const auto step = [&beforeStep] {
        if (beforeStep)
            beforeStep();
    };
    QStringList failures;
    const FlockProfile &p = *d.flock;
    step();
    data::TableAccess &work = session.access(*d.work);
    // The work table gets its name before the drop and the open, so both act on the table of that
    // name. The drop clears what an earlier run left; its result is ignored, since there may be
    // nothing to drop.
    session.setName(data::NameVar{d.work->nameVariable}, d.workName);
    (void)work.drop();
    // Every statement below writes to this table, so without it the run ends here.
    if (data::Result r = work.open(); !r)
        return {r.error().engineWords()};
    // A birth with no use entered counts as live: NULL <> :dead would not be true, and the lamb
    // would be missing from both the live and the dead counts.
    const QString live = QStringLiteral("COALESCE(p.$bUse, '') <> :dead");
    // An animal with no sex entered is treated as female. With the male condition below this
    // splits the rows in two, so the paired updates of one column (#C and #D, #E and #F ...) never
    // overwrite each other.
    const QString female = QStringLiteral(" WHERE COALESCE(POL, '') <> :male");
    const QString male = QStringLiteral(" WHERE POL = :male");
    // Each litter type counts its rows divided by its size: one row a single birth, two rows one twin birth ...
    QStringList litters;
    // The place in `litterTypes` gives the litter size: index 0 is divided by 1, index 1 by 2. A
    // dam with one single row and four twin rows gets 1 / 1 + 4 / 2 = 3 lambings. The order of the
    // profile's list therefore matters.
    for (int i = 0; i < p.litterTypes.size(); ++i)
        litters << lambs(QStringLiteral("$bDam"), QStringLiteral("p.$bType = :type%1").arg(i)) + QStringLiteral(" / %1").arg(i + 1);
    // #A has to come first, because the others only change or delete the rows it inserts. It sets
    // the counts and the last lambing to 0, and males keep that 0 in RB_JAG and DATUM_PJ, which
    // only the female updates fill. #DEL works on day numbers: with a sale on day 100, a culling
    // on day 130 leaves the list and one on day 131 stays. The sale day itself has to lie in the
    // period, so an earlier sale removes nothing.
    const struct { const char *mark; QString sql; } steps[] = {
        {"#A ", QStringLiteral("INSERT INTO {$work} (REDBR, ID, HBRB, DATUMR, DATUMI, DATUM_PJ, RB_JAG, RAZLOG_I, RAZLOG_S, UBJ, UBZ,"
                               " BMJ, BJA, VLASNIK, MESTO, TETOVIR, SH_VLASNIKA, POL)"
                               " SELECT 0, o.$id, o.$herdbook, o.$birth, o.$culled, 0, 0, o.$cause, '', 0, 0, 0, 0, v.$ownerName,"
                               " m.$placeName, o.$tattoo, o.$owner, o.$sex FROM {$animals} o"
                               " JOIN {$owners} v ON v.$ownerCode = o.$owner JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
                               " WHERE o.$culled >= :from AND o.$culled <= :to AND o.$culled > 0")},
        {"#B ", QStringLiteral("UPDATE {$work} SET RB_JAG = ") + (litters.isEmpty() ? QStringLiteral("0") : litters.join(QStringLiteral(" + "))) + female},
        {"#C ", QStringLiteral("UPDATE {$work} SET UBZ = ") + lambs(QStringLiteral("$bSire"), live) + male},
        {"#D ", QStringLiteral("UPDATE {$work} SET UBZ = ") + lambs(QStringLiteral("$bDam"), live) + female},
        {"#E ", QStringLiteral("UPDATE {$work} SET BMJ = ") + lambs(QStringLiteral("$bSire"), QStringLiteral("p.$bUse = :dead")) + male},
        {"#F ", QStringLiteral("UPDATE {$work} SET BMJ = ") + lambs(QStringLiteral("$bDam"), QStringLiteral("p.$bUse = :dead")) + female},
        {"#G ", QStringLiteral("UPDATE {$work} SET BJA = ") + lambs(QStringLiteral("$bSire"), QStringLiteral("p.$bDefect = :defect AND ") + live) + male},
        {"#H ", QStringLiteral("UPDATE {$work} SET BJA = ") + lambs(QStringLiteral("$bDam"), QStringLiteral("p.$bDefect = :defect AND ") + live) + female},
        {"#I ", QStringLiteral("UPDATE {$work} SET DATUM_PJ = COALESCE((SELECT MAX(p.$bDay) FROM {$births} p WHERE p.$bDam = {$work}.ID), 0)") + female},
        {"#J ", QStringLiteral("UPDATE {$work} SET UBJ = ") + lambs(QStringLiteral("$bSire")) + male},
        {"#K ", QStringLiteral("UPDATE {$work} SET UBJ = ") + lambs(QStringLiteral("$bDam")) + female},
        // Sold in the period and culled at most 30 days after the sale (or before it).
        {"#DEL ", QStringLiteral("DELETE FROM {$work} WHERE EXISTS (SELECT 1 FROM {$animals} o JOIN {$sales} s ON s.$saleAnimal = o.$id"
                                 " WHERE o.$id = {$work}.ID AND s.$saleDay >= :from AND s.$saleDay <= :to"
                                 " AND s.$saleDay + 30 >= o.$culled)")},
    };
    const QHash<QString, QString> names = culledNames(d);
    QVariantMap values{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}, {QStringLiteral("male"), p.male},
                       {QStringLiteral("dead"), d.deadUse}, {QStringLiteral("defect"), d.defectMark}};
    // One value for each litter type, under the same numbered names as the placeholders built
    // above; both loops have to number alike.
    for (int i = 0; i < p.litterTypes.size(); ++i)
        values.insert(QStringLiteral("type%1").arg(i), p.litterTypes.at(i));
    for (const auto &statement : steps) {
        step();
        const QString sql = withRoles(statement.sql, names);
        QVariantMap bound;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (sql.contains(QLatin1Char(':') + it.key()))
                bound.insert(it.key(), it.value());
        if (data::Result r = data::exec(session, sql, bound); !r)
            failures << QString::number(r.code()) + QString::fromLatin1(statement.mark) + r.error().engineWords();
    }
    return failures;
}

namespace {

// The list window over the work table. It holds the declaration by reference and does not copy it.
class CulledFlockList : public ui::ListWindow
{
public:
    CulledFlockList(const ui::ProcedureCall &call, const CulledFlockDeclaration &d) : ListWindow(call), m_d(d) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.primary = m_d.work;
        d.title = m_d.title;
        d.countRows = true;
        // The declaration adds the columns, so the loop that makes them read-only has to follow
        // this call.
        m_d.columns(d);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The action carries the print procedure's name, which has to be one that is registered.
        d.action(common::startWithListQuery(m_d.printButton, m_d.print)).name = m_d.print;
        d.preparation.workTables = {m_d.work};
    }

    // A result other than 0 stops the opening. The table is filled before the base class starts,
    // so the list finds its rows in place.
    int startup() override
    {
        // Nothing has been created yet at this point, so a dialog left without completing needs no
        // cleaning up.
        if (callProcedure(m_d.periodDialog) != ui::ResponseCode::Completed)
            return 1;
        const ui::Period period = ui::AppState::instance().period();
        QStringList failures;
        {
            // Twelve statements after the work table is made: the bar moves
            // before each, beside the time since the start; nothing to cancel.
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
            progress.setProcedureName(procedureName());
            progress.setCancellable(false);
            progress.setRange(12);
            progress.setProgress(0);
            progress.setText(QStringLiteral("Obrada u toku..."));
            (void)progress.run([&](ui::ProcessWindow &) {
                // The failures are kept outside this block, so they are shown after the progress
                // window is gone. The answer of keepGoing is ignored because the run cannot be
                // cancelled.
                failures = fillCulledFlock(*session(), m_d, period.from, period.to, [&progress] {
                    progress.step();
                    (void)progress.keepGoing();
                });
                return false;
            });
        }
        // The steps after a failed one still run: the list is told to be incomplete, not empty.
        if (!failures.isEmpty())
            ui::MessageBox::show(QStringLiteral("Spisak izlučenih grla nije sastavljen kako treba, pa može biti nepotpun ili "
                                                "netačan. Zatvorite spisak i otvorite ga ponovo; ako se greška ponovi, "
                                                "javite je podršci.\n")
                                     + failures.join(QLatin1Char('\n')),
                                 QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call().caller);
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // `m_count` is null until here and showCount uses it unchecked, so the label has to exist
        // before the signal is connected. The direct call afterwards shows the first count without
        // waiting for a reload.
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    void showCount()
    {
        // A negative total is shown as 0, so -1 never reaches the picture.
        m_count->setText(core::Picture::cached(m_d.countPicture).format(std::max<qint64>(0, list()->totalRows())));
    }

    const CulledFlockDeclaration &m_d;
    QLabel *m_count = nullptr;
};

} // namespace

void registerCulledFlockList(ui::ProcedureRegistry &registry, const QString &name, const CulledFlockDeclaration &declaration)
{
    // The lambda captures the declaration by reference and runs whenever the procedure is called,
    // long after this function has returned; a temporary must not be passed in.
    registry.add(name, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, [&declaration](const ui::ProcedureCall &call) {
        return (new CulledFlockList(call, declaration))->execute();
    });
}

// The list's button calls the procedure named in the declaration's `print`, so that has to be
// "IspisIzlucenih" for it to reach the print registered here.
void registerCulledFlock(ui::ProcedureRegistry &registry, const CulledFlockDeclaration &declaration)
{
    registerCulledFlockList(registry, QStringLiteral("SpisakIzlucenih"), declaration);
    registerCulledFlockPrint(registry, QStringLiteral("IspisIzlucenih"), declaration);
}

} // namespace flock
