/*
 * Declares two browsing lists over the pig table, joined to owner and breeder, and a small process
 * that opens the matings window fitting a pig's sex. Both lists share their joins, register
 * columns, row colours and query fields through the helpers here, so a change in a helper shows in
 * both. The owner's list also recounts litters for its owner, which feeds its sow and gilt totals,
 * and hands its two check boxes to the procedures it starts. Buttons pass on either the
 * highlighted pig through the record buffers or the list's current query. The registration at the
 * end ties each procedure name to its code and session.
 */
#include "piglists.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using PigTableField = SVINJE::Field;
using J = data::View::Join;

// The pig's joins: its owner and its breeder (both owners' rows).
void joinOwners(ui::ListDeclaration &d)
{
    // The order of these three calls fixes the view's table indexes: SVINJE is 0, VLASNICI 1 and
    // ODGAJIVAC 2, as PigView numbers them. Another join must come after them, or the colours and
    // the owner's name would be read from the wrong row.
    d.table<SVINJE>();
    // Left outer, so a pig whose owner or breeder code has no matching row still appears, with the
    // joined columns empty.
    d.join(VLASNICI::def(), J::LeftOuter, {{PigTableField::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.join(ODGAJIVAC::def(), J::LeftOuter, {{PigTableField::SH_ODG, ODGAJIVAC::Field::SH_VLASNIKA}});
}

// The herd-book numbers, the register book, year and number, birth, sex and breed.
void registerColumns(ui::ListDeclaration &d)
{
    d.column(u"HB"_s, PigTableField::HB, u"@s19"_s);
    d.column(u"RB"_s, PigTableField::RB, u"@s19"_s);
    const QString book = u"R E G I S T A R"_s;
    // Columns that carry the same group text stand under one common heading, so the three register
    // columns take it from one variable.
    d.column(u"KNJ."_s, PigTableField::KNJIGA, u"@s5"_s).group = book;
    d.column(u"GOD."_s, PigTableField::GODREG, u"@n04B"_s).group = book;
    d.column(u"BROJ"_s, PigTableField::REGBR, u"@n_6B"_s).group = book;
    d.column(u"DATUM"_s, PigTableField::DATUM, u"@D5"_s);
    d.column(u"POL"_s, PigTableField::POL, u"@s1"_s);
    d.column(u"RASA"_s, PigTableField::RASA, u"@s20"_s);
}

// Installs a callback that runs for a row as it is drawn. It keeps no reference to the declaration
// and gets the list and the row as arguments, so it may outlive this call.
void colourRows(ui::ListDeclaration &d)
{
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        // Reads the pig's own table by its index in the view; the fields need not be columns of
        // the list, as DATUM_I and IZBACI_IZVOD are not.
        auto v = [&](int field) { return list.view().value(row, PigView::Pig, field); };
        ui::RowColours colours;
        colours.text = pigRowRgb(pigRowColour(v(PigTableField::DATUM_I).toInt(), v(PigTableField::IZBACI_IZVOD).toInt(), v(PigTableField::POL).toString()));
        return colours;
    };
}

// The legend of the row colours under the list.
void addLegend(QVBoxLayout *area)
{
    auto *legend = new QHBoxLayout;
    // The default colour has no entry, as such rows look like ordinary text. A new PigRowColour
    // value needs a line here to be explained to the user.
    for (const auto &[text, colour] : {std::pair{"izluceno", PigRowColour::Culled}, std::pair{"nerast", PigRowColour::Boar},
                                       std::pair{"izbaci sa izvoda", PigRowColour::Excluded}}) {
        auto *label = new QLabel(QString::fromUtf8(text));
        // The colour comes from the function that paints the rows, so legend and list cannot drift
        // apart. Culled, for example, gives "color: #808080".
        label->setStyleSheet(u"color: %1"_s.arg(pigRowRgb(colour).name()));
        legend->addWidget(label);
    }
    legend->addStretch();
    // Index 0 puts the legend above whatever the area already holds.
    area->insertLayout(0, legend);
}

// A button on the highlighted pig: its row stands in the record buffers.
ui::ListAction &startOnPig(ui::ListDeclaration &d, const QString &text, const QString &procedure, bool needsRows = true)
{
    // The procedure name doubles as the action's name, by which button() finds it later, as it
    // does for PrenosSvinja. With needsRows false the action would carry no current row either,
    // since one argument sets both.
    return d.action({.name = procedure, .text = text, .procedure = procedure, .needsRows = needsRows,
                     .withCurrentRow = needsRows});
}

// A print of the owner's pigs with the list's query: the pig's owner stands in the owners' buffer.
ui::ListAction &printWithQuery(ui::ListDeclaration &d, const QString &text, const QString &procedure)
{
    // Returns the stored action by reference, so callers can still change it; the owner's list
    // replaces its run handler that way.
    ui::ListAction &a = d.action(common::startWithListQuery(text, procedure));
    a.name = procedure;
    return a;
}

} // namespace

// The order of the tests is the priority. A culled boar that is also left out of the extract comes
// out as Culled, and the same boar with a culling day of 0 as Excluded. Only the exact value 1
// excludes; 0 or 2 falls through to the test of the sex.
PigRowColour pigRowColour(qint32 cullingDay, int excludedFromExtract, const QString &sex)
{
    if (cullingDay != 0)
        return PigRowColour::Culled;
    if (excludedFromExtract == 1)
        return PigRowColour::Excluded;
    if (sex.trimmed() == "M"_L1)
        return PigRowColour::Boar;
    return PigRowColour::Default;
}

QColor pigRowRgb(PigRowColour colour)
{
    // There is no default label, so a compiler that checks enum switches can point out a new
    // colour not handled here.
    switch (colour) {
    case PigRowColour::Culled:
        return QColor(128, 128, 128);
    case PigRowColour::Excluded:
        return QColor(255, 0, 0);
    case PigRowColour::Boar:
        return QColor(0, 128, 0);
    case PigRowColour::Default:
        break;
    }
    return {};
}

// Serves both lists. The prefixes SVI, VLA and ODG need the three tables of joinOwners in the
// view. The owner's list finds some entries by their exact expression, such as "UPPER(SVI:HB)", to
// drop, narrow or move them, so an expression changed here must be changed there too.
QList<ui::QueryField> pigQueryFields()
{
    // Each field compared in capitals, whatever the case typed; the query form
    // compares a number or a date as what it is on every engine.
    return queryFields({
        {"SIFRA VLASNIKA", "UPPER(SVI:SH_VLASNIKA)", "@s4"}, {"SIFRA ODGAJIVACA", "UPPER(SVI:SH_ODG)", "@s4"},
        {"NAZIV VLASNIKA", "UPPER(VLA:IME)", "@s25"},         {"NAZIV ODGAJIVACA", "UPPER(ODG:IME)", "@s25"},
        {"KNJIGA", "UPPER(SVI:KNJIGA)", "@s5"},               {"GODINA REGISTRA", "UPPER(SVI:GODREG)", "@n04"},
        {"RASA", "UPPER(SVI:RASA)", "@s20"},                  {"POL", "UPPER(SVI:POL)", "@s1"},
        {"DATUM RODJENJA", "UPPER(SVI:DATUM)", "@D5"},        {"STATUS", "UPPER(SVI:STATUS)", "@s1"},
        {"DATUM IZLUCENJA", "UPPER(SVI:DATUM_I)", "@d5"},     {"RAZLOG IZL.", "UPPER(SVI:RAZLOG)", "@s19"},
        {"OTAC", "UPPER(SVI:OTAC)", "@s12"},                  {"MAJKA", "UPPER(SVI:MAJKA)", "@s12"},
        {"SI", "UPPER(SVI:SI)", "@n3"},                       {"KLASA", "UPPER(SVI:KLASA)", "@s3"},
        {"BROJ LEGALA", "UPPER(SVI:BROJLEGALA)", "@n3"},      {"DOPUNA IZVODA", "UPPER(SVI:DOPUNAIZVODA)", "@n3"},
        {"IZBACI SA IZVODA (1)", "UPPER(SVI:IZBACI_IZVOD)", "@n3"}, {"ID", "UPPER(SVI:ID)", "@s18"},
        {"TETOVIR", "UPPER(SVI:TETOVIR)", "@s9"},             {"HB", "UPPER(SVI:HB)", "@s19"},
        {"RB", "UPPER(SVI:RB)", "@s19"},                      {"KLJUC", "UPPER(SVI:KLJUC)", "@n-14"},
    });
}

// ---- the register ----

// "SVINJE": every pig of the organisation in four tabs, the legend of its colours below.
void declarePigRegister(ui::ListWindow &, ui::ListDeclaration &d)
{
    d.title = u"SVINJE"_s;
    joinOwners(d);
    d.form = u"UpdateSVINJE"_s;
    d.column(u"ID"_s, PigTableField::ID, u"@s19"_s);
    d.column(u"TETOVIR"_s, PigTableField::TETOVIR, u"@s9"_s);
    d.column(u"MB"_s, PigTableField::MB, u"@s19"_s);
    d.column(u"KLJUC"_s, PigTableField::KLJUC, u"@n-14b"_s);
    d.column(u"SIFRA"_s, PigTableField::SH_VLASNIKA, u"@s4"_s).group = u"VLASNIK"_s;
    // The name comes from the joined owner row, hence the table index at the end; columns without
    // one belong to the pig.
    d.column(u"NAZIV"_s, VLASNICI::Field::IME, u"@s25"_s, PigView::Owner).group = u"VLASNIK"_s;
    d.column(u"ODG"_s, PigTableField::SH_ODG, u"@s4"_s);
    registerColumns(d);
    d.column(u"KLASA"_s, PigTableField::KLASA, u"@s3"_s);
    d.column(u"SI"_s, PigTableField::SI, u"@n3"_s);
    notEditedInPlace(d);

    d.order(u"&1) TETOVIR"_s, SVINJE::Key::PO_TET, ui::LocatorKind::Contains);
    d.order(u"&2) Sifra"_s, SVINJE::Key::PO_V_ID, ui::LocatorKind::Incremental);
    d.order(u"&3) ID"_s, SVINJE::Key::PO_ID, ui::LocatorKind::Contains);
    d.order(u"&4) ODG"_s, SVINJE::Key::PO_O_ID, ui::LocatorKind::Incremental);
    colourRows(d);
    d.query(u"BrowseSvinje"_s, pigQueryFields());

    printWithQuery(d, u"&ISPIS"_s, u"IspisSvinje"_s);
    startOnPig(d, u"PRIPU&ST"_s, u"PripustiGrla"_s);
    startOnPig(d, u"&PRAŠENJA"_s, u"BrowsePrasenja"_s);
    // Stays a button but is left out of the menu, unlike the same action in the owner's list.
    startOnPig(d, u"&MATIČNI LIST"_s, u"MatListSvinje"_s).inMenu = false;
    startOnPig(d, u"&OCENE"_s, u"BrowseOcene"_s);
}

namespace {

// ---- one owner's pigs ----

common::OwnerAnimalsProfile ownerPigsProfile()
{
    // Tells the shared owner window where to find its owner, how to head the list and what to run
    // as its refresh. The owner is read from the session's VLASNICI buffer, so the caller must
    // have the wanted owner's row there.
    common::OwnerAnimalsProfile p;
    p.owner = [](data::Session &s) { return s.record<VLASNICI>().SH_VLASNIKA; };
    p.heading = [](data::Session &s) { return QStringList{s.record<VLASNICI>().SH_VLASNIKA, s.record<VLASNICI>().IME}; };
    p.refresh = &recountLitters;
    p.refreshFailure = u"Podaci o datumu poslednjeg prašenja/pripusta nisu azurirani! #"_s;
    // These names must equal the totals declared in SvinjeVlasnika::declare, for they tie the
    // window's counters to them.
    p.counters = {u"UKKRM"_s, u"UKNAZ"_s, u"UKNER"_s};
    return p;
}

} // namespace

data::Result recountLitters(data::Session &session, const QString &owner)
{
    if (data::Result r = session.access<SVINJE>().open(); !r)
        return r;
    // Both subqueries find a litter by its dam, that is by owner code and tattoo together. A sow
    // with three litters gets BROJLEGALA 3 and the latest of their dates in DATUMPP. A pig with
    // none gets 0 and an empty date, so values left from litters deleted since are cleared as
    // well.
    data::Statement st(session, u"UPDATE {SVINJE} SET "
                                "BROJLEGALA = (SELECT COUNT(*) FROM {SPRAS} p "
                                "WHERE p.SH_VLAM = {SVINJE}.SH_VLASNIKA AND p.TETOVIRM = {SVINJE}.TETOVIR), "
                                "DATUMPP = (SELECT MAX(p.DATUM) FROM {SPRAS} p "
                                "WHERE p.SH_VLAM = {SVINJE}.SH_VLASNIKA AND p.TETOVIRM = {SVINJE}.TETOVIR) "
                                "WHERE SH_VLASNIKA = :owner"_s);
    st.bind(u"owner"_s, owner.trimmed());
    // Runs in a transaction of its own; the error, if there is one, goes back to the caller.
    return st.execInTransaction();
}

SvinjeVlasnika::SvinjeVlasnika(const ui::ProcedureCall &call) : common::OwnerAnimalsWindow(call, ownerPigsProfile()) {}

CommissionSwitches SvinjeVlasnika::switches() const
{
    // The boxes are null until startup() has made them, and a missing box counts as not ticked.
    return {m_allBreeds && m_allBreeds->isChecked(), m_writeGrades && m_writeGrades->isChecked()};
}

void SvinjeVlasnika::declare(ui::ListDeclaration &d)
{
    d.title = u"SVINJE VLASNIKA"_s;
    joinOwners(d);
    d.form = u"UpdateSVINJEV"_s;
    // The owner is copied once, at declaration, so the list stays on this owner even if the
    // VLASNICI buffer moves to another row later.
    d.value(u"VLASNIK"_s, [owner = owner()] { return owner; });
    // Read through the window at each evaluation, unlike the owner, so a change of the box takes
    // effect when the filter is next applied.
    d.value(u"AKTIVNA"_s, [this] { return activeOnly() ? 1 : 0; });
    // VLASNIK and AKTIVNA are the two values declared above. With AKTIVNA 0 the bracket holds for
    // every pig of the owner; with 1 only pigs whose STATUS is not 'I' remain.
    d.filter = u"SVI:SH_VLASNIKA = VLASNIK AND (AKTIVNA = 0 OR SVI:STATUS <> 'I')"_s;

    d.column(u"TETOVIR"_s, PigTableField::TETOVIR, u"@s9"_s);
    d.column(u"INT."_s, PigTableField::INTOZNAKA, u"@s5"_s);
    d.column(u"ID"_s, PigTableField::ID, u"@s19"_s);
    d.column(u"MB"_s, PigTableField::MB, u"@s19"_s);
    d.column(u"KLJUC"_s, PigTableField::KLJUC, u"@n-14b"_s);
    d.column(u"ODG"_s, PigTableField::SH_ODG, u"@s4"_s);
    registerColumns(d);
    d.column(u"KL."_s, PigTableField::KLASA, u"@s3"_s);
    d.column(u"SI"_s, PigTableField::SI, u"@n3"_s);
    d.column(u"B.L."_s, PigTableField::BROJLEGALA, u"@n2b"_s);
    d.column(u"DATUM PP"_s, PigTableField::DATUMPP, u"@d5B"_s);
    notEditedInPlace(d);

    // The locator is pointed at the tattoo explicitly because this key starts with the owner,
    // which is the same for every row of the list.
    d.order(u"&1) TETOVIR"_s, SVINJE::Key::PO_V_TET, ui::LocatorKind::Contains).locatorField = PigTableField::TETOVIR;
    d.order(u"2) ID"_s, SVINJE::Key::PO_V_ID, ui::LocatorKind::Contains).locatorField = PigTableField::ID;
    colourRows(d);
    QList<ui::QueryField> query = pigQueryFields();
    // The owner's list asks neither the identifier nor the registry key, the
    // herd-book numbers ten characters wide and the extract's exclusion last.
    query.removeIf([](const ui::QueryField &q) { return q.field == "UPPER(SVI:ID)"_L1 || q.field == "UPPER(SVI:KLJUC)"_L1; });
    // Changes this list's own copy only; the register keeps the wider picture "@s19".
    for (ui::QueryField &q : query)
        if (q.field == "UPPER(SVI:HB)"_L1 || q.field == "UPPER(SVI:RB)"_L1)
            q.picture = u"@s10"_s;
    const auto excluded = std::find_if(query.begin(), query.end(),
                                       [](const ui::QueryField &q) { return q.field == "UPPER(SVI:IZBACI_IZVOD)"_L1; });
    // Moves the one entry to the end and keeps the others in order: A, X, B, C becomes A, B, C, X.
    // The test before it matters, because excluded + 1 past the end would be invalid.
    if (excluded != query.end())
        std::rotate(excluded, excluded + 1, query.end());
    d.query(u"SvinjeVlasnika"_s, query);

    // The procedures on the highlighted pig; Q: with the list's query; C: "Sve rase" cleared afterwards.
    auto withQuery = [&](const QString &text, const QString &procedure, bool clearsBreeds = false) -> ui::ListAction & {
        ui::ListAction &a = printWithQuery(d, text, procedure);
        // The handler runs long after declare() has returned, so it captures the name and the flag
        // by value and only the window by pointer.
        a.run = [this, procedure, clearsBreeds](ui::ListWindow &, const data::FilterExpression &q) {
            if (readCurrent() == ui::CurrentRead::Told)
                return;
            // The switches are copied into the call before "Sve rase" is cleared below. The
            // started procedure therefore gets the state the user saw, and the tick holds for one
            // run only.
            callProcedure(procedure, {.query = q.text(), .value = switches()});
            if (clearsBreeds && m_allBreeds)
                m_allBreeds->setChecked(false);
            // The procedure may have changed pigs, so the rows are read again.
            list()->refresh();
        };
        return a;
    };
    withQuery(u"&ISPIS"_s, u"IspisSvinje"_s);
    withQuery(u"1."_s, u"KomisijskiKrmace1"_s);
    startOnPig(d, u"P&RIPUST"_s, u"PripustiGrla"_s);
    startOnPig(d, u"&PRAŠENJA"_s, u"BrowsePrasenja"_s);
    startOnPig(d, u"PRAŠENJA"_s, u"BrowsePrasenjaNer"_s).name = u"BrowsePrasenjaNer"_s;
    withQuery(u"SMOTRA (Nazimice)"_s, u"NoviKomisijskiNaz"_s, true);
    withQuery(u"SMOTRA (Krmače)"_s, u"NoviKomisijskiK"_s, true);
    withQuery(u"SMOTRA (Nerastovi)"_s, u"KomisijskiN"_s, true);
    withQuery(u"IZVOZ NAZ."_s, u"expkomnaz"_s).tooltip = u"Izvoz komisijskog zapisnika nazimica"_s;
    withQuery(u"IZVOZ KRM."_s, u"expkomkrm"_s).tooltip = u"Izvoz komisijskog zapisnika krmača"_s;
    withQuery(u"IZVOZ NER."_s, u"expkomner"_s).tooltip = u"Izvoz komisijskog zapisnika nerastova"_s;
    withQuery(u"&1. PRAS."_s, u"IzvodGMEPrvoPras"_s);
    withQuery(u"IZVO&D"_s, u"IzborPeriodaIzvoda"_s);
    withQuery(u"&TABELA 1"_s, u"IspisTabele11"_s);
    startOnPig(d, u"&MATIČNI LIST"_s, u"MatListSvinje"_s);
    startOnPig(d, u"PROIZVODNI KARTON"_s, u"ProizListSvinje"_s);
    startOnPig(d, u"PDF"_s, u"Svinje2PDF"_s).tooltip = u"MATICNI LISTOVI - PDF"_s;
    startOnPig(d, u"EVIDENCIJA PP"_s, u"IspisEvidencijePP"_s);
    // Its button stands hidden until Ctrl+P; the pop-up menu offers it all the same.
    startOnPig(d, u"PRENOS"_s, u"PrenosSvinja"_s);
    startOnPig(d, u"&OCENE"_s, u"BrowseOcene"_s);
    startOnPig(d, u"PROVERA SMOTRE"_s, u"BezSmotre"_s);

    // The three totals, over the whole view each time it refills.
    const struct { const char *name, *caption, *where; } totals[] = {
        {"UKKRM", "Krmača:", "SVI:POL <> 'M' AND SVI:STATUS <> 'I' AND SVI:BROJLEGALA > 0"},
        {"UKNAZ", "Nazimica:", "SVI:POL <> 'M' AND SVI:STATUS <> 'I' AND SVI:BROJLEGALA = 0"},
        {"UKNER", "Nerastova:", "SVI:POL = 'M' AND SVI:STATUS <> 'I'"},
    };
    // Captions go through UTF-8 because of letters such as "č", while names and conditions are
    // plain ASCII. BROJLEGALA parts sows from gilts, so a sow moves from the second total to the
    // first once recountLitters has found her first litter.
    for (const auto &t : totals) {
        ui::ListTotal &total = d.total(QString::fromLatin1(t.name), ui::ListTotal::Count);
        total.caption = QString::fromUtf8(t.caption);
        total.where = QString::fromLatin1(t.where);
    }
    d.showTotals(u"@n6"_s, QString(), false);
}

void SvinjeVlasnika::primeRecord()
{
    // Without this code a new pig would fail the list's own filter and belong to no owner.
    session()->record<SVINJE>().SH_VLASNIKA = owner();
}

void SvinjeVlasnika::showTransfer()
{
    if (QPushButton *transfer = button(u"PrenosSvinja"_s))
        transfer->setVisible(true);
}

int SvinjeVlasnika::startup()
{
    // The base window starts first, since the areas, buttons and boxes used below belong to it; a
    // nonzero level means it did not start and ends here.
    if (const int level = OwnerAnimalsWindow::startup(); level != 0)
        return level;
    if (activeBox())
        activeBox()->setText(u"SAMO AKTIVNA"_s);
    auto *switches = new QHBoxLayout;
    m_allBreeds = new QCheckBox(u"Sve rase"_s);
    m_allBreeds->setObjectName(u"allBreeds"_s);
    m_writeGrades = new QCheckBox(u"Ispis ocena"_s);
    m_writeGrades->setObjectName(u"writeGrades"_s);
    m_writeGrades->setToolTip(u"Upiši u matični list i redni broj na komisijskom zapisniku"_s);
    switches->addWidget(m_allBreeds);
    switches->addWidget(m_writeGrades);
    switches->addStretch();
    topArea()->addLayout(switches);
    addLegend(bottomArea());
    // The three totals always stand under the list, without a switch of their own.
    if (auto *switchBox = widget()->findChild<QCheckBox *>(u"total"_s))
        switchBox->setVisible(false);
    // Only hidden, not removed, so that showTransfer() can find it by the same name.
    if (QPushButton *hidden = button(u"PrenosSvinja"_s))
        hidden->setVisible(false);
    // The window context lets the keys work wherever the focus stands in this window. The shortcut
    // is a child of the widget and goes with it.
    auto *transfer = new QShortcut(QKeySequence(u"Ctrl+P"_s), widget());
    transfer->setContext(Qt::WindowShortcut);
    connect(transfer, &QShortcut::activated, this, &SvinjeVlasnika::showTransfer);
    return 0;
}

// ---- the matings of a pig ----

namespace {

ui::ResponseCode pigMatings(data::Session &session, const ui::ProcedureCall &call)
{
    // The sex comes from the caller's record buffer, which must hold the highlighted pig. Anything
    // but "M", blank included, opens the sows' window.
    const bool boar = session.record<SVINJE>().POL.trimmed() == "M"_L1;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
    return registry.call(boar ? u"BrowsePripustN"_s : u"BrowsePripustK"_s, ui::RequestCode::None, call, call.caller);
}

} // namespace

void registerPigLists(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseSvinje"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 declaredList(&declarePigRegister, [](ui::ListWindow &w) { addLegend(w.bottomArea()); }));
    // Shares the caller's session because the profile reads the owner from its buffer; in a
    // session of its own that buffer would not hold the chosen owner. PripustiGrla shares it for
    // the same reason, with the pig's row.
    registry.add(u"SvinjeVlasnika"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<SvinjeVlasnika>);
    registry.add(u"PripustiGrla"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, onSession(&pigMatings));
}

} // namespace svinje
