/*
 * Runs three correlated UPDATE statements that copy owner places and animal tattoos into dependent
 * rows, collecting an error line for each that fails. No statement reads a column that another one
 * writes, so their order does not affect the outcome.
 */
#include "placecorrection.h"

#include "sqlhelpers.h"

namespace krave::reviews {

QStringList correctPlaces(data::Session &session)
{
    // %1 becomes the table being updated: with {GRLA} the condition ends in {GRLA}.SH_VLASNIKA,
    // tying the subquery to the current row.
    const QString owner = QStringLiteral("SELECT v.SH_MESTA FROM {VLASNICI} v WHERE v.SH_VLASNIKA = %1.SH_VLASNIKA");
    // Without this test a row whose owner is missing would have its place set to NULL.
    const QString ownerExists = QStringLiteral("SELECT 1 FROM {VLASNICI} v WHERE v.SH_VLASNIKA = %1.SH_VLASNIKA");
    // The inner join yields nothing when animal or owner is missing, so one clause serves as both
    // value source and guard.
    const QString animalOwner = QStringLiteral(
        "FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA WHERE g.IDG = {ZLaktac}.IDG");
    const struct { const char *mark; QString sql; } steps[] = {
        {"#A ", QStringLiteral("UPDATE {GRLA} SET SH_MESTA = (%1) WHERE EXISTS (%2)")
                    .arg(owner.arg(QStringLiteral("{GRLA}")), ownerExists.arg(QStringLiteral("{GRLA}")))},
        {"#B ", QStringLiteral("UPDATE {Promene} SET SH_MESTA = (%1),"
                               " TETOVIR_GR = (SELECT g.TETOVIR_GR FROM {GRLA} g WHERE g.IDG = {Promene}.IDG)"
                               " WHERE EXISTS (SELECT 1 FROM {GRLA} g WHERE g.IDG = {Promene}.IDG) AND EXISTS (%2)")
                    .arg(owner.arg(QStringLiteral("{Promene}")), ownerExists.arg(QStringLiteral("{Promene}")))},
        {"#C ", QStringLiteral("UPDATE {ZLaktac} SET SH_VLASNIKA = (SELECT g.SH_VLASNIKA %1),"
                               " SH_MESTA = (SELECT v.SH_MESTA %1), TETOVIR_GR = (SELECT g.TETOVIR_GR %1)"
                               " WHERE EXISTS (SELECT 1 %1)").arg(animalOwner)},
    };
    QStringList failures;
    for (const auto &step : steps) {
        const data::Result r = Internal::run(session, step.sql);
        // For code 5 in the second step the line reads "5#B " followed by the driver's text.
        if (!r)
            failures << QString::number(r.code()) + QString::fromLatin1(step.mark) + r.text();
    }
    return failures;
}

} // namespace krave::reviews
