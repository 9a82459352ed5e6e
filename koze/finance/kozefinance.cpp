#include "kozefinance.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"

#include "common/finance/balanceletter.h"
#include "common/finance/balanceswindows.h"
#include "families/flock/finance/flockfinance.h"
#include "common/letters/templatemerge.h"
#include "platform/data/session.h"

namespace koze {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = common::flockFinanceProfile(
            {.table = QString::fromLatin1(Ovce::def().label),
             .owner = QString::fromLatin1(Ovce::F::SH_VLASNIKA.def().column),
             .yearling = QString::fromLatin1(Ovce::F::SILJEZE.def().column),
             .culledDay = QString::fromLatin1(Ovce::F::DATUMIZL.def().column)});
        p.headlessSlipKeepsPrice = true;
        // The merge tells letter case apart: the help shows the markers as it takes them.
        p.letterMarkerSpellings = common::balanceMarkerSpellings();
        return p;
    }();
    return profile;
}

const common::TemplateMerge &letterMerge()
{
    static const common::TemplateMerge merge(common::MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive});
    return merge;
}

common::FinanceOrganisation KozeFinance::organisation()
{
    return common::settingsFinanceOrganisation();
}

void KozeFinance::nameWorkTable(data::Session &session)
{
    session.setName(names::FstanjaName, QString::fromLatin1(common::kBalancesTable));
}

bool KozeFinance::mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                              const QString &templateName, qint32 documentDate)
{
    return common::mergeOwnerBalanceLetter(session, financeProfile(), letterMerge(), queue, owner, templateName, documentDate);
}

} // namespace koze
