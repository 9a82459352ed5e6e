#pragma once
// The windows of a season recording's laboratory exchange, compiled once over
// a program's tables (the same layouts in every program that keeps them,
// read by field name): the pairing of samples (SetUpari, BrowseUpareno,
// UpdateUPARENO, the owner picker KojiVlasnik, the placeholder BezKontrol),
// the period's pairings and their file for the laboratory (PosaljiUpareno,
// txt_za_slanje), the import window and its run (PreuzmiIzKvirna,
// PreuzimanjeIzKvirna) with the refused lines (vidi_nk, Ispis_nk, the
// placeholder IzvozNeuspelih). A program names its types and keys and gives
// its declaration:
//
//   struct Tables {
//       using Pairing = UPARENO; using Owner = VLASNICI; using Place = MESTA; using Animal = Ovce;
//       using Work = HBZAHTEV;
//       static constexpr int ownerByCode = VLASNICI::Key::PO_SHVLASNIKA, ...;
//   };
//   flock::laboratory::registerSeasonWindows<Tables>(registry, declaration);
// The windows live in seasonwindows.cpp, seasonpairingwindows.cpp and
// seasonimportwindows.cpp; only the refused lines' work table is typed here.

#include "common/laboratory/failurewindows.h"
#include "families/flock/laboratory/seasonimport.h"
#include "common/laboratory/sendfile.h"

#include "platform/data/tabledef.h"

#include <functional>

namespace ui {
class ProcedureRegistry;
}

namespace flock::laboratory {

// The window values the program keeps while it runs (the result file's name,
// the options, the date of the pairing and of the retroactive import, the owner).
struct SeasonWindowState
{
    QString resultFile;         // EXP_DAT: the import's file, the send file's name
    bool again = false;         // SVE
    bool retroactive = false;   // AUTOM
    qint32 controlDate = 0;     // DATUMK
    QString owner;              // SH_VLASNIKA
};

// What a program declares of its windows.
struct SeasonWindows
{
    flock::laboratory::SeasonProfile profile;
    common::laboratory::LaboratoryProfile sendProfile;      // the pairings, owners and animals as the send file reads them
    common::laboratory::SendFileRules sendRules;
    common::laboratory::ResultLayout layout;
    QString failureTable;               // the work table's name ("#zzz_kvirngreska")
    QString animalPrompt;               // the form's prompt of the animal's tattoo
    bool sampleNumberTyped = false;     // the form's "Red. br.:" is typed (else shown only)
    QString animalPicker;               // the register's picker called by name
    QString periodDialog;               // the period dialog called by name
    SeasonWindowState *state = nullptr;
    bool failuresShowHelp = true;       // the refused lines' list shows "&Help"
    bool retroactiveShown = false;      // the import's "KVIRN RETROAKTIVO" shows from the start (else on Ctrl+L)
};

struct SeasonImport
{
    data::Result result;
    bool opened = false;      // the result file opened (a failure after it is the run's)
    qint64 booked = 0;
    qint64 failed = 0;
    bool formatRefused = false;
    bool archived = false;
    data::Result archiving;   // the move into the archive, where it was tried
    QString archivedPath;
    QList<common::laboratory::Failure> failures;
};

// Writes the refused lines into the work table (name variable `name`, table `tableName`).
using SeasonFailureFill = data::Result (*)(data::Session &session, data::NameVar name, const QString &tableName,
                                           const QList<common::laboratory::Failure> &failures);

// Reads `path` and books it; the refused lines go into the work table through
// `fill`; a file without a refused line and of more than one data line is
// moved into `archiveFolder`.
SeasonImport importSeasonFile(data::Session &session, const flock::laboratory::SeasonProfile &profile,
                              SeasonFailureFill fill, data::NameVar name, const QString &tableName, const QString &path,
                              const flock::laboratory::SeasonImportOptions &options, const QString &archiveFolder,
                              const std::function<void(const QString &, bool)> &tell = {},
                              const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {},
                              const flock::laboratory::SeasonImportRun::AfterBooked &afterBooked = {});

// The same with the refused lines in the work table `Work`.
template<class Work>
SeasonImport importSeasonFile(data::Session &session, const flock::laboratory::SeasonProfile &profile, data::NameVar name,
                              const QString &tableName, const QString &path, const flock::laboratory::SeasonImportOptions &options,
                              const QString &archiveFolder, const std::function<void(const QString &, bool)> &tell = {},
                              const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {},
                              const flock::laboratory::SeasonImportRun::AfterBooked &afterBooked = {})
{
    return importSeasonFile(session, profile, &common::laboratory::fillFailureTable<Work>, name, tableName, path,
                            options, archiveFolder, tell, progress, afterBooked);
}

// A program's tables of the season windows, their keys, and its declaration.
struct SeasonTables
{
    const data::TableDef *pairing = nullptr, *owner = nullptr, *place = nullptr, *animal = nullptr, *work = nullptr;
    int ownerByCode = -1, ownerByName = -1, ownerByPlace = -1, pairingsByOwner = -1, animalByOwnerAndId = -1;
    data::NameVar workName{-1};
    SeasonFailureFill fillFailures = nullptr;
    SeasonWindows *declared = nullptr;   // the program's declaration, kept once its windows are registered
};

// Registers the windows over `tables` (kept by reference, as long as the
// registry lives); `failureWindows` registers the refused lines' windows
// where they stand among them.
void registerSeasonWindows(ui::ProcedureRegistry &registry, const SeasonTables &tables,
                           const std::function<void()> &failureWindows);

// Registers the windows over the program's tables `T` with its declaration.
template<class T>
void registerSeasonWindows(ui::ProcedureRegistry &registry, const SeasonWindows &declaration)
{
    static SeasonWindows declared;
    static const SeasonTables tables{
        .pairing = &T::Pairing::def(),
        .owner = &T::Owner::def(),
        .place = &T::Place::def(),
        .animal = &T::Animal::def(),
        .work = &T::Work::def(),
        .ownerByCode = T::ownerByCode,
        .ownerByName = T::ownerByName,
        .ownerByPlace = T::ownerByPlace,
        .pairingsByOwner = T::pairingsByOwner,
        .animalByOwnerAndId = T::animalByOwnerAndId,
        .workName = T::workName,
        .fillFailures = &common::laboratory::fillFailureTable<typename T::Work>,
        .declared = &declared,
    };
    declared = declaration;
    registerSeasonWindows(registry, tables, [&registry] {
        common::laboratory::registerFailureWindows<typename T::Work>(registry, T::workByLine,
                                                                     [] { return declared.state->resultFile; },
                                                                     declared.failuresShowHelp);
    });
}

} // namespace flock::laboratory
