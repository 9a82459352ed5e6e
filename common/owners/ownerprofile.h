#pragma once
// What the owners engine knows of a program's owners and their animals: the
// owner table with its role fields, the species flag this program's lists
// filter on, the row colours, whether deactivating an owner culls his live
// animals, and the animal table with the rows that belong to an animal (deleted
// with it; moved with it to a new owner). Each program fills one from its own
// dictionary.

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
struct TableDef;
} // namespace data

namespace common {

struct OwnerProfile
{
    // The program's mark on the farm hand-off files it writes ("Krave", ...).
    QString program;

    // The owner table and its role fields (field indices; -1 where the program keeps none).
    const data::TableDef *owners = nullptr;
    int code = -1;
    int name = -1;
    int place = -1;
    int inactive = -1;          // 1: the owner no longer takes part
    int lastControl = -1;       // day of the last milk control
    int speciesFlag = -1;       // the flag this program's lists filter on (cattle, sheep and goats ...); -1: none
    QList<int> speciesFlags;    // every species flag the owner row keeps

    // Row colours of the owner lists: an inactive owner, and one whose last
    // control is `overdueDays` or more days old (or never recorded).
    quint32 inactiveColour = 0xC0C0C0;   // RGB
    quint32 overdueColour = 0xFF0000;
    int overdueDays = 32;       // 0: no overdue colour

    // The owner's holding in the central registry (0: none), and the colour of
    // an active owner without one while the registry was reachable at start
    // (-1: the program links no owner to the registry).
    int centralId = -1;
    quint32 unlinkedColour = 0xFF0000;

    // The animal table and its role fields.
    const data::TableDef *animals = nullptr;
    int animalId = -1;
    int animalOwner = -1;
    int animalPlace = -1;
    int status = -1;            // -1: an animal is live while its culling date is 0
    int cullingMethod = -1;
    int cullingDate = -1;
    int staysWithOwner = -1;    // 1: left out of a change of owner
    QString liveStatus;         // the program's status values
    QString culledStatus;

    // Deactivating an owner offers to cull his live animals with this method.
    bool cullsOnDeactivation = true;
    QString cullingReason;

    // Rows of another table that belong to one animal.
    struct AnimalRows
    {
        const data::TableDef *table = nullptr;
        int animal = -1;            // the animal's identifier there
        int owner = -1;             // the owner's code there (-1: none kept)
        int place = -1;             // the owner's place there (-1: none kept)
        enum Move { Never, OnRequest, Always } move = Never;   // on a change of owner
    };
    QList<AnimalRows> animalRows;   // deleted with the animal, in this order

    // Rows of the finances that name an owner (table nullptr: the program
    // keeps none). While any names him, the owner is not deleted: his
    // invoices and postings would stand for no one.
    struct OwnerRows
    {
        const data::TableDef *table = nullptr;
        int owner = -1;             // the owner's code there
    };
    OwnerRows invoices;
    OwnerRows postings;
};

// The rows of `Table` that name an owner by its field SH_VLASNIKA.
template<class Table>
OwnerProfile::OwnerRows ownerRowsOf()
{
    return {&Table::def(), Table::Field::SH_VLASNIKA};
}

} // namespace common
