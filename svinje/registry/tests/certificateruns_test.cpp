// The owner's certificates as PDF files on every engine: the tattoo range
// compared as text ("1500" inside 100..200, "99" outside), the culled pigs
// and the extract's pigs as the boxes say, no file for a boar, the list's
// query, and a folder that cannot be made told for every pig while the run
// goes on; one pig's file named by its owner and his place; the preview's
// PDF written to the file asked for.

#include "tools/testmain/dataroothere.h"
#include "pigfixture.h"

#include "platform/report/tests/support/reportgolden.h"

#include "svinje/registry/certificateruns.h"

#include "svinje_dict/tables/MESTA.h"

#include "platform/ui/reportui/outputtargetdialog.h"

#include <optional>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;

namespace {

using namespace svinje;

class SvinjeCertificateRuns : public PigFixture
{
protected:
    void SetUp() override
    {
        PigFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(root.isValid());
        dataRoot.emplace(root.path());
        exec(u"UPDATE {SVINJE} SET TETOVIR = '1500' WHERE TETOVIR = '104'"_s);
        exec(u"UPDATE {SVINJE} SET TETOVIR = '99' WHERE TETOVIR = '107'"_s);
        exec(u"UPDATE {SVINJE} SET POL = 'M' WHERE TETOVIR = '110'"_s);
        exec(u"UPDATE {SVINJE} SET HB = 'HB-1' WHERE TETOVIR IN ('101', '140')"_s);
        exec(u"UPDATE {SVINJE} SET RB = 'RB-1' WHERE TETOVIR = '116'"_s);
        exec(u"UPDATE {SVINJE} SET RB = 'RB-2', IZBACI = 1 WHERE TETOVIR = '119'"_s);
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"12000"_s;
            m.NAZIV = u"Požarevac"_s;
        }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '12000' WHERE SH_VLASNIKA = '0001'"_s);
    }
    void TearDown() override
    {
        dataRoot.reset();
        PigFixture::TearDown();
    }

    // The run's files (tattoos) with the window as `set` leaves it.
    QStringList run(const QString &query, const std::function<void(PigCertificateRunWindow &)> &set,
                    int *failures = nullptr)
    {
        PigCertificateRunWindow window(*windows, u"0001"_s, query);
        window.fromField()->setText(u"100"_s);
        window.toField()->setText(u"200"_s);
        set(window);
        window.start();
        if (failures)
            *failures = int(window.run().failures().size());
        QStringList tattoos;
        for (const QString &file : QDir(root.path() + u"/MLIST/SVINJE"_s).entryList(QDir::Files, QDir::Name))
            tattoos << file.section(u'_', -1).chopped(4);
        return tattoos;
    }

    QTemporaryDir root;
    std::optional<herdbooktest::DataRootHere> dataRoot;
};

TEST_P(SvinjeCertificateRuns, WhichPigsGetAFile)
{
    const struct
    {
        const char *name;
        bool extract, culled;
        QStringList files;
    } cases[] = {
        {"range as text, no boar, no culled", false, false,
         {u"101"_s, u"113"_s, u"116"_s, u"119"_s, u"122"_s, u"125"_s, u"128"_s, u"131"_s, u"134"_s, u"137"_s,
          u"1500"_s}},
        {"with the culled", false, true,
         {u"101"_s, u"113"_s, u"116"_s, u"119"_s, u"122"_s, u"125"_s, u"128"_s, u"131"_s, u"134"_s, u"137"_s,
          u"140"_s, u"1500"_s}},
        {"the extract's pigs, culled or not", true, true, {u"101"_s, u"116"_s}},
    };
    for (const auto &c : cases) {
        QDir(root.path() + u"/MLIST"_s).removeRecursively();
        const QStringList files = run(QString(), [&](PigCertificateRunWindow &w) {
            w.extractBox()->setChecked(c.extract);
            w.culledBox()->setChecked(c.culled);
        });
        QStringList sorted = files;
        sorted.sort();
        QStringList expected = c.files;
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.name;
    }
}

// The window holds its two boxes, the tattoo range and the tattoo of the pig
// written in bold, with OK and Cancel: no other program's folder text or bar.
TEST_P(SvinjeCertificateRuns, TheWindowHoldsItsOwnControlsOnly)
{
    PigCertificateRunWindow window(*windows, u"0001"_s, QString());
    EXPECT_EQ(window.windowTitle(), u"MATICNI LISTOVI - PDF"_s);
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_EQ(texts, (QStringList{u"OD TETOVIRA:"_s, u"DO TETOVIRA:"_s}));
    QStringList boxes;
    for (const QCheckBox *box : window.findChildren<QCheckBox *>())
        boxes << box->text();
    EXPECT_EQ(boxes, (QStringList{u"UZ IZVOD"_s, u"I IZLUČENA GRLA"_s}));
    EXPECT_TRUE(window.progressBar()->isHidden());
    const QLabel *tattoo = window.findChild<QLabel *>(u"SVI:TETOVIR"_s);
    ASSERT_NE(tattoo, nullptr);
    EXPECT_TRUE(tattoo->font().bold());
    EXPECT_EQ(window.fromField()->maxLength(), 9);
    EXPECT_EQ(window.toField()->maxLength(), 9);
    EXPECT_TRUE(window.fromField()->text().isEmpty());
    EXPECT_TRUE(window.toField()->text().isEmpty());
    EXPECT_FALSE(window.extractBox()->isChecked());
    EXPECT_FALSE(window.culledBox()->isChecked());
}

TEST_P(SvinjeCertificateRuns, TheListsQueryLetsThroughWhatItHolds)
{
    EXPECT_EQ(run(u"SVI:TETOVIR = '113'"_s, [](PigCertificateRunWindow &) {}), QStringList{u"113"_s});
}

TEST_P(SvinjeCertificateRuns, AFileThatCannotBeWrittenIsToldAndTheRunGoesOn)
{
    QDir().mkpath(root.path() + u"/MLIST"_s);
    QFile blocker(root.path() + u"/MLIST/SVINJE"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int failures = 0;
    run(QString(), [](PigCertificateRunWindow &) {}, &failures);
    EXPECT_EQ(failures, 11);
}

// Cancel during the run, answered "Da", ends it after the current pig: the
// files written are the first of the run, in tattoo order.
TEST_P(SvinjeCertificateRuns, ACancelledRunStopsAfterTheCurrentPig)
{
    const QStringList whole = run(QString(), [](PigCertificateRunWindow &) {});
    ASSERT_GE(whole.size(), 4);
    QDir(root.path() + u"/MLIST"_s).removeRecursively();
    answerMessages(1);
    const QStringList stopped = run(QString(), [](PigCertificateRunWindow &w) {
        QObject::connect(w.progressBar(), &QProgressBar::valueChanged, &w, [&w](int done) {
            if (done == 2)
                w.cancelButton()->click();
        });
    });
    EXPECT_GE(stopped.size(), 2);
    EXPECT_LT(stopped.size(), whole.size());
    EXPECT_EQ(stopped, whole.mid(0, stopped.size()));
}

TEST_P(SvinjeCertificateRuns, OnePigsFileAFemaleOnly)
{
    for (auto [tattoo, written] : {std::pair{"101", true}, std::pair{"110", false}}) {
        QDir(root.path() + u"/MLIST"_s).removeRecursively();
        data::Statement st(*windows, u"SELECT * FROM {SVINJE} WHERE TETOVIR = :t"_s);
        st.bind(u"t"_s, QString::fromLatin1(tattoo));
        ASSERT_TRUE(st.exec() && st.next());
        ASSERT_TRUE(st.readInto(windows->record<SVINJE>()));
        // The caller holds another owner's row: the pig's owner and his place name the file.
        windows->record<VLASNICI>() = VLASNICI();
        windows->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
        windows->record<VLASNICI>().IME = u"Farma Dubravica"_s;
        ui::ProcedureCall caller;
        caller.session = windows;
        caller.frame = frame.get();
        EXPECT_EQ(registry.call(u"MatListSvinjePdf"_s, ui::RequestCode::None, caller, frame.get()),
                  ui::ResponseCode::Completed);
        const QString file =
            root.path() + u"/MLIST/SVINJE/Pozarevac_Petrovic Marko_"_s + QString::fromLatin1(tattoo) + u".PDF"_s;
        EXPECT_EQ(QFile::exists(file), written) << tattoo;
        // The female's pages are images only, as a scanned paper's.
        if (written && report::testing::toolAvailable(u"pdftotext"_s) && report::testing::toolAvailable(u"pdfimages"_s)) {
            EXPECT_TRUE(report::testing::runTool(u"pdftotext"_s, {file, u"-"_s}).trimmed().isEmpty());
            EXPECT_GE(report::testing::runTool(u"pdfimages"_s, {u"-list"_s, file}).split(u'\n', Qt::SkipEmptyParts).size(), 3);
        }
    }
}

// The certificate's preview: "PDF datoteka" asks for the file's name, the
// sow's as the boar's, and writes the file chosen, not one of its own; the
// file names the program and the certificate (a boar's: "MatListN").
TEST_P(SvinjeCertificateRuns, ThePreviewsPdfAsksForItsFile)
{
    const struct { const char *tattoo, *procedure, *subject; } cases[] = {
        {"101", "MatListK", "MatListK"},   // the sow with her two litters
        {"103", "MatListN", "MatListN"},   // a boar
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        data::Statement st(*windows, u"SELECT * FROM {SVINJE} WHERE TETOVIR = :t"_s);
        st.bind(u"t"_s, QString::fromLatin1(c.tattoo));
        ASSERT_TRUE(st.exec() && st.next());
        ASSERT_TRUE(st.readInto(windows->record<SVINJE>()));
        windows->record<VLASNICI>().IME = u"Petrović Marko"_s;
        const QString file = root.path() + u"/izabrana/pig %1.pdf"_s.arg(QLatin1String(c.tattoo));
        QDir().mkpath(root.path() + u"/izabrana"_s);
        int asked = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
                chooser->setPdfFileAsker([&](const QString &) {
                    ++asked;
                    return file;
                });
                chooser->pdfButton()->setChecked(true);
                chooser->accept();
            }
        });
        answer.start(5);
        ui::ProcedureCall caller;
        caller.session = windows;
        caller.frame = frame.get();
        EXPECT_EQ(registry.call(QString::fromLatin1(c.procedure), ui::RequestCode::None, caller, frame.get()),
                  ui::ResponseCode::Completed)
            << shown().join(u'\n').toStdString();
        answer.stop();
        EXPECT_EQ(asked, 1);
        ASSERT_TRUE(QFile::exists(file)) << shown().join(u'\n').toStdString();
        EXPECT_TRUE(QDir(root.path() + u"/MLIST/SVINJE"_s).isEmpty());
        const QString info = report::testing::runTool(u"pdfinfo"_s, {file});
        EXPECT_TRUE(info.contains(QRegularExpression(u"Subject:\\s+%1\\s"_s.arg(QLatin1String(c.subject)))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(u"Creator:\\s+Svinje\\s"_s))) << info.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeCertificateRuns, HB_ENGINES);

} // namespace
