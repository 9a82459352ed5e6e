#pragma once
// The pairing summaries: each fills a session table of its own with one
// grouped statement over the pairings (per office, male and owner; per male
// and owner; per female; per year, quarter and from-day), and behind each
// summary row stands a list of the pairings it counts. Quarter 5 is counted
// by none (when the profile leaves it out).

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace data {
class Result;
class Session;
}

namespace flock::matingplans {

struct MatingPlanProfile;
struct SummaryTable;

enum class SummaryKind { ByOffice, ByMale, ByFemale, ByQuarter };

const SummaryTable &summaryTable(const MatingPlanProfile &profile, SummaryKind kind);

// What the summary by office counts: a year, a quarter (0: the whole year),
// an office (0: every office) and an owner of males (empty: every owner). A
// chosen office counts alone; with none, a chosen owner limits the count to
// the males registered to him. Process-wide: the year and quarter are the
// plans' year and quarter choice (chosenYearQuarter), so either dialog shows
// what the other left.
struct SummaryChoice
{
    int year = 0;
    int quarter = 0;
    int office = 0;
    QString owner;
};
SummaryChoice chosenSummary();
void setChosenSummary(const SummaryChoice &choice);

// Creates the kind's session table anew under its SQL name and fills it with
// one grouped statement (the choice only for the summary by office). A
// failure of the statement is returned; the table stays, empty.
data::Result fillSummary(data::Session &session, const MatingPlanProfile &profile, SummaryKind kind,
                         const SummaryChoice &choice = {});

// A summary's row as its list leaves it in the session's buffer of its table
// (the fields the kind does not group by stay empty).
struct SummaryRow
{
    int office = 0;
    QString male, female, owner, tattoo;
    int year = 0, quarter = 0;
    qint32 from = 0;
};
SummaryRow bufferedSummaryRow(data::Session &session, const MatingPlanProfile &profile, SummaryKind kind);

// The lists of pairings: the four behind a summary row, and every pairing.
enum class ItemList { Office, Male, Female, Quarter, All };

// An item list's condition in the filter language over the pairings (the
// primary table) and, for the office's list, the owners' places, with the
// values of `row` and `choice` bound in as literals of the filter language
// by the caller's names: "MALE", "OWNER", "FEMALE", "YEAR", "QUARTER",
// "FROM", "OFFICE", "CHOSENYEAR", "CHOSENQUARTER", "LEFTOUT". Empty: none.
QString itemFilter(const MatingPlanProfile &profile, ItemList list, const SummaryChoice &choice);

} // namespace flock::matingplans
