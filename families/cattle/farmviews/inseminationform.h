#pragma once
// The fields of the cattle programs' insemination form ("Form Osemen", its
// tab "&1) General"): "BIK" with the bull's name beside it, "DATUM O",
// "DATUM K", "NALAZ", "POTVRDA", "IZVOĐAČ" and "IME LICA". The program
// adds to the three fields returned its lookups and what it checks on them.

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QString>

namespace cattle {

struct InseminationFields
{
    ui::FormField &bull;
    ui::FormField &day;
    ui::FormField &inseminator;
};

template<class Osemen, class BIKOVI>
InseminationFields declareInseminationFields(ui::FormWindow &form)
{
    using O = typename Osemen::F;
    form.addTab(QStringLiteral("&1) General"));
    ui::FormField &bull = form.entry(QStringLiteral("BIK"), O::BIK_OS, QStringLiteral("@s20"));
    bull.show(ui::fieldOf<BIKOVI>(BIKOVI::F::IME_BIKA), QStringLiteral("@s30"));
    ui::FormField &day = form.date(QStringLiteral("DATUM O"), O::DATUM_O, QStringLiteral("@D5"));
    form.date(QStringLiteral("DATUM K"), O::DATUM_K, QStringLiteral("@d5"));
    form.entry(QStringLiteral("NALAZ"), O::NALAZ, QStringLiteral("@s20"));
    form.entry(QStringLiteral("POTVRDA"), O::BRPOTVRDE, QStringLiteral("@s10"));
    ui::FormField &inseminator = form.entry(QStringLiteral("IZVOĐAČ"), O::NAZIVIZVODJACA, QStringLiteral("@s30"));
    form.entry(QStringLiteral("IME LICA"), O::IMELICA, QStringLiteral("@s30"));
    return {bull, day, inseminator};
}

} // namespace cattle
