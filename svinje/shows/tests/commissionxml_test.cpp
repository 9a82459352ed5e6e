// The commission records' XML files of an organisation's show year on every
// engine, byte for byte and read by xmllint: sows and first-farrowing sows
// apart, a line filed under the organisation whose owner's place is another's
// left out, the supplementary show alone when asked, an empty year's files;
// the counts behind the two summaries and their prints with their sums;
// a file that cannot be written told, with the files written before it; a
// table that cannot be read writing none.

#include "showfixture.h"

#include "checkedpages.h"
#include "reportgolden.h"

#include "svinje/registers/tests/registerfiles.h"
#include "svinje/shows/commissionxml.h"
#include "svinje/shows/rooselection.h"

#include "svinje_dict/tables/SPISODG.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace svinje_shows_test {
namespace {


class CommissionXml : public ShowFixture
{
protected:
    void SetUp() override
    {
        ShowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {VLASNICI} SET SIFRA = SH_VLASNIKA, ADRESA = 'Selo <5> & put'"_s);
        // 0001 and 0002 lie in organisation 5, 0003 in 6 (its line is filed under 5 all the same).
        const struct
        {
            const char *table, *type, *owner, *tattoo, *breed;
            int mark, number;
        } lines[] = {
            {"KZSTA_K", "Krmače", "0001", "10", "LANDRAS", 0, 1},
            {"KZSTA_K", "Krmače", "0001", "11", "VELIKI JORKŠIR", 0, 2},
            {"KZSTA_K", "Krmače", "0003", "30", "LANDRAS", 0, 1},
            {"KZSTA_K", "Prvopraskinje", "0002", "20", "LANDRAS", 1, 1},
            {"KZSTA_NZ", "Nazimice", "0001", "40", "LANDRAS", 0, 1},
            {"KZSTA_N", "Nerastovi", "0002", "50", "LANDRAS", 1, 1},
        };
        for (const auto &l : lines) {
            const QVariantMap v{{u"type"_s, QString::fromUtf8(l.type)}, {u"owner"_s, QString::fromLatin1(l.owner)},
                                {u"mark"_s, l.mark}, {u"breed"_s, QString::fromUtf8(l.breed)}};
            exec(u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, DATUM, CLAN1) SELECT 2024, :mark, :type, "
                 ":breed, :owner, %1, 'Petar & Pavle' WHERE NOT EXISTS (SELECT 1 FROM {KZNAL} WHERE OZNAKA = :mark AND "
                 "TIP = :type AND RASA = :breed AND SH_VLASNIKA = :owner)"_s.arg(kShowDay),
                 v);
            QVariantMap w = v;
            w.insert({{u"tattoo"_s, QString::fromLatin1(l.tattoo)}, {u"n"_s, l.number},
                      {u"id"_s, u"RS"_s + QString::fromLatin1(l.owner) + QString::fromLatin1(l.tattoo)}});
            exec(u"INSERT INTO {%1} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, DATUM_R, OCENA_EXT, "
                 "SH_SLUZBE) VALUES (2024, :mark, :type, :breed, :owner, :n, :tattoo, :id, %2, 4.5, 5)"_s
                     .arg(QLatin1String(l.table))
                     .arg(day(2022, 2, 3)),
                 w);
        }
        exec(u"UPDATE {KZSTA_K} SET HBRB = 'HB:12', BROJ_LEGALA = 3, UK_ZIVO = 31, UK_MRTVO = 2, UK_ZAL = 27, "
             "PROS_ZIVO = 10.333, PROS_ZAL = 9, DATUM_PP = %1, KLASA = 'E', PRIMEDBA = 'mirna' WHERE TETOVIR = '10'"_s
                 .arg(day(2024, 1, 5)));
        exec(u"UPDATE {KZSTA_NZ} SET FARMA = '001', BROJ_SISA = 14 WHERE TETOVIR = '40'"_s);
        exec(u"UPDATE {KZSTA_N} SET HBRB = 'RB:7', BROJ_DOZVOLE = 'D-1', OSEM_K = 4, OSEM_N = 2, OSEM_UK = 6, "
             "OPRAS_K = 3, OPRAS_N = 1, OPRAS_UK = 4, LZIVO_UK = 10.75, LMRTVO_UK = 1, LUK_UK = 11.75, KLASA = 'I'"_s);
        pig(u"0001"_s, u"40"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.SI = 112.6; });
    }

    // The menu's export, its dialog of the organisation and year taken as it stands.
    ui::ResponseCode exportFromMenu()
    {
        ui::ResponseCode r = ui::ResponseCode::Cancelled;
        actOn(u"OdrediGodSmotre"_s,
              [](ui::WindowController &c) { c.widget()->window()->findChild<QPushButton *>(u"ok"_s)->click(); },
              [&] { r = callWindow(u"KomisijskiZapisnici2XML"_s, ui::RequestCode::None); });
        return r;
    }

    QString file(svinje::CommissionFile f) const
    {
        return core::DataRoot::resolve(svinje::commissionXmlPath(f, 5));
    }
};

TEST_P(CommissionXml, TheFourFilesAndTheCountsOfTheLinesWritten)
{
    core::FixedClock clock(QDateTime(QDate(2024, 4, 1), QTime(7, 45)));
    const core::ClockOverride fixed(clock);
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Požarevac"_s);
    EXPECT_EQ(svinje::commissionXmlPath(svinje::CommissionFile::FirstFarrowing, 5),
              u"c:\\tolvenk\\xml\\kz_prvopras_05.XML"_s);
    ASSERT_EQ(svinje::writeCommissionXml(*session, {5, 2024, false}), QString());
    const struct
    {
        svinje::CommissionFile file;
        const char *name;
    } files[] = {{svinje::CommissionFile::Sows, "kz_krmace_05.XML"},
                 {svinje::CommissionFile::FirstFarrowing, "kz_prvopras_05.XML"},
                 {svinje::CommissionFile::Gilts, "kz_nazimice_05.XML"},
                 {svinje::CommissionFile::Boars, "kz_nerastovi_05.XML"}};
    for (const auto &f : files) {
        QFile written(file(f.file));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << f.name;
        EXPECT_REGISTER_FILE(written.readAll(), QString::fromLatin1(f.name));
    }
    EXPECT_EQ(values(u"SELECT SH_VLASNIKA, KRMACEHB, NAZIMICE, NERASTOVIHB FROM {SPISODG} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|2|1|0"_s, u"0002|1|0|1"_s}));
    for (auto [byBreed, name] : {std::pair{false, "summary_kz.txt"}, std::pair{true, "summary_kzr.txt"}}) {
        const auto print = svinje::commissionSummary(*session, byBreed, 5, 2024);
        // Both summaries' PDF files carry the owners' summary's name and the program as author.
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->author, u"Svinje"_s);
        EXPECT_EQ(info->subject, u"IspisSpecifikacijeKZ"_s);
        EXPECT_EQ(info->keywords, u"IspisSpecifikacijeKZ"_s);
        EXPECT_EQ(print->controller().pdfScanCopy(), 0);
        report::testing::CheckedPages text;
        print->runTo(text, print->request());
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(name));
    }

    // The supplementary show alone: the lines marked, counted afresh.
    ASSERT_EQ(svinje::writeCommissionXml(*session, {5, 2024, true}), QString());
    EXPECT_EQ(values(u"SELECT SH_VLASNIKA, KRMACEHB, NAZIMICE, NERASTOVIHB FROM {SPISODG} ORDER BY SH_VLASNIKA"_s),
              QStringList{u"0002|1|0|1"_s});
    // A year without lines: the declaration, the root and the comment.
    ASSERT_EQ(svinje::writeCommissionXml(*session, {5, 2023, false}), QString());
    // Its summaries have no line and no sums.
    for (const bool byBreed : {false, true}) {
        const auto print = svinje::commissionSummary(*session, byBreed, 5, 2023);
        report::testing::CheckedPages text;
        print->runTo(text, print->request());
        EXPECT_FALSE(text.text().contains(u"[line "_s)) << text.text().toStdString();
        EXPECT_FALSE(text.text().contains(u"Vlasnik"_s)) << text.text().toStdString();
    }
    QFile empty(file(svinje::CommissionFile::Boars));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_REGISTER_FILE(empty.readAll(), u"kz_nerastovi_05_prazan.XML"_s);
}

TEST_P(CommissionXml, AFileThatCannotBeWrittenIsTold)
{
    // From the menu: the files, their message, then the two questions.
    svinje::setRooChoice({5, 2024, false});
    answerMessages(2);
    EXPECT_EQ(exportFromMenu(), ui::ResponseCode::Completed);
    EXPECT_EQ(shown(), (QStringList{u": Kreirane su datoteke: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(
                                                                         u"c:\\tolvenk\\xml\\kz_xxx_05.XML"_s)),
                                    u"SPECIFIKACIJA: Ispis specifikacije po vlasnicima uz komisijske zapisnike?"_s,
                                    u"SPECIFIKACIJA: Ispis specifikacije po rasama uz komisijske zapisnike?"_s}));

    // A file where the folder of the files should be.
    const QString folder = core::DataRoot::resolve(u"c:\\tolvenk\\xml"_s);
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(svinje::writeCommissionXml(*session, {5, 2024, false}).isEmpty());
    answerMessages();
    EXPECT_EQ(exportFromMenu(), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_FALSE(shown().first().contains(u"Kreirane"_s));
    QFile::remove(folder);
    svinje::setRooChoice({});
}

// The fill of each of the export window's four bars as it moves, from the
// moment the window shows.
class FileBars : public QObject
{
public:
    QList<QList<double>> fills{{}, {}, {}, {}};
    QList<bool> visible{false, false, false, false};

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Show || !window || window->objectName() != u"processWindow"_s || m_seen)
            return false;
        m_seen = true;
        int i = 0;
        for (const char *name : {"progressBar", "secondProgressBar", "thirdProgressBar", "fourthProgressBar"}) {
            if (auto *bar = window->findChild<QProgressBar *>(QString::fromLatin1(name)))
                connect(bar, &QProgressBar::valueChanged, this, [this, i, bar, window](int v) {
                    fills[i].append(double(v) / bar->maximum());
                    visible[i] = bar->isVisibleTo(window);
                });
            ++i;
        }
        return false;
    }

private:
    bool m_seen = false;
};

// A bar for each file in the files' order, each ranged on its own lines: the
// sows' two lines fill theirs by halves (the line of another organisation's
// owner is not among them), the other files' one line fills theirs at once.
TEST_P(CommissionXml, TheExportShowsABarForEachFileRangedOnItsLines)
{
    svinje::setRooChoice({5, 2024, false});
    answerMessages(2);
    FileBars bars;
    qApp->installEventFilter(&bars);
    const ui::ResponseCode r = exportFromMenu();
    qApp->removeEventFilter(&bars);
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(bars.visible, (QList<bool>{true, true, true, true}));
    EXPECT_EQ(bars.fills[0], (QList<double>{0.5, 1.0}));
    for (int file = 1; file < 4; ++file)
        EXPECT_EQ(bars.fills[file], QList<double>{1.0}) << "file " << file + 1;
    QString failure;
    EXPECT_EQ(svinje::commissionLineCount(*session, svinje::CommissionFile::Sows, {5, 2024, false}, &failure), 2);
    EXPECT_EQ(svinje::commissionLineCount(*session, svinje::CommissionFile::Sows, {5, 2024, true}, &failure), 0);
    EXPECT_EQ(failure, QString());
    svinje::setRooChoice({});
}

// The four files are one set: when the boars' lines cannot be read no file
// is written, the sows' of the run before staying as it was.
TEST_P(CommissionXml, ALineTableThatCannotBeReadWritesNoFile)
{
    ASSERT_EQ(svinje::writeCommissionXml(*session, {5, 2024, false}), QString());
    const auto bytes = [this](svinje::CommissionFile f) {
        QFile in(file(f));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const QByteArray sows = bytes(svinje::CommissionFile::Sows);
    ASSERT_FALSE(sows.isEmpty());
    exec(u"UPDATE {KZSTA_K} SET PRIMEDBA = 'nova' WHERE TETOVIR = '10'"_s);
    exec(u"ALTER TABLE {KZSTA_N} DROP COLUMN LUK_UK"_s);
    const QString told = svinje::writeCommissionXml(*session, {5, 2024, false});
    EXPECT_TRUE(told.contains(u"nisu pročitani, pa nijedna od četiri datoteke nije upisana; prethodne su ostale kakve "
                              "su bile."_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"kz_nerastovi_05.XML"_s)) << told.toStdString();
    EXPECT_TRUE(toldWithEngineWords(told, u"javite je podršci."_s)) << told.toStdString();
    EXPECT_EQ(bytes(svinje::CommissionFile::Sows), sows);
}

// A line filed under the organisation whose owner is not in the register is
// written all the same, with the owner's elements empty, and counted for its
// owner's code; only an owner whose place is known to lie elsewhere leaves it out.
TEST_P(CommissionXml, ALineWhoseOwnerIsNotInTheRegisterIsWritten)
{
    exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, DATUM_R, OCENA_EXT, "
         "SH_SLUZBE) VALUES (2024, 0, 'Nerastovi', 'LANDRAS', '0009', 2, '90', 'RS000990', %1, 4, 5)"_s.arg(day(2022, 2, 3)));
    QString failure;
    EXPECT_EQ(svinje::commissionLineCount(*session, svinje::CommissionFile::Boars, {5, 2024, false}, &failure), 2);
    ASSERT_EQ(svinje::writeCommissionXml(*session, {5, 2024, false}), QString());
    QFile boars(file(svinje::CommissionFile::Boars));
    ASSERT_TRUE(boars.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(boars.readAll()).remove(u'\r');
    EXPECT_TRUE(text.contains(u"<kz_nerastovi rb=\"     2\">\n  <tetovir>\n90\n  </tetovir>"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<naziv_vlasnika/>\n  <adresa_vlasnika/>\n  <mesto_vlasnika/>"_s)) << text.toStdString();
    EXPECT_EQ(values(u"SELECT SH_VLASNIKA, KRMACEHB, NAZIMICE, NERASTOVIHB FROM {SPISODG} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|2|1|0"_s, u"0002|1|0|1"_s, u"0009|0|0|1"_s}));
}

// A file that cannot be written after others were says which were written.
TEST_P(CommissionXml, AWriteThatFailsAfterOthersNamesTheFilesWritten)
{
    const QString gilts = file(svinje::CommissionFile::Gilts);
    QFile::remove(gilts);
    QFile::remove(file(svinje::CommissionFile::Boars));
    ASSERT_TRUE(QDir().mkpath(gilts));   // a folder where the gilts' file should be
    const QString told = svinje::writeCommissionXml(*session, {5, 2024, false});
    QDir(gilts).removeRecursively();
    EXPECT_TRUE(told.startsWith(u"Upisane su datoteke "_s)) << told.toStdString();
    EXPECT_TRUE(told.section(u'\n', 0, 0).contains(u"kz_prvopras_05.XML, "_s)) << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 0, 0).contains(u"kz_nazimice_05.XML"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"Datoteka nije upisana, prethodna je ostala kakva je bila."_s)) << told.toStdString();
    EXPECT_FALSE(QFile::exists(file(svinje::CommissionFile::Boars)));
}

// Counts the summaries cannot be given are told in Serbian after the files,
// with the engine's words after.
TEST_P(CommissionXml, CountsThatAreNotStoredAreTold)
{
    ASSERT_EQ(svinje::writeCommissionXml(*session, {5, 2024, false}), QString());
    refuseStatements(u"SPISODGR"_s, u"INSERT"_s, QString(), u"odbijen red"_s);
    const QString told = svinje::writeCommissionXml(*session, {5, 2024, false});
    EXPECT_TRUE(told.startsWith(u"Datoteke su upisane, ali brojevi grla za specifikacije nisu upisani, pa se "
                                u"specifikacije ne mogu odštampati. Pokrenite izvoz ponovo.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"odbijen red"_s)) << told.toStdString();
    EXPECT_EQ(count("SPISODG"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, CommissionXml, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
