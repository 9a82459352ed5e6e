#include "ownercontract.h"

namespace common {

QString untrailedText(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

const TemplateMerge &contractMerge()
{
    static const TemplateMerge merge(MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true});
    return merge;
}

} // namespace common
