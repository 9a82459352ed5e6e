#pragma once
// The tattoo and identifier changes of a flock register, over the animal in
// the caller's buffer of the animal table:
// - PromenaTetovira: the whole register to choose from (flockchoice.h) with
//   the buttons "PROMENA TETOVIRA" and "PROMENA ID BROJA";
// - MenjajTetovir, "PROMENA TETOVIRA": the new tattoo asked for ("Da|Ne"),
//   then changeTattoo() (tattoochange.h) under a progress window; the buffer
//   takes the new tattoo;
// - MenjajID, "PROMENA ID BROJA": the new identifier asked for, then
//   common/registry's identifier change over the program's catalogue, the
//   re-tag row (old and new identifier, day, time, user, workstation and the
//   animal's owner) written in its transaction; a failure named by its step
//   ("Transaction Error - ... #nn ..."); the buffer takes the new identifier;
// - the re-tag log and its repeat (retaglog.h), and where the program keeps
//   it, the log's print.
// An old or new value left blank is refused with "Ne mogu se remarkirati
// neobelezena grla!". A program declares its words, its identifier
// catalogue, its log and how it takes a new identifier shorter than twelve
// characters.

#include "retaglog.h"

#include "common/registry/animalprofile.h"

#include <QtCore/QString>

namespace ui {
class ProcedureRegistry;
}

namespace flock {

struct FlockProfile;

// The shortest new identifier the change takes without a beep.
constexpr int kShortestNewFlockId = 12;

struct FlockRetagging
{
    const FlockProfile *flock = nullptr;
    // The log the change writes its row into; its identifier profile is the
    // change's catalogue.
    FlockRetagLog log;
    QString choiceTitle;            // PromenaTetovira's
    QString idQuestionCaption;      // the caption of "Promeni ID broj ... u ...?"
    // A new identifier shorter than kShortestNewFlockId beeps and takes the
    // focus back before the question, and the window stays open; else the
    // beep comes after the question and the change still runs.
    bool shortIdRefused = true;
    bool logPrint = false;          // the log's print is registered too
    // The tattoo change's "PRENOS U TOKU ..." shows the two transfer pictures,
    // the owner's name and the rows changed; else it is a plain progress window.
    bool tattooProgressShowsOwner = false;
};

// The procedures above by their names. `retagging` is kept by reference: it
// lives as long as the registry.
void registerFlockRetagging(ui::ProcedureRegistry &registry, const FlockRetagging &retagging);

// What a changed identifier does to the animal's own birth rows already
// numbered in the register: they follow it, or keep the old one.
enum class NumberedBirthId { Follows, Kept };

// The identifier change's catalogue over the small ruminants' shared layout,
// from the flock's own animal profile: in the births the dam (step 1), the
// animal itself (101; a repeat moves only the rows of no register number,
// and with NumberedBirthId::Kept the change too) and the sire (2); the
// fourteen ancestors of the animals (3 to 16); the mating plans (17 to 19);
// the commission lines (20 to 22). The dam references are left to the
// catalogue; the re-tag row goes into `Log`, its failure named 23. A program
// appends the tables it keeps besides.
template<class Animals, class Births, class Plans, class Mates, class Commission, class Log>
common::AnimalProfile sharedFlockIdProfile(const common::AnimalProfile &flock, NumberedBirthId numberedBirth)
{
    using SF = typename Animals::Field;
    using BF = typename Births::Field;
    using LF = typename Log::Field;
    common::AnimalProfile p = flock;
    p.dam = -1;
    p.formerDam = -1;
    p.retags = &Log::def();
    p.retagOld = LF::STARI_ID;
    p.retagNew = LF::NOVI_ID;
    p.retagDate = LF::DATUM;
    const data::TableDef *births = &Births::def();
    common::AnimalProfile::RenamedColumn own{births, BF::ACS, 101, BF::BROJ_REGISTRA};
    own.narrowedOnRename = numberedBirth == NumberedBirthId::Kept;
    p.renamedColumns = {{births, BF::IDM, 1}, own, {births, BF::IDO, 2}};
    const int ancestors[] = {SF::O_ID,   SF::M_ID,   SF::OO_ID,  SF::OM_ID,  SF::MO_ID,  SF::MM_ID,  SF::OOO_ID,
                             SF::OOM_ID, SF::OMO_ID, SF::OMM_ID, SF::MOO_ID, SF::MOM_ID, SF::MMO_ID, SF::MMM_ID};
    int step = 3;
    for (const int field : ancestors)
        p.renamedColumns.push_back({&Animals::def(), field, step++});
    p.renamedColumns.insert(p.renamedColumns.end(), {{&Plans::def(), Plans::Field::ID, 17},
                                                     {&Mates::def(), Mates::Field::ID, 18},
                                                     {&Mates::def(), Mates::Field::ID_OVCE, 19},
                                                     {&Commission::def(), Commission::Field::ID, 20},
                                                     {&Commission::def(), Commission::Field::ID_O, 21},
                                                     {&Commission::def(), Commission::Field::ID_M, 22}});
    p.retagStep = 23;
    return p;
}

} // namespace flock
