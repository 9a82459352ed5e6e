/*
 * Shows the births of a period in list windows and counts them in the database. A
 * CalvingPeriodWindow takes its declaration from the caller's Setup, and its prepare step stores
 * the period and owner in the window's fields. The rows and their count read those fields through
 * the getters of period(). After a refill CalvingCountRows counts and emits counted(), which makes
 * the window rewrite its total. WithoutNumberWindow is the plainer case: a ready declaration with
 * the period above it and no total. The free functions build columns, row colours and actions for
 * such declarations.
 */
#include "families/cattle/calvingregister/calvinglists.h"

#include "common/calvings/calvingrules.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

QString periodListDay(qint32 day)
{
    return core::Picture::cached(u"@d5"_s).format(day);
}

std::function<void(ui::ListWindow &, const data::FilterExpression &)> handQueryTo(const QString &procedure)
{
    // The procedure name is captured by copy, because the action runs long after this call has
    // returned.
    return [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
        list.callProcedure(procedure, {.query = query.text()});
    };
}

QString calvingListName(CalvingListKind kind)
{
    switch (kind) {
    case CalvingListKind::All:
        return u"SvaTelenja"_s;
    case CalvingListKind::Owner:
        return u"TelenjaPoVlasnicima"_s;
    case CalvingListKind::SireInRecords:
        break;
    }
    // SireInRecords leaves the switch by break and takes its name here, so the function has a
    // return on each path.
    return u"TelenjaOtacUooo"_s;
}

void addSireBreedMark(ui::ListDeclaration &d, int sires, int breed)
{
    ui::ListColumn &unknown = d.computed(QString(), QString(), u"@s1"_s);
    unknown.value = [sires, breed](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        // A null value turns into an empty string, so a missing breed and a blank one both give 1.
        return core::clipped(list.view().value(row, sires, breed).toString()).isEmpty() ? 1 : 0;
    };
    unknown.icon = [](const QVariant &v) {
        static const QIcon help = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
        return v.toInt() != 0 ? help : QIcon();
    };
}

void addRegisterText(ui::ListDeclaration &d, int printed, int book, int year, int number)
{
    d.computed(u"Registar"_s, QString(), u"@s14"_s).value = [=](const ui::RecordListView &list,
                                                                 const data::ViewRow &row) -> QVariant {
        const data::View &v = list.view();
        // A negative index stands for a field the births table does not have. It gives an empty
        // text or 0 here and does not reach the view.
        const auto text = [&](int field) { return field < 0 ? QString() : v.value(row, 0, field).toString(); };
        const auto whole = [&](int field) { return field < 0 ? 0 : v.value(row, 0, field).toInt(); };
        return registerDesignation(text(printed), text(book), whole(year), whole(number));
    };
}

void colourDeadCalves(ui::ListDeclaration &d, int status, const QString &dead)
{
    d.rowColours = [status, dead](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // Only the row's status goes through clipped(), so `dead` must be passed in its clipped
        // form or no row matches.
        if (core::clipped(list.view().value(row, 0, status).toString()) == dead) {
            c.text = QColor(128, 0, 0);
            // The same maroon is the background of a selected row, so a dead calf stays
            // recognisable while it is selected.
            c.selectedBackground = QColor(128, 0, 0);
        }
        return c;
    };
}

// ---- the rows and their count ----

CalvingCountRows::CalvingCountRows(data::Session &session, const ui::ListDeclaration &declaration,
                                   CalvingListKind kind, CalvingListPeriod period, CalvingCountColumns columns)
    : ui::RecordListView(session, declaration), m_kind(kind), m_period(std::move(period)), m_columns(std::move(columns))
{
}

// Refills the rows first, then counts by one of two ways, and emits counted() whether or not the
// count worked.
void CalvingCountRows::refreshFromView()
{
    RecordListView::refreshFromView();
    QApplication::setOverrideCursor(Qt::WaitCursor);   // while the database counts
    qint64 n = 0;
    data::Result r;
    const data::FilterExpression q = query();
    // The sire's list is counted over the view even without a query, because the plain count below
    // has no condition on the sire and would include the other calvings of the period.
    if ((q.isValid() && !q.isEmpty()) || m_kind == CalvingListKind::SireInRecords) {
        r = view().count(&n);
    } else {
        const bool owner = m_kind == CalvingListKind::Owner;
        const CalvingCountColumns &c = m_columns;
        // The test for more than 0 matters when the period starts at 0: a birth with day 0 would
        // pass >= :from and be counted. Table and column names are put into the text because they
        // cannot be bound; the values are bound.
        data::Statement st(session(), u"SELECT COUNT(*) FROM {%1} WHERE %2 > 0 AND %2 >= :from AND %2 <= :to"_s
                                          .arg(c.table, c.day)
                                          + (owner ? u" AND %1 = :owner"_s.arg(c.owner) : QString()));
        st.bind(u"from"_s, m_period.from());
        st.bind(u"to"_s, m_period.to());
        // The statement names :owner just for one owner's list, so it is bound under the same
        // condition.
        if (owner)
            st.bind(u"owner"_s, m_period.owner());
        r = st.exec();
        // COUNT(*) gives one row even over no births, so a missing row points to a failed read,
        // and readResult() fetches that error.
        if (r && st.next())
            n = st.value(0).toLongLong();
        else if (r)
            r = st.readResult();
    }
    // Restored before the message box below, so the user does not answer it under the wait cursor.
    QApplication::restoreOverrideCursor();
    // A count the database did not give leaves the last one standing, told
    // once until a count works again.
    if (r) {
        m_count = n;
        m_countFailureTold = false;
    } else if (!m_countFailureTold) {
        // Set before the box opens, so a refill that happens while it is up does not open a second
        // one.
        m_countFailureTold = true;
        ui::MessageBox::show(u"Telenja nisu prebrojana, pa \"Ukupno telenja:\" nije tačno. Osvežite spisak (ili ga "
                             u"zatvorite i otvorite ponovo); ako se greška ponovi, javite je administratoru.\n"_s
                                 + r.error().engineWords(),
                             u"Telenja nisu prebrojana"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, table());
    }
    emit counted();
}

// ---- the window ----

CalvingPeriodWindow::CalvingPeriodWindow(const ui::ProcedureCall &call, CalvingListKind kind, Setup setup)
    : ui::ListWindow(call), m_kind(kind), m_setup(std::move(setup))
{
}

CalvingListPeriod CalvingPeriodWindow::period()
{
    // The getters read the fields when called, not now. A declaration built before the prepare
    // step therefore still sees the period entered later. They hold `this`, so they must not be
    // called after the window is gone.
    return {[this] { return m_from; }, [this] { return m_to; }, [this] { return m_owner; }};
}

ui::RecordListView *CalvingPeriodWindow::createList(data::Session &session, const ui::ListDeclaration &declaration)
{
    // startup() and showCount() cast list() to CalvingCountRows without a check, so this must keep
    // returning that type.
    return new CalvingCountRows(session, declaration, m_kind, period(), m_setup.count);
}

void CalvingPeriodWindow::declare(ui::ListDeclaration &d)
{
    // This assignment replaces the whole declaration, so the form, the prepare step and the
    // actions have to be added after it.
    d = m_setup.declare(m_kind, period());
    d.form = m_setup.form;
    const bool owner = m_kind == CalvingListKind::Owner;
    d.prepare(owner ? u"OdrediPeriod"_s : u"UnosPerioda"_s, [this] {
        const ui::Period p = ui::AppState::instance().period();
        m_from = p.from;
        m_to = p.to;
        const QStringList o = m_setup.owner ? m_setup.owner(*session()) : QStringList();
        // value() gives an empty string past the end of the list, so a Setup without an owner
        // function leaves both owner fields empty.
        m_owner = core::clipped(o.value(0));
        m_ownerName = core::clipped(o.value(1));
        return true;
    });
    const bool sire = m_kind == CalvingListKind::SireInRecords;
    // The print of the calvings whose sire is kept is in the pop-up menu too;
    // the others' print is a button only, their menu holds the export alone.
    d.action({.name = u"print"_s, .text = sire ? u"&ISPIS"_s : u"ISPIS"_s, .run = handQueryTo(m_setup.print),
              .needsRows = m_setup.printNeedsRows, .inMenu = sire});
    if (!m_setup.exportProcedure.isEmpty())
        d.action({.name = u"export"_s, .text = m_setup.exportText, .run = handQueryTo(m_setup.exportProcedure)});
}

int CalvingPeriodWindow::startup()
{
    if (const int r = ListWindow::startup(); r != 0)
        return r;
    // A calving is neither added nor deleted here but by a form that adds.
    for (const QString &name : {u"insert"_s, u"delete"_s, u"change"_s}) {
        QPushButton *b = button(name);
        // "change" needs a form, "insert" needs the insert flag, and "delete" matches neither case
        // and is hidden. The loop hides buttons but does not show one that is already hidden.
        const bool shown = name == u"change"_s ? !m_setup.form.isEmpty() : name == u"insert"_s && m_setup.insert;
        if (b && !shown)
            b->hide();
    }
    if (m_kind == CalvingListKind::Owner) {
        auto *name = new QLabel(m_ownerName);
        name->setObjectName(u"owner"_s);
        topArea()->addWidget(name);
    }
    auto *shown = new QLabel(u"PERIOD: %1 - %2"_s.arg(periodListDay(m_from), periodListDay(m_to)));
    shown->setObjectName(u"period"_s);
    topArea()->addWidget(shown);
    // For the sire's list m_count stays null, which showCount() checks before it writes.
    if (m_kind != CalvingListKind::SireInRecords) {
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        connect(static_cast<CalvingCountRows *>(list()), &CalvingCountRows::counted, this, [this] { showCount(); });
        // A count may already have finished before the connection above was made, so the label is
        // filled once by hand.
        showCount();
    }
    return 0;
}

void CalvingPeriodWindow::showCount()
{
    // Never counted: the number is not known.
    const qint64 n = static_cast<CalvingCountRows *>(list())->count();
    if (m_count)
        m_count->setText(u"Ukupno telenja: "_s + (n < 0 ? QString() : core::Picture::cached(u"@n-14"_s).format(n).trimmed()));
}

WithoutNumberWindow::WithoutNumberWindow(const ui::ProcedureCall &call, std::function<ui::ListDeclaration()> declaration,
                                         QString periodPicture)
    : ui::ListWindow(call), m_declaration(std::move(declaration)), m_periodPicture(std::move(periodPicture))
{
}

void WithoutNumberWindow::declare(ui::ListDeclaration &d)
{
    d = m_declaration();
}

int WithoutNumberWindow::startup()
{
    if (const int r = ListWindow::startup(); r != 0)
        return r;
    // The period is read after the base startup has succeeded, and a nonzero result from there
    // ends the startup before a label is made.
    const ui::Period p = ui::AppState::instance().period();
    const core::Picture &day = core::Picture::cached(m_periodPicture);
    auto *period = new QLabel(u"PERIOD: %1 - %2"_s.arg(day.format(p.from).trimmed(), day.format(p.to).trimmed()));
    period->setObjectName(u"period"_s);
    topArea()->addWidget(period);
    return 0;
}

} // namespace cattle
