#pragma once
// The milking control sheet of a season recording's owner: one boxed line per
// animal in milk (its running number and tattoo with the tattoo as a Code 39
// symbol, its ID, its last lactation's number, state, start and days, its
// last birth and its last control with the milking sampled), two empty
// columns for the weighed milk and the sample's label, and a closing block
// with the count, the signatures and the owner's pooled-sample code as a
// symbol. The animals are read for the whole owner in four statements.
//
//     flock::SeasonControlOwner owner{...};
//     QList<flock::SeasonControlAnimal> animals;
//     if (data::Result r = flock::readSeasonControlAnimals(session, tables, owner.code, &animals); !r)
//         tell(flock::seasonControlSheetUnread(r));   // and print nothing
//     flock::SeasonControlSheet sheet(owner, animals, today, texts);
//     reportui::runReport(sheet.controller(), sheet.request(), parent);

#include "platform/data/error.h"
#include "platform/report/reportcontroller.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class PageSink; }

namespace flock {

// The tables the sheet reads (dictionary labels) with the season layouts'
// columns, and the breed number of the animals in milk (no breed table:
// every breed).
struct SeasonControlTables
{
    QString animals, breeds, lactations, testDays, births;
    int breedNumber = 0;
};

// What is read of one animal.
struct SeasonControlAnimal
{
    QString id, tattoo;
    int lactation = 0;        // the last lactation's number (highest year, then number)
    int year = 0;             // its year
    qint32 start = 0;         // its start
    bool closed = false;
    qint32 lastControl = 0;   // the latest test day from that year on
    bool morning = false;     // the morning milking was sampled at it
    double lastMilk = 0;      // the sampled milking's milk
    qint32 lastBirth = 0;
    bool tested = false;      // a test day was found
};

struct SeasonControlOwner
{
    QString firm;
    QString code, placeCode, name, placeName, address, phone1, phone2;
    qint64 laboratory = 0;    // the owner's code at the milk laboratory
};

struct SeasonControlTexts
{
    QString name;             // the report's ("IspisRLKoze")
    QString title;            // "KONTROLA MUŽE OVACA"
    QString pdfApplication;   // "Ovce"
    QString pdfSubject;       // "SpisakUGrla": the PDF's subject and program name
    QString birthLabel = QStringLiteral("Jagnjenje:");   // before the last birth's day
    // The last control under "NAMUŽENO MLEKO" (the goats'), not in the
    // lactation's column with that column left for the milk written by hand.
    bool lastControlUnderMilk = false;
};

// The owner's animals in milk: not left out of the shows, not culled, not a
// male, not a yearling and of the breed number (where given); by identifier.
data::Result readSeasonControlAnimals(data::Session &session, const SeasonControlTables &tables, const QString &owner,
                                      QList<SeasonControlAnimal> *out);
// The sheet not printed because the owner's animals did not read, with the
// engine's words after: a sheet short of animals would pass for the whole one.
QString seasonControlSheetUnread(const data::Result &failed);

class SeasonControlSheet
{
public:
    SeasonControlSheet(const SeasonControlOwner &owner, const QList<SeasonControlAnimal> &animals, qint32 today,
                       const SeasonControlTexts &texts);
    ~SeasonControlSheet();
    SeasonControlSheet(const SeasonControlSheet &) = delete;
    SeasonControlSheet &operator=(const SeasonControlSheet &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();
    report::ReportOutcome runTo(report::PageSink &output);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace flock
