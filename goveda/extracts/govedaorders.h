#pragma once
// Goveda's extract orders over the engine's order windows (common/extracts/
// orderwindows.h): the orders carry a herd kind ("Tovne", "Autohtone",
// "Dojilje") that chooses the animals and the print member; the extracts and
// supplements of an order printed and, when the organisation may and the user
// confirms, sent with the order's code and counts in one transaction.

#include "esend.h"
#include "orderprint.h"

#include "common/extracts/orders.h"
#include "families/cattle/extracts/extractlists.h"
#include "platform/ui/messagebox.h"

#include <optional>

#include <QtCore/QSet>

class QWidget;
namespace data { class Session; class FilterExpression; class View; }
namespace ui { class ProcedureRegistry; class ListWindow; class ListDeclaration; struct FieldOption; }
namespace goveda { struct IZVNAL; struct IZVSTAV; struct VLASNICI; struct GRLA; struct MESTA; struct Sluzbe; struct Trezor;
                   struct Asist; struct AINC; struct EIIZVODKRAVE; }

namespace goveda::extracts {

// Goveda's orders over the engine's windows (common/extracts/orderwindows.h): a herd kind
// per order, a line counts the animals of active owners, "OBRIŠI SVE" asks first; the
// first-calvers' supplement takes the marked males too.
struct GovedaOrders
    : cattle::ExtractOrderLists<IZVNAL, IZVSTAV, VLASNICI, GRLA, MESTA, Sluzbe, Trezor, Asist, AINC, EIIZVODKRAVE>
{
    static constexpr bool herdKinds = true;
    static constexpr bool activeOwnerCounts = true;
    static constexpr bool askBeforeClear = true;
    // "Taj redni broj već postoji!" stands alone, with no icon.
    static constexpr ui::MessageIcon takenNumberIcon = ui::MessageIcon::None;
    // The list of orders draws every order in the list's colours, with no legend.
    static constexpr bool certifiedInRed = false;
    static constexpr common::extracts::OrderKind firstCalvers = common::extracts::OrderKind::FirstCalversOrMarkedMales;
    static constexpr const char16_t *subsidy = u"PostavkePodsticaj";
    static QString organisationId();
    static const common::extracts::ExtractProfile &profile();
    // "Tovne" the procedure itself, "Autohtone" its "A" member, "Dojilje" its "D" member.
    static QString member(const IZVNAL &order, const QString &procedure);
    static void printOrder(ui::ListWindow &w, const data::FilterExpression &query, common::extracts::OrderKind kind);
    static QList<ui::FieldOption> herdKindOptions();
    // The family's animal lists, the identifiers typed whole in their query.
    static void extendAnimalList(ui::ListDeclaration &d, int owner, int place);
};

// An order's print computed: its lines (the order's animals of the member's kind and the
// order's herd kind, narrowed to `only`), sent when `send`, and its pages carrying the
// code sent (or "NEUSPELO SLANJE eIZVODA" when the send failed, nothing when none).
struct OrderRun
{
    QList<common::extracts::ExtractLine> lines;
    bool asked = false;
    common::extracts::ExtractSendOutcome sent;
    QString error;
    std::unique_ptr<ExtractPages> pages;
};
OrderRun runOrder(data::Session &session, const ExtractMember &member, const std::optional<QSet<QString>> &only, bool send);

void registerOrders(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
