// Ovce's culled sheep on every engine: the period's bounds both taken, a
// living sheep never (a from-date 0 too), a sheep without owner or place
// left out; a ewe's lambings counted by litter (three twin rows and a single
// one are two), her live, dead and defective lambs and her last lambing, a
// ram's over the lambs he sired; a sale 31 days before the culling keeps the
// sheep, 30 days or after it removes it; the list counts its rows. The
// yearlings' tattoo correction takes the register's tattoo and leaves a
// yearling that the period's rows name with two tattoos.
// The fixture, the list and the print are written once with the other
// small-ruminant program's (families/flock/tests/registry/flockculledcases.h).

#include "sheeprows.h"

#include "ovce/registry/registryprocedures.h"

#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/registry/flockculledcases.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/report/tests/support/reportgolden.h"
#include "ovce/frame/ovceprofile.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;

struct CulledTraits : ovce_registry_test::RegistryTraits
{
    static const flock::CulledFlockDeclaration &culled() { return culledSheep(); }
};

class OvceCulled : public flockregistrytest::CulledCases<CulledTraits>
{
};

TEST_P(OvceCulled, PeriodsCulledSheepWithTheirLambings)
{
    addCulled(u"E1"_s, u"Ž"_s, 100);
    addCulled(u"R1"_s, u"M"_s, 200);
    addTheOtherCulled(160);   // S3 sold after its culling: dropped
    // E1: three twin rows and a single lamb, one dead, one with a defect; R1 sired two, one dead.
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"B"_s; p.DATUM = 50; p.IDO = u"R1"_s; });
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"B"_s; p.DATUM = 50; p.UPOTREBA = u"U"_s; p.IDO = u"R1"_s; });
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"B"_s; p.DATUM = 80; p.MANA = u"Sa manom"_s; });
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"J"_s; p.DATUM = 70; });

    const QStringList listed{u"E1/2/4/3/1/1/80/Vlasnik/Mesto"_s, u"R1/0/2/1/1/0/0/Vlasnik/Mesto"_s,
                             u"S1/0/0/0/0/0/0/Vlasnik/Mesto"_s};
    // From day 0 the sheep culled before day 100 come in, the living ones do not.
    for (const auto &[from, expected] : {std::pair{100, listed}, std::pair{0, listed + QStringList{u"X1/0/0/0/0/0/0/Vlasnik/Mesto"_s}}}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(flock::fillCulledFlock(*session, culledSheep(), from, 200), QStringList{});
        EXPECT_EQ(rows(u"SELECT ID, RB_JAG, UBJ, UBZ, BMJ, BJA, DATUM_PJ, VLASNIK, MESTO FROM {IZLUCENO} ORDER BY ID"_s),
                  expected);
    }
}

TEST_P(OvceCulled, ListCountsItsRowsAndAnEmptyPeriodDisablesThePrint)
{
    listCountsItsRowsAndAnEmptyPeriodDisablesThePrint();
}

// The rams' query.
TEST_P(OvceCulled, PrintListsTheRowsInCullingOrderAsText)
{
    printListsTheRowsInCullingOrderAsText({}, {{QString(), "culled.txt"}, {u"UPPER(IZL:POL) = 'M'"_s, "culled_rams.txt"}});
}

// The print written as a PDF file names its procedure and the program.
TEST_P(OvceCulled, ThePrintsPdfFileNamesItsProcedureAndTheProgram)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    reportui::setProcedureDocuments(ovce::profile().reportDocumentsCreator);
    const auto restore = qScopeGuard([] { reportui::setProcedureDocuments(QString()); });
    addCulled(u"RS0000000001"_s, u"Ž"_s, 100);
    ASSERT_EQ(flock::fillCulledFlock(*windows, culledSheep(), 90, 200), QStringList{});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"IspisIzlucenih.pdf"_s);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [file] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            chooser->setPdfFileAsker([file](const QString &) { return file; });
            chooser->pdfButton()->setChecked(true);
            chooser->accept();
        }
    });
    answer.start(20);
    ui::ProcedureCall caller;
    caller.name = u"SpisakIzlucenih"_s;
    caller.session = windows;
    EXPECT_EQ(registry.call(u"IspisIzlucenih"_s, RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
    answer.stop();
    ASSERT_TRUE(QFile::exists(file));
    const QString info = report::testing::runTool(u"pdfinfo"_s, {file});
    for (const QString &line : {u"Subject: +IspisIzlucenih"_s, u"Creator: +Ovce"_s})
        EXPECT_TRUE(info.contains(QRegularExpression(u"(^|\\n)"_s + line + u"\\s*(\\n|$)"_s)))
            << line.toStdString() << "\n" << info.toStdString();
}

// "&UPIT" offers the list's nine items, each compared in capitals as declared;
// a culling day typed into "DATUM I" narrows to the sheep culled that day.
TEST_P(OvceCulled, QueryOffersItsItemsInCapitals)
{
    ui::ListDeclaration list;
    culledSheep().columns(list);
    QStringList declared;
    for (const ui::QueryField &f : list.queryFields)
        declared << f.title + u'|' + f.field + u'|' + f.picture;
    EXPECT_EQ(declared, (QStringList{
                            u"SIFRA VLASNIKA|UPPER(IZL:SH_VLASNIKA)|@s4"_s, u"DATUM I|UPPER(IZL:DATUMI)|@D5"_s,
                            u"DATUM R|UPPER(IZL:DATUMR)|@d5"_s,            u"POL|UPPER(IZL:POL)|@s2"_s,
                            u"VLASNIK|UPPER(IZL:VLASNIK)|@s25"_s,          u"MESTO|UPPER(IZL:MESTO)|@s25"_s,
                            u"HBRB|UPPER(IZL:HBRB)|@s19"_s,                u"RASA|UPPER(OVC:RASA)|@s25"_s,
                            u"SIFRA ROO|UPPER(MES:SH_SLUZBE)|@n02"_s}));
    const ui::QueryByExample query(list.queryFamily, list, data::FilterScope{});
    EXPECT_EQ(query.textOf({{.field = 1, .op = ui::QueryByExample::Operator::Equal, .value = u"31/12/25"_s}}),
              u"IZL:DATUMI = %1"_s.arg(core::dayNumber(2025, 12, 31)));
}

TEST_P(OvceCulled, TattooCorrectionTakesTheRegistersTattooAndLeavesTwoTattoos)
{
    const auto yearling = [](Ovce &o) { o.SILJEZE = 1; };
    addCulled(u"Y00001"_s, u"Ž"_s, 0, u"0001"_s, yearling);
    addCulled(u"Y00002"_s, u"Ž"_s, 0, u"0001"_s, yearling);
    addCulled(u"Y00003"_s, u"Ž"_s, 0, u"0001"_s, yearling);
    addCulled(u"N00004"_s, u"Ž"_s, 0);
    addBirth([](PJAG &p) { p.ACS = u"Y00001"_s; p.TETOVIR = u"T1"_s; p.DATUM = 100; });
    addBirth([](PJAG &p) { p.ACS = u"Y00002"_s; p.TETOVIR = u"T2"_s; p.DATUM = 150; });
    addBirth([](PJAG &p) { p.ACS = u"Y00002"_s; p.TETOVIR = u"T9"_s; p.DATUM = 160; });
    addBirth([](PJAG &p) { p.ACS = u"Y00003"_s; p.TETOVIR = u"T3"_s; p.DATUM = 201; });
    addBirth([](PJAG &p) { p.ACS = u"N00004"_s; p.TETOVIR = u"T4"_s; p.DATUM = 150; });
    ui::Period p;
    p.from = 100;
    p.to = 200;
    ui::AppState::instance().setPeriod(p);
    ui::ProcedureCall caller;
    caller.session = windows;
    uitest::ProgressWindows progress;
    EXPECT_EQ(registry.call(u"KorekcijaTetovirBrojeva"_s, RequestCode::None, caller, frame.get()), ui::ResponseCode::Completed);
    // Its window's bar went the two steps of its range.
    ASSERT_EQ(progress.closed.size(), 1);
    EXPECT_EQ(progress.closed.at(0).title, u"KOREKCIJA TETOVIR BROJEVA..."_s);
    EXPECT_EQ(progress.closed.at(0).progress, 2);
    EXPECT_EQ(shownMessages(), QStringList{u"Korigovani su tetovir brojevi u maticnoj evidenciju iz registra jagnjenja.\n"
                                           "Promenjeno: 1, ostavljeno (različiti tetoviri u registru): 1"_s});
    EXPECT_EQ(rows(u"SELECT ACS, TETOVIR FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"N00004/004"_s, u"Y00001/T1"_s, u"Y00002/002"_s, u"Y00003/003"_s}));
}

// The correction's window: a date typed wrong is refused naming it, and
// nothing runs nor is the period changed; a correction the database refuses
// changes no tattoo and is told in Serbian, then the engine's words.
TEST_P(OvceCulled, TattooCorrectionRefusesADateTypedWrongAndTellsAFailure)
{
    addCulled(u"Y00001"_s, u"Ž"_s, 0, u"0001"_s, [](Ovce &o) { o.SILJEZE = 1; });
    addBirth([](PJAG &p) { p.ACS = u"Y00001"_s; p.TETOVIR = u"T1"_s; p.DATUM = 100; });
    const QString tattoo = u"SELECT TETOVIR FROM {Ovce} WHERE ACS = 'Y00001'"_s;
    const QStringList before = rows(tattoo);
    // What is typed into "od datuma" and "do datuma", and what the window tells.
    const struct { const char *from, *to, *told; } cases[] = {
        {"31.02.2024", "31.12.2024", "od datuma: „31.02.2024“ nije ispravan datum."},
        {"01.01.1801", "x", "do datuma: „x“ nije ispravan datum."},
        {"01.01.1801", "31.12.2099", "Tetovir brojevi nisu korigovani: nijedan zapis nije izmenjen. Pokušajte ponovo"},
    };
    failOn(u"Ovce"_s, u"UPDATE"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        ui::Period p;
        p.from = 7;
        p.to = 8;
        ui::AppState::instance().setPeriod(p);
        answerMessages();
        bool stayed = false;
        this->template callWindow<ui::WindowController>(u"SetUpisiTetovir"_s, RequestCode::None, [&](ui::WindowController &w) {
            w.window()->findChild<QLineEdit *>(u"from"_s)->setText(QString::fromUtf8(c.from));
            w.window()->findChild<QLineEdit *>(u"to"_s)->setText(QString::fromUtf8(c.to));
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            stayed = w.isOpen();
        });
        ASSERT_FALSE(shownMessages().isEmpty());
        EXPECT_TRUE(shownMessages().last().startsWith(QString::fromUtf8(c.told))) << shownMessages().last().toStdString();
        EXPECT_EQ(rows(tattoo), before);
        const bool refused = QString::fromUtf8(c.told).contains(u"nije ispravan datum"_s);
        EXPECT_EQ(stayed, refused);
        if (refused)
            EXPECT_EQ(ui::AppState::instance().period().from, 7);
        else
            EXPECT_TRUE(shownMessages().last().contains(u"forced"_s)) << shownMessages().last().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceCulled, HB_ENGINES);

} // namespace
