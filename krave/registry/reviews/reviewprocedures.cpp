/*
 * Binds each procedure name to the function that runs it, together with its window kind, session
 * use and, for some, data use. The functions come from reviewwindows.h; nothing is opened or run
 * here beyond the calls to the registry.
 */
#include "reviewprocedures.h"

#include "reviewwindows.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

using ui::ProcedureKind;
using ui::SessionUse;

// The names are lookup strings, so renaming one here without the menu would break that link.
void registerReviewProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("PregledBrojnoStanje"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &reviews::herdCountByOffice);
    registry.add(QStringLiteral("PregledBrojnoStanjeGaz"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &reviews::herdCountByHolding);
    registry.add(QStringLiteral("SpisakIzlucenih"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &reviews::culledList);
    registry.add(QStringLiteral("PregledZdrStanja"), ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &reviews::healthReview);
    registry.add(QStringLiteral("SvePromene"), ProcedureKind::ListWindow, SessionUse::OwnSession, &reviews::allEvents);
    // This entry and the two after it declare that they write data; the list windows above leave
    // that argument at its default. A procedure that starts changing data needs the argument
    // added.
    registry.add(QStringLiteral("KorekcijaMesta"), ProcedureKind::Process, SessionUse::OwnSession,
                 &reviews::placeCorrection, ui::DataUse::Writes);
    registry.add(QStringLiteral("ProveraIncesta"), ProcedureKind::Process, SessionUse::OwnSession,
                 &reviews::kinshipCheck, ui::DataUse::Writes);
    registry.add(QStringLiteral("UvozGrlaizOOO"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &reviews::takeOverWindow, ui::DataUse::Writes);
}

} // namespace krave
