#pragma once
// What the registry engines shared by the programs know of a program's animals: its
// animal table and the fields that play each role there, the table that
// records re-tagging, and the central breed table. Each program fills one from
// its own dictionary; an engine reads and writes the animals only through it.

#include <vector>

namespace data {
struct Dictionary;
struct TableDef;
} // namespace data

namespace common {

struct AnimalProfile
{
    const data::Dictionary *dictionary = nullptr;

    // The animal table and its role fields (field indices; -1 where the
    // program keeps none).
    const data::TableDef *animals = nullptr;
    // A second record buffer on the animal table (an alias): the engines read
    // through it, so the animal buffer stays as the caller left it.
    const data::TableDef *animalsAgain = nullptr;
    int identifierKey = -1;     // the unique key on the identifier alone
    int identifier = -1;        // the animal's identifier
    int shortIdentifier = -1;   // the last four characters of the identifier
    int dam = -1;               // the dam's identifier
    int formerDam = -1;         // a second dam reference, moved only where the dam moves
    int sire = -1;
    int birth = -1;             // day of birth
    int status = -1;            // live or culled
    int owner = -1;             // the owner's code
    int place = -1;             // the owner's place
    int registerNumber = -1;    // the register serial number
    int office = -1;            // the regional office serving the owner's place
    int holding = -1;           // the holding identifier
    int cullingWay = -1;        // how the animal left the herd (text)
    int cullingDate = -1;       // day of culling
    int cullingReason = -1;     // code of the culling reason

    // The status values of a living and of a culled animal.
    const char *liveStatus = "";
    const char *culledStatus = "";

    // The re-tag table: old and new identifier and the day of the change.
    const data::TableDef *retags = nullptr;
    int retagOld = -1;
    int retagNew = -1;
    int retagDate = -1;

    // The columns of other tables that follow the animal when its identifier
    // changes (table, field). Empty: every column that a relation of the
    // dictionary links to the identifier, in the organisation's own tables.
    struct RenamedColumn
    {
        const data::TableDef *table = nullptr;
        int field = -1;
        int step = 0;                  // the number a failure names (0: its place in the catalogue, from 1)
        int repeatOnlyWhereZero = -1;  // a field of `table`: a repeated change moves only its rows holding 0
        bool repeated = true;          // false: a repeated change leaves the column (the animal's own row)
        bool narrowedOnRename = false; // `repeatOnlyWhereZero` narrows the rename too
        int onlyWhereBlank = -1;       // a text field of `table`: only its rows where it is blank move
                                       // (a line sent away keeps the identifier it was sent under)
    };
    std::vector<RenamedColumn> renamedColumns;
    // The catalogue names the animal's own identifier column too, and the
    // change is the catalogue's statements in its order and nothing else: no
    // look for a taken identifier first (the key refuses it at its step), no
    // dam or own-row statements of their own.
    bool catalogueHoldsIdentifier = false;
    // The numbers a failed rename names for the dam references, the animal's
    // own row and the re-tag row (0: none).
    int damStep = 0;
    int ownRowStep = 0;
    int retagStep = 0;

    // The central list of breeds the organisation's breeds are linked to.
    const data::TableDef *centralBreeds = nullptr;
};

} // namespace common
