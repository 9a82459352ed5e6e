#include "animaljoins.h"

#include "common/extracts/extractrows.h"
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
    d.join(BIKOVI::def(), J::LeftOuter, {{F::OTAC, BIKOVI::Field::HB}}, V::Animal);
    d.join(Majke::def(), J::LeftOuter, {{F::IDM, F::IDG}}, V::Animal);
    d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, V::Animal);
    d.join(Asist::def(), J::LeftOuter, {{VLASNICI::Field::SHASIST, Asist::Field::SHASIST}}, V::Owner);
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, V::Owner);
    d.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, V::Place);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, V::Place);
}

QList<ui::QueryField> extractQueryFields(bool firstCalvers)
{
    // Whether the organisation's list asks it too.
    const struct { const char *title, *field, *picture; bool organisation; } fields[] = {
        {"ID Grla", "GRL:IDG", "@s12", true}, {"TETOVIR Grla", "GRL:TETOVIR_GR", "@s12", true},
        {"Ime vlasnika", "VLA:IME", "@s25", true}, {"HB", "GRL:HB", "@s10", true}, {"IME Grla", "GRL:IME_GRLA", "@s20", true},
        {"DATUM", "GRL:DATUM", "@D5", true}, {"RASA", "GRL:RASA", "@s25", true}, {"KLASA", "GRL:KLASA", "@s3", true},
        {"STATUS", "GRL:STATUS", "@s1", true}, {"OTAC", "GRL:OTAC", "@s15", true}, {"ID Majke", "GRL:IDM", "@s12", true},
        {"TETOVIR Majke", "GRL:TM", "@s12", true}, {"Knjiga", "GRL:KNJIGA", "@s3", false},
        {"GODINA REGISTRA", "GRL:GODREG", "@n04", true}, {"REG. BR.", "GRL:REGBR", "@n_5b", true},
        {"MATICNI BROJ", "GRL:MATBR", "@n06", true}, {"DATUM ZADNJEG TELENJA", "GRL:DATUM_T", "@d5", true},
        {"HB Majke", "GRL:HBMAJKE", "@s10", true}, {"SIFRA SLUZBE", "SLU:SH_SLUZBE", "@n02", true},
        {"PARITET", "GRL:RBR", "@n2", false}, {"Sifra trezora", "TRE:SHTREZORA", "@n03", true},
        {"Naziv trezora", "TRE:NAZIV", "@s30", true}, {"Sifra asistenta", "ASI:SHASIST", "@n03", true},
        {"Ime asistenta", "ASI:NAZIV", "@s30", true}, {"Junica", "GRL:JUNICA", "@n3", false},
        {"Datum izlucenja", "GRL:DATIM_IZLUCENJA", "@d5", false}, {"CS4", "GRL:CS4", "@N04B", false},
        {"SIFRA MESTA", "GRL:SH_MESTA", "@s5", false}, {"RB", "GRL:RB", "@s10", false},
        {"REG. BR.2", "GRL:REGISTAR2", "@s14", false}, {"Sifra vlasnika", "VLA:SH_VLASNIKA", "@s4", false},
    };
    QList<ui::QueryField> out;
    for (const auto &f : fields)
        if (firstCalvers || f.organisation)
            out.append({QString::fromUtf8(f.title), QString::fromLatin1(f.field), QString::fromLatin1(f.picture)});
    return out;
}

void sireAsNamed(common::extracts::ExtractLine &l)
{
    l.sireNumber = l.sireCode;
    l.sire = l.sireCode + u',' + l.sireName;
}

} // namespace goveda::extracts
