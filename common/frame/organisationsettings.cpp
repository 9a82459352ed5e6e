#include "organisationsettings.h"

#include "profile.h"

#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"
#include "platform/data/error.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDate>

namespace common {

namespace {

// A table the start cannot go on without: what it means, what to do, the engine's words.
QString unreadAtStart(const QString &what, const data::Result &read)
{
    return what
           + QStringLiteral(" Program se zatvara; pokrenite ga ponovo, a ako se poruka ponovi, javite se onome ko "
                            "održava bazu podataka.\n")
           + read.error().engineWords();
}

} // namespace

const QList<SettingRow> &settingRows()
{
    return profile().settingRows;
}

qint32 settingsDate(const QString &value)
{
    const QString v = value.trimmed();
    if (v.size() < 8)
        return 0;
    bool okDay = false, okMonth = false, okYear = false;
    const int day = v.mid(0, 2).toInt(&okDay);
    const int month = v.mid(3, 2).toInt(&okMonth);
    const int shortYear = v.mid(6, 2).toInt(&okYear);
    if (!okDay || !okMonth || !okYear)
        return 0;
    // Two-digit years fall in the hundred years that end twenty years from now.
    const int thisYear = core::yearOf(ui::AppState::instance().today());
    int year = (thisYear / 100) * 100 + shortYear;
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    if (!QDate::isValid(year, month, day))
        return 0;
    return core::dayNumber(year, month, day);
}

QString loadSettings(data::Session &session, ui::AppState &state)
{
    const Profile &p = profile();
    QList<SettingSeed> seeds;
    for (const SettingRow &known : p.settingRows)
        seeds << SettingSeed{known.number, QString::fromUtf8(known.caption), known.number == p.captionKeptRow};
    QMap<int, QString> values;
    // Unread, the login's switch would read as off: everybody administrator.
    if (const data::Result read = p.tables.readSettings(session, seeds, values); !read)
        return unreadAtStart(QStringLiteral("Podešavanja programa nisu pročitana, pa se ne zna ni da li se korisnici "
                                            "prijavljuju."),
                             read);
    for (const SettingRow &known : p.settingRows) {
        QString value = values.value(known.number);
        if (known.upperCase)
            value = core::serbianUpper(value);
        if (known.name)
            state.setSetting(QString::fromLatin1(known.name), value.trimmed().left(known.width));
        if (known.number == p.organisationNameRow)
            state.setOrganisationName(value.trimmed().left(known.width));
        if (known.number == p.financeDateRow && !p.financeLockDate.isEmpty())
            state.setLockDate(p.financeLockDate, settingsDate(value));
    }
    return QString();
}

QString lockDateName(int row)
{
    for (const LockRow &lock : profile().lockRows) {
        if (lock.number == row)
            return QString::fromLatin1(lock.lockDate);
    }
    return QString();
}

QString loadLockDates(data::Session &session, ui::AppState &state)
{
    const Profile &p = profile();
    for (const LockRow &lock : p.lockRows)
        state.setLockDate(QString::fromLatin1(lock.lockDate), 0);
    if (!p.tables.readLocks)
        return QString();
    QList<QPair<int, qint32>> locks;
    // Unread, every locked period would stand open to changes.
    if (const data::Result read = p.tables.readLocks(session, locks); !read)
        return unreadAtStart(QStringLiteral("Zaključani periodi nisu pročitani, pa zaključani podaci ne bi bili "
                                            "zaštićeni od izmena."),
                             read);
    for (const auto &[row, day] : locks) {
        const QString name = lockDateName(row);
        if (!name.isEmpty())
            state.setLockDate(name, day);
    }
    return QString();
}

} // namespace common
