#pragma once
// The working list of one owner's animals ("EVIDENCIJA GRLA PO VLASNICIMA"),
// as every cattle program runs it over its own columns, colours and buttons:
// before the rows are shown the owner's animals' dates are brought up to date
// (a failure is told and the list opens all the same); above the list the
// owner's name and place and the switch "Samo aktivna grla"; below it the
// legend of the row colours. The program's list class declares the rows
// (declare()) and reads the switch through activeOnly().

#include "platform/data/error.h"
#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>

class QCheckBox;
class QHBoxLayout;

namespace data { class Session; }

namespace common {

struct OwnerAnimalsProfile
{
    // The owner's code and the texts above the list (name, place), from the caller's buffers.
    std::function<QString(data::Session &)> owner;
    std::function<QStringList(data::Session &)> heading;
    // Brings the owner's animals' dates up to date; null: nothing to refresh.
    std::function<data::Result(data::Session &, const QString &owner)> refresh;
    QString refreshFailure;     // the message before the driver's words
    // The driver's code and "# " before its text after the message; false: its text alone.
    bool refreshFailureCode = true;
    // The switch "Samo aktivna grla" (on when the window opens); false: none.
    bool activeSwitch = true;
    // The switch's text where the program words it otherwise; empty: "Samo aktivna grla".
    QString activeText;
    // The legend of the row colours: text, RGB.
    QList<std::pair<QString, quint32>> legend;
    // The legend at the right of the top row, above the list; false: under the list.
    bool legendAtTop = false;
    // The list's totals counters() returns, in order.
    QStringList counters;
};

// A refresh that failed as it is told: the profile's message, the driver's
// code and "# " (where the profile names it) and its text; then, on lines of
// their own, that the list opens with dates that may be stale and what to
// do, and the engine's words (data::Error::engineWords: where the data layer
// worded the failure itself, a locked file or a lost server, its wording).
QString refreshFailureText(const OwnerAnimalsProfile &profile, const data::Result &failure);

class OwnerAnimalsWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    OwnerAnimalsWindow(const ui::ProcedureCall &call, OwnerAnimalsProfile profile);

    // Null without the switch.
    QCheckBox *activeBox() const { return m_activeBox; }
    bool activeOnly() const { return m_active; }
    // The owner whose animals are listed (known from declare() on).
    QString owner() const;
    // The profile's totals as counted now.
    QList<qint64> counters() const;

protected:
    int startup() override;
    // The row under the legend, for a program's own controls.
    QHBoxLayout *legendRow() const { return m_legend; }

private:
    OwnerAnimalsProfile m_profile;
    bool m_active = true;
    QCheckBox *m_activeBox = nullptr;
    QHBoxLayout *m_legend = nullptr;
};

} // namespace common
