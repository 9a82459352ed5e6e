// The breeders list's XML on each engine: the stock of each owner by breed,
// category and age class with every boundary day counted once, pregnancy only
// with a positive dated finding, calves by sex and status, the way of keeping,
// the total that counts a pregnant heifer once, the file's layout byte for
// byte (windows-1250, entities, empty elements, counts with comma thousands),
// and a file not made told, the earlier one kept.

#include "kravetestsupport.h"

#include "families/cattle/tests/breeders/cattlebreedersxml.h"
#include "families/cattle/breeders/breedersxml.h"
#include "krave/breeders/kravebreederslist.h"
#include "krave/breeders/breedersexport.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "krave/breeders/breederprocedures.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "programprocedures.h"
#include "tableaway.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using cattle::breeders::BreedCounts;

// The report day as a day number. Ages are made by subtracting from it, so an animal of age 730 is
// born on day 49270 and the results do not depend on the machine's date.
constexpr qint32 kXmlReport = 50000;

// Sets up one office, one place, two owners and four breeds on each engine. The animals come only
// from stock(), so a test has to call it before it counts or exports.
class BreedersXmlTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it is checked
        // here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd(*session);
        // Animals carry the breed's code, while the counts are keyed by its number. The file has
        // groups for 151, 227 and 145 only; 999 shows what happens to a breed outside them.
        for (const auto &[code, number] : {std::pair{"HF", 151}, {"SIM", 227}, {"BS", 145}, {"JER", 999}})
            datatest::insertRow<Rase>(*session, [&](Rase &r) {
                r.RASA = QString::fromLatin1(code);
                r.IDRASE = number;
            });
        herd.office(3, u"ROO Čačak"_s);
        // The place refers to office 3, which is how the office's name gets into an owner's entry
        // in the file.
        herd.place(u"00001"_s, u"Čačak"_s, [](MESTA &m) {
            m.SH_SLUZBE = 3;
            m.OPSTINA = u"Čačak"_s;
        });
        // The name and address together hold all five characters XML has entities for: ampersand,
        // both angle brackets, the quotation mark and the apostrophe.
        herd.owner(u"0001"_s, u"Ana & <Đokić>"_s, u"00001"_s, [](VLASNICI &v) {
            v.NACINDRZANJA = u"VEZANO SA ISPUSTIMA"_s;
            v.BPG = u"123"_s;
            v.ADRESA = u"Put \"1\" 'a'"_s;
        });
        // No way of keeping, BPG or address is given: this owner falls in the last keeping class,
        // and his empty fields are still expected in the file.
        herd.owner(u"0002"_s, u"Bora"_s, u"00001"_s);
    }

    void heifer(const QString &id, int age, const QString &owner = u"0001"_s, const QString &breed = u"HF"_s)
    {
        herd.animal(id, owner, [&](GRLA &g) {
            g.RASA = breed;
            g.JUNICA = 1;
            g.DATUM = kXmlReport - age;
            g.STATUS = u"Ž"_s;
        });
    }
    void cow(const QString &id, const QString &breed, const QString &status = u"Ž"_s)
    {
        herd.animal(id, u"0001"_s, [&](GRLA &g) {
            g.RASA = breed;
            g.JUNICA = 0;
            g.STATUS = status;
        });
    }
    // A calf here is a calving row, not an animal of the register. Its owner, breed, sex and age
    // come from that row, with the calving day as its birth.
    void calf(const QString &sex, int age, const QString &status = QString(), const QString &mark = QString())
    {
        herd.calving(u"M1"_s, kXmlReport - age, 1, [&](Promene &p) {
            p.SH_VLASNIKA = u"0001"_s;
            p.RASA = u"HF"_s;
            p.POL = sex;
            p.STATUS_T = status;
            p.OZNAKA = mark;
        });
    }
    // Adds the animals and then fills the breeders list, so rows added afterwards are not in that
    // list. A failed assertion here returns only from this method, hence the
    // ASSERT_NO_FATAL_FAILURE around its calls.
    void stock()
    {
        cow(u"K1"_s, u"HF"_s);
        cow(u"K2"_s, u"HF"_s, u"I"_s);   // culled
        cow(u"K3"_s, u"SIM"_s);
        cow(u"K4"_s, u"JER"_s);          // a breed the file does not name
        // The limits compare strictly: a heifer exactly 730 or 365 days old,
        // or 182 and younger, is in no age class; a calf exactly 183 or 365.
        heifer(u"J1"_s, 730);   // none
        heifer(u"J2"_s, 729);   // 12-24
        heifer(u"J3"_s, 365);   // none
        heifer(u"J4"_s, 364);   // 6-12
        heifer(u"J5"_s, 183);   // 6-12
        heifer(u"J6"_s, 182);   // none
        // The only animal of the second owner: 800 days is over 730, so it goes in the oldest
        // heifer class, under breed 145.
        heifer(u"J7"_s, 800, u"0002"_s, u"BS"_s);
        // J2 is counted twice on purpose, as pregnant and in the 12-24 class; the total must take
        // her once.
        herd.insemination(u"J2"_s, kXmlReport - 100, [](Osemen &o) { o.NALAZ = u"+"_s; });
        herd.insemination(u"J4"_s, 0, [](Osemen &o) { o.NALAZ = u"+"_s; });              // undated
        herd.insemination(u"J3"_s, kXmlReport - 50, [](Osemen &o) { o.NALAZ = u"-"_s; });   // not pregnant
        calf(u"Ž"_s, 182);   // a female calf
        calf(u"Ž"_s, 183);   // none
        calf(u"M"_s, 365);   // none
        calf(u"M"_s, 364);   // 6-12
        calf(u"M"_s, 183);   // none
        calf(u"M"_s, 182);   // a male calf
        // At 10 days this calf and the next would be male calves, making that count 3 instead of
        // 1, if the status or the mark were ignored.
        calf(u"M"_s, 10, u"M"_s);         // dead
        calf(u"M"_s, 10, QString(), u"U"_s);
        ASSERT_TRUE(fillBreedersList(*session, kXmlReport, QString()));
    }

    kravetest::Herd herd;
};

INSTANTIATE_TEST_SUITE_P(Engines, BreedersXmlTest, KRAVE_ENGINES);

TEST_P(BreedersXmlTest, CountsTheBoundaryDaysInNoClassAsTheMainOrganisationReadsThem)
{
    ASSERT_NO_FATAL_FAILURE(stock());
    cattle::breeders::StockCounts counts;
    // For breed 151 the cow is K1, the pregnant one and the 12-24 one are both J2, and the two of
    // 6-12 are J4 and J5. The calves are the female of 182 days and the males of 364 and 182.
    ASSERT_TRUE(cattle::breeders::countStock(*session, breedersXmlProfile(), kXmlReport, counts));
    //                  cows bulls pregnant 24 12-24 6-12 calves_f m12 m6-12 calves_m
    EXPECT_EQ(counts[u"0001"_s][151], (BreedCounts{1, 0, 1, 0, 1, 2, 1, 0, 1, 1}));
    EXPECT_EQ(counts[u"0001"_s][227], (BreedCounts{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(counts[u"0001"_s][999], (BreedCounts{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(counts[u"0002"_s][145], (BreedCounts{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

// Expects 38 numbers: count k of breed b is at b * 10 + k, the ways of keeping at 30 to 36 and the
// total at 37. The third breed's oldest heifers are thus at 23.
QString breeder(int ordinal, const QStringList &identity, const QList<int> &counts)
{
    // The three breeds' ten counts each, then the seven ways of keeping and the total.
    return cattletest::xmlBreeder(
        ordinal, identity, {u"hf"_s, u"sim"_s, u"bs"_s}, [&](int b, int k) { return counts[b * 10 + k]; }, counts.mid(30, 7),
        counts[37]);
}

TEST_P(BreedersXmlTest, WritesTheFileByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(stock());
    QByteArray bytes;
    ASSERT_TRUE(cattle::breeders::breedersXml(*session, breedersXmlProfile(),
                                              {u"Udruženje \"Čačak\""_s, kXmlReport - 364, kXmlReport}, bytes));
    // The first total is 8: breed 151 gives 1 + 1 + 2 + 1 + 1 + 1 = 7 without the pregnancy, breed
    // 227 gives 1, and the cow of breed 999 is left out. The same 8 stands at index 33, the
    // owner's way of keeping.
    const QString expected = cattletest::xmlBreedersFile(
        kXmlReport - 364, kXmlReport,
        breeder(1,
                  {u"ROO Čačak"_s, u"Udruženje &quot;Čačak&quot;"_s, u"BPG:123"_s, u"HID:"_s, u"JMBG:"_s, u"MB:"_s,
                   u"PIB:"_s, u"Ana &amp; &lt;Đokić&gt;"_s, u"Put &quot;1&quot; &apos;a&apos;"_s, u"Čačak"_s,
                   u"Čačak"_s, QString(), QString(), QString()},
                  {1, 0, 1, 0, 1, 2, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 8, 0, 0, 0, 8})
        + breeder(2,
                  {u"ROO Čačak"_s, u"Udruženje &quot;Čačak&quot;"_s, u"BPG:"_s, u"HID:"_s, u"JMBG:"_s, u"MB:"_s,
                   u"PIB:"_s, u"Bora"_s, QString(), u"Čačak"_s, u"Čačak"_s, QString(), QString(), QString()},
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0, 0, 1, 1}));
    QStringDecoder decode("windows-1250");
    const QString got = decode(bytes);
    EXPECT_EQ(got, expected) << qPrintable(got);
    // The literal is split because a hex escape takes every hex digit after it, and the letter a
    // is one.
    EXPECT_TRUE(bytes.contains("\xc8" "a\xe8" "ak"));   // Čačak in code page 1250
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spisak_odgajivaca.XML"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed first, so that the buffered bytes are on disk when the check opens the file by its
    // path.
    file.close();
    cattletest::expectWellFormedXml(path);
}

// "XML" when the breeds cannot be read or the file cannot be written: told in
// Serbian with what to do, the engine's words under it; the earlier file stays.
TEST_P(BreedersXmlTest, AFileNotMadeIsToldAndTheEarlierOneStays)
{
    ASSERT_NO_FATAL_FAILURE(stock());
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    ui::MessageRecorder messages;
    uitest::ProgramProcedures procedures(&registerBreedersProcedures);
    const QString path = breedersXmlPath();
    const QString shown = QDir::toNativeSeparators(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const auto call = [&] {
        ui::ProcedureCall caller;
        caller.name = u"SpisakOdgajivaca"_s;
        // The fixture keeps ownership of the session; the empty deleter stops the call's shared
        // pointer from destroying it.
        caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
        return ui::ProcedureRegistry::program().call(u"ExportOdgajivaciXML"_s, ui::RequestCode::None, caller, nullptr);
    };
    // Checks the last message only: the given text with the path in place of %1, a line break,
    // then something not blank. It must follow the call it judges, before another message comes.
    const auto told = [&](const QString &start) {
        ASSERT_FALSE(messages.messages().isEmpty());
        const QString text = messages.messages().last().text;
        EXPECT_TRUE(text.startsWith(start.arg(shown) + u'\n')) << qPrintable(text);
        EXPECT_FALSE(text.section(u'\n', 1).trimmed().isEmpty()) << qPrintable(text);
    };
    {
        // The block closes the file, so its content is written out before the export runs.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    {
        // The breeds are away only within this block; the last export of the test needs them
        // readable again.
        datatest::TableAway away(*session, Rase::def());
        EXPECT_EQ(call(), ui::ResponseCode::Cancelled);
    }
    told(QString::fromUtf8("Grla odgajivača nisu prebrojana, pa datoteka %1 nije kreirana; ranija datoteka tog imena, "
                           "ako postoji, ostala je nepromenjena. Pokrenite izvoz u XML ponovo; ako se greška ponovi, "
                           "javite je podršci."));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    // Closed before the removal below, as Windows does not remove a file that is open.
    earlier.close();
    // A folder where the file goes.
    ASSERT_TRUE(QFile::remove(path));
    // A folder of the same name makes the writing fail on every platform, without touching access
    // rights or disk space.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(call(), ui::ResponseCode::Cancelled);
    // rmdir removes only an empty folder, so this also shows that the failed export left nothing
    // inside it.
    ASSERT_TRUE(QDir().rmdir(path));
    told(QString::fromUtf8("Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je nepromenjena. "
                           "Proverite da li je datoteka otvorena u drugom programu, da li se u folder sme pisati i da li "
                           "na disku ima mesta, pa pokrenite izvoz u XML ponovo."));
    // With the breeds back and the folder gone, the same call succeeds, and its message is
    // compared whole because no engine's words follow.
    EXPECT_EQ(call(), ui::ResponseCode::Completed);
    EXPECT_EQ(messages.messages().last().text, u"Kreirana je datoteka "_s + shown);
}

// Plain functions on text and numbers, so this runs once and needs no engine.
TEST(BreedersXmlFormat, CountsAndWaysOfKeeping)
{
    using cattle::breeders::countText;
    // The text is filled with spaces on the left to seven characters, comma included: 1234 takes
    // five and gets two spaces, 123456 fills the width.
    EXPECT_EQ(countText(0), u"      0"_s);
    EXPECT_EQ(countText(1234), u"  1,234"_s);
    EXPECT_EQ(countText(123456), u"123,456"_s);
    using cattle::breeders::housingClass;
    // Each text is paired with its class, 0 to 6. Letter case does not matter, and an empty text
    // goes with OSTALO in 6. The last text also contains the whole pattern of class 3, yet 0 is
    // expected.
    const struct { const char *keeping; int expected; } cases[] = {
        {"SLOBODNO SA ISPUSTIMA", 0}, {"SLOBODNO BEZ ISPUSTA", 1}, {"SLOBODNO PASNJACKI", 2},
        {"VEZANO SA ISPUSTIMA", 3}, {"VEZANO BEZ ISPUSTA", 4}, {"KOMBINOVANO", 5}, {"OSTALO", 6}, {"", 6},
        {"vezano sa ispustima", 3},
        {"SLOBODNO I VEZANO SA ISPUSTIMA", 0},   // several patterns: the first
    };
    for (const auto &c : cases)
        EXPECT_EQ(housingClass(QString::fromUtf8(c.keeping)), c.expected) << c.keeping;
}

} // namespace
