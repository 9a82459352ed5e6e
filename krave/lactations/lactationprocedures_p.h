#pragma once
// The registration of each group of the lactations' procedures (not for other parts).

#include "platform/data/error.h"

#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace data { struct TableDef; }
namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerFactorTables(ui::ProcedureRegistry &registry);
void registerTestDayForm(ui::ProcedureRegistry &registry);
void registerTestDayLists(ui::ProcedureRegistry &registry);
void registerClosedBatches(ui::ProcedureRegistry &registry);
void registerInProgress(ui::ProcedureRegistry &registry);
void registerEntryOrders(ui::ProcedureRegistry &registry);

// Fills a review's work table in the "Executing query..." window of
// `procedure`; a failure is told by `failure` and the review opens empty.
void fillReview(const QString &procedure, QWidget *window, const std::function<data::Result()> &fill,
                const std::function<QString(const data::Result &)> &failure);
// Adds every field of `table` not named in `columns` with the value 0.
void zeroOtherColumns(const data::TableDef &table, QStringList &columns, QStringList &values);
void registerClosedLists(ui::ProcedureRegistry &registry);
void registerClosedForms(ui::ProcedureRegistry &registry);
void registerClosedPrints(ui::ProcedureRegistry &registry);
void registerMilkYield(ui::ProcedureRegistry &registry);
void registerBreeders(ui::ProcedureRegistry &registry);
void registerTextExport(ui::ProcedureRegistry &registry);
void registerProductionSheet(ui::ProcedureRegistry &registry);
void registerSheetPdfRun(ui::ProcedureRegistry &registry);
void registerRecordCard(ui::ProcedureRegistry &registry);
void registerReviewParameters(ui::ProcedureRegistry &registry);

} // namespace krave::Internal
