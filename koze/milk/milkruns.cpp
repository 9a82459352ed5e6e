#include "milkruns.h"

#include "common/laboratory/seasonwindows.h"
#include "families/flock/laboratory/smallruminantprofile.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/HBZAHTEV.h"
#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace koze {

namespace lab = common::laboratory;

const lab::SeasonProfile &milkProfile()
{
    static const lab::SeasonProfile profile = lab::smallRuminantSeasonProfile("Ovce");
    return profile;
}

const lab::LaboratoryProfile &sendFileProfile()
{
    static const lab::LaboratoryProfile profile = lab::smallRuminantSendProfile(milkProfile());
    return profile;
}

const lab::SendFileRules &sendFileRules()
{
    static const lab::SendFileRules rules = lab::smallRuminantSendRules(u"_kupareno_"_s);
    return rules;
}

QString failureTableName()
{
    return u"#zzz_kvirngreska"_s;
}

data::Result fillFailureTable(data::Session &session, const QList<lab::Failure> &failures)
{
    return lab::fillFailureTable<HBZAHTEV>(session, names::HbzahtevName, failureTableName(), failures);
}

lab::SeasonWindowState &milkWindowState()
{
    static lab::SeasonWindowState state;
    return state;
}

lab::SeasonImport importResultFile(data::Session &session, const QString &path, const lab::SeasonImportOptions &options,
                                   const QString &archiveFolder, const std::function<void(const QString &, bool)> &tell,
                                   const std::function<bool(qint64, qint64, qint64)> &progress,
                                   const lab::SeasonImportRun::AfterBooked &afterBooked)
{
    return lab::importSeasonFile<HBZAHTEV>(session, milkProfile(), names::HbzahtevName, failureTableName(), path,
                                           options, archiveFolder, tell, progress, afterBooked);
}

data::Result computeLactation(data::Session &session, const QString &id, int year, int number,
                              common::lactation::SeasonLactation *out,
                              const std::function<void(const QString &, bool)> &tell)
{
    return lab::computeSeasonLactation(session, milkProfile(), id, year, number, out, tell);
}

int workingYear()
{
    return ui::AppState::instance().setting(u"GODINA"_s).trimmed().toInt();
}

QString sendFilePath(qint32 from, qint32 to)
{
    return QDir(core::DataRoot::kvirn()).filePath(lab::sendFileName(sendFileRules().prefix, from, to));
}

int nextSampleNumber(data::Session &session, const QString &owner, qint32 date)
{
    return lab::nextSeasonSample(session, milkProfile().pairings, owner, date);
}

} // namespace koze
