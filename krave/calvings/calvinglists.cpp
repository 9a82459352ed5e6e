/*
 * Shows the calvings of a period in a list window, for every owner or for one, with a count below
 * the rows and buttons that print or export them. CalvingPeriodList declares the list before the
 * period is known: the filter gets functions that read the window's members, and the prepare step
 * fills those members. CalvingRows counts again after each refill and emits counted(), on which
 * the window rewrites its label. A query travels to the print through the session, where it is put
 * just before the call and taken away just after.
 */
#include "calvinglists.h"

#include "calvinglistprint.h"

#include "common/calvings/calvingrules.h"
#include "common/owners/ownerquery.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using P = Promene::Field;
namespace V = CalvingView;

// Cuts blanks from the end only, so "HF  " gives "HF" while " HF" keeps its leading blank. A text
// of nothing but blanks comes out empty, which the tests for a missing value rely on.
QString clippedList(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// Uses the same picture as the calving date column, so the period above the list reads like the
// dates in it.
QString periodDay(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d5")).format(day);
}

// The columns both lists show; the list of every owner adds the owner, his
// place and the milking mark.
void calvingColumns(ui::ListDeclaration &d, CalvingScope scope)
{
    // The scope decides on the owner, place and JV columns; the rest are the same in both lists.
    // Columns given a V:: position read a joined table, the others the calving itself.
    const bool all = scope == CalvingScope::All;
    d.column(QStringLiteral("ID BROJ"), P::IDG, QStringLiteral("@s12"));
    d.column(QStringLiteral("HB BROJ"), GRLA::Field::HB, QStringLiteral("@s10"), V::Cow);
    d.column(QStringLiteral("DATUM"), GRLA::Field::DATUM, QStringLiteral("@D5"), V::Cow);
    d.column(QStringLiteral("OTAC"), GRLA::Field::OTAC, QStringLiteral("@s15"), V::Cow);
    d.column(QStringLiteral("ID MAJKE"), GRLA::Field::IDM, QStringLiteral("@s12"), V::Cow);
    d.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5"));
    d.column(QStringLiteral("P"), P::PARITET, QStringLiteral("@n1"));
    d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s15"));
    {
        // The bull is unknown: not in the bull list, or without a breed.
        ui::ListColumn &unknown = d.computed(QString(), QString(), QStringLiteral("@s1"));
        // The cell holds 1 or 0 and the icon is chosen from that number. A calving whose bull has
        // no row in the bull list has a blank breed here, and so gets 1 like a bull without one.
        unknown.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return clippedList(list.view().value(row, V::Bull, BIKOVI::Field::RASA).toString()).isEmpty() ? 1 : 0;
        };
        // The icon is fetched from the style at the first call and kept, rather than looked up for
        // every cell drawn.
        unknown.icon = [](const QVariant &v) {
            static const QIcon help = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
            return v.toInt() != 0 ? help : QIcon();
        };
    }
    // The four columns carry the same group text, which puts both breeds and their shares under
    // one heading.
    const QString genes = QStringLiteral("UDEO GENA");
    d.column(QStringLiteral("RASA"), P::GR1, QStringLiteral("@s3")).group = genes;
    d.column(QStringLiteral("%"), P::GPR1, QStringLiteral("@n6.2b")).group = genes;
    d.column(QStringLiteral("RASA"), P::GR2, QStringLiteral("@s3")).group = genes;
    d.column(QStringLiteral("%"), P::GPR2, QStringLiteral("@n6.2b")).group = genes;
    d.column(QStringLiteral("KNJ"), P::PREKNJIGA, QStringLiteral("@s3"));
    // Put together from four fields of the calving, so no single field stands behind this column.
    // The query offers book, year and number as separate entries instead.
    d.computed(QStringLiteral("Registar"), QString(), QStringLiteral("@s14")).value =
        [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        const data::View &v = list.view();
        return common::registerDesignation(v.value(row, 0, P::REGISTAR2).toString(), v.value(row, 0, P::KNJIGA).toString(),
                                           v.value(row, 0, P::GODREG).toInt(), v.value(row, 0, P::REGBR).toInt());
    };
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5"));
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s13"));
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1"));
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2"));
    d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B"));
    d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B"));
    // For one owner the name would repeat in each row; startup() shows it above the list instead.
    if (all) {
        d.column(QStringLiteral("VLASNIK"), VLASNICI::Field::IME, QStringLiteral("@s25"), V::Owner);
        d.column(QStringLiteral("MESTO"), MESTA::Field::NAZIV, QStringLiteral("@s25"), V::Place);
    }
    d.column(QStringLiteral("RASA"), GRLA::Field::RASA, QStringLiteral("@s25"), V::Cow);
    if (all)
        d.column(QStringLiteral("jv"), P::JV, QStringLiteral("@s5"));
    // This has to run after the last column is added, as it reaches just the columns that are
    // there by now.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // A stillborn calf in maroon.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // The status is clipped first, so "M" followed by blanks still counts. Other rows return
        // the colours untouched and keep the list's usual look.
        if (clippedList(list.view().value(row, 0, P::STATUS_T).toString()) == QStringLiteral("M")) {
            c.text = QColor(128, 0, 0);
            c.selectedBackground = QColor(128, 0, 0);
        }
        return c;
    };
}

// The entries name their fields by table prefix, so those prefixes must be among the tables joined
// for the scope. VLA, MES, SLU, TRE and ASI are used for every owner only; one owner's query keeps
// to PRO, GRL and BIK.
QList<ui::QueryField> calvingQuery(CalvingScope scope)
{
    QList<ui::QueryField> q;
    if (scope == CalvingScope::All)
        q << ui::QueryField{QStringLiteral("VLASNIK"), QStringLiteral("VLA:IME"), QStringLiteral("@s25")}
          << ui::QueryField{QStringLiteral("MESTO"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")}
          << ui::QueryField{QStringLiteral("SIFRA SLUŽBE"), QStringLiteral("SLU:SH_SLUZBE"), QStringLiteral("@n02")};
    q << ui::QueryField{QStringLiteral("RASA"), QStringLiteral("GRL:RASA"), QStringLiteral("@s25")}
      << ui::QueryField{QStringLiteral("SIFRA KNJIGE"), QStringLiteral("PRO:KNJIGA"), QStringLiteral("@s3")}
      << ui::QueryField{QStringLiteral("GODREG"), QStringLiteral("PRO:GODREG"), QStringLiteral("@n04")}
      << ui::QueryField{QStringLiteral("REGBR"), QStringLiteral("PRO:REGBR"), QStringLiteral("@n_5b")}
      << ui::QueryField{QStringLiteral("KNJIGA"), QStringLiteral("PRO:PREKNJIGA"), QStringLiteral("@s3")};
    // The entries are added in runs because their order here is the order of the list; the ones
    // for every owner stand between the shared ones.
    if (scope == CalvingScope::All)
        q << ui::QueryField{QStringLiteral("Sifra trezora"), QStringLiteral("TRE:SHTREZORA"), QStringLiteral("@n03")}
          << ui::QueryField{QStringLiteral("NAZIV TREZORA"), QStringLiteral("TRE:NAZIV"), QStringLiteral("@s30")}
          << ui::QueryField{QStringLiteral("SIFRA ASISTENTA"), QStringLiteral("ASI:SHASIST"), QStringLiteral("@n03")}
          << ui::QueryField{QStringLiteral("IME ASISTENTA"), QStringLiteral("ASI:NAZIV"), QStringLiteral("@s30")};
    q << ui::QueryField{QStringLiteral("RASA 1"), QStringLiteral("PRO:GR1"), QStringLiteral("@s3")}
      << ui::QueryField{QStringLiteral("RASA 1 %"), QStringLiteral("PRO:GPR1"), QStringLiteral("@n6.2b")}
      << ui::QueryField{QStringLiteral("RASA 2"), QStringLiteral("PRO:GR2"), QStringLiteral("@s3")}
      << ui::QueryField{QStringLiteral("RASA 2 %"), QStringLiteral("PRO:GPR2"), QStringLiteral("@n6.2b")}
      << ui::QueryField{QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("PRO:SH_VLASNIKA"), QStringLiteral("@s4")}
      << ui::QueryField{QStringLiteral("BIK"), QStringLiteral("PRO:BIK_OS"), QStringLiteral("@s20")}
      << ui::QueryField{QStringLiteral("DATUM TELENJA"), QStringLiteral("PRO:DATUM_T"), QStringLiteral("@d5")};
    if (scope == CalvingScope::All)
        q << ui::QueryField{QStringLiteral("DATUM TELENJA"), QStringLiteral("PRO:DATUM_T"), QStringLiteral("@d5")};
    q << ui::QueryField{QStringLiteral("PARITET"), QStringLiteral("PRO:PARITET"), QStringLiteral("@n2")}
      << ui::QueryField{QStringLiteral("POL"), QStringLiteral("PRO:POL"), QStringLiteral("@s1")}
      << ui::QueryField{QStringLiteral("TTT"), QStringLiteral("PRO:TTT"), QStringLiteral("@n2")}
      << ui::QueryField{QStringLiteral("HB MAJKE"), QStringLiteral("GRL:HB"), QStringLiteral("@s10")}
      << ui::QueryField{QStringLiteral("RB MAJKE"), QStringLiteral("GRL:RB"), QStringLiteral("@s10")}
      << ui::QueryField{QStringLiteral("ID BABE"), QStringLiteral("GRL:IDM"), QStringLiteral("@s12")}
      << ui::QueryField{QStringLiteral("ID2 BABE"), QStringLiteral("GRL:IDM2"), QStringLiteral("@s12")}
      << ui::QueryField{QStringLiteral("KLASA MAJKE"), QStringLiteral("GRL:KLASA"), QStringLiteral("@s3")}
      << ui::QueryField{QStringLiteral("ID MAJKE"), QStringLiteral("PRO:IDG"), QStringLiteral("@s12")}
      << ui::QueryField{QStringLiteral("ID TELETA"), QStringLiteral("PRO:ID_TELETA"), QStringLiteral("@s12")}
      << ui::QueryField{QStringLiteral("IME BIKA"), QStringLiteral("BIK:IME_BIKA"), QStringLiteral("@s25")};
    return q;
}

} // namespace

// The scope is fixed for the window's life: declare(), createList() and startup() read it.
CalvingPeriodList::CalvingPeriodList(const ui::ProcedureCall &call, CalvingScope scope)
    : ui::ListWindow(call), m_scope(scope)
{
}

// The period arrives as functions, not dates, and they are copied into the declaration. Whatever
// they refer to must outlive the list that uses it.
ui::ListDeclaration calvingListDeclaration(CalvingScope scope, const CalvingPeriod &period)
{
    const bool all = scope == CalvingScope::All;
    ui::ListDeclaration d;
    d.table<Promene>();
    d.title = all ? QStringLiteral("REGISTAR TELENJA") : QStringLiteral("SPISAK TELENJA");
    joinCalvingTables(d, scope);
    // Insert and change only: a calving is not deleted from this list.
    if (all)
        d.form = QStringLiteral("UpdateSvaTelenja");
    d.headerSorting = true;
    calvingColumns(d, scope);
    // One owner's list is ordered by the key the tattooing list also uses, and its locator is set
    // to the calving date. VLASNIK is declared for that list alone, since the other filter does
    // not name it.
    if (all) {
        d.order(QStringLiteral("&1) ID"), Promene::Key::Po_DatumT);
    } else {
        d.order(QStringLiteral("&1) ID"), Promene::Key::Po_VDT).locatorField = P::DATUM_T;
        d.value(QStringLiteral("VLASNIK"), [owner = period.owner] { return QVariant(owner()); });
    }
    // ODDATUMA and DODATUMA are the names the filter uses for the two ends. With a period from day
    // 100 to day 130, a calving on 100 or 130 is listed, one on 99 or 131 is not, and a day of 0
    // is left out whatever the period.
    d.value(QStringLiteral("ODDATUMA"), [from = period.from] { return QVariant(from()); });
    d.value(QStringLiteral("DODATUMA"), [to = period.to] { return QVariant(to()); });
    // A calving row has a calving date; the period's ends are included. The
    // upper end is written as NOT ... > so that the filter stays a range on
    // the date key: a comparison that a blank date passes (<=) would add an
    // IS NULL branch, and the engine would then sort the whole period.
    d.filter = QStringLiteral("PRO:DATUM_T > 0 AND PRO:DATUM_T >= ODDATUMA AND NOT PRO:DATUM_T > DODATUMA");
    // Ends in AND because it is put in front of the date conditions. It needs the VLASNIK value
    // declared above.
    if (!all)
        d.filter.prepend(QStringLiteral("PRO:SH_VLASNIKA = VLASNIK AND "));
    d.query(all ? QStringLiteral("SvaTelenja") : QStringLiteral("TelenjaPoVlasnicima"), calvingQuery(scope));
    return d;
}

// Scope and period are kept beside the declaration because the plain count is a statement of its
// own and does not go through the declared filter.
CalvingRows::CalvingRows(data::Session &session, const ui::ListDeclaration &declaration, CalvingScope scope,
                         CalvingPeriod period)
    : ui::RecordListView(session, declaration), m_scope(scope), m_period(std::move(period))
{
}

// The rows are refilled first and counted after, so the number belongs to the query now in force.
void CalvingRows::refreshFromView()
{
    RecordListView::refreshFromView();
    QApplication::setOverrideCursor(Qt::WaitCursor);   // while the database counts
    // Set to zero before counting, so that a statement that fails shows 0 and not the number of an
    // earlier fill.
    m_count = 0;
    // Without a usable query, whether empty or not valid, the plain statement below does the
    // counting.
    const data::FilterExpression q = query();
    if (q.isValid() && !q.isEmpty()) {
        if (data::Result r = view().count(&m_count); !r)
            qWarning("CalvingRows: %s", qPrintable(r.text()));
    } else {
        const bool owner = m_scope == CalvingScope::Owner;
        // These conditions must choose the same rows as the filter in calvingListDeclaration(); a
        // change to one needs the same change in the other, or the count no longer fits the list.
        data::Statement st(session(), QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE DATUM_T > 0 AND DATUM_T >= :from "
                                                     "AND DATUM_T <= :to")
                                          + (owner ? QStringLiteral(" AND SH_VLASNIKA = :owner") : QString()));
        st.bind(QStringLiteral("from"), m_period.from());
        st.bind(QStringLiteral("to"), m_period.to());
        // The :owner parameter is in the statement's text for one owner only, so it is bound under
        // the same test.
        if (owner)
            st.bind(QStringLiteral("owner"), m_period.owner());
        if (st.exec() && st.next())
            m_count = st.value(0).toLongLong();
    }
    // Qt stacks override cursors, so this must be reached once for each time the wait cursor is
    // set. A return added between the two would leave the program with the wait cursor.
    QApplication::restoreOverrideCursor();
    emit counted();
}

// The functions read the members at the moment they are called. That is why declare() can pass
// them on while the dates are still 0, and why the window must be alive whenever one is called.
CalvingPeriod CalvingPeriodList::period()
{
    return {[this] { return m_from; }, [this] { return m_to; }, [this] { return m_owner; }};
}

// startup() and showCount() cast list() to CalvingRows without a check, so the list made here has
// to stay of that type.
ui::RecordListView *CalvingPeriodList::createList(data::Session &session, const ui::ListDeclaration &declaration)
{
    return new CalvingRows(session, declaration, m_scope, period());
}

void CalvingPeriodList::declare(ui::ListDeclaration &d)
{
    const bool all = m_scope == CalvingScope::All;
    d = calvingListDeclaration(m_scope, period());
    // Copies the period and the owner into the members that the filter, the count and the headings
    // read. The owner comes from the buffer the calling list left; as a copy it stays the same
    // while the list is open, even if the buffer changes. For every owner neither owner text is
    // used.
    d.prepare(all ? QStringLiteral("UnosPerioda") : QStringLiteral("OdrediPeriod"), [this] {
        const ui::Period p = ui::AppState::instance().period();
        m_from = p.from;
        m_to = p.to;
        const VLASNICI &owner = session()->record<VLASNICI>();
        m_owner = clippedList(owner.SH_VLASNIKA);
        m_ownerName = clippedList(owner.IME);
        return true;
    });
    // The print (and the export) take the list's query, once.
    const auto handOver = [](const QString &procedure) {
        // The query is taken back after the call and dropped, so that one the procedure did not
        // use cannot reach a later print. The procedure's name is captured by value because the
        // button runs this long after handOver() has returned.
        return [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
            common::handListQuery(*list.session(), query.text());
            list.callProcedure(procedure);
            (void)common::takeListQuery(*list.session());
        };
    };
    // Can be started on an empty list too, as needsRows is false.
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"),
              .run = handOver(all ? QStringLiteral("IspisSvaTelenja") : QStringLiteral("IspisTelenjaVL")),
              .needsRows = false});
    if (all)
        d.action({.name = QStringLiteral("export"), .text = QStringLiteral("EXPORT -> Export.txt"),
                  .run = handOver(QStringLiteral("ExportKnjigeRegistar"))});
}

int CalvingPeriodList::startup()
{
    // Comes first because the headings show the members filled by the prepare step and the
    // connections need the list. A result other than 0 is passed on before anything is added to
    // the window.
    if (const int r = ListWindow::startup(); r != 0)
        return r;
    const bool all = m_scope == CalvingScope::All;
    if (!all)
        topArea()->addWidget(new QLabel(m_ownerName));
    topArea()->addWidget(new QLabel(QStringLiteral("PERIOD: %1 - %2").arg(periodDay(m_from), periodDay(m_to))));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    bottomArea()->addWidget(m_count);
    connect(static_cast<CalvingRows *>(list()), &CalvingRows::counted, this, [this] { showCount(); });
    if (all) {
        if (QPushButton *remove = button(QStringLiteral("delete")))
            remove->hide();
        // A new calving is the current row's cow's: none on an empty list.
        const auto insertWithRows = [this] {
            // This can switch the button off but never on: a button already disabled for another
            // reason stays so. With rows in the list it keeps the state it had.
            if (QPushButton *insert = button(QStringLiteral("insert")))
                insert->setEnabled(insert->isEnabled() && !list()->isEmpty());
        };
        // Checked again after each reload and each move to another row, since either can leave the
        // button in a state that does not fit an empty list.
        connect(list(), &ui::RecordListView::rowsReloaded, this, insertWithRows);
        connect(list(), &ui::RecordListView::currentChanged, this, insertWithRows);
        // Also run once directly, for the rows that were loaded before the connections were made.
        insertWithRows();
    }
    // A count finished before the connection above was not heard, so the label gets its first text
    // here.
    showCount();
    return 0;
}

void CalvingPeriodList::showCount()
{
    // The label does not exist until startup() makes it. The formatted number is trimmed so that
    // its padding does not stand between the words and the figure.
    if (m_count)
        m_count->setText(QStringLiteral("Ukupno telenja: ")
                         + core::Picture::cached(QStringLiteral("@n-14"))
                               .format(static_cast<CalvingRows *>(list())->count())
                               .trimmed());
}

// A new calving belongs to the cow of the current row: her row, her dam and
// her owner's assistant into the buffers, the calving's own buffer blank.
void CalvingPeriodList::primeRecord()
{
    data::Session &s = *session();
    // Loading the current row fills the buffers, the cow's among them. With no row, or one that
    // cannot be loaded, the cow is blanked, so the new calving does not go to a cow left there
    // earlier.
    if (list()->isEmpty() || !list()->loadCurrent())
        s.record<GRLA>() = GRLA();
    // Cleared after the load and before the cow's number is set: earlier, the current calving's
    // values would stay in the new one; later, the number would be lost.
    s.access<Promene>().clearBuffer();
    s.record<Promene>().IDG = clippedList(s.record<GRLA>().IDG);
}

} // namespace krave
