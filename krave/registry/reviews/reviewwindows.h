#pragma once
// The window procedures of the reviews (each defined in its own .cpp); the
// registry function and the tests reach them here.

#include "platform/ui/procedure.h"

namespace krave::reviews {

ui::ResponseCode herdCountByOffice(const ui::ProcedureCall &call);      // PregledBrojnoStanje
ui::ResponseCode herdCountByHolding(const ui::ProcedureCall &call);     // PregledBrojnoStanjeGaz
ui::ResponseCode culledList(const ui::ProcedureCall &call);             // SpisakIzlucenih
ui::ResponseCode healthReview(const ui::ProcedureCall &call);           // PregledZdrStanja
ui::ResponseCode allEvents(const ui::ProcedureCall &call);              // SvePromene
ui::ResponseCode placeCorrection(const ui::ProcedureCall &call);        // KorekcijaMesta
ui::ResponseCode kinshipCheck(const ui::ProcedureCall &call);           // ProveraIncesta
ui::ResponseCode takeOverWindow(const ui::ProcedureCall &call);         // UvozGrlaizOOO

} // namespace krave::reviews
