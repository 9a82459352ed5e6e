/*
 * Runs the screens of pedigree orders: a list of orders with its entry form, the list of one
 * order's horses with its own form, and the SQL that copies an owner's horses onto an order in
 * bulk. The windows pass data through the session's record buffers: the order stands in the PEDN
 * buffer, from which the items list and the item form read its number, and a picked horse travels
 * in the KONJI buffer until it is copied into the item. The order's BROJ_GRLA repeats the number
 * of its PEDS rows, so code that adds or removes items has to bring it up to date.
 */
#include "rudivpedigreeorders.h"

#include "requestparts.h"

#include "konji/frame/failuremessage.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/PEDN.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using J = data::View::Join;

// The font is copied, made bold and set again because QLabel::font() gives read-only access. The
// label is created without a parent and handed to addControl by the callers.
QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// `taken` may be null and is written only on success, so after a failure the caller's variable
// keeps its old value.
data::Result takeOverHorses(data::Session &session, qint32 order, const QString &owner, const QString &breed,
                            qint32 saleDate, qint64 *taken)
{
    const QVariantMap values{{u"broj"_s, order}, {u"vlasnik"_s, owner.trimmed()}, {u"rasa"_s, breed},
                             {u"prodaja"_s, saleDate}};
    // Both tables are opened while the braced list is built, before the loop tests the first
    // result; the first failure in list order is the one returned.
    for (data::Result r : {session.access<PEDS>().open(), session.access<KONJI>().open()})
        if (!r)
            return r;
    // The breed as its key compares it: without case, Serbian letters folded
    // too.
    const data::Dialect &d = session.dialect();
    // One INSERT ... SELECT does the whole take-over. Both sides of the breed comparison go
    // through the same fold, otherwise spelling variants would not meet. COALESCE on STATUS_GRLA
    // keeps horses with a null status, since null <> 'I' is not true in SQL. The NOT EXISTS makes
    // a second run harmless for horses whose chip is on the order already.
    data::Statement insert(session, u"INSERT INTO {PEDS} (BROJ, IME_GRLA, MIKROCIP, RB_SMOTRA, DATUM_PRODAJE) "
                                    u"SELECT :broj, k.IME_GRLA, k.MIKROCIP, k.RB_SMOTRA, :prodaja FROM {KONJI} k "
                                    u"WHERE k.SH_VLASNIKA = :vlasnik AND %1 = %2 "
                                    u"AND COALESCE(k.STATUS_GRLA, '') <> 'I' AND NOT EXISTS "
                                    u"(SELECT 1 FROM {PEDS} p WHERE p.BROJ = :broj AND p.MIKROCIP = k.MIKROCIP)"_s
                                        .arg(d.fold(u"COALESCE(k.RASA, '')"_s), d.fold(u":rasa"_s)));
    insert.bind(values);
    // The items and the order's count together, or neither.
    qint64 n = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result done = insert.exec(); !done)
            return done;
        data::Result error;
        // Counts all items of the order after the insert, not the rows just added: with 2 items
        // there before and 5 taken over, n is 7. That total is what BROJ_GRLA must hold.
        n = countOf(session, u"SELECT COUNT(*) FROM {PEDS} WHERE BROJ = :broj"_s, {{u"broj"_s, order}}, &error);
        // A Result tests true when all went well, so `!error` means the count could not be read;
        // returning it here ends the transaction before a wrong number is written.
        if (!error)
            return error;
        data::Statement update(session, u"UPDATE {PEDN} SET BROJ_GRLA = :n WHERE BROJ = :broj"_s);
        update.bind({{u"n"_s, n}, {u"broj"_s, order}});
        return update.exec();
    });
    if (r && taken)
        *taken = n;
    return r;
}

// ---- the orders ----

void PedigreNalozi::declare(ui::ListDeclaration &declaration)
{
    using F = PEDN::F;
    ui::ListOf<PEDN> d;
    d.title = u"Izrada pedigrea"_s;
    d.form = u"UpdatePEDN"_s;
    // The index returned by the first join is passed to the second, so the place is looked up from
    // the owner's SH_MESTA and not from the order. Both joins are outer: an order whose owner is
    // not found stays in the list.
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.order(u"&1) BROJ"_s, PEDN::Key::PO_BROJU);
    d.column(u"BROJ"_s, F::BROJ, u"@n05"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(owner, u"STARI VLASNIK"_s, VLASNICI::F::IME, u"@s49"_s).width = 25;
    d.column(u"NOVI VLASNIK"_s, F::NOVI_VLASNIK, u"@s50"_s).width = 25;
    d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7"_s);
    d.column(u"KOD"_s, F::KOD, u"@s19"_s);
    d.column(u"DATUM KODA"_s, F::DATUMKODA, u"@d5b"_s);
    d.column(u"VREDNOST"_s, F::VREDNOST, u"@n15.2b"_s);
    ui::ListColumn &paid = d.column(u"PL."_s, F::PLACENO, u"@n1"_s);
    paid.width = 3;
    // Only the value 1 gets the apply icon; 0, null and other numbers get the cancel icon, as
    // toInt() turns a null variant into 0.
    paid.icon = [](const QVariant &value) {
        return QApplication::style()->standardIcon(value.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
    };
    // Has to come after the last d.column call, because it reaches only the columns declared so
    // far.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.action({.name = u"pedigree"_s, .text = u"&PEDIGRE"_s, .procedure = u"IspisPedigrea"_s, .withCurrentRow = true});
    // StavkePedigrea reads its order from the session's PEDN buffer, not from an argument, so this
    // action depends on the current row being there.
    d.action({.name = u"items"_s, .text = u"&STAVKE PEDIGREA"_s, .procedure = u"StavkePedigrea"_s, .withCurrentRow = true});
    d.action({.name = u"export"_s, .text = u"IZV&OZ"_s, .procedure = u"IzvozPedigrea"_s, .withCurrentRow = true});
    d.action({.name = u"ownerChange"_s, .text = u"&PROMENA VLASNIKA"_s, .procedure = u"IspisPromenaVlasnika"_s,
              .withCurrentRow = true});
    declaration = d;
}

void UpdatePEDN::declare()
{
    using F = PEDN::F;
    setTable<PEDN>(u"Form PEDN"_s);
    addTab(u"&1) General"_s);
    entry(u"BROJ:"_s, F::BROJ.index, u"@n05"_s);
    date(u"DATUM:"_s, F::DATUM.index, u"@d5"_s);
    date(u"DATUM PRODAJE:"_s, F::DATUM_PRODAJE.index, u"@d5"_s);
    // The order stores the owner's code; the lookup checks it against VLASNICI and the name beside
    // it is display only.
    entry(u"STARI VLASNIK:"_s, F::SH_VLASNIKA.index, u"@s5"_s)
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::PO_SHVLASNIKA, u"BrowseVlasnici"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s49"_s);
    entry(u"RASA:"_s, F::RASA.index, u"@s30"_s).lookup(ui::fieldOf(RASE::F::RASA), RASE::Key::PO_RASI, u"BrowseRase"_s);
    addControl(heading(u"NOVI VLASNIK"_s));
    entry(u"NAZIV:"_s, F::NOVI_VLASNIK.index, u"@s50"_s);
    entry(u"ADRESA:"_s, F::NOVI_ADRESA.index, u"@s50"_s);
    entry(u"MESTO:"_s, F::NOVI_MESTO.index, u"@s50"_s);
    auto *copy = formButton(u"copyOwner"_s, u"Novi vlasnik plaća troškove"_s);
    connect(copy, &QToolButton::clicked, this, [this] {
        // The screen goes into the record first, so that a new owner typed a moment ago is what
        // gets copied; refresh() then shows the three invoice fields. Without takeScreen() the
        // copy would use old values and refresh() would wipe the typing.
        takeScreen();
        PEDN &o = record<PEDN>();
        o.FAKTURISATI = o.NOVI_VLASNIK;
        o.FAKT_ADRESA = o.NOVI_ADRESA;
        o.FAKT_MESTO = o.NOVI_MESTO;
        refresh();
    });
    // onRefresh() uses m_copy and m_takeOver without a null test, so both must be set here before
    // the first refresh.
    m_copy = copy;
    addControl(copy);
    addControl(heading(u"TROŠKOVE IZRADE FAKTURISATI NA:"_s));
    entry(u"NAZIV:"_s, F::FAKTURISATI.index, u"@s50"_s);
    entry(u"ADRESA:"_s, F::FAKT_ADRESA.index, u"@s50"_s);
    entry(u"MESTO:"_s, F::FAKT_MESTO.index, u"@s50"_s);
    // This box is bound to no field of the order: its state is not stored, and save() reads it
    // straight from the widget.
    m_takeOver = new QCheckBox(u"PREUZMI SVA GRLA"_s);
    m_takeOver->setObjectName(u"takeOver"_s);
    addControl(m_takeOver);
    entry(u"VREDNOST:"_s, F::VREDNOST.index, u"@n12.2"_s);
    checkBox(u"PLAĆENO"_s, F::PLACENO.index);
    addControl(heading(u"PRILOZI:"_s));
    entry(u"PRILOG 1:"_s, F::PRILOG1.index, u"@s80"_s);
    entry(u"PRILOG 2:"_s, F::PRILOG2.index, u"@s80"_s);
}

void UpdatePEDN::primeRecord()
{
    ui::AppState &state = ui::AppState::instance();
    PEDN &o = record<PEDN>();
    // The sale date set here is also the one takeOverHorses gives to the items, unless the user
    // changes it before saving.
    o.DATUM = o.DATUM_PRODAJE = state.today();
    // The organisation pays by default; the copyOwner button replaces exactly these three fields
    // with the new owner's data.
    o.FAKTURISATI = state.setting(u"NAZIVFIRME"_s).trimmed();
    o.FAKT_ADRESA = state.setting(u"ADRESA"_s).trimmed();
    o.FAKT_MESTO = state.setting(u"MESTO"_s).trimmed();
}

// The copy and the take-over serve a new order only.
void UpdatePEDN::onRefresh()
{
    const bool inserting = formRequest() == ui::RequestCode::Insert;
    m_copy->setVisible(inserting);
    m_takeOver->setVisible(inserting);
}


// A changed order passes without a number check. For a new one the result of numberNewHeader
// decides whether the save goes on, and TakenNumber::StopsTheSave selects what happens when the
// number is in use.
bool UpdatePEDN::validate()
{
    if (formRequest() != ui::RequestCode::Insert)
        return true;
    return numberNewHeader(*this, u"PEDN"_s, record<PEDN>().BROJ, TakenNumber::StopsTheSave);
}

bool UpdatePEDN::save()
{
    // Read before the base save, so that the decision below does not depend on what saving does to
    // the form's request.
    const bool inserting = formRequest() == ui::RequestCode::Insert;
    if (!FormWindow::save())
        return false;
    // The order must be stored first: takeOverHorses updates BROJ_GRLA by order number, and
    // without the row that UPDATE would change nothing.
    if (inserting && m_takeOver->isChecked()) {
        PEDN &o = record<PEDN>();
        qint64 taken = 0;
        const data::Result r = takeOverHorses(*session(), o.BROJ, o.SH_VLASNIKA, o.RASA, o.DATUM_PRODAJE, &taken);
        // The table has its count from the transaction already; this brings the form's record into
        // step with it. The field takes 16 bits, so the cast holds for counts up to 32767.
        if (r)
            o.BROJ_GRLA = qint16(taken);
        else
            tellFailure(u"Nalog je upisan, ali grla starog vlasnika nisu preuzeta u njegove stavke. Dodajte ih u "
                        u"stavkama naloga (dugme \"STAVKE PEDIGREA\")."_s,
                        r, window());
    }
    // Stays true even when the take-over failed, because the order itself is stored by then; false
    // would present it as unsaved. The message tells the user to add the horses by hand.
    return true;
}

// ---- the items of an order ----

void StavkePedigrea::declare(ui::ListDeclaration &declaration)
{
    using F = PEDS::F;
    ui::ListOf<PEDS> d;
    d.title = u"Stavke pedigrea"_s;
    d.form = u"UpdatePEDS"_s;
    // The list is sorted by the PO_BROJU key, but its locator searches within the chip, so part of
    // a chip number is enough to find a row.
    d.order(u"&1) MIKROČIP"_s, PEDS::Key::PO_BROJU, ui::LocatorKind::Contains).locatorField = F::MIKROCIP.index;
    d.column(u"MIKROCIP"_s, F::MIKROCIP, u"@s20"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s100"_s).width = 40;
    d.column(u"RB SMOTRA"_s, F::RB_SMOTRA, u"@n-14"_s);
    d.column(u"DATUM PRODAJE"_s, F::DATUM_PRODAJE, u"@d5b"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // The order number is copied into the lambda when the list is declared. A later change in the
    // PEDN buffer therefore does not move the open list to another order.
    d.value(u"broj"_s, [n = session()->record<PEDN>().BROJ] { return n; });
    d.filter = u"PS:BROJ = broj"_s;
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPedigrea"_s});
    // Visibility is asked from m_clearShown through a callback, so changing the flag shows nothing
    // by itself; the shortcut in afterOpen() calls updateButtons() after setting it.
    d.action({.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { clearAll(); },
              .needsRows = false, .inMenu = false, .visible = [this] { return m_clearShown; }});
    declaration = d;
}

int StavkePedigrea::startup()
{
    // A nonzero level from the base class is passed on at once, and no caption is built.
    if (const int level = CountedList::startup(); level != 0)
        return level;
    data::Session &s = *session();
    // The number is padded to at least five digits with zeros: order 42 reads 00042, while 123456
    // is shown whole. The owner's name comes from the VLASNICI buffer, which must hold the order's
    // owner when the list opens.
    auto *caption = new QLabel(u"%1   NALOG BROJ: %2"_s.arg(s.record<VLASNICI>().IME.trimmed())
                                   .arg(s.record<PEDN>().BROJ, 5, 10, QLatin1Char('0')));
    caption->setObjectName(u"caption"_s);
    topArea()->insertWidget(0, caption);
    return 0;
}

void StavkePedigrea::afterOpen()
{
    CountedList::afterOpen();
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
    key->setObjectName(u"clearKey"_s);
    // The window context lets Ctrl+D work wherever the focus is inside this window. Pressing it
    // again changes nothing, as the flag is only set, not toggled.
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        m_clearShown = true;
        updateButtons();
    });
}

CountedList::Counting StavkePedigrea::counting() const
{
    // The one figure read here is :n0 in the update and index 0 in written(); a second count would
    // have to keep the same position in all three places.
    return {.read = u"SELECT COUNT(*) FROM {PEDS} WHERE BROJ = :broj"_s,
            .write = u"UPDATE {PEDN} SET BROJ_GRLA = :n0 WHERE BROJ = :broj"_s,
            .values = {{u"broj"_s, session()->record<PEDN>().BROJ}},
            .text = u"UKUPNO: %1"_s,
            .above = true};
}

// QList::value(0) gives 0 for an empty list, where operator[] would not be allowed.
void StavkePedigrea::written(const QList<qint64> &counts) { session()->record<PEDN>().BROJ_GRLA = qint16(counts.value(0)); }

// Every item of the order, without a question.
void StavkePedigrea::clearAll()
{
    data::Session &s = *session();
    // Deletes by order number, so it reaches every item of the order whatever rows the list has
    // loaded. BROJ_GRLA is left to the counting() statements.
    data::Statement del(s, u"DELETE FROM {PEDS} WHERE BROJ = :broj"_s);
    del.bind(u"broj"_s, s.record<PEDN>().BROJ);
    if (const data::Result r = del.exec(); !r)
        rudiv::tellFailure(u"Stavke naloga nisu obrisane; nalog ih ima kao i pre."_s, r,
                           QString::number(r.code()) + u"#A "_s + r.text(), window());
    // Dropped whether the delete succeeded or not, so each clearing needs its own Ctrl+D.
    m_clearShown = false;
    list()->table()->setFocus();
}

void UpdatePEDS::declare()
{
    setTable(u"Form PEDS"_s);
    addTab(u"&1) General"_s);
    entry(u"IME GRLA:"_s, F::IME_GRLA, u"@s100"_s);
    entry(u"MIKROCIP:"_s, F::MIKROCIP, u"@s20"_s).onAccepted([this](ui::FormField &) { return chipAccepted(); });
    auto *button = formButton(u"pickHorse"_s, u"IZBOR GRLA..."_s);
    connect(button, &QToolButton::clicked, this, [this] { pickHorse(); });
    addControl(button);
    entry(u"RB SMOTRA:"_s, F::RB_SMOTRA, u"@n-14"_s);
    date(u"DATUM PRODAJE:"_s, F::DATUM_PRODAJE, u"@d5b"_s);
}

// The items list filters on BROJ, so an item stored without the order's number would not appear in
// it.
void UpdatePEDS::primeRecord() { record().BROJ = session()->record<PEDN>().BROJ; }

// The horse of the item's chip, or none.
void UpdatePEDS::onRefresh()
{
    data::Session &s = *session();
    // Only the first refresh notes the stored chip as taken. Later ones must leave m_taken alone,
    // or a chip typed but not yet taken would pass for one already taken.
    if (!m_shown) {
        m_shown = true;
        m_taken = record().MIKROCIP.trimmed();
    }
    KONJI &horse = s.record<KONJI>();
    // The buffer is emptied before the key is set, so nothing of an earlier horse remains. An
    // empty chip, a table that does not open and a chip not found all end with an empty horse.
    horse = KONJI();
    horse.MIKROCIP = record().MIKROCIP;
    if (horse.MIKROCIP.trimmed().isEmpty() || !s.access<KONJI>().open() || !s.access<KONJI>().fetch(KONJI::Key::PK_MIKROCIP)) {
        horse = KONJI();
    }
}

// A chip of one of the order's old owner's horses (those his list offers)
// stands; any other opens his horses, whose cancel empties the name. The
// owner is the order's, never that of the horse the form showed last: an
// item whose horse has changed hands takes no horse of its new owner.
bool UpdatePEDS::chipAccepted()
{
    // Read from the edit control, since the typed chip has not reached the record yet.
    const QString chip = field(F::MIKROCIP)->editValue().toString().trimmed();
    if (chip.isEmpty())
        return true;
    data::Session &s = *session();
    KONJI &horse = s.record<KONJI>();
    horse = KONJI();
    // The key needs owner and chip together: a chip that exists under another owner is not found
    // here.
    horse.SH_VLASNIKA = s.record<VLASNICI>().SH_VLASNIKA;
    horse.MIKROCIP = chip;
    if (!s.access<KONJI>().open() || !s.access<KONJI>().fetch(KONJI::Key::PO_VLASNIKU)) {
        // Set again so that the selection opens with the typed chip, whatever the failed fetch
        // left in the buffer.
        horse.MIKROCIP = chip;
        if (callProcedure(u"KonjiVlasnika"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed) {
            // On cancel only the name is emptied and reloaded; the typed chip stays on the screen
            // for correction, and false reports it as not accepted.
            record().IME_GRLA.clear();
            field(F::IME_GRLA)->load();
            return false;
        }
    }
    // OK's pass over the fields takes a horse not taken yet (a chip typed and
    // OK pressed at once); one taken when the chip was left keeps what was
    // typed over its values since.
    if (!isAcceptingAll()) {
        // takeScreen() saves what was typed in the other fields before takeHorse() replaces some
        // of them; refresh() would otherwise bring back their old values.
        takeScreen();
        takeHorse();
        refresh();
    } else if (horse.MIKROCIP.trimmed() != m_taken) {
        // The pass reads each later field from the screen: the horse's values go there.
        takeScreen();
        takeHorse();
        field(F::IME_GRLA)->load();
        field(F::MIKROCIP)->load();
        // When an existing item is changed, takeHorse() leaves this number and the sale date
        // alone, so these two loads show again what takeScreen() just read.
        field(F::RB_SMOTRA)->load();
        field(F::DATUM_PRODAJE)->load();
    }
    return true;
}

void UpdatePEDS::pickHorse()
{
    if (isViewMode())
        return;
    takeScreen();
    // After a cancelled choice the item keeps what takeScreen() read, and the refresh below runs
    // in both cases.
    if (callProcedure(u"KonjiVlasnika"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
        takeHorse();
    refresh();
}

// The horse in the KONJI buffer into the item; a new item takes its show number and the order's sale date too.
void UpdatePEDS::takeHorse()
{
    // Callers must have filled the KONJI buffer by a fetch or a completed selection just before;
    // an empty buffer would empty the item's chip and name.
    const KONJI &horse = session()->record<KONJI>();
    PEDS &item = record();
    // Kept trimmed because chipAccepted() compares it with a trimmed chip; padding would make the
    // same horse look new and overwrite the user's edits.
    m_taken = horse.MIKROCIP.trimmed();
    item.MIKROCIP = horse.MIKROCIP;
    item.IME_GRLA = horse.IME_GRLA;
    if (formRequest() == ui::RequestCode::Insert) {
        item.RB_SMOTRA = horse.RB_SMOTRA;
        item.DATUM_PRODAJE = session()->record<PEDN>().DATUM_PRODAJE;
    }
}

} // namespace rudiv
