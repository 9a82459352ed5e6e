#include "ovcefinance.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"

#include "common/finance/balanceletter.h"
#include "common/finance/balanceswindows.h"
#include "families/flock/finance/flockfinance.h"
#include "common/letters/templatemerge.h"
#include "platform/data/session.h"

namespace ovce {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = common::flockFinanceProfile(
        {.table = QString::fromLatin1(Ovce::def().label),
         .owner = QString::fromLatin1(Ovce::F::SH_VLASNIKA.def().column),
         .yearling = QString::fromLatin1(Ovce::F::SILJEZE.def().column),
         .culledDay = QString::fromLatin1(Ovce::F::DATUMIZL.def().column)});
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    return common::settingsFinanceOrganisation();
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
