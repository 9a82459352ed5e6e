/*
 * Ties the breeders' list shared by the flock programs to the sheep's tables and words. Filling,
 * printing and the XML export all go through the one setup(), while the extracts' print has its
 * own settings. The prints and the XML read a work table, whose name must be set on the session
 * before they are built. The breed is given when the list is filled; the list's own print and the
 * XML later take it from the session.
 */
#include "breeders.h"

#include "ovce_dict/dictionary.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/breeders/flockbreederslist.h"
#include "families/flock/extracts/flockextractbreeders.h"
#include "common/frame/ruminantsettings.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

using namespace Qt::StringLiterals;

namespace ovce::extracts {

namespace {

namespace br = common::breeders;
using Tables = flock::breeders::FlockBreedersTables<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe, METODE>;

// Setting the name again gives the same value, so every entry point can call this without asking
// whether another did.
void nameWorkTable(data::Session &session)
{
    session.setName(names::QspisakName, QString::fromLatin1(kBreedersTable));
}

const br::FlockBreedersSetup &setup()
{
    // Built on the first call, together with the profile it asks for, so nothing depends on the
    // order in which files are initialised. The designated initialisers must keep the order of the
    // fields' declaration. The young have two spellings, SILJEZAD and, for print, ŠILJEŽAD.
    static const br::FlockBreedersSetup s{
        .words = {.females = u"OVCE"_s, .males = u"OVNOVI"_s, .young = u"SILJEZAD"_s, .yield = u"VUNA"_s,
                  .femalesPrinted = u"OVCE"_s, .malesPrinted = u"OVNOVI"_s, .youngPrinted = u"ŠILJEŽAD"_s,
                  .yieldPrinted = u"Vuna"_s, .xmlRoot = u"spisak_odgajivaca_ovce"_s, .xmlFemales = u"ovce"_s,
                  .xmlMales = u"ovnovi"_s, .xmlPath = u"c:\\tolvenk\\xml\\spisak_odgajivaca_ovce.XML"_s,
                  .averageWeights = true},
        .source = Tables::source(&nameWorkTable),
        .profile = breedersProfile()};
    return s;
}

// The extracts' print: the running number first, the counts in six places.
const flock::extracts::FlockExtractBreeders &extractBreeders()
{
    // The join captures nothing, so this static holds no session or view.
    static const flock::extracts::FlockExtractBreeders b{
        .species = u"OVCE"_s,
        .number = flock::extracts::FlockExtractBreeders::Number::Running,
        .countPicture = u"@n6"_s,
        .join = [](data::View &v) { Tables::View::join<METODE>(v, QSpisak::Key::po_shvlasnika); }};
    return b;
}

} // namespace

const br::FlockBreedersProfile &breedersProfile()
{
    static const br::FlockBreedersProfile profile = flock::breeders::flockBreedersProfileOf<QSpisak, Ovce, VLASNICI>();
    return profile;
}

br::FillOutcome fillBreeders(data::Session &session, const QString &breed)
{
    // The work table is not named here: setup() hands nameWorkTable over within its source.
    return br::fillFlockBreeders(session, setup(), breed);
}

std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query)
{
    nameWorkTable(session);
    // Every kind but ForExtracts comes here, and only Detailed turns the detail on; a kind added
    // later would print as the plain list.
    if (kind != BreedersPrint::ForExtracts)
        return br::flockBreedersPrint(session, setup(), kind == BreedersPrint::Detailed, query, br::listBreed(session));
    return flock::extracts::flockExtractBreedersPrint<QSpisak, VLASNICI>(session, extractBreeders(), query);
}

std::unique_ptr<exchange::XmlDocument> breedersXml(data::Session &session, const QString &query, QString *error)
{
    // Needed here as well, since the export may be asked for without a print before it.
    nameWorkTable(session);
    return br::flockBreedersXml(session, setup(), query, br::listBreed(session), error);
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    // The setup is a static, so a reference to it stays valid as long as the program runs. The
    // print below gets its session at each call.
    flock::breeders::registerFlockBreedersProcedures<Tables>(registry, setup());
    flock::extracts::registerFlockExtractBreeders(registry, [](data::Session &session, const QString &query) {
        return breedersPrint(session, BreedersPrint::ForExtracts, query);
    });
}

} // namespace ovce::extracts
