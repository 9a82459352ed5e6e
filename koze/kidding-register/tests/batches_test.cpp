// Koze's register batches on each engine over the kidding fixture's clock
// (1 March 2025, a seeded random source): the weaning values (84 and 85 days,
// twins sharing a date, a single of the twins' day keeping its own), the
// service days, the scores and classes by use and tattoo (the kidding's
// score to a kid without a tattoo, not the weaning's), the sires'
// identifiers by tattoo (a tattoo two bucks share left and counted), the
// weights that never overwrite the goat register's, and the parents' keys,
// whose closing message follows a failed step too; a refused service day
// told, a failed read of the row batches told and nothing written, and a
// period date that does not read refused.

#include "kiddingfixture.h"

#include "koze/kidding-register/batches.h"

#include "common/reproductionreviews/reviewstatements.h"
#include "platform/data/exec.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using namespace Qt::StringLiterals;
using koze::PJAG;
using koze_kidding_test::day;
namespace rv = common::reviews;

const qint32 kWeaningDay = day(2025, 3, 1);

class KozeBatches : public koze_kidding_test::KiddingTest
{
protected:
    void SetUp() override
    {
        KiddingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        program = koze::kiddingBatchProgram();
    }

    void kid(const QString &recno, qint32 on, const std::function<void(PJAG &)> &more = {})
    {
        ASSERT_TRUE(birth(recno, u"RK0000000001"_s, on, u"J"_s, [&](PJAG &p) {
            p.TETOVIR = u"T"_s + recno;
            if (more)
                more(p);
        }));
    }

    QStringList row(const QString &recno, const QString &fields)
    {
        return column(u"SELECT %1 FROM {PJAG} WHERE RECNO = '%2'"_s.arg(fields, recno)).value(0).split(u'|');
    }

    QStringList run(const QList<rv::LabelledStatement> &statements) { return rv::runEach(*session, statements); }

    flock::reviews::RegisterBatchProgram program;
};

TEST_P(KozeBatches, TheWeaningValuesByAgeAndLitter)
{
    const qint32 twinsDay = kWeaningDay - 120;
    kid(u"young"_s, kWeaningDay - 84, [](PJAG &p) { p.TEZINA = 3; });
    kid(u"edge"_s, kWeaningDay - 85, [](PJAG &p) { p.TEZINA = 3; });
    kid(u"tw1"_s, twinsDay, [](PJAG &p) { p.TIP = u"B"_s; p.TEZINA = 3; });
    kid(u"single"_s, twinsDay, [](PJAG &p) { p.TEZINA = 3; });
    kid(u"tw2"_s, twinsDay, [](PJAG &p) { p.TIP = u"B"_s; p.TEZINA = 2.5; p.SH_VLASNIKA = u"0002"_s; });
    kid(u"other"_s, twinsDay, [](PJAG &p) { p.TIP = u"Q"_s; p.TEZINA = 3; });
    ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [](koze::Ovce &o) {
        o.ACS = u"RK0000000900"_s;
        o.TEZINAZALUC = 9;
    }));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET ACS = 'RK0000000900' WHERE RECNO = 'edge'"_s));
    const flock::reviews::RowBatchOutcome out =
        flock::reviews::fillWeaning(*session, {day(2024, 10, 1), kWeaningDay}, program.tables, program.rules, *clock);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.written, 5);
    EXPECT_EQ(row(u"young"_s, u"DATUMZ"_s), QStringList{u"0"_s});
    const QStringList edge = row(u"edge"_s, u"DATUM, DATUMZ, TEZINAZ, TEZINA30, OCENAZAL"_s);
    const int days = edge.value(1).toInt() - edge.value(0).toInt();
    EXPECT_TRUE(days >= 85 && days <= 95) << days;
    const double weight = edge.value(2).toDouble();
    EXPECT_TRUE(weight >= 28 && weight <= 32) << weight;
    EXPECT_EQ(edge.value(3).toDouble(), std::trunc(weight / 2));
    EXPECT_EQ(edge.value(4), u"5"_s);
    // Twins of two owners share one date; the single of their day has its own draw.
    EXPECT_EQ(row(u"tw1"_s, u"DATUMZ"_s), row(u"tw2"_s, u"DATUMZ"_s));
    EXPECT_NE(row(u"single"_s, u"DATUMZ"_s), QStringList{u"0"_s});
    // A type none of the litters names: no date or weight, the score all the same.
    EXPECT_EQ(row(u"other"_s, u"DATUMZ, TEZINAZ, TEZINA30, OCENAZAL"_s),
              (QStringList{u"0"_s, u"0"_s, u"0"_s, u"5"_s}));
    // The goat keeps its weaning weight and takes the date.
    EXPECT_EQ(column(u"SELECT TEZINAZALUC, DATUMZALUCENJA FROM {Ovce} WHERE ACS = 'RK0000000900'"_s),
              QStringList{u"9|"_s + edge.value(1)});
}

TEST_P(KozeBatches, TheServiceDaysOnlyWhereNoneWas)
{
    for (int i = 0; i < 6; ++i)
        kid(u"n%1"_s.arg(i), 80000);
    kid(u"kept"_s, 80000, [](PJAG &p) { p.DATUM_O = 79000; });
    const flock::reviews::RowBatchOutcome out = flock::reviews::fillServiceDays(*session, program.tables, program.rules, *clock);
    EXPECT_EQ(out.written, 6);
    for (const QString &d : column(u"SELECT DATUM_O FROM {PJAG} WHERE RECNO <> 'kept'"_s))
        EXPECT_TRUE(d.toInt() >= 79848 && d.toInt() <= 79852) << d.toStdString();
    EXPECT_EQ(row(u"kept"_s, u"DATUM_O"_s), QStringList{u"79000"_s});
}

// A service day the database refuses is told with the database's words; the
// kidding keeps none.
TEST_P(KozeBatches, TheServiceDaysTellARefusedWrite)
{
    kid(u"n"_s, 80000);
    refuseStatements(u"PJAG"_s, u"UPDATE"_s, {}, u"odbijeno"_s);
    EXPECT_EQ(callWindow<ui::WindowController>(u"UpisDatumaOplodnje"_s, ui::RequestCode::None, {}),
              ui::ResponseCode::Completed);
    const QStringList shown = shownMessages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u"; "_s).toStdString();
    EXPECT_TRUE(shown.at(0).startsWith(u"Baza podataka nije prihvatila sve upise ovog postupka (odbijenih: 1): ti redovi su "
                                       "ostali kakvi su bili"_s))
        << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(0).section(u'\n', 1).contains(u"odbijeno"_s)) << shown.at(0).toStdString();
    EXPECT_EQ(row(u"n"_s, u"DATUM_O"_s), QStringList{u"0"_s});
}

// The tattoos' alignment and the service days, each started as the menu
// starts it, work under a small window titled "Caption" and end without a
// word: the tattoos lose their leading blanks only, and the service days are
// written.
TEST_P(KozeBatches, TheTattoosAndTheServiceDaysWorkUnderTheirWindowAndSayNothing)
{
    kid(u"a"_s, 80000, [](PJAG &p) { p.TETOVIR = u"  T 1"_s; });
    // The titles of the small windows as they are shown.
    struct Titles : QObject
    {
        QStringList seen;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                if (auto *w = qobject_cast<ui::ProcessWindow *>(o))
                    seen << w->windowTitle();
            return false;
        }
    } titles;
    qApp->installEventFilter(&titles);
    EXPECT_EQ(callWindow<ui::WindowController>(u"PoravnajTetovire"_s, ui::RequestCode::None, {}),
              ui::ResponseCode::Completed);
    EXPECT_EQ(callWindow<ui::WindowController>(u"UpisDatumaOplodnje"_s, ui::RequestCode::None, {}),
              ui::ResponseCode::Completed);
    qApp->removeEventFilter(&titles);
    EXPECT_EQ(titles.seen, (QStringList{u"Caption"_s, u"Caption"_s}));
    EXPECT_EQ(shownMessages(), QStringList());
    EXPECT_EQ(row(u"a"_s, u"TETOVIR"_s), QStringList{u"T 1"_s});
    const int service = row(u"a"_s, u"DATUM_O"_s).value(0).toInt();
    EXPECT_TRUE(service >= 79848 && service <= 79852) << service;
}

// A row batch whose read of the register fails says so in Serbian, what to do,
// then the engine's words, and changes no row: the service days and the
// weaning, each started as the menu starts it.
TEST_P(KozeBatches, ARowBatchWhoseReadFailsTellsItAndWritesNothing)
{
    kid(u"n"_s, kWeaningDay - 100, [](PJAG &p) { p.TEZINA = 3; });
    ui::Period period = state->period();
    period.from = kWeaningDay - 200;
    period.to = kWeaningDay;
    state->setPeriod(period);
    // Both batches read the kid's tattoo, which the register no longer has.
    ASSERT_TRUE(data::exec(*session, u"ALTER TABLE {PJAG} RENAME COLUMN TETOVIR TO TETOVIR_X"_s));
    const struct { const char *procedure; bool window; QString said; } cases[] = {
        {"UpisDatumaOplodnje", false,
         u"Datumi oplodnje nisu upisani: redovi registra nisu pročitani, pa nijedan red nije promenjen."_s},
        {"UpisTezinaZ_Set", true,
         u"Težine na zalučenju nisu upisane: redovi registra nisu pročitani, pa nijedan red nije promenjen."_s},
    };
    for (const auto &c : cases) {
        const qsizetype before = messages->messages().size();
        callWindow<ui::WindowController>(QString::fromLatin1(c.procedure), ui::RequestCode::None,
                                         [&](ui::WindowController &w) {
                                             if (c.window)
                                                 w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                                         });
        const QStringList shown = shownMessages().mid(before);
        ASSERT_EQ(shown.size(), 1) << c.procedure << ": " << shown.join(u"; "_s).toStdString();
        EXPECT_EQ(shown.at(0).section(u'\n', 0, 0), c.said + u" Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s);
        const QString engine = shown.at(0).section(u'\n', 1);
        EXPECT_TRUE(engine.contains(u"tetovir"_s, Qt::CaseInsensitive)) << engine.toStdString();
        EXPECT_EQ(messages->messages().at(before).icon, ui::MessageIcon::Error);
    }
    EXPECT_EQ(row(u"n"_s, u"DATUM_O, DATUMZ, TEZINAZ, OCENAZAL"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
}

// A date of a batch's period that does not read is refused naming its field,
// the window left open: neither the period nor a kidding changes (the batch
// ran over the period kept before, without a word).
TEST_P(KozeBatches, APeriodDateThatDoesNotReadIsRefused)
{
    kid(u"k"_s, day(2025, 1, 10), [](PJAG &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.TETOVIR_O = u"B1"_s;
        p.TEZINA = 3;
        p.TEZINA30 = 8;
    });
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 1, 31);
    state->setPeriod(period);
    const QString date = u" nije ispravan datum. Upišite datum kao 15/10/25."_s;
    const struct { const char *window, *entry, *typed; QString refusal; } cases[] = {
        {"IspraviIDoca", "ODDATUMA", "31.02.25", u"OD DATUMA: „31.02.25“"_s + date},
        {"IspraviIDoca", "DODATUMA", "x", u"DO DATUMA: „x“"_s + date},
        {"UpisKlasaRegistarO", "ODDATUMA", "x", u"od datuma: „x“"_s + date},
        {"UpisTezinaZ_Set", "DODATUMA", "32.01.25", u"DO DATUMA: „32.01.25“"_s + date},
    };
    const QStringList before = row(u"k"_s, u"IDO, OCENAZAL, KLASA, DATUMZ"_s);
    for (const auto &c : cases) {
        const qsizetype shown = messages->messages().size();
        bool open = false;
        callWindow<ui::WindowController>(QString::fromLatin1(c.window), ui::RequestCode::None, [&](ui::WindowController &w) {
            w.window()->findChild<QLineEdit *>(QString::fromLatin1(c.entry))->setText(QString::fromLatin1(c.typed));
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            open = w.window()->isVisible();
        });
        EXPECT_TRUE(open) << c.window << " " << c.entry;
        ASSERT_EQ(messages->messages().size(), shown + 1) << c.window << " " << c.entry;
        EXPECT_EQ(messages->messages().at(shown).text, c.refusal);
        EXPECT_EQ(state->period().from, day(2025, 1, 1)) << c.window;
        EXPECT_EQ(state->period().to, day(2025, 1, 31)) << c.window;
        EXPECT_EQ(row(u"k"_s, u"IDO, OCENAZAL, KLASA, DATUMZ"_s), before) << c.window;
    }
}

// "ISPRAVI ID OCA U REGISTRU JARENJA" as the menu starts it: OK gives every
// kidding of the period, its first and last day included, the identifier of
// its owner's goat that carries the sire's tattoo, whatever the goat's sex
// or culling, in place of the one it held; a kidding outside the period, one
// whose tattoo no goat of its owner carries, and one without a sire's tattoo
// (never matched with a goat that has no tattoo either) keep theirs. A second
// run changes nothing more; Cancel changes nothing.
TEST_P(KozeBatches, TheSiresCorrectionOverThePeriodFromItsWindow)
{
    ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [](koze::Ovce &o) {
        o.ACS = u"RK0000000099"_s;
        o.SH_VLASNIKA = u"0001"_s;
        o.POL = u"Ž"_s;
    }));
    const struct { const char *recno; qint32 on; const char *sireTattoo; const char *after; } cases[] = {
        {"first", day(2025, 1, 1), "B1", "RK0000000010"},
        {"last", day(2025, 1, 31), "B1", "RK0000000010"},
        {"before", day(2024, 12, 31), "B1", "STARI"},
        {"past", day(2025, 2, 1), "B1", "STARI"},
        {"doe", day(2025, 1, 10), "D2", "RK0000000002"},
        {"culled", day(2025, 1, 10), "B3", "RK0000000012"},
        {"bought", day(2025, 1, 10), "B2", "STARI"},
        {"unknown", day(2025, 1, 10), "", "STARI"},
    };
    for (const auto &c : cases)
        kid(QString::fromLatin1(c.recno), c.on, [&](PJAG &p) {
            p.SH_VLASNIKA = u"0001"_s;
            p.TETOVIR_O = QString::fromLatin1(c.sireTattoo);
            p.IDO = u"STARI"_s;
        });
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 1, 31);
    state->setPeriod(period);
    const QString sires = u"SELECT RECNO, IDO FROM {PJAG} ORDER BY RECNO"_s;
    const QStringList before = column(sires);
    const auto start = [&](const char *button) {
        return callWindow<ui::WindowController>(u"IspraviIDoca"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            w.window()->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
    };
    EXPECT_EQ(start("cancel"), ui::ResponseCode::Cancelled);
    EXPECT_EQ(column(sires), before);
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(start("ok"), ui::ResponseCode::Completed);
        for (const auto &c : cases)
            EXPECT_EQ(row(QString::fromLatin1(c.recno), u"IDO"_s), QStringList{QString::fromLatin1(c.after)})
                << c.recno << " run " << run + 1;
    }
    EXPECT_TRUE(messages->messages().isEmpty()) << messages->messages().value(0).text.toStdString();
    // The entries edit the program's period: a date accepted in its entry
    // stays after Cancel, and nothing is corrected.
    const QStringList corrected = column(sires);
    EXPECT_EQ(callWindow<ui::WindowController>(u"IspraviIDoca"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
                  auto *to = w.window()->findChild<QLineEdit *>(u"DODATUMA"_s);
                  to->setText(u"15/01/25"_s);
                  Q_EMIT to->editingFinished();
                  w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(state->period().from, day(2025, 1, 1));
    EXPECT_EQ(state->period().to, day(2025, 1, 15));
    EXPECT_EQ(column(sires), corrected);
    // A start after the end is taken as it is: no row in it, none changed, no word.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET IDO = 'STARI'"_s));
    const QStringList reset = column(sires);
    period.from = day(2025, 1, 31);
    period.to = day(2025, 1, 1);
    state->setPeriod(period);
    EXPECT_EQ(start("ok"), ui::ResponseCode::Completed);
    EXPECT_EQ(column(sires), reset);
    EXPECT_TRUE(messages->messages().isEmpty()) << messages->messages().value(0).text.toStdString();
}

// A correction the database refuses is told as its code, "# " and the
// database's words; no sire changes and the window closes as after a success.
TEST_P(KozeBatches, ARefusedSiresCorrectionIsToldAndChangesNothing)
{
    kid(u"first"_s, day(2025, 1, 10), [](PJAG &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.TETOVIR_O = u"B1"_s;
        p.IDO = u"STARI"_s;
    });
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 1, 31);
    state->setPeriod(period);
    refuseStatements(u"PJAG"_s, u"UPDATE"_s, {}, u"odbijeno"_s);
    EXPECT_EQ(callWindow<ui::WindowController>(u"IspraviIDoca"_s, ui::RequestCode::None,
                                               [](ui::WindowController &w) {
                                                   w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                                               }),
              ui::ResponseCode::Completed);
    const QStringList shown = shownMessages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u"; "_s).toStdString();
    EXPECT_TRUE(shown.at(0).contains(u"# "_s)) << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(0).contains(u"odbijeno"_s)) << shown.at(0).toStdString();
    EXPECT_EQ(row(u"first"_s, u"IDO"_s), QStringList{u"STARI"_s});
}

TEST_P(KozeBatches, TheScoresAndClassesByUseAndTattoo)
{
    const qint32 on = day(2025, 1, 10);
    kid(u"ok"_s, on, [](PJAG &p) { p.DATUMZ = day(2025, 4, 10); p.TEZINAZ = 20; p.TEZINA = 3; p.TEZINA30 = 8; });
    kid(u"gone"_s, on, [](PJAG &p) { p.UPOTREBA = u"U"_s; p.DATUMZ = day(2025, 4, 10); p.TEZINAZ = 20; });
    kid(u"weighed"_s, on, [](PJAG &p) { p.TEZINA = 3; p.TEZINA30 = 8; });
    kid(u"bare"_s, on, [](PJAG &p) { p.TETOVIR = QString(); p.DATUMZ = day(2025, 4, 10); p.TEZINAZ = 20; });
    kid(u"dash"_s, on, [](PJAG &p) { p.TETOVIR = u"-"_s; p.DATUMZ = day(2025, 4, 10); p.TEZINAZ = 20; });
    const flock::reviews::BatchPeriod period{day(2025, 1, 1), day(2025, 1, 31)};
    EXPECT_TRUE(run(flock::reviews::birthScores(session->dialect(), period, program.tables, program.rules)).isEmpty());
    EXPECT_EQ(row(u"ok"_s, u"OCENAJAG, OCENAZAL"_s), (QStringList{u"5"_s, u"5"_s}));
    EXPECT_EQ(row(u"gone"_s, u"OCENAJAG, OCENAZAL"_s), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(row(u"bare"_s, u"OCENAJAG, OCENAZAL"_s), (QStringList{u"5"_s, u"0"_s}));
    EXPECT_EQ(row(u"dash"_s, u"OCENAJAG, OCENAZAL"_s), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_TRUE(run(flock::reviews::classes(session->dialect(), period, program.tables, program.rules)).isEmpty());
    EXPECT_EQ(row(u"weighed"_s, u"OCENAJAG, OCENAZAL, KLASA"_s), (QStringList{u"5"_s, u"5"_s, u"I"_s}));
    EXPECT_EQ(row(u"gone"_s, u"KLASA"_s), QStringList{QString()});
}

TEST_P(KozeBatches, TheSiresByTattooAndTheWeightsAndKeys)
{
    const qint32 on = day(2025, 1, 10);
    kid(u"b1"_s, on, [](PJAG &p) { p.TETOVIR_O = u"B1"_s; });
    kid(u"b9"_s, on, [](PJAG &p) { p.TETOVIR_O = u"B9"_s; });
    kid(u"none"_s, on, [](PJAG &p) { p.TETOVIR_O = QString(); });
    // A second buck of owner 0001 with tattoo B9.
    for (const char *acs : {"RK0000000091", "RK0000000092"})
        ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [&](koze::Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.TETOVIR = u"B9"_s;
            o.SH_VLASNIKA = u"0001"_s;
            o.POL = u"M"_s;
        }));
    const flock::reviews::BatchPeriod period{day(2025, 1, 1), day(2025, 1, 31)};
    EXPECT_EQ(flock::reviews::ambiguousSires(*session, period, program.tables), 1);
    EXPECT_TRUE(run(flock::reviews::sireIdentifiers(session->dialect(), period, program.tables)).isEmpty());
    EXPECT_EQ(column(u"SELECT RECNO, IDO FROM {PJAG} ORDER BY RECNO"_s),
              (QStringList{u"b1|RK0000000010"_s, u"b9|"_s, u"none|"_s}));
    // Keys from the goat register where none was.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET KLJUC = 77 WHERE ACS = 'RK0000000001'"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET KLJUC = 88 WHERE ACS = 'RK0000000010'"_s));
    EXPECT_TRUE(run(flock::reviews::parentKeys(session->dialect(), program.tables)).isEmpty());
    EXPECT_EQ(row(u"b1"_s, u"MKLJUC, OKLJUC"_s), (QStringList{u"77"_s, u"88"_s}));
    // The weights go where the goat has none.
    ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [](koze::Ovce &o) {
        o.ACS = u"RK0000000500"_s;
        o.TEZINAJAG = 4;
    }));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET ACS = 'RK0000000500', TEZINA = 3, TEZINA30 = 9 WHERE RECNO = 'b1'"_s));
    EXPECT_TRUE(run(flock::reviews::weightsFromRegister(session->dialect(), program.tables)).isEmpty());
    EXPECT_EQ(column(u"SELECT TEZINAJAG, TEZINA30 FROM {Ovce} WHERE ACS = 'RK0000000500'"_s), QStringList{u"4|9"_s});
}

TEST_P(KozeBatches, TheKeysTellTheirEndAfterAFailedStepToo)
{
    kid(u"k"_s, day(2025, 1, 10));
    // Every change of a kidding fails, on the windows' connection too.
    refuseStatements(u"PJAG"_s, u"UPDATE"_s, {}, u"odbijeno"_s);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET KLJUC = 77 WHERE ACS = 'RK0000000001'"_s));
    const auto start = [&] {
        return callWindow<ui::WindowController>(u"UpisKljucevaURegistar"_s, ui::RequestCode::None, {});
    };
    messages->setAnswer(2);
    EXPECT_EQ(start(), ui::ResponseCode::Cancelled);
    EXPECT_EQ(shownMessages(), QStringList{u"Upis kljuceva roditelja u registar jarenja?"_s});
    EXPECT_EQ(messages->messages().first().icon, ui::MessageIcon::Question);
    EXPECT_EQ(messages->messages().first().caption, u"UPIS KLJUCEVA U REGISTAR"_s);
    messages->setAnswer(1);
    start();
    const QStringList shown = shownMessages().mid(1);
    ASSERT_EQ(shown.size(), 3) << shown.join(u"; "_s).toStdString();
    EXPECT_TRUE(shown.at(1).contains(u"#A "_s)) << shown.at(1).toStdString();
    EXPECT_EQ(shown.at(2), u"Upisani su kljucevi roditelja u registar jarenja."_s);
    EXPECT_EQ(row(u"k"_s, u"MKLJUC"_s), QStringList{u"0"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeBatches, HB_ENGINES);

} // namespace
