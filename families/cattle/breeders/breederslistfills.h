#pragma once
// What the cattle programs' lists of breeders (SpisakOdgajivaca) keep alike
// over the breeders engine: the head of the list (its title, its view over
// the work list QSpisak, the tab by owner code and the owner's columns), the
// buttons declared as a table, the rows and totals from the minimum asked, and
// the head of the totals' line.

#include "common/breeders/breederslist.h"
#include "common/breeders/breedersview.h"

#include "platform/core/picture.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <initializer_list>
#include <span>

namespace cattle {

namespace Internal {
template<class Table> struct ViewRecord;
template<class Record> struct ViewRecord<ui::ViewTable<Record>> { using type = Record; };
} // namespace Internal

// The breeders engine's work table (`QSpisak`: its counts, ways of keeping
// and yields), the animals (`GRLA`) and the owners (`VLASNICI`) over the
// cattle columns, with the culled status "I", the tied keeping "VEZ" and
// "SVE" for every breed. The program adds its breeds, its lactations and the
// columns it leaves 0.
template<class QSpisak, class GRLA, class VLASNICI>
common::breeders::BreedersProfile breedersTables()
{
    using common::breeders::column;
    using Q = typename QSpisak::F;
    using G = typename GRLA::F;
    using V = typename VLASNICI::F;
    common::breeders::BreedersProfile p;
    p.work = {.table = QString::fromLatin1(QSpisak::def().label),
              .serial = column(Q::RBR),
              .owner = column(Q::SH_VLASNIKA),
              .adultWithBook = column(Q::KSAHB),
              .adultWithoutBook = column(Q::KBEZHB),
              .youngWithBook = column(Q::JSAHB),
              .youngWithoutBook = column(Q::JBEZHB),
              .total = column(Q::UKUPNO),
              .loose = column(Q::SLOBODNO),
              .tied = column(Q::VEZANO),
              .allAnimals = column(Q::UKGOVEDA),
              .withRegister = column(Q::SARB),
              .averageYield = column(Q::MPROSEK),
              .yield = column(Q::UKMLEKA),
              .lactations = column(Q::UKLAKTACIJA),
              .fat = column(Q::UKMM),
              .protein = column(Q::UKPROT),
              .fatPercent = column(Q::MMPROC),
              .proteinPercent = column(Q::PROTPROC),
              .breed = QString()};
    p.animals = {.table = QString::fromLatin1(GRLA::def().label),
                 .identifier = column(G::IDG),
                 .owner = column(G::SH_VLASNIKA),
                 .breed = column(G::RASA),
                 .status = column(G::STATUS),
                 .young = column(G::JUNICA),
                 .book = column(G::HB),
                 .registerMark = column(G::RB)};
    p.owners = {.table = QString::fromLatin1(VLASNICI::def().label),
                .code = column(V::SH_VLASNIKA),
                .keeping = column(V::NACINDRZANJA),
                .inactive = column(V::NEAKTIVAN)};
    p.culledStatus = QStringLiteral("I");
    p.tiedHousing = QStringLiteral("VEZ");
    p.allBreeds = QStringLiteral("SVE");
    return p;
}

// The title "SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE", the view
// (`View`, a common::breeders::BreedersView over the program's records), the
// tab "&1) Sifra" by owner code, and the code, name, address and place; the
// view's tables for the program's further columns.
template<class View>
View declareBreedersListHead(ui::ListDeclaration &d)
{
    d.title = QString::fromUtf8("SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE");
    const View view = View::declare(d);
    using Work = typename Internal::ViewRecord<decltype(view.work)>::type;
    using Owners = typename Internal::ViewRecord<decltype(view.owner)>::type;
    using Places = typename Internal::ViewRecord<decltype(view.place)>::type;
    d.order(QStringLiteral("&1) Sifra"), Work::Key::po_shvlasnika, ui::LocatorKind::Step);
    d.column(view.work, QStringLiteral("Sifra"), Work::F::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(view.owner, QStringLiteral("Prezime i ime"), Owners::F::IME, QStringLiteral("@s25"));
    d.column(view.owner, QStringLiteral("Adresa"), Owners::F::ADRESA, QStringLiteral("@s25"));
    d.column(view.place, QStringLiteral("Mesto"), Places::F::NAZIV, QStringLiteral("@s25"));
    return view;
}

// A button of the list, on the current row: with the list's query handed to
// its procedure (`query`) or starting it by name.
struct BreedersButton
{
    const char *name;
    const char *text;   // UTF-8
    const char *procedure;
    bool query = false;
    int menu = 0;       // its place in the pop-up menu
    const char *tooltip = nullptr;
};
void addBreedersButtons(ui::ListDeclaration &d, std::initializer_list<BreedersButton> buttons);

// The list's columns read only; the rows from the least number of animals
// asked (`minimum`, the list's value "BrojGrla") on; the count UKODG and the
// sums of the work table's `fields`, as the totals' line reads them.
void declareBreedersListRows(ui::ListDeclaration &d, std::span<const char *const> fields,
                             std::function<QVariant()> minimum);

// "Ukupno odgajivača: " with the count UKODG, then the sums `fields`, each
// in "@n7", as the totals' line begins.
QStringList breedersTotals(const ui::RecordListView &list, std::span<const char *const> fields);

} // namespace cattle
