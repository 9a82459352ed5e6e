// The registry's windows offscreen: the animal form inserting, changing,
// viewing and refusing an animal with its lookups and messages; the animal
// list's tabs, locators, query, colours and totals; the identifier change, the
// holding form writing into the owner's animals and the period dialog.

#include "windowdriver.h"
#include "common/frame/copiesdialog.h"
#include "krave/registry/browsegrla.h"
#include "krave/registry/registryprocedures.h"
#include "krave/registry/kraveregistrywindows.h"
#include "krave/registry/smalllists.h"
#include "krave/registry/updategrla.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MERESH.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

// Gives a test its own database in a temporary folder, the program-wide UI objects and a small
// herd. The procedure registry is shared by the whole process, so SetUp replaces the entries it
// needs and TearDown takes them out again. Forms, lists and tests work on one session and
// therefore on the same record buffers.
class RegistryUiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The tables go into the test's own temporary folder, so rows written by one test are not
        // there for the next.
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
        settings.dataFolder = folder.path();
        session = std::make_shared<data::Session>(krave::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        // Windows reach these objects through the program, as the tests do with
        // AppState::instance() and IniManager::instance(), so they have to exist before the first
        // window opens.
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Krave"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Krave.INI")));
        // Messages are recorded instead of waiting for a user; texts() reads them back.
        messages = std::make_unique<ui::MessageRecorder>(1);

        // A scratch registry is filled first just to learn the names the registry part registers.
        // With those names the entries can be removed from the program's registry now and again in
        // TearDown.
        ui::ProcedureRegistry mine;
        registerRegistryProcedures(mine);
        names = mine.names();
        // These names do not come from the registry part. Four are the pickers added below;
        // StaviNaZahtevLO is added by a single test and listed here so that TearDown removes it
        // too.
        names << QStringLiteral("BrowseVLASNICI") << QStringLiteral("BrowseBikovi") << QStringLiteral("VidiMajke")
              << QStringLiteral("BrowseRase") << QStringLiteral("StaviNaZahtevLO");
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        // Whatever was registered under these names goes first, so that the registrations below
        // are the ones in force.
        for (const QString &n : names)
            program.remove(n);
        registerRegistryProcedures(program);
        // Pickers of other parts: each picks `pick[name]` when set, else cancels.
        for (const char *name : {"BrowseVLASNICI", "BrowseBikovi", "VidiMajke", "BrowseRase"}) {
            // A test picker does what a list window does for its caller: it leaves the chosen row
            // in the session's record buffer and returns Completed. The lambda captures the
            // fixture, so it must be out of the registry before the fixture is gone.
            program.add(QString::fromLatin1(name), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                        [this](const ui::ProcedureCall &call) {
                            // The call is noted before the choice is looked up, so a cancelled
                            // picker counts as opened too.
                            picked << call.name;
                            const QString value = pick.value(call.name);
                            // No choice set means the user left the list: the buffers stay as the
                            // caller had them.
                            if (value.isEmpty())
                                return ResponseCode::Cancelled;
                            // This is the caller's own session, which is why a row fetched here is
                            // seen by the form that opened the picker.
                            data::Session &s = *call.session;
                            if (call.name == QLatin1String("BrowseVLASNICI")) {
                                // The key goes into the buffer and fetch() fills the rest of the
                                // row, because forms copy more than the code from it, such as the
                                // owner's place.
                                s.record<VLASNICI>().SH_VLASNIKA = value;
                                EXPECT_TRUE(s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
                            } else if (call.name == QLatin1String("BrowseBikovi")) {
                                s.record<BIKOVI>().HB = value;
                                EXPECT_TRUE(s.access<BIKOVI>().fetch(BIKOVI::Key::PO_HB));
                            } else if (call.name == QLatin1String("VidiMajke")) {
                                // fill() writes the dams through GRLA alone, and DAM1 has to be
                                // found here as a Majke row.
                                s.record<Majke>().IDG = value;
                                EXPECT_TRUE(s.access<Majke>().fetch(Majke::Key::Po_IDG));
                            } else {
                                // For a breed the code is enough, so no row is fetched. A test can
                                // name a breed here without it being in the table.
                                s.record<Rase>().RASA = value;
                            }
                            return ResponseCode::Completed;
                        });
        }
        fill();
    }

    // Undoes SetUp. The registry entries go first because they hold lambdas that point at this
    // fixture, and the session goes last because the UI objects are used on top of it.
    void TearDown() override
    {
        for (const QString &n : names)
            ui::ProcedureRegistry::program().remove(n);
        // Events still posted by closed windows are delivered while the state and the session they
        // may touch exist.
        QApplication::processEvents();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        session.reset();
    }

    // Inserts one row of table R, with `fill` setting the fields that matter. R has to be named by
    // the caller, since it cannot be deduced from a lambda. A failed ASSERT leaves this helper but
    // not the test that called it; the test is still marked as failed.
    template<class R>
    void insert(const std::function<void(R &)> &fill)
    {
        data::TableAccess &a = session->access<R>();
        ASSERT_TRUE(a.open());
        R &r = session->record<R>();
        // The buffer may hold the row of an earlier insert or fetch, so it is blanked first;
        // otherwise fields that `fill` does not set would be carried over.
        r = R();
        fill(r);
        const data::Result res = a.insert();
        ASSERT_TRUE(res) << res.text().toStdString();
    }

    // The common data of the tests: one place, two owners under different assistants, two breeds,
    // two bulls, the pen "." and five animals. Many expectations below count these rows, so an
    // animal added here changes the lists, the totals and the next register number.
    void fill()
    {
        insert<MESTA>([](MESTA &m) { m.SH_MESTA = QStringLiteral("00001"); m.NAZIV = QStringLiteral("Čačak"); });
        insert<Asist>([](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Prvi"); });
        insert<Asist>([](Asist &a) { a.SHASIST = 2; a.NAZIV = QStringLiteral("Drugi"); });
        insert<VLASNICI>([](VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0001"); v.IME = QStringLiteral("Ana"); v.SH_MESTA = QStringLiteral("00001");
            // The assistant decides who may open an owner's animals: owner 0001 belongs to
            // assistant 1, owner 0002 to assistant 2.
            v.SHASIST = 1;
        });
        insert<VLASNICI>([](VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0002"); v.IME = QStringLiteral("Bora"); v.SH_MESTA = QStringLiteral("00001");
            v.SHASIST = 2;
        });
        insert<Rase>([](Rase &r) { r.RASA = QStringLiteral("HF"); });
        insert<Rase>([](Rase &r) { r.RASA = QStringLiteral("SIM"); });
        // B1 has a KLJUC and is the sire of the five animals. B0 below has none, which the insert
        // test needs for its messages.
        insert<BIKOVI>([](BIKOVI &b) { b.HB = QStringLiteral("B1"); b.RASA = QStringLiteral("HF"); b.GR1 = QStringLiteral("HF"); b.KLJUC = 7; });
        insert<BIKOVI>([](BIKOVI &b) { b.HB = QStringLiteral("B0"); b.RASA = QStringLiteral("HF"); });
        insert<BOKSOVI>([](BOKSOVI &b) { b.SIFRABOKSA = QStringLiteral("."); });
        // `heifer` goes into JUNICA, `parity` into RBR and `closed` into ZADNJALAKT. Together with
        // the status they are what sets the five animals apart in the list's colours.
        auto animal = [this](const char *id, const char *owner, int heifer, int parity, int closed, const char *status) {
            insert<GRLA>([&](GRLA &g) {
                g.IDG = QString::fromLatin1(id);
                // The tattoo is the identifier with a "T" before it, so a number copied from a dam
                // can be told from her identifier: DAM1 has TDAM1.
                g.TETOVIR_GR = QStringLiteral("T") + QString::fromLatin1(id);
                g.SH_VLASNIKA = QString::fromLatin1(owner);
                g.JUNICA = quint8(heifer);
                g.RBR = qint16(parity);
                g.ZADNJALAKT = qint16(closed);
                // The status may be "Ž", which Latin-1 decoding of these UTF-8 bytes would spoil;
                // the other texts are plain ASCII.
                g.STATUS = QString::fromUtf8(status);
                g.RASA = QStringLiteral("HF");
                g.OTAC = QStringLiteral("B1");
                // The number comes from the code of the identifier's last character: DAM1 gets 100
                // + 49 = 149, and HEIF2, CULL3, FIRST4 and DRY5 get 150 to 153. They must stay
                // distinct and in this order for the list's register tab.
                g.MATBR = 100 + int(g.IDG.back().unicode());
                g.SIFRABOKSA = QStringLiteral(".");
            });
        };
        animal("DAM1", "0001", 0, 3, 2, "Ž");      // default colours
        animal("HEIF2", "0001", 1, 0, 0, "Ž");     // blue
        animal("CULL3", "0002", 1, 0, 0, "I");     // grey, though a heifer
        animal("FIRST4", "0002", 0, 1, 0, "Ž");    // red
        animal("DRY5", "0002", 0, 2, 2, "Ž");      // green
    }

    // Calls a procedure as a list does and acts on its open window.
    template<class W>
    ResponseCode run(const QString &name, RequestCode request, const std::function<void(W &)> &act)
    {
        return uitest::callAndAct<W>(name, act, [&] {
            // The caller brings the fixture's session, so the procedure works on the record that
            // position() fetched. When a procedure refuses before it opens its window, `act` is
            // not run; tests with checks inside `act` therefore keep a flag that it was reached.
            ui::ProcedureCall caller;
            caller.name = QStringLiteral("Test");
            caller.session = session;
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    // Makes the animal the current record of the session, as highlighting it in a list would.
    // Change, View and Delete take the record to work on from this buffer, so this comes before
    // run().
    void position(const QString &id)
    {
        session->record<GRLA>().IDG = id;
        ASSERT_TRUE(session->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    }

    // Types into a field and leaves it, which is when the field's checks and lookups run. Calling
    // typeText() alone leaves the text unaccepted; the breed button's test depends on that
    // difference. A null field ends this helper with a failure, not the calling test.
    static void type(ui::FormField *f, const QString &text)
    {
        ASSERT_TRUE(f);
        f->typeText(text);
        f->accept();
    }

    // The messages since the recorder was made, in their order. They pile up over a test, so a
    // check for one step alone has to count them or cut off the earlier ones.
    QStringList texts() const
    {
        return uitest::messageTexts(*messages);
    }

    // Asks the database and not the record buffer, so a value typed but not saved is not seen. The
    // result is null when there is no such animal, which tests use to ask whether a row exists.
    // The column name is put into the text because a name cannot be bound.
    QVariant value(const QString &id, const QString &column)
    {
        data::Statement st(*session, QStringLiteral("SELECT %1 FROM {GRLA} WHERE IDG = :id").arg(column));
        st.bind(QStringLiteral("id"), id);
        return st.exec() && st.next() ? st.value(0) : QVariant();
    }

    // Declared first and so destroyed last: the folder is deleted after the members that work with
    // files in it.
    QTemporaryDir folder;
    data::ConnectionSettings settings;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    // Procedure names to take out of the program's registry in TearDown.
    QStringList names;
    // The row each test picker chooses, by procedure name. A name without an entry makes its
    // picker cancel.
    QHash<QString, QString> pick;
    // Pickers opened so far, in order. Tests clear it to look at one step alone.
    QStringList picked;
};

// Goes through a whole insert: default values, a lookup that fails and is settled by a picker,
// tabs that follow the breed, and the columns filled in by the save itself.
TEST_F(RegistryUiTest, InsertThroughTheFormWithLookupsChecksAndTheNextRegisterNumber)
{
    pick[QStringLiteral("BrowseVLASNICI")] = QStringLiteral("0002");
    pick[QStringLiteral("VidiMajke")] = QStringLiteral("DAM1");
    const ResponseCode r = run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](UpdateGRLA &form) {
        // A new animal starts as living and in the pen ".", before anything is typed.
        EXPECT_EQ(form.record<GRLA>().STATUS, QStringLiteral("Ž"));
        EXPECT_EQ(form.record<GRLA>().SIFRABOKSA, QStringLiteral("."));
        EXPECT_FALSE(form.isTabVisible(UpdateGRLA::LinearHolstein));
        type(form.field(GRLA::Field::IDG), QStringLiteral("NEW123456"));
        type(form.field(GRLA::Field::SH_VLASNIKA), QStringLiteral("9999"));   // unknown: the owners' list picks
        EXPECT_EQ(form.record<GRLA>().SH_VLASNIKA, QStringLiteral("0002"));
        type(form.field(GRLA::Field::RASA), QStringLiteral("SIM"));
        // The breed decides which scoring tab is shown: with SIM the Simmental one appears and the
        // Holstein one stays away.
        EXPECT_TRUE(form.isTabVisible(UpdateGRLA::LinearSimmental));
        EXPECT_FALSE(form.isTabVisible(UpdateGRLA::LinearHolstein));
        type(form.field(GRLA::Field::IDM), QStringLiteral("nobody"));   // unknown dam: picked, her numbers copied
        EXPECT_EQ(form.record<GRLA>().IDM, QStringLiteral("DAM1"));
        // The dam's tattoo was not typed; it was copied from the row the picker fetched.
        EXPECT_EQ(form.record<GRLA>().TM, QStringLiteral("TDAM1"));
        // A sire whose bull has no central key is told, and the animal is still saved.
        type(form.field(GRLA::Field::OTAC), QStringLiteral("B0"));
        EXPECT_TRUE(texts().contains(QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!")));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(r, ResponseCode::Completed) << texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("NEW123456"), QStringLiteral("SH_VLASNIKA")).toString(), QStringLiteral("0002"));
    // CS4 holds the last four characters of the identifier: "NEW123456" gives "3456".
    EXPECT_EQ(value(QStringLiteral("NEW123456"), QStringLiteral("CS4")).toString(), QStringLiteral("3456"));
    // The place is taken from owner 0002's row; the form was given just the owner.
    EXPECT_EQ(value(QStringLiteral("NEW123456"), QStringLiteral("SH_MESTA")).toString(), QStringLiteral("00001"));
    // The highest number in the herd is DRY5's, 100 + 53 = 153, so the new animal gets 154.
    EXPECT_EQ(value(QStringLiteral("NEW123456"), QStringLiteral("MATBR")).toInt(), 100 + int(u'5') + 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("Biku nije unet kljuc. Povezite bika sa kljucem u GOO!")));

    // An animal without a sire is saved too; a duplicate identifier is refused and the form stays.
    const ResponseCode again = run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(GRLA::Field::IDG), QStringLiteral("NEW123456"));
        // The refused save leaves the same window open with its record, so a free identifier can
        // be typed and saved there. That is why this run ends as Completed.
        EXPECT_FALSE(form.pressOk());
        type(form.field(GRLA::Field::IDG), QStringLiteral("NOSIRE"));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(again, ResponseCode::Completed);
    // Null and empty strings compare equal in Qt, so an unset sire passes whether the column holds
    // NULL or an empty text.
    EXPECT_EQ(value(QStringLiteral("NOSIRE"), QStringLiteral("OTAC")).toString(), QString());
}

// A dam the dams' list gives no choice for takes the numbers copied from the
// earlier dam away: saved with another dam, they would be that cow's.
TEST_F(RegistryUiTest, DamLeftWithoutAChoiceEmptiesTheNumbersOfTheEarlierDam)
{
    // No choice is set for VidiMajke in this test, so the dams' picker cancels.
    const ResponseCode r = run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(GRLA::Field::IDG), QStringLiteral("NEW77"));
        type(form.field(GRLA::Field::SH_VLASNIKA), QStringLiteral("0001"));
        // DAM1 is found straight away and her tattoo is copied. Without that first dam there would
        // be nothing for the next step to empty.
        type(form.field(GRLA::Field::IDM), QStringLiteral("DAM1"));
        EXPECT_EQ(form.record<GRLA>().TM, QStringLiteral("TDAM1"));
        type(form.field(GRLA::Field::IDM), QStringLiteral("NOBODY"));   // the list is left without a choice
        EXPECT_TRUE(picked.contains(QStringLiteral("VidiMajke")));
        EXPECT_TRUE(form.record<GRLA>().TM.isEmpty());
        EXPECT_TRUE(form.record<GRLA>().HBMAJKE.isEmpty());
        EXPECT_TRUE(form.record<GRLA>().MDEOGME.isEmpty());
        // The unknown dam is taken out before the save, and an empty dam is accepted.
        type(form.field(GRLA::Field::IDM), QString());
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(r, ResponseCode::Completed) << texts().join(QLatin1Char('|')).toStdString();
    // Trimmed because a text column may come back padded with blanks.
    EXPECT_TRUE(value(QStringLiteral("NEW77"), QStringLiteral("TM")).toString().trimmed().isEmpty());
}

TEST_F(RegistryUiTest, CalvingPrefillsANewAnimalAndAMaleCalfIsTold)
{
    // A calving of DAM1 that names its calf. The identifier in ID_TELETA is what ties it to the
    // animal typed below.
    insert<Promene>([](Promene &p) {
        p.RECID = QStringLiteral("1");
        p.IDG = QStringLiteral("DAM1");
        p.ID_TELETA = QStringLiteral("CALF77");
        p.TBRT = QStringLiteral("TT77");
        p.DATUM_T = core::dayNumber(2024, 5, 6);
        p.RASA = QStringLiteral("HF");
        p.BIK_OS = QStringLiteral("B1");
        p.POL = QStringLiteral("M");
    });
    // Nothing is saved here and the result is not looked at; the test is about what accepting the
    // identifier puts into the record.
    run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(GRLA::Field::IDG), QStringLiteral("CALF77"));
        // A reference to the form's own record, so it shows the values as they stand after the
        // identifier was accepted.
        const GRLA &g = form.record<GRLA>();
        EXPECT_EQ(g.TETOVIR_GR, QStringLiteral("TT77"));
        EXPECT_EQ(g.IDM, QStringLiteral("DAM1"));
        EXPECT_EQ(g.DATUM, core::dayNumber(2024, 5, 6));
        // JUNICA is set although the calving says "M"; the sex is reported by the message checked
        // below.
        EXPECT_EQ(g.JUNICA, 1);
        EXPECT_TRUE(g.KNJIGA.isEmpty());
        EXPECT_TRUE(texts().contains(QStringLiteral("Muško grlo!")));
    });
}

TEST_F(RegistryUiTest, ChangeViewAndRightsOfAnAssistant)
{
    position(QStringLiteral("DAM1"));
    // A plain change of the name. The save also fills the owner's place, which is checked after
    // it.
    EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  type(form.field(GRLA::Field::IME_GRLA), QStringLiteral("Milka"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(value(QStringLiteral("DAM1"), QStringLiteral("IME_GRLA")).toString(), QStringLiteral("Milka"));
    // fill() gives the animals no SH_MESTA, so "00001" can just have come from owner 0001's row
    // while saving.
    EXPECT_EQ(value(QStringLiteral("DAM1"), QStringLiteral("SH_MESTA")).toString().trimmed(), QStringLiteral("00001"));
    // Without an owner the animal has no owner's place either.
    position(QStringLiteral("DAM1"));
    EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  type(form.field(GRLA::Field::SH_VLASNIKA), QString());
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_TRUE(value(QStringLiteral("DAM1"), QStringLiteral("SH_MESTA")).toString().trimmed().isEmpty());
    // The owner is given back, which must bring the place back with it. The rights checked further
    // down also need DAM1 to belong to owner 0001 again.
    position(QStringLiteral("DAM1"));
    EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  type(form.field(GRLA::Field::SH_VLASNIKA), QStringLiteral("0001"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(value(QStringLiteral("DAM1"), QStringLiteral("SH_MESTA")).toString().trimmed(), QStringLiteral("00001"));

    position(QStringLiteral("DAM1"));
    run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::View, [&](UpdateGRLA &form) {
        EXPECT_TRUE(form.isViewMode());
        EXPECT_TRUE(form.field(GRLA::Field::IME_GRLA)->isReadOnly());
        // DAM1 is a living HF cow, so the Holstein tab is there and the tab of the culled is not.
        EXPECT_TRUE(form.isTabVisible(UpdateGRLA::LinearHolstein));
        EXPECT_FALSE(form.isTabVisible(UpdateGRLA::Culled));
    });

    // Assistant 1 may open the animals of owner 0001, not those of 0002.
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), false, true});
    // DRY5 belongs to owner 0002, who is under assistant 2.
    position(QStringLiteral("DRY5"));
    bool opened = false;
    // The three requests are refused alike: the result is Cancelled, the window is not opened and
    // one message is given for each, hence the count of 3 below.
    for (RequestCode request : {RequestCode::View, RequestCode::Change, RequestCode::Delete}) {
        EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), request, [&](UpdateGRLA &) { opened = true; }),
                  ResponseCode::Cancelled);
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(texts().count(QStringLiteral("Nemate pravo pristupa podacima!")), 3);
    // The refused Delete must have left the row in the table.
    EXPECT_FALSE(value(QStringLiteral("DRY5"), QStringLiteral("IDG")).isNull());
    // `opened` is still false from the refusals, so it can turn true just through this call.
    position(QStringLiteral("DAM1"));
    run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::View, [&](UpdateGRLA &) { opened = true; });
    EXPECT_TRUE(opened);
    // An administrator opens any.
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), true, true});
    // Reset, since the view of DAM1 has already set it.
    opened = false;
    position(QStringLiteral("DRY5"));
    run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::View, [&](UpdateGRLA &) { opened = true; });
    EXPECT_TRUE(opened);
}

// Works through the animal list in one opening: row colours, the order and locator of the tabs,
// the book choice, the query and the totals. The steps build on one another, so order, book and
// query are put back before a later step relies on them.
TEST_F(RegistryUiTest, AnimalListTabsLocatorsQueryColoursAndTotals)
{
    // A row written before STATUS and JUNICA existed holds NULL there: still a living cow.
    data::Statement blank(*session, QStringLiteral("UPDATE {GRLA} SET STATUS = NULL, JUNICA = NULL WHERE IDG = :id"));
    // Written with SQL, so that the columns really hold NULL and not the empty values of a blank
    // record.
    blank.bind(QStringLiteral("id"), QStringLiteral("DAM1"));
    ASSERT_TRUE(blank.exec());
    // Register years for the book tab's locator.
    for (const auto &[id, year] : {std::pair{"DAM1", 2019}, {"HEIF2", 2023}, {"CULL3", 2021}, {"FIRST4", 2021},
                                   {"DRY5", 2017}}) {
        // The years are chosen out of step with the register numbers, and two animals share 2021,
        // so the book tab's locator cannot pass by following another order.
        data::Statement st(*session, QStringLiteral("UPDATE {GRLA} SET GODREG = :y WHERE IDG = :id"));
        st.bind(QStringLiteral("y"), year);
        st.bind(QStringLiteral("id"), QString::fromLatin1(id));
        ASSERT_TRUE(st.exec());
    }
    bool opened = false;
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &window) {
    opened = true;
    BrowseGrla *w = &window;
    ui::RecordListView &list = *w->list();
    // The identifiers of the rows in their present order, joined into one text. It reads the list
    // anew at each call, so it can be used after a change of order or query.
    auto ids = [&] {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i)
            out << list.row(i)->texts.value(0).trimmed();
        return out.join(QLatin1Char(' '));
    };
    // The list opens on its first order, by identifier.
    EXPECT_EQ(ids(), QStringLiteral("CULL3 DAM1 DRY5 FIRST4 HEIF2"));
    EXPECT_EQ(w->tabs()->count(), 5);

    // Row colours by rule.
    const QHash<QString, QColor> colours = {{QStringLiteral("CULL3"), QColor(0xC0, 0xC0, 0xC0)},
                                            {QStringLiteral("HEIF2"), QColor(0, 0, 255)},
                                            {QStringLiteral("FIRST4"), QColor(255, 0, 0)},
                                            {QStringLiteral("DRY5"), QColor(0, 128, 0)},
                                            {QStringLiteral("DAM1"), QColor()}};
    // The colour rules overlap, and the order they are tried in shows: CULL3 is a heifer as well,
    // yet grey wins over blue. An invalid QColor means the default colour, which DAM1 must have in
    // spite of her NULL columns.
    for (int i = 0; i < list.rowCount(); ++i) {
        const QString id = list.row(i)->texts.value(0).trimmed();
        EXPECT_EQ(list.row(i)->colours.text, colours.value(id)) << id.toStdString();
    }

    // Each tab's order and its locator.
    list.setOrder(2);   // owner
    // The animals of one owner are in identifier order: first the two of 0001, then the three of
    // 0002.
    EXPECT_EQ(ids(), QStringLiteral("DAM1 HEIF2 CULL3 DRY5 FIRST4"));
    // Three animals have this owner; the locator goes to the first of them.
    ASSERT_TRUE(list.locate(QStringLiteral("0002")));
    EXPECT_EQ(list.current()->texts.value(0).trimmed(), QStringLiteral("CULL3"));
    list.setOrder(3);   // register serial number
    // Ordered by the numbers from fill(), 149 to 153.
    EXPECT_EQ(ids(), QStringLiteral("DAM1 HEIF2 CULL3 FIRST4 DRY5"));
    list.setOrder(1);   // tattoo
    // Part of a tattoo is enough: "TF" leads to TFIRST4.
    ASSERT_TRUE(list.locate(QStringLiteral("TF")));
    EXPECT_EQ(list.current()->texts.value(0).trimmed(), QStringLiteral("FIRST4"));
    ASSERT_TRUE(w->button(QStringLiteral("book")));
    // isVisibleTo() asks whether the button would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->button(QStringLiteral("book"))->isVisibleTo(w->widget()));
    list.setOrder(4);   // book: no book chosen, the animals without one
    EXPECT_EQ(list.rowCount(), 5);
    // Its book is chosen there.
    EXPECT_TRUE(w->button(QStringLiteral("book"))->isVisibleTo(w->widget()));
    // ... in register order, found by the register year.
    ASSERT_TRUE(list.locate(QStringLiteral("2020")));
    // No animal has the year 2020, so the locator goes on to the next one present, 2021. CULL3
    // (number 151) and FIRST4 (152) share it, and CULL3 comes first.
    EXPECT_EQ(list.current()->texts.value(0).trimmed(), QStringLiteral("CULL3"));
    ASSERT_TRUE(list.locate(QStringLiteral("2023")));
    EXPECT_EQ(list.current()->texts.value(0).trimmed(), QStringLiteral("HEIF2"));
    // No animal is in this book, so the list is empty. The choice is taken back before the query
    // is tried, as it would narrow that too.
    w->setBook(QStringLiteral("K9"));
    EXPECT_TRUE(list.isEmpty());
    w->setBook(QString());
    list.setOrder(0);

    // The query narrows the list; totals come from the database.
    ASSERT_TRUE(w->setQuery(QStringLiteral("VLA:IME = 'Bora' AND GRL:STATUS <> 'I'")));
    // Bora is owner 0002 with CULL3, DRY5 and FIRST4; the status condition takes CULL3 away. The
    // query can name the owner's columns beside the animal's.
    EXPECT_EQ(ids(), QStringLiteral("DRY5 FIRST4"));
    w->totalBox()->setChecked(true);
    // The totals follow the query: two animals here, five once it is emptied. The box stays
    // checked, so the second query has to count again by itself.
    EXPECT_EQ(w->shownTotals(), (QList<qint64>{2, 2, 0, 2, 0, 1}));
    ASSERT_TRUE(w->setQuery(QString()));
    // Four of the five count as living. CULL3 is the one with status "I", so DAM1 with her NULL
    // status has to be among the four.
    EXPECT_EQ(w->shownTotals(), (QList<qint64>{5, 4, 1, 3, 1, 2}));
    });
    EXPECT_TRUE(opened) << texts().join(QLatin1Char('|')).toStdString();
}

// The photo window: the animal's name as its title, the picture its file
// names, the owner the list left in the owners' buffer; a nameless animal's
// window has no title text.
TEST_F(RegistryUiTest, PhotoWindowShowsTheAnimalsPictureUnderItsName)
{
    // A real picture file of an odd size, 4 by 3, so that the pixmap can be recognised by its
    // size.
    const QString file = folder.filePath(QStringLiteral("milka.png"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    for (const QString &name : {QStringLiteral("Milka"), QString()}) {
        // The row is fetched anew for each name, so the second pass does not start from what the
        // first put into the buffer.
        position(QStringLiteral("DAM1"));
        // These values are written into the record buffers and not saved: the window shows the
        // records as its caller left them, without reading them again.
        session->record<GRLA>().IME_GRLA = name;
        session->record<GRLA>().PICTUREFILE = file;
        session->record<VLASNICI>().IME = QStringLiteral("Ana");
        bool opened = false;
        run<AnimalPhotoWindow>(QStringLiteral("VidiSliku"), RequestCode::None, [&](AnimalPhotoWindow &w) {
            opened = true;
            EXPECT_EQ(w.window()->windowTitle(), name);
            EXPECT_EQ(w.image()->pixmap().size(), QSize(4, 3));
            EXPECT_EQ(w.owner()->text().trimmed(), QStringLiteral("Ana"));
            // Collects the text of the window's labels, since the owner's caption has no accessor
            // of its own.
            const QStringList labels = [&] {
                QStringList out;
                for (const QLabel *l : w.window()->findChildren<QLabel *>())
                    out << l->text();
                return out;
            }();
            EXPECT_TRUE(labels.contains(QStringLiteral("VLASNIK:")));
        });
        EXPECT_TRUE(opened) << name.toStdString();
    }
}

TEST_F(RegistryUiTest, IdentifierChangeWindowRefusesAnExistingIdentifier)
{
    // DRY5 is taken, so the rename is refused with a message and DAM1 keeps her row.
    run<AnimalIdChangeWindow>(QStringLiteral("PromenaCS"), RequestCode::None, [&](AnimalIdChangeWindow &w) {
        w.oldId()->setText(QStringLiteral("DAM1"));
        w.newId()->setText(QStringLiteral("DRY5"));
        w.rename();
    });
    EXPECT_TRUE(texts().contains(QStringLiteral("DRY5 CS vec postoji u bazi")));
    EXPECT_FALSE(value(QStringLiteral("DAM1"), QStringLiteral("IDG")).isNull());
    // The second opening uses the old identifier remembered from the first, so the new one alone
    // is entered. A rename that succeeds closes the window as Completed.
    EXPECT_EQ(run<AnimalIdChangeWindow>(QStringLiteral("PromenaCS"), RequestCode::None, [&](AnimalIdChangeWindow &w) {
                  EXPECT_EQ(w.oldId()->text(), QStringLiteral("DAM1"));   // kept from the last opening
                  w.newId()->setText(QStringLiteral("DAM9"));
                  w.rename();
              }),
              ResponseCode::Completed);
    EXPECT_FALSE(value(QStringLiteral("DAM9"), QStringLiteral("IDG")).isNull());
}

TEST_F(RegistryUiTest, HoldingFormWritesTheIdentifierIntoTheOwnersAnimals)
{
    insert<HIDOVI>([](HIDOVI &h) { h.SH_VLASNIKA = QStringLiteral("0001"); h.HID = QStringLiteral("H1"); });
    // The insert left its key values in the record buffer, so the fetch finds that same row and
    // makes it the record to change.
    ASSERT_TRUE(session->access<HIDOVI>().fetch(HIDOVI::Key::PO_HIDU));
    messages->setAnswer(1);   // "Za sva grla"
    EXPECT_EQ(run<ui::FormWindow>(QStringLiteral("UpdateHIDOVI"), RequestCode::Change, [&](ui::FormWindow &form) {
                  QCheckBox *writeIntoAnimals = form.widget()->findChild<QCheckBox *>(QStringLiteral("upisihid"));
                  ASSERT_TRUE(writeIntoAnimals);
                  // The box is there in both modes of the form and is merely hidden for a new
                  // holding, so the test looks at its visibility and not at whether it exists.
                  EXPECT_TRUE(writeIntoAnimals->isVisibleTo(form.widget()));
                  type(form.field(HIDOVI::F::HID), QStringLiteral("H2"));
                  writeIntoAnimals->setChecked(true);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_TRUE(texts().contains(QStringLiteral("Uspesno su upisani HID brojevi.")));
    // DAM1 and HEIF2 belong to owner 0001 and get the new identifier. DRY5 belongs to 0002 and
    // must stay without one.
    EXPECT_EQ(value(QStringLiteral("DAM1"), QStringLiteral("HID")).toString(), QStringLiteral("H2"));
    EXPECT_EQ(value(QStringLiteral("HEIF2"), QStringLiteral("HID")).toString(), QStringLiteral("H2"));
    EXPECT_EQ(value(QStringLiteral("DRY5"), QStringLiteral("HID")).toString(), QString());

    // A new holding is not offered the write into the animals.
    EXPECT_EQ(run<ui::FormWindow>(QStringLiteral("UpdateHIDOVI"), RequestCode::Insert, [&](ui::FormWindow &form) {
                  QCheckBox *writeIntoAnimals = form.widget()->findChild<QCheckBox *>(QStringLiteral("upisihid"));
                  ASSERT_TRUE(writeIntoAnimals);
                  EXPECT_FALSE(writeIntoAnimals->isVisibleTo(form.widget()));
                  form.pressCancel();
              }),
              ResponseCode::Cancelled);
}

// The dialog is used directly, without opening it through a procedure. It takes the period from
// AppState and writes it back when OK is accepted.
TEST_F(RegistryUiTest, PeriodDialogKeepsThePeriodAndRefusesAnEndBeforeTheStart)
{
    ui::Period p;
    p.from = core::dayNumber(2024, 1, 1);
    p.to = core::dayNumber(2024, 1, 31);
    state->setPeriod(p);
    PeriodCopiesDialog dialog;
    EXPECT_EQ(dialog.copies()->value(), 1);
    // The three dates as every period dialog shows them: day/month/two-digit year.
    EXPECT_EQ(dialog.from()->text(), QStringLiteral("01/01/24"));
    EXPECT_EQ(dialog.to()->text(), QStringLiteral("31/01/24"));
    // The period set above names no report date, and the dialog offers today's.
    EXPECT_EQ(dialog.reportDate()->text(), core::Picture::cached(QStringLiteral("@d5")).format(state->today()));
    // 31 December 2023 lies before the start, 1 January 2024, so OK is refused and the dialog can
    // be used further.
    dialog.to()->setText(QStringLiteral("31/12/23"));
    EXPECT_FALSE(dialog.pressOk());
    dialog.to()->setText(QStringLiteral("01.01.2024"));   // a four-digit year reads as well
    dialog.copies()->setValue(3);
    EXPECT_TRUE(dialog.pressOk());
    // The new end is the same day as the start: a period of one day is accepted.
    EXPECT_EQ(state->period().to, core::dayNumber(2024, 1, 1));
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 3);
}

// The dialog opens where and as large as the user left it, kept under its
// procedure's name whether it ends with OK or Cancel.
TEST_F(RegistryUiTest, PeriodDialogKeepsItsPlaceUnderItsName)
{
    // A size unlike the dialog's own, so that finding it again means it was stored.
    const QRect left(70, 50, 460, 260);
    {
        PeriodCopiesDialog dialog;
        dialog.resize(left.size());
        dialog.move(left.topLeft());
        // Leaving with Cancel must store the place too. The inner block ends the first dialog
        // before the second one reads it.
        dialog.reject();
    }
    // Read straight from the INI object, to see that the values are kept under the procedure's
    // name and not under another section.
    EXPECT_EQ(ui::IniManager::instance().fetchInt(QStringLiteral("OdrediPeriodKop"), QStringLiteral("Width")), left.width());
    EXPECT_EQ(ui::IniManager::instance().fetchInt(QStringLiteral("OdrediPeriodKop"), QStringLiteral("Height")), left.height());
    PeriodCopiesDialog again;
    EXPECT_EQ(again.size(), left.size());
}

TEST_F(RegistryUiTest, PeriodDialogRefusesADateThatDoesNotReadAndKeepsWhatWasThere)
{
    ui::Period p;
    p.from = core::dayNumber(2024, 1, 1);
    p.to = core::dayNumber(2024, 1, 31);
    state->setPeriod(p);
    // Each entry in turn holds a date that does not read; the others are good.
    const struct
    {
        // Index into `entries` below: 0 is the start, 1 the end, 2 the report date.
        int entry;
        const char *typed;
        // The beginning of the expected message, which names the entry and repeats the text typed.
        const char *told;
    } cases[] = {
        {0, "32.01.2024", "Od datuma: „32.01.2024“ nije ispravan datum."},
        {1, "31.02.2024", "Do datuma: „31.02.2024“ nije ispravan datum."},
        {2, "1x.02.2024", "Datum izveštaja: „1x.02.2024“ nije ispravan datum."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // texts() holds the messages of the earlier passes too, so the count before this pass
        // marks where its own begin.
        const qsizetype before = texts().size();
        PeriodCopiesDialog dialog;
        QLineEdit *entries[] = {dialog.from(), dialog.to(), dialog.reportDate()};
        // The accessors come in the order that `entry` counts in. A new dialog is made for each
        // case, so the other two entries hold good dates.
        entries[c.entry]->setText(QString::fromUtf8(c.typed));
        EXPECT_FALSE(dialog.pressOk());
        const QStringList told = texts().mid(before);
        // One message and no more: the good entries are not complained about. ASSERT also guards
        // the access to the first element below.
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.at(0).startsWith(QString::fromUtf8(c.told))) << told.at(0).toStdString();
        // What was typed stays on the screen; the period keeps its dates.
        EXPECT_EQ(entries[c.entry]->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(state->period().from, core::dayNumber(2024, 1, 1));
        EXPECT_EQ(state->period().to, core::dayNumber(2024, 1, 31));
        // A report date that does not read must not be stored as an empty day, which is 0.
        EXPECT_NE(state->period().reportDate, 0);
        // Cancel after a refused OK is a second way out that might write the period, so the dates
        // are compared once more.
        dialog.reject();
        EXPECT_EQ(state->period().from, core::dayNumber(2024, 1, 1));
        EXPECT_EQ(state->period().to, core::dayNumber(2024, 1, 31));
    }
}

TEST_F(RegistryUiTest, PensOfTheFormAndTheAnimalsOfAPen)
{
    insert<BOKSOVI>([](BOKSOVI &b) { b.SIFRABOKSA = QStringLiteral("P1"); b.NAZIV = QStringLiteral("Prvi boks"); });
    // The pen field checks the code against the pens; an unknown one opens the pens' list.
    position(QStringLiteral("DAM1"));
    EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  type(form.field(GRLA::Field::SIFRABOKSA), QStringLiteral("P1"));
                  // The field shows the pen's name beside its code, which proves that the pen was
                  // found.
                  EXPECT_EQ(form.field(GRLA::Field::SIFRABOKSA)->shownBeside().value(0)->text().trimmed(),
                            QStringLiteral("Prvi boks"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    position(QStringLiteral("CULL3"));
    // The culled animal is put into the same pen, so that her absence from the list below is due
    // to her status and not to her pen. ASSERT, because without this change the check would mean
    // nothing.
    ASSERT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  type(form.field(GRLA::Field::SIFRABOKSA), QStringLiteral("P1"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(value(QStringLiteral("DAM1"), QStringLiteral("SIFRABOKSA")).toString(), QStringLiteral("P1"));

    // The animals of the pen: the culled one is not listed.
    session->record<BOKSOVI>().SIFRABOKSA = QStringLiteral("P1");
    bool opened = false;
    run<PenAnimalsWindow>(QStringLiteral("VidiGrlaBoks"), RequestCode::None, [&](PenAnimalsWindow &w) {
        opened = true;
        // Two animals have pen P1 in the table, and one of them is listed.
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(w.list()->row(0)->texts.value(0).trimmed(), QStringLiteral("DAM1"));
        EXPECT_EQ(w.tabs()->count(), 2);
        EXPECT_TRUE(w.shownTotals().isEmpty());   // nothing counted while TOTAL is off
        QStringList legend;
        for (const QLabel *l : w.widget()->findChildren<QLabel *>(QStringLiteral("legend")))
            legend << l->text();
        EXPECT_EQ(legend, (QStringList{QStringLiteral("Junice"), QStringLiteral("Bik- priplod"), QStringLiteral("Bikovi")}));
        // Checking the box is what starts the counting.
        w.totalBox()->setChecked(true);
        EXPECT_EQ(w.shownTotals(), (QList<qint64>{1, 1, 1, 0}));
    });
    EXPECT_TRUE(opened);

    // "M. LISTOVI" hands the list's query to the certificate run, which sees the highlighted animal.
    QString handed, animal;
    // The lambda writes into this test's local variables, and its name is not among those TearDown
    // removes, so the entry has to be taken out before the test ends.
    ui::ProcedureRegistry::program().add(QStringLiteral("MLGrla2PDF"), ui::ProcedureKind::Process,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
                                             handed = call.handed.query;
                                             // Read while the procedure runs: the list has to put
                                             // the highlighted animal into the buffer before it
                                             // calls.
                                             animal = call.session->record<GRLA>().IDG.trimmed();
                                             return ResponseCode::Completed;
                                         });
    run<PenAnimalsWindow>(QStringLiteral("VidiGrlaBoks"), RequestCode::None, [&](PenAnimalsWindow &w) {
        ASSERT_TRUE(w.setQuery(QStringLiteral("GRL:JUNICA = 0")));
        // The button is looked up by its text, since actions are run by their position in the
        // declaration and that may shift.
        for (int i = 0; i < w.declaration().actions.size(); ++i)
            if (w.declaration().actions[i].text == QLatin1String("M. LISTOVI"))
                w.runAction(i);
    });
    ui::ProcedureRegistry::program().remove(QStringLiteral("MLGrla2PDF"));
    // DAM1 is no heifer, so she stays in the narrowed list and is the row highlighted.
    EXPECT_EQ(handed, QStringLiteral("GRL:JUNICA = 0"));
    EXPECT_EQ(animal, QStringLiteral("DAM1"));
}

TEST_F(RegistryUiTest, HoldingOfTheFormIsLookedUpByOwnerAndIdentifier)
{
    // Two holdings of different owners: H7 exists, but not for owner 0001, whose animal is edited
    // below.
    insert<HIDOVI>([](HIDOVI &h) { h.SH_VLASNIKA = QStringLiteral("0001"); h.HID = QStringLiteral("H1"); });
    insert<HIDOVI>([](HIDOVI &h) { h.SH_VLASNIKA = QStringLiteral("0002"); h.HID = QStringLiteral("H7"); });
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    // The real list is replaced for this test. The old entry has to go before the new one is added
    // under the same name.
    program.remove(QStringLiteral("BrowseHIDovi"));
    QString listedOwner;
    program.add(QStringLiteral("BrowseHIDovi"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                [&](const ui::ProcedureCall &call) {
                    // Noted to see which owner the form left in the owners' buffer before it
                    // opened the list. It stays empty while the list is not called.
                    listedOwner = call.session->record<VLASNICI>().SH_VLASNIKA;
                    call.session->record<HIDOVI>().SH_VLASNIKA = QStringLiteral("0002");
                    call.session->record<HIDOVI>().HID = QStringLiteral("H7");
                    return ResponseCode::Completed;
                });
    position(QStringLiteral("DAM1"));
    run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
        // H1 is found under owner 0001 directly.
        type(form.field(GRLA::Field::HID), QStringLiteral("H1"));   // the owner's own: no picker
        EXPECT_TRUE(listedOwner.isEmpty());
        type(form.field(GRLA::Field::HID), QStringLiteral("H7"));   // not the owner's: the owner's holdings
        EXPECT_EQ(listedOwner, QStringLiteral("0001"));
        // The holding chosen belongs to owner 0002, and the animal takes that owner together with
        // the identifier.
        EXPECT_EQ(form.record<GRLA>().SH_VLASNIKA, QStringLiteral("0002"));
        EXPECT_EQ(form.record<GRLA>().HID, QStringLiteral("H7"));
    });
}

TEST_F(RegistryUiTest, PhotoButtonOnlyForAnAnimalWithAPicture)
{
    data::Statement st(*session, QStringLiteral("UPDATE {GRLA} SET PICTUREFILE = :p WHERE IDG = :id"));
    // No such file is made: the button goes by the name stored with the animal.
    st.bind(QStringLiteral("p"), folder.filePath(QStringLiteral("krava.png")));
    st.bind(QStringLiteral("id"), QStringLiteral("DAM1"));
    ASSERT_TRUE(st.exec());
    bool opened = false;
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        opened = true;
        // Rows are in identifier order, so index 0 and 1 are CULL3 and DAM1.
        w.list()->setCurrentIndex(0);   // CULL3
        EXPECT_FALSE(w.photoButton()->isVisibleTo(w.widget()));
        w.list()->setCurrentIndex(1);   // DAM1
        EXPECT_TRUE(w.photoButton()->isVisibleTo(w.widget()));
        EXPECT_TRUE(w.photo()->isVisibleTo(w.widget()));
    });
    EXPECT_TRUE(opened);
}

TEST_F(RegistryUiTest, MeasureTemplatesCheckTheBreedByItsCodeAndRefuseASecondDay)
{
    EXPECT_EQ(run<UpdateMERESH>(QStringLiteral("UpdateMERESH"), RequestCode::Insert, [&](UpdateMERESH &form) {
                  // The sex has its default before anything is typed.
                  EXPECT_EQ(form.record<MERESH>().POL, QStringLiteral("M"));
                  // The first word of the text is compared as a whole code. "HFX" begins with the
                  // known breed HF, but that does not make it one, so the breeds' list opens and,
                  // with no choice set, cancels.
                  type(form.field(MERESH::F::RASA), QStringLiteral("HFX crno-bela"));   // "HFX": HF is no breed of 3
                  EXPECT_TRUE(picked.contains(QStringLiteral("BrowseRase")));
                  // Cleared, so that the next check speaks of the next entry alone.
                  picked.clear();
                  type(form.field(MERESH::F::RASA), QStringLiteral("SIM simentalac"));
                  EXPECT_TRUE(picked.isEmpty());
                  EXPECT_EQ(form.record<MERESH>().RASA, QStringLiteral("SIM simentalac"));   // kept as typed
                  type(form.field(MERESH::F::DAN), QStringLiteral("30"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    // Another breed and sex on the same day: refused by the day's key, the form stays.
    EXPECT_EQ(run<UpdateMERESH>(QStringLiteral("UpdateMERESH"), RequestCode::Insert, [&](UpdateMERESH &form) {
                  type(form.field(MERESH::F::RASA), QStringLiteral("HF"));
                  type(form.field(MERESH::F::DAN), QStringLiteral("30"));
                  // Day 30 was taken by the template saved above; the different breed does not
                  // make the row a new one.
                  EXPECT_FALSE(form.pressOk());
              }),
              ResponseCode::Cancelled);
}

// The breed's "..." beside "RASA:" opens the breeds list on the breed typed
// so far and takes the breed chosen; a cancelled choice keeps what was
// typed; viewing a template leaves the button off.
TEST_F(RegistryUiTest, MeasureTemplateBreedIsPickedByTheButtonBesideIt)
{
    // The first button beside the breed field, or null when there is none. Callers assert it
    // before use.
    const auto button = [](UpdateMERESH &form) {
        const QList<QAbstractButton *> beside = form.field(MERESH::F::RASA)->besideButtons();
        return beside.isEmpty() ? nullptr : beside.first();
    };
    EXPECT_EQ(run<UpdateMERESH>(QStringLiteral("UpdateMERESH"), RequestCode::Insert, [&](UpdateMERESH &form) {
                  QAbstractButton *pickBreed = button(form);
                  ASSERT_TRUE(pickBreed);
                  EXPECT_TRUE(pickBreed->isEnabled());
                  // Typed but not accepted: accepting would run the breed check and open the list
                  // by itself, and `picked` would then hold two calls.
                  form.field(MERESH::F::RASA)->typeText(QStringLiteral("HFX crno-bela"));
                  pickBreed->click();   // cancelled: the typed text stays
                  EXPECT_EQ(picked, QStringList{QStringLiteral("BrowseRase")});
                  // Before opening the list the form puts the first word of the typed text into
                  // the breeds' buffer, so that the list can open on it.
                  EXPECT_EQ(session->record<Rase>().RASA.trimmed(), QStringLiteral("HFX"));
                  EXPECT_EQ(form.field(MERESH::F::RASA)->displayText().trimmed(), QStringLiteral("HFX crno-bela"));
                  // The picker looks up its choice when it is called, so setting it now makes the
                  // second click choose SIM.
                  pick[QStringLiteral("BrowseRase")] = QStringLiteral("SIM");
                  pickBreed->click();
                  // The record and the text on the screen are checked apart, as the button has to
                  // change both.
                  EXPECT_EQ(form.record<MERESH>().RASA.trimmed(), QStringLiteral("SIM"));
                  EXPECT_EQ(form.field(MERESH::F::RASA)->displayText().trimmed(), QStringLiteral("SIM"));
                  type(form.field(MERESH::F::DAN), QStringLiteral("40"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    // A reference into the session: fetch() below reads by the day set here and fills this same
    // record.
    MERESH &stored = session->record<MERESH>();
    stored.DAN = 40;
    ASSERT_TRUE(session->access<MERESH>().open());
    ASSERT_TRUE(session->access<MERESH>().fetch(MERESH::Key::PO_DANU));
    EXPECT_EQ(stored.RASA.trimmed(), QStringLiteral("SIM"));
    // Views the template just fetched. The button is there but switched off.
    run<UpdateMERESH>(QStringLiteral("UpdateMERESH"), RequestCode::View, [&](UpdateMERESH &form) {
        QAbstractButton *pickBreed = button(form);
        ASSERT_TRUE(pickBreed);
        EXPECT_FALSE(pickBreed->isEnabled());
    });
}

// Breeds that cannot be read are told as such: the breed's list is not
// offered as for an unknown breed, and the cursor stays in the field.
TEST_F(RegistryUiTest, MeasureTemplateBreedThatCannotBeCheckedIsTold)
{
    // The table has to exist before one of its columns can be renamed.
    ASSERT_TRUE(session->access<Rase>().open());
    // With the column gone under its name, reading a breed ends in a database error and not in "no
    // such breed", which is the case the form must tell apart.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("ALTER TABLE {Rase} RENAME COLUMN IDRASE TO NEDOSTUPNA")).exec());
    EXPECT_EQ(run<UpdateMERESH>(QStringLiteral("UpdateMERESH"), RequestCode::Insert, [&](UpdateMERESH &form) {
                  type(form.field(MERESH::F::RASA), QStringLiteral("SIM simentalac"));
                  EXPECT_FALSE(form.pressOk());
                  form.pressCancel();
              }),
              ResponseCode::Cancelled);
    // Renamed back once the form is closed, so that the table has its dictionary's columns again.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("ALTER TABLE {Rase} RENAME COLUMN NEDOSTUPNA TO IDRASE")).exec());
    EXPECT_FALSE(picked.contains(QStringLiteral("BrowseRase")));
    // The message may be told more than once, by the field and by OK, so the messages are filtered
    // and the first one is looked at.
    const QStringList told = texts().filter(QStringLiteral("Rasa nije proverena: šifarnik rasa nije pročitan."));
    ASSERT_FALSE(told.isEmpty()) << texts().join(QLatin1Char('|')).toStdString();
    // The database's own reason is passed on; it names the column that could not be read.
    EXPECT_TRUE(told.first().contains(QStringLiteral("IDRASE"))) << told.first().toStdString();
}

TEST_F(RegistryUiTest, FirstCalverPutOnTheLinearScoringRequestIsSavedWithItsNumber)
{
    data::Statement st(*session, QStringLiteral("UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = :id"));
    st.bind(QStringLiteral("d"), core::dayNumber(2024, 3, 1));
    st.bind(QStringLiteral("id"), QStringLiteral("FIRST4"));
    ASSERT_TRUE(st.exec());
    QString asked;
    // Shared with the lambda by reference, so the second half of the test can let the request
    // through without registering it anew.
    bool refuse = true;   // the first request is refused (the request procedure tells why)
    // The name is in the fixture's list, so TearDown removes this entry. It points at local
    // variables and must not be called once the test is over.
    ui::ProcedureRegistry::program().add(QStringLiteral("StaviNaZahtevLO"), ui::ProcedureKind::Process,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
                                             asked = call.session->record<GRLA>().IDG;
                                             if (refuse)
                                                 return ResponseCode::Cancelled;
                                             // The number goes back through the caller's record
                                             // buffer, from where the form saves it.
                                             call.session->record<GRLA>().IDAUTOLO = 42;
                                             return ResponseCode::Completed;
                                         });
    position(QStringLiteral("DRY5"));   // parity 2: no button
    // isHidden() tells whether the button itself was hidden, independent of the tab or window
    // around it.
    run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change,
                    [&](UpdateGRLA &form) { EXPECT_TRUE(form.requestButton()->isHidden()); });
    position(QStringLiteral("FIRST4"));
    // Refused: the button stays, the number stays 0 and nothing is saved.
    EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  ASSERT_FALSE(form.requestButton()->isHidden());
                  form.requestLinearScoring();
                  EXPECT_FALSE(form.requestButton()->isHidden());
                  // The refused request must not leave a number behind in the record being edited.
                  EXPECT_EQ(form.record<GRLA>().IDAUTOLO, 0);
                  form.pressCancel();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(asked, QStringLiteral("FIRST4"));
    EXPECT_EQ(value(QStringLiteral("FIRST4"), QStringLiteral("IDAUTOLO")).toInt(), 0);
    refuse = false;
    // Emptied, so that the identifier found later comes from the second request.
    asked.clear();
    position(QStringLiteral("FIRST4"));
    EXPECT_EQ(run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), RequestCode::Change, [&](UpdateGRLA &form) {
                  ASSERT_FALSE(form.requestButton()->isHidden());
                  // OK is not pressed here: a request that goes through saves the animal and
                  // closes the form itself, which is why the run ends as Completed.
                  form.requestLinearScoring();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(asked, QStringLiteral("FIRST4"));
    EXPECT_TRUE(texts().contains(
        QStringLiteral("Grlo je stavljeno na zahtev za linearno ocenjivanje. Zavedeno je pod rednim brojem: 42")));
    EXPECT_EQ(value(QStringLiteral("FIRST4"), QStringLiteral("IDAUTOLO")).toInt(), 42);
}

TEST_F(RegistryUiTest, CulledInErrorReturnedAndHoldingsFilledFromTheMenu)
{
    // CULL3 was culled on 29 February 2024, a day that exists because 2024 is a leap year.
    data::Statement st(*session, QStringLiteral("UPDATE {GRLA} SET DATIM_IZLUCENJA = :d WHERE IDG = :id"));
    st.bind(QStringLiteral("d"), core::dayNumber(2024, 2, 29));
    st.bind(QStringLiteral("id"), QStringLiteral("CULL3"));
    ASSERT_TRUE(st.exec());
    // An animal culled without a date: a day that does not read must not bring it back.
    data::Statement undated(*session, QStringLiteral("UPDATE {GRLA} SET STATUS = 'I', DATIM_IZLUCENJA = 0 WHERE IDG = :id"));
    // A day that does not read could turn into 0 on its way. DRY5 has exactly that value, so she
    // would be brought back if it did.
    undated.bind(QStringLiteral("id"), QStringLiteral("DRY5"));
    ASSERT_TRUE(undated.exec());
    qsizetype told = 0;
    EXPECT_EQ(run<ReturnCulledWindow>(QStringLiteral("VratiIzlucenaGrla"), RequestCode::None, [&](ReturnCulledWindow &w) {
                  // A day too many, a month too many, a letter and an empty entry. After each one
                  // the window stays open, and both animals stay culled.
                  for (const char *typed : {"31.02.2025", "15.13.2025", "x", ""}) {
                      w.day()->setText(QString::fromLatin1(typed));
                      w.run();
                      // Guards last(), which must not be called on an empty list.
                      ASSERT_FALSE(messages->messages().isEmpty()) << typed;
                      EXPECT_TRUE(messages->messages().last().text.startsWith(QStringLiteral("Datum izlučenja: ")))
                          << typed << " " << messages->messages().last().text.toStdString();
                      // Any text contains the empty one, so the check would say nothing for the
                      // last case.
                      if (*typed) {
                          EXPECT_TRUE(messages->messages().last().text.contains(QString::fromLatin1(typed))) << typed;
                      }
                      EXPECT_EQ(value(QStringLiteral("DRY5"), QStringLiteral("STATUS")).toString(), QStringLiteral("I")) << typed;
                      EXPECT_EQ(value(QStringLiteral("CULL3"), QStringLiteral("STATUS")).toString(), QStringLiteral("I")) << typed;
                  }
                  w.day()->setText(QStringLiteral("29.02.2024"));
                  // The number of messages just before the valid run; it is compared again after
                  // the window has closed.
                  told = messages->messages().size();
                  w.run();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(value(QStringLiteral("CULL3"), QStringLiteral("STATUS")).toString(), QStringLiteral("Ž"));
    // The valid day brings back the animals culled on that day and leaves the undated one as she
    // is.
    EXPECT_EQ(value(QStringLiteral("DRY5"), QStringLiteral("STATUS")).toString(), QStringLiteral("I"));
    // A return that succeeded closes the window without a word.
    EXPECT_EQ(messages->messages().size(), told) << messages->messages().last().text.toStdString();
    {
        // DRY5 is made living again before the second half works with her.
        data::Statement back(*session, QStringLiteral("UPDATE {GRLA} SET STATUS = 'Ž' WHERE IDG = 'DRY5'"));
        ASSERT_TRUE(back.exec());
    }
    // A new recorder starts empty, so first() and last() below speak of the menu procedure alone.
    // The old one is destroyed before the new one is made, so that two do not exist at once.
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);

    // Owner 0002 gets a holding identifier; owner 0001 stays without one.
    data::Statement owner(*session, QStringLiteral("UPDATE {VLASNICI} SET HID = :h WHERE SH_VLASNIKA = :o"));
    owner.bind(QStringLiteral("h"), QStringLiteral("HX"));
    owner.bind(QStringLiteral("o"), QStringLiteral("0002"));
    ASSERT_TRUE(owner.exec());
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = session;
    // Called directly and not through run(), since it opens no window to act on; its question is
    // answered by the recorder.
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("UpisHIDBrojeva"), RequestCode::None, caller, nullptr),
              ResponseCode::Completed);
    EXPECT_EQ(messages->messages().first().text, QStringLiteral("Upis HID broja za grla kojima nije unet HID?"));
    EXPECT_EQ(messages->messages().last().text, QStringLiteral("Upisani su HID brojevi kod grla za koje nije unet HID."));
    // DRY5 had no identifier and takes her owner's. DAM1 had none either, but neither has her
    // owner, so hers stays empty.
    EXPECT_EQ(value(QStringLiteral("DRY5"), QStringLiteral("HID")).toString(), QStringLiteral("HX"));
    EXPECT_EQ(value(QStringLiteral("DAM1"), QStringLiteral("HID")).toString(), QString());
}

// Runs the list's "EKSPORT -> GRLA" and answers its file-name dialog with
// `answer` once the dialog is open.
void exportAnswering(BrowseGrla &w, const std::function<void(ExportFileDialog &)> &answer)
{
    // The action does not return while its file-name dialog is open, so the answer has to come
    // from a timer that fires inside the dialog's event loop.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<ExportFileDialog *>(top); dialog && dialog->isVisible()) {
                // Stopped before answering: the answer may start the export, which handles events
                // of its own, and the timer would then answer again.
                poll.stop();
                answer(*dialog);
            }
        }
    });
    // Started before the action, because the action blocks until the dialog is closed.
    poll.start();
    for (int i = 0; i < w.declaration().actions.size(); ++i)
        if (w.declaration().actions[i].text == QLatin1String("EKSPORT -> GRLA"))
            w.runAction(i);
}

TEST_F(RegistryUiTest, ExportFromTheListWritesTheAnimalsItsQueryShows)
{
    const QString path = folder.filePath(QStringLiteral("izvoz.txt"));
    bool opened = false;
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        opened = true;
        // JUNICA is 1 for HEIF2 and CULL3. The list does not leave out culled animals, so both are
        // to be exported.
        ASSERT_TRUE(w.setQuery(QStringLiteral("GRL:JUNICA = 1")));
        // The file-name dialog: the name typed, then OK.
        exportAnswering(w, [&](ExportFileDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("name"))->setText(path);
            dialog.accept();
        });
    });
    ASSERT_TRUE(opened);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The text ends with a line end, so splitting gives an empty fourth part after the header and
    // two animals.
    ASSERT_EQ(lines.size(), 4);   // header, the two heifers, the rest after the last line end
    EXPECT_TRUE(lines[1].startsWith("HEIF2;") || lines[1].startsWith("CULL3;"));
    EXPECT_TRUE(lines[2].startsWith("HEIF2;") || lines[2].startsWith("CULL3;"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Kreirana je datoteka ") + path));
}

// Cancel pressed in the export's progress window once the first animals are
// written: no half file takes the earlier one's place, nothing is left beside
// it, and the user is told the file was not made.
TEST_F(RegistryUiTest, ExportStoppedHalfWayKeepsTheEarlierFileAndSaysSo)
{
    const QString path = folder.filePath(QStringLiteral("izvoz.txt"));
    // What an earlier export left under the same name; it must be found again byte for byte.
    const QByteArray earlier = "ID_GRLA;RANIJI IZVOZ\r\n";
    {
        // The inner block closes the file, which writes it out before the export meets it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    // Presses Cancel as soon as the progress window shows some animals written.
    QTimer stopper;
    // With interval 0 the timer fires whenever events are handled, so Cancel is pressed soon after
    // the export gives it a chance.
    stopper.setInterval(0);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        // A running progress window is not enough. The bar must have moved past its minimum, so
        // that the export is stopped in the middle and not before its first animal.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<ui::ProcessWindow *>(top); window && window->isRunning())
                if (auto *bar = window->findChild<QProgressBar *>(); bar && bar->value() > bar->minimum()) {
                    stopper.stop();
                    window->cancel();
                }
    });
    bool opened = false;
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        opened = true;
        exportAnswering(w, [&](ExportFileDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("name"))->setText(path);
            // Started here, right before the dialog is accepted, since the progress window appears
            // after that.
            stopper.start();
            dialog.accept();
        });
    });
    ASSERT_TRUE(opened);
    // A timer still active means that Cancel was not pressed, and the checks below would then say
    // nothing about a stopped export.
    EXPECT_FALSE(stopper.isActive()) << "the export ended before Cancel could be pressed";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // Hidden files are listed as well, so a temporary file left beside the export under a similar
    // name would show.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("izvoz*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("izvoz.txt")});
    // The message names the file as the platform writes paths, hence the native separators.
    EXPECT_TRUE(texts().contains(QStringLiteral("Izvoz je prekinut: datoteka %1 nije kreirana; ranija datoteka tog imena, "
                                                "ako postoji, ostala je nepromenjena.")
                                     .arg(QDir::toNativeSeparators(path))))
        << texts().join(u'/').toStdString();
}

// A bare name typed and Enter: the file goes into the program's current
// folder, and the end names it with that folder.
TEST_F(RegistryUiTest, ExportToABareNameTellsTheFolderItWentTo)
{
    // The current folder belongs to the whole process, so it is remembered and put back.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    bool opened = false;
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        opened = true;
        exportAnswering(w, [](ExportFileDialog &dialog) {
            QLineEdit *name = dialog.findChild<QLineEdit *>(QStringLiteral("name"));
            name->setText(QStringLiteral("izvoz.txt"));
            // Enter goes to the name field as a user would press it. sendEvent() delivers at once
            // and does not take the event over, so it can live on the stack.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(name, &enter);
        });
    });
    // Put back before the first ASSERT that could leave the test; later tests would otherwise
    // stand in a folder that is deleted with this one.
    QDir::setCurrent(before);
    ASSERT_TRUE(opened);
    // Built from the folder itself, as the current folder is a different one again by now.
    const QString path = QDir(folder.path()).absoluteFilePath(QStringLiteral("izvoz.txt"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(texts().contains(QStringLiteral("Kreirana je datoteka ") + QDir::toNativeSeparators(path)))
        << texts().join(u'/').toStdString();
}

// The pop-up menu offers every button of the list but the two productions,
// the print and the book choice.
TEST_F(RegistryUiTest, AnimalListsPopupMenuHoldsItsItems)
{
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        // menuActions() gives positions in the declaration's actions, which are turned into texts
        // here. The comparison covers their order too.
        QStringList items;
        for (int i : w.menuActions())
            items << w.declaration().actions[i].text;
        EXPECT_EQ(items, (QStringList{QStringLiteral("L.O. HF"), QStringLiteral("L.O. SIM"), QStringLiteral("EKSPORT -> GRLA"),
                                      QStringLiteral("KARTON (O)"), QStringLiteral("MATIČNI LIST"),
                                      QStringLiteral("BLANKO KARTON (O)"), QStringLiteral("MAJKA (proizvodnja mleka)"),
                                      QStringLiteral("&OSEMENJAVANJE"), QStringLiteral("LEČENJE"),
                                      QStringLiteral("ZAKLJUČENE LAKTACIJE"), QStringLiteral("LINEARNE OCENE"),
                                      QStringLiteral("M. LISTOVI"), QStringLiteral("T1")}));
    });
}

TEST_F(RegistryUiTest, ExportsAndCertificatesTakeTheListsQuery)
{
    QStringList handed;
    // This hides the fixture's `names`, so TearDown knows nothing of these three; they are removed
    // at the end of the test.
    const QStringList names{QStringLiteral("ExportLOHF"), QStringLiteral("ExportLOSIM"), QStringLiteral("IspisSvihML_PDF")};
    for (const QString &name : names)
        ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                                             [&](const ui::ProcedureCall &call) {
                                                 // Notes who was called and with which query, in the
                                                 // order of the calls.
                                                 handed << call.name + u':' + call.handed.query;
                                                 return ResponseCode::Completed;
                                             });
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        ASSERT_TRUE(w.setQuery(QStringLiteral("GRL:JUNICA = 1")));
        // The outer loop goes over the list's actions, so the procedures run in the order of the
        // buttons. The result expected below is written in that order.
        for (int i = 0; i < w.declaration().actions.size(); ++i)
            for (const char *text : {"L.O. HF", "L.O. SIM", "M. LISTOVI"})
                if (w.declaration().actions[i].text == QLatin1String(text))
                    w.runAction(i);
        // Nothing is left over for a procedure started later.
        EXPECT_EQ(uitest::handedToNextCall(w.call()).query, QString());
    });
    // The lambdas point at `handed`, which ends with this test.
    for (const QString &name : names)
        ui::ProcedureRegistry::program().remove(name);
    EXPECT_EQ(handed, (QStringList{QStringLiteral("ExportLOHF:GRL:JUNICA = 1"), QStringLiteral("ExportLOSIM:GRL:JUNICA = 1"),
                                   QStringLiteral("IspisSvihML_PDF:GRL:JUNICA = 1")}));
}

// The values fit months of 30 days: 45 days are 1.5 months and round up to 2, while 44 days are
// about 1.47 and give 1. The first argument is the later day.
TEST(PenAge, MonthsRoundHalvesAway)
{
    EXPECT_EQ(ageInMonths(1000, 1000 - 45), 2);
    EXPECT_EQ(ageInMonths(1000, 1000 - 44), 1);
}

} // namespace

// The owner's holdings ("HID brojevi") are the owner's alone, and typing
// narrows them to the identifiers that hold the text typed, in any case.
TEST_F(RegistryUiTest, OwnersHoldingsNarrowToTheIdentifiersHoldingTheTyped)
{
    // The first entry names std::pair and thereby fixes the type of the list; the others are
    // converted to it. AB99 belongs to the other owner and would match "AB", so it would show if
    // the list were not kept to one owner.
    for (const auto &[owner, hid] : {std::pair{"0001", "AB12"}, {"0001", "XAB3"}, {"0001", "ABC"}, {"0002", "AB99"}})
        insert<HIDOVI>([&](HIDOVI &h) {
            h.SH_VLASNIKA = QString::fromLatin1(owner);
            h.HID = QString::fromLatin1(hid);
        });
    // The list takes its owner from the owners' buffer, so this has to be set before it opens.
    session->record<VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
    bool shown = false;
    run<ui::ListWindow>(QStringLiteral("BrowseHIDovi"), RequestCode::None, [&](ui::ListWindow &w) {
        shown = true;
        ui::RecordListView &list = *w.list();
        // The identifiers shown at this moment, read from the list's first column.
        const auto hids = [&] {
            QStringList out;
            for (int i = 0; i < list.rowCount(); ++i)
                out << list.row(i)->texts.value(0).trimmed();
            return out;
        };
        EXPECT_EQ(hids(), (QStringList{QStringLiteral("AB12"), QStringLiteral("ABC"), QStringLiteral("XAB3")}));
        // "AB" keeps XAB3, so the text may stand anywhere in the identifier; "ab1" finds AB12, so
        // case does not count. The empty text at the end must bring the whole list back.
        const struct { const char *typed; QStringList shown; } cases[] = {
            {"AB", {QStringLiteral("AB12"), QStringLiteral("ABC"), QStringLiteral("XAB3")}},
            {"ab1", {QStringLiteral("AB12")}},
            {"X", {QStringLiteral("XAB3")}},
            {"", {QStringLiteral("AB12"), QStringLiteral("ABC"), QStringLiteral("XAB3")}},
        };
        for (const auto &c : cases) {
            w.locator()->setText(QString::fromLatin1(c.typed));
            // setText() does not emit textEdited(), which tells of typing by a user, so the signal
            // is emitted by hand for the list to narrow.
            Q_EMIT w.locator()->textEdited(w.locator()->text());
            EXPECT_EQ(hids(), c.shown) << c.typed;
        }
    });
    EXPECT_TRUE(shown);
}

// The animals of a pen show the animal list's columns in the pen's order,
// with the marks of a calf and of the sire's breed among them.
TEST_F(RegistryUiTest, AnimalsOfAPenShowTheirColumns)
{
    // The pen needs no row and no animals here, as only the declared columns are read.
    session->record<BOKSOVI>().SIFRABOKSA = QStringLiteral("P1");
    QStringList shown;
    run<PenAnimalsWindow>(QStringLiteral("VidiGrlaBoks"), RequestCode::None, [&](PenAnimalsWindow &w) {
        // An icon column has no picture worth comparing, so it is marked with the word "icon" in
        // its place.
        for (const ui::ListColumn &c : w.declaration().columns)
            shown << c.header + QLatin1Char('|') + (c.icon ? QStringLiteral("icon") : c.picture);
    });
    EXPECT_EQ(shown, (QStringList{"IDG|@s14", "TETOVIR|@s13", "IME GRLA|@s20", "DATUM|@D5", "STAROST|@n3",
                                  "RASA|@s25", "NAPOM.|@s3", "K|@s3", "GOD.|@n04B", "R.BR.|@n_5b", "In.|icon", "|icon",
                                  "IDM|@s12", "Ime|@s25"}));
}

// The list of every holding: the owner's columns under "PODACI O BPG", the
// holding's under "PODACI O HIDU", each with its width; typing narrows the
// list to the owners whose code holds the typed text.
TEST_F(RegistryUiTest, EveryHoldingListsItsOwnerAndHoldingColumnsAndNarrowsByTheOwnersCode)
{
    // None of these owners is in the owners' table, which holds just 0001 and 0002. The holdings
    // have to be listed all the same.
    for (const auto &[owner, hid] : {std::pair{"0012", "H1"}, {"0120", "H2"}, {"0300", "H3"}})
        insert<HIDOVI>([&](HIDOVI &h) {
            h.SH_VLASNIKA = QString::fromLatin1(owner);
            h.HID = QString::fromLatin1(hid);
        });
    bool shown = false;
    run<ui::ListWindow>(QStringLiteral("BrowseHIDBrojeva"), RequestCode::None, [&](ui::ListWindow &w) {
        shown = true;
        EXPECT_EQ(w.declaration().title, QStringLiteral("Spisak HID brojeva"));
        QStringList columns;
        // Group, header and picture are joined into one text per column, so a column that moved or
        // changed its width shows up in the comparison.
        for (const ui::ListColumn &c : w.declaration().columns)
            columns << QStringList{c.group, c.header, c.picture}.join(u'|');
        EXPECT_EQ(columns, (QStringList{"PODACI O BPG|ŠIFRA|@s4", "PODACI O BPG|BPG|@s12",
                                        "PODACI O BPG|NAZIV VLASNIKA|@s25", "PODACI O BPG|ADRESA|@s25",
                                        "PODACI O BPG|MESTO|@s25", "PODACI O HIDU|HID|@s12",
                                        "PODACI O HIDU|HID ADRESA|@s50", "PODACI O HIDU|HID MESTO|@s50"}));
        ui::RecordListView &list = *w.list();
        // The holding's identifier is the sixth column here, after the five of the owner, hence
        // index 5.
        const auto hids = [&] {
            QStringList out;
            for (int i = 0; i < list.rowCount(); ++i)
                out << list.row(i)->texts.value(5).trimmed();
            return out;
        };
        // "12" stands in 0012 and in 0120, so the code is searched at any position; "30" is in
        // 0300 alone.
        const struct { const char *typed; QStringList shown; } cases[] = {
            {"12", {QStringLiteral("H1"), QStringLiteral("H2")}},
            {"30", {QStringLiteral("H3")}},
            {"", {QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")}},
        };
        // The cases run in one window, one after the other, so each must narrow from the full list
        // and not from the rows the case before left.
        for (const auto &c : cases) {
            w.locator()->setText(QString::fromLatin1(c.typed));
            Q_EMIT w.locator()->textEdited(w.locator()->text());
            EXPECT_EQ(hids(), c.shown) << c.typed;
        }
    });
    EXPECT_TRUE(shown);
}
