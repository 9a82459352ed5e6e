#include "govedapedigreefile.h"

#include "families/cattle/extractrecords.h"

#include "goveda/extracts/govedaextractprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda {

namespace {

struct GovedaOriginData : common::cattle::PedigreeFileRecords<GRLA, Majke, BIKOVI, VLASNICI, MESTA, Sluzbe, Rase>
{
    static constexpr bool lactationDams = false;
    static const common::extracts::ExtractProfile &profile() { return extracts::extractProfile(); }
};

} // namespace

data::Result readOriginData(data::Session &session, const common::extracts::PedigreeSelection &selection,
                            const common::extracts::PedigreeEach &each)
{
    return common::extracts::PedigreeFileWindows<GovedaOriginData>::readPedigree(session, selection, each);
}

data::Result writeOriginFile(data::Session &session, const QString &path,
                             const common::extracts::PedigreeSelection &selection,
                             const std::function<bool(qint64 done, qint64 total)> &progress, int *lines)
{
    return common::extracts::writePedigreeFile(
        path, selection,
        [&session](const common::extracts::PedigreeSelection &chosen, const common::extracts::PedigreeEach &each) {
            return readOriginData(session, chosen, each);
        },
        progress, lines);
}

void registerOriginDataProcedures(ui::ProcedureRegistry &registry)
{
    common::extracts::registerPedigreeFileWindows<GovedaOriginData>(registry);
}

} // namespace goveda
