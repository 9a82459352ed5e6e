#pragma once
// The linear-score trait catalogue: for each breed scheme one row per trait score or
// exterior defect, in the column order of the scheme's linear-score e-report. A row
// grows from the dictionary's mapping (report column <- block field) with everything
// a list, print, form, export or take-over needs to know of that trait, so that none
// of them spells a mapping out on its own.

#include "families/cattle/dictionary/linearschemes.h"

#include <QString>
#include <QStringView>

#include <span>

namespace krave {

enum class LinearKind { Score, Defect };

// What the catalogue adds to a dictionary column. Texts are UTF-8; a heading of
// several lines has them joined by '\n'; an empty text means "none".
struct LinearTraitFacts {
    const char *field;          // field of the linear-score block (GRL: without prefix)
    LinearKind kind;            // a 1-9 score or a defect mark
    const char *registryName;   // name the central registry files the score under; empty: not taken over
    const char *heading;        // Cyrillic column heading of the per-breed report
    const char *latinHeading;   // Latin column heading of the owner's report
    const char *exportHeader;   // header of the trait's column in the text export
    int exportOrder;            // 1-based position among the export's trait columns; 0: not exported
    const char *formGroup;      // group on the evaluation form (ОКВИР, НОГЕ, ВИМЕ...)
    const char *formLabel;      // the row's text on the evaluation form
    const char *lowWord;        // score rows: the word at the low end of the scale
    const char *highWord;       // score rows: the word at the high end of the scale
    int formRow;                // 1-based row among the form's scores, or among its defects
    bool fourBoxes;             // defect rows: the row has four boxes (the tick goes in the last)
    const char *tabLabel;       // label on the animal form's linear-score tab
    bool completeness;          // must be scored once the animal has a scoring date
};

struct LinearTrait {
    LinearColumn report;        // the dictionary's column: e-report column, block field, as text
    const LinearTraitFacts *facts;

    const char *field() const { return report.field; }
    bool isScore() const { return facts->kind == LinearKind::Score; }
    QString heading() const { return QString::fromUtf8(facts->heading); }
    QString latinHeading() const { return QString::fromUtf8(facts->latinHeading); }
    QString registryName() const { return QString::fromUtf8(facts->registryName); }
    QString formLabel() const { return QString::fromUtf8(facts->formLabel); }
    QString exportHeader() const { return QString::fromUtf8(facts->exportHeader); }
};

// The scheme's traits in the e-report's column order.
std::span<const LinearTrait> linearTraits(LinearScheme scheme);
// The scheme's trait whose block field is `field` (GRL: prefix allowed), or nullptr.
const LinearTrait *findLinearTrait(LinearScheme scheme, QStringView field);

} // namespace krave
