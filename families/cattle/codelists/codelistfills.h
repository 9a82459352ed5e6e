#pragma once
// The cattle layout's fills of the code lists' maps that Krave and Goveda
// share, over each program's own record types of the same tables: the
// breeds (Rase, linked by IDRASE to the central RASE_GOVEDA) and the culling
// reasons (RIZL, code 0 "no reason").

#include "families/cattle/codelists/breedlists.h"

namespace cattle {

template<class Rase, class RaseCentral, class RIZL>
cattle::BreedListTables<Rase, RaseCentral, RIZL> breedListTables()
{
    cattle::BreedListTables<Rase, RaseCentral, RIZL> t;
    t.breedsKey = Rase::Key::Po_Rasi;
    t.breed = Rase::F::RASA;
    t.centralId = Rase::F::IDRASE;
    t.takeCentral = [](Rase &row, const RaseCentral &chosen) {
        if (chosen.IDRASE != 0)
            row.IDRASE = chosen.IDRASE;
    };
    t.centralKey = RaseCentral::Key::PK__Rase__AFFF60330A2F773A;
    t.centralCode = RaseCentral::F::IDRASE;
    t.centralName = RaseCentral::F::NAZIV;
    t.reasonsKey = RIZL::Key::PO_SIFRI;
    t.reasonCode = RIZL::F::SIFRA;
    t.reasonName = RIZL::F::RAZLOG;
    t.reasonsFilter = QStringLiteral("(RIZ:SIFRA<>0)");
    return t;
}

} // namespace cattle
