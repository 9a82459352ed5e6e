#pragma once
// First-calvers and the herd-book number request: the list of first calvings
// of a period (SpisakPrvotelki) with its prints, the options dialog
// SetHBbroja, and the two requests built into the work table ZAHB: from the
// first-calvers of the period (ZahtevZaHBizPrvo) and from the animal register
// of one regional organisation (BrowseHBizGrla).

#include "common/requests/requestlines.h"

#include <memory>

namespace report { class ViewReport; }
namespace ui { class ListDeclaration; class ProcedureRegistry; }

namespace krave::herdbook {

// What a request into the work table takes.
struct NumberRequest
{
    int organisation = 0;          // the organisation's number (IDOOO)
    qint32 from = 0;
    qint32 to = 0;
    bool withoutLinear = false;    // animals without a linear evaluation too
    bool firstCalversOnly = false; // the register request: only first-calvers of the period
    int office = 0;                // the register request's regional organisation
};

// Names the work table "#tmp_hbroo" on the session (created when opened).
void nameRequestTable(data::Session &session);
// The first-calvers of the period, each animal once ("#A " / "#B "), then "RHF" as "HF" ("#C ").
common::requests::StepResult fillFromFirstCalvers(data::Session &session, const NumberRequest &request);
// The animals of the regional organisation's places ("#A ", "#A1 ", "#B1 ", "#B ").
common::requests::StepResult fillFromRegister(data::Session &session, const NumberRequest &request);

// SpisakPrvotelki's list: the first calvings of the kept period (the animal's
// owner, assistant, place, treasury and office joined), calf data editable.
void declareFirstCalverList(ui::ListDeclaration &declaration);

// The list of first-calvers (IspisSpiskaPrvotel) or the extract from the calving
// register per producer (IspisPrvotelki), over the period's first calvings.
std::unique_ptr<report::ViewReport> firstCalverPrint(data::Session &session, bool extract);

void registerFirstCalvers(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
