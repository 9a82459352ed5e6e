#include "tabledef.h"

#include <QtCore/QByteArray>

#include <cstring>

namespace data {

int TableDef::primaryKey() const
{
    for (int k = 0; k < keyCount; ++k)
        if (keys[k].has(KeyPrimary))
            return k;
    for (int k = 0; k < keyCount; ++k)
        if (keys[k].has(KeyUnique))
            return k;
    return -1;
}

static const char *afterColon(const char *s)
{
    const char *c = std::strchr(s, ':');
    return c ? c + 1 : s;
}

int TableDef::keyIndex(const char *labelOrName) const
{
    for (int k = 0; k < keyCount; ++k)
        if (qstricmp(keys[k].label, labelOrName) == 0)
            return k;
    for (int k = 0; k < keyCount; ++k)
        if (qstricmp(keys[k].name, afterColon(labelOrName)) == 0)
            return k;
    return -1;
}

int TableDef::fieldIndex(const char *name) const
{
    const char *n = afterColon(name);
    for (int i = 0; i < fieldCount; ++i)
        if (qstricmp(fields[i].name, n) == 0)
            return i;
    return -1;
}

const TableDef *Dictionary::table(const char *label) const
{
    for (int i = 0; i < tableCount; ++i)
        if (qstricmp(tables[i]->label, label) == 0)
            return tables[i];
    return nullptr;
}

int Dictionary::nameVariable(const char *name) const
{
    for (int i = 0; i < nameVariableCount; ++i)
        if (qstricmp(nameVariables[i], name) == 0)
            return i;
    return -1;
}

} // namespace data
