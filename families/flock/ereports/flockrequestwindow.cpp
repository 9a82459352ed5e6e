/*
 * Fills one window declaration from the program's period table, profile and send titles, and
 * registers it under the list's name. The table and the profile are held by address, so they must
 * live as long as the declaration is used, while the titles are copied.
 */
#include "flockrequestwindow.h"

#include "common/frame/ruminantsettings.h"
#include "families/flock/ereports/requestwindow.h"
#include "platform/ui/procedureregistry.h"

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

void registerFlockRequestWindow(ui::ProcedureRegistry &registry, const data::TableDef &periods, const RequestProfile &profile,
                                const KindTitles &titles)
{
    RequestWindowDeclaration d;
    d.periods = &periods;
    d.profile = &profile;
    d.form = QStringLiteral("UpdateZahtevOOO");
    // The periods and sends are the organisation's by its registration number (settings row 1).
    d.organisationIdSetting = QString::fromLatin1(ruminantSettings::kRegistrationNumber);
    const Qt::CaseSensitivity cases = profile.kindsCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The first pair whose kind matches gives the title. With cases ignored, "ab" finds a pair
    // listed as "AB"; with cases kept it gets the empty title.
    d.progressTitle = [titles, cases](const QString &kind) {
        for (const auto &[code, title] : titles)
            if (kind.compare(code, cases) == 0)
                return title;
        return QString();
    };
    registerRequestWindow(registry, QStringLiteral("BrowseEIZOOO"), d);
}

} // namespace flock::ereports
