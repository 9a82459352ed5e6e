#pragma once
// The work sheet "RADNI LIST br." a controller takes to a holding: one line
// per animal with its current insemination (the latest after the last
// calving whose finding is not "-") and boxes for what the controller writes
// in, each owner's sheet closed by the signatures and the remark typed before
// printing, on pages of its own, numbered through.
//
// A program builds the view (its animals with their owner as VLA and place as
// MES), then hands the report to showCurrentInsemination():
//
//     report::ViewReport print(session, GRLA::def(), common::heiferSheetDefinition({...}));
//     ... joins, order, filter ...
//     common::showCurrentInsemination(print, session, {.where = "g.SH_MESTA = :v AND g.JUNICA = 1", .value = place});

#include <QtCore/QString>

namespace data { class Session; }
namespace report {
class ReportDefinition;
class ViewReport;
} // namespace report

namespace common {

struct HeiferSheetLayout
{
    QString name;                                           // the report's name
    QString firm;                                           // the organisation's name
    QString remark;                                         // under each owner's signatures
    QString animalHeading = QStringLiteral("PODATCI O JUNICI");   // over the animal's columns
};

report::ReportDefinition heiferSheetDefinition(const HeiferSheetLayout &layout);

// The animals whose inseminations are read (the animals as g), by dictionary label.
struct InseminationSelection
{
    QString where;                       // SQL over g with the value as :v
    QString value;
    QString animals = QStringLiteral("GRLA");
    QString inseminations = QStringLiteral("Osemen");
};

// Reads the selection's inseminations in one statement and sets DATUMO (0:
// none) and BIKOS on each animal the report prints.
void showCurrentInsemination(report::ViewReport &print, data::Session &session, const InseminationSelection &selection);

} // namespace common
