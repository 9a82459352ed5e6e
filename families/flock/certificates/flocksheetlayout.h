#pragma once
// The pieces the small ruminants' pedigree sheets are drawn from, in
// millimetres on A4 portrait: labels and values in a form's type face, the
// eight inspections, the fourteen ancestor boxes of "P O R E K L O", the
// young's own weights, the sire's offspring table head drawn as vector art,
// and the closing band with the body measures. A program gives its words
// (lamb or kid, ewes or does) and which lines each ancestor box prints.
//
//     report::ReportDefinition def = flocksheet::sheetPage(name);
//     Band &sheet = def.addBand(Band::detail(267, u"SHEET"_s));
//     flocksheet::inspections(sheet, 90, 95, 79);
//     flocksheet::pedigree(sheet, frame, lines);

#include "common/certificates/certificateform.h"

#include "platform/report/reportdefinition.h"

#include <QtCore/QList>

#include <initializer_list>

namespace flock::flocksheet {

using report::Band;
using report::Item;

Item label(double x, double y, const char *text, common::FormFont font = common::FormFont::Arial8);
Item value(double x, double y, const QString &field, const char *picture, common::FormFont font = common::FormFont::Arial8,
           double width = 0);
// A field of the animal's row (OVC:<field>).
Item animal(double x, double y, const char *field, const char *picture, common::FormFont font = common::FormFont::Arial8,
            double width = 0);
// Bold in the report's own font (MS Sans Serif 8).
Item reportBold(Item item);
Item centred(Item item, double width);
// A heading turned by 90 degrees in the column from `x`, reading upwards from `bottom`.
Item upright(double x, double bottom, const char *text);

void verticals(Band &band, std::initializer_list<double> xs, double top, double bottom);
void hline(Band &band, double y, double from = 0, double to = 194);

// The A4 portrait page of a sheet.
report::ReportDefinition sheetPage(const QString &name);

// The eight inspections: a frame of two rows under its heading at `top`.
void inspections(Band &band, double headingY, double top, double headingX);

// POR_<name><k>: a value of the ancestor block.
QString por(const char *name, int k);

struct PedigreeLine
{
    const char *text, *name, *picture;
};

// What each ancestor box prints after its label. The parents print the
// date, tattoo, identifier, herd-book and pedigree numbers, then their own
// second group; the grandparents their lines one under the other; the
// great-grandparents four rows of pairs.
// The lines both programs' ancestor boxes print alike.
inline constexpr PedigreeLine tattooLine{"Tetovir:", "TETOVIR", "@s20"};
inline constexpr PedigreeLine idLine{"ID broj:", "ID", "@s20"};
inline constexpr PedigreeLine herdBookLine{"GME broj:", "HB", "@s15"};
inline constexpr PedigreeLine classLine{"Klasa:", "KLASA", "@s3"};
inline constexpr PedigreeLine massLine{"Tel. masa (kg):", "MASA", "@n10.2b"};
inline constexpr PedigreeLine fertilityLine{"Plodnost:", "PLODNOST", "@n10.2b"};

struct PedigreeLines
{
    QList<PedigreeLine> sireSecond, damSecond;
    QList<PedigreeLine> grandSire, grandDam;
    // The great-grandparents' second and third rows: "ID broj:" alone and
    // "Tetovir:" with "GME broj:" beside it, or (herdBookBesideId) "ID broj:"
    // with "GME broj:" beside it and "Tetovir:" with, for the dams,
    // `greatDamBesideTattoo` beside it.
    bool herdBookBesideId = false;
    PedigreeLine greatDamBesideTattoo{nullptr, nullptr, nullptr};
};

// `top` is the frame's top; `damTop` the dam's box top, `lower` where each
// parent's second group of lines starts below its box top; the grandparents'
// and great-grandparents' box tops in order.
struct PedigreeFrame
{
    double headingY, top, bottom, damTop, lower;
    double grand[4];
    double great[8];
    // Where a sheet places its boxes' names itself (0: just below the box's
    // top): the sire's and the dam's, with each one's second group of lines,
    // the grandparents' and the great-grandparents'.
    double parentNames[2] = {0, 0};
    double parentSecond[2] = {0, 0};
    double grandNames[4] = {0, 0, 0, 0};
    double greatNames[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

void pedigree(Band &band, const PedigreeFrame &frame, const PedigreeLines &lines);

// The young's own weights, left of the sheet's top block, from x = 1 + `dx`:
// the litter type, then the weights at birth, at 30 days and at weaning.
struct YoungWords
{
    const char *litterType;   // "Tip jagnjenja:"
    const char *birthWeight;  // "Masa na jagnjenju (kg):"
};
void youngWeights(Band &band, double dx, const YoungWords &words);

// The sire's offspring table head over 192 x 34 mm; its columns stand over
// the offspring line's values. The words name the dams and the young.
struct OffspringHeadWords
{
    const char *served[3];     // "Klasa" column: "Klasa", "pripušt.", "ovaca"
    const char *servedTotal[3];
    const char *fromServed[2]; // "Od pripuštenih", "ovaca"
    const char *bred;          // "Ojagnj."
    const char *young;         // "Proizveo jagnjadi"
    const char *averageWeight[3];
    const char *use;           // "Upotreba jagnjadi"
    // The right edges of the first columns, in mm from the head's left edge
    // (the year, the class served, the total served, bred, barren,
    // aborted; the rest of the head stands where it stands), so that each
    // column stands over its values; and the aborted column's word.
    double firstColumns[6] = {19, 29, 37, 44, 51, 57};
    const char *aborted = "Pobac.";
};
Item offspringHead(double x, double y, const OffspringHeadWords &words, const QString &description);

// A sire's offspring by register year: the heading band OFFHEAD (the
// `heading` item, "UPOTREBA U PRIPLODU", above the table head at `head`) and
// one line band OFF a year, over the PRI: values: the year and class, the
// 21 counts (UKUPNOP to UZ) and the average birth weight TEZ1, each at its x.
struct OffspringLine
{
    double headX, headY;
    double yearX, classX;
    double countX[21];
    const char *countPicture;  // "@n2B"
    double weightX;
};
void offspringBands(report::ReportDefinition &def, const Item &heading, const OffspringHeadWords &words,
                    const QString &description, const OffspringLine &line);

// A female's litters: the heading band LAMBHEAD ("UPOTREBA U PRIPLODU" over
// the service, the birth, the scores, the weights, the use and the remark)
// and one line band LAMB a young, over the PJA: fields.
struct LitterWords
{
    const char *sire;     // "Od ovna"
    const char *bred;     // "Ojagnjila"
    const char *atBirth;  // "Jag."
};
void litterBands(report::ReportDefinition &def, const LitterWords &words);

// The closing band: three empty frames, the colours and marks, the body measures.
Band closing(double height, const double frames[3], double frameWidths[3], double marksY, double marksX,
             double colourX, double markX, double gridLeft, double gridRight, double gridTop,
             const double splits[3], const double values[3], const double weights[3], bool testes);

} // namespace flock::flocksheet
