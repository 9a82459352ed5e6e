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
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock::matingplans {

namespace {

class YearQuarterChoice : public ui::WindowController
{
public:
    YearQuarterChoice(const ui::ProcedureCall &call, int *copies)
        : WindowController(call, ui::ProcedureKind::Form), m_copies(copies)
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
        auto *quarter = new QLineEdit(QString::number(chosenYearQuarter().quarter), w);
        quarter->setObjectName(u"quarter"_s);
        quarter->setMaxLength(1);
        auto *copies = new QLineEdit(QString::number(m_copies ? std::max(1, *m_copies) : 1), w);
        copies->setObjectName(u"copies"_s);
        copies->setMaxLength(1);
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
        QObject::connect(ok, &QPushButton::clicked, w, [this, year, quarter, copies] {
            // Any number is passed on; one that does not read is refused
            // naming its field, the dialog left open and nothing kept.
            const core::TypedValue y = ui::readYearEntry(year, u"GODINA", core::Picture::cached(u"@n_4"_s));
            const core::TypedValue q = y ? ui::readEntry(quarter, u"KVARTAL", core::Picture::cached(u"@n_1"_s))
                                         : core::TypedValue();
            const core::TypedValue n = q ? ui::readEntry(copies, u"Broj kopija", core::Picture::cached(u"@n_1"_s))
                                         : core::TypedValue();
            if (!y || !q || !n)
                return;
            setChosenYearQuarter({int(y.number().toInteger()), int(q.number().toInteger())});
            if (m_copies)
                *m_copies = std::max(1, int(n.number().toInteger()));
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    int *m_copies;
};

} // namespace

ui::ResponseCode askYearQuarter(const ui::ProcedureCall &call, int *copies)
{
    return (new YearQuarterChoice(call, copies))->execute();
}

void registerYearQuarterChoice(ui::ProcedureRegistry &registry, const QString &name)
{
    registry.add(name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return askYearQuarter(call); });
}

bool checkQuarterDay(qint32 day, int year, int quarter, QWidget *parent)
{
    if (dayInQuarter(day, year, quarter))
        return true;
    ui::MessageBox::show(u"Datum nije odabranom kvartalu!"_s, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true,
                         parent);
    return false;
}

} // namespace flock::matingplans
