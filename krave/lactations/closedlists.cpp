// The lists of closed lactations: of a period, breed and regional office
// (BrowseZavrseneL), of one animal and of its dam (BrowseZakLakG,
// LaktacijeMajke), of animals outside the database (SveZakLaktacije) and of a
// period and breed across the holdings (LaktacijePoVlasnicima). Each is a
// member of the family of common/lactationlists: what it states is its range,
// orders, columns and buttons.

#include "closedlists.h"
#include "lactationprofile.h"
#include "lactationprocedures_p.h"

#include "common/frame/perioddialogs.h"
#include "common/lactationlists/closedlactationlist.h"
#include "krave/frame/kravelockedperiods.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave {

QString joinedBreed(const QString &breed)
{
    const bool joined = ui::AppState::instance().setting(u"SpojHFiRHF"_s).trimmed().left(2).toUpper() == "DA"_L1;
    return joined && breed.trimmed().toUpper() == "HF"_L1 ? u"RHF"_s : breed.trimmed();
}

data::Result closedLockRefusal(qint32 closingDay)
{
    const QString text = lockedPeriodRefusal(LockedPeriod::Lactations, closingDay);
    if (text.isEmpty())
        return {};
    data::Error e(data::AccessDenied, text);
    e.setMessage({u"ZAKLJUČENE LAKTACIJE"_s, text});
    return e;
}

int closedDuration(int days)
{
    return qMin(days, 305);
}

namespace Internal {

namespace {

using common::lactation::ClosedJoins;
using common::lactation::ClosedLactationList;
using common::lactation::ClosedListMember;

// The period, breed and regional office the period dialogs keep.
void periodValues(ui::ListDeclaration &d)
{
    d.value(u"oddatuma"_s, [] { return ui::AppState::instance().period().from; });
    d.value(u"dodatuma"_s, [] { return ui::AppState::instance().period().to; });
    d.value(u"rasa"_s, [] { return ui::AppState::instance().period().breed.trimmed(); });
    d.value(u"rasa1"_s, [] { return joinedBreed(ui::AppState::instance().period().breed); });
    d.value(u"Sh_Sluzbe"_s, [] { return ui::AppState::instance().period().regionalOffice.trimmed().toInt(); });
}

// A button that starts `procedure` with the highlighted row in the record buffers.
ui::ListAction rowAction(const QString &name, const QString &text, const QString &procedure)
{
    return {.name = name, .text = text, .procedure = procedure, .withCurrentRow = true};
}

// A print or export started with the list's query handed over.
ui::ListAction queryAction(const QString &name, const QString &text, const QString &procedure,
                           std::function<void()> after = {})
{
    return {.name = name, .text = text,
            .run = [procedure, after](ui::ListWindow &list, const data::FilterExpression &query) {
                list.callProcedure(procedure, {.query = query.text()});
                if (after)
                    after();
                list.list()->table()->setFocus();
            }};
}

// Edits in place go through the lock date and keep the duration in step with the days.
data::Result writeClosedRow(data::Session &s, ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored)
{
    ZLaktac &z = s.record<ZLaktac>();
    if (stored && write != ui::RowWrite::Insert)
        if (data::Result r = closedLockRefusal(list.view().value(*stored, 0, ZLaktac::F::DATUM).toInt()); !r)
            return r;
    data::TableRelations &rel = s.relations<ZLaktac>();
    if (write == ui::RowWrite::Delete)
        return rel.remove();
    if (data::Result r = closedLockRefusal(z.DATUM); !r)
        return r;
    z.TRAJANJE = quint16(closedDuration(z.BRDANA));
    return write == ui::RowWrite::Insert ? rel.insert() : rel.update();
}

// ---- BrowseZavrseneL ----

ClosedListMember periodMember()
{
    ClosedListMember member;
    member.orders = {{u"&1) ID"_s, "Po_IDG", "IDG"}, {u"&2) Datum zaključenja"_s, "Po_Datumu", "DATUM"}};
    // The first tab also takes RHF animals when HF is chosen and the organisation joins them.
    member.filter = u"(ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma AND SLU:SH_SLUZBE = Sh_Sluzbe AND "
                    "(rasa = GRL:RASA OR (tab = 0 AND rasa1 = GRL:RASA)))"_s;
    member.editInPlace = true;
    member.count = true;
    return member;
}

// The period list's values and its writes, which the window and the benchmark share.
void periodListValues(ui::ListDeclaration &d, data::Session &s, const std::function<int()> &tab)
{
    periodValues(d);
    d.value(u"tab"_s, [tab] { return tab(); });
    d.writeRow = [&s](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) {
        return writeClosedRow(s, list, write, stored);
    };
}

ui::ResponseCode browseZavrseneL(const ui::ProcedureCall &call)
{
    return ClosedLactationList::run(call, closedListProfile(), periodMember(), [](ClosedLactationList &w, ui::ListDeclaration &d) {
        periodListValues(d, *w.session(), [&w] { return w.list() ? w.list()->order() : 0; });
        d.prepare(u"UnosPeriodaIns"_s, [] { return true; });
        d.action(rowAction(u"milk"_s, u"PROIZVODNJA MLEKA"_s, u"LaktacijaZak"_s));
        d.action(rowAction(u"calvings"_s, u"TELENJA"_s, u"Telenja"_s));
        d.action(queryAction(u"print"_s, u"SPISAK ZAKLJUČENIH LAKTACIJA"_s, u"IspisZavrsenihL1"_s,
                             [] { common::setLastSerialNumber(0); }));
        d.action(queryAction(u"export"_s, u"Izvoz za Excel"_s, u"Zlakt2txt"_s));
    });
}

// ---- BrowseZakLakG, LaktacijeMajke, SveZakLaktacije ----

enum class Range { Animal, Dam, Outside };

ui::ResponseCode browseAnimalLactations(const ui::ProcedureCall &call, Range range)
{
    ClosedListMember member;
    member.joins = ClosedJoins::None;
    member.fullQuery = false;
    member.orders = {{u"&1) ID"_s, "Po_IDG", range == Range::Outside ? "IDG" : "RBR"}};
    member.viewShown = false;   // the form is for Insert, Change and Delete
    data::Session *s = call.session.get();
    if (range == Range::Outside) {
        member.filter = u"(ZLA:SH_VLASNIKA = '...')"_s;
        member.leading = closedListProfile().leading;
        member.leading.removeAll(closedListProfile().animalNameHeader);
        member.ownerHeader.clear();
        member.form = u"UpdateZavrsene"_s;
    } else {
        member.filter = u"ZLA:IDG = animal"_s;
        member.callerAnimalName = [s] { return s->record<GRLA>().IME_GRLA.trimmed(); };
        member.callerOwnerName = [s] { return s->record<VLASNICI>().IME.trimmed(); };
        member.form = u"UpdateZlaktac"_s;
    }
    return ClosedLactationList::run(call, closedListProfile(), member, [range, s](ClosedLactationList &w, ui::ListDeclaration &d) {
        w.prime = [range, s](ClosedLactationList &) {
            ZLaktac &z = s->record<ZLaktac>();
            if (range == Range::Outside)
                z.SH_VLASNIKA = u"..."_s;
            else
                z.IDG = range == Range::Animal ? s->record<GRLA>().IDG : s->record<GRLA>().IDM;
        };
        if (range == Range::Outside)
            return;
        // The dam's list ranges on the animal's dam identifier; its buttons work on the animal.
        d.value(u"animal"_s, [range, s] {
            return (range == Range::Animal ? s->record<GRLA>().IDG : s->record<GRLA>().IDM).trimmed();
        });
        d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZavrsLGrlo"_s});
        d.action({.name = u"institute"_s, .text = u"ISPIS ZA INSTITUT"_s, .procedure = u"IspisLaktInsGrlo"_s});
        if (range == Range::Animal)
            d.action(rowAction(u"milk"_s, u"PROIZVODNJA MLEKA"_s, u"LaktacijaZak"_s));
        else
            d.action({.name = u"milk"_s, .text = u"PROIZVODNJA MLEKA"_s, .procedure = u"Laktacija"_s});
        d.action({.name = u"calves"_s, .text = u"PROIZVODNJA TELADI"_s, .procedure = u"Telenja"_s});
        Q_UNUSED(w);
    });
}

// ---- LaktacijePoVlasnicima ----

ui::ResponseCode laktacijePoVlasnicima(const ui::ProcedureCall &call)
{
    ClosedListMember member;
    member.joins = ClosedJoins::Owner;
    member.fullQuery = false;
    member.orders = {{u"&1) ID"_s, "Po_Datumu", "DATUM"}};
    member.leading = {u"IDG"_s, u"RASA"_s, u"RB"_s, u"POČETAK"_s, u"KRAJ"_s, u"DANA"_s};
    member.ownerHeader = u"IME"_s;
    member.percents = u"@n6.2"_s;
    member.kilograms = u"@n6."_s;   // whole, a dot between thousands, as the prints
    member.form = u"UpdateZlaktac"_s;
    member.viewShown = false;   // the form is for Insert, Change and Delete
    member.filter = u"(ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma AND ZLA:RASA = rasa)"_s;
    // The dialog's answer is not awaited: a cancelled dialog opens the list on the period kept.
    ui::ProcedureRegistry::program().call(u"OdrediPeriodRas"_s, ui::RequestCode::None, call, call.caller);
    return ClosedLactationList::run(call, closedListProfile(), member, [](ClosedLactationList &, ui::ListDeclaration &d) {
        periodValues(d);
        // Its own buttons alone: Insert, Change, Delete, Select, Close and
        // Help are the keys' and the toolbar's.
        d.editButtonsShown = false;
        d.selectCloseHelpShown = false;
        // This window's own pictures, the start and the end of a lactation centred.
        const QHash<QString, QString> pictures{{u"IDG"_s, u"@s13"_s}, {u"RASA"_s, u"@s25"_s}, {u"POČETAK"_s, u"@D5"_s},
                                               {u"KRAJ"_s, u"@d5"_s},  {u"mm %"_s, u"@n5.2"_s}, {u"pro %"_s, u"@n5.2"_s}};
        for (ui::ListColumn &c : d.columns) {
            c.picture = pictures.value(c.header, c.picture);
            if (c.header == u"POČETAK"_s || c.header == u"KRAJ"_s)
                c.alignment = Qt::AlignCenter;
            if (c.header == u"RASA"_s)
                c.width = 12;   // as wide as the window has room for, the whole code shown
        }
        d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisLaktacijePoV"_s, .needsRows = false});
        d.action(rowAction(u"milk"_s, u"PROIZVODNJA MLEKA"_s, u"LaktacijaZak"_s));
        d.action(rowAction(u"calves"_s, u"PROIZVODNJA TELADI"_s, u"Telenja"_s));
    });
}

} // namespace

void declarePeriodLactations(ui::ListDeclaration &d, data::Session &s, const std::function<int()> &tab)
{
    common::lactation::declareClosedList(d, s.dictionary(), periodMember(), closedListProfile());
    periodListValues(d, s, tab);
}

void registerClosedLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"BrowseZavrseneL"_s, K::ListWindow, S::OwnSession, &browseZavrseneL});
    registry.add({u"BrowseZakLakG"_s, K::ListWindow, S::CallersSession,
                  [](const ui::ProcedureCall &c) { return browseAnimalLactations(c, Range::Animal); }});
    registry.add({u"LaktacijeMajke"_s, K::ListWindow, S::CallersSession,
                  [](const ui::ProcedureCall &c) { return browseAnimalLactations(c, Range::Dam); }});
    registry.add({u"SveZakLaktacije"_s, K::ListWindow, S::OwnSession,
                  [](const ui::ProcedureCall &c) { return browseAnimalLactations(c, Range::Outside); }});
    registry.add({u"LaktacijePoVlasnicima"_s, K::ListWindow, S::OwnSession, &laktacijePoVlasnicima});
}

} // namespace Internal

} // namespace krave
