#pragma once
// The official list of closed lactations in Cyrillic, "СПИСАК ЗАКЉУЧЕНИХ
// ЛАКТАЦИЈА": one block of three lines per lactation (the cow, its sire and
// dam, the whole and the 305-day yield, calving and drying-off, the owner),
// closed by a summary of the period and breed. One report with options serves
// every member (a breeder's list, a holding's lists grouped per owner, the
// regional office's list with its central copy):
//
//     ClosedPrintOptions o{.name = u"IspisLaktacijePoV"_s, .perOwner = true};
//     ClosedLactationPrint print(session, o, values);
//     print.setBaseFilter(condition);
//     print.view().orderBy(...);
//     reportui::runReport(print.controller(), print.request(), parent);
//
// The rows are read from the closed lactations joined with the cow, its sire,
// its dam (the animal table's dam alias), an owner, his place and its office.
// Each row gets its running number (from the last number given on), the name
// and tattoo cut to 25 characters and the dam's data: from the dam's own row
// when the cow names its dam, else from what the cow's row keeps.
//
// A member that sends what it prints (the central copy) installs a send hook:
// once the output is chosen, every row of the run is read first and handed to
// it, and the code it answers is what the page footer prints; only then are
// the rows laid out. A run cancelled before that sends nothing.

#include "common/lactationlists/closedlactationlist.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <functional>
#include <memory>

namespace data {
class Condition;
struct Dictionary;
class Session;
class View;
} // namespace data

namespace cattle::lactation {

// Whose owner the rows are joined with.
enum class PrintOwner {
    Recorded,   // the owner recorded on the lactation
    Present,    // the cow's present owner
};

enum class PrintSummary {
    Received,   // the averages of the milk columns and "ПРИМИО" with the owner's name
    Staff,      // the staff setting over "(основна одгајивачка организација)"
};

struct ClosedPrintOptions
{
    QString name;                   // the procedure's name (the report's, the PDF's)
    QString title;                  // the print job's and the preview's (empty: the name)
    PrintOwner owner = PrintOwner::Present;
    bool perOwner = false;          // grouped by the owner's name, a summary per owner
    PrintSummary summary = PrintSummary::Received;
    bool logo = true;
    bool herdBookParts = false;     // the cow's and the dam's herd-book part beside their numbers
    bool sendCode = false;          // the page footer prints the send code
    bool officeHeading = false;     // the regional office's name and manager under the title
    QString pdfSubject = QStringLiteral("IspisLaktInstitut");
};

// The values the report prints besides the rows.
struct ClosedPrintValues
{
    QString firm, address, place;   // the organisation's name, address and place
    qint32 from = 0, to = 0;        // the period
    QString breed;
    qint32 reportDate = 0;
    int lastNumber = 0;             // the running numbers continue from it
    QString staff;                  // "KADAR 2"
    QString officeName, officeManager;
    QString code;                   // the send code printed at the foot
};

// The cow's name and tattoo as printed: each trimmed, joined by ",", cut to 25.
QString nameAndTattoo(const QString &name, const QString &tattoo);

// The report's names ("prefix:field") of the fields the print shows, from a
// program's profile and dictionary.
struct ClosedPrintNames
{
    QString identifier, number, length, calvingDate, closingDate;
    QString yields[2][5];   // whole, standard: milk, fat kg, fat %, protein kg, protein %
    QString name, tattoo, herdBook, herdBookPart, birth, sire, dam;
    QString damTattoo, damIdentifier, damHerdBook, damPart;
    QString keptDamTattoo, keptDamIdentifier, keptDamHerdBook, keptDamPart;
    QString sireName, sireIdentifier, ownerName, placeName, officeName, officeManager;
    static ClosedPrintNames of(const data::Dictionary &dictionary, const common::lactation::ClosedListProfile &profile);
};

// The dam's data as printed: from the dam's row when the cow names its dam.
struct DamData
{
    QString tattoo, id, herdBook, part;
};
DamData damData(const report::Row &row, const ClosedPrintNames &names);

class ClosedLactationPrint
{
public:
    // Reads every row of the run and answers the code to print ("." after a failed send).
    using SendHook = std::function<QString(const QList<report::Row> &rows)>;

    ClosedLactationPrint(data::Session &session, const ClosedPrintOptions &options, const ClosedPrintValues &values,
                         const common::lactation::ClosedListProfile &profile);
    ~ClosedLactationPrint();
    ClosedLactationPrint(const ClosedLactationPrint &) = delete;
    ClosedLactationPrint &operator=(const ClosedLactationPrint &) = delete;

    data::View &view();
    void setBaseFilter(const data::Condition &filter);
    // The report's own filter in the filter language over the view's tables
    // (prefixes) and the named values; false when the text does not parse.
    bool setFilter(const QString &text, const QList<std::pair<QString, QVariant>> &values);
    // The index in the view of the owner joined (for an order by his name).
    int ownerTable() const;
    void setSendHook(SendHook hook);
    // The code of the last run (after its send), empty when it sent nothing.
    QString code() const;

    report::ReportController &controller();
    report::ReportRequest &request();
    report::ReportOutcome runTo(report::PageSink &output);

    static report::ReportDefinition definition(const ClosedPrintOptions &options, const ClosedPrintNames &names);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle::lactation
