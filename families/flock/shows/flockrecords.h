#pragma once
// A flock's commission records: a head per show year, mark (0 the show, 1 and
// up its supplements), owner and breed, and an item per animal shown.
//
// - the take-over of the owner's animals of the record's breed into a new
//   record: living ones not left out of the shows, born by the limit day for
//   the show, or, for a supplement, those without an item of the year and
//   owner in any record and whose last show lies outside the record's show
//   season; each item filled from the animal (category, register number,
//   parents, the year's production, the last birth, the owner's place and
//   office, the holding). One transaction: a failed insert keeps no item;
// - the rebuild of a record from the show numbers the register holds;
// - the holding fill of a record's items from the holdings of the items'
//   owners (all items, or those without a holding);
// - the numbering: the items by category, birth day and tattoo from a first
//   number, the show written back into the register (the latest show, a
//   measurement slot after the shift, a class slot, the wool row of the year)
//   and the head marked finished. One transaction.
//
// The engine names tables and columns only through `FlockRecordProfile`.

#include "registryshows.h"

#include <QtCore/QVariantMap>

#include <functional>

namespace core { class Clock; }
namespace data { class Session; }

namespace flock::shows {

struct RecordHeadColumns
{
    QString table, year, mark, owner, breed, day, shearingDay, finished;
};

struct RecordItemColumns
{
    QString table, year, mark, category, breed, number, tattoo, identifier, book, birthDay, registerText;
    QString sireTattoo, damTattoo, sireBook, damBook, sire, dam;
    QString weight, production, klass, sex, lastBirth, listMark, owner, place, office;
    QString oldIdentifier, retagDay, typeScore, formScore;
    QString holding, holdingAddress, holdingPlace;
    QStringList measures;   // in the order of the register's measurement slots
    QString horns;
};

// The register's columns the records read, besides the show columns.
struct RecordAnimalColumns
{
    QString culledDay, excluded, breed, book, registerNumber, registerYear;
    QString sireTattoo, damTattoo, sire, dam, sireBook, damBook;
    QString sireSire, sireDam, damSire, damDam;   // the grandparents' tattoos
    QString retagDay, oldIdentifier, formScore, holding;
    QString birthWeight, weaningDay, weaningWeight;   // the made-up weight of a young animal
    // Optional: the yield an item form takes when the animal's latest
    // production row is of another year (empty: the take-over's `wool`).
    QString formProduction;
};

// One line of the weights a made-up fill keeps: for the breeds whose name
// begins with one of `letters`, the categories given and the age from
// `fromAge` to `toAge` days (0: no end), a weight outside `low`..`high` is
// replaced by a random whole number `drawLow`..`drawHigh`, or, when
// `perDay` is set, by `base` + `perDay` x age rounded.
struct WeightLine
{
    QString letters;
    QList<int> categories;
    int fromAge = 0, toAge = 0;
    double low = 0, high = 0;
    int drawLow = 0, drawHigh = 0;
    double base = 0, perDay = 0;
};

// The hidden fill of a record's empty show data (made-up values).
struct ShowDataFill
{
    double score = 0;                       // an empty score
    // A young animal born within two years: from its weaning weight (that
    // plus `afterWeaning` a day and a random `weanedLow`..`weanedHigh`) or
    // its birth weight (plus `fromBirth` a day and `bornLow`..`bornHigh`);
    // above `youngCap` a random `cappedLow`..`cappedHigh` tenths.
    double afterWeaning = 0, fromBirth = 0;
    int weanedLow = 0, weanedHigh = 0, bornLow = 0, bornHigh = 0;
    double youngCap = 0;
    int cappedLow = 0, cappedHigh = 0;
    // A grown female born the year before (two years before) below the
    // weight gets a random weight in tenths.
    double yearOldBelow = 0, twoYearsBelow = 0;
    int yearOldLow = 0, yearOldHigh = 0, twoYearsLow = 0, twoYearsHigh = 0;
    QList<WeightLine> weights;
    // Wool: last year's plus `addLow`..`addHigh` tenths; without any, for an
    // animal born before the year, `noneLow`..`noneHigh` tenths; none in the
    // year of its first shearing (born from `lateMonth` on: the year after).
    int addLow = 0, addHigh = 0, noneLow = 0, noneHigh = 0;
    int lateMonth = 0;
    bool makesUpProduction = true;         // false: the yield is left as it is
};

// The pedigree ancestors found by their tattoo and their parents' tattoos.
struct AncestorColumns
{
    QString table, tattoo, sire, dam, identifier, book;
};

// The births: the dam's identifier and tattoo, the owner, the day.
struct BirthColumns
{
    QString table, dam, owner, damTattoo, day;
};

struct FlockRecordProfile
{
    RecordHeadColumns heads;
    RecordItemColumns items;
    FlockShowColumns animals;      // the register's latest show and slots
    RecordAnimalColumns register_;
    ProductionColumns production;
    AncestorColumns ancestors;
    BirthColumns births;
    struct Owners
    {
        QString table, code, place;
    } owners;
    struct Places
    {
        QString table, code, office;
    } places;
    struct Holdings
    {
        QString table, owner, holding, address, place;
    } holdings;
    // The categories: a grown female that has given birth by the show, a
    // young animal (a female that has not, a male up to `youngMaleAge` days),
    // a grown male.
    int grownFemale = 0, young = 0, grownMale = 0;
    int youngMaleAge = 0;
    QString maleSex;
    QString defaultClass;          // an item's class when the animal has none
    // The shearing day of a new production row when the head has none: the
    // show day less `shearingLatest` to `shearingEarliest` days.
    int shearingLatest = 0, shearingEarliest = 0;
    ShowDataFill fill;
    // The record's switches. `production` is read for an item's yield (its
    // latest row by year and, within it, by `day`); the numbering writes the
    // year's production row only with `writesProduction` (an item's yield 0
    // writes none, while the register takes the 0). A supplement leaves
    // out the animals whose last show lies in the record's season with
    // `supplementSkipsShown`. The first birth that makes a female grown is
    // found by her identifier, or by owner and tattoo in the rebuild from the
    // shows (`rebuildDamByTattoo`) and in the item form (`formDamByTattoo`).
    // A take-over copies the holding's identifier with `copiesHolding`
    // (otherwise the numbering's holding fill brings it).
    bool writesProduction = true;
    bool supplementSkipsShown = true;
    bool rebuildDamByTattoo = true;
    bool formDamByTattoo = false;
    bool copiesHolding = true;
    // The rebuild from the shows fills the items' holding address and place
    // from the animal's holding (otherwise it leaves them to the holding fill).
    bool rebuildFillsHoldingPlace = true;
    // The take-over's register text starts at its first character (the
    // number's leading blanks dropped: "125 2023").
    bool registerTextLeftAligned = false;
    // The register numbers' tool also takes the identifier as the register spells it.
    bool registerNumbersTakeIdentifier = false;
};

// What the hidden fill of a record writes into its items without a weight.
enum class WeightFill { WithoutWeight, Every };

struct RecordKey
{
    int year = 0;
    int mark = 0;
    QString owner;
    QString breed;
};

struct RecordRun
{
    data::Result result;
    QString message;   // the refusal or "<code> # <text>" of the failed statement; empty on success
    int read = 0;      // animals read
    int written = 0;   // items inserted or numbered
    QStringList missing;   // the numbering: identifiers of items numbered whose animal the register lacks
    bool ok() const { return result.ok(); }
};

class FlockRecords
{
public:
    FlockRecords(data::Session &session, FlockRecordProfile profile, core::Clock &clock);

    const FlockRecordProfile &profile() const { return m_profile; }
    data::Result open();

    // The owner's animals into the new record of `day` (the show day);
    // `bornBy`: the show's limit of the birth day. `progress` after each animal.
    RecordRun takeOver(const RecordKey &record, qint32 day, qint32 bornBy,
                       const std::function<void(int read, int written)> &progress = {});
    // The record rebuilt from the animals whose stored show lies in its year,
    // each item numbered with the animal's show number; every insert stands by
    // itself and one that fails (or whose animal's parents or yield could not
    // be read) leaves its animal out, the first named in `message`.
    // `progress` after each animal read.
    RecordRun rebuildFromShows(const RecordKey &record, qint32 day,
                               const std::function<void(int read, int written)> &progress = {});
    // The items' holding, its address and place from the holding of the
    // item's owner that the animal names; `onlyWithout`: items without one.
    common::shows::StepResult fillHoldings(const RecordKey &record, bool onlyWithout, const QString &mark);
    // Every item of the record gets the holding `holding` (trailing blanks
    // aside) with its address and place, of whichever owner holds it (the
    // first by owner code). `found` false: no owner holds it, nothing written.
    common::shows::StepResult fillChosenHolding(const RecordKey &record, const QString &holding, const QString &mark, bool *found);
    // Whether numbering the record's items from `first` (1 when 0 or less)
    // keeps every number within 65,535; false as well when the items are not
    // read (`result` says which).
    bool numberingFits(const RecordKey &record, int first, data::Result *result);
    // Numbers the record's items from `first` (1 when 0 or less) and writes the
    // show back; refused when a number would pass 65,535. `shearingDay` 0:
    // made up per animal.
    RecordRun number(const RecordKey &record, qint32 day, qint32 shearingDay, int first,
                     const std::function<void(int numbered)> &progress = {});

    // The item of the animal `identifier` as the take-over builds it, column
    // by column (empty when the register has no such animal, or when a read
    // failed: `result` then holds the failure).
    QList<std::pair<QString, QVariant>> itemFill(const RecordKey &record, qint32 day, const QString &identifier,
                                                 data::Result *result = nullptr);

    // The hidden tools over a record's items, by category and tattoo; each
    // writes item by item, tells `progress` the items written so far after
    // each, and answers the items written.
    using ToolProgress = std::function<void(int written)>;
    //
    // Empty scores, class, weight (`weights`) and wool made up; males are left alone.
    RecordRun fillShowData(const RecordKey &record, qint32 day, WeightFill weights, const ToolProgress &progress = {});
    // The weight of the last measurement (or the register's) and the wool of
    // the year's production row (or the register's), from the sheep.
    RecordRun takeWeightAndWool(const RecordKey &record, const ToolProgress &progress = {});
    // The register number as the register holds it (with thousands grouped).
    RecordRun takeRegisterNumbers(const RecordKey &record, const ToolProgress &progress = {});
    // The category again by the category rule (every item written).
    RecordRun checkCategories(const RecordKey &record, qint32 day, const ToolProgress &progress = {});

    // The register text of an item: the number in six places, a blank, the
    // year in four digits (blank when 0).
    static QString registerText(qint32 number, int year);

private:
    // The animals that `where` (over `G`) passes, with what an item takes of them.
    QList<QVariantList> readAnimals(const QString &where, const QVariantMap &values, data::Result *result);
    QList<std::pair<QString, QString>> itemColumns() const;
    enum class Fill { TakeOver, Rebuild, Form };
    QVariantMap itemValues(const RecordKey &record, qint32 day, const QVariantList &row, Fill fill, data::Result *read);
    RecordRun takeOverAnimals(const RecordKey &record, qint32 day, qint32 bornBy, bool fromShows,
                              const std::function<void(int read, int written)> &progress);
    // The category of an animal at `day`: by sex and age, or by its first birth.
    int category(bool male, qint32 born, qint32 firstBirth, qint32 day) const;

    data::Session &m_session;
    FlockRecordProfile m_profile;
    core::Clock &m_clock;
};

} // namespace flock::shows
