// The pig register on every engine, over forty pigs of three owners: the
// rows' colours, the tabs' "contains" locators, the buttons of an empty
// register; the form's lookups, its picker, the culling fields by status and
// a new pig's breeder; a sow's owner change that moves her litters and
// matings ("Da") or is refused by the relations ("Ne"), a refused write that
// leaves every row, a boar that is asked nothing; a delete refused while a
// sow's matings are kept; the registry key picked;
// one owner's pigs with their recomputed litter counts and totals; the
// extract-supplement marks cleared.

#include "pigfixture.h"

#include "svinje/registry/pigform.h"
#include "svinje/registry/piglists.h"

#include "common/registry/ancestorpositions.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/REZTEST.h"
#include "svinje_dict/tables/RIZL.h"
#include "svinje_dict/tables/SVINJEGOO.h"

#include "platform/ui/tests/support/besidecheck.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include "platform/ui/list/querybyexample.h"

#include <QtWidgets/QApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using F = SVINJE::Field;

class SvinjeRegister : public PigFixture
{
protected:
    QStringList tattoos(const ui::ListWindow &w) { return column(w, 1); }

    // Litters and matings of sow 101 under each owner, and her own owner.
    QString sowRows()
    {
        return rows(u"SELECT (SELECT COUNT(*) FROM {SPRAS} WHERE SH_VLAM = '0001' AND TETOVIRM = '101'), "
                    "(SELECT COUNT(*) FROM {PRIPUST} WHERE SH_V = '0001' AND TETOVIR_K = '101'), "
                    "(SELECT COUNT(*) FROM {SPRAS} WHERE SH_VLAM = '0002'), "
                    "(SELECT COUNT(*) FROM {PRIPUST} WHERE SH_V = '0002'), "
                    "(SELECT SH_VLASNIKA FROM {SVINJE} WHERE TETOVIR = '101')"_s)
            .value(0);
    }

    void changeOwner(const QString &tattoo, const QString &owner, bool expectSaved)
    {
        runPigForm(u"UpdateSVINJE"_s, RequestCode::Change, tattoo, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, F::SH_VLASNIKA, owner));
            EXPECT_EQ(form.pressOk(), expectSaved);
            if (!expectSaved)
                form.pressCancel();
        });
    }
};

TEST(PigRowColour, CulledBeforeExcludedBeforeBoar)
{
    const struct { qint32 culled; int excluded; const char *sex; QColor colour; } cases[] = {
        {80000, 1, "M", QColor(128, 128, 128)},   // a culled boar out of the extract stays grey
        {0, 1, "M", QColor(255, 0, 0)},           // a boar out of the extract is red
        {0, 0, "M", QColor(0, 128, 0)},
        {0, 0, "Ž", QColor()},
        {0, 2, "Ž", QColor()},                    // only 1 excludes
    };
    for (const auto &c : cases)
        EXPECT_EQ(pigRowRgb(pigRowColour(c.culled, c.excluded, QString::fromUtf8(c.sex))), c.colour) << c.sex;
}

TEST_P(SvinjeRegister, RowsAreColouredAndTheTabsLocateAnywhere)
{
    callWindow(u"BrowseSvinje"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        ASSERT_EQ(w.tabs()->count(), 4);
        EXPECT_EQ(w.tabs()->tabText(1), u"&2) Sifra"_s);
        EXPECT_EQ(tattoos(w).size(), 40);
        auto colourOf = [&](const QString &tattoo) {
            EXPECT_TRUE(moveTo(w, tattoo, 1)) << tattoo.toStdString();
            return w.list()->current() ? w.list()->current()->colours.text : QColor();
        };
        EXPECT_EQ(colourOf(u"140"_s), QColor(128, 128, 128));
        EXPECT_EQ(colourOf(u"139"_s), QColor(255, 0, 0));   // a boar out of the extract
        EXPECT_EQ(colourOf(u"103"_s), QColor(0, 128, 0));
        EXPECT_FALSE(colourOf(u"101"_s).isValid());
        ASSERT_TRUE(moveTo(w, u"101"_s, 1));
        EXPECT_EQ(w.list()->current()->texts.value(5), u"Petrović Marko"_s);

        // "12" anywhere in the tattoo: 112 and 120 to 129.
        ASSERT_TRUE(w.list()->locate(u"12"_s));
        QApplication::processEvents();
        QStringList expected{u"112"_s};
        for (int t = 120; t <= 129; ++t)
            expected << QString::number(t);
        EXPECT_EQ(tattoos(w), expected);

        // The identifier's tab, case aside: "rs702" is in RS7020 to RS7029.
        w.tabs()->setCurrentIndex(2);
        QApplication::processEvents();
        ASSERT_TRUE(w.list()->locate(u"rs702"_s));
        QApplication::processEvents();
        EXPECT_EQ(column(w, 0).size(), 10);
        EXPECT_EQ(column(w, 0).value(0), u"RS7020"_s);
    });
}

// Deleting asks first; a sow whose matings and litters are kept stays with
// them, told why, and a pig without any goes.
TEST_P(SvinjeRegister, ADeleteKeepsASowWithMatingsAndRemovesAPigWithout)
{
    const struct { const char *tattoo; ResponseCode response; const char *left; QStringList told; } cases[] = {
        {"101", ResponseCode::Cancelled, "101",
         {u"Confirm Delete: Are you sure you want to delete the highlighted record?"_s,
          u"Referential Integrity Delete Error: This record is referenced from the file PRIPUST. "
          "This record cannot be deleted while these references exist."_s}},
        {"102", ResponseCode::Completed, "", {u"Confirm Delete: Are you sure you want to delete the highlighted record?"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tattoo);
        answerMessages(1);
        const QString tattoo = QString::fromLatin1(c.tattoo);
        EXPECT_EQ(runPigForm(u"UpdateSVINJE"_s, RequestCode::Delete, tattoo, [](ui::FormWindow &) {}), c.response);
        EXPECT_EQ(pigValue(tattoo, u"TETOVIR"_s), QString::fromLatin1(c.left));
        EXPECT_EQ(shown(), c.told);
    }
    EXPECT_EQ(sowRows(), u"2|2|0|0|0001"_s);
}

TEST_P(SvinjeRegister, AnEmptyRegisterDisablesItsProceduresButNotInsert)
{
    exec(u"DELETE FROM {SPRAS}"_s);
    exec(u"DELETE FROM {PRIPUST}"_s);
    exec(u"DELETE FROM {SVINJE}"_s);
    callWindow(u"BrowseSvinje"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        for (const QString &b : {u"IspisSvinje"_s, u"PripustiGrla"_s, u"BrowsePrasenja"_s, u"BrowseOcene"_s,
                                 u"MatListSvinje"_s})
            EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
        EXPECT_TRUE(w.button(u"insert"_s)->isEnabled());
    });
}

TEST_P(SvinjeRegister, NewPigTakesItsOwnerAsBreederAndItsCodesAreLookedUp)
{
    ASSERT_TRUE(datatest::insertRow<RIZL>(*session, [](RIZL &r) { r.SH_RAZLOGAI = 7; r.RAZLOG = u"Bolest"_s; }));
    EXPECT_EQ(runPigForm(u"UpdateSVINJE"_s, RequestCode::Insert, QString(), [&](ui::FormWindow &form) {
                  EXPECT_EQ(form.record<SVINJE>().POL, u"Ž"_s);
                  EXPECT_EQ(form.record<SVINJE>().STATUS, u"Ž"_s);
                  // An unknown owner opens the owners' list; the picked one is taken.
                  actOn(u"BrowseVlasnici"_s, [&](ui::WindowController &c) {
                      ASSERT_TRUE(moveTo(asList(c), u"0002"_s, 0));
                      asList(c).selectCurrent();
                  }, [&] { EXPECT_TRUE(enter(form, F::SH_VLASNIKA, u"0009"_s)); });
                  EXPECT_EQ(form.record<SVINJE>().SH_VLASNIKA, u"0002"_s);
                  EXPECT_EQ(form.record<SVINJE>().SH_ODG, u"0002"_s);   // the breeder is the owner
                  EXPECT_TRUE(enter(form, F::TETOVIR, u"201"_s));
                  EXPECT_TRUE(enter(form, F::ID, u"RS9001"_s));
                  EXPECT_TRUE(enter(form, F::RASA, u"VELIKI JORKSIR"_s));

                  // The culling fields show only while the status is "I"; a reason 0 needs no lookup.
                  ui::FormField *reason = form.field(F::SH_RAZLOGAI);
                  EXPECT_FALSE(reason->isVisible());
                  EXPECT_TRUE(enter(form, F::STATUS, u"I"_s));
                  EXPECT_TRUE(reason->isVisible());
                  EXPECT_TRUE(enter(form, F::SH_RAZLOGAI, u"0"_s));
                  EXPECT_TRUE(enter(form, F::SH_RAZLOGAI, u"7"_s));
                  EXPECT_EQ(reason->shownBeside().value(0)->text().trimmed(), u"Bolest"_s);
                  EXPECT_TRUE(enter(form, F::STATUS, u"Ž"_s));
                  EXPECT_FALSE(reason->isVisible());
                  EXPECT_EQ(form.record<SVINJE>().SH_RAZLOGAI, 7);   // kept in the row
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(pigValue(u"201"_s, u"SH_VLASNIKA || '/' || SH_ODG || '/' || SH_RAZLOGAI"_s), u"0002/0002/7"_s);
}

// A boar entered among one owner's pigs starts with that owner, given by the
// list and never typed, and has him as his breeder, so the litters' boar
// picker, which lists a breeder's males, offers him at once.
TEST_P(SvinjeRegister, APigEnteredUnderItsOwnersListHasThatOwnerAsBreeder)
{
    windows->record<SVINJE>() = SVINJE();
    windows->record<SVINJE>().SH_VLASNIKA = u"0002"_s;
    EXPECT_EQ(callWindow(u"UpdateSVINJEV"_s, RequestCode::Insert, [&](ui::WindowController &w) {
                  ui::FormWindow &form = asForm(w);
                  EXPECT_EQ(form.record<SVINJE>().SH_VLASNIKA, u"0002"_s);
                  EXPECT_EQ(form.record<SVINJE>().SH_ODG, u"0002"_s);
                  EXPECT_TRUE(enter(form, F::TETOVIR, u"301"_s));
                  EXPECT_TRUE(enter(form, F::ID, u"RS9301"_s));
                  EXPECT_TRUE(enter(form, F::POL, u"M"_s));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(pigValue(u"301"_s, u"SH_VLASNIKA || '/' || SH_ODG || '/' || POL"_s), u"0002/0002/M"_s);
}

TEST_P(SvinjeRegister, SowsOwnerChangeMovesHerLittersAndMatingsOnDa)
{
    ASSERT_EQ(sowRows(), u"2|2|0|0|0001"_s);
    answerMessages(1);   // "Da"
    changeOwner(u"101"_s, u"0002"_s, true);
    EXPECT_TRUE(shown().contains(u"PROMENA VLASNIKA: Želite li da uradite promenu vlasnika za izabrano grlo?"_s));
    EXPECT_EQ(sowRows(), u"0|0|2|2|0002"_s);
}

// A new tattoo typed with the new owner goes into her litters and matings
// too, which would otherwise name no sow.
TEST_P(SvinjeRegister, SowsNewOwnerAndTattooOnDaAreBothCarriedIntoHerLittersAndMatings)
{
    answerMessages(1);   // "Da"
    runPigForm(u"UpdateSVINJE"_s, RequestCode::Change, u"101"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, F::SH_VLASNIKA, u"0002"_s));
        EXPECT_TRUE(enter(form, F::TETOVIR, u"901"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT SH_VLAM || '/' || TETOVIRM FROM {SPRAS} UNION ALL "
                   "SELECT SH_V || '/' || TETOVIR_K FROM {PRIPUST} UNION ALL "
                   "SELECT SH_VLASNIKA || '/' || TETOVIR FROM {SVINJE} WHERE ID = 'RS7001'"_s),
              QStringList(5, u"0002/901"_s));
}

// The litters and matings a boar sired name him by his breeder and tattoo:
// a new one typed in either form goes into them, which would otherwise name
// no boar.
TEST_P(SvinjeRegister, ABoarsNewTattooOrBreederGoesIntoTheLittersAndMatingsHeSired)
{
    const struct { const char *form; int field; const char *value, *sire; } cases[] = {
        {"UpdateSVINJE", F::TETOVIR, "903", "0003/903"},
        {"UpdateSVINJEV", F::SH_ODG, "0002", "0002/903"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        runPigForm(QString::fromLatin1(c.form), RequestCode::Change, c.field == F::TETOVIR ? u"103"_s : u"903"_s,
                   [&](ui::FormWindow &form) {
                       EXPECT_TRUE(enter(form, c.field, QString::fromLatin1(c.value)));
                       EXPECT_TRUE(form.pressOk());
                   });
        EXPECT_EQ(rows(u"SELECT DISTINCT SH_VLAO || '/' || TETOVIRO FROM {SPRAS} UNION "
                       "SELECT DISTINCT SH_O || '/' || TETOVIR_O FROM {PRIPUST}"_s),
                  QStringList{QString::fromLatin1(c.sire)});
        EXPECT_EQ(pigValue(QString::fromLatin1(c.sire).mid(5), u"SH_ODG || '/' || TETOVIR"_s), QString::fromLatin1(c.sire));
    }
}

TEST_P(SvinjeRegister, SowsOwnerChangeOnNeIsRefusedByHerLitters)
{
    answerMessages(2);   // "Ne"
    changeOwner(u"101"_s, u"0002"_s, false);
    EXPECT_EQ(sowRows(), u"2|2|0|0|0001"_s);
}

// A date refused with its message box and typed again is the pig's date:
// it stays when the breed is entered after it, and OK saves it.
TEST_P(SvinjeRegister, ADateTypedAgainAfterItsMessageIsKept)
{
    messages.reset();
    QStringList boxes;
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->buttons().value(0)->click();
        }
    });
    answer.start();
    const ui::ResponseCode response = runPigForm(u"UpdateSVINJE"_s, RequestCode::Insert, QString(), [&](ui::FormWindow &form) {
        QApplication::setActiveWindow(form.window());
        EXPECT_TRUE(enter(form, F::SH_VLASNIKA, u"0001"_s));
        EXPECT_TRUE(enter(form, F::TETOVIR, u"301"_s));
        EXPECT_TRUE(enter(form, F::ID, u"RS9301"_s));
        auto *date = static_cast<QLineEdit *>(form.field(F::DATUM)->widget());
        auto *breed = static_cast<QLineEdit *>(form.field(F::RASA)->widget());
        date->setFocus();
        QTest::keyClicks(date, u"31.02.2024"_s);
        QTest::keyClick(date, Qt::Key_Tab);
        QApplication::setActiveWindow(form.window());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), date);
        date->selectAll();
        QTest::keyClicks(date, u"20.02.2024"_s);
        QTest::keyClick(date, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(form.record<SVINJE>().DATUM, core::dayNumber(2024, 2, 20));
        breed->setFocus();
        QTest::keyClicks(breed, u"VELIKI JORKSIR"_s);
        QTest::keyClick(breed, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(date->text().trimmed().isEmpty());
        EXPECT_TRUE(form.pressOk()) << boxes.join(u'\n').toStdString();
    });
    answer.stop();
    answerMessages(1);
    EXPECT_EQ(response, ui::ResponseCode::Completed) << boxes.join(u'\n').toStdString();
    EXPECT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
    EXPECT_EQ(pigValue(u"301"_s, u"DATUM"_s), QString::number(core::dayNumber(2024, 2, 20)));
}

TEST_P(SvinjeRegister, RefusedSowLeavesHerLittersAndMatings)
{
    answerMessages(1);
    runPigForm(u"UpdateSVINJE"_s, RequestCode::Change, u"101"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, F::SH_VLASNIKA, u"0002"_s));
        // Another workstation changes the sow first: her write is refused.
        exec(u"UPDATE {SVINJE} SET KLASA = 'E' WHERE TETOVIR = '101'"_s);
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    EXPECT_EQ(sowRows(), u"2|2|0|0|0001"_s);
}

TEST_P(SvinjeRegister, BoarsOwnerChangeAsksNothing)
{
    changeOwner(u"106"_s, u"0001"_s, true);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(pigValue(u"106"_s, u"SH_VLASNIKA"_s), u"0001"_s);
}

TEST_P(SvinjeRegister, RegistryKeyIsPickedAndOriginNeedsAKey)
{
    ASSERT_TRUE(datatest::insertRow<SVINJEGOO>(*session, [](SVINJEGOO &g) {
        g.GRLO = 5501; g.OTAC = 5401; g.MAJKA = 5402; g.MATICNI_BROJ = u"1234-23-000017-ABCDEFGHIJ"_s;
    }));
    registry.add(u"GrlaGOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     ui::ListDeclaration d;
                     d.table<SVINJEGOO>();
                     d.column(SVINJEGOO::Field::GRLO);
                     d.order(u"&1) GRLO"_s, SVINJEGOO::Key::PO_GRLU);
                     return ui::ListWindow::run(call, d);
                 });
    runPigForm(u"UpdateSVINJE"_s, RequestCode::Change, u"102"_s, [&](ui::FormWindow &form) {
        auto &pig = *qobject_cast<PigForm *>(&form);
        pig.takeOrigin();
        EXPECT_EQ(shown().value(0), u": Da bi ste preuzeli podatke o poreklu iz GOO, grlu mora biti dodeljen ključ!"_s);
        actOn(u"GrlaGOO"_s, [](ui::WindowController &c) { asList(c).button(u"close"_s)->click(); },
              [&] { pig.pickRegistryKey(); });
        EXPECT_EQ(form.record<SVINJE>().KLJUC, 0);
        actOn(u"GrlaGOO"_s, [](ui::WindowController &c) { asList(c).selectCurrent(); }, [&] { pig.pickRegistryKey(); });
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(pigValue(u"102"_s, u"KLJUC || '/' || OKLJUC || '/' || MKLJUC || '/' || MB"_s),
              u"5501/5401/5402/1234-23-000017-ABCD"_s);   // the number cut to 19 characters
}

// The registry key's button and the class's clearing button stand right
// beside their fields, in both forms, however wide the window.
TEST_P(SvinjeRegister, TheKeysAndTheClasssButtonsStandBesideTheirFields)
{
    for (const QString &name : {u"UpdateSVINJE"_s, u"UpdateSVINJEV"_s}) {
        SCOPED_TRACE(name.toStdString());
        runPigForm(name, RequestCode::Insert, QString(), [&](ui::FormWindow &form) {
            uitest::expectStandsBeside(form.field(SVINJE::Field::KLJUC),
                                       form.widget()->findChild<QAbstractButton *>(u"pickKey"_s), form.window());
            uitest::expectStandsBeside(form.field(SVINJE::Field::KLASA),
                                       form.widget()->findChild<QAbstractButton *>(u"clear_KLASA"_s), form.window());
            form.pressCancel();
        });
    }
}

// The pedigree tab holds each ancestor's breeder and tattoo in one row, and
// over each column of ancestors the headings "odgajivač" and "tetovir" stand
// over the breeders' and the tattoos' entries.
TEST_P(SvinjeRegister, EachAncestorsBreederAndTattooStandUnderTheirHeadings)
{
    for (const QString &name : {u"UpdateSVINJE"_s, u"UpdateSVINJEV"_s}) {
        SCOPED_TRACE(name.toStdString());
        runPigForm(name, RequestCode::Insert, QString(), [&](ui::FormWindow &form) {
            auto *tabs = form.widget()->findChild<QTabWidget *>();
            ASSERT_TRUE(tabs);
            tabs->setCurrentIndex(1);
            const auto place = [&](QWidget *w) { return QRect(w->mapTo(form.window(), QPoint(0, 0)), w->size()); };
            const auto entryOf = [&](const char *field) {
                ui::FormField *f = form.field(SVINJE::def().fieldIndex(field));
                return f ? f->widget() : nullptr;
            };
            QList<QLabel *> breeders, tattoos;
            for (QLabel *l : tabs->widget(1)->findChildren<QLabel *>()) {
                if (l->text() == u"odgajivač")
                    breeders << l;
                else if (l->text() == u"tetovir")
                    tattoos << l;
            }
            ASSERT_EQ(breeders.size(), 2);
            ASSERT_EQ(tattoos.size(), 2);
            // The first ancestor of each column: the sire, and the twelfth, the dam's sire's dam.
            const struct { const char *breeder, *tattoo; } firsts[] = {{"ODG_OTAC", "OTAC"}, {"ODG_MOM", "MOM"}};
            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(c);
                QWidget *breeder = entryOf(firsts[c].breeder);
                QWidget *tattoo = entryOf(firsts[c].tattoo);
                ASSERT_TRUE(breeder && tattoo);
                // Laid out on the next turns of the event loop: a loaded machine only takes longer.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        return tattoo->isVisible() && qAbs(place(breeders[c]).left() - place(breeder).left()) <= 2
                               && qAbs(place(tattoos[c]).left() - place(tattoo).left()) <= 2;
                    },
                    120000));
                EXPECT_NEAR(place(tattoo).center().y(), place(breeder).center().y(), 2);
                EXPECT_NEAR(place(breeders[c]).left(), place(breeder).left(), 2);
                EXPECT_NEAR(place(tattoos[c]).left(), place(tattoo).left(), 2);
                EXPECT_LT(place(breeders[c]).bottom(), place(breeder).top());
            }
            for (const QString &p : common::ancestry::positions(1, 3)) {
                const QString t = p == u"O" ? u"OTAC"_s : p == u"M" ? u"MAJKA"_s : p;
                QWidget *breeder = entryOf((u"ODG_"_s + t).toLatin1().constData());
                QWidget *tattoo = entryOf(t.toLatin1().constData());
                ASSERT_TRUE(breeder && tattoo) << t.toStdString();
                EXPECT_NEAR(place(tattoo).center().y(), place(breeder).center().y(), 2) << t.toStdString();
            }
            form.pressCancel();
        });
    }
}

// The grades tab holds one row per show: each show's grades (and, among one
// owner's pigs, its running number and class) stand beside its year, left to
// right in their order, never in another column with another show's year.
TEST_P(SvinjeRegister, EachShowsGradesStandInTheRowOfItsYear)
{
    for (const QString &name : {u"UpdateSVINJE"_s, u"UpdateSVINJEV"_s}) {
        SCOPED_TRACE(name.toStdString());
        runPigForm(name, RequestCode::Insert, QString(), [&](ui::FormWindow &form) {
            auto *tabs = form.widget()->findChild<QTabWidget *>();
            ASSERT_TRUE(tabs);
            tabs->setCurrentIndex(3);
            QStringList row{u"GOD"_s, u"POR"_s, u"EXT"_s, u"PROIZ"_s};
            if (name == u"UpdateSVINJEV")
                row << u"RBSMOTRA"_s << u"KLASA"_s;
            for (int show = 1; show <= 6; ++show) {
                SCOPED_TRACE(show);
                QList<QWidget *> widgets;
                for (const QString &field : std::as_const(row)) {
                    ui::FormField *f = form.field(SVINJE::def().fieldIndex((field + QString::number(show)).toLatin1().constData()));
                    ASSERT_TRUE(f && f->widget()) << field.toStdString();
                    widgets << f->widget();
                }
                const auto place = [&](QWidget *w) { return QRect(w->mapTo(form.window(), QPoint(0, 0)), w->size()); };
                EXPECT_TRUE(QTest::qWaitFor([&] { return widgets.first()->isVisible() && place(widgets.first()).width() > 0; },
                                            120000));
                for (qsizetype i = 1; i < widgets.size(); ++i) {
                    const QRect before = place(widgets[i - 1]);
                    const QRect here = place(widgets[i]);
                    EXPECT_NEAR(here.center().y(), before.center().y(), before.height()) << row[i].toStdString();
                    EXPECT_GT(here.left(), before.right()) << row[i].toStdString();
                }
            }
            EXPECT_LE(form.window()->frameGeometry().width(), 1366);
            form.pressCancel();
        });
    }
}

// The three totals stand under the list without a switch; "PRENOS" stands
// hidden until Ctrl+P, and its pop-up menu entry is there before.
TEST_P(SvinjeRegister, OwnersListRecountsLittersCountsItsPigsAndShowsTransferOnCtrlP)
{
    // Stale counts: the sow shows none, a gilt of owner 0001 shows litters she has not.
    exec(u"UPDATE {SVINJE} SET BROJLEGALA = 5, DATUMPP = 12 WHERE TETOVIR = '104'"_s);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().IME = u"Petrović Marko"_s;
    callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<SvinjeVlasnika &>(asList(c));
        EXPECT_EQ(column(w, 0).size(), 13);   // pig 140 (culled) hidden by "SAMO AKTIVNA"
        EXPECT_EQ(w.totals(), (QList<qint64>{1, 12, 0}));
        // The totals stand under the list with their captions, no switch beside them.
        auto *switchBox = w.widget()->findChild<QCheckBox *>(u"total"_s);
        EXPECT_TRUE(!switchBox || !switchBox->isVisibleTo(w.widget()));
        QStringList captions;
        for (QLabel *l : w.widget()->findChildren<QLabel *>())
            if (l->isVisibleTo(w.widget()) && l->text().endsWith(u':'))
                captions << l->text();
        for (const char *caption : {"Krmača:", "Nazimica:", "Nerastova:"})
            EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_EQ(w.activeBox()->text(), u"SAMO AKTIVNA"_s);
        w.activeBox()->setChecked(false);
        QApplication::processEvents();
        EXPECT_EQ(column(w, 0).size(), 14);
        EXPECT_EQ(w.totals(), (QList<qint64>{1, 12, 0}));   // culled pigs never count
        EXPECT_FALSE(w.button(u"PrenosSvinja"_s)->isVisibleTo(w.widget()));
        // The pop-up menu offers the transfer while its button is hidden.
        QStringList menu;
        for (int i : w.menuActions())
            menu << w.declaration().actions[i].name;
        EXPECT_TRUE(menu.contains(u"PrenosSvinja"_s)) << menu.join(u',').toStdString();
        QTest::keyClick(w.widget(), Qt::Key_P, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(w.button(u"PrenosSvinja"_s)->isVisibleTo(w.widget()));
    });
    EXPECT_EQ(pigValue(u"101"_s, u"BROJLEGALA"_s), u"2"_s);
    EXPECT_EQ(pigValue(u"101"_s, u"DATUMPP"_s).toInt(), core::dayNumber(2024, 6, 10));
    EXPECT_EQ(pigValue(u"104"_s, u"BROJLEGALA"_s), u"0"_s);
    EXPECT_TRUE(pigValue(u"104"_s, u"DATUMPP"_s).isEmpty() || pigValue(u"104"_s, u"DATUMPP"_s) == u"0"_s);
}

// The litters that cannot be counted are told as the message, the driver's
// code, "# " and its text; the list opens with the stored counts.
TEST_P(SvinjeRegister, OwnersListTellsARecountThatFailedAndOpensAnyway)
{
    for (const char *sql : {"DROP TABLE {SPRAS}", "CREATE TABLE {SPRAS} (X INTEGER)"})
        exec(QString::fromLatin1(sql));
    exec(u"UPDATE {SVINJE} SET BROJLEGALA = 5 WHERE TETOVIR = '104'"_s);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 0).size(), 13);
    });
    ASSERT_EQ(shown().size(), 1);
    static const QRegularExpression told(u"^: Podaci o datumu poslednjeg prašenja/pripusta nisu azurirani! #-?\\d+# \\S"_s);
    EXPECT_TRUE(told.match(shown().first()).hasMatch()) << shown().first().toStdString();
    EXPECT_EQ(pigValue(u"104"_s, u"BROJLEGALA"_s), u"5"_s);
}

// The register's and the owner's lists compare a text in capitals whatever the
// case typed: a herd-book number or a sire typed in small letters finds the pig.
TEST_P(SvinjeRegister, TheQueriesCompareATextInCapitals)
{
    exec(u"UPDATE {SVINJE} SET OTAC = 'AB7', HB = 'HB-101' WHERE TETOVIR = '101'"_s);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (const QString &list : {u"BrowseSvinje"_s, u"SvinjeVlasnika"_s})
        callWindow(list, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            ui::QueryByExample *q = w.queryByExample();
            ASSERT_TRUE(q);
            for (const auto &[title, typed] : {std::pair{u"HB"_s, u"hb-101"_s}, std::pair{u"OTAC"_s, u"ab7"_s}}) {
                int field = -1;
                for (int i = 0; i < q->fields().size(); ++i)
                    if (q->fields()[i].title == title)
                        field = i;
                ASSERT_GE(field, 0) << title.toStdString();
                QString error;
                const QString text = q->textOf({{field, ui::QueryByExample::Operator::Equal, typed}}, &error);
                ASSERT_TRUE(error.isEmpty()) << error.toStdString();
                ASSERT_TRUE(w.setQuery(text)) << text.toStdString();
                QApplication::processEvents();
                EXPECT_EQ(w.list()->rowCount(), 1) << list.toStdString() << ' ' << title.toStdString();
            }
        });
}

// The owner's list asks the register's items but the identifier and the key,
// the herd-book numbers ten characters wide, the extract's exclusion last.
TEST_P(SvinjeRegister, OwnersListAsksItsOwnQueryItems)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        const ui::ListDeclaration &d = asList(c).declaration();
        EXPECT_EQ(d.queryFamily, u"SvinjeVlasnika"_s);
        QStringList items;
        for (const ui::QueryField &q : d.queryFields)
            items << q.title + u' ' + q.picture;
        EXPECT_EQ(items, (QStringList{u"SIFRA VLASNIKA @s4"_s, u"SIFRA ODGAJIVACA @s4"_s, u"NAZIV VLASNIKA @s25"_s,
                                      u"NAZIV ODGAJIVACA @s25"_s, u"KNJIGA @s5"_s, u"GODINA REGISTRA @n04"_s,
                                      u"RASA @s20"_s, u"POL @s1"_s, u"DATUM RODJENJA @D5"_s, u"STATUS @s1"_s,
                                      u"DATUM IZLUCENJA @d5"_s, u"RAZLOG IZL. @s19"_s, u"OTAC @s12"_s,
                                      u"MAJKA @s12"_s, u"SI @n3"_s, u"KLASA @s3"_s, u"BROJ LEGALA @n3"_s,
                                      u"DOPUNA IZVODA @n3"_s, u"TETOVIR @s9"_s, u"HB @s10"_s, u"RB @s10"_s,
                                      u"IZBACI SA IZVODA (1) @n3"_s}));
    });
}

TEST_P(SvinjeRegister, OwnerWithoutPigsAndTheSwitchesHandedToTheCommissionRecords)
{
    QList<bool> allBreeds;
    registry.add(u"NoviKomisijskiK"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     const CommissionSwitches *switches = call.handed.valueAs<CommissionSwitches>();
                     allBreeds << (switches && switches->allBreeds);
                     return ui::ResponseCode::Completed;
                 });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<SvinjeVlasnika &>(asList(c));
        EXPECT_FALSE(w.allBreeds()->isChecked());
        w.allBreeds()->setChecked(true);
        click(w, u"NoviKomisijskiK"_s);
        EXPECT_FALSE(w.allBreeds()->isChecked());   // cleared after the commission record
        click(w, u"NoviKomisijskiK"_s);
    });
    EXPECT_EQ(allBreeds, (QList<bool>{true, false}));
    // Called on the same session by anything but the list, the record gets no switches of a list
    // that handed them to another procedure before.
    int printed = 0;
    registry.add(u"KomisijskiKrmace1"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     const CommissionSwitches *switches = call.handed.valueAs<CommissionSwitches>();
                     printed += switches && switches->allBreeds && switches->writeGrades;
                     return ui::ResponseCode::Completed;
                 });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<SvinjeVlasnika &>(asList(c));
        w.allBreeds()->setChecked(true);
        w.writeGrades()->setChecked(true);
        click(w, u"KomisijskiKrmace1"_s);
        ui::ProcedureCall caller;
        caller.session = windows;
        EXPECT_EQ(registry.call(u"NoviKomisijskiK"_s, RequestCode::None, caller, w.widget()), ui::ResponseCode::Completed);
    });
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(allBreeds, (QList<bool>{true, false, false}));

    // An owner without pigs: nothing counted, the procedures disabled, Insert and the query enabled.
    ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) { v.SH_VLASNIKA = u"0009"_s; }));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0009"_s;
    callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<SvinjeVlasnika &>(asList(c));
        EXPECT_EQ(w.totals(), (QList<qint64>{0, 0, 0}));
        for (const QString &b : {u"IspisSvinje"_s, u"PripustiGrla"_s, u"NoviKomisijskiK"_s, u"BrowseOcene"_s})
            EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
        EXPECT_TRUE(w.button(u"insert"_s)->isEnabled());
        EXPECT_TRUE(w.button(u"query"_s)->isEnabled());
    });
}

TEST_P(SvinjeRegister, PigIsMadeFromASelectedYoungAnimal)
{
    // Young animal 7 of sow 101 (owner 0001) by boar 103, tested.
    ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [](ODABRANO &o) {
        o.SH_VLAM = u"0001"_s; o.TETOVIRM = u"101"_s; o.DATUM = core::dayNumber(2024, 3, 10); o.TETOVIR = 7;
        o.ID = u"RS8007"_s; o.POL = u"M"_s; o.SH_VLAO = u"0003"_s; o.TETOVIRO = u"103"_s;
        o.POCETAKD = core::dayNumber(2024, 3, 10) + 70; o.KRAJD = core::dayNumber(2024, 3, 10) + 160;
        o.MASAP = 25; o.MASAK = 101.5; o.BOC_SLANINA = 11; o.NAPOMENA = u"dobar"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"GMR"_s; }));
    exec(u"UPDATE {SPRAS} SET KNJIGA = 'GMR', REDBR = 44, GODINA = 2024 WHERE RECNO = '1'"_s);
    exec(u"UPDATE {SVINJE} SET OTAC = '501', ODG_OTAC = '0003', MAJKA = '502', HB = 'HB-101', "
         "OO = '601', MM = '602' WHERE TETOVIR = '101'"_s);
    exec(u"UPDATE {SVINJE} SET OTAC = '503', MAJKA = '504', HB = 'HB-103', MO = '605' WHERE TETOVIR = '103'"_s);
    auto makePig = [&](bool withResult) {
        return runPigForm(u"UpdateSVINJEV"_s, RequestCode::Insert, QString(), [&](ui::FormWindow &form) {
            form.record<SVINJE>().SH_VLASNIKA = u"0001"_s;
            form.refresh();
            EXPECT_TRUE(enter(form, F::ID, u"RS8007"_s));
            const SVINJE &p = form.record<SVINJE>();
            EXPECT_EQ(p.TETOVIR, u"7"_s);
            if (!withResult) {
                EXPECT_TRUE(p.OTAC.trimmed().isEmpty());
                form.pressCancel();
                return;
            }
            EXPECT_EQ(p.KNJIGA + u'/' + QString::number(p.REGBR) + u'/' + QString::number(p.GODREG), u"GMR/44/2024"_s);
            EXPECT_EQ(p.ODG_MAJKA + u'/' + p.MAJKA + u'/' + p.ODG_OTAC + u'/' + p.OTAC, u"0001/101/0003/103"_s);
            EXPECT_EQ(p.OO + u'/' + p.OM + u'/' + p.MO + u'/' + p.MM, u"503/504/501/502"_s);
            EXPECT_EQ(p.OMO + u'/' + p.MOO + u'/' + p.MMM, u"605/601/602"_s);
            EXPECT_EQ(p.HBOCA + u'/' + p.HBMAJKE, u"HB-103/HB-101"_s);
            EXPECT_EQ(p.UZRAST_P, 70);
            EXPECT_EQ(p.UZRAST_K, 160);
            EXPECT_DOUBLE_EQ(p.MASA_K, 101.5);
            EXPECT_DOUBLE_EQ(p.SI, 112.5);
            EXPECT_EQ(p.RASA, u"VELIKI JORKSIR"_s);
            // Nothing is stored before OK.
            EXPECT_TRUE(rows(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS8007'"_s) == QStringList{u"0"_s});
            EXPECT_TRUE(form.pressOk());
        });
    };
    makePig(false);
    EXPECT_TRUE(shown().contains(u": Nema rezultata testa!"_s)) << shown().join(u"|"_s).toStdString();
    ASSERT_TRUE(datatest::insertRow<REZTEST>(*session, [](REZTEST &r) {
        r.SH_VLAM = u"0001"_s; r.TETOVIRM = u"101"_s; r.TETOVIR = 7; r.DATUM = core::dayNumber(2024, 3, 10);
        r.DATUM_T = core::dayNumber(2024, 9, 1); r.RASA = u"VELIKI JORKSIR"_s; r.SI = 112.5;
    }));
    EXPECT_EQ(makePig(true), ResponseCode::Completed);
    EXPECT_EQ(pigValue(u"7"_s, u"ID || '/' || MAJKA || '/' || OO"_s), u"RS8007/101/503"_s);
    // A young animal of a litter that is not there is said.
    exec(u"DELETE FROM {SVINJE} WHERE ID = 'RS8007'"_s);
    exec(u"UPDATE {ODABRANO} SET DATUM = DATUM + 1"_s);
    answerMessages(1);
    makePig(false);
    EXPECT_TRUE(shown().contains(u": Nema podataka o presenju!"_s));
}

TEST_P(SvinjeRegister, EachFormTakesItsOwnFieldsOfTheSelectedAnimal)
{
    ASSERT_TRUE(datatest::insertRow<REZTEST>(*session, [](REZTEST &r) {
        r.SH_VLAM = u"0001"_s; r.TETOVIRM = u"101"_s; r.TETOVIR = 8; r.DATUM = core::dayNumber(2024, 3, 10);
        r.KRAJNJA_MASA = 99;
    }));
    exec(u"UPDATE {SPRAS} SET REDBR = 44, REGPRAS = 55 WHERE RECNO = '1'"_s);
    const struct { SelectedAnimalRules rules; int registerNumber; double endMass; int startAge; } cases[] = {
        {{}, 44, 101.5, -3},                                   // the pig form's: REDBR, the animal's mass, the ages as they are
        {{u"REGPRAS"_s, true, true}, 55, 99, 0},               // the selection's: REGPRAS, the result's mass, no age below 0
    };
    for (const auto &c : cases) {
        ODABRANO &young = windows->record<ODABRANO>();
        young = ODABRANO();
        young.SH_VLAM = u"0001"_s; young.TETOVIRM = u"101"_s; young.DATUM = core::dayNumber(2024, 3, 10);
        young.TETOVIR = 8; young.MASAK = 101.5; young.POCETAKD = young.DATUM - 3; young.KRAJD = young.DATUM + 100;
        windows->record<SVINJE>() = SVINJE();
        ASSERT_TRUE(pigFromSelectedAnimal(*windows, c.rules).filled);
        const SVINJE &pig = windows->record<SVINJE>();
        EXPECT_EQ(pig.REGBR, c.registerNumber);
        EXPECT_DOUBLE_EQ(pig.MASA_K, c.endMass);
        EXPECT_EQ(pig.UZRAST_P, c.startAge);
        EXPECT_EQ(pig.UZRAST_K, 100);
    }
}

// A selected animal whose parents, test result or litter cannot be read is
// told so, with the engine's words, never as a missing litter or result;
// the pig takes none of what was read.
TEST_P(SvinjeRegister, AnUnreadableSelectedAnimalIsToldAndFillsNothing)
{
    ASSERT_TRUE(datatest::insertRow<REZTEST>(*session, [](REZTEST &r) {
        r.SH_VLAM = u"0001"_s; r.TETOVIRM = u"101"_s; r.TETOVIR = 8; r.DATUM = core::dayNumber(2024, 3, 10);
        r.RASA = u"LANDRAS"_s;
    }));
    exec(u"UPDATE {SPRAS} SET KNJIGA = 'GMR' WHERE RECNO = '1'"_s);
    // Each table made unreadable in turn: the parents' rows, the result, the litter.
    for (const char *table : {"SVINJE", "REZTEST", "SPRAS"}) {
        SCOPED_TRACE(table);
        for (const QString &sql : {u"DROP TABLE {%1}"_s, u"CREATE TABLE {%1} (X INTEGER)"_s})
            exec(sql.arg(QString::fromLatin1(table)));
        ODABRANO &young = windows->record<ODABRANO>();
        young = ODABRANO();
        young.SH_VLAM = u"0001"_s; young.TETOVIRM = u"101"_s; young.DATUM = core::dayNumber(2024, 3, 10);
        young.TETOVIR = 8; young.SH_VLAO = u"0003"_s; young.TETOVIRO = u"103"_s;
        windows->record<SVINJE>() = SVINJE();
        const SelectedAnimalOutcome outcome = pigFromSelectedAnimal(*windows);
        EXPECT_FALSE(outcome.filled);
        EXPECT_TRUE(outcome.message.startsWith(u"Podaci o odabranom grlu nisu pročitani, grlo nije popunjeno iz "
                                               u"odabira. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
            << outcome.message.toStdString();
        const SVINJE &pig = windows->record<SVINJE>();
        EXPECT_EQ(pig.KNJIGA + u'/' + pig.RASA + u'/' + pig.OTAC, u"//"_s);
    }
}

// A write the engine refuses without words of the platform (a rule of the
// database) keeps the form open with what was typed and says so in Serbian,
// with the engine's words; the pig stays as it was.
TEST_P(SvinjeRegister, AWriteTheEngineRefusesIsToldInSerbianAndKeepsTheForm)
{
    refuseStatements(u"SVINJE"_s, u"UPDATE"_s);
    runPigForm(u"UpdateSVINJE"_s, RequestCode::Change, u"104"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, F::INTOZNAKA, u"X1"_s));
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(form.record<SVINJE>().INTOZNAKA, u"X1"_s);
        form.pressCancel();
    });
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u"Grlo nije snimljeno: Grlo nije snimljeno, ništa nije upisano; uneti "
                                           u"podaci su ostali u prozoru. Proverite vezu sa bazom i pritisnite OK "
                                           u"ponovo.\n"_s))
        << shown().join(u"|"_s).toStdString();
    EXPECT_EQ(pigValue(u"104"_s, u"COALESCE(INTOZNAKA, '')"_s), QString());
}

TEST_P(SvinjeRegister, SupplementMarksAreClearedButOnCulledPigs)
{
    exec(u"UPDATE {SVINJE} SET DOPUNAIZVODA = 1"_s);
    exec(u"UPDATE {SVINJE} SET STATUS = NULL WHERE TETOVIR = '102'"_s);
    answerMessages(2);
    callWindow(u"UkloniOznakuDopuneIzvoda"_s, RequestCode::None);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SVINJE} WHERE DOPUNAIZVODA = 1"_s), QStringList{u"40"_s});
    answerMessages(1);
    callWindow(u"UkloniOznakuDopuneIzvoda"_s, RequestCode::None);
    EXPECT_EQ(rows(u"SELECT TETOVIR FROM {SVINJE} WHERE DOPUNAIZVODA = 1"_s), QStringList{u"140"_s});
    EXPECT_EQ(shown(), QStringList{u"DOPUNA IZVODA: Ukloni kod svih grla oznaku za dopunu izvoda?"_s});

    // A clearing the database refuses is told, and leaves every mark as it was.
    exec(u"UPDATE {SVINJE} SET DOPUNAIZVODA = 1"_s);
    refuseStatements(u"SVINJE"_s, u"UPDATE"_s, QString(), u"forced"_s);
    answerMessages(1);
    callWindow(u"UkloniOznakuDopuneIzvoda"_s, RequestCode::None);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SVINJE} WHERE DOPUNAIZVODA = 1"_s), QStringList{u"40"_s});
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().at(1).startsWith(u": Oznake za dopunu izvoda nisu uklonjene, nijedno grlo nije promenjeno. "
                                         "Proverite vezu sa bazom i pokrenite uklanjanje ponovo.\n"_s))
        << shown().at(1).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRegister, HB_ENGINES);

} // namespace
