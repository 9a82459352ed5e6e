#pragma once
// The e-extract of Goveda's extract prints: when the organisation's row of the
// central organisations (OOOSIFRE.TOV_IZVOD) allows it, the print asks
// whether this is the final version; on "Da" the printed lines go to the
// central EIIZVODKRAVE in one transaction under a mark "yyyy-mm-dd-hhmmss"
// no earlier send of the organisation holds, before the pages are laid out,
// so that every footer carries the mark really sent (or "NEUSPELO SLANJE
// eIZVODA" with nothing sent). A cancel sends nothing.

#include "common/extracts/extractrows.h"

class QWidget;
namespace data { class Session; }

namespace goveda::extracts {

// Whether the organisation may send e-extracts.
bool extractsMayBeSent(data::Session &session);

// The question "Konacna vrezija izvoda..." when the organisation may send; true on "Da"
// in a working year (without one the user is told, and nothing is to be sent).
bool askToSend(data::Session &session, QWidget *parent);

// The organisation as the e-extract names it (the settings' number, name and year).
common::extracts::ExtractOrganisation sendingOrganisation();

// The lines sent with the supplement code (0: an extract, 9: first-calvers), the sex with
// them (and with `parity` the parity of the last calving); the organisation from the
// settings, the mark from the program's clock.
common::extracts::ExtractSendOutcome sendLines(data::Session &session, const QList<common::extracts::ExtractLine> &lines,
                                               int supplement, bool parity = false);

// The message closing the print: `asked` is whether the user chose to send.
QString closingMessage(bool asked, const common::extracts::ExtractSendOutcome &outcome);

} // namespace goveda::extracts
