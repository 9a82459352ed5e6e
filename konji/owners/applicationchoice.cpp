#include "applicationchoice.h"

#include "common/frame/dateentry.h"
#include "rudiv_dict/tables/RASE.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

QString applicationFormName(bool legalPerson, bool lipizzaner)
{
    if (legalPerson)
        return lipizzaner ? u"IspisPrijavePL"_s : u"IspisPrijaveP"_s;
    return lipizzaner ? u"IspisPrijaveFL"_s : u"IspisPrijaveF"_s;
}

namespace {

// The breed and the date are the program's (the period's breed and report
// date), so the dialog opens with the values chosen last anywhere.
class ApplicationChoice : public ui::WindowController
{
public:
    explicit ApplicationChoice(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        auto *page = new QWidget;
        page->setObjectName(u"IzborPrijave"_s);
        page->setWindowTitle(u"IZBOR PRIJAVE"_s);
        auto *layout = new QVBoxLayout(page);
        auto *box = new QGroupBox(u"Izaberi..."_s);
        auto *options = new QHBoxLayout(box);
        m_person = new QButtonGroup(box);
        for (const char *text : {"FIZIČKO LICE", "PRAVNO LICE"}) {
            auto *b = new QRadioButton(QString::fromUtf8(text), box);
            b->setObjectName(m_person->buttons().isEmpty() ? u"natural"_s : u"legal"_s);
            b->setChecked(m_person->buttons().isEmpty());
            m_person->addButton(b, int(m_person->buttons().size()));
            options->addWidget(b);
        }
        layout->addWidget(box);
        auto *grid = new QGridLayout;
        layout->addLayout(grid);
        grid->addWidget(new QLabel(u"RASA:"_s), 0, 0);
        m_breed = new QLineEdit(state.period().breed);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(30);
        grid->addWidget(m_breed, 0, 1);
        auto *lookup = new QToolButton;
        lookup->setObjectName(u"breedLookup"_s);
        lookup->setText(u"..."_s);
        lookup->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(lookup, 0, 2);
        grid->addWidget(new QLabel(u"DATUM PRIJAVE:"_s), 1, 0);
        m_day = new common::DateEntry;
        m_day->setObjectName(u"DANAS"_s);
        m_day->setDay(state.period().reportDate ? state.period().reportDate : state.today());
        grid->addWidget(m_day, 1, 1);
        auto *buttons = new QHBoxLayout;
        auto *ok = new QPushButton(u"&OK"_s);
        ok->setObjectName(u"ok"_s);
        ok->setDefault(true);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        setWidget(page);
        connect(lookup, &QToolButton::clicked, this, [this] { pickBreed(); });
        connect(m_breed, &QLineEdit::editingFinished, this, [this] { (void)checkBreed(); });
        connect(ok, &QPushButton::clicked, this, [this] { print(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // The breeds' list in select mode from the typed breed; a choice replaces it.
    bool pickBreed()
    {
        session()->record<RASE>().RASA = m_breed->text().trimmed();
        if (callProcedure(u"BrowseRase"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_breed->setText(session()->record<RASE>().RASA.trimmed());
        return true;
    }

    // A typed breed must be in the breeds' list; a missing one opens it, and
    // a cancelled pick puts the focus back in the entry. A breeds' list that
    // cannot be read is told, and the focus stays in the entry too.
    bool checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        if (breed.isEmpty())
            return true;
        QString code;
        const data::Result read = readBreed(breed, &code);
        if (read)
            return true;
        if (read.code() == data::RecordNotFound && pickBreed())
            return true;
        if (read.code() != data::RecordNotFound)
            tellBreedUnread(read);
        m_breed->setFocus();
        return false;
    }

    // The breed's show form code into `code`; RecordNotFound when the breed
    // is not in the list, any other failure when the list cannot be read.
    data::Result readBreed(const QString &breed, QString *code)
    {
        data::TableAccess &breeds = session()->access<RASE>();
        session()->record<RASE>().RASA = breed;
        data::Result r = breeds.open();
        if (r)
            r = breeds.fetch(RASE::Key::PO_RASI);
        if (r)
            *code = session()->record<RASE>().IZBORSMOTRE.trimmed();
        return r;
    }

    void tellBreedUnread(const data::Result &failure)
    {
        ui::MessageBox::show(u"Rasa nije pročitana iz šifarnika rasa, pa prijava nije odštampana. Proverite vezu sa "
                             "bazom i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                 + failure.error().engineWords().trimmed(),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, widget());
    }

    // The breed is read again at OK, so a breed typed, picked or left as it
    // opened chooses the form by its own code. A date that does not read is
    // refused naming the field and the window stays: taken as no date, the
    // application would print undated.
    void print()
    {
        const core::TypedValue day = m_day->read(u"DATUM PRIJAVE");
        if (!day) {
            ui::showRefusal(m_day, day.refusal);
            return;
        }
        if (!checkBreed())
            return;
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.reportDate = day.day();
        p.breed = m_breed->text().trimmed();
        state.setPeriod(p);
        // The form follows the breed's code: a breed that cannot be read
        // prints no form, rather than perhaps the wrong one.
        QString code;
        if (!p.breed.isEmpty()) {
            if (const data::Result read = readBreed(p.breed, &code); !read && read.code() != data::RecordNotFound) {
                tellBreedUnread(read);
                m_breed->setFocus();
                return;
            }
        }
        callProcedure(applicationFormName(m_person->checkedId() == 1, code == u"LIP"_s));
        finish(ui::ResponseCode::Completed);
    }

    QButtonGroup *m_person = nullptr;
    QLineEdit *m_breed = nullptr;
    common::DateEntry *m_day = nullptr;
};

} // namespace

void registerApplicationChoice(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborPrijave"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ApplicationChoice(call))->execute(); });
}

} // namespace rudiv
