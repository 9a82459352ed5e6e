#pragma once
// The values a mating is printed and written with, computed from the sow's
// litters and matings and never stored: "K" for a sow and "N" for a gilt,
// the mating's place among the services of the sow's cycle, and the kind of
// service.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }

namespace svinje {

// How the sow's mark is told: the book prints also take a sow for one whose
// next litter carries a farrowing number above 1; the files only by a litter
// before the mating.
enum class SowMark { ByNextNumber, ByEarlierLitter };

struct MatingValues
{
    QString mark;     // "K" or "N"
    int place = 1;    // 1 to 5
    QString kind;     // the recorded kind, else "VO" for a boar of another breeder, else "PP"
};

struct MatingOfSow
{
    QString sowOwner = QString(), sow = QString(), boarBreeder = QString(), kind = QString();
    qint32 day = 0;
};

// Reads the values of one mating after another over one session. The cycle
// runs from the litter before the mating (else from `from`) to the first
// litter on or after it (else to `to`); its first five services are counted.
class MatingValuesReader
{
public:
    MatingValuesReader(data::Session &session, qint32 from, qint32 to, SowMark mark);
    ~MatingValuesReader();
    MatingValuesReader(const MatingValuesReader &) = delete;
    MatingValuesReader &operator=(const MatingValuesReader &) = delete;

    MatingValues of(const MatingOfSow &mating);
    // The engine's words of the first read that failed (its values then are
    // not the mating's); empty while every read went.
    QString failure() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace svinje
