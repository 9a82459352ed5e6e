#pragma once
// What the cattle programs' lists of breeders (SpisakOdgajivaca) keep alike
// over the breeders engine: the head of the list (its title, its view over
// the work list QSpisak, the tab by owner code and the owner's columns), the
// buttons declared as a table, and the head of the totals' line.

#include "common/breeders/breedersview.h"

#include "platform/core/picture.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <initializer_list>
#include <span>

namespace common::cattle {

namespace Internal {
template<class Table> struct ViewRecord;
template<class Record> struct ViewRecord<ui::ViewTable<Record>> { using type = Record; };
} // namespace Internal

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

// "Ukupno odgajivača: " with the count UKODG, then the sums `fields`, each
// in "@n7", as the totals' line begins.
QStringList breedersTotals(const ui::RecordListView &list, std::span<const char *const> fields);

} // namespace common::cattle
