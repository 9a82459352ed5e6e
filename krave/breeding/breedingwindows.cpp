// Krave's breeding reviews: the windows and prints of common/breeding on
// Krave's profile, and the service-period dialog SetSP.

#include "breedingprocedures.h"

#include "breedingprints.h"

#include "krave_dict/tables/Sluzbe.h"

#include "common/frame/dateentry.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

QString formatted(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

// ---- SetSP ----

// The office code chosen by SetSP, kept in the period's regional office.
int chosenOffice()
{
    return ui::AppState::instance().period().regionalOffice.trimmed().toInt();
}

class SetSP : public ui::WindowController
{
public:
    explicit SetSP(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (p.breed.trimmed().isEmpty()) {
            p.breed = QStringLiteral("HF");
            state.setPeriod(p);
        }
        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("UNESI PERIOD ZA PREGLED"));
        auto *grid = new QGridLayout;
        auto dateRow = [&](const QString &prompt, const char *name, qint32 day) {
            auto *e = new common::DateEntry(page);
            e->setObjectName(QLatin1String(name));
            e->setDay(day);
            const int r = grid->rowCount();
            grid->addWidget(new QLabel(prompt, page), r, 0);
            grid->addWidget(e, r, 1);
            return e;
        };
        m_report = dateRow(QStringLiteral("DATUM IZVEŠTAJA:"), "report", p.reportDate ? p.reportDate : state.today());
        m_from = dateRow(QStringLiteral("OD DATUMA:"), "from", p.from);
        m_to = dateRow(QStringLiteral("DO DATUMA:"), "to", p.to);
        m_breed = new QLineEdit(p.breed.trimmed(), page);
        m_breed->setObjectName(QStringLiteral("breed"));
        m_breed->setMaxLength(25);
        int r = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("RASA:"), page), r, 0);
        grid->addWidget(m_breed, r, 1);
        m_office = new QLineEdit(QString::number(chosenOffice()), page);
        m_office->setObjectName(QStringLiteral("office"));
        m_office->setMaxLength(2);
        auto *lookup = new QPushButton(QStringLiteral("..."), page);
        lookup->setObjectName(QStringLiteral("officeLookup"));
        lookup->setAutoDefault(false);
        m_officeName = new QLabel(page);
        m_officeName->setObjectName(QStringLiteral("officeName"));
        r = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("STRUČNA SLUŽBA:"), page), r, 0);
        grid->addWidget(m_office, r, 1);
        grid->addWidget(lookup, r, 2);
        grid->addWidget(m_officeName, r, 3);
        m_heifers = new QCheckBox(QStringLiteral("UKLJUCI I JUNICE"), page);
        m_heifers->setObjectName(QStringLiteral("heifers"));
        grid->addWidget(m_heifers, grid->rowCount(), 1);
        auto *ok = new QPushButton(QStringLiteral("&OK"), page);
        ok->setObjectName(QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        connect(lookup, &QPushButton::clicked, this, [this] { pickOffice(); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        readOffice();
        return 0;
    }

private:
    // Reads the office of the code into the Sluzbe buffer; false when there is none.
    bool readOffice()
    {
        Sluzbe &o = session()->record<Sluzbe>();
        const int code = m_office->text().trimmed().toInt();
        o = Sluzbe();
        o.SH_SLUZBE = code;
        bool found = false;
        if (code != 0 && session()->access<Sluzbe>().open())
            found = bool(session()->access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe));
        if (!found) {
            o = Sluzbe();
            o.SH_SLUZBE = code;
        }
        m_officeName->setText(formatted(QStringLiteral("@s30"), o.NAZIV1));
        return found;
    }

    void checkOffice()
    {
        if (m_picking || m_office->text().trimmed().toInt() == 0 || readOffice())
            return;
        pickOffice();
    }

    void pickOffice()
    {
        m_picking = true;
        session()->record<Sluzbe>().SH_SLUZBE = m_office->text().trimmed().toInt();
        const bool chosen = callProcedure(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select) == ui::ResponseCode::Completed;
        m_picking = false;
        if (chosen)
            m_office->setText(QString::number(session()->record<Sluzbe>().SH_SLUZBE));
        else
            m_office->setFocus(Qt::OtherFocusReason);
        readOffice();
    }

    void accept()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.reportDate = m_report->day();
        p.from = m_from->day();
        p.to = m_to->day();
        p.breed = m_breed->text().trimmed();
        p.regionalOffice = QString::number(m_office->text().trimmed().toInt());
        state.setPeriod(p);
        readOffice();
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_report = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    QCheckBox *m_heifers = nullptr;
    bool m_picking = false;
};

} // namespace

void registerBreedingProcedures(ui::ProcedureRegistry &r)
{
    common::breeding::registerBreedingReviews(r, breeding::reviews());
    r.add(QStringLiteral("SetSP"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return (new SetSP(call))->execute(); });
}

} // namespace krave
