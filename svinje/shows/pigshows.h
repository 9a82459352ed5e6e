#pragma once
// The work on a pigs' show order that is done with statements: the intake of
// the owner's active pigs of the order's category and breed into its lines,
// the closing (lines numbered in tattoo order, each pig's result into its
// show history and its year's grades row), the delete of every line and the
// line count. The intake, the delete and the closing each run in one
// transaction: a failure leaves every row as it was.

#include "platform/data/error.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <array>
#include <functional>

namespace data { class Session; struct TableDef; }

namespace svinje {

struct KZNAL;
struct KZSTA_K;
struct KZSTA_N;
struct KZSTA_NZ;
struct SVINJE;

enum class ShowCategory { None, Sows, FirstFarrowing, Gilts, Boars };

// The text without its trailing blanks.
QString rightTrimmed(const QString &text);

// The category of an order's type: the exact texts, trailing blanks aside.
ShowCategory showCategory(const QString &type);
// The table of a category's lines (nullptr for none).
const data::TableDef *lineTable(ShowCategory category);

// The text that stands for a pig's herd-book status: the herd-book number
// (first cut to `hbWidth` characters when above 0) as "HB:<number>" unless it
// begins with "HB" itself; with none, or one beginning with "RB", the register
// number as "RB:<number>" unless it is empty or begins with "RB". The result
// is cut to `width` characters.
QString herdBookText(const QString &hb, const QString &rb, int hbWidth, int width);

// A pig's field by its name (`GOD1`, `EXT1`, ...): a record's or a print row's.
using PigField = std::function<QVariant(const QString &name)>;
PigField fieldsOf(const SVINJE &pig);

// A pig's latest show: the scores and class of the highest of its six show
// slots with a year; with none (slot 0), its exterior score and class.
struct LatestShow
{
    int slot = 0;
    double ext = 0, origin = 0, fertility = 0;
    QString klass;
};
LatestShow latestShow(const PigField &pig);
// The exterior score of a sow or gilt: the last slot's with a year and a
// score, else her own.
double exteriorScore(const PigField &pig);

// A sow's litters of a period, summed.
struct SowLitters
{
    int litters = 0, weanedLitters = 0, alive = 0, dead = 0, weaned = 0;
    qint32 last = 0;
    bool first = false;   // one of them is her first litter

    // One litter more: its day, weaning day (0: not weaned), piglets born
    // alive and dead, piglets weaned and the litter's number.
    void add(qint32 day, qint32 weaningDay, int bornAlive, int bornDead, int weanedPiglets, int number);
};

// The owner's litters (of the sow `tattoo` alone when it is not empty) in
// [from, to], summed per sow by tattoo (case aside) into `litters`.
using OwnersLitters = QHash<QString, SowLitters>;
data::Result readOwnersLitters(data::Session &session, const QString &owner, qint32 from, qint32 to,
                               const QString &tattoo, OwnersLitters &litters);
SowLitters littersOf(const OwnersLitters &litters, const QString &tattoo);

// A female's last mating up to a day: its day and boar.
struct LastMating
{
    qint32 day = 0;
    QString boar;
};
// The last mating up to `day` of each of the owner's females (of `tattoo`
// alone when it is not empty), by tattoo (case aside).
using LastMatings = QHash<QString, LastMating>;
data::Result readLastMatings(data::Session &session, const QString &owner, qint32 day, const QString &tattoo,
                             LastMatings &matings);

// A gilt's farm: the owner's code as a three-digit number with leading zeros.
QString farmCode(const QString &ownersCode);

// One boar's figures of a group (sows', gilts' or all): matings, litters,
// piglets born alive and dead.
struct BoarGroup
{
    int matings = 0, litters = 0, alive = 0, dead = 0;
    // The nine figures of the boars' records in their columns' order:
    // matings, litters, litters per 100 matings, piglets alive, dead and all,
    // the same three per litter; a quotient whose divisor is 0 is null.
    std::array<QVariant, 9> figures() const;
};

// The groups (sows', gilts', all) of each of the owner's boars, by boarKey().
using BoarGroups = QHash<QString, std::array<BoarGroup, 3>>;
QString boarKey(const QVariant &breeder, const QVariant &tattoo);

// The owner's boars (of `tattoo` alone when it is not empty): their matings
// in [matingsFrom, matingsTo] by the shared boars' counting (females the
// register holds, the checks "n", "N" and "-" left out), a sow's or a
// gilt's, and the litters they sired in [littersFrom, littersTo], a gilt's
// when its number is 1.
data::Result readBoarGroups(data::Session &session, const QString &owner, qint32 matingsFrom, qint32 matingsTo,
                            qint32 littersFrom, qint32 littersTo, const QString &tattoo, BoarGroups &groups);

struct ShowOutcome
{
    data::Result result;
    int lines = 0;            // lines added or numbered
    QStringList unslotted;    // tattoos of pigs whose six show slots hold other years
    bool ok() const { return result.ok(); }
};

class PigShows
{
public:
    using Progress = std::function<void(int)>;

    explicit PigShows(data::Session &session);

    // The owner's pigs of the order's breed active on its day, of its
    // category, into its lines; first-farrowing sows with a first litter in
    // [from, to].
    ShowOutcome takeIn(const KZNAL &order, qint32 from = 0, qint32 to = 0, const Progress &progress = {});
    // Numbers the lines 1..n in tattoo order and writes each pig's result,
    // then marks the order finished. A finished order is left alone.
    ShowOutcome close(const KZNAL &order, const Progress &progress = {});
    // A line form's fill of one pig of the order's owner, as the intake fills
    // it (whatever the pig's litters; the line's remark and teats kept);
    // false when the owner has no pig of `tattoo` (or a read failed: `result`).
    bool fillLine(const KZNAL &order, const QString &tattoo, KZSTA_K &line, data::Result *result);
    bool fillLine(const KZNAL &order, const QString &tattoo, KZSTA_NZ &line, data::Result *result);
    // A boar's line: `blank`, when given, gets the quotients whose divisor is
    // 0, to be stored blank (blankQuotients) as the intake stores them.
    bool fillLine(const KZNAL &order, const QString &tattoo, KZSTA_N &line, data::Result *result,
                  QStringList *blank = nullptr);
    // Stores the quotients `blank` of the boar `tattoo`'s line blank (NULL).
    data::Result blankQuotients(const KZNAL &order, const QString &tattoo, const QStringList &blank);
    // The owner's pig of `tattoo`: false when there is none, or when it
    // could not be read (then `result`, when given, holds why).
    bool ownersPig(const KZNAL &order, const QString &tattoo, SVINJE *pig, data::Result *result = nullptr);
    // The regional organisation of the order's owner's place (0 when the
    // owner or the place is missing, or could not be read).
    int ownersOffice(const KZNAL &order);
    data::Result deleteLines(const KZNAL &order);
    // The order's lines as stored; -1 when they cannot be counted.
    int lineCount(const KZNAL &order);
    data::Result storeLineCount(const KZNAL &order, int lines);
    // The order's number of lines counted and stored by one statement, so a
    // count that cannot be read stores nothing.
    data::Result storeLineCount(const KZNAL &order);
    // Whether the order (as stored) is finished.
    bool finished(const KZNAL &order);

private:
    data::Session &m_session;
};

} // namespace svinje
