#include "workingyear.h"

#include "profile.h"

#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace common {

namespace {

const char kYearName[] = "GODINA";

// The profile's settings row of the working year; null when it has none.
const SettingRow *yearRow()
{
    for (const SettingRow &row : profile().settingRows)
        if (row.name && QString::fromUtf8(row.name).compare(QLatin1StringView(kYearName), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

} // namespace

std::optional<int> yearOf(const QString &setting)
{
    const QString year = setting.trimmed();
    if (year.size() != 4)
        return std::nullopt;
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
    return QString::fromUtf8(row ? row->name : kYearName);
}

QString workingYearRefusal(const QString &setting)
{
    const QString held = setting.trimmed();
    const QString what = held.isEmpty() ? u"Radna godina nije upisana."_s
                                        : u"Radna godina „%1“ nije godina."_s.arg(held);
    const SettingRow *row = yearRow();
    const QString where = row ? u"u red %1 „%2“ "_s.arg(row->number).arg(QString::fromUtf8(row->caption)) : QString();
    return what + u"\nUpišite godinu sa četiri cifre (npr. 2025) "_s + where
           + u"u File / „Postavke programa“ i pokrenite program ponovo."_s;
}

std::optional<int> workingYear(QWidget *parent)
{
    const QString setting = ui::AppState::instance().setting(workingYearSetting());
    const std::optional<int> year = yearOf(setting);
    if (!year)
        ui::MessageBox::show(workingYearRefusal(setting), u"RADNA GODINA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                             false, parent);
    return year;
}

} // namespace common
