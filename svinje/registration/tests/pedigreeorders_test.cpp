// The pedigree orders on every engine: the herd-book designation's rules; a
// new order numbered on save and filled with the breeder's pigs (culled ones
// and other owners' left out), its count kept; a line made in the form from
// one mating as the batch makes it; the lines' count written back on close;
// a finished order drawn red and still changed; the print and the XML file
// compared whole.

#include "svinje/registration/tests/registrationfixture.h"
#include "svinje/registers/tests/registerfiles.h"

#include "svinje/registration/svinjepedigreeorders.h"
#include "svinje/registration/registrationprocedures.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PEDNS.h"
#include "svinje_dict/tables/PEDSS.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace svinje_pedigreeorders_test {

using namespace svinje;
using namespace svinje_codelists_test;
using svinje_codelists_test::asList;
using HF = PEDNS::Field;
using LF = PEDSS::Field;

// Dates are kept in the tables as whole day numbers. Stored rows and expected texts both go
// through this one conversion, so a comparison never depends on how a date is written.
qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

// The herd-book number is tried first. It gets "HB:" when it has no prefix of its own and stays as
// typed when it has one, in either case of letters. The register number takes its place when the
// first is empty or really carries an RB number.
TEST(SvinjePedigreeDesignation, TheBookAndTheNumberFollowTheirPrefixes)
{
    // Some pairs worth tracing: "hb-77" with "5" stays "hb-77", because a herd-book number beats a
    // register number. "RB12" with "34" gives "RB:34", because an RB value in the herd-book column
    // gives way to the register's own. Trailing blanks go before the prefix is added. The 20-digit
    // number is cut to its first 16 digits, which makes 19 characters with "HB:".
    const struct
    {
        const char *herdBook, *registerNumber, *designation;
    } cases[] = {
        {"123", "", "HB:123"},        {"hb-77", "5", "hb-77"},  {"HB555", "", "HB555"},
        {"", "77", "RB:77"},          {"", "", ""},             {"RB12", "34", "RB:34"},
        {"rb12", "RB:34", "RB:34"},   {"123   ", "", "HB:123"},
        {"12345678901234567890", "", "HB:1234567890123456"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the failing pair of
    // numbers is printed beside it.
    for (const auto &c : cases)
        EXPECT_EQ(herdBookDesignation(QString::fromLatin1(c.herdBook), QString::fromLatin1(c.registerNumber)),
                  QString::fromLatin1(c.designation))
            << c.herdBook << "/" << c.registerNumber;
}

// The base class runs `fill` once the databases are ready, so the tests start from the same two
// owners, six pigs, two litters and three matings. The tests then work through the real windows:
// `addOrder` makes an order as a user would, and `lines` and `rows` read back what reached the
// database. The expected texts below depend on these rows, so a change in `fill` moves many of
// them.
class SvinjePedigreeOrders : public svinje_registration_test::RegistrationFixture
{
protected:
    // Order of the inserts follows what the rows refer to: the place, its owners, their pigs, then
    // litters and matings. A failed ASSERT only leaves this function, but the test framework does
    // not run the test body after a fatal failure in the set-up.
    void fill() override
    {
        // Both owners point at place 11, which gives the "Novo Selo" before the comma in an
        // order's address.
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"11"_s;
            m.NAZIV = u"Novo Selo"_s;
        }));
        // The two owners differ in code, name and SIFRA. A has "ABCD", which ends up in the name
        // of the XML file, while B has none and covers the name without a code.
        for (const char *code : {"A", "B"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Đorđević "_s + QString::fromLatin1(code);
                v.SH_MESTA = u"11"_s;
                v.ADRESA = u"Glavna 5"_s;
                v.SIFRA = code[0] == 'A' ? u"ABCD"_s : QString();
            }));
        // Of A's five pigs four belong on an order: 10, 11, 12 and 14. Number 13 has status "I"
        // and is left out, as is boar 5, who belongs to B. The parents' columns cover three cases:
        // a sire found in the register (5 of B), a sire known by tattoo alone (44), and a dam
        // known by her herd-book number alone (HB555).
        const struct
        {
            const char *owner, *tattoo, *id, *sex, *status, *hb, *rb, *sireBreeder, *sire, *sireHb, *dam, *damHb;
        } pigs[] = {
            // a sow: her sire in the register at B, her dam only recorded
            {"A", "10", "RS10", "Z", "", "123", "", "B", "5", "", "7", "555"},
            // a gilt whose numbers carry their prefixes
            {"A", "11", "RS11", "Z", "", "hb-9", "", "", "44", "", "", "HB555"},
            {"A", "12", "RS12", "M", "", "RB-3", "RB:4", "", "", "", "", ""},
            {"A", "13", "RS13", "Z", "I", "", "", "", "", "", "", ""},      // culled
            {"A", "14", "RS14", "Z", "", "", "", "", "", "", "", ""},
            {"B", "5", "RS05", "M", "", "", "77", "", "", "", "", ""},      // another owner's boar
        };
        for (const auto &p : pigs)
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
                // Owner and breeder get the same code, so the pair "B" and "5" in the sire's
                // columns and in the matings leads to the boar 5 inserted here.
                s.SH_VLASNIKA = s.SH_ODG = QString::fromLatin1(p.owner);
                s.TETOVIR = QString::fromLatin1(p.tattoo);
                s.ID = QString::fromLatin1(p.id);
                s.POL = QString::fromLatin1(p.sex);
                s.STATUS = QString::fromLatin1(p.status);
                s.HB = QString::fromLatin1(p.hb);
                s.RB = QString::fromLatin1(p.rb);
                s.ODG_OTAC = QString::fromLatin1(p.sireBreeder);
                s.OTAC = QString::fromLatin1(p.sire);
                s.HBOCA = QString::fromLatin1(p.sireHb);
                s.MAJKA = QString::fromLatin1(p.dam);
                s.HBMAJKE = QString::fromLatin1(p.damHb);
                // Boar 5 is the one pig of breed LW. An "LW" on an order line therefore came from
                // the mated boar and not from the sow's own row, which says VJ.
                s.RASA = p.owner[0] == 'B' ? u"LW"_s : u"VJ"_s;
                s.DATUM = day(2024, 2, 1);
            }));
        // The boar male "12" has a litter recorded against him: still a boar.
        for (const char *tattoo : {"10", "12"})
            ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
                // The litter is what separates the categories of the females: 10 has one and
                // becomes KRMAČA, while 11 and 14 have none and become NAZIMICA.
                l.SH_VLAM = u"A"_s;
                l.TETOVIRM = QString::fromLatin1(tattoo);
                l.DATUM = day(2025, 1, 5);
                l.RECNO = QString::fromLatin1(tattoo);
            }));
        // The sow's second mating is with a boar the register does not have.
        const struct
        {
            // Sow 10 has two matings so that the choice between them shows: the later one, 1 March
            // 2025 with boar 99, is expected on her line. Sow 14 has a single mating with boar 5,
            // whose breed and number can be looked up.
            const char *sow, *boar;
            qint32 date;
        } matings[] = {{"10", "5", day(2025, 1, 10)}, {"10", "99", day(2025, 3, 1)}, {"14", "5", day(2025, 2, 2)}};
        for (const auto &m : matings)
            ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &r) {
                r.SH_V = u"A"_s;
                r.TETOVIR_K = QString::fromLatin1(m.sow);
                r.SH_O = u"B"_s;
                r.TETOVIR_O = QString::fromLatin1(m.boar);
                r.DATUM = m.date;
            }));
    }

    // A new order through the list's form; the list's numbers afterwards.
    QStringList addOrder(const QString &number, const QString &breeder, bool all)
    {
        // Stays empty if the window's callback never runs, so a list that did not open fails the
        // caller's comparison.
        QStringList out;
        callWindow(u"PedigreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            withForm(w, u"insert"_s, u"UpdatePEDNS"_s, [&](ui::FormWindow &form) {
                // The box that asks for all the breeder's pigs is looked up from the top-level
                // window by its object name. It must be visible here because this is an insert; on
                // a change it is hidden.
                auto *box = form.widget()->window()->findChild<QCheckBox *>(u"SVAGRLA"_s);
                EXPECT_TRUE(box && box->isVisible());
                // "0" asks for a number to be given on save, and another value is kept as typed.
                // The callers use both.
                EXPECT_TRUE(enter(form, HF::BROJ, number));
                EXPECT_TRUE(enter(form, HF::DATUM, u"01/04/25"_s));
                EXPECT_TRUE(enter(form, HF::SH_VLASNIKA, breeder));
                EXPECT_TRUE(enter(form, HF::NAZIV_V, u"Kupac Kupić"_s));
                EXPECT_TRUE(enter(form, HF::MESTO_V, u"Šabac"_s));
                if (box)
                    box->setChecked(all);
                // A refused save leaves the form open. It is then closed as cancelled, so that
                // control returns to the list and the test can look at the messages.
                if (!form.pressOk())
                    form.finish(ResponseCode::Cancelled);
            });
            // Events still waiting are handled first, so that the column read next shows the list
            // after the save.
            QApplication::processEvents();
            out = column(w, 0);
        });
        return out;
    }

    // One text per line of the order, its thirteen columns joined by bars. The sort by tattoo
    // makes the result independent of the order in which the lines were inserted.
    QStringList lines(qint32 order)
    {
        return rows(u"SELECT TETOVIR, ID, RASA, HBRB, KATEGORIJA, TETOVIR_O, HBRB_O, TETOVIR_M, HBRB_M, DATUM_PRI, "
                    "TETOVIR_NER, RASA_NER, HBRB_NER FROM {PEDSS} WHERE BROJ = :b ORDER BY TETOVIR"_s,
                    {{u"b"_s, order}});
    }

    // Sow 10 as both ways of making a line must give her. Her sire 5 has RB:77 from his own row in
    // the register, and her dam 7 has HB:555 from the number recorded with the sow. The last
    // mating is with boar 99, who is not in the register, so his tattoo stands and his breed and
    // number stay empty.
    static QString sowLine()
    {
        return u"10|RS10|VJ|HB:123|KRMAČA|5|RB:77|7|HB:555|%1|99||"_s.arg(day(2025, 3, 1));
    }
};

TEST_P(SvinjePedigreeOrders, ANewOrderIsNumberedAndTakesTheBreedersLivingPigs)
{
    // The table is empty at this point, so 0 becomes 1, shown in the list with six digits.
    EXPECT_EQ(addOrder(u"0"_s, u"A"_s, true), QStringList{u"000001"_s});
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
    // BROJGRLA is 4, the number of lines the batch added. The breeder's name and address are
    // stored with the order itself.
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, BROJGRLA, NAZIV_PED, ADRESA_PED FROM {PEDNS}"_s),
              QStringList{u"1|A|4|Đorđević A|Novo Selo, Glavna 5"_s});
    // Pig 11 keeps "hb-9" as typed, has a sire with no number and a dam with a number but no
    // tattoo. Boar 12 has "RB-3" in the herd-book column, so his register number RB:4 is taken. A
    // pig without a mating gets date 0, and 14 gets the breed and number of boar 5.
    EXPECT_EQ(lines(1), (QStringList{sowLine(), u"11|RS11|VJ|hb-9|NAZIMICA|44|||HB555|0|||"_s,
                                     u"12|RS12|VJ|RB:4|NERAST|||||0|||"_s,
                                     u"14|RS14|VJ||NAZIMICA|||||%1|5|LW|RB:77"_s.arg(day(2025, 2, 2))}));
    // Lower numbers free or not, 0 takes the highest plus one; a typed one that is taken stops the save.
    EXPECT_EQ(addOrder(u"7"_s, u"B"_s, false), (QStringList{u"000001"_s, u"000007"_s}));
    // Set before the save that is expected to fail, so that its message box is answered and does
    // not hold up the test.
    answerMessages();
    // Still two orders in the list: the second 7 was not saved.
    EXPECT_EQ(addOrder(u"7"_s, u"B"_s, false).size(), 2);
    EXPECT_EQ(shown(), QStringList{u": Pedigre sa tim rednim brojem već postoji!"_s});
    // The highest number is 7, so the new one is 8, although 2 to 6 are free.
    EXPECT_EQ(addOrder(u"0"_s, u"B"_s, false).last(), u"000008"_s);
    // The three later orders were made with the box cleared and added no lines, so the four are
    // still those of order 1.
    EXPECT_EQ(count("PEDSS"), 4) << shown().join(u'\n').toStdString();
}

// The breeder's "place, address" leaves out a part he has not, with its
// comma: no lone comma on the order, its print and its file.
TEST_P(SvinjePedigreeOrders, TheBreedersAddressLeavesOutWhatIsMissing)
{
    // Four combinations of place and address, each present or missing. Only the first has both and
    // so needs the comma.
    const struct { const char *place, *address, *printed; } cases[] = {
        {"11", "Glavna 5", "Novo Selo, Glavna 5"}, {"", "Glavna 5", "Glavna 5"}, {"11", "", "Novo Selo"}, {"", "", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printed);
        // The previous case's order is removed, so that the query at the end of the loop finds a
        // single row.
        exec(u"DELETE FROM {PEDNS}"_s);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = :m, ADRESA = :a WHERE SH_VLASNIKA = 'B'"_s,
             {{u"m"_s, QString::fromLatin1(c.place)}, {u"a"_s, QString::fromLatin1(c.address)}});
        // The address is put together while the order is made, so the breeder's row has to be
        // changed before this call.
        addOrder(u"0"_s, u"B"_s, false);
        EXPECT_EQ(rows(u"SELECT ADRESA_PED FROM {PEDNS}"_s), QStringList{QString::fromLatin1(c.printed)});
    }
}

TEST_P(SvinjePedigreeOrders, ABatchThatIsRefusedOnTheWayKeepsTheOrderAndSaysWhatToDo)
{
    // The third line of the batch is refused by the database.
    ASSERT_TRUE(session->access<PEDSS>().open().ok());
    // Trigger statements are built with the table's real name, inserted wherever %1 stands.
    const QString table = session->access<PEDSS>().sqlName();
    // PostgreSQL needs a trigger function beside the trigger, while the SQLite form carries its
    // body in the trigger itself. Both count the rows before an insert: 0 and 1 let the line in,
    // and 2 refuses the third. The function lives in pg_temp, so it goes with the session, and it
    // has to be called by its qualified name.
    if (isPostgres()) {
        exec(u"CREATE OR REPLACE FUNCTION pg_temp.hb_third_line() RETURNS trigger AS $$ BEGIN "
             "IF (SELECT COUNT(*) FROM %1) >= 2 THEN RAISE EXCEPTION 'forced'; END IF; RETURN NEW; END $$ "
             "LANGUAGE plpgsql"_s.arg(table));
        exec(u"CREATE TRIGGER hb_third_line BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION pg_temp.hb_third_line()"_s
                 .arg(table));
    } else {
        exec(u"CREATE TRIGGER hb_third_line BEFORE INSERT ON %1 WHEN (SELECT COUNT(*) FROM %1) >= 2 "
             "BEGIN SELECT RAISE(ABORT, 'forced'); END"_s.arg(table));
    }
    answerMessages();
    // The order survives the refused line and remains in the list.
    EXPECT_EQ(addOrder(u"0"_s, u"A"_s, true), QStringList{u"000001"_s});
    ASSERT_EQ(shown().size(), 1);
    // The message must name the number of pigs that did get in, 2 of A's 4, and tell the user how
    // to go on. The text that follows the line break is not compared.
    EXPECT_TRUE(shown().first().contains(u"Na nalog je stavljeno 2 grla, ostala grla gazdinstva nisu. Nalog je "
                                         "sačuvan: dodajte ostala grla na stavkama naloga.\n"_s))
        << shown().first().toStdString();
    // The count agrees with the lines really stored, not with the four that were asked for.
    EXPECT_EQ(rows(u"SELECT BROJ, BROJGRLA FROM {PEDNS}"_s), QStringList{u"1|2"_s});
    EXPECT_EQ(count("PEDSS"), 2);
}

TEST_P(SvinjePedigreeOrders, ALineMadeInTheFormTakesOneMatingAndItsCountGoesBackOnClose)
{
    // The order starts with a wrong count of 9, so that a later 2 can only mean that closing the
    // window wrote the count back.
    ASSERT_TRUE(datatest::insertRow<PEDNS>(*session, [](PEDNS &h) {
        h.BROJ = 3;
        h.SH_VLASNIKA = u"A"_s;
        h.BROJGRLA = 9;
    }));
    // The lines' window takes its order from this shared record, so number and breeder must be set
    // before the window is called.
    windows->record<PEDNS>().BROJ = 3;
    windows->record<PEDNS>().SH_VLASNIKA = u"A"_s;
    callWindow(u"StavkePedigrea"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        for (const char *tattoo : {"10", "12"})
            withForm(w, u"insert"_s, u"UpdatePEDSS"_s, [&](ui::FormWindow &form) {
                // Entering the tattoo is what fills the rest of the line from the register. No
                // other field of sow 10 is typed, yet her stored line must be complete.
                EXPECT_TRUE(enter(form, LF::TETOVIR, QString::fromLatin1(tattoo)));
                // Every field stays open to a change after the fill.
                if (tattoo[1] == '2') {
                    // The value is typed after the fill and read from the table further down,
                    // which shows that the save keeps it.
                    EXPECT_TRUE(enter(form, LF::BROJGOO, u"G-12"_s));
                }
                if (!form.pressOk())
                    form.finish(ResponseCode::Cancelled);
            });
        // Waiting events are handled before the list and its total are read.
        QApplication::processEvents();
        EXPECT_EQ(column(w, 0), (QStringList{u"10"_s, u"12"_s}));
        // The total under the list is followed while the window is still open; the count in the
        // order itself is compared after it closes.
        const QLabel *total = w.widget()->window()->findChild<QLabel *>(u"UKUPNOGRLA"_s);
        ASSERT_TRUE(total);
        EXPECT_EQ(total->text(), u"Ukupno grla: 2"_s);
        // A change takes nothing from the register.
        ASSERT_TRUE(moveTo(w, u"12"_s, 0));
        withForm(w, u"change"_s, u"UpdatePEDSS"_s, [&](ui::FormWindow &form) {
            // Boar 12 was filled as NERAST. If the change form read the register again, this typed
            // category would be overwritten.
            EXPECT_TRUE(enter(form, LF::KATEGORIJA, u"NAZIMICA"_s));
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_EQ(lines(3), (QStringList{sowLine(), u"12|RS12|VJ|RB:4|NAZIMICA|||||0|||"_s}));
    EXPECT_EQ(rows(u"SELECT BROJGOO FROM {PEDSS} WHERE TETOVIR = '12'"_s), QStringList{u"G-12"_s});
    // 9 has become 2.
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDNS}"_s), QStringList{u"2"_s});

    // Every line deleted: the count is 0 once the window closes.
    callWindow(u"StavkePedigrea"_s, RequestCode::None, [&](ui::WindowController &c) {
        // The same order is opened again, since the shared record still holds its number.
        ui::ListWindow &w = asList(c);
        // Two deletions for the two lines, each confirmed in its form. The list is expected to
        // stand on a remaining line after the first.
        for (int i = 0; i < 2; ++i)
            withForm(w, u"delete"_s, u"UpdatePEDSS"_s, [&](ui::FormWindow &form) { EXPECT_TRUE(form.pressOk()); });
        QApplication::processEvents();
        EXPECT_TRUE(column(w, 0).isEmpty());
        // With no lines there is nothing to print, so the button must be off.
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
    });
    // Zero has to be written like any other count; otherwise the 2 from the first close would
    // remain.
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDNS}"_s), QStringList{u"0"_s});
}

// A line whose pig cannot be read is told in the user's words, the
// engine's after, and stays as typed.
TEST_P(SvinjePedigreeOrders, ALineWhosePigCannotBeReadSaysWhatToDo)
{
    // The order has no lines yet, so whatever the form shows comes from the typing below.
    ASSERT_TRUE(datatest::insertRow<PEDNS>(*session, [](PEDNS &h) {
        h.BROJ = 3;
        h.SH_VLASNIKA = u"A"_s;
    }));
    windows->record<PEDNS>().BROJ = 3;
    windows->record<PEDNS>().SH_VLASNIKA = u"A"_s;
    callWindow(u"StavkePedigrea"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        withForm(w, u"insert"_s, u"UpdatePEDSS"_s, [&](ui::FormWindow &form) {
            // The windows' session opens the table before it is dropped, so the failure meets the
            // reading of the pig and not the opening of the table.
            ASSERT_TRUE(windows->access<PRIPUST>().open());
            exec(u"DROP TABLE {PRIPUST}"_s);
            // The failed fill reports through a message box, which has to be answered while the
            // tattoo is being entered.
            answerMessages();
            enter(form, LF::TETOVIR, u"10"_s);
            ASSERT_FALSE(shown().isEmpty());
            // The user's sentence comes first; the engine's text stands after the first line break
            // and is recognised by its "# ".
            EXPECT_TRUE(shown().first().startsWith(u": Podaci grla nisu pročitani iz registra, pa stavka nije "
                                                   "popunjena."_s))
                << shown().first().toStdString();
            EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"# "_s)) << shown().first().toStdString();
            // The typed tattoo stays and ID is still empty: a failed read must not leave a line
            // half filled.
            EXPECT_EQ(form.record<PEDSS>().TETOVIR.trimmed(), u"10"_s);
            EXPECT_TRUE(form.record<PEDSS>().ID.trimmed().isEmpty());
            form.finish(ResponseCode::Cancelled);
        });
    });
}

TEST_P(SvinjePedigreeOrders, AFinishedOrderIsDrawnRedAndStillChanged)
{
    // Two orders that differ only in number and in GOTOV, so a difference in colour can come from
    // GOTOV alone.
    for (int number : {1, 2})
        ASSERT_TRUE(datatest::insertRow<PEDNS>(*session, [&](PEDNS &h) {
            h.BROJ = number;
            h.SH_VLASNIKA = u"A"_s;
            h.GOTOV = number == 1 ? 1 : 0;
        }));
    callWindow(u"PedigreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // NAZIV_PED was left empty in the inserted rows, so the name in this column is looked up
        // by the owner's code.
        EXPECT_EQ(column(w, 3), (QStringList{u"Đorđević A"_s, u"Đorđević A"_s}));
        const ui::RecordListView &list = *w.list();
        // Red is set for the finished order only. The other row's colour is invalid, which in Qt
        // means that none was set.
        EXPECT_EQ(list.row(0)->colours.text, QColor(255, 0, 0));
        EXPECT_FALSE(list.row(1)->colours.text.isValid());
        ASSERT_TRUE(moveTo(w, u"000001"_s, 0));
        withForm(w, u"change"_s, u"UpdatePEDNS"_s, [&](ui::FormWindow &form) {
            auto *box = form.widget()->window()->findChild<QCheckBox *>(u"SVAGRLA"_s);
            // The box to take all pigs belongs to the insert, so the change form has it but keeps
            // it hidden.
            EXPECT_TRUE(box && !box->isVisible());
            EXPECT_TRUE(enter(form, HF::NAZIV_FAK, u"Firma d.o.o."_s));
            EXPECT_TRUE(form.pressOk());
        });
    });
    // The change was saved and the order is still finished.
    EXPECT_EQ(rows(u"SELECT NAZIV_FAK, GOTOV FROM {PEDNS} WHERE BROJ = 1"_s), QStringList{u"Firma d.o.o.|1"_s});
    // Saving a change must not start the batch that a new order may run.
    EXPECT_EQ(count("PEDSS"), 0);
}

TEST_P(SvinjePedigreeOrders, ThePrintAndTheFileAreWhole)
{
    // The clock stands still for the whole test, so a date or time taken from it in the output is
    // the same on each run.
    core::FixedClock clock(QDateTime(QDate(2025, 6, 2), QTime(10, 15)));
    const core::ClockOverride fixed(clock);
    // The expected print is compared whole, so the firm, the place and the heading are fixed here
    // too.
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Požarevac"_s);
    state->setSetting(u"MESTO"_s, u"Požarevac"_s);
    state->setSetting(u"PedigreZaglavlje1"_s, u"Glavna odgajivačka organizacija"_s);
    answerMessages();
    addOrder(u"12"_s, u"A"_s, true);
    // Everything below assumes the four lines of A, so the test stops here if the batch gave
    // another number.
    ASSERT_EQ(count("PEDSS"), 4);
    // The order is built from the stored row, so the print and the file get the name and address
    // that the save wrote. The split relies on none of these values containing a bar.
    const PEDNS order = [&] {
        PEDNS o;
        const QStringList r = rows(u"SELECT DATUM, NAZIV_PED, ADRESA_PED, NAZIV_V, MESTO_V FROM {PEDNS}"_s).value(0).split(u'|');
        o.BROJ = 12;
        o.DATUM = r.value(0).toInt();
        o.SH_VLASNIKA = u"A"_s;
        o.NAZIV_PED = r.value(1);
        o.ADRESA_PED = r.value(2);
        o.NAZIV_V = r.value(3);
        o.MESTO_V = r.value(4);
        return o;
    }();
    const auto print = pedigreeRequestPrint(*windows, order, u"Đorđević A"_s, u"Novo Selo"_s);
    report::TextRenderer text;
    // The print runs into a plain text renderer, which gives a text that can be compared with the
    // stored one.
    print->runTo(text, print->request());
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/pedigre_zahtev.txt"));

    // The number is filled up to six digits and the blanks behind the code are dropped: 12 and
    // "ABCD  " give "000012_ABCD".
    EXPECT_EQ(pedigreeXmlPath(12, u"ABCD  "_s), u"c:\\tolvenk\\xml\\pedigre_000012_ABCD.XML"_s);
    // The export window reads the order from the shared record, as the lines' window does.
    windows->record<PEDNS>() = order;
    EXPECT_EQ(callWindow(u"Pedigre2XML"_s, RequestCode::None), ResponseCode::Completed);
    // The DOS-style path is mapped under the data root, and the message must show where the file
    // really is, with the platform's separators.
    EXPECT_EQ(shown().last(), u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\pedigre_000012_ABCD.XML"_s)));
    QFile written(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\pedigre_000012_ABCD.XML"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The bytes on disk are compared, so the encoding and the line ends count as well.
    EXPECT_REGISTER_FILE(written.readAll(), u"pedigre_000012_ABCD.XML"_s);
    // The window's bar moves on by each line put into the file.
    int taken = 0;
    (void)pedigreeOrderXml(*windows, order, u"ABCD"_s, [&taken] { ++taken; });
    // One call of the callback for each of the four lines.
    EXPECT_EQ(taken, 4);

    // An order without lines of a breeder without a code: the frame only, the name ending in "_".
    PEDNS empty = order;
    // Number 13 has no lines in the table, so the copied order gives an empty file body.
    empty.BROJ = 13;
    empty.SH_VLASNIKA = u"B"_s;
    EXPECT_EQ(pedigreeXmlPath(13, QString()), u"c:\\tolvenk\\xml\\pedigre_000013_.XML"_s);
    EXPECT_REGISTER_FILE(pedigreeOrderXml(*windows, empty, QString()).bytes, u"pedigre_000013_.XML"_s);
}

// Lines that cannot be read make no file and the writer says so.
TEST_P(SvinjePedigreeOrders, AFailedReadMakesNoFileAndSaysSo)
{
    // No row of PEDNS is needed: the writer works from the shared record and reads the lines by
    // its number.
    PEDNS order;
    order.BROJ = 12;
    order.SH_VLASNIKA = u"A"_s;
    windows->record<PEDNS>() = order;
    const QString path = core::DataRoot::resolve(u"c:\\tolvenk\\xml\\pedigre_000012_ABCD.XML"_s);
    // The test of the whole file writes to this same path. A file left there would make the last
    // check fail for the wrong reason.
    QFile::remove(path);
    // The lines' table goes from under the windows' session, which holds it open.
    ASSERT_TRUE(windows->access<PEDSS>().open());
    exec(u"DROP TABLE {PEDSS}"_s);
    // The window must end as cancelled, so that its caller can tell a failed export from a
    // finished one.
    EXPECT_EQ(callWindow(u"Pedigre2XML"_s, RequestCode::None), ResponseCode::Cancelled);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().contains(u"nisu pročitani, pa datoteka nije kreirana"_s)) << shown().last().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// A breeder who cannot be read prints no order and makes no file named
// without the breeder's code: each says why.
TEST_P(SvinjePedigreeOrders, AnUnreadableBreederMakesNoPrintAndNoFile)
{
    PEDNS order;
    order.BROJ = 12;
    order.SH_VLASNIKA = u"A"_s;
    windows->record<PEDNS>() = order;
    // The places are taken away, not the owners: a breeder is read together with his place, so
    // this is enough to make him unreadable. The table is opened first so that the read is what
    // fails.
    ASSERT_TRUE(windows->access<MESTA>().open());
    exec(u"DROP TABLE {MESTA}"_s);
    // The export and the print share the first half of the message and differ in what was not
    // done.
    for (const auto &[procedure, what] : {std::pair{u"Pedigre2XML"_s, u"datoteka nije kreirana"_s},
                                          std::pair{u"IspisPedigrea"_s, u"nalog nije odštampan"_s}}) {
        EXPECT_EQ(callWindow(procedure, RequestCode::None), ResponseCode::Cancelled) << procedure.toStdString();
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().last().startsWith(u": Odgajivač naloga nije pročitan, pa "_s + what))
            << shown().last().toStdString();
        // The engine's own text must follow after the line break.
        EXPECT_TRUE(shown().last().section(u'\n', 1).contains(u"# "_s)) << shown().last().toStdString();
    }
    // With the breeder unread his code would be empty, which would give exactly this name, so its
    // absence is what is checked.
    EXPECT_FALSE(QFile::exists(core::DataRoot::resolve(u"c:\\tolvenk\\xml\\pedigre_000012_.XML"_s)));
}

// Each TEST_P above runs once for each engine in HB_ENGINES; the plain TEST of the designation
// needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjePedigreeOrders, HB_ENGINES);

} // namespace svinje_pedigreeorders_test
