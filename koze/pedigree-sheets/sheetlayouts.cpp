/*
 * Builds the printed layout of the buck's and the doe's certificates, with positions in
 * millimetres. Both start with one tall band filled by topBlock(), which differs by title, birth
 * word, licence and pedigree frame. The buck's then lists his use in breeding, the doe's her
 * kiddings and lactations, and goatClosing() ends both. The constants above the functions hold the
 * goat wording and measures for the shared flock drawing code. No data is read here: items name
 * the fields that the report's rows supply.
 */
#include "sheetlayouts.h"

#include "families/flock/certificates/flocksheetlayout.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using common::FormFont;
using report::Band;
using report::Item;
using namespace flock::flocksheet;

// Shared by the dam, the granddams and the great-granddams. It is defined ahead of kGoatPedigree,
// which copies it during initialisation.
const PedigreeLine kMilkLine{"Mlečnost:", "MLECNOST", "@n10.2b"};

const PedigreeLines kGoatPedigree{
    .sireSecond = {classLine, massLine, fertilityLine},
    .damSecond = {classLine, massLine, fertilityLine, kMilkLine, {"Mlečna mast:", "MM", "@n10.2b"},
                  {"Proteini:", "PROT", "@n10.2b"}},
    .grandSire = {tattooLine, idLine, herdBookLine, classLine, massLine, fertilityLine},
    .grandDam = {tattooLine, idLine, herdBookLine, classLine, massLine, kMilkLine, fertilityLine},
    .herdBookBesideId = true,
    .greatDamBesideTattoo = kMilkLine};

// The first of each list sits on the frame's own lines: grand and great begin at top, 123, and
// their second halves at damTop, 194. Moving either line means moving those entries too. The
// bottom at 263 stays inside the 267 mm band.
const PedigreeFrame kGoatFrame{.headingY = 118, .top = 123, .bottom = 263, .damTop = 194, .lower = 38,
                               .grand = {123, 157.5, 194, 227.5},
                               .great = {123, 141, 158, 175, 194, 210, 227, 244}};

// The buck's frame places its grandparents' and great-grandparents' names
// where his certificate has always printed them.
const PedigreeFrame kBuckFrame = [] {
    // Starts as a copy of the common frame, so kGoatFrame must be defined first, and only the name
    // positions change. They lie up to 2 mm lower: the first grandparent's goes from 123 to 125,
    // while the fifth great-grandparent's stays at 194.
    PedigreeFrame f = kGoatFrame;
    const double grand[4] = {125, 159, 195, 229};
    const double great[8] = {125, 142, 159, 176, 194, 211, 228, 245};
    std::copy(std::begin(grand), std::end(grand), std::begin(f.grandNames));
    std::copy(std::begin(great), std::end(great), std::begin(f.greatNames));
    return f;
}();

const YoungWords kKidWords{"Tip jarenja:", "Masa na jarenju (kg):"};

const LitterWords kKidLitters{.sire = "Od jarca", .bred = "Ojarila", .atBirth = "Jar."};

const OffspringHeadWords kBuckOffspring{.served = {"Klasa", "oplođ.", "koza"},
                                        .servedTotal = {"Ukupno", "oplođ.", "koza"},
                                        .fromServed = {"Od oplođenih", "koza"},
                                        .bred = "Ojareno",
                                        .young = "Proizveo jaradi",
                                        .averageWeight = {"Prosečna", "težina na", "jarenju"},
                                        .use = "Upotreba jaradi",
                                        // Over the buck's values: the class at 17, the served at 28,
                                        // the kidded at 34, the barren at 41, the aborted at 51 mm.
                                        .firstColumns = {15, 24.5, 32.5, 39, 47, 57},
                                        .aborted = "Pobacilo"};

// The page's top block, the same on both certificates but for the title,
// the birth word and the buck's licence.
void topBlock(Band &sheet, const char *title, const char *born, bool licence, const PedigreeFrame &frame)
{
    // Titles are centred in 46 mm from 74, so the middle is 74 + 23 = 97, half of the 194 mm that
    // the grids span.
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
        .add(animal(21, 36, "BROJ_REGISTRA", "@n_6b"))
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
    // The licence takes the right-hand places at 41 and 47, which stay blank on the doe's
    // certificate.
    if (licence)
        sheet.add(label(124, 41, "Dozvola br.:"))
            .add(animal(141, 41, "BROJDOZVOLE", "@s20"))
            .add(label(135, 47, "od"))
            .add(animal(141, 47, "DATUMDOZVOLAOD", "@d5b"))
            .add(label(161, 47, "do"))
            .add(animal(166, 47, "DATUMVAZENJAD", "@d5b"));
    youngWeights(sheet, 0, kKidWords);
    // The frame covers 51 to 86 down the page and 65 to 129 across, so nothing else should be
    // placed there.
    sheet.add(Item::box(65, 51, 64, 35));   // the picture's frame, left empty
    inspections(sheet, 90, 95, 79);
    pedigree(sheet, frame, kGoatPedigree);
}

// The three frames are 59 mm wide and start at 2, 67 and 131, so they end at 61, 126 and 190,
// within the 194 mm grid. The lists go together by position: entry 0 of each belongs to the first
// frame. With testes the first measure passed is 98 instead of 93.
Band goatClosing(bool testes)
{
    const double frames[3] = {2, 67, 131};
    double widths[3] = {59, 59, 59};
    const double splits[3] = {55, 99, 146};
    const double values[3] = {63, 106, 153};
    const double weights[3] = {60, 103, 150};
    return closing(testes ? 98 : 93, frames, widths, 35, 5, 25, 51, 7, 186, 42, splits, values, weights, testes);
}

// Adds the KPR: prefix, so GODINA becomes the field KPR:GODINA, and puts the value 1 mm below the
// top of its line.
Item kpr(double x, const char *field, const char *picture)
{
    return value(x, 1, u"KPR:"_s + QString::fromLatin1(field), picture);
}

} // namespace

report::ReportDefinition buckSheetDefinition(const QString &name)
{
    report::ReportDefinition def = sheetPage(name);
    def.title = u"Ovce Report"_s;
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    topBlock(sheet, "Matični list za jarca", "Ojaren:", true, kBuckFrame);

    // These positions belong to the column lines in kBuckOffspring.firstColumns. The class at 17
    // falls between 15 and 24.5, and the first count at 28 between 24.5 and 32.5. The weight at
    // 126 stands in the gap between the counts at 121 and 137. Change both sets together.
    offspringBands(def, centred(label(74, 2, "UPOTREBA U PRIPLODU", FormFont::Arial10Bold), 46), kBuckOffspring,
                   u"mjarac2.JPG"_s,
                   {.headX = 1, .headY = 8, .yearX = 4, .classX = 17,
                    .countX = {28, 34, 41, 51, 58, 65, 72, 79, 85, 91, 95, 102, 108, 114, 121, 137, 143, 149, 155, 163, 169},
                    .countPicture = "@n3b", .weightX = 126});

    def.addBand(goatClosing(true));
    return def;
}

// The order of the addBand() calls and helpers is the order of the blocks: the sheet, kiddings,
// lactations and closing. The top block gets no licence and uses the common frame unchanged.
report::ReportDefinition doeSheetDefinition(const QString &name)
{
    report::ReportDefinition def = sheetPage(name);
    def.title = u"OVCE Report"_s;
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    topBlock(sheet, "Matični list za kozu", "Ojarena:", false, kGoatFrame);

    // The kiddings.
    litterBands(def, kKidLitters);

    // The lactations, as stored.
    Band &milkHead = def.addBand(Band::detail(26, u"PRODHEAD"_s));
    // The grid fills 11 to 26, down to the band's lower edge, so the first lactation line joins it
    // directly.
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
    // The same ten positions as in the head, or the columns would break between head and lines.
    // Only the lower edge is drawn, as the upper one comes from the line or head above.
    verticals(milk, {0, 16, 36, 56, 78, 98, 118, 138, 160, 194}, 0, 6);
    hline(milk, 6);
    // Eight values for nine columns: the last, Primedba from 160 to 194, is left blank.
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
