/*
 * Binds the shared cattle pedigree reader, text file writer and windows to this program's tables.
 * Reading goes through PedigreeFileWindows with GovedaOriginData; writing hands that same reader
 * to writePedigreeFile as a callback, so the file and a direct read take their animals from one
 * place. The 14-character identifier length is set on both the file and the window path.
 */
#include "govedapedigreefile.h"

#include "families/cattle/extracts/extractrecords.h"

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

// The base takes its tables by position: animals, dams, bulls, owners, places, offices and breeds,
// so their order in the list must stay.
struct GovedaOriginData : cattle::PedigreeFileRecords<GRLA, Majke, BIKOVI, VLASNICI, MESTA, Sluzbe, Rase>
{
    static constexpr bool lactationDams = false;
    static const common::extracts::ExtractProfile &profile() { return extracts::extractProfile(); }
};

// Goveda's identifiers run to 14 characters; a query of the list narrows its
// print within the chosen breed and office, as it narrows the list.
constexpr int kIdentifierLength = 14;

} // namespace

data::Result readOriginData(data::Session &session, const cattle::extracts::PedigreeSelection &selection,
                            const cattle::extracts::PedigreeEach &each)
{
    return cattle::extracts::PedigreeFileWindows<GovedaOriginData>::readPedigree(session, selection, each);
}

data::Result writeOriginFile(data::Session &session, const QString &path,
                             const cattle::extracts::PedigreeSelection &selection,
                             const std::function<bool(qint64 done, qint64 total)> &progress, int *lines)
{
    // The selection arrives const and may carry only a breed and an office, so a copy receives the
    // identifier length; the breed, office and query stay as the caller gave them.
    cattle::extracts::PedigreeSelection whole = selection;
    whole.identifierLength = kIdentifierLength;
    return cattle::extracts::writePedigreeFile(
        path, whole,
        [&session](const cattle::extracts::PedigreeSelection &chosen, const cattle::extracts::PedigreeEach &each) {
            return readOriginData(session, chosen, each);
        },
        progress, lines);
}

void registerOriginDataProcedures(ui::ProcedureRegistry &registry)
{
    cattle::extracts::PedigreeTables tables = cattle::extracts::PedigreeFileWindows<GovedaOriginData>::tables();
    tables.lookups = &common::periodLookupsOn<Rase, Sluzbe>;
    // The same constant as in writeOriginFile, so that an identifier has one length in the windows
    // and in the file.
    tables.identifierLength = kIdentifierLength;
    tables.printKeepsChoice = true;
    tables.breedLength = 20;   // the breed is its name
    cattle::extracts::registerPedigreeFileWindows(registry, tables);
}

} // namespace goveda
