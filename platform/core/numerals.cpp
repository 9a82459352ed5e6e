/*
 * Picks a noun's form from the last two digits of a count; the wrappers supply the three forms.
 */
#include "platform/core/numerals.h"

namespace core {

QString countNoun(qint64 number, QStringView one, QStringView few, QStringView many)
{
    // The remainder is taken before negating, so the smallest qint64 cannot overflow; -111 gives
    // 11, hence `many`.
    const qint64 n = number < 0 ? -(number % 100) : number % 100;
    const qint64 last = n % 10;
    if (last == 1 && n != 11)
        return one.toString();
    if (last >= 2 && last <= 4 && (n < 12 || n > 14))
        return few.toString();
    return many.toString();
}

QString charactersNoun(qint64 number)
{
    return countNoun(number, u"znak", u"znaka", u"znakova");
}

QString decimalsNoun(qint64 number)
{
    return countNoun(number, u"decimala", u"decimale", u"decimala");
}

} // namespace core
