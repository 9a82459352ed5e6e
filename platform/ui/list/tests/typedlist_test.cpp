// A list over typed fields: the list's own columns take its table's fields,
// a joined table's columns go through the join's handle, and a field of the
// wrong table is refused by the compiler.

#include "listtest_dict/listtest.h"

#include "platform/ui/list/listdeclaration.h"

#include <gtest/gtest.h>

using namespace listtest;

namespace {

template<class List, class Field>
concept OwnColumn = requires(List list, Field field) { list.column(field); };

template<class List, class Table, class Field>
concept JoinedColumn = requires(List list, Table table, Field field) { list.column(table, field); };

template<class List, class On>
concept JoinsOn = requires(List list, On on) { list.template join<OKRUZI>(data::View::Join::Inner, {on}); };

using Places = ui::ListOf<MESTA>;
using Districts = ui::ViewTable<OKRUZI>;

// The list's own table takes its own fields only.
static_assert(OwnColumn<Places, data::FieldRef<MESTA>>);
static_assert(!OwnColumn<Places, data::FieldRef<OKRUZI>>);
static_assert(!OwnColumn<Places, int>);
// A joined table's handle takes that table's fields only.
static_assert(JoinedColumn<Places, Districts, data::FieldRef<OKRUZI>>);
static_assert(!JoinedColumn<Places, Districts, data::FieldRef<MESTA>>);
static_assert(!JoinedColumn<Places, ui::ViewTable<MESTA>, data::FieldRef<OKRUZI>>);
// A join matches a field of the table it joins from with one of the joined table.
static_assert(JoinsOn<Places, ui::JoinOn<MESTA, OKRUZI>>);
static_assert(!JoinsOn<Places, ui::JoinOn<OKRUZI, OKRUZI>>);
static_assert(!JoinsOn<Places, ui::JoinOn<MESTA, MESTA>>);

// A plain declaration's handles, from table<R>() and join<R>(from, ...), hold the same.
template<class From, class On>
concept JoinsFrom = requires(ui::ListDeclaration list, ui::ViewTable<From> from, On on) {
    list.template join<OKRUZI>(from, data::View::Join::Inner, {on});
};
static_assert(JoinedColumn<ui::ListDeclaration, ui::ViewTable<MESTA>, data::FieldRef<MESTA>>);
static_assert(!JoinedColumn<ui::ListDeclaration, ui::ViewTable<MESTA>, data::FieldRef<OKRUZI>>);
static_assert(!JoinedColumn<ui::ListDeclaration, Districts, data::FieldRef<MESTA>>);
static_assert(JoinsFrom<MESTA, ui::JoinOn<MESTA, OKRUZI>>);
static_assert(!JoinsFrom<OKRUZI, ui::JoinOn<MESTA, OKRUZI>>);

TEST(TypedListTest, HandlesNameTheirTableInTheView)
{
    Places d;
    EXPECT_EQ(d.primary, &MESTA::def());
    const Districts districts = d.join<OKRUZI>(data::View::Join::LeftOuter, {{MESTA::F::OKRUG, OKRUZI::F::SIFRA}});
    ASSERT_EQ(d.joins.size(), 1u);
    EXPECT_EQ(d.joins[0].table, &OKRUZI::def());
    EXPECT_EQ(d.joins[0].from, 0);
    EXPECT_EQ(d.joins[0].on, (QList<QPair<int, int>>{{MESTA::Field::OKRUG, OKRUZI::Field::SIFRA}}));

    d.column(MESTA::F::NAZIV);
    d.column(districts, QStringLiteral("OKRUG"), OKRUZI::F::NAZIV, QStringLiteral("@s20"));
    ASSERT_EQ(d.columns.size(), 2);
    EXPECT_EQ(d.columns[0].table, 0);
    EXPECT_EQ(d.columns[0].field, int(MESTA::Field::NAZIV));
    EXPECT_EQ(d.columns[1].table, districts.index);
    EXPECT_EQ(d.columns[1].field, int(OKRUZI::Field::NAZIV));
    EXPECT_EQ(d.columns[1].header, QStringLiteral("OKRUG"));

    // The same through a plain declaration's handles, a join from a joined table included.
    ui::ListDeclaration plain;
    const ui::ViewTable<OKRUZI> own = plain.table<OKRUZI>();
    const ui::ViewTable<MESTA> places = plain.join<MESTA>(own, data::View::Join::Inner, {{OKRUZI::F::SIFRA, MESTA::F::OKRUG}});
    const ui::ViewTable<OKRUZI> again = plain.join<OKRUZI>(places, data::View::Join::Inner, {{MESTA::F::OKRUG, OKRUZI::F::SIFRA}});
    plain.column(again, OKRUZI::F::NAZIV);
    EXPECT_EQ(plain.primary, &OKRUZI::def());
    EXPECT_EQ(again.index, 2);
    EXPECT_EQ(plain.joins[1].from, places.index);
    EXPECT_EQ(plain.columns[0].table, 2);
}

} // namespace
