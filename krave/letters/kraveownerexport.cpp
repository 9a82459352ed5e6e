/*
 * Binds the shared owner export to krave's own tables VLASNICI, MESTA and Sluzbe. The header and
 * the writing go straight through to the common code, while the proposed name also passes
 * report::safeFileName before it is handed back.
 */
#include "kraveownerexport.h"

#include "platform/report/safefilename.h"
#include "common/letters/ownerexport.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

namespace krave {

QString OwnerExport::headerLine()
{
    return common::OwnerExportText::headerLine();
}

QString OwnerExport::fileName(const QString &organisationName)
{
    return report::safeFileName(common::OwnerExportText::fileName(organisationName));
}

data::Result OwnerExport::write(data::Session &session, const QString &path, const QString &query,
                                const Progress &progress, bool *cancelled)
{
    return common::writeOwnerExport<VLASNICI, MESTA, Sluzbe>(session, path, query, progress, cancelled);
}

} // namespace krave
