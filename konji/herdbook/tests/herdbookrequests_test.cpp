// The herd-book requests driven as a user drives them, on every engine: the
// numbers of new requests, the horse copied into a new line on leaving its
// name, a chip refused twice, the counts written when the lists close
// whatever the user typed, the restrict chain on delete, the buttons of the
// requests' list, and the print in its groups and for one owner.

#include "herdbookfixture.h"

#include "konji/herdbook/herdbookrequests.h"
#include "konji/herdbook/rudivrequestprints.h"
#include "rudiv_dict/tables/ZAHTEVHBS.h"

#include "platform/core/clock.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using namespace rudivherdbooktest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;
using H = ZAHTEVHB::Field;
using L = ZAHTEVHBS::Field;

class RudivHerdBookRequests : public HerdBookFixture
{
protected:
    void addRequest(qint32 number, QList<QString> owners = {})
    {
        exec(u"INSERT INTO {ZAHTEVHB} (BROJ, OPIS, DATUM, VRSTA, UKVLASNIKA, UKGRLA, DATUMS, DATUMP, PREUZET, OBRADJEN) "
             u"VALUES (:b, 'Prolece', 80000, 'Redovan', 0, 0, 0, 0, 0, 0)"_s,
             {{u"b"_s, number}});
        for (const QString &o : owners)
            exec(u"INSERT INTO {ZAHTEVHBV} (BROJ, SH_VLASNIKA, UKGRLA, GOTOV) VALUES (:b, :o, 0, 0)"_s,
                 {{u"b"_s, number}, {u"o"_s, o}});
    }
    // A line of horse i of the forty (1-based) on request `number`, its office and breed as given.
    void addLine(qint32 number, int i, int office, const QString &breed = QString())
    {
        const rudivhorsetest::Horse h = rudivhorsetest::fortyHorses().at(i - 1);
        const QString owner = h.owner == "0001"_L1 ? u"Ilić Jovan"_s : u"Rakić Ana"_s;
        exec(u"INSERT INTO {ZAHTEVHBS} (BROJ, IME, MIKROCIP, DATUMR, POL, REGISTAR, O_IME, O_CIP, M_IME, M_CIP, BR_SMOTRE, "
             u"SH_VLASNIKA, RASA, SH_SLUZBE, VLASNIK) VALUES (:b, :ime, :cip, 80100, :pol, :reg, :o, '', :m, :mc, :sm, "
             u":vl, :rasa, :sl, :vlasnik)"_s,
             {{u"b"_s, number}, {u"ime"_s, h.name}, {u"cip"_s, h.chip}, {u"pol"_s, h.sex}, {u"reg"_s, u"K1/%1"_s.arg(i)},
              {u"o"_s, h.sire}, {u"m"_s, h.dam}, {u"mc"_s, h.damChip}, {u"sm"_s, i % 3 == 0 ? 0 : i},
              {u"vl"_s, h.owner}, {u"rasa"_s, breed.isEmpty() ? h.breed : breed}, {u"sl"_s, office},
              {u"vlasnik"_s, owner}});
    }
    ui::ResponseCode newRequest(const std::function<void(ui::FormWindow &)> &act)
    {
        return callWindow(u"UpdateZAHTEVHB"_s, RequestCode::Insert, [&](ui::WindowController &c) { act(uitest::asForm(c)); });
    }
    static void type(ui::ListWindow &w, const QString &text)
    {
        w.locator()->setText(text);
        emit w.locator()->textEdited(text);
    }
};

// Empty table: 1; then the greatest plus one whatever gaps lie below it; a
// typed free number stays; a typed taken one is told, then refused by the
// key with the form left open. A new request is dated today and "Redovan".
TEST_P(RudivHerdBookRequests, NewRequestsAreNumberedAfterTheGreatestAndATakenNumberIsRefused)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    const auto save = [&](const QString &typed) {
        return newRequest([&](ui::FormWindow &f) {
            EXPECT_EQ(f.record<ZAHTEVHB>().DATUM, state->today());
            EXPECT_EQ(f.record<ZAHTEVHB>().VRSTA, u"Redovan"_s);
            if (!typed.isEmpty()) {
                ASSERT_TRUE(uitest::enter(f, H::BROJ, typed));
            }
            f.pressOk();
        });
    };
    EXPECT_EQ(save(QString()), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT MAX(BROJ) FROM {ZAHTEVHB}"_s), 1);
    EXPECT_EQ(save(u"5"_s), ResponseCode::Completed);
    EXPECT_EQ(save(QString()), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHB} WHERE BROJ = 6"_s), 1);
    EXPECT_EQ(save(u"3"_s), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHB} WHERE BROJ = 3"_s), 1);
    EXPECT_EQ(scalar(u"SELECT DATUM FROM {ZAHTEVHB} WHERE BROJ = 3"_s), state->today());

    answerMessages();
    bool stayedOpen = false;
    newRequest([&](ui::FormWindow &f) {
        ASSERT_TRUE(uitest::enter(f, H::BROJ, u"5"_s));
        EXPECT_FALSE(f.pressOk());
        stayedOpen = f.isOpen();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_GE(shown().size(), 2);
    EXPECT_EQ(shown().first(), u": Zahtev sa tim rednim brojem već postoji!"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHB}"_s), 4);
}

// A horse picked by its name is copied into a new line when the name is left
// (the register number cut to 20, the owner's office and name); typing the
// name of the horse just picked does not ask again; a line being changed is
// not refilled; a chip already on the request is refused.
TEST_P(RudivHerdBookRequests, APickedHorseIsCopiedIntoANewLineOnlyAndItsChipOnlyOnce)
{
    const rudivhorsetest::Horse horse = rudivhorsetest::fortyHorses().at(1);   // "Conversano 2", 0001
    exec(u"UPDATE {KONJI} SET BROJ_REGISTRA = 'K1-2024-000123456789-X', RB_SMOTRA = 17, OTAC_CIP = '688000000000888', "
         u"DATUM = 80200 WHERE MIKROCIP = :c"_s,
         {{u"c"_s, horse.chip}});
    addRequest(1, {u"0001"_s});
    inBuffers(1, u"0001"_s);
    EXPECT_EQ(callWindow(u"UpdateZAHTEVHBS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  ASSERT_TRUE(uitest::enter(f, L::IME, horse.name));
                  EXPECT_EQ(pickerCalls, 1);
                  EXPECT_EQ(f.field(L::MIKROCIP)->displayText().trimmed(), horse.chip);
                  EXPECT_EQ(f.field(L::REGISTAR)->displayText().trimmed(), u"K1-2024-000123456789"_s);
                  f.pressOk();
              }),
              ResponseCode::Completed);
    {
        data::Statement s(*session, u"SELECT MIKROCIP, DATUMR, POL, REGISTAR, O_IME, O_CIP, M_IME, M_CIP, BR_SMOTRE, RASA, "
                                    u"SH_SLUZBE, VLASNIK, SH_VLASNIKA FROM {ZAHTEVHBS} WHERE BROJ = 1"_s);
        ASSERT_TRUE(s.exec());
        ASSERT_TRUE(s.next());
        QStringList line;
        for (int c = 0; c < 13; ++c)
            line << s.value(c).toString().trimmed();
        EXPECT_EQ(line, (QStringList{horse.chip, u"80200"_s, horse.sex, u"K1-2024-000123456789"_s, horse.sire,
                                     u"688000000000888"_s, horse.dam, horse.damChip, u"17"_s, horse.breed, u"1"_s,
                                     u"Ilić Jovan"_s, u"0001"_s}));
    }

    // The same horse again: no picker, and its chip is refused by the key.
    answerMessages();
    bool open = false;
    callWindow(u"UpdateZAHTEVHBS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        ASSERT_TRUE(uitest::enter(f, L::IME, horse.name));
        EXPECT_EQ(pickerCalls, 1);
        EXPECT_FALSE(f.pressOk());
        open = f.isOpen();
    });
    EXPECT_TRUE(open);
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHBS} WHERE BROJ = 1"_s), 1);

    // Changing the line's name picks another horse but copies nothing.
    ZAHTEVHBS &l = windows->record<ZAHTEVHBS>();
    l.BROJ = 1;
    l.MIKROCIP = horse.chip;
    ASSERT_TRUE(windows->access<ZAHTEVHBS>().open() && windows->access<ZAHTEVHBS>().fetch(ZAHTEVHBS::Key::PO_CIPU));
    const rudivhorsetest::Horse other = rudivhorsetest::fortyHorses().at(3);   // "Pluto 4", 0001
    EXPECT_EQ(callWindow(u"UpdateZAHTEVHBS"_s, RequestCode::Change, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  ASSERT_TRUE(uitest::enter(f, L::IME, other.name));
                  EXPECT_EQ(pickerCalls, 2);
                  f.pressOk();
              }),
              ResponseCode::Completed) << shown().join(u"\n"_s).toStdString();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHBS} WHERE BROJ = 1 AND MIKROCIP = '"_s + horse.chip + u"'"_s), 1);
}

// A name typed on an owner's line is looked up among his own horses: after
// owner 0001's horse, the same name on owner 0002's line opens the picker on
// 0002's horses and takes his horse, never the one read for 0001.
TEST_P(RudivHerdBookRequests, ANameOnALineIsTheLinesOwnersHorse)
{
    const rudivhorsetest::Horse first = rudivhorsetest::fortyHorses().at(1);   // "Conversano 2", 0001
    const rudivhorsetest::Horse second = rudivhorsetest::fortyHorses().at(25);  // 0002's
    exec(u"UPDATE {KONJI} SET IME_GRLA = :n WHERE MIKROCIP = :c"_s, {{u"n"_s, first.name}, {u"c"_s, second.chip}});
    addRequest(1, {u"0001"_s, u"0002"_s});
    const auto typeName = [&](const QString &owner) {
        inBuffers(1, owner);
        QString chip;
        callWindow(u"UpdateZAHTEVHBS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            ASSERT_TRUE(uitest::enter(f, L::IME, first.name));
            chip = f.field(L::MIKROCIP)->displayText().trimmed();
            f.pressOk();
        });
        return chip;
    };
    EXPECT_EQ(typeName(u"0001"_s), first.chip);
    EXPECT_EQ(pickerCalls, 1);
    EXPECT_EQ(typeName(u"0002"_s), second.chip);
    EXPECT_EQ(pickerCalls, 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHBS} WHERE BROJ = 1 AND SH_VLASNIKA = '0002' AND MIKROCIP = '"_s
                     + second.chip + u"'"_s),
              1);
}

// The lines list counts every line of its owner whatever the name filter and
// writes the count into the owner row when it closes (0 for an owner with
// none); the owners list writes its count and sum into the request; a failed
// write is told.
TEST_P(RudivHerdBookRequests, CountsAreWrittenWhenTheListsCloseWhateverTheFilter)
{
    addRequest(1, {u"0001"_s, u"0002"_s});
    for (int i : {1, 2, 9})
        addLine(1, i, 1);
    inBuffers(1, u"0001"_s);
    callWindow(u"BrowseHBS"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_EQ(w.list()->rowCount(), 3);
        type(w, u"maestoso"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO GRLA: 3"_s);
    });
    EXPECT_EQ(scalar(u"SELECT UKGRLA FROM {ZAHTEVHBV} WHERE BROJ = 1 AND SH_VLASNIKA = '0001'"_s), 3);
    exec(u"UPDATE {ZAHTEVHBV} SET UKGRLA = 4 WHERE SH_VLASNIKA = '0002'"_s);
    inBuffers(1, u"0002"_s);
    callWindow(u"BrowseHBS"_s, RequestCode::None, {});
    EXPECT_EQ(scalar(u"SELECT UKGRLA FROM {ZAHTEVHBV} WHERE BROJ = 1 AND SH_VLASNIKA = '0002'"_s), 0);

    inBuffers(1);
    callWindow(u"BrowseZahtevHBV"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO VLASNIKA: 2   UKUPNO GRLA: 3"_s);
    });
    EXPECT_EQ(scalar(u"SELECT UKVLASNIKA FROM {ZAHTEVHB} WHERE BROJ = 1"_s), 2);
    EXPECT_EQ(scalar(u"SELECT UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 1"_s), 3);

    // An empty request stores zeros.
    addRequest(2);
    inBuffers(2);
    exec(u"UPDATE {ZAHTEVHB} SET UKVLASNIKA = 9, UKGRLA = 9 WHERE BROJ = 2"_s);
    callWindow(u"BrowseZahtevHBV"_s, RequestCode::None, {});
    EXPECT_EQ(scalar(u"SELECT UKVLASNIKA + UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 2"_s), 0);

    answerMessages();
    inBuffers(1, u"0001"_s);
    callWindow(u"BrowseHBS"_s, RequestCode::None, [&](ui::WindowController &) { exec(u"DROP TABLE {ZAHTEVHBV}"_s); });
    EXPECT_FALSE(shown().isEmpty());
}

// A request with owners and an owner with lines are kept on delete; emptied
// from below, each goes.
TEST_P(RudivHerdBookRequests, DeletesFollowTheRestrictChain)
{
    addRequest(1, {u"0001"_s});
    addLine(1, 1, 1);
    answerMessages();
    inBuffers(1, u"0001"_s);
    EXPECT_NE(callWindow(u"UpdateZAHTEVHB"_s, RequestCode::Delete), ResponseCode::Completed);
    EXPECT_NE(callWindow(u"UpdateZAHTEVHBV"_s, RequestCode::Delete), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHB}"_s) + scalar(u"SELECT COUNT(*) FROM {ZAHTEVHBV}"_s), 2);
    ZAHTEVHBS &l = windows->record<ZAHTEVHBS>();
    l.BROJ = 1;
    l.MIKROCIP = rudivhorsetest::fortyHorses().at(0).chip;
    ASSERT_TRUE(windows->access<ZAHTEVHBS>().open() && windows->access<ZAHTEVHBS>().fetch(ZAHTEVHBS::Key::PO_CIPU));
    EXPECT_EQ(callWindow(u"UpdateZAHTEVHBS"_s, RequestCode::Delete), ResponseCode::Completed);
    inBuffers(1, u"0001"_s);
    EXPECT_EQ(callWindow(u"UpdateZAHTEVHBV"_s, RequestCode::Delete), ResponseCode::Completed);
    inBuffers(1);
    EXPECT_EQ(callWindow(u"UpdateZAHTEVHB"_s, RequestCode::Delete), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHB}"_s), 0);
}

// An empty list disables the four buttons; a request taken over is grey and
// hides "PREUZMI" and "POŠALJI", which change nothing for the others.
TEST_P(RudivHerdBookRequests, TheRequestsButtonsFollowTheRowsAndTheTakenOverMark)
{
    const auto enabled = [](ui::ListWindow &w, const char *b) { return w.button(QString::fromLatin1(b))->isEnabled(); };
    const auto shownButton = [](ui::ListWindow &w, const char *b) { return !w.button(QString::fromLatin1(b))->isHidden(); };
    callWindow(u"BrowseZahtevHB"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        for (const char *b : {"take", "send", "owners", "print"})
            EXPECT_FALSE(enabled(w, b)) << b;
    });
    addRequest(1);
    addRequest(2);
    exec(u"UPDATE {ZAHTEVHB} SET PREUZET = 1 WHERE BROJ = 2"_s);
    callWindow(u"BrowseZahtevHB"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        ASSERT_TRUE(uitest::moveTo(w, u"00001"_s, 0));
        EXPECT_TRUE(shownButton(w, "take") && shownButton(w, "send"));
        uitest::click(w, u"take"_s);
        uitest::click(w, u"send"_s);
        ASSERT_TRUE(uitest::moveTo(w, u"00002"_s, 0));
        EXPECT_FALSE(shownButton(w, "take") || shownButton(w, "send"));
        EXPECT_EQ(w.list()->table()->model()->index(w.list()->currentIndex(), 0).data(Qt::ForegroundRole).value<QColor>(),
                  QColor::fromRgb(128, 128, 128));
        ASSERT_TRUE(uitest::moveTo(w, u"00001"_s, 0));
        EXPECT_TRUE(shownButton(w, "take"));
    });
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {ZAHTEVHB} WHERE PREUZET = 0 AND UKGRLA = 0 AND DATUMS = 0"_s), 1);
}

// Two offices and two breeds make three groups, each closed by its block;
// one owner's part prints his lines only, an owner without lines none.
TEST_P(RudivHerdBookRequests, TheRequestPrintsInGroupsAndForOneOwner)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addRequest(7, {u"0001"_s, u"0002"_s, u"0003"_s});
    for (int i : {1, 5})
        addLine(7, i, 1, u"LIPICANER"_s);
    addLine(7, 2, 1, u"NONIUS"_s);
    addLine(7, 21, 2, u"LIPICANER"_s);
    expectPrint(*herdBookRequestPrint(*session, 7), u"herdbook_request_7.txt"_s);
    expectPrint(*herdBookRequestPrint(*session, 7, true, u"0002"_s), u"herdbook_request_7_owner_0002.txt"_s);
    const QString none = rendered(*herdBookRequestPrint(*session, 7, true, u"0003"_s));
    EXPECT_FALSE(none.contains(u"Ilić"_s) || none.contains(u"Rakić"_s));
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivHerdBookRequests, HB_ENGINES);

} // namespace
