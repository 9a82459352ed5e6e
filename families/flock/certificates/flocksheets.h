#pragma once
// The small ruminants' pedigree sheet of the animal in the session's
// buffers (the animal in its register buffer, its owner in VLASNICI, the
// owner's place in MESTA): the animal read again by its identifier, its
// breeder, the ancestor block, then the female's litters or the sire's
// offspring by register year, and the production rows. A read that fails on
// the way makes no sheet: the content has no band and says what was not read
// (`unread`: the animal, what, what to do, the engine's words). A program declares
// its tables through `T` (T::Animals, T::Breeders, T::Owners, T::Places,
// T::Offices, T::Litters, T::Production; FlockSheetTables names them) and the
// rest in a FlockSheetProfile.
//
//     using Tables = flock::FlockSheetTables<Ovce, AVLASNICI, VLASNICI, MESTA, Sluzbe, PJAG, OPROIZ>;
//     const common::SheetContent content = flock::flockSheetContent<Tables>(session, profile, male);
//     const QString procedure = flock::flockSheetProcedure<Tables>(session, dispatch, SheetOutput::Pdf);

#include "families/flock/certificates/ancestorblock.h"
#include "families/flock/certificates/offspringyears.h"
#include "common/certificates/runrows.h"
#include "families/flock/certificates/sheetdispatch.h"
#include "families/flock/certificates/sheetreads.h"
#include "common/certificates/sheetreport.h"

#include "platform/data/session.h"

namespace flock {

struct FlockSheetProfile
{
    const flock::AncestorBlockProfile *ancestry = nullptr;
    const flock::OffspringProfile *offspring = nullptr;
    // The production rows: those whose `productionKey` is the animal's
    // identifier, in `productionOrder`; the heading band and the line band.
    QString productionKey, productionOrder;
    QString productionHeading = QStringLiteral("PRODHEAD"), productionLine = QStringLiteral("PROD");
    // A male's sheet lists its production rows too; without them its
    // offspring section closes the sheet.
    bool maleProduction = true;
};

// The record types a flock program's sheet reads: the register, the breeders
// (the owners' second buffer), the owners, places and offices, the litters
// and the production rows.
template<class AnimalsT, class BreedersT, class OwnersT, class PlacesT, class OfficesT, class LittersT,
         class ProductionT>
struct FlockSheetTables
{
    using Animals = AnimalsT;
    using Breeders = BreedersT;
    using Owners = OwnersT;
    using Places = PlacesT;
    using Offices = OfficesT;
    using Litters = LittersT;
    using Production = ProductionT;
};

namespace flocksheets {

// The ancestor block as both flock programs read it over their register
// `animals` (and its second buffer `ancestors`), the outside ancestors, the
// litters and the production rows averaged by `productionValue`: the
// positions' tattoos TETOVIR_O and TETOVIR_M, identifiers under "_ID", the
// identifier, herd book, birth, pedigree, class, mass and fertility (by the
// standard litter shares) of each, the outside ancestors up to the sixth
// position. The program appends its production's values and says whether it
// looks an ancestor up by identifier first.
flock::AncestorBlockProfile ancestry(const data::TableDef &animals, const data::TableDef &ancestors,
                              const data::TableDef &outside, const data::TableDef &litters,
                              const data::TableDef &production, const QString &productionValue);

// The small ruminants' sire offspring over their litter register (IDO,
// GODREG, KLASA, POL, TIP, UPOTREBA, TEZINA): classes I to III, an unclassed
// young of use "P" (or none) in the first class, litters from the shares J 1,
// B 0.5, T 0.333, "4" 0.25, uses P, Z and U.
flock::OffspringProfile offspring(const data::TableDef &litters);
// The litter shares of the small ruminants' litter types.
QList<flock::LitterShare> litterShares();

// A sire's year as the offspring line's PRI: values.
report::Row offspringRow(const flock::OffspringYear &year);

// A record's fields under `prefix`.
template<class Record>
report::Row recordRow(const Record &record, const QString &prefix)
{
    report::Row row;
    common::putRecordFields(row, Record::def(), &record, prefix);
    return row;
}

template<class Record>
QString labelOf()
{
    return QString::fromLatin1(Record::def().label);
}

template<class Record>
QString prefixOf()
{
    return QString::fromLatin1(Record::def().prefix);
}

} // namespace flocksheets

template<class T>
common::SheetContent flockSheetContent(data::Session &session, const FlockSheetProfile &p, bool male)
{
    using Animals = typename T::Animals;
    using Litters = typename T::Litters;
    using Production = typename T::Production;
    const auto text = [](const char *s) { return QString::fromLatin1(s); };
    common::SheetContent content;
    const QString id = session.record<Animals>().ACS;
    data::Result failed;
    // A read that failed leaves the content without a band, saying what it could not read.
    const auto unread = [&](const QString &what, const data::Result &r) {
        common::SheetContent none;
        none.unread = flocksheets::unreadSheetText(id, what, r);
        return none;
    };
    const QList<Animals> found = flocksheets::readRecords<Animals>(
        session, text("SELECT * FROM {%1} WHERE ACS = :id").arg(flocksheets::labelOf<Animals>()), {{text("id"), id}},
        failed);
    if (!failed)
        return unread(text("o grlu"), failed);
    if (found.isEmpty()) {
        session.access<Animals>().clearBuffer();
        return content;   // not in the register: no sheet
    }
    session.record<Animals>() = found.first();
    const Animals animal = found.first();
    report::Row &row = content.row;
    common::putRecordFields(row, Animals::def(), &animal, flocksheets::prefixOf<Animals>());
    row.set(text("VLA:IME"), session.record<typename T::Owners>().IME);
    row.set(text("MES:NAZIV"), session.record<typename T::Places>().NAZIV);
    QString breeder;
    if (!animal.ODGAJIVAC.trimmed().isEmpty())
        breeder = flocksheets::readRecords<typename T::Breeders>(
                      session, text("SELECT * FROM {%1} WHERE SH_VLASNIKA = :o").arg(flocksheets::labelOf<typename T::Breeders>()),
                      {{text("o"), animal.ODGAJIVAC.trimmed()}}, failed)
                      .value(0)
                      .IME;
    if (!failed)
        return unread(text("o odgajivaču"), failed);
    row.set(text("AVL:IME"), breeder);
    const AncestorBlock ancestors = fillAncestorBlock(session, *p.ancestry, &animal);
    if (ancestors.unread().failed())
        return unread(ancestors.unread().what, ancestors.unread().result);
    ancestors.putInto(row);
    content.band = text("SHEET");

    common::SheetSection first;
    if (male) {
        first = {text("OFFHEAD"), text("OFF"), {}, {}};
        for (const flock::OffspringYear &y : offspringYears(session, *p.offspring, animal.ACS, &failed))
            first.rows.append(flocksheets::offspringRow(y));
    } else {
        first = {text("LAMBHEAD"), text("LAMB"), {}, {}};
        for (const Litters &young : flocksheets::readRecords<Litters>(
                 session, text("SELECT * FROM {%1} WHERE IDM = :id ORDER BY DATUM, RECNO").arg(flocksheets::labelOf<Litters>()),
                 {{text("id"), animal.ACS}}, failed))
            first.rows.append(flocksheets::recordRow(young, flocksheets::prefixOf<Litters>()));
    }
    if (!failed)
        return unread(text("o potomstvu grla"), failed);
    if (male && !p.maleProduction) {
        first.closing = text("CLOSING");
        content.sections = {first};
        return content;
    }
    common::SheetSection production{p.productionHeading, p.productionLine, {}, text("CLOSING")};
    for (const Production &r : flocksheets::readRecords<Production>(
             session, text("SELECT * FROM {%1} WHERE %2 = :id ORDER BY %3").arg(flocksheets::labelOf<Production>(), p.productionKey, p.productionOrder),
             {{text("id"), animal.ACS}}, failed))
        production.rows.append(flocksheets::recordRow(r, flocksheets::prefixOf<Production>()));
    if (!failed)
        return unread(text("o proizvodnji grla"), failed);
    content.sections = {first, production};
    return content;
}

// Makes the owner's place and its office current (cleared when missing)
// and answers the sheet procedure the animal gets for `output`. When the
// place or the office could not be read, no sheet: empty, with what to tell
// in `unread` (the place would print blank and the layout be a guess).
template<class T>
QString flockSheetProcedure(data::Session &session, const flock::SheetDispatch &dispatch, common::SheetOutput output,
                            QString *unread = nullptr)
{
    using Places = typename T::Places;
    using Offices = typename T::Offices;
    const auto text = [](const char *s) { return QString::fromLatin1(s); };
    data::Result failed;
    flocksheets::makeCurrent<Places>(session, text("SELECT * FROM {%1} WHERE SH_MESTA = :m").arg(flocksheets::labelOf<Places>()),
                                     {{text("m"), session.record<typename T::Owners>().SH_MESTA}}, failed);
    const bool place = failed.ok();
    flocksheets::makeCurrent<Offices>(session, text("SELECT * FROM {%1} WHERE SH_SLUZBE = :s").arg(flocksheets::labelOf<Offices>()),
                                      {{text("s"), session.record<Places>().SH_SLUZBE}}, failed);
    if (!failed) {
        if (unread)
            *unread = flocksheets::unreadSheetText(session.record<typename T::Animals>().ACS,
                                                   place ? text("o službi mesta") : QString::fromUtf8("o mestu vlasnika"), failed);
        return QString();
    }
    return dispatchedSheet(dispatch, session.record<typename T::Animals>().POL, session.record<Offices>().NS_BG,
                           output);
}

} // namespace flock
