#pragma once
// The small ruminants' herd-book extract of one owner line of an order: the
// owner's animals as the extract prints them (the parents' herd-book numbers
// completed from the register, a female's last birth or a male's last service
// up to the order's cut-off day), the e-extract sent under a code of the
// order, the day and the clock ("nnnnn-ddddd-ccccccc"), and the code and the
// counts written into the owner line in the same transaction: a failure of any
// row or of the line leaves the central table and the line as they were.
//
// The tables are named by their dictionary labels and read by the fields of
// the small ruminants' shared layout (ACS, TETOVIR, POL, O_ID, O_HB, M_ID, ...,
// the owners' IDPO_O and BPG, the offices' MATBROJ, the breeds' IDRASE).

#include "platform/data/error.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data {
class Session;
}

namespace flock::extracts {

struct FlockExtractTables
{
    QString animals, births, owners, places, offices, holdings, breeds;
    QString orderLines;   // BROJ, SH_VLASNIKA, KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C
    QString sent;         // the central e-extract in the small ruminants' layout
    QString certified;    // the organisation's copy of certified rows, in the same layout
    QString male;         // the sex of a male
};

struct FlockExtractRow
{
    QString id, tattoo, sex, breed, part;
    QString number;                       // the herd-book number as printed (flockHerdBookNumber)
    qint32 born = 0;
    int showNumber = 0;                   // as printed and sent
    qint32 showDay = 0;
    qint32 last = 0;                      // a female's last birth, a male's last service
    qint32 key = 0, damKey = 0, sireKey = 0;
    QString sireTattoo, sireNumber, sireId, sirePart;
    QString damTattoo, damNumber, damId, damPart;
    qint32 registerNumber = 0;
    int registerYear = 0;
    QString holding, holdingAddress, holdingPlace;
    QString showOrganisation;             // of the last show
    QString owner, ownerName, ownerAddress, ownerPlace, holdingNumber;
    qint32 registryHolding = 0;           // the owner's holding in the central registry
    QString office;                       // the registration number of the owner's regional office
    qint32 breedNumber = 0;
    bool breedKnown = false;
    QList<std::pair<int, int>> shows;     // the show history: year and ordinal of each slot
    // Read back from the sent rows: the row's number, the extract year, the code.
    int serial = 0;
    int year = 0;
    QString code;
    QString registerText;                 // the register number as sent
};

// A number beginning "RB" (any case) stands; any other gets "HB:" in front.
QString flockHerdBookNumber(const QString &herdBook);
// The year an extract is for: the cut-off's, else the order's, the next from October.
int flockExtractYear(qint32 orderDay, qint32 cutOff);
// "nnnnn-ddddd-ccccccc": the order, the day number and the clock value.
QString flockExtractCode(qint32 order, qint32 today, qint32 clock);
// The register number right-aligned in six, "/", the year in four (each blank when 0).
QString flockRegisterNumber(qint32 number, int year);
// A supplement's show ordinal: with a cut-off and an extract year before the show's
// (its day's year, the next from October), the last slot of the history of the
// extract year (0 for none); else the ordinal of the last show.
int flockSupplementShowNumber(const FlockExtractRow &row, qint32 orderDay, qint32 cutOff);

struct FlockSelection
{
    QString owner;
    qint32 cutOff = 0;          // births and services up to this day; 0: all
    bool supplement = false;    // the animals marked for the supplement, else the extract's
    // The parents found first among the owner's animals by their tattoos, a female's births
    // by her tattoo within the owner, a male's services by his identifier, else by his tattoo.
    bool byTattoo = false;
};

// The owner's animals in the order of sex (descending), birth and identifier: the
// extract's (kept at the shows and on the extracts, not culled, with a herd-book
// number) or the supplement's (marked for it).
QList<FlockExtractRow> flockExtractRows(data::Session &session, const FlockExtractTables &tables,
                                        const FlockSelection &selection, data::Result *error = nullptr);

struct FlockSend
{
    qint32 order = 0;
    QString owner;              // the owner line's
    QString code;
    QString organisation;       // its registration number
    int year = 0;               // the extract year
    QDateTime now;
};

struct FlockSendOutcome
{
    data::Result result;
    int rows = 0, partB = 0, others = 0;
};

// The rows sent under the code, then the code and the counts into the owner line.
FlockSendOutcome sendFlockExtract(data::Session &session, const FlockExtractTables &tables,
                                  const QList<FlockExtractRow> &rows, const FlockSend &send);
// The owner line's code and counts as a print that sends nothing leaves them.
data::Result clearFlockLine(data::Session &session, const FlockExtractTables &tables, qint32 order, const QString &owner);

// The rows the organisation sent under `code`, from the central table or its certified
// copy (`table`, by its label; the small ruminants' layout), in the order of the table's
// key (holding in the registry, row number, identifier).
QList<FlockExtractRow> flockSentRows(data::Session &session, const QString &table, const QString &organisation,
                                     const QString &code, data::Result *error = nullptr);
// The central rows of every owner line of the order under the line's own code, by the
// owner's name (or code, with `byCode`), row number and identifier.
QList<FlockExtractRow> flockOrderSentRows(data::Session &session, const FlockExtractTables &tables, qint32 order,
                                          const QString &organisation, bool byCode, data::Result *error = nullptr);

// The file of an extract's identifiers: `folder`, the owner's name, a blank, the code and
// `suffix` (" OVCE.txt"), the name's "," ";" '"' as blanks, "/" as "_" and the Serbian
// letters without their marks, cut so that it keeps the suffix within 149 characters.
QString flockIdFileName(const QString &folder, const QString &owner, const QString &code, const QString &suffix);
// Its lines (code page 1250, CR LF): the owner's name, "-" and the code, then one identifier
// a line. A failure names the file.
data::Result writeFlockIdFile(const QString &path, const QString &owner, const QString &code, const QStringList &ids);

// The supplement mark set on every ewe (not a male, not culled, with an identifier and a
// herd-book number, of an active owner of a known place; of one regional office when
// `office` is not 0) whose first birth lies in the period (a ewe without one counts with
// day 0); with `clearFirst` the marks of the same scope are cleared before. A failed
// clearing is step 'A' (an office's) or 'B' (all), and the marking runs all the same.
// The females are read one by one in the order of their identifier: `range` is told
// the register's size first, `shown` the count read and the count marked after each
// (read and marked count on from `read` and `marked` given). The marking is one
// transaction: a failed write marks none of the pass.
struct FirstBirthMarks
{
    qint32 from = 0, to = 0;
    int office = 0;
    bool clearFirst = false;
    std::function<void(qint64 rows)> range = nullptr;
    std::function<void(qint64 read, qint64 marked)> shown = nullptr;
    qint64 read = 0, marked = 0;
};
struct FirstBirthOutcome
{
    data::Result cleared;      // the clearing's
    char step = 0;
    data::Result result;       // the marking's
    int marked = 0;            // in this pass
    int read = 0;              // in this pass
};
FirstBirthOutcome markFlockFirstBirths(data::Session &session, const FlockExtractTables &tables, const FirstBirthMarks &marks);

// The summary of an order's sent extracts: per owner, name, place, holding number,
// holding, breed and code of the central rows under the codes of the order's lines, the
// rows of part A, B and C, those without a part with a register number ("RB..."), the
// rest and all; a row whose owner is not in the owners with that holding number is left out.
struct FlockSummaryRow
{
    QString owner, name, place, holdingNumber, holding, breed, code;
    int partA = 0, partB = 0, partC = 0, register_ = 0, unassigned = 0, total = 0;
};
QList<FlockSummaryRow> flockExtractSummary(data::Session &session, const FlockExtractTables &tables, qint32 order,
                                                const QString &organisation, data::Result *error = nullptr);

} // namespace flock::extracts
