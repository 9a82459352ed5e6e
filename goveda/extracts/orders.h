#pragma once
// Goveda's extract orders over the engine's order windows (common/extracts/
// orderwindows.h): the orders carry a herd kind ("Tovne", "Autohtone",
// "Dojilje") that chooses the animals and the print member; the extracts and
// supplements of an order printed and, when the organisation may and the user
// confirms, sent with the order's code and counts in one transaction.

#include "orderprint.h"

#include <optional>

#include <QtCore/QSet>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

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

// The organisation as the e-extract names it (the settings' number, name and year).
common::extracts::ExtractOrganisation sendingOrganisation();

void registerOrders(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
