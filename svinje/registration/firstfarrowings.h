#pragma once
// The sows of a regional office (one owner's, when named) whose first litter
// fell in a period and that have neither a herd-book nor a register number:
// the file for the main organisation ("prvopraskinje_roo_<office>.XML", or
// "prvopraskinje_<owner>.XML").

#include "svinje/registers/registerxml.h"

#include <QtCore/QByteArray>
#include <memory>
#include <QtCore/QString>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

struct FirstFarrowingSelection
{
    qint32 from = 0;
    qint32 to = 0;
    int service = 0;    // the office of the sow's owner's place
    QString owner;      // empty: every owner of the office
};

// The program's period, with the office and the owner the dialog
// OdrediPeriodOR keeps for the process.
FirstFarrowingSelection firstFarrowingSelection();
void setFirstFarrowingSelection(int service, const QString &owner);

// The file's bytes; a failed read gives none and the engine's words.
FileBytes firstFarrowingXml(data::Session &session, const FirstFarrowingSelection &selection);

// The file's name; `officeNumber` is the office's number at the main organisation.
QString firstFarrowingXmlPath(const FirstFarrowingSelection &selection, int officeNumber);

// The request for their registration, in Cyrillic, by owner; `query` narrows it.
std::unique_ptr<report::ViewReport> firstFarrowingPrint(data::Session &session, const FirstFarrowingSelection &selection,
                                                        const QString &query);

// OdrediPeriodOR, SpisakPrvopraskinje, IspisPrvopraskinja, Prvopraskinje2XML.
void registerFirstFarrowingProcedures(ui::ProcedureRegistry &registry);
// "SPISAK IZLUČENIH GRLA" of the office's pigs culled from `from` to `to`, in
// the order named ("PO DATUMU", "PO TETOVIRU"), with the list's query.
std::unique_ptr<report::ViewReport> culledPigsPrint(data::Session &session, int service, qint32 from, qint32 to,
                                                    const QString &order, const QString &query);
// "izlucena_grla": the pigs culled from `from` to `to` (status "I"), each with
// its category (boar, sow with a litter, gilt), number, reason and owner.
FileBytes culledPigsXml(data::Session &session, qint32 from, qint32 to);
// SpisakIzlucenihSvinja, IspisIzlucenihSvinja and XMLIzlucenaGrla, the culled pigs of the period dialog's organisation and period.
void registerCulledPigsProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
