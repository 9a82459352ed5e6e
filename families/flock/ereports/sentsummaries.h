#pragma once
// The summaries of the rows a request period sent, the sheets the basic, the
// regional and the main organisation sign: one grouped statement over the
// central table fills a work table of the connection (created anew under its
// SQL name, dropped after the print), a second statement may correct it, and
// the work table is printed. Per owner: the rows counted (the culled animals,
// the productivity control), or the productivity control with its sums and
// averages, the footer's averages being the plain mean of the owners'
// averages. Per breed: the lambing register's rows counted, the breeds named
// from the organisation's breed table and printed in the order of their codes
// as texts.

#include "requestperiods.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data {
class Session;
struct TableDef;
}
namespace report {
class ViewReport;
}

namespace flock::ereports {

// What the view the summary is started from chose: its regional office (0:
// every office) and, for the detailed summary, its breed (blank: every breed).
struct SummaryChoice
{
    int office = 0;
    QString breed = QString();
};

// A summary per owner. The work table has the columns SH_VLASNIKA, VLASNIK,
// BPG, MESTO, SH_SLUZBE, IDROO, UKUPNO, the sums TMASA, PRINOS, BROJJ,
// BROJ_ROD, BROJ_ZAL, MASA_ROD, MASA_ZAL and their averages (<sum>_AVG).
struct OwnerSummary
{
    const data::TableDef *central = nullptr;   // the rows sent
    const data::TableDef *work = nullptr;
    QString sqlName;                           // the work table's SQL name ("#zzz_kpspec")
    QString officeNumber = QStringLiteral("IDROO");   // the central column of the office's registration number
    bool detailed = false;     // sums and averages, limited to the breed chosen
    QString title;             // "SPECIFIKACIJA KONTROLA PRODUKTIVNOSTI"
    QString countHeading;      // "UKUPNO GRLA"
    QString yieldHeading = QString();   // the detailed summary's yield ("VUNA")
    QString detailedDays = QStringLiteral("@D6.");   // the picture of the detailed summary's period days
    // The user chooses the output (printer or PDF file) first; else the pages
    // go to the preview, and from it to the printer.
    bool asksOutput = true;
};

// A summary per breed. The work table has the columns ID (the breed's number
// as text, its order), KATEGORIJA (the breed's name) and SMOTRA (the rows
// counted), RB 0, and TETOVIR, HB, REGBR, OVAN, DATUM, DATUMPJ left empty. The
// office chosen limits the rows to its registration number.
struct BreedSummary
{
    const data::TableDef *central = nullptr;
    const data::TableDef *work = nullptr;
    QString sqlName;                               // "#zzz_regspec"
    QString breeds;                                // the organisation's breed table (label)
    QString breedName = QStringLiteral("RASA");
    QString breedNumber = QStringLiteral("IDRASE");
    QString offices;                               // the offices' table (label)
    QString officeCode = QStringLiteral("SH_SLUZBE");
    QString officeNumber = QStringLiteral("MATBROJ");
    QString title;                                 // "SPECIFIKACIJA REGISTAR JAGNJENJA"
};

// The orders of an owner summary: "PO NAZIVU VLASNIKA", "PO BPG", "PO MESTU".
QStringList ownerSummaryOrders();

// Creates the work table anew and fills it with the period's rows of the
// organisation. Returns the message of each statement that failed (in
// Serbian that the print is short and what to do; after it the driver's code,
// " #S " with an office chosen or " # " without, " #SU " for the correction,
// " #R " for the breeds' names, the engine's words); what the work table
// holds is printed all the same.
QStringList fillOwnerSummary(data::Session &session, const OwnerSummary &summary, const RequestPeriod &period,
                             const SummaryChoice &choice);
QStringList fillBreedSummary(data::Session &session, const BreedSummary &summary, const RequestPeriod &period,
                             const SummaryChoice &choice);

// The print of a filled work table; `organisation` is the organisation's name.
std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session, const OwnerSummary &summary,
                                                      const RequestPeriod &period, const SummaryChoice &choice,
                                                      const QString &order, const QString &organisation);
std::unique_ptr<report::ViewReport> breedSummaryPrint(data::Session &session, const BreedSummary &summary,
                                                      const RequestPeriod &period, const QString &organisation);

// Closes and drops a summary's work table.
void dropSummaryTable(data::Session &session, const data::TableDef &work);

} // namespace flock::ereports
