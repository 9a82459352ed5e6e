// The breeding reviews' windows and prints over the tables by their labels:
// the cows due to calve (two tabs, two rules) and due to dry off, and the two
// service-period lists over their session table.

#include "breedingreviews.h"

#include "common/roles/rolemap.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle::breeding {
using namespace ::common;
using namespace ::common::breeding;

namespace {

using report::Item;
using J = data::View::Join;

// The view's tables of the due list and print, in join order.
enum DueTable { DueInsemination = 0, DueAnimal = 1, DueOwner = 2, DuePlace = 3 };

// The label must be in the dictionary. The assertion names a missing one in debug builds alone, so
// a new label has to be tried in such a build.
const data::TableDef &reviewTable(const data::Dictionary &dictionary, const char *label)
{
    const data::TableDef *t = dictionary.table(label);
    Q_ASSERT_X(t, "breedingreviews", label);
    return *t;
}

// Turns a key's name into the index that tabs and print orders take. A negative index means an
// unknown name and must not travel further, since -1 in a print's order stands for "no key, sort
// by columns".
int reviewKey(const data::TableDef &table, const char *name)
{
    const int k = table.keyIndex(name);
    Q_ASSERT_X(k >= 0, "breedingreviews", name);
    return k;
}

// Formats through the same pictures the columns use, so that labels and headers outside the list
// read like its cells.
QString reviewText(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

QString reviewSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

// A field of the session's buffer of the table.
QVariant buffered(data::Session &s, const char *label, const char *field)
{
    // Reads what the session's record buffer holds now and runs no query, so the record must have
    // been read in this session beforehand.
    const data::TableDef &t = reviewTable(s.dictionary(), label);
    return s.access(t).sqlValue(t.fieldIndex(field));
}

// A role's field of the session's buffer of the table; nothing for a role the program does not keep.
QVariant buffered(data::Session &s, const QString &label, const QString &field)
{
    // An invalid value comes back before the dictionary is asked, because an empty label would
    // trip the assertion in reviewTable.
    if (label.isEmpty() || field.isEmpty())
        return {};
    // The Latin-1 copies live until the end of this whole expression, so their pointers stay valid
    // during the call but must not be kept after it.
    return buffered(s, label.toLatin1().constData(), field.toLatin1().constData());
}

const data::TableDef &reviewTable(const data::Dictionary &dictionary, const QString &label)
{
    return reviewTable(dictionary, label.toLatin1().constData());
}

// The role must be filled: an empty name is no field. Callers with an optional role test it first
// and leave the column, colour or sort out.
int fieldOf(const data::TableDef &table, const QString &name)
{
    const int i = table.fieldIndex(name.toLatin1().constData());
    Q_ASSERT_X(i >= 0, "breedingreviews", qPrintable(name));
    return i;
}

// Reads the period and today's date from the application's state at each call. The lists call it
// again whenever a filter value is asked for; the print calls it once and keeps the result.
DueBounds boundsOf(DueRule rule, const DueWindows &windows)
{
    ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    return dueBounds(rule, windows, p.from, p.to, state.today());
}

// A print started by name, with the list's query in the session when it
// takes one; `needsRows`: disabled while the list is empty, the rows read
// again afterwards.
ui::ListAction reviewPrint(const QString &procedure, bool handQuery, bool needsRows)
{
    return {.name = u"print"_s, .text = u"&ISPIS"_s,
            .run = [procedure, handQuery](ui::ListWindow &list, const data::FilterExpression &query) {
                // The query travels as text and the print parses it against its own tables. With
                // handQuery off an empty text goes out, even if the list is filtered.
                list.callProcedure(procedure, {.query = handQuery ? query.text() : QString()});
            },
            .needsRows = needsRows, .rereadAfter = needsRows};
}

// ---- cows due to calve, due to dry off ----

class DueList : public ui::ListWindow
{
public:
    // The program's settings are taken by value and moved into the window, so the window does not
    // depend on the caller's object while it is open.
    DueList(const ui::ProcedureCall &call, BreedingReviews program, bool calving)
        : ListWindow(call), m_program(std::move(program)), m_calving(calving)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // The tab is asked for later, through the lambda, because the list need not exist while it
        // is being declared. Until it does, order 0 stands for the first tab.
        d = dueListDeclaration(session()->dictionary(), m_program, m_calving,
                               [this] { return list() ? list()->order() : 0; });
    }

    int startup() override
    {
        // The base startup comes first, since the code below uses list() and bottomArea(). A
        // result other than 0 is passed on and no label is made.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(new QLabel(u"UKUPNO:"_s));
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        row->addWidget(m_count);
        bottomArea()->addLayout(row);
        // The direct call after this covers rows read before the connection was made; later
        // readings arrive through the signal.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    // A negative row count is shown as 0.
    void showCount() { m_count->setText(reviewText(u"@n7"_s, std::max<qint64>(0, list()->totalRows()))); }

    BreedingReviews m_program;
    bool m_calving;
    QLabel *m_count = nullptr;
};

// Asks for the order before building anything, so a cancelled dialog costs no report. The print
// object is owned here and lives until runReport returns, as its controller and request are used
// until then.
ui::ResponseCode runDuePrint(const ui::ProcedureCall &call, const BreedingReviews &program, DueRule rule)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(dueOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    auto print = duePrint(*call.session, program, rule, *order);
    // The due-to-dry-off print takes no query.
    const QString query = call.handed.query;
    // A query handed to the dry-off print is dropped here, in step with its list, which has no
    // query button and hands none over.
    if (rule != DueRule::DryOff)
        print->request().pendingFilter = query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// ---- service periods ----

// The query fields by their titles over the work table's and the owners' roles;
// a title whose role the program does not keep is left out.
QList<ui::QueryField> servicePeriodQuery(const data::Dictionary &dictionary, const ServicePeriodTables &t,
                                         const BreedingTexts &texts, const QStringList &titles, const QString &idPicture)
{
    const ServicePeriodTables::Work &w = t.work;
    const QString spe = filterPrefix(reviewTable(dictionary, w.table));
    const QString vla = filterPrefix(reviewTable(dictionary, t.owners.table));
    // The fields are held by reference to the roles in t, which outlive this table. The last entry
    // is the one that takes the owners' prefix, so a list or print using this query must join the
    // owners.
    const struct { QString title; QString prefix; const QString &field; QString picture; } fields[] = {
        {texts.identifier, spe, w.identifier, idPicture},
        {u"IDM"_s, spe, w.dam, idPicture},
        {u"DATUM"_s, spe, w.birthDay, u"@D5"_s},
        {u"HB OTAC"_s, spe, w.sire, u"@s15"_s},
        {u"DATUM T"_s, spe, w.lastBirth, u"@D5B"_s},
        {u"DATUM O"_s, spe, w.lastService, u"@D5B"_s},
        {u"DANA SP"_s, spe, w.days, u"@n-7B"_s},
        {u"SH VLASNIKA"_s, spe, w.owner, u"@s4"_s},
        {u"SH MESTA"_s, spe, w.place, u"@s5"_s},
        {u"RASA"_s, spe, w.breed, u"@s25"_s},
        {u"SH SLUZBE"_s, spe, w.office, u"@n02"_s},
        {u"VLASNIK"_s, spe, w.ownerName, u"@s25"_s},
        {u"MESTO"_s, spe, w.placeName, u"@s25"_s},
        {u"SIFRA ASISTENTA"_s, vla, t.owners.assistant, u"@n03"_s}};
    // The outer loop runs over the titles, so the fields appear in the program's order and not the
    // table's. A title that matches no entry is skipped silently: a changed spelling here makes
    // the field vanish from the query.
    QList<ui::QueryField> out;
    for (const QString &title : titles)
        for (const auto &f : fields)
            if (f.title == title && !f.field.isEmpty())
                // Compared in capitals, whatever the case typed; a number or a
                // date as what it is.
                out << ui::QueryField{f.title, u"UPPER("_s + f.prefix + f.field + u')', f.picture};
    return out;
}

// The identifier's picture on the cows due to calve (or to dry off).
QString dueIdPicture(const BreedingReviews &program, bool calving)
{
    // The program's own picture counts for calving alone. Without one, calving gets "@s12";
    // dry-off gets "@s13" in either case.
    if (calving && !program.dueIdPicture.isEmpty())
        return program.dueIdPicture;
    return calving ? u"@s12"_s : u"@s13"_s;
}

// One window for both lists: m_which picks the title, the columns, the query, the print and the
// rows that fill() puts into the work table. The rows come from that table and not directly from
// the animals, so what is shown is as old as the last fill.
class ServicePeriodList : public ui::ListWindow
{
public:
    ServicePeriodList(const ui::ProcedureCall &call, BreedingReviews program, Pregnancy which)
        : ListWindow(call), m_program(std::move(program)), m_which(which)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const bool pregnant = m_which == Pregnancy::Pregnant;
        const ServicePeriodTables &t = m_program.servicePeriods;
        const ServicePeriodTables::Work &w = t.work;
        const data::TableDef &work = reviewTable(session()->dictionary(), w.table);
        const data::TableDef &owners = reviewTable(session()->dictionary(), t.owners.table);
        const auto f = [&work](const QString &name) { return fieldOf(work, name); };
        // A column of a role the program does not keep is not shown.
        const auto column = [&](const QString &title, const QString &role, const QString &picture) -> ui::ListColumn * {
            // A missing role gives a null pointer, which callers that go on to change the column
            // must test. Use the pointer at once, before another column is added.
            return role.isEmpty() ? nullptr : &d.column(title, f(role), picture);
        };
        d.title = pregnant ? u"SP kod steonih krava"_s : u"SP kod nesteonih krava"_s;
        d.primary = &work;
        // The shown owner's name comes from the work table itself; the join is there for the query
        // by the owners' assistant. Being a left join, it keeps a cow whose owner has no record.
        d.join(owners, J::LeftOuter, {{f(w.owner), fieldOf(owners, t.owners.code)}});
        d.headerSorting = true;
        d.order(u"&1) ID"_s, reviewKey(work, w.listKey.toLatin1().constData()), ui::LocatorKind::Contains);
        column(m_program.texts.identifier, w.identifier, m_program.idPicture);
        column(u"DATUM"_s, w.birthDay, u"@D5"_s);
        column(u"IDM"_s, w.dam, pregnant ? m_program.idPicture : m_program.openDamPicture);
        column(u"HB OTAC"_s, w.sire, u"@s15"_s);
        const QString calving = u"POSLEDNJE TELENJE"_s;
        const QString insemination = u"POSLEDNJE OSEM."_s;
        // Two of these columns are both titled DATUM, and the group heading above them tells
        // calving from insemination. The group is set afterwards, if the column was made at all.
        const struct { QString title; const QString &role; QString picture; QString group; } grouped[] = {
            {u"DATUM"_s, w.lastBirth, u"@D5B"_s, calving},
            {u"RBR"_s, w.births, u"@n2B"_s, calving},
            {u"DATUM"_s, w.lastService, u"@D5B"_s, insemination},
            {u"OSEM"_s, w.services, u"@n2B"_s, insemination}};
        for (const auto &g : grouped)
            if (ui::ListColumn *c = column(g.title, g.role, g.picture))
                c->group = g.group;
        // The end of the period has a column for the cows not pregnant alone; servicePeriodPrint
        // makes the same choice.
        if (!pregnant)
            column(u"DATUM SP"_s, w.periodEnd, u"@D5B"_s);
        column(u"DANA SP"_s, w.days, u"@n4"_s);
        column(u"BIK OSEM."_s, w.serviceSire, u"@s15"_s);
        column(u"VLASNIK"_s, w.ownerName, u"@s25"_s);
        column(u"MESTO"_s, w.placeName, u"@s25"_s);
        // Runs after the last column is declared, so that it reaches all of them; a column added
        // below this loop would keep its default.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // showTotals reads both totals back by these names, so a name changed here must change
        // there too. The average is worked out from the two and is not declared.
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        d.total(u"UKUPNO"_s, ui::ListTotal::Sum, filterName(work, w.days));
        d.query(pregnant ? u"SPSteone"_s : u"SPNesteone"_s,
                servicePeriodQuery(session()->dictionary(), t, m_program.texts, pregnant ? m_program.pregnantQuery : m_program.openQuery,
                                   m_program.queryIdPicture));
        // The work table is filled by this step, through fillServicePeriods; the declaration
        // itself reads nothing from it.
        d.prepare(u"SetSP"_s, [this] { return fill(); }, {&work});
        // The name must match the one in registerBreedingReviews, down to the small "s" in
        // IspisSPsteone. The print starts only with rows in the list, because it prints the table
        // this list has filled.
        d.action(reviewPrint(pregnant ? u"IspisSPsteone"_s : u"IspisSPNesteone"_s, true, true));
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        data::Session &s = *session();
        const ServicePeriodTables::Offices &o = m_program.servicePeriods.offices;
        // The three values go into one call of arg, which replaces them together: a "%1" inside an
        // office's name is then left as text. The office comes from the session's buffer, not from
        // a query.
        auto *top = new QLabel(u"%1 %2     %3"_s.arg(reviewText(u"@n02"_s, buffered(s, o.table, o.code)),
                                                   reviewText(u"@s30"_s, buffered(s, o.table, o.name)),
                                                   reviewText(u"@s25"_s, ui::AppState::instance().period().breed)));
        top->setObjectName(u"office"_s);
        topArea()->addWidget(top);
        auto *row = new QHBoxLayout;
        m_totals = new QLabel;
        m_totals->setObjectName(u"totals"_s);
        row->addWidget(m_totals);
        row->addStretch();
        bottomArea()->addLayout(row);
        // Both signals are needed, as the totals may change apart from a reading of the rows. The
        // call below shows the first figures without waiting for either.
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

private:
    // The statement in a progress window with its time; a failure is told and
    // the list opens on what the table holds.
    bool fill()
    {
        // The period is read when the step runs, so each fill takes the period set at that moment.
        const ui::Period p = ui::AppState::instance().period();
        StatementsOutcome out;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
        progress.setProcedureName(procedureName());
        // The work is a single statement with a single step in the range, so there is no point
        // between steps at which to stop it.
        progress.setCancellable(false);
        progress.setRange(1);
        QElapsedTimer clock;
        clock.start();
        progress.run([&](ui::ProcessWindow &) {
            // The text is set before the statement starts, so it shows the time passed up to then.
            // elapsed() gives milliseconds, and 2500 becomes 2 whole seconds.
            progress.setText(u"Obrada u toku... "_s + ui::ProcessWindow::formatElapsed(clock.elapsed() / 1000));
            progress.step();
            // The result goes into the local variable by reference and is read after run()
            // returns. Returning false ends the work after this one pass.
            out = fillServicePeriods(*session(), m_program, m_which, p.from, p.to);
            return false;
        });
        // What happened and what to do, then the code, the step's mark and
        // the engine's words (or the engine's words alone where the work
        // table itself could not be made).
        if (!out.ok())
            ui::MessageBox::show(u"Servis periodi nisu izračunati, pa je spisak prazan. Zatvorite spisak i otvorite ga "
                                 u"ponovo; ako se greška ponovi, javite je administratoru.\n"_s
                                 + (out.message.isEmpty() ? out.result.error().engineWords() : out.message));
        // True even after a failure: the user has been told by now, and the window still opens.
        return true;
    }

    void showTotals()
    {
        // With 5 cows and 452 days the average is 452 / 5 = 90. An empty list gives 0, as the test
        // on the count keeps the division from running on zero.
        const qint64 count = list()->total(u"UKGRLA"_s).toLongLong();
        const qint64 sum = list()->total(u"UKUPNO"_s).toLongLong();
        const qint64 average = count > 0 ? sum / count : 0;   // whole days, truncated
        m_totals->setText(u"Ukupno grla: %1   Prosek: %2   Ukupno: %3"_s.arg(
            reviewText(u"@n6"_s, count), reviewText(u"@n6"_s, average), reviewText(u"@n7"_s, sum)));
    }

    BreedingReviews m_program;
    Pregnancy m_which;
    QLabel *m_totals = nullptr;
};

// Does not fill the work table but prints what the list left in it. It therefore has to run in the
// list's session, where the table's name was set; another session would not see a table of that
// name.
ui::ResponseCode runServicePeriodPrint(const ui::ProcedureCall &call, const BreedingReviews &program, Pregnancy which)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = servicePeriodPrint(*call.session, program, which);
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// These titles must match those in servicePeriodQuery letter for letter, and identifierTitle must
// equal the program's texts.identifier, or the field is left out.
QStringList servicePeriodQueryFields(const QString &identifierTitle)
{
    return {identifierTitle, u"IDM"_s, u"DATUM"_s, u"HB OTAC"_s, u"DATUM T"_s, u"DATUM O"_s, u"DANA SP"_s,
            u"SH VLASNIKA"_s, u"SH MESTA"_s, u"RASA"_s, u"SH SLUZBE"_s, u"VLASNIK"_s, u"MESTO"_s,
            u"SIFRA ASISTENTA"_s};
}

// The chosen text itself is handed to duePrint and picks the order by name, so these three must
// stay equal to the names in its orders.
QStringList dueOrders()
{
    return {u"PO ID"_s, u"PO DATUMU"_s, u"PO MESTU"_s};
}

// Builds the whole list from the dictionary and the program's roles, without a window, so it can
// be made and examined alone. Its lambdas are called long after it returns, so they capture copies
// and indices and no reference to program.
ui::ListDeclaration dueListDeclaration(const data::Dictionary &dictionary, const BreedingReviews &program, bool calving,
                                       const std::function<int()> &order)
{
    const DueTables &t = program.due;
    Q_ASSERT_X(missingDueRole(t).ok(), "dueListDeclaration", qPrintable(missingDueRole(t).text()));
    const data::TableDef &inseminations = reviewTable(dictionary, t.services.table);
    const data::TableDef &animals = reviewTable(dictionary, t.animals.table);
    const data::TableDef &owners = reviewTable(dictionary, t.owners.table);
    const data::TableDef &places = reviewTable(dictionary, t.places.table);
    const QString grl = filterPrefix(animals);
    const DueWindows windows = program.windows;
    ui::ListDeclaration l;
    l.title = calving ? program.texts.dueCalving : program.texts.dueDryOff;
    l.primary = &inseminations;
    // Each join returns the table's number, which the next join takes as its parent and the
    // columns as their source: insemination to animal, animal to owner, owner to place. The
    // primary table is number 0.
    const int cow = l.join(animals, J::LeftOuter, {{fieldOf(inseminations, t.services.animal), fieldOf(animals, t.animals.identifier)}});
    const int owner = l.join(owners, J::LeftOuter, {{fieldOf(animals, t.animals.owner), fieldOf(owners, t.owners.code)}}, cow);
    const int place = l.join(places, J::LeftOuter, {{fieldOf(owners, t.owners.place), fieldOf(places, t.places.code)}}, owner);
    l.headerSorting = true;
    l.countRows = true;
    // A column of a role the program does not keep is not shown.
    const auto column = [&l](const QString &title, const data::TableDef &table, const QString &role,
                             const QString &picture, int joined) {
        if (!role.isEmpty())
            l.column(title, fieldOf(table, role), picture, joined);
    };
    column(program.texts.identifier, inseminations, t.services.animal, dueIdPicture(program, calving), 0);
    column(program.texts.name, animals, t.animals.name, u"@s20"_s, cow);
    column(u"OSEMENJENA"_s, inseminations, t.services.day, u"@D5"_s, 0);
    column(u"VLASNIK"_s, owners, t.owners.name, u"@s25"_s, owner);
    column(u"MESTO"_s, places, t.places.name, u"@s25"_s, place);
    // The date is worked out by the list's expression from the insemination day: with a gestation
    // of 280 it reads DATUM_O + 280 behind the table's prefix. The first arg fills %1 and %2
    // together, the second fills %3.
    if (calving)
        l.computed(u"DATUM TELENJA"_s,
                   u"%1:%2 + %3"_s.arg(QString::fromLatin1(inseminations.prefix), t.services.day).arg(windows.gestation),
                   u"@d5"_s);
    else
        column(u"LAKTACIJA"_s, animals, t.animals.parity, u"@n2"_s, cow);
    for (ui::ListColumn &c : l.columns)
        c.editable = false;
    // The order of the two tabs is part of the rule: bounds() below takes index 1 for the date
    // tab, so a tab put before it would switch the wrong one.
    l.order(u"&1) ID"_s, reviewKey(inseminations, t.services.byAnimal.toLatin1().constData()));
    l.order(u"&2) Datum"_s, reviewKey(inseminations, t.services.byDay.toLatin1().constData()));
    // The first tab of the calving list takes rule A of the period, the second rule B of today.
    const auto bounds = [order, calving, windows] {
        // Dry-off ignores the tab. For calving, index 1 gives CalvingSoon; any other index, or no
        // order function, gives CalvingInPeriod.
        const DueRule rule = !calving                   ? DueRule::DryOff
                             : (order && order() == 1) ? DueRule::CalvingSoon
                                                       : DueRule::CalvingInPeriod;
        return boundsOf(rule, windows);
    };
    // Each value works the bounds out anew when asked, so a change of tab, period or day counts at
    // the next reading. The names are the same three that duePrint gives its filter.
    l.value(u"OSEM_OD"_s, [bounds] { return QVariant(bounds().inseminatedFrom); });
    l.value(u"OSEM_DO"_s, [bounds] { return QVariant(bounds().inseminatedTo); });
    l.value(u"TELENJE_DO"_s, [bounds] { return QVariant(bounds().calvedBefore); });
    // The filter's text is made once and serves both calving tabs; moving between them changes
    // only the values of the bounds.
    l.filter = dueFilter(calving ? DueRule::CalvingInPeriod : DueRule::DryOff, windows, t, dictionary);
    if (calving) {
        l.prepare(u"OdrediPeriod"_s, nullptr);
        const QString mes = filterPrefix(places);
        // SIFRA MESTA asks for the animal's own place, while SIFRA SLUZBE goes through the place
        // joined by way of the owner. The two can therefore speak of different places for one cow.
        const struct { QString title; QString prefix; const QString &field; QString picture; } fields[] = {
            {u"RASA"_s, grl, t.animals.breed, u"@s25"_s},
            {u"SIFRA VLASNIKA"_s, grl, t.animals.owner, u"@s4"_s},
            {u"OTAC"_s, grl, t.animals.sire, u"@s15"_s},
            {u"SIFRA MESTA"_s, grl, t.animals.place, u"@s5"_s},
            {u"SIFRA SLUZBE"_s, mes, t.places.office, u"@n02"_s},
            {u"PARITET"_s, grl, t.animals.parity, u"@n2"_s}};
        QList<ui::QueryField> query;
        for (const auto &f : fields)
            if (!f.field.isEmpty())
                // In capitals, as the other reviews' queries: a number as what it is.
                query << ui::QueryField{f.title, u"UPPER("_s + f.prefix + f.field + u')', f.picture};
        l.query(u"PredTelenje"_s, query);
        // Blue: the cow has calved since the period began.
        const int calved = t.animals.lastBirth.isEmpty() ? -1 : fieldOf(animals, t.animals.lastBirth);
        l.rowColours = [calved, cow](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // The first day of the period counts as calved within it: for a period from day 80000,
            // 80000 is blue and 79999 is not. An empty date reads as 0. The period is read for
            // each row, not kept from the declaration.
            if (calved >= 0 && list.view().value(row, cow, calved).toInt() >= ui::AppState::instance().period().from) {
                c.text = QColor(0, 0, 255);
                c.selectedBackground = QColor(0, 0, 255);
            }
            return c;
        };
        l.queryButton = u"&UPIT"_s;
    } else {
        l.queryButton.clear();
    }
    // Only the calving list hands its query over. The print may be started on an empty list,
    // because it selects its rows itself.
    l.action(reviewPrint(calving ? u"IspisPredTelenje"_s : u"IspisPredZasusenje"_s, calving, false));
    return l;
}

// Selects its own rows by the rule, independently of the list. It shares the filter's text, the
// roles and the bounds with dueListDeclaration, so a change to one usually belongs in the other.
// The order must be one of dueOrders().
std::unique_ptr<report::ViewReport> duePrint(data::Session &s, const BreedingReviews &program, DueRule rule,
                                             const QString &order)
{
    const bool calving = rule != DueRule::DryOff;
    const DueWindows windows = program.windows;
    const DueTables &t = program.due;
    Q_ASSERT_X(missingDueRole(t).ok(), "duePrint", qPrintable(missingDueRole(t).text()));
    const data::Dictionary &dictionary = s.dictionary();
    const data::TableDef &inseminations = reviewTable(dictionary, t.services.table);
    const data::TableDef &animals = reviewTable(dictionary, t.animals.table);
    const data::TableDef &owners = reviewTable(dictionary, t.owners.table);
    const data::TableDef &places = reviewTable(dictionary, t.places.table);
    // A joined table's column by its role, empty for a role the program does not keep.
    const auto joined = [](const data::TableDef &table, const QString &role) { return roleFilterName(table, role); };
    // The last number is the column's place across the sheet. Fields of the inseminations go by
    // their plain name, joined ones by the name roleFilterName gives. EXPECTED is no field of a
    // table: onRecord below supplies it.
    QList<report::Column> cols = {
        {program.texts.identifier, t.services.animal, dueIdPicture(program, calving), 0},
        {program.texts.name, joined(animals, t.animals.name), u"@s20"_s, 30},
        {u"OSEMENJENA"_s, t.services.day, u"@D5"_s, 70},
        {u"VLASNIK"_s, joined(owners, t.owners.name), u"@s25"_s, 92},
        {u"MESTO"_s, joined(places, t.places.name), u"@s25"_s, 141},
        calving ? report::Column{u"TELENJE"_s, u"EXPECTED"_s, u"@d5"_s, 190}
                : report::Column{u"LAKTACIJA"_s, joined(animals, t.animals.parity), u"@n2"_s, 190}};
    // Must come before the columns are copied into the report's description. The remaining columns
    // keep their places, so a missing role leaves a gap.
    cols.removeIf([](const report::Column &c) { return c.field.isEmpty(); });
    const auto field = [](const data::TableDef &table, const QString &role) {
        return role.isEmpty() ? -1 : fieldOf(table, role);
    };
    // Sorts by place and then by owner within the place. A role not kept is passed over, so
    // without place names the order is by owner alone.
    QList<data::View::OrderColumn> byPlace;
    if (const int f = field(places, t.places.name); f >= 0)
        byPlace.append({DuePlace, f, false});
    if (const int f = field(owners, t.owners.name); f >= 0)
        byPlace.append({DueOwner, f, false});
    // An order has either a key's index or -1 with a list of columns: PO ID runs on a key, the
    // other two sort by columns.
    report::ColumnReport columns{
        .name = calving ? u"IspisPredTelenje"_s : u"IspisPredZasusenje"_s,
        .header = {Item::text(0, 0, reviewText(u"@s45"_s, reviewSetting("NAZIVFIRME"))),
                   Item::text(0, 5, reviewText(u"@s40"_s, reviewSetting("MESTO"))),
                   report::titleText(60, 11, calving ? program.texts.dueCalvingPrint : program.texts.dueDryOffPrint)},
        .columns = cols,
        .countText = u"Ukupno:"_s,
        .orders = {{u"PO ID"_s, reviewKey(inseminations, t.services.byAnimal.toLatin1().constData()), {}},
                   {u"PO DATUMU"_s, -1, {{DueInsemination, fieldOf(inseminations, t.services.day), false}}},
                   {u"PO MESTU"_s, -1, byPlace}}};
    // Has to be set before definition() is called in the next line, which builds the report from
    // these settings.
    columns.orientation = QPageLayout::Landscape;
    auto print = std::make_unique<report::ViewReport>(s, inseminations, columns.definition());
    data::View &v = print->view();
    // The joins must follow the order of DueTable, since the parents here, the sort columns and
    // the filter's scope all name tables by those numbers. Swapping two joins would point them at
    // the wrong table.
    v.join(animals, J::LeftOuter, {{fieldOf(inseminations, t.services.animal), fieldOf(animals, t.animals.identifier)}});
    v.join(owners, J::LeftOuter, {{fieldOf(animals, t.animals.owner), fieldOf(owners, t.owners.code)}}, DueAnimal);
    v.join(places, J::LeftOuter, {{fieldOf(owners, t.owners.place), fieldOf(places, t.places.code)}}, DueOwner);
    // Comes after the joins because PO MESTU sorts by columns of joined tables.
    columns.applyOrder(v, order);
    // Worked out once and captured by value, so the whole print keeps one set of bounds even if
    // the period or the day changes meanwhile.
    const DueBounds bounds = boundsOf(rule, windows);
    data::FilterScope scope;
    scope.addTable(DueInsemination, inseminations);
    scope.addTable(DueAnimal, animals);
    scope.addTable(DueOwner, owners);
    scope.addTable(DuePlace, places);
    scope.addValue(u"OSEM_OD"_s, [bounds] { return QVariant(bounds.inseminatedFrom); });
    scope.addValue(u"OSEM_DO"_s, [bounds] { return QVariant(bounds.inseminatedTo); });
    scope.addValue(u"TELENJE_DO"_s, [bounds] { return QVariant(bounds.calvedBefore); });
    // The rule is the print's base filter, written for the session's dialect. The user's query is
    // kept apart from it, in the request that runDuePrint fills.
    print->setBaseFilter(
        data::FilterExpression::parse(dueFilter(rule, windows, t, dictionary), scope).condition(s.dialect()));
    // The print's gestation, which a program may keep apart from the list's.
    print->onRecord([windows, day = t.services.day](report::ReportEngine &e, const report::Row &row) {
        // Computed for each record from its insemination day, in day numbers, before the value can
        // be printed in the TELENJE column.
        e.setValue(u"EXPECTED"_s, printedCalving(row.value(day).toInt(), windows));
    });
    return print;
}

StatementsOutcome fillServicePeriods(data::Session &s, const BreedingReviews &program, Pregnancy which, qint32 from,
                                     qint32 to)
{
    const ServicePeriodTables &tables = program.servicePeriods;
    StatementsOutcome out;
    // The roles are checked before the session is touched, so an incomplete map changes neither
    // the table's name nor its contents. The mark "A" in the message tells this failure from one
    // of the statement.
    if (out.result = missingServicePeriodRole(tables); !out.result) {
        out.message = failureMessage(out.result, QStringLiteral("A"));
        return out;
    }
    const data::TableDef &work = reviewTable(s.dictionary(), tables.work.table.toLatin1().constData());
    // The name must be set before the table is opened below, as it decides which table is meant.
    // Two names keep the pregnant and the open cows apart; the leading # makes it a temporary
    // table in SQL Server, seen by its own connection.
    s.setName(data::NameVar{work.nameVariable},
              which == Pregnancy::Pregnant ? u"#tmp_speriods"_s : u"#tmp_nesteone"_s);
    // Returns with an empty message on purpose of the caller: fill() then shows the engine's words
    // from the result.
    if (out.result = s.access(work).open(); !out.result)
        return out;
    ServicePeriodQuery query;
    query.from = from;
    query.to = to;
    query.which = which;
    query.guardDays = program.guardDays;
    query.bullWidth = program.bullWidth;
    query.openFromFirstService = program.openFromFirstService;
    return runLabelledStatements(s, {servicePeriodStatement(s.dialect(), query, tables)});
}

// Lays out the rows fillServicePeriods left in the work table and computes no service period
// itself. The places across the sheet from the count's column onward depend on the heading's width
// and on which list is printed.
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &s, const BreedingReviews &program, Pregnancy which)
{
    const bool pregnant = which == Pregnancy::Pregnant;
    const ui::Period period = ui::AppState::instance().period();
    const ServicePeriodTables &t = program.servicePeriods;
    const ServicePeriodTables::Work &w = t.work;
    const ServicePeriodTables::Offices &o = t.offices;
    const data::TableDef &work = reviewTable(s.dictionary(), w.table);
    const data::TableDef &owners = reviewTable(s.dictionary(), t.owners.table);
    // In 7 points, so that both prints (the open cows' with its "Datum za SP")
    // keep the owner's and the place's names on the sheet.
    report::FontSpec small;
    small.points = 7;
    const QString servedHeading = pregnant ? program.pregnantServedHeading : u"Osem.\npo\nredu"_s;
    QList<report::Column> cols = {
        {u"Redni\nbroj"_s, u"REDNI"_s, u"@n4"_s, 0},
        {u"ID broj grla"_s, w.identifier, program.idPicture, 8},
        {u"Datum\nrodjenja\ngrla"_s, w.birthDay, u"@D6."_s, 30},
        {u"ID broj majke\ngrla"_s, w.dam, program.idPicture, 47},
        {u"Otac grla\n(HB broj)"_s, w.sire, u"@s15"_s, 69},
        {u"Datum\nposlednjeg\ntelenja"_s, w.lastBirth, u"@D6.b"_s, 93},
        {u"Teljenje\npo redu"_s, w.births, u"@n2B"_s, 110},
        {u"Datum\nposlednjeg\nosemenjavanja"_s, w.lastService, u"@D6.b"_s, 122},
        {servedHeading, w.services, u"@n2B"_s, 140}};
    // The count's heading ("Osemen." where a program spells it out) keeps clear of the next column.
    double widest = 0;
    // The heading may have several lines, and the widest of them decides, measured in the same
    // small font it is printed in.
    for (const QString &line : servedHeading.split(u'\n'))
        widest = std::max(widest, report::textWidthMm(line, small));
    // The next column starts at 149 or further right. A heading 6 mm wide gives 140 + 6 + 1.5 =
    // 147.5, so 149 stands; one of 10 mm gives 151.5.
    double x = std::max(149.0, 140 + widest + 1.5);
    if (!pregnant) {
        cols << report::Column{u"Datum\nza SP"_s, w.periodEnd, u"@D6.b"_s, x};
        x += 17;
    }
    // Kept for the totals in the footer, which must stand under this column wherever it falls.
    // From 149 it is 149 for pregnant cows and 166 for the others, whose extra date takes 17.
    const double days = x;
    cols << report::Column{u"Broj dana\nservis\nperioda"_s, w.days, u"@n6b"_s, x}
         << report::Column{u"HB broj\nbika\nosemenitelja"_s, w.serviceSire, u"@s15"_s, x + 13}
         << report::Column{u"Vlasnik"_s, w.ownerName, u"@s25"_s, x + 35}
         << report::Column{u"Mesto"_s, w.placeName, u"@s25"_s, x + 78};
    // Runs after the last column is added, so that the texts and their headings all get the small
    // font the width was measured in.
    for (report::Column &c : cols) {
        c.font = small;
        c.titleFont = small;
    }
    // A role the program does not keep leaves its column out.
    cols.removeIf([](const report::Column &c) { return c.field.isEmpty(); });
    QList<Item> header = {Item::text(0, 0, reviewText(u"@s40"_s, reviewSetting("NAZIVFIRME"))),
                          Item::text(0, 4, reviewText(u"@s40"_s, reviewSetting("ADRESA"))),
                          Item::text(0, 8, reviewText(u"@s40"_s, reviewSetting("MESTO"))),
                          Item::text(200, 0, reviewText(u"@s30"_s, buffered(s, o.table, o.name)))};
    // The address and place of the office are printed only for programs that ask for them; the
    // office's name is printed in any case.
    if (program.officeAddress)
        header << Item::text(200, 4, reviewText(u"@s25"_s, buffered(s, o.table, o.address)))
               << Item::text(200, 8, reviewText(u"@s20"_s, buffered(s, o.table, o.place)));
    header << report::titleText(60, 14, pregnant ? u"PREGLED TRAJANJA SERVIS PERIODA (SP) KOD STEONIH KRAVA"_s
                                                 : u"PREGLED TRAJANJA SERVIS PERIODA (SP) KOD NESTEONIH KRAVA"_s)
           << Item::text(60, 20, u"RASA:"_s) << Item::text(75, 20, reviewText(u"@s25"_s, period.breed));
    report::ColumnReport columns{
        .name = pregnant ? u"IspisSPsteone"_s : u"IspisSPNesteone"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = header,
        .titleY = 26,
        .columns = cols,
        .footer = {}};
    columns.footerHeight = 0;
    report::ReportDefinition def = columns.definition();
    // The totals go into a band added to the finished definition, so definition() must have been
    // called first. It is a report footer, printed at the end of the report and not on each page.
    report::Band &end = def.addBand(report::Band::reportFooter(12));
    end.add(Item::text(days - 30, 2, u"Ukupno:"_s));
    end.add(Item::total(days - 4, 2, report::TotalKind::Sum, w.days, u"@n8"_s));
    end.add(Item::text(days - 30, 7, u"Prosek:"_s));
    end.add(Item::total(days - 3, 7, report::TotalKind::Average, w.days, u"@n7.2"_s));
    auto print = std::make_unique<report::ViewReport>(s, work, def);
    // The owners give no column here, but a query handed over from the list may name their
    // assistant, and it can be resolved only with this join.
    print->view().join(owners, J::LeftOuter, {{fieldOf(work, w.owner), fieldOf(owners, t.owners.code)}});
    print->view().orderByKey(reviewKey(work, w.printKey.toLatin1().constData()));
    // The running number lives in the engine's value REDNI: not yet set, it reads as 0, so the
    // first record gets 1 and the second 2.
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1);
    });
    return print;
}

// Each lambda captures its own copy of program, so the caller's object need not outlive the
// registration. The names are what the lists' print buttons call and must agree with them.
void registerBreedingReviews(ui::ProcedureRegistry &r, const BreedingReviews &program)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"PredTelenje"_s, K::ListWindow, S::OwnSession,
          [program](const ui::ProcedureCall &call) { return (new DueList(call, program, true))->execute(); });
    // The prints use the caller's session and the lists their own. For the service periods this is
    // essential, as the print reads the temporary table its list has filled.
    r.add(u"IspisPredTelenje"_s, K::Report, S::CallersSession,
          [program](const ui::ProcedureCall &call) { return runDuePrint(call, program, DueRule::CalvingInPeriod); });
    // The dry-off list and its print are registered together or not at all, so the list's button
    // never names a print that is missing.
    if (program.dryOff) {
        r.add(u"PredZasusenje"_s, K::ListWindow, S::OwnSession,
              [program](const ui::ProcedureCall &call) { return (new DueList(call, program, false))->execute(); });
        r.add(u"IspisPredZasusenje"_s, K::Report, S::CallersSession,
              [program](const ui::ProcedureCall &call) { return runDuePrint(call, program, DueRule::DryOff); });
    }
    r.add(u"SPSteone"_s, K::ListWindow, S::OwnSession, [program](const ui::ProcedureCall &call) {
        return (new ServicePeriodList(call, program, Pregnancy::Pregnant))->execute();
    });
    r.add(u"SPNesteone"_s, K::ListWindow, S::OwnSession, [program](const ui::ProcedureCall &call) {
        return (new ServicePeriodList(call, program, Pregnancy::NotPregnant))->execute();
    });
    r.add(u"IspisSPsteone"_s, K::Report, S::CallersSession,
          [program](const ui::ProcedureCall &call) { return runServicePeriodPrint(call, program, Pregnancy::Pregnant); });
    r.add(u"IspisSPNesteone"_s, K::Report, S::CallersSession,
          [program](const ui::ProcedureCall &call) { return runServicePeriodPrint(call, program, Pregnancy::NotPregnant); });
}

} // namespace cattle::breeding
