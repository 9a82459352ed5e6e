// The quarterly list of inseminations over the shared quarterly-list engine:
// Krave's day-number columns end in "VN" and its print numbers the rows itself.

#include "registerprocedures.h"
#include "reviewprints.h"
#include "reviewtables.h"

#include "families/cattle/reproductionreviews/quarterlylists.h"

namespace krave::registers {

namespace {

cattle::reviews::QuarterlyListProfile quarterlyListProfile()
{
    cattle::reviews::QuarterlyListProfile p;
    p.dayEnding = QStringLiteral("VN");
    p.organisationIdSetting = QStringLiteral("MaticniBrojOOO");
    p.identifierCaption = QStringLiteral("IDG");
    p.namedPdf = true;
    p.inseminationListTip = QStringLiteral("Browsing the EIOSEMEN_L file");
    p.tables = reviewTables();
    return p;
}

} // namespace

std::unique_ptr<report::ViewReport> inseminationListPrint(data::Session &s, bool central, const QString &printedCode)
{
    return cattle::reviews::quarterlyListPrint(s, quarterlyListProfile(), cattle::reviews::ListKind::Inseminations,
                                               central, printedCode);
}

void registerQuarterlyListProcedures(ui::ProcedureRegistry &r)
{
    cattle::reviews::registerQuarterlyLists(r, quarterlyListProfile());
}

} // namespace krave::registers
