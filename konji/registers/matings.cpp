/*
 * Lists one stallion's matings and edits a single one of them. The list takes the stallion's chip
 * from the session's KONJI buffer when it is declared and filters on it, and the form copies the
 * chip from the same buffer into a new mating, so that buffer must hold the stallion before either
 * opens. Whether a mating's mare comes from the register or from typed text hangs on one test, a
 * blank CIP_KOBILA, which the columns, the query expressions and the form's visible fields each
 * repeat; a change to it must reach all three.
 */
#include "matings.h"

#include "rudiv_dict/tables/AVLASNICI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIAlias.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// The mating table's field indexes; the form's own members name its fields by
// the typed handles FormOf gives them (F).
using MatingField = PRIPUST::Field;
using J = data::View::Join;

// The list's tables: the mating, the register mare, her owner.
constexpr int Mare = 1;
// Table indexes follow the order of the joins in declare(), with the mating itself as 0. A join
// put before these two would shift both constants.
constexpr int MareOwner = 2;

// A mare's value: the register's when the row names her chip, else the typed one.
ui::ListColumn &mareColumn(ui::ListDeclaration &d, const QString &header, const QString &picture, int registered,
                           int registeredTable, int typed)
{
    ui::ListColumn c;
    c.header = header;
    c.picture = picture;
    c.editable = false;
    // The choice goes by the mating's own chip, not by whether the join found a horse. A chip
    // without a register row therefore still reads the joined table, and the typed values stay
    // unused.
    c.value = [registered, registeredTable, typed](const ui::RecordListView &list, const data::ViewRow &row) {
        const bool inRegister = !list.view().value(row, 0, MatingField::CIP_KOBILA).toString().trimmed().isEmpty();
        return inRegister ? list.view().value(row, registeredTable, registered) : list.view().value(row, 0, typed);
    };
    d.columns.append(c);
    // The reference holds only until the next column is appended, so callers set width or
    // alignment on it in the same statement.
    return d.columns.last();
}

} // namespace

QString newRowKey(core::Clock &clock)
{
    // For day 80000, clock value 4512345 and random number 7 the key is "80000" + "4512345" +
    // "007", 15 characters. The zero filling keeps each part at its place; the random part
    // separates keys made at the same clock value of one day.
    return u"%1%2%3"_s.arg(clock.today(), 5, 10, QLatin1Char('0'))
        .arg(clock.clockNow(), 7, 10, QLatin1Char('0'))
        .arg(clock.random(1, 999), 3, 10, QLatin1Char('0'));
}

void BrowsePripusti::declare(ui::ListDeclaration &d)
{
    d.title = u"PRIPUSTI"_s;
    d.table<PRIPUST>();
    d.form = u"UpdatePRIPUST"_s;
    d.headerSorting = true;
    // Outer joins, because a mating with a typed mare has no register row and must still be
    // listed. The owner hangs on the mare (parent index Mare), not on the mating.
    d.join(KONJIAlias::def(), J::LeftOuter, {{MatingField::CIP_KOBILA, KONJIAlias::Field::MIKROCIP}});
    d.join(AVLASNICI::def(), J::LeftOuter, {{KONJIAlias::Field::SH_VLASNIKA, AVLASNICI::Field::SH_VLASNIKA}}, Mare);
    m_stallion = session()->record<KONJI>().MIKROCIP;
    // The chip is copied into the function, so the filter stays on this stallion even if the KONJI
    // buffer moves to another horse while the list is open.
    d.value(u"PASTUV"_s, [chip = m_stallion] { return chip; });
    d.filter = u"PRI:MIKROCIP = PASTUV"_s;

    d.column(u"DATUM"_s, MatingField::DATUM_P, u"@d6"_s).alignment = Qt::AlignRight | Qt::AlignVCenter;
    mareColumn(d, u"MIKROCIP PLOTKINJE"_s, u"@s20"_s, KONJIAlias::Field::MIKROCIP, Mare, MatingField::CIP_KOBILA1);
    mareColumn(d, u"IME PLOTKINJE"_s, u"@s100"_s, KONJIAlias::Field::IME_GRLA, Mare, MatingField::IME_KOBILA1).width = 30;
    mareColumn(d, u"DATUM R."_s, u"@d6b"_s, KONJIAlias::Field::DATUM, Mare, MatingField::DATUMR_KOB1).alignment =
        Qt::AlignCenter;
    mareColumn(d, u"VLASNIK"_s, u"@s50"_s, AVLASNICI::Field::IME, MareOwner, MatingField::VLA_KOB1).width = 30;
    // Reaches only columns already added, so it stays after the last of them. mareColumn() marks
    // its own; the date column relies on this loop.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) DATUM"_s, PRIPUST::Key::PO_CIP_DATUM).locatorField = MatingField::DATUM_P;
    d.queryFromColumns(u"BrowsePripusti"_s);
    // The query asks the mare as the columns show her: the register's values
    // while the row names her chip, else the typed ones. Each side is cut
    // from the start its flag gives, 1 for the side the row uses and 0 (a
    // blank text) for the other: "chip in chip" holds only for a chip, "chip|
    // in |" only for none. Kept this short, a query's "Contains" over them
    // still fits what the database's parser takes.
    const QString inRegister = u"INSTRING(PRI:CIP_KOBILA, PRI:CIP_KOBILA)"_s;
    const QString typedMare = u"INSTRING(PRI:CIP_KOBILA & '|', '|')"_s;
    const auto either = [&](const char *registered, const char *typed, int width) {
        // The first arg() fills %1 to %4 together and the second puts the width into the remaining
        // %5. For the owner of a mare with a chip the flags are 1 and 0: 50 characters of AVL:IME
        // joined to a blank text.
        return u"SUB(%1, %3, %5) & SUB(%2, %4, %5)"_s.arg(QLatin1String(registered), QLatin1String(typed), inRegister,
                                                          typedMare)
            .arg(width);
    };
    // The chip side needs no flag: when it is blank it adds nothing by itself. Only the typed chip
    // must be held back while the row names a register mare.
    d.expression(u"kobila_cip"_s, u"PRI:CIP_KOBILA & SUB(PRI:CIP_KOBILA1, %1, 20)"_s.arg(typedMare));
    d.expression(u"kobila_ime"_s, either("KON1:IME_GRLA", "PRI:IME_KOBILA1", 100));
    // For a date the flags serve as factors, which keeps the result a number that the date picture
    // can show. With a chip and a register date of 70000 it is 1 * 70000 + 0 * the typed date =
    // 70000.
    d.expression(u"kobila_datum"_s, u"%1 * KON1:DATUM + %2 * PRI:DATUMR_KOB1"_s.arg(inRegister, typedMare));
    d.expression(u"kobila_vlasnik"_s, either("AVL:IME", "PRI:VLA_KOB1", 50));
    // The titles repeat the headings of the mareColumn() columns, so the user finds the query
    // field under the name seen in the list.
    for (const auto &[title, name, picture] :
         {std::tuple{"MIKROCIP PLOTKINJE", "kobila_cip", "@s20"}, std::tuple{"IME PLOTKINJE", "kobila_ime", "@s100"},
          std::tuple{"DATUM R.", "kobila_datum", "@d6b"}, std::tuple{"VLASNIK", "kobila_vlasnik", "@s50"}})
        d.queryFields.append({QString::fromUtf8(title), QString::fromLatin1(name), QString::fromLatin1(picture)});

    // The procedure names must match those registered in registerRegisterProcedures(). The
    // certificate is printed for one mating, hence the current row goes along.
    for (const auto &[name, text, procedure] : {std::tuple{"print", "&ISPIS", "IspisPripusta"},
                                                std::tuple{"certificate", "&PRIPUSNICA", "IspisPripusnice"}}) {
        ui::ListAction a;
        a.name = QString::fromLatin1(name);
        a.text = QString::fromLatin1(text);
        a.procedure = QString::fromLatin1(procedure);
        a.withCurrentRow = true;
        d.action(a);
    }
}

void showHorseAbove(ui::ListWindow &list, const KONJI &horse, const QString &role)
{
    auto *top = new QHBoxLayout;
    for (const auto &[name, text] : {std::pair{u"Chip"_s, horse.MIKROCIP.trimmed()}, std::pair{u"Name"_s, horse.IME_GRLA.trimmed()}}) {
        auto *label = new QLabel(text);
        label->setObjectName(role + name);
        top->addWidget(label);
    }
    top->addStretch();
    // Neither the layout nor its labels have a parent until this call, which hands them to the
    // window. Index 0 puts them above whatever the top area already holds.
    list.topArea()->insertLayout(0, top);
}

int BrowsePripusti::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    showHorseAbove(*this, session()->record<KONJI>(), u"stallion"_s);
    return 0;
}

// ---- UpdatePRIPUST ----

namespace {

// The typed mare's fields, shown only while the row names no register mare.
const int typedMare[] = {MatingField::CIP_KOBILA1, MatingField::IME_KOBILA1, MatingField::DATUMR_KOB1,
                         MatingField::RASA_KOB1, MatingField::VLA_KOB1, MatingField::MESTO_KOB1};

} // namespace

void UpdatePRIPUST::declare()
{
    setTable(u"Form PRIPUST"_s);
    addTab(u"&1) General"_s);
    date(u"DATUM:"_s, F::DATUM_P, u"@d6"_s);
    entry(u"MIKROCIP:"_s, F::CIP_KOBILA, u"@s20"_s)
        .lookup(ui::fieldOf<KONJIAlias>(KONJIAlias::Field::MIKROCIP), KONJIAlias::Key::PK_MIKROCIP, u"IzaberiKobilu"_s)
        .onAccepted([this](ui::FormField &) {
            // Done on acceptance, so the typed fields follow a changed chip at once and not only
            // at the next refresh.
            showMareFields();
            return true;
        });
    auto *caption = new QLabel(u"PODACI ZA PLOTKINJU KOJA NIJE U BAZI"_s);
    caption->setObjectName(u"typedMare"_s);
    addControl(caption);
    entry(u"MIKROCIP:"_s, F::CIP_KOBILA1, u"@s20"_s);
    entry(u"IME:"_s, F::IME_KOBILA1, u"@s100"_s);
    date(u"DATUM R.:"_s, F::DATUMR_KOB1, u"@d6b"_s);
    entry(u"RASA:"_s, F::RASA_KOB1, u"@s30"_s);
    entry(u"VLASNIK:"_s, F::VLA_KOB1, u"@s50"_s);
    entry(u"MESTO:"_s, F::MESTO_KOB1, u"@s50"_s);
    entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s50"_s);
    date(u"DATUM ROĐENJA:"_s, F::DATUM_R, u"@d6b"_s);
    entry(u"IME PODMLATKA:"_s, F::IME_POD, u"@s100"_s);
    entry(u"MIKROCIP PODMLATKA:"_s, F::CIP_POD, u"@s20"_s);
    entry(u"MASA:"_s, F::MASA, u"@n3"_s);
    optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL:"_s);
}

void UpdatePRIPUST::primeRecord()
{
    // Ties the new mating to the stallion; without his chip the list's filter would not show the
    // saved row.
    record().MIKROCIP = record<KONJI>().MIKROCIP;
}

void UpdatePRIPUST::beforeSave()
{
    // Only a new row draws a key. A changed row keeps its REC_NO, by which it is already stored.
    if (formRequest() == ui::RequestCode::Insert)
        record().REC_NO = newRowKey(core::Clock::current());
}

int UpdatePRIPUST::startup()
{
    if (const int level = FormOf::startup(); level != 0)
        return level;
    showMareFields();
    return 0;
}

void UpdatePRIPUST::onRefresh()
{
    showMareFields();
}

void UpdatePRIPUST::showMareFields()
{
    // Blanks count as no chip, as in mareColumn(). Hiding changes the display only: values typed
    // earlier stay in the record, and they show again when the chip is cleared.
    const bool typed = record().CIP_KOBILA.trimmed().isEmpty();
    for (int f : typedMare)
        if (ui::FormField *field = FormWindow::field(f))
            field->setVisible(typed);
}

} // namespace rudiv
