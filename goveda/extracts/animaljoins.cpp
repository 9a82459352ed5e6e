/*
 * Sets up what the extracts' animal lists share: the joined tables, the query fields and the
 * sire's text. The query fields come from the cattle family and are then widened for Goveda's
 * identifiers.
 */
#include "animaljoins.h"

#include "common/extracts/extractrows.h"
#include "families/cattle/extracts/extractlists.h"
#include "families/cattle/owners/joinedparts.h"
#include "goveda/registry/animallist.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/list/listdeclaration.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

void joinAnimalView(ui::ListDeclaration &d)
{
    using J = data::View::Join;
    using V = AnimalView::Table;
    using F = GRLA::Field;
    d.table<GRLA>();
    // Left outer joins keep an animal in the list when its bull, dam or owner is not on file. The
    // last argument names the table the left field belongs to, so owner and place must be joined
    // before what hangs on them.
    d.join(BIKOVI::def(), J::LeftOuter, {{F::OTAC, BIKOVI::Field::HB}}, V::Animal);
    // The dam is an animal too, so her identifier is matched through GRLA's own fields.
    d.join(Majke::def(), J::LeftOuter, {{F::IDM, F::IDG}}, V::Animal);
    d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, V::Animal);
    d.join(Asist::def(), J::LeftOuter, {{VLASNICI::Field::SHASIST, Asist::Field::SHASIST}}, V::Owner);
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, V::Owner);
    d.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, V::Place);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, V::Place);
}

QList<ui::QueryField> extractQueryFields(bool firstCalvers)
{
    QList<ui::QueryField> fields = cattle::extractAnimalQueryFields(firstCalvers);
    takeWholeIdentifiers(fields);
    return fields;
}

void takeWholeIdentifiers(QList<ui::QueryField> &fields)
{
    // Changes the fields in place and leaves all but these two as they were.
    for (ui::QueryField &f : fields)
        if (f.field == u"UPPER(GRL:IDG)"_s || f.field == u"UPPER(GRL:IDM)"_s)
            f.picture = u"@s14"_s;
}

void sireAsNamed(common::extracts::ExtractLine &l)
{
    // sireCode itself stays unchanged.
    l.sireNumber = l.sireCode;
    l.sire = cattle::sireAndName(l.sireCode, l.sireName);
}

} // namespace goveda::extracts
