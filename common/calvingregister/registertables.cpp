/*
 * Resolves the register's labels and column names against the session's dictionary and hangs the
 * other tables onto a view over the calvings. joinRegisterTables finds tables through
 * registerTable and columns through registerField, and answers where each table landed. A join
 * with no label or column name is left out silently; one whose column is not found is left out
 * with a warning.
 */
#include "registertables.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace common {

const data::TableDef &registerTable(data::Session &session, const QString &label)
{
    if (const data::TableDef *t = session.dictionary().table(label.toLatin1().constData()))
        return *t;
    qWarning("calving register: no table %s", qPrintable(label));
    return *session.dictionary().tables[0];
}

int registerField(const data::TableDef &table, const QString &name)
{
    return name.isEmpty() ? -1 : table.fieldIndex(name.toLatin1().constData());
}

RegisterViewIndices joinRegisterTables(data::Session &session, data::View &view, const RegisterTables &tables)
{
    const RegisterTables &t = tables;
    RegisterViewIndices at;
    at.fill(-1);
    at[RegCalving] = 0;
    std::array<const data::TableDef *, RegBull + 1> defs{};
    defs[RegCalving] = &registerTable(session, t.calvings);
    // `table` joined left outer to the table `from` stands at, on `fromField`
    // = `field`; left out when any of them is not given.
    const auto join = [&](RegisterViewTable table, const QString &label, RegisterViewTable from,
                          const QString &fromField, const QString &field) {
        // A table hanging from one that was not joined drops out as well: without places,
        // at[RegPlace] stays -1 and the services are skipped. The calls below must therefore go
        // parent first, owner before place and place before service.
        if (label.isEmpty() || at[from] < 0 || fromField.isEmpty() || field.isEmpty())
            return;
        const data::TableDef &def = registerTable(session, label);
        const int a = registerField(*defs[from], fromField), b = registerField(def, field);
        if (a < 0 || b < 0) {
            qWarning("calving register: %s not joined, no field %s or %s", qPrintable(label), qPrintable(fromField),
                     qPrintable(field));
            return;
        }
        // The parent is named by its index in the view, not by its enum value, as the two can
        // differ once an earlier table was left out.
        at[table] = view.join(def, data::View::Join::LeftOuter, {{a, b}}, at[from]);
        defs[table] = &def;
    };
    join(RegDam, t.animals, RegCalving, t.dam, t.animalIdentifier);
    join(RegOwner, t.owners, RegCalving, t.owner, t.ownerCode);
    join(RegAssistant, t.assistants, RegOwner, t.ownerAssistant, t.assistantCode);
    join(RegPlace, t.places, RegOwner, t.ownerPlace, t.placeCode);
    join(RegService, t.services, RegPlace, t.placeService, t.serviceNumber);
    join(RegBull, t.bulls, RegCalving, t.sire, t.bullHerdBook);
    return at;
}

QString registerText(const QVariant &value)
{
    QString t = value.toString();
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace common
