/*
 * Supplies a show year from the settings, an input box for it and its check. The check builds a
 * refusal text, and an empty text is what lets the year pass.
 */
#include "showyearentry.h"

#include "common/frame/workingyear.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

namespace common::shows {

namespace {

QString workingYearSettingText()
{
    return ui::AppState::instance().setting(common::workingYearSetting());
}

} // namespace

std::optional<int> offeredShowYear()
{
    return common::heldWorkingYear();
}

QString showYearRefusal(int year, const QString &prompt)
{
    // The number goes through text so that it meets the same test as the setting below.
    if (common::yearOf(QString::number(year)))
        return {};
    const QString setting = workingYearSettingText();
    const QString what = year == 0 ? u"Godina smotre nije upisana."_s : u"Godina smotre %1 nije godina."_s.arg(year);
    // A second line follows only while the setting itself is no year.
    return what + u" Upišite godinu sa četiri cifre u „%1“."_s.arg(prompt)
           + (common::yearOf(setting) ? QString() : u"\n"_s + common::workingYearRefusal(setting));
}

bool showYearAccepted(int year, const QString &prompt, QWidget *parent)
{
    const QString refusal = showYearRefusal(year, prompt);
    if (refusal.isEmpty())
        return true;
    ui::MessageBox::show(refusal, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    return false;
}

QSpinBox *showYearSpinBox(int year, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    // Set before the value: under QSpinBox's default maximum of 99, 2025 would become 99.
    box->setRange(0, 9999);
    // A blank in place of "0": no year is chosen yet.
    box->setSpecialValueText(u" "_s);
    box->setValue(year);
    return box;
}

} // namespace common::shows
