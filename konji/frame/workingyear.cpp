/*
 * Splits the working year into a pure test of the text, a pure wording of the refusal and one
 * function that touches the application state and the message box. The first two can therefore run
 * without a window.
 */
#include "workingyear.h"

#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace rudiv {

std::optional<int> yearOf(const QString &setting)
{
    const QString year = setting.trimmed();
    if (year.size() != 4)
        return std::nullopt;
    // The range keeps to ASCII digits, where QChar::isDigit would also pass full-width ones.
    for (const QChar c : year)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // With a leading zero refused, the result lies between 1000 and 9999.
    if (year.front() == u'0')
        return std::nullopt;
    return year.toInt();
}

QString workingYearRefusal(const QString &setting)
{
    const QString held = setting.trimmed();
    const QString what = held.isEmpty() ? u"Radna godina nije upisana."_s
                                        : u"Radna godina „%1“ nije godina."_s.arg(held);
    return what + u"\nUpišite godinu sa četiri cifre (npr. 2025) u red 25 „Godina“ u File / „Postavke programa“ "
                  u"i pokrenite program ponovo."_s;
}

std::optional<int> workingYear(QWidget *parent)
{
    const QString setting = ui::AppState::instance().setting(u"GODINA"_s);
    const std::optional<int> year = yearOf(setting);
    if (!year)
        ui::MessageBox::show(workingYearRefusal(setting), u"RADNA GODINA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                             false, parent);
    return year;
}

} // namespace rudiv
