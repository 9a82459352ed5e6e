// Ovce's central pedigree table POREKLO_O (common/registry/centralpedigree.h):
// the list SveOvcePoreklo with the send and the deletion of the
// organisation's rows, the form VidiPOREKLO_O, and the take-overs
// PreuzimanjeID_O and PreuzimanjeOst_O with their logs.

#include "pedigreelinks.h"

#include "common/registry/centralpedigreewindows.h"
#include "ovce_dict/tables/OOO.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/POREKLO_O.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/pkpo.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

// Names the tables and fields through which the shared code works on sheep. It is built at the
// first call and kept until the program ends, so the reference stays valid for whoever holds it.
const common::CentralPedigreeDeclaration &sheepCentralPedigree()
{
    static const common::CentralPedigreeDeclaration declaration = [] {
        common::CentralPedigreeDeclaration d;
        d.central = &POREKLO_O::def();
        // Each pair is the central table's field and then the animal's. Many names agree, but
        // PEDIGRE pairs with BROJPEDIGREA, PLODNOST with PLODN and DATUM_IZL with DATUMIZL. MASA
        // is the one pair without an animal field.
        d.sent = {{u"ID"_s, u"ACS"_s},         {u"TETOVIR"_s, u"TETOVIR"_s},     {u"HB"_s, u"HB"_s},
                  {u"DATUM"_s, u"DATUM"_s},    {u"POL"_s, u"POL"_s},             {u"PEDIGRE"_s, u"BROJPEDIGREA"_s},
                  {u"KLASA"_s, u"KLASA"_s},    {u"MASA"_s, QString()},           {u"PLODNOST"_s, u"PLODN"_s},
                  {u"VUNA"_s, u"VUNA"_s},      {u"ID_O"_s, u"O_ID"_s},           {u"ID_M"_s, u"M_ID"_s},
                  {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"TETOVIR_M"_s, u"TETOVIR_M"_s}, {u"DATUM_IZL"_s, u"DATUMIZL"_s}};
        d.centralId = u"ID"_s;
        d.centralTattoo = u"TETOVIR"_s;
        d.centralSireTattoo = u"TETOVIR_O"_s;
        d.centralDamTattoo = u"TETOVIR_M"_s;
        // The parents' numbers are named the other way round in the two tables: ID_O and ID_M
        // here, O_ID and M_ID in Ovce below. Swapping them would name fields of the wrong table.
        d.centralSireId = u"ID_O"_s;
        d.centralDamId = u"ID_M"_s;
        d.centralOrganisation = u"IDOOO"_s;
        d.centralHolder = u"IDPKPO"_s;
        d.centralSentDay = u"DATUM_SIN"_s;
        d.centralCulled = u"DATUM_IZL"_s;
        // The right-hand names are endings and not whole fields. Put after an ancestor's name they
        // give the field in Ovce, as MMM and _HB give MMM_HB.
        d.data = {{u"DATUM"_s, u"_DATUM"_s}, {u"HB"_s, u"_HB"_s}, {u"KLASA"_s, u"_KLASA"_s}, {u"MASA"_s, u"_MASA"_s},
                  {u"VUNA"_s, u"_VUNA"_s}};
        d.animals = &Ovce::def();
        d.id = u"ACS"_s;
        d.tattoo = u"TETOVIR"_s;
        d.owner = u"SH_VLASNIKA"_s;
        d.sireTattoo = u"TETOVIR_O"_s;
        d.damTattoo = u"TETOVIR_M"_s;
        d.sireId = u"O_ID"_s;
        d.damId = u"M_ID"_s;
        d.culled = u"DATUMIZL"_s;
        // An ending too: O with _ID gives O_ID, the sire's number.
        d.idSuffix = u"_ID"_s;
        d.owners = &VLASNICI::def();
        // The owners' table uses the same field name as the animal's owner above, so the two
        // settings look alike but belong to different tables.
        d.ownerCode = u"SH_VLASNIKA"_s;
        d.ownerHolder = u"IDPO_O"_s;
        // The log's file name is repeated in dataDoneText, and that of idLog in idDoneText, so a
        // renamed log needs its message changed as well.
        d.dataLog = u"UpisanoOST_poreklo.txt"_s;
        d.dataLogHeader = u"VLASNIK;TETOVIR;--"_s;
        d.idLog = u"UpisaniID_poreklo.txt"_s;
        d.idLogHeader = u"VLASNIK;TETOVIR;ID_O;ID_M;ID_OO,ID_OM;ID_MO;ID_MM"_s;
        d.dataDoneText = u"Upisano podataka u poreklo:%1. Kreirana je datoteka UpisanoOST_poreklo.txt"_s;
        d.idDoneText = u"Upisano ID brojeva u poreklo:%1. Kreirana je datoteka UpisaniID_poreklo.txt"_s;
        d.ambiguousText = u"Nije upisano zbog različitih podataka u zajedničkoj bazi: %1"_s;
        // The same five endings as in d.data, in the same order. Dates and figures carry a
        // picture, while _HB and _KLASA have none.
        d.logged = {{u"_DATUM"_s, u"datum"_s, u"@d5"_s},
                    {u"_HB"_s, u"hb"_s, QString(), 15},
                    {u"_KLASA"_s, u"klasa"_s, QString()},
                    {u"_MASA"_s, u"masa"_s, u"@n4"_s},
                    {u"_VUNA"_s, u"vuna"_s, u"@n6.2"_s}};
        return d;
    }();
    return declaration;
}

namespace {

// Holds the names, texts and columns of the windows, built once like the declaration above. The
// functions stored in it run later, when they are called, and capture nothing.
const common::CentralPedigreeWindows &sheepCentralWindows()
{
    static const common::CentralPedigreeWindows windows = [] {
        common::CentralPedigreeWindows w;
        w.list = u"SveOvcePoreklo"_s;
        w.listTitle = u"OVCE - poreklo"_s;
        w.form = u"VidiPOREKLO_O"_s;
        w.idTakeOver = u"PreuzimanjeID_O"_s;
        w.dataTakeOver = u"PreuzimanjeOst_O"_s;
        w.columns = [](ui::ListDeclaration &l) {
            using PF = POREKLO_O::Field;
            // The joins come first because the columns below need the numbers they return. Both
            // are outer joins, so a central row whose organisation or holder is not found stays in
            // the list with an empty name.
            const int organisation = l.join(OOO::def(), data::View::Join::LeftOuter, {{PF::IDOOO, OOO::Field::IDOOO}});
            const int holder = l.join(pkpo::def(), data::View::Join::LeftOuter, {{PF::IDPKPO, pkpo::Field::IDPKPO}});
            // A column without a join number is read from the central table itself.
            l.column(u"ID"_s, PF::ID, u"@s20"_s);
            l.column(u"TETOVIR"_s, PF::TETOVIR, u"@s19"_s);
            l.column(u"HB"_s, PF::HB, u"@s19"_s);
            l.column(u"DATUM"_s, PF::DATUM, u"@D5"_s);
            l.column(u"DATUM IZL"_s, PF::DATUM_IZL, u"@D5B"_s);
            l.column(u"POL"_s, PF::POL, u"@s1"_s).alignment = Qt::AlignHCenter;
            l.column(u"OTAC"_s, PF::ID_O, u"@s20"_s);
            l.column(u"MAJKA"_s, PF::ID_M, u"@s20"_s);
            // The picture allows 80 characters, but the column opens at a width of 30, as does the
            // holder's name below.
            l.column(u"NAZIV OOO"_s, OOO::Field::NAZIV, u"@s80"_s, organisation).width = 30;
            l.column(u"Azurirano"_s, PF::DATUM_SIN, u"@d5"_s).alignment = Qt::AlignRight;
            l.column(u"VLASNIK"_s, pkpo::Field::IME, u"@s80"_s, holder).width = 30;
            l.order(u"&1) ID"_s, POREKLO_O::Key::PO_ID, ui::LocatorKind::Contains);
            l.order(u"&2) TETOVIR"_s, POREKLO_O::Key::PO_GOM, ui::LocatorKind::Contains);
        };
        // These are fields of the central row itself, so the holder appears here as the number
        // IDPKPO. The names come from formNames.
        w.formFields = {{u"ID:"_s, u"ID"_s, u"@s20"_s},           {u"TETOVIR:"_s, u"TETOVIR"_s, u"@s19"_s},
                        {u"HB:"_s, u"HB"_s, u"@s19"_s},           {u"DATUM:"_s, u"DATUM"_s, u"@D5"_s},
                        {u"POL:"_s, u"POL"_s, u"@s1"_s},          {u"PEDIGRE:"_s, u"PEDIGRE"_s, u"@s19"_s},
                        {u"KLASA:"_s, u"KLASA"_s, u"@s3"_s},      {u"MASA:"_s, u"MASA"_s, u"@n10.2"_s},
                        {u"PLODNOST:"_s, u"PLODNOST"_s, u"@n10.2"_s}, {u"VUNA:"_s, u"VUNA"_s, u"@n10.2"_s},
                        {u"DATUM IZL:"_s, u"DATUM_IZL"_s, u"@D5"_s}, {u"ID OCA:"_s, u"ID_O"_s, u"@s20"_s},
                        {u"ID MAJKE:"_s, u"ID_M"_s, u"@s20"_s},   {u"TETOVIR O:"_s, u"TETOVIR_O"_s, u"@s19"_s},
                        {u"TETOVIR M:"_s, u"TETOVIR_M"_s, u"@s19"_s}, {u"VLASNIK:"_s, u"IDPKPO"_s, u"@n-14"_s},
                        {u"AŽURIRANO:"_s, u"DATUM_SIN"_s, u"@d5"_s}};
        // Looks up the holder's and the organisation's names for the central row in the session.
        // The result has two entries in that order, because a name not found is added as an empty
        // string and the second keeps its position.
        w.formNames = [](data::Session &session) {
            const POREKLO_O &row = session.record<POREKLO_O>();
            QStringList names;
            const std::pair<QString, QVariant> lookups[] = {
                {u"SELECT IME FROM {pkpo} WHERE IDPKPO = :k"_s, row.IDPKPO},
                {u"SELECT NAZIV FROM {OOO} WHERE IDOOO = :k"_s, row.IDOOO}};
            for (const auto &[sql, key] : lookups) {
                data::Statement read(session, sql);
                read.bind(u"k"_s, key);
                // A failed query and a missing row both give an empty name, so neither reports an
                // error. The row is fetched only after the query has run.
                names << (read.exec() && read.next() ? read.value(0).toString().trimmed() : QString());
            }
            return names;
        };
        w.sendButton = u"SLANJE PODATAKA"_s;
        w.deleteButton = u"OBRIŠI"_s;
        w.viewButton = u"&VIDI GRLO"_s;
        w.idButton = u"PREUZMI ID BROJEVE"_s;
        w.dataButton = u"PREUZMI OSTALO"_s;
        w.sendQuestion = u"Slanje podataka u zajednicku bazu?"_s;
        w.sendCaption = u"SLANJE"_s;
        w.sendTitle = u"SLANJE U TOKU..."_s;
        w.deleteQuestion = u"Brisanje poslatih podataka iz zajednicke baze?"_s;
        w.deleteCaption = u"BRISANJE"_s;
        w.idTitle = u"Preuzimanje ID brojeva u poreklu - ovce"_s;
        w.idText = u"Iz zajedničke baze biće preuzeti u poreklu ID brojevi gde nisu sad upisani."_s;
        w.idProgressTitle = u"Upis ID brojeva..."_s;
        w.idCountPrompt = u"Upisano ID brojeva:"_s;
        w.dataTitle = u"Preuzimanje ostalih podataka u poreklu - ovce"_s;
        w.dataText = u"Iz zajedničke baze biće preuzeti u poreklu ostali podaci gde nisu sad upisani."_s;
        w.dataProgressTitle = u"Upis podataka..."_s;
        w.dataCountPrompt = u"Upisano:"_s;
        // Read at each call and not when the windows are built, so a setting changed later is
        // still seen. A missing or unreadable number gives 0.
        w.organisation = [] { return ui::AppState::instance().setting(u"IDOOO"_s).toInt(); };
        // The data folder is likewise asked for only when it is needed.
        w.logFolder = [] { return core::DataRoot::root(); };
        return w;
    }();
    return windows;
}

} // namespace

// The first call builds both static objects. They are passed by reference and outlive the call.
void registerCentralPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    common::registerCentralPedigree(registry, sheepCentralPedigree(), sheepCentralWindows());
}

} // namespace ovce
