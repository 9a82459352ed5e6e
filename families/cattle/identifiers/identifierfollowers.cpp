/*
 * Holds the fixed catalogue of columns that carry a cow's identifier and resolves it against a
 * dictionary into table pointers and field indexes. An entry whose table or column the dictionary
 * lacks drops out, so the result may be shorter than the catalogue.
 */
#include "identifierfollowers.h"

#include "platform/data/tabledef.h"

namespace cattle {
using namespace ::common;

const std::vector<IdentifierFollower> &identifierFollowers()
{
    static const std::vector<IdentifierFollower> followers{
        {"Promene", "IDG"},     {"Promene", "ID_TELETA"}, {"Osemen", "IDG"},  {"ZLaktac", "IDG"},
        {"LECENJE", "IDG"},     {"RNAP", "IDG"},          {"PRIPUST", "IDG"}, {"PRIPUST", "ID_KRAVE"},
        {"UPARENO", "IDG"},     {"Podmlad", "IDG"},       {"ZAHTEVHBS", "IDG", "KOD"},
    };
    return followers;
}

std::vector<common::AnimalProfile::RenamedColumn> renamedColumns(const data::Dictionary &dictionary)
{
    std::vector<common::AnimalProfile::RenamedColumn> columns;
    for (const IdentifierFollower &f : identifierFollowers()) {
        const data::TableDef *table = dictionary.table(f.table);
        if (!table)
            continue;
        const int field = table->fieldIndex(f.column);
        if (field < 0)
            continue;
        // Points into the dictionary, which must outlive the result.
        common::AnimalProfile::RenamedColumn c;
        c.table = table;
        c.field = field;
        // Only ZAHTEVHBS has a mark; other entries leave onlyWhereBlank at its default.
        if (*f.sentMark)
            c.onlyWhereBlank = table->fieldIndex(f.sentMark);
        columns.push_back(c);
    }
    return columns;
}

} // namespace cattle
