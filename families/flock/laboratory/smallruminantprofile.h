#pragma once
// The season recording over the milk-recording layouts the small ruminants'
// dictionaries share: the pairings (UPARENO), the test days (KMLEKO), the
// yearly lactations (KPROIZ), the births (PJAG), the owners (VLASNICI) and the
// factor tables (FMLEKO, FMAST), their roles, messages and limits. A program
// names its animal register's label and the send file's prefix; its windows'
// titles and prompts stay its own.

#include "families/flock/laboratory/seasonimport.h"
#include "common/laboratory/sendfile.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace flock::laboratory {

// The roles over the shared layouts, the animal register labelled `animalTable`
// (keyed on its identifier by "PO_ACS").
flock::laboratory::SeasonProfile smallRuminantSeasonProfile(const QByteArray &animalTable);

// The same tables as the send file reads them ("BARCODE;IDG;MLEKO;KVIRN;DAN;").
common::laboratory::LaboratoryProfile smallRuminantSendProfile(const flock::laboratory::SeasonProfile &season);

// Every pairing of the period in bar-code order, DAN always 0, the file named
// `prefix` and the period.
common::laboratory::SendFileRules smallRuminantSendRules(const QString &prefix);

// The result lines: ten columns at least, the day's milk in the tenth.
common::laboratory::ResultLayout smallRuminantResultLayout();

} // namespace flock::laboratory
