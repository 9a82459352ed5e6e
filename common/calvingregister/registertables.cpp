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

void joinRegisterTables(data::Session &session, data::View &view, const RegisterTables &tables)
{
    using J = data::View::Join;
    const data::TableDef &calvings = registerTable(session, tables.calvings);
    const data::TableDef &animals = registerTable(session, tables.animals);
    const data::TableDef &owners = registerTable(session, tables.owners);
    const data::TableDef &assistants = registerTable(session, tables.assistants);
    const data::TableDef &places = registerTable(session, tables.places);
    const data::TableDef &services = registerTable(session, tables.services);
    const data::TableDef &bulls = registerTable(session, tables.bulls);
    auto on = [](const data::TableDef &a, const QString &fa, const data::TableDef &b, const QString &fb) {
        return QList<QPair<int, int>>{{registerField(a, fa), registerField(b, fb)}};
    };
    const RegisterTables &t = tables;
    view.join(animals, J::LeftOuter, on(calvings, t.dam, animals, t.animalIdentifier), RegCalving);
    view.join(owners, J::LeftOuter, on(calvings, t.owner, owners, t.ownerCode), RegCalving);
    view.join(assistants, J::LeftOuter, on(owners, t.ownerAssistant, assistants, t.assistantCode), RegOwner);
    view.join(places, J::LeftOuter, on(owners, t.ownerPlace, places, t.placeCode), RegOwner);
    view.join(services, J::LeftOuter, on(places, t.placeService, services, t.serviceNumber), RegPlace);
    view.join(bulls, J::LeftOuter, on(calvings, t.sire, bulls, t.bullHerdBook), RegCalving);
}

QString registerText(const QVariant &value)
{
    QString t = value.toString();
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace common
