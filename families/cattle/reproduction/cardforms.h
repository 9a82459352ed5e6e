#pragma once
// The printed card forms of the cattle programs, drawn as vectors in
// millimetres (one A4 page with 6 mm margins is 198 mm wide): the
// insemination card (animal data, then nine blocks of four insemination
// lines, each with its pregnancy check and calving), its table heading with
// one empty block (printed under a drawn insemination list), the treatment
// card, and a neutral logo. A report places these items in a band and its
// values at the cells named below.

#include "platform/report/item.h"

#include <QtCore/QList>
#include <QtCore/QMarginsF>
#include <QtCore/QPointF>
#include <QtCore/QString>

namespace cattle::cards {

// Sizes of the forms (mm).
inline constexpr double kWidth = 192;
// The margins of a card's page (left, top, right, bottom): the form's width
// across the upright sheet.
inline constexpr QMarginsF kMargins{6, 10, 6, 10};
inline constexpr double kCardHeight = 260;      // the whole insemination card
inline constexpr double kBlockHeight = 16;      // one calving block of four lines
inline constexpr double kLineHeight = 4;
inline constexpr double kTableHeadingHeight = 12;
inline constexpr double kTableTop = 104;        // the table heading on the whole card
inline constexpr double kLogoWidth = 40;
inline constexpr double kLogoHeight = 30;

// The labelled cells of the animal data band, by their label ("Ime",
// "Tetovir broj", "HB majke", "Napomena" ...): where a value goes.
QPointF cell(const QString &label);
// Where the owner's name goes, after "VLASNIK:".
QPointF ownerCell();

// The columns of a calving block, by their heading: x of the value.
enum class BlockColumn { Number, Year, DayMonth, Bull, CheckDate, CheckResult, CalvingDate, Sex, Register, CalfId };
double columnX(BlockColumn column);
// The top of line `line` (0 to 3) of block `block` (0 to 8) on the whole card.
double blockLineY(int block, int line);

// KartonO: the whole insemination card with the logo.
QList<report::Item> inseminationCard();
// OsemRed: the table heading and one empty block, from y 0.
QList<report::Item> emptyInseminationBlock();
// KartonLek: the treatment card with the logo.
QList<report::Item> treatmentCard();
// Where the treatment card's owner, tattoo and identifier go.
QPointF treatmentCell(const QString &label);
// logo.jpg: a neutral emblem, 40 x 30 mm.
report::Item logo(double x, double y);
// The organisation's own "logo.jpg" of the working folder in the given box;
// nothing where the folder has none (or it does not read as a picture).
QList<report::Item> workingFolderLogo(double x, double y, double w, double h);

} // namespace cattle::cards
