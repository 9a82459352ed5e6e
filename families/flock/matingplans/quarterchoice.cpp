/*
 * Asks for a plan year, a quarter and a number of copies, and tests a day against a quarter with a
 * message on refusal. The dialog builds its widgets at startup and reads them when OK is pressed.
 * Year and quarter go into the process-wide choice, the copies through the caller's pointer, and
 * the response code tells whether that happened.
 */
#include "quarterchoice.h"

#include "planyear.h"

#include "common/frame/workingyear.h"

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock::matingplans {

namespace {

// Holds the caller's `copies` pointer until the dialog ends, so the variable must live as long as
// execute() runs; it may be null.
class YearQuarterChoice : public ui::WindowController
{
public:
    YearQuarterChoice(const ui::ProcedureCall &call, int *copies, bool copiesSpin)
        : WindowController(call, ui::ProcedureKind::Form), m_copies(copies), m_copiesSpin(copiesSpin)
    {
    }

protected:
    int startup() override
    {
        setWindowTitle(u"ODREDI PERIOD"_s);
        auto *w = new QWidget;
        auto *year = new QLineEdit(common::workingYearPreset(window()), w);
        year->setObjectName(u"year"_s);
        year->setMaxLength(4);
        // The quarter comes from the last completed choice but the year above from the working
        // year, so the two need not have been chosen together.
        auto *quarter = new QLineEdit(QString::number(chosenYearQuarter().quarter), w);
        quarter->setObjectName(u"quarter"_s);
        quarter->setMaxLength(1);
        // A caller's 0 is shown as 1. Values above 9 do not fit: from 12 the spin box would show 9
        // and the one-character entry 1.
        const int shownCopies = m_copies ? std::max(1, *m_copies) : 1;
        QWidget *copies = nullptr;
        if (m_copiesSpin) {
            auto *spin = new QSpinBox(w);
            spin->setRange(0, 9);
            spin->setValue(shownCopies);
            copies = spin;
        } else {
            auto *entry = new QLineEdit(QString::number(shownCopies), w);
            entry->setMaxLength(1);
            copies = entry;
        }
        copies->setObjectName(u"copies"_s);
        auto *form = new QFormLayout;
        form->addRow(u"GODINA"_s, year);
        auto *q = new QHBoxLayout;
        q->addWidget(quarter);
        q->addWidget(new QLabel(u"kvartal=0 (cela godina)"_s));
        form->addRow(u"KVARTAL"_s, q);
        form->addRow(u"Broj kopija"_s, copies);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        ok->setToolTip(u"Accept operation"_s);
        cancel->setToolTip(u"Cancel Operation"_s);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        // The lambda holds bare pointers to children of w. With w as the context the connection
        // ends when w is destroyed, so it cannot run on widgets that are gone.
        QObject::connect(ok, &QPushButton::clicked, w, [this, year, quarter, copies] {
            // Any number is passed on; one that does not read is refused
            // naming its field, the dialog left open and nothing kept.
            const core::TypedValue y = ui::readYearEntry(year, u"GODINA", core::Picture::cached(u"@n_4"_s));
            // Each entry is read only if the one before it was good, so one refusal is shown at a
            // time.
            const core::TypedValue q = y ? ui::readEntry(quarter, u"KVARTAL", core::Picture::cached(u"@n_1"_s))
                                         : core::TypedValue();
            auto *spin = qobject_cast<QSpinBox *>(copies);
            auto *entry = qobject_cast<QLineEdit *>(copies);
            // n is also empty when the spin box is in use, which is why the test below looks at it
            // only without one.
            const core::TypedValue n = !q || spin ? core::TypedValue()
                                                  : ui::readEntry(entry, u"Broj kopija", core::Picture::cached(u"@n_1"_s));
            if (!y || !q || (!spin && !n))
                return;
            // Reached only when every entry was good, so a refused quarter cannot leave a new year
            // kept beside an old quarter.
            setChosenYearQuarter({int(y.number().toInteger()), int(q.number().toInteger())});
            if (m_copies)
                *m_copies = std::max(1, spin ? spin->value() : int(n.number().toInteger()));
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    int *m_copies;
    bool m_copiesSpin;
};

} // namespace

ui::ResponseCode askYearQuarter(const ui::ProcedureCall &call, int *copies, bool copiesSpin)
{
    return (new YearQuarterChoice(call, copies, copiesSpin))->execute();
}

void registerYearQuarterChoice(ui::ProcedureRegistry &registry, const QString &name)
{
    registry.add(name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return askYearQuarter(call); });
}

// For plan year 2024 and quarter 1, 15 November 2023 passes and 15 November 2024 brings up the
// message.
bool checkQuarterDay(qint32 day, int year, int quarter, QWidget *parent)
{
    if (dayInQuarter(day, year, quarter))
        return true;
    ui::MessageBox::show(u"Datum nije odabranom kvartalu!"_s, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true,
                         parent);
    return false;
}

} // namespace flock::matingplans
