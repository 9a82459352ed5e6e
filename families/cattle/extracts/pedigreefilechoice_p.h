/*
 * Lets the user set the report date, breed and office that the pedigree windows work with, and
 * keeps them in the application's shared period. startup fills the entries from that period and
 * ties each check to its entry. A typed breed or office that the lookups do not know opens a list
 * to choose from. accept runs both checks again and only then writes the period and ends the form,
 * so a cancelled form stores nothing.
 */
#pragma once
// The choice of the pedigree file (PedigreeChoice) of PedigreeFileWindows.
// Included by pedigreefile.h.

namespace cattle::extracts {

template<class T>
class PedigreeFileWindows<T>::PedigreeChoice : public ui::WindowController
{
public:
    explicit PedigreeChoice(const ui::ProcedureCall &call)
        : WindowController(call, ui::ProcedureKind::Form)
    {
    }

protected:
    int startup() override
    {
        const ui::Period period = ui::AppState::instance().period();
        m_page = new QWidget;
        m_page->setWindowTitle(u"PODACI O POREKLU"_s);
        auto *grid = new QGridLayout;
        m_day = new common::DateEntry(m_page);
        m_day->setObjectName(u"DANAS"_s);
        // A period without a report date holds 0, and the entry then starts at today's date.
        m_day->setDay(period.reportDate ? period.reportDate : ui::AppState::instance().today());
        m_breed = new QLineEdit(m_page);
        m_breed->setObjectName(u"IzabranaRasa"_s);
        m_breed->setMaxLength(25);
        m_breed->setText(period.breed.trimmed().isEmpty() ? u"HF"_s : period.breed.trimmed());
        m_office = new QLineEdit(m_page);
        m_office->setObjectName(u"Sh_Sluzbe"_s);
        m_office->setValidator(new QIntValidator(0, 99, m_office));
        // A blank office reads as 0 and shows as "00"; office 7 shows as "07".
        m_office->setText(u"%1"_s.arg(period.regionalOffice.trimmed().toInt(), 2, 10, QChar(u'0')));
        m_officeName = new QLabel(m_page);
        m_officeName->setObjectName(u"SLU_NAZIV1"_s);
        m_officeName->setMinimumWidth(m_officeName->fontMetrics().averageCharWidth() * 30);
        // rowCount() is read before anything is added, so prompt, entry and button share the next
        // free row.
        const auto row = [&](const QString &prompt, QWidget *entry, const QString &lookup) {
            const int r = grid->rowCount();
            auto *label = new QLabel(prompt, m_page);
            label->setBuddy(entry);
            grid->addWidget(label, r, 0);
            grid->addWidget(entry, r, 1);
            // The cast gives both returns of the lambda one type, which its deduced return type
            // needs.
            if (lookup.isEmpty())
                return static_cast<QPushButton *>(nullptr);
            auto *button = new QPushButton(u"..."_s, m_page);
            button->setObjectName(lookup);
            button->setAutoDefault(false);
            grid->addWidget(button, r, 2);
            return button;
        };
        row(u"DATUM IZVEŠTAJA:"_s, m_day, QString());
        QPushButton *breedLookup = row(u"RASA:"_s, m_breed, u"IzabranaRasaLookup"_s);
        QPushButton *officeLookup = row(u"ROO:"_s, m_office, u"Sh_SluzbeLookup"_s);
        grid->addWidget(m_officeName, grid->rowCount() - 1, 3);
        auto *ok = new QPushButton(u"&OK"_s, m_page);
        ok->setObjectName(u"ok"_s);
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(u"&Cancel"_s, m_page);
        cancel->setObjectName(u"cancel"_s);
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(m_page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(m_page);
        // Must be set before showOfficeName below, which leaves the name blank while there is no
        // organisationName to call.
        m_lookups = common::periodLookupsOn<Rase, Sluzbe>(call().session);
        // Qt sends editingFinished on Enter and when the entry loses the focus, so a check can
        // also run while another window opens.
        QObject::connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        QObject::connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        QObject::connect(breedLookup, &QPushButton::clicked, this, [this] { chooseBreed(); });
        QObject::connect(officeLookup, &QPushButton::clicked, this, [this] { chooseOffice(); });
        QObject::connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        showOfficeName();
        return 0;
    }

private:
    int office() const { return m_office->text().trimmed().toInt(); }

    // Office 0 and an office the lookup does not find both leave the label blank.
    void showOfficeName()
    {
        std::optional<QString> name;
        if (office() != 0 && m_lookups.organisationName)
            name = m_lookups.organisationName(office());
        m_officeName->setText(name.value_or(QString()));
    }

    // A blank breed stands; an unknown one opens the breeds, whose choice replaces it.
    bool checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        // The lookup sees the first three characters: "SIMX" is looked up as "SIM". While a choice
        // is open, m_checking lets the check pass, so the focus leaving the entry does not open a
        // second one.
        if (m_checking || breed.isEmpty() || m_lookups.breedExists(breed.left(3)))
            return true;
        return chooseBreed();
    }

    // False means that nothing was chosen; the typed text then stays and the entry takes the focus
    // again.
    bool chooseBreed()
    {
        m_checking = true;
        const std::optional<QString> chosen = m_lookups.chooseBreed(m_breed->text().trimmed(), call(), window());
        m_checking = false;
        if (chosen)
            m_breed->setText(*chosen);
        else
            m_breed->setFocus(Qt::OtherFocusReason);
        return chosen.has_value();
    }

    bool checkOffice()
    {
        // Office 0 stands for no office and passes without a lookup.
        if (m_checking || office() == 0 || m_lookups.organisationName(office())) {
            showOfficeName();
            return true;
        }
        return chooseOffice();
    }

    bool chooseOffice()
    {
        m_checking = true;
        const std::optional<int> chosen = m_lookups.chooseOrganisation(office(), call(), window());
        m_checking = false;
        if (chosen)
            m_office->setText(u"%1"_s.arg(*chosen, 2, 10, QChar(u'0')));
        else
            m_office->setFocus(Qt::OtherFocusReason);
        showOfficeName();
        return chosen.has_value();
    }

    // The checks are repeated because the user may have left an earlier choice without choosing;
    // the form then stays open.
    void accept()
    {
        if (!checkBreed() || !checkOffice())
            return;
        ui::AppState &state = ui::AppState::instance();
        // A copy of the whole period is changed and set back, so its other fields keep their
        // values.
        ui::Period period = state.period();
        bool ok = false;
        const qint32 day = m_day->day(&ok);
        // A date that is blank or does not read leaves the period's earlier report date in place.
        if (ok && day)
            period.reportDate = day;
        period.breed = m_breed->text().trimmed();
        // Office 0 is stored as blank and "07" as "7"; startup pads it to two digits again.
        period.regionalOffice = office() == 0 ? QString() : QString::number(office());
        state.setPeriod(period);
        finish(ui::ResponseCode::Completed);
    }

    QWidget *m_page = nullptr;
    common::DateEntry *m_day = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    common::PeriodLookups m_lookups;
    // True while a choice window is open; both checks then pass at once.
    bool m_checking = false;
};

} // namespace cattle::extracts
