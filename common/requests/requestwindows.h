#pragma once
// The windows of a herd-book request, over a program's tables: the request
// list BrowseZahtevHB with the send, the status check and the take-over; the
// request form UpdateZAHTEVHB with the automatic fill; the owners on a request
// (BrowseZahtevHBV, UpdateZAHTEVHBV, SelectVlasniciROO); the lines (BrowseHBSV,
// BrowseHBS, UpdateZAHTEVHBS) with the animal picker SelectGrlaVlasnik; the
// central rows of the sent request VidiZahtevHBGOO; and the prints' procedures.
//
// The program names its tables and hooks in a traits class T:
//   using ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, VLASNICI, MESTA, Rase, Sluzbe = <its records>;
//   static RequestProfile profile(const data::Dialect &);   // the animal register and the roles
//   static RequestWindowFields windowFields();              // the program's columns, by name
//   static void print(data::Session &, RequestPrint, const data::FilterExpression &, QWidget *caller);
//   static constexpr OwnersTool ownersTool;   // the owners' list's hidden tool under Ctrl+H
//   static constexpr const char *holdings;    // the holdings' table label (OwnersTool::FillHoldings)
//   static constexpr const char *breedPicture = "@s19";   // optional: a breed that is its name ("@s3" else)
//
// The windows themselves are compiled once (requestwindows.cpp) over the
// tables' declarations and the request's column names; registerRequestWindows<T>
// only hands them the program's tables and hooks.

#include "centralexchange.h"
#include "holdingsfill.h"
#include "requestwindowfields.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace common::requests {

// What a request print prints.
enum class RequestPrint {
    Request,   // the request's lines with its code
    AllLines,  // every line of the request (the list's query)
    OneOwner,  // the lines of the current owner
    ByOwner,   // the owners of the request
    Central,   // the central rows of the request's code
};

// The owners' list's hidden tool under Ctrl+H.
enum class OwnersTool {
    RefreshLines,   // "UPIS PODATAKA": the lines taken again from the animal register
    FillHoldings,   // "UPIS &HIDova": the holding of the lines that have none
};

namespace windowparts {

QColor green();
QColor grey();
QColor red();
using core::clipped;
// A value of the current row of a list (invalid without one).
QVariant currentValue(const ui::ListWindow &w, int table, int field);
// The organisation's registration number, from the setting the program's
// profile names (`registrationSetting`).
QString organisationId();
// "ZAHTEV BROJ: n   DATUM: d   description" above a list of a request's owners or lines,
// the number and the date in the pictures given (an empty number picture: the bare number).
QLabel *requestCaption(qint32 number, qint32 date, const QString &description,
                       const QString &numberPicture = {}, const QString &datePicture = QStringLiteral("@d6."));
// The field of `table` named `name`; -1 for an empty name or one the table lacks.
int fieldNamed(const data::TableDef &table, const QString &name);
// A field as the filter language names it ("RQS:BROJ").
QString filterName(const data::TableDef &table, const QString &name);
// The columns whose fields `table` (the view's table `at`) has, and the tabs whose keys it has.
void addColumns(ui::ListDeclaration &d, const data::TableDef &table, const QList<WindowColumn> &columns, int at = 0);
void addOrders(ui::ListDeclaration &d, const data::TableDef &table, const QList<WindowOrder> &orders);

// Runs `work` under the small window "Executing query..." (or `title`) that
// tells the work under way and the time it began; answers what the work answered.
template<class Work>
auto underProgress(const QString &procedure, QWidget *parent, Work &&work, const QString &title = QString())
{
    using namespace Qt::StringLiterals;
    decltype(work()) out{};
    const QString began = ui::AppState::instance().clock().now().time().toString(u"HH:mm:ss"_s);
    ui::ProcessDeclaration process{.procedure = procedure, .title = title, .look = ui::ProcessWindow::Look::ExecutingQuery,
                                   .text = u"Obrada u toku... "_s + began, .cancellable = false,
                                   .doneText = QString()};
    ui::runProcess(process, [&](ui::ProcessRun &) {
        out = work();
        return data::Result();
    }, parent);
    return out;
}

// A list of a request's lines with its caption above and its count below.
class LinesWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    int startup() override;
    virtual QLabel *caption() = 0;
    virtual void showCount();

    QLabel *m_count = nullptr;
};

} // namespace windowparts

// The program's tables and hooks the request windows work over: the records'
// declarations (the request, its owner rows and lines, the central rows, the
// owners, places, breeds and offices), the profile, the columns by name and
// the prints.
struct RequestWindowTables
{
    const data::TableDef *head = nullptr;
    const data::TableDef *owners = nullptr;
    const data::TableDef *lines = nullptr;
    const data::TableDef *central = nullptr;
    const data::TableDef *ownerCodes = nullptr;
    const data::TableDef *places = nullptr;
    const data::TableDef *breeds = nullptr;
    const data::TableDef *offices = nullptr;
    std::function<RequestProfile(const data::Dialect &)> profile;
    RequestWindowFields fields;
    std::function<void(data::Session &, RequestPrint, const data::FilterExpression &, QWidget *)> print;
    OwnersTool ownersTool = OwnersTool::RefreshLines;
    QString holdings;                  // the holdings' table label (OwnersTool::FillHoldings)
    QString breedPicture = QStringLiteral("@s3");   // the request's breed as the form takes it
    // The icon of the windows' questions (send, take-over, removal from other requests,
    // the owners' and lines' deletions, the refresh and the holdings' fill).
    ui::MessageIcon questionIcon = ui::MessageIcon::Question;
};

// Registers the windows and the prints' procedures of the program's requests.
void registerRequestWindows(ui::ProcedureRegistry &registry, RequestWindowTables tables);

// Registers the windows and the prints' procedures of the program's requests.
template<class T>
void registerRequestWindows(ui::ProcedureRegistry &registry)
{
    RequestWindowTables t;
    t.head = &T::ZAHTEVHB::def();
    t.owners = &T::ZAHTEVHBV::def();
    t.lines = &T::ZAHTEVHBS::def();
    t.central = &T::HBBROJ::def();
    t.ownerCodes = &T::VLASNICI::def();
    t.places = &T::MESTA::def();
    t.breeds = &T::Rase::def();
    t.offices = &T::Sluzbe::def();
    t.profile = [](const data::Dialect &dialect) { return T::profile(dialect); };
    t.fields = T::windowFields();
    t.print = [](data::Session &s, RequestPrint kind, const data::FilterExpression &q, QWidget *caller) {
        T::print(s, kind, q, caller);
    };
    t.ownersTool = T::ownersTool;
    if constexpr (requires { T::holdings; })
        t.holdings = QString::fromLatin1(T::holdings);
    if constexpr (requires { T::breedPicture; })
        t.breedPicture = QString::fromLatin1(T::breedPicture);
    if constexpr (requires { T::questionIcon; })
        t.questionIcon = T::questionIcon;
    registerRequestWindows(registry, std::move(t));
}

} // namespace common::requests
