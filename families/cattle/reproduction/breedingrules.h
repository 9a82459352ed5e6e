#pragma once
// The breeding rules an insemination is checked against in the cattle
// programs: the bull against the animal's pedigree (kinship), the bull's
// breed against the animal's, and a heifer's age at insemination. Every rule
// only warns; none refuses. What differs between the programs is a profile:
//
//     cattle::CattleBreeding cows{.idLength = 14};        // Krave: breed as a code, ID of 14
//     cattle::CattleBreeding cattle{.idLength = 15, .breedAs = cattle::BreedForm::Name};
//
// The texts are the programs' own.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace cattle {

// How the animal register holds a breed: as its code ("SIM") or its name.
enum class BreedForm { Code, Name };

struct CattleBreeding
{
    int idLength = 0;                         // the identifiers' characters (the program's)
    BreedForm breedAs = BreedForm::Code;
};

// What the kinship rules compare: the bull used and the sires of the pedigree.
struct KinshipInput
{
    QString bull;             // the bull's herd-book number
    QString sire;             // the animal's sire
    QString damSire;          // the sire of the animal's dam, read from the dam's own row
    QString damSireOnRecord;  // the dam's sire as the animal's own row keeps it (MO_HB)
};

// The kinship warnings that apply, in the order they are shown: the animal's
// sire, the dam's sire, the dam's sire as kept on the animal. A blank bull
// matches nothing; texts compare without trailing blanks and case.
QStringList kinshipWarnings(const KinshipInput &input);

// How a program compares: Krave ignores letter case and names the third
// warning "(MO HB)"; Goveda counts letter case and names it "(MO_HB)".
struct KinshipRules
{
    Qt::CaseSensitivity letterCase = Qt::CaseInsensitive;
    QString damSireOnRecordText = QStringLiteral("Bik je isti kao kod babe ! (MO HB)");
};
QStringList kinshipWarnings(const KinshipInput &input, const KinshipRules &rules);

// The breed family a bull's breed text stands for: its first three
// characters "SIM" give SIM; "HF" (alone or before a blank) and "RHF" give HF;
// "BRA" gives BS; any other text stays, in capitals, without trailing blanks.
QString bullBreedFamily(const QString &bullBreed);

// "Bik nije iste rase!" when the animal's breed is not the bull's breed
// family; empty otherwise. With breeds kept by name, the animal's breed goes
// through the same mapping first.
QString bullBreedWarning(const CattleBreeding &profile, const QString &animalBreed, const QString &bullBreed);

// The warning for a heifer inseminated `ageDays` after her birth: younger
// than 12 months (13 for Simmental) or older than 24 months; empty for a cow
// and inside the ages.
QString heiferAgeWarning(bool heifer, const QString &breed, int ageDays);

// The text of a bull without a key in the central registry.
QString keylessBullText();

} // namespace cattle
