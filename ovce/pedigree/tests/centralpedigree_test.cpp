// The central pedigree table on every engine: the organisation's rows sent
// (only sheep whose parents are known, of owners with a holding, the weight
// as 0), sent again the same day, deleted, and a failed send that leaves the
// rows it found; both take-overs into the register with their logs compared
// byte for byte, and an ancestor whose central rows disagree left and counted.

#include "ovce/pedigree/pedigreelinks.h"

#include "families/flock/registry/centralpedigree.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/registry/flockcentralpedigreerows.h"

#include "platform/core/daynumber.h"
#include "platform/data/fieldvalue.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/tests/support/procedurewindows.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace centraltest {
namespace {

using flockcentraltest::Fields;

// A fixed day, 81517 as a day number, so the rows expected of a direct send do not depend on the
// clock.
const qint32 kToday = core::dayNumber(2024, 3, 5);

// Each test gets two owners and an open central table on the engine under test, and adds its own
// sheep and central rows through the helpers below. The engine's session and the temporary folder
// are shared by the helpers and the test bodies.
class OvceCentralPedigree : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base's SetUp ends only that function, so it has to be
        // asked about here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A001 has the holding 77 and B002 has none, which is what keeps B002's sheep out of a
        // send.
        for (const auto &[code, holder] : {std::pair{"A001", 77}, std::pair{"B002", 0}})
            ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(*session, [&](ovce::VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IDPO_O = holder;
            }));
        ASSERT_TRUE(session->access<ovce::POREKLO_O>().open());
    }

    // Inserts one sheep. The owner A001 is set before the test's own fields, so a test can
    // override it, as the sheep A4 does with B002. A failed insert ends this helper, not the test
    // that called it.
    void sheep(const QString &acs, const Fields &fields)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = acs;
            o.SH_VLASNIKA = u"A001"_s;
            flockcentraltest::setFields(o, fields);
        }));
    }

    void central(const Fields &fields) { flockcentraltest::addCentral<ovce::POREKLO_O>(*session, fields); }

    // The sheep the send takes and the ones it leaves.
    void register_()
    {
        // A1 has the identifiers of both parents and is sent. Its MASA of 70 is there to show that
        // the central row gets 0 instead, while VUNA goes over as 4.25.
        sheep(u"A1"_s, {{"TETOVIR", "T1"}, {"O_ID", "PS"}, {"M_ID", "PD"}, {"TETOVIR_O", "TS"}, {"TETOVIR_M", "TD"},
                        {"HB", "HB1"}, {"DATUM", 80000}, {"POL", "M"}, {"BROJPEDIGREA", "P1"}, {"KLASA", "E"},
                        {"PLODN", 1.5}, {"VUNA", 4.25}, {"MASA", 70}});
        // A2 has both parents' tattoos but only the sire's identifier, and it is left out.
        sheep(u"A2"_s, {{"TETOVIR", "T2"}, {"O_ID", "PS"}, {"TETOVIR_O", "TS"}, {"TETOVIR_M", "TD"}});
        // A3 has no parent's identifier, only the two tattoos, but it has a DATUMIZL of 81000, and
        // it is sent.
        sheep(u"A3"_s, {{"TETOVIR", "T3"}, {"TETOVIR_O", "TS"}, {"TETOVIR_M", "TD"}, {"DATUMIZL", 81000}});
        // A4 has both identifiers like A1 and is left out because of its owner B002.
        sheep(u"A4"_s, {{"TETOVIR", "T4"}, {"SH_VLASNIKA", "B002"}, {"O_ID", "PS"}, {"M_ID", "PD"}});
        // Z1 belongs to organisation 9, so neither a send nor a deletion for organisation 5 may
        // touch it.
        central({{"ID", "Z1"}, {"TETOVIR", "ZT"}, {"IDOOO", 9}, {"DATUM_SIN", 70000}});
    }

    // Reads the central table as one text per row with the columns parted by bars, so a whole
    // table is compared in a single check.
    QStringList centralRows() { return rows(flockcentraltest::kCentralRows); }
    static QByteArray file(const QString &path) { return flockcentraltest::fileOrNone(path); }
};

TEST_P(OvceCentralPedigree, SendingReplacesTheOrganisationsRowsAndDeletingRemovesThem)
{
    register_();
    const flock::CentralPedigreeDeclaration &d = ovce::sheepCentralPedigree();
    int sent = 0;
    // The organisation's number 5 and the day are passed in, and they come back as the second and
    // fourth columns of the rows sent.
    ASSERT_TRUE(flock::sendCentralPedigree(*session, d, 5, kToday, &sent));
    // Of the four sheep only A1 and A3 are sent.
    EXPECT_EQ(sent, 2);
    const QString day = QString::number(kToday);
    // In A1's row 77 is the owner's holding, the 0 after HB1 the weight and 4.25 the wool. A3 has
    // no herd-book number and no sire's identifier, so those columns are empty, and its 81000
    // closes the row.
    EXPECT_EQ(centralRows(), (QStringList{u"A1|5|77|"_s + day + u"|HB1|0|4.25|PS|TD|0"_s,
                                          u"A3|5|77|"_s + day + u"||0|0||TD|81000"_s, u"Z1|9|0|70000||0|0|||0"_s}));
    // Again the same day, A1 with another herd-book number: replaced, not doubled.
    exec(u"UPDATE {Ovce} SET HB = 'HB1X' WHERE ACS = 'A1'"_s);
    // Only A1's herd-book number may differ after this send. A second A1 or A3 in the list would
    // mean that the earlier rows were not removed first.
    ASSERT_TRUE(flock::sendCentralPedigree(*session, d, 5, kToday, &sent));
    EXPECT_EQ(centralRows(), (QStringList{u"A1|5|77|"_s + day + u"|HB1X|0|4.25|PS|TD|0"_s,
                                          u"A3|5|77|"_s + day + u"||0|0||TD|81000"_s, u"Z1|9|0|70000||0|0|||0"_s}));
    // The deletion goes by the organisation's number alone, so both sent rows go and Z1 of
    // organisation 9 stays.
    ASSERT_TRUE(flock::deleteCentralPedigree(*session, d, 5));
    EXPECT_EQ(centralRows(), QStringList{u"Z1|9|0|70000||0|0|||0"_s});
}

TEST_P(OvceCentralPedigree, AFailedSendLeavesTheRowsItFound)
{
    register_();
    const flock::CentralPedigreeDeclaration &d = ovce::sheepCentralPedigree();
    // The first send is dated a day earlier, so the rows it leaves can be told from any that the
    // failing send writes.
    ASSERT_TRUE(flock::sendCentralPedigree(*session, d, 5, kToday - 1));
    const QStringList before = centralRows();
    // Only A3's insert is refused. The send may by then have removed the old rows and written A1,
    // so the test covers work that has to be undone, not just a send that never began.
    refuseStatements(u"POREKLO_O"_s, u"INSERT"_s, u"NEW.ID = 'A3'"_s, u"injected"_s);
    const data::Result r = flock::sendCentralPedigree(*session, d, 5, kToday);
    EXPECT_FALSE(r);
    // The engine's own words must reach the caller in the result's text.
    EXPECT_TRUE(r.text().contains(u"injected"_s)) << r.text().toStdString();
    // The rows still carry the earlier day, which shows that the old ones came back and that no
    // new A1 was left behind.
    EXPECT_EQ(centralRows(), before);
}

// Follows three sheep through one pass: B1 is filled from its own central row and its sire's, B2
// is left because its rows disagree, and B3 already holds both parents' identifiers.
TEST_P(OvceCentralPedigree, IdsTakenOverByTheTattoosWithTheirLog)
{
    // K1's own row (its dam's tattoo empty in both) and its sire's; K2's rows disagree.
    sheep(u"B1"_s, {{"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}, {"OO", "KSS"}, {"OM", "KSD"}});
    sheep(u"B2"_s, {{"TETOVIR", "K2"}, {"TETOVIR_O", "K2S"}, {"TETOVIR_M", "K2D"}});
    // KEEP and KEEPM must survive, although the central row C4 offers NEW for the same tattoos.
    sheep(u"B3"_s, {{"TETOVIR", "K3"}, {"TETOVIR_O", "KS"}, {"TETOVIR_M", "X"}, {"O_ID", "KEEP"}, {"M_ID", "KEEPM"}});
    // The tattoo is in small letters here and K1 in the register, so the match has to ignore case.
    central({{"ID", "C1"}, {"TETOVIR", "k1"}, {"TETOVIR_O", "KS"}, {"ID_O", "C-KS"}, {"IDOOO", 9}});
    // The sire's row supplies the grandparents: its ID_O and ID_M become B1's OO_ID and OM_ID.
    central({{"ID", "C2"}, {"TETOVIR", "KS"}, {"TETOVIR_O", "KSS"}, {"TETOVIR_M", "KSD"}, {"ID_O", "C-KSS"},
             {"ID_M", "C-KSD"}, {"IDOOO", 9}});
    // Two organisations give K2's sire different identifiers, ONE and TWO, and neither is chosen.
    central({{"ID", "C3"}, {"TETOVIR", "K2"}, {"TETOVIR_O", "K2S"}, {"TETOVIR_M", "K2D"}, {"ID_O", "ONE"}, {"IDOOO", 9}});
    central({{"ID", "C3"}, {"TETOVIR", "K2"}, {"TETOVIR_O", "K2S"}, {"TETOVIR_M", "K2D"}, {"ID_O", "TWO"}, {"IDOOO", 8}});
    central({{"ID", "C4"}, {"TETOVIR", "K3"}, {"TETOVIR_O", "KS"}, {"TETOVIR_M", "X"}, {"ID_O", "NEW"}, {"IDOOO", 9}});
    const QString log = folder.filePath(u"UpisaniID_poreklo.txt"_s);
    flock::TakeOverCount count;
    ASSERT_TRUE(flock::takeOverIds(*session, ovce::sheepCentralPedigree(), log, &count));
    // The four are B1's sire, dam, sire's sire and sire's dam. The dam's identifier is empty in
    // the central row and is counted and logged all the same.
    EXPECT_EQ(count.written, 4);
    // The animals are the sheep read, B1 to B3, not only the one that was filled.
    EXPECT_EQ(count.animals, 3);
    EXPECT_EQ(count.ambiguous, 1);
    // The file is compared as raw bytes, so the line ends must be CR LF on each platform and the
    // header must keep its punctuation.
    EXPECT_EQ(file(log), QByteArray("VLASNIK;TETOVIR;ID_O;ID_M;ID_OO,ID_OM;ID_MO;ID_MM\r\n"
                                    "A001;K1;--O:C-KS\r\n"
                                    "A001;K1;--M:\r\n"
                                    "A001;K1;--OO:C-KSS\r\n"
                                    "A001;K1;--OM:C-KSD\r\n"));
    // Only B1 has changed. B2 is still empty, and B3 has its own identifiers and nothing for the
    // grandparents.
    EXPECT_EQ(rows(u"SELECT ACS, O_ID, M_ID, OO_ID, OM_ID FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"B1|C-KS||C-KSS|C-KSD"_s, u"B2||||"_s, u"B3|KEEP|KEEPM||"_s}));
}

// Each ancestor of C1 shows one case: ANC1 is filled in, ANC2 has rows that disagree, and HELD is
// in the register itself.
TEST_P(OvceCentralPedigree, OtherDataTakenOverForAncestorsTheRegisterDoesNotHold)
{
    sheep(u"HELD"_s, {{"TETOVIR", "H1"}});
    // O_KLASA is already I, so the E in ANC1's central row must not replace it, while the sire's
    // empty values are filled.
    sheep(u"C1"_s, {{"TETOVIR", "Q1"}, {"O_ID", "ANC1"}, {"O_KLASA", "I"}, {"M_ID", "ANC2"}, {"OO_ID", "HELD"}});
    central({{"ID", "ANC1"}, {"DATUM", core::dayNumber(2005, 6, 15)}, {"HB", "HB-LONGER-THAN-15C"}, {"KLASA", "E"},
             {"MASA", 0}, {"VUNA", 3.5}, {"IDOOO", 9}});
    // The two rows differ by a single day, and that is enough for nothing to be taken for the dam.
    central({{"ID", "ANC2"}, {"DATUM", 70000}, {"IDOOO", 9}});
    central({{"ID", "ANC2"}, {"DATUM", 70001}, {"IDOOO", 8}});
    // HELD is a sheep of the register, so its central row is passed over and OO_HB stays empty.
    central({{"ID", "HELD"}, {"DATUM", 70000}, {"HB", "NOT TAKEN"}, {"IDOOO", 9}});
    const QString log = folder.filePath(u"UpisanoOST_poreklo.txt"_s);
    flock::TakeOverCount count;
    ASSERT_TRUE(flock::takeOverData(*session, ovce::sheepCentralPedigree(), log, &count));
    // The date, the herd-book number, the weight and the wool are written. The weight counts
    // although it is 0; the class does not, as it was filled before.
    EXPECT_EQ(count.written, 4);
    EXPECT_EQ(count.ambiguous, 1);
    // The log gives the herd-book number as the central row has it, all 18 characters, while the
    // register below keeps the first 15.
    EXPECT_EQ(file(log), QByteArray("VLASNIK;TETOVIR;--\r\n"
                                    "A001;Q1;--o_datum:15/06/05\r\n"
                                    "A001;Q1;--o_hb:HB-LONGER-THAN-15C\r\n"
                                    "A001;Q1;--o_masa:   0\r\n"
                                    "A001;Q1;--o_vuna:  3.50\r\n"));
    // M_DATUM is still 0 and OO_HB still empty, which are the marks of the dam left for
    // disagreement and of the grandsire passed over.
    EXPECT_EQ(rows(u"SELECT O_DATUM, O_HB, O_KLASA, O_MASA, O_VUNA, M_DATUM, OO_HB FROM {Ovce} WHERE ACS = 'C1'"_s),
              QStringList{QString::number(core::dayNumber(2005, 6, 15)) + u"|HB-LONGER-THAN-|I|0|3.5|0|"_s});
}

// The list as the menu opens it: "SLANJE PODATAKA" asks, then sends under the
// organisation's number; the row's form refuses to insert.
TEST_P(OvceCentralPedigree, TheListSendsAfterItsQuestionAndTheFormOnlyShows)
{
    register_();
    // The windows take a shared session, so they get a second one on the same database. What they
    // write is then read back through the fixture's own session.
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
    // The window takes the organisation's number from this setting, where the direct sends above
    // were given 5 as an argument.
    windows.state.setSetting(u"IDOOO"_s, u"5"_s);
    EXPECT_TRUE(windows.call<ui::ListWindow>(u"SveOvcePoreklo"_s, ui::RequestCode::None, shared, [](ui::ListWindow &l) {
        EXPECT_EQ(l.window()->windowTitle(), u"OVCE - poreklo"_s);
        // Only the list's own buttons and Close show (its insert, change and
        // delete still reach the form, which refuses them).
        QStringList shown;
        for (QPushButton *b : l.window()->findChildren<QPushButton *>())
            if (b->isVisibleTo(l.window()))
                shown << b->text();
        EXPECT_EQ(shown, (QStringList{u"SLANJE PODATAKA"_s, u"OBRIŠI"_s, u"&VIDI GRLO"_s, u"PREUZMI ID BROJEVE"_s,
                                      u"PREUZMI OSTALO"_s, u"&UPIT"_s, u"&Close"_s}));
        // Before the send the list holds only Z1. Afterwards it shows A1 and A3 as well without
        // being opened again, so the send has to refresh it.
        EXPECT_EQ(l.list()->rowCount(), 1);
        l.button(u"send"_s)->click();
        EXPECT_EQ(l.list()->rowCount(), 3);
    }));
    // Only the identifiers are compared, because the day the window gives the rows is not fixed by
    // the test.
    EXPECT_EQ(rows(u"SELECT ID FROM {POREKLO_O} WHERE IDOOO = 5 ORDER BY ID"_s), (QStringList{u"A1"_s, u"A3"_s}));
    // The row's form names the holder and the organisation of the row in the buffer.
    exec(u"INSERT INTO {OOO} (IDOOO, NAZIV) VALUES (9, 'OOO Devet')"_s);
    // Only the number is put into the buffer and no central row is read, so the name on the form
    // must come from looking up organisation 9.
    shared->record<ovce::POREKLO_O>().IDOOO = 9;
    EXPECT_TRUE(windows.call<ui::WindowController>(u"VidiPOREKLO_O"_s, ui::RequestCode::View, shared,
                                                   [](ui::WindowController &w) {
                                                       QStringList shown;
                                                       for (QLabel *l : w.window()->findChildren<QLabel *>())
                                                           shown << l->text();
                                                       EXPECT_TRUE(shown.contains(u"OOO Devet"_s)) << shown.join(u',').toStdString();
                                                       // The fields stand on the form's one tab.
                                                       const QList<QTabWidget *> tabs = w.window()->findChildren<QTabWidget *>();
                                                       // A failed assertion here leaves only this lambda,
                                                       // but it does so before front() is called on an
                                                       // empty list.
                                                       ASSERT_EQ(tabs.size(), 1);
                                                       EXPECT_EQ(tabs.front()->count(), 1);
                                                       EXPECT_EQ(tabs.front()->tabText(0), u"&1) General"_s);
                                                       // The day of the send carries its tip, on the field and on its prompt.
                                                       auto *sent = w.window()->findChild<QLineEdit *>(u"DATUM_SIN"_s);
                                                       // The field is found by its object name and checked
                                                       // before it is used, since the checks below would go
                                                       // through a null pointer.
                                                       ASSERT_NE(sent, nullptr);
                                                       EXPECT_EQ(sent->toolTip(), u"Datum postavljanja"_s);
                                                       EXPECT_TRUE(sent->isReadOnly());
                                                       // The prompt is recognised by its buddy, the field
                                                       // it belongs to, so another label with the same text
                                                       // would not pass for it.
                                                       bool prompted = false;
                                                       for (QLabel *l : w.window()->findChildren<QLabel *>())
                                                           if (l->buddy() == sent)
                                                               prompted = l->text() == u"AŽURIRANO:"_s
                                                                          && l->toolTip() == u"Datum postavljanja"_s;
                                                       EXPECT_TRUE(prompted);
                                                   }));
    ui::ProcedureCall caller;
    caller.session = shared;
    // The insert goes straight to the registry because the answer itself is checked: the form has
    // to refuse with Cancelled.
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"VidiPOREKLO_O"_s, ui::RequestCode::Insert, caller, nullptr),
              ui::ResponseCode::Cancelled);
    // Two messages in all: the question before the send and the refusal to insert. A send that
    // succeeds adds none of its own.
    EXPECT_EQ(windows.texts(), (QStringList{u"Slanje podataka u zajednicku bazu?"_s,
                                            u"This form cannot be used to insert a record"_s}));
}

// The progress windows' titles and texts as they close.
class ProgressTexts : public QObject
{
public:
    // The filter sits on the application, so it sees the events of windows that do not exist yet
    // when this object is made. The destructor takes it off again.
    ProgressTexts() { QApplication::instance()->installEventFilter(this); }
    ~ProgressTexts() override { QApplication::instance()->removeEventFilter(this); }
    QStringList seen;
    QStringList bars;   // each bar's value and maximum as it closed

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Windows are read as they hide, when their last text and bar value are still in place.
        // The cast gives null for an object of another kind, which is then passed over.
        if (auto *w = qobject_cast<ui::ProcessWindow *>(object); w && event->type() == QEvent::Hide)
            if (const QLabel *text = w->findChild<QLabel *>(u"textLabel"_s)) {
                seen << w->windowTitle() + u'|' + text->text();
                if (const QProgressBar *bar = w->findChild<QProgressBar *>(u"progressBar"_s))
                    bars << u"%1/%2"_s.arg(bar->value()).arg(bar->maximum());
            }
        // False lets the event go on to its object, so watching does not change how the windows
        // behave.
        return false;
    }
};

// The identifiers' take-over as the list's button opens it: its words and
// tips, the progress telling what was written, the sheep read and the tattoo
// in hand, the count told at the end, the log in the data folder.
TEST_P(OvceCentralPedigree, TheTakeOverWindowTellsItsCountsAndTheTattooInHand)
{
    sheep(u"B1"_s, {{"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}});
    // B2 has both identifiers already, so it adds to the sheep read but not to the values written.
    sheep(u"B2"_s, {{"TETOVIR", "K2"}, {"O_ID", "KEEP"}, {"M_ID", "KEEPM"}});
    central({{"ID", "C1"}, {"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}, {"ID_O", "C-KS"}, {"IDOOO", 9}});
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    // The log is written in the data folder, which this variable sets. It holds for the whole
    // process, so the value found is put back once the window has closed.
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
    // Made before the call, since the progress window opens and closes inside it.
    ProgressTexts progress;
    EXPECT_TRUE(windows.call<ui::WindowController>(u"PreuzimanjeID_O"_s, ui::RequestCode::None, shared,
                                                   [](ui::WindowController &w) {
                                                       EXPECT_EQ(w.window()->windowTitle(),
                                                                 u"Preuzimanje ID brojeva u poreklu - ovce"_s);
                                                       auto *ok = w.window()->findChild<QPushButton *>(u"ok"_s);
                                                       auto *cancel = w.window()->findChild<QPushButton *>(u"cancel"_s);
                                                       // Both buttons must be there before their tips are
                                                       // read and OK is clicked.
                                                       ASSERT_TRUE(ok && cancel);
                                                       EXPECT_EQ(ok->toolTip(), u"Accept operation"_s);
                                                       EXPECT_EQ(cancel->toolTip(), u"Cancel Operation"_s);
                                                       ok->click();
                                                   }));
    qputenv("HERDBOOK_DATA_ROOT", root);
    // K1's sire from the central row, its dam's empty one written too; K2 looked up for nothing.
    EXPECT_EQ(progress.seen, QStringList{u"Upis ID brojeva...|Upisano ID brojeva:        2          2   K2"_s});
    EXPECT_EQ(progress.bars, QStringList{u"1000/1000"_s});   // every sheep of the register read
    // The same 2 is told at the end, with the log's name and without its folder.
    EXPECT_EQ(windows.texts(),
              QStringList{u"Upisano ID brojeva u poreklo:2. Kreirana je datoteka UpisaniID_poreklo.txt"_s});
    EXPECT_EQ(file(folder.filePath(u"UpisaniID_poreklo.txt"_s)),
              QByteArray("VLASNIK;TETOVIR;ID_O;ID_M;ID_OO,ID_OM;ID_MO;ID_MM\r\n"
                         "A001;K1;--O:C-KS\r\n"
                         "A001;K1;--M:\r\n"));
}

// A sheep another workstation completes while the other data are taken over
// is left whole: the herd-book number typed there stays, and none of the
// sheep's values is written, counted or logged; the next sheep is filled.
TEST_P(OvceCentralPedigree, ASheepFilledMeanwhileIsLeft)
{
    // D1 and D2 get the tattoos TD1 and TD2 and the same sire FAR, which the register does not
    // hold, so both would be filled alike if nothing came between.
    for (const char *acs : {"D1", "D2"})
        sheep(QLatin1String(acs), {{"TETOVIR", u"T"_s + QLatin1String(acs)}, {"O_ID", "FAR"}});
    central({{"ID", "FAR"}, {"DATUM", 70000}, {"HB", "HB-FAR"}, {"KLASA", "E"}, {"IDOOO", 9}});
    const QString log = folder.filePath(u"UpisanoOST_poreklo.txt"_s);
    flock::TakeOverCount count;
    // The progress call plays the other workstation: when TD1 is in hand it types a herd-book
    // number into D1. Returning true lets the pass go on to D2.
    ASSERT_TRUE(flock::takeOverData(*session, ovce::sheepCentralPedigree(), log, &count, [&](const flock::TakeOverCount &c) {
        if (c.tattoo == u"TD1"_s)
            exec(u"UPDATE {Ovce} SET O_HB = 'TYPED' WHERE ACS = 'D1'"_s);
        return true;
    }));
    // D1 is counted apart here and is not among the values written.
    EXPECT_EQ(count.changedMeanwhile, 1);
    // All five are D2's: date, herd-book number, class, weight and wool, the last two as 0 because
    // FAR's central row has none.
    EXPECT_EQ(count.written, 5);
    // D1 keeps TYPED, and its date and class are still empty, so the sheep was not filled in part
    // either.
    EXPECT_EQ(rows(u"SELECT ACS, O_DATUM, O_HB, O_KLASA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"D1|0|TYPED|"_s, u"D2|70000|HB-FAR|E"_s}));
    // Day 70000 is written as 23/08/92, and no line of the log names TD1.
    EXPECT_EQ(file(log), QByteArray("VLASNIK;TETOVIR;--\r\n"
                                    "A001;TD2;--o_datum:23/08/92\r\n"
                                    "A001;TD2;--o_hb:HB-FAR\r\n"
                                    "A001;TD2;--o_klasa:E\r\n"
                                    "A001;TD2;--o_masa:   0\r\n"
                                    "A001;TD2;--o_vuna:  0.00\r\n"));
}

// A send, a deletion or a take-over the database refuses is told in Serbian,
// what became of the work and what to do, then the engine's words; a log that
// cannot be made after the values are in tells that they are.
TEST_P(OvceCentralPedigree, FailuresAreToldWithWhatBecameOfTheWork)
{
    register_();
    sheep(u"B1"_s, {{"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}});
    central({{"ID", "C1"}, {"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}, {"ID_O", "C-KS"}, {"IDOOO", 9}});
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
    windows.state.setSetting(u"IDOOO"_s, u"5"_s);
    // A row already sent by organisation 5 has to be there, so that a refused send has something
    // to keep and a refused deletion something to remove.
    central({{"ID", "SENT"}, {"IDOOO", 5}});
    EXPECT_TRUE(windows.call<ui::ListWindow>(u"SveOvcePoreklo"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &l) {
        refuseStatements(u"POREKLO_O"_s, u"INSERT"_s, QString(), u"send refused"_s);
        l.button(u"send"_s)->click();
        // The refusal of inserts is lifted before deletions are refused, so that each button meets
        // only the failure meant for it.
        allowStatements(u"POREKLO_O"_s);
        refuseStatements(u"POREKLO_O"_s, u"DELETE"_s, QString(), u"delete refused"_s);
        l.button(u"deleteSent"_s)->click();
    }));
    allowStatements(u"POREKLO_O"_s);
    // From here the register refuses updates, which makes the first take-over fail before any
    // value is kept.
    refuseStatements(u"Ovce"_s, u"UPDATE"_s, QString(), u"update refused"_s);
    // Opens the take-over's window, runs `beforeOk` while it stands open and then clicks OK, so a
    // test can disturb the folder between the two.
    auto takeOver = [&](const std::function<void()> &beforeOk) {
        EXPECT_TRUE(windows.call<ui::WindowController>(u"PreuzimanjeID_O"_s, ui::RequestCode::None, shared,
                                                       [&](ui::WindowController &w) {
                                                           beforeOk();
                                                           w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                                                       }));
    };
    takeOver([] {});
    allowStatements(u"Ovce"_s);
    // The log's place taken by a folder once the window has made it empty.
    const QString log = folder.filePath(u"UpisaniID_poreklo.txt"_s);
    // With a folder of the same name in its place the log cannot be opened for writing, while the
    // register accepts its updates again.
    takeOver([&] {
        ASSERT_TRUE(QFile::remove(log));
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"UpisaniID_poreklo.txt"_s));
    });
    qputenv("HERDBOOK_DATA_ROOT", root);
    const QStringList texts = windows.texts();
    // The messages are read by their place below, so the count has to be right first.
    ASSERT_EQ(texts.size(), 6) << texts.join(u'\n').toStdString();
    // The messages 0 and 2, not looked at here, are the questions before the send and the
    // deletion. Each entry gives how a message must begin and what else it must contain, the
    // engine's words or the log's name.
    const struct { int at; const char *said; const char *engine; } told[] = {
        {1, "Podaci nisu poslati u zajedničku bazu: redovi vaše organizacije u njoj ostali su kakvi su bili. Proverite "
            "vezu sa zajedničkom bazom i pokušajte ponovo.\n", "send refused"},
        {3, "Poslati podaci nisu obrisani iz zajedničke baze: ostali su kakvi su bili. Proverite vezu sa zajedničkom "
            "bazom i pokušajte ponovo.\n", "delete refused"},
        {4, "Preuzimanje nije uspelo: u poreklo nije upisano ništa. Pokušajte ponovo; ako se greška ponovi, javite je "
            "podršci.\n", "update refused"},
        {5, "U poreklo je upisano podataka: 2, ali datoteka ", "UpisaniID_poreklo.txt"},
    };
    for (const auto &t : told) {
        EXPECT_TRUE(texts.at(t.at).startsWith(QString::fromUtf8(t.said))) << texts.at(t.at).toStdString();
        EXPECT_TRUE(texts.at(t.at).contains(QString::fromUtf8(t.engine))) << texts.at(t.at).toStdString();
    }
    // Nothing sent or deleted, nothing taken over by the refused pass; the second pass's values are in.
    EXPECT_EQ(rows(u"SELECT ID FROM {POREKLO_O} ORDER BY ID"_s), (QStringList{u"C1"_s, u"SENT"_s, u"Z1"_s}));
    // The 2 in the last message are B1's sire, C-KS, and its dam, written empty.
    EXPECT_EQ(rows(u"SELECT O_ID, M_ID FROM {Ovce} WHERE ACS = 'B1'"_s), QStringList{u"C-KS|"_s});
}

// Runs each of the tests above once for each engine in HB_ENGINES; without it the parameterised
// tests would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Engines, OvceCentralPedigree, HB_ENGINES);

} // namespace
} // namespace centraltest
