#pragma once
// The pedigree orders: the list of orders and their form, the items of an
// order and their form, and the PDF herd-book certificates of an order's
// animals.

#include "common/extracts/pedigreeorders.h"

class QWidget;

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

// The order's animals culled at their previous owner after the question
// `question` ("IZLUČI GRLA", default "Ne"); refused to a user who may only look.
// The outcome is told; false when nothing was culled for a failure or a refusal.
bool offerCulling(data::Session &session, quint32 order, const QString &question, QWidget *parent);

// An item's fields from the register's values (all but the order, the number,
// the new owner and the part in the main register).
template<class Item>
void takeRegisterValues(const common::extracts::PedigreeItem &from, Item &to)
{
    to.TETOVIR = from.tattoo;
    to.HB = from.herdBook;
    to.KATEGORIJA = from.category;
    to.ID = from.id;
    to.DATUMR = from.born;
    to.REGBR = from.calfRegister;
    to.RASA = from.breed;
    to.RBSMOTRA = from.showNumber;
    to.GODSMOTRA = from.showYear;
    to.NAZIV_ROO = from.officeName;
    to.NAZIV_OOO = from.organisationName;
    to.IME_HB_O = from.sire;
    to.HB_M = from.damHerdBook;
    to.ID_M = from.damId;
    to.DATUM_OS = from.inseminated;
    to.BIK_OS = from.inseminationBull;
    to.SH_ODG = from.breeder;
    to.NAZIV_O = from.breederName;
    to.ADRESA_O = from.breederAddress;
    to.MESTO_O = from.breederPlace;
    to.DATUM_PROD = from.sold;
    to.PEDIGRE = from.pedigree;
    to.MDEOGME = from.damPart;
}

void registerPedigreeOrders(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
