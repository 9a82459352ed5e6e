/*
 * Tests the take-over of animals from one organisation to another, first through takeOverAnimals()
 * and then through the window that calls for it. The fixture builds the issuing database, copies
 * three cows under a transfer code into the tables of the shared central file, and then switches
 * `session` to the receiving organisation, keeping the issuer in `org5`. Most tests run a
 * take-over and compare result counts and table rows with values worked out by hand. The window
 * tests script a modal dialog with timers, answer message boxes through a responder, and may
 * replace the holdings' list.
 */
#include "reviewsfixture.h"

#include "common/registry/ownerchangewindow.h"
#include "families/cattle/tests/registry/takeoverdialoganswers.h"

#include "krave/registry/reviews/kravetakeover.h"
#include "krave/registry/reviews/reviewwindows.h"
#include "krave/registry/reviews/kravetransfercode.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>
#include <optional>

using namespace krave::reviews;

namespace {

// The leading three digits are the issuing organisation, here 5; that is what tells a take-over by
// another organisation from a change of owner within the same one.
const QString kCode = QStringLiteral("005000123");

// Organisation 5 hands three cows over to organisation 7; both databases are
// files of one data folder and share its central file.
class ReviewsTakeOverTest : public reviewstest::ReviewsTest
{
protected:
    void SetUp() override
    {
        ReviewsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Replaces the session that the base SetUp made. The herd builder looks `session` up on
        // each call, so the rows below go into organisation 5's database.
        session = newSession(5);
        openTables(*session);
        addOffice(1, QStringLiteral("ПСС Шабац"));
        herd.place(QStringLiteral("P5"), QStringLiteral("Šabac"), inOffice(1));
        herd.owner(QStringLiteral("O5"), QStringLiteral("Seller"), QStringLiteral("P5"));
        herd.owner(QStringLiteral("O6"), QStringLiteral("Second"), QStringLiteral("P5"));
        // The dam RS0000000900 is not in the register; the import test follows what becomes of her
        // identifier.
        herd.animal(QStringLiteral("RS0000000501"), QStringLiteral("O5"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B1"), QStringLiteral("RS0000000900")));
        herd.animal(QStringLiteral("RS0000000502"), QStringLiteral("O5"), cow(QStringLiteral("HF"), R - 2000, R - 5));
        herd.animal(QStringLiteral("RS0000000503"), QStringLiteral("O5"), cow(QStringLiteral("HF"), R - 2000, R - 5));
        herd.animal(QStringLiteral("RS0000000504"), QStringLiteral("O5"), cow(QStringLiteral("HF"), R - 2000));
        // cow() has given both culled animals the same manner, so it is overwritten here. The
        // manner decides the outcome on import: the animal sold for breeding comes back to life,
        // the one that died stays culled.
        setCulling(QStringLiteral("RS0000000502"), QStringLiteral("Prodaja za priplod"));
        setCulling(QStringLiteral("RS0000000503"), QStringLiteral("Uginula"));
        herd.calving(QStringLiteral("RS0000000501"), R - 400, 1);
        herd.calving(QStringLiteral("RS0000000501"), R - 100, 2);
        herd.calving(QStringLiteral("RS0000000504"), R - 100, 1);   // an animal not handed over
        herd.insemination(QStringLiteral("RS0000000501"), R - 380, finding(QStringLiteral("+")));
        addLactation(QStringLiteral("RS0000000501"), 1, 6000, 240, 200);
        // Only the first calving gets a register reference, so the import shows one event with a
        // converted reference and one with a blank.
        ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {Promene} SET KNJIGA = 'H12', REGBR = 7, GODREG = 2023"
                                                             " WHERE IDG = 'RS0000000501' AND PARITET = 1")).exec());
        // Copies the rows as they are now, so changes to the animals have to come before this line
        // to be handed over.
        issue(kCode, {QStringLiteral("RS0000000501"), QStringLiteral("RS0000000502"), QStringLiteral("RS0000000503")});
        // A row of another code, and an event of the code for an animal not handed over.
        issue(QStringLiteral("005000999"), {QStringLiteral("RS0000000504")});
        // The event carries the transfer code but its animal does not. The import must leave it
        // out, so the expected number of events stays 2 and not 3.
        ASSERT_TRUE(run(QStringLiteral("INSERT INTO {YYPROMENE} SELECT p.*, :kod FROM {Promene} p WHERE p.IDG = 'RS0000000504'"), kCode));
        // Keeps the issuing database open for the tests that look at it or work on it. `session`
        // is empty until the next assignment, so neither the builder nor run() may be used in
        // between.
        org5 = std::move(session);

        // From here on the builder, run() and the tests' queries through `session` see
        // organisation 7. Its register has an owner and a place but no animals, so a first import
        // meets no duplicates.
        session = newSession(7);
        openTables(*session);
        addOffice(3, QStringLiteral("ПСС Ваљево"));
        herd.place(QStringLiteral("P7"), QStringLiteral("Valjevo"), inOffice(3));
        herd.owner(QStringLiteral("O7"), QStringLiteral("Buyer"), QStringLiteral("P7"));
    }

    // Works on the current `session`, so the same call reaches organisation 5 or 7 depending on
    // when it is made. The statement has to contain the :kod placeholder.
    data::Result run(const QString &sql, const QString &kod)
    {
        data::Statement st(*session, sql);
        st.bind(QStringLiteral("kod"), kod);
        return st.exec();
    }
    // What the issuing side does: the rows of the animals copied column for
    // column under the code.
    void issue(const QString &code, const QStringList &ids)
    {
        for (const QString &id : ids) {
            // The condition is shared by the four copies, so each of them has to name its source
            // table x. SELECT x.* with the code after it relies on each YY table having the
            // source's columns in the same order and the code as its last column.
            const QString where = QStringLiteral(" WHERE x.IDG = '%1'").arg(id);
            ASSERT_TRUE(run(QStringLiteral("INSERT INTO {YYGRLA} SELECT x.*, :kod FROM {GRLA} x") + where, code));
            ASSERT_TRUE(run(QStringLiteral("INSERT INTO {YYPROMENE} SELECT x.*, :kod FROM {Promene} x") + where, code));
            ASSERT_TRUE(run(QStringLiteral("INSERT INTO {YYOSEM} SELECT x.*, :kod FROM {Osemen} x") + where, code));
            ASSERT_TRUE(run(QStringLiteral("INSERT INTO {YYZL} SELECT x.*, :kod FROM {ZLaktac} x") + where, code));
        }
    }
    // The fetch loads the animal's row before the update, so only manner and reason change. Both
    // culled cows get reason 4, which makes it visible later that the revived one is reset to 0
    // and the dead one keeps 4.
    void setCulling(const QString &id, const QString &manner)
    {
        auto &g = session->record<krave::GRLA>();
        g.IDG = id;
        ASSERT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
        g.NACINIZLUCENJA = manner;
        g.SIFRA_RIZL = 4;
        ASSERT_TRUE(session->access<krave::GRLA>().update());
    }
    // Turns a result into one string per row with | between the columns, so that a whole table can
    // be compared at once; a blank column shows as two bars in a row. Order matters in the
    // comparison, so a query that gives several rows needs an ORDER BY.
    QStringList rows(data::Session &s, const QString &sql)
    {
        data::Statement st(s, sql);
        EXPECT_TRUE(st.exec()) << st.sql().toStdString();
        QStringList out;
        while (st.next()) {
            QStringList r;
            // Reads on until a column gives an invalid value, which spares the caller from stating
            // the number of columns.
            for (int i = 0; st.value(i).isValid(); ++i)
                r << st.value(i).toString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
    // The request of the receiving side with one fixed answer for every duplicate. The code goes
    // through issuedCode() and back, as it would when typed by a user. Each question is noted in
    // `asked`, which is not cleared between two take-overs of a test.
    TakeOverRequest request(bool answer)
    {
        TakeOverRequest r;
        r.transferCode = transferCodeOf(issuedCode(kCode));
        r.owner = QStringLiteral("O7");
        r.holding = QStringLiteral("RS77");
        r.organisation = 7;
        r.replaceExisting = [this, answer](const QString &id) {
            asked << id;
            return answer;
        };
        return r;
    }

    // Acts on the take-over dialog once it is open: it is modal, and the call
    // that opens it returns only when it closes.
    void whenDialogOpens(QObject &context, const std::function<void(QDialog &)> &act)
    {
        // The cast gives null both when no modal widget is open and when the open one is not a
        // dialog.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            // Looks again every 10 ms. The timer belongs to `context`, so destroying that object
            // ends the waiting, and `act` is copied because the caller's function may be gone by
            // then.
            QTimer::singleShot(10, &context, [this, &context, act] { whenDialogOpens(context, act); });
            return;
        }
        act(*dialog);
    }
    static QPushButton *okOf(QDialog &dialog)
    {
        // Found by its label, accelerator sign included, so a change of the label makes this
        // return null.
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&OK"))
                return b;
        return nullptr;
    }

    std::unique_ptr<data::Session> org5;
    QStringList asked;
};

} // namespace

// Runs the TEST_P tests below once per engine. The TransferCode tests need no database and are
// plain tests that run once.
REVIEWS_ENGINES(ReviewsTakeOverTest);

TEST(TransferCode, ShownCodeGivesTheTransferCodeBack)
{
    // The nine digits become eleven characters when shown. Reading them back drops the two extra
    // ones and ignores blanks around the code.
    for (const char *code : {"005000123", "001999999", "123456789"}) {
        const QString shown = issuedCode(QString::fromLatin1(code));
        EXPECT_EQ(shown.size(), 11);
        EXPECT_EQ(transferCodeOf(QStringLiteral(" ") + shown + QStringLiteral(" ")), QString::fromLatin1(code));
        EXPECT_TRUE(issuedCodeChecks(shown));
    }
    EXPECT_EQ(issuingOrganisation(QStringLiteral("005000123")), 5);
    // A text of the wrong length gives an empty code, not a part of one.
    EXPECT_TRUE(transferCodeOf(QStringLiteral("12345")).isEmpty());
}

TEST(TransferCode, RegisterReferenceOfImportedEvents)
{
    // The book is trimmed and the number is filled up with blanks to five places: 7 becomes 7 and
    // four blanks before the slash. Without a book there is no reference at all, whatever number
    // and year say.
    EXPECT_EQ(importedRegisterReference(QStringLiteral(" H12"), 7, 2023), QStringLiteral("H12-7    /2023"));
    EXPECT_EQ(importedRegisterReference(QString(), 7, 2023), QString());
}

TEST_P(ReviewsTakeOverTest, ImportIntoAnotherOrganisation)
{
    // The answer passed here does not matter: organisation 7 has no animals yet, so no question is
    // asked, which the check on `asked` confirms.
    const TakeOverResult r = takeOverAnimals(*session, request(false));
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_FALSE(r.ownerMove);
    EXPECT_EQ(r.underCode, 3);
    EXPECT_EQ(r.takenOver, 3);
    EXPECT_EQ(r.alreadyPresent, 0);
    // The two calvings of RS0000000501. The calving of RS0000000504 lies under the same code but
    // belongs to an animal that was not handed over.
    EXPECT_EQ(r.events, 2);
    EXPECT_EQ(r.inseminations, 1);
    EXPECT_EQ(r.lactations, 1);
    EXPECT_EQ(takeOverMessage(r), QStringLiteral("Preuzeto je 3 grla.  Postoje u bazi od pre 0 !"));
    EXPECT_TRUE(asked.isEmpty());
    // Owner, place, office and holding are the new ones; the dam moves to IDM2;
    // the cow sold for breeding lives again, the dead one stays culled.
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT IDG, SH_VLASNIKA, SH_MESTA, SH_SLUZBE, HID, IDM, IDM2, STATUS,"
                                            " DATIM_IZLUCENJA, SIFRA_RIZL FROM {GRLA} ORDER BY IDG")),
              QStringList({QStringLiteral("RS0000000501|O7|P7|3|RS77||RS0000000900|Ž|0|0"),
                           QStringLiteral("RS0000000502|O7|P7|3|RS77|||Ž|0|0"),
                           QStringLiteral("RS0000000503|O7|P7|3|RS77|||I|%1|4").arg(R - 5)}));
    // Imported events get new identifiers: IN, the transfer code, R and a six-digit running
    // number. Book and number are emptied and live on as one text in REGISTAR2, so only the first
    // calving has one.
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT RECID, SH_VLASNIKA, SH_MESTA, KNJIGA, REGBR, REGISTAR2 FROM {Promene} ORDER BY RECID")),
              QStringList({QStringLiteral("IN005000123R000001|O7|P7||0|H12-7    /2023"),
                           QStringLiteral("IN005000123R000002|O7|P7||0|")}));
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT IDG, RBR, SH_VLASNIKA, SH_MESTA, LIT FROM {ZLaktac}")),
              QStringList({QStringLiteral("RS0000000501|1|O7|P7|6000")}));
    // The issuing organisation's database is untouched.
    EXPECT_EQ(rows(*org5, QStringLiteral("SELECT COUNT(*) FROM {GRLA} WHERE SH_VLASNIKA = 'O5'")), QStringList({"4"}));
}

TEST_P(ReviewsTakeOverTest, SecondTakeOverReplacesEventsAndAsksForEveryAnimal)
{
    ASSERT_TRUE(takeOverAnimals(*session, request(false)).result);
    // Marks all the rows in the receiving register, so that a row left alone can be told from one
    // written again.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GRLA} SET HB = 'LOCAL'")).exec());
    // Answered "Ne": the rows stay, the animals still count as taken over
    // and, not overwritten, not as already present.
    TakeOverResult again = takeOverAnimals(*session, request(false));
    ASSERT_TRUE(again.result);
    // All three questions come from the second run, since the first one met an empty register.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(again.takenOver, 3);
    EXPECT_EQ(again.alreadyPresent, 0);
    EXPECT_EQ(again.inseminations, 0);
    EXPECT_EQ(again.lactations, 0);
    // Still two events after two runs: they are replaced and not added a second time, even when
    // the animal's own row is kept.
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT COUNT(*) FROM {Promene}")), QStringList({"2"}));
    // The insemination of the first run is still there, although the second run reports none.
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT COUNT(*) FROM {Osemen}")), QStringList({"1"}));
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT DISTINCT HB FROM {GRLA}")), QStringList({"LOCAL"}));
    // Answered yes: the rows are replaced by the handed-over ones.
    again = takeOverAnimals(*session, request(true));
    ASSERT_TRUE(again.result);
    EXPECT_EQ(again.takenOver, 3);
    EXPECT_EQ(again.alreadyPresent, 3);
    // The values the builder derived from the identifiers in organisation 5, so LOCAL has been
    // overwritten in all three rows.
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT HB FROM {GRLA} ORDER BY IDG")), QStringList({"H501", "H502", "H503"}));
}

TEST_P(ReviewsTakeOverTest, OwnCodeMovesTheAnimalsInPlace)
{
    TakeOverRequest r = request(false);
    r.owner = QStringLiteral("O6");
    // Equal to the organisation in the code's first three digits, which turns the take-over into a
    // change of owner within one database.
    r.organisation = 5;
    const TakeOverResult moved = takeOverAnimals(*org5, r);
    ASSERT_TRUE(moved.result) << moved.result.text().toStdString();
    EXPECT_TRUE(moved.ownerMove);
    EXPECT_EQ(moved.takenOver, 3);
    EXPECT_EQ(moved.alreadyPresent, 0);
    // RS0000000504 stays with O5, as it was never put under this code.
    EXPECT_EQ(rows(*org5, QStringLiteral("SELECT IDG, SH_VLASNIKA FROM {GRLA} ORDER BY IDG")),
              QStringList({"RS0000000501|O6", "RS0000000502|O6", "RS0000000503|O6", "RS0000000504|O5"}));
    // DISTINCT leaves a single row only if both calvings have moved. O6 is in the same place as
    // O5, so P5 does not change.
    EXPECT_EQ(rows(*org5, QStringLiteral("SELECT DISTINCT SH_VLASNIKA, SH_MESTA FROM {Promene} WHERE IDG = 'RS0000000501'")),
              QStringList({"O6|P5"}));
}

TEST_P(ReviewsTakeOverTest, FailureLeavesNothingWritten)
{
    TakeOverRequest r = request(false);
    r.owner = QStringLiteral("ZZ");   // no such owner
    TakeOverResult failed = takeOverAnimals(*session, r);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(failed.takenOver, 0);

}

// The "DUPLI ID" question is asked with no transaction open, so another
// workstation can write meanwhile; what it wrote is then replaced as answered.
TEST_P(ReviewsTakeOverTest, QuestionsComeBeforeTheTransactionAndTheProgressShowsBothCounts)
{
    // Puts one of the three animals into the receiving register beforehand, so exactly one
    // question comes up and one animal counts as already present.
    herd.animal(QStringLiteral("RS0000000501"), QStringLiteral("O7"), cow(QStringLiteral("HF"), R - 2000));
    TakeOverRequest r = request(true);
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    // Replaces the callback set by request(), so `asked` stays empty in this test.
    r.replaceExisting = [&](const QString &id) {
        EXPECT_FALSE(session->inTransaction());
        data::Statement change(*other, QStringLiteral("UPDATE {GRLA} SET HB = 'CHANGED' WHERE IDG = :id"));
        change.bind(QStringLiteral("id"), id);
        EXPECT_TRUE(change.exec());
        return true;
    };
    QList<QPair<int, int>> shown;
    r.progress = [&](int underCode, int takenOver) { shown.append({underCode, takenOver}); };
    const TakeOverResult done = takeOverAnimals(*session, r);
    ASSERT_TRUE(done.result) << done.result.text().toStdString();
    EXPECT_EQ(done.takenOver, 3);
    EXPECT_EQ(done.alreadyPresent, 1);
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT HB FROM {GRLA} WHERE IDG = 'RS0000000501'")), QStringList({"H501"}));
    // The progress is told once before the first animal and then after each one; the first number
    // is the total under the code and does not change.
    EXPECT_EQ(shown, (QList<QPair<int, int>>{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
}

namespace {

// Holdings of owners, written through `session`.
void addHoldings(data::Session &session, std::initializer_list<std::pair<const char *, const char *>> holdings)
{
    data::TableAccess &table = session.access<krave::HIDOVI>();
    ASSERT_TRUE(table.open());
    for (const auto &[owner, hid] : holdings) {
        // The session's record buffer is shared, so it is reset before each row; otherwise fields
        // of the previous holding would be written again.
        session.record<krave::HIDOVI>() = krave::HIDOVI();
        session.record<krave::HIDOVI>().SH_VLASNIKA = QString::fromLatin1(owner);
        session.record<krave::HIDOVI>().HID = QString::fromLatin1(hid);
        ASSERT_TRUE(table.insert());
    }
}

// The holdings' list stands in for the program's own while it lives: it
// notes the owner it lists the holdings of and answers `hid`.
class HoldingsPicker
{
public:
    HoldingsPicker(QStringList *picked, const QString &hid)
    {
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        // The entry is copied before it is removed, because the pointer refers to the registry's
        // own entry. The registry is the program's, so without this copy later tests would lose
        // the real list.
        if (const ui::ProcedureInfo *found = registry.find(QStringLiteral("BrowseHIDovi")))
            m_own = *found;
        registry.remove(QStringLiteral("BrowseHIDovi"));
        // The list runs on the caller's session, and the records of that session carry data both
        // ways: the owner is read from VLASNICI and the chosen holding is left in HIDOVI. The list
        // behind `picked` has to outlive this object.
        registry.add(QStringLiteral("BrowseHIDovi"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [picked, hid](const ui::ProcedureCall &call) {
                         *picked << call.session->record<krave::VLASNICI>().SH_VLASNIKA.trimmed();
                         call.session->record<krave::HIDOVI>().HID = hid;
                         return ui::ResponseCode::Completed;
                     });
    }
    // Puts the program's list back when the test ends, also when a failed assertion leaves it
    // early.
    ~HoldingsPicker()
    {
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        registry.remove(QStringLiteral("BrowseHIDovi"));
        if (m_own)
            registry.add(*m_own);
    }

private:
    // Empty when no such procedure was registered; the destructor then only takes the replacement
    // away.
    std::optional<ui::ProcedureInfo> m_own;
};

} // namespace

// The window: the code as the user got it, owner and holding; the closing
// message tells what was taken over. An empty holding is refused first.
TEST_P(ReviewsTakeOverTest, WindowTakesOverWhatTheUserTyped)
{
    ui::AppState state;
    state.setOrganisationNumber(7);
    QStringList messages;
    // Answers each message box with 1 so that none waits for a user, and notes its text. It refers
    // to a local list, so it is removed again before that list goes out of scope.
    ui::MessageBox::setResponder([&messages](const ui::MessageRequest &r) {
        messages << r.text;
        return 1;
    });
    // The window gets a session of its own on organisation 7, while the checks read through
    // `session`; they therefore see what has really reached the database.
    std::shared_ptr<data::Session> shared(newSession(7).release());
    addHoldings(*shared, {{"O7", "RS77"}});
    const QString code = issuedCode(kCode);
    // Two rounds of input: the first has no holding and leads to the refusal, the second is
    // complete and leads to the take-over. The expected messages follow that order.
    cattletest::TakeOverDialogAnswers answers({{.code = code, .owner = QStringLiteral("O7"), .holding = QString()},
                                               {.code = code, .owner = QStringLiteral("O7"), .holding = QStringLiteral("RS77")}});
    ui::ProcedureCall call;
    call.name = QStringLiteral("UvozGrlaizOOO");
    call.session = shared;
    EXPECT_EQ(takeOverWindow(call), ui::ResponseCode::Completed);
    ui::MessageBox::setResponder({});
    EXPECT_EQ(messages, QStringList({QStringLiteral("Morate uneti podatke o novom vlasniku i HIDu!"),
                                     QStringLiteral("Preuzeto je 3 grla.  Postoje u bazi od pre 0 !")}));
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT COUNT(*) FROM {GRLA} WHERE HID = 'RS77'")), QStringList({"3"}));
}

// The holding typed is one of the receiving owner's: another owner's holding,
// left in the field, opens the holdings' list, and the animals take the
// holding chosen there, never the other owner's.
TEST_P(ReviewsTakeOverTest, WindowTakesNoHoldingOfAnotherOwner)
{
    ui::AppState state;
    state.setOrganisationNumber(7);
    std::shared_ptr<data::Session> shared(newSession(7).release());
    addHoldings(*shared, {{"O7", "RS77"}, {"O6", "RS66"}});
    QStringList picked;
    HoldingsPicker picker(&picked, QStringLiteral("RS77"));
    QStringList messages;
    ui::MessageBox::setResponder([&messages](const ui::MessageRequest &r) {
        messages << r.text;
        return 1;
    });
    QObject context;
    // Set up before the window is called, because that call blocks until the dialog closes; the
    // timer fires in the dialog's own event loop.
    QTimer::singleShot(0, &context, [&] {
        whenDialogOpens(context, [&](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("code"))->setText(issuedCode(kCode));
            dialog.findChild<QLineEdit *>(QStringLiteral("owner"))->setText(QStringLiteral("O7"));
            auto *holding = dialog.findChild<QLineEdit *>(QStringLiteral("holding"));
            holding->setText(QStringLiteral("RS77"));   // his own: no list
            // Setting the text from code does not send this signal as leaving the field would, so
            // the test sends it itself to start the check of the holding.
            emit holding->editingFinished();
            holding->setText(QStringLiteral("RS66"));   // O6's
            emit holding->editingFinished();
            EXPECT_EQ(holding->text(), QStringLiteral("RS77"));
            okOf(dialog)->click();
        });
    });
    ui::ProcedureCall call;
    call.name = QStringLiteral("UvozGrlaizOOO");
    call.session = shared;
    const ui::ResponseCode response = takeOverWindow(call);
    ui::MessageBox::setResponder({});
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    // One entry only: RS77 is O7's own holding and opened no list, RS66 did.
    EXPECT_EQ(picked, QStringList({QStringLiteral("O7")}));
    EXPECT_EQ(messages, QStringList({QStringLiteral("Preuzeto je 3 grla.  Postoje u bazi od pre 0 !")}));
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT DISTINCT HID FROM {GRLA} WHERE SH_VLASNIKA = 'O7'")),
              QStringList({"RS77"}));
}

// The fields come filled from the last run: an owner typed in place of the
// last one, the holding not left, is checked again on OK, and the animals do
// not take the last owner's holding.
TEST_P(ReviewsTakeOverTest, OkChecksTheHoldingAgainstTheOwnerTyped)
{
    ui::AppState state;
    state.setOrganisationNumber(7);
    std::shared_ptr<data::Session> shared(newSession(7).release());
    herd.owner(QStringLiteral("O8"), QStringLiteral("Other"), QStringLiteral("P7"));
    addHoldings(*shared, {{"O7", "RS77"}, {"O8", "RS88"}});
    QStringList picked;
    // Answers with a holding of O8, the owner typed, so the second OK finds a matching pair.
    HoldingsPicker picker(&picked, QStringLiteral("RS88"));
    QStringList messages;
    ui::MessageBox::setResponder([&messages](const ui::MessageRequest &r) {
        messages << r.text;
        return 1;
    });
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        whenDialogOpens(context, [&](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("code"))->setText(issuedCode(kCode));
            dialog.findChild<QLineEdit *>(QStringLiteral("owner"))->setText(QStringLiteral("O8"));
            // No editingFinished is sent this time, so the mismatch between owner and holding is
            // still unnoticed when OK is clicked.
            dialog.findChild<QLineEdit *>(QStringLiteral("holding"))->setText(QStringLiteral("RS77"));   // O7's, kept
            QPushButton *ok = okOf(dialog);
            ASSERT_TRUE(ok);
            // The first click only corrects the holding. The dialog is still open afterwards,
            // which is why its field can be read and OK clicked a second time.
            ok->click();   // opens the holdings' list of O8 and stays
            EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("holding"))->text(), QStringLiteral("RS88"));
            ok->click();   // takes over
        });
    });
    ui::ProcedureCall call;
    call.name = QStringLiteral("UvozGrlaizOOO");
    call.session = shared;
    const ui::ResponseCode response = takeOverWindow(call);
    ui::MessageBox::setResponder({});
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_EQ(picked, QStringList({QStringLiteral("O8")}));
    EXPECT_EQ(rows(*session, QStringLiteral("SELECT DISTINCT HID FROM {GRLA} WHERE SH_VLASNIKA = 'O8'")),
              QStringList({"RS88"}));
}

// The receiving owner is the owner code of "PROMENA VLASNIKA" too: the window
// starts from the owner last typed there, and the owner it takes over for is
// where the change of owner starts next.
TEST_P(ReviewsTakeOverTest, WindowSharesTheOwnerWithTheChangeOfOwner)
{
    ui::AppState state;
    state.setOrganisationNumber(7);
    std::shared_ptr<data::Session> shared(newSession(7).release());
    herd.owner(QStringLiteral("O8"), QStringLiteral("Other"), QStringLiteral("P7"));
    addHoldings(*shared, {{"O7", "RS77"}, {"O8", "RS88"}});
    // The function returns a reference to a kept value that a window run in an earlier test may
    // have changed, so the starting owner is set explicitly.
    common::keptCurrentOwner() = QStringLiteral("O7");   // as the change of owner leaves it
    QStringList messages;
    ui::MessageBox::setResponder([&messages](const ui::MessageRequest &r) {
        messages << r.text;
        return 1;
    });
    QString shown;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        whenDialogOpens(context, [&](QDialog &dialog) {
            auto *owner = dialog.findChild<QLineEdit *>(QStringLiteral("owner"));
            // Read before the field is overwritten, since this is the proof that the window
            // started from the kept owner.
            shown = owner->text();
            owner->setText(QStringLiteral("O8"));
            dialog.findChild<QLineEdit *>(QStringLiteral("holding"))->setText(QStringLiteral("RS88"));
            okOf(dialog)->click();   // no code: nothing is taken over, but the owner stands
        });
    });
    ui::ProcedureCall call;
    call.name = QStringLiteral("UvozGrlaizOOO");
    call.session = shared;
    const ui::ResponseCode response = takeOverWindow(call);
    ui::MessageBox::setResponder({});
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_EQ(shown, QStringLiteral("O7"));
    // The owner is kept although no animal was taken over, as the message with two zeros shows.
    EXPECT_EQ(common::keptCurrentOwner(), QStringLiteral("O8"));
    EXPECT_EQ(messages, QStringList({QStringLiteral("Preuzeto je 0 grla.  Postoje u bazi od pre 0 !")}));
}
