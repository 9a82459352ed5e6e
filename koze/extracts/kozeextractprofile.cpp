/*
 * Builds the extract profile and the flock table set from KozeTables, each once on first call.
 * Callers may keep the references or addresses, as the statics last until the program ends.
 */
#include "kozeextractprofile.h"

#include "families/flock/extracts/flockprofile.h"

#include "koze/dictionary/kozetables.h"

namespace koze::extracts {

const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile =
        flock::extracts::flockExtractProfile<KozeTables>(QStringLiteral("M"));
    return profile;
}

const flock::extracts::FlockExtractTables &flockTables()
{
    static const flock::extracts::FlockExtractTables tables =
        flock::extracts::flockExtractTables<KozeTables>(QStringLiteral("M"));
    return tables;
}

} // namespace koze::extracts
