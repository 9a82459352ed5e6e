#pragma once
// The rules of a pig's litter as the litter forms apply them: the mating a
// farrowing follows, the two warnings (gestation, interval between litters),
// the piglets' tattoo ranges, the days to weaning and the register book. They
// read the matings, litters, owners and places of the session and write
// nothing.

#include <QtCore/QString>

namespace data { class Session; }

namespace svinje {

// The mating of a sow that a farrowing on `farrowing` follows: her first
// mating dated from 125 days before it, taken only when it lies at least 100
// days before it. `found` false: nothing is filled.
struct LitterMating
{
    bool found = false;
    qint32 day = 0;
    QString breeder;   // the boar's breeder code
    QString boar;      // the boar's tattoo
};
LitterMating litterMating(data::Session &session, const QString &owner, const QString &sow, qint32 farrowing);

// A gestation of `days` outside 110 to 120 days is told.
bool gestationWarned(int days);
inline const QString kGestationWarning = QStringLiteral("Nedozvoljen opseg izmedju prasenja i pripusta!");

// The farrowing date of the sow's most recent stored litter; 0 when she has none.
qint32 lastLitterDay(data::Session &session, const QString &owner, const QString &sow);
// Fewer than 140 days since the last litter (a sow without litters: never).
bool intervalWarned(qint32 farrowing, qint32 lastLitter);
inline const QString kIntervalWarning = QStringLiteral("Razmak izmedju prasenja je manji od 140 dana!");

// The males are numbered first from `firstMale`, the females follow in one run.
struct TattooRanges
{
    qint32 maleFrom = 0, maleTo = 0, femaleFrom = 0, femaleTo = 0;
};
TattooRanges tattooRanges(qint32 firstMale, int males, int females);

// The males and females of a litter are piglets born alive: more of them
// than were born alive is refused with this text (empty when they fit).
QString litterCountsRefusal(int bornAlive, int males, int females);
// A new litter names its sire.
inline const QString kNoBoarRefusal =
    QStringLiteral("Nerast nije unet. Unesite odgajivača i tetovir nerasta ili ga izaberite dugmetom pored tetovira.");

// A typed boar that is not found and not picked: where he was looked for
// and what to type (the sow's owner's males are looked in when no breeder
// is typed).
QString boarNotFoundRefusal(const QString &tattoo, const QString &breeder, const QString &sowOwner);

// The days from farrowing to weaning where none are typed; `typed` otherwise
// (and 0 for a weaning dated before the farrowing).
int daysToWeaning(int typed, qint32 farrowing, qint32 weaning);
// A litter is weaned on or after its farrowing: a weaning dated before it is
// refused with this text (empty when it fits or there is no weaning).
QString weaningRefusal(qint32 farrowing, qint32 weaning);
// A litter follows its matings: a mating (the first, or the second when
// `second`) dated on or after the farrowing is refused with this text
// (empty when it lies before it or there is no mating date).
QString matingRefusal(qint32 farrowing, qint32 mating, bool second);

// The register book of a litter of `owner`'s sow: the owner's code when he
// keeps registers of his own, else "RP" and the regional organisation of his
// place in two digits (an owner or place not found: organisation 0).
QString litterBook(data::Session &session, const QString &owner);

// The register year (1 October to 30 September, named by its end) of a day.
int litterYear(qint32 day);

} // namespace svinje
