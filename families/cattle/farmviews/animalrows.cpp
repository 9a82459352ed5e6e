/*
 * Picks a row's colour and words the dam's mark from plain values, without touching view or form.
 */
#include "animalrows.h"

namespace cattle {

std::optional<quint32> ownerAnimalColour(qint32 today, const OwnerAnimalFacts &a)
{
    if (a.status.trimmed() == QLatin1String("I"))
        return OwnerAnimalColours::culled;
    // Must precede the plain heifer test: 731 days gives teal, exactly 730 still blue.
    if (a.heifer && today - a.birth > 730)
        return OwnerAnimalColours::heiferPastTwoYears;
    if (a.heifer)
        return OwnerAnimalColours::heifer;
    if (a.linearDate == 0 && a.parity == 1)
        return OwnerAnimalColours::unscoredFirstCalver;
    if (a.lastClosedLactation == a.parity)
        return OwnerAnimalColours::dry;
    return std::nullopt;
}

QString damMark(const QString &herdBook, const QString &registerNumber)
{
    const QString hb = herdBook.trimmed();
    const QString mark = hb.isEmpty() ? QStringLiteral("RB:") + registerNumber.trimmed() : QStringLiteral("HB:") + hb;
    // The limit counts the prefix, leaving ten characters for the number.
    return mark.left(13);
}

} // namespace cattle
