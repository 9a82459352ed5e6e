/*
 * Moves the organisation's settings and lock dates from the tables Paramet and ZPER into the
 * application state. loadSettings() walks the fixed list of settingRows() and adds what the table
 * lacks, while loadLockDates() walks the table and keeps only rows that lockDateName() knows. Both
 * write to the state even when their table does not open, so old values do not linger.
 * settingsDate() reads the typed finance date and needs the state's today() to choose the century.
 */
#include "organisationsettings.h"

#include "krave_dict/owners.h"

#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDate>

namespace krave {

const QList<SettingRow> &settingRows()
{
    // Rows 27, 32 and 77 have no name: they are created in the table like the others, but their
    // text becomes no setting.
    static const QList<SettingRow> rows{
        {1, "Maticni broj", settings::kRegistrationNumber, 10, false},
        {2, "Naziv firme", settings::kOrganisationName, 64, false},
        {3, "Adresa", "Adresa", 64, false},
        {4, "Mesto", "Mesto", 64, false},
        {5, "Iz mesta", "IzMesta", 64, false},
        {6, "U mestu", "UMestu", 64, false},
        {7, "Telefoni", "Telefoni", 64, false},
        {8, "PIB", "PIB", 9, false},
        {9, "EPPDV", "EPPDV", 20, false},
        {10, "TEKUCI RACUN", "TekuciRacun", 25, false},
        {11, "KADAR 1", "Kadar1", 30, false},
        {12, "KADAR 2", "Kadar2", 30, false},
        {13, "KADAR 3", "Kadar3", 30, false},
        {14, "KADAR 4", "Kadar4", 30, false},
        {15, "KADAR 5", "Kadar5", 30, false},
        {16, "OPREMA 1", "Oprema1", 40, false},
        {17, "OPREMA 2", "Oprema2", 40, false},
        {18, "OPREMA 3", "Oprema3", 40, false},
        {19, "OPREMA 4", "Oprema4", 40, false},
        {20, "METOD 1", "Metod1", 40, false},
        {21, "METOD 2", "Metod2", 40, false},
        {22, "METOD 3", "Metod3", 40, false},
        {23, "FAX", "Fax", 20, false},
        {24, "EMAIL", "Email", 20, false},
        {25, "Godina", "Godina", 4, false},
        {26, "Ispis ocena (DA-NE)", "IspisOcena", 2, true},
        {27, "Smotra br. ", nullptr, 0, false},
        {28, "Dvojezicno", "Dvojezicno", 2, true},
        {29, "Spoj HF i RHF", "SpojHFiRHF", 2, true},
        {30, "PRIJAVLJIVANJE", settings::kLoginRequired, 2, true},
        {31, "REGISTAR MELEZA", "RegistarMeleza", 2, true},
        {32, "FIN. DD/MM/GG", nullptr, 0, true},
        {77, "HELP MENI", nullptr, 0, false},
    };
    return rows;
}

qint32 settingsDate(const QString &value)
{
    const QString v = value.trimmed();
    // The parts are taken from fixed positions, so "05/03/24" gives 5, 3 and 24, while the shorter
    // "5/3/24" counts as no date.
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
    // In 2025, 45 gives 2045 and stays, while 46 gives 2046 and becomes 1946. In 2090, 10 first
    // gives 2010 and becomes 2110.
    int year = (thisYear / 100) * 100 + shortYear;
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    // Catches days such as 31 April, which pass the number checks above.
    if (!QDate::isValid(year, month, day))
        return 0;
    return core::dayNumber(year, month, day);
}

void loadSettings(data::Session &session, ui::AppState &state)
{
    data::TableAccess &table = session.access<Paramet>();
    const bool open = bool(table.open());
    Paramet &row = session.record<Paramet>();
    // The loop also runs without an open table; each value is then empty and replaces whatever the
    // state held.
    for (const SettingRow &known : settingRows()) {
        const QString caption = QString::fromUtf8(known.caption);
        bool exists = false;
        if (open) {
            row.RB = qint16(known.number);
            exists = bool(table.fetch(Paramet::Key::Po_RB));
        }
        QString value;
        if (exists) {
            value = row.PODACI;
            if (known.upperCase)
                value = core::serbianUpper(value);
            // Only row 1 has its caption brought back to the known text; the other rows keep the
            // one they have.
            if (known.number == 1 && row.OPIS != caption) {
                row.OPIS = caption;
                table.update();
            }
        } else if (open) {
            // Clearing comes before the assignments, because it would wipe them and the buffer may
            // still hold the row read before.
            table.clearBuffer();
            row.RB = qint16(known.number);
            row.OPIS = caption;
            table.insert();
        }
        // Trimming before the cut keeps leading spaces from using up the width.
        if (known.name)
            state.setSetting(QString::fromLatin1(known.name), value.trimmed().left(known.width));
        if (known.number == 2)
            state.setOrganisationName(value.trimmed().left(known.width));
        // Row 32 feeds a lock date instead of a setting; empty or unreadable text stores 0.
        if (known.number == 32)
            state.setLockDate(QString::fromLatin1(settings::kFinanceDate), settingsDate(value));
    }
    if (open)
        table.close();
}

QString lockDateName(int row)
{
    switch (row) {
    case 1: return QString::fromLatin1(settings::kLactationsLockedTo);
    case 2: return QString::fromLatin1(settings::kRegisterLockedTo);
    default: return QString();
    }
}

void loadLockDates(data::Session &session, ui::AppState &state)
{
    // Both locks are reset first, so a row removed from ZPER leaves no old lock behind.
    state.setLockDate(lockDateName(1), 0);
    state.setLockDate(lockDateName(2), 0);
    data::TableAccess &table = session.access<ZPER>();
    if (!table.open())
        return;
    ZPER &row = session.record<ZPER>();
    for (data::Result r = table.first(ZPER::Key::PO_RB); r; r = table.next()) {
        const QString name = lockDateName(row.RB);
        if (!name.isEmpty())
            state.setLockDate(name, row.DATUM);
    }
    table.close();
}

} // namespace krave
