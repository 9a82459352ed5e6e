#include "kozeextractprofile.h"

#include "families/flock/extracts/flockprofile.h"

#include "koze/dictionary/kozetables.h"

namespace koze::extracts {

const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile =
        common::extracts::flockExtractProfile<KozeTables>(QStringLiteral("M"));
    return profile;
}

const common::extracts::FlockExtractTables &flockTables()
{
    static const common::extracts::FlockExtractTables tables =
        common::extracts::flockExtractTables<KozeTables>(QStringLiteral("M"));
    return tables;
}

} // namespace koze::extracts
