#pragma once
// The breeders list written as XML: per owner of the list's work table the
// identity and contact data, the organisations, the animals of the chosen
// breeds by category and age class (adult females, pregnant young females,
// young females by age, female calves, young males by age) and the way of
// keeping. The counts come from a few grouped statements over all owners.

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

namespace data {
class Session;
}

namespace common::breeders {

// The counts of one breed of one owner, in the order of the file's elements.
enum StockClass {
    Adult,           // cows
    Bulls,           // males not culled (0 unless the profile counts them)
    Pregnant,        // pregnant heifers (also in their age class)
    Young24,         // heifers 730 days and older
    Young12To24,     // heifers 365 to 729 days
    Young6To12,      // heifers 183 to 364 days
    FemaleCalves,    // female calves below 183 days
    Males12,         // young males 365 days and older
    Males6To12,      // young males 183 to 364 days
    MaleCalves,      // male calves below 183 days
    StockClassCount
};
using BreedCounts = std::array<int, StockClassCount>;
// Owner code -> central breed number -> counts.
using StockCounts = QHash<QString, QHash<int, BreedCounts>>;

// A breed written to the file: its elements' prefix and central breed number.
struct XmlBreed
{
    QString prefix;   // "hf"
    int number;       // 151
};

struct BreedersXmlProfile
{
    QString work = QStringLiteral("QSpisak");
    QString animals = QStringLiteral("GRLA");
    QString breeds = QStringLiteral("Rase");
    QString inseminations = QStringLiteral("Osemen");
    QString events = QStringLiteral("Promene");
    QString owners = QStringLiteral("VLASNICI");
    QString places = QStringLiteral("MESTA");
    QString offices = QStringLiteral("Sluzbe");
    QList<XmlBreed> written;
    QString root = QStringLiteral("odgajivaci");
    QString element = QStringLiteral("odgajivac");
    bool countBulls = false;        // the bulls' class counted (else written 0)
    // The owner's total: false, every class but the pregnant heifers (each
    // counted once); true, the plain sum of every count written.
    bool totalOfAll = false;
    // The way of keeping: false, the first housing element that matches takes
    // the total; true, every element whose words it holds does (`housingKeys`).
    bool housingByWords = false;
};

// The stock of every owner of the work table, aged at `reportDate`.
data::Result countStock(data::Session &session, const BreedersXmlProfile &profile, qint32 reportDate,
                        StockCounts &counts);

// The housing element a way of keeping goes to: 0 "slobodno_sa_ispustima" ...
// 5 "kombinovano", 6 "ostalo" (other or none); the first that matches.
int housingClass(const QString &keeping);

// Every housing element whose words the way of keeping holds (any letter
// case): bits 0 "slobodno_sa_ispustima" ... 5 "kombinovano", 6 "OSTAL".
unsigned housingKeys(const QString &keeping);

// "1,234" right-aligned in seven characters.
QString countText(qint64 count);

struct BreedersXmlRun
{
    QString organisation;      // the organisation's name
    qint32 from = 0;           // the period, in the comment
    qint32 to = 0;             // and the report date the animals are aged at
};

// The whole document's bytes, or an error when a count or a read failed.
data::Result breedersXml(data::Session &session, const BreedersXmlProfile &profile, const BreedersXmlRun &run,
                         QByteArray &bytes);

// The document written to `path` (its folder made when missing) through a
// temporary file renamed at the end: a failure leaves the old file as it was.
data::Result saveBreedersXml(data::Session &session, const BreedersXmlProfile &profile, const BreedersXmlRun &run,
                             const QString &path);

} // namespace common::breeders
