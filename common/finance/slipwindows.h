/*
 * Everything here is a template over one record-types class R, which supplies the NUPLAT, STUPLAT
 * and VLASNICI records, the organisation and the profile of table names, pictures and captions.
 * Control runs from the orders' list to the order form or to the slips' list, and from there to
 * the slip form. What ties them together is the session's current NUPLAT record: the slips' list
 * takes its order number from it, and the slip form reads the lock from it, so it must hold the
 * right order before either opens. The windows write no slip rows in SQL of their own: making,
 * posting and deleting in bulk go through SlipEngine, and single slips through the form's record.
 * Saving an order is the one place where both tables change together.
 */
#pragma once
// Payment slip orders and their slips, typed on a program's record types
// (see invoicewindows.h for the traits; these take NUPLAT, STUPLAT and
// VLASNICI, and `organisation()`, the recipient and the account): the orders'
// list (`BrowseNUPLAT`) and form (`UpdateNUPLAT`, which makes the slip rows in
// the order's own transaction), the slips of an order (`BrowseSTUPLAT`) with
// their totals, prints, the posting of the charges and "OBRIŠI SVE" behind
// Ctrl+D, and the slip form (`UpdateSTUPLAT`, refused while the order is
// locked).

#include "deleteall.h"
#include "financeengine.h"
#include "financetraits.h"
#include "keysonly.h"
#include "invoiceprint.h"
#include "slips.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace common {

// The message refusing any change to the slips of a locked order.
inline constexpr char kLockedOrder[] = "Nalog je zaključan, zabranjene su bilo kakve promene!";

// The order's fields as the slip engine takes them.
template<class Order>
SlipOrder slipOrderOf(const Order &order)
{
    // Copies field by field, so the engine depends on SlipOrder alone and not on a program's
    // record type. A field added to SlipOrder must be filled here too, or the slips are made from
    // its default.
    SlipOrder o;
    o.number = order.BROJ;
    o.day = order.DATUM;
    o.period = order.PERIOD;
    // The record keeps the price as a floating number; from here on it is a Decimal taken at four
    // places. confirmChargeWithoutPrice() converts it the same way, so the question asked and the
    // charge made agree on what counts as a zero price.
    o.price = money(order.CENA, 4);
    o.account = order.RACUN;
    o.purpose1 = order.SVRHA1;
    o.purpose2 = order.SVRHA2;
    o.purpose3 = order.SVRHA3;
    o.code = order.SIFRA;
    o.currency = order.VALUTA;
    o.model = order.MODEL;
    o.chargeYoung = order.IJUNICE != 0;
    return o;
}

// Builds the orders' list as a plain declaration, without a window class of its own: what it needs
// beyond columns is the row colour and one action.
template<class R>
ui::ListDeclaration slipOrdersDeclaration()
{
    using NUPLAT = typename R::NUPLAT;
    ui::ListDeclaration d;
    d.table<NUPLAT>();
    d.title = QStringLiteral("NALOZI UPLATNICA-FAKTURA");
    d.form = QStringLiteral("UpdateNUPLAT");
    d.storeSortOrder = true;
    d.headerSorting = true;
    d.order(QStringLiteral("&1) Broj"), NUPLAT::Key::PO_BROJU);
    d.column(QStringLiteral("BROJ"), NUPLAT::Field::BROJ, QStringLiteral("@n05"));
    d.column(QStringLiteral("DATUM"), NUPLAT::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("PERIOD"), NUPLAT::Field::PERIOD, QStringLiteral("@s30"));
    d.column(QStringLiteral("CENA"), NUPLAT::Field::CENA, QStringLiteral("@n-15.2"));
    // No cell is edited in place, so a change goes through UpdateNUPLAT, where the lock and the
    // making of slips are handled.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // Locked orders in grey, the selection bar too.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        // An unlocked order returns the colours untouched, which leaves the list's own. The lock
        // is read from the row being drawn, not from the session's record, since many rows are
        // drawn while only one is current.
        ui::RowColours c;
        if (list.view().value(row, 0, NUPLAT::Field::ZAKLJUCAN).toInt() != 0)
            c.text = c.selectedBackground = QColor(128, 128, 128);
        return c;
    };
    // BrowseSTUPLAT is given no order number: it reads the session's NUPLAT record, so the action
    // has to go with the current row.
    d.action({.name = QStringLiteral("slips"), .text = QStringLiteral("VIDI UPLATNICE-FAKTURE"),
              .procedure = QStringLiteral("BrowseSTUPLAT"), .withCurrentRow = true});
    Internal::keysOnlyButtons(d, R::profile());
    return d;
}

// The order's form. KREIRAJ is a request for this one save, ZAKLJUCAN the lock that overrules it:
// lockChanged() keeps the two consistent on screen, and save() tests both again before it makes
// slips.
template<class R>
class SlipOrderForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using NUPLAT = typename R::NUPLAT;

    void declare() override
    {
        setTable<NUPLAT>(QStringLiteral("Form NUPLAT"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("BROJ:"), NUPLAT::Field::BROJ, QStringLiteral("@n05"));
        date(QStringLiteral("DATUM:"), NUPLAT::Field::DATUM, QStringLiteral("@d5")).required();
        entry(QStringLiteral("PERIOD:"), NUPLAT::Field::PERIOD, QStringLiteral("@s30"));
        entry(QStringLiteral("CENA:"), NUPLAT::Field::CENA, QStringLiteral("@n-15.2"));
        checkBox(QStringLiteral("UKLJUČI I JUNICE"), NUPLAT::Field::IJUNICE);
        entry(QStringLiteral("RACUN:"), NUPLAT::Field::RACUN, QStringLiteral("@s22"));
        entry(QStringLiteral("SVRHA 1:"), NUPLAT::Field::SVRHA1, QStringLiteral("@s30"));
        entry(QStringLiteral("SVRHA 2:"), NUPLAT::Field::SVRHA2, QStringLiteral("@s30"));
        entry(QStringLiteral("SVRHA 3:"), NUPLAT::Field::SVRHA3, QStringLiteral("@s30"));
        entry(QStringLiteral("SIFRA:"), NUPLAT::Field::SIFRA, QStringLiteral("@s3"));
        entry(QStringLiteral("VALUTA:"), NUPLAT::Field::VALUTA, QStringLiteral("@s3"));
        entry(QStringLiteral("MODEL:"), NUPLAT::Field::MODEL, QStringLiteral("@s2"));
        checkBox(QStringLiteral("KREIRAJ UPLATNICE"), NUPLAT::Field::KREIRAJ);
        // takeScreen() goes first because lockChanged() decides by the record, which must already
        // hold the box's new state. The handler returns true, so the change is accepted whichever
        // way the box went.
        checkBox(QStringLiteral("ZAKLJUČAJ"), NUPLAT::Field::ZAKLJUCAN).onAccepted([this](ui::FormField &) {
            takeScreen();
            lockChanged();
            return true;
        });
    }

    void afterOpen() override
    {
        FormWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
    }

    void primeRecord() override
    {
        // A new order starts with the request for slips ticked. BROJ is not set here: an order
        // still at 0 when saved gets its number in save(). The account is cut to 22 characters,
        // the length of its entry field.
        NUPLAT &order = record<NUPLAT>();
        order.VALUTA = QStringLiteral("RSD");
        order.SIFRA = QStringLiteral("189");
        order.KREIRAJ = 1;
        order.RACUN = R::organisation().account.left(22);
    }

    void onRefresh() override
    {
        // The flag limits the reset of KREIRAJ to the first refresh. Without it a later refresh
        // would clear the box the user had just ticked to have the slips made again.
        if (!m_opened) {
            m_opened = true;
            // An order opened for a change makes no slips unless asked again.
            if (formRequest() == ui::RequestCode::Change) {
                record<NUPLAT>().KREIRAJ = 0;
                // The record was changed behind the control's back, so the box has to load the
                // value again to show it unticked.
                if (ui::FormField *create = field(NUPLAT::Field::KREIRAJ))
                    create->load();
            }
        }
        lockChanged();
    }

    // The order and its slips (when asked for and the order is open) in one transaction.
    bool save() override
    {
        NUPLAT &order = record<NUPLAT>();
        // Asked before the transaction begins, so none stays open while the user thinks. The
        // condition is the one under which the slips are made below; if one changes, the other
        // must follow.
        if (order.KREIRAJ != 0 && order.ZAKLJUCAN == 0 && !confirmChargeWithoutPrice())
            return false;
        // Only a new order left at 0 is numbered here; a number typed by the user is kept. The
        // answer is remembered because BROJ is no longer 0 once the transaction has run, and a
        // failure has to undo exactly this case.
        const bool numbered = formRequest() == ui::RequestCode::Insert && order.BROJ == 0;
        // Taken before anything is written, because settling a lost write needs the row as it was.
        const QVariantList before = access().currentRow();
        data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
            if (numbered) {
                // The query's own result is checked before its value is used: a failed read must
                // not pass for an empty table and give the order number 1.
                data::Result read;
                const QVariant top = data::scalar(*session(), QStringLiteral("SELECT MAX(BROJ) FROM {%1}").arg(R::profile().slipOrders),
                                                  {}, &read);
                if (!read)
                    return read;
                // The number follows the highest one and gaps are not filled: orders 1, 2 and 5
                // give 6, and an empty table, where MAX is NULL, gives 1. It has to be set before
                // createSlips(), which stamps it on every slip row.
                order.BROJ = top.isNull() ? 1 : top.toInt() + 1;
            }
            if (order.KREIRAJ != 0 && order.ZAKLJUCAN == 0) {
                const FinanceOrganisation firm = R::organisation();
                // The slips are one statement: the window stands while it runs.
                ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, window());
                progress.setWindowTitle(QStringLiteral("OBRADA U TOKU"));
                progress.setCancellable(false);
                progress.setRange(1);
                progress.show();
                // Replaces all the slips the order had. createSlips() runs a transaction of its
                // own nested in this one, so if the order's row then fails to be written, the
                // earlier slips come back.
                data::Result made = SlipEngine(*session(), R::profile()).createSlips(slipOrderOf(order), {firm.name, firm.address, firm.place});
                progress.close();
                // Returning the error from the lambda is what makes the whole transaction fail;
                // the window is already closed, so it does not stand over the message shown later.
                if (!made)
                    return made;
            }
            // The order's row is written last, and its result decides the transaction, the slips
            // included.
            return formRequest() == ui::RequestCode::Insert ? relations().insert() : relations().update();
        });
        // The answer lost with the server's connection: the order, read by its
        // number on the connection made again, tells whether it and its slips
        // were stored (together or not at all).
        r = access().settleLostWrite(r,
                                     formRequest() == ui::RequestCode::Insert ? data::TableAccess::Write::Insert
                                                                              : data::TableAccess::Write::Update,
                                     before);
        if (!r) {
            if (numbered)
                order.BROJ = 0;   // numbered again on the next OK: the number was not kept
            showError(r.error().hasMessage() ? r.error().message().title : QString(),
                      financeFailureText(QString::fromUtf8(kSlipOrderNotSaved), r));
            // False leaves the form open with the typed values in it, as the message
            // kSlipOrderNotSaved tells the user.
            return false;
        }
        tellSettledWrite();
        return true;
    }

private:
    // A charge at price 0 makes no slip but deletes the order's slips, those
    // corrected by hand too: asked first, and a count that failed stops the
    // charge, told. False keeps the form open, nothing saved.
    bool confirmChargeWithoutPrice()
    {
        const NUPLAT &order = record<NUPLAT>();
        // Two cases need no question: an order without a number cannot have slips yet, and one
        // with a price replaces its slips in the ordinary way.
        if (order.BROJ == 0 || !money(order.CENA, 4).isZero())
            return true;
        data::Result read;
        // The count is converted at once but means nothing until `read` has been checked, since a
        // failed query could look like 0 slips.
        const int slips = data::scalar(*session(), QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE BROJ = :broj").arg(R::profile().slips),
                                       {{QStringLiteral("broj"), order.BROJ}}, &read)
                              .toInt();
        // Slips that could not be counted may be there: none is deleted unasked.
        if (!read) {
            showError(QString(), financeFailureText(QStringLiteral("Uplatnice naloga %1 nisu prebrojane, pa se ne zna da li "
                                                                   "bi cena 0 obrisala neke od njih; nalog nije snimljen. "
                                                                   "Proverite vezu sa bazom i pritisnite OK ponovo.")
                                                        .arg(order.BROJ),
                                                    read));
            return false;
        }
        // With no slips there is nothing to lose, so a zero-price order is saved without asking.
        if (slips == 0)
            return true;
        // For order 12 with 30 slips the question names "naloga 12 (ukupno 30)". The answer
        // becomes the result, and save() stops on false before anything is written.
        return ui::MessageBox::ask(QStringLiteral("Cena po grlu je 0: nove uplatnice se neće napraviti, a postojeće uplatnice naloga"
                                                  " %1 (ukupno %2), i one ispravljene ručno, biće obrisane.\nObrisati ih?")
                                       .arg(order.BROJ)
                                       .arg(slips),
                                   QStringLiteral("KREIRAJ UPLATNICE"), QStringLiteral("&Da|&Ne"), 2, window());
    }

    void lockChanged()
    {
        // Brings the KREIRAJ box in line with the lock, on every refresh and whenever the lock box
        // is changed. Locking clears the request for slips; unlocking only makes the box usable
        // again and does not restore a tick that was cleared.
        NUPLAT &order = record<NUPLAT>();
        ui::FormField *create = field(NUPLAT::Field::KREIRAJ);
        if (order.ZAKLJUCAN != 0) {
            order.KREIRAJ = 0;
            if (create)
                create->load();
        }
        // In view mode the box's state is left alone, as enabling it there would open a field in a
        // form meant only for reading.
        if (create && !isViewMode())
            create->setEnabled(order.ZAKLJUCAN == 0);
    }

    bool m_opened = false;
};

// The slips of one order, fixed when the list is declared. The actions that print hand over to
// named procedures; posting and deleting run here through the slip engine.
template<class R>
class SlipsList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using NUPLAT = typename R::NUPLAT;
    using STUPLAT = typename R::STUPLAT;

    void declare(ui::ListDeclaration &d) override
    {
        // A copy, not a reference, because the lambdas below keep it after this call has ended.
        // Posting therefore uses the number, day and period the order had when the list was
        // declared.
        const NUPLAT order = session()->template record<NUPLAT>();
        d.template table<STUPLAT>();
        d.title = QStringLiteral("UPLATNICE - FAKTURE");
        d.form = QStringLiteral("UpdateSTUPLAT");
        // The key is the order's number, the same for every row shown, so the locator is pointed
        // at the owner's code, which tells the rows apart.
        d.order(QStringLiteral("&1) Nalog"), STUPLAT::Key::PO_BROJU).locatorField = STUPLAT::Field::SH_VLASNIKA;
        // Gives the filter on the next line its NALOG; the two names must match. Without the
        // filter the list and its totals would run over the slips of every order.
        d.value(QStringLiteral("NALOG"), [number = order.BROJ] { return number; });
        d.filter = QStringLiteral("STU:BROJ = NALOG");
        d.column(QStringLiteral("VLASNIK"), STUPLAT::Field::VLASNIK, QStringLiteral("@s25"));
        d.column(QStringLiteral("MESTO"), STUPLAT::Field::MESTO, QStringLiteral("@s20"));
        d.column(QStringLiteral("BR. GRLA"), STUPLAT::Field::BRGRLA, R::profile().slipCountPicture);
        d.column(QStringLiteral("BR. JUNICA"), STUPLAT::Field::BRJUNICA, R::profile().slipCountPicture);
        d.column(QStringLiteral("IZNOS (RSD)"), STUPLAT::Field::IZNOS, R::profile().slipListAmountPicture);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(QStringLiteral("UKUPLAT"), ui::ListTotal::Count).caption = QStringLiteral("Ukupno:");
        const bool captioned = R::profile().slipTotalsCaptioned;
        // Adds one sum and labels it as the profile wants: with a caption, or bare without one. It
        // holds `d` by reference and so must not be kept beyond this call.
        const auto totalOf = [&d, captioned](const char *name, const char *field, const QString &caption) -> ui::ListTotal & {
            ui::ListTotal &t = d.total(QString::fromLatin1(name), ui::ListTotal::Sum, QString::fromLatin1(field));
            if (captioned)
                t.caption = caption;
            t.bare = !captioned;
            return t;
        };
        totalOf("UKGRLA", "STU:BRGRLA", R::profile().adultWord + u':');
        totalOf("UKJUNICA", "STU:BRJUNICA", R::profile().youngWord + u':');
        // Runs before the money total is added, and so gives the count picture to the number of
        // slips and the two sums of heads only. Moved below UKDINARA, it would overwrite the
        // picture of the amount.
        for (ui::ListTotal &count : d.totals)
            count.picture = R::profile().slipTotalsCountPicture;
        ui::ListTotal &amount = totalOf("UKDINARA", "STU:IZNOS", QStringLiteral("RSD:"));
        amount.places = 2;
        amount.picture = R::profile().slipTotalsAmountPicture;
        d.totalsBar = {.shown = true, .onDemand = false, .boxShown = false};
        d.queryFromColumns(QStringLiteral("BrowseSTUPLAT"));
        d.queryButton = QStringLiteral("UPIT");
        // Makes the handler of a print button from a procedure's name. The pointer is captured by
        // value and stays valid because it is given string literals only. The list's current query
        // goes along as text, and the focus returns to the table afterwards so that the keyboard
        // works on the rows again.
        const auto print = [this](const char *procedure) {
            return [this, procedure](ui::ListWindow &, const data::FilterExpression &query) {
                callProcedure(QString::fromLatin1(procedure), {.query = query.text()});
                list()->table()->setFocus();
            };
        };
        d.action({.name = QStringLiteral("slips"), .text = QStringLiteral("UPLATNICE"), .run = print("IspisUplatnica")});
        d.action({.name = QStringLiteral("slipsA4"), .text = QStringLiteral("UPLATNICE"), .run = print("IspisUplatA4")}).tooltip =
            QStringLiteral("A4");
        d.action({.name = QStringLiteral("invoices"), .text = QStringLiteral("FAKTURE+UPLATNICE"), .run = print("IspisFaktUpl")});
        // Unlike the prints above it goes with the current row and passes no query, as it concerns
        // a single slip.
        d.action({.name = QStringLiteral("invoice"), .text = QStringLiteral("FAKTURA"), .procedure = QStringLiteral("Ispis1FaktUpl"),
                  .withCurrentRow = true});
        d.action({.name = QStringLiteral("list"), .text = QStringLiteral("SPISAK"), .procedure = QStringLiteral("IspisSpisakUpl")});
        ui::ListAction &post = d.action(QStringLiteral("KNJIŽENJE"), [this, order](ui::ListWindow &list, const data::FilterExpression &) {
            // The two steps (the old debits out, the slips' debits in) under a small progress window.
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, list.window());
            progress.setWindowTitle(QStringLiteral("KREIRAM ZADUŽENJE..."));
            progress.setCancellable(false);
            progress.setRange(2);
            progress.show();
            // The result is a text for the user, empty on success. Success is not announced: the
            // progress window just closes.
            const QString failed = postSlipCharges(*session(), R::profile(), order.BROJ, order.DATUM, order.PERIOD);
            progress.close();
            if (!failed.isEmpty()) {
                QApplication::beep();
                ui::MessageBox::show(failed, QStringLiteral("KNJIŽENJE"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true,
                                     list.window());
            }
        });
        post.name = QStringLiteral("posting");
        post.tooltip = QStringLiteral("UPISI ZADUZENJE NA FINANSIJSKU KARTICU");
        // Looked up in the session's record each time it is asked, not in the copy taken above, so
        // the button follows the order's present lock.
        post.visible = [this] { return session()->template record<NUPLAT>().ZAKLJUCAN == 0; };
        // The lambda captures only the number and opens its own SlipEngine when run. The engine's
        // result goes back to m_deleteAll together with the text for a refusal, and the last
        // argument lets it refresh the buttons.
        m_deleteAll.declare(d, QString::fromUtf8(kSlipsNotDeleted), [number = order.BROJ](ui::ListWindow &list) {
            return SlipEngine(*list.session(), R::profile()).deleteSlips(number);
        }, [this] { updateButtons(); });
        Internal::keysOnlyButtons(d, R::profile());
        Internal::orderMenu(d, R::profile().slipMenuOrder);
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
        const NUPLAT &order = session()->template record<NUPLAT>();
        // The number is padded to five digits like the list's column: order 12 with period "MART"
        // reads "00012   MART".
        auto *caption = new QLabel(QString::number(order.BROJ).rightJustified(5, u'0') + QStringLiteral("   ") + order.PERIOD.trimmed());
        caption->setObjectName(QStringLiteral("order"));
        // Position 0 puts the caption ahead of whatever the area already holds. The label is made
        // without a parent and passes to the area here.
        topArea()->insertWidget(0, caption);
        m_deleteAll.bindKey(window(), this, [this] { updateButtons(); });
    }

    // A slip added by hand gets the number of the order on show. Without it the list's filter
    // would leave the new slip out.
    void primeRecord() override { session()->template record<STUPLAT>().BROJ = session()->template record<NUPLAT>().BROJ; }

private:
    Internal::DeleteAll m_deleteAll;   // "OBRIŠI SVE" behind Ctrl+D
};

// The form of one slip. Opening it through run() is what enforces the order's lock; the form
// itself does not test it again.
template<class R>
class SlipForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

    // The form's entry: refused, with kLockedOrder, while the order is locked.
    static ui::ResponseCode run(const ui::ProcedureCall &call)
    {
        // The lock is that of the session's current order, not looked up from the slip. A call
        // without a session skips the test and goes on to the form.
        if (call.session && call.session->record<typename R::NUPLAT>().ZAKLJUCAN != 0) {
            ui::MessageBox::show(QString::fromUtf8(kLockedOrder), QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1,
                                 true, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        return (new SlipForm(call))->execute();
    }

protected:
    using STUPLAT = typename R::STUPLAT;
    using VLASNICI = typename R::VLASNICI;

    void declare() override
    {
        setTable<STUPLAT>(QStringLiteral("Form STUPLAT"));
        setDeleteShowsForm(true);
        addTab(QStringLiteral("&1) General"));
        // The code is looked up in VLASNICI by its key, with BrowseVLASNICI to choose from, and
        // the owner's name is shown beside it. That name is display only: the slip keeps a name of
        // its own in VLASNIK, entered on the second tab.
        entry(QStringLiteral("Sifra vlasnika"), STUPLAT::Field::SH_VLASNIKA, QStringLiteral("@s4"))
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), ownerCodeKey<R>(), QStringLiteral("BrowseVLASNICI"))
            .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"));
        // Nine text lines that differ only in prompt and field, three each for payer, purpose and
        // recipient; one loop gives them all the same length of 30.
        const struct { const char *prompt; int field; } lines[] = {
            {"Upl1", STUPLAT::Field::UPL1},   {"Upl2", STUPLAT::Field::UPL2},   {"Upl3", STUPLAT::Field::UPL3},
            {"Svrh1", STUPLAT::Field::SVRH1}, {"Svrh2", STUPLAT::Field::SVRH2}, {"Svrh3", STUPLAT::Field::SVRH3},
            {"Prim1", STUPLAT::Field::PRIM1}, {"Prim2", STUPLAT::Field::PRIM2}, {"Prim3", STUPLAT::Field::PRIM3}};
        for (const auto &l : lines)
            entry(QString::fromLatin1(l.prompt), l.field, QStringLiteral("@s30"));
        addTab(QStringLiteral("&2) Iznosi"));
        entry(QStringLiteral("Sifra pl."), STUPLAT::Field::SH, QStringLiteral("@s3"));
        entry(QStringLiteral("Val"), STUPLAT::Field::VAL, QStringLiteral("@s3"));
        // What the payer pays, never below zero.
        entry(QStringLiteral("Iznos"), STUPLAT::Field::IZNOS, R::profile().slipFormAmountPicture);
        entry(R::profile().adultWord + u':', STUPLAT::Field::BRGRLA, R::profile().slipCountPicture);
        entry(R::profile().youngWord + u':', STUPLAT::Field::BRJUNICA, R::profile().slipCountPicture);
        entry(QStringLiteral("Racun"), STUPLAT::Field::RACUN, QStringLiteral("@s22"));
        entry(QStringLiteral("Model"), STUPLAT::Field::MODEL, QStringLiteral("@s2"));
        entry(QStringLiteral("Poziv"), STUPLAT::Field::POZIV, QStringLiteral("@s20"));
        entry(QStringLiteral("Vlasnik"), STUPLAT::Field::VLASNIK, QStringLiteral("@s25"));
    }

    // The unit price follows the amount and the heads (with no heads: 0, or
    // kept where the profile says so).
    void afterOpen() override
    {
        FormWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
    }

    void beforeSave() override
    {
        // Sets the unit price from the amount and the heads, so the price is never typed: the form
        // has no entry for it.
        STUPLAT &slip = record<STUPLAT>();
        // The amount is normalised first, so the price is worked out from the very amount that is
        // stored.
        slip.IZNOS = money(slip.IZNOS).toDouble();
        const int heads = slip.BRGRLA + slip.BRJUNICA;
        // With 2 adults and 1 young animal an amount of 1000 gives 333.3333, kept at four places
        // because two would lose too much when multiplied back. The test also keeps a slip without
        // heads from dividing by zero.
        if (heads != 0)
            slip.CENA = money(slip.IZNOS).divided(core::Decimal(heads), 4).toDouble();
        else if (!R::profile().headlessSlipKeepsPrice)
            slip.CENA = 0.0;
    }
};

} // namespace common
