#include "govedashowprofile.h"

#include "families/cattle/shows/showfills.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/SMOTRAS.h"

namespace goveda {

namespace {

using common::label;
using common::shows::column;

} // namespace

common::shows::ShowProfile showProfile()
{
    common::shows::ShowProfile p = cattle::showProfile();
    p.lines.kind = column(SMOTRAS::F::VRSTA);
    p.animals.kind = column(GRLA::F::VRSTA);
    p.animals.sex = column(GRLA::F::POL);
    p.matings = {label(PRIPUST::def()), column(PRIPUST::F::IDG), column(PRIPUST::F::DATUM)};
    p.maleSex = QStringLiteral("M");
    p.sequenceKind = kFattening;
    p.damFromSecondId = true;
    p.breedAsEvaluated = true;
    p.entryNumberAsName = true;
    p.questionIcon = ui::MessageIcon::Exclamation;
    return p;
}

} // namespace goveda
