/*
 * Builds one list window over the horses in two shapes, chosen by m_kind: the whole register, or
 * the horses of the owner standing in the VLASNICI buffer. declare() sets the tables, filter,
 * columns, orders and colours and ends with declareButtons(); startup() then puts the owner's
 * controls above the list. The button rules read the highlighted row through currentSex() and
 * currentShowForm(). In the owner's list, m_active is the state shared by the check box and the
 * filter.
 */
#include "horselist.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using F = KONJI::Field;
using J = data::View::Join;

// The views' tables: the register joins the owner and the breed, an owner's
// list the breed alone.
constexpr int RegisterOwner = 1;
// These numbers follow the order of the d.join() calls in declare(), with the horses at 0.
// Reordering the joins without them would read fields from the wrong table.
constexpr int RegisterBreed = 2;
constexpr int OwnerBreed = 1;

const QColor culledGrey = QColor::fromRgb(128, 128, 128);

// The query-by-example fields, each compared on its upper-cased field.
QList<ui::QueryField> queryFields(HorseList::Kind kind)
{
    // Titles are read as UTF-8 because of letters such as the one in "Ž/I"; field names and
    // pictures are plain Latin-1.
    struct Q { const char *title, *field, *picture; };
    static const Q registerFields[] = {
        {"MIKROCIP", "KON:MIKROCIP", "@s20"},   {"IME_GRLA", "KON:IME_GRLA", "@s100"},
        {"SH_VLASNIKA", "KON:SH_VLASNIKA", "@s5"}, {"MAJKA IME", "KON:MAJKA_IME", "@s100"},
        {"MAJKA CIP", "KON:MAJKA_CIP", "@s20"}, {"OTAC IME", "KON:OTAC_IME", "@s100"},
        {"OTAC CIP", "KON:OTAC_CIP", "@s20"},   {"POL", "KON:POL", "@s1"},
        {"RASA", "KON:RASA", "@s30"},           {"STATUS GRLA (Ž/I)", "KON:STATUS_GRLA", "@s1"},
    };
    // There is no owner field here, since the list's filter already holds it to one owner, and no
    // status field, since the check box governs culled horses.
    static const Q ownerFields[] = {
        {"MIKROCIP", "KON:MIKROCIP", "@s20"},   {"IME_GRLA", "KON:IME_GRLA", "@s100"},
        {"MAJKA CIP", "KON:MAJKA_CIP", "@s20"}, {"MAJKA IME", "KON:MAJKA_IME", "@s100"},
        {"OTAC CIP", "KON:OTAC_CIP", "@s20"},   {"OTAC IME", "KON:OTAC_IME", "@s100"},
        {"HID", "KON:HID", "@s12"},             {"POL", "KON:POL", "@s1"},
        {"RASA", "KON:RASA", "@s30"},
    };
    QList<ui::QueryField> out;
    // Wraps the field name for the comparison: "KON:POL" goes out as "UPPER(KON:POL)".
    auto add = [&out](const Q &q) {
        out.append({QString::fromUtf8(q.title), u"UPPER(%1)"_s.arg(QLatin1String(q.field)), QString::fromLatin1(q.picture)});
    };
    if (kind == HorseList::Kind::Register)
        for (const Q &q : registerFields)
            add(q);
    else
        for (const Q &q : ownerFields)
            add(q);
    return out;
}

} // namespace

// Trimming lets a padded "BM " still match. An empty show form, as currentShowForm() gives without
// a row, falls to the mares' extract.
QString registerExtractOf(const QString &showForm)
{
    return showForm.trimmed() == "BM"_L1 ? u"IspisRegistraMagarica"_s : u"IspisRegistraKobila"_s;
}

HorseList::HorseList(const ui::ProcedureCall &call, Kind kind) : ui::ListWindow(call), m_kind(kind) {}

// Reads the sex from the list's own row, table 0 of the view, and not from the session's KONJI
// buffer. Without a highlighted row the result is empty, which the button rules take as not "M".
QString HorseList::currentSex() const
{
    const ui::ListRow *row = list() ? list()->current() : nullptr;
    return row ? list()->view().value(row->values(), 0, F::POL).toString().trimmed() : QString();
}

// The breed stands at a different table number in each kind, so the number is picked before the
// field is read. Without a row the result is empty.
QString HorseList::currentShowForm() const
{
    const ui::ListRow *row = list() ? list()->current() : nullptr;
    const int breed = m_kind == Kind::Register ? RegisterBreed : OwnerBreed;
    return row ? list()->view().value(row->values(), breed, RASE::Field::IZBORSMOTRE).toString().trimmed() : QString();
}

void HorseList::declare(ui::ListDeclaration &d)
{
    d.title = u"KONJI"_s;
    d.table<KONJI>();
    const bool everyHorse = m_kind == Kind::Register;
    if (everyHorse) {
        // Left outer joins keep a horse in the list even when its owner code or breed matches no
        // row.
        d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        d.join(RASE::def(), J::LeftOuter, {{F::RASA, RASE::Field::RASA}});
        d.form = u"UpdateKONJI"_s;
    } else {
        d.join(RASE::def(), J::LeftOuter, {{F::RASA, RASE::Field::RASA}});
        d.form = u"UpdateKONJIv"_s;
        // The owner is taken from the VLASNICI buffer here, so the buffer must hold the right
        // owner before the list is declared.
        m_owner = session()->record<VLASNICI>().SH_VLASNIKA;
        // The lambda keeps its own copy of the owner code, so a later change of the VLASNICI
        // buffer does not move the list to another owner. AKTIVNA below reads m_active through
        // this instead, so it sees the check box's latest state.
        d.value(u"VLASNIK"_s, [owner = m_owner] { return owner; });
        d.value(u"AKTIVNA"_s, [this] { return m_active ? 1 : 0; });
        // With AKTIVNA at 0 the bracket is true for every row, so culled horses stay; at 1 only
        // rows whose status differs from 'I' pass. The brackets are needed because AND binds
        // tighter than OR: without them a horse of another owner that is not culled would pass
        // too.
        d.filter = u"KON:SH_VLASNIKA = VLASNIK AND (AKTIVNA = 0 OR KON:STATUS_GRLA <> 'I')"_s;
    }
    d.headerSorting = true;

    d.column(u"MIKROCIP"_s, F::MIKROCIP, u"@s20"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s100"_s).width = 30;
    if (everyHorse) {
        d.column(u"KLJUC"_s, F::KLJUC, u"@n-14b"_s);
        d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s5"_s).group = u"V L A S N I K"_s;
        d.column(u"NAZIV"_s, VLASNICI::Field::IME, u"@s25"_s, RegisterOwner).group = u"V L A S N I K"_s;
        d.column(u"DATUM"_s, F::DATUM, u"@d6"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
        d.column(u"REGISTAR"_s, F::BROJ_REGISTRA, u"@s50"_s).width = 12;
        d.column(u"BROJ GME"_s, F::BROJ_GME, u"@s20"_s);
        d.column(u"RASA"_s, F::RASA, u"@s30"_s).width = 16;
    } else {
        d.column(u"DATUM"_s, F::DATUM, u"@d6"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
        d.column(u"BROJ REGISTRA"_s, F::BROJ_REGISTRA, u"@s50"_s).width = 14;
        d.column(u"D"_s, F::DEO, u"@s1"_s);
        d.column(u"BROJ GME"_s, F::BROJ_GME, u"@s20"_s);
        d.column(u"MAJKA CIP"_s, F::MAJKA_CIP, u"@s20"_s);
        d.column(u"OTAC CIP"_s, F::OTAC_CIP, u"@s20"_s);
        d.column(u"RASA"_s, F::RASA, u"@s30"_s).width = 16;
    }
    // Must stay after the last d.column() call, since a column added later would miss this
    // setting.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    if (everyHorse) {
        d.order(u"&1) MIKROCIP"_s, KONJI::Key::PK_MIKROCIP, ui::LocatorKind::Contains);
        d.order(u"&2) IME"_s, KONJI::Key::PO_IMENU, ui::LocatorKind::Contains);
    } else {
        // The owner's orders run on owner keys, so the field that the typed text is looked for in
        // is named outright: the chip here, the name below.
        d.order(u"&1) MIKROCIP"_s, KONJI::Key::PO_VLASNIKU, ui::LocatorKind::Contains).locatorField = F::MIKROCIP;
        d.order(u"&2) IME"_s, KONJI::Key::PO_VLASNIK_IME, ui::LocatorKind::Contains).locatorField = F::IME_GRLA;
    }

    // A culled horse gets grey text and, when selected, a grey background; other rows return the
    // default colours untouched.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours colours;
        if (list.view().value(row, 0, F::STATUS_GRLA).toString().trimmed() == "I"_L1)
            colours.text = colours.selectedBackground = culledGrey;
        return colours;
    };
    d.query(u"BrowseKonji"_s, queryFields(m_kind));
    declareButtons(d);
}

// The buttons that follow the highlighted horse, in the register's order; the
// owner's list adds the show's working list and table 1.
void HorseList::declareButtons(ui::ListDeclaration &d)
{
    // Common base of the buttons that start a procedure with the highlighted row. Text goes
    // through UTF-8 for labels such as "ŽDREBLJENJA".
    auto start = [](const char *name, const char *text, const char *procedure) {
        ui::ListAction a;
        a.name = QString::fromLatin1(name);
        a.text = QString::fromUtf8(text);
        a.procedure = QString::fromLatin1(procedure);
        a.withCurrentRow = true;
        return a;
    };
    // Both rules are evaluated when called, not when declared, and are exact opposites, so a horse
    // shows either the stallion's or the mare's buttons.
    auto stallion = [this] { return currentSex() == "M"_L1; };
    auto mare = [this] { return currentSex() != "M"_L1; };

    // The print is not bound to a report: it leaves the list as it was.
    ui::ListAction &print = d.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        list.list()->refresh();
    });
    print.name = u"print"_s;
    d.action(start("measures", "&TELESNE MERE", "BrowseMere"));
    d.action(start("grades", "&OCENE", "BrowseOcene"));
    d.action(start("sheet", "&MATIČNI LIST", "IspisMLista"));
    // The returned reference is used at once, before the next d.action() call, so nothing relies
    // on it staying valid while more actions are added.
    ui::ListAction &foalings = d.action(start("foalings", "ŽDREBLJENJA", "BrowseZdrebljenja"));
    foalings.visible = mare;
    ui::ListAction &matings = d.action(start("matings", "PRIPUSTI", "BrowsePripusti"));
    matings.visible = stallion;
    ui::ListAction extract = start("extract", "IZVOD IZ REGISTRA", "IspisRegistraKobila");
    if (m_kind == Kind::Owner) {
        // The owner's list chooses the extract at the click: show form "BM" starts
        // IspisRegistraMagarica, "LIP" starts IspisRegistraKobila. The fixed procedure is cleared
        // so that run alone decides; the register's button keeps IspisRegistraKobila for every
        // breed.
        extract.procedure.clear();
        extract.run = [this](ui::ListWindow &, const data::FilterExpression &) {
            (void)list()->loadCurrent();
            callProcedure(registerExtractOf(currentShowForm()));
        };
    }
    extract.visible = mare;
    d.action(extract);
    if (m_kind == Kind::Owner) {
        ui::ListAction &show = d.action(common::startWithListQuery(u"&RADNA SMOTRA"_s, u"IspisRadneSmotre"_s));
        show.name = u"workinglist"_s;
    }
    ui::ListAction &scoring = d.action(start("scoring", "OCENJIVAČKI LIST", "IspisOcenjivackogLista"));
    // Although the action does not need rows, an empty list still hides it: the show form is then
    // empty and not "LIP".
    scoring.needsRows = false;
    scoring.inMenu = false;
    scoring.visible = [this] { return currentShowForm() == "LIP"_L1; };
    ui::ListAction &selection = d.action(start("selection", "&ODABIR", "IzvestajSaOdabira"));
    selection.visible = stallion;
    if (m_kind == Kind::Owner) {
        ui::ListAction &table1 = d.action(u"&TABELA 1"_s, [this](ui::ListWindow &, const data::FilterExpression &) {
            askTable1();
        });
        table1.name = u"table1"_s;
    }
}

void HorseList::askTable1()
{
    // Leaves before the question when the highlighted row could not be used, so neither table is
    // printed.
    if (readCurrent() == ui::CurrentRead::Told)
        return;
    const int choice = ui::MessageBox::show(u"Izaberi ispis tabele 1?"_s, u"TABELA 1"_s, ui::MessageIcon::Exclamation,
                                            u"KONJI|MAGARCI|ODUSTANI"_s, 1, false, window());
    // The buttons count from 1: KONJI gives 1, MAGARCI 2, and ODUSTANI 3, which starts nothing but
    // still reaches the refresh below.
    if (choice == 1)
        callProcedure(u"IspisTabela1K"_s);
    else if (choice == 2)
        callProcedure(u"IspisTabela1M"_s);
    list()->refresh();
}

int HorseList::startup()
{
    // The base class runs first because the code below uses the window it sets up. A level other
    // than 0 goes straight back to the caller and no controls are added.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    if (m_kind == Kind::Owner) {
        auto *top = new QHBoxLayout;
        m_ownerLabel = new QLabel(session()->record<VLASNICI>().IME.trimmed());
        m_ownerLabel->setObjectName(u"owner"_s);
        top->addWidget(m_ownerLabel);
        m_activeBox = new QCheckBox(u"Samo aktivna"_s);
        m_activeBox->setObjectName(u"active"_s);
        // Set before the signal is connected, so the starting state does not set off a refresh.
        m_activeBox->setChecked(m_active);
        top->addWidget(m_activeBox);
        top->addStretch();
        topArea()->insertLayout(0, top);
        connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
            // The order matters: the filter reads m_active during the refresh, and the buttons are
            // updated afterwards because another horse may be highlighted by then. Focus goes back
            // to the table so that the keyboard works on the list again.
            m_active = on;
            list()->refresh();
            updateButtons();
            list()->table()->setFocus();
        });
    }
    return 0;
}

} // namespace rudiv
