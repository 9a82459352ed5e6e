#pragma once
// The extract of the whole organisation: the list BrowseIzvod of every
// herd-book animal (whoever owns it) with its buttons "IZVOD (za OOO)",
// "MATIČNI LISTOVI" and "IZVOD 300 (za OOO)", and IzvodZaOOO, one extract over
// the herd-book animals in the order of identifiers (with "Sa RB brojem" those
// with a herd-book or register number, owner "999" left out), sent as an
// extract (supplement code 0).

#include "extractprint.h"

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

// The lines of the organisation's extract: the sire as the animal names it, a bull's last natural mating.
QList<common::extracts::ExtractLine> organisationExtractLines(data::Session &session, bool byNumber,
                                                              data::Result *error = nullptr);

// IzvodZaOOO's layout; `signatureDay` 0 leaves the date blank.
ExtractPrintLayout organisationExtractLayout(qint32 signatureDay);

void registerOrganisationExtract(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
