/*
 * Stateless helpers that reduce a setting or variant to trimmed text and fill in a caller's page
 * setup.
 */
#include "printparts.h"

#include "platform/report/pagesetup.h"
#include "platform/ui/appstate.h"

namespace goveda::printparts {

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

void commissionSheet(report::PageSetup &page)
{
    page.size = QPageSize::A4;
    page.orientation = QPageLayout::Landscape;
    // Left, top, right, bottom: 297 - 6 - 16 leaves the 275 mm bands; 210 - 16 = 194 is the
    // footer's end.
    page.margins = QMarginsF(6, 6, 16, 16);
}

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

} // namespace goveda::printparts
