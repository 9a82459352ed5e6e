// Sheep taken over by transfer code on every engine, between two
// organisation databases that share the central one: organisation 2 hands
// three sheep over (a ewe with two lambings, a ram with an offspring row, his
// mating plan, and a ewe whose tattoo the buyer's own ewe bears: refused and
// listed, her production left out), with their production; organisation 1
// imports them: the new owner and breeder, the breed by its central number
// (an unknown one kept as sent), culling and the sender's marks cleared,
// lambings marked "X", plans in quarter 5. A second take-over adds nothing
// and says so, a code wrong in one character takes nothing, a failure
// half-way leaves the receiver as it was, a refused row is listed;
// organisation 2's own code moves its sheep to another owner.

#include "sheeprows.h"

#include "ovce/registry/transfer.h"

#include "families/flock/tests/registry/flocktakeoveranswers.h"

#include "families/flock/registry/codetakeoverwindow.h"

#include "families/flock/owners/registrylink.h"
#include "common/registry/takeover.h"
#include "ovce_dict/dictionary.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "progresswindows.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

// A list as the failure message shows it: a line each.
std::string asLines(const QStringList &list)
{
    return list.join(u'\n').toStdString();
}

const QString kCode = u"46000-002-00017"_s;    // organisation 2's
const QString kOther = u"46000-002-00018"_s;   // another hand-over of it
const QString kOwn = u"46000-002-00020"_s;     // within organisation 2

class OvceTakeOver : public ovce_registry_test::SheepRowsTest
{
protected:
    void SetUp() override
    {
        RowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // This organisation is number 1 in the central registry (its database another number).
        state->setOrganisationNumber(5);
        flock::setRegistryLink({.organisation = 1, .reachable = true});
        sender = std::make_unique<data::Session>(ovce::dictionary(), databases.settings(2));
        ASSERT_TRUE(sender->connect());

        // What organisation 2 sent under the codes.
        handOver(kCode, u"RS0201"_s, u"E1"_s, u"Ž"_s, u"PRAMENKA-S"_s, 7, [](XXOVCE &x) {
            x.SH_VLASNIKA = u"S2"_s;
            x.ODGAJIVAC = u"S2"_s;
            x.DATUMIZL = 45000;
            x.UZROK = u"Prodaja"_s;
            x.MATBROJ_OOO = u"M2"_s;
            x.M_ID = u"RS0100"_s;
        });
        handOver(kCode, u"RS0202"_s, u"R1"_s, u"M"_s, u"VIRTEMBERG"_s, 99);
        handOver(kCode, u"RS0203"_s, u"E3"_s, u"Ž"_s, u"PRAMENKA-S"_s, 7);
        handOver(kOther, u"RS0204"_s, u"E4"_s, u"Ž"_s, u"PRAMENKA-S"_s, 7);
        lambing(kCode, u"A1"_s, u"RS0201"_s, u"E1"_s, QString());
        lambing(kCode, u"A2"_s, u"RS0201"_s, u"E1"_s, u"ABCDEFGHIJKLMNO"_s);
        lambing(kCode, u"B1"_s, u"RS0777"_s, u"..."_s, QString(), [](XXPJAG &p) {
            p.IDO = u"RS0202"_s;
            p.DATUM = 0;
            p.IDRASE = 99;
            p.RASA = u"VIRTEMBERG"_s;
        });
        lambing(kOther, u"C1"_s, u"RS0204"_s, u"E4"_s, QString());
        production(kCode, u"RS0201"_s, 4.5);
        production(kCode, u"RS0203"_s, 3.0);
        ASSERT_TRUE(datatest::insertRow<XXSPARN>(*session, [](XXSPARN &n) {
            n.KOD = kCode;
            n.ID = u"RS0202"_s;
            n.GODINA = 2024;
            n.KVARTAL = 2;
            n.ODDANA = 45300;
            n.DODANA = 45360;
            n.SH_VLASNIKA = u"S2"_s;
            n.OPIS = u"plan"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<XXSPARS>(*session, [](XXSPARS &s) {
            s.KOD = kCode;
            s.ID = u"RS0202"_s;
            s.GODINA = 2024;
            s.KVARTAL = 2;
            s.ODDANA = 45300;
            s.ID_OVCE = u"RS0201"_s;
            s.SH_VLASNIKA = u"S2"_s;
            s.TETOVIR = u"E1"_s;
            s.NAPOMENA = u"n"_s;
        }));

        // The buyer: the new owner, the breeder, two breeds of the central
        // number 7 (the first by code counts) and the ewe he keeps as E3.
        ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, u"0001"_s));
        ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, u"0002"_s));
        for (const auto &[breed, central] : {std::pair{u"ZZ PRAMENKA"_s, 7}, std::pair{u"PRAMENKA"_s, 7}})
            ASSERT_TRUE(datatest::insertRow<Rase>(*session, [&](Rase &r) {
                r.RASA = breed;
                r.IDRASE = central;
            }));
        addAnimal(u"RS0999"_s, u"E3"_s, u"0001"_s, u"Ž"_s);
        for (const data::TableDef *t : {&PJAG::def(), &OPROIZ::def(), &SPARS::def(), &SPARN::def()})
            ASSERT_TRUE(session->access(*t).open());
    }

    void TearDown() override
    {
        sender.reset();
        flock::setRegistryLink({});
        RowsFixture::TearDown();
    }

    void handOver(const QString &code, const QString &acs, const QString &tattoo, const QString &sex, const QString &breed,
                  int central, const std::function<void(XXOVCE &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<XXOVCE>(*session, [&](XXOVCE &x) {
            x.KOD = code;
            x.IDOOO = 2;
            x.ACS = acs;
            x.TETOVIR = tattoo;
            x.POL = sex;
            x.RASA = breed;
            x.IDRASE = central;
            if (more)
                more(x);
        }));
    }
    void lambing(const QString &code, const QString &recno, const QString &dam, const QString &damTattoo,
                 const QString &defect, const std::function<void(XXPJAG &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<XXPJAG>(*session, [&](XXPJAG &p) {
            p.KOD = code;
            p.IDOOO = 2;
            p.RECNO = recno;
            p.IDM = dam;
            p.TETOVIR_M = damTattoo;
            p.TETOVIR = u"L"_s + recno;
            p.DATUM = 45200;
            p.MANA = defect;
            p.BROJ_REGISTRA = 12;
            p.MATBROJ_OOO = u"M2"_s;
            p.IDRASE = 7;
            p.RASA = u"PRAMENKA-S"_s;
            if (more)
                more(p);
        }));
    }
    void production(const QString &code, const QString &acs, double wool)
    {
        ASSERT_TRUE(datatest::insertRow<XXOPROIZ>(*session, [&](XXOPROIZ &p) {
            p.KOD = code;
            p.ACS = acs;
            p.GODINA = 2023;
            p.DATUM = 45100;
            p.SVEGA = wool;
        }));
    }

    common::TakeOverRequest request(const QString &code = kCode) const
    {
        common::TakeOverRequest r;
        r.transferCode = code;
        r.owner = u"0001"_s;
        r.breeder = u"0002"_s;
        r.organisation = 1;
        return r;
    }

    // Everything the receiver's tables hold that a take-over writes.
    QStringList receiver()
    {
        QStringList out;
        for (const QString &sql : {u"SELECT ACS, SH_VLASNIKA, ODGAJIVAC, RASA, DATUMIZL, UZROK, MATBROJ_OOO, M_ID FROM {Ovce} ORDER BY ACS"_s,
                                   u"SELECT RECNO, IDM, SH_VLASNIKA, REGVLASNIK, RASA, MANA, BROJ_REGISTRA, MATBROJ_OOO FROM {PJAG} ORDER BY RECNO"_s,
                                   u"SELECT ACS, GODINA, SH_VLASNIKA, SVEGA FROM {OPROIZ} ORDER BY ACS"_s,
                                   u"SELECT ID, KVARTAL, ID_OVCE, SH_VLASNIKA, TETOVIR, NAPOMENA FROM {SPARS} ORDER BY ID, ID_OVCE"_s,
                                   u"SELECT ID, KVARTAL, ODDANA, DODANA, SH_VLASNIKA, OPIS FROM {SPARN} ORDER BY ID"_s})
            out << rows(sql);
        return out;
    }

    // Drives the window UvozOOO: the values typed, OK pressed (a second
    // time with `code` when the first was empty).
    void typeAndOk(const QString &firstCode, const QString &code)
    {
        QList<flocktakeovertest::TakeOverAnswers::Answer> answers{{.owner = u"0001"_s, .breeder = u"0002"_s, .code = firstCode}};
        if (firstCode != code)
            answers.append({.owner = u"0001"_s, .breeder = u"0002"_s, .code = code});
        const flocktakeovertest::TakeOverAnswers answering(u"UvozOOO"_s, answers);
        ui::ProcedureCall caller;
        caller.name = u"Frame"_s;
        caller.session = windows;
        caller.frame = frame.get();
        registry.call(u"UvozOOO"_s, ui::RequestCode::None, caller, frame.get());
        uitest::settle();
    }

    std::unique_ptr<data::Session> sender;
};

const QStringList kImported = {
    u"RS0201/0001/0002/PRAMENKA/0///RS0100"_s, u"RS0202/0001/0002/VIRTEMBERG/0///"_s, u"RS0999/0001///0///"_s,
    u"A1/RS0201/0001/0002/PRAMENKA/X/0/"_s, u"A2/RS0201/0001/0002/PRAMENKA/XABCDEFGHIJKLMN/0/"_s,
    u"B1/RS0777/0001/0002/VIRTEMBERG/X/0/"_s,
    u"RS0201/2023/0001/4.5"_s,
    u"RS0202/5/RS0201/0001/E1/E1"_s,
    u"RS0202/5/45300/45360/0001/plan"_s,
};

const QString kTattooTaken = u"Ovce RS0203: novi vlasnik već ima grlo RS0999 pod tim tetovirom"_s;

TEST_P(OvceTakeOver, ImportBringsTheSheepWithTheirRowsUnderTheNewOwner)
{
    const common::TakeOverResult r = common::takeOverAnimals(*session, sheepTakeOver(), request());
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_FALSE(r.ownerMove);
    EXPECT_EQ(r.underCode, 3);
    EXPECT_EQ(r.takenOver, 2);
    // RS0203 is not imported (the new owner's RS0999 is E3): refused, and her production stays out.
    EXPECT_EQ(r.alreadyPresent, 0);
    EXPECT_EQ(r.rows, (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(r.refusals, QStringList{kTattooTaken});
    EXPECT_EQ(asLines(receiver()), asLines(kImported));
    // The sender's own tables are not touched, the hand-over stays as sent.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {XXOVCE}"_s), QStringList{u"4"_s});
}

TEST_P(OvceTakeOver, SecondTakeOverAddsNothingAndSaysSo)
{
    ASSERT_TRUE(common::takeOverAnimals(*session, sheepTakeOver(), request()).result);
    const common::TakeOverResult again = common::takeOverAnimals(*session, sheepTakeOver(), request());
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_EQ(again.takenOver, 0);
    EXPECT_EQ(again.alreadyPresent, 2);
    EXPECT_EQ(again.rows, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(again.present, (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(again.refusals, QStringList{kTattooTaken});
    EXPECT_EQ(asLines(receiver()), asLines(kImported));

    typeAndOk(kCode, kCode);
    EXPECT_EQ(asLines(shownMessages()), asLines(QStringList{u"Uvoz grla iz druge OOO. KOD za uvoz:46000-002-00017"_s,
                                            u"Ukupno je uvezeno      0 grla.\nVeć postoji u bazi: 2 grla.\n"
                                            u"Već upisanih redova (nisu ponovo preuzeti): 6.\nOdbijeno:\n"_s + kTattooTaken}));
}

TEST_P(OvceTakeOver, WindowAsksTakesOverAndTells)
{
    typeAndOk(QString(), kCode);
    EXPECT_EQ(asLines(shownMessages()), asLines(QStringList{u"Obavezan je unos koda."_s,
                                            u"Uvoz grla iz druge OOO. KOD za uvoz:46000-002-00017"_s,
                                            u"Ukupno je uvezeno      2 grla.\nOdbijeno:\n"_s + kTattooTaken}));
    EXPECT_EQ(messages->messages().value(1).caption, u"UVOZ OVCE"_s);
    EXPECT_EQ(asLines(receiver()), asLines(kImported));
}

// The progress window's four counters in four digits, the last blank at zero:
// the sheep taken, those under the code and taken over, and the rows of the
// current sheep (the ewe's two lambings, the ram's offspring, then his plan
// from 0); a move counts the lambings and production given the new owner.
TEST_P(OvceTakeOver, TheProgressCountersCountEachSheepsRows)
{
    const auto run = [](data::Session &on, common::TakeOverRequest request, bool move, QStringList *texts) {
        flock::TakeOverCounters counters;
        counters.look = flock::TakeOverCountersLook::Sheep;
        counters.move = move;
        const auto shown = [&] {
            if (texts && (texts->isEmpty() || texts->last() != counters.text()))
                texts->append(counters.text());
        };
        request.progress = [&](int under, int taken) { counters.animals(under, taken); shown(); };
        request.animalRows = [&](bool male) { counters.animalRows(male); };
        request.rowsProgress = [&](int table, int rows) { counters.tableRows(table, rows); shown(); };
        EXPECT_TRUE(common::takeOverAnimals(on, sheepTakeOver(), request).result);
        return counters.text();
    };
    QStringList texts;
    EXPECT_EQ(run(*session, request(), false, &texts),
              u"Broj:    2   Grla pod kodom:    3   Preuzeto:    2   Broj spar.:    1"_s);
    EXPECT_EQ(texts, (QStringList{u"Broj:    0   Grla pod kodom:    3   Preuzeto:    0   Broj spar.:     "_s,
                                  u"Broj:    1   Grla pod kodom:    3   Preuzeto:    1   Broj spar.:     "_s,
                                  u"Broj:    1   Grla pod kodom:    3   Preuzeto:    1   Broj spar.:    1"_s,
                                  u"Broj:    1   Grla pod kodom:    3   Preuzeto:    1   Broj spar.:    2"_s,
                                  u"Broj:    2   Grla pod kodom:    3   Preuzeto:    2   Broj spar.:    2"_s,
                                  // the ram's offspring row, then his plan counted from 0
                                  u"Broj:    2   Grla pod kodom:    3   Preuzeto:    2   Broj spar.:    1"_s}));
}

// Started from its window, the run shows its pictures and those counters.
TEST_P(OvceTakeOver, TheProgressWindowShowsTheFourCounters)
{
    uitest::ProgressWindows progress;
    typeAndOk(kCode, kCode);
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              QStringList{u"PRENOS U TOKU ...|Broj: 2 Grla pod kodom: 3 Preuzeto: 2 Broj spar.: 1"_s});
}

// Characters 7 to 9 are this organisation's number in the central registry:
// the window asks about a move to another holding and tells the sheep of the code.
TEST_P(OvceTakeOver, WindowMovesUnderItsOwnRegistryNumber)
{
    flock::setRegistryLink({.organisation = 2, .reachable = true});
    handOver(kOwn, u"RS0999"_s, u"E3"_s, u"Ž"_s, u"PRAMENKA"_s, 7);
    typeAndOk(kOwn, kOwn);
    EXPECT_EQ(asLines(shownMessages()), asLines(QStringList{u"Prenos grla na drugo gazdinstvo. KOD za prenos:46000-002-00020"_s,
                                                        u"Ukupno je prenetih      1 grla."_s}));
    EXPECT_EQ(messages->messages().value(0).caption, u"PRENOS OVCE"_s);
    EXPECT_EQ(rows(u"SELECT PROMENEVLASNIKA FROM {Ovce} WHERE ACS = 'RS0999'"_s), QStringList{u"Vlasnik 0001,"_s});
}

TEST_P(OvceTakeOver, CodeWrongInOneCharacterTakesNothing)
{
    const QStringList before = receiver();
    const common::TakeOverResult r = common::takeOverAnimals(*session, sheepTakeOver(), request(u"46000-002-00019"_s));
    EXPECT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.underCode, 0);
    EXPECT_EQ(r.takenOver, 0);
    typeAndOk(u"46000-002-00019"_s, u"46000-002-00019"_s);
    EXPECT_EQ(asLines(shownMessages()), asLines(QStringList{u"Uvoz grla iz druge OOO. KOD za uvoz:46000-002-00019"_s,
                                            u"Nepostoji ni jedno grlo za uvoz ili je unet pogrešan kod."_s,
                                            u"Ukupno je uvezeno      0 grla."_s}));
    EXPECT_EQ(asLines(receiver()), asLines(before));
}

// The ram's plans fail half-way (their table is gone inside the transaction):
// the ewe written before them goes too.
TEST_P(OvceTakeOver, FailureHalfWayLeavesTheReceiverAsItWas)
{
    const QStringList before = receiver();
    common::TakeOverRequest r = request();
    r.progress = [this](int, int done) {
        if (done == 2) {
            EXPECT_TRUE(data::exec(*session, u"DROP TABLE {SPARN}"_s));
        }
    };
    const common::TakeOverResult failed = common::takeOverAnimals(*session, sheepTakeOver(), r);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(failed.takenOver, 0);
    EXPECT_EQ(asLines(receiver()), asLines(before));
}

// Through the window: the user hears that nothing came over and what to do,
// then the engine's words.
TEST_P(OvceTakeOver, WindowTellsAFailureAndWritesNothing)
{
    const QStringList before = receiver();
    failOn(u"SPARN"_s, u"INSERT"_s);
    typeAndOk(kCode, kCode);
    ASSERT_EQ(shownMessages().size(), 2);
    EXPECT_TRUE(shownMessages().last().startsWith(u"Preuzimanje nije uspelo, ništa nije upisano: grla i njihovi podaci "
                                                  u"nisu preuzeti. Proverite vezu"_s))
        << shownMessages().last().toStdString();
    EXPECT_TRUE(shownMessages().last().contains(u"forced"_s)) << shownMessages().last().toStdString();
    EXPECT_EQ(asLines(receiver()), asLines(before));
}

TEST_P(OvceTakeOver, RefusedRowIsListedAndTheRestComesOver)
{
    // Another ram's plan holds the ewe on that day already.
    ASSERT_TRUE(datatest::insertRow<SPARS>(*session, [](SPARS &s) {
        s.ID = u"RS0500"_s;
        s.GODINA = 2024;
        s.KVARTAL = 1;
        s.ODDANA = 45300;
        s.ID_OVCE = u"RS0201"_s;
    }));
    const common::TakeOverResult r = common::takeOverAnimals(*session, sheepTakeOver(), request());
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.rows, (std::vector<int>{3, 1, 0, 1}));
    ASSERT_EQ(r.refusals.size(), 2);
    EXPECT_TRUE(r.refusals.at(0).startsWith(u"SPARS RS0202/2024/5/"_s)) << r.refusals.at(0).toStdString();
    EXPECT_EQ(r.refusals.at(1), kTattooTaken);
    EXPECT_EQ(r.takenOver, 2);
}

// Organisation 2's own code: the sheep it holds go to the new owner with the
// lambings they bore and their production; the previous owner's name goes
// into the history (cut at 120); a sheep it does not hold is counted only.
TEST_P(OvceTakeOver, OwnCodeMovesTheSheepToTheNewOwner)
{
    data::Session &s = *sender;
    for (const data::TableDef *t : {&Ovce::def(), &VLASNICI::def(), &PJAG::def(), &OPROIZ::def(), &SPARS::def(), &SPARN::def()})
        ASSERT_TRUE(s.access(*t).open());
    for (const auto &[code, name] : {std::pair{u"S2"_s, u"Prodavac"_s}, std::pair{u"S3"_s, u"Kupac"_s}})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
        }));
    const QString longHistory(115, u'x');
    for (const auto &[acs, history] : {std::pair{u"RS0201"_s, u"Stari, "_s}, std::pair{u"RS0202"_s, longHistory}})
        ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = acs.right(2);
            o.SH_VLASNIKA = u"S2"_s;
            o.PROMENEVLASNIKA = history;
        }));
    int recno = 0;
    for (const auto &[dam, sire] : {std::pair{u"RS0201"_s, QString()}, std::pair{u"RS0888"_s, u"RS0202"_s}})
        ASSERT_TRUE(datatest::insertRow<PJAG>(s, [&](PJAG &p) {
            p.RECNO = u"P"_s + QString::number(++recno);
            p.IDM = dam;
            p.IDO = sire;
            p.SH_VLASNIKA = u"S2"_s;
        }));
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(s, [](OPROIZ &p) {
        p.ACS = u"RS0201"_s;
        p.GODINA = 2023;
        p.SH_VLASNIKA = u"S2"_s;
    }));
    for (const QString &acs : {u"RS0201"_s, u"RS0202"_s, u"RS0205"_s})
        handOver(kOwn, acs, acs.right(2), u"Ž"_s, u"PRAMENKA"_s, 7);

    common::TakeOverRequest r = request(kOwn);
    r.owner = u"S3"_s;
    r.organisation = 2;
    EXPECT_TRUE(common::takeOverMovesOwner(sheepTakeOver(), kOwn, 2));
    EXPECT_FALSE(common::takeOverMovesOwner(sheepTakeOver(), kOwn, 1));
    const common::TakeOverResult moved = common::takeOverAnimals(s, sheepTakeOver(), r);
    ASSERT_TRUE(moved.result) << moved.result.text().toStdString();
    EXPECT_TRUE(moved.ownerMove);
    EXPECT_EQ(moved.underCode, 3);
    EXPECT_EQ(moved.takenOver, 2);
    EXPECT_EQ(moved.rows, (std::vector<int>{1, 1, 0, 0}));
    data::Statement read(s, u"SELECT ACS, SH_VLASNIKA, PROMENEVLASNIKA FROM {Ovce} ORDER BY ACS"_s);
    ASSERT_TRUE(read.exec());
    QStringList sheep;
    while (read.next())
        sheep << read.value(0).toString() + u'/' + read.value(1).toString() + u'/' + read.value(2).toString();
    EXPECT_EQ(asLines(sheep), asLines(QStringList{u"RS0201/S3/Stari,Prodavac,"_s, u"RS0202/S3/"_s + longHistory + u"Proda"_s}));
    data::Statement lambs(s, u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s);
    ASSERT_TRUE(lambs.exec());
    QStringList lambings;
    while (lambs.next())
        lambings << lambs.value(0).toString() + u'/' + lambs.value(1).toString();
    EXPECT_EQ(asLines(lambings), asLines(QStringList{u"P1/S3"_s, u"P2/S2"_s}));
    // Organisation 1 holds none of it.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce}"_s), QStringList{u"1"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceTakeOver, HB_ENGINES);

} // namespace
