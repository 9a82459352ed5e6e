// PomocNaDaljinu: the shell's remote help (common/frame/remotehelp.h).
// DozvoliUvid: whether the regional and the main organisation may look into
// the organisation's registration certificates (its row of the central list
// of organisations); UkloniOznakuDopune: the supplement mark cleared from
// every animal that is not culled.

#include "smallprocedures.h"
#include "krave/frame/kraveprofile.h"
#include "krave/herdbook/kraveextractprofile.h"

#include "common/extracts/markbatch.h"
#include "common/frame/remotehelp.h"
#include "common/frame/viewpermission.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

common::ViewSwitch accessSwitch()
{
    return common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_PREGLED>();
}

QString accessOrganisationId()
{
    return ui::AppState::instance().setting(QString::fromLatin1(settings::kRegistrationNumber));
}

} // namespace

std::optional<bool> certificateAccess(data::Session &s)
{
    return accessSwitch().read(s, accessOrganisationId());
}

QString setCertificateAccess(data::Session &s, bool allowed, bool *stored)
{
    // Allowed access is stored as 1: whatever is not 0 reads as allowed.
    return common::storeViewPermission(s, accessSwitch(), accessOrganisationId(), allowed, stored);
}

data::Result clearSupplementMarks(data::Session &s)
{
    return common::extracts::clearExtractMarks(s, herdbook::extractProfile(), common::extracts::ExtractMark::Supplement);
}

namespace {

// Refused, no animal's mark is cleared, and the user is told what to do.
ui::ResponseCode clearSupplementMarksProcedure(const ui::ProcedureCall &call)
{
    return common::extracts::runMarkBatch(call, {.profile = &herdbook::extractProfile(),
                                                 .mark = common::extracts::ExtractMark::Supplement,
                                                 .question = u"Ukloni oznaku dopuna izvoda za sva grla?"_s,
                                                 .caption = u"DOPUNA IZVODA"_s,
                                                 .icon = ui::MessageIcon::Question});
}

} // namespace

void registerSmallProcedures(ui::ProcedureRegistry &registry)
{
    common::registerViewPermission(registry, accessSwitch(), QString::fromLatin1(settings::kRegistrationNumber), u"DOZVOLIU"_s);
    common::registerRemoteHelp(registry);
    registry.add(u"UkloniOznakuDopune"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &clearSupplementMarksProcedure, ui::DataUse::Writes);
}

} // namespace krave::extracts
