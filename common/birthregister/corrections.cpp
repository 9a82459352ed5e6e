/*
 * Builds SQL updates that copy owner, birth and insemination data into the animal and birth
 * tables. Both public functions work alike: they check their tables first, compose the statement
 * texts with table labels in braces, pair each text with its mark and hand the list to runMarked.
 * That helper owns the transaction, so a statement sees what the earlier ones of the same run
 * wrote, and failed() puts the mark of the broken statement into the result.
 */
#include "corrections.h"

#include "registersql.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"

namespace common::birthregister {

namespace {

using internal::failed;
using internal::openTables;

// The statements in order, in one transaction; the first failure rolls all back.
data::Result runMarked(data::Session &session, const QList<QPair<QString, QString>> &statements,
                       const std::function<void(int, int)> &step)
{
    return data::Transaction::run(session, [&]() -> data::Result {
        for (int i = 0; i < statements.size(); ++i) {
            // Called before the statement runs, with the count already done: a run of two gives
            // (0, 2) and (1, 2), never (2, 2).
            if (step)
                step(i, int(statements.size()));
            if (data::Result r = data::exec(session, statements.at(i).second); !r)
                return failed(r, statements.at(i).first);
        }
        return {};
    });
}

} // namespace

data::Result correctPlaces(data::Session &session, const RegisterProfile &profile,
                           const std::function<void(int, int)> &step)
{
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.animals, t.owners, t.places, t.births}); !r)
        return failed(r, QStringLiteral("#A "));
    // The tail of a lookup of the updated row's owner. The same text serves as the value's source
    // and inside EXISTS; without the EXISTS a row with no owner would get a NULL place.
    const auto ownerOf = [&](const QString &table) {
        return QStringLiteral("FROM {%1} v WHERE v.SH_VLASNIKA = {%2}.SH_VLASNIKA").arg(t.owners, table);
    };
    return runMarked(
        session,
        {{QStringLiteral("#A "),
          QStringLiteral("UPDATE {%1} SET SH_MESTA = (SELECT v.SH_MESTA %2) WHERE EXISTS (SELECT 1 %2)")
              .arg(t.animals, ownerOf(t.animals))},
         {QStringLiteral("#B "),
          QStringLiteral("UPDATE {%1} SET SH_MESTA = (SELECT v.SH_MESTA %2),"
                         " TETOVIR_GR = (SELECT g.TETOVIR_GR FROM {%3} g WHERE g.IDG = {%1}.IDG)"
                         " WHERE EXISTS (SELECT 1 %2) AND EXISTS (SELECT 1 FROM {%3} g WHERE g.IDG = {%1}.IDG)")
              .arg(t.births, ownerOf(t.births), t.animals)}},
        step);
}

data::Result writeLastEvents(data::Session &session, const RegisterProfile &profile,
                             const std::function<void(int, int)> &step)
{
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.animals, t.births, kInseminations}); !r)
        return failed(r, QStringLiteral("#T "));
    // A NULL status must read as empty here: NULL <> 'I' is not true in SQL, and such animals
    // would be passed over.
    const QString notCulled = QStringLiteral(" WHERE COALESCE(STATUS, '') <> 'I'");
    // MAX over no rows is NULL, which becomes 0, so an animal without a matching birth loses its
    // old value. The condition is spliced in as SQL and must bring its own leading AND.
    const auto fromBirths = [&](const QString &column, const QString &value, const QString &condition) {
        return QStringLiteral("UPDATE {%1} SET %2 = COALESCE((SELECT MAX(p.%3) FROM {%4} p WHERE p.IDG = {%1}.IDG%5), 0)")
                   .arg(t.animals, column, value, t.births, condition)
            + notCulled;
    };
    // Keeps out birth rows without a calving date: with parity 3 dated and parity 4 at DATUM_T 0,
    // the animal gets 3.
    const QString calved = QStringLiteral(" AND p.DATUM_T <> 0 AND p.DATUM_T IS NOT NULL");
    // A NULL finding reads as empty, so an insemination without one counts. A finding 'negat' is
    // cut to 'neg', raised to 'NEG' and left out.
    return runMarked(
        session,
        {{QStringLiteral("#T "), fromBirths(QStringLiteral("DATUM_T"), QStringLiteral("DATUM_T"), QString())},
         {QStringLiteral("#TO "), fromBirths(QStringLiteral("DATUM_O"), QStringLiteral("DATUM_O"), calved)},
         {QStringLiteral("#P "), fromBirths(QStringLiteral("RBR"), QStringLiteral("PARITET"), calved)},
         {QStringLiteral("#O "),
          QStringLiteral("UPDATE {%1} SET DATUM_O = COALESCE((SELECT MAX(o.DATUM_O) FROM {%2} o WHERE o.IDG = {%1}.IDG"
                         " AND UPPER(%3) <> 'NEG' AND %4 <> '-'),"
                         " 0)")
                  .arg(t.animals, kInseminations,
                       session.dialect().substring(QStringLiteral("COALESCE(o.NALAZ, '')"), QStringLiteral("1"),
                                                   QStringLiteral("3")),
                       session.dialect().substring(QStringLiteral("COALESCE(o.NALAZ, '')"), QStringLiteral("1"),
                                                   QStringLiteral("1")))
              + notCulled}},
        step);
}

} // namespace common::birthregister
