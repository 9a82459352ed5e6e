// The laboratory windows driven as a user drives them: the pairing form under
// a scanner's keystrokes, reads of animals or an owner that fail, the pairing
// dialog's refusals, the import window's refusal of the file sent to the
// laboratory and its failures (a failure list not made among them), a file
// whose rows cannot be read, the colours of the failure list, and the list of
// all controls with its hidden re-entry of test days.

#include "krave/laboratory/laboratory_p.h"
#include "krave/laboratory/laboratoryruns.h"
#include "krave/laboratory/laboratoryprocedures.h"

#include "kravetestsupport.h"
#include "readcut.h"
#include "tableaway.h"
#include "windowdriver.h"

#include "common/frame/profile.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/FMAST.h"
#include "krave_dict/tables/FMLEKO.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HBZAHTEV.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include "platform/core/dataroot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

constexpr qint32 kLabWindowDay = 81000;

class LaboratoryWindowsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd(*session);
        forms = newSession();
        ASSERT_TRUE(forms->connect());
        common::setProfile(krave::profile());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Krave"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Krave.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        registerLaboratoryProcedures(mine);
        names = mine.names();
        for (const QString &n : std::as_const(names))
            ui::ProcedureRegistry::program().remove(n);
        registerLaboratoryProcedures(ui::ProcedureRegistry::program());
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s);
        for (const char *id : {"RS0000000001", "RS0000010001", "RS0000000002"})
            herd.animal(QString::fromLatin1(id), u"0001"_s, [&](GRLA &g) {
                g.CS4 = QString::fromLatin1(id).right(4);
                g.RBR = 1;
                g.STATUS = u"Ž"_s;
            });
        Internal::LaboratoryState &lab = Internal::LaboratoryState::instance();
        lab.owner = u"0001"_s;
        lab.pairingDate = kLabWindowDay;
        lab.milking = u"Veče"_s;
    }

    void TearDown() override
    {
        for (const QString &n : std::as_const(names))
            ui::ProcedureRegistry::program().remove(n);
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        forms.reset();
        EngineTest::TearDown();
    }

    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = forms;
        return uitest::callAndAct<W>(name, act, [&] {
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    QStringList texts() const
    {
        return uitest::messageTexts(*messages);
    }

    kravetest::Herd herd;
    std::shared_ptr<data::Session> forms;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList names;
};

INSTANTIATE_TEST_SUITE_P(Engines, LaboratoryWindowsTest, KRAVE_ENGINES);

TEST_P(LaboratoryWindowsTest, PairingFormUnderScannerKeystrokes)
{
    // Samples 1 to 5 of the day, 3 deleted: the next one is 6.
    for (int rb : {1, 2, 4, 5})
        herd.testDay(u"RS0000000001"_s, kLabWindowDay, 10, [&](UPARENO &u) {
            u.SH_VLASNIKA = u"0001"_s;
            u.RB = qint16(rb);
        });
    QString shownAfterAmbiguous, notFoundMessage;
    bool ambiguousAccepted = true;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *read = form.field(UPARENO::F::OCITANO);
        ASSERT_TRUE(read);
        read->typeText(u"0001"_s);                 // two cows of the herd end in 0001
        ambiguousAccepted = read->accept();
        shownAfterAmbiguous = form.record<UPARENO>().IDG;
        // OK on it writes nothing, and says why.
        const qsizetype before = messages->messages().size();
        EXPECT_FALSE(form.pressOk());
        EXPECT_TRUE(form.isOpen());
        ASSERT_EQ(messages->messages().size(), before + 1);
        notFoundMessage = messages->messages().last().text;
        // The button the message points to is there, beside the ID.
        ASSERT_TRUE(form.field(UPARENO::F::IDG)->lookupButton());
        EXPECT_TRUE(form.field(UPARENO::F::IDG)->lookupButton()->isVisible());
        read->typeText(u"0000000002"_s);           // the ear tag without its country prefix
        ASSERT_TRUE(read->accept());
        form.field(UPARENO::F::BCODE)->typeText(u"BC-77"_s);
        ASSERT_TRUE(form.field(UPARENO::F::BCODE)->accept());
        form.field(UPARENO::F::MLEKO)->typeText(u"14.5"_s);
        ASSERT_TRUE(form.field(UPARENO::F::MLEKO)->accept());
        form.pressOk();
        // Saved, and open again for the next bottle.
        EXPECT_TRUE(form.isOpen());
        EXPECT_TRUE(form.record<UPARENO>().BCODE.isEmpty());
    });
    EXPECT_FALSE(ambiguousAccepted);
    EXPECT_EQ(shownAfterAmbiguous, u"! ID"_s);
    EXPECT_EQ(notFoundMessage, u"Krava „0001“ nije nađena ili ih ima više (! ID): izaberite kravu dugmetom pored "
                               u"polja ID ili upišite njen ID."_s);
    const QStringList saved = rows(u"SELECT IDG, RB, JV, STATUS_L, MLEKO FROM {UPARENO} WHERE BCODE = 'BC-77'"_s);
    ASSERT_EQ(saved.size(), 1);
    const QStringList v = saved.first().split(u'|');
    EXPECT_EQ(v[0], u"RS0000000002"_s);
    EXPECT_EQ(v[1].toInt(), 6);
    EXPECT_EQ(v[2], u"Veče"_s);
    EXPECT_EQ(v[3], u"A"_s);
    EXPECT_DOUBLE_EQ(v[4].toDouble(), 14.5);
}

// The pairing form picks the cow from the owner's animals of the pairing,
// "EVIDENCIJA GRLA PO VLASNICIMA", by the button beside the ID: the chosen
// cow's identifier is the pair's, and its ear tag without the country prefix
// the read.
TEST_P(LaboratoryWindowsTest, PairingFormPicksTheCowFromTheOwnersAnimals)
{
    QStringList picked;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.add(u"GrlaPoVlasnikuUpar"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&picked](const ui::ProcedureCall &call) {
                     picked << call.name;
                     GRLA &g = call.session->record<GRLA>();
                     g = GRLA();
                     g.IDG = u"RS0000000002"_s;
                     return call.request == ui::RequestCode::Select ? ui::ResponseCode::Completed
                                                                    : ui::ResponseCode::Cancelled;
                 });
    names << u"GrlaPoVlasnikuUpar"_s;
    QString animal, read;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *id = form.field(UPARENO::F::IDG);
        ASSERT_TRUE(id && id->lookupButton());
        id->lookupButton()->click();
        uitest::settle();
        animal = form.record<UPARENO>().IDG;
        read = form.record<UPARENO>().OCITANO;
    });
    EXPECT_EQ(picked, QStringList{u"GrlaPoVlasnikuUpar"_s});
    EXPECT_EQ(animal, u"RS0000000002"_s);
    EXPECT_EQ(read, u"0000000002"_s);
}

// An ID typed by hand names the cow: its ear tag without the country prefix
// becomes the read, and the bottle's bar code is next, as after a pick.
TEST_P(LaboratoryWindowsTest, ATypedIdMovesOnToTheBarCode)
{
    QString read;
    QWidget *next = nullptr;
    QWidget *barcode = nullptr;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        QApplication::setActiveWindow(form.window());
        auto *id = qobject_cast<QLineEdit *>(form.field(UPARENO::F::IDG)->widget());
        ASSERT_TRUE(id);
        barcode = form.field(UPARENO::F::BCODE)->widget();
        id->setFocus();
        QTest::keyClicks(id, u"RS0000000002"_s);
        QTest::keyClick(id, Qt::Key_Return);
        uitest::settle();
        read = form.record<UPARENO>().OCITANO;
        next = QApplication::focusWidget();
    });
    EXPECT_EQ(read, u"0000000002"_s);
    EXPECT_EQ(next, barcode);
}

// A clerk walks a pair with Enter: the cow's read, the bottle, the ID the
// read found, and on to the milk; the ID does not send Enter back to a bottle
// read already. The signal lamp is out until a pair is written.
TEST_P(LaboratoryWindowsTest, EnterWalksAPairOnToTheMilk)
{
    bool lampOut = false;
    QWidget *afterId = nullptr;
    QWidget *afterId4 = nullptr;
    QWidget *id4 = nullptr;
    QWidget *milk = nullptr;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        QApplication::setActiveWindow(form.window());
        auto *lamp = form.window()->findChild<QLabel *>(u"lamp"_s);
        ASSERT_TRUE(lamp);
        lampOut = lamp->isHidden();
        id4 = form.field(UPARENO::F::CS4)->widget();
        milk = form.field(UPARENO::F::MLEKO)->widget();
        QWidget *read = form.field(UPARENO::F::OCITANO)->widget();
        read->setFocus();
        QTest::keyClicks(read, u"0002"_s);
        QTest::keyClick(read, Qt::Key_Return);
        uitest::settle();
        QWidget *barcode = QApplication::focusWidget();
        ASSERT_EQ(barcode, form.field(UPARENO::F::BCODE)->widget());
        QTest::keyClicks(barcode, u"BC-88"_s);
        QTest::keyClick(barcode, Qt::Key_Return);
        uitest::settle();
        QWidget *id = QApplication::focusWidget();
        ASSERT_EQ(id, form.field(UPARENO::F::IDG)->widget());
        QTest::keyClick(id, Qt::Key_Return);
        uitest::settle();
        afterId = QApplication::focusWidget();
        if (afterId)
            QTest::keyClick(afterId, Qt::Key_Return);
        uitest::settle();
        afterId4 = QApplication::focusWidget();
        EXPECT_EQ(form.record<UPARENO>().IDG, u"RS0000000002"_s);
        form.pressCancel();
    });
    EXPECT_TRUE(lampOut);
    EXPECT_EQ(afterId, id4);
    EXPECT_EQ(afterId4, milk);
}

// A sequence number typed for a bottle whose bar code is paired already is
// told first as a control that exists, then refused by the table: nothing is
// written.
TEST_P(LaboratoryWindowsTest, ATypedNumberWithABarCodePairedAlreadyIsToldFirst)
{
    herd.testDay(u"RS0000000001"_s, kLabWindowDay, 10, [&](UPARENO &u) {
        u.SH_VLASNIKA = u"0001"_s;
        u.RB = 1;
        u.BCODE = u"BC-1"_s;
    });
    const qsizetype before = messages->messages().size();
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(UPARENO::F::RB)->typeText(u"7"_s);
        ASSERT_TRUE(form.field(UPARENO::F::RB)->accept());
        form.field(UPARENO::F::OCITANO)->typeText(u"0000000002"_s);
        ASSERT_TRUE(form.field(UPARENO::F::OCITANO)->accept());
        form.field(UPARENO::F::BCODE)->typeText(u"BC-1"_s);
        ASSERT_TRUE(form.field(UPARENO::F::BCODE)->accept());
        form.pressOk();
    });
    const QStringList told = texts().mid(before);
    ASSERT_GE(told.size(), 2) << told.join(u"; "_s).toStdString();
    EXPECT_EQ(told.first(), u"Kontrola sa tim rednim brojem već postoji!"_s);
    EXPECT_EQ(rows(u"SELECT IDG FROM {UPARENO} WHERE BCODE = 'BC-1'"_s), QStringList{u"RS0000000001"_s});
}

// The next sequence number read only in part is no number: the pair is not
// saved, the form keeps it and says why.
TEST_P(LaboratoryWindowsTest, ASequenceNumberNotReadSavesNoPair)
{
    if (isPostgres())
        GTEST_SKIP() << "a read is cut on SQLite only";
    herd.testDay(u"RS0000000001"_s, kLabWindowDay, 10, [&](UPARENO &u) {
        u.SH_VLASNIKA = u"0001"_s;
        u.RB = 1;
        u.BCODE = u"BC-1"_s;
    });
    const qsizetype before = messages->messages().size();
    QString kept;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(UPARENO::F::OCITANO)->typeText(u"0000000002"_s);
        ASSERT_TRUE(form.field(UPARENO::F::OCITANO)->accept());
        form.field(UPARENO::F::BCODE)->typeText(u"BC-2"_s);
        ASSERT_TRUE(form.field(UPARENO::F::BCODE)->accept());
        datatest::ReadCut cut(*forms, u"MAX(RB)"_s, 1);
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(cut.cuts(), 1);
        kept = form.record<UPARENO>().BCODE;
    });
    const QStringList told = texts().mid(before);
    ASSERT_EQ(told.size(), 1) << told.join(u"; "_s).toStdString();
    EXPECT_TRUE(told.first().startsWith(u"Redni broj kontrole nije određen"_s)) << told.first().toStdString();
    EXPECT_EQ(kept, u"BC-2"_s);
    EXPECT_TRUE(rows(u"SELECT IDG FROM {UPARENO} WHERE BCODE = 'BC-2'"_s).isEmpty());
}

// The owner's animals read only in part name no cow: the read is refused and
// told, in place of the mark that the owner has no such cow (or a short
// number that looks unique because its twin was not read).
TEST_P(LaboratoryWindowsTest, AHerdReadInPartNamesNoCow)
{
    if (isPostgres())
        GTEST_SKIP() << "a read is cut on SQLite only";
    bool accepted = true;
    QString animal;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *read = form.field(UPARENO::F::OCITANO);
        read->typeText(u"0001"_s);                 // two cows of the herd end in 0001
        datatest::ReadCut cut(*forms, u"ORDER BY CS4, IDG"_s, 1);
        accepted = read->accept();
        EXPECT_EQ(cut.cuts(), 1);
        animal = form.record<UPARENO>().IDG;
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(animal.isEmpty()) << animal.toStdString();
    ASSERT_EQ(texts().size(), 1) << texts().join(u"; "_s).toStdString();
    EXPECT_TRUE(texts().first().startsWith(u"Grla vlasnika nisu pročitana, pa nije poznato koja je krava „0001“."_s))
        << texts().first().toStdString();
}

// A transponder that no animal carries names no cow: the pair's cow is "! ID"
// then, not the cow an earlier read found, so it is not saved under her.
TEST_P(LaboratoryWindowsTest, AnUnknownTransponderLeavesNoCow)
{
    QString afterRead, afterTransponder;
    bool saved = true;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *read = form.field(UPARENO::F::OCITANO);
        read->typeText(u"0000000002"_s);
        ASSERT_TRUE(read->accept());
        afterRead = form.record<UPARENO>().IDG;
        auto *transponder = form.window()->findChild<QLineEdit *>(u"transponder"_s);
        ASSERT_TRUE(transponder);
        transponder->setText(u"99999"_s);
        Q_EMIT transponder->returnPressed();
        afterTransponder = form.record<UPARENO>().IDG;
        form.field(UPARENO::F::BCODE)->typeText(u"BC-88"_s);
        ASSERT_TRUE(form.field(UPARENO::F::BCODE)->accept());
        saved = form.pressOk();
    });
    EXPECT_EQ(afterRead, u"RS0000000002"_s);
    EXPECT_EQ(afterTransponder, u"! ID"_s);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(rows(u"SELECT IDG FROM {UPARENO} WHERE BCODE = 'BC-88'"_s).isEmpty());
    // A pair only viewed takes no transponder.
    herd.testDay(u"RS0000000001"_s, kLabWindowDay, 10, [&](UPARENO &u) {
        u.SH_VLASNIKA = u"0001"_s;
        u.RB = 1;
        u.BCODE = u"BC-V"_s;
    });
    UPARENO &viewed = forms->record<UPARENO>();
    viewed = UPARENO();
    viewed.BCODE = u"BC-V"_s;
    ASSERT_TRUE(forms->access<UPARENO>().open());
    ASSERT_TRUE(forms->access<UPARENO>().fetch(UPARENO::Key::PO_BCODE));
    bool opened = false, readOnly = false;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::View, [&](ui::FormWindow &form) {
        opened = true;
        readOnly = form.window()->findChild<QLineEdit *>(u"transponder"_s)->isReadOnly();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(readOnly);
}

// A read of the animals that fails is told with what to do and the engine's
// words: a transponder is not taken for one no cow carries, and a typed ID
// opens no picker as if the herd had no such cow. No cow is paired meanwhile.
TEST_P(LaboratoryWindowsTest, AnAnimalReadThatFailsIsToldAndPairsNoCow)
{
    int picked = 0;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.add(u"GrlaPoVlasnikuUpar"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&picked](const ui::ProcedureCall &) {
                     ++picked;
                     return ui::ResponseCode::Cancelled;
                 });
    names << u"GrlaPoVlasnikuUpar"_s;
    QString afterTransponder;
    bool idAccepted = true;
    run<ui::FormWindow>(u"UpdateUPARENO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *read = form.field(UPARENO::F::OCITANO);
        read->typeText(u"0000000002"_s);
        ASSERT_TRUE(read->accept());
        datatest::TableAway away(*forms, GRLA::def());
        auto *transponder = form.window()->findChild<QLineEdit *>(u"transponder"_s);
        transponder->setText(u"12345"_s);
        Q_EMIT transponder->returnPressed();
        afterTransponder = form.record<UPARENO>().IDG;
        ui::FormField *id = form.field(UPARENO::F::IDG);
        id->typeText(u"RS0000000001"_s);
        idAccepted = id->accept();
    });
    EXPECT_EQ(afterTransponder, u"! ID"_s);
    EXPECT_FALSE(idAccepted);
    EXPECT_EQ(picked, 0);
    const QStringList told = texts();
    ASSERT_EQ(told.size(), 2) << told.join(u"; "_s).toStdString();
    EXPECT_TRUE(told[0].startsWith(u"Grla nisu pročitana, pa nije poznato koja krava nosi transponder „12345“. "
                                   "Potvrdite transponder ponovo"_s))
        << told[0].toStdString();
    EXPECT_TRUE(told[1].contains(u"„RS0000000001“ nije proverena"_s)) << told[1].toStdString();
    for (const QString &t : told)
        EXPECT_FALSE(t.section(u'\n', 1).isEmpty()) << t.toStdString();   // the engine's words under it
}

// An owner whose row cannot be read is told when his code is left, not
// shown with a blank name, and the picker does not open as if he were not
// there; OK then tells why the pairings do not open, once.
TEST_P(LaboratoryWindowsTest, PairingDialogTellsAnOwnerNotRead)
{
    int picked = 0;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(u"KojiVlasnik"_s);
    registry.add(u"KojiVlasnik"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&picked](const ui::ProcedureCall &) {
                     ++picked;
                     return ui::ResponseCode::Cancelled;
                 });
    QString shown = u"?"_s, shownBefore;
    bool open = false;
    QStringList toldAtCode;
    run<ui::WindowController>(u"SetUpari"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *code = w.window()->findChild<QLineEdit *>(u"owner"_s);
        auto *name = w.window()->findChild<QLabel *>(u"ownerName"_s);
        shownBefore = name->text();
        datatest::TableAway away(*forms, VLASNICI::def());
        code->setText(u"0001"_s);
        Q_EMIT code->editingFinished();
        shown = name->text();
        toldAtCode = texts();
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        open = w.isOpen();
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_EQ(shownBefore, u"Ana"_s);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(open);
    ASSERT_EQ(toldAtCode.size(), 1) << toldAtCode.join(u"; "_s).toStdString();
    EXPECT_TRUE(toldAtCode.first().startsWith(u"Vlasnik sa šifrom „0001“ nije pročitan, pa njegovo ime nije "
                                              "prikazano. Potvrdite šifru ponovo"_s))
        << toldAtCode.first().toStdString();
    EXPECT_FALSE(toldAtCode.first().section(u'\n', 1).isEmpty());
    const QStringList told = texts();
    ASSERT_EQ(told.size(), 2) << told.join(u"; "_s).toStdString();
    EXPECT_TRUE(told[1].startsWith(u"Vlasnik sa šifrom „0001“ nije pročitan, pa kontrole ne mogu da se otvore."_s))
        << told[1].toStdString();
}

// The owner's name shown beside his code takes room of its own: the code and
// the date beside their buttons still show their whole text.
TEST_P(LaboratoryWindowsTest, PairingDialogKeepsCodeAndDateWholeBesideALongName)
{
    herd.owner(u"0002"_s, u"Petrović-Stojanović Đorđe"_s, u"00001"_s);
    int codeRoom = 0, codeText = 0, dateRoom = 0, dateText = 0;
    QString name;
    run<ui::WindowController>(u"SetUpari"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *code = w.window()->findChild<QLineEdit *>(u"owner"_s);
        auto *date = w.window()->findChild<QLineEdit *>(u"date"_s);
        ASSERT_TRUE(code && date);
        code->setText(u"0002"_s);
        Q_EMIT code->editingFinished();
        name = w.window()->findChild<QLabel *>(u"ownerName"_s)->text();
        for (QWidget *p = code; p; p = p->parentWidget()) {
            if (p->layout())
                p->layout()->activate();
        }
        auto room = [](QLineEdit *e) {
            QStyleOptionFrame o;
            o.initFrom(e);
            return e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width();
        };
        codeRoom = room(code);
        codeText = code->fontMetrics().horizontalAdvance(code->text());
        dateRoom = room(date);
        dateText = date->fontMetrics().horizontalAdvance(date->text());
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_EQ(name, u"Petrović-Stojanović Đorđe"_s);
    EXPECT_GE(codeRoom, codeText);
    EXPECT_GE(dateRoom, dateText);
}

// Enter walks "KONTROLE MLEČNOSTI" from the owner's code to the date and on to
// the milking: "Šifra vlasnika:" and "Datum kontrole:" are the mouse's way to
// the picker and the calendar, so a date typed after the owner's Enter lands
// in its entry and no picker opens.
TEST_P(LaboratoryWindowsTest, EnterGoesFromThePairingsOwnerToItsDateAndToTheMilking)
{
    QString typedDate;
    QWidget *afterCode = nullptr, *afterDate = nullptr, *date = nullptr, *morning = nullptr;
    run<ui::WindowController>(u"SetUpari"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        QApplication::setActiveWindow(w.window());
        auto *code = w.window()->findChild<QLineEdit *>(u"owner"_s);
        auto *dateEntry = w.window()->findChild<QLineEdit *>(u"date"_s);
        ASSERT_TRUE(code && dateEntry);
        date = dateEntry;
        morning = w.window()->findChild<QWidget *>(u"morning"_s);
        code->setFocus();
        code->selectAll();
        QTest::keyClicks(code, u"0001"_s);
        QTest::keyClick(code, Qt::Key_Return);
        uitest::settle();
        afterCode = QApplication::focusWidget();
        if (afterCode == dateEntry) {
            dateEntry->selectAll();
            QTest::keyClicks(dateEntry, u"15/03/2024"_s);
            QTest::keyClick(dateEntry, Qt::Key_Return);
            uitest::settle();
        }
        afterDate = QApplication::focusWidget();
        typedDate = dateEntry->text();
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_EQ(afterCode, date);
    EXPECT_EQ(typedDate, u"15/03/2024"_s);
    EXPECT_EQ(afterDate, morning);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'\n').toStdString();
}

// OK of "KONTROLE MLEČNOSTI" takes only an owner that is there and a date
// that reads: anything else is refused over its field, the dialog stays open
// and the pairing's selection stays as it was.
TEST_P(LaboratoryWindowsTest, PairingDialogRefusesAnOwnerOrDateThatNamesNone)
{
    const struct
    {
        const char *owner;
        const char *date;
        const char *told;
    } cases[] = {
        {"0009", "15/03/2024", "Vlasnik sa šifrom „0009“ ne postoji. Upišite šifru postojećeg vlasnika"},
        {"", "15/03/2024", "Šifra vlasnika nije upisana."},
        {"0001", "32/13/2024", "Datum kontrole „32/13/2024“ nije ispravan datum."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.owner + std::string(" ") + c.date);
        const qsizetype before = messages->messages().size();
        bool open = false;
        run<ui::WindowController>(u"SetUpari"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            w.window()->findChild<QLineEdit *>(u"owner"_s)->setText(QString::fromUtf8(c.owner));
            w.window()->findChild<QLineEdit *>(u"date"_s)->setText(QString::fromLatin1(c.date));
            // A code that names no owner opens the picker, which is closed unchosen.
            uitest::callAndAct<ui::ListWindow>(u"KojiVlasnik"_s, {}, [&] {
                w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                return ui::ResponseCode::Completed;
            });
            open = w.isOpen();
        });
        EXPECT_TRUE(open);
        const QStringList told = texts().mid(before);
        ASSERT_EQ(told.size(), 1) << told.join(u"; "_s).toStdString();
        EXPECT_TRUE(told.first().startsWith(QString::fromUtf8(c.told))) << told.first().toStdString();
        const Internal::LaboratoryState &lab = Internal::LaboratoryState::instance();
        EXPECT_EQ(lab.owner, u"0001"_s);
        EXPECT_EQ(lab.pairingDate, kLabWindowDay);
    }
}

TEST_P(LaboratoryWindowsTest, ImportWindowRefusesTheFileSentToTheLaboratory)
{
    run<ui::WindowController>(u"PreuzmiIzKvirna"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *file = w.window()->findChild<QLineEdit *>(u"file"_s);
        ASSERT_TRUE(file);
        file->setText(u"_UPAreno_01 MAR 24_31 MAR 24.txt"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_TRUE(texts().contains(u"Datoteka za preuzimanje nije ispravna !"_s)) << texts().join(u"; "_s).toStdString();
}

// The control date of the pairings a retroactive import makes is taken only
// as it reads: one that does not is refused, the window stays open and
// nothing is imported.
TEST_P(LaboratoryWindowsTest, RetroactiveImportRefusesAControlDateThatDoesNotRead)
{
    bool open = false;
    run<ui::WindowController>(u"PreuzmiIzKvirna"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        w.window()->findChild<QLineEdit *>(u"file"_s)->setText(u"nema.txt"_s);
        w.window()->findChild<QCheckBox *>(u"retroactive"_s)->setChecked(true);
        w.window()->findChild<QCheckBox *>(u"createPairings"_s)->setChecked(true);
        w.window()->findChild<QLineEdit *>(u"controlDate"_s)->setText(u"31/02/24"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        open = w.isOpen();
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(texts().size(), 1) << texts().join(u"; "_s).toStdString();
    EXPECT_TRUE(texts().first().startsWith(u"Datum kontrole „31/02/24“ nije ispravan datum."_s))
        << texts().first().toStdString();
}

// The import's failures are told once each, in Serbian with what to do and
// the engine's words after: a result file that cannot be opened (no second
// box of the process window's), and a booked file the archive cannot take.
TEST_P(LaboratoryWindowsTest, ImportFailuresAreToldOnceWithWhatToDo)
{
    QTemporaryDir root;
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    const auto import = [&](const QString &file) {
        const qsizetype before = messages->messages().size();
        run<ui::WindowController>(u"PreuzmiIzKvirna"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            w.window()->findChild<QLineEdit *>(u"file"_s)->setText(file);
            // The failure list opens after a run that read its file; it is closed at once.
            uitest::callAndAct<ui::ListWindow>(u"vidi_nk"_s, {}, [&] {
                w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                return ui::ResponseCode::Completed;
            });
        });
        return texts().mid(before);
    };

    const QString missing = QDir(core::DataRoot::kvirn()).filePath(u"nema.txt"_s);
    const QStringList notOpened = import(missing);
    ASSERT_EQ(notOpened.size(), 1) << notOpened.join(u"; "_s).toStdString();
    EXPECT_TRUE(notOpened.first().startsWith(u"Datoteka sa rezultatima „%1“ ne može da se otvori, pa ništa nije "
                                             u"preuzeto. Proverite ime datoteke i folder"_s
                                                 .arg(QDir::toNativeSeparators(missing))))
        << notOpened.first().toStdString();
    EXPECT_TRUE(notOpened.first().contains(u'\n'));   // the engine's words on a line of their own

    // Two lines of animals no longer in the herd: nothing fails, the file may
    // go to the archive, whose folder a plain file of its name blocks.
    for (const char *barcode : {"G1", "G2"})
        herd.testDay(u"RS0000000099"_s, kLabWindowDay, 10, [&](UPARENO &u) {
            u.BCODE = QString::fromLatin1(barcode);
            u.SH_VLASNIKA = u"0001"_s;
            u.RB = qint16(barcode[1] - '0');
        });
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::kvirn()));
    const QString booked = QDir(core::DataRoot::kvirn()).filePath(u"rez.txt"_s);
    QFile result(booked);
    ASSERT_TRUE(result.open(QIODevice::WriteOnly));
    result.write("BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;\r\nG1;;;3.1;0;4.0;0;\r\nG2;;;3.2;0;4.1;0;\r\n");
    result.close();
    QFile blocker(core::DataRoot::kvirnArchive());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList notArchived = import(booked);
    qputenv("HERDBOOK_DATA_ROOT", savedRoot);
    ASSERT_EQ(notArchived.size(), 1) << notArchived.join(u"; "_s).toStdString();
    EXPECT_TRUE(notArchived.first().startsWith(u"Rezultati su upisani, ali datoteka %1 nije premeštena u arhivu"_s
                                                   .arg(QDir::toNativeSeparators(booked))))
        << notArchived.first().toStdString();
    EXPECT_TRUE(QFile::exists(booked));
}

// An import that ran through but could not make the list of the lines it did
// not book says just that: what it booked stays, the list is not shown, and
// what to do; it is not told as an import that did not finish (one line of
// an animal no longer in the herd, passed over, and one of a bottle never
// paired, whose row the list cannot take).
TEST_P(LaboratoryWindowsTest, AFailureListNotMadeLeavesTheBookingAndSaysSo)
{
    QTemporaryDir root;
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    herd.testDay(u"RS0000000099"_s, kLabWindowDay, 10, [&](UPARENO &u) {
        u.BCODE = u"G1"_s;
        u.SH_VLASNIKA = u"0001"_s;
        u.RB = 1;
    });
    // The failure list's table, open in the session, is gone behind it.
    ASSERT_TRUE(fillFailureTable(*forms, {}));
    ASSERT_TRUE(data::exec(*forms, u"DROP TABLE %1"_s.arg(forms->access<HBZAHTEV>().sqlName())));
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::kvirn()));
    const QString file = QDir(core::DataRoot::kvirn()).filePath(u"rez.txt"_s);
    QFile result(file);
    ASSERT_TRUE(result.open(QIODevice::WriteOnly));
    result.write("BARCODE;IDG;NAPOMENA;PROT;X;MM;Y;\r\nG1;;;3.1;0;4.0;0;\r\nG9;;;3.2;0;4.1;0;\r\n");
    result.close();
    bool listShown = false;
    run<ui::WindowController>(u"PreuzmiIzKvirna"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        w.window()->findChild<QLineEdit *>(u"file"_s)->setText(file);
        uitest::callAndAct<ui::ListWindow>(u"vidi_nk"_s, [&](ui::ListWindow &list) {
            listShown = true;
            list.finish(ui::ResponseCode::Cancelled);
        }, [&] {
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            return ui::ResponseCode::Completed;
        });
    });
    qputenv("HERDBOOK_DATA_ROOT", savedRoot);
    EXPECT_FALSE(listShown);
    const QStringList told = texts();
    ASSERT_EQ(told.size(), 1) << told.join(u"; "_s).toStdString();
    EXPECT_TRUE(told.first().startsWith(u"Rezultati su upisani (upisanih uzoraka: 0), ali spisak neupisanih uzoraka "
                                        "(1) nije napravljen, pa ne može da se prikaže. Kada otklonite uzrok, "
                                        "preuzmite istu datoteku ponovo"_s))
        << told.first().toStdString();
    EXPECT_FALSE(told.first().section(u'\n', 1).isEmpty()) << told.first().toStdString();
}

// A file of the exchange whose rows cannot be read is not made, and the user
// is told which file, what to do and the engine's words: the bar-code file of
// a failure list that was never made.
TEST_P(LaboratoryWindowsTest, AFileWhoseRowsCannotBeReadIsToldNotMade)
{
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = forms;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"IzvozNeuspelih"_s, ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Cancelled);
    const QStringList told = texts();
    ASSERT_EQ(told.size(), 1) << told.join(u"; "_s).toStdString();
    EXPECT_TRUE(told.first().startsWith(u"Datoteka %1 nije napravljena: njeni redovi nisu pročitani iz baze"_s
                                            .arg(QDir::toNativeSeparators(barcodeFilePath()))))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(u"Pritisnite „IZVOZ >>>  .txt“ ponovo"_s));
    EXPECT_FALSE(QFile::exists(barcodeFilePath()));
}

// "IZVOZ >>>  .txt" writes the bar codes of the unpaired lines under the
// progress window "Processing Records", then names the file.
TEST_P(LaboratoryWindowsTest, BarcodeExportRunsUnderItsProgressWindow)
{
    QList<common::laboratory::Failure> rows;
    rows.append({u"     2"_s, u"X1"_s, QString(), u"Nema barkoda ?"_s, 0, QString()});
    rows.append({u"     3"_s, u"B1"_s, u"RS1"_s, u"Kiselo"_s, 9, QString()});
    rows.append({u"     4"_s, u"X2"_s, QString(), u"Nema barkoda ?"_s, 0, QString()});
    ASSERT_TRUE(fillFailureTable(*forms, rows));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(barcodeFilePath()).path()));   // made at the program's start
    struct Shown : QObject
    {
        QStringList titles;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<ui::ProcessWindow *>(o))
                titles << static_cast<QWidget *>(o)->windowTitle();
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = forms;
    const ui::ResponseCode done =
        ui::ProcedureRegistry::program().call(u"IzvozNeuspelih"_s, ui::RequestCode::None, caller, nullptr);
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(done, ui::ResponseCode::Completed);
    EXPECT_EQ(shown.titles, QStringList{u"Processing Records"_s});
    EXPECT_EQ(texts(), QStringList{u"Kreirana je datoteka: "_s + barcodeFilePath()});
    QFile f(barcodeFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("X1\r\nX2\r\n"));
}

TEST_P(LaboratoryWindowsTest, FailureListColoursItsKinds)
{
    QList<common::laboratory::Failure> rows;
    rows.append({u"     2"_s, u"X1"_s, QString(), u"Nema barkoda ?"_s, 0, QString()});
    rows.append({u"     3"_s, u"B1"_s, u"RS1"_s, u"Greška, datum telenja !?"_s, 1, QString()});
    rows.append({u"     4"_s, u"B2"_s, u"RS2"_s, u"Lakt. br.  2 je već zaključena"_s, 2, QString()});
    ASSERT_TRUE(fillFailureTable(*forms, rows));
    QList<QColor> colours;
    qint64 total = -1;
    run<ui::ListWindow>(u"vidi_nk"_s, ui::RequestCode::None, [&](ui::ListWindow &list) {
        const ui::ListDeclaration &d = list.declaration();
        for (const data::ViewRow &row : list.list()->view().page())
            colours << d.rowColours(*list.list(), row).text;
        total = list.list()->total(u"ROWS"_s).toLongLong();
    });
    ASSERT_EQ(colours.size(), 3);
    EXPECT_FALSE(colours[0].isValid());
    EXPECT_EQ(colours[1], QColor(Qt::red));
    EXPECT_EQ(colours[2], QColor(128, 128, 128));
    EXPECT_EQ(total, 3);
}

// "SVE UNETE KONTROLE MLEČNOSTI": the re-entry's button stays hidden until
// Ctrl+Alt+P, which tells so with a beep; pressing it writes the test day of
// the pairing that has none, and hides it again, as does every opening.
TEST_P(LaboratoryWindowsTest, AllControlsShowTheReentryOnlyAfterItsKeys)
{
    for (double lower : {9.0, 11.0, 13.0}) {
        datatest::insertRow<FMLEKO>(*session, [&](FMLEKO &f) {
            f.DINTERVAL = lower;
            f.JF = f.VF = 1.0;
        });
        datatest::insertRow<FMAST>(*session, [&](FMAST &f) {
            f.DINTERVAL = lower;
            f.F_ = 1.0;
        });
    }
    herd.calving(u"RS0000000001"_s, kLabWindowDay - 200, 1);
    herd.testDay(u"RS0000000001"_s, kLabWindowDay, 12, [](UPARENO &u) {
        u.BCODE = u"B1"_s;
        u.SH_VLASNIKA = u"0001"_s;
        u.JV = u"Jutro"_s;
        u.STATUS_L = u"A"_s;
        u.RB = 1;
    });
    const auto testDays = [&] {
        return data::scalar(*session, u"SELECT COUNT(*) FROM {Promene} WHERE BCODE = 'B1'"_s).toInt();
    };
    const auto open = [&](const std::function<void(ui::ListWindow &, QPushButton &)> &act) {
        run<ui::ListWindow>(u"SveKontroleVL"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"SVE UNETE KONTROLE MLEČNOSTI"_s);
            QPushButton *reentry = w.button(u"reentry"_s);
            ASSERT_TRUE(reentry);
            EXPECT_EQ(reentry->text(), u"UPIŠI PONOVO NA KARTONE"_s);
            EXPECT_FALSE(reentry->isVisibleTo(w.window()));
            act(w, *reentry);
            w.finish(ui::ResponseCode::Cancelled);
        });
    };
    open([&](ui::ListWindow &w, QPushButton &reentry) {
        QShortcut *keys = nullptr;
        for (QShortcut *s : w.window()->findChildren<QShortcut *>())
            if (s->key() == QKeySequence(u"Ctrl+Alt+P"_s))
                keys = s;
        ASSERT_TRUE(keys);
        const int beeps = ui::MessageBox::beepCount();
        emit keys->activated();
        uitest::settle();
        EXPECT_EQ(texts(), QStringList{u"Ponovni upis kontrola mleka!"_s});
        EXPECT_EQ(ui::MessageBox::beepCount() - beeps, 1);
        ASSERT_TRUE(reentry.isVisibleTo(w.window()));
        EXPECT_TRUE(reentry.isEnabled());
        EXPECT_EQ(testDays(), 0);
        reentry.click();
        uitest::settle();
        EXPECT_EQ(testDays(), 1);
        EXPECT_FALSE(reentry.isVisibleTo(w.window()));
        EXPECT_EQ(w.list()->rowCount(), 1);
    });
    // Hidden again at the next opening.
    open([](ui::ListWindow &, QPushButton &) {});
}

} // namespace
