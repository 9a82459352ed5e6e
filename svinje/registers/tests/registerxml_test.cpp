// The farrowing register's XML files, byte for byte against their checked-in
// files on every engine: the book's numbered litters in register order, the
// book's litters in the register by date with running numbers, every book's
// litters with "HB:"/"RB:" and the organisation; empty values and "&"; each
// file well-formed; the writer's message, and a folder it cannot write.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/registers/registerprocedures.h"
#include "svinje/registers/svinjeregisterprints.h"
#include "svinje/registers/registerxml.h"
#include "svinje/registers/xmlperiod.h"

#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "readcut.h"
#include "registerfiles.h"
#include "reportgolden.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;

namespace svinje_registerxml_test {

qint32 on(int y, int m, int d) { return core::dayNumber(y, m, d); }

class SvinjeRegisterXml : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { svinje::registerRegistersProcedures(r); }

    // The data folder made a file, so that nothing can be written under it;
    // the messages answered from here on. The file's path.
    QString blockDataFolder()
    {
        const QString blocked = folder.filePath(u"blocked"_s);
        QFile block(blocked);
        EXPECT_TRUE(block.open(QIODevice::WriteOnly));
        block.close();
        qputenv("HERDBOOK_DATA_ROOT", blocked.toLocal8Bit());
        answerMessages();
        return blocked;
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(*session, [](svinje::Sluzbe &s) {
            s.SH_SLUZBE = 3;
            s.IDROO = 5;
        }));
        ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(*session, [](svinje::MESTA &m) {
            m.SH_MESTA = u"15"_s;
            m.SH_SLUZBE = 3;
        }));
        ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [](svinje::VLASNICI &v) {
            v.SH_VLASNIKA = u"0412"_s;
            v.SIFRA = u"41234"_s;
            v.SH_MESTA = u"15"_s;
        }));
        pig(u"0412"_s, QString(), u"A"_s, u"LW"_s, u"RS100"_s, u"12345"_s, u"77"_s);
        pig(u"0412"_s, QString(), u"B"_s, u"L & W"_s, u"RS101"_s, QString(), QString());
        pig(u"0900"_s, u"0900"_s, u"N1"_s, u"D"_s, u"RS900"_s, QString(), u"R9"_s);
        litter(u"A"_s, on(2024, 3, 1), [](svinje::SPRAS &l) {
            l.REDBR = 2;
            l.DATUMP = on(2023, 11, 5);
            l.UKM = 4;
            l.UKZ = 5;
            l.ZIVIH = 9;
            l.KG = 14;
            l.A3 = 1;
            l.ORASA = u"P & D"_s;
        });
        litter(u"B"_s, on(2024, 3, 31), [](svinje::SPRAS &l) {
            l.REDBR = 1;
            l.ZIVIH = 9;
            l.MRTVIH = 2;
            l.LEGLO = 3;
        });
        litter(u"C"_s, on(2024, 3, 15), [](svinje::SPRAS &l) { l.VANREGISTRA = 1; l.REDBR = 3; });
        litter(u"D"_s, on(2024, 3, 10));                                            // not numbered yet
        litter(u"E"_s, on(2024, 4, 1), [](svinje::SPRAS &l) { l.REDBR = 4; });     // after the period
        litter(u"F"_s, on(2024, 3, 2), [](svinje::SPRAS &l) { l.KNJIGA = u"RP03"_s; l.REDBR = 1; });
        ui::Period p = state->period();
        p.from = on(2024, 3, 1);
        p.to = on(2024, 3, 31);
        state->setPeriod(p);
        m_root = qgetenv("HERDBOOK_DATA_ROOT");
        qputenv("HERDBOOK_DATA_ROOT", folder.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("HERDBOOK_DATA_ROOT", m_root);
        svinje::setOnlyNumberedRecords(false);
        CodeListFixture::TearDown();
    }

    void pig(const QString &owner, const QString &breeder, const QString &tattoo, const QString &breed,
             const QString &id, const QString &hb, const QString &rb)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [&](svinje::SVINJE &s) {
            s.SH_VLASNIKA = owner;
            s.SH_ODG = breeder;
            s.TETOVIR = tattoo;
            s.RASA = breed;
            s.ID = id;
            s.HB = hb;
            s.RB = rb;
        }));
    }
    void litter(const QString &tattoo, qint32 day, const std::function<void(svinje::SPRAS &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(*session, [&](svinje::SPRAS &l) {
            l.SH_VLAM = u"0412"_s;
            l.TETOVIRM = tattoo;
            l.SH_VLAO = u"0900"_s;
            l.TETOVIRO = u"N1"_s;
            l.ORASA = u"D"_s;
            l.DATUM = day;
            l.KNJIGA = u"0412"_s;
            l.RECNO = u"1"_s;
            if (fill)
                fill(l);
        }));
    }
    void exec(const QString &sql)
    {
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }
    QByteArray m_root;

    QByteArray file(svinje::XmlVariant variant, bool onlyNumbered = false)
    {
        return svinje::registerXmlBytes(svinje::farrowingXml(
            *windows, {.variant = variant, .book = u"0412"_s, .bookName = u"Ilić Jovan  "_s, .from = on(2024, 3, 1),
                       .to = on(2024, 3, 31), .onlyNumbered = onlyNumbered}));
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRegisterXml, HB_ENGINES);

TEST_P(SvinjeRegisterXml, TheFarrowingFilesAreWrittenByteForByte)
{
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::Numbered), u"registar_prasenja_0412.XML"_s);
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::Running), u"registar_prasenja_nov_0412.XML"_s);
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::AllBooks), u"registar_prasenja.XML"_s);
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::AllBooks, true), u"registar_prasenja_numbered.XML"_s);
    // A book without litters in the period: the declaration, the root and the comment.
    EXPECT_REGISTER_FILE(svinje::registerXmlBytes(svinje::farrowingXml(
                   *windows, {.variant = svinje::XmlVariant::Numbered, .book = u"0001"_s, .bookName = u"Prazna"_s,
                              .from = on(2024, 3, 1), .to = on(2024, 3, 31)})),
               u"registar_prasenja_0001.XML"_s);
}

// The owner's breeder code is read by the litter's own owner code, so a
// litter whose sow is not in the register still names its breeder.
TEST_P(SvinjeRegisterXml, ALitterWithoutItsSowStillNamesItsBreeder)
{
    litter(u"X"_s, on(2024, 3, 20), [](svinje::SPRAS &l) { l.REDBR = 5; });
    const QByteArray bytes = file(svinje::XmlVariant::Numbered);
    const qsizetype at = bytes.indexOf("<prasenje redni_broj=\"5\">");
    ASSERT_GE(at, 0);
    const QByteArray record = bytes.mid(at, bytes.indexOf("</prasenje>", at) - at);
    EXPECT_TRUE(record.contains("<krmaca_tetovir>\r\nX\r\n")) << record.toStdString();
    EXPECT_TRUE(record.contains("<krmaca_id/>")) << record.toStdString();
    EXPECT_TRUE(record.contains("<odgajivac>\r\n4123\r\n")) << record.toStdString();
}

// The piglets' files: the tattoo range or "/", the litter's breed, no
// herd-book marks; the menu's file leaves out litters without tattoos.
TEST_P(SvinjeRegisterXml, ThePigletFilesAreWrittenByteForByte)
{
    exec(u"UPDATE {SPRAS} SET REGPRAS = REDBR, ZTETOD = 201, ZTETDO = 206, MTETOD = 195, MTETDO = 200 WHERE TETOVIRM = 'A'"_s);
    exec(u"UPDATE {SPRAS} SET REGPRAS = 1, MTETOD = 0 WHERE TETOVIRM = 'B'"_s);
    exec(u"UPDATE {SPRAS} SET MTETOD = 101, MTETDO = 105 WHERE TETOVIRM = 'D'"_s);
    const auto piglets = [&](svinje::XmlVariant variant) {
        return svinje::registerXmlBytes(svinje::pigletXml(
            *windows, {.variant = variant, .book = u"0412"_s, .bookName = u"Ilić & Jovan"_s, .from = on(2024, 3, 1),
                       .to = on(2024, 3, 31)}));
    };
    EXPECT_REGISTER_FILE(piglets(svinje::XmlVariant::Numbered), u"registar_prasadi_0412.XML"_s);
    EXPECT_REGISTER_FILE(piglets(svinje::XmlVariant::Running), u"registar_prasadi_nov_0412.XML"_s);
    EXPECT_REGISTER_FILE(piglets(svinje::XmlVariant::AllBooks), u"registar_prasadi.XML"_s);
}

// The weanings' files by weaning date: one weaned in the period but farrowed
// before it is written, one not weaned is not.
TEST_P(SvinjeRegisterXml, TheWeaningFilesAreWrittenByteForByte)
{
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 20, KOMZ = ZIVIH, KGZ = 60, REGZAL = REDBR, GODINAZ = 2024"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = 0, REGZAL = 0 WHERE TETOVIRM = 'B'"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 1 WHERE TETOVIRM = 'C'"_s);   // out of the register
    exec(u"UPDATE {SPRAS} SET DATUM = DATUM - 40 WHERE TETOVIRM = 'D'"_s);   // farrowed before the period
    const auto weanings = [&](svinje::XmlVariant variant) {
        return svinje::registerXmlBytes(svinje::weaningXml(
            *windows, {.variant = variant, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s, .from = on(2024, 3, 1),
                       .to = on(2024, 3, 31)}));
    };
    EXPECT_REGISTER_FILE(weanings(svinje::XmlVariant::Numbered), u"registar_zalucenja_0412.XML"_s);
    EXPECT_REGISTER_FILE(weanings(svinje::XmlVariant::Running), u"registar_zalucenja_nov_0412.XML"_s);
    EXPECT_REGISTER_FILE(weanings(svinje::XmlVariant::AllBooks), u"registar_zalucenja.XML"_s);
}

// The weanings' breeder is the owner's code's first four characters with
// neither leading nor trailing blanks.
TEST_P(SvinjeRegisterXml, TheWeaningsBreederLosesItsBlanks)
{
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 20, REGZAL = REDBR, GODINAZ = 2024"_s);
    exec(u"UPDATE {VLASNICI} SET SIFRA = ' 412'"_s);
    const QByteArray bytes = svinje::registerXmlBytes(svinje::weaningXml(
        *windows, {.variant = svinje::XmlVariant::Running, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s,
                   .from = on(2024, 3, 1), .to = on(2024, 3, 31)}));
    EXPECT_TRUE(bytes.contains("<odgajivac>\r\n412\r\n  </odgajivac>")) << bytes.toStdString();
}

TEST_P(SvinjeRegisterXml, TheWriterNamesItsFileAndTellsAFolderItCannotWrite)
{
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    windows->record<svinje::Knjige>().NAZIV = u"Ilić Jovan"_s;
    EXPECT_EQ(callWindow(u"RegistarPrasenja2XML"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registar_prasenja_0412.XML"_s)));
    QFile written(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registar_prasenja_0412.XML"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), file(svinje::XmlVariant::Numbered));

    // The data folder is a file: the failure is told, no file is named created.
    blockDataFolder();
    EXPECT_EQ(callWindow(u"RegistarPrasenja2XML"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_FALSE(shown().last().contains(u"Kreirana"_s));
    EXPECT_TRUE(shown().last().contains(u"registar_prasenja_0412.XML"_s)) << shown().last().toStdString();
}

// A book's code is a part of the file's name, never a way out of the XML
// folder: its separators become '_', and no folder is made for it.
TEST_P(SvinjeRegisterXml, ABooksCodeWithSeparatorsStaysInTheFilesName)
{
    const struct { QString book, file; } cases[] = {
        {u"0/1"_s, u"registar_prasenja_0_1.XML"_s},
        {u"..\\.."_s, u"registar_prasenja_.._...XML"_s},
        {u"/../"_s, u"registar_prasenja__.._.XML"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.book.toStdString());
        windows->record<svinje::Knjige>().KNJIGA = c.book;
        EXPECT_EQ(callWindow(u"RegistarPrasenja2XML"_s, RequestCode::None), ui::ResponseCode::Completed);
        const QString path = core::DataRoot::xml() + u'/' + c.file;
        EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(path));
        EXPECT_TRUE(QFileInfo(path).isFile());
        QFile::remove(path);
        EXPECT_EQ(QDir(core::DataRoot::xml()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

// A file whose folder cannot be made (the data folder is a file) is told in
// the user's words: not written, the one before kept, what to check; then
// the engine's words and where the file was to go, on lines of their own.
TEST_P(SvinjeRegisterXml, AFileThatCannotBeWrittenIsToldWhatToDoBeforeTheEnginesWords)
{
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    windows->record<svinje::Knjige>().NAZIV = u"Ilić Jovan"_s;
    const QString blocked = blockDataFolder();
    EXPECT_EQ(callWindow(u"RegistarPrasenja2XML"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    ASSERT_FALSE(shown().isEmpty());
    const QStringList lines = shown().last().split(u'\n');
    ASSERT_EQ(lines.size(), 4) << shown().last().toStdString();
    EXPECT_EQ(lines[0], u": Datoteka nije upisana, prethodna je ostala kakva je bila. Proverite da li se u fasciklu "
                        "može upisivati i pokušajte ponovo."_s);
    EXPECT_EQ(lines[1], u"Proverite i da li na disku ima mesta i zatvorite datoteku ako je otvorena u drugom "
                        "programu."_s);
    EXPECT_FALSE(lines[2].trimmed().isEmpty());
    EXPECT_EQ(lines[3], QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registar_prasenja_0412.XML"_s)));
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}

// The litters' read cut short by the engine after the first of them: no file,
// not even a shorter one, and the user is told the data were not read and
// what to do, the engine's words after.
TEST_P(SvinjeRegisterXml, AReadCutShortWritesNoFileAndSaysSo)
{
    if (isPostgres())
        GTEST_SKIP() << "PostgreSQL takes a run's whole result at once";
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    windows->record<svinje::Knjige>().NAZIV = u"Ilić Jovan"_s;
    const QString path = core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registar_prasenja_0412.XML"_s);
    datatest::ReadCut cut(*windows, u"SPRAS"_s, 1);
    EXPECT_EQ(callWindow(u"RegistarPrasenja2XML"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(cut.cuts(), 1);
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().startsWith(u": Podaci za datoteku %1 nisu pročitani, pa datoteka nije kreirana. "_s.arg(
        QDir::toNativeSeparators(path))))
        << shown().last().toStdString();
    EXPECT_TRUE(shown().last().contains(u"interrupted"_s)) << shown().last().toStdString();
}

// Each register's print, older (numbered, in register order) and newer (in
// the register, by date): a litter outside the register is left out of both,
// an unnumbered one prints 0 in the newer; the herd-book marks, the males and
// females born alive (halved where not recorded), the tattoo range or "/",
// the litter's breed, the regional office of the page's first litter.
TEST_P(SvinjeRegisterXml, TheRegistersPrintInCyrillicWhole)
{
    exec(u"UPDATE {Sluzbe} SET NAZIV1 = 'RC Požarevac'"_s);
    exec(u"UPDATE {SPRAS} SET REGPRAS = REDBR, ZTETOD = 201, ZTETDO = 206, MTETOD = 195, MTETDO = 200 WHERE TETOVIRM = 'A'"_s);
    exec(u"UPDATE {SPRAS} SET MTETOD = 101, MTETDO = 105 WHERE TETOVIRM = 'D'"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 20, KOMZ = ZIVIH, KGZ = 60, REGZAL = REDBR, GODINAZ = 2024"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = 0, REGZAL = 0 WHERE TETOVIRM = 'B'"_s);
    exec(u"UPDATE {SPRAS} SET DATUM = DATUM - 40 WHERE TETOVIRM = 'D'"_s);   // weaned in the period, farrowed before
    const struct { svinje::PrintedRegister kind; const char *file; } registers[] = {
        {svinje::PrintedRegister::Farrowings, "registar_prasenja"},
        {svinje::PrintedRegister::Piglets, "registar_prasadi"},
        {svinje::PrintedRegister::Weanings, "registar_zalucenja"}};
    for (const auto &r : registers)
        for (const bool newer : {false, true}) {
            const auto print = svinje::registerPrint(*windows, {.kind = r.kind, .newer = newer, .book = u"0412"_s,
                                                                .bookName = u"Ilić Jovan"_s, .from = on(2024, 3, 1),
                                                                .to = on(2024, 3, 31)});
            report::TextRenderer text;
            print->runTo(text, print->request());
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/")
                                                                  + QString::fromLatin1(r.file)
                                                                  + (newer ? u"_nov.txt"_s : u".txt"_s));
        }
}

// A group's heading ("рођено", "аномалије") stands above the rules of its
// columns: no rule of the farrowing register's heading runs through its letters.
TEST_P(SvinjeRegisterXml, NoRuleRunsThroughARegistersGroupHeading)
{
    for (const bool newer : {false, true}) {
        const auto print = svinje::registerPrint(*windows, {.newer = newer, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s,
                                                            .from = on(2024, 3, 1), .to = on(2024, 3, 31)});
        report::PageCollector pages;
        ASSERT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        const QList<report::PlacedItem> &items = pages.pages.first().items;
        QStringList crossed;
        for (const report::PlacedItem &text : items) {
            const QRectF ink = report::inkOf(text);
            // The group headings stand on the heading's first line, 24 mm below the page's header.
            if (ink.isEmpty() || text.rect.y() < 6 + 23.5 || text.rect.y() > 6 + 25)
                continue;
            for (const report::PlacedItem &rule : items) {
                const QLineF l = rule.line;
                if (rule.kind != report::PlacedItem::Kind::Line || l.x1() != l.x2())
                    continue;
                const double top = std::min(l.y1(), l.y2());
                const double bottom = std::max(l.y1(), l.y2());
                if (l.x1() > ink.left() && l.x1() < ink.right() && top < ink.bottom() && bottom > ink.top())
                    crossed << text.text + u" @ "_s + QString::number(l.x1());
            }
        }
        EXPECT_TRUE(crossed.isEmpty()) << (newer ? "newer: " : "older: ") << crossed.join(u", "_s).toStdString();
    }
}

// The list's query narrows the print it starts, and only that one; the newer
// print shows a litter not numbered yet with 0.
TEST_P(SvinjeRegisterXml, AQueryNarrowsTheRegisterPrint)
{
    const auto rows = [&](const QString &query) {
        const auto print = svinje::registerPrint(*windows, {.newer = true, .book = u"0412"_s, .from = on(2024, 3, 1),
                                                            .to = on(2024, 3, 31), .query = query});
        report::TextRenderer text;
        print->runTo(text, print->request());
        return text.text();
    };
    EXPECT_EQ(rows(QString()).count(u" | N1 | "_s), 3);
    const QString unnumbered = rows(u"SPR:TETOVIRM = 'D'"_s);
    EXPECT_EQ(unnumbered.count(u" | N1 | "_s), 1);
    EXPECT_TRUE(unnumbered.contains(u"| 0 | D | 0900 | N1 |"_s)) << unnumbered.toStdString();
    EXPECT_EQ(rows(u"SPR:LEGLO = 3"_s).count(u" | N1 | "_s), 1);
}

// A numbered litter whose piglets have a last tattoo but no first one
// prints and writes that last tattoo as both, as its list shows it.
TEST_P(SvinjeRegisterXml, APigletLineWithoutAFirstTattooBeginsAtItsLast)
{
    exec(u"UPDATE {SPRAS} SET REGPRAS = REDBR, ZTETOD = 0, MTETOD = 0, ZTETDO = 110, MTETDO = 0 WHERE TETOVIRM = 'A'"_s);
    const auto print = svinje::registerPrint(*windows, {.kind = svinje::PrintedRegister::Piglets, .book = u"0412"_s,
                                                        .from = on(2024, 3, 1), .to = on(2024, 3, 31)});
    report::TextRenderer text;
    print->runTo(text, print->request());
    EXPECT_TRUE(text.text().contains(u"| 2 | 110 | 110 | 01/03/24 |"_s)) << text.text().toStdString();
    const QByteArray file = svinje::registerXmlBytes(svinje::pigletXml(
        *windows, {.variant = svinje::XmlVariant::Numbered, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s,
                   .from = on(2024, 3, 1), .to = on(2024, 3, 31)}));
    EXPECT_TRUE(file.contains("<od_tetovir>\r\n110\r\n  </od_tetovir>\r\n  <do_tetovir>\r\n110\r\n")) << file.toStdString();
}

// The piglet register's list, print and files give a litter the same first
// and last tattoo: a start without any end gives none, as the list shows it.
TEST_P(SvinjeRegisterXml, ThePigletRegistersListPrintAndFileAgreeOnTheTattoos)
{
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    const struct { int mFrom, mTo, zFrom, zTo; const char *listed, *printed; QByteArray written; } cases[] = {
        {101, 105, 106, 110, "101 110", "101 | 110", "<od_tetovir>\r\n101\r\n  </od_tetovir>\r\n  <do_tetovir>\r\n110\r\n"},
        {0, 0, 201, 204, "201 204", "201 | 204", "<od_tetovir>\r\n201\r\n  </od_tetovir>\r\n  <do_tetovir>\r\n204\r\n"},
        {0, 0, 120, 0, " ", "/ | /", "<od_tetovir>\r\n/\r\n  </od_tetovir>\r\n  <do_tetovir>\r\n/\r\n"},
        {130, 0, 0, 110, "110 110", "110 | 110", "<od_tetovir>\r\n110\r\n  </od_tetovir>\r\n  <do_tetovir>\r\n110\r\n"},
    };
    for (const auto &c : cases) {
        exec(u"UPDATE {SPRAS} SET REGPRAS = REDBR, MTETOD = %1, MTETDO = %2, ZTETOD = %3, ZTETDO = %4 WHERE TETOVIRM = 'A'"_s
                 .arg(c.mFrom).arg(c.mTo).arg(c.zFrom).arg(c.zTo));
        QString listed;
        callWindow(u"RegistarPrasadi"_s, RequestCode::None, [&](ui::WindowController &w) {
            ui::RecordListView &rows = *asList(w).list();
            ASSERT_EQ(rows.rowCount(), 1);
            listed = rows.row(0)->texts.value(3) + u' ' + rows.row(0)->texts.value(4);
        });
        EXPECT_EQ(listed, QString::fromLatin1(c.listed)) << c.listed;
        const auto print = svinje::registerPrint(*windows, {.kind = svinje::PrintedRegister::Piglets, .book = u"0412"_s,
                                                            .from = on(2024, 3, 1), .to = on(2024, 3, 31)});
        report::TextRenderer text;
        print->runTo(text, print->request());
        EXPECT_TRUE(text.text().contains(u"| 2 | %1 | 01/03/24 |"_s.arg(QString::fromLatin1(c.printed))))
            << c.printed << "\n" << text.text().toStdString();
        const QByteArray file = svinje::registerXmlBytes(svinje::pigletXml(
            *windows, {.variant = svinje::XmlVariant::Numbered, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s,
                       .from = on(2024, 3, 1), .to = on(2024, 3, 31)}));
        EXPECT_TRUE(file.contains(c.written)) << c.printed << "\n" << file.toStdString();
    }
}

// The portrait weaning register sets its letterhead 2 mm in, the landscape
// registers at the edge; the farrowing register's title stands at 114 mm,
// the others' in the middle of the page.
TEST_P(SvinjeRegisterXml, TheHeaderStandsWhereEachRegisterPutsIt)
{
    const struct { svinje::PrintedRegister kind; double left; const char *title; double titleX; } cases[] = {
        {svinje::PrintedRegister::Weanings, 2, "РЕГИСТАР ЗАЛУЧЕЊА", 75},
        {svinje::PrintedRegister::Farrowings, 0, "РЕГИСТАР ПРАШЕЊА", 114},
        {svinje::PrintedRegister::Piglets, 0, "РЕГИСТАР ПРАСАДИ", 115.5}};
    for (const auto &c : cases) {
        const auto print = svinje::registerPrint(*windows, {.kind = c.kind, .book = u"0412"_s});
        QStringList placed;
        for (const report::Band &band : print->definition().bands)
            if (band.kind == report::BandKind::PageHeader)
                for (const report::Item &item : band.items)
                    if (QStringList{u"NAZIVFIRME"_s, u"ADRESA"_s, u"MESTO"_s, QString::fromUtf8(c.title)}.contains(item.textOrField))
                        placed << u"%1@%2"_s.arg(item.textOrField).arg(item.rect.x());
        const QString x = QString::number(c.left);
        EXPECT_EQ(placed, QStringList({u"NAZIVFIRME@"_s + x, u"ADRESA@"_s + x, u"MESTO@"_s + x,
                                       QString::fromUtf8(c.title) + u"@"_s + QString::number(c.titleX)}))
            << c.title;
    }
}

// A file made after the program has used many other pictures is made alike:
// the pictures a file keeps for its values stay valid however many more are taken.
TEST_P(SvinjeRegisterXml, AFileIsMadeAlikeAfterManyOtherPictures)
{
    exec(u"UPDATE {SPRAS} SET REGPRAS = REDBR, ZTETOD = 201, ZTETDO = 206 WHERE TETOVIRM = 'A'"_s);
    const auto file = [&] {
        return svinje::registerXmlBytes(svinje::pigletXml(
            *windows, {.variant = svinje::XmlVariant::Numbered, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s,
                       .from = on(2024, 3, 1), .to = on(2024, 3, 31)}));
    };
    const QByteArray first = file();
    EXPECT_TRUE(first.contains("<datum_rodjenja>\r\n01.03.2024\r\n")) << first.toStdString();
    for (int width = 1; width <= 3000; ++width)
        core::Picture::cached(u"@s%1"_s.arg(width));
    EXPECT_EQ(file(), first);
}

// The owner's register: every litter of the owner's sows in the period,
// whatever its book and whether in the register, none of another owner's;
// by register number the unnumbered come first.
TEST_P(SvinjeRegisterXml, TheOwnersRegisterPrintsInTheChosenOrder)
{
    litter(u"N1"_s, on(2024, 3, 5), [](svinje::SPRAS &l) { l.SH_VLAM = u"0900"_s; l.REDBR = 9; });
    EXPECT_EQ(svinje::ownerRegisterOrders(),
              QStringList({u"PO DATUMU"_s, u"PO TETOVIRU M"_s, u"PO TETOVIRU O"_s, u"PO BROJU REGISTRA"_s}));
    const struct { const char *order, *file; } orders[] = {{"PO BROJU REGISTRA", "registar_vlasnika_po_broju.txt"},
                                                           {"po tetoviru m", "registar_vlasnika_po_krmaci.txt"}};
    for (const auto &[order, file] : orders) {
        const auto print = svinje::registerPrint(
            *windows, {.book = u"0412"_s, .bookName = u"Ilić Jovan"_s, .from = on(2024, 3, 1), .to = on(2024, 3, 31),
                       .owner = u"0412"_s, .ownerCode = u"4123"_s, .serviceName = u"RC Požarevac"_s,
                       .order = QString::fromLatin1(order)});
        report::TextRenderer text;
        print->runTo(text, print->request());
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

} // namespace svinje_registerxml_test

namespace svinje_registerxml_test {

// The owner's farrowings after the period dialog: every litter of his sows
// in the period, in the register or not, by sow and date, with their count;
// a cancelled dialog opens nothing.
TEST_P(SvinjeRegisterXml, TheOwnersFarrowingsListHoldsHisLitters)
{
    litter(u"N1"_s, on(2024, 3, 5), [](svinje::SPRAS &l) { l.SH_VLAM = u"0900"_s; });
    windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0412"_s;
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    windows->record<svinje::Knjige>().NAZIV = u"Ilić Jovan"_s;
    QString heading;
    const auto press = [](const char *button) {
        return [button](ui::WindowController &dialog) {
            dialog.widget()->window()->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            QApplication::processEvents();
        };
    };
    QStringList sows;
    qint64 count = -1;
    actOn(u"OdrediPeriod"_s, press("ok"), [&] {
        callWindow(u"RegistarPrasVla"_s, RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            for (int i = 0; i < list.list()->rowCount(); ++i)
                sows << list.list()->row(i)->texts.value(2);
            count = list.list()->total(u"Ukupno:"_s).toLongLong();
            heading = w.widget()->findChild<QLabel *>(u"heading"_s)->text();
            EXPECT_TRUE(list.button(u"IspisRegistraVlas"_s)->isEnabled());
            // The book's code stands to the right, as in the book's registers.
            for (const ui::ListColumn &column : list.declaration().columns)
                if (column.header == u"KNJIGA"_s)
                    EXPECT_EQ(column.alignment, Qt::AlignRight);
        });
    });
    EXPECT_EQ(sows, QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"F"_s}));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(heading, u"0412  Ilić Jovan  od  01.03.2024  do  31.03.2024"_s);
    bool opened = false;
    actOn(u"OdrediPeriod"_s, press("cancel"), [&] {
        callWindow(u"RegistarPrasVla"_s, RequestCode::None, [&](ui::WindowController &) { opened = true; });
    });
    EXPECT_FALSE(opened);
}

} // namespace svinje_registerxml_test

namespace svinje_registerxml_test {

// Each litter register of a book names above its rows the book it shows and
// the period, and holds that book's litters of the period: the older the
// numbered ones in register order, the newer those in the register by date
// (the piglets' only those with a tattoo range, the weanings' by weaning).
TEST_P(SvinjeRegisterXml, TheBookRegistersNameTheirBookAndPeriod)
{
    exec(u"UPDATE {SPRAS} SET MTETOD = 101, MTETDO = 105 WHERE TETOVIRM IN ('A', 'D')"_s);
    exec(u"UPDATE {SPRAS} SET REGPRAS = 1 WHERE TETOVIRM = 'B'"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = %1 WHERE TETOVIRM = 'A'"_s.arg(on(2024, 3, 20)));
    exec(u"UPDATE {SPRAS} SET DATUMZ = %1, REGZAL = 5 WHERE TETOVIRM = 'C'"_s.arg(on(2024, 3, 21)));
    windows->record<svinje::Knjige>().KNJIGA = u"0412 "_s;
    windows->record<svinje::Knjige>().NAZIV = u"Ilić Jovan  "_s;
    const struct { const char *list; int sowColumn; QStringList sows; } cases[] = {
        {"RegistarPrasenja", 5, {u"B"_s, u"A"_s, u"C"_s}},
        {"RegistarPrasenjaNov", 5, {u"A"_s, u"D"_s, u"B"_s}},
        {"RegistarPrasadi", 6, {u"B"_s}},
        {"RegistarPrasadiNov", 6, {u"A"_s, u"D"_s}},
        {"RegistarZalucenja", 4, {u"C"_s}},
        {"RegistarZalucenjaNov", 4, {u"A"_s}},
    };
    for (const auto &c : cases) {
        QString heading;
        QStringList sows;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            heading = w.widget()->findChild<QLabel *>(u"heading"_s)->text();
            ui::RecordListView &rows = *asList(w).list();
            for (int i = 0; i < rows.rowCount(); ++i)
                sows << rows.row(i)->texts.value(c.sowColumn);
        });
        EXPECT_EQ(heading, u"REGISTAR:  0412  Ilić Jovan  od  01.03.2024  do  31.03.2024"_s) << c.list;
        EXPECT_EQ(sows, c.sows) << c.list;
    }
}

} // namespace svinje_registerxml_test
