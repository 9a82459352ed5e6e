// What the show windows do apart from the program's record types: the order
// list's drop-down, totals and holding fill, the order's take-over on save
// and the show list's holding fill.

#include "showwindows.h"

#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace common::shows::windowparts {

// The connection lives as long as `context`: once that object is destroyed the key no longer calls
// `pressed`, so a callback that captures the context's `this` does not outlive it.
void onHoldingsKey(QWidget *window, QObject *context, const std::function<void()> &pressed)
{
    QObject::connect(alertKey(window, QKeySequence(Qt::CTRL | Qt::Key_H), QStringLiteral("holdingsKey")), &QShortcut::activated,
                     context, pressed);
}

QWidget *takeOverBox()
{
    auto *box = new QCheckBox(QStringLiteral("PREUZMI IZ MATIČNE EVIDENCIJE"));
    box->setObjectName(QStringLiteral("PREUZMIGRLA"));
    return box;
}

// qobject_cast answers null for a null pointer and for a widget that is no check box, so both
// count as not ticked.
bool ticked(const QWidget *box)
{
    const auto *check = qobject_cast<const QCheckBox *>(box);
    return check && check->isChecked();
}

// The returned function keeps only the column index, by copy, so it stays valid after this call. A
// value that is empty or not a number converts to 0 and leaves the row in its default colours.
std::function<ui::RowColours(const ui::RecordListView &, const data::ViewRow &)> greyWhenSet(int field)
{
    return [field](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, field).toInt() != 0) {
            c.text = grey();
            c.selectedBackground = grey();
        }
        return c;
    };
}

// Works on the whole show: the empty owner and office -1 narrow nothing. Only the first button
// (Da) starts the fill, and WithoutHolding leaves the lines that already have a holding as they
// are.
void fillShowHoldings(data::Session &session, const ShowProfile &profile, const ShowKey &show, QWidget *parent)
{
    if (ui::MessageBox::show(QStringLiteral("Upis hidova u smotri za grla kojima nije unet hid?"),
                             QStringLiteral("UPIS HID BROJEVA"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2,
                             false, parent)
        == 1)
        runHoldingFill(session, profile, {show, QString(), -1}, HoldingLines::WithoutHolding, parent);
}

// Stores a new order together with its animals and answers true only when both are stored; on
// false the user has already been told why. The sequence is: open the tables, ask for the scope,
// take over and insert in one transaction, settle a lost answer, then count the lines.
bool saveTakingOver(ui::FormWindow &form, const ShowProfile &profile, const OrderKey &order, qint32 day,
                    const std::function<void()> &restore, const std::function<void(int lines)> &counted)
{
    data::Session &session = *form.session();
    ShowEngine engine(session, profile);
    StepResult taken;
    // The tables are opened before the transaction. A failure is kept in `taken`, so the question
    // below is skipped, the transaction body returns at once and the message comes from the same
    // place as for a failed take-over.
    taken.result = engine.open();
    // Tells a failed insert from a failed commit: it turns true once the order row went in, even
    // if the transaction then fails.
    bool written = false;
    data::Result r;
    // The animals are taken over under a small window that says so; a
    // supplement asks over it which animals to take, before the transaction
    // begins, so that no other workstation waits on the answer. What went
    // wrong is told once the window has closed.
    const ui::ProcessDeclaration look = ui::quietProcess(
        QStringLiteral("UpdateSMOTRAN"), QStringLiteral("PREUZIMANJE GRLA"), QStringLiteral("PREUZIMANJE U TOKU..."));
    (void)ui::runProcess(look, [&](ui::ProcessRun &) {
        // The main show (mark 0) is not asked about and takes all animals. For a supplement, every
        // answer but the first button leaves this default standing.
        TakeOverScope scope = TakeOverScope::AllAnimals;
        if (taken.ok() && order.mark != 0
            && ui::MessageBox::show(QStringLiteral("Preuzmi samo grla koja nisu bila na smotri?"),
                                    QStringLiteral("DOPUNA SMOTRE"), profile.questionIcon,
                                    QStringLiteral("Da|Ne (preuzmi sva grla)"), 1, false, form.window())
                   == 1)
            scope = TakeOverScope::NotShownThisYear;
        // Lines and order row share this transaction. The engine's own savepoint lies inside it,
        // so lines it inserted successfully still go when the insert of the order fails.
        r = data::Transaction::run(session, [&]() -> data::Result {
            if (!taken.ok())
                return taken.result;
            taken = engine.takeOver(order, day, scope);
            if (!taken.ok())
                return taken.result;
            // Runs after the take-over and before the insert, so what the callback puts into the
            // form's record is what gets stored. It is not reached when the take-over failed.
            restore();
            const data::Result w = form.relations().insert();
            written = w.ok();
            return w;
        });
        // Success is answered whatever happened: the real outcome leaves the process in `taken`
        // and `r`, which are examined below.
        return data::Result();
    }, form.window());
    // Looked at before `r`, which then only repeats the same failure. A failed open() fills the
    // result but no message, hence the text built here with mark "A"; a failed statement brings
    // its own message.
    if (!taken.ok()) {
        showFailure(taken.message.isEmpty() ? failureText(taken.result, QStringLiteral("A")) : taken.message, form.window());
        return false;
    }
    // The answer lost with the server's connection: the order, read by its
    // key on the connection made again, tells whether it and its lines were
    // stored (together or not at all).
    r = form.access().settleLostWrite(r, data::TableAccess::Write::Insert);
    if (!r) {
        // Example: insert stored, commit refused gives `written` true and the general failure
        // text. When the insert itself failed, `written` is false and the error's own text and
        // title are shown.
        if (written)   // the commit failed after the row was written
            showFailure(failureText(r), form.window());
        else
            ui::MessageBox::show(r.error().message().text, r.error().message().title, ui::MessageIcon::Exclamation,
                                 QStringLiteral("&OK"), 1, false, form.window());
        return false;
    }
    // The order counts the animals taken over at once, as the commission
    // record counts its lines when it closes: the orders list shows them.
    if (const int lines = storeLineCount(session, profile, order, form.window()); lines >= 0)
        counted(lines);
    // The order is already stored here, so a count that failed (below 0) only skips `counted` and
    // does not turn the save into a failure.
    return true;
}

// The one place that changes the organisation: member, kept value, drop-down and list move
// together. It serves both the user's choice and the first organisation set by addHead().
void OrderListParts::chooseOffice(int office)
{
    m_office = office;
    keepOffice(office);
    if (m_offices) {
        const int index = m_offices->findData(office);
        // An organisation missing from the drop-down (index -1) leaves the selection alone.
        // Setting the index from code does not emit `activated`, so this does not call
        // chooseOffice() again.
        if (index >= 0 && index != m_offices->currentIndex())
            m_offices->setCurrentIndex(index);
    }
    // Must come after m_office is set, because the list's filter reads that member for its
    // organisation value.
    list()->refresh();
}

// Judged by the list's totals, so it sees only the orders the list counts. With 12 orders and 12
// finished it allows numbering, given an open organisation; with 12 and 11 it does not. An empty
// list has 0 equal to 0, which is why more than 0 orders are required.
bool OrderListParts::numberingAllowed() const
{
    if (m_office < 0 || !list())
        return false;
    const qint64 orders = list()->total(QStringLiteral("UKVLAS")).toLongLong();
    const qint64 finished = list()->total(QStringLiteral("UKGOTOVO")).toLongLong();
    return orders > 0 && orders == finished && officeOpen(m_office);
}

// Closes the gap numberingAllowed() leaves when a query narrows the list. Example: of 10 orders
// the query hides 2 unfinished ones, the totals read 8 of 8 and enable the button, but the count
// here finds 2 and refuses.
bool OrderListParts::allOrdersFinished(int year, int mark, const data::TableDef &orders, const data::TableDef &owners,
                                       const data::TableDef &places)
{
    // Without a query the totals already cover every order of the filter, so nothing is read and
    // the answer rests on them.
    if (currentQuery().text().trimmed().isEmpty())
        return true;
    const auto braced = [](const data::TableDef &table) {
        return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
    };
    // The organisation is reached from the order over its owner and the owner's place, as the
    // order carries none itself in this statement. COALESCE makes an order with a null ZAVRSEN
    // count as unfinished.
    data::Statement st(*session(), QStringLiteral("SELECT COUNT(*) FROM %1 n JOIN %2 v ON v.SH_VLASNIKA = n.SH_VLASNIKA "
                                                  "JOIN %3 m ON m.SH_MESTA = v.SH_MESTA WHERE n.GODINA = :y AND "
                                                  "n.OZNAKA = :m AND m.SH_SLUZBE = :office AND COALESCE(n.ZAVRSEN, 0) = 0")
                                       .arg(braced(orders), braced(owners), braced(places)));
    st.bind(QStringLiteral("y"), year);
    st.bind(QStringLiteral("m"), mark);
    st.bind(QStringLiteral("office"), m_office);
    int open = 0;
    data::Result r = st.exec();
    if (r && st.next())
        open = st.value(0).toInt();
    // Reads to the end, so that readResult() can tell a complete read from one that broke off.
    while (r && st.next()) {}
    if (r)
        r = st.readResult();
    // A failed read must refuse: `open` would still be 0 and pass for "all finished".
    if (!r) {
        showFailure(QStringLiteral("Redni brojevi nisu kreirani: nalozi ove ROO nisu pročitani. Pokušajte ponovo; ako "
                                   "se greška ponovi, javite je podršci.\n")
                        + r.error().engineWords(),
                    window());
        return false;
    }
    if (open == 0)
        return true;
    showFailure(QStringLiteral("Redni brojevi nisu kreirani: %1 nalog(a) ove ROO, koje upit ne prikazuje, još nije "
                               "gotovo. Obrišite upit i završite sve naloge, pa pokušajte ponovo.")
                    .arg(open),
                window());
    return false;
}

// Sets up the filter and the totals that numberingAllowed() and showTotals() read by name; the
// names must stay the same in all three.
void OrderListParts::filterAndTotals(ui::ListDeclaration &d, int year, int mark, const data::TableDef &orders,
                                     const data::TableDef &places)
{
    const auto name = [](const data::TableDef &table, const char *field) {
        return filterName(table, QLatin1StringView(field), PrefixCase::Upper);
    };
    d.value(QStringLiteral("godina"), [year] { return year; });
    d.value(QStringLiteral("oznaka"), [mark] { return mark; });
    // Captures `this`, not the number: each evaluation takes the current m_office, while year and
    // mark are fixed copies for the life of the window.
    d.value(QStringLiteral("sifraroo"), [this] { return m_office; });
    d.filter = QStringLiteral("%1 = godina AND %2 = oznaka AND %3 = sifraroo")
                   .arg(name(orders, "GODINA"), name(orders, "OZNAKA"), name(places, "SH_SLUZBE"));
    d.total(QStringLiteral("UKVLAS"), ui::ListTotal::Count);
    d.total(QStringLiteral("UKGOTOVO"), ui::ListTotal::Count).where = name(orders, "ZAVRSEN") + QStringLiteral(" <> 0");
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Sum, name(orders, "UKGRLA"));
}

void OrderListParts::addActions(ui::ListDeclaration &d, void (*print)(data::Session &, QWidget *caller))
{
    d.action({.name = QStringLiteral("record"), .text = QStringLiteral("&OBRADA ZAPISNIKA SMOTRE"),
              .procedure = QStringLiteral("ObradaZapisnika"), .withCurrentRow = true});
    d.action({.name = QStringLiteral("number"), .text = QStringLiteral("KREIRAJ REDNE BROJEVE"),
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { numberLines(); },
              .inMenu = false, .withCurrentRow = true,
              // Every refresh of the buttons keeps the rule: each order finished, the organisation open.
              .enabled = [this] { return numberingAllowed(); }});
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [print](ui::ListWindow &list, const data::FilterExpression &) { print(*list.session(), list.window()); },
              .withCurrentRow = true});
    // Hidden until the key set up in addHoldingsKey() turns m_holdingsShown on;
    // fillOrderHoldings() turns it off again.
    d.action({.name = QStringLiteral("holdings"), .text = QStringLiteral("... UPIS HIDOVA"),
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { fillHoldings(); },
              .inMenu = false, .withCurrentRow = true, .visible = [this] { return m_holdingsShown; }});
}

namespace {

// The regional organisations for the drop-down: "03  Name" with the code as
// data, after an empty entry (-1); a read that fails (or breaks off) fills
// none and answers the failure.
data::Result fillOffices(data::Session &session, const QString &officesLabel, QComboBox *box)
{
    box->clear();
    // The -1 is what numberingAllowed() rejects as "no organisation chosen".
    box->addItem(QString(), -1);
    data::Statement st(session, QStringLiteral("SELECT SH_SLUZBE, NAZIV1 FROM {%1} ORDER BY SH_SLUZBE").arg(officesLabel));
    if (data::Result r = st.exec(); !r)
        return r;
    // Rows are gathered here first and reach the box only after the whole read has succeeded.
    QList<std::pair<QString, int>> offices;
    while (st.next())
        offices.append({QString::number(st.value(0).toInt()).rightJustified(2, u'0') + QStringLiteral("  ")
                            + st.value(1).toString().trimmed(),
                        st.value(0).toInt()});
    // A read that broke off would offer only the organisations before it.
    if (data::Result r = st.readResult(); !r)
        return r;
    for (const auto &[text, code] : offices)
        box->addItem(text, code);
    return {};
}

// What the user is told when the organisations cannot be read: what did not
// happen, what to do, then the engine's code and words.
QString officesNotReadText(const data::Result &result)
{
    return QStringLiteral("Regionalne organizacije nisu pročitane, pa prozor sa nalozima smotre nije otvoren (nalozi se "
                          "biraju po ROO). Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + failureText(result);
}

} // namespace

bool OrderListParts::addHead(int year, int mark, const QString &description, const data::Result &officesOpen,
                             const QString &officesLabel, bool firstOffice)
{
    auto offices = std::make_unique<QComboBox>();
    offices->setObjectName(QStringLiteral("offices"));
    // Read before any widget is placed: on failure the window gets no header, m_offices stays
    // unset and the unique_ptr deletes the box.
    const data::Result read = officesOpen ? fillOffices(*session(), officesLabel, offices.get()) : officesOpen;
    if (!read) {
        showFailure(officesNotReadText(read), window());
        return false;
    }
    auto *header = new QHBoxLayout;
    auto *caption = new QLabel(QString::number(year).rightJustified(4, u'0') + QStringLiteral("  ") + QString::number(mark)
                               + QStringLiteral("  ") + description.trimmed());
    caption->setObjectName(QStringLiteral("show"));
    header->addWidget(caption);
    // From here the widget tree owns the box, through the layout inserted into the top area;
    // m_offices is only a pointer to it.
    m_offices = offices.release();
    header->addWidget(m_offices);
    header->addStretch();
    topArea()->insertLayout(0, header);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("totals"));
    bottomArea()->addWidget(m_totals);
    // `activated` comes only from the user's choice, and the focus then goes back to the rows.
    connect(m_offices, &QComboBox::activated, this, [this](int index) {
        chooseOffice(m_offices->itemData(index).toInt());
        list()->table()->setFocus();
    });
    // Connected after the list's own: the numbering button follows the totals
    // once the platform has set it by the rows.
    connect(list(), &ui::RecordListView::totalsChanged, this, &OrderListParts::showTotals);
    connect(list(), &ui::RecordListView::rowsReloaded, this, &OrderListParts::showTotals);
    connect(list(), &ui::RecordListView::currentChanged, this, &OrderListParts::showTotals);
    // Entry 0 is the empty one, so a count above 1 means at least one organisation was read. Entry
    // 1 has the lowest code, as the read is ordered by SH_SLUZBE.
    if (firstOffice && m_offices->count() > 1)
        chooseOffice(m_offices->itemData(1).toInt());
    else
        keepOffice(-1);   // none chosen: nor one an earlier window left in the buffer
    showTotals();
    return true;
}

// `finished` is the column of the order's finished flag; below 0 the flag is not checked. Without
// a current row, or on a finished order, the key does nothing.
void OrderListParts::addHoldingsKey(int finished)
{
    onHoldingsKey(window(), this, [this, finished] {
        const ui::ListRow *row = list()->current();
        if (!row || (finished >= 0 && list()->view().value(row->values(), 0, finished).toInt() != 0))
            return;
        // Set before updateButtons(), since the action's `visible` reads this flag.
        m_holdingsShown = true;
        updateButtons();
        showTotals();
    });
}

void OrderListParts::fillOrderHoldings(const ShowProfile &profile, const HoldingScope &scope)
{
    const int answer = ui::MessageBox::show(QStringLiteral("Upis hidova u smotru?"), QStringLiteral("UPIS HID BROJEVA"),
                                            profile.questionIcon,
                                            QStringLiteral("ZA GRLA KOJA NEMAJU HID|ZA SVA GRLA|ODUSTANI"), 3, false, window());
    // "All" also works on lines that already have a holding. Any answer other than 1 or 2 fills
    // nothing.
    if (answer == 1 || answer == 2)
        runHoldingFill(*session(), profile, scope, answer == 1 ? HoldingLines::WithoutHolding : HoldingLines::All, window());
    // Done after every answer, cancelling included, so the key must be pressed again for another
    // fill.
    m_holdingsShown = false;
    updateButtons();
    showTotals();
}

// Refreshes the totals line and the numbering button together. With 12 orders and 9 finished it
// shows 12, 9 and 3 in progress, and the button is disabled.
void OrderListParts::showTotals()
{
    // The label exists only once addHead() has built it; a call before that does nothing.
    if (!m_totals)
        return;
    const qint64 orders = list()->total(QStringLiteral("UKVLAS")).toLongLong();
    const qint64 finished = list()->total(QStringLiteral("UKGOTOVO")).toLongLong();
    const core::Picture &n = core::Picture::cached(QStringLiteral("@n-14"));
    QString totals = QStringLiteral("UKUPNO: %1   GOTOVO: %2   U OBRADI: %3")
                         .arg(n.format(orders).trimmed(), n.format(finished).trimmed(), n.format(orders - finished).trimmed());
    if (m_animalsInTotals)
        totals += QStringLiteral("   BROJ GRLA: %1").arg(n.format(list()->total(QStringLiteral("UKGRLA")).toLongLong()).trimmed());
    m_totals->setText(totals);
    if (QPushButton *b = button(QStringLiteral("number")))
        b->setEnabled(numberingAllowed());
}

} // namespace common::shows::windowparts
