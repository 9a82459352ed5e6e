#pragma once
// The linear-score report of one breed scheme for one regional office
// (IspisLO_BS, IspisLO_HF, IspisLO_SIM): the first-calvers of the scheme's breeds
// evaluated in the period in the office's places, one line per cow with every trait
// of the scheme in the catalogue's order, under Cyrillic headings. On the user's word
// the printed rows are filed in the scheme's central table (EILOBS, EILOHF, EILOSIM)
// under a code printed on every page: all of them in one transaction once the pass
// over the rows completed, none when it was cancelled.

#include "families/cattle/dictionary/linearschemes.h"

#include "platform/report/row.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace data {
class Session;
struct TableDef;
}
namespace report { class ReportController; struct ReportRequest; }
namespace ui { class ProcedureRegistry; }
namespace common::ereports { struct CentralReport; }

namespace krave::linear {

// What sets one report apart: the office's Cyrillic reports that can be sent, and
// the owner's Latin ones that are only printed.
struct ScoreReportProfile
{
    LinearScheme scheme;
    QString breedFilter;              // in the filter language, over GRL:RASA
    const data::TableDef *central;    // EILOBS, EILOHF, EILOSIM; null: never sent
    QString procedure;                // IspisLO_BS ...
    QString caption;                  // of the send question ("LO BS")
    QString sentText;                 // followed by the code
    QString title;
    bool owner = false;               // one owner's cows, Latin headings, the animal's own calving date
};
// IspisLO_BS, IspisLO_HF, IspisLO_SIM.
const ScoreReportProfile &scoreReportProfile(LinearScheme scheme);
// IspisVlasnikLOHF (every breed not beginning with "S"), IspisVlasnikLOSIM.
const ScoreReportProfile &ownerScoreReportProfile(LinearScheme scheme);

// The values the report prints in its header and selects by.
struct ScoreReportValues
{
    QString firm, address, place;     // NAZIVFIRME, ADRESA, MESTO
    int office = 0;                   // SLU:SH_SLUZBE of the loaded office (the office's reports)
    QString owner;                    // VLA:SH_VLASNIKA (the owner's reports)
    QString officeName;               // SLU:NAZIV1
    qint32 from = 0, to = 0;          // the period (DATUMLO)
    QString organisation;             // MaticniBrojOOO
};

// The send code of `at`: "yyyy-mm-dd-hhmmss".
QString sendCode(const QDateTime &at);
// The first code from `at` on (a second later each time) that the organisation has
// not used in the scheme's central table.
QString freeSendCode(data::Session &session, const ScoreReportProfile &profile, const QString &organisation,
                     const QDateTime &at);

// The central copy of the printed rows: the cows of the work table of printed rows
// (ZAKLAK: IDG, REGBR the row number, DATUM_T the first calving) with their owner,
// place and sire.
common::ereports::CentralReport scoreCentralReport(data::Session &session, const ScoreReportProfile &profile);

// Files `rows` (the report's rows, in print order) under `code` in one transaction;
// false when nothing was filed, with `failure` (when given) holding why: the engine's
// words, then what became of the central rows and what to do.
bool sendScoreRows(data::Session &session, const ScoreReportProfile &profile, const ScoreReportValues &values,
                   const QList<report::Row> &rows, const QString &code, QString *failure = nullptr);

// The report over the session: its controller and request for reportui::runReport
// or a fixed output. With a code, the rows are filed under it once the pass over
// them completed, and the code (or "." after a failed filing) prints on the pages.
class ScoreReport
{
public:
    ScoreReport(data::Session &session, const ScoreReportProfile &profile, const ScoreReportValues &values,
                const QString &code = QString());
    ~ScoreReport();

    report::ReportController &controller();
    report::ReportRequest &request();
    // The code as it stands after the run: empty (no send), the code, or "." (failed).
    QString code() const;
    // True once the rows were filed.
    bool sent() const;
    // Why a send failed, as sendScoreRows words it; empty otherwise.
    QString failure() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The closing message of a run: the failure (code "."), the code the rows were filed
// under, or that nothing was filed (no send asked, or the pass did not complete).
// A failure's reason follows the failure's line.
QString scoreReportMessage(const ScoreReportProfile &profile, const QString &code, bool sent,
                           const QString &failure = QString());

void registerScoreReports(ui::ProcedureRegistry &registry);

} // namespace krave::linear
