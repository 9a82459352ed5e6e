/*
 * Binds one program's season tables, send rules and import functions together and passes them to
 * the laboratory engines. The constructor derives the send profile from the season profile, so
 * m_profile must stay declared before m_sendProfile. Imports and refused lines go through the two
 * functions given at construction, under one shared table name; lactations and sample numbers go
 * straight to the engines with the stored profile. The windows get copies of the profiles but
 * share a single state object owned here.
 */
#include "flockmilkruns.h"

#include "families/flock/laboratory/seasonwindows.h"
#include "families/flock/laboratory/smallruminantprofile.h"

#include "common/frame/workingyear.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace lab = common::laboratory;

// Both programs keep their animals in "Ovce": the season profile names that table.
FlockMilkRuns::FlockMilkRuns(const QString &sendPrefix, FillFailures fill, ImportFile import)
    : m_profile(laboratory::smallRuminantSeasonProfile("Ovce"))
    , m_sendProfile(laboratory::smallRuminantSendProfile(m_profile))
    , m_sendRules(laboratory::smallRuminantSendRules(sendPrefix))
    , m_fill(std::move(fill))
    , m_import(std::move(import))
    , m_state(std::make_unique<laboratory::SeasonWindowState>())
{
}

// Defined here because the header only forward-declares SeasonWindowState, and the unique_ptr
// needs the complete type to delete it.
FlockMilkRuns::~FlockMilkRuns() = default;

lab::ResultLayout FlockMilkRuns::resultLayout()
{
    return laboratory::smallRuminantResultLayout();
}

// The import, the filling and the windows all take the name from here, so they meet on the same
// table.
QString FlockMilkRuns::failureTableName()
{
    return u"#zzz_kvirngreska"_s;
}

data::Result FlockMilkRuns::fillFailureTable(data::Session &session, const QList<lab::Failure> &failures) const
{
    // m_fill must hold a function: calling an empty std::function throws std::bad_function_call.
    // The same holds for m_import.
    return m_fill(session, failureTableName(), failures);
}

laboratory::SeasonImport FlockMilkRuns::importResultFile(data::Session &session, const QString &path,
                                                  const flock::laboratory::SeasonImportOptions &options, const QString &archiveFolder,
                                                  const Tell &tell, const Progress &progress,
                                                  const flock::laboratory::SeasonImportRun::AfterBooked &afterBooked) const
{
    return m_import(session, m_profile, failureTableName(), path, options, archiveFolder, tell, progress, afterBooked);
}

data::Result FlockMilkRuns::computeLactation(data::Session &session, const QString &id, int year, int number,
                                             lactation::SeasonLactation *out, const Tell &tell) const
{
    return flock::laboratory::computeSeasonLactation(session, m_profile, id, year, number, out, tell);
}

std::optional<int> FlockMilkRuns::workingYear(QWidget *parent)
{
    return common::workingYear(parent);
}

QString FlockMilkRuns::sendFilePath(qint32 from, qint32 to) const
{
    // Only the path is composed; no file is opened or created.
    return QDir(core::DataRoot::kvirn()).filePath(lab::sendFileName(m_sendRules.prefix, from, to));
}

int FlockMilkRuns::nextSampleNumber(data::Session &session, const QString &owner, qint32 date) const
{
    return flock::laboratory::nextSeasonSample(session, m_profile.pairings, owner, date);
}

laboratory::SeasonWindows FlockMilkRuns::windows(const QString &animalPrompt) const
{
    laboratory::SeasonWindows w;
    w.profile = m_profile;
    w.sendProfile = m_sendProfile;
    w.sendRules = m_sendRules;
    w.layout = resultLayout();
    w.failureTable = failureTableName();
    w.animalPrompt = animalPrompt;
    w.animalPicker = u"IzaberiOvcuVID"_s;
    w.periodDialog = u"OdDoDatuma"_s;
    // A raw pointer: the runs must outlive the windows made from this value. Each call hands out
    // the same state, so windows declared twice would still share their values.
    w.state = m_state.get();
    return w;
}

} // namespace flock
