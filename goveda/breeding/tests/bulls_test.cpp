// Goveda's bulls on each engine: the register's filter locators and grey
// unlinked rows, the take-over from the central list, the unique number in
// any letter case, the bull that inseminations name kept whole, and the
// central picker that hands back its choice or nothing.

#include "windowdriver.h"

#include "goveda/breeding/bullforms.h"
#include "goveda/breeding/procedures.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QColor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;

class GovedaBullsTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Goveda"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Goveda.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        registerBreedingProcedures(mine);
        names = mine.names();
        for (const QString &n : names)
            ui::ProcedureRegistry::program().remove(n);
        registerBreedingProcedures(ui::ProcedureRegistry::program());
        forms = newSession();
        ASSERT_TRUE(forms->connect());
    }
    void TearDown() override
    {
        for (const QString &n : names)
            ui::ProcedureRegistry::program().remove(n);
        QApplication::processEvents();
        forms.reset();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }

    void bull(const QString &hb, qint32 key, const QString &name = {})
    {
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = hb;
            b.KLJUC = key;
            b.IME_BIKA = name;
        });
    }
    void centralBull(qint32 key, const QString &hb)
    {
        datatest::insertRow<GBIKOVI>(*session, [&](GBIKOVI &g) {
            g.KLJUC = key;
            g.HB = hb;
            g.IME_BIKA = u"Bik "_s + hb;
            g.RASA = u"ANGUS"_s;
            g.PROC_GEN = 87.5;
            g.MAJKA_ID = u"RS123456789012345"_s;
            g.MAJKA_RASA = u"SIMENTALAC X ANGUS X LIMUZIN"_s;
            g.OKLJUC = key + 1;
            g.OMKLJUC = key + 6;
        });
    }
    // The central picker of the form: chooses `pickedKey` (0: closed without a choice).
    void fakeCentralPicker(const qint32 &pickedKey, const QString &pickedHb)
    {
        ui::ProcedureRegistry::program().remove(u"BrowseBikoviGOO"_s);
        ui::ProcedureRegistry::program().add(u"BrowseBikoviGOO"_s, ui::ProcedureKind::ListWindow,
                                             ui::SessionUse::CallersSession,
                                             [&pickedKey, pickedHb](const ui::ProcedureCall &call) {
                                                 GBIKOVI &g = call.session->record<GBIKOVI>();
                                                 g = GBIKOVI();
                                                 if (pickedKey == 0)
                                                     return ResponseCode::Cancelled;
                                                 g.KLJUC = pickedKey;
                                                 g.HB = pickedHb;
                                                 return ResponseCode::Completed;
                                             });
    }

    template<class W>
    ResponseCode run(const QString &name, RequestCode request, const std::function<void(W &)> &act)
    {
        return uitest::callAndAct<W>(name, act, [&] {
            ui::ProcedureCall caller;
            caller.name = u"Test"_s;
            caller.session = forms;
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }
    // Loads bull `hb` into the form session's buffer, as the list does before it calls the form.
    void current(const QString &hb)
    {
        forms->access<BIKOVI>().clearBuffer();
        forms->record<BIKOVI>().HB = hb;
        ASSERT_TRUE(forms->access<BIKOVI>().open());
        ASSERT_TRUE(forms->access<BIKOVI>().fetch(BIKOVI::Key::PO_HB));
    }
    ResponseCode renumber(const QString &hb, const QString &to)
    {
        current(hb);
        return run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change, [&](UpdateBIKOVI &form) {
            ui::FormField *f = form.field(BIKOVI::F::HB);
            f->typeText(to);
            f->accept();
            form.pressOk();
        });
    }
    QStringList bulls() { return rows(u"SELECT HB FROM {BIKOVI} ORDER BY HB"_s); }

    std::shared_ptr<data::Session> forms;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList names;
};

TEST_P(GovedaBullsTest, RegisterFiltersInsideNumbersAndGreysUnlinkedBulls)
{
    run<ui::ListWindow>(u"BrowseBikovi"_s, RequestCode::None, [](ui::ListWindow &w) {
        // An empty register: nothing to print, check or pair.
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"check"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"pair"_s)->isEnabled());
    });
    bull(u"A12B"_s, 5, u"Alfa"_s);
    bull(u"312"_s, 0, u"Beta12"_s);
    bull(u"999"_s, 0, u"Gama"_s);
    run<ui::ListWindow>(u"BrowseBikovi"_s, RequestCode::None, [](ui::ListWindow &w) {
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        EXPECT_EQ(w.list()->rowCount(), 3);
        const QColor grey(0x80, 0x80, 0x80);
        for (int r = 0; r < 3; ++r) {
            const QModelIndex i = w.list()->model()->index(r, 0);
            const bool linked = i.data().toString().trimmed() == u"A12B"_s;
            EXPECT_EQ(i.data(Qt::ForegroundRole).value<QColor>() == grey, !linked) << r;
        }
        // "12" anywhere in the number, then in the name.
        w.locator()->setText(u"12"_s);
        emit w.locator()->textEdited(u"12"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        w.tabs()->setCurrentIndex(1);
        w.locator()->setText(u"12"_s);
        emit w.locator()->textEdited(u"12"_s);
        EXPECT_EQ(w.list()->rowCount(), 1);
        w.locator()->setText(QString());
        emit w.locator()->textEdited(QString());
        EXPECT_EQ(w.list()->rowCount(), 3);
    });
}

TEST_P(GovedaBullsTest, TakeOverFromTheCentralList)
{
    centralBull(31, u"12345_2"_s);
    centralBull(40, u"777"_s);
    qint32 key = 31;
    QString hb = u"12345_2"_s;
    fakeCentralPicker(key, hb);
    // A new bull: the number, the rest and the keys come over.
    EXPECT_EQ(run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
                  form.pickCentral();
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT HB, HB_GOO, IME_BIKA, RASA, G1PR, MAJKA_ID, MAJKA_RASA, KLJUC, OKLJUC, OMKLJUC "
                   "FROM {BIKOVI}"_s),
              QStringList{u"12345_2|12345|Bik 12345_2|ANGUS|87.5|RS123456789012|SIMENTALAC X ANGUS|31|32|37"_s});

    struct Case { const char *bull; qint32 key; const char *centralHb; const char *expected; bool refused; };
    const Case cases[] = {
        // The same number: the other fields come over, the note stays.
        {"777", 40, "777", "777|777|Bik 777|40|Napomena", false},
        // Another number: refused, nothing changes.
        {"555", 40, "777", "555||Ime|0|Napomena", true},
        // The picker closed without a choice: nothing changes.
        {"556", 0, "", "556||Ime|0|Napomena", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bull);
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = QString::fromLatin1(c.bull);
            b.IME_BIKA = u"Ime"_s;
            b.NAPOMENA = u"Napomena"_s;
        });
        key = c.key;
        fakeCentralPicker(key, QString::fromLatin1(c.centralHb));
        const qsizetype before = messages->messages().size();
        current(QString::fromLatin1(c.bull));
        run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change, [](UpdateBIKOVI &form) {
            form.pickCentral();
            form.pressOk();
        });
        EXPECT_EQ(rows(u"SELECT HB, HB_GOO, IME_BIKA, KLJUC, NAPOMENA FROM {BIKOVI} WHERE HB = :hb"_s,
                       {{u"hb"_s, QString::fromLatin1(c.bull)}}),
                  QStringList{QString::fromLatin1(c.expected)});
        const bool told = messages->messages().size() > before
            && messages->messages().at(before).text == u"Ovaj kljuc ne mozete preuzeti, HB broj bika nije isti kao u GOO!"_s;
        EXPECT_EQ(told, c.refused);
    }
}

TEST_P(GovedaBullsTest, DuplicateNumberRefusedInAnyLetterCase)
{
    bull(u"ab1"_s, 0);
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
        ui::FormField *f = form.field(BIKOVI::F::HB);
        f->typeText(u"AB1"_s);
        f->accept();
        EXPECT_FALSE(form.pressOk());
    });
    EXPECT_EQ(bulls(), QStringList{u"ab1"_s});
}

TEST_P(GovedaBullsTest, InseminationsKeepTheirBullWholeSiresAndCalvingsDoNot)
{
    bull(u"100"_s, 1);
    bull(u"200"_s, 2);
    datatest::insertRow<Osemen>(*session, [](Osemen &o) {
        o.IDG = u"RS01"_s;
        o.BIK_OS = u"100"_s;
        o.DATUM_O = 80000;
    });
    datatest::insertRow<GRLA>(*session, [](GRLA &g) {
        g.IDG = u"RS02"_s;
        g.OTAC = u"200"_s;
    });
    datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.IDG = u"RS02"_s;
        p.BIK_OS = u"200"_s;
        p.DATUM_T = 80000;
    });
    // Renumbering and deleting the inseminating bull are refused.
    renumber(u"100"_s, u"101"_s);
    current(u"100"_s);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = forms;
    ui::ProcedureRegistry::program().call(u"UpdateBIKOVI"_s, RequestCode::Delete, caller, nullptr);
    EXPECT_EQ(bulls(), (QStringList{u"100"_s, u"200"_s}));
    EXPECT_EQ(rows(u"SELECT BIK_OS FROM {Osemen}"_s), QStringList{u"100"_s});
    // A bull named only as a sire and in a calving is renumbered (the names
    // stay as they were: Goveda does not carry them) and deleted.
    EXPECT_EQ(renumber(u"200"_s, u"201"_s), ResponseCode::Completed);
    EXPECT_EQ(bulls(), (QStringList{u"100"_s, u"201"_s}));
    EXPECT_EQ(rows(u"SELECT g.OTAC, p.BIK_OS FROM {GRLA} g, {Promene} p"_s), QStringList{u"200|200"_s});
    current(u"201"_s);
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"UpdateBIKOVI"_s, RequestCode::Delete, caller, nullptr),
              ResponseCode::Completed);
    EXPECT_EQ(bulls(), QStringList{u"100"_s});
}

TEST_P(GovedaBullsTest, PickersHandBackTheirChoiceOrNothing)
{
    centralBull(21, u"A21"_s);
    centralBull(22, u"B22_1"_s);
    EXPECT_EQ(run<ui::ListWindow>(u"BrowseBikoviGOO"_s, RequestCode::Select, [](ui::ListWindow &list) {
                  list.list()->setCurrentIndex(1);
                  list.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(forms->record<GBIKOVI>().HB, u"B22_1"_s);
    EXPECT_EQ(forms->record<GBIKOVI>().KLJUC, 22);
    EXPECT_EQ(run<ui::ListWindow>(u"BrowseBikoviGOO"_s, RequestCode::Select, [](ui::ListWindow &) {}),
              ResponseCode::Cancelled);
    EXPECT_EQ(forms->record<GBIKOVI>().HB, QString());
    EXPECT_EQ(forms->record<GBIKOVI>().KLJUC, 0);

    // The second buffer's picker leaves the bull buffer as it was.
    bull(u"300"_s, 3, u"Treci"_s);
    bull(u"400"_s, 4, u"Cetvrti"_s);
    current(u"300"_s);
    EXPECT_EQ(run<ui::ListWindow>(u"IzaberiABIKOVI"_s, RequestCode::Select, [](ui::ListWindow &list) {
                  list.tabs()->setCurrentIndex(1);
                  list.locator()->setText(u"etv"_s);
                  emit list.locator()->textEdited(u"etv"_s);
                  EXPECT_EQ(list.list()->rowCount(), 1);
                  list.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(forms->record<ABIKOVI>().HB, u"400"_s);
    EXPECT_EQ(forms->record<BIKOVI>().HB, u"300"_s);
    EXPECT_EQ(run<ui::ListWindow>(u"IzaberiABIKOVI"_s, RequestCode::Select, [](ui::ListWindow &) {}),
              ResponseCode::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaBullsTest, HB_ENGINES);

} // namespace
