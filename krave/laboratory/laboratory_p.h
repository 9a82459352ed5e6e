#pragma once
// What the laboratory exchange's windows share inside this part: the values
// they keep for the whole program run, and the registration of each group.

#include <QtCore/QHash>
#include <QtCore/QString>

#include "platform/data/error.h"
#include "platform/ui/procedure.h"

#include <memory>
#include <optional>

namespace common { class DateEntry; }

namespace data { class Session; }
namespace report { class ViewReport; }

namespace ui {
class ProcedureRegistry;
class ListDeclaration;
}

namespace krave::Internal {

// The values the laboratory windows keep while the program runs: the import
// window's file and control date, and the pairing's owner, date and milking.
struct LaboratoryState
{
    QString resultFile;         // EXP_DAT
    qint32 controlDate = 0;     // DATUMSMOTRE
    bool again = false;         // SVE
    bool createPairings = false;    // IDEDATUM
    QString owner;              // SH_VLASNIKA
    qint32 pairingDate = 0;     // DATUMK (today at the first opening)
    QString milking;            // JV
    static LaboratoryState &instance();

    // The selection a pairing list took when it opened: its rows and new
    // pairings keep it, whatever another pairing list chooses meanwhile.
    struct Selection
    {
        QString owner;
        qint32 date = 0;
        QString milking;
    };
    QHash<const void *, Selection> lists;   // by the list's session
    Selection selectionOf(const void *session) const
    {
        return lists.value(session, Selection{owner, pairingDate, milking});
    }
};

// What a file of the exchange that was not written tells: the file writer's
// own message where it gave one (the file, the cause, what to do, the
// system's words), else that the file was not made because its rows could not
// be read, what to do (press `button` again) and the engine's words.
QString fileNotWritten(const QString &path, const data::Result &failure, const QString &button);

// The control date of `entry` as it reads (0 for a blank entry where
// `blankTaken`); nothing when it does not read, which is refused over the
// field with what to type, `instead` said after it.
std::optional<qint32> controlDateOf(common::DateEntry *entry, bool blankTaken, const QString &instead);

void registerImportWindows(ui::ProcedureRegistry &registry);
void registerSampleLists(ui::ProcedureRegistry &registry);
void registerPairing(ui::ProcedureRegistry &registry);
void registerPrints(ui::ProcedureRegistry &registry);

// IspisSvihKont over the rows of a list's query (a filter in the list's language).
ui::ResponseCode printAllSamples(const ui::ProcedureCall &call, const QString &query);

// The sample list's columns and query fields (the samples with their owner),
// for a list of samples declared elsewhere.
void declareSampleList(ui::ListDeclaration &d);
// "SPISAK UZORAKA" of one owner's samples of a period (both days included)
// that the list's query lets through, in the order chosen first, behind
// owner, date, short number and bar code.
ui::ResponseCode printOwnerSamples(const ui::ProcedureCall &call, const QString &name, const QString &owner, qint32 from,
                                   qint32 to, const QString &query);

// The views of those prints: "SPISAK UZORAKA" of the samples a list's query
// lets through, or, `withoutResults`, "SPISAK UZORAKA BEZ REZULTATA" of the
// period's samples whose fat is not booked yet, in `order` ("PO_RB", ...);
// and one owner's samples of a period under the print's `name`.
std::unique_ptr<report::ViewReport> samplesPrint(data::Session &session, const QString &order, bool withoutResults,
                                                 qint32 from, qint32 to, const QString &query);
std::unique_ptr<report::ViewReport> ownerSamplesPrint(data::Session &session, const QString &name,
                                                      const QString &owner, qint32 from, qint32 to,
                                                      const QString &query, const QString &order);

} // namespace krave::Internal
