#include "animalrows.h"

namespace cattle {

std::optional<quint32> ownerAnimalColour(qint32 today, const OwnerAnimalFacts &a)
{
    if (a.status.trimmed() == QLatin1String("I"))
        return 0xC0C0C0;
    if (a.heifer && today - a.birth > 730)
        return 0x008080;
    if (a.heifer)
        return 0x0000FF;
    if (a.linearDate == 0 && a.parity == 1)
        return 0xFF0000;
    if (a.lastClosedLactation == a.parity)
        return 0x008000;
    return std::nullopt;
}

QString damMark(const QString &herdBook, const QString &registerNumber)
{
    const QString hb = herdBook.trimmed();
    const QString mark = hb.isEmpty() ? QStringLiteral("RB:") + registerNumber.trimmed() : QStringLiteral("HB:") + hb;
    return mark.left(13);
}

} // namespace cattle
