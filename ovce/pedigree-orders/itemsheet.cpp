/*
 * Prints the sheet of the sheep named by the current PEDO item. It follows a chain of keys from
 * sheep to owner, place and office, leaving the rows in the session's buffers, and then picks one
 * of four report procedures by the sheep's sex and the office's NS_BG. The reads must keep their
 * order, because each key is taken from the row read before it.
 */
#include "itemsheet.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

ui::ResponseCode printItemSheet(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    // Each read by its key; a row not found leaves its buffer as it was.
    Ovce &sheep = s.record<Ovce>();
    VLASNICI &owner = s.record<VLASNICI>();
    MESTA &place = s.record<MESTA>();
    Sluzbe &office = s.record<Sluzbe>();
    // The fetch searches by the key fields already set in the table's buffer, so each call below
    // is preceded by filling that field.
    const auto read = [&s](const data::TableDef &table, int key) {
        data::TableAccess &a = s.access(table);
        if (a.open()) {
            (void)a.fetch(key);
            a.close();
        }
    };
    sheep.ACS = s.record<PEDO>().ID;
    read(Ovce::def(), Ovce::Key::PO_ACS);
    owner.SH_VLASNIKA = sheep.SH_VLASNIKA;
    read(VLASNICI::def(), VLASNICI::Key::PO_SHVLASNIKA);
    place.SH_MESTA = owner.SH_MESTA;
    read(MESTA::def(), MESTA::Key::PO_SIFRI);
    office.SH_SLUZBE = place.SH_SLUZBE;
    read(Sluzbe::def(), Sluzbe::Key::PO_SHSLUZBE);
    // A call made from a frame uses that frame's procedures; otherwise the program-wide registry
    // serves.
    ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
    return registry.call(itemSheetProcedure(sheep.POL, office.NS_BG), ui::RequestCode::None, call, call.caller);
}

} // namespace

QString itemSheetProcedure(const QString &sex, const QString &mainOrganisation)
{
    const bool ns = core::clipped(mainOrganisation) == u"NS"_s;
    // "M" with "NS" gives MListOvna, "M" with "BG" gives MListOvnaBG. Any other sex, even an empty
    // one, takes the ewe's sheet.
    if (core::clipped(sex) == u"M"_s)
        return ns ? u"MListOvna"_s : u"MListOvnaBG"_s;
    return ns ? u"MListOvca"_s : u"MListOvcaBG"_s;
}

void registerItemSheetProcedures(ui::ProcedureRegistry &registry)
{
    // The item stands in the caller's PEDO buffer.
    registry.add(u"IspisMListaStavke"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printItemSheet);
}

} // namespace ovce
