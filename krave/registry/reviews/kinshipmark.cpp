#include "kinshipmark.h"

#include "sqlhelpers.h"

#include "krave/registry/calvingrow.h"

#include "platform/data/session.h"

namespace krave::reviews {

using Internal::run;

KinshipMarkResult recomputeKinshipMarks(data::Session &session)
{
    KinshipMarkResult out;
    data::Transaction tx(session);
    if (!tx.started()) {
        out.result = tx.started();
        return out;
    }
    // A calving of the cow with a bull.
    const QString calving =
        QStringLiteral("SELECT 1 FROM {Promene} p WHERE p.IDG = {GRLA}.IDG AND %1 AND COALESCE(p.BIK_OS, '') <> ''")
            .arg(calvingRowCondition(QStringLiteral("p")));
    const QString dam = QStringLiteral("SELECT 1 FROM {GRLA} m WHERE m.IDG = {GRLA}.IDM AND {GRLA}.IDM <> ''");
    const QString damSire = QStringLiteral("(SELECT m.OTAC FROM {GRLA} m WHERE m.IDG = {GRLA}.IDM AND m.OTAC <> '')");
    // Marks are only ever set: a mark once given stays, also on a cow whose
    // calvings no longer match (or who has only inseminations left).
    int two = 0, one = 0;
    out.result = run(session,
                     QStringLiteral("UPDATE {GRLA} SET TELE = 2 WHERE EXISTS (%1) AND EXISTS (%2 AND "
                                    "((p.BIK_OS = {GRLA}.OTAC AND {GRLA}.OTAC <> '') OR p.BIK_OS = %3))")
                         .arg(dam, calving, damSire),
                     {}, &two);
    if (!out.result)
        return out;
    out.result = run(session,
                     QStringLiteral("UPDATE {GRLA} SET TELE = 1 WHERE NOT EXISTS (%1) AND {GRLA}.OTAC <> ''"
                                    " AND EXISTS (%2 AND p.BIK_OS = {GRLA}.OTAC)")
                         .arg(dam, calving),
                     {}, &one);
    if (!out.result)
        return out;
    out.result = tx.commit();
    out.marked = out.result ? one + two : 0;
    return out;
}

} // namespace krave::reviews
