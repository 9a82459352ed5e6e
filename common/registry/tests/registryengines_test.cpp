// The registry engines over animals other than the cows: identifier change,
// register numbers and the take-over read and write only the tables and
// fields their profile and declaration name, and the transfer code round-trips.

#include "common/registry/animalidchange.h"
#include "common/registry/registernumber.h"
#include "common/registry/takeover.h"
#include "common/registry/transfercode.h"
#include "enginetest.h"
#include "stado_dict/dictionary.h"
#include "stado_dict/stado.h"

#include "platform/data/tableaccess.h"

namespace {

// The profile holds pointers to the dictionary's table definitions and plain field numbers. The
// weighings (MERENJA) are not named in it, so a rename can learn of them only through
// `dictionary`.
common::AnimalProfile stadoProfile()
{
    using Z = stado::ZIVOTINJE;
    common::AnimalProfile s;
    s.dictionary = &stado::dictionary();
    s.animals = &Z::def();
    s.animalsAgain = &stado::DrugeZivotinje::def();
    s.identifierKey = Z::Key::Po_Oznaci;
    s.identifier = Z::Field::OZNAKA;
    s.shortIdentifier = Z::Field::KRATKA;
    s.dam = Z::Field::MAJKA;
    s.sire = Z::Field::OTAC;
    s.birth = Z::Field::ROJENA;
    s.status = Z::Field::STATUS;
    s.owner = Z::Field::VLASNIK;
    s.place = Z::Field::MESTO;
    s.registerNumber = Z::Field::BROJ;
    s.formerDam = Z::Field::MAJKA2;
    s.office = Z::Field::SLUZBA;
    s.holding = Z::Field::GAZDINSTVO;
    s.cullingWay = Z::Field::NACIN;
    s.cullingDate = Z::Field::ISKLJUCENA;
    s.cullingReason = Z::Field::RAZLOG;
    s.liveStatus = "Ž";
    s.culledStatus = "I";
    s.retags = &stado::PREOZNAKE::def();
    s.retagOld = stado::PREOZNAKE::Field::STARA;
    s.retagNew = stado::PREOZNAKE::Field::NOVA;
    s.retagDate = stado::PREOZNAKE::Field::DAN;
    return s;
}

// Animals handed over with their events (imported rows replaced) and
// weighings (the missing ones added).
common::TakeOverDeclaration stadoTakeOver(const common::AnimalProfile &animals)
{
    using D = stado::DOGADJAJI;
    common::TakeOverDeclaration d;
    // The declaration keeps the address of the profile, not a copy, so the profile must outlive
    // it; the take-over test passes the fixture's member for this reason.
    d.animals = &animals;
    d.transferAnimals = &stado::PRENOSZIV::def();
    d.transferCode = stado::PRENOSZIV::Field::KOD;
    d.owners = &stado::VLASNICI::def();
    d.ownersKey = stado::VLASNICI::Key::Po_Sifri;
    d.ownerCode = stado::VLASNICI::Field::SIFRA;
    d.ownerPlace = stado::VLASNICI::Field::MESTO;
    d.places = &stado::MESTA::def();
    d.placesKey = stado::MESTA::Key::Po_Sifri;
    d.placeCode = stado::MESTA::Field::SIFRA;
    d.placeOffice = stado::MESTA::Field::SLUZBA;
    // The first list is matched whole, the second by its beginning: "Prodaja za priplod" revives
    // an animal through "Prodaja", while "Uginula" matches neither and leaves it culled.
    d.revivingWays = {QStringLiteral("Prekid kontrole")};
    d.revivingWayBeginnings = {QStringLiteral("Prodaja")};
    common::TakeOverTable events;
    events.table = &D::def();
    events.transfer = &stado::PRENOSDOG::def();
    events.transferCode = stado::PRENOSDOG::Field::KOD;
    events.animal = D::Field::OZNAKA;
    events.rule = common::TakeOverRule::ReplaceImported;
    // This field receives the prefixed identifier: R1 sent under 005000123 is stored as
    // IN005000123R1. A repeated take-over finds its earlier rows by that prefix and deletes them
    // before they come in again.
    events.rowId = D::Field::RED;
    events.owner = D::Field::VLASNIK;
    events.place = D::Field::MESTO;
    events.followsOwnerMove = true;
    events.registerBook = D::Field::KNJIGA;
    events.registerNumber = D::Field::BROJ;
    events.registerYear = D::Field::GODINA;
    events.formerRegister = D::Field::RANIJE;
    // Book and number are emptied on the way in, but the former reference is built from them, so
    // it has to be made from the sent values: K1, 7 and 2023 end as an empty book, number 0 and
    // "K1-7    /2023". The year is not emptied.
    events.cleared = {D::Field::KNJIGA, D::Field::BROJ};
    // The weighings keep the defaults: rule AddMissing, no owner or place field, and no part in an
    // owner move.
    common::TakeOverTable weighings;
    weighings.table = &stado::MERENJA::def();
    weighings.transfer = &stado::PRENOSMER::def();
    weighings.transferCode = stado::PRENOSMER::Field::KOD;
    weighings.animal = stado::MERENJA::Field::OZNAKA;
    weighings.key = stado::MERENJA::Key::Po_Oznaci;
    // The order here is the order of the counts in TakeOverResult::rows: index 0 is the events,
    // index 1 the weighings.
    d.tables = {events, weighings};
    return d;
}

class RegistryEngines : public datatest::DatabaseTest
{
protected:
    RegistryEngines() : DatabaseTest(stado::dictionary()) {}

    // Needs the animals' table open. A number of 0 lets RegisterNumber choose one, any other is
    // inserted as given. The new animal stays in the session's record buffer, where the tests read
    // the number it received. A failed ASSERT leaves this helper but not the calling test.
    void addAnimal(const char *id, const char *dam, int number = 0)
    {
        auto &a = session->record<stado::ZIVOTINJE>();
        // The buffer is shared by the whole session, so it is emptied first; otherwise fields of
        // the previous animal would be inserted with this one.
        a = stado::ZIVOTINJE();
        a.OZNAKA = QString::fromLatin1(id);
        a.MAJKA = QString::fromLatin1(dam);
        a.VLASNIK = QStringLiteral("00001");
        if (number) {
            a.BROJ = number;
            ASSERT_TRUE(session->access<stado::ZIVOTINJE>().insert());
        } else {
            ASSERT_TRUE(common::RegisterNumber::insertAnimal(*session, profile));
        }
    }

    common::AnimalProfile profile = stadoProfile();
};

TEST_P(RegistryEngines, RenameMovesTheIdentifierItsRelationsAndTheDamReferences)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    addAnimal("SR100200", "");
    addAnimal("SR100201", "SR100200");
    ASSERT_TRUE(session->access<stado::MERENJA>().open());
    session->record<stado::MERENJA>().OZNAKA = QStringLiteral("SR100200");
    session->record<stado::MERENJA>().DATUM = 80000;
    ASSERT_TRUE(session->access<stado::MERENJA>().insert());
    // A marker in the caller's buffer: the rename reads and writes animals, and the check further
    // down expects this text still there afterwards.
    session->record<stado::ZIVOTINJE>().OZNAKA = QStringLiteral("kept in the buffer");

    // The old identifier is typed in lower case and still has to find SR100200.
    const auto r = common::AnimalIdChange::rename(*session, profile, QStringLiteral("sr100200"),
                                                  QStringLiteral("SR777888"), 90000);
    EXPECT_EQ(r.outcome, common::AnimalIdChange::Outcome::Renamed) << r.message.toStdString();
    // The short identifier is rewritten from the new one, SR777888 giving 7888. SR100201 was added
    // without one and stays blank, since only its dam changes.
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA, KRATKA, BROJ FROM {ZIVOTINJE} ORDER BY BROJ")),
              QStringList({QStringLiteral("SR777888|7888|1"), QStringLiteral("SR100201||2")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MAJKA FROM {ZIVOTINJE} WHERE BROJ = 2")), QStringList({QStringLiteral("SR777888")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA FROM {MERENJA}")), QStringList({QStringLiteral("SR777888")}));
    // The fetch takes its key value from the buffer, so STARA is filled first. The date passed to
    // rename, 90000, comes back in DAN.
    auto &retag = session->record<stado::PREOZNAKE>();
    retag.STARA = QStringLiteral("SR100200");
    ASSERT_TRUE(session->access<stado::PREOZNAKE>().fetch(stado::PREOZNAKE::Key::Po_Staroj));
    EXPECT_EQ(retag.NOVA, QStringLiteral("SR777888"));
    EXPECT_EQ(retag.DAN, 90000);
    EXPECT_EQ(session->record<stado::ZIVOTINJE>().OZNAKA, QStringLiteral("kept in the buffer"));

    // A taken identifier and a missing one change nothing.
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR777888"), QStringLiteral("SR100201"), 90001).outcome,
              common::AnimalIdChange::Outcome::NewExists);
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR000000"), QStringLiteral("SR000001"), 90001).outcome,
              common::AnimalIdChange::Outcome::OldMissing);
    // One row, from the rename that succeeded: neither refused attempt was logged.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {PREOZNAKE}")), QStringList({QStringLiteral("1")}));
}

// A new identifier that its columns cannot hold or that breaks the rules of
// identifiers is refused before anything is written, with one message on
// every engine (one would store it whole, another fail with its own text).
TEST_P(RegistryEngines, RenameRefusesAnIdentifierItsColumnsCannotHold)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    ASSERT_TRUE(session->access<stado::PREOZNAKE>().open());
    addAnimal("SR100200", "");
    addAnimal("SR100201", "SR100200");
    const QString tooLong = QStringLiteral("RS12345678901234567890123");   // 25 into 20
    // The nul character is joined on by itself because "\0100" in one literal would be read as the
    // octal escape \010 followed by a 0.
    const struct { QString typed; const char *reason; } cases[] = {
        {tooLong, "je duža nego što polje prima (25 znakova, najviše 20)"},
        {QStringLiteral(" SR100200"), "ne sme da počinje razmakom"},
        {QStringLiteral("SR 100"), "sadrži znak koji oznaka ne sme da ima"},
        {QStringLiteral("SR\t100"), "sadrži znak koji oznaka ne sme da ima"},
        {QStringLiteral("SR'100"), "sadrži znak koji oznaka ne sme da ima"},
        {QStringLiteral("SR\"100"), "sadrži znak koji oznaka ne sme da ima"},
        {QStringLiteral("SR") + QChar(0) + QStringLiteral("100"), "sadrži znak koji oznaka ne sme da ima"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        data::Result refusal;
        // The empty RetagWriter merely fills its place so that `refusal` can be passed; it must
        // receive the same text as the returned message.
        const auto r = common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR100200"), c.typed, 90000,
                                                      common::AnimalIdChange::RetagWriter(), &refusal);
        EXPECT_EQ(r.outcome, common::AnimalIdChange::Outcome::Failed);
        EXPECT_EQ(r.errorCode, data::ValueOutOfRange);
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("Nova oznaka „"))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.reason))) << r.message.toStdString();
        EXPECT_EQ(refusal.error().message().text, r.message);
        // `repeat` is a separate entry to the same change and has to refuse the same identifiers
        // with the same error code.
        EXPECT_EQ(common::AnimalIdChange::repeat(*session, profile, QStringLiteral("SR100200"), c.typed).errorCode,
                  data::ValueOutOfRange);
    }
    // COALESCE is needed because joining a NULL dam with || would make the whole value NULL in
    // standard SQL, hiding the identifier as well.
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA || '/' || COALESCE(MAJKA, '') FROM {ZIVOTINJE} ORDER BY BROJ")),
              QStringList({QStringLiteral("SR100200/"), QStringLiteral("SR100201/SR100200")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {PREOZNAKE}")), QStringList({QStringLiteral("0")}));
    // Twenty characters fit; trailing blanks are no part of an identifier.
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR100200"), tooLong.left(20) + QStringLiteral("  "), 90000)
                  .outcome,
              common::AnimalIdChange::Outcome::Renamed);
    // The dam reference has to hold the 20 characters without the two typed blanks, or SR100201
    // would no longer point to its dam.
    EXPECT_EQ(rows(QStringLiteral("SELECT MAJKA FROM {ZIVOTINJE} WHERE BROJ = 2")), QStringList({tooLong.left(20)}));
}

TEST_P(RegistryEngines, ProgramsOwnRetagRowIsWrittenWithTheRenameAndItsRefusalUndoesIt)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    addAnimal("SR100200", "");
    addAnimal("SR100201", "SR100200");
    // Builds a writer for one rename. The inner lambda copies the two pointers because the
    // parameters of the outer one are gone by the time rename calls it; they point to string
    // literals, which last.
    auto writeRetag = [&](const char *old, const char *renamed) {
        return [this, old, renamed] {
            auto &retag = session->record<stado::PREOZNAKE>();
            retag = stado::PREOZNAKE();
            retag.STARA = QString::fromLatin1(old);
            retag.NOVA = QString::fromLatin1(renamed);
            // The day 7 differs from the 90000 passed to rename, so the row read back at the end
            // shows who wrote it: with a writer given, the engine adds no row of its own.
            retag.DAN = 7;
            return session->access<stado::PREOZNAKE>().insert();
        };
    };
    using O = common::AnimalIdChange::Outcome;
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR100200"), QStringLiteral("SR300300"),
                                             90000, writeRetag("SR100200", "SR300300"))
                  .outcome,
              O::Renamed);
    // The program's row is refused (its old identifier is logged already): nothing is renamed.
    data::Result refusal;
    // The writer logs SR100200 a second time, which the table refuses. The rename of SR100201 must
    // then be undone too, which holds only if both are written in one transaction.
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR100201"), QStringLiteral("SR300301"),
                                             90000, writeRetag("SR100200", "SR300301"), &refusal)
                  .outcome,
              O::Failed);
    EXPECT_FALSE(refusal);
    // SR100201 keeps its identifier, and its dam reads SR300300 from the first rename, so the
    // undoing reached no further than the second.
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA || '/' || COALESCE(MAJKA, '') FROM {ZIVOTINJE} ORDER BY BROJ")),
              QStringList({QStringLiteral("SR300300/"), QStringLiteral("SR100201/SR300300")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT STARA || '/' || NOVA || '/' || DAN FROM {PREOZNAKE}")),
              QStringList({QStringLiteral("SR100200/SR300300/7")}));
}

TEST_P(RegistryEngines, RegisterNumbersFollowTheLargestInRange)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    int next = 0;
    // Peeking reserves nothing: it reports the number the next insert would take, which is 1 in an
    // empty register.
    ASSERT_TRUE(common::RegisterNumber::peek(*session, profile, &next));
    EXPECT_EQ(next, 1);
    addAnimal("A1", "", 41);
    addAnimal("A2", "", common::RegisterNumber::Highest + 5);   // outside the range: not counted
    addAnimal("A3", "");
    // 41 is the largest number in range, so A3 gets 42; counting A2 would have given Highest + 6.
    // The number is also written back to the buffer.
    EXPECT_EQ(session->record<stado::ZIVOTINJE>().BROJ, 42);
    ASSERT_TRUE(common::RegisterNumber::peek(*session, profile, &next));
    EXPECT_EQ(next, 43);

    // A refused insert (the identifier is taken) leaves the number as it was.
    auto &a = session->record<stado::ZIVOTINJE>();
    // The buffer still holds A3, so changing the identifier to A1 is enough to make the insert
    // fail. The 7 must be put back after insertAnimal has tried a number of its own.
    a.OZNAKA = QStringLiteral("A1");
    a.BROJ = 7;
    EXPECT_FALSE(common::RegisterNumber::insertAnimal(*session, profile));
    EXPECT_EQ(a.BROJ, 7);
}

// The largest number in range is 999999: the next is 1000000, or past it the
// first number no animal holds.
TEST_P(RegistryEngines, RegisterNumbersPastTheRangeSkipTakenOnes)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    const int top = common::RegisterNumber::Highest;
    addAnimal("A1", "", top);
    int next = 0;
    ASSERT_TRUE(common::RegisterNumber::peek(*session, profile, &next));
    EXPECT_EQ(next, top + 1);
    // With top, top + 1, top + 2 and top + 4 taken, A5 fills the gap at top + 3. A6 then finds top
    // + 4 held and goes on to top + 5.
    addAnimal("A2", "", top + 1);
    addAnimal("A3", "", top + 2);
    addAnimal("A4", "", top + 4);
    addAnimal("A5", "");
    EXPECT_EQ(session->record<stado::ZIVOTINJE>().BROJ, top + 3);
    addAnimal("A6", "");
    EXPECT_EQ(session->record<stado::ZIVOTINJE>().BROJ, top + 5);
}

// Organisation 5 handed three animals over under a code; this register takes
// them over for owner V2, whose place M2 is served by office 3.
TEST_P(RegistryEngines, TakeOverImportsMovesAndRefuses)
{
    // The first three digits, 005, name the issuer. While the request says organisation 7 this is
    // an import; once it says 5, the same code means an owner move.
    const QString code = QStringLiteral("005000123");
    const common::TakeOverDeclaration declaration = stadoTakeOver(profile);
    ASSERT_TRUE(datatest::insertRow<stado::VLASNICI>(*session, [](auto &v) { v.SIFRA = QStringLiteral("V1"); v.MESTO = QStringLiteral("M1"); }));
    ASSERT_TRUE(datatest::insertRow<stado::VLASNICI>(*session, [](auto &v) { v.SIFRA = QStringLiteral("V2"); v.MESTO = QStringLiteral("M2"); }));
    ASSERT_TRUE(datatest::insertRow<stado::MESTA>(*session, [](auto &m) { m.SIFRA = QStringLiteral("M2"); m.SLUZBA = 3; }));
    // Each row stands for one outcome. The status is read as UTF-8 below because "Ž" is not a
    // Latin-1 character.
    const struct { const char *kod, *id, *status, *way; } sent[] = {
        {"005000123", "S1", "I", "Prodaja za priplod"},   // sold: lives again
        {"005000123", "S2", "I", "Uginula"},              // dead: stays culled
        {"005000123", "S3", "Ž", ""},                     // already here
        {"005000999", "S4", "Ž", ""},                     // another code
    };
    for (const auto &a : sent)
        ASSERT_TRUE(datatest::insertRow<stado::PRENOSZIV>(*session, [&a](auto &z) {
            z.KOD = QString::fromLatin1(a.kod);
            z.OZNAKA = QString::fromLatin1(a.id);
            z.STATUS = QString::fromUtf8(a.status);
            z.NACIN = QString::fromLatin1(a.way);
            // The culling date and reason are derived from the status, so S1 and S2 are sent with
            // 80000 and 4. S1 has to lose both when it is revived, S2 has to keep them.
            z.ISKLJUCENA = z.STATUS == QStringLiteral("I") ? 80000 : 0;
            z.RAZLOG = z.ISKLJUCENA ? 4 : 0;
            // The dam D9 must arrive in MAJKA2 with MAJKA left empty, and the sent owner X5 must
            // give way to the request's. Number 11 comes in as sent, for several animals alike: an
            // import does not renumber.
            z.MAJKA = QStringLiteral("D9");
            z.VLASNIK = QStringLiteral("X5");
            z.BROJ = 11;
        }));
    // S4's event carries the requested code while the animal itself was sent under another. The
    // code on a dependent row is therefore not enough: its animal must be handed over under the
    // code too.
    const struct { const char *id, *row, *book; int number; } sentEvents[] = {
        {"S1", "R1", "K1", 7}, {"S2", "R2", "", 0}, {"S4", "R4", "K1", 8}};   // S4 is not under the code
    for (const auto &e : sentEvents)
        ASSERT_TRUE(datatest::insertRow<stado::PRENOSDOG>(*session, [&](auto &p) {
            p.KOD = code;
            p.OZNAKA = QString::fromLatin1(e.id);
            p.RED = QString::fromLatin1(e.row);
            p.KNJIGA = QString::fromLatin1(e.book);
            p.BROJ = e.number;
            p.GODINA = 2023;
        }));
    // S3 already has a weighing of 450 on day 80000, added below, so the 500 sent for that day
    // must not replace it. Day 80100 is missing and comes in.
    for (int day : {80000, 80100})
        ASSERT_TRUE(datatest::insertRow<stado::PRENOSMER>(*session, [&](auto &m) {
            m.KOD = code;
            m.OZNAKA = QStringLiteral("S3");
            m.DATUM = day;
            m.MASA = 500;
        }));
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    addAnimal("S3", "", 3);
    // OLD marks the row as the register's own: it survives the answer no and becomes HID7 after
    // the answer yes.
    exec(QStringLiteral("UPDATE {ZIVOTINJE} SET GAZDINSTVO = 'OLD' WHERE OZNAKA = 'S3'"));
    ASSERT_TRUE(datatest::insertRow<stado::MERENJA>(*session, [](auto &m) {
        m.OZNAKA = QStringLiteral("S3");
        m.DATUM = 80000;
        m.MASA = 450;
    }));

    QStringList asked;
    bool answer = false;
    common::TakeOverRequest request;
    request.transferCode = code;
    request.owner = QStringLiteral("V2");
    // The blanks around HID7 are expected to be gone in the stored holding.
    request.holding = QStringLiteral(" HID7 ");
    request.organisation = 7;
    // `asked` and `answer` are captured by reference, so the test can change the answer between
    // runs without making a new request.
    request.replaceExisting = [&](const QString &id) {
        asked << id;
        return answer;
    };
    const QString animals = QStringLiteral("SELECT OZNAKA, VLASNIK, MESTO, SLUZBA, GAZDINSTVO, MAJKA, MAJKA2, STATUS,"
                                           " ISKLJUCENA, RAZLOG, BROJ FROM {ZIVOTINJE} ORDER BY OZNAKA");
    const QString events = QStringLiteral("SELECT RED, OZNAKA, VLASNIK, MESTO, KNJIGA, BROJ, RANIJE FROM {DOGADJAJI} ORDER BY RED");

    common::TakeOverResult r = common::takeOverAnimals(*session, declaration, request);
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_FALSE(r.ownerMove);
    EXPECT_EQ(r.underCode, 3);
    // S3 is kept on the answer no, yet counts as taken over, because keptCountsAsTakenOver is left
    // at its default of true.
    EXPECT_EQ(r.takenOver, 3);
    EXPECT_EQ(r.alreadyPresent, 1);
    EXPECT_EQ(r.rows, (std::vector<int>{2, 1}));
    EXPECT_EQ(asked, QStringList({QStringLiteral("S3")}));
    // S3 stays as addAnimal and the UPDATE left it, with an empty status and number 3; its owner,
    // given as 00001, is expected back as 0000.
    EXPECT_EQ(rows(animals), QStringList({QStringLiteral("S1|V2|M2|3|HID7||D9|Ž|0|0|11"),
                                          QStringLiteral("S2|V2|M2|3|HID7||D9|I|80000|4|11"),
                                          QStringLiteral("S3|0000||0|OLD||||0|0|3")}));
    // The number takes five characters, 7 and four blanks. R2 was sent without a book, so its
    // reference is empty although it carries the year 2023.
    EXPECT_EQ(rows(events), QStringList({QStringLiteral("IN005000123R1|S1|V2|M2||0|K1-7    /2023"),
                                         QStringLiteral("IN005000123R2|S2|V2|M2||0|")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DATUM, MASA FROM {MERENJA} ORDER BY DATUM")),
              QStringList({QStringLiteral("80000|450"), QStringLiteral("80100|500")}));

    // Again, answered yes: the imported events replaced, the present rows overwritten.
    answer = true;
    r = common::takeOverAnimals(*session, declaration, request);
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    // S1 and S2 are in the register since the first run, so all three are now present. The events
    // are deleted and come in again, giving 2, while no weighing is lacking any more, giving 0.
    EXPECT_EQ(r.alreadyPresent, 3);
    EXPECT_EQ(r.rows, (std::vector<int>{2, 0}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {DOGADJAJI}")), QStringList({QStringLiteral("2")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GAZDINSTVO, BROJ FROM {ZIVOTINJE} WHERE OZNAKA = 'S3'")), QStringList({QStringLiteral("HID7|11")}));

    // An unknown owner and a malformed code write nothing.
    for (const auto &[badCode, badOwner] : {std::pair{code, QStringLiteral("V9")}, std::pair{QStringLiteral("0050"), QStringLiteral("V1")}}) {
        // Each pair has one thing wrong: a good code with an owner that does not exist, then a
        // code of four characters with an owner that does.
        common::TakeOverRequest bad = request;
        bad.transferCode = badCode;
        bad.owner = badOwner;
        const common::TakeOverResult refused = common::takeOverAnimals(*session, declaration, bad);
        EXPECT_FALSE(refused.result) << badCode.toStdString();
        EXPECT_EQ(refused.takenOver, 0);
    }
    // A malformed code is told in Serbian, with what to do.
    {
        common::TakeOverRequest bad = request;
        // The % must come out in the message as typed. In the expected text arg() replaces %1
        // alone, since a % followed by a quotation mark is no placeholder.
        bad.transferCode = QStringLiteral("005%");
        const common::TakeOverResult refused = common::takeOverAnimals(*session, declaration, bad);
        EXPECT_EQ(refused.result.text(),
                  QStringLiteral("Kod prenosa „005%“ nije ispravan: kod ima %1 znakova i nosi broj organizacije koja ga je "
                                 "izdala. Proverite kod i upišite ga ponovo.")
                      .arg(declaration.codeLength));
    }

    // The organisation's own code: the animals and the events follow the new
    // owner in place, nothing else changes.
    request.owner = QStringLiteral("V1");
    // Only the organisation's number turns the import into an owner move. The answer is still yes,
    // so the cleared `asked` list shows that nobody was asked.
    request.organisation = 5;
    asked.clear();
    r = common::takeOverAnimals(*session, declaration, request);
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_TRUE(r.ownerMove);
    EXPECT_EQ(r.takenOver, 3);
    EXPECT_TRUE(asked.isEmpty());
    // The animals change owner but keep place M2 and holding HID7. The events, declared with
    // followsOwnerMove, get V1's place M1 as well.
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA, VLASNIK, MESTO, GAZDINSTVO FROM {ZIVOTINJE} ORDER BY OZNAKA")),
              QStringList({QStringLiteral("S1|V1|M2|HID7"), QStringLiteral("S2|V1|M2|HID7"), QStringLiteral("S3|V1|M2|HID7")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT VLASNIK, MESTO FROM {DOGADJAJI}")), QStringList({QStringLiteral("V1|M1")}));
}

// The TEST_P cases above run once for each engine in HB_ENGINES; the transfer code test below
// needs no database and is a plain TEST.
INSTANTIATE_TEST_SUITE_P(Engines, RegistryEngines, HB_ENGINES);

TEST(TransferCode, ShownCodeGivesTheCodeBackAndCatchesTypingErrors)
{
    for (const char *code : {"001000042", "123456789", "999000001"}) {
        const QString shown = common::issuedCode(QString::fromLatin1(code));
        ASSERT_EQ(shown.size(), 11);
        EXPECT_EQ(common::transferCodeOf(shown), QString::fromLatin1(code));
        EXPECT_TRUE(common::issuedCodeChecks(shown));
        // The second character is replaced by a digit sure to differ, 0 by 1 and anything else by
        // 0, so the check characters must no longer agree.
        QString typo = shown;
        typo[1] = typo[1] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_FALSE(common::issuedCodeChecks(typo)) << code;
    }
    // This overload, without a declaration, reads the first three digits, 123 here; a text too
    // short to hold them gives -1.
    EXPECT_EQ(common::issuingOrganisation(QStringLiteral("123456789")), 123);
    EXPECT_EQ(common::issuingOrganisation(QStringLiteral("ab")), -1);
}

} // namespace
