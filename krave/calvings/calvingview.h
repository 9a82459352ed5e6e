#pragma once
// The tables the lists of calvings of a period and their prints read, joined
// alike in a list's declaration and in a print's view, so that a list's query
// reads the same in the print it hands it to: the calving (PRO), its bull
// (BIK), the cow (GRL) and, for the list of every owner, the cow's dam (MAJ),
// the owner recorded with the calving (VLA), his assistant (ASI), his place
// (MES) with its office (SLU) and district (TRE).

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/view.h"

namespace krave {

// Which calvings a list or print holds: of one owner, or of every owner.
enum class CalvingScope { Owner, All };

// The view's tables in the order they are joined.
namespace CalvingView {
enum : int { Calving = 0, Bull = 1, Cow = 2, Dam = 3, Owner = 4, Assistant = 5, Place = 6, Office = 7, District = 8 };
}

// Joins the tables of `scope` to a ui::ListDeclaration or a data::View whose
// primary table is Promene.
template<class Target>
void joinCalvingTables(Target &target, CalvingScope scope)
{
    using J = data::View::Join;
    using P = Promene::Field;
    target.join(BIKOVI::def(), J::LeftOuter, {{P::BIK_OS, BIKOVI::Field::HB}});
    target.join(GRLA::def(), J::LeftOuter, {{P::IDG, GRLA::Field::IDG}});
    if (scope == CalvingScope::Owner)
        return;
    target.join(Majke::def(), J::LeftOuter, {{GRLA::Field::IDM, Majke::Field::IDG}}, CalvingView::Cow);
    target.join(VLASNICI::def(), J::LeftOuter, {{P::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    target.join(Asist::def(), J::LeftOuter, {{VLASNICI::Field::SHASIST, Asist::Field::SHASIST}}, CalvingView::Owner);
    target.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, CalvingView::Owner);
    target.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, CalvingView::Place);
    target.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, CalvingView::Place);
}

} // namespace krave
