/*
 * Describes the program's tables and show rules as plain data, so that the shared show code can
 * work without knowing the table classes. showProfile() gives the engine its tables, columns,
 * copied fields and breed groups; classRules() holds the limits of the class determination and
 * classTables() the tables it reads. Each function builds a new value on each call and keeps no
 * state. Many entries are positional lists of texts, so their order must follow the receiving
 * struct: two swapped columns still compile but name the wrong data.
 */
#include "showprofile.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

namespace krave {

namespace {

using common::shows::column;

QString label(const data::TableDef &def)
{
    return QString::fromLatin1(def.label);
}

} // namespace

common::shows::ShowProfile showProfile()
{
    common::shows::ShowProfile p;
    p.shows = label(SMOTRAO::def());
    using N = SMOTRAN::F;
    // After the table come year, mark and owner, the same three parts in the same order as the key
    // built by orderKey().
    p.orders = {label(SMOTRAN::def()), column(N::GODINA), column(N::OZNAKA), column(N::SH_VLASNIKA), column(N::UKGRLA)};

    using S = SMOTRAS::F;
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
    l.lastService = column(S::DATUM_O);
    l.lastBirth = column(S::DATUM_T);
    // The four scores stand in the same order here as in the register's list below. A change of
    // order in one needs the same change in the other, or a score is paired with the wrong column.
    l.scores = {column(S::OKVIR), column(S::FORMA), column(S::MUSKULOZ), column(S::VIME)};
    l.klass = column(S::KLASA);
    l.scoredForGood = column(S::OCENJENO);

    using G = GRLA::F;
    common::shows::AnimalColumns &a = p.animals;
    a.table = label(GRLA::def());
    a.identifier = column(G::IDG);
    a.owner = column(G::SH_VLASNIKA);
    a.holding = column(G::HID);
    a.status = column(G::STATUS);
    a.cullingDay = column(G::DATIM_IZLUCENJA);
    a.birthDay = column(G::DATUM);
    a.breed = column(G::RASA);
    a.breedNote = column(G::NAPOMRASA);
    a.entryNumber = column(G::DATUMUNOSA);
    a.book = column(G::HB);
    a.part = column(G::DEOGME);
    a.lastShowDay = column(G::DATUMSMOTRE);
    a.showNumber = column(G::RBNASMOTRI);
    a.scoringDay = column(G::DATUMOCENE);
    a.scores = {column(G::OKVIR), column(G::FORMA), column(G::MUSKULOZ), column(G::VIME)};
    // These two register scores are separate from the four part scores above; the flag in the
    // breed groups below tells which group has two.
    a.firstScore = column(G::O1);
    a.secondScore = column(G::O2);
    a.klass = column(G::KLASA);
    a.scoredForGood = column(G::OCENJENO);

    // An owner leads to an office in two steps: SH_MESTA of the owner finds the place, and
    // SH_SLUZBE of the place names the office.
    p.owners = {label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::SH_MESTA)};
    p.places = {label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE), column(MESTA::F::NAZIV)};
    using H = HIDOVI::F;
    p.holdings = {label(HIDOVI::def()), column(H::SH_VLASNIKA), column(H::HID), column(H::HIDADRESA), column(H::HIDMESTO)};
    p.sires = {label(BIKOVI::def()), column(BIKOVI::F::HB), column(BIKOVI::F::IME_BIKA), column(BIKOVI::F::ID)};
    // DATUM_O and DATUM_T are also the names of the line's lastService and lastBirth columns; here
    // they belong to the tables of the single events.
    p.services = {label(Osemen::def()), column(Osemen::F::IDG), column(Osemen::F::DATUM_O)};
    p.births = {label(Promene::def()), column(Promene::F::IDG), column(Promene::F::DATUM_T)};

    // In each pair the line's column comes first and the register's second. The names mostly
    // agree, but ID4 of the line is filled from CS4. Sire and dam columns such as OTAC and IDM
    // also appear among the named line columns above, so a renamed column has to be changed in
    // both places.
    p.copiedColumns = {
        {column(S::IME_GRLA), column(G::IME_GRLA)}, {column(S::TETOVIR_GR), column(G::TETOVIR_GR)},
        {column(S::HB), column(G::HB)},             {column(S::ID4), column(G::CS4)},
        {column(S::KNJIGA), column(G::KNJIGA)},     {column(S::GODREG), column(G::GODREG)},
        {column(S::REGBR), column(G::REGBR)},       {column(S::REGISTAR2), column(G::REGISTAR2)},
        {column(S::OTAC), column(G::OTAC)},         {column(S::TM), column(G::TM)},
        {column(S::HBMAJKE), column(G::HBMAJKE)},   {column(S::IDM), column(G::IDM)},
        {column(S::IDM2), column(G::IDM2)},         {column(S::MATBR), column(G::MATBR)},
        {column(S::JUNICA), column(G::JUNICA)},     {column(S::DEOGME), column(G::DEOGME)},
        {column(S::MDEOGME), column(G::MDEOGME)},
    };
    // None of these columns is among the copied ones, so the two lists never set the same column.
    // The scores start at 0 here and are not copied from the register.
    p.startValues = {
        {column(S::IME_BIKA), QStringLiteral("")}, {column(S::OKVIR), 0},  {column(S::FORMA), 0},       {column(S::MUSKULOZ), 0},
        {column(S::VIME), 0},             {column(S::KLASA), QStringLiteral("")}, {column(S::DATUM_T), 0}, {column(S::ID_BIKA), QStringLiteral("")},
        {column(S::DATUM_O), 0},          {column(S::OCENJENO), 0}, {column(S::NAPOMENA), QStringLiteral("")},
    };

    // A group has a name, then whole breed codes, then first letters, and a flag for two register
    // scores. HF takes exactly HF and RHF and is the only one with the flag; SIM takes only SIM.
    // BS and MEL go by first letter, so a breed that begins with B belongs to BS. The names are
    // also the keys of the start numbers in OdrediPrviRB.
    p.groups = {{QStringLiteral("HF"), {QStringLiteral("HF"), QStringLiteral("RHF")}, {}, true},
                {QStringLiteral("SIM"), {QStringLiteral("SIM")}},
                {QStringLiteral("BS"), {}, {QStringLiteral("B")}},
                {QStringLiteral("MEL"), {}, {QStringLiteral("M")}}};
    // classTables() sets the same status letter for the class determination; the two have to stay
    // equal, or the engines disagree on which animals are culled.
    p.culledStatus = QStringLiteral("I");
    p.realBreed = QStringLiteral("RHF");
    p.storedBreed = QStringLiteral("HF");
    p.linearLimit = 50000;
    p.linearMark = QStringLiteral("LO:");
    return p;
}

common::shows::ClassRules classRules()
{
    common::shows::ClassRules r;
    // The letter decides which bands and elite limits apply: SIM begins with S and is measured as
    // dual-purpose.
    r.dualPurposeLetter = QStringLiteral("S");
    r.dualBands = {{4000, 99999, 152, QStringLiteral("IA"), QStringLiteral("I")},
                   {3500, 3999, 133, QStringLiteral("I"), QStringLiteral("II")},
                   {3000, 3499, 114, QStringLiteral("II"), QStringLiteral("III")}};
    r.dairyBands = {{6000, 99999, 210, QStringLiteral("IA"), QStringLiteral("I")},
                    {5500, 5999, 190, QStringLiteral("I"), QStringLiteral("II")},
                    {5000, 5499, 170, QStringLiteral("II"), QStringLiteral("III")}};
    // Each breed type has its own pair of elite limits for milk and fat, 15000 with 570 against
    // 22000 with 770.
    r.dualEliteMilk = 15000;
    r.dualEliteFat = 570;
    r.dairyEliteMilk = 22000;
    r.dairyEliteFat = 770;
    r.eliteParity = 3;
    // These texts stand in the data for a parent that is not known, so they must match the stored
    // codes exactly.
    r.unknownDam = QStringLiteral("NN");
    r.unknownSire = QStringLiteral("V-1");
    // The age is counted in days, and 182 of them make 26 weeks.
    r.youngStockDays = 182;
    return r;
}

common::shows::ClassTables classTables()
{
    using G = GRLA::F;
    using Z = ZLaktac::F;
    using P = Podmlad::F;
    common::shows::ClassTables t;
    // The lists of all three tables begin with the table and the animal's identifier IDG, by which
    // their rows belong together. The columns after it differ from table to table and go by
    // position.
    t.animals = {label(GRLA::def()), column(G::IDG),    column(G::RASA),   column(G::IDM),
                 column(G::OTAC),    column(G::ZADNJALAKT), column(G::RBR), column(G::JUNICA),
                 column(G::KLASA),   column(G::STATUS), column(G::DATIM_IZLUCENJA), column(G::SH_MESTA),
                 column(G::DATUMSMOTRE)};
    t.lactations = {label(ZLaktac::def()), column(Z::IDG), column(Z::RBR), column(Z::DATUM), column(Z::LIT_S),
                    column(Z::KGMM_S)};
    t.youngStock = {label(Podmlad::def()), column(P::IDG),    column(P::DATUM), column(P::KNJIGA),
                    column(P::GODREG),     column(P::REGBR),  column(P::O1),    column(P::DATUMSMOTRE)};
    t.culledStatus = QStringLiteral("I");
    return t;
}

} // namespace krave
