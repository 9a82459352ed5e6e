#include "ovcefinance.h"

#include "ovce/frame/ovceprofile.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"

#include "common/finance/balanceletter.h"
#include "common/finance/balanceswindows.h"
#include "common/frame/ruminantsettings.h"
#include "common/letters/templatemerge.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

namespace ovce {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p;
        p.ledgerCard = true;
        p.qrSlip = false;
        p.animals.table = QString::fromLatin1(Ovce::def().label);
        p.animals.owner = QString::fromLatin1(Ovce::F::SH_VLASNIKA.def().column);
        p.animals.young = QString::fromLatin1(Ovce::F::SILJEZE.def().column);
        p.culledDay = QString::fromLatin1(Ovce::F::DATUMIZL.def().column);
        p.everyActiveOwnerCharged = true;
        p.adultWord = QStringLiteral("krava");
        p.youngWord = QStringLiteral("junica");
        p.purposeAdultWord = QStringLiteral("ovaca");
        p.purposeYoungWord = QStringLiteral("siljezadi");
        p.cardOwnerPicker = QStringLiteral("BrowseVLASNICI");
        p.periodDialog = QStringLiteral("OdDoDatuma");
        p.reportFailedLetters = true;
        p.invoiceWithSlipIsInvoice = true;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    common::FinanceOrganisation o;
    o.name = setting(common::ruminantSettings::kOrganisationName);
    o.address = setting("ADRESA");
    o.place = setting("MESTO");
    o.phones = setting("TELEFONI");
    o.taxNumber = setting(common::ruminantSettings::kPib);
    o.registrationNumber = setting(common::ruminantSettings::kRegistrationNumber);
    o.account = setting("TEKUCIRACUN");
    o.vatNumber = setting("EPPDV");
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

const common::TemplateMerge &letterMerge()
{
    static const common::TemplateMerge merge(common::MatchRule{.wholeWords = true, .caseSensitivity = Qt::CaseInsensitive});
    return merge;
}

void OvceFinance::nameWorkTable(data::Session &session)
{
    session.setName(names::FstanjaName, QString::fromLatin1(common::kBalancesTable));
}

bool OvceFinance::mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                              const QString &templateName, qint32 documentDate)
{
    return common::mergeOwnerBalanceLetter(session, financeProfile(), letterMerge(), queue, owner, templateName, documentDate);
}

} // namespace ovce
