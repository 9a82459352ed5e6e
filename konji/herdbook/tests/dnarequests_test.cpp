// The DNA-test requests on every engine: a new request numbered and dated, a
// horse's name once per request but on two requests alike, the count written
// when the lines close, and the print with each line's chip from the owner's
// horse of that name.

#include "herdbookfixture.h"

#include "konji/herdbook/rudivrequestprints.h"
#include "rudiv_dict/tables/ZAHTEVDNK.h"
#include "rudiv_dict/tables/ZAHTEVDNKS.h"

#include "platform/core/clock.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;
using namespace rudivherdbooktest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

class RudivDnaRequests : public HerdBookFixture
{
protected:
    void addRequest(qint32 number, const QString &owner)
    {
        exec(u"INSERT INTO {ZAHTEVDNK} (BROJ, SH_VLASNIKA, DATUM, OPIS, FAKTURISATI, UKUPNO_GRLA) "
             u"VALUES (:b, :o, 80500, 'Provera', 'Ergela Ljubičevo', 0)"_s,
             {{u"b"_s, number}, {u"o"_s, owner}});
    }
    // A second horse of the owner with the name of one he has, its chip the greater.
    void addNamesake(const QString &name, const QString &owner)
    {
        ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
            k.MIKROCIP = u"688099999999999"_s;
            k.IME_GRLA = name;
            k.STATUS_GRLA = u"Ž"_s;
            k.SH_VLASNIKA = owner;
        }));
    }
    void requestInBuffer(qint32 number)
    {
        ZAHTEVDNK &h = windows->record<ZAHTEVDNK>();
        h = ZAHTEVDNK();
        h.BROJ = number;
        ASSERT_TRUE(windows->access<ZAHTEVDNK>().open() && windows->access<ZAHTEVDNK>().fetch(ZAHTEVDNK::Key::PO_BROJU));
    }
    ui::ResponseCode addLine(const QString &name, bool *stayedOpen = nullptr)
    {
        return callWindow(u"UpdateZAHTEVDNKS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            EXPECT_TRUE(uitest::enter(f, ZAHTEVDNKS::Field::IME_GRLA, name));
            f.pressOk();
            if (stayedOpen)
                *stayedOpen = f.isOpen();
        });
    }
};

TEST_P(RudivDnaRequests, NewRequestsAreNumberedAndDatedAndANameStandsOncePerRequest)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    for (int expected : {1, 2}) {
        EXPECT_EQ(callWindow(u"UpdateZAHTEVDNK"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                      ui::FormWindow &f = uitest::asForm(c);
                      EXPECT_TRUE(uitest::enter(f, ZAHTEVDNK::Field::SH_VLASNIKA, u"0001"_s));
                      f.pressOk();
                  }),
                  ResponseCode::Completed);
        EXPECT_EQ(scalar(u"SELECT MAX(BROJ) FROM {ZAHTEVDNK}"_s), expected);
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVDNK} WHERE DATUM = %1"_s.arg(state->today())), 2);

    // A number another workstation saved first: told, then refused by the key, the form left open.
    answerMessages();
    bool headerOpen = false;
    callWindow(u"UpdateZAHTEVDNK"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        EXPECT_TRUE(uitest::enter(f, ZAHTEVDNK::Field::SH_VLASNIKA, u"0002"_s));
        EXPECT_TRUE(uitest::enter(f, ZAHTEVDNK::Field::BROJ, u"2"_s));
        EXPECT_FALSE(f.pressOk());
        headerOpen = f.isOpen();
    });
    EXPECT_TRUE(headerOpen);
    ASSERT_GE(shown().size(), 2);
    EXPECT_EQ(shown().first(), u": Zahtev sa tim rednim brojem već postoji!"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVDNK} WHERE SH_VLASNIKA = '0002'"_s), 0);

    const QString name = rudivhorsetest::fortyHorses().at(0).name;   // of 0001
    requestInBuffer(1);
    EXPECT_EQ(addLine(name), ResponseCode::Completed);
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVDNKS} WHERE BROJ = 1 AND SH_VLASNIKA = '0001'"_s), 1);
    answerMessages();
    bool open = false;
    EXPECT_NE(addLine(name, &open), ResponseCode::Completed);
    EXPECT_TRUE(open);
    EXPECT_FALSE(shown().isEmpty());
    requestInBuffer(2);
    EXPECT_EQ(addLine(name), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVDNKS}"_s), 2);
}

// The count covers every line whatever the name typed, and reaches the
// request when the lines close; emptied, the request counts 0. A name the
// owner gave two horses is still one row.
TEST_P(RudivDnaRequests, TheLinesCountIsWrittenWhenTheyClose)
{
    addRequest(1, u"0001"_s);
    addNamesake(rudivhorsetest::fortyHorses().at(0).name, u"0001"_s);
    for (int i : {1, 2, 9})
        exec(u"INSERT INTO {ZAHTEVDNKS} (BROJ, SH_VLASNIKA, IME_GRLA) VALUES (1, '0001', :n)"_s,
             {{u"n"_s, rudivhorsetest::fortyHorses().at(i - 1).name}});
    requestInBuffer(1);
    callWindow(u"StavkeZahtevaDNK"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        w.locator()->setText(u"maestoso"_s);
        emit w.locator()->textEdited(u"maestoso"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        ASSERT_TRUE(uitest::moveTo(w, rudivhorsetest::fortyHorses().at(0).name, 0));
        EXPECT_EQ(w.list()->columnValue(1, w.list()->current()->values()).toString().trimmed(),
                  rudivhorsetest::fortyHorses().at(0).chip);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO GRLA: 3"_s);
    });
    EXPECT_EQ(scalar(u"SELECT UKUPNO_GRLA FROM {ZAHTEVDNK} WHERE BROJ = 1"_s), 3);
    exec(u"DELETE FROM {ZAHTEVDNKS}"_s);
    callWindow(u"StavkeZahtevaDNK"_s, RequestCode::None, {});
    EXPECT_EQ(scalar(u"SELECT UKUPNO_GRLA FROM {ZAHTEVDNK} WHERE BROJ = 1"_s), 0);
}

// A name typed on a line is looked up among the request's owner's horses:
// after owner 0001's horse was read, its name on 0002's request opens the
// picker on 0002's horses, and with none of that name the line is not stored.
TEST_P(RudivDnaRequests, ANameOnALineIsTheRequestOwnersHorse)
{
    const QString name = rudivhorsetest::fortyHorses().at(1).name;   // of 0001 only
    addRequest(1, u"0001"_s);
    addRequest(2, u"0002"_s);
    requestInBuffer(1);
    EXPECT_EQ(addLine(name), ResponseCode::Completed);
    EXPECT_EQ(pickerCalls, 1);
    requestInBuffer(2);
    bool refused = false;
    callWindow(u"UpdateZAHTEVDNKS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        refused = !uitest::enter(f, ZAHTEVDNKS::Field::IME_GRLA, name);
        f.pressCancel();
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(pickerCalls, 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVDNKS} WHERE BROJ = 2"_s), 0);
}

// A line's chip is that of the owner's horse of its name (the first by chip
// when he has two of it, the line printed once): none for a horse of another
// owner or a name the register lacks.
TEST_P(RudivDnaRequests, ThePrintTakesEachChipFromTheOwnersHorseOfThatName)
{
    addRequest(4, u"0001"_s);
    addNamesake(rudivhorsetest::fortyHorses().at(2).name, u"0001"_s);
    for (const QString &n : {rudivhorsetest::fortyHorses().at(2).name, rudivhorsetest::fortyHorses().at(20).name,
                             u"Nepoznati"_s})
        exec(u"INSERT INTO {ZAHTEVDNKS} (BROJ, SH_VLASNIKA, IME_GRLA) VALUES (4, '0001', :n)"_s, {{u"n"_s, n}});
    expectPrint(*dnaRequestPrint(*session, 4), u"dna_request_4.txt"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivDnaRequests, HB_ENGINES);

} // namespace
