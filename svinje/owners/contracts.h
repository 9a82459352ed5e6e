#pragma once
// Svinje's contracts: the contract types with their templates (BrowseUgovori /
// UpdateUgovori, the warning from 63,999 characters on, the text stored
// whole), the owner's contract merged from his type's template, and its
// print IspisUgovora over the register's letter queue.

#include "common/letters/templatemerge.h"

#include <QtCore/QByteArray>

namespace data { class Session; }
namespace ui { class ListWindow; class ProcedureRegistry; }

class QWidget;

namespace svinje {

// The 17 "U." markers, letter case kept, also inside words, in one pass: a
// value put in ("U.OOO d.o.o." as an owner's name) is never read again, and
// "U.OOO", last of the list, leaves "U.OOOMESTO" and the others to
// themselves.
common::MatchRule contractRule();

// The contract of the owner in the session's VLASNICI buffer, as RTF: empty
// when his type is missing or holds no template; null, told over `parent`,
// when his type, place or regional organisation cannot be read.
QByteArray ownerContract(data::Session &session, QWidget *parent = nullptr);

// "U&GOVOR": the highlighted owner's contract put on the register's letter
// queue, IspisUgovora started, the queue emptied after it.
void printOwnerContract(ui::ListWindow &list);

void registerContracts(ui::ProcedureRegistry &registry);

} // namespace svinje
