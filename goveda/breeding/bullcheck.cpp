/*
 * Fits the shared cattle bull check to Goveda: the work table's rebuild, the window's options and
 * the rows listed are set here, the rest is the base class's. The filter and checkedRow both
 * compare UNETO with TREBA in an XXB row.
 */
#include "bullcheck.h"

#include "govedabulls.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/XXB.h"

#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace goveda {

void buildSessionBullCheck(data::Session &session, QWidget *parent)
{
    cattle::buildSessionBullCheck(session, govedaBulls(), cattle::CheckScope::All, parent);
}

BullCheckWindow::BullCheckWindow(const ui::ProcedureCall &call)
    : cattle::BullCheckWindow(call, {.tables = &govedaBulls,
                                             .locator = ui::LocatorKind::Contains,
                                             .organisationSetting = QString::fromLatin1(settings::kRegistrationNumber),
                                             .sendDefault = 2,
                                             .refreshWhenNotReplaced = true})
{
}

void BullCheckWindow::declare(ui::ListDeclaration &d)
{
    declareCheck(d, &goveda::buildSessionBullCheck);
    // The lambda reads m_showAll at each call. At 0 a row whose UNETO equals its TREBA drops out;
    // at 1 every row passes the filter.
    d.value(u"SVI"_s, [this] { return m_showAll ? 1 : 0; });
    d.filter = u"SVI = 1 OR XXB:UNETO <> XXB:TREBA"_s;
}

cattle::CheckedNumber BullCheckWindow::checkedRow() const
{
    const XXB &row = bullCheckRow(*session());
    return {row.UNETO.trimmed(), row.TREBA.trimmed(), row.KLJUC};
}

} // namespace goveda
