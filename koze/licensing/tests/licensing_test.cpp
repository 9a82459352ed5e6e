// Koze's declaration to the flock programs' licensing, on every engine: the
// owner's form and the blank form with the goats' milk columns, whole; the
// working year a supplement and the goats-not-shown list refuse to go
// without; the bucks' licence print, the buck list and the selection and
// licensing reports in the goats' words.

#include "koze/licensing/licensingprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/dictionary/kozetables.h"

#include "common/frame/workingyear.h"
#include "families/flock/shows/flocklicensing.h"
#include "families/flock/tests/shows/flocklicensingfixture.h"
#include "platform/core/atomicfile.h"
#include <QtWidgets/QTableView>
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "procedurewindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
using common::shows::LicenceList;

struct LicensingTraits
    : flocklicensingtest::LicensingTables<kozetest::EngineTest, Ovce, VLASNICI, MESTA, Sluzbe>
{
    static constexpr flocklicensingtest::LicensingSite site{.firm = "Savez odgajivača koza",
                                                            .town = "Kraljevo",
                                                            .office = "PZS Kraljevo",
                                                            .place = "Vitanovac",
                                                            .breed = "Alpina",
                                                            .phones = {"036/111", "064/222"}};
    static constexpr flocklicensingtest::LicensingOwner owners[] = {{.code = "V1"}, {.code = "V3"}};
};

class KozeLicensing : public flocklicensingtest::LicensingFixture<LicensingTraits>
{
protected:
    ui::AppState &openState() override
    {
        windows = std::make_unique<uitest::ProcedureWindows>(folder.filePath(u"Koze.INI"_s), &registerLicensingProcedures);
        return windows->state;
    }
    void closeState() override { windows.reset(); }

    static QString render(report::ViewReport &print)
    {
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }
    std::shared_ptr<data::Session> sharedSession()
    {
        std::shared_ptr<data::Session> s = newSession();
        EXPECT_TRUE(s->connect());
        return s;
    }

    QTemporaryDir folder;
    std::unique_ptr<uitest::ProcedureWindows> windows;
};

TEST_P(KozeLicensing, TheOwnersFormAndTheBlankFormLeaveTheMilkToTheCommission)
{
    core::FixedClock clock(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    animal(u"RS001"_s, u"V1"_s, [](Ovce &o) {
        o.HB = u"HB-1"_s;
        o.TETOVIR_O = u"J9"_s;
        o.TETOVIR_M = u"K9"_s;
        o.VG1 = 70;   // measurements the goats' form does not print
        o.DATUMM1 = core::dayNumber(2023, 4, 1);
    });
    animal(u"RS002"_s, u"V1"_s, [](Ovce &o) { o.POL = u"M"_s; });
    animal(u"RS003"_s, u"V1"_s, [](Ovce &o) { o.IZBACISASMOTRE = 1; });
    animal(u"RS004"_s, u"V1"_s, [](Ovce &o) { o.DATUMIZL = core::dayNumber(2023, 5, 1); });
    animal(u"RS005"_s, u"V3"_s);
    currentOwner(u"V1"_s);
    const common::shows::OwnerShowListProfile &p = licensingProfiles().shows;
    report::testing::expectMatchesGolden(render(*common::shows::ownerShowList(*session, p, u"SmotraKoze"_s, false)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/showform.txt"));
    report::testing::expectMatchesGolden(render(*common::shows::blankShowList(*session, p, u"SmotraBlanko"_s)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/blankform.txt"));
}

TEST_P(KozeLicensing, WithoutAWorkingYearTheSupplementsAndTheAbsenceListRefuseToStart)
{
    animal(u"RS001"_s, u"V1"_s);
    currentOwner(u"V1"_s);
    auto shared = sharedSession();
    windows->state.setSetting(u"GODINA"_s, QString());
    for (const QString &name : {u"SmotraKozeD"_s, u"SmotraKozeDroo"_s, u"NijeNaSmotri"_s}) {
        const int before = int(windows->texts().size());
        EXPECT_FALSE(windows->call<ui::ListWindow>(name, ui::RequestCode::None, shared, [](ui::ListWindow &) {})) << qPrintable(name);
        ASSERT_EQ(windows->texts().size(), before + 1) << qPrintable(name);
        EXPECT_EQ(windows->texts().last(), common::workingYearRefusal(QString()));
    }
    // With the year the absence list asks its rule and lists the goat.
    windows->state.setSetting(u"GODINA"_s, u"2024"_s);
    ASSERT_TRUE(shared->access<VLASNICI>().open());
    shared->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(shared->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"NijeNaSmotri"_s, ui::RequestCode::None, shared, [](ui::ListWindow &list) {
        EXPECT_EQ(list.declaration().title, u"SPISAK GRLA KOJA NISU BILA NA SMOTRI"_s);
        EXPECT_EQ(list.list()->rowCount(), 1);
        // The year stands above the list, the count below it.
        QLabel *year = nullptr;
        for (QLabel *label : list.window()->findChildren<QLabel *>())
            if (label->text() == u"Godina: 2024"_s)
                year = label;
        QLabel *count = list.window()->findChild<QLabel *>(u"UK"_s);
        ASSERT_TRUE(year && count);
        const auto top = [&list](const QWidget *w) { return w->mapTo(list.window(), QPoint()).y(); };
        EXPECT_LT(top(year), top(list.list()->table()));
        EXPECT_GT(top(count), top(list.list()->table()));
        // "&UPIT" narrows the list.
        ASSERT_NE(list.button(u"query"_s), nullptr);
        EXPECT_EQ(list.button(u"query"_s)->text(), u"&UPIT"_s);
        ASSERT_TRUE(list.setQuery(u"T1:ID = 'RS002'"_s));
        EXPECT_EQ(list.list()->rowCount(), 0);
    }));
    EXPECT_EQ(windows->texts().last(), u"Spisak grla koja nisu bila na smotri?"_s);
}

TEST_P(KozeLicensing, TheBucksLicencePrintSpeaksOfBucks)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    const qint32 today = core::dayNumber(2024, 6, 1);
    const struct
    {
        const char *acs;
        qint32 validUntil;
    } bucks[] = {{"J001", today}, {"J002", today + 60}, {"J003", today + 61}};
    for (const auto &b : bucks)
        animal(QString::fromLatin1(b.acs), u"V1"_s, [&](Ovce &o) {
            o.POL = u"M"_s;
            o.DATUM = today - 1000;
            o.DATUMVAZENJAD = b.validUntil;
            o.BROJDOZVOLE = u"D-"_s + QString::fromLatin1(b.acs);
        });
    auto print = common::shows::licenceListPrint(*session, licensingProfiles().licences, LicenceList::Expiring, today, 0, 0,
                                                 QString());
    ASSERT_TRUE(print->controller().documentInfo());
    EXPECT_EQ(print->controller().documentInfo()->title, u"Ovce Report"_s);
    report::testing::expectMatchesGolden(render(*print), QStringLiteral(HERDBOOK_TEST_DATA "/expiring.txt"));
}

// A licence list of bucks: its columns with the licence's under one heading
// "DOZVOLA", the count after "UKUPNO:", and a click on a column heading
// sorting the list by that column.
TEST_P(KozeLicensing, ABuckLicenceListGroupsTheLicenceAndSortsByAClickedHeading)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    const qint32 today = core::dayNumber(2024, 6, 1);
    // The tattoos run against the identifiers.
    for (const auto &[acs, tattoo] : {std::pair{"J001", "T3"}, {"J002", "T2"}, {"J003", "T1"}})
        animal(QString::fromLatin1(acs), u"V1"_s, [&](Ovce &o) {
            o.TETOVIR = QString::fromLatin1(tattoo);
            o.POL = u"M"_s;
            o.DATUM = today - 1000;
            o.DATUMVAZENJAD = today + 100;
            o.BROJDOZVOLE = u"D-"_s + QString::fromLatin1(acs);
        });
    auto shared = sharedSession();
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"OvnoviAktivni"_s, ui::RequestCode::None, shared, [](ui::ListWindow &list) {
        EXPECT_EQ(list.declaration().title, u"SPISAK AKTIVNIH JARČEVA"_s);
        QStringList columns;
        for (const ui::ListColumn &c : list.declaration().columns)
            columns << (c.group.isEmpty() ? QString() : c.group + u" / "_s) + c.header + u'|' + c.picture;
        EXPECT_EQ(columns, (QStringList{u"TETOVIR|@s12"_s, u"ID|@s15"_s, u"KLJUČ|@n7b"_s, u"DEO|@s1"_s, u"HB|@s13"_s,
                                        u"ŠIFRA|@s4"_s, u"VLASNIK|@s25"_s, u"DATUM|@d5"_s, u"RASA|@s25"_s,
                                        u"DOZVOLA / BROJ|@s20"_s, u"DOZVOLA / VAŽI DO|@d5b"_s}));
        const auto tattoos = [&list] {
            QStringList out;
            for (int i = 0; i < list.list()->rowCount(); ++i)
                out << list.list()->row(i)->texts.value(0).trimmed();
            return out;
        };
        EXPECT_EQ(tattoos(), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
        auto *count = list.window()->findChild<QLabel *>(u"UK"_s);
        ASSERT_TRUE(count);
        EXPECT_EQ(count->text().trimmed(), u"3"_s);
        ASSERT_TRUE(list.sortHeader()) << "the headings sort";
        emit list.list()->table()->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(tattoos(), (QStringList{u"T3"_s, u"T2"_s, u"T1"_s})) << "by the ID clicked";
    }));
}

TEST_P(KozeLicensing, TheBuckListAndTheSelectionReportsCarryTheGoatsWords)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    animal(u"RS-J1"_s, u"V1"_s, [](Ovce &o) {
        o.TETOVIR = u"J1"_s;
        o.POL = u"M"_s;
        o.HB = u"HB-77"_s;
        o.BROJPEDIGREA = u"P-1"_s;
        o.TEZINAJAG = 3.5;
        o.MASA365 = 41;
        o.TEZ1 = 40;
        o.VG1 = 71;
        o.KLASA = u"E"_s;
    });
    animal(u"RS-K1"_s, u"V1"_s, [](Ovce &o) { o.TETOVIR_O = u"J1"_s; });
    animal(u"RS-K2"_s, u"V1"_s, [](Ovce &o) { o.TETOVIR_O = u"X8"_s; });
    animal(u"RS-K4"_s, u"V1"_s, [](Ovce &o) { o.TETOVIR_O = u"X9"_s; });
    animal(u"RS-K3"_s, u"V3"_s, [](Ovce &o) { o.TETOVIR_O = u"Y7"_s; });
    QString error;
    // The goat list's query keeps the first owner's goats: the other's sire is not listed.
    const auto lines = flock::shows::flockSireLines(*session, licensingProfiles(), u"UPPER(OVC:SH_VLASNIKA) = 'V1'"_s, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(flock::shows::flockSireLines(*session, licensingProfiles(), QString(), &error).size(), 4);
    // The file's text: the header, the tabs and widths, an active buck and the two not found.
    report::testing::expectMatchesGolden(flock::shows::sireListText(lines), QStringLiteral(HERDBOOK_TEST_DATA "/spisak_ovnova.txt"));
    flock::shows::SireListPrint list(licensingProfiles().sires, lines);
    report::TextRenderer text;
    EXPECT_EQ(list.runTo(text), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/bucklist.txt"));
    // The goats' order of columns fits the sheet, no text over another.
    {
        flock::shows::SireListPrint again(licensingProfiles().sires, lines);
        report::PageCollector pages;
        ASSERT_EQ(again.runTo(pages), report::ReportOutcome::Completed);
        for (const report::Page &page : pages.pages)
            EXPECT_EQ(report::layoutFaults(page), QStringList());
    }

    ASSERT_TRUE(flocklicensingtest::addTextBlock<PIZVEST>(*session, 1));
    session->record<PIZVEST>().RBI = 1;
    ASSERT_TRUE(session->access<PIZVEST>().fetch(PIZVEST::Key::PO_RBI));
    session->record<Ovce>().ACS = u"RS-J1"_s;
    for (const bool licensing : {false, true})
        report::testing::expectMatchesGolden(render(*selectionReport(*session, licensing, QString())),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/%1.txt")
                                                 .arg(licensing ? u"licensing"_s : u"selection"_s));
    // The text blocks' list shows each block's number centred.
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowsePIzvest"_s, ui::RequestCode::None, sharedSession(), [](ui::ListWindow &list) {
        ASSERT_GE(list.list()->rowCount(), 1);
        const QModelIndex rb = list.list()->table()->model()->index(0, 0);
        EXPECT_EQ(rb.data().toString().trimmed(), u"01"_s);
        EXPECT_EQ(Qt::Alignment(rb.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }));
}

// The buck list reads the register under a small window "Obrada u toku..."
// whose bar runs over the register's rows, a step for each goat with a sire's
// tattoo; the window is gone when the file, in the working folder, is told made.
TEST_P(KozeLicensing, TheBuckListReadsTheRegisterUnderItsProgressWindow)
{
    // The file is written in the working folder, where the user starts the program.
    QTemporaryDir working;
    struct Restore
    {
        QString folder = QDir::currentPath();
        ~Restore() { QDir::setCurrent(folder); }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    animal(u"RS-J1"_s, u"V1"_s, [](Ovce &o) {
        o.TETOVIR = u"J1"_s;
        o.POL = u"M"_s;
    });
    animal(u"RS-K1"_s, u"V1"_s, [](Ovce &o) { o.TETOVIR_O = u"J1"_s; });
    animal(u"RS-K2"_s, u"V1"_s, [](Ovce &o) { o.TETOVIR_O = u"J1"_s; });
    auto shared = sharedSession();
    // The small windows as they close: their titles, and where the bar stood.
    struct Closed : QObject
    {
        QStringList seen;
        double stood = -1;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Hide)
                if (auto *w = qobject_cast<ui::ProcessWindow *>(o)) {
                    const auto *bar = w->findChild<QProgressBar *>(u"progressBar"_s);
                    seen << w->windowTitle();
                    stood = double(bar->value()) / bar->maximum();
                }
            return false;
        }
    } closed;
    qApp->installEventFilter(&closed);
    int shownWhenTold = -1;
    uitest::WindowEvents chooser([&] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (auto *choice = qobject_cast<reportui::OutputTargetDialog *>(top)) {
                shownWhenTold = int(closed.seen.size());
                choice->reject();
            }
    });
    ui::ProcedureCall caller;
    caller.name = u"BrowseOvce"_s;
    caller.session = shared;
    ui::ProcedureRegistry::program().call(u"SpisakOvnova"_s, ui::RequestCode::None, caller, nullptr);
    qApp->removeEventFilter(&closed);
    const int goats = data::scalar(*session, u"SELECT COUNT(*) FROM {Ovce}"_s).toInt();
    const int withSire = data::scalar(*session, u"SELECT COUNT(*) FROM {Ovce} WHERE TETOVIR_O <> ''"_s).toInt();
    ASSERT_GT(goats, withSire);
    EXPECT_EQ(closed.seen, QStringList{u"Obrada u toku..."_s});
    // The bar shows its share of the register's rows.
    EXPECT_NEAR(closed.stood, double(withSire) / goats, 0.01);
    EXPECT_EQ(shownWhenTold, 1) << "the window closes before the print is offered";
    EXPECT_EQ(windows->texts().value(windows->texts().size() - 1), u"Kreirana je datoteka spisak_ovnova.txt"_s);
    EXPECT_TRUE(QFile::exists(QDir(working.path()).filePath(u"spisak_ovnova.txt"_s)));
    EXPECT_FALSE(QFile::exists(QDir(core::DataRoot::root()).filePath(u"spisak_ovnova.txt"_s)));
}

// The buck list that cannot read the register says so with the engine's
// words and leaves the earlier file; one whose file cannot be written says
// why, leaves the earlier file whole and prints nothing. Neither tells of a
// file made.
TEST_P(KozeLicensing, TheBuckListThatCannotReadOrWriteSaysSoAndKeepsTheEarlierFile)
{
    // The file is written in the working folder, where the user starts the program.
    QTemporaryDir working;
    struct Restore
    {
        QString folder = QDir::currentPath();
        ~Restore() { QDir::setCurrent(folder); }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const QString file = QDir(working.path()).filePath(u"spisak_ovnova.txt"_s);
    animal(u"RS-J1"_s, u"V1"_s, [](Ovce &o) {
        o.TETOVIR = u"J1"_s;
        o.POL = u"M"_s;
    });
    animal(u"RS-K1"_s, u"V1"_s, [](Ovce &o) { o.TETOVIR_O = u"J1"_s; });
    auto shared = sharedSession();
    // An output choice offered would mean the list went on to its print: it is
    // cancelled and counted, so that the test fails rather than waits.
    int printsOffered = 0;
    uitest::WindowEvents chooser([&] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (auto *choice = qobject_cast<reportui::OutputTargetDialog *>(top)) {
                ++printsOffered;
                choice->reject();
            }
    });
    const auto run = [&](const QString &query) {
        ui::ProcedureCall caller;
        caller.name = u"BrowseOvce"_s;
        caller.session = shared;
        caller.handed.query = query;
        return ui::ProcedureRegistry::program().call(u"SpisakOvnova"_s, ui::RequestCode::None, caller, nullptr);
    };

    // The earlier list stays whole when the disk fills under the new one.
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier list\r\n");
    }
    const auto earlierStays = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "earlier list\r\n";
    };
    int shown = int(windows->texts().size());
    {
        core::testing::WriteLimit full(20);
        EXPECT_EQ(run(QString()), ui::ResponseCode::Cancelled);
    }
    // The full disk also keeps the small window's place out of the settings,
    // which the platform tells once on its own.
    const QStringList told = windows->texts().mid(shown);
    ASSERT_FALSE(told.isEmpty());
    for (const QString &other : told.mid(0, told.size() - 1))
        EXPECT_TRUE(other.startsWith(u"Podešavanja programa"_s)) << qPrintable(other);
    EXPECT_TRUE(windows->texts().last().startsWith(u"Datoteka "_s)) << qPrintable(windows->texts().last());
    EXPECT_TRUE(windows->texts().last().contains(u"nije upisana"_s)) << qPrintable(windows->texts().last());
    EXPECT_TRUE(earlierStays());

    // The owners' names gone: the register's goats cannot be read, with the query or without.
    exec(u"ALTER TABLE {VLASNICI} RENAME COLUMN IME TO IME_GONE"_s);
    for (const QString &query : {QString(), u"UPPER(OVC:SH_VLASNIKA) = 'V1'"_s}) {
        shown = int(windows->texts().size());
        EXPECT_EQ(run(query), ui::ResponseCode::Cancelled) << qPrintable(query);
        ASSERT_EQ(windows->texts().size(), shown + 1) << qPrintable(query);
        const QString told = windows->texts().last();
        EXPECT_TRUE(told.startsWith(u"SPISAK JARČEVA nije napravljen: grla matične evidencije nisu pročitana, pa ni "
                                    u"datoteka spisak_ovnova.txt nije upisana. Pokušajte ponovo; ako se greška ponovi, "
                                    u"javite je podršci.\n"_s))
            << qPrintable(told);
        EXPECT_GT(told.section(u'\n', 1).trimmed().size(), 0) << "the engine's words follow";
        EXPECT_TRUE(earlierStays()) << qPrintable(query);
    }
    EXPECT_EQ(printsOffered, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeLicensing, HB_ENGINES);

} // namespace
