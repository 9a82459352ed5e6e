/*
 * Sets one mark column to 0 for the animals that are not culled, with a single UPDATE built from
 * the profile's table and column names. runMarkBatch() asks the user first, then hands
 * clearExtractMarks() to the process window as its work. A failure there travels back as a
 * data::Result, and marksNotCleared() is the callback that words it for the user.
 */
#include "markbatch.h"
#include "extractsql.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/processwindow.h"

namespace common::extracts {

data::Result clearExtractMarks(data::Session &session, const ExtractProfile &profile, ExtractMark mark, int *cleared)
{
    // Zeroed before the first early return, so a caller reads 0 after a failure too.
    if (cleared)
        *cleared = 0;
    const ExtractProfile::Animals &a = profile.animals;
    // SpecialRequest is the fall-through here and in `role` below: a new ExtractMark without its
    // own branch would clear the special request column.
    const QString &column = mark == ExtractMark::LeftOff ? a.leftOut
                            : mark == ExtractMark::Supplement ? a.supplement
                                                              : a.specialRequest;
    const char *role = mark == ExtractMark::LeftOff      ? "animal's mark left off the extracts"
                       : mark == ExtractMark::Supplement ? "animal's supplement mark"
                                                         : "animal's special herd-book request mark";
    if (data::Result r = requireRoles({{"animal table", &a.table}, {role, &column}}); !r)
        return r;
    const data::TableDef *animals = session.dictionary().table(a.table.toLatin1().constData());
    if (!animals)
        return data::Error(data::BackEndError, a.table);
    if (data::Result r = session.access(*animals).open(); !r)
        return r;
    // The status may be NULL in rows an older program wrote: such an animal is not culled.
    QVariantMap values;
    // notCulled() supplies the condition and, in `values`, what its placeholders need, so it has
    // to run before the bind loop. The two-argument arg() fills %1 and %2 in one pass, leaving any
    // %2 inside a column name alone.
    data::Statement s(session, Internal::ExtractSql(profile)(QStringLiteral("UPDATE {animals} SET %1 = 0 WHERE %2")
                                                                .arg(column, Internal::notCulled(profile, values, QString()))));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.bind(it.key(), it.value());
    const data::Result r = s.execInTransaction();
    if (cleared && r)
        *cleared = int(s.rowsAffected());
    return r;
}

QString marksNotCleared(const data::Result &failed)
{
    const QString told = QStringLiteral("Oznaka nije uklonjena ni kod jednog grla: baza nije promenjena. Pokušajte "
                                        "ponovo; ako se greška ponovi, javite je podršci.");
    // Engine words of " locked " give the Serbian text, a line break and "locked"; blank ones add
    // no empty line.
    const QString words = failed.error().engineWords().trimmed();
    return words.isEmpty() ? told : told + u'\n' + words;
}

ui::ResponseCode runMarkBatch(const ui::ProcedureCall &call, const MarkBatch &batch, int *cleared)
{
    // Button 1 is "Da". A null session or profile also ends as Cancelled, which the dereferences
    // in the lambda below rely on.
    if (ui::MessageBox::show(batch.question, batch.caption, batch.icon, QStringLiteral("Da|Ne"), 2, false, call.caller) != 1
        || !call.session || !batch.profile)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration clearing{
        .procedure = call.name, .title = batch.title, .look = ui::ProcessWindow::Look::ExecutingQuery,
        .cancellable = false, .caption = batch.caption, .doneText = batch.doneText,
        .failedMessage = &marksNotCleared,
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(clearing, [&](ui::ProcessRun &) { return clearExtractMarks(*call.session, *batch.profile, batch.mark, cleared); },
                          call.caller);
}

} // namespace common::extracts
