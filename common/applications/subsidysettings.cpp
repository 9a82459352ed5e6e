/*
 * Asks for the head count, the amount per head and the number of copies of a subsidy print, and
 * takes them once all three read. subsidySettings primes the caller's SubsidyCalculation, runs a
 * SubsidySettingsWindow over it and hands the copies back to the application state, whatever the
 * response. The window builds its fields from the primed values in startup, writes them back in
 * accept and, in shutdown, leaves one copy unless it completed. Caller, window and the accepted
 * callback work on the same SubsidyCalculation by reference, so it must outlive the run.
 */
#include "subsidysettings.h"

#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// The picture that formats the head count on opening also reads it back on OK. It is five
// characters wide but takes numbers up to 9999 at most.
const core::Picture &animalsPicture() { return core::Picture::cached(u"@n5"_s); }
const core::Picture &amountPicture() { return core::Picture::cached(u"@n10.2"_s); }
// Used for reading the typed entry; the copies are shown with plain QString::number.
const core::Picture &copiesPicture() { return core::Picture::cached(u"@n3"_s); }

class SubsidySettingsWindow : public ui::WindowController
{
public:
    SubsidySettingsWindow(const ui::ProcedureCall &call, SubsidyCalculation &values, const SubsidySettingsAsk &ask)
        : WindowController(call, ui::ProcedureKind::Form)
        , m_values(values)
        , m_ask(ask)
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"PODSTICAJ"_s);
        auto *form = new QFormLayout;
        // Trimmed, so that padding from the picture does not stand before the figure the user
        // edits.
        m_animals = entry(u"brojGrla"_s, animalsPicture().format(m_values.animals).trimmed());
        m_amount = entry(u"iznosPoGrlu"_s, amountPicture().format(m_values.amount).trimmed());
        form->addRow(label(u"BROJ GRLA:"_s, m_animals), m_animals);
        form->addRow(label(u"IZNOS PO GRLU:"_s, m_amount), m_amount);
        QWidget *copies = nullptr;
        if (m_ask.copiesInSpinBox) {
            m_copiesSpin = new QSpinBox;
            m_copiesSpin->setObjectName(u"brojKopija"_s);
            m_copiesSpin->setRange(1, 999);
            // A kept number outside the range is offered at its nearest end: 1200 copies open as
            // 999.
            m_copiesSpin->setValue(std::clamp(m_values.copies, 1, 999));
            copies = m_copiesSpin;
        } else {
            m_copiesEntry = entry(u"brojKopija"_s, QString::number(m_values.copies));
            copies = m_copiesEntry;
        }
        form->addRow(label(u"BROJ KOPIJA:"_s, copies), copies);
        if (!m_ask.kinds.isEmpty()) {
            auto *box = new QGroupBox(u"Tip obrasca"_s);
            box->setObjectName(u"VRSTA"_s);
            auto *row = new QHBoxLayout(box);
            m_kinds = new QButtonGroup(box);
            // The button's id is its index in the kinds, which is how accept finds the chosen text
            // again; the first one starts checked.
            for (int i = 0; i < m_ask.kinds.size(); ++i) {
                auto *b = new QRadioButton(m_ask.kinds[i]);
                b->setObjectName(m_ask.kinds[i]);
                b->setChecked(i == 0);
                m_kinds->addButton(b, i);
                row->addWidget(b);
            }
            form->addRow(box);
        }
        QPushButton *ok = ui::namedButton(u"&OK"_s, u"ok"_s);
        QPushButton *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s);
        // Enter moves between the fields; only a press of OK takes them.
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        // Both buttons are left out of the Enter order, so moving on from the last field does not
        // land on OK or Cancel.
        if (navigator()) {
            navigator()->excludeControl(ok);
            navigator()->excludeControl(cancel);
        }
        return 0;
    }

    void shutdown() override
    {
        // Runs after any ending, so a window closed without OK also leaves one copy, which
        // subsidySettings then stores for the program. The other two figures stay as primed,
        // because accept writes them after all the reads.
        if (response() != ui::ResponseCode::Completed)
            m_values.copies = 1;
    }

private:
    static QLineEdit *entry(const QString &name, const QString &text)
    {
        auto *e = new QLineEdit(text);
        e->setObjectName(name);
        return e;
    }
    static QLabel *label(const QString &text, QWidget *buddy)
    {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    }

    // A figure read through its picture; refused, the user is told in the
    // field's name and the cursor goes back to it, the text kept to be mended.
    std::optional<core::Decimal> read(QLineEdit *entry, const QString &prompt, const core::Picture &picture)
    {
        // The picture lets a minus sign through, so "-3" reads as a number and is refused by the
        // check below; a text that already failed keeps its own refusal.
        const core::TypedValue typed = core::readTyped(prompt, entry->text(), picture);
        QString refusal = typed.refusal;
        if (typed && typed.number() < core::Decimal(0))
            refusal = u"%1: „%2“ ne može da bude manje od nule."_s.arg(core::fieldNameOf(prompt), entry->text().trimmed());
        if (refusal.isEmpty())
            return typed.number();
        ui::showRefusal(entry, refusal, u"PODSTICAJ"_s);
        return std::nullopt;
    }

    // Reads into locals and stops at the first refusal, so one press of OK gives one message and a
    // bad third field leaves m_values untouched.
    void accept()
    {
        const std::optional<core::Decimal> animals = read(m_animals, u"BROJ GRLA:"_s, animalsPicture());
        if (!animals)
            return;
        const std::optional<core::Decimal> amount = read(m_amount, u"IZNOS PO GRLU:"_s, amountPicture());
        if (!amount)
            return;
        // Startup makes either the spin box or the entry, so exactly one of the two pointers is
        // set here.
        int copies = m_copiesSpin ? m_copiesSpin->value() : 1;
        if (m_copiesEntry) {
            const std::optional<core::Decimal> typed = read(m_copiesEntry, u"BROJ KOPIJA:"_s, copiesPicture());
            if (!typed)
                return;
            // A typed 0 is taken as one copy and not refused.
            copies = std::max(1, int(typed->toInteger()));
        }
        m_values.animals = int(animals->toInteger());
        m_values.amount = *amount;
        m_values.copies = copies;
        // The figures are already in m_values, because the callback prints from them, and the
        // window still stands as its parent until finish. Without kinds the text is empty;
        // checkedId gives -1 when nothing is checked, which is raised to the first kind.
        if (m_ask.accepted)
            m_ask.accepted(m_kinds ? m_ask.kinds.value(std::max(0, m_kinds->checkedId())) : QString(), window());
        finish(ui::ResponseCode::Completed);
    }

    SubsidyCalculation &m_values;
    const SubsidySettingsAsk m_ask;   // a copy: the caller's may be a temporary
    QLineEdit *m_animals = nullptr;
    QLineEdit *m_amount = nullptr;
    // Null when the copies are asked in the spin box.
    QLineEdit *m_copiesEntry = nullptr;
    QSpinBox *m_copiesSpin = nullptr;
    QButtonGroup *m_kinds = nullptr;
};

} // namespace

ui::ResponseCode subsidySettings(const ui::ProcedureCall &call, SubsidyCalculation &values, int animals,
                                 const SubsidySettingsAsk &ask)
{
    // The copies are the program's, the number its copies dialog offers too.
    ui::AppState &state = ui::AppState::instance();
    // Must be primed before the window runs, because startup formats its fields from these values.
    values.copies = state.numberOfCopies() > 0 ? state.numberOfCopies() : 1;
    values.amount = ask.amount;
    values.animals = animals;
    const ui::ResponseCode response = (new SubsidySettingsWindow(call, values, ask))->execute();
    state.setNumberOfCopies(values.copies);
    return response;
}

} // namespace common
