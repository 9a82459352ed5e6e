/*
 * Binds the owner-head logic to this program's tables: showProfile fills an OwnerHeadProfile with
 * labels and column names from the table definitions, plus age bands and fixed texts, and returns
 * it by value. OwnerHeads takes its tables and columns from that profile alone, so a member left
 * empty here stays empty there. Separately, showFormOf turns a breed's form code into a ShowForm,
 * by which the commission record dialog picks the print or refuses the breed.
 */
#include "rudivshowprofile.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAS.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

using namespace Qt::StringLiterals;

namespace rudiv {

OwnerHeadProfile showProfile()
{
    using common::label;
    using common::shows::column;
    using N = SMOTRAN::F;
    using S = SMOTRAS::F;
    using K = KONJI::F;
    OwnerHeadProfile p;
    // Filled by position in the declared order of Heads: table, year, mark, owner, breed, day, row
    // count, finished. The members are all strings, so two swapped entries would still compile and
    // name the wrong column.
    p.heads = {label(SMOTRAN::def()), column(N::GODINA), column(N::OZNAKA), column(N::SH_VLASNIKA), column(N::RASA),
               column(N::DATUM),      column(N::UKGRLA), column(N::ZAVRSEN)};
    auto &r = p.rows;
    r.table = label(SMOTRAS::def());
    r.year = column(S::GODINA);
    r.mark = column(S::OZNAKA);
    r.owner = column(S::SH_VLASNIKA);
    r.breed = column(S::RASA);
    r.identifier = column(S::MIKROCIP);
    r.showNumber = column(S::RED_BR);
    r.ownerNumber = column(S::RED_BR_O);
    r.office = column(S::SH_SLUZBE);
    r.place = column(S::SH_MESTA);
    r.birthDay = column(S::DATUM_R);
    r.sex = column(S::POL);
    r.category = column(S::KATEGORIJA);
    r.lastBreeding = column(S::DATUM_P_PUNJENJA);
    r.showDay = column(S::DATUMSMOTRE);
    r.holding = column(S::HID);
    r.holdingAddress = column(S::HIDADRESA);
    r.holdingPlace = column(S::HIDMESTO);
    r.klass = column(S::KLASA);
    r.leftOut = column(S::UKLONISAPOJEDINACNOG);
    r.permanent = column(S::TRAJNO);
    r.points = column(S::BROJ_BODOVA);
    r.damName = column(S::MAJKA_IME);
    r.damIdentifier = column(S::MAJKA_CIP);
    r.damBook = column(S::MAJKA_BROJ_GME);
    r.damPart = column(S::MAJKA_DEO);
    r.sireName = column(S::OTAC_IME);
    r.sireIdentifier = column(S::OTAC_CIP);
    r.sireBook = column(S::OTAC_BROJ_GME);
    r.sirePart = column(S::OTAC_DEO);
    // Position pairs these with p.measures.columns below (VG, OG, OC in both), so a measure added
    // or moved in one list needs the same change in the other.
    r.measures = {column(S::VG), column(S::OG), column(S::OC)};
    // Row column first, animal column second; the names may differ, as BOJA_GRLA is filled from
    // BOJE_OZNAKE.
    r.fromAnimal = {{column(S::IME_GRLA), column(K::IME_GRLA)},
                    {column(S::DEO), column(K::DEO)},
                    {column(S::BROJ_GME), column(K::BROJ_GME)},
                    {column(S::BOJA_GRLA), column(K::BOJE_OZNAKE)},
                    {column(S::ZIGOVI), column(K::ZIGOVI)}};
    auto &a = p.animals;
    a.table = label(KONJI::def());
    a.identifier = column(K::MIKROCIP);
    a.owner = column(K::SH_VLASNIKA);
    a.breed = column(K::RASA);
    a.status = column(K::STATUS_GRLA);
    a.cullingDay = column(K::DATUM_IZLUCENJA);
    a.birthDay = column(K::DATUM);
    a.sex = column(K::POL);
    a.holding = column(K::HID);
    a.damName = column(K::MAJKA_IME);
    a.sireName = column(K::OTAC_IME);
    a.showNumber = column(K::RB_SMOTRA);
    a.showDay = column(K::DATUM_SMOTRE);
    a.klass = column(K::KLASA);
    // Matched on IME_GRLA with a.damName or a.sireName; MIKROCIP, GME and DEO then supply that
    // parent's identifier, book and part in the row.
    p.origins = {label(POREKLO::def()), column(POREKLO::F::IME_GRLA), column(POREKLO::F::MIKROCIP), column(POREKLO::F::GME),
                 column(POREKLO::F::DEO)};
    p.owners = {label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::SH_MESTA)};
    p.places = {label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE), column(MESTA::F::NAZIV)};
    p.holdings = {label(HIDOVI::def()), column(HIDOVI::F::SH_VLASNIKA), column(HIDOVI::F::HID), column(HIDOVI::F::HIDADRESA),
                  column(HIDOVI::F::HIDMESTO)};
    // Keyed by the dam's MAJKA_CIP, while the matings below are keyed by the male's MIKROCIP.
    p.births = {label(ZDREBLJ::def()), column(ZDREBLJ::F::MAJKA_CIP), column(ZDREBLJ::F::DATUM_R)};
    p.matings = {label(PRIPUST::def()), column(PRIPUST::F::MIKROCIP), column(PRIPUST::F::DATUM_P)};
    p.grades = {label(OCENE::def()), column(OCENE::F::MIKROCIP), column(OCENE::F::GODINA), column(OCENE::F::TRAJNO),
                column(OCENE::F::UKBODOVA),
                {column(OCENE::F::RASNI_TIP), column(OCENE::F::GLAVA), column(OCENE::F::VRAT), column(OCENE::F::PREDNJI_DEO),
                 column(OCENE::F::SREDNJI_DEO), column(OCENE::F::ZADNJI_DEO), column(OCENE::F::PREDNJE_NOGE),
                 column(OCENE::F::ZADNJE_NOGE), column(OCENE::F::ISPRAVNOST), column(OCENE::F::IZDASNOST)}};
    p.measures = {label(MERE::def()), column(MERE::F::MIKROCIP), column(MERE::F::GODINA),
                  {column(MERE::F::VG), column(MERE::F::OG), column(MERE::F::OC)}};
    p.breeds = {label(RASE::def()), column(RASE::F::RASA)};
    // Ages in days, both ends included, the bands meeting without gap or overlap: 1094 days gives
    // the second text, 1095 the first. At 181 days no band fits and the category is empty.
    p.ages = {{1095, 0, u"Grlo"_s}, {365, 1094, u"Podmladak 1-3 god."_s}, {182, 364, u"Podmladak od 6 mes."_s}};
    p.breedingCategory = u"Priplodno grlo"_s;
    p.culledStatus = u"I"_s;
    p.maleSex = u"M"_s;
    // Breeds whose first 20 characters agree share one run of show-wide numbers.
    p.breedLength = 20;
    return p;
}

ShowForm showFormOf(const QString &code)
{
    static const QHash<QString, ShowForm> forms{{u"PUN,POL"_s, ShowForm::FullHalf}, {u"NON,DBK"_s, ShowForm::NoniusDbk},
                                                {u"LIP"_s, ShowForm::Lipizzaner},    {u"BM"_s, ShowForm::Donkey},
                                                {u"BR.STA."_s, ShowForm::HeadCount}};
    // Only trailing spaces are dropped, so "LIP  " finds Lipizzaner while " LIP" or "lip" gives
    // Unknown. A code of spaces alone ends the loop empty and is Unknown too.
    QString c = code;
    while (c.endsWith(u' '))
        c.chop(1);
    return forms.value(c, ShowForm::Unknown);
}

} // namespace rudiv
