#include "pedigreelinks.h"

#include "common/registry/pedigreelink.h"
#include "common/registry/pedigreelinkwindow.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

const QString kAmbiguous = u"Nije upisano vrednosti jer je nađeno više različitih: %1"_s;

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
    return marks;
}

QStringList idMarks()
{
    QStringList marks = {u"# J1 "_s, u"# J2 "_s, u"# J3 "_s, u"# IDO "_s, u"# IDM "_s, u"# O "_s, u"# M "_s};
    for (const char *p : {"OO", "OM", "MO", "MM", "OOO", "OOM", "OMO", "OMM", "MOO", "MOM", "MMO", "MMM"})
        marks << u"# "_s + QLatin1String(p) + u' ';
    return marks;
}

} // namespace

const common::PedigreeLinkDeclaration &sheepPedigreeLinks()
{
    static const common::PedigreeLinkDeclaration declaration = [] {
        common::PedigreeLinkDeclaration d;
        d.animals = &Ovce::def();
        d.id = u"ACS"_s;
        d.tattoo = u"TETOVIR"_s;
        d.owner = u"SH_VLASNIKA"_s;
        d.sireTattoo = u"TETOVIR_O"_s;
        d.damTattoo = u"TETOVIR_M"_s;
        d.breed = u"RASA"_s;
        d.birth = u"DATUM"_s;
        d.idSuffix = u"_ID"_s;
        d.tattooDepth = 4;
        d.births = &PJAG::def();
        d.birthYoung = u"ACS"_s;
        d.birthSire = u"IDO"_s;
        d.birthDam = u"IDM"_s;
        d.birthDamTattoo = u"TETOVIR_M"_s;
        d.birthOwner = u"SH_VLASNIKA"_s;
        d.birthRegisterOwner = u"REGVLASNIK"_s;
        d.birthBreed = u"RASA"_s;
        d.birthDay = u"DATUM"_s;
        d.birthNote = u"MANA"_s;
        d.foreignMark = u"X"_s;
        d.damAgeDays = 440;
        d.parentData = {{u"_HB"_s, u"HB"_s},           {u"_DATUM"_s, u"DATUM"_s},
                        {u"_PEDBR"_s, u"BROJPEDIGREA"_s}, {u"_KLASA"_s, u"KLASA"_s},
                        {u"_MASA"_s, u"MASA"_s},        {u"_PLODNOST"_s, u"PLODN"_s},
                        {u"_VUNA"_s, u"VUNA"_s},        {u"_MLECNOST"_s, u"MLECNOST"_s, true},
                        {u"_PROTEINI"_s, u"PROTEINI"_s, true}, {u"_MMAST"_s, u"MMAST"_s, true}};
        d.ancestorData = {u"_HB"_s, u"_DATUM"_s, u"_PEDBR"_s, u"_KLASA"_s, u"_MASA"_s, u"_PLODNOST"_s};
        d.linkMarks = linkMarks();
        d.parentIdMarks = {u"# O "_s, u"# M "_s};
        d.idMarks = idMarks();
        return d;
    }();
    return declaration;
}

void registerPedigreeLinkProcedures(ui::ProcedureRegistry &registry)
{
    const common::LinkBatch linking{.question = u"Povezivanje podataka o poreklu?"_s,
                                    .caption = u"POVEZIVANJE POREKLA"_s,
                                    .title = u"POVEZIVANJE U TOKU..."_s,
                                    .range = 100,
                                    .ambiguousText = kAmbiguous};
    registry.add(common::linkBatchProcedure(
        u"PoveziPoreklo"_s,
        [] { return common::pedigreeLinkStatements(sheepPedigreeLinks(), common::LinkMode::Fill); }, linking));
    registry.add(common::linkBatchProcedure(
        u"PoveziPorekloKorekcija"_s,
        [] { return common::pedigreeLinkStatements(sheepPedigreeLinks(), common::LinkMode::Overwrite); }, linking));
    registry.add(common::linkBatchProcedure(
        u"UpisIDaRoditelja"_s, [] { return common::parentIdStatements(sheepPedigreeLinks()); },
        {.question = u"Upiši ID brojeve roditelja na osnovu nadjenih tetovir brojeva?"_s,
         .caption = u"UPIS ID BROJEVA U POREKLO"_s,
         .title = u"UPIS ID BROJEVA U POREKLO ..."_s,
         .range = 2,
         .startAt = 2,
         .ambiguousText = kAmbiguous}));
    registry.add(common::linkBatchProcedure(
        u"UpisIDBrojevaUPoreklo"_s, [] { return common::idStatements(sheepPedigreeLinks()); },
        {.question = u"Upiši ID brojeve u podatke o porerklu na osnovu nadjenih tetovir brojeva?"_s,
         .caption = u"UPIS ID BROJEVA U POREKLO"_s,
         .title = u"UPIS ID BROJEVA U POREKLO ..."_s,
         .range = 19,
         .ambiguousText = kAmbiguous}));
}

} // namespace ovce
