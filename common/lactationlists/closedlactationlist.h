#pragma once
// The lists of closed lactations that every milk-recording program shows: a
// period's lactations of one breed and regional office, an animal's and its
// dam's, those of animals outside the database, a review row's, a breeder's,
// a holding's. They share one design and differ in their joins, columns,
// orders, filter, query and buttons, which a member states as data:
//
//     common::lactation::ClosedListMember member;
//     member.orders = {{u"&1) ID"_s, "Po_IDG", "IDG"}, {u"&2) Datum zaključenja"_s, "Po_Datumu", "DATUM"}};
//     member.filter = u"ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma"_s;
//     return ClosedLactationList::run(call, member, [](ClosedLactationList &list, ui::ListDeclaration &d) {
//         d.value(u"oddatuma"_s, [] { ... });
//         d.action({.name = u"milk"_s, .text = u"PROIZVODNJA MLEKA"_s, .procedure = u"LaktacijaZak"_s,
//                   .withCurrentRow = true});
//     });
//
// Tables are named by their dictionary labels and fields by their names, so a
// program with the same columns under other labels declares only the labels.

#include "platform/ui/list/listwindow.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <functional>

class QLabel;

namespace data { struct Dictionary; }

namespace common::lactation {

// The labels of the tables the lists read.
struct ClosedListTables
{
    QByteArray closed = "ZLaktac";
    QByteArray animals = "GRLA";
    QByteArray dams = "Majke";          // the animals table again, as the dam
    QByteArray bulls = "BIKOVI";
    QByteArray owners = "VLASNICI";
    QByteArray assistants = "Asist";
    QByteArray places = "MESTA";
    QByteArray districts = "Trezor";
    QByteArray offices = "Sluzbe";
};

// What the rows are joined with (always left outer, on the joined table's key).
enum class ClosedJoins {
    None,    // the closed lactations alone
    Owner,   // the animal and its present owner
    Full,    // the animal, its sire, its present owner, his assistant and place, the place's district and office
};

struct ClosedListOrder
{
    QString tab;
    QByteArray key;       // a key of the closed-lactations table, by label or name
    QByteArray locator;   // the field the locator works on; empty: the key's first
};

struct ClosedListMember
{
    QString title = QStringLiteral("ZAKLJUČENE LAKTACIJE");
    ClosedJoins joins = ClosedJoins::Full;
    QList<ClosedListOrder> orders;
    QString filter;   // in the filter language; the member's named values are bound by `more`
    // The columns before the yields, by header: "IDG", "TETOVIR_GR", "IME GRLA", "RASA", "BIK", "RB",
    // "POČETAK", "KRAJ", "Dana" (or "DANA").
    QStringList leading = {QStringLiteral("IDG"), QStringLiteral("TETOVIR_GR"), QStringLiteral("IME GRLA"),
                           QStringLiteral("RASA"), QStringLiteral("BIK"), QStringLiteral("RB"),
                           QStringLiteral("POČETAK"), QStringLiteral("KRAJ"), QStringLiteral("Dana")};
    QString ownerHeader = QStringLiteral("Ime");   // the owner's name after the yields; empty: none
    // The animal's and the owner's name from the caller (the same on every row)
    // instead of the joined tables.
    std::function<QString()> callerAnimalName;
    std::function<QString()> callerOwnerName;
    QString kilograms = QStringLiteral("@n7.");    // whole, a dot between thousands
    QString percents = QStringLiteral("@n6`2");    // two decimals after a decimal comma
    QString form;                                  // the closed-lactation form; empty: none
    bool editInPlace = false;
    bool count = false;                            // "Ukupno zaključeno:" counted by the database
    QString queryFamily = QStringLiteral("BrowseZavrseneL");
    bool fullQuery = true;                         // the query's 22 fields over the joins; else the columns
};

// The view's tables a member refers to (-1: not joined).
struct ClosedListJoinIndex
{
    int animal = -1, bull = -1, owner = -1, assistant = -1, place = -1, district = -1, office = -1;
};

// Declares the tables, joins, columns, orders, filter, query and count of `member`.
ClosedListJoinIndex declareClosedList(ui::ListDeclaration &d, const data::Dictionary &dictionary,
                                      const ClosedListMember &member, const ClosedListTables &tables = {});

// The query's fields over the full joins ("RASA", "BIK", ... "IME OCA").
QList<ui::QueryField> closedListQuery();

// A list of the family: the declaration above, then the member's own values,
// actions and form hooks; "Ukupno zaključeno:" under the grid when counted.
class ClosedLactationList : public ui::ListWindow
{
public:
    using More = std::function<void(ClosedLactationList &list, ui::ListDeclaration &d)>;

    ClosedLactationList(const ui::ProcedureCall &call, ClosedListMember member, More more,
                        ClosedListTables tables = {});

    static ui::ResponseCode run(const ui::ProcedureCall &call, const ClosedListMember &member, const More &more,
                                const ClosedListTables &tables = {});

    const ClosedListMember &member() const { return m_member; }
    const ClosedListJoinIndex &joined() const { return m_joined; }
    // The defaults of a new row, set by the member.
    std::function<void(ClosedLactationList &list)> prime;
    // Loads the highlighted row into the record buffers (the joined tables' too).
    bool loadCurrent();

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
    int startup() override;

private:
    ClosedListMember m_member;
    More m_more;
    ClosedListTables m_tables;
    ClosedListJoinIndex m_joined;
    QLabel *m_count = nullptr;
};

} // namespace common::lactation
