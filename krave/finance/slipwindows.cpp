/*
 * Carries a payment slip order from its entry to the posting of its charges, through a list and a
 * form for orders and a list and a form for their slips. The windows share the current order
 * through the session's NUPLAT record: the slips' list takes its number and caption from there,
 * new slips copy the number, and the lock is read from it. That record must therefore hold the
 * right order before the slips' list or the slip form is opened. Making, posting and deleting
 * slips is left to common::SlipEngine, and a failure comes back as a result that is shown to the
 * user.
 */
#include "slipwindows.h"

#include "kravefinance.h"

#include "common/finance/financeengine.h"
#include "common/owners/ownerquery.h"

#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QString slipOrderSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

} // namespace

// Turns the table record into the engine's own structure, field by field, so a new order field
// reaches the engine only when it is added here too. The IJUNICE number becomes a yes or no, with
// anything but 0 as yes.
common::SlipOrder slipOrderOf(const NUPLAT &order)
{
    common::SlipOrder o;
    o.number = order.BROJ;
    o.day = order.DATUM;
    o.period = order.PERIOD;
    o.price = common::money(order.CENA, 4);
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

common::SlipRecipient slipRecipient()
{
    return {slipOrderSetting("NAZIVFIRME"), slipOrderSetting("Adresa"), slipOrderSetting("Mesto")};
}

// postCharges() notes in `step` how far it got, and the number is used only for the message of a
// failure.
QString postSlipCharges(data::Session &session, const NUPLAT &order)
{
    int step = 0;
    const data::Result r =
        common::SlipEngine(session, financeProfile()).postCharges(order.BROJ, order.DATUM, order.PERIOD, &step);
    if (r)
        return QString();
    // The step is written in two digits, so a failure at step 3 has " #03-" ahead of the code and
    // the engine's text.
    return u"Transaction Error - "_s + r.error().message().text + u" #"_s + QString::number(step).rightJustified(2, u'0')
           + u'-' + QString::number(r.code()) + u' ' + r.text();
}

ui::ListDeclaration slipOrdersDeclaration()
{
    ui::ListDeclaration d;
    d.table<NUPLAT>();
    d.title = u"NALOZI UPLATNICA-FAKTURA"_s;
    d.form = u"UpdateNUPLAT"_s;
    d.storeSortOrder = true;
    d.headerSorting = true;
    d.order(u"&1) Broj"_s, NUPLAT::Key::PO_BROJU);
    d.column(u"BROJ"_s, NUPLAT::Field::BROJ, u"@n05"_s);
    d.column(u"DATUM"_s, NUPLAT::Field::DATUM, u"@d5"_s);
    d.column(u"PERIOD"_s, NUPLAT::Field::PERIOD, u"@s30"_s);
    d.column(u"CENA"_s, NUPLAT::Field::CENA, u"@n-15.2"_s);
    // This has to follow the column declarations, since it reaches only the columns already in the
    // list.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // Locked orders in grey, the selection bar too.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // The lock is read from the row's data; no column shows it, so the colour is what tells a
        // locked order in this list.
        if (list.view().value(row, 0, NUPLAT::Field::ZAKLJUCAN).toInt() != 0)
            c.text = c.selectedBackground = QColor(128, 128, 128);
        return c;
    };
    // The slips' list finds its order in the NUPLAT record, which is why this action goes with the
    // current row.
    d.action({.name = u"slips"_s, .text = u"VIDI UPLATNICE-FAKTURE"_s, .procedure = u"BrowseSTUPLAT"_s,
              .withCurrentRow = true});
    return d;
}

void UpdateNUPLAT::declare()
{
    setTable<NUPLAT>(u"Form NUPLAT"_s);
    addTab(u"&1) General"_s);
    entry(u"BROJ:"_s, NUPLAT::Field::BROJ, u"@n05"_s);
    date(u"DATUM:"_s, NUPLAT::Field::DATUM, u"@d5"_s).required();
    entry(u"PERIOD:"_s, NUPLAT::Field::PERIOD, u"@s30"_s);
    entry(u"CENA:"_s, NUPLAT::Field::CENA, u"@n-15.2"_s);
    checkBox(u"UKLJUČI I JUNICE"_s, NUPLAT::Field::IJUNICE);
    entry(u"RACUN:"_s, NUPLAT::Field::RACUN, u"@s22"_s);
    entry(u"SVRHA 1:"_s, NUPLAT::Field::SVRHA1, u"@s30"_s);
    entry(u"SVRHA 2:"_s, NUPLAT::Field::SVRHA2, u"@s30"_s);
    entry(u"SVRHA 3:"_s, NUPLAT::Field::SVRHA3, u"@s30"_s);
    entry(u"SIFRA:"_s, NUPLAT::Field::SIFRA, u"@s3"_s);
    entry(u"VALUTA:"_s, NUPLAT::Field::VALUTA, u"@s3"_s);
    entry(u"MODEL:"_s, NUPLAT::Field::MODEL, u"@s2"_s);
    checkBox(u"KREIRAJ UPLATNICE"_s, NUPLAT::Field::KREIRAJ);
    // takeScreen() must come first: lockChanged() judges by the record, which would otherwise
    // still hold the lock's value from before the click. It also has to precede the clearing of
    // KREIRAJ there, or the old tick would be taken from the screen again.
    checkBox(u"ZAKLJUČAJ"_s, NUPLAT::Field::ZAKLJUCAN).onAccepted([this](ui::FormField &) {
        takeScreen();
        lockChanged();
        return true;
    });
}

// A new order starts with the making of slips ticked, unlike one opened for a change. The account
// is cut to 22 characters, the width of its entry in the form.
void UpdateNUPLAT::primeRecord()
{
    NUPLAT &order = record<NUPLAT>();
    order.VALUTA = u"RSD"_s;
    order.SIFRA = u"189"_s;
    order.KREIRAJ = 1;
    order.RACUN = slipOrderSetting("TekuciRacun").left(22);
}

void UpdateNUPLAT::onRefresh()
{
    // Refreshes can come repeatedly while the form is open. The flag lets the tick be cleared at
    // the first one only, so a tick the user sets afterwards is not lost.
    if (!m_opened) {
        m_opened = true;
        // An order opened for a change makes no slips unless asked again.
        if (formRequest() == ui::RequestCode::Change) {
            record<NUPLAT>().KREIRAJ = 0;
            // The record was changed behind the entry's back, so the entry has to load it to show
            // the cleared box.
            if (ui::FormField *create = field(NUPLAT::Field::KREIRAJ))
                create->load();
        }
    }
    lockChanged();
}

// Keeps the rule that a locked order makes no slips: locking clears KREIRAJ in the record and on
// the screen and disables its box. Unlocking enables the box again but does not bring the tick
// back, so the user has to ask for slips anew.
void UpdateNUPLAT::lockChanged()
{
    NUPLAT &order = record<NUPLAT>();
    ui::FormField *create = field(NUPLAT::Field::KREIRAJ);
    if (order.ZAKLJUCAN != 0) {
        order.KREIRAJ = 0;
        if (create)
            create->load();
    }
    // In view mode the box is left as the form has set it, so that an unlocked order does not make
    // it editable.
    if (create && !isViewMode())
        create->setEnabled(order.ZAKLJUCAN == 0);
}

// The order and its slips (when asked for and the order is open) in one transaction.
bool UpdateNUPLAT::save()
{
    NUPLAT &order = record<NUPLAT>();
    const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        // Number 0 on a new order means that none was typed, and the next free one is taken: with
        // 41 as the highest the order gets 42, and in an empty table, where MAX gives null, it
        // gets 1. A typed number is kept.
        if (formRequest() == ui::RequestCode::Insert && order.BROJ == 0) {
            data::Result read;
            const QVariant top = data::scalar(*session(), u"SELECT MAX(BROJ) FROM {NUPLAT}"_s, {}, &read);
            // A failed read has to leave here, because its value could pass for the null of an
            // empty table and number the order 1.
            if (!read)
                return read;
            order.BROJ = top.isNull() ? 1 : top.toInt() + 1;
        }
        // The slips are made from the order's number, so this must come after the numbering above.
        // The lock is tested here as well, whatever KREIRAJ says.
        if (order.KREIRAJ != 0 && order.ZAKLJUCAN == 0) {
            data::Result made = common::SlipEngine(*session(), financeProfile()).createSlips(slipOrderOf(order), slipRecipient());
            if (!made)
                return made;
        }
        // The order's own row is written last and its result decides the transaction, so an order
        // that cannot be stored leaves no slips behind.
        return formRequest() == ui::RequestCode::Insert ? relations().insert() : relations().update();
    });
    if (!r) {
        // The engine's plain text stands in when the error carries no message of its own.
        showError(r.error().message().title, r.error().message().text.isEmpty() ? r.text() : r.error().message().text);
        return false;
    }
    return true;
}

// Asks the record at each call, so the posting button follows the lock as it is then and not as it
// was when the list was declared.
bool SlipsList::locked() const
{
    return session()->record<NUPLAT>().ZAKLJUCAN != 0;
}

// callProcedure() is given nothing but a name, so the list's query travels through the session,
// where the print procedure can take it. Taking it once more after the call removes a query the
// procedure did not use; left there, it could narrow a later print.
void SlipsList::printWithQuery(const QString &procedure, const data::FilterExpression &query)
{
    common::handListQuery(*session(), query.text());
    callProcedure(procedure);
    (void)common::takeListQuery(*session());
    list()->table()->setFocus();
}

void SlipsList::declare(ui::ListDeclaration &d)
{
    // A copy, not a reference: the number and the posting action below keep the order the list was
    // opened for, even if the shared record is filled with another one later.
    const NUPLAT order = session()->record<NUPLAT>();
    d.table<STUPLAT>();
    d.title = u"UPLATNICE - FAKTURE"_s;
    d.form = u"UpdateSTUPLAT"_s;
    // The rows run by order number, which is the same for all of them here, so the locator
    // searches by the owner's code.
    d.order(u"&1) Nalog"_s, STUPLAT::Key::PO_BROJU).locatorField = STUPLAT::Field::SH_VLASNIKA;
    // The number is captured by value because the function is called after declare() has returned.
    // Bound as NALOG, it is what the filter below compares with.
    d.value(u"NALOG"_s, [number = order.BROJ] { return number; });
    d.filter = u"STU:BROJ = NALOG"_s;
    d.column(u"VLASNIK"_s, STUPLAT::Field::VLASNIK, u"@s25"_s);
    d.column(u"MESTO"_s, STUPLAT::Field::MESTO, u"@s20"_s);
    d.column(u"BR. GRLA"_s, STUPLAT::Field::BRGRLA, u"@n5"_s);
    d.column(u"BR. JUNICA"_s, STUPLAT::Field::BRJUNICA, u"@n5"_s);
    d.column(u"IZNOS (RSD)"_s, STUPLAT::Field::IZNOS, u"@n-14.2b"_s);
    // Run after the last column is declared, so that the list shows amounts and heads but changes
    // go through the slip form.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.total(u"UKUPLAT"_s, ui::ListTotal::Count).caption = u"Ukupno:"_s;
    d.total(u"UKGRLA"_s, ui::ListTotal::Sum, u"STU:BRGRLA"_s).caption = u"krava:"_s;
    d.total(u"UKJUNICA"_s, ui::ListTotal::Sum, u"STU:BRJUNICA"_s).caption = u"junica:"_s;
    ui::ListTotal &amount = d.total(u"UKDINARA"_s, ui::ListTotal::Sum, u"STU:IZNOS"_s);
    amount.caption = u"RSD:"_s;
    amount.places = 2;
    d.showTotals(QString(), QString(), false);
    d.queryFromColumns(u"BrowseSTUPLAT"_s);
    d.queryButton = u"UPIT"_s;
    // Makes the handler of a print button from a procedure's name. The inner function captures the
    // pointer by value, as it outlives this call; the names passed are literals, so the pointer
    // stays valid.
    const auto print = [this](const char *procedure) {
        return [this, procedure](ui::ListWindow &, const data::FilterExpression &query) {
            printWithQuery(QString::fromLatin1(procedure), query);
        };
    };
    d.action({.name = u"slips"_s, .text = u"UPLATNICE"_s, .run = print("IspisUplatnica")});
    d.action({.name = u"slipsA4"_s, .text = u"UPLATNICE"_s, .run = print("IspisUplatA4")}).tooltip = u"A4"_s;
    d.action({.name = u"invoices"_s, .text = u"FAKTURE+UPLATNICE"_s, .run = print("IspisFaktUpl")});
    // The single invoice works from the current row, and the list of charges is called by name
    // alone; neither passes through printWithQuery().
    d.action({.name = u"invoice"_s, .text = u"FAKTURA"_s, .procedure = u"Ispis1FaktUpl"_s, .withCurrentRow = true});
    d.action({.name = u"list"_s, .text = u"SPISAK"_s, .procedure = u"IspisSpisakUpl"_s});
    ui::ListAction &post = d.action(u"KNJIŽENJE"_s, [this, order](ui::ListWindow &list, const data::FilterExpression &) {
        // An empty text means that the posting went well, and the user is then told nothing.
        const QString failed = postSlipCharges(*session(), order);
        if (!failed.isEmpty()) {
            QApplication::beep();
            ui::MessageBox::show(failed, u"KNJIŽENJE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, list.window());
        }
    });
    post.name = u"posting"_s;
    post.tooltip = u"UPISI ZADUZENJE NA FINANSIJSKU KARTICU"_s;
    post.visible = [this] { return !locked(); };
    // Every slip row of the order, without a question; hidden until Ctrl+D.
    ui::ListAction &all = d.action(u"OBRIŠI SVE"_s, [this, number = order.BROJ](ui::ListWindow &list, const data::FilterExpression &) {
        const data::Result r = common::SlipEngine(*session(), financeProfile()).deleteSlips(number);
        if (!r)
            ui::MessageBox::show(r.text(), u"OBRIŠI SVE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, list.window());
        // The button hides again after each attempt, failed or not, so another deletion needs
        // Ctrl+D once more.
        m_deleteAllShown = false;
        updateButtons();
    });
    all.name = u"deleteAll"_s;
    all.inMenu = false;
    // Lets the action be used on a list without rows too.
    all.needsRows = false;
    all.visible = [this] { return m_deleteAllShown; };
}

void SlipsList::afterOpen()
{
    ListWindow::afterOpen();
    const NUPLAT &order = session()->record<NUPLAT>();
    // Order 42 is shown as 00042, in the same five places as in the list of orders, followed by
    // its period.
    auto *caption = new QLabel(QString::number(order.BROJ).rightJustified(5, u'0') + u"   "_s + order.PERIOD.trimmed());
    caption->setObjectName(u"order"_s);
    topArea()->insertWidget(0, caption);
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
    key->setObjectName(u"deleteAllKey"_s);
    // With the window as its context the key works whichever entry or button in it has the focus.
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        // Only the flag is set here; updateButtons() is needed for the button's `visible` function
        // to be asked again.
        m_deleteAllShown = true;
        updateButtons();
    });
}

// Gives a new slip the number of the current order; with another number it would fall outside the
// list's filter.
void SlipsList::primeRecord()
{
    session()->record<STUPLAT>().BROJ = session()->record<NUPLAT>().BROJ;
}

void UpdateSTUPLAT::declare()
{
    setTable<STUPLAT>(u"Form STUPLAT"_s);
    setDeleteShowsForm(true);
    addTab(u"&1) General"_s);
    // The code is looked up among the owners by its key, with their list to choose from, and the
    // owner's name is shown beside it.
    entry(u"Sifra vlasnika"_s, STUPLAT::Field::SH_VLASNIKA, u"@s4"_s)
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"BrowseVLASNICI"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s);
    // The nine text lines differ only in prompt and field, so they share one loop and one picture.
    // CENA has no entry in this form, because beforeSave() works it out.
    const struct { const char *prompt; int field; } lines[] = {
        {"Upl1", STUPLAT::Field::UPL1},   {"Upl2", STUPLAT::Field::UPL2},   {"Upl3", STUPLAT::Field::UPL3},
        {"Svrh1", STUPLAT::Field::SVRH1}, {"Svrh2", STUPLAT::Field::SVRH2}, {"Svrh3", STUPLAT::Field::SVRH3},
        {"Prim1", STUPLAT::Field::PRIM1}, {"Prim2", STUPLAT::Field::PRIM2}, {"Prim3", STUPLAT::Field::PRIM3}};
    for (const auto &l : lines)
        entry(QString::fromLatin1(l.prompt), l.field, u"@s30"_s);
    addTab(u"&2) Iznosi"_s);
    entry(u"Sifra pl."_s, STUPLAT::Field::SH, u"@s3"_s);
    entry(u"Val"_s, STUPLAT::Field::VAL, u"@s3"_s);
    entry(u"Iznos"_s, STUPLAT::Field::IZNOS, u"@n-13.2b"_s);
    entry(u"krava:"_s, STUPLAT::Field::BRGRLA, u"@n5"_s);
    entry(u"junica:"_s, STUPLAT::Field::BRJUNICA, u"@n5"_s);
    entry(u"Racun"_s, STUPLAT::Field::RACUN, u"@s22"_s);
    entry(u"Model"_s, STUPLAT::Field::MODEL, u"@s2"_s);
    entry(u"Poziv"_s, STUPLAT::Field::POZIV, u"@s20"_s);
    entry(u"Vlasnik"_s, STUPLAT::Field::VLASNIK, u"@s25"_s);
}

// The unit price follows the amount and the heads.
void UpdateSTUPLAT::beforeSave()
{
    STUPLAT &slip = record<STUPLAT>();
    // The amount is rounded before the price is taken from it, so that the two stored values
    // agree.
    slip.IZNOS = common::money(slip.IZNOS).toDouble();
    const int heads = slip.BRGRLA + slip.BRJUNICA;
    // Cows and heifers count alike: 1000.00 for 2 and 1 gives 333.3333, to four places. A slip
    // without heads gets the price 0, which also avoids a division by zero.
    slip.CENA = heads == 0 ? 0.0 : common::money(slip.IZNOS).divided(core::Decimal(heads), 4).toDouble();
}

// The lock is tested before the form exists and without regard to the kind of request, so a slip
// of a locked order cannot be opened here even for viewing. A call without a session skips the
// test and goes straight to the form.
ui::ResponseCode updateSTUPLAT(const ui::ProcedureCall &call)
{
    if (call.session && call.session->record<NUPLAT>().ZAKLJUCAN != 0) {
        ui::MessageBox::show(QString::fromUtf8(kLockedOrder), QString(), ui::MessageIcon::Information, u"&OK"_s, 1, true,
                             call.caller);
        return ui::ResponseCode::Cancelled;
    }
    return (new UpdateSTUPLAT(call))->execute();
}

} // namespace krave
