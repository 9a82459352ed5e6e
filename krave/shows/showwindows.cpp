/*
 * Builds the windows that list shows, edit them and work through their orders, leaving the longer
 * jobs to ShowEngine. The windows hand context on through the session's record buffers: the
 * SMOTRAO row of the show list limits the order list and fills a new order, and the Sluzbe buffer
 * carries the chosen organisation to the owner check of the order form. Numbering needs an
 * organisation whose orders are all finished. Saving a new order can also take animals over,
 * within the same transaction.
 */
#include "showwindows.h"

#include "commissionprints.h"

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/shows/showyear.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// The number beside it is the same grey packed into one integer: 128 * 65536 + 128 * 256 + 128 =
// 8421504.
const QColor kGrey = QColor(128, 128, 128);   // 8421504

// Holds one map for the whole program, empty until the first store. The reference lets the setter
// replace its content in place.
QMap<QString, int> &startNumbers()
{
    static QMap<QString, int> numbers;
    return numbers;
}

void showFailure(const QString &message, QWidget *parent)
{
    ui::MessageBox::show(message, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, parent);
}

// The holding fill of a show's lines, asked and told as the show and order lists do.
void runHoldingFill(data::Session &session, const common::shows::HoldingScope &scope, common::shows::HoldingLines lines,
                    QWidget *parent)
{
    common::shows::ShowEngine engine(session);
    common::shows::StepResult r;
    // The result of opening goes into the step result, so one check below covers both a failed
    // open and a failed fill, and the fill runs only on an engine that opened.
    r.result = engine.open();
    if (r.ok())
        r = engine.fillHoldings(scope, lines);
    if (r.ok())
        ui::MessageBox::show(QStringLiteral("Uspesno su dopisani hid brojevi."), QString(), ui::MessageIcon::Information,
                             QStringLiteral("&OK"), 1, false, parent);
    else
        showFailure(QString::number(r.result.code()) + QStringLiteral("#") + r.result.text(), parent);
}

} // namespace

// Trims the owner code, so a code padded with blanks gives the same key as the bare one.
common::shows::OrderKey orderKey(const SMOTRAN &order)
{
    return {order.GODINA, order.OZNAKA, order.SH_VLASNIKA.trimmed()};
}

// Returns a copy, so the numbers a caller holds do not change when new ones are stored.
QMap<QString, int> supplementStartNumbers()
{
    return startNumbers();
}

void setSupplementStartNumbers(const QMap<QString, int> &numbers)
{
    startNumbers() = numbers;
}

// ---- BrowseSmotreOznake ----

BrowseSmotreOznake::BrowseSmotreOznake(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void BrowseSmotreOznake::declare(ui::ListDeclaration &declaration)
{
    using F = SMOTRAO::F;
    ui::ListOf<SMOTRAO> d;
    d.title = QStringLiteral("SMOTRE");
    d.form = QStringLiteral("UpdateSMOTRAO");
    d.order(QStringLiteral("&1) GODINA"), SMOTRAO::Key::PO_OZNACI);
    d.column(QStringLiteral("GODINA"), F::GODINA, QStringLiteral("@n04"));
    d.column(QStringLiteral("OZNAKA"), F::OZNAKA, QStringLiteral("@n1"));
    d.column(QStringLiteral("OPIS"), F::OPIS, QStringLiteral("@s29"));
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // The flag is read from the row being drawn, not from the SMOTRAO buffer, which holds a
        // single record. A locked show turns grey in its text, and in its background when
        // selected.
        if (list.view().value(row, 0, F::ZAKLJUCANA).toInt() != 0) {
            c.text = kGrey;
            c.selectedBackground = kGrey;
        }
        return c;
    };
    // BrowseSmotreN takes its show from the SMOTRAO buffer, so this action has to go with a
    // current row.
    d.action({.name = QStringLiteral("process"), .text = QStringLiteral("OBRADA &SMOTRE"),
              .procedure = QStringLiteral("BrowseSmotreN"), .withCurrentRow = true});
    // Starts hidden and stays out of the menu. The visibility function reads m_holdingsShown, so
    // changing the flag takes effect once updateButtons runs.
    d.action({.name = QStringLiteral("holdings"), .text = QStringLiteral("UPIS HIDOVA"),
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { fillHoldings(); },
              .needsRows = true, .inMenu = false, .withCurrentRow = true,
              .visible = [this] { return m_holdingsShown; }});
    declaration = std::move(d);
}

void BrowseSmotreOznake::afterOpen()
{
    ListWindow::afterOpen();
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), window());
    key->setObjectName(QStringLiteral("holdingsKey"));
    // With the window as context the key works wherever the focus is inside it, not only in the
    // table.
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        m_holdingsShown = true;
        updateButtons();
    });
}

void BrowseSmotreOznake::fillHoldings()
{
    // No owner goes into the scope below, only the year and mark of the show; the order list
    // passes the owner of its order as well.
    const SMOTRAO &show = session()->record<SMOTRAO>();
    if (ui::MessageBox::show(QStringLiteral("Upis hidova u smotri za grla kojima nije unet hid?"),
                             QStringLiteral("UPIS HID BROJEVA"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2,
                             false, window())
        == 1)
        runHoldingFill(*session(), {{show.GODINA, show.OZNAKA}, QString(), -1},
                       common::shows::HoldingLines::WithoutHolding, window());
    // Reached after a refusal and after a failed fill too, so each further fill needs Ctrl+H
    // again.
    m_holdingsShown = false;
    updateButtons();
}

// ---- UpdateSMOTRAO ----

void UpdateSMOTRAO::declare()
{
    using F = SMOTRAO::Field;
    setTable<SMOTRAO>(QStringLiteral("Form SMOTRAO"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("GODINA:"), F::GODINA, QStringLiteral("@n04"));
    entry(QStringLiteral("OZNAKA:"), F::OZNAKA, QStringLiteral("@n1"));
    entry(QStringLiteral("OPIS:"), F::OPIS, QStringLiteral("@s29"));
    checkBox(QStringLiteral("ZAKLJUČANA"), F::ZAKLJUCANA);
}

void UpdateSMOTRAO::primeRecord()
{
    // Mark 0 stands for a main show: numberLines gives it no start numbers and asks for them only
    // when the mark is above 0.
    record<SMOTRAO>().OZNAKA = 0;
}

// The show's date is the day it was last saved.
void UpdateSMOTRAO::beforeSave()
{
    record<SMOTRAO>().DATUM = ui::AppState::instance().today();
}

// ---- BrowseSmotreN ----

BrowseSmotreN::BrowseSmotreN(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void BrowseSmotreN::declare(ui::ListDeclaration &declaration)
{
    using F = SMOTRAN::F;
    using J = data::View::Join;
    const SMOTRAO show = session()->record<SMOTRAO>();
    ui::ListOf<SMOTRAN> d;
    d.title = QStringLiteral("OBRADA SMOTRE");
    d.form = QStringLiteral("UpdateSMOTRAN");
    // The place hangs on the owner, not on the order: SH_VLASNIKA leads to VLASNICI, whose
    // SH_MESTA leads to MESTA. The filter below needs this chain, because it takes the
    // organisation from the place.
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    // The filter holds year and mark fixed for the whole list, so the locator searches by owner
    // code, the part that differs between rows.
    d.order(QStringLiteral("&1) GODINA"), SMOTRAN::Key::PO_OZNACI).locatorField = F::SH_VLASNIKA.index;
    d.column(QStringLiteral("SIFRA"), F::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(owner, QStringLiteral("IME VLASNIKA"), VLASNICI::F::IME, QStringLiteral("@s25"));
    d.column(owner, QStringLiteral("ADRESA"), VLASNICI::F::ADRESA, QStringLiteral("@s25"));
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    d.column(owner, QStringLiteral("TELEFON"), VLASNICI::F::TELEFON1, QStringLiteral("@s10"));
    d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@D5"));
    d.column(QStringLiteral("BROJ GRLA"), F::UKGRLA, QStringLiteral("@n-14"));
    // Year and mark are captured as plain numbers, so the list stays on its show even when the
    // order form loads another one into the SMOTRAO buffer.
    const int year = show.GODINA;
    const int mark = show.OZNAKA;
    d.value(QStringLiteral("godina"), [year] { return year; });
    d.value(QStringLiteral("oznaka"), [mark] { return mark; });
    // Read from the member whenever the value is asked for, unlike the two above, so chooseOffice
    // only has to set m_office and refresh the list.
    d.value(QStringLiteral("sifraroo"), [this] { return m_office; });
    d.filter = QStringLiteral("SN:GODINA = godina AND SN:OZNAKA = oznaka AND MES:SH_SLUZBE = sifraroo");
    // These totals drive both the label and the numbering rule. With 12 orders of which 9 are
    // finished, UKVLAS is 12 and UKGOTOVO is 9, so 3 are still in work and numbering stays off.
    d.total(QStringLiteral("UKVLAS"), ui::ListTotal::Count);
    d.total(QStringLiteral("UKGOTOVO"), ui::ListTotal::Count).where = QStringLiteral("SN:ZAVRSEN <> 0");
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Sum, QStringLiteral("SN:UKGRLA"));
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, F::ZAVRSEN).toInt() != 0) {
            // A finished order keeps its grey text when selected, whereas the show list greys the
            // background of a selected row.
            c.text = kGrey;
            c.selectedText = kGrey;
        }
        return c;
    };
    d.action({.name = QStringLiteral("record"), .text = QStringLiteral("&OBRADA ZAPISNIKA SMOTRE"),
              .procedure = QStringLiteral("ObradaZapisnika"), .withCurrentRow = true});
    // Whether this button is enabled is decided in showTotals, and numberLines tests the same rule
    // again before it does anything.
    d.action({.name = QStringLiteral("number"), .text = QStringLiteral("KREIRAJ REDNE BROJEVE"),
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { numberLines(); },
              .inMenu = false, .withCurrentRow = true});
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  printShowOrders(*list.session(), list.window());
              },
              .withCurrentRow = true});
    d.action({.name = QStringLiteral("holdings"), .text = QStringLiteral("... UPIS HIDOVA"),
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { fillHoldings(); },
              .inMenu = false, .withCurrentRow = true, .visible = [this] { return m_holdingsShown; }});
    declaration = std::move(d);
}

// A new order belongs to the show.
void BrowseSmotreN::primeRecord()
{
    SMOTRAN &order = session()->record<SMOTRAN>();
    order.GODINA = session()->record<SMOTRAO>().GODINA;
    order.OZNAKA = session()->record<SMOTRAO>().OZNAKA;
}

int BrowseSmotreN::startup()
{
    // A code other than 0 from the base means the list may not start; it is passed on before any
    // widget is built.
    if (const int refused = ListWindow::startup())
        return refused;
    const SMOTRAO &show = session()->record<SMOTRAO>();
    auto *header = new QHBoxLayout;
    // Year 2024 with mark 1 reads "2024  1  " followed by the trimmed description.
    auto *caption = new QLabel(QString::number(show.GODINA).rightJustified(4, u'0') + QStringLiteral("  ")
                               + QString::number(show.OZNAKA) + QStringLiteral("  ") + show.OPIS.trimmed());
    caption->setObjectName(QStringLiteral("show"));
    header->addWidget(caption);
    m_offices = new QComboBox;
    m_offices->setObjectName(QStringLiteral("offices"));
    // Each entry carries its organisation number as item data, so the code never has to parse the
    // shown text. The blank first entry carries -1, the value m_office starts with.
    m_offices->addItem(QString(), -1);
    {
        // Organisation 7 is shown as "07  " and its name, with 7 as its data. If the table does
        // not open or the query fails, only the blank entry is offered.
        data::Statement st(*session(), QStringLiteral("SELECT SH_SLUZBE, NAZIV1 FROM {Sluzbe} ORDER BY SH_SLUZBE"));
        if (session()->access<Sluzbe>().open() && st.exec())
            while (st.next())
                m_offices->addItem(QString::number(st.value(0).toInt()).rightJustified(2, u'0') + QStringLiteral("  ")
                                       + st.value(1).toString().trimmed(),
                                   st.value(0).toInt());
    }
    header->addWidget(m_offices);
    header->addStretch();
    topArea()->insertLayout(0, header);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("totals"));
    bottomArea()->addWidget(m_totals);
    // Qt emits activated only when the user picks an entry. chooseOffice can therefore set the
    // index itself without being called a second time.
    connect(m_offices, &QComboBox::activated, this, [this](int index) {
        chooseOffice(m_offices->itemData(index).toInt());
        list()->table()->setFocus();
    });
    // Connected after the list's own: the numbering button follows the totals
    // once the platform has set it by the rows.
    connect(list(), &ui::RecordListView::totalsChanged, this, &BrowseSmotreN::showTotals);
    connect(list(), &ui::RecordListView::rowsReloaded, this, &BrowseSmotreN::showTotals);
    connect(list(), &ui::RecordListView::currentChanged, this, &BrowseSmotreN::showTotals);
    // Fills the label and sets the numbering button before the first of the signals above arrives.
    showTotals();
    return 0;
}

void BrowseSmotreN::afterOpen()
{
    ListWindow::afterOpen();
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), window());
    key->setObjectName(QStringLiteral("holdingsKey"));
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        const ui::ListRow *row = list()->current();
        // Without a current row, or on a finished order, the key does nothing. The null test has
        // to come first, because the row's values are read right after it.
        if (!row || list()->view().value(row->values, 0, SMOTRAN::F::ZAVRSEN).toInt() != 0)
            return;
        m_holdingsShown = true;
        updateButtons();
        // Has to follow updateButtons, which sets the buttons by the rows; showTotals then puts
        // the numbering button back under its own rule.
        showTotals();
    });
}

void BrowseSmotreN::chooseOffice(int office)
{
    m_office = office;
    // The chosen organisation stays in the buffer for the order form's check.
    Sluzbe &s = session()->record<Sluzbe>();
    // Blanked first, so that choosing no organisation leaves nothing of the previous one behind.
    // For a number from 0 up the key field is set and the record fetched.
    s = Sluzbe();
    if (office >= 0) {
        s.SH_SLUZBE = qint16(office);
        (void)session()->access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
    }
    // The drop-down exists only once startup has built it. A number it does not list gives index
    // -1 and leaves the selection alone, and a choice made in the drop-down itself already
    // matches.
    if (m_offices) {
        const int index = m_offices->findData(office);
        if (index >= 0 && index != m_offices->currentIndex())
            m_offices->setCurrentIndex(index);
    }
    // Comes after m_office is set, because the list's filter reads that member.
    list()->refresh();
}

// Decides from the list's totals and the Sluzbe and SMOTRAO buffers, without reading the database,
// so it is cheap enough to run on each change of the current row.
bool BrowseSmotreN::numberingAllowed() const
{
    if (m_office < 0 || !list())
        return false;
    const qint64 orders = list()->total(QStringLiteral("UKVLAS")).toLongLong();
    const qint64 finished = list()->total(QStringLiteral("UKGOTOVO")).toLongLong();
    const Sluzbe &s = session()->record<Sluzbe>();
    // Twelve orders with twelve finished pass, twelve with eleven do not, and an empty list fails
    // on the first test although 0 equals 0. The Sluzbe buffer must still hold the chosen
    // organisation, with GOTOVO at 0 and the same year as the show.
    return orders > 0 && orders == finished && s.SH_SLUZBE == m_office && s.GOTOVO == 0
           && s.GODINA == session()->record<SMOTRAO>().GODINA;
}

void BrowseSmotreN::showTotals()
{
    // The label is made in startup, so a call that comes earlier has nothing to fill.
    if (!m_totals)
        return;
    const qint64 orders = list()->total(QStringLiteral("UKVLAS")).toLongLong();
    const qint64 finished = list()->total(QStringLiteral("UKGOTOVO")).toLongLong();
    const core::Picture &n = core::Picture::cached(QStringLiteral("@n-14"));
    // The picture formats to a fixed width, so each number is trimmed before it goes into the
    // text. Orders in work are not a total of the list but the difference of two: 12 less 9 gives
    // 3.
    m_totals->setText(QStringLiteral("UKUPNO: %1   GOTOVO: %2   U OBRADI: %3   BROJ GRLA: %4")
                          .arg(n.format(orders).trimmed(), n.format(finished).trimmed(), n.format(orders - finished).trimmed(),
                               n.format(list()->total(QStringLiteral("UKGRLA")).toLongLong()).trimmed()));
    if (QPushButton *b = button(QStringLiteral("number")))
        b->setEnabled(numberingAllowed());
}

void BrowseSmotreN::numberLines()
{
    if (!numberingAllowed())
        return;
    const Sluzbe &office = session()->record<Sluzbe>();
    const SMOTRAO &show = session()->record<SMOTRAO>();
    // Organisation 7 gives the caption "ROO:07-" followed by its name.
    const QString caption = QStringLiteral("ROO:") + QString::number(m_office).rightJustified(2, u'0') + QStringLiteral("-")
                            + office.NAZIV1.trimmed();
    if (ui::MessageBox::show(QStringLiteral("Kreiraj redne brojeve za komisijski zapisnik?"), caption,
                             ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2, false, window())
        != 1)
        return;
    QMap<QString, int> starts;   // a main show numbers from 1
    if (show.OZNAKA > 0) {
        // The dialog is what sets the start numbers, so they are read only after it completes. Any
        // other response ends this window as cancelled, and nothing is numbered.
        if (callProcedure(QStringLiteral("OdrediPrviRB")) != ui::ResponseCode::Completed) {
            finish(ui::ResponseCode::Cancelled);
            return;
        }
        starts = supplementStartNumbers();
    }
    common::shows::ShowEngine engine(*session());
    common::shows::StepResult r;
    // When opening fails, the text is put together below from the code and words of the result.
    // When numbering fails, the message of the engine's own step is shown instead.
    r.result = engine.open();
    if (r.ok())
        r = engine.number({show.GODINA, show.OZNAKA}, m_office, starts);
    else
        r.message = QString::number(r.result.code()) + QStringLiteral("# ") + r.result.text();
    if (!r.ok())
        showFailure(r.message, window());
}

void BrowseSmotreN::fillHoldings()
{
    const SMOTRAN &order = session()->record<SMOTRAN>();
    const int answer = ui::MessageBox::show(QStringLiteral("Upis hidova u smotru?"), QStringLiteral("UPIS HID BROJEVA"),
                                            ui::MessageIcon::Question,
                                            QStringLiteral("ZA GRLA KOJA NEMAJU HID|ZA SVA GRLA|ODUSTANI"), 3, false, window());
    // Answers count from 1 in button order: 1 fills only lines without a holding, 2 fills all
    // lines of this order, and 3 leaves them as they are.
    if (answer == 1 || answer == 2)
        runHoldingFill(*session(), {{order.GODINA, order.OZNAKA}, order.SH_VLASNIKA, -1},
                       answer == 1 ? common::shows::HoldingLines::WithoutHolding : common::shows::HoldingLines::All, window());
    m_holdingsShown = false;
    updateButtons();
    showTotals();
}

// ---- UpdateSMOTRAN ----

bool orderFormMayOpen(const ui::ProcedureCall &call)
{
    // Viewing is let through before the lock is looked at, so the orders of a locked show can
    // still be read.
    if (!call.session || call.request == ui::RequestCode::View || call.request == ui::RequestCode::None)
        return true;
    data::Session &s = *call.session;
    SMOTRAO &show = s.record<SMOTRAO>();
    const SMOTRAN &order = s.record<SMOTRAN>();
    // An existing order names its show, which is fetched afresh so that the lock is the stored
    // one. A new order whose year is still 0 names none, so the show already in the buffer counts.
    if (call.request != ui::RequestCode::Insert || order.GODINA != 0) {
        show.GODINA = order.GODINA;
        show.OZNAKA = order.OZNAKA;
        (void)s.access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI);
    }
    if (show.ZAKLJUCANA == 0)
        return true;
    ui::MessageBox::show(QStringLiteral("Smotra je zakljucena!"), QString(), ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, true, call.caller);
    return false;
}

void UpdateSMOTRAN::declare()
{
    using F = SMOTRAN::Field;
    setTable<SMOTRAN>(QStringLiteral("Form SMOTRAN"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("GODINA:"), F::GODINA, QStringLiteral("@n04"));
    // Mark and date share one check, because a change to either can break the match between the
    // date and the show's year.
    entry(QStringLiteral("OZNAKA:"), F::OZNAKA, QStringLiteral("@n1")).onAccepted([this](ui::FormField &) { return checkYear(); });
    date(QStringLiteral("DATUM:"), F::DATUM, QStringLiteral("@D5")).onAccepted([this](ui::FormField &) { return checkYear(); });
    entry(QStringLiteral("VLASNIK:"), F::SH_VLASNIKA, QStringLiteral("@s4"))
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, QStringLiteral("IzborVlasnikaROO"))
        .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"))
        .onAccepted([this](ui::FormField &) { return checkOwner(); });
    entry(QStringLiteral("CLAN 1:"), F::CLAN1, QStringLiteral("@s29"));
    entry(QStringLiteral("CLAN 2:"), F::CLAN2, QStringLiteral("@s29"));
    checkBox(QStringLiteral("GOTOV"), F::ZAVRSEN);
    display(QString(), ui::fieldOf(SMOTRAO::F::OPIS), QStringLiteral("@s29"));
    auto *box = new QCheckBox(QStringLiteral("PREUZMI IZ MATIČNE EVIDENCIJE"));
    box->setObjectName(QStringLiteral("PREUZMIGRLA"));
    // The box belongs to no field of the record. save reads its tick through this pointer, while
    // m_takeOver is the form's handle for showing or hiding it.
    m_takeOverBox = box;
    m_takeOver = &addControl(box);
}

void UpdateSMOTRAN::onRefresh()
{
    data::Session &s = *session();
    const SMOTRAN &order = record<SMOTRAN>();
    SMOTRAO &show = s.record<SMOTRAO>();
    // The show is read again only when the order's year or mark differs from the buffered one,
    // which spares a read on most refreshes.
    if (show.GODINA != order.GODINA || show.OZNAKA != order.OZNAKA) {
        show.GODINA = order.GODINA;
        show.OZNAKA = order.OZNAKA;
        // If the show cannot be read, a blank record replaces it, so the form does not go on
        // showing the description of the one before.
        if (!s.access<SMOTRAO>().open() || !s.access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI))
            show = SMOTRAO();
    }
    VLASNICI &owner = s.record<VLASNICI>();
    MESTA &place = s.record<MESTA>();
    // The owner is used as his buffer stands and is not read here. His place is fetched by the
    // code copied from him; with no code or a failed read it is blanked, so checkOwner cannot
    // compare with a former owner's place.
    place.SH_MESTA = owner.SH_MESTA;
    if (owner.SH_MESTA.trimmed().isEmpty() || !s.access<MESTA>().open() || !s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI))
        place = MESTA();
    if (m_takeOver)
        m_takeOver->setVisible(formRequest() == ui::RequestCode::Insert);
}

bool UpdateSMOTRAN::checkYear()
{
    onRefresh();   // the show of the order's year and mark
    const SMOTRAN &order = record<SMOTRAN>();
    // An empty date passes, so the fields can be filled in either order. A date that is set must
    // give, through workingYear, the year of the show just loaded.
    if (order.DATUM == 0 || common::shows::workingYear(order.DATUM) == session()->record<SMOTRAO>().GODINA)
        return true;
    ui::MessageBox::show(QStringLiteral("Datum smotre nije u postavljenoj radnoj godini!"), QString(),
                         ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, window());
    return false;
}

bool UpdateSMOTRAN::checkOwner()
{
    if (record<SMOTRAN>().SH_VLASNIKA.trimmed().isEmpty())
        return true;
    // Loads the place of the owner just entered; without it the comparison would use the place of
    // the owner before him.
    onRefresh();
    // The right side is the organisation that chooseOffice left in the buffer. With 7 chosen, an
    // owner whose place belongs to 7 passes and one from 3 is refused.
    if (session()->record<MESTA>().SH_SLUZBE == session()->record<Sluzbe>().SH_SLUZBE)
        return true;
    ui::MessageBox::show(QStringLiteral("Vlasnik nije iz selektovane ROO!"), QString(), ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, true, window());
    return false;
}

// A new order with the take-over ticked stores its lines and itself in one
// transaction: a failed take-over stores neither.
bool UpdateSMOTRAN::save()
{
    auto *box = qobject_cast<QCheckBox *>(m_takeOverBox);
    if (formRequest() != ui::RequestCode::Insert || !box || !box->isChecked())
        return FormWindow::save();
    // A copy of the order as entered. The take-over runs before the order is stored, and the
    // buffer is set back from this copy before the form saves it.
    const SMOTRAN order = record<SMOTRAN>();
    common::shows::TakeOverScope scope = common::shows::TakeOverScope::AllAnimals;
    // Only a supplement, with a mark other than 0, asks for the scope. A main show takes all
    // animals, and so does a supplement answered with the second button.
    if (order.OZNAKA != 0
        && ui::MessageBox::show(QStringLiteral("Preuzmi samo grla koja nisu bila na smotri?"), QStringLiteral("DOPUNA SMOTRE"),
                                ui::MessageIcon::Question, QStringLiteral("Da|Ne (preuzmi sva grla)"), 1, false, window())
               == 1)
        scope = common::shows::TakeOverScope::NotShownThisYear;
    common::shows::ShowEngine engine(*session());
    common::shows::StepResult taken;
    taken.result = engine.open();
    bool written = false;
    const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        // The engine was opened ahead of the transaction; a failed open is returned here, so the
        // run fails before anything is stored.
        if (!taken.ok())
            return taken.result;
        taken = engine.takeOver(orderKey(order), order.DATUM, scope);
        if (!taken.ok())
            return taken.result;
        record<SMOTRAN>() = order;
        written = FormWindow::save();
        // The form's save tells only true or false. A refusal becomes an error without text, whose
        // sole use is to make the transaction fail and undo the lines taken over.
        return written ? data::Result() : data::Result(data::Error(data::BackEndError, QString()));
    });
    // Covers a failed open as well as a failed take-over. The step's own message is preferred;
    // without one, the code and words of the result are joined with "#A ".
    if (!taken.ok()) {
        showFailure(taken.message.isEmpty() ? QString::number(taken.result.code()) + QStringLiteral("#A ") + taken.result.text()
                                            : taken.message,
                    window());
        return false;
    }
    if (!r && written) {   // the commit failed after the row was written
        showFailure(QString::number(r.code()) + QStringLiteral("# ") + r.text(), window());
        return false;
    }
    // False here means that the form's own save refused the order, and this method adds no message
    // to that.
    return written;
}

} // namespace krave
