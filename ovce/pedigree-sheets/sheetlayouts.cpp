/*
 * Builds the report definitions of the ewe's and the ram's pedigree sheets; no data is read and
 * nothing is printed here. Each builder takes the shared flock page, fills one tall band with
 * labels and fields at millimetre positions and adds the shared blocks for weights, inspections
 * and pedigree. Further bands follow for litters or offspring, for production and for the closing
 * part. Fields are named by strings, some with a prefix such as VLA: or OPR:, so the compiler does
 * not notice a misspelt one. Rules, headings and values are placed separately and have to be moved
 * together.
 */
#include "sheetlayouts.h"

#include "families/flock/certificates/flocksheetlayout.h"
#include "platform/report/pagecheck.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::FormFont;
using report::Align;
using report::Band;
using report::Item;
using namespace flock::flocksheet;

// Passes on to the shared animal() and only adds this file's defaults, Arial8 and a width of 0.
Item sheep(double x, double y, const char *field, const char *picture, FormFont font = FormFont::Arial8,
           double width = 0)
{
    return animal(x, y, field, picture, font, width);
}

// The one pedigree line defined here; the others in the lists below come from the shared flock
// sheet code.
const PedigreeLine kWoolLine{"Vuna:", "VUNA", "@n10.2b"};

// The sequence differs between generations: wool comes after fertility for the parents but before
// it for the grandparents. This object must stay above kRamPedigree, which copies it during
// start-up, as objects in one source file are initialised from top to bottom.
const PedigreeLines kSheepPedigree{
    .sireSecond = {classLine, massLine, fertilityLine, kWoolLine},
    .damSecond = {classLine, massLine, fertilityLine, kWoolLine},
    .grandSire = {tattooLine, idLine, herdBookLine, classLine, massLine, kWoolLine, fertilityLine},
    .grandDam = {tattooLine, idLine, herdBookLine, classLine, massLine, kWoolLine, fertilityLine}};

// The ram's great-grandparents carry the herd-book number beside the
// identifier, the tattoo on a line of its own.
const PedigreeLines kRamPedigree = [] {
    // Starting from a copy means that a line added to the ewe's pedigree reaches the ram's too.
    PedigreeLines lines = kSheepPedigree;
    lines.herdBookBesideId = true;
    return lines;
}();

const YoungWords kLambWords{"Tip jagnjenja:", "Masa na jagnjenju (kg):"};

const LitterWords kLambLitters{.sire = "Od ovna", .bred = "Ojagnjila", .atBirth = "Jag."};

// Each braced list is one heading broken into short lines, so the split itself is part of the
// layout.
const OffspringHeadWords kRamOffspring{.served = {"Klasa", "pripušt.", "ovaca"},
                                       .servedTotal = {"Ukupno", "pripušt.", "ovaca"},
                                       .fromServed = {"Od pripuštenih", "ovaca"},
                                       .bred = "Ojagnj.",
                                       .young = "Proizveo jagnjadi",
                                       .averageWeight = {"Prosečna", "težina na", "jagnjenju"},
                                       .use = "Upotreba jagnjadi"};

// `shown` at its column, or a space past `name` where the face prints the
// label wider than the room the column leaves it.
Item pastLabel(const Item &name, Item shown)
{
    // The label is measured in its own font with one space added. If a label at 2 measures 16.5
    // mm, the end is 18.5 and a value meant for 17 moves there; if it measures 14 mm, the end is
    // 16 and the value stays at 17.
    const double end = name.rect.x() + report::textWidthMm(name.textOrField + u' ', name.font_);
    if (shown.rect.x() < end)
        shown.rect.moveLeft(end);
    return shown;
}

Item opr(double x, const char *field, const char *picture)
{
    // The row is fixed at 1 because these items are used only in the production band, which is one
    // line high.
    return value(x, 1, u"OPR:"_s + QString::fromLatin1(field), picture);
}

// The wool columns' heads, as both sheets print them.
void woolHeads(Band &band, double stapleX)
{
    // The upright headings start at 42, just above the rule at 43 that closes the head, and read
    // upwards. Only the last column's place is passed in, since its width differs: it spans 96 to
    // 112 for the ewe and 96 to 114 for the ram, so 102 and 103 both lie 2 mm left of its middle.
    band.add(label(1, 28, "Godina"))
        .add(label(14, 26, "Datum"))
        .add(label(14, 30, "striže"))
        .add(label(32, 19.5, "Neoprane"))
        .add(upright(32, 42, "Postrige"))
        // On two lines, as the column is low under "Neoprane": on one its
        // letters reached the rule above them.
        .add(upright(43, 42, "Runske"))
        .add(upright(47, 42, "vune"))
        .add(upright(58, 42, "Svega"))
        .add(upright(72, 42, "Oprane na ovci"))
        .add(upright(86, 42, "Finoća"))
        .add(upright(90, 42, "(sortiment)"))
        .add(upright(stapleX, 42, "Dužina pramena"));
}

// One production row: year, shearing date and the three unwashed weights.
void woolLine(Band &band, const char *totals)
{
    // The rule lies on the lower edge of the 6 mm band, so rows printed one under another close
    // into a grid. The top of the first row is the rule at 43 of the head.
    hline(band, 6);
    // The values stop at SVEGA; the columns to the right of it get no item and stay blank. The
    // picture for RUNSKE and SVEGA is passed in because the two sheets write it differently, while
    // POSTRIGE has its own.
    band.add(opr(2, "GODINA", "@n04"))
        .add(opr(13, "DATUM", "@d5"))
        .add(opr(28, "POSTRIGE", "@n7.2b"))
        .add(opr(41, "RUNSKE", totals))
        .add(opr(54, "SVEGA", totals));
}

} // namespace

// The head argument changes only the upper part of the first band. From the register number down,
// the three variants share the same code, so a change there reaches all of them.
report::ReportDefinition eweSheetDefinition(const QString &name, EweHead head)
{
    report::ReportDefinition def = sheetPage(name);
    def.title = u"Ovce Report"_s;
    // Everything up to the pedigree has to fit in these 267 mm; the pedigree's frame ends at 266.
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    sheet.add(centred(label(75, 11, "Matični list za ovcu", FormFont::Arial10Bold), 44));
    // This head shows ACS in the upper right corner beside its own label, and has neither the
    // KLJUC nor the DEO item of the first layout.
    if (head == EweHead::Second) {
        sheet.add(label(2, 1, "List broj:", FormFont::ReportFont))
            .add(label(136, 1, "ID broj:"))
            .add(sheep(148, 1, "ACS", "@s20", FormFont::Arial8, 40))
            .add(label(2, 6, "Vlasnik:"))
            .add(value(15, 6, u"VLA:IME"_s, "@s25", FormFont::Arial8, 46))
            .add(label(136, 6, "Mesto:"))
            .add(value(148, 6, u"MES:NAZIV"_s, "@s25", FormFont::Arial8, 46))
            .add(label(2, 25, "GME broj:"))
            .add(sheep(16, 25, "HB", "@s13"))
            .add(label(2, 30, "Tetovir broj:"))
            .add(sheep(20, 30, "TETOVIR", "@s12"));
    } else {
        // The labels are the same for the PDF and for the other outputs; only the fonts and places
        // of the field items differ.
        const bool pdf = head == EweHead::FirstPdf;
        sheet.add(label(2, 1, "List broj:"))
            .add(label(2, 6, "Vlasnik:"))
            .add(value(15, 6, u"VLA:IME"_s, "@s25"))
            .add(label(2, 12, "Mesto:"))
            .add(value(15, 12, u"MES:NAZIV"_s, "@s25"))
            .add(label(2, 25, "GME broj:"))
            .add(label(2, 30, "Tetovir broj:"));
        if (pdf) {
            // The PDF gets its bold type through reportBold, the other branch through Arial10Bold.
            // ACS keeps its middle at 97 in both: 77 plus half of 40 here, 74 plus half of 46
            // there.
            sheet.add(reportBold(centred(sheep(77, 18, "ACS", "@s20"), 40)))
                .add(reportBold(sheep(151, 1, "KLJUC", "@n-14B", FormFont::Arial8, 40)).align(Align::Right))
                .add(reportBold(sheep(20, 30, "TETOVIR", "@s12")))
                .add(sheep(16, 25, "DEO", "@s1", FormFont::Arial8, 3))
                .add(sheep(20, 25, "HB", "@s13"));
        } else {
            sheet.add(centred(sheep(74, 18, "ACS", "@s20", FormFont::Arial10Bold), 46))
                .add(sheep(164, 1, "KLJUC", "@n-14B", FormFont::Arial10Bold, 28).align(Align::Right))
                .add(sheep(20, 30, "TETOVIR", "@s12", FormFont::Arial10Bold))
                .add(sheep(17, 25, "DEO", "@s1"))
                .add(sheep(24, 25, "HB", "@s13"));
        }
    }
    // The label Odgajivač: is built twice, once to be drawn and once to be measured by pastLabel.
    // Both copies need the same text and position, or the value is placed against a label that is
    // not there.
    sheet.add(label(2, 36, "Broj registra:"))
        .add(sheep(22, 36, "BROJ_REGISTRA", "@s6"))
        .add(label(33, 36, "/"))
        .add(sheep(35, 36, "GODREG", "@n04b"))
        .add(label(2, 41, "Datum izlučenja:"))
        .add(sheep(26, 41, "DATUMIZL", "@d5b"))
        .add(label(2, 47, "Odgajivač:"))
        .add(pastLabel(label(2, 47, "Odgajivač:"), value(17, 47, u"AVL:IME"_s, "@s25")))
        .add(label(54, 30, "Rasa:"))
        .add(sheep(65, 30, "RASA", "@s25"))
        .add(label(54, 41, "Razlog:"))
        .add(sheep(65, 41, "UZROK", "@s20"))
        .add(label(136, 25, "Pedigre:"))
        .add(sheep(152, 25, "BROJPEDIGREA", "@s10"))
        .add(label(136, 30, "Ojagnjena:"))
        .add(sheep(152, 30, "DATUM", "@d5"))
        .add(label(136, 36, "Prvi pripust:"))
        .add(sheep(152, 36, "DATUMPRIPUSTA", "@d5b"));
    youngWeights(sheet, 1, kLambWords);
    inspections(sheet, 92, 97, 79);
    // The tops must agree with one another: the grandparents' 126, 161, 196 and 230 are every
    // second value of the great-grandparents' list, and damTop equals the third of them.
    pedigree(sheet, {.headingY = 121, .top = 126, .bottom = 266, .damTop = 196, .lower = 44,
                     .grand = {126, 161, 196, 230},
                     .great = {126, 144, 161, 179, 196, 213, 230, 247},
                     .parentNames = {128, 199},
                     .parentSecond = {170, 242},
                     .grandNames = {128, 162, 198, 232},
                     .greatNames = {128, 145, 162, 179, 197, 214, 231, 248}},
             kSheepPedigree);

    // The lambings.
    litterBands(def, kLambLitters);

    // Wool and milk.
    Band &prodHead = def.addBand(Band::detail(43, u"PRODHEAD"_s));
    prodHead.add(label(72, 5, "PROIZVODNJA VUNE I MLEKA", FormFont::Arial10Bold));
    hline(prodHead, 12);
    hline(prodHead, 18);
    hline(prodHead, 43);
    // This short rule covers 28 to 54 only, and the upright at 40 starts beneath it. Neoprane
    // thereby spans the two columns Postrige and Runske.
    hline(prodHead, 24, 28, 54);
    // These three start at 12 because they also bound the caption row of 12 to 18, where 112 parts
    // wool from milk. The other uprights begin below the captions.
    verticals(prodHead, {0, 112, 194}, 12, 43);
    verticals(prodHead, {12, 28, 54, 66, 82, 96, 125, 138, 152, 164}, 18, 43);
    verticals(prodHead, {40}, 24, 43);
    woolHeads(prodHead, 102);
    prodHead.add(label(50, 13, "VUNE", FormFont::Arial8Bold))
        .add(label(148, 13, "MLEKA", FormFont::Arial8Bold))
        .add(upright(115, 42, "Dužina laktacije"))
        .add(upright(119, 42, "(dana)"))
        .add(upright(129, 42, "Mleka (kg)"))
        .add(upright(143, 42, "M. masti %"))
        .add(upright(156, 42, "Protein %"))
        .add(label(172, 28, "Primedba"));
    Band &prod = def.addBand(Band::detail(6, u"PROD"_s));
    // The list joins the three sets of uprights in the head. A column moved there has to be moved
    // here too, or the lines break between head and rows.
    verticals(prod, {0, 12, 28, 40, 54, 66, 82, 96, 112, 125, 138, 152, 164, 194}, 0, 6);
    woolLine(prod, "@n7.2b");

    // Frames and widths belong together by index: 2 + 59 = 61, 66 + 62 = 128 and 133 + 59 = 192,
    // which leaves 5 mm between neighbours.
    const double frames[3] = {2, 66, 133};
    double widths[3] = {59, 62, 59};
    const double splits[3] = {51, 97, 141};
    const double values[3] = {72, 116, 160};
    const double weights[3] = {68, 112, 156};
    def.addBand(closing(91, frames, widths, 36, 5, 26, 52, 8, 187, 43, splits, values, weights, false));
    return def;
}

// Follows the ewe's sheet but has a single head, with most items of it 1 mm or more further left.
// It adds the permit and its dates, lists offspring in place of litters and has no milk columns.
report::ReportDefinition ramSheetDefinition(const QString &name)
{
    report::ReportDefinition def = sheetPage(name);
    def.title = u"Ovce Report"_s;
    Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
    sheet.add(label(1, 1, "List broj:"))
        .add(sheep(163, 1, "KLJUC", "@n-14B", FormFont::Arial10Bold, 28).align(Align::Right))
        .add(label(1, 6, "Vlasnik:"))
        .add(value(14, 6, u"VLA:IME"_s, "@s25"))
        .add(label(1, 11, "Mesto:"))
        .add(value(14, 11, u"MES:NAZIV"_s, "@s25"))
        .add(centred(label(75, 11, "Matični list za ovna", FormFont::Arial10Bold), 43))
        .add(centred(sheep(77, 18, "ACS", "@s20", FormFont::Arial8Bold), 40))
        .add(label(1, 25, "GME broj:"))
        .add(sheep(15, 25, "DEO", "@s1"))
        .add(sheep(19, 25, "HB", "@s13"))
        .add(label(125, 25, "Pedigre:"))
        .add(sheep(141, 25, "BROJPEDIGREA", "@s10"))
        .add(label(1, 30, "Tetovir broj:"))
        .add(sheep(19, 30, "TETOVIR", "@s12", FormFont::Arial10Bold))
        .add(label(53, 30, "Rasa:"))
        .add(sheep(64, 30, "RASA", "@s25"))
        .add(label(125, 30, "Ojagnjen:"))
        .add(sheep(141, 30, "DATUM", "@d5"))
        .add(label(1, 36, "Broj registra:"))
        .add(sheep(21, 36, "BROJ_REGISTRA", "@s6"))
        .add(label(32, 36, "/"))
        .add(sheep(34, 36, "GODREG", "@n04b"))
        .add(label(125, 36, "Prvi pripust:"))
        .add(sheep(141, 36, "DATUMPRIPUSTA", "@d5b"))
        .add(label(1, 41, "Datum izlučenja:"))
        .add(sheep(25, 41, "DATUMIZL", "@d5b"))
        .add(label(53, 41, "Razlog:"))
        .add(sheep(64, 41, "UZROK", "@s20"))
        .add(label(125, 41, "Dozvola br.:"))
        .add(sheep(141, 41, "BROJDOZVOLE", "@s20"))
        .add(label(1, 47, "Odgajivač:"))
        .add(pastLabel(label(1, 47, "Odgajivač:"), value(16, 47, u"AVL:IME"_s, "@s25")))
        .add(label(141, 47, "od"))
        .add(sheep(146, 47, "DATUMDOZVOLAOD", "@d5b"))
        .add(label(161, 47, "do"))
        .add(sheep(166, 47, "DATUMVAZENJAD", "@d5b"));
    youngWeights(sheet, 0, kLambWords);
    inspections(sheet, 90, 95, 79);
    // Here too each grandparent's top recurs in the great-grandparents' list (123, 158, 193, 226).
    // The name positions are left out, so they take the defaults of the shared structure.
    pedigree(sheet, {.headingY = 117, .top = 123, .bottom = 263, .damTop = 193, .lower = 38,
                     .grand = {123, 158, 193, 226},
                     .great = {123, 140, 158, 176, 193, 210, 226, 244}},
             kRamPedigree);

    // The offspring by register year.
    offspringBands(def, label(75, 2, "UPOTREBA U PRIPLODU", FormFont::Arial10Bold), kRamOffspring, u"movan2.JPG"_s,
                   {.headX = 1, .headY = 9, .yearX = 10, .classX = 22,
                    .countX = {32, 40, 48, 54, 60, 65, 71, 77, 82, 89, 95, 101, 109, 115, 120, 137, 143, 150, 156, 164, 168},
                    .countPicture = "@n2B", .weightX = 125});

    // The wool.
    Band &woolHead = def.addBand(Band::detail(43, u"PRODHEAD"_s));
    woolHead.add(label(80, 9, "PROIZVODNJA VUNE", FormFont::Arial10Bold));
    // Without milk there is no caption row, so the grid starts at 18. From there down the rules
    // lie where the ewe's do, which lets woolHeads serve both sheets.
    hline(woolHead, 18);
    hline(woolHead, 43);
    hline(woolHead, 24, 28, 54);
    verticals(woolHead, {0, 12, 28, 54, 66, 82, 96, 114, 194}, 18, 43);
    verticals(woolHead, {40}, 24, 43);
    woolHeads(woolHead, 103);
    woolHead.add(label(145, 28, "Primedba"));
    Band &wool = def.addBand(Band::detail(6, u"PROD"_s));
    // As on the ewe's sheet, these are the head's uprights with 40 merged in. The remark column
    // takes all the room from 114 to 194.
    verticals(wool, {0, 12, 28, 40, 54, 66, 82, 96, 114, 194}, 0, 6);
    woolLine(wool, "@n7.2B");

    // The frames end at 61, 126 and 190, so the gaps are 6 and 5 mm; the numbers are not those of
    // the ewe's sheet and cannot be shared with it.
    const double frames[3] = {2, 67, 131};
    double widths[3] = {59, 59, 59};
    const double splits[3] = {50, 96, 140};
    const double values[3] = {71, 115, 159};
    const double weights[3] = {67, 111, 155};
    def.addBand(closing(96, frames, widths, 37, 5, 25, 51, 7, 186, 44, splits, values, weights, true));
    return def;
}

} // namespace ovce
