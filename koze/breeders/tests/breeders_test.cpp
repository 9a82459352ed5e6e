// Koze's breeders list over 20 owners and 300 goats (two breeds, does, bucks,
// yearlings and goats of neither age mark, herd-book numbers, "RB" numbers in
// either case and none, culled goats, an inactive owner, an owner whose goats
// are all culled): the work table against counts made by hand, the list with
// its unweighted means and the breed it hands on, both prints compared whole,
// the file byte for byte and through xmllint, and a folder it cannot write.

#include "tools/testmain/qstringprinter.h"
#include "koze/dictionary/tests/kozeenginetest.h"
#include "families/flock/tests/extracts/flockstatefixture.h"
#include "windowdriver.h"

#include "koze/breeders/breeders.h"
#include "koze/dictionary/kozetables.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/exchange/xmldocument.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "progresswindows.h"
#include "reportgolden.h"

#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "platform/report/tests/support/checkedpages.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;


namespace {

using namespace koze;
namespace cbr = common::breeders;

constexpr int kOwners = 20;
// Spread over owners 0001 to 0018 only; with the two culled goats the flock is 300.
constexpr int kGenerated = 298;   // and two culled goats of owner 0019

struct Goat
{
    QString owner, sex, hb, breed;
    // 1 is a yearling, 0 a goat counted by its sex, and 2 a goat that enters none of the six
    // counts.
    int young = 0;
    // Zero while the goat is in the flock; any other value keeps it out of the counts and the
    // averages.
    qint32 culled = 0;
    double birth = 0, weaning = 0, milk = 0;
};

// Pads to four digits, so 7 gives "0007". Text order is then number order, which the sorted map in
// handCounts, the ORDER BY in counts() and the code comparisons in the file's query rely on.
QString ownerCode(int n)
{
    return u"%1"_s.arg(n, 4, 10, QLatin1Char('0'));
}

// Owner 0007 is inactive; 0019 keeps only culled goats; 0020 none.
QList<Goat> goats()
{
    // Everything follows from the index i, so the flock is the same on each run. The owner repeats
    // every 18 goats, a multiple of 3, 6 and 9, so all generated goats of one owner share sex,
    // birth weight and milk; only the weaning weight differs within a flock. Changing one of these
    // divisors changes the hand counts and the goldens together.
    QList<Goat> all;
    for (int i = 0; i < kGenerated; ++i) {
        Goat g;
        g.owner = ownerCode(i % 18 + 1);
        g.sex = i % 3 == 0 ? u"M"_s : u"Ž"_s;
        // Multiples of 5 win over multiples of 23: goat 115 is a yearling (1), goat 23 gets 2.
        g.young = i % 5 == 0 ? 1 : (i % 23 == 0 ? 2 : 0);
        // An owner's goats are all even or all odd in i, so odd owner codes have goats with no
        // number or an "RB" one, and even codes have goats with "HB-" or "H" numbers.
        switch (i % 4) {
        case 0: break;
        case 1: g.hb = u"HB-%1"_s.arg(i); break;
        // Goat 2 gets "rb-2" and goat 6 "RB-6", so the counting has to ignore case to find both.
        case 2: g.hb = (i % 8 == 2 ? u"rb-%1"_s : u"RB-%1"_s).arg(i); break;
        default: g.hb = u"H%1"_s.arg(i); break;
        }
        g.breed = i % 7 == 0 ? u"SANSKA"_s : u"ALPINA"_s;
        g.culled = i % 11 == 0 ? 80000 : 0;
        g.birth = (i % 9) * 0.5;
        g.weaning = 10 + i % 13;
        g.milk = (i % 6) * 100.25;
        all << g;
    }
    for (int i = 0; i < 2; ++i)
        all << Goat{.owner = ownerCode(19), .sex = u"Ž"_s, .hb = u"HB-19"_s, .breed = u"SANSKA"_s, .culled = 79000};
    return all;
}

// The owner's row as counted by hand: owner, the six counts, UKUPNO, SARB,
// UKIZVOD, then the three averages in hundredths.
QStringList handCounts(const QString &breed)
{
    // The first six counters stand in the order of the columns KSAHB to SBEZHB. `rb` becomes SARB,
    // and `n` is the number of goats the averages are divided by, including those that none of the
    // six counts take.
    struct Row
    {
        int ks = 0, kb = 0, js = 0, jb = 0, ss = 0, sb = 0, rb = 0, n = 0;
        double birth = 0, weaning = 0, milk = 0;
    };
    std::map<QString, Row> rows;
    for (const Goat &g : goats()) {
        // Tested before the row is made, so an owner whose goats are all passed over has no row at
        // all rather than a row of zeros.
        if (g.culled != 0 || g.owner == ownerCode(7) || (!breed.isEmpty() && g.breed != breed))
            continue;
        Row &r = rows[g.owner];
        ++r.n;
        r.birth += g.birth;
        r.weaning += g.weaning;
        r.milk += g.milk;
        const bool rb = g.hb.toUpper().startsWith(u"RB"_s);
        // A goat with an "RB" number is neither with nor without a book number. Goat 10, a
        // yearling with "rb-10", adds to neither ss nor sb; it shows only in SARB, in UKIZVOD and
        // in the averages.
        const bool with = !g.hb.isEmpty() && !rb;
        const bool without = g.hb.isEmpty();
        r.rb += rb;
        if (g.young == 1) {
            r.ss += with;
            r.sb += without;
        } else if (g.young == 0 && g.sex == u"M"_s) {
            r.ks += with;
            r.kb += without;
        } else if (g.young == 0) {
            r.js += with;
            r.jb += without;
        }
    }
    // Owner 0002 with every breed: 17 goats, less the culled 55 and 253, leaves 15 does, all with
    // book numbers, 2 of them yearlings (145 and 235). Birth weight is 0.5 and milk 100.25 for
    // each, and the weaning weights add up to 240, a mean of 16. The row is
    // "0002|0|0|13|0|2|0|15|0|15|50|1600|10025".
    QStringList out;
    // `n` cannot be zero here, because a row exists only once a goat has been added to it.
    const auto hundredths = [](double sum, int n) { return QString::number(qRound64(sum / n * 100)); };
    for (const auto &[owner, r] : rows)
        out << QStringList{owner, QString::number(r.ks), QString::number(r.kb), QString::number(r.js),
                           QString::number(r.jb), QString::number(r.ss), QString::number(r.sb),
                           QString::number(r.ks + r.kb + r.js + r.jb + r.ss + r.sb), QString::number(r.rb),
                           QString::number(r.ks + r.js + r.ss + r.rb), hundredths(r.birth, r.n),
                           hundredths(r.weaning, r.n), hundredths(r.milk, r.n)}
                   .join(u'|');
    return out;
}

// Each test starts from the rows addRows puts in and fills the work table itself through
// fillBreeders; the prints and the file then read that table. The fixture supplies the session,
// the program state and the folder the tests use.
class KozeBreeders : public flockextracttest::StateFixture<kozetest::EngineTest>
{
protected:
    KozeBreeders() : StateFixture(u"Koze"_s, QDateTime(QDate(2026, 12, 20), QTime(10, 30))) {}

    void addRows(data::Session &s) override
    {
        // This name is printed at the head of the file inside an XML comment, where "&" stands as
        // it is and is not escaped.
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača koza & Co"_s);
        state->setSetting(u"ADRESA"_s, u"Glavna 1"_s);
        state->setSetting(u"MESTO"_s, u"Sombor"_s);
        // The last breed is set without naming a session, so it outlives a test; it is blanked
        // here and again in TearDown so that no test starts with another's breed.
        cbr::setLastBreed(QString());
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) { o.SH_SLUZBE = 7; o.NAZIV1 = u"RS Sombor"_s; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Sombor"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Kula"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<METODE>(s, [](METODE &m) { m.SHMETODE = 1; m.OPISW = u"Čista rasa <mleko>"_s; });
        for (int n = 1; n <= kOwners; ++n)
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = ownerCode(n);
                // The "&" and both kinds of quotes here, like the "<mleko>" of the method above,
                // are characters that XML text or attributes may need escaped.
                v.IME = n == 1 ? u"Petrović & sin"_s : n == 2 ? u"Jović 'Jova' \"J\""_s : u"Vlasnik %1"_s.arg(n);
                // 0003 has no address, 0013 neither place nor method.
                v.SH_MESTA = n == 13 ? QString() : n % 2 ? u"P1"_s : u"P2"_s;
                v.ADRESA = n == 3 ? QString() : u"Ulica %1"_s.arg(n);
                v.TELEFON1 = u"021/%1"_s.arg(n);
                v.BPG = u"7%1"_s.arg(n);
                v.NEAKTIVAN = quint8(n == 7);
                v.SHMETODE = n == 13 ? 0 : 1;
            }));
        int n = 0;
        for (const Goat &g : goats())
            ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &o) {
                // The number grows with each goat, giving codes from RS000001 on, so no two goats
                // share one.
                o.ACS = u"RS%1"_s.arg(++n, 6, 10, QLatin1Char('0'));
                o.SH_VLASNIKA = g.owner;
                o.POL = g.sex;
                o.HB = g.hb;
                o.SILJEZE = quint8(g.young);
                o.RASA = g.breed;
                o.DATUMIZL = g.culled;
                o.TEZINAJAG = g.birth;
                o.TEZINAZALUC = g.weaning;
                // The milk figure goes into VUNA; the work table's mean of it is PROSEKVUNAMLEKO,
                // the last column that counts() reads.
                o.VUNA = g.milk;
            }));
    }
    void TearDown() override
    {
        cbr::setLastBreed(QString());
        StateFixture::TearDown();
    }

    // Gives the work table in the form of handCounts, column for column and in owner order, so the
    // two lists can be compared directly. The averages are rounded to whole hundredths in the
    // statement, which keeps each engine's way of writing fractions out of the comparison.
    QStringList counts()
    {
        return rows(u"SELECT SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, SSAHB, SBEZHB, UKUPNO, SARB, UKIZVOD, "
                    "CAST(ROUND(TEZINAR * 100) AS INTEGER), CAST(ROUND(TEZINAZ * 100) AS INTEGER), "
                    "CAST(ROUND(PROSEKVUNAMLEKO * 100) AS INTEGER) FROM {QSpisak} ORDER BY SH_VLASNIKA"_s);
    }
    // The file against its checked-in bytes (rewritten with HERDBOOK_UPDATE_GOLDEN=1), then through xmllint.
    void expectFile(const exchange::XmlDocument &document, const char *golden)
    {
        const QString path = QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden);
        // In an updating run the bytes are written first and read back below, so the comparison
        // then passes by itself and the changed file has to be looked at by hand.
        if (qEnvironmentVariableIntValue("HERDBOOK_UPDATE_GOLDEN") == 1) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(document.toBytes());
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << golden;
        EXPECT_EQ(document.toBytes(), in.readAll()) << golden;
        // Comes after the byte comparison, so a machine without xmllint still checks the content.
        // The skip leaves only this helper; the calling test goes on with its next statement.
        if (!report::testing::toolAvailable(u"xmllint"_s))
            GTEST_SKIP() << "xmllint is not installed";
        // Starts at -1, so a run that sets no exit code fails the check instead of passing as 0.
        int code = -1;
        report::testing::runTool(u"xmllint"_s, {u"--noout"_s, path}, &code);
        EXPECT_EQ(code, 0) << golden;
    }
    // Runs the print over the work table as last filled, so fillBreeders has to come first;
    // `breed` does not fill anything here. The pages go to `pages` instead of a printer or a
    // preview, and their faults are copied out only for a caller that asks.
    QString printed(bool detailed, const QString &query, const QString &breed, QStringList *faults = nullptr)
    {
        auto print = cbr::flockBreedersPrint(*session, breedersSetup(), detailed, query, breed);
        report::testing::CheckedPages pages;
        print->controller().setFixedOutput(&pages);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        if (faults)
            *faults = pages.faults;
        return pages.text();
    }
};

} // namespace

// Each test below runs once for every engine in HB_ENGINES, so its statements have to work on all
// of them.
INSTANTIATE_TEST_SUITE_P(Engines, KozeBreeders, HB_ENGINES);

TEST_P(KozeBreeders, TheWorkTableAgainstHandCounts)
{
    // A blank breed takes every breed; a breed no goat has gives nothing.
    for (const char *breed : {"", "SANSKA", "ALPINA", "MERINO"}) {
        SCOPED_TRACE(breed);
        const cbr::FillOutcome outcome = fillBreeders(*session, QString::fromLatin1(breed));
        ASSERT_TRUE(outcome.result) << outcome.result.text().toStdString();
        // The breed goes to both sides separately: the engine's fill and the count in plain C++
        // share only the goats.
        const QStringList expected = handCounts(QString::fromLatin1(breed));
        EXPECT_EQ(counts(), expected);
        if (*breed == 0) {
            // 0007 inactive, 0019 all culled, 0020 without goats.
            EXPECT_EQ(expected.size(), 17);
            EXPECT_FALSE(expected.join(u' ').contains(u"0007|"_s));
        }
    }
    EXPECT_TRUE(handCounts(u"MERINO"_s).isEmpty());
}

// One long run through the list's life: opened with a breed, opened empty, cancelled, failing to
// count and refusing a date. The steps share the registry, the program state and the message
// recorder, so their order matters: later steps expect the breed and the number of messages that
// earlier ones left.
TEST_P(KozeBreeders, TheListTotalsItsRowsAndKeepsItsBreed)
{
    ui::ErrorManager errors;
    ui::MessageRecorder messages;
    std::shared_ptr<data::Session> windows = newSession();
    ASSERT_TRUE(windows->connect());
    // The list calls KojaRasa through the program's registry.
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registerBreedersProcedures(registry);
    // The registry belongs to the program and not to the test, so the names are removed when the
    // test ends, also when an ASSERT leaves it early. A procedure added to
    // registerBreedersProcedures needs its name here too.
    struct Unregister
    {
        ~Unregister()
        {
            for (const char *name : {"KojaRasa", "BrowseSpisakOdg", "IspisOdgajivaca", "IspisOdgajivacaD", "ExportOdgajivaciXML"})
                ui::ProcedureRegistry::program().remove(QString::fromLatin1(name));
        }
    } unregister;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    // The inner call starts the list's procedure and answers its KojaRasa dialog; the outer one
    // waits for the list window and hands it to `act`. If no list opens, `act` does not run, and
    // the caller gets the procedure's response.
    const auto open = [&](const QString &breed, bool ok, const std::function<void(ui::ListWindow &)> &act) {
        return uitest::callAndAct<ui::ListWindow>(u"BrowseSpisakOdg"_s, act, [&] {
            return uitest::callAndAct<ui::WindowController>(u"KojaRasa"_s, [&](ui::WindowController &dialog) {
                dialog.window()->findChild<QLineEdit *>(u"RASA"_s)->setText(breed);
                dialog.window()->findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
            }, [&] { return registry.call(u"BrowseSpisakOdg"_s, ui::RequestCode::None, caller, nullptr); });
        });
    };
    // The means are the owners' averages added and divided by the owners, whatever their flocks.
    const QStringList expected = handCounts(u"SANSKA"_s);
    double milk = 0, birth = 0;
    int total = 0;
    for (const QString &row : expected) {
        const QStringList f = row.split(u'|');
        // Positions follow handCounts: 7 is UKUPNO, 10 the birth weight and 12 the milk. The last
        // two are in hundredths, hence the division by 100.
        total += f[7].toInt();
        birth += f[10].toDouble() / 100;
        milk += f[12].toDouble() / 100;
    }
    const core::Picture &two = core::Picture::cached(u"@n10.2"_s);
    // The checks inside the callback run only if a window opens; without this flag a list that
    // never came up would pass unnoticed.
    bool listed = false;
    // The work table is filled under the small window "OBRADA U TOKU...".
    QStringList progress;
    uitest::WindowEvents filling([&progress] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (qobject_cast<ui::ProcessWindow *>(top) && !progress.contains(top->windowTitle()))
                progress << top->windowTitle();
    });
    open(u"SANSKA"_s, true, [&](ui::ListWindow &list) {
        filling.stop();
        EXPECT_EQ(progress, QStringList{u"OBRADA U TOKU..."_s});
        listed = true;
        EXPECT_EQ(list.list()->rowCount(), expected.size());
        const QString totals = list.window()->findChild<QLabel *>(u"totals"_s)->text();
        EXPECT_TRUE(totals.startsWith(u"Odgajivača: %1"_s.arg(expected.size()))) << totals.toStdString();
        EXPECT_TRUE(totals.contains(u"   %1   "_s.arg(total))) << totals.toStdString();
        // For SANSKA 17 owners have rows. Their milk averages add up to 4511.25, giving 265.37,
        // and their birth weights to 33, giving 1.94. Weighting by the size of the flocks would
        // give other figures.
        EXPECT_TRUE(totals.contains(u"   %1   %2   "_s.arg(two.format(milk / expected.size()).trimmed(),
                                                            two.format(birth / expected.size()).trimmed())))
            << totals.toStdString();
        for (const char *button : {"print", "xml", "forExtracts", "detailed"})
            EXPECT_TRUE(list.button(QString::fromLatin1(button))->isEnabled()) << button;
        // The prints and the file take the list's breed, whatever is typed next.
        EXPECT_EQ(cbr::listBreed(*list.session()), u"SANSKA"_s);
        // The last breed and the list's breed are kept apart: changing the first must not alter
        // what an open list prints or exports.
        cbr::setLastBreed(u"ALPINA"_s);
        EXPECT_EQ(cbr::listBreed(*list.session()), u"SANSKA"_s);
    });
    EXPECT_TRUE(listed);
    // A breed no goat has: an empty list, the buttons off, the means blank.
    listed = false;
    open(u"MERINO"_s, true, [&](ui::ListWindow &list) {
        listed = true;
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        // With no owner there is nothing to divide by, so the means are left blank while the
        // counts show 0.
        EXPECT_EQ(list.window()->findChild<QLabel *>(u"totals"_s)->text(),
                  u"Odgajivača: 0   0   0   0   0   0   0   0         "_s);
    });
    EXPECT_TRUE(listed);
    // Cancelled: no list.
    listed = false;
    EXPECT_EQ(open(QString(), false, [&](ui::ListWindow &) { listed = true; }), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(listed);
    // The breed taken is the program's breed, which Cancel leaves; the
    // dialog opens with the breed another window took last.
    EXPECT_EQ(state->period().breed, u"MERINO"_s);
    ui::Period period = state->period();
    period.breed = u"ALPINA"_s;
    state->setPeriod(period);
    QString shown;
    uitest::callAndAct<ui::WindowController>(u"KojaRasa"_s, [&](ui::WindowController &dialog) {
        shown = dialog.window()->findChild<QLineEdit *>(u"RASA"_s)->text();
        dialog.window()->findChild<QPushButton *>(u"cancel"_s)->click();
    }, [&] { return registry.call(u"KojaRasa"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_EQ(shown, u"ALPINA"_s);
    // No step so far may have raised a message, which is also why the next check can expect
    // exactly one.
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
    // Goats that cannot be counted: told with what to do, the statement's mark and the engine's words; no list.
    const QString goats = data::Statement(*session, u"SELECT 1 FROM {Ovce}"_s).sql().section(u" FROM "_s, 1).trimmed();
    // If the name comes with a schema, as in s."T", this gives `s.` and the next line T; with no
    // dot the prefix is empty. The new name in the first RENAME carries no schema, but the table
    // renamed back has to be found with it.
    const QString schema = goats.contains(u'.') ? goats.section(u'.', 0, 0) + u'.' : QString();
    const QString name = goats.section(u'.', -1).remove(u'"');
    ASSERT_TRUE(data::exec(*session, u"ALTER TABLE %1 RENAME TO \"%2_STARO\""_s.arg(goats, name)));
    open(QString(), true, [&](ui::ListWindow &) { listed = true; });
    // The table gets its name back before the outcome is checked, so a failed check does not leave
    // the goats under the other name.
    ASSERT_TRUE(data::exec(*session, u"ALTER TABLE %1\"%2_STARO\" RENAME TO \"%2\""_s.arg(schema, name)));
    EXPECT_FALSE(listed);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages()[0].text;
    EXPECT_TRUE(told.startsWith(u"Grla odgajivača nisu prebrojana, pa spisak odgajivača nije otvoren. Otvorite spisak "
                                u"ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << told.toStdString();
    // Line one is the text for the user; the technical part, with the statement's mark, has to
    // come after the line break.
    EXPECT_TRUE(told.section(u'\n', 1).contains(u"#A "_s)) << told.toStdString();
    // A report date that does not read is refused, the window kept open with what was typed; no list.
    const qint32 working = state->period().workingDate;
    listed = false;
    // Written out instead of using `open`, because the date has to be typed as well and "ok" does
    // not end the dialog here. The final "cancel" closes it so that the call can return.
    uitest::callAndAct<ui::ListWindow>(u"BrowseSpisakOdg"_s, [&](ui::ListWindow &) { listed = true; }, [&] {
        return uitest::callAndAct<ui::WindowController>(u"KojaRasa"_s, [&](ui::WindowController &dialog) {
            auto *date = dialog.window()->findChild<QLineEdit *>(u"DATUM"_s);
            date->setText(u"31.02.2026"_s);
            dialog.window()->findChild<QPushButton *>(u"ok"_s)->click();
            EXPECT_TRUE(dialog.isOpen());
            EXPECT_EQ(dialog.response(), ui::ResponseCode::None);
            EXPECT_EQ(date->text(), u"31.02.2026"_s);
            dialog.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        }, [&] { return registry.call(u"BrowseSpisakOdg"_s, ui::RequestCode::None, caller, nullptr); });
    });
    EXPECT_FALSE(listed);
    // The count includes the message from the failed counting above.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[1].text, u"Datum izveštaja: „31.02.2026“ nije ispravan datum. Upišite datum kao 15/10/25."_s);
    EXPECT_EQ(state->period().workingDate, working);
}

TEST_P(KozeBreeders, BothPrintsComparedWhole)
{
    ASSERT_TRUE(fillBreeders(*session, QString()).result);
    report::testing::expectMatchesGolden(printed(false, QString(), QString()),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/IspisOdgajivaca.txt"));
    // The query keeps the owners of Sombor; the detailed print names the list's breed.
    ASSERT_TRUE(fillBreeders(*session, u"SANSKA"_s).result);
    // In the work table this leaves 0001, 0003, 0005, 0009, 0011, 0015 and 0017: odd codes live in
    // P1, Sombor, but 0013 has no place, 0007 is inactive and 0019 has only culled goats.
    report::testing::expectMatchesGolden(printed(true, u"UPPER(MES:NAZIV) = 'SOMBOR'"_s, u"SANSKA"_s),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/IspisOdgajivacaD.txt"));
}

// The widest average weights the picture shows ("999,999.99") stand clear of their
// "pros. težina" label on the page, as the smallest do.
TEST_P(KozeBreeders, TheAverageWeightsStandClearOfTheirLabel)
{
    const struct { const char *weight, *printed; } cases[] = {{"1.5", "1.50"}, {"100", "100.00"}, {"999999.99", "999,999.99"}};
    for (const auto &[weight, shown] : cases) {
        SCOPED_TRACE(weight);
        ASSERT_TRUE(fillBreeders(*session, u"SANSKA"_s).result);
        // The weights are put straight into the work table after the fill, since no goat in the
        // sample gives such figures; each round fills again first.
        ASSERT_TRUE(data::exec(*session, u"UPDATE {QSpisak} SET MASAZ = %1, MASAM = %1"_s.arg(QString::fromLatin1(weight))));
        QStringList faults;
        const QString text = printed(true, QString(), u"SANSKA"_s, &faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(text.contains(u"pros. težina"_s)) << text.toStdString();
        // The bar and the space before the figure make sure it starts its own field on the page
        // and does not run on from the label.
        EXPECT_TRUE(text.contains(u"| "_s + QString::fromLatin1(shown))) << text.toStdString();
    }
}

TEST_P(KozeBreeders, TheFileByteForByte)
{
    ASSERT_TRUE(fillBreeders(*session, QString()).result);
    // Rounded to two decimals, and a figure wider than its picture written whole.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {QSpisak} SET TEZINAR = 3.454 WHERE SH_VLASNIKA = '0001'"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {QSpisak} SET PROSEKVUNAMLEKO = 123.45 WHERE SH_VLASNIKA = '0002'"_s));
    QString error;
    // The query gives "0" for 0004 and 0005: the ordinal counts the rows written.
    auto xml = cbr::flockBreedersXml(*session, breedersSetup(), u"VLA:SH_VLASNIKA < '0004' OR VLA:SH_VLASNIKA > '0005'"_s,
                                    QString(), &error);
    ASSERT_TRUE(xml) << error.toStdString();
    expectFile(*xml, "spisak_odgajivaca_koze.XML");
    ASSERT_TRUE(fillBreeders(*session, u"SANSKA"_s).result);
    xml = cbr::flockBreedersXml(*session, breedersSetup(), QString(), u"SANSKA"_s, &error);
    ASSERT_TRUE(xml) << error.toStdString();
    expectFile(*xml, "spisak_odgajivaca_koze_sanska.XML");
    // No row passes: the declaration, the root and the two comments.
    xml = cbr::flockBreedersXml(*session, breedersSetup(), u"QSP:UKUPNO > 1000"_s, QString(), &error);
    // An owner has at most 17 goats here, so no UKUPNO passes 1000. No rows is still a document,
    // not a null result, and the empty second comment is where the breed would stand.
    ASSERT_TRUE(xml);
    EXPECT_EQ(core::decodeText(xml->toBytes(), core::CodePage::Cp1250),
              u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<spisak_odgajivaca_koze>\r\n"
              "<!-- Savez odgajivača koza & Co -->\r\n<!--  -->\r\n</spisak_odgajivaca_koze>\r\n"_s);
}

TEST_P(KozeBreeders, TheFileIsWrittenOrItsFailureTold)
{
    ASSERT_TRUE(fillBreeders(*session, QString()).result);
    // The table was filled for every breed but the session's list breed is SANSKA, so the "<!--
    // SANSKA -->" checked below can come only from the session.
    cbr::setListBreed(*session, u"SANSKA"_s);
    ui::MessageRecorder messages;
    const QString path = folder.filePath(u"xml/spisak_odgajivaca_koze.XML"_s);
    {
        // The rows are read under a progress window, its bar run through every row.
        uitest::ProgressWindows progress;
        ASSERT_TRUE(cbr::writeFlockBreedersXml(*session, breedersSetup(), QString(), path, nullptr));
        EXPECT_EQ(progress.shownTitles(), QStringList{u"XML c:/tolvenk/xml"_s});
        ASSERT_EQ(progress.closed.size(), 1);
        // The bar counts rows: at closing it stands at the number of rows in the work table.
        EXPECT_EQ(progress.closed[0].progress, rows(u"SELECT COUNT(*) FROM {QSpisak}"_s).value(0).toLongLong());
    }
    ASSERT_EQ(messages.messages().size(), 1);
    // The message names the path declared in the setup, not the temporary one the file was really
    // written to.
    EXPECT_EQ(messages.messages()[0].text, u"Kreirana je datoteka c:\\tolvenk\\xml\\spisak_odgajivaca_koze.XML"_s);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(core::decodeText(written.readAll(), core::CodePage::Cp1250).contains(u"<!-- SANSKA -->\r\n"_s));
    // A folder that cannot be made (a file stands in its place): told in Serbian with what to do,
    // the writer's words after, and not said to be created.
    QFile blocker(folder.filePath(u"blocked"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(cbr::writeFlockBreedersXml(*session, breedersSetup(), QString(), folder.filePath(u"blocked/x.XML"_s), nullptr));
    ASSERT_EQ(messages.messages().size(), 2);
    const QString notWritten = messages.messages()[1].text;
    EXPECT_TRUE(notWritten.startsWith(u"Datoteka c:\\tolvenk\\xml\\spisak_odgajivaca_koze.XML nije kreirana; ranija "
                                      u"datoteka tog imena, ako postoji, ostala je nepromenjena. Proverite da li folder "_s))
        << notWritten.toStdString();
    // The path really tried appears only after the line break, with the writer's own words; the
    // first line keeps to the declared path.
    EXPECT_TRUE(notWritten.section(u'\n', 1).contains(u"blocked/x.XML"_s)) << notWritten.toStdString();
    // The capital letter matters: the failure text itself says "nije kreirana", and only the
    // success message begins with "Kreirana".
    EXPECT_FALSE(notWritten.contains(u"Kreirana"_s));
}
