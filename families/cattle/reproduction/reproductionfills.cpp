/*
 * Turns the program's dictionary into the role maps that the reproduction checks, prints and
 * treatment form work with. Each function finds its tables by name, then looks up keys and fields
 * by name within the table found, and returns the map by value. The maps hold plain pointers to
 * the table definitions, so the definitions have to outlive them. No record is read here; a column
 * renamed in the dictionary needs the same change in these strings.
 */
#include "families/cattle/reproduction/reproductionfills.h"

#include "families/cattle/registry/labelledfields.h"

namespace cattle {

using Internal::fieldOf;
using Internal::keyOf;
using Internal::tableOf;

// Majke is given as a table alone: the key and field numbers looked up in GRLA serve for both, so
// the two must keep the same layout.
ReproductionProfile reproductionProfile(const data::Dictionary &dictionary)
{
    const data::TableDef *g = tableOf(dictionary, "GRLA");
    const data::TableDef *o = tableOf(dictionary, "Osemen");
    // Promene holds two days that are easy to mix up: DAT_OS is the day of the service that led to
    // the birth, DATUM_T the day of the birth itself.
    const data::TableDef *p = tableOf(dictionary, "Promene");
    return {.animals = {.table = g, .dams = tableOf(dictionary, "Majke"), .identifierKey = keyOf(g, "Po_IDG"),
                        .identifier = fieldOf(g, "IDG"), .dam = fieldOf(g, "IDM"), .sire = fieldOf(g, "OTAC"),
                        .damSire = fieldOf(g, "MO_HB")},
            .services = {.table = o, .animal = fieldOf(o, "IDG"), .bull = fieldOf(o, "BIK_OS"),
                         .day = fieldOf(o, "DATUM_O"), .checkDay = fieldOf(o, "DATUM_K"),
                         .finding = fieldOf(o, "NALAZ"), .certificate = fieldOf(o, "BRPOTVRDE"),
                         .serviceName = fieldOf(o, "NAZIVIZVODJACA"), .person = fieldOf(o, "IMELICA")},
            .births = {.table = p, .dam = fieldOf(p, "IDG"), .bull = fieldOf(p, "BIK_OS"),
                       .serviceDay = fieldOf(p, "DAT_OS"), .day = fieldOf(p, "DATUM_T")}};
}

// The animal with its dam and sire, the bulls, the owners and places, the
// inseminations, the calvings and the treatments; a culled animal's status is "I".
reproduction::PrintTables reproductionPrintTables(const data::Dictionary &dictionary)
{
    // The local pointers are short names for the tables whose fields are looked up below. Majke
    // and ABIKOVI get none, because the prints read them with the field numbers of GRLA and
    // BIKOVI.
    reproduction::PrintTables t;
    const data::TableDef *g = t.animals = tableOf(dictionary, "GRLA");
    t.dams = tableOf(dictionary, "Majke");
    const data::TableDef *b = t.bulls = tableOf(dictionary, "BIKOVI");
    t.sires = tableOf(dictionary, "ABIKOVI");
    const data::TableDef *v = t.owners = tableOf(dictionary, "VLASNICI");
    const data::TableDef *m = t.places = tableOf(dictionary, "MESTA");
    const data::TableDef *o = t.services = tableOf(dictionary, "Osemen");
    const data::TableDef *p = t.births = tableOf(dictionary, "Promene");
    const data::TableDef *l = t.treatments = tableOf(dictionary, "LECENJE");
    t.animal = {.key = keyOf(g, "Po_IDG"), .ownerKey = keyOf(g, "Po_vlasniku_cs4"), .identifier = fieldOf(g, "IDG"),
                .dam = fieldOf(g, "IDM"), .sire = fieldOf(g, "OTAC"), .owner = fieldOf(g, "SH_VLASNIKA"),
                .status = fieldOf(g, "STATUS"), .heifer = fieldOf(g, "JUNICA"), .name = fieldOf(g, "IME_GRLA"),
                .tattoo = fieldOf(g, "TETOVIR_GR"), .breed = fieldOf(g, "RASA"), .birth = fieldOf(g, "DATUM"),
                .herdBook = fieldOf(g, "HB"), .registerNumber = fieldOf(g, "MATBR"),
                .cullingDay = fieldOf(g, "DATIM_IZLUCENJA"), .damTattoo = fieldOf(g, "TM"),
                .damHerdBook = fieldOf(g, "HBMAJKE")};
    t.culled = QStringLiteral("I");
    t.bull = {.number = fieldOf(b, "HB"), .name = fieldOf(b, "IME_BIKA"), .breed = fieldOf(b, "GR1"),
              .tattoo = fieldOf(b, "TETOVIR"), .identifier = fieldOf(b, "ID")};
    t.owner = {.code = fieldOf(v, "SH_VLASNIKA"), .name = fieldOf(v, "IME"), .place = fieldOf(v, "SH_MESTA")};
    t.place = {.code = fieldOf(m, "SH_MESTA"), .name = fieldOf(m, "NAZIV")};
    t.service = {.key = keyOf(o, "Po_IDG"), .dayKey = keyOf(o, "Po_DATUMU"), .animal = fieldOf(o, "IDG"),
                 .bull = fieldOf(o, "BIK_OS"), .day = fieldOf(o, "DATUM_O"), .checkDay = fieldOf(o, "DATUM_K"),
                 .finding = fieldOf(o, "NALAZ"), .certificate = fieldOf(o, "BRPOTVRDE"),
                 .person = fieldOf(o, "IMELICA")};
    t.treatment = {.key = keyOf(l, "PO_IDG"), .animal = fieldOf(l, "IDG"), .day = fieldOf(l, "DATUM"),
                   .finding = fieldOf(l, "NALAZ"), .treatment = fieldOf(l, "LECENJE")};
    // Two service days are mapped: the calving card prints DAT_OS, while the drawn insemination
    // list finds the calving of an insemination by DATUM_O.
    t.birth = {.dam = fieldOf(p, "IDG"), .bull = fieldOf(p, "BIK_OS"), .day = fieldOf(p, "DATUM_T"),
               .rowId = fieldOf(p, "RECID"), .serviceDay = fieldOf(p, "DAT_OS"), .serviceOfCard = fieldOf(p, "DATUM_O"),
               .sex = fieldOf(p, "POL"), .young = fieldOf(p, "ID_TELETA"), .youngTattoo = fieldOf(p, "TBRT"),
               .registerText = fieldOf(p, "REGISTAR2"), .registerNumber = fieldOf(p, "REGBR"),
               .registerYear = fieldOf(p, "GODREG"), .book = fieldOf(p, "KNJIGA")};
    return t;
}

// IDG is looked up twice, in LECENJE and in GRLA, because the field numbers of the two tables are
// separate. The findings and the cures are lists with one text field and one key each.
cattle::TreatmentFormProfile treatmentFormProfile(const data::Dictionary &dictionary)
{
    cattle::TreatmentFormProfile p;
    const data::TableDef *t = p.treatments = tableOf(dictionary, "LECENJE");
    p.animal = fieldOf(t, "IDG");
    p.number = fieldOf(t, "RB");
    p.date = fieldOf(t, "DATUM");
    p.finding = fieldOf(t, "NALAZ");
    p.treatment = fieldOf(t, "LECENJE");
    p.findings = tableOf(dictionary, "LECNAL");
    p.findingText = fieldOf(p.findings, "NALAZ");
    p.findingKey = keyOf(p.findings, "PO_NALAZ");
    p.cures = tableOf(dictionary, "LECTER");
    p.cureText = fieldOf(p.cures, "TERAPIJA");
    p.cureKey = keyOf(p.cures, "PO_TERAPIJI");
    p.animals = tableOf(dictionary, "GRLA");
    p.animalId = fieldOf(p.animals, "IDG");
    return p;
}

} // namespace cattle
