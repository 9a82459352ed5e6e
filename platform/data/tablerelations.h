#pragma once
// The relation manager: one per table and session, over the table's
// TableAccess. Opens the table with its related tables and writes rows with
// the relations' rules (clear, restrict, cascade, recursively) inside one
// transaction that is committed only when the row and every related action
// succeeded. An alias uses the relations of the table it stands for, and its own.

#include "error.h"

#include <QtCore/QVariant>

#include <memory>

namespace data {

class Session;
class TableAccess;

class TableRelations
{
public:
    TableRelations(Session &session, TableAccess &access);
    ~TableRelations();
    TableRelations(const TableRelations &) = delete;
    TableRelations &operator=(const TableRelations &) = delete;

    TableAccess &access() const;

    // Opens (counted) the table and every related table, but for a work table
    // whose run-time name is not set: it holds no related rows then, and a
    // relation action opens it for its step once the name is set.
    Result open();
    void close();

    Result insert();
    // Changes the current row; a change of linking values is carried to the
    // related rows by each relation's update mode. Under restrict the linking
    // fields go back to their former values and message 37 is returned.
    Result update();
    // Deletes the current row with each relation's delete mode (message 36 under restrict).
    Result remove();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Whether linking values are all blank (empty or blank text, 0, no date):
// a blank key links nothing, so no relation acts on it. Changing a blank key
// to a value carries nothing to the rows whose link is blank, and deleting a
// row with a blank key touches none of them. Code that carries a changed key
// by hand keeps the same rule.
bool isBlankKey(const QVariantList &values);

namespace Internal {
// Called after every related action of a relation-manager write (tests that
// stop the process half-way). nullptr to remove.
void setRelationStepHook(void (*hook)());
} // namespace Internal

} // namespace data
