/*
 * Plain functions over text and numbers that keep no state: an empty string or list means there is
 * nothing to warn about, so callers test for emptiness. The kinship check without rules goes
 * through the one with default rules, and the breed check rests on the same breed mapping that is
 * offered on its own.
 */
#include "families/cattle/reproduction/breedingrules.h"

#include "platform/core/clippedtext.h"

namespace cattle {

namespace {

bool sameCode(const QString &a, const QString &b, Qt::CaseSensitivity letterCase)
{
    return core::clipped(a).compare(core::clipped(b), letterCase) == 0;
}

} // namespace

QStringList kinshipWarnings(const KinshipInput &input)
{
    return kinshipWarnings(input, KinshipRules());
}

QStringList kinshipWarnings(const KinshipInput &input, const KinshipRules &rules)
{
    QStringList out;
    const QString bull = core::clipped(input.bull);
    // This early return also keeps a blank bull from matching a blank sire in the comparisons
    // below.
    if (bull.isEmpty())
        return out;
    if (sameCode(bull, input.sire, rules.letterCase))
        out << QStringLiteral("Bik je isti kao kod majke !");
    if (sameCode(bull, input.damSire, rules.letterCase))
        out << QStringLiteral("Bik je isti kao kod babe !");
    if (!core::clipped(input.damSireOnRecord).isEmpty() && sameCode(bull, input.damSireOnRecord, rules.letterCase))
        out << rules.damSireOnRecordText;
    return out;
}

QString bullBreedFamily(const QString &bullBreed)
{
    const QString b = core::clipped(bullBreed.toUpper());
    const QString first3 = b.left(3);
    if (first3 == QLatin1String("SIM"))
        return QStringLiteral("SIM");
    // `HF 75` is cut to `HF ` and matches, while `HFX` does not and stays as it is.
    if (first3 == QLatin1String("RHF") || b == QLatin1String("HF") || first3 == QLatin1String("HF "))
        return QStringLiteral("HF");
    if (first3 == QLatin1String("BRA"))
        return QStringLiteral("BS");
    return b;
}

QString bullBreedWarning(const CattleBreeding &profile, const QString &animalBreed, const QString &bullBreed)
{
    // A breed kept as a code is compared as stored, so its letter case counts against the capitals
    // of the bull's family.
    const QString animal = profile.breedAs == BreedForm::Name ? bullBreedFamily(animalBreed) : core::clipped(animalBreed);
    if (animal != bullBreedFamily(bullBreed))
        return QStringLiteral("Bik nije iste rase!");
    return {};
}

QString heiferAgeWarning(bool heifer, const QString &breed, int ageDays)
{
    if (!heifer)
        return {};
    const bool simmental = core::clipped(breed) == QLatin1String("SIM");
    // The limit day itself passes: a Simmental heifer draws the warning at 395 days and not at
    // 396.
    if (ageDays < (simmental ? 396 : 366))
        return simmental ? QStringLiteral("Junica je mladja od 13 meseci !") : QStringLiteral("Junica je mladja od 12 meseci !");
    // 730 days still pass, 731 do not.
    if (ageDays > 730)
        return QStringLiteral("Junica je starija od 24 meseca !");
    return {};
}

QString keylessBullText()
{
    return QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!");
}

} // namespace cattle
