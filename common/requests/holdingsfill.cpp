#include "holdingsfill.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::requests {

StepResult fillMissingHoldings(data::Session &session, const RequestProfile &profile, qint32 number,
                               const QString &holdings)
{
    StepResult out;
    if (data::Result r = Internal::openTables(session, {profile.lines, profile.animals, holdings}); !r) {
        out.result = r;
        return out;
    }
    const QString lines = Internal::tableRef(profile.lines), animals = Internal::tableRef(profile.animals),
                  holdingRows = Internal::tableRef(holdings), idg = profile.animalColumn;
    // The holding row of the line's animal, by its number alone.
    const data::Dialect &d = session.dialect();
    const QString pick = QLatin1Char('(')
                         + d.selectLimited(QStringLiteral("h.%1 FROM %2 a JOIN %3 h ON h.HID = a.HID WHERE a.%4 = l.%4 "
                                                          "AND COALESCE(a.HID, '') <> '' ORDER BY h.SH_VLASNIKA"),
                                           1)
                         + QLatin1Char(')');
    const QString sql = d.update(
        lines, QStringLiteral("l"),
        QStringLiteral("HID = %1, HIDADRESA = %2, HIDMESTO = %3")
            .arg(pick.arg(QStringLiteral("HID"), animals, holdingRows, idg),
                 pick.arg(QStringLiteral("HIDADRESA"), animals, holdingRows, idg),
                 pick.arg(QStringLiteral("HIDMESTO"), animals, holdingRows, idg)),
        QStringLiteral("l.BROJ = :broj AND COALESCE(l.HID, '') = '' AND EXISTS (SELECT 1 FROM %1 a JOIN %2 h ON h.HID = a.HID "
                       "WHERE a.%3 = l.%3 AND COALESCE(a.HID, '') <> '')")
            .arg(animals, holdingRows, idg));
    data::Statement s(session, sql);
    s.bind(QStringLiteral("broj"), number);
    out.result = s.exec();
    if (out.result)
        out.rows = s.rowsAffected();
    return out;
}

} // namespace common::requests
