/*
 * Looks up tables, fields and keys by name so that calls can be chained: a null table gives -1
 * instead of being dereferenced.
 */
#include "families/cattle/registry/labelledfields.h"

#include "platform/data/tabledef.h"

namespace cattle::Internal {

const data::TableDef *tableOf(const data::Dictionary &dictionary, const char *label)
{
    return dictionary.table(label);
}

int fieldOf(const data::TableDef *table, const char *name)
{
    return table ? table->fieldIndex(name) : -1;
}

int keyOf(const data::TableDef *table, const char *name)
{
    return table ? table->keyIndex(name) : -1;
}

} // namespace cattle::Internal
