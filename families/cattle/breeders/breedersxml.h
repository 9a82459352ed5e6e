#pragma once
// The breeders list written as XML: per owner of the list's work table the
// identity and contact data, the organisations, the animals of the chosen
// breeds by category and age class (adult females, males, pregnant young
// females, young females by age, the born young by sex and age) and the way of
// keeping. The counts come from a few grouped statements over all owners.

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>

namespace data {
class Session;
}

namespace cattle::breeders {

// The counts of one breed of one owner, in the order of the file's elements.
// The ages are the profile's three limits (`ageDays`, youngest first), in
// days at the report date; the limits compare strictly as the main
// organisation counts, so an animal exactly at the second or third limit (a
// male exactly at the first) is in no age class.
enum StockClass {
    Adult,           // adult females
    Bulls,           // males not culled (0 unless the profile counts them)
    Pregnant,        // pregnant young females (also in their age class)
    Young24,         // young females older than the third age
    Young12To24,     // young females older than the second age, younger than the third
    Young6To12,      // young females of the first age or older, younger than the second
    FemaleCalves,    // females younger than the first age
    Males12,         // young males older than the second age
    Males6To12,      // young males older than the first age, younger than the second
    MaleCalves,      // males younger than the first age
    StockClassCount
};
using BreedCounts = std::array<int, StockClassCount>;
// Owner code -> central breed number -> counts.
using StockCounts = QHash<QString, QHash<int, BreedCounts>>;

// A breed written to the file: its elements' prefix and central breed number.
struct XmlBreed
{
    QString prefix;
    int number;
};

// The tables (dictionary labels) and the columns of each role the file is
// read from, the program's values, and the names of its stock elements.
struct BreedersXmlProfile
{
    QString work;                    // the breeders list's work table
    QString workOwner;               // its owner column
    struct Animals
    {
        QString table, identifier, owner, breed, status, birthDay, sex;
        QString young;               // 1: a young female, 0 or empty: adult
    } animals;
    struct Breeds
    {
        QString table, code, number; // the breed and its central number
    } breeds;
    // A young female is pregnant with a service of this finding and a day.
    struct Services
    {
        QString table, animal, finding, day;
    } services;
    // The born young still with their owners: the births' table with owner,
    // breed, sex and day; a young of the lost status or of a left-out mark is not.
    struct Births
    {
        QString table, owner, breed, sex, day, status, mark;
    } births;
    struct Owners
    {
        QString table, code, place;
        QString farmNumber, holding, personalNumber, registrationNumber, taxNumber, name, address;
        QString phone, mobile, email, keeping;
    } owners;
    struct Places
    {
        QString table, code, office, name, municipality;
    } places;
    struct Offices
    {
        QString table, code, name;
    } offices;
    QString culledStatus;
    QString maleSex;
    QString pregnantFinding;
    QString lostStatus;              // a born young's status when it was lost
    QStringList leftOutMarks;        // a born young's marks when it left
    std::array<int, 3> ageDays{};    // the three age limits, youngest first
    std::array<QString, StockClassCount> classElements; // the element name of each class (after the breed prefix)
    QList<XmlBreed> written;
    QString root;
    QString element;
    QString totalElement;            // the owner's total
    bool countBulls = false;        // the males' class counted (else written 0)
    // The owner's total: false, every class but the pregnant young females
    // (each counted once); true, the plain sum of every count written.
    bool totalOfAll = false;
    // The way of keeping: false, the first housing element that matches takes
    // the total; true, every element whose words it holds does (`housingKeys`).
    bool housingByWords = false;
};

// The roles the profile leaves empty that the file needs (by member name).
QStringList missingRoles(const BreedersXmlProfile &profile);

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

} // namespace cattle::breeders
