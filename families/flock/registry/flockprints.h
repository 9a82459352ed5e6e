#pragma once
// The two printed lists of a flock register, over the program's tables
// (flockprinttables.h), its words and its columns:
//
// - the flock of one owner, landscape: the organisation's lines, the report
//   date, the title and the owner's box above the first animal only (they
//   belong to the printed animals, so an owner with none prints nothing), the
//   column headings again at the top of every further page, one ruled line per
//   animal, the closing line and signature after the last one, the page number
//   in the footer; ordered by owner, sex descending and birth;
// - the whole register by tattoo, landscape: the page header with the
//   organisation, the species word and the title, one ruled line per animal,
//   the count after the last one, the date, time and page in the footer.
//
// Both print only the animals that are not culled; the query a list handed to
// the print narrows them further (it names the animals', owners', places' and
// offices' fields under their prefixes).
//
// Each line of the owner's print gets, beside the row's fields, the values
// named in FlockValues: the running number, the herd-book text, the parents'
// herd-book numbers and the last birth or service day.

#include "flockexport.h"
#include "flockprinttables.h"

#include "platform/report/columns.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
} // namespace data

namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace ui {
class ProcedureRegistry;
enum class ResponseCode;
} // namespace ui

class QWidget;

namespace flock {

// The computed values of a line of the owner's print, by the names its
// columns use.
namespace FlockValues {
// The running number of the printed animal, from 1.
inline const QString RowNumber = QStringLiteral("FLOCK_ROWNUMBER");
// The herd-book number as printed: unchanged when it begins with the kept
// prefix (in any case), else after the herd-book prefix ("HB:" alone for none).
inline const QString HerdBookText = QStringLiteral("FLOCK_HERDBOOKTEXT");
// The parents' herd-book numbers: as entered, or else the one of the parent
// found in the register, first by its tattoo (any owner; the first the key
// yields, unless the layout looks parents up by identifier only) and then by
// its identifier; empty when neither finds one.
inline const QString SireHerdBook = QStringLiteral("FLOCK_SIREHERDBOOK");
inline const QString DamHerdBook = QStringLiteral("FLOCK_DAMHERDBOOK");
// A female's last birth day in her owner's register; for a male the service
// day of the latest birth (by birth day) he sired there; 0 when none.
inline const QString LastDay = QStringLiteral("FLOCK_LASTDAY");
} // namespace FlockValues

// The organisation's lines on both prints, and the dates they show.
struct FlockPrintHeading
{
    QString organisation;
    QString address;
    QString place;
    QString telephones;
    qint32 reportDay = 0;    // the owner's print's date
    QDateTime printedAt;     // the register's footer: when the print was made
};

// The heading from the organisation's settings (NAZIVFIRME, ADRESA, MESTO,
// TELEFONI), the report date the owner's list shows and changes (today while
// none is set) and the clock's now.
FlockPrintHeading flockPrintHeading();

// The owner's print as the program words it.
struct FlockOwnerPrintLayout
{
    QString procedure;           // the print's name (its window and PDF)
    QString title;
    QString dateLabel;           // before the report date
    QString animalHeading;       // over the animal's columns ...
    QString originHeading;       // ... and over the parents', from originX on
    double originX = 0;
    double originWidth = 0;      // how far the parents' heading reaches; 0: to the sheet's edge
    // The columns: titles of up to three lines ("\n"), the row's fields by
    // their prefixed names and the FlockValues.
    QList<report::Column> columns;
    QString closing;             // after the last animal, over the signature
    QString pageLabel;           // before the page number
    QString keptPrefix;          // see FlockValues::HerdBookText
    QString herdBookPrefix;
    // The parents' herd-book numbers not entered are found by the parent's
    // identifier alone, never by his tattoo (see FlockValues::SireHerdBook).
    bool parentsByIdentifierOnly = false;
    // The owner's name and address and his place's name in the box under the
    // title, by their prefixed names.
    QString ownerName;
    QString ownerAddress;
    QString placeName;
};

// The register's print as the program words it.
struct FlockRegisterPrintLayout
{
    QString procedure;
    QString title;
    QString species;             // at the top right
    QList<report::Column> columns;
    QString countText;           // before the number of printed animals
    QString dateLabel;           // the footer's labels
    QString timeLabel;
};

class FlockOwnerPrint
{
public:
    // The flock of `owner` (a code of the owners' table), narrowed by `query`.
    FlockOwnerPrint(data::Session &session, const FlockPrintTables &tables, const FlockOwnerPrintLayout &layout,
                    const FlockPrintHeading &heading, const QString &owner, const QString &query = QString());
    ~FlockOwnerPrint();
    FlockOwnerPrint(const FlockOwnerPrint &) = delete;
    FlockOwnerPrint &operator=(const FlockOwnerPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();
    // Why the lookups of a line failed (the report then stops unprinted);
    // empty while they did not.
    QString lookupError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class FlockRegisterPrint
{
public:
    FlockRegisterPrint(data::Session &session, const FlockPrintTables &tables, const FlockRegisterPrintLayout &layout,
                       const FlockPrintHeading &heading, const QString &query = QString());
    ~FlockRegisterPrint();
    FlockRegisterPrint(const FlockRegisterPrint &) = delete;
    FlockRegisterPrint &operator=(const FlockRegisterPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Runs the owner's print the usual way (output, progress, preview); a lookup
// that failed is said as a failed print is.
ui::ResponseCode runFlockOwnerPrint(FlockOwnerPrint &print, QWidget *parent);

// The register's two prints and the owner's XML export as a program declares
// them, registered by the names of their layouts: each print takes the query
// a list handed over, once; the owner's print and the export are for the
// owner in the owners' buffer, and the export writes `xmlPath(owner)`.
struct FlockPrintProcedures
{
    FlockPrintTables tables;
    FlockRegisterPrintLayout registerPrint;
    FlockOwnerPrintLayout ownerPrint;
    FlockXmlLayout xml;
    FlockXmlRun xmlRun;
    std::function<QString(const QString &owner)> xmlPath;
};
void registerFlockPrints(ui::ProcedureRegistry &registry, const FlockPrintProcedures &procedures);

// The herd-book number as the owner's print shows it (FlockValues::HerdBookText).
QString flockHerdBookText(const QString &herdBook, const QString &keptPrefix, const QString &prefix);

} // namespace flock
