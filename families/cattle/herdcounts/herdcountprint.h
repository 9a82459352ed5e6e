#pragma once
// The printed herd-count forms IspisBrojnogStanja (per regional office and
// breed: GODOBR, with the cows' average feeding days) and
// IspisBrojnogStanjaGaz (per holding and breed: GODOBRG), over the session's
// work tables as the counts left them. The print reads the work tables, the
// owners and places the count's profile names and the offices and owner's
// name of CountNames.

#include "herdcount.h"

#include <QtCore/QString>

#include <memory>

namespace data {
class Condition;
struct Dictionary;
class Session;
}
namespace report {
class PageSink;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
}

namespace cattle::herdcounts {

struct HerdCountPrintValues
{
    QString organisationName;   // NAZIVFIRME
    QString organisationAddress;
    QString organisationPlace;
    int year = 0;               // the working year (per office only)
    qint32 reference = 0;       // the day counted
};

// What the count windows and their print name besides the count's profile.
// Nothing has a default; missingCountName() names the first one a window or
// print needs and leaves empty.
struct CountNames
{
    // The offices the print per office heads each office with (by label).
    QString offices;
    QString officeCode;
    QString officeName;
    QString officePlace;
    // The owner's name the list and print per holding show.
    QString ownerName;
    // The settings the windows' print heads with: the organisation's name,
    // address and place.
    QString nameSetting;
    QString addressSetting;
    QString placeSetting;
    // What the programs print apart (the defaults are Krave's forms).
    struct PrintLook
    {
        int breedWidth = 3;            // characters of the breed on the print
        // Per office every count, per holding the bulls, heifers and
        // fattening animals print blank when 0.
        bool blankZeros = false;
        bool openHeifersFirst = false; // per holding: "Pred vo" before "Steonih"
        // Per office: the organisation's name, address and place on the left,
        // "Organizacija:" with the office's name and place on the right.
        bool officeOnTheRight = false;
        // Per holding: the characters of the organisation's name, address
        // and place at the head of each page.
        int holdingHeadingWidth = 50;
    };
    PrintLook look = PrintLook();
};

// The first name the print (`holding` or per office) needs that `names` or
// the profile's work tables, owners and places leave empty, or a table the
// dictionary lacks; empty when every one is there.
QString missingPrintName(const HerdCountProfile &profile, const CountNames &names, const data::Dictionary &dictionary,
                         bool holding);

// The print's layout over the tables the profile and names give (their
// prefixes from `dictionary`).
report::ReportDefinition herdCountPrintDefinition(const HerdCountProfile &profile, const CountNames &names,
                                                  const data::Dictionary &dictionary, bool holding);

class HerdCountPrint
{
public:
    // `holding` false: the count per office with its offices; true: the count
    // per holding with its owners and places. The names must be filled
    // (missingPrintName()).
    HerdCountPrint(data::Session &session, const HerdCountProfile &profile, const CountNames &names,
                   const HerdCountPrintValues &values, bool holding);
    ~HerdCountPrint();
    // Narrows the rows to the list's query (per holding: the work table 0, the owners 1, the places 2).
    void setQuery(const data::Condition &query);
    report::ReportController &controller();
    report::ReportOutcome runTo(report::PageSink &output, report::ReportRequest &request);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle::herdcounts
