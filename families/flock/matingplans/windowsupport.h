#pragma once
// What the mating plans' windows share: the caller's record buffers read and
// written by role, the period in the periods' buffer, the owner the prints
// name, a total shown beside a list's buttons and a key watched in a window.

#include "families/flock/matingplans/planfill.h"
#include "families/flock/matingplans/planprints.h"

#include "platform/ui/form/formfield.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QColor>

#include <functional>

class QBoxLayout;
class QLabel;
class QWidget;

namespace core {
class Picture;
}
namespace data {
class Error;
class Result;
class Session;
struct TableDef;
}
namespace report {
class ViewReport;
}
namespace ui {
class ListWindow;
class ProcedureRegistry;
struct ProcedureCall;
enum class ResponseCode : int;
}

namespace flock::matingplans {

struct MatingPlanProfile;

namespace Internal {

inline const QColor kYoungRed(255, 0, 0);
inline const QColor kYearlingGreen(0, 128, 0);

// A field of the session's buffer of `table`, by its index.
QVariant get(data::Session &s, const data::TableDef *table, int field);
void put(data::Session &s, const data::TableDef *table, int field, const QVariant &value);
const core::Picture &picture(const char *text);
// A whole number as the entry's picture reads what was typed ("2025." and
// "2.025" are 2025); `otherwise` when it does not read.
int typedWhole(const QString &typed, const char *pictureText, int otherwise);
// The same for a year: two digits are the whole year ("25" is 2025).
int typedYearOf(const QString &typed, const char *pictureText, int otherwise);

// The period in the periods' buffer.
Period bufferedPeriod(data::Session &s, const MatingPlanProfile &p);
// The male in the animals' buffer.
QString maleId(data::Session &s, const MatingPlanProfile &p);
// A new female of the period in the periods' buffer takes its male, year, quarter and from-day.
void primeFromPeriod(data::Session &s, const MatingPlanProfile &p);
// The caller's current owner, and the owner's place as the places name it.
PrintOwner currentOwner(data::Session &s, const MatingPlanProfile &p, data::Result *failed = nullptr);
// A print's heading that failed to read is told and the print not started
// (false); true when it was read.
bool headingRead(const data::Result &read, QWidget *parent);
QString filterField(const data::TableDef *table, int field);
// The lookup of a female by her identifier, her picker the profile's.
ui::FieldLookup femaleLookup(const MatingPlanProfile &p);
// A number shown in `into`, counted again with the list's totals.
QLabel *totalLabel(ui::ListWindow &list, const QString &total, const char *pictureText, QBoxLayout *into);

// Runs a print with the copies chosen (at least 1) to the output the user chooses.
ui::ResponseCode runPrint(const ui::ProcedureCall &call, report::ViewReport &print, int copies = 1);
// A failed read or write as the user is told it: what happened and what to
// do, then the statement's mark (none when empty) and the engine's words.
QString failureText(const QString &whatAndWhatToDo, const QString &mark, const data::Error &error);
// A failure's text, already marked with its step, after what happened and what to do.
QString failureText(const QString &whatAndWhatToDo, const QString &markedWords);
// The failure shown over `parent` (a short beep before it when `beep`).
void tellFailure(const QString &whatAndWhatToDo, const QString &markedWords, QWidget *parent, bool beep = false);

// The registry a call reaches the other procedures through.
ui::ProcedureRegistry &planRegistry(const ui::ProcedureCall &call);

// A key pressed anywhere in a window (its own widgets only), before the
// focused control takes it. Owned by the window; install it on the application.
class KeyWatch : public QObject
{
public:
    KeyWatch(QWidget *window, QKeyCombination key, std::function<void()> pressed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QKeyCombination m_key;
    std::function<void()> m_pressed;
};

// The windows of each group, under the profile's names.
void registerPeriodWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);
void registerPlannedWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);
void registerListAndPrintWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);
// The pairing summaries, their item lists, choice and prints (when the profile has them).
void registerSummaryWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);
// The females without a birth in a period (when the profile has their table).
void registerBarrenFemaleWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);
// The productivity control (when the profile has its table).
void registerProductivityWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);
// The progeny test (when the profile names its procedures).
void registerProgenyTestWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p);

} // namespace Internal
} // namespace flock::matingplans
