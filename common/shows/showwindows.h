#pragma once
// The show windows over a program's tables: the shows (BrowseSmotreOznake,
// UpdateSMOTRAO), the orders of a show for one regional organisation
// (BrowseSmotreN) with their form (UpdateSMOTRAN, with the take-over of the
// owner's animals) and the owner picker of the organisation (IzborVlasnikaROO).
//
// The program names its tables and what differs in a traits class T:
//   using SMOTRAO, SMOTRAN, VLASNICI, MESTA, Sluzbe = <its records>;
//   static ShowProfile profile();
//   static void printOrders(data::Session &, QWidget *caller);      // "&ISPIS" of the orders
//   // "KREIRAJ REDNE BROJEVE" after the question was answered "Da"; the
//   // show is in the SMOTRAO buffer, the organisation in Sluzbe's.
//   static void number(ui::ListWindow &orders, int office);
//   static constexpr bool showDateColumn = true;   // optional: the shows' list shows the day last saved
//   static constexpr bool firstOfficeOnOpen = true;   // optional: the order list opens on the first organisation

#include "showengine.h"
#include "showownerpicker.h"
#include "showwindowparts.h"
#include "showyear.h"

#include "common/roles/rolemap.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"


class QComboBox;
class QShortcut;
class QLabel;

namespace common::shows {

namespace windowparts {

// The order's lines counted into the order row; -1 when they could not be,
// told to the user (the lines stay, the order keeps its former count).
int storeLineCount(data::Session &session, const ShowProfile &profile, const OrderKey &order, QWidget *parent);
QString lineCountFailureText(const data::Result &result);

// Ctrl+H of a list window, running `pressed` in `context`.
void onHoldingsKey(QWidget *window, QObject *context, const std::function<void()> &pressed);
// The order form's box "PREUZMI IZ MATIČNE EVIDENCIJE" and whether it is ticked.
QWidget *takeOverBox();
bool ticked(const QWidget *box);
// A row whose field `field` is set in grey text with a grey selection bar.
std::function<ui::RowColours(const ui::RecordListView &, const data::ViewRow &)> greyWhenSet(int field);

// "UPIS HIDOVA" of the show list: the holdings of the show's lines that have
// none, after the question.
void fillShowHoldings(data::Session &session, const ShowProfile &profile, const ShowKey &show, QWidget *parent);

// A new order saved with the owner's animals taken over (for a supplement,
// when asked, only those not at a show of the working year) in one
// transaction: a failed take-over stores neither and is told. `restore` puts the order back into
// the form's record before it is inserted; `counted` gets its lines' count once written. An order
// stored while the lost connection took its answer is found by its key (for the form to tell).
bool saveTakingOver(ui::FormWindow &form, const ShowProfile &profile, const OrderKey &order, qint32 day,
                    const std::function<void()> &restore, const std::function<void(int lines)> &counted);

// What the show's order list (OrderList) keeps apart from its tables: the drop-down of the
// regional organisations, the totals, the numbering button and the hidden holding fill.
class OrderListParts : public ui::ListWindow
{
public:
    explicit OrderListParts(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

    // The regional organisation chosen in the drop-down (-1: none).
    int office() const { return m_office; }
    void chooseOffice(int office);
    // Whether "KREIRAJ REDNE BROJEVE" may run now.
    bool numberingAllowed() const;
    // Under a query ("&UPIT" narrows the totals too) whether every order of
    // the show's (`year`, `mark`) chosen organisation is finished, the ones
    // the query hides as well; told when not, or when they cannot be read.
    bool allOrdersFinished(int year, int mark, const data::TableDef &orders, const data::TableDef &owners,
                           const data::TableDef &places);

protected:
    // The chosen organisation kept in the session's buffer of organisations.
    virtual void keepOffice(int office) = 0;
    // Whether the organisation's record in the buffer is `office`'s, open for the show's year.
    virtual bool officeOpen(int office) const = 0;
    // "KREIRAJ REDNE BROJEVE" and "... UPIS HIDOVA" of the highlighted order.
    virtual void numberLines() = 0;
    virtual void fillHoldings() = 0;

    // The show's (`year`, `mark`) orders of the chosen organisation and their totals.
    void filterAndTotals(ui::ListDeclaration &d, int year, int mark, const data::TableDef &orders, const data::TableDef &places);
    // The actions after the list's columns: the commission record, the
    // numbering, the print (`print`) and the hidden holding fill.
    void addActions(ui::ListDeclaration &d, void (*print)(data::Session &, QWidget *caller));

    // The show's caption and the organisations' drop-down above the list (read from the table
    // labelled `officesLabel`, opened as `officesOpen`; false, told, when they cannot be), the
    // totals below; `firstOffice` chooses the first organisation, else none stays in the buffer.
    bool addHead(int year, int mark, const QString &description, const data::Result &officesOpen,
                 const QString &officesLabel, bool firstOffice);
    // Ctrl+H shows "... UPIS HIDOVA" for an order whose `finished` is not set (any order: -1).
    void addHoldingsKey(int finished);
    // "... UPIS HIDOVA": the holdings of the order's lines, those without one or all, as asked.
    void fillOrderHoldings(const ShowProfile &profile, const HoldingScope &scope);
    // Whether the totals below the list end with the orders' animals ("BROJ GRLA:"); a program
    // whose list shows them in a column of its own counts the orders alone.
    void setAnimalsInTotals(bool shown) { m_animalsInTotals = shown; }

private:
    void showTotals();

    QComboBox *m_offices = nullptr;
    QLabel *m_totals = nullptr;
    int m_office = -1;
    bool m_holdingsShown = false;
    bool m_animalsInTotals = true;
};

} // namespace windowparts

// BrowseSmotreOznake: every show, locked ones grey; "OBRADA &SMOTRE" opens its
// orders, the hidden "UPIS HIDOVA" (Ctrl+H) fills the holdings of the show's lines.
template<class T>
class ShowList : public ui::ListWindow
{
public:
    explicit ShowList(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

protected:
    using SMOTRAO = typename T::SMOTRAO;

    void declare(ui::ListDeclaration &declaration) override
    {
        using F = typename SMOTRAO::F;
        ui::ListOf<SMOTRAO> d;
        d.title = QStringLiteral("SMOTRE");
        d.form = QStringLiteral("UpdateSMOTRAO");
        d.order(QStringLiteral("&1) GODINA"), SMOTRAO::Key::PO_OZNACI);
        d.column(QStringLiteral("GODINA"), F::GODINA, QStringLiteral("@n04"));
        d.column(QStringLiteral("OZNAKA"), F::OZNAKA, QStringLiteral("@n1"));
        if constexpr (requires { T::showDateColumn; })
            d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@d6."));
        d.column(QStringLiteral("OPIS"), F::OPIS, QStringLiteral("@s29"));
        d.rowColours = windowparts::greyWhenSet(F::ZAKLJUCANA);
        d.action({.name = QStringLiteral("process"), .text = QStringLiteral("OBRADA &SMOTRE"),
                  .procedure = QStringLiteral("BrowseSmotreN"), .withCurrentRow = true});
        d.action({.name = QStringLiteral("holdings"), .text = QStringLiteral("UPIS HIDOVA"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { fillHoldings(); },
                  .needsRows = true, .inMenu = false, .withCurrentRow = true,
                  .visible = [this] { return m_holdingsShown; }});
        declaration = std::move(d);
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        windowparts::onHoldingsKey(window(), this, [this] {
            m_holdingsShown = true;
            updateButtons();
        });
    }

private:
    void fillHoldings()
    {
        const SMOTRAO &show = session()->template record<SMOTRAO>();
        windowparts::fillShowHoldings(*session(), T::profile(), {show.GODINA, show.OZNAKA}, window());
        m_holdingsShown = false;
        updateButtons();
    }

    bool m_holdingsShown = false;
};

// UpdateSMOTRAO: the show's form; its date is the day it was last saved.
template<class T>
class ShowForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using SMOTRAO = typename T::SMOTRAO;

    void declare() override
    {
        using F = typename SMOTRAO::Field;
        setTable<SMOTRAO>(QStringLiteral("Form SMOTRAO"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("GODINA:"), F::GODINA, QStringLiteral("@n04"));
        entry(QStringLiteral("OZNAKA:"), F::OZNAKA, QStringLiteral("@n1"));
        entry(QStringLiteral("OPIS:"), F::OPIS, QStringLiteral("@s29"));
        checkBox(QStringLiteral("ZAKLJUČANA"), F::ZAKLJUCANA);
    }
    void primeRecord() override { record<SMOTRAO>().OZNAKA = 0; }
    void beforeSave() override { record<SMOTRAO>().DATUM = ui::AppState::instance().today(); }
};

} // namespace common::shows

#include "showorderwindows_p.h"

namespace common::shows {

// Registers BrowseSmotreOznake, UpdateSMOTRAO, BrowseSmotreN, UpdateSMOTRAN and
// IzborVlasnikaROO; the lists as the classes given (a program's own subclass
// of ShowList<T>, OrderList<T> and ShowForm<T>, or those).
template<class T, class Shows = ShowList<T>, class Orders = OrderList<T>, class Form = ShowForm<T>>
void registerShowWindows(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("BrowseSmotreOznake"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<Shows>);
    r.add(ui::FormWindow::procedure<Form>(QStringLiteral("UpdateSMOTRAO")));
    r.add(QStringLiteral("BrowseSmotreN"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<Orders>);
    r.add(QStringLiteral("UpdateSMOTRAN"), K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!OrderForm<T>::mayOpen(call))
            return ui::ResponseCode::Cancelled;
        return (new OrderForm<T>(call))->execute();
    });
    r.add(QStringLiteral("IzborVlasnikaROO"), K::ListWindow, S::CallersSession, &ownerPicker<T>);
}

} // namespace common::shows
