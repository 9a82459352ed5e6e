#include "applicationchoice.h"

#include "common/frame/dateentry.h"
#include "platform/core/typedvalue.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

namespace {

class ApplicationChoiceWindow : public ui::WindowController
{
public:
    ApplicationChoiceWindow(const ui::ProcedureCall &call, std::shared_ptr<const ApplicationChoiceValues> values)
        : WindowController(call, ui::ProcedureKind::Form), m_values(std::move(values))
    {
    }

protected:
    int startup() override
    {
        const ApplicationChoiceValues &v = *m_values;
        ui::AppState &state = ui::AppState::instance();
        auto *page = new QWidget;
        page->setObjectName(u"IzborPrijave"_s);
        page->setWindowTitle(u"IZBOR PRIJAVE"_s);
        auto *grid = new QGridLayout;
        // Room for the focus frame around an entry, clear of its prompt.
        grid->setHorizontalSpacing(12);
        int row = 0;
        auto *prompt = new QLabel(u"Datum popunjavanja:"_s, page);
        m_day = new common::DateEntry(page);
        m_day->setObjectName(u"DANAS"_s);
        m_day->setDay(state.today());
        if (v.reportDateTodayOnOpen) {
            ui::Period p = state.period();
            p.reportDate = state.today();
            state.setPeriod(p);
        }
        prompt->setBuddy(m_day);
        grid->addWidget(prompt, row, 0);
        grid->addWidget(m_day, row++, 1);
        auto options = [&](const QString &title, const QStringList &texts) {
            auto *box = new QGroupBox(title, page);
            auto *layout = new QHBoxLayout(box);
            auto *group = new QButtonGroup(box);
            for (int i = 0; i < texts.size(); ++i) {
                auto *b = new QRadioButton(texts[i], box);
                b->setChecked(i == 0);
                group->addButton(b, i);
                layout->addWidget(b);
            }
            grid->addWidget(box, row++, 0, 1, 3);
            return group;
        };
        if (!v.breedOptions.isEmpty())
            m_breedOption = options(u"IZABERI RASU"_s, v.breedOptions);
        m_person = options(u"IZABERI..."_s, {u"FIZIČKO LICE"_s, u"PRAVNO LICE"_s});
        QToolButton *lookup = nullptr;
        if (!v.typedBreed.list.isEmpty()) {
            auto *label = new QLabel(u"RASA:"_s, page);
            m_breed = new QLineEdit(state.period().breed, page);
            m_breed->setObjectName(u"RASA"_s);
            m_breed->setMaxLength(25);
            label->setBuddy(m_breed);
            lookup = new QToolButton(page);
            lookup->setObjectName(u"breedLookup"_s);
            lookup->setText(u"..."_s);
            lookup->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(label, row, 0);
            grid->addWidget(m_breed, row, 1);
            grid->addWidget(lookup, row++, 2);
            m_autochthonous = new QCheckBox(u"Autohtona rasa"_s, page);
            m_autochthonous->setObjectName(u"AUT_RASA"_s);
            grid->addWidget(m_autochthonous, row++, 0, 1, 3);
        }
        if (v.ownerName)
            grid->addWidget(new QLabel(v.ownerName(*session()), page), row++, 0, 1, 3);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, page);
        ok->setDefault(true);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, page);
        // The program ships no help file.
        auto *help = ui::namedButton(u"&Help"_s, u"help"_s, page);
        help->setEnabled(false);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(ui::buttonRow({ok, cancel, help}));
        setWidget(page);
        if (lookup) {
            connect(lookup, &QToolButton::clicked, this, [this] { pickBreed(); });
            // A breed typed and left is sought at once; leaving it for the
            // lookup, OK or Cancel asks nothing here (OK seeks it itself).
            connect(m_breed, &QLineEdit::editingFinished, this, [this, lookup, ok, cancel] {
                const QWidget *next = QApplication::focusWidget();
                if (!m_seeking && next != lookup && next != ok && next != cancel)
                    seekTypedBreed();
            });
        }
        connect(ok, &QPushButton::clicked, this, [this] { print(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // The breeds' list in select mode from the typed breed; a choice replaces it.
    bool pickBreed()
    {
        const TypedBreed &b = m_values->typedBreed;
        b.start(*session(), m_breed->text().trimmed());
        m_seeking = true;
        const ui::ResponseCode picked = callProcedure(b.list, ui::RequestCode::Select);
        m_seeking = false;
        if (picked != ui::ResponseCode::Completed)
            return false;
        m_breed->setText(b.chosen(*session()));
        m_accepted = m_breed->text().trimmed();
        return true;
    }

    // An empty breed stands; one the breeds' list does not hold is chosen
    // there, and no choice puts the cursor back on it.
    bool seekTypedBreed()
    {
        const QString typed = m_breed->text().trimmed();
        if (typed.isEmpty() || typed == m_accepted)
            return true;
        if (m_values->typedBreed.known(*session(), typed)) {
            m_accepted = typed;
            return true;
        }
        if (pickBreed())
            return true;
        m_breed->setFocus();
        return false;
    }

    // A date that does not read is refused naming the field and the window
    // stays: taken as no date, the application would print as of another day.
    // A typed breed that the breeds' list does not hold is chosen there first
    // (an empty one stands); no choice puts the cursor back on it.
    void print()
    {
        const core::TypedValue day = m_day->read(u"Datum popunjavanja");
        if (!day) {
            ui::showRefusal(m_day, day.refusal);
            return;
        }
        ApplicationChoice choice;
        if (m_breed) {
            if (!seekTypedBreed())
                return;
            choice.breed = m_breed->text().trimmed();
            choice.autochthonous = m_autochthonous->isChecked();
        }
        if (m_breedOption)
            choice.breedOption = qMax(0, m_breedOption->checkedId());
        choice.legalEntity = m_person->checkedId() == 1;
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (day.day() != 0)
            p.reportDate = day.day();
        if (m_breed)
            p.breed = choice.breed;
        state.setPeriod(p);
        callProcedure(m_values->application(choice));
        finish(ui::ResponseCode::Completed);
    }

    std::shared_ptr<const ApplicationChoiceValues> m_values;
    common::DateEntry *m_day = nullptr;
    QButtonGroup *m_breedOption = nullptr;
    QButtonGroup *m_person = nullptr;
    QLineEdit *m_breed = nullptr;
    QCheckBox *m_autochthonous = nullptr;
    QString m_accepted;      // the breed last found or chosen
    bool m_seeking = false;  // the breeds' list is open
};

} // namespace

void registerApplicationChoice(ui::ProcedureRegistry &registry, ApplicationChoiceValues values)
{
    auto shared = std::make_shared<const ApplicationChoiceValues>(std::move(values));
    registry.add(u"IzborPrijave"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [shared](const ui::ProcedureCall &call) { return (new ApplicationChoiceWindow(call, shared))->execute(); });
}

} // namespace cattle
