#pragma once
// A pig's owner code and tattoo changed, and the rows that name the pig by
// them carried along: a sow's litters and matings (and, with a new tattoo,
// her selected young animals and the open commission lines of the show
// year); a boar's litters and matings as sire name him by his breeder, so
// they follow a new tattoo or a new breeder, never an owner change alone.
// Each pig is one transaction, the referring rows written before the pig so
// that the relations of the register hold: either the pig and everything
// that refers to it move, or nothing does.
//
// The windows: PrenosSvinja (the highlighted pig of an owner's list to
// another owner), SetPromenaVlasnika (all pigs of an owner),
// SetPromenaTetovira (one pig, a new owner and a new tattoo) and
// UvozSvinjaOOO (the receiving owner and the code for PreuzmiSvinjePoKodu).

#include "platform/data/error.h"

#include <QtCore/QString>

#include <optional>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

struct PigMove
{
    QString oldOwner;
    QString oldTattoo;
    QString newOwner;
    QString newTattoo;          // empty: the tattoo stays
    int showYear = 0;           // the commission lines of this year follow a new tattoo
    QString newBreeder = {};    // empty: the breeder stays (a holding transfer gives the new owner)
};

enum class PigMoveOutcome { Moved, NoSuchPig, Duplicate, Failed };

struct PigMoveResult
{
    PigMoveOutcome outcome = PigMoveOutcome::Failed;
    data::Result error;         // of Failed
    // Failed because the check for another pig with the tattoo could not be read.
    bool checkUnread = false;
};

PigMoveResult movePig(data::Session &session, const PigMove &move);

// The show year whose commission lines follow a move: the working year; 0 (no
// lines follow) for a settings row left empty; none for one that holds no year,
// told over `parent`, and then nothing is to move, lest the lines of the year
// meant keep the old tattoo.
std::optional<int> moveShowYear(QWidget *parent);

// The rows that name a pig, a sow by her owner and a boar by his breeder
// (`breeder`), each with the tattoo, carried to the move's new values (the
// move's texts trimmed). The pig's own row is the caller's to write after
// them, in the same transaction, so that the register's relations let it.
data::Result movePigReferences(data::Session &session, const PigMove &move, bool boar, const QString &breeder);

inline const QString kDuplicateTattoo = QStringLiteral("Duplikat tetovir broja !");

// What the four windows were given last, kept while the program runs: one
// set for all of them, so a window opens with the owners and tattoos any of
// them took (UvozSvinjaOOO's receiving owner is the others' new owner).
struct PigMoveEntries
{
    QString oldOwner, newOwner, oldTattoo, newTattoo;
    QString transferCode;       // UvozSvinjaOOO's code for PreuzmiSvinjePoKodu
};
PigMoveEntries &pigMoveEntries();

void registerPigMoves(ui::ProcedureRegistry &registry);

} // namespace svinje
