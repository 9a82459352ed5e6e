#include "svinjemigration.h"

#include "svinjeoldfiles.h"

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
    bool pigsRead = false;
    QSet<QString> pigsBefore;   // identifiers, folded
    QStringList notTakenOver;
};

QString pigKey(const QString &id)
{
    return core::serbianFold(core::rightTrimmed(id));
}

data::Result readPigsBefore(data::Session &session, RunState &state)
{
    data::Statement s(session, QStringLiteral("SELECT ID FROM {SVINJE}"));
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next())
        state.pigsBefore.insert(pigKey(s.value(0).toString()));
    if (data::Result r = s.readResult(); !r)
        return r;
    state.pigsRead = true;
    return {};
}

void convertRecord(RunState &state, OldRecord &record)
{
    if (record.isFile("sasist")) {
        QVariant &password = record.value("LOZINKA");
        const QString typed = password.toString();
        password = typed.isEmpty() ? QString() : record.hashPassword(typed);
    } else if (record.isFile("SVINJE")) {
        QVariant &id = record.value("ID");
        if (core::rightTrimmed(id.toString()).isEmpty())
            id = QStringLiteral("*%1-%2").arg(core::rightTrimmed(record.value("SH_ODG").toString()),
                                             core::rightTrimmed(record.value("TETOVIR").toString()));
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
    if (refused.code() == data::DuplicateKey && attempt <= 2) {
        row.set(attempt == 1 ? "SH_ODG" : "SH_VLASNIKA", QStringLiteral("."));
        return true;
    }
    // Only a pig the third try refused is listed; another failure leaves it to the summary.
    if (attempt == 3)
        state.notTakenOver << record.value("ID").toString();
    return false;
}

data::Result listNotTakenOver(const RunState &state)
{
    const QString path = core::DataRoot::resolve(QString::fromLatin1(kNotTakenOverFile));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return data::Error(data::TableMissing, file.errorString());
    for (const QString &id : state.notTakenOver)
        file.write((id + QLatin1Char('\n')).toUtf8());
    if (!file.commit())
        return data::Error(data::TableMissing, file.errorString());
    return {};
}

} // namespace

common::OldFileMigration oldFileMigration()
{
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
        if (data::Result r = schemaSteps().refresh(session); !r)
            return r;
        return listNotTakenOver(*state);
    };
    m.recordMark = QStringLiteral("ID");
    m.folderExample = QStringLiteral("D:\\Dravena\\Svinje");
    return m;
}

void registerMigrationProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("PreuzmiStariProgram"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::oldDataMigrationOf(call, oldFileMigration()); },
                 ui::DataUse::Writes);
}

} // namespace svinje
