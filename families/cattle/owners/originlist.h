#pragma once
// The origin list of an owner's live animals ("EVIDENCIJA GRLA" / "(poreklo)"):
// per animal its sire with the bull's name, its dam, the dam's sire with his
// name and the dam's dam, with a milk cell beside the animal, the dam and the
// dam's dam that prints only a value other than 0. The program reads the
// lines (its animal and bull tables) and names the cells of the animal's own
// values (`OriginCells`); this is the printed form and its lines' rules.

#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace report {
class PageSink;
class RecordProcessor;
class ReportEngine;
struct ReportRequest;
} // namespace report

namespace cattle {

struct OriginAnimal
{
    QString id, tattoo, breed, grade, status, sire, dam, secondDam;
    qint32 born = 0;
    bool heifer = false;
    QString sireName;                      // blank when the sire is not among the bulls
    bool damFound = false;                 // the dam's row, found by the dam shown
    QString damSire, damSireName, damDam, damSecondDam;
    int milk = 0, damMilk = 0, damDamMilk = 0;
};

// The dam shown: the dam's identifier, else its second form.
QString shownDam(const QString &dam, const QString &secondDam);

// The names a line gives the animal's own values: its identifier, tattoo, day
// of birth, breed, class, status and sire, as the program's rows name them
// (a program that reads its rows from a view keeps the view's names). The
// rest of a line is the print's own: IDM, IMEBIKA, MOTAC1, MOTAC2, IDMM,
// NISTA, MLEKAGRLA, MMLEKA, MMMLEKA. Nothing is filled by default.
struct OriginCells
{
    QString id, tattoo, born, breed, grade, status, sire;
};

// The first cell `cells` leaves unnamed ("id"), empty when all are named.
QString missingOriginCell(const OriginCells &cells);

// The line of the print, the animal's values under `cells`.
report::Row originRow(const OriginAnimal &animal, const OriginCells &cells);

// The heading: the organisation's name, address and place on the left, the owner's on the right.
struct OriginHeading
{
    QString organisation, address, place;
    QString owner, ownerAddress, ownerPlace;
};

// Where the programs' lists differ: the width of the animal's, the dam's and
// the dam's dam's identifier, and whether the breed (12 wide), the sire and the
// dam's sire print as they stand, with no picture.
struct OriginListLayout
{
    OriginCells cells;
    int idWidth = 14;
    bool freePictures = false;
};

report::ReportDefinition originListDefinition(const QString &name, const OriginListLayout &layout);

// The print's controller: sets the heading's values (trimmed) as the report starts.
class OriginHeadingController : public report::ReportController
{
public:
    OriginHeadingController(const report::ReportDefinition &def, report::RecordProcessor &processor, const OriginHeading &heading);
    bool startReport(report::ReportEngine &engine) override;

private:
    OriginHeading m_heading;
};

// The print of the lines under the heading: run through the program's output
// choice (controller(), request()) or onto a sink. A layout that leaves a cell
// unnamed prints nothing (render() is false, error() names the cell).
class OriginListPrint
{
public:
    OriginListPrint(const QString &name, const QList<report::Row> &rows, const OriginHeading &heading,
                    const OriginListLayout &layout);
    ~OriginListPrint();
    OriginListPrint(const OriginListPrint &) = delete;
    OriginListPrint &operator=(const OriginListPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();
    bool render(report::PageSink &sink);
    QString error() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle
