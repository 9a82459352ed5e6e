// Koze's culled goats of a period (SpisakIzlucenih) and their print
// (IspisIzlucenih), over common/registry/flock's culled list.

#include "culled.h"

#include "goatprofile.h"

#include "common/registry/flock/culledflock.h"
#include "common/registry/flock/flockprofile.h"
#include "koze_dict/tables/IZLUCENO.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using IF = IZLUCENO::Field;
using J = data::View::Join;

// The owner, his place and the goat, for the query.
template <class Joined>
void culledJoins(Joined &d)
{
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{IF::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    d.join(Ovce::def(), J::LeftOuter, {{IF::ID, Ovce::Field::ACS}});
}

void culledColumns(ui::ListDeclaration &d)
{
    culledJoins(d);
    const struct { const char *header; int field; const char *picture; } columns[] = {
        {"ID", IF::ID, "@s20"},         {"TETOVIR", IF::TETOVIR, "@s12"}, {"HBRB", IF::HBRB, "@s19"},
        {"Sh Vlasnika", IF::SH_VLASNIKA, "@s4"}, {"Ime", IF::VLASNIK, "@s25"}, {"DATUM R", IF::DATUMR, "@d5"},
        {"POL", IF::POL, "@s2"},        {"DATUM I", IF::DATUMI, "@d5"},   {"UBJ", IF::UBJ, "@n5"},
        {"UBZ", IF::UBZ, "@n5"},        {"BMJ", IF::BMJ, "@n5"},          {"BJA", IF::BJA, "@n5"},
        {"RAZLOG I", IF::RAZLOG_I, "@s29"},
    };
    for (const auto &c : columns)
        d.column(QString::fromLatin1(c.header), c.field, QString::fromLatin1(c.picture));
    d.order(u"&1) ID"_s, IZLUCENO::Key::PO_ID, ui::LocatorKind::Contains);
    d.order(u"&2) DATUM"_s, IZLUCENO::Key::PO_DATUMUI, ui::LocatorKind::Step);
    d.storeSortOrder = true;
    d.queryFamily = u"SpisakIzlucenih"_s;
    d.queryFields = {{u"SIFRA VLASNIKA"_s, u"UPPER(IZL:SH_VLASNIKA)"_s, u"@s4"_s},
                     {u"DATUM I"_s, u"IZL:DATUMI"_s, u"@d5"_s},
                     {u"DATUM R"_s, u"IZL:DATUMR"_s, u"@d5"_s},
                     {u"POL"_s, u"UPPER(IZL:POL)"_s, u"@s2"_s},
                     {u"VLASNIK"_s, u"UPPER(IZL:VLASNIK)"_s, u"@s25"_s},
                     {u"MESTO"_s, u"UPPER(IZL:MESTO)"_s, u"@s25"_s},
                     {u"HBRB"_s, u"UPPER(IZL:HBRB)"_s, u"@s19"_s},
                     {u"RASA"_s, u"UPPER(OVC:RASA)"_s, u"@s25"_s},
                     {u"SIFRA ROO"_s, u"MES:SH_SLUZBE"_s, u"@n02"_s}};
}

common::flock::CulledFlockDeclaration makeCulled()
{
    common::flock::CulledFlockDeclaration d;
    d.flock = &goatProfile();
    d.work = &IZLUCENO::def();
    d.workName = u"#zzz_izluceno"_s;
    d.sales = &PEDO::def();
    d.saleAnimal = PEDO::Field::ID;
    d.saleDay = PEDO::Field::DATUM_PROD;
    d.cullingCause = Ovce::Field::UZROK;
    d.herdbook = Ovce::Field::HB;
    d.placeName = MESTA::Field::NAZIV;
    d.birthUse = PJAG::Field::UPOTREBA;
    d.birthDefect = PJAG::Field::MANA;
    d.deadUse = u"U"_s;
    d.defectMark = u"Sa manom"_s;
    d.periodDialog = u"OdDoDatuma"_s;
    d.title = u"SPISAK IZLUČENIH GRLA"_s;
    d.countPicture = u"@n-14"_s;
    d.printButton = u"&ISPIS"_s;
    d.print = u"IspisIzlucenih"_s;
    d.columns = culledColumns;
    d.printJoins = [](data::View &v) { culledJoins(v); };
    d.printLastBirthHeading = {u"Датум после"_s, u"Јарења"_s};
    d.printBirthOrdinalHeading = u"Јарење по реду"_s;
    return d;
}

} // namespace

const common::flock::CulledFlockDeclaration &culledGoats()
{
    static const common::flock::CulledFlockDeclaration d = makeCulled();
    return d;
}

void registerCulledProcedures(ui::ProcedureRegistry &registry)
{
    common::flock::registerCulledFlockList(registry, u"SpisakIzlucenih"_s, culledGoats());
    common::flock::registerCulledFlockPrint(registry, u"IspisIzlucenih"_s, culledGoats());
}

} // namespace koze
