// Goveda's calvings on each engine: the calf's breed shares from its sire
// and dam, the insemination a calving takes, the calving-save service with
// Goveda's follow-ups (all or none), the row identifier, and the calving
// form and lists as a user drives them.

#include "windowdriver.h"

#include "goveda/calvings/calvings.h"
#include "goveda/calvings/govedacalvings.h"
#include "goveda/calvings/calvingprocedures.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Podmlad.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using common::CalvingWriteKind;
using ui::RequestCode;
using ui::ResponseCode;

const qint32 kDay = core::dayNumber(2025, 3, 10);

class GovedaCalvingsTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        own(&registerCalvingProcedures);
        for (const QString &table : {u"GRLA"_s, u"Promene"_s, u"BIKOVI"_s, u"Osemen"_s, u"Podmlad"_s, u"Knjige"_s})
            ASSERT_TRUE(session->access(*session->dictionary().table(table.toLatin1().constData())).open());
        animal(u"DAM"_s, [](GRLA &g) { g.OTAC = u"DAMSIRE"_s; });
        animal(u"COW"_s, [](GRLA &g) {
            g.RASA = u"SIMENTALAC"_s;
            g.RBR = 2;
            g.JUNICA = 1;
            g.OTAC = u"SIRE"_s;
            g.IDM = u"DAM"_s;
            g.SH_VLASNIKA = u"0001"_s;
            g.SH_MESTA = u"00001"_s;
            g.GR1 = u"SIM"_s;
            g.GPR1 = 50;
            g.GR2 = u"HF"_s;
            g.GPR2 = 50;
        });
        animal(u"CALF"_s);
        datatest::insertRow<Podmlad>(*session, [](Podmlad &p) {
            p.TETOVIR_GR = u"T1"_s;
            p.KNJIGA = u"A05"_s;
            p.GODREG = 2025;
            p.REGBR = 1;
        });
        datatest::insertRow<Knjige>(*session, [](Knjige &k) {
            k.KNJIGA = u"A05"_s;
            k.NAZIV1 = u"Simentalac"_s;
        });
        datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"SIMENTALAC"_s; });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Ana Anić"_s;
        });
        ASSERT_TRUE(windows->access<GRLA>().open());
        windows->record<GRLA>().IDG = u"COW"_s;
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    }
    void finish() override { setCalvingRowIdSource({}); }

    void animal(const QString &id, const std::function<void(GRLA &)> &fill = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            if (fill)
                fill(g);
        });
    }
    void bull(const QString &hb, const QList<common::BreedShare> &shares, qint32 key = 1, const QString &breed = u"SIM"_s)
    {
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = hb;
            b.KLJUC = key;
            b.RASA = breed;
            b.ID = u"ID"_s + hb;
            QString *codes[] = {&b.GR1, &b.GR2, &b.GR3, &b.GR4};
            double *parts[] = {&b.G1PR, &b.G2PR, &b.G3PR, &b.G4PR};
            for (int i = 0; i < shares.size() && i < 4; ++i) {
                *codes[i] = shares[i].breed;
                *parts[i] = shares[i].share;
            }
        });
    }
    void setDamShares(const QString &id, const QList<common::BreedShare> &shares)
    {
        data::Statement st(*session, u"UPDATE {GRLA} SET GR1 = :g1, GPR1 = :p1, GR2 = :g2, GPR2 = :p2, GR3 = :g3, "
                                     "GPR3 = :p3, GR4 = :g4, GPR4 = :p4 WHERE IDG = :id"_s);
        for (int i = 0; i < 4; ++i) {
            st.bind(u"g%1"_s.arg(i + 1), shares.value(i).breed);
            st.bind(u"p%1"_s.arg(i + 1), shares.value(i).share);
        }
        st.bind(u"id"_s, id);
        ASSERT_TRUE(st.exec());
    }
    void insemination(qint32 day, const QString &bullHb, const QString &finding = {})
    {
        datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = u"COW"_s;
            o.DATUM_O = day;
            o.DATUM_K = day + 40;
            o.BIK_OS = bullHb;
            o.NALAZ = finding;
        });
    }
    QString row(const QString &sql, int columns = 1)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        if (!st.next())
            return u"none"_s;
        QStringList out;
        for (int i = 0; i < columns; ++i)
            out << st.value(i).toString().trimmed();
        return out.join(u'|');
    }
    QString cow() { return row(u"SELECT RBR, DATUM_T, JUNICA FROM {GRLA} WHERE IDG = 'COW'"_s, 3); }
    QString calf() { return row(u"SELECT KNJIGA, GODREG, REGBR, REGISTAR2 FROM {GRLA} WHERE IDG = 'CALF'"_s, 4); }
    QString youngStock() { return row(u"SELECT IDG FROM {Podmlad} WHERE TETOVIR_GR = 'T1'"_s); }

    // A calving of COW in the Promene buffer: parity `parity`, calf CALF, tattoo T1, registered as A05 2025/37.
    void calving(const QString &recid, qint32 day, int parity)
    {
        Promene &p = session->record<Promene>();
        p = Promene();
        p.RECID = recid;
        p.IDG = u"COW"_s;
        p.DATUM_T = day;
        p.PARITET = qint16(parity);
        p.ID_TELETA = u"CALF"_s;
        p.TBRT = u"T1"_s;
        p.KNJIGA = u"A05"_s;
        p.GODREG = 2025;
        p.REGBR = 37;
    }
    common::CalvingSaveResult write(common::CalvingSave &service, CalvingWriteKind kind, qint32 storedDay = 0)
    {
        return saveCalving(*session, service, kind, storedDay, [this, kind] {
            data::TableAccess &a = session->access<Promene>();
            return kind == CalvingWriteKind::Insert ? a.insert() : kind == CalvingWriteKind::Change ? a.update() : a.remove();
        });
    }

    static QString d5(qint32 day) { return core::Picture::cached(u"@d5"_s).format(day); }
    // The cow COW born on `birth` (0: not known), in the register and the windows' buffer.
    void cowBornOn(qint32 birth)
    {
        data::Statement st(*session, u"UPDATE {GRLA} SET DATUM = :d WHERE IDG = 'COW'"_s);
        st.bind(u"d"_s, birth);
        ASSERT_TRUE(st.exec());
    }
    // The calving day typed into the form `procedure` (accepted at the field
    // or not, as `accepted` says) and OK pressed, a refused form cancelled:
    // whether it saved, and the date its field kept.
    template<class Form>
    std::pair<bool, QString> typeCalvingDay(const QString &procedure, RequestCode request, qint32 day, bool accepted)
    {
        bool saved = !accepted;
        QString typed;
        run<Form>(procedure, request, [&](Form &form) {
            EXPECT_EQ(enter(form, Promene::F::DATUM_T, d5(day)), accepted) << day;
            saved = form.pressOk();
            typed = form.field(Promene::F::DATUM_T)->displayText();
            if (!saved)
                form.pressCancel();
        });
        return {saved, typed};
    }
    static QString notAfterTheCowsBirth(qint32 day, qint32 birth)
    {
        return u"DATUM: telenje %1 nije posle rođenja krave (%2). Upišite datum telenja posle datuma "
               "rođenja krave ili ispravite datum rođenja u evidenciji grla."_s.arg(d5(day), d5(birth));
    }
    void storedCalving(const QString &recid, qint32 day, const std::function<void(Promene &)> &fill = {})
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = recid;
            p.IDG = u"COW"_s;
            p.DATUM_T = day;
            p.PARITET = 1;
            if (fill)
                fill(p);
        });
    }
    // The stored calving `recid` into the windows' Promene buffer.
    void current(const QString &recid)
    {
        ASSERT_TRUE(windows->access<Promene>().open());
        windows->record<Promene>().RECID = recid;
        ASSERT_TRUE(windows->access<Promene>().fetch(Promene::Key::Po_RecID));
    }

    bool shown(const QString &text) const
    {
        for (const ui::MessageRequest &m : messages->messages())
            if (m.text.startsWith(text))
                return true;
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaCalvingsTest, HB_ENGINES);

QString sharesText(const QList<common::BreedShare> &shares)
{
    QStringList out;
    for (const common::BreedShare &s : shares)
        if (!s.breed.isEmpty() || s.share != 0)
            out << u"%1 %2"_s.arg(s.breed).arg(s.share);
    return out.join(u", "_s);
}

TEST_P(GovedaCalvingsTest, BreedSharesOfTheCalfFromItsSireAndDam)
{
    struct Case
    {
        const char *what;
        QList<common::BreedShare> sire;   // empty: no bull of that number
        QList<common::BreedShare> dam;
        QString expected;
    };
    const Case cases[] = {
        {"SIM100 x (SIM50, HF50)", {{u"SIM"_s, 100}}, {{u"SIM"_s, 50}, {u"HF"_s, 50}}, u"SIM 75, HF 25"_s},
        {"HF100 x SIM100", {{u"HF"_s, 100}}, {{u"SIM"_s, 100}}, u"HF 50, SIM 50"_s},
        {"letter case and long codes merge", {{u"sim"_s, 60}, {u"SIMENTAL"_s, 40}}, {{u"SIM"_s, 100}}, u"SIM 100"_s},
        {"a dam without codes gives the current breed", {{u"HF"_s, 100}}, {}, u"SIM 100"_s},
        {"a sire without codes gives nothing", {{QString(), 0}}, {{u"SIM"_s, 100}}, u"SIM 50"_s},
        {"five breeds kept as four",
         {{u"AAA"_s, 40}, {u"BBB"_s, 30}, {u"CCC"_s, 20}, {u"DDD"_s, 10}},
         {{u"EEE"_s, 100}},
         u"EEE 50, AAA 20, BBB 15, CCC 10"_s},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString hb = u"B%1"_s.arg(++n);
        bull(hb, c.sire);
        setDamShares(u"DAM"_s, c.dam);
        EXPECT_EQ(sharesText(izracunajGeneTeleta(*session, hb, u"DAM"_s, u"SIMENTALAC"_s)), c.expected);
    }
    // No bull, or no dam: nothing at all.
    EXPECT_EQ(sharesText(izracunajGeneTeleta(*session, u"NOBULL"_s, u"DAM"_s, u"SIM"_s)), QString());
    EXPECT_EQ(sharesText(izracunajGeneTeleta(*session, u"B1"_s, u"NODAM"_s, u"SIM"_s)), QString());
    EXPECT_EQ(izracunajGeneTeleta(*session, u"NOBULL"_s, u"DAM"_s, u"SIM"_s).size(), 4);

    // The caller's buffers stay as they were.
    session->record<GRLA>().IDG = u"MINE"_s;
    session->record<Majke>().IDG = u"MYDAM"_s;
    session->record<BIKOVI>().HB = u"MYBULL"_s;
    (void)izracunajGeneTeleta(*session, u"B1"_s, u"DAM"_s, u"SIM"_s);
    EXPECT_EQ(session->record<GRLA>().IDG, u"MINE"_s);
    EXPECT_EQ(session->record<Majke>().IDG, u"MYDAM"_s);
    EXPECT_EQ(session->record<BIKOVI>().HB, u"MYBULL"_s);
}

TEST_P(GovedaCalvingsTest, TheCalvingTakesTheLatestInseminationOfItsWindow)
{
    struct Case
    {
        const char *what;
        QList<std::pair<int, QString>> before;   // days before the calving, finding
        int taken;                               // days before of the one taken, 0: none
    };
    const Case cases[] = {
        {"225 days in", {{225, {}}}, 225},
        {"315 days in", {{315, {}}}, 315},
        {"224 days out", {{224, {}}}, 0},
        {"316 days out", {{316, {}}}, 0},
        {"a finding beginning with - is skipped", {{280, u"-"_s}, {300, {}}}, 300},
        {"NEG counts here", {{280, u"NEG"_s}}, 280},
        {"the later of two", {{300, {}}, {250, {}}}, 250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Osemen}"_s).exec());
        for (const auto &[days, finding] : c.before)
            insemination(kDay - days, u"BULL%1"_s.arg(days), finding);
        const auto found = calvingInsemination(*session, u"COW"_s, kDay);
        if (c.taken == 0) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->day, kDay - c.taken);
        EXPECT_EQ(found->bull.trimmed(), u"BULL%1"_s.arg(c.taken));
        EXPECT_EQ(found->checkDay, kDay - c.taken + 40);
    }
}

TEST_P(GovedaCalvingsTest, ASaveMovesTheCowOnlyUpAndBringsTheCalfAndTheYoungStock)
{
    common::CalvingSave service = calvingService(*session);
    calving(u"R1"_s, kDay, 3);
    ASSERT_TRUE(write(service, CalvingWriteKind::Insert).saved());
    EXPECT_EQ(cow(), u"3|%1|0"_s.arg(kDay));
    EXPECT_EQ(calf(), u"A05|2025|37|"_s);
    EXPECT_EQ(youngStock(), u"CALF"_s);

    // Parity 1 again leaves her, and so does deleting the latest calving.
    calving(u"R2"_s, kDay + 400, 1);
    ASSERT_TRUE(write(service, CalvingWriteKind::Insert).saved());
    EXPECT_EQ(cow(), u"3|%1|0"_s.arg(kDay));
    calving(u"R1"_s, kDay, 3);
    ASSERT_TRUE(session->access<Promene>().fetch(Promene::Key::Po_RecID));
    ASSERT_TRUE(write(service, CalvingWriteKind::Delete, kDay).saved());
    EXPECT_EQ(cow(), u"3|%1|0"_s.arg(kDay));
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene}"_s), u"1"_s);
}

// Tattoos come again year after year: of the young-stock rows of the calf's
// tattoo only the first in the tattoo's order takes the calf's ID, and the
// others keep their own.
TEST_P(GovedaCalvingsTest, OnlyTheFirstYoungStockRowOfTheTattooTakesTheCalfsId)
{
    datatest::insertRow<Podmlad>(*session, [](Podmlad &p) {
        p.TETOVIR_GR = u"T1"_s;
        p.IDG = u"LATER"_s;
        p.KNJIGA = u"A05"_s;
        p.GODREG = 2026;
        p.REGBR = 1;
    });
    common::CalvingSave service = calvingService(*session);
    calving(u"R1"_s, kDay, 3);
    ASSERT_TRUE(write(service, CalvingWriteKind::Insert).saved());
    EXPECT_EQ(row(u"SELECT IDG FROM {Podmlad} WHERE TETOVIR_GR = 'T1' AND GODREG = 2025"_s), u"CALF"_s);
    EXPECT_EQ(row(u"SELECT IDG FROM {Podmlad} WHERE TETOVIR_GR = 'T1' AND GODREG = 2026"_s), u"LATER"_s);
}

TEST_P(GovedaCalvingsTest, AFailedWriteOfTheCowLeavesEveryRowAsBefore)
{
    common::CalvingSave service = calvingService(*session);
    service.setFailingStep(2);   // the cow's parity
    calving(u"R1"_s, kDay, 3);
    const common::CalvingSaveResult r = write(service, CalvingWriteKind::Insert);
    EXPECT_FALSE(r.saved());
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene}"_s), u"0"_s);
    EXPECT_EQ(cow(), u"2|0|1"_s);
    EXPECT_EQ(calf(), u"|0|0|"_s);
    EXPECT_EQ(youngStock(), QString());
}

TEST_P(GovedaCalvingsTest, TheRegisterLockRefusesItsDayAndAllowsTheNext)
{
    common::CalvingSave service = calvingService(*session);
    struct Case
    {
        qint32 lock;
        qint32 day;
        bool saved;
    };
    const Case cases[] = {{kDay, kDay, false}, {kDay - 1, kDay, true}, {0, kDay, true}};
    int n = 0;
    for (const Case &c : cases) {
        state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), c.lock);
        calving(u"L%1"_s.arg(++n), c.day, 1);
        const common::CalvingSaveResult r = write(service, CalvingWriteKind::Insert);
        EXPECT_EQ(r.saved(), c.saved) << c.lock;
        if (!c.saved) {
            EXPECT_TRUE(r.message.startsWith(u"Registar telenja je zaključan do "_s));
        }
    }
}

TEST_P(GovedaCalvingsTest, RowIdentifierFromTheDayTheClockAndTheDraw)
{
    setCalvingRowIdSource({[] { return 1234567; }, [] { return 7; }});
    common::CalvingSave service = calvingService(*session);
    EXPECT_EQ(service.newRowId(45678), u"456781234567007"_s);
    EXPECT_EQ(service.newRowId(45678).size(), 15);
}

TEST(GovedaCalvingRules, TheBookOfACalvingAndTheYearWithoutNumber)
{
    struct Case
    {
        int year;
        int number;
        const char *printed;
        const char *expected;
    };
    // Chosen book "A05", stored "B01".
    const Case cases[] = {{2024, 37, "", "A05"}, {0, 0, "", ""}, {0, 0, "X 1", "A05"}, {0, 5, "", "B01"}, {2024, 0, "", "B01"}};
    for (const Case &c : cases)
        EXPECT_EQ(common::calvingBook(u"A05"_s, u"B01"_s, c.year, c.number, QString::fromLatin1(c.printed)),
                  QString::fromLatin1(c.expected))
            << c.year << " " << c.number << " " << c.printed;
    EXPECT_TRUE(common::yearWithoutNumber(2024, 0));
    EXPECT_FALSE(common::yearWithoutNumber(0, 37));
    EXPECT_FALSE(common::yearWithoutNumber(0, 0));
}

} // namespace

namespace {

// Only the bull and the book have a picker's button; the breed and the owner
// open theirs when a typed code is not found. The bull's name and identifier
// stand beside the bull, the book's name beside the book.
TEST_P(GovedaCalvingsTest, TheCalvingFormsButtonsAndValuesBesideItsFields)
{
    using F = Promene::F;
    windows->record<Promene>() = Promene();
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        const struct
        {
            int field;
            bool button;
            int shown;
        } cases[] = {{F::BIK_OS, true, 2}, {F::RASA, false, 0}, {F::PREKNJIGA, true, 1}, {F::SH_VLASNIKA, false, 0}};
        for (const auto &c : cases) {
            ui::FormField *f = form.field(c.field);
            ASSERT_TRUE(f) << c.field;
            EXPECT_TRUE(f->hasLookup()) << c.field;
            EXPECT_EQ(f->lookupButton() && !f->lookupButton()->isHidden(), c.button) << c.field;
            EXPECT_EQ(f->shownBeside().size(), c.shown) << c.field;
        }
        form.pressCancel();
    });
}

// A new calving typed as a user does: the insemination comes from the window,
// the bull warns (the dam's sire, no central key) without stopping the save,
// the calf takes its breed shares, the book follows the register number, and
// the row, the cow, the calf and the young stock are written together.
TEST_P(GovedaCalvingsTest, TheCalvingFormSavesANewCalvingWithItsFollowUps)
{
    bull(u"DAMSIRE"_s, {{u"SIM"_s, 100}}, 0);
    insemination(kDay - 280, u"DAMSIRE"_s);
    setCalvingRowIdSource({[] { return 1234567; }, [] { return 9; }});
    bool saved = false;
    windows->record<Promene>() = Promene();
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        EXPECT_EQ(form.record<Promene>().PARITET, 3);
        // The form fits a 1366x768 screen.
        ASSERT_TRUE(form.window());
        EXPECT_LE(form.window()->frameGeometry().height(), 768);
        EXPECT_LE(form.window()->frameGeometry().width(), 1366);
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            form.window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + u"/updatetelenja.png"_s);
        EXPECT_TRUE(enter(form, Promene::F::DATUM_T, d5(kDay)));
        EXPECT_TRUE(enter(form, Promene::F::PREKNJIGA, u"A05"_s));
        EXPECT_TRUE(enter(form, Promene::F::GODREG, u"2025"_s));
        EXPECT_TRUE(enter(form, Promene::F::REGBR, u"37"_s));
        EXPECT_TRUE(enter(form, Promene::F::ID_TELETA, u"CALF"_s));
        EXPECT_TRUE(enter(form, Promene::F::TBRT, u"T1"_s));
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved);
    EXPECT_TRUE(shown(u"Bik je isti kao kod babe !"_s));
    EXPECT_TRUE(shown(u"Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"_s));
    EXPECT_FALSE(shown(u"Bik je isti kao kod majke !"_s));
    EXPECT_EQ(row(u"SELECT DAT_OS, DATUM_O, BIK_OS, ID_BIKA, KNJIGA, GR1, GPR1, GR2, GPR2, SH_VLASNIKA, SH_MESTA, NALOG "
                  "FROM {Promene} WHERE IDG = 'COW'"_s, 12),
              u"%1|%1|DAMSIRE|IDDAMSIRE|A05|SIM|75|HF|25|0001|00001|TELE"_s.arg(kDay - 280));
    const QString today = u"%1"_s.arg(ui::AppState::instance().today() % 100000, 5, 10, QLatin1Char('0'));
    EXPECT_EQ(row(u"SELECT RECID FROM {Promene} WHERE IDG = 'COW'"_s), today + u"1234567009"_s);
    EXPECT_EQ(cow(), u"3|%1|0"_s.arg(kDay));
    // The bull of the dam's sire is told only: the kinship mark is the kinship check's.
    EXPECT_EQ(row(u"SELECT TELE FROM {GRLA} WHERE IDG = 'COW'"_s), u"0"_s);
    EXPECT_EQ(calf(), u"A05|2025|37|"_s);
    EXPECT_EQ(youngStock(), u"CALF"_s);
}

// The second register reference stands beside the register number, in its row.
TEST_P(GovedaCalvingsTest, TheSecondRegisterReferenceStandsBesideTheNumber)
{
    windows->record<Promene>() = Promene();
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        QWidget *number = form.field(Promene::F::REGBR)->widget();
        QWidget *second = form.field(Promene::F::REGISTAR2)->widget();
        ASSERT_TRUE(number && second);
        const QRect n(number->mapTo(form.window(), QPoint(0, 0)), number->size());
        const QRect s(second->mapTo(form.window(), QPoint(0, 0)), second->size());
        EXPECT_EQ(s.center().y(), n.center().y());
        EXPECT_GT(s.left(), n.right());
    });
}

TEST_P(GovedaCalvingsTest, TheCalvingFormRefusesAYearWithoutNumberAndWarnsOfADuplicateCalf)
{
    storedCalving(u"OLD"_s, kDay - 400, [](Promene &p) { p.ID_TELETA = u"CALF"_s; });
    windows->record<Promene>() = Promene();
    bool saved = true;
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        EXPECT_TRUE(enter(form, Promene::F::DATUM_T, d5(kDay)));
        EXPECT_TRUE(enter(form, Promene::F::GODREG, u"2024"_s));
        EXPECT_TRUE(enter(form, Promene::F::ID_TELETA, u"CALF"_s));
        saved = form.pressOk();
        EXPECT_FALSE(saved);
        EXPECT_TRUE(shown(u"Niste uneli broj registra, a uneli ste godinu !"_s));
        EXPECT_FALSE(shown(u"Duplikat ID broja teleta!"_s));
        // A number with it, and the duplicate calf only warns.
        EXPECT_TRUE(enter(form, Promene::F::REGBR, u"5"_s));
        saved = form.pressOk();
    });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(shown(u"Duplikat ID broja teleta!"_s));
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene} WHERE ID_TELETA = 'CALF'"_s), u"2"_s);
}

// A calving not after the cow's own birth is refused at the date and at OK,
// naming both dates and what to do, with the typed date left in its field; a
// cow whose birth is not known compares nothing.
TEST_P(GovedaCalvingsTest, TheCalvingFormRefusesACalvingNotAfterTheCowsBirth)
{
    struct Case
    {
        qint32 birth;
        qint32 day;
        bool saved;
    };
    const qint32 birth = kDay - 800;
    const Case cases[] = {{birth, birth - 30, false}, {birth, birth, false}, {birth, birth + 700, true},
                          {0, birth - 30, true}};
    for (const Case &c : cases) {
        cowBornOn(c.birth);
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Promene}"_s).exec());
        windows->record<Promene>() = Promene();
        const auto [saved, typed] = typeCalvingDay<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, c.day, c.saved);
        EXPECT_EQ(saved, c.saved) << c.day;
        EXPECT_EQ(shown(notAfterTheCowsBirth(c.day, c.birth)), !c.saved) << c.day;
        EXPECT_EQ(typed, d5(c.day));
        EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene}"_s), c.saved ? u"1"_s : u"0"_s) << c.day;
    }
}

// The dam's calvings form, whose animal's buffer holds the calf, refuses a
// calving not after the dam's own birth, at the date and at OK, naming both
// dates; the typed date stays and the stored calving keeps its day.
TEST_P(GovedaCalvingsTest, ThePickerRefusesACalvingNotAfterTheDamsBirth)
{
    struct Case
    {
        qint32 birth;
        qint32 day;
        bool saved;
    };
    const qint32 birth = kDay - 800;
    const Case cases[] = {{birth, birth - 30, false}, {birth, birth, false}, {0, birth - 30, true},
                          {birth, kDay + 10, true}};
    storedCalving(u"R1"_s, kDay);
    for (const Case &c : cases) {
        cowBornOn(c.birth);
        ASSERT_TRUE(data::Statement(*session, u"UPDATE {Promene} SET DATUM_T = %1 WHERE RECID = 'R1'"_s.arg(kDay)).exec());
        windows->record<Majke>().IDG = u"COW"_s;
        windows->record<GRLA>() = GRLA();
        windows->record<GRLA>().IDG = u"CALF"_s;
        current(u"R1"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        const auto [saved, typed] = typeCalvingDay<IzborTelenja>(u"IzborTelenja"_s, RequestCode::Change, c.day, c.saved);
        EXPECT_EQ(saved, c.saved) << c.day;
        EXPECT_EQ(shown(notAfterTheCowsBirth(c.day, c.birth)), !c.saved) << c.day;
        EXPECT_EQ(typed, d5(c.day));
        EXPECT_EQ(row(u"SELECT DATUM_T FROM {Promene} WHERE RECID = 'R1'"_s), QString::number(c.saved ? c.day : kDay))
            << c.day;
    }
}

// A table the form cannot read is told, in Serbian and with the engine's
// words, and is never taken for a missing row: leaving the date with the
// inseminations away fills nothing; leaving the bull with the animals away
// tells the dam's sire unchecked; OK with the animals away (the calf's
// shares) stores nothing.
TEST_P(GovedaCalvingsTest, TheCalvingFormTellsWhatItCannotRead)
{
    bull(u"B1"_s, {{u"SIM"_s, 100}});
    insemination(kDay - 280, u"B1"_s);
    struct Case
    {
        const char *what;
        const data::TableDef &away;
        int field;              // entered with the table away, then OK with it back; -1: OK with it away
        QString bullId;         // typed beside the bull B1
        QString told;
        bool typedBull;         // whether the bull B1 is typed before
    };
    const Case cases[] = {
        {"inseminations on the date", Osemen::def(), Promene::F::DATUM_T, QString(),
         u"Osemenjavanja krave nisu pročitana, pa datum osemenjavanja nije popunjen. Unesite ga sami ili "
         u"pokušajte ponovo.\n"_s, false},
        {"the dam's sire on the bull", GRLA::def(), Promene::F::BIK_OS, QString(),
         u"Otac babe nije pročitan, pa nije provereno da li je bik isti kao kod babe. Proverite to kasnije u "
         u"kartonu babe.\n"_s, false},
        {"the calf's shares on OK", GRLA::def(), -1, u"IDB1"_s,
         u"Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. Telenje nije sačuvano; pokušajte "
         u"ponovo.\n"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Promene}"_s).exec());
        windows->record<Promene>() = Promene();
        bool saved = true;
        QString told, all;
        run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
            if (c.field != Promene::F::DATUM_T)
                EXPECT_TRUE(enter(form, Promene::F::DATUM_T, d5(kDay)));
            if (c.typedBull) {
                EXPECT_TRUE(enter(form, Promene::F::DAT_OS, d5(kDay - 280)));
                EXPECT_TRUE(enter(form, Promene::F::BIK_OS, u"B1"_s));
                EXPECT_TRUE(enter(form, Promene::F::ID_BIKA, c.bullId));
            }
            messages.reset();
            messages = std::make_unique<ui::MessageRecorder>(1);
            {
                datatest::TableAway away(*windows, c.away);
                if (c.field == Promene::F::DATUM_T)
                    (void)enter(form, c.field, d5(kDay));
                else if (c.field == Promene::F::BIK_OS)
                    (void)enter(form, c.field, u"B1"_s);
                else
                    saved = form.pressOk();
                for (const ui::MessageRequest &m : messages->messages()) {
                    all += m.text + u" | "_s;
                    if (m.text.startsWith(c.told))
                        told = m.text;
                }
            }
            if (c.field == Promene::F::DATUM_T) {
                EXPECT_EQ(form.record<Promene>().DAT_OS, 0);
                EXPECT_TRUE(form.record<Promene>().BIK_OS.trimmed().isEmpty());
            }
            if (c.field >= 0)
                saved = false;
            form.pressCancel();
        });
        EXPECT_FALSE(saved);
        ASSERT_FALSE(told.isEmpty()) << all.toStdString();
        EXPECT_TRUE(told.contains(u"_AWAY"_s) || told.size() > c.told.size() + 2) << told.toStdString();
        EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene}"_s), u"0"_s);
    }
}

// The bull's ID and the calf's shares taken on OK from tables that cannot be
// read: told, nothing taken, and the calving is not to be saved.
TEST_P(GovedaCalvingsTest, TheBullsIdAndTheSharesAreNotTakenFromAnUnreadTable)
{
    bull(u"B1"_s, {{u"SIM"_s, 100}});
    struct Case
    {
        const char *what;
        const data::TableDef &away;
        bool (*take)(data::Session &, QWidget *);
        QString told;
    };
    const Case cases[] = {
        {"the bull's ID", BIKOVI::def(), &takeBullsId,
         u"Bik nije pročitan, pa ID bika nije popunjen. Telenje nije sačuvano; pokušajte ponovo ili unesite ID "
         u"bika sami.\n"_s},
        {"the calf's shares from the bull", BIKOVI::def(), &takeCalfGenes,
         u"Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. Telenje nije sačuvano; pokušajte "
         u"ponovo.\n"_s},
        {"the calf's shares from the cow", GRLA::def(), &takeCalfGenes,
         u"Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. Telenje nije sačuvano; pokušajte "
         u"ponovo.\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Promene &p = session->record<Promene>();
        p = Promene();
        p.BIK_OS = u"B1"_s;
        p.GR1 = u"XXX"_s;
        p.GPR1 = 100;
        session->record<GRLA>().IDG = u"COW"_s;
        session->record<GRLA>().NAPOMRASA = QString();
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        bool taken = true;
        {
            datatest::TableAway away(*session, c.away);
            taken = c.take(*session, nullptr);
        }
        EXPECT_FALSE(taken);
        EXPECT_TRUE(p.ID_BIKA.trimmed().isEmpty());
        EXPECT_EQ(p.GR1, u"XXX"_s);
        EXPECT_EQ(p.GPR1, 100);
        ASSERT_EQ(messages->messages().size(), 1);
        const QString told = messages->messages().front().text;
        EXPECT_TRUE(told.startsWith(c.told)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"_AWAY"_s) || told.size() > c.told.size() + 2) << told.toStdString();
    }
    // Read, they are taken.
    Promene &p = session->record<Promene>();
    p = Promene();
    p.BIK_OS = u"B1"_s;
    EXPECT_TRUE(takeBullsId(*session, nullptr));
    EXPECT_TRUE(takeCalfGenes(*session, nullptr));
    EXPECT_EQ(p.ID_BIKA.trimmed(), u"IDB1"_s);
    EXPECT_EQ(p.GR1.trimmed(), u"SIM"_s);
}

// A calving the database does not take is told in Serbian (not saved, the
// typed values kept in the form, what to do), then the engine's words; the
// form stays open with what was typed and saves it once the table is back.
// A delete it does not take is told as not deleted, and the row stays.
TEST_P(GovedaCalvingsTest, AFailedWriteIsToldInSerbianAndTheTypedValuesStay)
{
    const QString told = u"Telenje nije sačuvano: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u "
                         u"formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s;
    const auto lastTold = [this] {
        return messages->messages().isEmpty() ? QString() : messages->messages().constLast().text;
    };
    for (const char *name : {"UpdateTelenja", "UpdateSvaTelenja", "IzborTelenja"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Promene}"_s).exec());
        storedCalving(u"R1"_s, kDay, [](Promene &p) {
            p.RASA = u"SIMENTALAC"_s;
            p.PREKNJIGA = u"A05"_s;
        });
        current(u"R1"_s);
        bool saved = false;
        run<ui::FormWindow>(QString::fromLatin1(name), RequestCode::Change, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, Promene::F::TTT, u"33"_s));
            messages.reset();
            messages = std::make_unique<ui::MessageRecorder>(1);
            {
                datatest::TableAway away(*windows, Promene::def());
                EXPECT_FALSE(form.pressOk());
            }
            EXPECT_TRUE(lastTold().startsWith(told)) << lastTold().toStdString();
            EXPECT_GT(lastTold().size(), told.size()) << "the engine's words";
            EXPECT_TRUE(form.isOpen());
            EXPECT_EQ(form.record<Promene>().TTT, 33);
            saved = form.pressOk();
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(row(u"SELECT TTT FROM {Promene} WHERE RECID = 'R1'"_s), u"33"_s);
    }
    for (const char *name : {"UpdateTelenja", "IzborTelenja"}) {
        SCOPED_TRACE(name);
        current(u"R1"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        {
            datatest::TableAway away(*windows, Promene::def());
            EXPECT_EQ(run<ui::FormWindow>(QString::fromLatin1(name), RequestCode::Delete, {}), ResponseCode::Cancelled);
        }
        const QString notDeleted =
            u"Telenje nije obrisano: baza podataka nije prihvatila brisanje. Proverite vezu sa bazom i pokušajte "
            u"ponovo.\n"_s;
        EXPECT_TRUE(lastTold().startsWith(notDeleted)) << lastTold().toStdString();
        EXPECT_GT(lastTold().size(), notDeleted.size()) << "the engine's words";
        EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene} WHERE RECID = 'R1'"_s), u"1"_s);
    }
}

// A young-stock row that cannot take the calf's ID is told, with what to do
// and the engine's words; the calving and its follow-ups stay saved.
TEST_P(GovedaCalvingsTest, AYoungStockRowThatCannotTakeTheCalfsIdIsTold)
{
    windows->record<Promene>() = Promene();
    bool saved = false;
    QString told;
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        EXPECT_TRUE(enter(form, Promene::F::DATUM_T, d5(kDay)));
        EXPECT_TRUE(enter(form, Promene::F::PREKNJIGA, u"A05"_s));
        EXPECT_TRUE(enter(form, Promene::F::ID_TELETA, u"CALF"_s));
        EXPECT_TRUE(enter(form, Promene::F::TBRT, u"T1"_s));
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        datatest::TableAway away(*windows, Podmlad::def());
        saved = form.pressOk();
        for (const ui::MessageRequest &m : messages->messages())
            if (m.text.startsWith(u"Nije prenet ID broj, u evidenciju podmlatka!"_s))
                told = m.text;
    });
    EXPECT_TRUE(saved);
    const QString said = u"Nije prenet ID broj, u evidenciju podmlatka! Telenje je sačuvano, ali tele u evidenciji "
                         u"podmlatka nije dobilo ID broj. Upišite ga u evidenciju podmlatka ili ponovo sačuvajte "
                         u"telenje kad veza sa bazom bude ispravna.\n"_s;
    EXPECT_TRUE(told.startsWith(said)) << told.toStdString();
    EXPECT_GT(told.size(), said.size()) << "the engine's words";
    EXPECT_EQ(row(u"SELECT COUNT(*) FROM {Promene} WHERE IDG = 'COW'"_s), u"1"_s);
    EXPECT_EQ(cow(), u"3|%1|0"_s.arg(kDay));
    EXPECT_EQ(youngStock(), u""_s);
}

// A breed not in the breeds opens the breed list, and the one chosen there
// is the calf's; a cancelled choice keeps the form on the breed.
TEST_P(GovedaCalvingsTest, ABreedNotInTheListOpensTheBreedList)
{
    int asked = 0;
    bool choose = true;
    ui::ProcedureRegistry::program().remove(u"BrowseRase"_s);
    ui::ProcedureRegistry::program().add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &call) {
                                             ++asked;
                                             if (!choose)
                                                 return ResponseCode::Cancelled;
                                             call.session->record<Rase>().RASA = u"SIMENTALAC"_s;
                                             return ResponseCode::Completed;
                                         });
    windows->record<Promene>() = Promene();
    bool saved = false;
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        EXPECT_TRUE(enter(form, Promene::F::DATUM_T, d5(kDay)));
        EXPECT_TRUE(enter(form, Promene::F::PREKNJIGA, u"A05"_s));
        choose = false;
        EXPECT_FALSE(enter(form, Promene::F::RASA, u"XYZ"_s));
        EXPECT_EQ(asked, 1);
        choose = true;
        EXPECT_TRUE(enter(form, Promene::F::RASA, u"XYZ"_s));
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(form.record<Promene>().RASA.trimmed(), u"SIMENTALAC"_s);
        saved = form.pressOk();
    });
    ui::ProcedureRegistry::program().remove(u"BrowseRase"_s);
    EXPECT_TRUE(saved);
    EXPECT_EQ(row(u"SELECT RASA FROM {Promene} WHERE IDG = 'COW'"_s), u"SIMENTALAC"_s);
}

// A bull picked by the button beside "BIK_OS:" is warned of as a typed one
// (the cow's own sire) and gives its ID, without the test of its central key.
TEST_P(GovedaCalvingsTest, ABullPickedByTheButtonIsWarnedOfAndGivesItsId)
{
    bull(u"SIRE"_s, {{u"SIM"_s, 100}}, 0);
    ui::ProcedureRegistry::program().remove(u"BrowseBikovi"_s);
    ui::ProcedureRegistry::program().add(u"BrowseBikovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &call) {
                                             BIKOVI &b = call.session->record<BIKOVI>();
                                             b.HB = u"SIRE"_s;
                                             b.ID = u"IDSIRE"_s;
                                             b.KLJUC = 0;
                                             return ResponseCode::Completed;
                                         });
    windows->record<Promene>() = Promene();
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Insert, [&](UpdateTelenja &form) {
        ui::FormField *f = form.field(Promene::F::BIK_OS);
        ASSERT_TRUE(f && f->lookupButton());
        f->lookupButton()->click();
        EXPECT_EQ(form.record<Promene>().BIK_OS.trimmed(), u"SIRE"_s);
        EXPECT_TRUE(shown(u"Bik je isti kao kod majke !"_s));
        EXPECT_FALSE(shown(u"Biku nije unet kljuc."_s));
        EXPECT_EQ(form.record<Promene>().ID_BIKA.trimmed(), u"IDSIRE"_s);
        auto *id = qobject_cast<QLineEdit *>(form.field(Promene::F::ID_BIKA)->widget());
        ASSERT_TRUE(id);
        EXPECT_EQ(id->text().trimmed(), u"IDSIRE"_s);
        form.pressCancel();
    });
    ui::ProcedureRegistry::program().remove(u"BrowseBikovi"_s);
}

// A change keeps the place stored with the calving; a calving on the lock
// date does not open for a change, one after it does.
// OK's pass over the fields reaches the date too: a stored calving without an
// insemination or a bull, saved with its date untouched, takes them from the
// window, and the bull's ID with them.
TEST_P(GovedaCalvingsTest, OkFillsAnEmptyInseminationOfAStoredCalving)
{
    bull(u"B1"_s, {{u"SIM"_s, 100}});
    insemination(kDay - 280, u"B1"_s);
    storedCalving(u"R1"_s, kDay, [](Promene &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.RASA = u"SIMENTALAC"_s;
    });
    current(u"R1"_s);
    bool saved = false;
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Change, [&](UpdateTelenja &form) {
        EXPECT_TRUE(enter(form, Promene::F::TTT, u"42"_s));
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved);
    EXPECT_EQ(row(u"SELECT TTT, DAT_OS, DATUM_O, DATUM_K, BIK_OS, ID_BIKA FROM {Promene} WHERE RECID = 'R1'"_s, 6),
              u"42|%1|%1|%2|B1|IDB1"_s.arg(kDay - 280).arg(kDay - 240));
}

TEST_P(GovedaCalvingsTest, AChangeKeepsTheStoredPlaceAndTheLockRefusesAtOpening)
{
    storedCalving(u"R1"_s, kDay, [](Promene &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.SH_MESTA = u"77777"_s;
        p.RASA = u"SIMENTALAC"_s;
    });
    state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), kDay);
    current(u"R1"_s);
    bool opened = false;
    EXPECT_EQ(run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Change, [&](UpdateTelenja &) { opened = true; }),
              ResponseCode::Cancelled);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(shown(u"Registar telenja je zaključan do "_s));

    state->setLockDate(QString::fromLatin1(settings::kRegisterLockedTo), kDay - 1);
    current(u"R1"_s);
    bool saved = false;
    run<UpdateTelenja>(u"UpdateTelenja"_s, RequestCode::Change, [&](UpdateTelenja &form) {
        EXPECT_TRUE(enter(form, Promene::F::TTT, u"42"_s));
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved);
    EXPECT_EQ(row(u"SELECT TTT, SH_MESTA FROM {Promene} WHERE RECID = 'R1'"_s, 2), u"42|77777"_s);
}

// The calvings of the cow: a dead calf in maroon, the help icon where the
// bull has no breed; the dam's list ties the calving to the animal edited.
TEST_P(GovedaCalvingsTest, TheCalvingsListsShowDeadCalvesInMaroonAndThePickerTiesTheCalf)
{
    bull(u"KNOWN"_s, {{u"SIM"_s, 100}});
    bull(u"NOBREED"_s, {{u"SIM"_s, 100}}, 1, QString());
    storedCalving(u"R1"_s, kDay - 400, [](Promene &p) {
        p.BIK_OS = u"KNOWN"_s;
        p.NALOG = u"TELE"_s;
    });
    storedCalving(u"R2"_s, kDay, [](Promene &p) {
        p.NALOG = u"OSEM"_s;
        p.BIK_OS = u"NOBREED"_s;
        p.STATUS_T = u"M"_s;
        p.ID_TELETA = u"OTHER"_s;
    });
    run<ui::ListWindow>(u"Telenja"_s, RequestCode::None, [](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        const QAbstractItemModel *m = w.list()->model();
        EXPECT_NE(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_EQ(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_TRUE(m->index(0, 3).data(Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_FALSE(m->index(1, 3).data(Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        // Above the list, the entry order of the highlighted calving.
        const QLabel *order = w.widget()->findChild<QLabel *>(u"nalog"_s);
        ASSERT_TRUE(order);
        w.list()->setCurrentIndex(0);
        EXPECT_EQ(order->text(), u"TELE"_s);
        w.list()->setCurrentIndex(1);
        EXPECT_EQ(order->text(), u"OSEM"_s);
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            w.widget()->window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + u"/telenja.png"_s);
    });

    // The dam's calvings of the picker, for the animal CALF being edited.
    windows->record<Majke>().IDG = u"COW"_s;
    windows->record<GRLA>().IDG = u"CALF"_s;
    windows->record<GRLA>().SH_VLASNIKA = u"0009"_s;
    current(u"R2"_s);
    EXPECT_EQ(run<IzborTelenja>(u"IzborTelenja"_s, RequestCode::Insert, [](IzborTelenja &) {}), ResponseCode::Cancelled);
    bool saved = false;
    run<IzborTelenja>(u"IzborTelenja"_s, RequestCode::Change, [&](IzborTelenja &form) {
        EXPECT_EQ(form.record<Promene>().ID_TELETA.trimmed(), u"CALF"_s);
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved);
    EXPECT_EQ(row(u"SELECT ID_TELETA, SH_VLASNIKA FROM {Promene} WHERE RECID = 'R2'"_s, 2), u"CALF|0009"_s);
}

// The animal tied to the dam's calving keeps its whole 14-character identifier,
// on the screen and in the stored calving.
TEST_P(GovedaCalvingsTest, ThePickerTiesTheCalfByItsWholeIdentifier)
{
    const QString id = u"RS123456789012"_s;
    ASSERT_EQ(id.size(), 14);
    animal(id, [](GRLA &g) { g.SH_VLASNIKA = u"0009"_s; });
    storedCalving(u"R1"_s, kDay);
    windows->record<Majke>().IDG = u"COW"_s;
    windows->record<GRLA>().IDG = id;
    windows->record<GRLA>().SH_VLASNIKA = u"0009"_s;
    current(u"R1"_s);
    bool saved = false;
    run<IzborTelenja>(u"IzborTelenja"_s, RequestCode::Change, [&](IzborTelenja &form) {
        EXPECT_EQ(form.field(Promene::F::ID_TELETA)->displayText().trimmed(), id);
        saved = form.pressOk();
    });
    ASSERT_TRUE(saved);
    EXPECT_EQ(row(u"SELECT ID_TELETA FROM {Promene} WHERE RECID = 'R1'"_s), id);
}

// The columns of the cow's, the dam's and the bull's calvings as the user sees
// them: headers in order (the icon column and the chosen book without one) and
// the pictures of their fields; a typed date finds its calving.
TEST_P(GovedaCalvingsTest, TheCalvingsListsShowTheirColumnsAndLocateByDate)
{
    const QString cowOrBull =
        u"Datum @d5|Datum osem. @d5|%1|- @s1|Paritet @n2|TOK @s1|POL @s1|OT @n1B|OTT @n1B|TTT @n2|RASA @s19|"
        "ID Teleta @s14|TBRT @s5|- @s3|KNJIGA @s3|GOD. @n04B|BROJ @n_5b|"_s;
    const struct
    {
        QString procedure;
        QString columns;
        int rows;   // the cow's list takes a calving date above 0, the dam's any but 0
    } lists[] = {
        {u"Telenja"_s, cowOrBull.arg(u"Bik @s15"_s) + u"DATUM ODL @d5b|S @s1|VLASNIK @s4"_s, 1},
        {u"TelenjaBik"_s, cowOrBull.arg(u"ID GRLA @s14"_s) + u"S @s1"_s, 0},
        {u"TelenjaMajke"_s, u"DATUM @d5|DAT_OS @d5|BIK_OS @s10|P @n2|TOK @s1|POL @s1|TTT @n2|ID Teleta @s14|"
                            "TBRT @s5|GOD. @n04|REG. BR @n_5b|S @s1"_s, 2},
    };
    storedCalving(u"R1"_s, kDay);
    storedCalving(u"R2"_s, -1);
    storedCalving(u"R3"_s, kDay - 400, [](Promene &p) { p.IDG = u"COW2"_s; p.ID_BIKA = u"BULL"_s; });
    storedCalving(u"R4"_s, kDay, [](Promene &p) { p.IDG = u"COW2"_s; p.ID_BIKA = u"BULL"_s; });
    windows->record<Majke>().IDG = u"COW"_s;
    for (const auto &l : lists) {
        SCOPED_TRACE(l.procedure.toStdString());
        run<ui::ListWindow>(l.procedure, RequestCode::None, [&](ui::ListWindow &w) {
            QStringList shown;
            const QList<ui::ListColumn> &columns = w.declaration().columns;
            for (int i = 0; i < columns.size(); ++i) {
                const QString header = w.list()->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                shown << (header.isEmpty() ? u"-"_s : header) + u" "_s + columns[i].picture;
            }
            EXPECT_EQ(shown.join(u'|'), l.columns);
            EXPECT_EQ(w.list()->rowCount(), l.rows);
        });
    }
    // The calvings of a cow and of a bull, earliest first, found by the calving date.
    for (const QString &procedure : {u"Telenja"_s, u"TelenjaBik"_s}) {
        SCOPED_TRACE(procedure.toStdString());
        windows->record<GRLA>().IDG = procedure == u"Telenja"_s ? u"COW2"_s : u"BULL"_s;
        run<ui::ListWindow>(procedure, RequestCode::None, [&](ui::ListWindow &w) {
            ASSERT_EQ(w.list()->rowCount(), 2);
            w.list()->setCurrentIndex(0);
            EXPECT_TRUE(w.list()->locate(d5(kDay)));
            EXPECT_EQ(w.list()->currentIndex(), 1);
        });
    }
}

// The calvings of an inseminated animal, to look at only: the columns, the
// other events left out, and the entry order of the highlighted calving
// below the list.
TEST_P(GovedaCalvingsTest, TheInseminatedAnimalsCalvingsShowTheEntryOrderBelowTheList)
{
    storedCalving(u"R1"_s, kDay - 400, [](Promene &p) { p.NALOG = u"TELE"_s; });
    storedCalving(u"R2"_s, kDay, [](Promene &p) { p.NALOG = u"OSEM"_s; });
    storedCalving(u"R3"_s, 0);
    storedCalving(u"R4"_s, kDay, [](Promene &p) { p.IDG = u"COW2"_s; });
    windows->record<Osemen>().IDG = u"COW"_s;
    run<ui::ListWindow>(u"VidiTelenja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QStringList shown;
        const QList<ui::ListColumn> &columns = w.declaration().columns;
        for (int i = 0; i < columns.size(); ++i)
            shown << w.list()->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() + u" "_s
                         + columns[i].picture;
        EXPECT_EQ(shown.join(u'|'), u"Datum @d5|Datum osemenjavanja @d5|Bik @s10|Paritet @n2|TOK @s1|POL @s1|TTT @n2|"
                                    "ID Teleta @s14|TBRT @s5|KNJIGA @s3|GOD. @n04B|BROJ @n_5b|S @s1|VLASNIK @s4"_s);
        ASSERT_EQ(w.list()->rowCount(), 2);
        EXPECT_TRUE(w.declaration().form.isEmpty());
        const QLabel *order = w.widget()->findChild<QLabel *>(u"nalog"_s);
        ASSERT_TRUE(order);
        const QWidget *grid = w.list()->table();
        const QWidget *window = w.widget()->window();
        EXPECT_GE(order->mapTo(window, QPoint(0, 0)).y(), grid->mapTo(window, QPoint(0, grid->height())).y());
        w.list()->setCurrentIndex(0);
        EXPECT_EQ(order->text(), u"TELE"_s);
        w.list()->setCurrentIndex(1);
        EXPECT_EQ(order->text(), u"OSEM"_s);
    });
}

// A cow's and a dam's calvings opened to view, and a bull's calvings always:
// "&View" shows the highlighted calving read-only in the list's form, and
// nothing can be added, changed or deleted.
TEST_P(GovedaCalvingsTest, CalvingsOpenedToViewShowTheCalvingReadOnly)
{
    const struct
    {
        QString list;
        RequestCode request;
        QString form;
    } lists[] = {{u"Telenja"_s, RequestCode::View, u"UpdateTelenja"_s},
                 {u"TelenjaMajke"_s, RequestCode::View, u"IzborTelenja"_s}};
    // The bull's calvings are those of the cow "BULL" here, sired by the bull "BULL".
    for (const char *cow : {"BULL", "COW"}) {
        storedCalving(u"%1 1"_s.arg(QString::fromLatin1(cow)), kDay - 400, [&](Promene &p) {
            p.IDG = QString::fromLatin1(cow);
            p.ID_BIKA = p.IDG == u"BULL"_s ? u"BULL"_s : QString();
        });
        storedCalving(u"%1 2"_s.arg(QString::fromLatin1(cow)), kDay, [&](Promene &p) {
            p.IDG = QString::fromLatin1(cow);
            p.ID_BIKA = p.IDG == u"BULL"_s ? u"BULL"_s : QString();
            p.TTT = 42;
        });
    }
    windows->record<Majke>().IDG = u"COW"_s;
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list.toStdString());
        windows->record<GRLA>().IDG = l.list == u"Telenja"_s ? u"COW"_s : u"BULL"_s;
        QStringList shown;
        run<ui::ListWindow>(l.list, l.request, [&](ui::ListWindow &w) {
            QPushButton *view = w.button(u"view"_s);
            ASSERT_TRUE(view);
            EXPECT_EQ(view->text(), u"&View"_s);
            EXPECT_TRUE(view->isVisibleTo(w.widget()));
            for (const char *hidden : {"insert", "change", "delete"}) {
                QPushButton *b = w.button(QString::fromLatin1(hidden));
                EXPECT_FALSE(b->isVisibleTo(w.widget()) && b->isEnabled()) << hidden;
            }
            ASSERT_EQ(w.list()->rowCount(), 2);
            w.list()->setCurrentIndex(1);
            uitest::callAndAct<ui::FormWindow>(
                l.form,
                [&](ui::FormWindow &form) {
                    shown << u"%1 %2 %3"_s.arg(form.isViewMode())
                                 .arg(form.field(Promene::F::TTT)->displayText().trimmed())
                                 .arg(form.field(Promene::F::TTT)->isReadOnly());
                    // The picker shows the animal being edited as the chosen calving's calf.
                    if (l.form == u"IzborTelenja"_s)
                        shown << form.field(Promene::F::ID_TELETA)->displayText().trimmed();
                },
                [&] {
                    view->click();
                    return ResponseCode::Completed;
                });
        });
        QStringList expected{u"1 42 1"_s};
        if (l.form == u"IzborTelenja"_s)
            expected << u"BULL"_s;
        EXPECT_EQ(shown, expected);
    }
}

} // namespace

namespace {

// A bull's calvings: none sired gives an empty list with "&ISPIS" disabled; a
// calving that names the bull by herd-book number alone is not his; a dead
// calf's calving is maroon; "&ISPIS" starts the bull's card with the
// highlighted calving in the buffer.
TEST_P(GovedaCalvingsTest, TheBullsCalvingsPrintTheHighlightedCalvingOnHisCard)
{
    windows->record<GRLA>().IDG = u"BULL"_s;
    run<ui::ListWindow>(u"TelenjaBik"_s, RequestCode::None, [](ui::ListWindow &w) {
        EXPECT_TRUE(w.list()->isEmpty());
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
    });
    storedCalving(u"R1"_s, kDay - 400, [](Promene &p) { p.ID_BIKA = u"BULL"_s; });
    storedCalving(u"R2"_s, kDay, [](Promene &p) {
        p.ID_BIKA = u"BULL"_s;
        p.STATUS_T = u"M"_s;
    });
    storedCalving(u"R3"_s, kDay, [](Promene &p) { p.BIK_OS = u"BULL"_s; });
    QString printed;
    ui::ProcedureRegistry::program().remove(u"Ispis1KartonaBik"_s);
    ui::ProcedureRegistry::program().add(u"Ispis1KartonaBik"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                         [&printed](const ui::ProcedureCall &call) {
                                             printed = call.session->record<Promene>().RECID.trimmed();
                                             return ResponseCode::Completed;
                                         });
    names << u"Ispis1KartonaBik"_s;
    run<ui::ListWindow>(u"TelenjaBik"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        const QAbstractItemModel *m = w.list()->model();
        EXPECT_NE(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_EQ(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        w.list()->setCurrentIndex(1);
        w.runAction(u"print"_s);
        EXPECT_EQ(printed, u"R2"_s);
        EXPECT_TRUE(w.isOpen());
    });
}

// A bull's calvings have no form: "&View" shows the highlighted calving in
// the list's own display, a "heading: value" a line, and opens no form.
TEST_P(GovedaCalvingsTest, TheBullsCalvingsShowTheHighlightedCalvingWithoutAForm)
{
    windows->record<GRLA>().IDG = u"BULL"_s;
    storedCalving(u"R1"_s, kDay - 400, [](Promene &p) { p.ID_BIKA = u"BULL"_s; });
    storedCalving(u"R2"_s, kDay, [](Promene &p) {
        p.ID_BIKA = u"BULL"_s;
        p.TTT = 42;
    });
    bool formOpened = false;
    ui::ProcedureRegistry::program().remove(u"UpdateTelenja"_s);
    ui::ProcedureRegistry::program().add(u"UpdateTelenja"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                         [&formOpened](const ui::ProcedureCall &) {
                                             formOpened = true;
                                             return ResponseCode::Cancelled;
                                         });
    names << u"UpdateTelenja"_s;
    ui::MessageRecorder told(1);
    run<ui::ListWindow>(u"TelenjaBik"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QPushButton *view = w.button(u"view"_s);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->text(), u"&View"_s);
        EXPECT_TRUE(view->isVisibleTo(w.widget()));
        for (const char *hidden : {"insert", "change", "delete"}) {
            QPushButton *b = w.button(QString::fromLatin1(hidden));
            EXPECT_FALSE(b && b->isVisibleTo(w.widget()) && b->isEnabled()) << hidden;
        }
        ASSERT_EQ(w.list()->rowCount(), 2);
        w.list()->setCurrentIndex(1);
        view->click();
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_FALSE(formOpened);
    ASSERT_EQ(told.messages().size(), 1);
    EXPECT_EQ(told.messages().first().caption, u"TELENJA"_s);
    const QStringList lines = told.messages().first().text.split(u'\n');
    EXPECT_TRUE(lines.contains(u"TTT: 42"_s)) << told.messages().first().text.toStdString();
    EXPECT_TRUE(lines.contains(u"ID GRLA: COW"_s)) << told.messages().first().text.toStdString();
}

} // namespace
