#include "milkruns.h"

#include "common/laboratory/seasonwindows.h"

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

namespace {

lab::SeasonProfile makeProfile()
{
    lab::SeasonProfile p;
    lab::PairingColumns &u = p.pairings;
    u.table = "UPARENO";
    u.barcodeKey = "PO_BCODE";
    u.animalKey = "PO_IDG";
    u.barcode = "BCODE";
    u.animal = "IDG";
    u.date = "DATUM";
    u.milk = "MLEKO";
    u.status = "STATUS_L";
    u.fat = "MM";
    u.protein = "PROTEINI";
    u.taken = "PREUZET";
    u.booked = "UKNJIZEN";
    u.owner = "SH_VLASNIKA";
    u.sequence = "RB";
    p.pairingTattoo = "TETOVIR";

    lab::RecordedAnimalColumns &a = p.animals;
    a.table = "Ovce";
    a.identifierKey = "PO_ACS";
    a.identifier = "ACS";
    a.owner = "SH_VLASNIKA";
    a.tattoo = "TETOVIR";

    lab::RecordingOwnerColumns &o = p.owners;
    o.table = "VLASNICI";
    o.codeKey = "PO_SHVLASNIKA";
    o.code = "SH_VLASNIKA";
    o.interval = "INTERVAL";
    o.lastMilking = "POSLEDNJAMUZA";
    o.laboratoryNumber = "SHKVIRN";

    p.births = {"PJAG", "IDM", "DATUM"};

    lab::SeasonTestDayColumns &t = p.testDays;
    t.table = "KMLEKO";
    t.barcodeKey = "PO_BCODE";
    t.barcode = "BCODE";
    t.owner = "SH_VLASNIKA";
    t.tattoo = "TETOVIR";
    t.identifier = "ID";
    t.year = "GODINA";
    t.date = "DATUM";
    t.morning = "JUTRO";
    t.evening = "VECE";
    t.total = "SVEGA";
    t.protein = "PROT_PROC";
    t.fat = "MM_PROC";
    t.fatCorrected = "MMKOR";
    t.milk24 = "MLEKAKG24";
    t.fat24 = "MMKG24";
    t.factor = "FAKTOR";
    t.covariance = "KOVARIJANSA";
    t.fatFactor = "FAKTORMAST";
    t.daysInMilk = "UKDANA";
    t.milking = "JV";
    t.interval = "INTERVAL";

    lab::SeasonLactationColumns &l = p.lactations;
    l.table = "KPROIZ";
    l.owner = "SH_VLASNIKA";
    l.tattoo = "TETOVIR";
    l.identifier = "ID";
    l.year = "GODINA";
    l.number = "RBLAKT";
    l.status = "STATUSL";
    l.remark = "PRIMEDBA";
    l.start = "DATUM";
    l.lastDate = "DATUMZ";
    l.length = "DUZINA_LAK";
    l.milk = "MLEKA_KG";
    l.fatKg = "MMKG";
    l.proteinKg = "PROTKG";
    l.fatPercent = "MM_PROC";
    l.proteinPercent = "PROT_PROC";

    p.milkFactors = {"FMLEKO", "DINTERVAL", "GINTERVAL", "JF", "JK", "VF", "VK", {}};
    p.fatFactors = {"FMAST", "DINTERVAL", "GINTERVAL", {}, {}, {}, {}, "F"};

    lab::SeasonTexts &x = p.texts;
    x.noBirth = u"Nema podataka o datumu jarenja!"_s;
    x.dateBeforeStart = u"Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s;
    x.notWritten = u"Podaci o laktaciji nisu upisani, pokušajte ponovo! E:"_s;
    x.unpaired = u"Nema barkoda ?"_s;
    x.noAnimal = u"Nema grla ili vlasnika ?"_s;
    x.notComputed = u"Nije preneto, greška pri upisu kontrole!"_s;
    x.closed = u"Lakt. br. %1 je već zaključena!"_s;
    p.dayLimit = 300;
    p.ownerCodeLength = 4;
    return p;
}

} // namespace

const lab::SeasonProfile &milkRecordingProfile()
{
    static const lab::SeasonProfile profile = makeProfile();
    return profile;
}

const lab::LaboratoryProfile &sendFileProfile()
{
    static const lab::LaboratoryProfile profile = [] {
        const lab::SeasonProfile &s = milkRecordingProfile();
        lab::LaboratoryProfile p;
        p.pairings = s.pairings;
        p.owners = s.owners;
        p.animals = s.animals;
        p.sendHeader = u"BARCODE;IDG;MLEKO;KVIRN;DAN;"_s;
        return p;
    }();
    return profile;
}

const lab::SendFileRules &sendFileRules()
{
    static const lab::SendFileRules rules = [] {
        lab::SendFileRules r;
        r.prefix = u"_oupareno_"_s;
        r.everyPairing = true;
        r.orderKey = "PO_BCODE";
        r.noDaysInMilk = true;
        return r;
    }();
    return rules;
}

lab::ResultLayout resultLayout()
{
    lab::ResultLayout layout;
    layout.minColumns = 10;
    layout.dayMilk = 10;
    layout.columns = 10;
    return layout;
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
