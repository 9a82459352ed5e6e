/*
 * Describes Krave's tables, breed groups and class limits as plain values for the shared cattle
 * show code. The functions only put together table labels, column references and constants, and do
 * not read any rows. showProfile starts from the common cattle profile and changes parts of it,
 * while classRules and classTables fill fresh structures.
 */
#include "kraveshowprofile.h"

#include "families/cattle/shows/showfills.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/ZLaktac.h"

namespace krave {

namespace {

using common::label;
using common::shows::column;

} // namespace

common::shows::ShowProfile showProfile()
{
    // What is not assigned below keeps the value of the common cattle profile.
    common::shows::ShowProfile p = cattle::showProfile();
    p.lines.lastService = column(SMOTRAS::F::DATUM_O);
    p.animals.breedNote = column(GRLA::F::NAPOMRASA);
    p.services = {label(Osemen::def()), column(Osemen::F::IDG), column(Osemen::F::DATUM_O)};
    // The parts are given by position, so the empty braces of "BS" and "MEL" hold the place of the
    // first list and must stay there for the letter to land in the second.
    p.groups = {{QStringLiteral("HF"), {QStringLiteral("HF"), QStringLiteral("RHF")}, {}, true},
                {QStringLiteral("SIM"), {QStringLiteral("SIM")}},
                {QStringLiteral("BS"), {}, {QStringLiteral("B")}},
                {QStringLiteral("MEL"), {}, {QStringLiteral("M")}}};
    // The same pair that UpdateZapisnik::fillFromAnimal writes into PRAVARASA and RASA; the limit
    // and the mark below also repeat its values, so a change has to be made in both places.
    p.realBreed = QStringLiteral("RHF");
    p.storedBreed = QStringLiteral("HF");
    p.linearLimit = 50000;
    p.linearMark = QStringLiteral("LO:");
    return p;
}

cattle::shows::ClassRules classRules()
{
    cattle::shows::ClassRules r;
    r.dualPurposeLetter = QStringLiteral("S");
    // The ranges join without gap or overlap, 3499 to 3500 and 3999 to 4000, and nothing is listed
    // below 3000. When a limit is moved, its neighbour has to move with it.
    r.dualBands = {{4000, 99999, 152, QStringLiteral("IA"), QStringLiteral("I")},
                   {3500, 3999, 133, QStringLiteral("I"), QStringLiteral("II")},
                   {3000, 3499, 114, QStringLiteral("II"), QStringLiteral("III")}};
    r.dairyBands = {{6000, 99999, 210, QStringLiteral("IA"), QStringLiteral("I")},
                    {5500, 5999, 190, QStringLiteral("I"), QStringLiteral("II")},
                    {5000, 5499, 170, QStringLiteral("II"), QStringLiteral("III")}};
    r.dualEliteMilk = 15000;
    r.dualEliteFat = 570;
    r.dairyEliteMilk = 22000;
    r.dairyEliteFat = 770;
    r.eliteParity = 3;
    r.unknownDam = QStringLiteral("NN");
    r.unknownSire = QStringLiteral("V-1");
    r.youngStockDays = 182;
    return r;
}

cattle::shows::ClassTables classTables()
{
    using G = GRLA::F;
    using Z = ZLaktac::F;
    using P = Podmlad::F;
    cattle::shows::ClassTables t;
    // The columns are matched by position and not by name, so two that are swapped would still
    // compile and quietly feed the wrong values to the class rules.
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
