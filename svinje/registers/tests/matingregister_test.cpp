// The mating register on every engine: the sow's mark, the mating's place in
// her cycle and the kind of service; the four lists' rows; the four prints'
// renderings and the three XML files against their checked-in files; the
// regional organisation's text file byte for byte and a file it cannot
// write.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/registers/matingregister.h"
#include "svinje/registers/matingvalues.h"
#include "svinje/registers/registerprocedures.h"
#include "svinje/registers/registerxml.h"

#include "platform/core/codepage.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/processwindow.h"
#include "svinje/reproduction/alllitters.h"
#include "registerfiles.h"
#include "reportgolden.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;

namespace svinje_matingregister_test {

qint32 on(int y, int m, int d) { return core::dayNumber(y, m, d); }

class SvinjeMatingRegister : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { svinje::registerRegistersProcedures(r); }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(*session, [](svinje::Sluzbe &s) {
            s.SH_SLUZBE = 3;
            s.IDROO = 5;
            s.NAZIV1 = u"RC Požarevac"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(*session, [](svinje::MESTA &m) {
            m.SH_MESTA = u"15"_s;
            m.SH_SLUZBE = 3;
        }));
        owner(u"0412"_s, u"41234"_s, u"Ilić Jovan"_s, 0);
        owner(u"0413"_s, u"4130"_s, u"Perić & sin"_s, 1);   // keeps his own mating register
        pig(u"0412"_s, QString(), u"A"_s, u"LW"_s, u"RS100"_s);
        pig(u"0412"_s, QString(), u"B"_s, u"L & W"_s, u"RS101"_s);
        pig(u"0413"_s, QString(), u"C"_s, u"D"_s, u"RS102"_s);
        pig(u"0900"_s, u"0900"_s, u"N1"_s, u"D"_s, u"RS900"_s);
        pig(u"0412"_s, u"0412"_s, u"N2"_s, u"P"_s, u"RS901"_s);
        litter(u"A"_s, on(2024, 1, 10), 1);
        litter(u"A"_s, on(2024, 7, 1), 3);
        litter(u"B"_s, on(2024, 7, 5), 2);     // a gilt whose next litter is numbered 2
        mating(u"A"_s, on(2024, 2, 20), [](svinje::PRIPUST &) {});   // before the period, in her cycle
        mating(u"A"_s, on(2024, 3, 1), [](svinje::PRIPUST &p) { p.REGBR = 1; p.BROJ_PRIP = u"P-1"_s; });
        mating(u"A"_s, on(2024, 3, 5), [](svinje::PRIPUST &p) {
            p.REGBR = 2;
            p.SH_O = u"0412"_s;
            p.TETOVIR_O = u"N2"_s;
            p.PRIMEDBA = u"tab\there & co"_s;
        });
        mating(u"B"_s, on(2024, 2, 25), [](svinje::PRIPUST &p) { p.KNJIGA = QString(); });   // before the period
        mating(u"B"_s, on(2024, 3, 10), [](svinje::PRIPUST &p) { p.VOPP = u"O"_s; });       // not numbered
        mating(u"C"_s, on(2024, 3, 12), [](svinje::PRIPUST &p) {
            p.SH_V = u"0413"_s;
            p.KNJIGA = u"0413"_s;
            p.REGBR = 1;
        });
        mating(u"X"_s, on(2024, 3, 31), [](svinje::PRIPUST &p) { p.REGBR = 3; });   // a sow without her row
        mating(u"A"_s, on(2024, 4, 2), [](svinje::PRIPUST &p) { p.REGBR = 4; });   // after the period
        ui::Period p = state->period();
        p.from = on(2024, 3, 1);
        p.to = on(2024, 3, 31);
        state->setPeriod(p);
    }

    void owner(const QString &code, const QString &breeder, const QString &name, int ownMatings)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [&](svinje::VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.SIFRA = breeder;
            v.IME = name;
            v.SH_MESTA = u"15"_s;
            v.POSEBANPRIP = quint8(ownMatings);
        }));
    }
    void pig(const QString &owner, const QString &breeder, const QString &tattoo, const QString &breed, const QString &id)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [&](svinje::SVINJE &s) {
            s.SH_VLASNIKA = owner;
            s.SH_ODG = breeder;
            s.TETOVIR = tattoo;
            s.RASA = breed;
            s.ID = id;
        }));
    }
    void litter(const QString &sow, qint32 day, qint32 number)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(*session, [&](svinje::SPRAS &l) {
            l.SH_VLAM = u"0412"_s;
            l.TETOVIRM = sow;
            l.DATUM = day;
            l.REDBR = number;
            l.RECNO = u"1"_s;
        }));
    }
    void mating(const QString &sow, qint32 day, const std::function<void(svinje::PRIPUST &)> &fill)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::PRIPUST>(*session, [&](svinje::PRIPUST &p) {
            p.SH_V = u"0412"_s;
            p.TETOVIR_K = sow;
            p.DATUM = day;
            p.SH_O = u"0900"_s;
            p.TETOVIR_O = u"N1"_s;
            p.KNJIGA = u"0412"_s;
            p.GODINA = 2024;
            fill(p);
        }));
    }


    // The file-name dialog answers `path`.
    void chooseExportFile(const QString &path)
    {
        registry.add(u"IzaberiDatoteku"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [path](const ui::ProcedureCall &) {
                         svinje::setExportFileName(path);
                         return ui::ResponseCode::Completed;
                     });
    }

    svinje::MatingSelection selection(svinje::MatingRegister kind) const
    {
        return {.kind = kind, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s, .owner = u"0412"_s,
                .ownerName = u"Ilić Jovan"_s, .placeName = u"Požarevac"_s, .service = 3,
                .serviceName = u"RC Požarevac"_s, .from = on(2024, 3, 1), .to = on(2024, 3, 31)};
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeMatingRegister, HB_ENGINES);

// The cycle runs from the litter before (else the period's start) to the
// next litter (else the period's end, itself not counted); five services at
// most; a litter on the mating's day ends the cycle before it.
TEST_P(SvinjeMatingRegister, TheValuesFollowTheSowsCycle)
{
    const struct
    {
        const char *sow, *boarBreeder, *kind;
        qint32 day;
        svinje::SowMark mark;
        const char *expectedMark;
        int place;
        const char *expectedKind;
    } cases[] = {
        {"A", "0900", "", on(2024, 3, 1), svinje::SowMark::ByEarlierLitter, "K", 2, "VO"},   // 20.2. first
        {"A", "0412", "", on(2024, 3, 5), svinje::SowMark::ByEarlierLitter, "K", 3, "PP"},
        {"B", "0900", "O", on(2024, 3, 10), svinje::SowMark::ByEarlierLitter, "N", 1, "O"},  // 25.2. not counted
        {"B", "0900", "", on(2024, 3, 10), svinje::SowMark::ByNextNumber, "K", 1, "VO"},     // next litter no. 2
        {"A", "0900", "", on(2024, 7, 1), svinje::SowMark::ByEarlierLitter, "K", 1, "VO"},   // farrowed that day
    };
    for (const auto &c : cases) {
        svinje::MatingValuesReader values(*windows, on(2024, 3, 1), on(2024, 3, 31), c.mark);
        const svinje::MatingValues v = values.of({.sowOwner = u"0412"_s, .sow = QString::fromLatin1(c.sow),
                                                  .boarBreeder = QString::fromLatin1(c.boarBreeder),
                                                  .kind = QString::fromLatin1(c.kind), .day = c.day});
        EXPECT_EQ(v.mark, QString::fromLatin1(c.expectedMark)) << c.sow << c.day;
        EXPECT_EQ(v.place, c.place) << c.sow << c.day;
        EXPECT_EQ(v.kind, QString::fromLatin1(c.expectedKind)) << c.sow << c.day;
    }
    // A sixth service of one cycle, and one on the period's last day without a later litter, are first.
    for (int d = 11; d <= 16; ++d)
        mating(u"B"_s, on(2024, 3, d), [](svinje::PRIPUST &) {});
    svinje::MatingValuesReader values(*windows, on(2024, 3, 1), on(2024, 3, 31), svinje::SowMark::ByEarlierLitter);
    EXPECT_EQ(values.of({.sowOwner = u"0412"_s, .sow = u"B"_s, .day = on(2024, 3, 14)}).place, 5);
    EXPECT_EQ(values.of({.sowOwner = u"0412"_s, .sow = u"B"_s, .day = on(2024, 3, 15)}).place, 1);
    svinje::MatingValuesReader toEnd(*windows, on(2024, 3, 1), on(2024, 3, 16), svinje::SowMark::ByEarlierLitter);
    EXPECT_EQ(toEnd.of({.sowOwner = u"0412"_s, .sow = u"X"_s, .day = on(2024, 3, 16)}).place, 1);
}

TEST_P(SvinjeMatingRegister, TheMatingFilesAreWrittenByteForByte)
{
    const auto file = [&](svinje::XmlVariant variant, bool onlyNumbered, const QString &bookName) {
        return svinje::registerXmlBytes(svinje::matingXml(
            *windows, {.variant = variant, .book = u"0412"_s, .bookName = bookName, .from = on(2024, 3, 1),
                       .to = on(2024, 3, 31), .onlyNumbered = onlyNumbered}));
    };
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::Numbered, false, u"Ilić & Jovan"_s), u"registar_pripusta_0412.XML"_s, true);
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::Running, false, u"Ilić Jovan "_s), u"registar_pripusta_nov_0412.XML"_s, true);
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::AllBooks, false, QString()), u"registar_pripusta.XML"_s, true);
    EXPECT_REGISTER_FILE(file(svinje::XmlVariant::AllBooks, true, QString()), u"registar_pripusta_numbered.XML"_s, true);
}

// A book name with "--" in it would end the file's comment early and leave a
// file no reader takes: its dashes are set apart, the rest of the name as it is.
TEST_P(SvinjeMatingRegister, ABookNameWithDoubleDashesKeepsTheCommentWhole)
{
    const QByteArray file = svinje::registerXmlBytes(svinje::matingXml(
        *windows, {.variant = svinje::XmlVariant::Running, .book = u"0412"_s, .bookName = u"Ilić -- Jovan & sin---"_s,
                   .from = on(2024, 3, 1), .to = on(2024, 3, 31)}));
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], core::encodeText(u"<!-- Ilić - - Jovan & sin- - -_01-03-2024_31-03-2024 -->\r"_s, core::CodePage::Cp1250));
    EXPECT_EQ(file.count("--"), 2) << file.toStdString();   // the comment's own "<!--" and "-->"
}

// Litters that cannot be read (their table stands without its columns) make
// neither the text file nor the XML file, where every mating would carry a
// gilt's mark and the first place: the failure is told as a read that failed,
// and no file is left.
TEST_P(SvinjeMatingRegister, MatingFilesWhoseLittersCannotBeReadAreNotMade)
{
    for (const QString &sql : {u"DROP TABLE {SPRAS}"_s, u"CREATE TABLE {SPRAS} (X INTEGER)"_s}) {
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }
    const QString path = folder.filePath(u"export.txt"_s);
    const QString told = svinje::exportRegionalMatings(*windows, selection(svinje::MatingRegister::Regional), path);
    EXPECT_TRUE(told.startsWith(u"Podaci za datoteku"_s)) << told.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    const svinje::RegisterXml xml = svinje::matingXml(
        *windows, {.variant = svinje::XmlVariant::AllBooks, .from = on(2024, 3, 1), .to = on(2024, 3, 31)});
    EXPECT_FALSE(xml.failure.isEmpty());
    EXPECT_TRUE(xml.records.isEmpty());
}

// The same litters make none of the four prints, where every mating would
// print as a gilt's first service: each run fails with what happened and
// what to do, the engine's words on the line after.
TEST_P(SvinjeMatingRegister, MatingPrintsWhoseLittersCannotBeReadFail)
{
    for (const QString &sql : {u"DROP TABLE {SPRAS}"_s, u"CREATE TABLE {SPRAS} (X INTEGER)"_s}) {
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }
    for (svinje::MatingRegister kind : {svinje::MatingRegister::Numbered, svinje::MatingRegister::Book,
                                        svinje::MatingRegister::Owner, svinje::MatingRegister::Regional}) {
        svinje::MatingSelection s = selection(kind);
        s.order = u"PO DATUMU"_s;
        const auto print = svinje::matingRegisterPrint(*windows, s);
        report::TextRenderer text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed) << int(kind);
        const QString told = print->controller().errorString();
        EXPECT_TRUE(told.startsWith(u"Legla krmača nisu pročitana, pa registar pripusta nije odštampan."_s))
            << told.toStdString();
        EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << told.toStdString();
        EXPECT_EQ(print->controller().rowsRead(), 1) << int(kind);
    }
}

// The breeder's code comes from the mating's own owner code, with or without
// the sow in the register.
TEST_P(SvinjeMatingRegister, AMatingWithoutItsSowStillNamesItsBreeder)
{
    mating(u"X"_s, on(2024, 3, 20), [](svinje::PRIPUST &p) { p.REGBR = 7; });
    const QByteArray bytes = svinje::registerXmlBytes(svinje::matingXml(
        *windows, {.variant = svinje::XmlVariant::Numbered, .book = u"0412"_s, .bookName = u"Ilić Jovan"_s,
                   .from = on(2024, 3, 1), .to = on(2024, 3, 31)}));
    const qsizetype at = bytes.indexOf("redni_broj=\"7\"");
    ASSERT_GE(at, 0) << bytes.toStdString();
    const QByteArray record = bytes.mid(at, bytes.indexOf("</pripust>", at) - at);
    EXPECT_TRUE(record.contains("<odgajivac>\r\n4123\r\n")) << record.toStdString();
}

TEST_P(SvinjeMatingRegister, TheWriterNamesItsFile)
{
    QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toLocal8Bit());
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    windows->record<svinje::Knjige>().NAZIV = u"Ilić & Jovan"_s;
    EXPECT_EQ(callWindow(u"RegistarPripusta2XML"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registar_pripusta_0412.XML"_s)));
    QFile written(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\registar_pripusta_0412.XML"_s));
    EXPECT_TRUE(written.exists()) << written.fileName().toStdString();
    qputenv("HERDBOOK_DATA_ROOT", root);
}

// Layout A: the register number, the sow's mark by the next litter's number
// too, the owner's breeder code, the page's organisation; layout B: the
// running number under "Ред.бр.", the owner's name in the
// organisation's; the owner's print in the order chosen.
TEST_P(SvinjeMatingRegister, TheMatingRegistersPrintWhole)
{
    const struct { svinje::MatingRegister kind; const char *order, *file; } prints[] = {
        {svinje::MatingRegister::Numbered, "", "registar_pripusta.txt"},
        {svinje::MatingRegister::Book, "", "registar_pripusta_nov.txt"},
        {svinje::MatingRegister::Owner, "PO TETOVIRU K", "pripusti_vlasnika.txt"},
        {svinje::MatingRegister::Regional, "", "registar_pripusta_roo.txt"}};
    for (const auto &p : prints) {
        svinje::MatingSelection s = selection(p.kind);
        s.order = QString::fromLatin1(p.order);
        const auto print = svinje::matingRegisterPrint(*windows, s);
        report::TextRenderer text;
        print->runTo(text, print->request());
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/")
                                                              + QString::fromLatin1(p.file));
    }
    // The list's query narrows the book's print.
    svinje::MatingSelection s = selection(svinje::MatingRegister::Book);
    s.query = u"PRI:TETOVIR_K = 'B'"_s;
    const auto print = svinje::matingRegisterPrint(*windows, s);
    report::TextRenderer text;
    print->runTo(text, print->request());
    EXPECT_TRUE(text.text().contains(u"RS101"_s));
    EXPECT_FALSE(text.text().contains(u"RS100"_s));
}

// The organisation's matings without the owners who keep their own: tabs
// between the fields, a tab in a remark a blank, CR LF; a file that cannot be
// written is told; a cancelled export leaves the file before it.
TEST_P(SvinjeMatingRegister, TheRegionalTextFileIsWrittenByteForByte)
{
    const QString path = folder.filePath(u"export.txt"_s);
    ASSERT_EQ(svinje::exportRegionalMatings(*windows, selection(svinje::MatingRegister::Regional), path), QString());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_REGISTER_FILE(written.readAll(), u"pripusti_roo.txt"_s, false);
    EXPECT_FALSE(svinje::exportRegionalMatings(*windows, selection(svinje::MatingRegister::Regional),
                                               folder.filePath(u"export.txt/inside.txt"_s))
                     .isEmpty());

    // A cancelled export leaves the file of the one before, not a part of one.
    ASSERT_TRUE(written.seek(0));
    const QByteArray before = written.readAll();
    written.close();
    QString failure;
    (void)ui::runProcess({.procedure = u"Pripust2txtROO"_s}, [&](ui::ProcessRun &run) -> data::Result {
        run.window().cancel();
        failure = svinje::exportRegionalMatings(*windows, selection(svinje::MatingRegister::Regional),
                                                folder.filePath(u"cancelled.txt"_s), &run);
        return run.stopped();
    });
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(u"cancelled.txt"_s)));
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), before);
}

// From the list's button: the file's name asked, the run in its window, and
// the file made told with its name.
TEST_P(SvinjeMatingRegister, TheTextExportTellsTheFileItMade)
{
    const QString path = folder.filePath(u"izvoz.txt"_s);
    chooseExportFile(path);
    EXPECT_EQ(callWindow(u"Pripust2txtROO"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().endsWith(u"Kreirana je datoteka: "_s + path)) << shown().join(u'\n').toStdString();
}

// From the list's button, a file that cannot be written (its folder is a
// file): what happened and what to do in Serbian, then the engine's words and
// the path, and no file made.
TEST_P(SvinjeMatingRegister, TheTextExportTellsAFileNotWrittenInSerbian)
{
    QFile blocker(folder.filePath(u"datoteka"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();
    const QString path = folder.filePath(u"datoteka/izvoz.txt"_s);
    chooseExportFile(path);
    EXPECT_NE(callWindow(u"Pripust2txtROO"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    ASSERT_FALSE(shown().isEmpty());
    const QString told = shown().last();
    EXPECT_TRUE(told.contains(u"Datoteka nije upisana, prethodna je ostala kakva je bila."_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"\n"_s + QDir::toNativeSeparators(path))) << told.toStdString();
    EXPECT_LT(told.indexOf(u"Datoteka nije upisana"_s), told.indexOf(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(told.contains(u"Greška pri upisu"_s)) << told.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    QFile kept(folder.filePath(u"datoteka"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("x"));
}

// Each list's rows: the book's numbered ones, every one of the book, the
// owner's with the count, the organisation's without the owners who keep
// their own registers.
TEST_P(SvinjeMatingRegister, TheListsHoldTheirMatings)
{
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0412"_s;
    const auto rows = [&](const QString &name) {
        int count = -1;
        callWindow(name, RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            count = list.list()->rowCount();
            if (name == u"RegistarPripusta"_s) {
                EXPECT_EQ(list.list()->total(u"Ukupno:"_s).toLongLong(), count);
            }
            EXPECT_EQ(list.button(u"IspisRegistraPrip"_s) == nullptr, name != u"RegistarPripustaNov"_s);
        });
        return count;
    };
    EXPECT_EQ(rows(u"RegistarPripustaNov"_s), 3);
    EXPECT_EQ(rows(u"RegistarPripustaNov1"_s), 4);
    // The owner's and the organisation's lists ask their dialogs first: OK as they stand.
    const auto accept = [](ui::WindowController &dialog) {
        dialog.widget()->window()->findChild<QPushButton *>(u"ok"_s)->click();
        QApplication::processEvents();
    };
    int owners = -1;
    actOn(u"OdrediPeriod"_s, accept, [&] { owners = rows(u"RegistarPripusta"_s); });
    EXPECT_EQ(owners, 4);
}

} // namespace svinje_matingregister_test
