#pragma once
// The lists of closed lactations that every milk-recording program shows: a
// period's lactations of one breed and regional office, an animal's and its
// dam's, those of animals outside the database, a review row's, a breeder's,
// a holding's. They share one design and differ in their joins, columns,
// orders, filter, query and buttons, which a member states as data (a
// period's list over the small test flock's closed lactations):
//
//     common::lactation::ClosedListMember member;
//     member.orders = {{u"&1) ACS"_s, "PO_ACS", "ACS"}, {u"&2) Datum"_s, "PO_ZAKLJUCENJU", "ZAKLJUCENA"}};
//     member.filter = u"MZL:ZAKLJUCENA >= oddatuma AND MZL:ZAKLJUCENA <= dodatuma"_s;
//     return ClosedLactationList::run(call, profile, member, [](ClosedLactationList &list, ui::ListDeclaration &d) {
//         d.value(u"oddatuma"_s, [] { ... });
//         d.action({.name = u"milk"_s, .text = u"PROIZVODNJA MLEKA"_s, .procedure = u"LaktacijaZak"_s,
//                   .withCurrentRow = true});
//     });
//
// Tables, keys and columns are named only by the program's ClosedListProfile
// (dictionary labels and field names), which each program fills from its
// dictionary.

#include "common/lactation/lactationstore.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <functional>

class QLabel;

namespace data { struct Dictionary; }

namespace common::lactation {

// A column of the closed lactations before the yields: its header, the
// closed-lactations field it shows and its picture.
struct ClosedListColumn
{
    QString header;
    QByteArray field;
    QString picture;
};

// What the lists and the print read of a program's tables (see README.md).
// Empty where the program keeps none; a join the member asks for needs its roles.
struct ClosedListProfile
{
    ClosedColumns closed;       // the closed lactations (the lactation engine's roles)
    struct Animals
    {
        QByteArray table;
        QByteArray dams;        // the animal table again (an alias), as the dam
        QByteArray identifier;
        QByteArray name;
        QByteArray sire;        // the sire's herd-book number (the sires' key)
        QByteArray dam;         // the dam's identifier
        QByteArray owner;
        // The print's: the animal's (and through `dams` the dam's) tattoo,
        // herd-book number and part and day of birth, and the dam's tattoo,
        // identifier, herd-book number and part as the animal's row keeps them.
        QByteArray tattoo, herdBook, herdBookPart, birth;
        QByteArray keptDamTattoo, keptDamIdentifier, keptDamHerdBook, keptDamPart;
    } animals;
    struct Sires { QByteArray table, herdBook, name, identifier; } sires;
    struct Owners { QByteArray table, code, name, assistant, place; } owners;
    struct Assistants { QByteArray table, code; } assistants;
    struct Places { QByteArray table, code, district, office, name; } places;
    struct Districts { QByteArray table, code; } districts;
    struct Offices { QByteArray table, code, name, manager; } offices;
    // The columns a member may name in `ClosedListMember::leading`, by header,
    // and the header of the animal's name (from the animal table or the caller).
    QList<ClosedListColumn> columns;
    QString animalNameHeader;
    QStringList leading;        // the headers shown where a member names none
    // The query's fields over the full joins, in the filter language.
    QList<ui::QueryField> query;
};

// What the rows are joined with (always left outer, on the joined table's key).
enum class ClosedJoins {
    None,    // the closed lactations alone
    Owner,   // the animal and its present owner
    Full,    // the animal, its sire, its present owner, his assistant and place, the place's district and office
    OwnerPlace,   // the animal, its present owner and his place
};

struct ClosedListOrder
{
    QString tab;
    QByteArray key;       // a key of the closed-lactations table, by label or name
    QByteArray locator;   // the field the locator works on; empty: the key's first
    ui::LocatorKind kind = ui::LocatorKind::Incremental;
};

struct ClosedListMember
{
    QString title = QStringLiteral("ZAKLJUČENE LAKTACIJE");
    ClosedJoins joins = ClosedJoins::Full;
    QList<ClosedListOrder> orders;
    QString filter;   // in the filter language; the member's named values are bound by `more`
    // The columns before the yields, by the headers of the profile's columns
    // and its animal's name header; empty: the profile's `leading`.
    QStringList leading;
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
    QString queryButton = QStringLiteral("UPIT");
    QString countCaption = QStringLiteral("Ukupno zaključeno:");
    bool helpShown = true;                         // the list's "&Help" button
    bool viewShown = true;                         // "&View" beside a form's Insert, Change and Delete
    // A line above the list (the period the rows are of); empty: none.
    std::function<QString()> heading;
    // The yields' columns under `yieldsGroup`; empty: the whole and the
    // standard lactation's ("Litara" ... under "LAKTACIJA" and "STANDARDIZOVANA 305").
    QList<ClosedListColumn> yields;
    QString yieldsGroup;
    // Columns after the yields, before the owner's name, by the profile's headers.
    QStringList trailing;
};

// The view's tables a member refers to (-1: not joined).
struct ClosedListJoinIndex
{
    int animal = -1, bull = -1, owner = -1, assistant = -1, place = -1, district = -1, office = -1;
};

// Declares the tables, joins, columns, orders, filter, query and count of `member`.
ClosedListJoinIndex declareClosedList(ui::ListDeclaration &d, const data::Dictionary &dictionary,
                                      const ClosedListMember &member, const ClosedListProfile &profile);

// A list of the family: the declaration above, then the member's own values,
// actions and form hooks; "Ukupno zaključeno:" under the grid when counted.
class ClosedLactationList : public ui::ListWindow
{
public:
    using More = std::function<void(ClosedLactationList &list, ui::ListDeclaration &d)>;

    ClosedLactationList(const ui::ProcedureCall &call, ClosedListProfile profile, ClosedListMember member,
                        More more);

    static ui::ResponseCode run(const ui::ProcedureCall &call, const ClosedListProfile &profile,
                                const ClosedListMember &member, const More &more);

    const ClosedListMember &member() const { return m_member; }
    const ClosedListJoinIndex &joined() const { return m_joined; }
    // The defaults of a new row, set by the member.
    std::function<void(ClosedLactationList &list)> prime;
    // Loads the highlighted row into the record buffers (the joined tables' too).
    // False with no row, or when it is gone or unread: that is told and the
    // rows are listed again, and the caller acts on nothing.
    bool loadCurrent();

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
    int startup() override;

private:
    ClosedListMember m_member;
    More m_more;
    ClosedListProfile m_tables;
    ClosedListJoinIndex m_joined;
    QLabel *m_count = nullptr;
};

} // namespace common::lactation
