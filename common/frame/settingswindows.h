#pragma once
// BrowseParamet ("PODEŠAVANJE", File / Postavke programa, administrators
// only) and its form UpdateParamet: the organisation's settings rows. A change
// is written to the table only; the program reads it at its next start.
// A program registers them over its record types (shelltables.h): registerSettingsWindows<Records>().

#include "framerights.h"
#include "organisationsettings.h"
#include "profile.h"
#include "workingyear.h"

#include "platform/core/serbiantext.h"
#include "platform/data/exec.h"
#include "platform/ui/messagebox.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace detail {

using namespace Qt::StringLiterals;

template<class Records>
class BrowseParamet : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"PODEŠAVANJE"_s;
        d.table<typename Records::Settings>();
        d.form = u"UpdateParamet"_s;
        d.storeSortOrder = true;
        d.order(u"&1) RB"_s, Records::Settings::Key::Po_RB,
                profile().settingsStepLocator ? ui::LocatorKind::Step : ui::LocatorKind::Incremental);
        d.column(u"RB"_s, Records::Settings::Field::RB, u"@n2"_s).alignment = Qt::AlignRight;
        d.column(u"Opis"_s, Records::Settings::Field::OPIS, u"@s20"_s);
        d.column(u"Parametar"_s, Records::Settings::Field::PODACI, u"@s64"_s);
    }

    int startup() override
    {
        if (const int level = ListWindow::startup())
            return level;
        list()->table()->setToolTip(u"Browsing the Paramet file"_s);
        auto *notice = new QLabel(u"IZMENE KOJE STE UNELI BIĆE AKTIVIRANE TEK PRI SLEDEĆEM ULASKU U PROGRAM!"_s);
        notice->setObjectName(u"notice"_s);
        bottomArea()->addWidget(notice);
        button(u"help"_s)->setEnabled(false);
        if (profile().settingsButtonsHidden) {
            for (const QString &name : {u"view"_s, u"insert"_s, u"change"_s, u"delete"_s, u"help"_s})
                if (QPushButton *b = button(name))
                    b->hide();
        }
        return 0;
    }
};

template<class Records>
class UpdateParamet : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<typename Records::Settings>(u"Form Paramet"_s);
        addTab(u"&1) General"_s);
        const Profile &p = profile();
        entry(p.settingsNumberPrompt, Records::Settings::Field::RB, p.settingsNumberPicture);
        // The caption is the program's unless the profile lets it be typed:
        // shown, never typed over (a row inserted here keeps it empty; the
        // start writes the known ones).
        if (p.settingsCaptionPrompt.isEmpty())
            display(QString(), ui::fieldOf(Records::Settings::F::OPIS), u"@s20"_s);
        else
            entry(p.settingsCaptionPrompt, Records::Settings::Field::OPIS, u"@s20"_s).readOnly(!p.settingsCaptionTyped);
        entry(u"Parametar"_s, Records::Settings::Field::PODACI, u"@s64"_s);
    }

    int startup() override
    {
        if (const int level = FormWindow::startup())
            return level;
        helpButton()->setEnabled(false);
        helpButton()->setVisible(!profile().settingsButtonsHidden);
        return 0;
    }

    // The login is switched on only while an assistant can log in as the
    // administrator: otherwise nobody could open the settings and rights again.
    bool validate() override
    {
        const Profile &p = profile();
        const auto &row = record<typename Records::Settings>();
        // The finance date is read as day/month/two-digit year: a value that
        // gives no date would count every record, unseen.
        if (p.financeDateRow != 0 && row.RB == p.financeDateRow && !row.PODACI.trimmed().isEmpty()
            && settingsDate(core::serbianUpper(row.PODACI)) == 0) {
            showError(u"PODEŠAVANJE"_s,
                      u"%1: „%2“ nije datum. Upišite datum kao DD/MM/GG (na primer 31/12/24) ili ostavite polje "
                      u"prazno."_s.arg(row.OPIS.trimmed(), row.PODACI.trimmed()));
            return false;
        }
        // The working year is read as four digits: anything else ("2O25",
        // "25") would be refused by every window that works in the year.
        if (isYearRow(p, row.RB) && !row.PODACI.trimmed().isEmpty() && !yearOf(row.PODACI)) {
            showError(u"PODEŠAVANJE"_s,
                      u"%1: „%2“ nije godina. Upišite godinu sa četiri cifre (na primer 2026) ili ostavite polje "
                      u"prazno."_s.arg(row.OPIS.trimmed(), row.PODACI.trimmed()));
            return false;
        }
        if (!p.userLogin || row.PODACI.trimmed().toUpper() != u"DA" || !isLoginRow(p, row.RB))
            return true;
        data::Result read;
        const QVariant administrators = data::scalar(
            *session(),
            u"SELECT COUNT(*) FROM {"_s + QLatin1String(Records::Assistants::def().label) + u"} WHERE ADMIN = 1"_s, {},
            &read);
        if (read && administrators.toInt() > 0)
            return true;
        ui::MessageBox::show(read ? noAdministratorText() : noAdministratorText() + u"\n("_s + read.text() + u")"_s,
                             u"PODEŠAVANJE"_s, ui::MessageIcon::Exclamation);
        return false;
    }

private:
    static bool isYearRow(const Profile &p, int number)
    {
        for (const SettingRow &row : p.settingRows) {
            if (row.number == number && row.name
                && workingYearSetting().compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    static bool isLoginRow(const Profile &p, int number)
    {
        for (const SettingRow &row : p.settingRows) {
            if (row.number == number && row.name && p.loginSetting == QLatin1String(row.name))
                return true;
        }
        return false;
    }
    static QString noAdministratorText()
    {
        return u"Prijavljivanje se ne može uključiti: nijedan asistent nema administratorska prava, pa posle "
               u"sledećeg ulaska niko ne bi mogao da otvori podešavanja i prava. Upišite asistenta sa "
               u"administratorskim pravima i lozinkom (Asistenti, Prava asistenata), pa uključite prijavljivanje."_s;
    }
};

} // namespace detail

template<class Records>
void registerSettingsWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using namespace detail;
    // An administrator's window (framerights.h): the registry asks the rights
    // before it opens.
    registry.add(u"BrowseParamet"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BrowseParamet<Records>>, ui::DataUse::Writes);
    registry.add(ui::FormWindow::procedure<UpdateParamet<Records>>(u"UpdateParamet"_s));
}

} // namespace common
