// The query of the calvings without a register number (TelenjaBez) over
// Krave's tables: every text it asks is compared in capitals.

#include "families/cattle/calvingregister/calvinglistfills.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Krave's record types as the list of calvings without a number reads them.
struct WithoutNumberRecords
{
    using Promene = krave::Promene;
    using GRLA = krave::GRLA;
    using VLASNICI = krave::VLASNICI;
    using Asist = krave::Asist;
    using MESTA = krave::MESTA;
    using Sluzbe = krave::Sluzbe;
    using Trezor = krave::Trezor;
};

// Every text the query of TelenjaBez asks (owner, place, breed, book, owner's
// and place's codes, sex...) is compared in capitals, so a place stored as
// "Čačak" is found by "ČAČAK" as the staff type it; numbers and dates as they are.
TEST(KraveWithoutNumberQuery, ComparesEveryTextInCapitals)
{
    const ui::ListDeclaration list = cattle::withoutNumberList<WithoutNumberRecords>(cattle::WithoutNumberProfile());
    ASSERT_FALSE(list.queryFields.isEmpty());
    QStringList texts;
    for (const ui::QueryField &f : list.queryFields) {
        if (!f.picture.startsWith(u"@s"_s))
            continue;
        texts << f.title;
        EXPECT_TRUE(f.field.startsWith(u"UPPER("_s)) << f.title.toStdString() << ": " << f.field.toStdString();
    }
    EXPECT_EQ(texts, (QStringList{u"VLASNIK"_s, u"MESTO"_s, u"RASA"_s, u"SIFRA KNJIGE"_s, u"PreKnjiga"_s,
                                  u"NAZIV TREZORA"_s, u"IME ASISTENTA"_s, u"ŠIFRA VLASNIKA"_s, u"POL"_s,
                                  u"ŠIFRA MESTA"_s}));
}

} // namespace
