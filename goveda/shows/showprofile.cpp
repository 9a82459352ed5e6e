/*
 * Builds the description of this species' tables that the shared show code works from: which table
 * and column plays each role, which values a new line starts with, and which are copied from the
 * animal register. showProfile() is the entry point; it creates an empty profile, has fillLines()
 * and fillAnimals() fill the two large column sets, then adds the smaller tables and the rule
 * switches itself. Table names come from the generated definitions and column names from their
 * typed field references, so no name is spelled here as text. Nothing is kept between calls and no
 * database is touched.
 */
#include "showprofile.h"

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAO.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda {

namespace {

using common::shows::column;
using G = GRLA::F;
using S = SMOTRAS::F;

// Turns a generated definition into the table name the profile stores, so a renamed table is
// followed here without an edit.
QString label(const data::TableDef &def)
{
    return QString::fromLatin1(def.label);
}

// The lines' columns by role, and what a take-over starts them with.
void fillLines(common::shows::ShowProfile &p)
{
    // A reference, not a copy: the assignments below must land in the caller's profile.
    common::shows::LineColumns &l = p.lines;
    l.table = label(SMOTRAS::def());
    l.year = column(S::GODINA);
    l.mark = column(S::OZNAKA);
    l.number = column(S::REDBR);
    l.owner = column(S::SH_VLASNIKA);
    l.office = column(S::SH_SLUZBE);
    l.place = column(S::SH_MESTA);
    l.placeName = column(S::NAZIV);
    l.showDay = column(S::DATUMSMOTRE);
    l.identifier = column(S::IDG);
    l.birthDay = column(S::DATUM);
    l.breed = column(S::RASA);
    l.evaluatedBreed = column(S::PRAVARASA);
    l.name = column(S::IME);
    l.kind = column(S::VRSTA);
    l.holding = column(S::HID);
    l.holdingAddress = column(S::HIDADRESA);
    l.holdingPlace = column(S::HIDMESTO);
    l.dam = column(S::IDM);
    l.secondDam = column(S::IDM2);
    l.damBook = column(S::HBMAJKE);
    l.damPart = column(S::MDEOGME);
    l.sire = column(S::OTAC);
    l.sireName = column(S::IME_BIKA);
    l.sireIdentifier = column(S::ID_BIKA);
    l.lastBirth = column(S::DATUM_T);
    // The order frame, form, muscling, udder must stay the same as in the register's score list in
    // fillAnimals(), because the lists carry no names and a score can be matched only by its
    // position.
    l.scores = {column(S::OKVIR), column(S::FORMA), column(S::MUSKULOZ), column(S::VIME)};
    l.klass = column(S::KLASA);
    l.scoredForGood = column(S::OCENJENO);
    const QString empty = QStringLiteral("");
    // None of these columns also appears in the copied list of fillAnimals(), so the result does
    // not depend on which of the two is applied first. Keep the lists apart when adding a column:
    // one that belongs to this show's result starts blank here, one that describes the animal is
    // copied there.
    p.startValues = {{column(S::IME_BIKA), empty}, {column(S::OKVIR), 0},         {column(S::FORMA), 0},
                     {column(S::MUSKULOZ), 0},     {column(S::VIME), 0},          {column(S::KLASA), empty},
                     {column(S::DATUM_T), 0},      {column(S::ID_BIKA), empty},   {column(S::DATUM_O), 0},
                     {column(S::OCENJENO), 0},     {column(S::NAPOMENA), empty}};
}

// The register's columns by role, and what a take-over copies to the line.
void fillAnimals(common::shows::ShowProfile &p)
{
    common::shows::AnimalColumns &a = p.animals;
    a.table = label(GRLA::def());
    a.identifier = column(G::IDG);
    a.owner = column(G::SH_VLASNIKA);
    a.holding = column(G::HID);
    a.status = column(G::STATUS);
    a.cullingDay = column(G::DATIM_IZLUCENJA);
    a.birthDay = column(G::DATUM);
    a.breed = column(G::RASA);
    a.entryNumber = column(G::DATUMUNOSA);
    a.kind = column(G::VRSTA);
    a.sex = column(G::POL);
    a.book = column(G::HB);
    a.part = column(G::DEOGME);
    a.lastShowDay = column(G::DATUMSMOTRE);
    a.showNumber = column(G::RBNASMOTRI);
    a.scoringDay = column(G::DATUMOCENE);
    // Same four scores in the same order as the line's list in fillLines().
    a.scores = {column(G::OKVIR), column(G::FORMA), column(G::MUSKULOZ), column(G::VIME)};
    a.firstScore = column(G::O1);
    a.secondScore = column(G::O2);
    a.klass = column(G::KLASA);
    a.scoredForGood = column(G::OCENJENO);
    // The pair type fixes the sides: the line's field comes first, the register's second. The
    // names mostly agree, but ID4 on the line is filled from CS4 in the register, so the pairs
    // cannot be derived from one name.
    const QList<std::pair<data::FieldRef<SMOTRAS>, data::FieldRef<GRLA>>> copied{
        {S::IME_GRLA, G::IME_GRLA}, {S::TETOVIR_GR, G::TETOVIR_GR}, {S::HB, G::HB},         {S::ID4, G::CS4},
        {S::KNJIGA, G::KNJIGA},     {S::GODREG, G::GODREG},         {S::REGBR, G::REGBR},   {S::REGISTAR2, G::REGISTAR2},
        {S::OTAC, G::OTAC},         {S::TM, G::TM},                 {S::HBMAJKE, G::HBMAJKE}, {S::IDM, G::IDM},
        {S::IDM2, G::IDM2},         {S::MATBR, G::MATBR},           {S::JUNICA, G::JUNICA}, {S::DEOGME, G::DEOGME},
        {S::MDEOGME, G::MDEOGME},
    };
    // Appends without clearing, so filling the same profile twice would list each pair twice;
    // showProfile() hands in a new one.
    for (const auto &[line, animal] : copied)
        p.copiedColumns.append({column(line), column(animal)});
}

} // namespace

// Returns a profile built anew on each call, so a caller may change its copy without affecting
// another.
common::shows::ShowProfile showProfile()
{
    common::shows::ShowProfile p;
    p.shows = label(SMOTRAO::def());
    using N = SMOTRAN::F;
    // These short groups are filled by position, table name first. Exchanging two columns here
    // would still compile, so check the order against the struct's declaration when editing.
    p.orders = {label(SMOTRAN::def()), column(N::GODINA), column(N::OZNAKA), column(N::SH_VLASNIKA), column(N::UKGRLA)};
    fillLines(p);
    fillAnimals(p);
    p.owners = {label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::SH_MESTA)};
    p.places = {label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE), column(MESTA::F::NAZIV)};
    using H = HIDOVI::F;
    p.holdings = {label(HIDOVI::def()), column(H::SH_VLASNIKA), column(H::HID), column(H::HIDADRESA), column(H::HIDMESTO)};
    p.sires = {label(BIKOVI::def()), column(BIKOVI::F::HB), column(BIKOVI::F::IME_BIKA), column(BIKOVI::F::ID)};
    p.births = {label(Promene::def()), column(Promene::F::IDG), column(Promene::F::DATUM_T)};
    p.matings = {label(PRIPUST::def()), column(PRIPUST::F::IDG), column(PRIPUST::F::DATUM)};
    // The two codes are values of the register's STATUS and POL columns, which fillAnimals() names
    // as a.status and a.sex.
    p.culledStatus = QStringLiteral("I");
    p.maleSex = QStringLiteral("M");
    p.sequenceKind = kFattening;
    p.damFromSecondId = true;
    p.breedAsEvaluated = true;
    p.entryNumberAsName = true;
    p.scoresKeepPermanent = true;
    return p;
}

} // namespace goveda
