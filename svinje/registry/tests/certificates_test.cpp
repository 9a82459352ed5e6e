// The pigs' pedigree certificates on every engine: which one a pig gets, the
// dam's fertility by parity (a later litter of a parity wins, parities 0 and
// 16 left out, an empty dam's breeder read as the pig's owner), the age at
// the first farrowing, thirteen of fifteen scores, the parents' results cut
// to whole numbers; the sow's, gilt's and boar's pages compared whole with
// their renderings; the production card's two procedures without a body.

#include "pigfixture.h"

#include "svinje/registry/certificates.h"

#include "svinje_dict/tables/OCENES.h"

#include "common/certificates/tests/formartcheck.h"

#include "platform/core/clock.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;

namespace {

using namespace svinje;

class SvinjeCertificates : public PigFixture
{
protected:
    void SetUp() override
    {
        PigFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Sow 101: sire 103 of breeder 0003, dam 105 of breeder 0002.
        exec(u"UPDATE {SVINJE} SET ODG_OTAC = '0003', OTAC = '103', ODG_MAJKA = '0002', MAJKA = '105', "
             "HB = 'HB-101', OO = '77', ODG_OO = '0003', UDEOMESA = 57.5, KLASA = 'E' WHERE TETOVIR = '101'"_s);
        exec(u"UPDATE {SVINJE} SET PRIRAST_D = 812.9, UDEOMESA = 55.456, SI1 = 11.8, POVRSINAMLD = 40.7, "
             "SI = 104.99, KLASA = 'E1', MASA_K = 101.25 WHERE TETOVIR = '103'"_s);
        exec(u"UPDATE {SVINJE} SET UDEOMESA = 54.1, KONVERZIJA = 2.75 WHERE TETOVIR = '105'"_s);
        exec(u"UPDATE {SPRAS} SET ZIVIH = 11, MRTVIH = 1, KOMZ = 10, DATUMP = DATUM - 115, ORASA = 'LANDRAS', "
             "MTETOD = 1500, MTETDO = 1503, REDBR = 42 WHERE TETOVIRM = '101'"_s);
        // The dam's litters: parity 2 twice (the later one counts), 0 and 16 left out.
        const struct
        {
            int month, parity, born;
        } dam[] = {{1, 1, 9}, {3, 2, 10}, {6, 2, 12}, {8, 0, 20}, {10, 16, 21}};
        for (const auto &l : dam)
            ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &r) {
                r.SH_VLAM = u"0002"_s;
                r.TETOVIRM = u"105"_s;
                r.DATUM = core::dayNumber(2022, l.month, 5);
                r.LEGLO = quint8(l.parity);
                r.ZIVIH = quint8(l.born);
                r.MRTVIH = 1;
                r.KOMZ = quint8(l.born - 1);
                r.RECNO = QString::number(l.month);
            }));
        // Fifteen years of show scores of sow 101.
        for (int k = 0; k < 15; ++k)
            ASSERT_TRUE(datatest::insertRow<OCENES>(*session, [&](OCENES &o) {
                o.ID = u"RS7001"_s;
                o.GOD = 2010 + k;
                o.POREKLO = 20 + k;
                o.EKSTERIJER = 30.25;
                o.PROIZVODNJA = 40.5;
                o.KLASA = k % 2 ? u"E"_s : u"I"_s;
            }));
    }

    SVINJE pig(const QString &tattoo)
    {
        SVINJE p;
        data::Statement st(*session, u"SELECT * FROM {SVINJE} WHERE TETOVIR = :t"_s);
        st.bind(u"t"_s, tattoo);
        EXPECT_TRUE(st.exec() && st.next());
        EXPECT_TRUE(st.readInto(p));
        return p;
    }

    report::Row row(const QString &tattoo)
    {
        const SVINJE p = pig(tattoo);
        return certificateRow(*session, p, certificateOf(*session, p));
    }

    void expectRendering(const QString &tattoo, const char *file)
    {
        core::FixedClock clock(QDateTime(QDate(2026, 2, 2), QTime(8, 15)));
        core::Clock::setCurrent(&clock);
        const SVINJE p = pig(tattoo);
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        QString error;
        const bool ok = renderCertificate(*session, p, certificateOf(*session, p), text, &error);
        core::Clock::setCurrent(nullptr);
        ASSERT_TRUE(ok) << error.toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(file));
    }
};

TEST_P(SvinjeCertificates, APigGetsTheCertificateOfItsSexAndLitters)
{
    const struct
    {
        const char *tattoo;
        PigCertificate kind;
    } cases[] = {{"101", PigCertificate::Sow}, {"102", PigCertificate::Gilt}, {"103", PigCertificate::Boar},
                 {"105", PigCertificate::Gilt}};   // 105's litters stand under another owner (0002 is hers)
    exec(u"UPDATE {SPRAS} SET SH_VLAM = '0009' WHERE TETOVIRM = '105'"_s);
    for (const auto &c : cases)
        EXPECT_EQ(certificateOf(*session, pig(QString::fromLatin1(c.tattoo))), c.kind) << c.tattoo;
}

TEST_P(SvinjeCertificates, DamsFertilityByParityTheLaterLitterWinning)
{
    const report::Row r = row(u"101"_s);
    EXPECT_EQ(r.value(u"MAT:Z_1"_s).toInt(), 9);
    EXPECT_EQ(r.value(u"MAT:Z_2"_s).toInt(), 12);
    EXPECT_EQ(r.value(u"MAT:O_2"_s).toInt(), 11);
    EXPECT_EQ(r.value(u"MAT:M_2"_s).toInt(), 1);
    for (int p = 3; p <= 15; ++p)
        EXPECT_EQ(r.value(u"MAT:Z_%1"_s.arg(p)).toInt(), 0) << p;   // 0 and 16 nowhere
}

TEST_P(SvinjeCertificates, AnEmptyDamsBreederReadsTheLittersUnderThePigsOwner)
{
    exec(u"UPDATE {SVINJE} SET ODG_MAJKA = '' WHERE TETOVIR = '101'"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAM = '0001' WHERE TETOVIRM = '105'"_s);
    EXPECT_EQ(row(u"101"_s).value(u"MAT:Z_2"_s).toInt(), 12);
}

TEST_P(SvinjeCertificates, AgeAtTheFirstFarrowingAndWithoutOne)
{
    const SVINJE sow = pig(u"101"_s);
    EXPECT_EQ(row(u"101"_s).value(u"MAT:UZRAST"_s).toLongLong(), qint64(core::dayNumber(2024, 3, 10)) - sow.DATUM);
    exec(u"UPDATE {SPRAS} SET LEGLO = 3 WHERE TETOVIRM = '101' AND RECNO = '1'"_s);
    EXPECT_EQ(row(u"101"_s).value(u"MAT:UZRAST"_s).toLongLong(), 0);
}

TEST_P(SvinjeCertificates, ParentsResultsAreCutToWholeNumbersAndTheSharesKeepTheirFraction)
{
    const report::Row r = row(u"101"_s);
    EXPECT_EQ(r.value(u"MAT:O_PRIRAST_D"_s).toLongLong(), 812);
    EXPECT_EQ(r.value(u"MAT:O_SI1"_s).toLongLong(), 11);
    EXPECT_EQ(r.value(u"MAT:O_POVRSINAMLD"_s).toLongLong(), 40);
    EXPECT_EQ(r.value(u"MAT:O_SI"_s).toLongLong(), 104);
    EXPECT_NEAR(r.value(u"MAT:O_UDEOMESA"_s).toDouble(), 55.456, 1e-4);
    EXPECT_NEAR(r.value(u"MAT:M_UDEOMESA"_s).toDouble(), 54.1, 1e-4);
    exec(u"UPDATE {SVINJE} SET OTAC = '999' WHERE TETOVIR = '101'"_s);
    EXPECT_EQ(row(u"101"_s).value(u"MAT:O_PRIRAST_D"_s).toLongLong(), 0);   // a sire not found: an empty row
}

TEST_P(SvinjeCertificates, TheSowsPageThreeLittersInFarrowingOrder)
{
    ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [](SPRAS &r) {
        r.SH_VLAM = u"0001"_s;
        r.TETOVIRM = u"101"_s;
        r.DATUM = core::dayNumber(2023, 12, 1);
        r.LEGLO = 1;
        r.ZIVIH = 8;
        r.RECNO = u"0"_s;
    }));
    expectRendering(u"101"_s, "matlist_krmaca.txt");
}

// The gilt's page carries the six scores of her record; the boar's scores
// stand as the form names their rows: year, exterior, production.
TEST_P(SvinjeCertificates, TheGiltsAndTheBoarsPages)
{
    exec(u"UPDATE {SVINJE} SET GOD1 = 2025, POR1 = 31.5, EXT1 = 32, PROIZ1 = 33, KLASA1 = 'E', "
         "ODG_MAJKA = '0002', MAJKA = '105' WHERE TETOVIR = '102'"_s);
    expectRendering(u"102"_s, "matlist_nazimica.txt");
    exec(u"UPDATE {SVINJE} SET HB = 'HB-103', RB = 'RB-9', BROJDOZVOLE = 'D-17', RAZLOG = 'noge', "
         "GOD1 = 2025, EXT1 = 30.5, POR1 = 31.5, PROIZ1 = 33 WHERE TETOVIR = '103'"_s);
    expectRendering(u"103"_s, "matlist_nerast.txt");
}

TEST_P(SvinjeCertificates, TheProductionCardNamesItsProcedureNotDefined)
{
    for (auto [tattoo, name] : {std::pair{"102", "ProizListK"}, std::pair{"103", "ProizListN"}}) {
        answerMessages();
        windows->record<SVINJE>() = pig(QString::fromLatin1(tattoo));
        ui::ProcedureCall caller;
        caller.name = u"SvinjeVlasnika"_s;
        caller.session = windows;
        caller.frame = frame.get();
        EXPECT_EQ(registry.call(u"ProizListSvinje"_s, ui::RequestCode::None, caller, frame.get()),
                  ui::ResponseCode::Cancelled);
        EXPECT_TRUE(shown().join(u'\n').contains(QString::fromLatin1(name))) << shown().join(u'\n').toStdString();
    }
}

// A sow's and a gilt's certificate print as images in any PDF file, the
// preview's and the owner's run's alike, under the sow's procedure; the
// gilt's file of the run carries "MATICNI LIST" where the sow's is empty.
TEST(SvinjeCertificatePrints, AFemalesPdfHoldsItsPagesAsImages)
{
    const struct { PigCertificate kind; bool pdf; const char *procedure, *title; } cases[] = {
        {PigCertificate::Sow, false, "MatListK", ""},      {PigCertificate::Gilt, false, "MatListNaz", ""},
        {PigCertificate::Sow, true, "MatListKpdf", ""},    {PigCertificate::Gilt, true, "MatListNazpdf", "MATICNI LIST"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        const common::SheetPrint print = femaleCertificatePrint(c.kind, c.pdf);
        EXPECT_EQ(print.procedure, QString::fromLatin1(c.procedure));
        EXPECT_EQ(print.output, c.pdf ? common::SheetOutput::Pdf : common::SheetOutput::Preview);
        EXPECT_TRUE(print.scanCopy);
        EXPECT_EQ(print.info.title, QString::fromLatin1(c.title));
        EXPECT_EQ(print.info.subject, u"MatListK"_s);
        EXPECT_EQ(print.info.creator, u"Svinje"_s);
    }
}

TEST(SvinjeCertificateFiles, NamesOfTheFilesAreASCIIAndSafe)
{
    EXPECT_EQ(certificateFileName(u"Novo Selo"_s, u"Šumarak, Đurđica"_s, u"123/4"_s),
              u"MLIST\\Novo Selo_Sumarak  Durdica_123_4.PDF"_s);
    for (const QString &owner : {u".."_s, u"a:b"_s, u"x\\y*?\"<>|"_s, QString(200, u'o')}) {
        const QString name = certificateFileName(u"Mesto"_s, owner, u"7"_s);
        const QString file = name.mid(6);
        EXPECT_TRUE(name.startsWith(u"MLIST\\"_s)) << name.toStdString();
        EXPECT_TRUE(name.endsWith(u".PDF"_s)) << name.toStdString();
        EXPECT_LE(name.size(), 127) << name.toStdString();
        for (const QString &bad : {u".."_s, u":"_s, u"\\"_s, u"/"_s, u"*"_s, u"?"_s, u"\""_s, u"<"_s, u"|"_s})
            EXPECT_FALSE(file.contains(bad)) << name.toStdString();
    }
}

// A certificate whose scores, matings or litters cannot be read would print
// short (a sow as a gilt, a boar never mated): it is refused and says why.
TEST_P(SvinjeCertificates, AnUnreadableTableRefusesTheCertificateWithItsWords)
{
    const struct { const char *table, *tattoo; } cases[] = {
        {"OCENES", "101"},    // the sow's show scores
        {"PRIPUST", "103"},   // the boar's first mating
        {"SPRAS", "102"},     // whether she has litters, and her dam's
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        for (const QString &sql : {u"DROP TABLE {%1}"_s, u"CREATE TABLE {%1} (X INTEGER)"_s})
            exec(sql.arg(QString::fromLatin1(c.table)));
        const SVINJE p = pig(QString::fromLatin1(c.tattoo));
        report::TextRenderer text;
        QString error;
        EXPECT_FALSE(renderCertificate(*session, p, certificateOf(*session, p), text, &error));
        EXPECT_TRUE(error.startsWith(u"Podaci za matični list nisu pročitani, pa matični list nije odštampan. "
                                     u"Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
            << error.toStdString();
    }
    data::Result read;
    EXPECT_EQ(certificateOf(*session, pig(u"101"_s), &read), PigCertificate::Gilt);
    EXPECT_FALSE(read);
    QString path, error;
    EXPECT_FALSE(writeCertificatePdf(*session, pig(u"101"_s), u"Mesto"_s, u"Vlasnik"_s, nullptr, &path, &error));
    EXPECT_TRUE(error.startsWith(u"Podaci za matični list nisu pročitani"_s)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
}

// The pages as laid out, kept for a look at where each value stands.
struct BoarCertificatePages : report::TextRenderer
{
    bool addPage(const report::Page &page) override
    {
        pages << page;
        return TextRenderer::addPage(page);
    }
    QList<report::Page> pages;
};

// The boar's values, the day and time of printing under the form among them,
// stand inside the form's boxes and its frame or clear of them: no ruled line
// runs through a value.
TEST_P(SvinjeCertificates, TheBoarsValuesStandClearOfTheFormsLines)
{
    exec(u"UPDATE {SVINJE} SET HB = 'HB-103', RB = 'RB-9', BROJDOZVOLE = 'D-17', RAZLOG = 'noge', "
         "GOD1 = 2025, EXT1 = 30.5, POR1 = 31.5, PROIZ1 = 33 WHERE TETOVIR = '103'"_s);
    const SVINJE p = pig(u"103"_s);
    BoarCertificatePages printed;
    QString error;
    ASSERT_TRUE(renderCertificate(*session, p, PigCertificate::Boar, printed, &error)) << error.toStdString();
    ASSERT_FALSE(printed.pages.isEmpty());
    int forms = 0;
    for (const report::Page &page : std::as_const(printed.pages))
        for (const report::PlacedItem &art : page.items) {
            if (art.kind != report::PlacedItem::Kind::Drawing || !art.draw)
                continue;
            ++forms;
            const certtest::Drawn drawn = certtest::draw(art.draw, art.rect);
            for (const report::PlacedItem &value : page.items) {
                const QRectF ink = report::inkOf(value);
                if (ink.isEmpty())
                    continue;
                for (const QRectF &box : drawn.boxes)
                    EXPECT_TRUE(box.adjusted(0.3, 0.3, -0.3, -0.3).contains(ink) || !certtest::overlaps(box, ink))
                        << "\"" << value.text.toStdString() << "\" crosses the line of the box at " << box.x() << "/"
                        << box.y();
            }
        }
    EXPECT_EQ(forms, 1);
}

// The boar's form as drawn under his values: its captions stay apart, inside
// their boxes and on the sheet (the performance test's columns are 14 mm wide).
TEST(SvinjeBoarForm, CaptionsStandApart)
{
    const report::ReportDefinition def = certificateDefinition(PigCertificate::Boar);
    int forms = 0;
    for (const report::Band &band : def.bands)
        for (const report::Item &item : band.items)
            if (item.kind == report::ItemKind::Drawing && item.draw) {
                ++forms;
                const QRectF area(0, 0, item.rect.width(), item.rect.height());
                certtest::expectCaptionsApart(certtest::draw(item.draw, area), area);
            }
    EXPECT_EQ(forms, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeCertificates, HB_ENGINES);

} // namespace
