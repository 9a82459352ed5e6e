// Koze's breeds, pens and holdings: the breeds and pens the small ruminants'
// programs keep alike (families/flock/codelists/flocklists.h), the owner's holdings
// with their form and the fill of missing identifiers (common/registry's
// holding windows), and every holding with its owner, its query and its print.

#include "holdings.h"
#include "registryprocedures.h"

#include "goatprofile.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/codelists/flocklists.h"
#include "families/flock/registry/flockprofile.h"
#include "common/registry/holdingslist.h"
#include "common/registry/holdingwindows.h"
#include "common/registry/listprintcolumns.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace koze {

namespace {

const common::HoldingTables &holdingTables()
{
    static const common::HoldingTables tables = [] {
        common::HoldingTables t;
        t.owners = &VLASNICI::def();
        t.ownerCode = VLASNICI::Field::SH_VLASNIKA;
        t.ownerHolding = VLASNICI::Field::HID1;
        t.ownerHoldingAddress = VLASNICI::Field::ADRESA_HID1;
        t.holdings = &HIDOVI::def();
        t.holdingOwner = HIDOVI::Field::SH_VLASNIKA;
        t.holdingId = HIDOVI::Field::HID;
        t.holdingAddress = HIDOVI::Field::HIDADRESA;
        t.holdingPlace = HIDOVI::Field::HIDMESTO;
        return t;
    }();
    return tables;
}

// The owner's code stands at the left of the owner's heading.
report::ColumnReport holdingsColumns()
{
    ui::AppState &state = ui::AppState::instance();
    return common::holdingsListPrint(
        holdingTables(),
        {.ownerBpg = VLASNICI::Field::BPG, .ownerName = VLASNICI::Field::IME, .ownerAddress = VLASNICI::Field::ADRESA,
         .places = &MESTA::def(), .placeName = MESTA::Field::NAZIV, .codeUnderOwnerHeading = false},
        state.setting(u"NAZIVFIRME"_s), state.setting(u"ADRESA"_s), state.setting(u"MESTO"_s), state.today(),
        state.clock().now().time());
}

// "SPISAK HID BROJEVA" in the order asked, over the query handed to it.
ui::ResponseCode printHoldings(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = call.handed.query;
    const std::optional<QString> order = reportui::chooseOrder(holdingsPrintOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    const std::unique_ptr<report::ViewReport> print = holdingsPrint(*call.session, *order, query);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// BrowseHIDBrojeva: every holding with its owner and the owner's place;
// typing narrows the list to the owner codes that contain it.
ui::ListDeclaration allHoldings()
{
    return common::holdingsList<HIDOVI, VLASNICI, MESTA>(
        {.farmNumberHeader = "BPG",
         .addressHeader = "ADRESA",
         .placePicture = "@s25",
         .holdingHeader = "HID",
         .locator = ui::LocatorKind::Contains,
         .locatorField = HIDOVI::Field::SH_VLASNIKA,
         .headerSorting = true,
         .queryFamily = "BrowseHIDBrojeva",
         .print = [](ui::ListWindow &list, const QString &query) {
             list.callProcedure(u"IspisSpiskaHidova"_s, {.query = query});
         }});
}

// The list of every holding with, under it, the highlighted row's holding
// identifier in an entry of its own, to be copied from; Enter there gives the
// list the focus back.
class AllHoldings : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override { d = allHoldings(); }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *row = new QHBoxLayout;
        auto *entry = new QLineEdit;
        entry->setObjectName(u"HID"_s);
        entry->setMaxLength(12);
        entry->setFixedWidth(entry->fontMetrics().horizontalAdvance(QString(13, u'W')));
        auto *label = new QLabel(u"HID:"_s);
        label->setBuddy(entry);
        row->addWidget(label);
        row->addWidget(entry);
        row->addStretch();
        bottomArea()->addLayout(row);
        const auto show = [this, entry] {
            const ui::ListRow *current = list()->current();
            entry->setText(current ? list()->view().value(current->values(), 0, HIDOVI::Field::HID).toString().trimmed()
                                   : QString());
        };
        connect(list(), &ui::RecordListView::currentChanged, entry, show);
        connect(list(), &ui::RecordListView::rowsReloaded, entry, show);
        connect(entry, &QLineEdit::returnPressed, this, [this] { list()->table()->setFocus(); });
        show();
        return 0;
    }
};

} // namespace

QStringList holdingsPrintOrders()
{
    return holdingsColumns().orderNames();
}

std::unique_ptr<report::ViewReport> holdingsPrint(data::Session &session, const QString &order, const QString &query)
{
    const report::ColumnReport columns = holdingsColumns();
    auto print = std::make_unique<report::ViewReport>(session, HIDOVI::def(), columns.definition());
    data::View &view = print->view();
    view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{HIDOVI::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, 1);
    columns.applyOrder(view, order);
    print->request().pendingFilter = query;
    return print;
}

void registerRegistryCodeLists(ui::ProcedureRegistry &registry)
{
    flock::registerFlockBreeds<Rase, RaseGOO>(registry);
    flock::registerFlockPens<BOKSOVI>(registry);
    // Typing in an owner's holdings narrows them to the identifiers holding the text.
    common::registerHoldingWindows<HIDOVI, VLASNICI>(registry, goatProfile(), holdingTables(), true,
                                                     ui::LocatorKind::Contains);
    registry.add(u"BrowseHIDBrojeva"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<AllHoldings>);
    registry.add(u"IspisSpiskaHidova"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printHoldings);
}

} // namespace koze
