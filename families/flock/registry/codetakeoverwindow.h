#pragma once
// The take-over by transfer code where the user types the new owner, the
// breeder and the code: the window, and the run it starts, which asks first
// whether the code moves this organisation's animals to another holding or
// imports another organisation's, takes them over (common::takeOverAnimals,
// one transaction) and tells what it did.
//
// The three values typed are kept for the process: the window opens with
// those entered last.

#include "common/registry/takeover.h"

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>

namespace data {
struct TableDef;
}

namespace flock {

// How the take-over's progress counters count and read (TakeOverCounters).
enum class TakeOverCountersLook { Goats, Sheep };

struct CodeTakeOverWindowDeclaration
{
    const common::TakeOverDeclaration *takeOver = nullptr;
    // The owners' name field, the breeders' buffer (a second buffer on the
    // owners, its code and name fields by the same indices) and the pickers.
    int ownerNameField = -1;
    const data::TableDef *breeders = nullptr;
    QString ownerPicker;
    QString breederPicker;
    // The organisation's number the issuer's digits of a code are compared
    // with (empty: the organisation database's number).
    std::function<int()> organisation;

    // The program's words.
    QString caption;                 // the window's
    QString ownerPrompt;             // the new owner's label (empty: "NOVI VLASNIK:")
    QString moveQuestion, moveCaption;        // the code is this organisation's own (the code follows)
    QString importQuestion, importCaption;    // another organisation's
    QString noneToMove, noneToImport;         // the code names no animals
    QString movedTotal, importedTotal;        // followed by the count and " grla."
    // The button the move's and the import's question preselect ("Da|Ne": 1 "Da").
    int questionDefault = 1;
    // Asked before anything is written for each animal an import finds in the
    // register already: "Da" replaces it with the
    // handed-over row. Empty: present animals are kept without a question.
    QString replaceQuestion, replaceCaption;
    // The closing count of a move: the animals moved, then those under the
    // code the register lacks (else the animals under the code).
    bool movedCountsMoved = false;
    // An owner field the user empties opens its picker, as an unknown code
    // does (false: an empty field is left so).
    bool emptiedOwnerPicks = false;
    // Told when OK finds the owner or the breeder empty and runs nothing
    // (empty: the window closes silently).
    QString ownerMissing;
    // The progress window "PRENOS U TOKU ..." shows the transfer pictures and,
    // besides the animals under the code and those taken over, the rows that
    // came with them (TakeOverCounters); otherwise those two counts only.
    bool showsRowCounters = false;
    TakeOverCountersLook countersLook = TakeOverCountersLook::Goats;
};

// The four counters of the progress window, fed by the take-over's progress:
// the animals under the code and those taken over so far; `rows` the goats
// taken in an import, the births and production rows given the new owner in
// a move; `matings` the births and mating plans an import brings, counted
// afresh when a male's mating plans begin (after his offspring, before the
// next animal's rows).
//
// The goats' look counts the births and plans on across the goats and reads
// "Grla pod kodom: N   Preuzeto: P   Broj: R   Broj spar.: M". The sheep's
// counts the rows of the current sheep only (its lambings, or a ram's
// offspring, each from 0, then a ram's mating plans from 0; the plans'
// periods are not counted) and reads "Broj: R   Grla pod kodom: N
// Preuzeto: P   Broj spar.: M", each number in four digits, the last blank
// when zero.
struct TakeOverCounters
{
    TakeOverCountersLook look = TakeOverCountersLook::Goats;
    bool move = false;
    int underCode = 0;
    int takenOver = 0;
    int rows = 0;
    int matings = 0;

    void animals(int under, int taken);
    // Before an animal's rows: a male's mating plans follow his offspring.
    void animalRows(bool male);
    void tableRows(int table, int count);
    QString text() const;

private:
    void plansBegin();

    int m_told[4] = {0, 0, 0, 0};
    bool m_male = false;
    bool m_plansBegun = false;
};

// The values last typed (one copy for the process).
struct CodeTakeOverEntry
{
    QString owner, breeder, code;
};
CodeTakeOverEntry &codeTakeOverEntry();

// The run over the values last typed: the question, the take-over with its
// progress, the closing message (and what was refused or found present).
ui::ResponseCode runCodeTakeOver(const ui::ProcedureCall &call, const CodeTakeOverWindowDeclaration &declaration);

// The window: "&OK" refuses an empty code ("Obavezan je unos koda.") and stays
// open; with the owner and the breeder given it runs the take-over; it closes
// then, also when an owner was left empty and nothing ran.
ui::ResponseCode runCodeTakeOverWindow(const ui::ProcedureCall &call, const CodeTakeOverWindowDeclaration &declaration);

} // namespace flock
