#pragma once
// The commission records' e-report both cattle programs send (EIKZKRAVE,
// from the show lines SMOTRAS of the year): every line whose owner, place
// and regional organisation exist, a regional organisation marked "BG" left
// out; the line's show, animal, register, parents, scores, class, breed and
// dates, the owner's name, address, place and holding number, and the
// organisation's name, number and the day of sending. The program declares
// what it sends besides and how it sends the key's texts.

#include "common/ereports/centralsend.h"

#include <QtCore/QString>

namespace data { struct TableDef; }

namespace cattle {

struct CommissionEReportLook
{
    const data::TableDef *table = nullptr;   // the program's EIKZKRAVE
    // The sex of the animal register (GRLA joined as "g"), sent after the
    // register reference; empty: the register not joined, no sex sent.
    QString animalSex;
    // The short identifier and the breed, part of the central key, sent as
    // an empty text where the line has none.
    bool keyTextsNeverNull = false;
    bool trueBreedCut = false;   // PRAVARASA cut to the central column's width
    bool holding = false;        // HID, HIDADRESA and HIDMESTO sent last
};

common::ereports::CentralReport commissionEReport(const CommissionEReportLook &look);

} // namespace cattle
