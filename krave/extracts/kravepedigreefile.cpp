/*
 * Binds the shared cattle pedigree-file templates to this program's tables and offers them as
 * plain functions. Reading goes through the window template's reader, writing hands that same
 * reader to the shared writer as a callback, and registration builds the windows from the same
 * record type, so all three work on one set of tables and one profile.
 */
#include "kravepedigreefile.h"

#include "families/cattle/extracts/extractrecords.h"

#include "krave/herdbook/kraveextractprofile.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

namespace krave::extracts {

namespace {

struct KravePedigreeFile : cattle::PedigreeFileRecords<GRLA, Majke, BIKOVI, VLASNICI, MESTA, Sluzbe, Rase>
{
    static constexpr bool lactationDams = true;
    static const common::extracts::ExtractProfile &profile() { return herdbook::extractProfile(); }
};

using FileWindows = cattle::extracts::PedigreeFileWindows<KravePedigreeFile>;

} // namespace

data::Result readPedigree(data::Session &session, const PedigreeSelection &selection,
                          const std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)> &each)
{
    return FileWindows::readPedigree(session, selection, each);
}

data::Result writePedigreeFile(data::Session &session, const QString &path, const PedigreeSelection &selection,
                               const std::function<bool(qint64 done, qint64 total)> &progress, int *lines)
{
    // The shared writer is handed no session and gets its rows only through this lambda, which
    // holds the session by reference and so must not outlive it.
    return cattle::extracts::writePedigreeFile(
        path, selection,
        [&session](const PedigreeSelection &chosen, const cattle::extracts::PedigreeEach &each) {
            return readPedigree(session, chosen, each);
        },
        progress, lines);
}

void registerPedigreeFile(ui::ProcedureRegistry &registry)
{
    cattle::extracts::registerPedigreeFileWindows<KravePedigreeFile>(registry);
}

} // namespace krave::extracts
