// The owner registers' failures as the user is told them: the farm file's
// refused code, failed write and failed copy, and the owners export's file
// not written, owners not read and failure worded where it happened; each
// what became of the file and what to do, then the engine's words.
#include "common/owners/farmfileaction.h"
#include "common/owners/ownerexportrun.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace common;

namespace {

// The expected texts carry paths in the platform's own form, while QTemporaryDir's filePath joins
// with forward slashes. Without this the comparisons would fail on Windows, where C:/x is told as
// C:\x.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The three cases share one folder, and their order matters: the refused code must leave no file
// at the local path, which the copy case later writes. The step handed back by handOffFarm is
// passed on to farmFileFailureText, so the two are tested together.
TEST(FarmFileFailure, EachStepTellsWhatBecameOfTheFileWhatToDoAndTheEngineWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString local = dir.filePath(u"regfarmK"_s);
    const QString copy = dir.filePath(u"tolvenk/regfarmk.tbl"_s);
    // The copy's folder exists from the start, so the copy case fails only through the obstacle it
    // sets up itself.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"tolvenk"_s));
    const FarmHandOff ana{12, u"0001"_s, u"Ana"_s, u"Krave"_s};
    const QString part = u"Greska prilikom kreiranja registracionog fajla!\n"_s;

    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        FarmHandOff record;
        QString localPath;
        FarmHandOffStep step;
        // Left empty for the refused code, whose whole text is compared separately below.
        QString told;   // the line between the Part's text and the engine's words
    };
    // Each case stops the hand-off at another step. The code 00001 has five characters where four
    // are allowed; the write goes into a folder that was never made; the copy finds a folder
    // standing under its own name, with another inside it so that it is not empty.
    const QList<Case> cases = {
        {"code", [] {}, {12, u"00001"_s, u"Ana"_s, u"Krave"_s}, local, FarmHandOffStep::Code, QString()},
        {"write", [] {}, ana, dir.filePath(u"missing/regfarmK"_s), FarmHandOffStep::Write,
         u"Registracioni fajl %1 nije upisan, raniji je ostao kakav je bio, a kopija nije napravljena. Proverite da "
         "li se u folder %2 sme pisati, da li na disku ima mesta i da li je fajl otvoren u drugom programu, pa "
         "pokušajte ponovo."_s.arg(native(dir.filePath(u"missing/regfarmK"_s)), native(dir.filePath(u"missing"_s)))},
        {"copy", [&] { ASSERT_TRUE(QDir().mkpath(copy + u"/taken"_s)); }, ana, local, FarmHandOffStep::Copy,
         u"Registracioni fajl je upisan u %1, ali nije kopiran u %2; ranija kopija, ako postoji, ostala je kakva je "
         "bila. Proverite da li folder %3 postoji i da li se u njega sme pisati, pa pokušajte ponovo."_s
             .arg(native(local), native(copy), native(dir.filePath(u"tolvenk"_s)))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Starts as Write, so a step that handOffFarm failed to report would show in the code and
        // copy cases.
        FarmHandOffStep step = FarmHandOffStep::Write;
        const data::Result r = handOffFarm(c.localPath, copy, c.record, &step);
        ASSERT_FALSE(r);
        EXPECT_EQ(step, c.step);
        const QString text = farmFileFailureText(step, r, c.localPath, copy);
        if (c.step == FarmHandOffStep::Code) {
            // The program's own refusal: no engine took part, so none is quoted.
            EXPECT_EQ(text, part + u"Šifra vlasnika 00001 ima više od 4 znaka. Fajl nije upisan, raniji je ostao "
                                   "kakav je bio. Za farmu izaberite vlasnika čija šifra ima najviše 4 znaka."_s);
            EXPECT_FALSE(QFile::exists(c.localPath));
            continue;
        }
        // Checked for being non-empty first: otherwise a failure without the engine's words would
        // still match, as a text ending in a bare line break.
        const QString engine = r.error().engineWords().trimmed();
        EXPECT_FALSE(engine.isEmpty());
        EXPECT_EQ(text, part + c.told + u'\n' + engine);
    }
}

TEST(OwnerExportFailure, TellsTheFileNotMadeWhatToDoAndTheEngineWords)
{
    // All three endings open with this sentence. The first two go on after a space on the same
    // line, the worded one on a new line.
    const QString kept = u"Datoteka Vlasnici_X.txt nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
                         "nepromenjena."_s;
    // This error has the same code as the unread owners below, but a message of its own. The
    // expected text is then that message alone, without the general advice about the database
    // connection and with the engine's words only once.
    data::Error worded(data::BackEndError, u"no such column: X"_s);
    worded.setMessage({QString(), u"Upit liste vlasnika nije ispravan. Ispravite upit i pokrenite izvoz ponovo.\n"
                                  "no such column: X"_s});
    // The number after the hash is the engine's own code where the error has one, as 10 for the
    // unread owners. The file error is made without one, and its text still ends in a number, 12.
    const struct
    {
        const char *name;
        data::Error error;
        QString told;
    } cases[] = {
        {"file not written", data::Error(data::FileCreationError, u"Datoteka /d/Vlasnici_X.txt nije upisana."_s),
         kept + u" Proverite da li je datoteka otvorena u drugom programu, da li se u folder %1 sme pisati i da li "
                "na disku ima mesta, pa pokrenite izvoz ponovo.\nDatoteka /d/Vlasnici_X.txt nije upisana. # 12"_s
                    .arg(native(u"/d"_s))},
        {"owners not read", data::Error(data::BackEndError, u"disk I/O error"_s, u"10"_s),
         kept + u" Vlasnici nisu pročitani iz baze. Proverite vezu sa bazom i pokrenite izvoz ponovo; ako se "
                "greška ponovi, javite je podršci.\ndisk I/O error # 10"_s},
        {"worded where it failed", worded,
         kept + u"\nUpit liste vlasnika nije ispravan. Ispravite upit i pokrenite izvoz ponovo.\nno such column: X"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ownerExportFailureText(u"Vlasnici_X.txt"_s, u"/d"_s, data::Result(c.error)), c.told);
    }
}
