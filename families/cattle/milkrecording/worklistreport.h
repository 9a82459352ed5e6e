#pragma once
// The work list as a report: one declaration for every variant a program
// prints (per owner or per place, Serbian or bilingual, the items each one
// prints and the rules it departs by), over the tables the program's profile
// names.
//
//     cattle::WorkListVariant rlist{.procedure = "RList", .prints = {...}};
//     cattle::WorkListReport print(session, rlist, {.firm = firm, .owner = code, ...}, profile);
//     reportui::runReport(print.controller(), print.request(), parent);
//
// Per place, every owner's sheet starts on a new page under that owner's
// header and the page numbers run on through the whole print. The cows are
// those in the herd (not culled, not heifers, not left out of the sampling
// list: the profile's `cows`) of the owner, or of the place's active owners,
// by short number.

#include "common/milkrecording/worklist.h"

#include "platform/report/reportcontroller.h"

#include <QtCore/QSet>

#include <memory>

namespace report { class PageSink; }

namespace cattle {

struct WorkListVariant
{
    QString procedure;              // the report's name ("RList")
    bool bilingual = false;         // Hungarian headings above the Serbian ones
    bool perPlace = false;          // every owner of a place, a sheet each
    bool linePerCow = false;        // one line per cow, no bar codes and no closing block
    // The items printed, by the names the work list gives them: its values
    // ("DANK", "SALDO", "BCKRAVE", ...) and the profile's fields by their
    // MilkRecordingNames (Krave's "GRL:IME_GRLA", "VLA:SHKVIRN", ...).
    QSet<QString> prints;
    common::WorkListRules rules;
    bool noteBox = false;           // an empty box under "NAPOMENA:" for a note by hand
    bool tattooForShortNumber = false;   // the tattoo stands where the others print the short number

    bool printsItem(const QString &name) const { return prints.contains(name); }
};

struct WorkListRequest
{
    QString firm;                   // NAZIVFIRME
    QString owner;                  // the owner of a per-owner variant
    QString place;                  // the place of a per-place variant
    qint32 date = 0;                // DANK: the date printed on the "DATUM:" line (0: empty)
    qint32 today = 0;               // the day the day of lactation counts to when `date` is 0
    bool withBalance = false;       // AUTOM: print the owner's balance
    qint32 financeDate = 0;         // DatumFinansija: the balance counts from it
    qint32 reportDate = 0;          // DANAS: the report date of the calling list, printed as it is
};

class WorkListReport
{
public:
    WorkListReport(data::Session &session, const WorkListVariant &variant, const WorkListRequest &request,
                   const common::MilkRecordingProfile &profile);
    ~WorkListReport();

    // Reads the cows' rows; false (with the reason) when a statement failed.
    data::Result prepare();
    report::ReportController &controller();
    report::ReportRequest &request();
    // Runs onto `output` without asking (tests, benchmarks).
    report::ReportOutcome runTo(report::PageSink &output);

    const common::WorkListData &data() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle
