#include "showprofile.h"

namespace common::shows {

const BreedGroup *ShowProfile::groupOf(const QString &breed) const
{
    const QString b = breed.trimmed().toUpper();
    for (const BreedGroup &g : groups) {
        if (g.breeds.contains(b))
            return &g;
        for (const QString &p : g.prefixes)
            if (b.startsWith(p))
                return &g;
    }
    return nullptr;
}

ShowProfile cattleShowProfile()
{
    ShowProfile p;
    p.groups = {{QStringLiteral("HF"), {QStringLiteral("HF"), QStringLiteral("RHF")}, {}, true},
                {QStringLiteral("SIM"), {QStringLiteral("SIM")}},
                {QStringLiteral("BS"), {}, {QStringLiteral("B")}},
                {QStringLiteral("MEL"), {}, {QStringLiteral("M")}}};
    return p;
}

ShowProfile beefShowProfile()
{
    ShowProfile p;
    p.inseminations.clear();
    p.matings = QStringLiteral("PRIPUST");
    p.realBreed.clear();
    p.storedBreed.clear();
    p.herdKinds = true;
    p.damFromSecondId = true;
    p.breedAsEvaluated = true;
    p.entryNumberAsName = true;
    p.scoresKeepPermanent = true;
    return p;
}

} // namespace common::shows
