/*
 * Describes the small ruminants' tables to the pedigree engines as data: column names, suffixes,
 * statement marks, log names and window texts, with the registration of the procedures that use
 * them. The declarations keep pointers to the tables passed in, so those tables must outlive them.
 * The registering functions take a function that returns the declaration instead of the
 * declaration itself, and call it when a procedure runs. The header's templates supply the
 * concrete tables and hold the linking and registry declarations as statics.
 */
#include "flockpedigree.h"

#include "families/flock/registry/pedigreelinkwindow.h"
#include "families/flock/registry/registrywalkwindow.h"

#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// Shared by all the linking and identifier batches below; the %1 has to stay for the value put in
// later.
const QString kAmbiguous = u"Nije upisano vrednosti jer je nađeno više različitih: %1"_s;

// The list goes by position: 2 marks, then 23 listed by hand, then 72 from the loop, 97 in all.
// The hand-written part is out of numeric order (E111 follows E11, E1 follows E15), so it cannot
// be made by counting. The closing blank keeps "# E1 " from being a prefix of "# E11 ".
QStringList linkMarks()
{
    QStringList marks = {u"# IDO "_s, u"# IDM "_s};
    // The parents by tattoo, the sire's then the dam's.
    for (const char *m : {"E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10", "E11", "E111", "E12", "E121",
                          "E13", "E14", "E15", "E1", "E16", "E17", "E18", "E19", "E20", "E21"})
        marks << u"# "_s + QLatin1String(m) + u' ';
    // The ancestors' data: statement n is marked by n - 1.
    for (int n = 26; n <= 97; ++n)
        marks << u"# E%1 "_s.arg(n - 1);
    // The 25 marks before the loop are why it begins at 26: the 26th gets "# E25 " and the 97th "#
    // E96 ". E22 to E24 do not occur.
    return marks;
}

// Seven marks and twelve ancestor positions make 19, the same number as the range given for
// UpisIDBrojevaUPoreklo below.
QStringList idMarks()
{
    QStringList marks = {u"# J1 "_s, u"# J2 "_s, u"# J3 "_s, u"# IDO "_s, u"# IDM "_s, u"# O "_s, u"# M "_s};
    for (const char *p : {"OO", "OM", "MO", "MM", "OOO", "OOM", "OMO", "OMM", "MOO", "MOM", "MMO", "MMM"})
        marks << u"# "_s + QLatin1String(p) + u' ';
    return marks;
}

// A fill of the animal in the caller's buffer, on the caller's session.
ui::ProcedureInfo registryFill(const QString &name, const RegistryAncestry &(*ancestry)(), RegistryStart start)
{
    return {name, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
            [ancestry, start](const ui::ProcedureCall &call) {
                // Without a session there is no buffer to fill; nothing runs then, and the answer
                // is Completed all the same.
                if (call.session)
                    runRegistryFill(*call.session, ancestry(), start, call.name, u"POVEZIVANJE POREKLA..."_s,
                                    call.caller);
                return ui::ResponseCode::Completed;
            }};
}

} // namespace

PedigreeLinkDeclaration sharedFlockPedigreeLinks(const data::TableDef &animals, const data::TableDef &births)
{
    // Columns are given by name, not by field number, so a renamed column in either table has to
    // be changed here too; the compiler does not notice a mismatch.
    PedigreeLinkDeclaration d;
    d.animals = &animals;
    d.id = u"ACS"_s;
    d.tattoo = u"TETOVIR"_s;
    d.owner = u"SH_VLASNIKA"_s;
    d.sireTattoo = u"TETOVIR_O"_s;
    d.damTattoo = u"TETOVIR_M"_s;
    d.breed = u"RASA"_s;
    d.birth = u"DATUM"_s;
    // Appended to a position to form a column name: "OO" gives "OO_ID". The suffixes of the data
    // below work in the same way.
    d.idSuffix = u"_ID"_s;
    d.tattooDepth = 4;
    d.births = &births;
    d.birthYoung = u"ACS"_s;
    d.birthSire = u"IDO"_s;
    d.birthDam = u"IDM"_s;
    // The births and the animals use the same names for several columns (TETOVIR_M, SH_VLASNIKA,
    // RASA, DATUM), yet each is declared for its own table.
    d.birthDamTattoo = u"TETOVIR_M"_s;
    d.birthOwner = u"SH_VLASNIKA"_s;
    d.birthRegisterOwner = u"REGVLASNIK"_s;
    d.birthBreed = u"RASA"_s;
    d.birthDay = u"DATUM"_s;
    d.birthNote = u"MANA"_s;
    d.foreignMark = u"X"_s;
    d.damAgeDays = 440;
    // Each pair is the suffix of the ancestor's column and the column of the parent's own record
    // it comes from. The two differ in more than the underscore for _PEDBR (BROJPEDIGREA) and
    // _PLODNOST (PLODN).
    d.parentData = {{u"_HB"_s, u"HB"_s},           {u"_DATUM"_s, u"DATUM"_s},
                    {u"_PEDBR"_s, u"BROJPEDIGREA"_s}, {u"_KLASA"_s, u"KLASA"_s},
                    {u"_MASA"_s, u"MASA"_s},        {u"_PLODNOST"_s, u"PLODN"_s},
                    {u"_VUNA"_s, u"VUNA"_s},        {u"_MLECNOST"_s, u"MLECNOST"_s, true},
                    {u"_PROTEINI"_s, u"PROTEINI"_s, true}, {u"_MMAST"_s, u"MMAST"_s, true}};
    // The first six suffixes of the list above, without wool, milk, proteins and fat. Six suffixes
    // times the twelve positions in idMarks() make 72, the number of marks the loop in linkMarks()
    // produces; a suffix added here changes the one number but not the other.
    d.ancestorData = {u"_HB"_s, u"_DATUM"_s, u"_PEDBR"_s, u"_KLASA"_s, u"_MASA"_s, u"_PLODNOST"_s};
    d.linkMarks = linkMarks();
    d.parentIdMarks = {u"# O "_s, u"# M "_s};
    d.idMarks = idMarks();
    return d;
}

void registerFlockPedigreeLinks(ui::ProcedureRegistry &registry, const PedigreeLinkDeclaration &(*links)(),
                                const FlockLinkProcedures &procedures)
{
    // Both linking procedures share these settings and differ in the mode alone. An empty question
    // is how a program has them start without asking.
    const LinkBatch linking{.question = procedures.askBeforeLinking ? u"Povezivanje podataka o poreklu?"_s : QString(),
                            .caption = u"POVEZIVANJE POREKLA"_s,
                            .title = u"POVEZIVANJE U TOKU..."_s,
                            .range = 100,
                            .ambiguousText = kAmbiguous};
    // The declaration is fetched inside the lambda, so registering does not build it; the first
    // run does.
    registry.add(linkBatchProcedure(
        u"PoveziPoreklo"_s, [links] { return pedigreeLinkStatements(links(), LinkMode::Fill); }, linking));
    registry.add(linkBatchProcedure(
        u"PoveziPorekloKorekcija"_s, [links] { return pedigreeLinkStatements(links(), LinkMode::Overwrite); },
        linking));
    // Without `parentIds` the name is not registered at all, so a program that offers
    // UpisIDaRoditelja has to set it.
    if (procedures.parentIds)
        registry.add(linkBatchProcedure(u"UpisIDaRoditelja"_s, [links] { return parentIdStatements(links()); },
                                        {.question = u"Upiši ID brojeve roditelja na osnovu nadjenih tetovir brojeva?"_s,
                                         .caption = u"UPIS ID BROJEVA U POREKLO"_s,
                                         .title = u"UPIS ID BROJEVA U POREKLO ..."_s,
                                         .range = 2,
                                         .startAt = 2,
                                         .ambiguousText = kAmbiguous}));
    registry.add(linkBatchProcedure(
        u"UpisIDBrojevaUPoreklo"_s, [links] { return idStatements(links()); },
        {.question = u"Upiši ID brojeve u podatke o porerklu na osnovu nadjenih tetovir brojeva?"_s,
         .caption = u"UPIS ID BROJEVA U POREKLO"_s,
         .questionIcon = procedures.idsQuestionIcon,
         .title = u"UPIS ID BROJEVA U POREKLO ..."_s,
         .range = 19,
         .ambiguousText = kAmbiguous}));
}

void registerFlockRegistryFills(ui::ProcedureRegistry &registry, const RegistryAncestry &(*ancestry)())
{
    // The two fills walk the same ancestry and differ in where they start.
    registry.add(registryFill(u"PreuzmiPorekloIzGOO"_s, ancestry, RegistryStart::OwnKey));
    registry.add(registryFill(u"PreuzmiPorekloIzGOOPoMarkici"_s, ancestry, RegistryStart::ParentsEarTags));
}

CentralPedigreeDeclaration sharedFlockCentralPedigree(const data::TableDef &central, const data::TableDef &animals,
                                                      const data::TableDef &owners, const QString &weightFrom)
{
    CentralPedigreeDeclaration d;
    d.central = &central;
    // Central column first, the register's column second. The names often differ: ID is sent from
    // ACS, and ID_O from O_ID with the parts turned round. MASA alone depends on the program,
    // through `weightFrom`.
    d.sent = {{u"ID"_s, u"ACS"_s},         {u"TETOVIR"_s, u"TETOVIR"_s},     {u"HB"_s, u"HB"_s},
              {u"DATUM"_s, u"DATUM"_s},    {u"POL"_s, u"POL"_s},             {u"PEDIGRE"_s, u"BROJPEDIGREA"_s},
              {u"KLASA"_s, u"KLASA"_s},    {u"MASA"_s, weightFrom},          {u"PLODNOST"_s, u"PLODN"_s},
              {u"VUNA"_s, u"VUNA"_s},      {u"ID_O"_s, u"O_ID"_s},           {u"ID_M"_s, u"M_ID"_s},
              {u"TETOVIR_O"_s, u"TETOVIR_O"_s}, {u"TETOVIR_M"_s, u"TETOVIR_M"_s}, {u"DATUM_IZL"_s, u"DATUMIZL"_s}};
    d.centralId = u"ID"_s;
    d.centralTattoo = u"TETOVIR"_s;
    d.centralSireTattoo = u"TETOVIR_O"_s;
    d.centralDamTattoo = u"TETOVIR_M"_s;
    d.centralSireId = u"ID_O"_s;
    d.centralDamId = u"ID_M"_s;
    d.centralOrganisation = u"IDOOO"_s;
    d.centralHolder = u"IDPKPO"_s;
    d.centralSentDay = u"DATUM_SIN"_s;
    d.centralCulled = u"DATUM_IZL"_s;
    // Here the central column is paired with the suffix it fills in the register: for the position
    // "OO", the central HB goes to OO_HB. Fertility and the pedigree number are sent to the
    // central table but not taken back from it.
    d.data = {{u"DATUM"_s, u"_DATUM"_s}, {u"HB"_s, u"_HB"_s}, {u"KLASA"_s, u"_KLASA"_s}, {u"MASA"_s, u"_MASA"_s},
              {u"VUNA"_s, u"_VUNA"_s}};
    d.animals = &animals;
    d.id = u"ACS"_s;
    d.tattoo = u"TETOVIR"_s;
    d.owner = u"SH_VLASNIKA"_s;
    d.sireTattoo = u"TETOVIR_O"_s;
    d.damTattoo = u"TETOVIR_M"_s;
    d.sireId = u"O_ID"_s;
    d.damId = u"M_ID"_s;
    d.culled = u"DATUMIZL"_s;
    d.idSuffix = u"_ID"_s;
    d.owners = &owners;
    d.ownerCode = u"SH_VLASNIKA"_s;
    d.ownerHolder = u"IDPO_O"_s;
    // The two log names are repeated inside the done texts below, so a renamed log has to be
    // changed in both places.
    d.dataLog = u"UpisanoOST_poreklo.txt"_s;
    d.dataLogHeader = u"VLASNIK;TETOVIR;--"_s;
    d.idLog = u"UpisaniID_poreklo.txt"_s;
    d.idLogHeader = u"VLASNIK;TETOVIR;ID_O;ID_M;ID_OO,ID_OM;ID_MO;ID_MM"_s;
    d.dataDoneText = u"Upisano podataka u poreklo:%1. Kreirana je datoteka UpisanoOST_poreklo.txt"_s;
    d.idDoneText = u"Upisano ID brojeva u poreklo:%1. Kreirana je datoteka UpisaniID_poreklo.txt"_s;
    d.ambiguousText = u"Nije upisano zbog različitih podataka u zajedničkoj bazi: %1"_s;
    // A value typed on another workstation while the pass runs is never overwritten.
    d.skipChangedMeanwhile = true;
    // The same five suffixes as in `d.data`, each with its name for the log; a value added there
    // needs an entry here to be described too.
    d.logged = {{u"_DATUM"_s, u"datum"_s, u"@d5"_s},
                {u"_HB"_s, u"hb"_s, QString(), 15},
                {u"_KLASA"_s, u"klasa"_s, QString()},
                {u"_MASA"_s, u"masa"_s, u"@n4"_s},
                {u"_VUNA"_s, u"vuna"_s, u"@n6.2"_s}};
    return d;
}

CentralPedigreeWindows flockCentralWindowTexts(const QString &listTitle)
{
    // `columns` and `formNames` stay unset here, because they need the table types;
    // sharedFlockCentralWindows() adds them to what this returns.
    CentralPedigreeWindows w;
    w.list = u"SveOvcePoreklo"_s;
    w.listTitle = listTitle;
    w.form = u"VidiPOREKLO_O"_s;
    w.idTakeOver = u"PreuzimanjeID_O"_s;
    w.dataTakeOver = u"PreuzimanjeOst_O"_s;
    // Caption, column and picture, with a tip for the last field. The columns are the central
    // table's, so it is PEDIGRE here and not BROJPEDIGREA. The owner appears as the number in
    // IDPKPO; the holder's name is read separately by `formNames`.
    w.formFields = {{u"ID:"_s, u"ID"_s, u"@s20"_s},           {u"TETOVIR:"_s, u"TETOVIR"_s, u"@s19"_s},
                    {u"HB:"_s, u"HB"_s, u"@s19"_s},           {u"DATUM:"_s, u"DATUM"_s, u"@D5"_s},
                    {u"POL:"_s, u"POL"_s, u"@s1"_s},          {u"PEDIGRE:"_s, u"PEDIGRE"_s, u"@s19"_s},
                    {u"KLASA:"_s, u"KLASA"_s, u"@s3"_s},      {u"MASA:"_s, u"MASA"_s, u"@n10.2"_s},
                    {u"PLODNOST:"_s, u"PLODNOST"_s, u"@n10.2"_s}, {u"VUNA:"_s, u"VUNA"_s, u"@n10.2"_s},
                    {u"DATUM IZL:"_s, u"DATUM_IZL"_s, u"@D5"_s}, {u"ID OCA:"_s, u"ID_O"_s, u"@s20"_s},
                    {u"ID MAJKE:"_s, u"ID_M"_s, u"@s20"_s},   {u"TETOVIR O:"_s, u"TETOVIR_O"_s, u"@s19"_s},
                    {u"TETOVIR M:"_s, u"TETOVIR_M"_s, u"@s19"_s}, {u"VLASNIK:"_s, u"IDPKPO"_s, u"@n-14"_s},
                    {u"AŽURIRANO:"_s, u"DATUM_SIN"_s, u"@d5"_s, u"Datum postavljanja"_s}};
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
    // Read at each call and not once at registration, so a changed setting takes effect without a
    // new registration. A missing or non-numeric setting gives 0.
    w.organisation = [] { return ui::AppState::instance().setting(u"IDOOO"_s).toInt(); };
    // Also asked for at each call; the log names of the central declaration are plain file names
    // without a folder.
    w.logFolder = [] { return core::DataRoot::root(); };
    return w;
}

} // namespace flock
