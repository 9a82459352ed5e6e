#pragma once
// The blank commission records the commission takes to the farms: per owner
// the animals that may be presented, with the score and class columns empty
// (or the recorded ones, when chosen), the signatures after each owner, each
// owner on pages of its own numbered from 1. Six members, as data: of the
// place in the MESTA buffer (ZapisnikKraveMS, BlankoZapisnikK,
// BlankoZapisnikJ) and of the owner in the VLASNICI buffer by herd kind
// (BlankoZapisnikKV, BlankoZapisnikJV, BlankoZapisnikKJV), the latter chosen in
// RadnaSmotraV ("Odredi vrstu zapisnika").

#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

struct BlankRecordMember
{
    QString name;              // "BlankoZapisnikK"
    bool ofOwner = false;      // the owner's animals (else the place's)
    int heifers = -1;          // 0 cows, 1 heifers, -1 both
    QString mark;              // "K", "J" or none, at the top right
    QString thirdCaption;      // under the third stamp
};
const QList<BlankRecordMember> &blankRecordMembers();

// What RadnaSmotraV chose for the owner members, kept for the program: the
// recorded scores printed, and the herd kind ("Tovne", "Autohtone",
// "Dojilje"; "Sve" or empty: every kind). The breed is the program's period
// breed (empty: every breed).
struct BlankRecordChoice
{
    bool scores = false;
    QString kind;
};
BlankRecordChoice &blankRecordChoice();

// The age on the show day: whole years of 365 days and the rest in months of 31 days.
struct BlankAge
{
    int years = 0;
    int months = 0;
};
BlankAge blankAge(qint32 birth, qint32 day);

std::unique_ptr<report::ViewReport> blankRecord(data::Session &session, const BlankRecordMember &member);

void registerBlankRecords(ui::ProcedureRegistry &registry);

} // namespace goveda
