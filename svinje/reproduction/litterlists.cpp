/*
 * Builds list windows over the litter and pig tables out of small reusable pieces that fill in a
 * ui::ListDeclaration. The registered procedures run in the caller's session and take their
 * subject from its record buffers: the sow from SVINJE, the breeder from ODGAJIVAC. The caller
 * must therefore have that row loaded before it opens the list. Each subject is bound under a name
 * with d.value, and the filter text compares table fields with that name. The period pieces
 * instead read the dates shared through AppState.
 */
#include "litterlists.h"

#include "litterprint.h"

#include "svinje/frame/listparts.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>

#include <memory>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;

} // namespace

// Lays out a litter list seen from one parent; `other` supplies the headers and fields of the
// opposite one. Title, filter and bound values are left to the caller, and `key` must be an SPRAS
// key because it becomes the list's only order here.
void oneAnimalsLitters(ui::ListDeclaration &d, const OtherParent &other, int key)
{
    d.table<SPRAS>();
    d.column(u"LEG."_s, F::LEGLO, u"@n2"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    // The litter form requires DATUM, but a mating or weaning day may be 0; the B in their
    // pictures shows that as blank.
    d.column(u"PRIPUST"_s, F::DATUMP, u"@D5B"_s);
    d.column(other.codeHeader, other.code, u"@s4"_s);
    d.column(other.tattooHeader, other.tattoo, u"@s9"_s);
    d.column(u"RASA"_s, F::ORASA, u"@s20"_s);
    d.column(u"ZIVO"_s, F::ZIVIH, u"@n2"_s);
    d.column(u"MRTVO"_s, F::MRTVIH, u"@n2"_s);
    d.column(u"DATUM Z."_s, F::DATUMZ, u"@D5B"_s);
    d.column(u"OD"_s, F::MTETOD, u"@n_6B"_s).group = u"TETOVIRI MUSKI"_s;
    d.column(u"DO"_s, F::MTETDO, u"@n_6B"_s).group = u"TETOVIRI MUSKI"_s;
    d.column(u"OD"_s, F::ZTETOD, u"@n_6B"_s).group = u"TETOVIRI ZENSKI"_s;
    d.column(u"DO"_s, F::ZTETDO, u"@n_6B"_s).group = u"TETOVIRI ZENSKI"_s;
    // The two counts are as wide as their group's header needs.
    ui::ListColumn &males = d.column(u"M"_s, F::UKM, u"@N2"_s);
    males.group = u"ODABRANO"_s;
    males.width = 6;
    ui::ListColumn &females = d.column(u"Z"_s, F::UKZ, u"@n2"_s);
    females.group = u"ODABRANO"_s;
    females.width = 6;
    d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
    d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
    d.column(u"RED.BR."_s, F::REDBR, u"@n6B"_s);
    d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s10"_s);
    notEditedInPlace(d);
    d.order(u"&1) TETOVIR"_s, key).locatorField = F::DATUM;
    d.headerSorting = true;
}

// `filter` has to mention KOD for `code` to restrict anything, since the code reaches the list
// only under that name. It is copied here, so a later change of the caller's buffer does not alter
// the picker.
ui::ListDeclaration pigPicker(const QString &title, const QString &code, const QString &filter, int key)
{
    ui::ListDeclaration d;
    d.title = title;
    d.table<ASVINJE>();
    using A = ASVINJE::Field;
    d.value(u"KOD"_s, [code] { return code; });
    d.filter = filter;
    d.column(u"TETOVIR"_s, A::TETOVIR, u"@s9"_s);
    d.column(u"ID"_s, A::ID, u"@s18"_s);
    d.column(u"DATUM"_s, A::DATUM, u"@D5"_s);
    d.column(u"HB"_s, A::HB, u"@s10"_s);
    d.column(u"RB"_s, A::RB, u"@s10"_s);
    d.column(u"RASA"_s, A::RASA, u"@s20"_s);
    notEditedInPlace(d);
    d.order(u"&1) TETOVIR"_s, key).locatorField = A::TETOVIR;
    d.headerSorting = true;
    return d;
}

// One end of the litter's tattoos, males and females taken together by tattooSpan. Call it with
// true for OD and with false for DO.
ui::ListColumn tattooSpanColumn(bool first)
{
    ui::ListColumn c;
    c.header = first ? u"OD"_s : u"DO"_s;
    c.group = u"TETOVIRI"_s;
    c.picture = u"@n_6b"_s;
    c.editable = false;
    // Worked out from four fields of the row rather than stored, hence not editable. A value
    // absent from the row counts as 0.
    c.value = [first](const ui::RecordListView &, const data::ViewRow &row) {
        auto at = [&](int f) { return row.values.value(f).toInt(); };
        const TattooSpan t = tattooSpan(at(F::MTETOD), at(F::MTETDO), at(F::ZTETOD), at(F::ZTETDO));
        return QVariant(first ? t.first : t.last);
    };
    return c;
}

// Wraps `declare` so that the text it returns becomes a label above the list, with `name` as the
// label's object name.
ui::ProcedureEntry headedList(const QString &name, DeclareHeaded declare)
{
    return [name, declare = std::move(declare)](const ui::ProcedureCall &call) {
        // Made anew on each call, so two windows of the same procedure never share a heading. Both
        // callbacks hold it: the first writes the text, the second reads it, so the declaration
        // must be filled before the top area is built.
        auto heading = std::make_shared<QString>();
        const auto fill = [heading, declare](ui::ListWindow &w, ui::ListDeclaration &d) { *heading = declare(w, d); };
        return (new DeclaredList(call, fill, [heading, name](ui::ListWindow &w) {
                   auto *label = new QLabel(*heading);
                   label->setObjectName(name);
                   w.topArea()->addWidget(label);
               }))->execute();
    };
}

// Limits a list to the chosen period, both end days included.
void periodRange(ui::ListDeclaration &d, const QString &dateField, const QString &more)
{
    d.prepare(u"OdrediPeriod"_s, {});
    // Read through AppState whenever the value is asked for, not captured, so a changed period is
    // picked up.
    d.value(u"ODDATUMA"_s, [] { return ui::AppState::instance().period().from; });
    d.value(u"DODATUMA"_s, [] { return ui::AppState::instance().period().to; });
    // With dateField SPR:DATUM and more X this gives (SPR:DATUM >= ODDATUMA AND SPR:DATUM <=
    // DODATUMA AND X). `more` goes in without brackets, so a condition containing OR must bring
    // its own.
    d.filter = u"(%1 >= ODDATUMA AND %1 <= DODATUMA%2)"_s.arg(dateField, more.isEmpty() ? QString() : u" AND "_s + more);
    d.headerSorting = true;
}

void periodHeading(ui::ListWindow &w)
{
    auto *label = new QLabel;
    label->setObjectName(u"period"_s);
    w.topArea()->addWidget(label);
    const auto show = [label] {
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &day = core::Picture::cached(u"@d6."_s);
        label->setText(u"od %1 do %2"_s.arg(day.format(p.from), day.format(p.to)));
    };
    // Rewritten after each reload so the text follows the period the rows were read for. The label
    // is the connection's context, so the connection ends with it.
    QObject::connect(w.list(), &ui::RecordListView::rowsReloaded, label, show);
    // Fills the label at once, without waiting for a reload.
    show();
}

namespace {

// The litters of the sow in the SVINJE buffer; a new litter is hers (the
// litter form primes it from that buffer).
QString sowLitters(ui::ListWindow &w, ui::ListDeclaration &d)
{
    // Stay empty without a session. The lambdas below copy them, so the list keeps to this sow
    // even if the SVINJE buffer moves to another.
    QString owner, sow;
    if (w.session()) {
        owner = w.session()->record<SVINJE>().SH_VLASNIKA.trimmed();
        sow = w.session()->record<SVINJE>().TETOVIR.trimmed();
    }
    d.title = u"PRAŠENJA"_s;
    d.form = u"UpdateSPRAS"_s;
    d.value(u"KRMACAV"_s, [owner] { return owner; });
    d.value(u"KRMACAT"_s, [sow] { return sow; });
    // Owner and tattoo together identify the sow.
    d.filter = u"SPR:SH_VLAM = KRMACAV AND SPR:TETOVIRM = KRMACAT"_s;
    oneAnimalsLitters(d, {u" "_s, F::SH_VLAO, u"NERAST"_s, F::TETOVIRO}, SPRAS::Key::PO_TM);
    d.storeSortOrder = true;
    d.action({.name = u"IspisPrasenja"_s, .text = u"&ISPIS"_s, .procedure = u"IspisPrasenja"_s, .withCurrentRow = true});
    return u"KRMAČA:  %1  %2"_s.arg(owner, sow);
}

} // namespace

void registerLitterLists(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowsePrasenja"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 headedList(u"sow"_s, &sowLitters));
    registry.add(u"IspisPrasenja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisPrasenja"_s); });
    registry.add(u"BrowseNerast"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // Without a session the code is empty.
                     const QString breeder = call.session ? call.session->record<ODGAJIVAC>().SH_VLASNIKA.trimmed() : QString();
                     return ui::ListWindow::run(call, pigPicker(u"IZABERI NERASTA"_s, breeder,
                                                                u"ASV:SH_ODG = KOD AND ASV:POL = 'M'"_s,
                                                                ASVINJE::Key::PO_O_TET));
                 });
}

} // namespace svinje
