/*
 * Copies owners' places and animals' tattoo numbers into the rows that repeat them, using three
 * UPDATE statements in one transaction. correctPlaces opens the tables, sends each statement
 * through run(), which marks a failure with its step, and commits at the end.
 * placeCorrectionFailure turns a failed result into the text for the user.
 */
#include "placecorrection.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace krave {

namespace {

// Each statement is correlated on the updated table's own name and touches
// only rows whose owner (and animal) exist; rows already right are left alone,
// so the counts say what really changed.
const char *const kAnimals =
    "UPDATE {GRLA} SET SH_MESTA = (SELECT v.SH_MESTA FROM {VLASNICI} v WHERE v.SH_VLASNIKA = {GRLA}.SH_VLASNIKA) "
    "WHERE EXISTS (SELECT 1 FROM {VLASNICI} v WHERE v.SH_VLASNIKA = {GRLA}.SH_VLASNIKA "
    "AND COALESCE(v.SH_MESTA, '') <> COALESCE({GRLA}.SH_MESTA, ''))";

// The place comes straight from the owner, not from the animal row, so this does not depend on
// kAnimals having run. COALESCE makes a null and an empty value equal, so such a pair is not
// rewritten. A row with only one wrong column gets both set and counts once.
const char *const kChanges =
    "UPDATE {Promene} SET "
    "SH_MESTA = (SELECT v.SH_MESTA FROM {VLASNICI} v WHERE v.SH_VLASNIKA = {Promene}.SH_VLASNIKA), "
    "TETOVIR_GR = (SELECT g.TETOVIR_GR FROM {GRLA} g WHERE g.IDG = {Promene}.IDG) "
    "WHERE EXISTS (SELECT 1 FROM {VLASNICI} v, {GRLA} g WHERE v.SH_VLASNIKA = {Promene}.SH_VLASNIKA "
    "AND g.IDG = {Promene}.IDG AND (COALESCE(v.SH_MESTA, '') <> COALESCE({Promene}.SH_MESTA, '') "
    "OR COALESCE(g.TETOVIR_GR, '') <> COALESCE({Promene}.TETOVIR_GR, '')))";

// The owner is the one on the lactation itself: if it names owner 12 and the animal now belongs to
// owner 30, the place of owner 12 is written.
const char *const kClosedLactations =
    "UPDATE {ZLaktac} SET "
    "SH_MESTA = (SELECT v.SH_MESTA FROM {VLASNICI} v WHERE v.SH_VLASNIKA = {ZLaktac}.SH_VLASNIKA), "
    "TETOVIR_GR = (SELECT g.TETOVIR_GR FROM {GRLA} g WHERE g.IDG = {ZLaktac}.IDG) "
    "WHERE EXISTS (SELECT 1 FROM {VLASNICI} v, {GRLA} g WHERE v.SH_VLASNIKA = {ZLaktac}.SH_VLASNIKA "
    "AND g.IDG = {ZLaktac}.IDG AND (COALESCE(v.SH_MESTA, '') <> COALESCE({ZLaktac}.SH_MESTA, '') "
    "OR COALESCE(g.TETOVIR_GR, '') <> COALESCE({ZLaktac}.TETOVIR_GR, '')))";

// Sets *count only on success; count must not be null.
data::Result run(data::Session &session, const char *sql, const QString &step, int *count)
{
    data::Statement statement(session, QString::fromLatin1(sql));
    data::Result r = statement.exec();
    if (!r) {
        data::Error e(r.code(), step + r.text(), r.error().sqlState());
        // The rebuilt error would otherwise lose the platform's message, which
        // placeCorrectionFailure prefers to the code and text.
        if (r.error().hasMessage())
            e.setMessage(r.error().message());
        return e;
    }
    *count = statement.rowsAffected();
    return r;
}

} // namespace

data::Result correctPlaces(data::Session &session, PlaceCorrectionCounts *counts)
{
    // The tables are opened first, so that missing ones are created (and a
    // table that cannot be opened is reported as such).
    if (data::Result r = data::checkTableList(session, {&GRLA::def(), &VLASNICI::def(), &Promene::def(), &ZLaktac::def()});
        !r)
        return r;
    // Counts are gathered locally and handed over after the commit, so a failure leaves the
    // caller's struct untouched.
    PlaceCorrectionCounts done;
    data::Transaction tx(session);
    if (!tx.started())
        return tx.started();
    if (data::Result r = run(session, kAnimals, QStringLiteral("#A "), &done.animals); !r)
        return r;
    if (data::Result r = run(session, kChanges, QStringLiteral("#B "), &done.changes); !r)
        return r;
    if (data::Result r = run(session, kClosedLactations, QStringLiteral("#C "), &done.closedLactations); !r)
        return r;
    if (data::Result r = tx.commit(); !r)
        return r;
    if (counts)
        *counts = done;
    return {};
}

// Expects a failed result. Without a platform message, code 1205 and text "#B deadlock" end the
// notice as "1205#B deadlock".
QString placeCorrectionFailure(const data::Result &failed)
{
    const data::Error &e = failed.error();
    return QStringLiteral("Mesta grla nisu usklađena sa mestima vlasnika i nijedan zapis nije promenjen. Pokušajte "
                          "ponovo; ako se greška ponovi, javite je podršci.\n")
           + (e.hasMessage() ? e.message().text : QString::number(e.code()) + e.text());
}

} // namespace krave
