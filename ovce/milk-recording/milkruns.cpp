#include "milkruns.h"

#include "common/laboratory/seasonwindows.h"
#include "families/flock/laboratory/smallruminantprofile.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/HBZAHTEV.h"
#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace ovce {

namespace lab = common::laboratory;

const lab::SeasonProfile &milkRecordingProfile()
{
    static const lab::SeasonProfile profile = lab::smallRuminantSeasonProfile("Ovce");
    return profile;
}

const lab::LaboratoryProfile &sendFileProfile()
{
    static const lab::LaboratoryProfile profile = lab::smallRuminantSendProfile(milkRecordingProfile());
    return profile;
}

const lab::SendFileRules &sendFileRules()
{
    static const lab::SendFileRules rules = lab::smallRuminantSendRules(u"_oupareno_"_s);
    return rules;
}

lab::ResultLayout resultLayout()
{
    return lab::smallRuminantResultLayout();
}

QString failureTableName()
{
    return u"#zzz_kvirngreska"_s;
}

data::Result fillFailureTable(data::Session &session, const QList<lab::Failure> &failures)
{
    return lab::fillFailureTable<HBZAHTEV>(session, names::HbzahtevName, failureTableName(), failures);
}

common::laboratory::SeasonWindowState &milkWindowState()
{
    static common::laboratory::SeasonWindowState state;
    return state;
}

MilkImport importResultFile(data::Session &session, const QString &path, const lab::SeasonImportOptions &options,
                            const QString &archiveFolder, const std::function<void(const QString &, bool)> &tell,
                            const std::function<bool(qint64, qint64, qint64)> &progress,
                            const lab::SeasonImportRun::AfterBooked &afterBooked)
{
    return lab::importSeasonFile<HBZAHTEV>(session, milkRecordingProfile(), names::HbzahtevName, failureTableName(), path,
                                           options, archiveFolder, tell, progress, afterBooked);
}

data::Result computeLactation(data::Session &session, const QString &id, int year, int number,
                              common::lactation::SeasonLactation *out,
                              const std::function<void(const QString &, bool)> &tell)
{
    return lab::computeSeasonLactation(session, milkRecordingProfile(), id, year, number, out, tell);
}

int workingYear()
{
    return ui::AppState::instance().setting(QStringLiteral("GODINA")).trimmed().toInt();
}

QString sendFilePath(qint32 from, qint32 to)
{
    return QDir(core::DataRoot::kvirn()).filePath(lab::sendFileName(sendFileRules().prefix, from, to));
}

int nextSampleNumber(data::Session &session, const QString &owner, qint32 date)
{
    return lab::nextSeasonSample(session, milkRecordingProfile().pairings, owner, date);
}

} // namespace ovce
