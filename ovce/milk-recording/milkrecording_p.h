#pragma once
// What the milk-recording windows share inside this part: the values they
// keep while the program runs, and the registration of each group.

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace ovce::Internal {

// The process-wide window values of the milk recording.
struct MilkState
{
    QString resultFile;         // EXP_DAT: the import's file, the send file's name
    bool again = false;         // SVE
    bool retroactive = false;   // AUTOM
    qint32 controlDate = 0;     // DATUMK: the pairing's date and the retroactive import's
    QString owner;              // SH_VLASNIKA
    static MilkState &instance();
};

void registerFactorTables(ui::ProcedureRegistry &registry);
void registerImportWindows(ui::ProcedureRegistry &registry);
void registerPairing(ui::ProcedureRegistry &registry);
void registerSendList(ui::ProcedureRegistry &registry);

} // namespace ovce::Internal
