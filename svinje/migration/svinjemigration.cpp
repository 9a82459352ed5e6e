/*
 * Describes how the old program's files are taken over into the database, and registers the
 * procedure that does it. oldFileMigration() hands the common migration a set of hooks sharing one
 * RunState. The convert hook completes each record and skips pigs that were there before the run,
 * the retry hook changes the row of a pig refused for a duplicate key, and the finish hook writes
 * the list of those still refused. Resetting that state belongs to the layouts hook, so it has to
 * run before the others.
 */
#include "svinjemigration.h"

#include "svinjeoldfiles.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/svinjeschemasteps.h"
#include "svinje_dict/dictionary.h"

#include "common/admin/adminprocedures.h"

#include "platform/core/dataroot.h"
#include "platform/core/serbiantext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>

#include <memory>

namespace svinje {

namespace {

using common::OldDataRow;
using common::OldRecord;

// What one run learns as it goes: the pigs there before it, those refused.
struct RunState
{
    // Tells a table not read yet from one read and found empty; pigsBefore is empty in both cases.
    bool pigsRead = false;
    QSet<QString> pigsBefore;   // identifiers, folded
    QStringList notTakenOver;
};

QString pigKey(const QString &id)
{
    // Cutting trailing blanks lets an identifier padded to its field width match the same one
    // without padding.
    return core::serbianFold(core::rightTrimmed(id));
}

data::Result readPigsBefore(data::Session &session, RunState &state)
{
    data::Statement s(session, QStringLiteral("SELECT ID FROM {SVINJE}"));
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next())
        state.pigsBefore.insert(pigKey(s.value(0).toString()));
    // The loop also ends when a read fails; without this check a partial set would pass for the
    // whole table, and pigs already there would not be skipped.
    if (data::Result r = s.readResult(); !r)
        return r;
    // Set only after a complete read, so a failed one is tried again at the next pig.
    state.pigsRead = true;
    return {};
}

void convertRecord(RunState &state, OldRecord &record)
{
    if (record.isFile("sasist")) {
        QVariant &password = record.value("LOZINKA");
        const QString typed = password.toString();
        // An empty password stays empty instead of becoming the hash of an empty text.
        password = typed.isEmpty() ? QString() : record.hashPassword(typed);
    } else if (record.isFile("SVINJE")) {
        QVariant &id = record.value("ID");
        // A pig without an identifier gets one from two other fields: SH_ODG "12 " and TETOVIR
        // "345 " give "*12-345". It is made before the lookup below, so a repeated run builds the
        // same identifier and finds the pig.
        if (core::rightTrimmed(id.toString()).isEmpty())
            id = QStringLiteral("*%1-%2").arg(core::rightTrimmed(record.value("SH_ODG").toString()),
                                             core::rightTrimmed(record.value("TETOVIR").toString()));
        // Read once, at the first pig. Pigs added later in this run are not in the set, so a
        // duplicate within the old files is not skipped here but goes on to be inserted.
        if (!state.pigsRead) {
            if (data::Result r = readPigsBefore(record.session, state); !r) {
                record.refusal = r.text();
                return;
            }
        }
        record.skip = state.pigsBefore.contains(pigKey(id.toString()));
    }
}

// A pig that shares a key with another: breeder "." first, then owner "." too.
bool retryPig(RunState &state, OldRecord &record, OldDataRow &row, const data::Result &refused, int attempt)
{
    if (!record.isFile("SVINJE"))
        return false;
    // Attempts count from 1: the first refusal changes SH_ODG, the second SH_VLASNIKA, and the
    // third falls through to the list.
    if (refused.code() == data::DuplicateKey && attempt <= 2) {
        row.set(attempt == 1 ? "SH_ODG" : "SH_VLASNIKA", QStringLiteral("."));
        return true;
    }
    // Only a pig the third try refused is listed; another failure leaves it to the summary.
    if (attempt == 3)
        state.notTakenOver << record.value("ID").toString();
    return false;
}

// The names the converting window shows of the old files, where they are
// not the file's own.
QHash<QString, QString> shownNames()
{
    return {{QStringLiteral("sasist"), QStringLiteral("asist")},     {QStringLiteral("SKnjige"), QStringLiteral("Knjige")},
            {QStringLiteral("KZNAL"), QStringLiteral("Kznal")},      {QStringLiteral("SMESTA"), QStringLiteral("MESTA")},
            {QStringLiteral("SMETODE"), QStringLiteral("METODE")},   {QStringLiteral("SPARAMET"), QStringLiteral("PARAMET")},
            {QStringLiteral("sRase"), QStringLiteral("Rase")},       {QStringLiteral("sSLUZBE"), QStringLiteral("SLUZBE")},
            {QStringLiteral("SVLASNICI"), QStringLiteral("Vlasnici")}};
}

// A failure after the files that undoes the whole run: what happened, that
// the database stayed as it was and what to do, then the engine's words.
data::Result notTakenOverBecause(const QString &what, const QString &whatToDo, const data::Result &r)
{
    // The text goes on with a comma, so `what` must be a clause without a full stop, while
    // `whatToDo` is whole sentences.
    return toldFailure(what + QStringLiteral(", pa podaci starog programa nisu preuzeti: baza je ostala kakva je "
                                             "bila. ")
                           + whatToDo,
                       r);
}

// Written whole or not at all; the list of an earlier run stays when this
// one cannot be written.
data::Result listNotTakenOver(const RunState &state)
{
    const QString path = core::DataRoot::resolve(QString::fromLatin1(kNotTakenOverFile));
    // QSaveFile does not create folders; if this fails, the open below fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    for (const QString &id : state.notTakenOver)
        written = written && file.write((id + QLatin1Char('\n')).toUtf8()) >= 0;
    // Only commit() replaces the earlier list; without it the temporary file is discarded. A run
    // that refused no pig commits an empty file, so old entries do not linger.
    if (written && file.commit())
        return {};
    return notTakenOverBecause(
        QStringLiteral("Spisak svinja koje nisu preuzete nije upisan u datoteku \"%1\"").arg(QDir::toNativeSeparators(path)),
        QStringLiteral("Proverite da li se u fasciklu može upisivati, da li na disku ima mesta i da li je datoteka "
                       "otvorena u drugom programu, pa pokrenite preuzimanje ponovo."),
        data::Error(data::AccessDenied, file.errorString()));
}

} // namespace

common::OldFileMigration oldFileMigration()
{
    // The hooks hold the state by shared pointer: it outlives this function, and copies of the
    // migration work on the same one.
    auto state = std::make_shared<RunState>();
    common::OldFileMigration m;
    m.layouts = [state] {
        *state = RunState();   // each run starts afresh
        return oldFileLayouts();
    };
    m.dictionary = &dictionary();
    m.settingsTable = QStringLiteral("Paramet");
    m.settingsValue = QStringLiteral("PODACI");
    m.numberedFiles = {QStringLiteral("SPRAS"), QStringLiteral("StavkeF")};
    m.filledAlways = {QStringLiteral("SVINJE")};
    m.convert = [state](OldRecord &record) { convertRecord(*state, record); };
    m.retry = [state](OldRecord &record, OldDataRow &row, const data::Result &refused, int attempt) {
        return retryPig(*state, record, row, refused, attempt);
    };
    m.finish = [state](data::Session &session) -> data::Result {
        // The list comes last, so a failure here leaves the file of the earlier run untouched.
        if (data::Result r = refreshCommissionOrganisations(session); !r)
            return notTakenOverBecause(
                QStringLiteral("Komisijskim zapisnicima nisu upisane regionalne organizacije njihovih vlasnika"),
                QStringLiteral("Pokušajte ponovo; ako se poruka ponovi, javite se onome ko održava bazu podataka."),
                r);
        return listNotTakenOver(*state);
    };
    m.recordMark = QStringLiteral("ID");
    m.shownNames = shownNames();
    m.folderExample = QStringLiteral("D:\\Dravena\\Svinje");
    return m;
}

void registerMigrationProcedures(ui::ProcedureRegistry &registry)
{
    // Each call builds its own migration, so two calls never share a RunState.
    registry.add(QStringLiteral("PreuzmiStariProgram"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::oldDataMigrationOf(call, oldFileMigration()); },
                 ui::DataUse::Writes);
}

} // namespace svinje
