#include "sheetlayouts.h"

#include "common/certificates/flocksheetlayout.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using common::FormFont;
using report::Band;
using report::Item;
using namespace common::flocksheet;

const PedigreeLines kGoatPedigree{
    .sireSecond = {{"Klasa:", "KLASA", "@s3"}, {"Tel. masa (kg):", "MASA", "@n10.2b"}, {"Plodnost:", "PLODNOST", "@n10.2b"}},
    .damSecond = {{"Klasa:", "KLASA", "@s3"},
                  {"Tel. masa (kg):", "MASA", "@n10.2b"},
                  {"Plodnost:", "PLODNOST", "@n10.2b"},
                  {"Mlečnost:", "MLECNOST", "@n10.2b"},
                  {"Mlečna mast:", "MM", "@n10.2b"},
                  {"Proteini:", "PROT", "@n10.2b"}},
    .grandSire = {{"Tetovir:", "TETOVIR", "@s20"},
                  {"ID broj:", "ID", "@s20"},
                  {"GME broj:", "HB", "@s15"},
                  {"Klasa:", "KLASA", "@s3"},
                  {"Tel. masa (kg):", "MASA", "@n10.2b"},
                  {"Plodnost:", "PLODNOST", "@n10.2b"}},
    .grandDam = {{"Tetovir:", "TETOVIR", "@s20"},
                 {"ID broj:", "ID", "@s20"},
                 {"GME broj:", "HB", "@s15"},
                 {"Klasa:", "KLASA", "@s3"},
                 {"Tel. masa (kg):", "MASA", "@n10.2b"},
                 {"Mlečnost:", "MLECNOST", "@n10.2b"},
                 {"Plodnost:", "PLODNOST", "@n10.2b"}},
    .herdBookBesideId = true,
    .greatDamBesideTattoo = {"Mlečnost:", "MLECNOST", "@n10.2b"}};

const PedigreeFrame kGoatFrame{.headingY = 118, .top = 123, .bottom = 263, .damTop = 194, .lower = 38,
                               .grand = {123, 157.5, 194, 227.5},
                               .great = {123, 141, 158, 175, 194, 210, 227, 244}};

const YoungWords kKidWords{"Tip jarenja:", "Masa na jarenju (kg):"};

const LitterWords kKidLitters{.sire = "Od jarca", .bred = "Ojarila", .atBirth = "Jar."};

const OffspringHeadWords kBuckOffspring{.served = {"Klasa", "oplođ.", "koza"},
                                        .servedTotal = {"Ukupno", "oplođ.", "koza"},
                                        .fromServed = {"Od oplođenih", "koza"},
                                        .bred = "Ojareno",
                                        .young = "Proizveo jaradi",
                                        .averageWeight = {"Prosečna", "težina na", "jarenju"},
                                        .use = "Upotreba jaradi"};

// The page's top block, the same on both certificates but for the title,
// the birth word and the buck's licence.
void topBlock(Band &sheet, const char *title, const char *born, bool licence)
{
    sheet.add(label(1, 1, "List broj:"))
        .add(label(124, 1, "ID broj:"))
        .add(animal(135, 1, "ACS", "@s20"))
        .add(label(1, 6, "Vlasnik:"))
        .add(value(14, 6, u"VLA:IME"_s, "@s25"))
        .add(label(124, 6, "Mesto:"))
        .add(value(135, 6, u"MES:NAZIV"_s, "@s25"))
        .add(centred(label(74, 11, title, FormFont::Arial10Bold), 46))
        .add(label(1, 25, "GME broj:"))
        .add(animal(19, 25, "HB", "@s13"))
        .add(label(124, 25, "Pedigre:"))
        .add(animal(141, 25, "BROJPEDIGREA", "@s10"))
        .add(label(1, 30, "Tetovir broj:"))
        .add(animal(19, 30, "TETOVIR", "@s12"))
        .add(label(53, 30, "Rasa:"))
        .add(animal(64, 30, "RASA", "@s25"))
        .add(label(124, 30, born))
        .add(animal(141, 30, "DATUM", "@d5"))
        .add(label(1, 36, "Broj registra:"))
        .add(animal(21, 36, "BROJ_REGISTRA", "@n6b"))
        .add(label(32, 36, "/"))
        .add(animal(34, 36, "GODREG", "@n04b"))
        .add(label(124, 36, "Prvi pripust:"))
        .add(animal(141, 36, "DATUMPRIPUSTA", "@d5b"))
        .add(label(1, 41, "Datum izlučenja:"))
        .add(animal(25, 41, "DATUMIZL", "@d5b"))
        .add(label(53, 41, "Razlog:"))
        .add(animal(64, 41, "UZROK", "@s20"))
        .add(label(1, 47, "Odgajivač:"))
        .add(value(16, 47, u"AVL:IME"_s, "@s25"));
    if (licence)
        sheet.add(label(124, 41, "Dozvola br.:"))
            .add(animal(141, 41, "BROJDOZVOLE", "@s20"))
            .add(label(135, 47, "od"))
            .add(animal(141, 47, "DATUMDOZVOLAOD", "@d5b"))
            .add(label(161, 47, "do"))
            .add(animal(166, 47, "DATUMVAZENJAD", "@d5b"));
    youngWeights(sheet, 0, kKidWords);
    sheet.add(Item::box(65, 51, 64, 35));   // the picture's frame, left empty
    inspections(sheet, 90, 95, 79);
    pedigree(sheet, kGoatFrame, kGoatPedigree);
}

Band goatClosing(bool testes)
{
    const double frames[3] = {2, 67, 131};
    double widths[3] = {59, 59, 59};
    const double splits[3] = {55, 99, 146};
    const double values[3] = {63, 106, 153};
    const double weights[3] = {60, 103, 150};
    return closing(testes ? 98 : 93, frames, widths, 35, 5, 25, 51, 7, 186, 42, splits, values, weights, testes);
}

Item kpr(double x, const char *field, const char *picture)
{
    return value(x, 1, u"KPR:"_s + QString::fromLatin1(field), picture);
}

} // namespace

report::ReportDefinition buckSheetDefinition(const QString &name)
{
    report::ReportDefinition def = sheetPage(name);
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    topBlock(sheet, "Matični list za jarca", "Ojaren:", true);

    Band &offHead = def.addBand(Band::detail(44, u"OFFHEAD"_s));
    offHead.add(centred(label(74, 2, "UPOTREBA U PRIPLODU", FormFont::Arial10Bold), 46))
        .add(offspringHead(1, 8, kBuckOffspring, u"mjarac2.JPG"_s));
    Band &off = def.addBand(Band::detail(6, u"OFF"_s));
    const struct { const char *field; double x; } counts[] = {
        {"UKUPNOP", 28}, {"UKUPNOOJ", 34}, {"UKUPNOJA", 41}, {"UKUPNOPO", 51}, {"M1", 58},  {"M2", 65},
        {"M3", 72},      {"Z1", 79},       {"Z2", 85},       {"Z3", 91},       {"UJ", 95},  {"U1", 102},
        {"U2", 108},     {"U3", 114},      {"U4", 121},      {"PM", 137},      {"PZ", 143}, {"ZM", 149},
        {"ZZ", 155},     {"UM", 163},      {"UZ", 169}};
    off.add(value(4, 1, u"PRI:GODINA"_s, "@n04")).add(value(17, 1, u"PRI:KLASA"_s, "@s3"));
    for (const auto &c : counts)
        off.add(value(c.x, 1, u"PRI:"_s + QString::fromLatin1(c.field), "@n3b"));
    off.add(value(126, 1, u"PRI:TEZ1"_s, "@n6.2b"));

    def.addBand(goatClosing(true));
    return def;
}

report::ReportDefinition doeSheetDefinition(const QString &name)
{
    report::ReportDefinition def = sheetPage(name);
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    topBlock(sheet, "Matični list za kozu", "Ojarena:", false);

    // The kiddings.
    litterBands(def, kKidLitters);

    // The lactations, as stored.
    Band &milkHead = def.addBand(Band::detail(26, u"PRODHEAD"_s));
    milkHead.add(centred(label(74, 3, "PROIZVODNJA MLEKA", FormFont::Arial10Bold), 46));
    hline(milkHead, 11);
    hline(milkHead, 26);
    verticals(milkHead, {0, 16, 36, 56, 78, 98, 118, 138, 160, 194}, 11, 26);
    milkHead.add(label(2, 16, "Godina"))
        .add(label(19, 13, "Laktacija"))
        .add(label(21, 19, "po redu"))
        .add(label(42, 13, "Dana"))
        .add(label(39, 19, "laktacije"))
        .add(label(58, 16, "Mleka (kg)"))
        .add(label(81, 16, "Mast %"))
        .add(label(99, 16, "Proteini %"))
        .add(label(120, 16, "Mast (kg)"))
        .add(label(139, 16, "Proteini (kg)"))
        .add(label(170, 16, "Primedba"));
    Band &milk = def.addBand(Band::detail(6, u"PROD"_s));
    verticals(milk, {0, 16, 36, 56, 78, 98, 118, 138, 160, 194}, 0, 6);
    hline(milk, 6);
    milk.add(kpr(3, "GODINA", "@n04"))
        .add(kpr(23, "RBLAKT", "@n2b"))
        .add(kpr(40, "DUZINA_LAK", "@n-7b"))
        .add(kpr(61, "MLEKA_KG", "@n5b"))
        .add(kpr(82, "MM_PROC", "@n6.2b"))
        .add(kpr(102, "PROT_PROC", "@n6.2b"))
        .add(kpr(122, "MMKG", "@n6.2b"))
        .add(kpr(142, "PROTKG", "@n6.2b"));

    def.addBand(goatClosing(false));
    return def;
}

} // namespace koze
