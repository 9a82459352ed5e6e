/*
 * Turns the working year setting into a checked year and words the refusal when it holds none. All
 * readers go through yearOf(); they differ in whether they tell the user and in whether a blank
 * setting becomes today's year.
 */
#include "workingyear.h"

#include "profile.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace common {

namespace {

const char kYearName[] = "GODINA";

// The profile's settings row of the working year; null when it has none.
const SettingRow *yearRow()
{
    // The name is matched without regard to case, so "Godina" is found as well as "GODINA". The
    // result points into the profile's own list.
    for (const SettingRow &row : profile().settingRows)
        if (row.name && QString::fromUtf8(row.name).compare(QLatin1StringView(kYearName), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

bool leftEmpty()
{
    return ui::AppState::instance().setting(workingYearSetting()).trimmed().isEmpty();
}

int todaysYear()
{
    return core::yearOf(ui::AppState::instance().today());
}

QString digitsOf(const std::optional<int> &year)
{
    return year ? QString::number(*year) : QString();
}

} // namespace

std::optional<int> yearOf(const QString &setting)
{
    const QString year = setting.trimmed();
    if (year.size() != 4)
        return std::nullopt;
    // Only the plain digits 0 to 9 pass, so "2O25" with a letter O fails here. With "0025" refused
    // below, the result lies between 1000 and 9999 and toInt() cannot fail.
    for (const QChar c : year)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    if (year.front() == u'0')
        return std::nullopt;
    return year.toInt();
}

QString workingYearSetting()
{
    const SettingRow *row = yearRow();
    // The row's own spelling is returned, as this is the name the setting is looked up by.
    return QString::fromUtf8(row ? row->name : kYearName);
}

QString workingYearRefusal(const QString &setting)
{
    const QString held = setting.trimmed();
    const QString what = held.isEmpty() ? u"Radna godina nije upisana."_s
                                        : u"Radna godina „%1“ nije godina."_s.arg(held);
    const SettingRow *row = yearRow();
    // Without a settings row this part stays empty and the sentence still reads whole.
    const QString where = row ? u"u red %1 „%2“ "_s.arg(row->number).arg(QString::fromUtf8(row->caption)) : QString();
    return what + u"\nUpišite godinu sa četiri cifre (npr. 2025) "_s + where
           + u"u File / „Postavke programa“ i pokrenite program ponovo."_s;
}

std::optional<int> heldWorkingYear()
{
    return yearOf(ui::AppState::instance().setting(workingYearSetting()));
}

QString heldWorkingYearText()
{
    return digitsOf(heldWorkingYear());
}

std::optional<int> workingYear(QWidget *parent)
{
    // Read once, so the refusal quotes the very text that was judged.
    const QString setting = ui::AppState::instance().setting(workingYearSetting());
    const std::optional<int> year = yearOf(setting);
    if (!year)
        ui::MessageBox::show(workingYearRefusal(setting), u"RADNA GODINA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                             false, parent);
    return year;
}

QString workingYearPreset(QWidget *parent)
{
    return digitsOf(workingYear(parent));
}

std::optional<int> workingYearOrToday(QWidget *parent)
{
    // Only a blank setting falls back to the clock; "2O25" is not blank, so it is refused with a
    // message and gives no year.
    return leftEmpty() ? todaysYear() : workingYear(parent);
}

std::optional<int> heldWorkingYearOrToday()
{
    return leftEmpty() ? todaysYear() : heldWorkingYear();
}

} // namespace common
