#pragma once
// Krave's profile of the breeding reviews (families/cattle/breeding/breedingreviews.h)
// and its prints and the due list's declaration, for the windows, the tests
// and the benchmark.

#include "families/cattle/breeding/breedingreviews.h"

#include <functional>
#include <memory>

namespace krave::breeding {

// Krave's reviews: 280 days of gestation on the lists and the prints, the
// lactation test of the cows due to dry off, the bull cut to 15 characters,
// the assistant among the service periods' query fields.
cattle::breeding::BreedingReviews reviews();

// Krave's tables as the due lists name them: the inseminations Osemen, GRLA
// keyed on IDG with its lactation test, VLASNICI, MESTA.
cattle::breeding::DueTables dueTables();

// Krave's tables as the service periods name them: GRLA keyed on IDG, the
// calvings Promene, the inseminations Osemen, the work table SPERIOD.
cattle::breeding::ServicePeriodTables servicePeriodTables();

cattle::breeding::DueWindows dueWindows();

// "SPISAK GRLA PRED TELENJE" (rule A of the period) or "SPISAK GRLA PRED
// ZASUŠENJE" (rule C), read in the order named "PO ID", "PO DATUMU" or "PO MESTU".
std::unique_ptr<report::ViewReport> duePrint(data::Session &session, cattle::breeding::DueRule rule,
                                             const QString &order);
QStringList dueOrders();

// The list of the cows due to calve (`calving`) or to dry off; `order` tells
// the list's tab.
ui::ListDeclaration dueListDeclaration(bool calving, const std::function<int()> &order);

// The service-period print over the session's work table.
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &session, cattle::breeding::Pregnancy which);

} // namespace krave::breeding
