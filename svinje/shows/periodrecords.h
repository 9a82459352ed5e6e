#pragma once
// The commission records an owner prints from the pig register itself, with
// no show order: the figures come from the pigs and their litters at print
// time. The rules the records of sows, gilts and boars share are here: a
// parent read by breeder (the pig's own owner when none is written) and
// tattoo, the score and class printed when "Ispis ocena" is on, the owner's
// pigs under the list's query.

#include "parentlookup.h"

#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
} // namespace data
namespace report {
class ViewReport;
} // namespace report
namespace ui {
class ProcessRun;
class ProcedureRegistry;
} // namespace ui

namespace svinje {

// What a record prints over: the owner, the period, the show's day in the
// heading, the list's two switches and its query.
struct PeriodRecordChoice
{
    QString owner;
    QString ownerName, ownerAddress, placeName;
    QString ownerUnread = {}; // why the owner's lines were not read; empty when they were
    qint32 from = 0;          // KomisijskiKrmace1: the period's start
    qint32 to = 0;            // the end date
    qint32 reportDate = 0;    // the show's day printed in the heading
    bool allBreeds = false;   // "Sve rase": the heading names every breed
    bool scores = false;      // "Ispis ocena": the score and class print
    QString query;
};

// `part` / `whole`; 0 for a whole of 0.
double quotient(int part, int whole);

// NoviKomisijskiK: every female not culled with a litter up to the end date,
// over those litters. KomisijskiKrmace1: those whose first litter falls in
// the period, over the period's litters (the totals take in the period's
// litters of every female read).
enum class SowRecordKind { UpToEnd, FirstFarrowing };
std::unique_ptr<report::ViewReport> sowsPeriodRecord(data::Session &session, SowRecordKind kind,
                                                     const PeriodRecordChoice &choice);

// NoviKomisijskiNaz: every female not culled without a litter up to the end
// date, with her last mating up to it; the summary counts the stored scores
// 5 .. 1.
std::unique_ptr<report::ViewReport> giltsPeriodRecord(data::Session &session, const PeriodRecordChoice &choice);

// KomisijskiN's two periods: the litters sired in the farrowing period, the
// matings served in the mating period (OdrediPeriodXN proposes it 115 days
// before).
struct BoarPeriods
{
    qint32 littersFrom = 0, littersTo = 0;
    qint32 matingsFrom = 0, matingsTo = 0;
};
BoarPeriods boarPeriods();
void setMatingPeriod(qint32 from, qint32 to);

// KomisijskiN: every male not culled, three lines each (sows', gilts', all)
// of matings, litters, rates and per-litter figures; the scores of the
// highest show slot with a year when "Ispis ocena" is on.
std::unique_ptr<report::ViewReport> boarsPeriodRecord(data::Session &session, const PeriodRecordChoice &choice,
                                                      const BoarPeriods &periods);

// The tab-separated files of the owner's sows (a litter up to the end date)
// or gilts with a class (none): a header of 28 names, then one line a pig,
// every value followed by a TAB; the parents' numbers as stored (a parent not
// in the register: its tattoo only). Empty when the file was written;
// otherwise what the user is told (the file before stays as it was). Under
// `progress` each pig is a step and a cancel there leaves no file written.
enum class CommissionExportKind { Sows, Gilts };
QString commissionExport(data::Session &session, CommissionExportKind kind, const PeriodRecordChoice &choice,
                         const QString &path, ui::ProcessRun *progress = nullptr);

// OdrediPeriodDo, NoviKomisijskiK, KomisijskiKrmace1, NoviKomisijskiNaz, OdrediPeriodXN,
// KomisijskiN, expkomkrm, expkomnaz,
// expkomner (not provided: it says so).
void registerPeriodRecords(ui::ProcedureRegistry &registry);

} // namespace svinje
