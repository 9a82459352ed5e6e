#pragma once
// What the season recording's lactation windows print and compute without a
// window: the test-day sheet of one lactation (every test day with its
// control period, the milk, protein and fat of the period and since the
// start, closed by the lactation's totals), the print of an animal's
// lactations grouped by tattoo, and the recomputation of a lactation when a
// test-day window closes. The windows (seasonwindows.h) fill them from the
// program's tables; nothing here names a table.

#include "families/flock/lactationlists/seasonlactation.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace report { class PageSink; }

namespace flock::lactation {

// The words a program prints on the season windows and sheets.
struct SeasonSheetTexts
{
    QString species;                // "OVCE": under the sheet's title, in the print's header
    QString pdfApplication;         // the PDF's application name ("Ovce")
    QString lactationsSubject;      // the lactations print's PDF subject and program name
    bool percentOverBoth = false;   // the sheet's " % " one heading over "proteini" and "mm"
};

// One test day as read, in date order.
struct SeasonSheetDay
{
    qint32 date = 0;
    double evening = 0, morning = 0, total = 0;
    double protein = 0, fat = 0;    // per cent
};

// One line of the sheet.
struct SeasonSheetLine
{
    SeasonSheetDay day;
    int period = 0;                 // days since the previous test day (the first: since the start)
    int sinceStart = 0;
    double milk = 0, proteinKg = 0, fatKg = 0;        // of the control period
    double milkX = 0, proteinKgX = 0, fatKgX = 0;     // since the start
};

struct SeasonSheet
{
    QList<SeasonSheetLine> lines;
    flock::lactation::SeasonLactation totals;         // the lactation's sums by the season rule
};

// The sheet from the start (the latest birth) and the test days in date
// order; the reading stops at a test day dated before the start.
SeasonSheet seasonSheet(qint32 start, const QList<SeasonSheetDay> &days);

// Who the sheet is of, printed in its header.
struct SeasonSheetHeader
{
    QString firm, owner, place, tattoo, id;
};

// A report over rows held in memory, its controller and request.
class MemoryReport
{
public:
    MemoryReport(report::ReportDefinition definition, QList<report::Row> rows);
    ~MemoryReport();
    MemoryReport(const MemoryReport &) = delete;
    MemoryReport &operator=(const MemoryReport &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();
    // The PDF's application name and its subject and program name.
    void setPdfInfo(const QString &application, const QString &subject);
    // Runs onto `output` without asking (tests).
    report::ReportOutcome runTo(report::PageSink &output);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// "PODACI O KOLIČINI MLEKA, MLEČNE MASTI I PROTEINA" (IspisKontrolaK).
std::unique_ptr<MemoryReport> seasonSheetReport(const SeasonSheet &sheet, const SeasonSheetHeader &header,
                                                const SeasonSheetTexts &texts);

// One lactation as the lactations print shows it.
struct SeasonLactationLine
{
    QString tattoo;
    int number = 0, year = 0, length = 0;
    double milk = 0, proteinKg = 0, fatKg = 0, proteinPercent = 0, fatPercent = 0;
    QString remark;
};

// "ZAKLJUČENE LAKTACIJE" (IspisMlekaKoze): the lactations of one owner's
// tattoo, grouped by tattoo with the sums and averages under each.
std::unique_ptr<MemoryReport> seasonLactationsReport(const QList<SeasonLactationLine> &lines, const QString &firm,
                                                     const QString &owner, const SeasonSheetTexts &texts);

// The recomputation of a lactation when a test-day window closes: its start
// is the animal's latest birth, whatever its year; it is written back only
// when it is of the working year, its remark does not begin with "Z" and it
// has milk.
struct SeasonRecomputation
{
    flock::lactation::SeasonLactation result;
    bool noBirth = false;
    bool write = false;
};
SeasonRecomputation recomputeSeason(const QList<qint32> &births, const QList<flock::lactation::SeasonTestDay> &days, int year,
                                    int workingYear, const QString &remark);

} // namespace flock::lactation
