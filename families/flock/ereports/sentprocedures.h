#pragma once
// The print and summary procedures a view of the rows sent starts by name:
// each takes the view's period, office and breed (viewChoiceOf) and the
// print its query, both handed with the call, asks its order where it has
// one and runs the report on the caller's session.

#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

#include <functional>

namespace data {
struct TableDef;
}

namespace flock::ereports {

struct BreedSummary;
struct OwnerSummary;
struct SentPrintTexts;

using PrintTextsSource = std::function<SentPrintTexts()>;

ui::ResponseCode runProductivityPrint(const ui::ProcedureCall &call, const data::TableDef &table, const PrintTextsSource &texts);
ui::ResponseCode runRegisterPrint(const ui::ProcedureCall &call, const data::TableDef &table, const PrintTextsSource &texts);
ui::ResponseCode runCulledPrint(const ui::ProcedureCall &call, const data::TableDef &table, const PrintTextsSource &texts);

// The summary filled, printed under the organisation's name (its setting "NAZIVFIRME") and dropped;
// a statement that failed is told first.
ui::ResponseCode runOwnerSummary(const ui::ProcedureCall &call, const OwnerSummary &summary);
ui::ResponseCode runBreedSummary(const ui::ProcedureCall &call, const BreedSummary &summary);

} // namespace flock::ereports
