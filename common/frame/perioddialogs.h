#pragma once
// The four small dialogs with which lists, reviews and prints ask for a period
// before they open: UnosPerioda (report date and period), OdrediPeriod (period
// with calendar buttons and report date), UnosPeriodaIns (also a breed, a
// regional organisation and the last serial number) and OdrediPeriodRas (also
// a breed). Each edits the program's period (ui::AppState::period()) and,
// for the serial number, lastSerialNumber(); the values are written only when
// the user presses OK, and a period whose start lies after its end is refused
// (the dialog stays open; SetSP takes it as typed). The caller opens only when the answer is completed:
//
//   if (registry.call("OdrediPeriod", ui::RequestCode::None, call, window)
//           != ui::ResponseCode::Completed)
//       return 1;   // do not open
//   const ui::Period period = ui::AppState::instance().period();

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace data { class Session; }

namespace ui {
class ProcedureRegistry;
struct ProcedureCall;
} // namespace ui

namespace common {

// How the breed and regional-organisation fields check and choose their codes.
// Without lookups installed, a dialog called in a session uses the lookups the
// program makes on that session (registerPeriodDialogs); without a session, or
// where the program gives none, every code is taken as typed and the pickers
// are the lists "BrowseRase" and "BrowseSluzbe" in select mode.
struct PeriodLookups
{
    std::function<bool(const QString &breed)> breedExists;
    // The organisation's name, nothing when no organisation has the code.
    std::function<std::optional<QString>(int code)> organisationName;
    // The code chosen in the list, nothing when it was cancelled.
    std::function<std::optional<QString>(const QString &current, const ui::ProcedureCall &call,
                                         QWidget *window)>
        chooseBreed;
    std::function<std::optional<int>(int current, const ui::ProcedureCall &call, QWidget *window)>
        chooseOrganisation;
};

void setPeriodLookups(const PeriodLookups &lookups);

// The last serial number already given, which UnosPeriodaIns asks for and the
// prints that call it number on from.
int lastSerialNumber();
void setLastSerialNumber(int number);

// The lookups a program makes on the caller's session (its breed and regional
// organisation tables).
using SessionLookups = std::function<PeriodLookups(const std::shared_ptr<data::Session> &session)>;

// The four dialogs and the copies dialog (copiesdialog.h); `defaultBreed` is
// what the breed dialogs offer when none was chosen before.
void registerPeriodDialogs(ui::ProcedureRegistry &registry, SessionLookups onSession, const QString &defaultBreed);

// How a program's family of dialogs behaves where programs differ (the default
// is the behaviour described above).
struct PeriodDialogPolicy
{
    // Cancel also takes the values typed (the period, the remark) and answers
    // cancelled; the caller goes on only on completed.
    bool cancelKeepsTyped = false;
    // Only OdrediPeriod refuses a period that starts after its end.
    bool onlyOdrediPeriodChecksOrder = false;
    // That refusal says nothing: the dialog stays open for the user to correct a date.
    bool orderRefusedSilently = false;
    // SetSP's breed when the period has none.
    QString firstBreedOfSetSP;
    // The largest last serial number ("Poslednji red. br.") UnosPeriodaIns takes.
    int lastSerialLimit = 32767;
    // OdrediPeriod's and IzaberiDan's "&Help" is there but hidden.
    bool helpHidden = false;
    // The breed is looked up by all of its text (a program whose breed is its
    // name), not by its first three characters (a program of breed codes).
    bool breedLookedUpWhole = false;
};

// A program's own two period dialogs under its names and texts: the period,
// each date with a calendar button, and the period with the breed and its
// look-up. There is no report date, and a period that starts after its end is
// taken as it is. The copies dialog is the program's to register
// (registerCopiesDialog).
struct NamedPeriodDialogs
{
    QString period;              // the period alone
    QString periodAndBreed;      // the period and the breed; empty: the program has none
    QString title;
    QString fromPrompt;
    QString toPrompt;
    QString breedPrompt;
    PeriodDialogPolicy policy;   // the order rules do not apply to these two
    // The period with the report date, each with a calendar button; empty: the program has none.
    QString periodAndReportDate = QString();
    QString reportPrompt = QString();
    // "&OK" and "&Cancel" tell "Accept operation" and "Cancel Operation" when pointed at.
    bool buttonTips = false;
    // Set: the period alone offers and keeps its start as this run's value of
    // that name (ui::AppState::keptInput<qint32>), apart from the program's
    // start, which it leaves as it is; its end is the program's.
    QString ownStart = QString();
};

// `onSession` as for registerPeriodDialogs; no breed is offered before one was chosen.
void registerNamedPeriodDialogs(ui::ProcedureRegistry &registry, SessionLookups onSession,
                                const NamedPeriodDialogs &dialogs);

// The application state's values of the further dialogs.
inline constexpr char kIncludeHeifers[] = "AUTOM";     // SetSP: "1" when heifers are included
inline constexpr char kRemark[] = "NAPOMENA";          // UnosNapomene: the remark to print

// Three further dialogs of the family, and the family's policy for all of them:
// SetSP (report date, period, a breed taken as typed, a regional organisation
// with its look-up and name, "UKLJUCI I JUNICE"), IzaberiDan (the day a state is
// taken, with a calendar, and today as the report date) and UnosNapomene (a
// remark of up to 120 characters). Call after registerPeriodDialogs().
void registerFurtherPeriodDialogs(ui::ProcedureRegistry &registry, const PeriodDialogPolicy &family);

// SetSP alone, for a program whose other dialogs keep their own policy:
// `firstBreed` is offered while the period has no breed, and `afterOk` (when
// given) runs on the caller's call once the dialog answered completed (the
// program brings its buffers in step with the chosen office). SetSP takes the
// period as typed: it does not compare its start with its end. Call after
// registerPeriodDialogs().
void registerServicePeriodDialog(ui::ProcedureRegistry &registry, const QString &firstBreed,
                                 std::function<void(const ui::ProcedureCall &)> afterOk = {});

} // namespace common
