#pragma once
// The shows kept as a head per show, owner and breed with a row per animal,
// numbered twice: within the head (the owner's order) and show-wide per
// regional organisation and breed, a supplement continuing the numbers the
// year's other shows gave.
//
// - the fill of a head from the register: the owner's animals of the head's
//   breed, living or culled on or after the head's day, each row completed
//   from the owner's place, the animal's holding, the parents' origin records,
//   the category by age and the last breeding, and a permanent grade;
// - the numbering of a head (rows left out keep their number) with its
//   finished flag, and the show-wide numbering with the write-back of number,
//   show day and class into the register: each one transaction, a failure
//   changes nothing;
// - the take-over of measures, points and classes, the delete of a head's
//   rows and its row count. (The holding fill of a show's rows is
//   ShowEngine's, by owner and identifier.)
//
// Tables and columns come only from `OwnerHeadProfile` (labels and columns);
// nothing has a default. A failed statement answers "<code>#<mark> <text>".

#include "common/shows/showengine.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <utility>

namespace data { class Session; class Statement; }

namespace rudiv {

// One age band of the categories: an animal `fromDays` old or older (and at
// most `toDays`; 0: no end) at the head's day.
struct AgeCategory
{
    int fromDays = 0;
    int toDays = 0;
    QString text;
};

struct OwnerHeadProfile
{
    struct Heads
    {
        QString table, year, mark, owner, breed, day, rowCount, finished;
    } heads;
    struct Rows
    {
        QString table, year, mark, owner, breed, identifier;
        QString showNumber;    // show-wide, per organisation and breed
        QString ownerNumber;   // within the head
        QString office, place, birthDay, sex, category, lastBreeding, showDay;
        QString holding, holdingAddress, holdingPlace;
        QString klass, leftOut, permanent, points;
        QString damName, damIdentifier, damBook, damPart;
        QString sireName, sireIdentifier, sireBook, sirePart;
        QStringList measures;   // in the order of `measures.columns`
        // Copied from the animal as they stand (row column, animal column).
        QList<std::pair<QString, QString>> fromAnimal;
    } rows;
    struct Animals
    {
        QString table, identifier, owner, breed, status, cullingDay, birthDay, sex, holding, damName, sireName;
        // Written back by the show-wide numbering.
        QString showNumber, showDay, klass;
    } animals;
    // Origin records found by the parent's name.
    struct Origins
    {
        QString table, name, identifier, book, part;
    } origins;
    // As the shows' profile names them (the places' name is not read).
    common::shows::ShowProfile::Owners owners;
    common::shows::ShowProfile::Places places;
    common::shows::ShowProfile::Holdings holdings;
    common::shows::DatedEvents births;    // animal: the dam
    common::shows::DatedEvents matings;   // animal: the male
    struct Grades
    {
        QString table, animal, year, permanent, total;
        QStringList scores;   // the scores whose sum is a year's points
    } grades;
    struct Measures
    {
        QString table, animal, year;
        QStringList columns;
    } measures;
    struct Breeds
    {
        QString table, breed;
    } breeds;

    QList<AgeCategory> ages;     // the first band that holds the age wins
    QString breedingCategory;    // an animal with a last birth or mating
    QString culledStatus;
    QString maleSex;             // whose last breeding is a mating
    int breedLength = 0;         // the show-wide count compares this many characters of the breed (0: all)
};

// Whether `st` ran and gave a row. A failure of the database, unlike an
// empty answer, goes to `failure` when that holds none yet: what is built
// from a read that failed is never taken for what an empty source gives.
bool readRow(data::Statement &st, data::Result *failure);

// The category of an animal born on `born` (0: unknown, the oldest band) at
// `day`: the band's text, empty when no band holds the age.
QString categoryByAge(const QList<AgeCategory> &ages, qint32 day, qint32 born);

// How a failed read of the start numbers is told: the driver's code, then
// "A# ", then the driver's text.
QString startNumbersFailure(const data::Result &result);

struct HeadKey
{
    int year = 0;
    int mark = 0;
    QString owner;
    QString breed;
    common::shows::ShowKey show() const { return {year, mark}; }
};

// One breed of the show-wide numbering: the number its rows start after and
// how many rows of this show it has.
struct BreedNumbers
{
    QString key;     // the breed cut to the profile's length
    QString breed;
    int last = 0;
    int rows = 0;
};

class OwnerHeads
{
public:
    OwnerHeads(data::Session &session, OwnerHeadProfile profile);

    const OwnerHeadProfile &profile() const { return m_profile; }
    data::Result open();

    // The row of the animal `identifier` on the head of `day` as a fill
    // builds it, column by column (empty when the register has no such animal).
    // The first read that failed, if any, goes to `failure`: the row is then
    // not whole and must not be stored.
    QList<std::pair<QString, QVariant>> rowFill(const HeadKey &head, qint32 day, const QString &identifier,
                                                data::Result *failure = nullptr);

    // The owner's animals into the head of `day`; an animal already on the head
    // is skipped, and so is one already on a head of another owner or breed of
    // the same show (year and mark): shown twice it would be numbered, scored
    // and written back twice. Those go to `elsewhere` (their identifiers, in
    // the walk's order). The head's row count becomes the rows added; one
    // transaction.
    common::shows::StepResult fill(const HeadKey &head, qint32 day, QStringList *elsewhere = nullptr);

    // The head's rows not left out numbered 1, 2, ... by sex and birth day
    // ("A": rows without the flag get 0; "S": the numbers), and the head
    // finished ("F"). One transaction.
    common::shows::StepResult numberHead(const HeadKey &head);

    // Per breed of the breeds table in breed order: the rows of the show in
    // the organisation and, for a supplement, the highest show-wide number of
    // the year's other shows there (by the breed's first characters).
    // A failed read leaves `error` its message (the driver's code, "A# " and its
    // text: startNumbersFailure) and answers the breeds with zeros.
    QList<BreedNumbers> startNumbers(const common::shows::ShowKey &show, int office, QString *error = nullptr);

    // Numbers the show's rows of the organisation, breed by breed after its
    // `last` ("S"; breeds without rows are skipped for the main show), and
    // writes number, show day and class into the register ("C"). One transaction;
    // `rows` of the result: the rows numbered. `stepped` runs once per breed
    // of `breeds`, numbered or skipped, for a progress bar.
    common::shows::StepResult numberShow(const common::shows::ShowKey &show, int office, const QList<BreedNumbers> &breeds,
                                         const std::function<void()> &stepped = {});

    // The head's year's measures and total points into its rows (where the
    // register has them; "M", "P").
    common::shows::StepResult takeOverMeasures(const HeadKey &head);
    // The register's class into the head's rows without one ("#").
    common::shows::StepResult takeOverClasses(const HeadKey &head);
    common::shows::StepResult deleteRows(const HeadKey &head);
    data::Result storeRowCount(const HeadKey &head, int rows);

private:
    QString headRows(const QString &alias = {}) const;

    data::Session &m_session;
    OwnerHeadProfile m_profile;
};

} // namespace rudiv
