#include "registertables.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace common {

const data::TableDef &registerTable(data::Session &session, const QString &label)
{
    if (const data::TableDef *t = session.dictionary().table(label.toLatin1().constData()))
        return *t;
    qWarning("calving register: no table %s", qPrintable(label));
    return *session.dictionary().table("Promene");
}

int registerField(const data::TableDef &table, const char *name)
{
    return table.fieldIndex(name);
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
    auto on = [](const data::TableDef &a, const char *fa, const data::TableDef &b, const char *fb) {
        return QList<QPair<int, int>>{{a.fieldIndex(fa), b.fieldIndex(fb)}};
    };
    view.join(animals, J::LeftOuter, on(calvings, "IDG", animals, "IDG"), RegCalving);
    view.join(owners, J::LeftOuter, on(calvings, "SH_VLASNIKA", owners, "SH_VLASNIKA"), RegCalving);
    view.join(assistants, J::LeftOuter, on(owners, "SHASIST", assistants, "SHASIST"), RegOwner);
    view.join(places, J::LeftOuter, on(owners, "SH_MESTA", places, "SH_MESTA"), RegOwner);
    view.join(services, J::LeftOuter, on(places, "SH_SLUZBE", services, "SH_SLUZBE"), RegPlace);
    view.join(bulls, J::LeftOuter, on(calvings, "BIK_OS", bulls, "HB"), RegCalving);
}

QString registerText(const QVariant &value)
{
    QString t = value.toString();
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace common
