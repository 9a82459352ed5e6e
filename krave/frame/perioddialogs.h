#pragma once
// The four small dialogs with which lists, reviews and prints ask for a period
// before they open: UnosPerioda (report date and period), OdrediPeriod (period
// with calendar buttons and report date), UnosPeriodaIns (also a breed, a
// regional organisation and the last serial number) and OdrediPeriodRas (also
// a breed). Each edits the program's period (ui::AppState::period()) and,
// for the serial number, lastSerialNumber(); the values are written only when
// the user presses OK, and a period whose start lies after its end is refused
// (the dialog stays open). The caller opens only when the answer is completed:
//
//   if (registry.call("OdrediPeriod", ui::RequestCode::None, call, window)
//           != ui::ResponseCode::Completed)
//       return 1;   // do not open
//   const ui::Period period = ui::AppState::instance().period();

#include <QtCore/QString>

#include <functional>
#include <optional>

class QWidget;

namespace ui {
class ProcedureRegistry;
struct ProcedureCall;
} // namespace ui

namespace krave {

// How the breed and regional-organisation fields check and choose their codes.
// Without lookups installed, a dialog called in a session looks the codes up
// in the breed table (Rase) and the regional organisations (Sluzbe) and
// chooses them in the lists "BrowseRase" and "BrowseSluzbe" in select mode,
// which leave the chosen row in the session's buffer; without a session every
// code is taken as typed.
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

// The breed the breed dialogs offer when none was chosen before.
inline constexpr char kDefaultBreed[] = "HF";

void registerPeriodDialogs(ui::ProcedureRegistry &registry);

} // namespace krave
