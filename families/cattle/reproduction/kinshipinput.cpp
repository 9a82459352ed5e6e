/*
 * Fills the kinship input from the animal's record buffer and then from her dam's, which it
 * fetches first when that buffer holds another animal; this can replace the dams buffer, while the
 * animal's stays as it was.
 */
#include "families/cattle/reproduction/kinshipinput.h"

#include "platform/core/clippedtext.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace cattle {

KinshipInput kinshipInputOf(data::Session &session, const ReproductionAnimals &a, const QString &bull)
{
    KinshipInput out{bull, {}, {}, {}};
    const bool filled = missingRole("animals", a.table, {{"identifier", a.identifier}, {"dam", a.dam}, {"sire", a.sire}})
                        && missingRole("dams", a.dams, {{"identifier", a.identifier}, {"sire", a.sire}})
                        && a.identifierKey >= 0;
    Q_ASSERT_X(filled, "kinshipInputOf", "the animals' roles are not filled");
    if (!filled)
        return out;
    // A negative field number reads as empty text, so the optional dam's sire can stay unfilled.
    const auto text = [&session](const data::TableDef &table, int field) {
        return field < 0 ? QString() : data::fieldValue(table, session.buffer(table), field).toString();
    };
    const QString damId = core::clipped(text(*a.table, a.dam));
    out.sire = text(*a.table, a.sire);
    out.damSireOnRecord = text(*a.table, a.damSire);
    if (damId.isEmpty())
        return out;
    data::TableAccess &dams = session.access(*a.dams);
    if (core::clipped(text(*a.dams, a.identifier)).compare(damId, Qt::CaseInsensitive) != 0) {
        // The fetch looks up the identifier set in the cleared buffer. When setting, opening or
        // fetching fails, the second clearing leaves the dam's sire empty.
        dams.clearBuffer();
        if (!data::setFieldValue(*a.dams, session.buffer(*a.dams), a.identifier, damId) || !dams.open()
            || !dams.fetch(a.identifierKey))
            dams.clearBuffer();
    }
    out.damSire = text(*a.dams, a.sire);
    return out;
}

} // namespace cattle
