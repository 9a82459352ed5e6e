#pragma once
// The tables of a calving register, by their dictionary labels, and the view
// every reader of the register joins over them: the calving, its dam, the
// owner stored with the calving (not the dam's present owner), his assistant,
// his place with its regional service, and the calf's sire. Every table but
// the calvings is joined left outer, so a calving whose dam or owner is
// missing still stands in the register.

#include "platform/data/view.h"

#include <QtCore/QString>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace common {

struct RegisterTables
{
    QString calvings = QStringLiteral("Promene");
    QString animals = QStringLiteral("GRLA");
    QString owners = QStringLiteral("VLASNICI");
    QString assistants = QStringLiteral("Asist");
    QString places = QStringLiteral("MESTA");
    QString services = QStringLiteral("Sluzbe");
    QString books = QStringLiteral("Knjige");
    QString bulls = QStringLiteral("BIKOVI");
    // The calvings' keys: register order (book, year, number) and calving date.
    QString registerKey = QStringLiteral("Po_Registru");
    QString dateKey = QStringLiteral("Po_DatumT");
};

// The view's tables, in the order registerView joins them.
enum RegisterViewTable { RegCalving = 0, RegDam, RegOwner, RegAssistant, RegPlace, RegService, RegBull };

// The table of `label`; asserts and answers the calvings' table when missing.
const data::TableDef &registerTable(data::Session &session, const QString &label);
// A field's index by name (-1 when the table has none).
int registerField(const data::TableDef &table, const char *name);

// Joins the register's tables onto `view` (a view over the calvings).
void joinRegisterTables(data::Session &session, data::View &view, const RegisterTables &tables);

// Right-trimmed text.
QString registerText(const QVariant &value);

} // namespace common
