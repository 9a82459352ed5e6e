/*
 * Completes request lines with one UPDATE whose subqueries, correlated to the line, find the
 * holding and supply the three values. The SQL is put together from the profile's names, so these
 * are checked first and the tables opened next; a failure of either returns before the UPDATE
 * runs. The line table's own number and holding columns are fixed names here.
 */
#include "holdingsfill.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::requests {

StepResult fillMissingHoldings(data::Session &session, const RequestProfile &profile, qint32 number,
                               const QString &holdings)
{
    StepResult out;
    out.result = Internal::requireRoles({{"lines", profile.lines},
                                         {"animals", profile.animals},
                                         {"lineAnimal", profile.lineAnimal},
                                         {"animalIdentifier", profile.animalIdentifier},
                                         {"animalHolding", profile.animalHolding},
                                         {"holdingNumber", profile.holdingNumber},
                                         {"holdingAddress", profile.holdingAddress},
                                         {"holdingPlace", profile.holdingPlace},
                                         {"holdingOwner", profile.holdingOwner}});
    if (out.result)
        out.result = Internal::openTables(session, {profile.lines, profile.animals, holdings});
    if (!out.result)
        return out;
    const QString lines = Internal::tableRef(profile.lines), animals = Internal::tableRef(profile.animals),
                  holdingRows = Internal::tableRef(holdings);
    // The holding row of the line's animal, by its number alone: "a" the
    // animal, "h" the holding, "l" the line.
    const QString joined = QStringLiteral("%1 a JOIN %2 h ON h.%3 = a.%4 WHERE a.%5 = l.%6 AND COALESCE(a.%4, '') <> ''")
                               .arg(animals, holdingRows, profile.holdingNumber, profile.animalHolding,
                                    profile.animalIdentifier, profile.lineAnimal);
    const data::Dialect &d = session.dialect();
    // Wraps one column as a scalar subquery of one row: of holding rows for owners 3 and 9, owner
    // 3's is taken. The calls share join and ordering, so number, address and place come from one
    // row as long as no two tie on the owner.
    const auto pick = [&](const QString &column) {
        return QLatin1Char('(')
               + d.selectLimited(QStringLiteral("h.%1 FROM %2 ORDER BY h.%3").arg(column, joined, profile.holdingOwner), 1)
               + QLatin1Char(')');
    };
    // Without the EXISTS, a line whose animal has no matching holding would get NULL in all three
    // columns, because an empty scalar subquery yields NULL. A filled line has a non-empty number,
    // so a later run skips it.
    const QString sql = d.update(lines, QStringLiteral("l"),
                                 QStringLiteral("HID = %1, HIDADRESA = %2, HIDMESTO = %3")
                                     .arg(pick(profile.holdingNumber), pick(profile.holdingAddress),
                                          pick(profile.holdingPlace)),
                                 QStringLiteral("l.BROJ = :broj AND COALESCE(l.HID, '') = '' AND EXISTS (SELECT 1 FROM %1)")
                                     .arg(joined));
    data::Statement s(session, sql);
    s.bind(QStringLiteral("broj"), number);
    out.result = s.exec();
    if (out.result)
        out.rows = s.rowsAffected();
    return out;
}

} // namespace common::requests
