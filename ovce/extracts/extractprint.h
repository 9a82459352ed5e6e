#pragma once
// The extract of one owner line of an order, printed in Cyrillic and, after "Da", sent
// as the e-extract under a new code that goes into the line with its counts; a print
// after "Ne" empties the line's code and counts. IspisIzvodaNalog prints the owner's
// extract, IspisDopunaNalog the sheep marked for the supplement. The prints are the
// small ruminants' of families/flock/extracts/flockextractprint.h over Ovce's tables and words.

#include "families/flock/extracts/flockextractprint.h"

namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

const flock::extracts::FlockExtractTables &flockTables();
const flock::extracts::FlockPrintProfile &printProfile();

// The print of the order (`IZVNAL`) and owner line (`IZVSTAV`) in the session's buffers.
class ExtractPrint : public flock::extracts::FlockExtractPrint
{
public:
    ExtractPrint(data::Session &session, bool supplement, QWidget *parent)
        : FlockExtractPrint(session, printProfile(), supplement, parent)
    {
    }
};

// The extract as sent: IspisIzvodaPoKodu1 the central rows of the owner line's code,
// IspisKopijeIzvodaKod their certified copy, each writing the file of the sheep's
// identifiers; IspisIzvodaPoKoduSvi every owner line of the order under its own code,
// each owner on pages of his own.
using ByCode = flock::extracts::ByCode;

class ByCodePrint : public flock::extracts::FlockByCodePrint
{
public:
    ByCodePrint(data::Session &session, ByCode kind, QWidget *parent) : FlockByCodePrint(session, printProfile(), kind, parent) {}
};

// IzvodOvce and DopunaIzvodaO: the working print of the sheep of the owner in the
// `VLASNICI` buffer, the extract's or those marked for the supplement (their parents and
// last lambings found by tattoo within the owner first); nothing is sent.
class InternalExtractPrint : public flock::extracts::FlockInternalExtractPrint
{
public:
    InternalExtractPrint(data::Session &session, bool supplement, QWidget *parent)
        : FlockInternalExtractPrint(session, printProfile(), supplement, parent)
    {
    }
};

void registerExtractPrints(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
