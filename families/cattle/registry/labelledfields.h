#pragma once
// The cattle tables' definitions and their fields and keys by name, as the
// fills here take them from a program's dictionary (Krave's or Goveda's: the
// same labels and field names). What the dictionary lacks comes back null or
// -1, so the engine refuses the role as it refuses any unfilled one.

namespace data {
struct Dictionary;
struct TableDef;
} // namespace data

namespace cattle::Internal {

const data::TableDef *tableOf(const data::Dictionary &dictionary, const char *label);
int fieldOf(const data::TableDef *table, const char *name);
int keyOf(const data::TableDef *table, const char *name);

} // namespace cattle::Internal
