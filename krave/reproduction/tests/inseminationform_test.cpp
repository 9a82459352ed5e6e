// The insemination form on each engine: the kinship warnings in their order,
// the bull's central key and breed, a heifer's age, the rights of a user who
// is not the owner's assistant, one insemination a day, and the person's name
// taken from the inseminator.

#include "reproductiontestsupport.h"

#include "krave/reproduction/inseminations.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/OSEMIZV.h"
#include "krave_dict/tables/Osemen.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;
using O = Osemen::F;

const qint32 kBirth = core::dayNumber(2022, 1, 1);

class InseminationFormTest : public reproductiontest::ReproductionTest
{
protected:
    void prepare() override
    {
        ReproductionTest::prepare();
        state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
        bull(QStringLiteral("SIRE"), QStringLiteral("SIM"), 11);
        bull(QStringLiteral("DAMSIRE"), QStringLiteral("SIM"), 12);
        bull(QStringLiteral("OTHER"), QStringLiteral("SIM"), 13);
        bull(QStringLiteral("NOKEY"), QStringLiteral("SIM"), 0);
        herd.animal(QStringLiteral("DAM"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("DAMSIRE"); });
    }

    // A SIM heifer born on kBirth, her sire SIRE, her dam DAM; `more` changes her.
    void cow(const QString &id, const std::function<void(GRLA &)> &more = {})
    {
        herd.animal(id, QStringLiteral("0001"), [&](GRLA &g) {
            g.RASA = QStringLiteral("SIM");
            g.JUNICA = 1;
            g.DATUM = kBirth;
            g.OTAC = QStringLiteral("SIRE");
            g.IDM = QStringLiteral("DAM");
            if (more)
                more(g);
        });
        current(id);
    }

    static ui::FormField *fieldOf(UpdateOsemen &form, int field) { return form.field(field); }

    static bool enter(UpdateOsemen &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        EXPECT_TRUE(f);
        if (!f)
            return false;
        f->typeText(text);
        return f->accept();
    }

    static QString day(qint32 d) { return core::Picture::cached(QStringLiteral("@D5")).format(d); }

    // Inserts an insemination of the current animal with `bull` on `date`; true when saved.
    bool insert(const QString &bull, qint32 date, const std::function<void(UpdateOsemen &)> &more = {})
    {
        bool saved = false;
        const QString id = windows->record<GRLA>().IDG;
        windows->record<Osemen>() = Osemen();
        windows->record<Osemen>().IDG = id;
        run<UpdateOsemen>(QStringLiteral("UpdateOsemen"), RequestCode::Insert, [&](UpdateOsemen &form) {
            enter(form, O::BIK_OS, bull);
            enter(form, O::DATUM_O, day(date));
            if (more)
                more(form);
            saved = form.pressOk();
        });
        return saved;
    }

    QStringList warnings(const QString &prefix) const
    {
        QStringList out;
        for (const QString &t : messageTexts())
            if (t.startsWith(prefix))
                out << t;
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, InseminationFormTest, REPRODUCTION_ENGINES);

// Each kinship rule in its place: the animal's sire, the dam's sire read
// from the dam, the dam's sire kept on the animal ("(MO HB)" only when kept).
TEST_P(InseminationFormTest, KinshipWarningsComeInOrderAndNeverRefuse)
{
    const struct Case {
        const char *id, *bull, *moHb;
        QStringList expected;
    } cases[] = {
        {"K1", "SIRE", "", {QStringLiteral("Bik je isti kao kod majke !")}},
        {"K2", "DAMSIRE", "DAMSIRE",
         {QStringLiteral("Bik je isti kao kod babe !"), QStringLiteral("Bik je isti kao kod babe ! (MO HB)")}},
        {"K3", "DAMSIRE", "", {QStringLiteral("Bik je isti kao kod babe !")}},
        {"K4", "OTHER", "OTHER", {QStringLiteral("Bik je isti kao kod babe ! (MO HB)")}},
        {"K5", "OTHER", "", {}},
    };
    int day = 0;
    for (const Case &c : cases) {
        freshMessages();
        cow(QString::fromLatin1(c.id), [&](GRLA &g) { g.MO_HB = QString::fromLatin1(c.moHb); });
        EXPECT_TRUE(insert(QString::fromLatin1(c.bull), kBirth + 500 + day++)) << c.id;
        // Leaving the field tells them, and OK tells them again in the same order.
        QStringList told = warnings(QStringLiteral("Bik je isti"));
        EXPECT_EQ(told.size(), 2 * c.expected.size()) << c.id;
        told.removeDuplicates();
        EXPECT_EQ(told, c.expected) << c.id;
        for (const ui::MessageRequest &m : messages->messages()) {
            if (m.text.startsWith(QStringLiteral("Bik je isti"))) {
                EXPECT_TRUE(m.beep) << c.id;
            }
        }
    }
    EXPECT_EQ(countRows(QStringLiteral("Osemen")), 5);
}

// A bull without a central key cannot be saved; a blank bull code is looked
// up like any other (the picker, here closed without a choice, so refused).
TEST_P(InseminationFormTest, KeylessOrMissingBullIsRefused)
{
    cow(QStringLiteral("C1"));
    EXPECT_FALSE(insert(QStringLiteral("NOKEY"), kBirth + 500));
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!")));
    EXPECT_FALSE(insert(QString(), kBirth + 500));
    EXPECT_FALSE(insert(QStringLiteral("UNKNOWN"), kBirth + 500));
    EXPECT_EQ(countRows(QStringLiteral("Osemen")), 0);
    // Picked in the list, a keyed bull is taken.
    pickedBull = QStringLiteral("OTHER");
    EXPECT_TRUE(insert(QStringLiteral("UNKNOWN"), kBirth + 500));
    EXPECT_EQ(countRows(QStringLiteral("Osemen"), QStringLiteral("BIK_OS = 'OTHER'")), 1);
}

// The bull's breed counts by its family: RHF is HF, so an RHF bull on an RHF
// cow is told; "HF" followed by a blank is HF.
TEST_P(InseminationFormTest, BullBreedIsComparedByItsFamily)
{
    const struct Case {
        const char *cow, *cowBreed, *bullBreed;
        bool told;
    } cases[] = {
        {"B1", "RHF", "RHF", true},  {"B2", "HF", "RHF", false},       {"B3", "HF", "HF 100%", false},
        {"B4", "HF", "SIM", true},   {"B5", "SIM", "SIMENTALAC", false}, {"B6", "BS", "BRAUN", false},
        {"B7", "SIM", "sim", false}, {"B8", "HF", "HFX", true},
    };
    int n = 0;
    for (const Case &c : cases) {
        freshMessages();
        const QString hb = QStringLiteral("BULL%1").arg(++n);
        bull(hb, QString::fromLatin1(c.bullBreed), 100 + n);
        cow(QString::fromLatin1(c.cow), [&](GRLA &g) {
            g.RASA = QString::fromLatin1(c.cowBreed);
            g.JUNICA = 0;
        });
        EXPECT_TRUE(insert(hb, kBirth + 500)) << c.cow << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(messageTexts().contains(QStringLiteral("Bik nije iste rase!")), c.told) << c.cow;
    }
}

TEST_P(InseminationFormTest, HeiferAgeAtInsemination)
{
    const struct Case {
        const char *id, *breed;
        int heifer, age;
        const char *expected;
    } cases[] = {
        {"A1", "SIM", 1, 380, "Junica je mladja od 13 meseci !"},
        {"A2", "HF", 1, 380, ""},
        {"A3", "SIM", 1, 396, ""},
        {"A4", "HF", 1, 365, "Junica je mladja od 12 meseci !"},
        {"A5", "HF", 1, 730, ""},
        {"A6", "SIM", 1, 731, "Junica je starija od 24 meseca !"},
        {"A7", "SIM", 0, 200, ""},
        {"A8", "HF", 0, 1000, ""},
    };
    for (const Case &c : cases) {
        freshMessages();
        bull(QStringLiteral("HB") + QString::fromLatin1(c.id), QString::fromLatin1(c.breed), 50);
        cow(QString::fromLatin1(c.id), [&](GRLA &g) {
            g.RASA = QString::fromLatin1(c.breed);
            g.JUNICA = qint16(c.heifer);
        });
        EXPECT_TRUE(insert(QStringLiteral("HB") + QString::fromLatin1(c.id), kBirth + c.age)) << c.id;
        QStringList ages = warnings(QStringLiteral("Junica"));
        ages.removeDuplicates();   // OK accepts the date once more
        EXPECT_EQ(ages, *c.expected ? QStringList{QString::fromUtf8(c.expected)} : QStringList()) << c.id;
    }
}

// A user who is not the owner's assistant adds inseminations of the owner's
// animals but may not change, view or delete them.
TEST_P(InseminationFormTest, OtherAssistantMayInsertOnly)
{
    cow(QStringLiteral("R1"));
    herd.insemination(QStringLiteral("R1"), kBirth + 400, [](Osemen &o) { o.BIK_OS = QStringLiteral("OTHER"); });
    state->setLogin({QStringLiteral("5"), QStringLiteral("Drugi"), false, true, false});
    EXPECT_TRUE(insert(QStringLiteral("OTHER"), kBirth + 500));
    for (RequestCode request : {RequestCode::Change, RequestCode::View, RequestCode::Delete}) {
        freshMessages();
        Osemen &o = windows->record<Osemen>();
        o = Osemen();
        o.IDG = QStringLiteral("R1");
        o.DATUM_O = kBirth + 400;
        ASSERT_TRUE(windows->access<Osemen>().open());
        ASSERT_TRUE(windows->access<Osemen>().fetch(Osemen::Key::Po_IDG));
        EXPECT_EQ(call(QStringLiteral("UpdateOsemen"), request), ResponseCode::Cancelled);
        EXPECT_TRUE(messageTexts().contains(QStringLiteral("Nemate pravo pristupa podacima!"))) << int(request);
    }
    EXPECT_EQ(countRows(QStringLiteral("Osemen")), 2);
    // The owner's own assistant changes it.
    state->setLogin({QStringLiteral("7"), QStringLiteral("Asistent"), false, true, false});
    EXPECT_EQ(run<UpdateOsemen>(QStringLiteral("UpdateOsemen"), RequestCode::Change,
                                [](UpdateOsemen &form) {
                                    enter(form, O::NALAZ, QStringLiteral("+"));
                                    EXPECT_TRUE(form.pressOk());
                                }),
              ResponseCode::Completed);
    EXPECT_EQ(countRows(QStringLiteral("Osemen"), QStringLiteral("NALAZ = '+'")), 1);
}

TEST_P(InseminationFormTest, OneInseminationADay)
{
    cow(QStringLiteral("D1"));
    EXPECT_TRUE(insert(QStringLiteral("OTHER"), kBirth + 500));
    EXPECT_FALSE(insert(QStringLiteral("SIRE"), kBirth + 500));
    EXPECT_TRUE(insert(QStringLiteral("SIRE"), kBirth + 501));
    // Both belong to the animal the list holds.
    EXPECT_EQ(countRows(QStringLiteral("Osemen"), QStringLiteral("IDG = 'D1'")), 2);
    EXPECT_EQ(countRows(QStringLiteral("Osemen")), 2);
}

// An insemination is not saved without its date, typed or not: OK names the
// field. The date typed on while "Bik nije iste rase!" is up (it opens as BIK
// is left with Tab) does not go into the box: once Enter has closed the box it
// stands in DATUM O, and OK stores it.
TEST_P(InseminationFormTest, AnInseminationNeedsItsDateAndTheDateTypedOnAWarningIsKept)
{
    bull(QStringLiteral("HFBULL"), QStringLiteral("HF"), 21);
    cow(QStringLiteral("E1"), [](GRLA &g) { g.JUNICA = 0; });
    const QString required = QStringLiteral("Polje DATUM O mora da se popuni.");

    EXPECT_FALSE(insert(QStringLiteral("HFBULL"), 0));
    EXPECT_TRUE(messageTexts().contains(required)) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(countRows(QStringLiteral("Osemen")), 0);

    const QString typed = day(kBirth + 500).trimmed();
    qint64 now = 1000;
    ui::MessageBox::setKeyClock([&now] { return now; });
    QString warned;
    QString dateShown;
    bool saved = false;
    const QString id = windows->record<GRLA>().IDG;
    windows->record<Osemen>() = Osemen();
    windows->record<Osemen>().IDG = id;
    run<UpdateOsemen>(QStringLiteral("UpdateOsemen"), RequestCode::Insert, [&](UpdateOsemen &form) {
        QApplication::setActiveWindow(form.window());
        auto *bullEntry = static_cast<QLineEdit *>(form.field(O::BIK_OS)->widget());
        auto *dateEntry = static_cast<QLineEdit *>(form.field(O::DATUM_O)->widget());
        const QPointer<QTimer> poll = new QTimer;
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            warned = box->text();
            QWidget *at = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClicks(at, typed.left(3));
            now += ui::MessageBox::keyPauseMs;
            QTest::keyClicks(at, typed.mid(3));
            QTest::keyClick(at, Qt::Key_Return);
            if (box->isVisible())
                box->buttons().first()->click();   // never left hanging
        });
        messages.reset();   // the warning's own box
        poll->start();
        bullEntry->setFocus();
        QTest::keyClicks(bullEntry, QStringLiteral("HFBULL"));
        QTest::keyClick(bullEntry, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dateEntry->text().trimmed() == typed; }, 60000));
        dateShown = dateEntry->text().trimmed();
        delete poll.data();
        freshMessages();
        saved = form.pressOk();
    });
    ui::MessageBox::setKeyClock({});
    EXPECT_EQ(warned, QStringLiteral("Bik nije iste rase!"));
    EXPECT_EQ(dateShown, typed);
    EXPECT_TRUE(saved) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(countRows(QStringLiteral("Osemen"), QStringLiteral("IDG = 'E1' AND BIK_OS = 'HFBULL' AND DATUM_O = :d"),
                        {{QStringLiteral("d"), kBirth + 500}}),
              1);
}

// The inseminator's person fills a new insemination's blank name only.
TEST_P(InseminationFormTest, InseminatorFillsOnlyABlankPersonOnInsert)
{
    datatest::insertRow<OSEMIZV>(*session, [](OSEMIZV &r) {
        r.OSEMENITELJ = QStringLiteral("Centar");
        r.IMELICA = QStringLiteral("Petar Petrović");
    });
    cow(QStringLiteral("I1"));
    EXPECT_TRUE(insert(QStringLiteral("OTHER"), kBirth + 500,
                       [](UpdateOsemen &form) { enter(form, O::NAZIVIZVODJACA, QStringLiteral("centar")); }));
    EXPECT_TRUE(insert(QStringLiteral("OTHER"), kBirth + 501, [](UpdateOsemen &form) {
        enter(form, O::IMELICA, QStringLiteral("Marko"));
        enter(form, O::NAZIVIZVODJACA, QStringLiteral("Centar"));
    }));
    data::Statement st(*session, QStringLiteral("SELECT NAZIVIZVODJACA, IMELICA FROM {Osemen} ORDER BY DATUM_O"));
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.value(0).toString(), QStringLiteral("Centar"));
    EXPECT_EQ(st.value(1).toString(), QStringLiteral("Petar Petrović"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.value(1).toString(), QStringLiteral("Marko"));
}

} // namespace
