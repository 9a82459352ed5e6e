#pragma once
// The request periods the main organisation opens for a basic organisation in
// the shared period table EIZAHTEVOOO (one row per organisation, species,
// report kind and period mark). A program declares its species, its owners
// and, per kind, the report its send replaces; the engine reads the period,
// runs the guards (locked, confirmed, active owners without a holding number)
// and sends the report with the period's stamp in the same transaction.

#include "common/ereports/centralsend.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace flock::ereports {

// What a kind's send reads of the period mark: a send whose mark lacks it is
// refused before anything is written.
enum class MarkUse {
    Any,             // the mark is only written into the rows
    Year,            // its first four characters are the year
    YearAndQuarter,  // the year, and the quarter 1 to 4 in its sixth character ("2024/3")
};

// One report kind of the period table.
struct RequestKind
{
    QString code;                           // EIZAHTEVOOO's VRSTA ("1", "I")
    QString name;                           // the name the period list shows
    std::function<common::ereports::CentralReport()> report;  // empty: the kind is listed and sends nothing
    QString view;                           // the procedure that shows the rows sent; empty: none
    bool clearsItemCount = false;           // the stamp writes UKUPNOSTAVKI 0 as well
    MarkUse mark = MarkUse::Any;
    // Its rows are chosen by the period's first and last day: a period without
    // them, or whose first day is after its last, is refused before anything is
    // written (it would empty the period's rows and stamp it sent).
    bool readsDays = false;
    // The steps of its send's progress bar.
    int progressSteps = 4;
    // How a failed send's error text begins (SendTexts::errorLead): the error code, or the platform's text of it.
    common::ereports::SendTexts::ErrorLead errorLead = common::ereports::SendTexts::ErrorLead::Code;
    // Work done before the send's transaction (a work table created) and undone after it.
    std::function<data::Result(data::Session &)> before;
    std::function<void(data::Session &)> after;
};

// What a program declares of its request periods.
struct RequestProfile
{
    QString species;          // GRLA of its rows
    QString owners;           // the owners' table label
    QString ownerCode = QStringLiteral("SH_VLASNIKA");
    QString ownerInactive = QStringLiteral("NEAKTIVAN");
    QString ownerHolding = QStringLiteral("BPG");
    QList<RequestKind> kinds;
    bool kindsCaseSensitive = false;   // "s" is not the kind "S"
    QString listedKind = QStringLiteral("GRLA");   // the field the list's column "VRSTA" shows
    // The most characters of a failed send's error text (SendTexts::errorLimit); 0: all.
    int errorLimit = 0;

    const RequestKind *kind(const QString &code) const;
};

// The row of a request period as the list and the send read it.
struct RequestPeriod
{
    QString organisationId;   // the organisation the row belongs to
    QString kind;
    common::ereports::Period period;
    bool locked = false;
    bool confirmed = false;
    qint32 sentTime = 0;   // VREME; 0: never sent
};

struct RequestTexts
{
    QString locked = QStringLiteral("Izvestaj je zakljucan od stane GOO!!!");
    QString confirmed = QStringLiteral("Izvestaj je vec evidentiran kao poslat!!!");
    QString unregistered = QStringLiteral("Postoje neregistrovani odgajivaci u GOO ili bez unetog BPGa!!!  ");
    QString notSent = QStringLiteral("Izveštaj nije poslat!");
};

// Reads the organisation's period of `kind` and `mark`; RecordNotFound when none.
// The mark's digits are the year; its sixth character the quarter.
data::Result readRequestPeriod(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                               const QString &kind, const QString &mark, RequestPeriod *period);

// The year and the quarter a period mark names ("2024/3": 2024 and 3).
void markParts(const QString &mark, int *year, int *quarter);

// The refusal of a send of `period` (empty: allowed): locked, confirmed, then
// the lowest active owner without a holding number. A failed owners check
// gives its error ("<code>#R <engine's words>"): into `checkFailure` when
// given, the send then allowed as with no such owner; else as the refusal.
QString requestRefusal(data::Session &session, const RequestProfile &profile, const RequestPeriod &period,
                       const RequestTexts &texts = {}, QString *checkFailure = nullptr);

// Whether `mark` holds what `use` reads of it.
bool markFits(MarkUse use, const QString &mark);

// The refusal of a period whose days a kind cannot read (`readsDays`): a day
// missing or the first after the last; empty: the days fit.
QString periodDaysRefusal(const common::ereports::Period &period);

// Sends the report of the period's kind: the period's rows replaced and its
// stamp (today, the clock) written in one transaction. A kind without a report
// sends nothing (sent stays false, no message). A failure's error text begins
// as the kind's errorLead says and is cut to the profile's errorLimit.
common::ereports::SendOutcome sendRequestPeriod(data::Session &session, const RequestProfile &profile, const common::ereports::Organisation &organisation,
                              const RequestPeriod &period, const common::ereports::StepHook &hook = {}, const common::ereports::SendTexts &texts = {});

} // namespace flock::ereports
