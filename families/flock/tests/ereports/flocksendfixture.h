#pragma once
// The e-report sends of a small-ruminant program against a central database
// that holds the rows of another organisation and the other program's periods
// in the same period table: the office, place, breed and owners the sends
// join, every kind's period of ours, of the other organisation and of the
// other species, and the sends' helpers, with the cases both programs test
// alike (FLOCK_SEND_CASES).
//
// P names the program's engine test (Engine), its record types (Offices,
// Places, Breeds, Owners, Periods, Animal, Births, Sales), its request profile
// (profile()), its species and the other's (species, otherSpecies), the
// organisation's name, the place's name, the breed and its number, the
// owners (owners, an array of SendOwner), the kinds it lists (kinds) and
// the male every birth names as its sire.

#include "flockereporttables.h"

#include "families/flock/ereports/requestperiods.h"

#include "platform/core/daynumber.h"
#include "platform/data/error.h"
#include "platform/data/tests/support/enginetest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace flocksendtest {

inline const QString kUs = QStringLiteral("M12");
inline const QString kOther = QStringLiteral("M99");

// The mark of a kind's period: the pairings' year and quarter, every other's year.
inline QString markOf(const QString &kind)
{
    return kind == QLatin1String("S") ? QStringLiteral("2024/3") : QStringLiteral("2024");
}

// An owner of the fixture: code, holding number (BPG) and whether inactive.
struct SendOwner
{
    const char *code, *holding;
    int inactive;
};

// A pairing of the pairing send's case: the male, the female, the quarter and
// its first day from 1 July 2024.
struct SendPairing
{
    const char *male, *female;
    int quarter, fromStart;
};

template<class P>
class SendFixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;
    using Animal = typename P::Animal;
    using Births = typename P::Births;
    using Traits = P;

    void SetUp() override
    {
        using Offices = typename P::Offices;
        using Places = typename P::Places;
        using Breeds = typename P::Breeds;
        using Owners = typename P::Owners;
        using Periods = typename P::Periods;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        ASSERT_TRUE(datatest::insertRow<Offices>(s, [](Offices &o) {
            o.SH_SLUZBE = 3;
            o.MATBROJ = QStringLiteral("R1");
        }));
        ASSERT_TRUE(datatest::insertRow<Places>(s, [](Places &m) {
            m.SH_MESTA = QStringLiteral("P1");
            m.NAZIV = P::place;
            m.SH_SLUZBE = 3;
        }));
        ASSERT_TRUE(datatest::insertRow<Breeds>(s, [](Breeds &r) {
            r.RASA = P::breed;
            r.IDRASE = P::breedId;
        }));
        for (const SendOwner &owner : P::owners)
            ASSERT_TRUE(datatest::insertRow<Owners>(s, [&](Owners &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner.code);
                v.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(owner.code);
                v.SH_MESTA = QStringLiteral("P1");
                v.BPG = QString::fromLatin1(owner.holding);
                v.NEAKTIVAN = quint8(owner.inactive);
                v.IDPO_O = 700;
            }));
        // Our periods, the other organisation's and the other species' under the same kinds and marks.
        for (const char *kind : P::kinds) {
            const QString k = QString::fromLatin1(kind);
            for (const auto &[org, species] : {std::pair{kUs, P::species}, std::pair{kOther, P::species},
                                               std::pair{kUs, P::otherSpecies}})
                ASSERT_TRUE(datatest::insertRow<Periods>(s, [&](Periods &p) {
                    p.IDOOO = org;
                    p.VRSTA = k;
                    p.OZNAKAPERIODA = markOf(k);
                    p.GRLA = species;
                    p.ODDATUMA = from;
                    p.DODATUMA = to;
                    p.AKTUELAN = 1;
                    p.UKUPNOSTAVKI = 5;
                }));
        }
    }

    void animal(const QString &acs, const QString &sex, const std::function<void(Animal &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = acs;
            o.TETOVIR = QStringLiteral("T") + acs;
            o.SH_VLASNIKA = QStringLiteral("V1");
            o.POL = sex;
            o.RASA = P::breed;
            o.DATUM = core::dayNumber(2020, 2, 1);
            o.HB = QStringLiteral("HB") + acs;
            o.DEO = QStringLiteral("A");
            o.KLJUC = 11;
            if (more)
                more(o);
        }));
    }

    void birth(const QString &acs, const QString &dam, const QString &type, qint32 day, const std::function<void(Births &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Births>(*this->session, [&](Births &j) {
            j.ACS = acs;
            j.IDM = dam;
            j.IDO = P::sire;
            j.TIP = type;
            j.DATUM = day;
            j.SH_VLASNIKA = QStringLiteral("V1");
            j.REGVLASNIK = QStringLiteral("V1");
            j.RASA = P::breed;
            j.RECNO = acs;
            j.POL = QStringLiteral("M");
            if (more)
                more(j);
        }));
    }

    // The registered young's parents: the female `dam` in part "B" with the
    // register key 21, the sire with 31.
    void registeredParents(const QString &dam, const QString &female)
    {
        animal(dam, female, [](Animal &o) {
            o.DEO = QStringLiteral("B");
            o.KLJUC = 21;
        });
        animal(P::sire, QStringLiteral("M"), [](Animal &o) { o.KLJUC = 31; });
    }

    // A birth row numbered `n` in the register of 2024, with the keys it keeps
    // of the young's parents (5 and 6).
    static std::function<void(Births &)> numbered(int n)
    {
        return [n](Births &j) {
            j.BROJ_REGISTRA = n;
            j.GODREG = 2024;
            j.MKLJUC = 5;
            j.OKLJUC = 6;
        };
    }

    flock::ereports::RequestPeriod period(const QString &kind, const QString &org = kUs)
    {
        flock::ereports::RequestPeriod p;
        EXPECT_TRUE(flock::ereports::readRequestPeriod(*this->session, P::profile(), org, kind, markOf(kind), &p));
        return p;
    }

    common::ereports::SendOutcome send(const QString &kind, const common::ereports::StepHook &hook = {})
    {
        return send(period(kind), hook);
    }

    common::ereports::SendOutcome send(const flock::ereports::RequestPeriod &p, const common::ereports::StepHook &hook = {})
    {
        return flock::ereports::sendRequestPeriod(*this->session, P::profile(), {P::organisation, kUs + QStringLiteral("  ")},
                                                   p, hook);
    }

    const flock::ereports::RequestProfile &profile() const { return P::profile(); }

    // The other organisation's row and our earlier one in the central table.
    // The culled send's central rows seeded and its animals: the females `sold`
    // and `culled` (each ending in its row number) on the first sale list of
    // 1 June 2024, `sold` culled 30 days after the sale ("prodata"), `culled`
    // 31 days after ("starost"), the male culled on the sale day and the
    // female `later` culled after the period.
    void culledAfterASale(const char *sold, const char *culled, const char *male, const char *later)
    {
        using Sales = typename P::Sales;
        seedCentral("EIIZLUCEN_O", "ID");
        const qint32 sale = core::dayNumber(2024, 6, 1);
        const QString female = QString::fromUtf8("Ž");
        animal(QString::fromLatin1(sold), female, [&](Animal &o) {
            o.DATUMIZL = sale + 30;
            o.UZROK = QStringLiteral("prodata");
        });
        animal(QString::fromLatin1(culled), female, [&](Animal &o) {
            o.DATUMIZL = sale + 31;
            o.UZROK = QStringLiteral("starost");
        });
        animal(QString::fromLatin1(male), QStringLiteral("M"), [&](Animal &o) { o.DATUMIZL = sale; });
        animal(QString::fromLatin1(later), female, [](Animal &o) { o.DATUMIZL = core::dayNumber(2025, 2, 1); });
        for (const char *id : {sold, culled})
            ASSERT_TRUE(datatest::insertRow<Sales>(*this->session, [&](Sales &d) {
                d.BROJ = 1;
                d.RB = qint16(id[1] - '0');
                d.ID = QString::fromLatin1(id);
                d.DATUM_PROD = sale;
            }));
    }

    void seedCentral(const char *table, const char *key, const char *value = "'OLD'")
    {
        for (const QString &org : {kOther, kUs})
            this->exec(QStringLiteral("INSERT INTO {%1} (IDOOO, OZNAKAPERIODA, %2) VALUES (:o, :m, %3)")
                           .arg(QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(value)),
                       {{QStringLiteral("o"), org},
                        {QStringLiteral("m"), QString::fromLatin1(qstrcmp(table, "EISPAR_O") == 0 ? "2024/3" : "2024")}});
    }

    QStringList stamps()
    {
        return this->rows(QStringLiteral("SELECT IDOOO, GRLA, VRSTA, VREME, UKUPNOSTAVKI FROM {EIZAHTEVOOO} ORDER BY IDOOO, GRLA, VRSTA"));
    }

    // The first row's first ten characters: the day of a date column.
    QString firstDay(const QString &sql)
    {
        const QStringList r = this->rows(sql);
        return r.isEmpty() ? QString() : r[0].left(10);
    }

    // A locked or confirmed period is refused, the lock told first, and so
    // is every kind's while active owner `unregistered` has no holding number.
    void expectTheGuards(flock::ereports::RequestPeriod p, const QString &unregistered)
    {
        using namespace common::ereports;
        using namespace flock::ereports;
        const RequestTexts texts;
        struct Case { bool locked, confirmed; QString refusal; };
        for (const Case &c : {Case{true, false, texts.locked}, Case{false, true, texts.confirmed}, Case{true, true, texts.locked}}) {
            p.locked = c.locked;
            p.confirmed = c.confirmed;
            EXPECT_EQ(requestRefusal(*this->session, P::profile(), p), c.refusal);
        }
        for (const char *kind : P::kinds)
            EXPECT_EQ(requestRefusal(*this->session, P::profile(), period(QString::fromLatin1(kind))), texts.unregistered + unregistered)
                << kind;
        // An owners check that fails is told apart, and the send is then allowed.
        RequestProfile broken = P::profile();
        broken.ownerHolding = QStringLiteral("NO_SUCH_COLUMN");
        QString failure;
        EXPECT_EQ(requestRefusal(*this->session, broken, period(QString::fromLatin1(P::kinds[0])), texts, &failure), QString());
        EXPECT_TRUE(failure.contains(QStringLiteral("#R "))) << failure.toStdString();
        EXPECT_TRUE(requestRefusal(*this->session, broken, period(QString::fromLatin1(P::kinds[0]))).contains(QStringLiteral("#R ")));
        // A BPG of blanks is none.
        this->exec(QStringLiteral("UPDATE {%1} SET %2 = '   ' WHERE %3 = :owner")
                       .arg(P::profile().owners, P::profile().ownerHolding, P::profile().ownerCode),
                   {{QStringLiteral("owner"), unregistered}});
        EXPECT_EQ(requestRefusal(*this->session, P::profile(), period(QString::fromLatin1(P::kinds[0]))),
                  texts.unregistered + unregistered);
    }

    // Each kind's send, made twice, gives the same one row; a send failing
    // at any of its steps leaves the central rows and the stamps as before.
    void expectSendsRepeatAndFailedStepsLeaveAll(std::initializer_list<const char *> kinds)
    {
        using namespace common::ereports;
        using namespace flock::ereports;
        for (const char *kind : kinds) {
            SCOPED_TRACE(kind);
            const QString k = QString::fromLatin1(kind);
            const CentralReport report = P::profile().kind(k)->report();
            const QString central = QStringLiteral("SELECT * FROM {%1} ORDER BY 1, 2, 3, 4").arg(QString::fromLatin1(report.table->label));
            ASSERT_TRUE(send(k).sent);
            const QStringList first = this->rows(central);
            ASSERT_EQ(first.size(), 1);
            ASSERT_TRUE(send(k).sent);
            EXPECT_EQ(this->rows(central), first);
            this->exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = 4242"));
            const QStringList stamped = stamps();
            for (SendStep failing : {SendStep::Begun, SendStep::Deleted, SendStep::Inserted, SendStep::Committing}) {
                const SendOutcome out = send(k, [failing](SendStep step) {
                    return step == failing ? data::Result(data::Error(data::BackEndError, QStringLiteral("injected"))) : data::Result();
                });
                EXPECT_FALSE(out.sent);
                EXPECT_TRUE(out.message.startsWith(QStringLiteral("Transaction Error - "))) << out.message.toStdString();
                EXPECT_EQ(this->rows(central), first);
                EXPECT_EQ(stamps(), stamped);
            }
        }
    }

    // A send failing at its insert tells the kind's own step number.
    void expectTheStepNumberOfAFailedInsert(const char *kind, const char *step)
    {
        const common::ereports::SendOutcome out = send(QString::fromLatin1(kind), [](common::ereports::SendStep s) {
            return s == common::ereports::SendStep::Inserted ? data::Result(data::Error(data::BackEndError, QStringLiteral("x")))
                                                             : data::Result();
        });
        EXPECT_TRUE(out.message.contains(QString::fromLatin1(step))) << out.message.toStdString();
    }

    const qint32 from = core::dayNumber(2024, 1, 1);
    const qint32 to = core::dayNumber(2024, 12, 31);
};

} // namespace flocksendtest

// The send cases both programs test alike, for the suite `Suite` over a SendFixture.
#define FLOCK_SEND_CASES(Suite)                                                                                                \
    /* A period stored under an empty organisation number (the setting not */                                                \
    /* filled in yet) is read and stamped like any other: the number is bound */                                              \
    /* as an empty text, never as NULL, which would match no row. */                                                          \
    TEST_P(Suite, APeriodUnderAnEmptyOrganisationNumberIsReadAndStamped)                                                       \
    {                                                                                                                          \
        this->exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET IDOOO = '' WHERE IDOOO = :o AND GRLA = :g"),                       \
                   {{QStringLiteral("o"), flocksendtest::kUs}, {QStringLiteral("g"), Traits::species}});                              \
        for (const QString &org : {QString(), QStringLiteral(""), QStringLiteral("  ")}) {                                     \
            SCOPED_TRACE("'" + org.toStdString() + "'" + (org.isNull() ? " (null)" : ""));                                     \
            flock::ereports::RequestPeriod p;                                                                                  \
            ASSERT_TRUE(flock::ereports::readRequestPeriod(*this->session, this->profile(), org, QStringLiteral("3"),          \
                                                           flocksendtest::markOf(QStringLiteral("3")), &p));                     \
            EXPECT_EQ(p.period.from, this->from);                                                                              \
            EXPECT_EQ(p.kind, QStringLiteral("3"));                                                                            \
        }                                                                                                                      \
        flock::ereports::RequestPeriod p;                                                                                      \
        ASSERT_TRUE(flock::ereports::readRequestPeriod(*this->session, this->profile(), QString(), QStringLiteral("3"),        \
                                                       flocksendtest::markOf(QStringLiteral("3")), &p));                         \
        this->exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = 4242"));                                                   \
        const common::ereports::SendOutcome out =                                                                              \
            flock::ereports::sendRequestPeriod(*this->session, this->profile(), {Traits::organisation, QString()}, p, {});          \
        ASSERT_TRUE(out.sent) << out.message.toStdString();                                                                    \
        EXPECT_EQ(this->rows(QStringLiteral("SELECT VRSTA FROM {EIZAHTEVOOO} WHERE VREME <> 4242")),                          \
                  QStringList{QStringLiteral("3")});                                                                           \
    }                                                                                                                          \
                                                                                                                               \
    TEST_P(Suite, KindsFourAndFiveSendNothing)                                                                                 \
    {                                                                                                                          \
        const QStringList before = stamps();                                                                                   \
        for (const char *kind : {"4", "5"}) {                                                                                  \
            const common::ereports::SendOutcome out = send(QString::fromLatin1(kind));                                         \
            EXPECT_FALSE(out.sent);                                                                                            \
            EXPECT_TRUE(out.message.isEmpty());                                                                                \
        }                                                                                                                      \
        EXPECT_EQ(stamps(), before);                                                                                           \
    }                                                                                                                          \
                                                                                                                               \
    /* A statement of the culled animals' work table that fails stops the send */                                             \
    /* before the central table and the stamp are touched, told with its letter. */                                             \
    TEST_P(Suite, AFailedWorkTableStatementOfTheCulledSendsNothing)                                                            \
    {                                                                                                                          \
        culledAfterASale("F1", "F2", "M1", "F3");                                                                              \
        const QString central = QStringLiteral("SELECT IDOOO, OZNAKAPERIODA, ID FROM {EIIZLUCEN_O} ORDER BY 1, 3");            \
        const QStringList before = this->rows(central);                                                                        \
        const QStringList stamped = stamps();                                                                                  \
        /* The sale lines without their sale day: the statement DEL cannot run. */                                             \
        this->exec(QStringLiteral("DROP TABLE {PEDO}"));                                                                       \
        this->exec(QStringLiteral("CREATE TABLE {PEDO} (ID VARCHAR(21))"));                                                    \
        const common::ereports::SendOutcome out = send(QStringLiteral("I"));                                                   \
        EXPECT_FALSE(out.sent);                                                                                                \
        EXPECT_EQ(out.failedStep, 4);                                                                                          \
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+#DEL \\S")).match(out.message).hasMatch())                       \
            << out.message.toStdString();                                                                                      \
        EXPECT_EQ(this->rows(central), before);                                                                                \
        EXPECT_EQ(stamps(), stamped);                                                                                          \
    }                                                                                                                          \
                                                                                                                               \
    /* A mark the kind cannot read is refused before anything is written: the */                                              \
    /* commission records need a four-digit year, the pairings a quarter too. */                                               \
    TEST_P(Suite, AMarkTheKindCannotReadIsRefusedBeforeAnythingIsWritten)                                                      \
    {                                                                                                                          \
        using namespace flock::ereports;                                                                                       \
        seedCentral("EIOKZ", "ACS, IDPKPO", "'OLD', 1");                                                                       \
        seedCentral("EISPAR_O", "ID_OVNA");                                                                                    \
        const QString central = QStringLiteral("SELECT IDOOO, OZNAKAPERIODA FROM {EIOKZ} UNION ALL "                          \
                                               "SELECT IDOOO, OZNAKAPERIODA FROM {EISPAR_O} ORDER BY 1, 2");                   \
        const QStringList before = this->rows(central);                                                                        \
        const QStringList stamped = stamps();                                                                                  \
        struct Mark { const char *kind, *mark; bool fits; };                                                                   \
        for (const Mark m : {Mark{"3", "2024", true}, Mark{"3", "24", false}, Mark{"3", "God.", false},                       \
                             Mark{"3", "2024/3", true}, Mark{"S", "2024/3", true}, Mark{"S", "2024/x", false},                 \
                             Mark{"S", "2024", false}, Mark{"S", "2024/5", false}, Mark{"S", "2024/0", false},                 \
                             Mark{"S", "24/3", false}}) {                                                                      \
            SCOPED_TRACE(std::string(m.kind) + " " + m.mark);                                                                  \
            RequestPeriod bad = period(QString::fromLatin1(m.kind));                                                           \
            bad.period.mark = QString::fromLatin1(m.mark);                                                                     \
            EXPECT_EQ(markFits(this->profile().kind(bad.kind)->mark, bad.period.mark), m.fits);                                \
            if (m.fits)                                                                                                        \
                continue;                                                                                                      \
            const common::ereports::SendOutcome out = this->send(bad);                                                         \
            EXPECT_FALSE(out.sent);                                                                                            \
            EXPECT_EQ(out.failedStep, 0);                                                                                      \
            EXPECT_TRUE(out.message.contains(QString::fromLatin1(m.mark))) << out.message.toStdString();                       \
            EXPECT_TRUE(out.message.endsWith(QStringLiteral("Izveštaj nije poslat."))) << out.message.toStdString();           \
        }                                                                                                                      \
        EXPECT_EQ(this->rows(central), before);                                                                                \
        EXPECT_EQ(stamps(), stamped);                                                                                          \
    }

// The commission records' send both programs test alike (kind "3"), for the
// suite `Suite` over a SendFixture: the year's numbered items of the owner's
// record, an item's identifier and remark cut to the report's widths, an
// unnumbered item left out, the record's day, the other organisation's rows
// kept. P names the records' head and item types (Heads, Items), the
// female's identifier and a third animal's (female, third), the yield the
// items carry (itemYield), the columns read back (commissionColumns) and the
// rows then (commissionRows).
#define FLOCK_COMMISSION_SEND_CASE(Suite, P)                                                                                   \
    TEST_P(Suite, CommissionRecordsSendTheNumberedItemsOfTheYear)                                                              \
    {                                                                                                                          \
        seedCentral("EIOKZ", "ACS, IDPKPO", "'OLD', 1");                                                                       \
        animal(P::female, QString::fromUtf8("Ž"));                                                                             \
        ASSERT_TRUE(datatest::insertRow<typename P::Heads>(*session, [](typename P::Heads &h) {                                \
            h.GODINA = 2024;                                                                                                   \
            h.SH_VLASNIKA = QStringLiteral("V1");                                                                              \
            h.RASA = P::breed;                                                                                                 \
            h.DATUM = core::dayNumber(2024, 5, 10);                                                                            \
        }));                                                                                                                   \
        struct Item { QString id; int number; const char *note; double yield; };                                               \
        for (const Item &i : {Item{P::female, 1, "kratko", P::itemYield},                                                      \
                              Item{QStringLiteral("NEPOZNATA1234567890X"), 2, "napomena duza od devetnaest", 0},               \
                              Item{P::third, 0, "", 0}})                                                                       \
            ASSERT_TRUE(datatest::insertRow<typename P::Items>(*session, [&](typename P::Items &k) {                           \
                k.GODINA = 2024;                                                                                               \
                k.SH_VLASNIKA = QStringLiteral("V1");                                                                          \
                k.RASA = P::breed;                                                                                             \
                k.ID = i.id;                                                                                                   \
                k.REDBR = i.number;                                                                                            \
                k.NAPOMENA = QString::fromLatin1(i.note);                                                                      \
                k.VUNA_MLEKO = i.yield;                                                                                        \
                k.TETOVIR = i.id.left(12);                                                                                     \
            }));                                                                                                               \
        const common::ereports::SendOutcome out = send(QStringLiteral("3"));                                                   \
        ASSERT_TRUE(out.sent) << out.message.toStdString();                                                                    \
        EXPECT_EQ(out.leftOut, 0);                                                                                             \
        EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM {EIOKZ} WHERE IDOOO = 'M12' ORDER BY RBSMOTRA").arg(P::commissionColumns)), \
                  P::commissionRows);                                                                                          \
        EXPECT_EQ(firstDay(QStringLiteral("SELECT DATUMSMOTRE FROM {EIOKZ} WHERE RBSMOTRA = 1")), QStringLiteral("2024-05-10")); \
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIOKZ} WHERE IDOOO = 'M99'")), QStringList{QStringLiteral("1")}); \
    }

// The pairings' send both programs test alike (kind "S", mark "2024/3"), for
// the suite `Suite` over a SendFixture: the mark's quarter of the males with
// their mating period of that quarter, the first male's permit, a pairing of a
// male without his period left out and counted, a pairing of another quarter
// not sent. P names the periods' and pairings' types (Periods, Pairs), the
// male with his period and permit and the other (male, otherMale), the two
// females (female, secondFemale), the pairings (pairings, an array of
// SendPairing) and the rows sent in the females' order (pairingRows).
#define FLOCK_PAIRING_SEND_CASE(Suite, P)                                                                                      \
    TEST_P(Suite, PairingsSendTheQuarterOfTheMarkWithTheMalesPeriod)                                                           \
    {                                                                                                                          \
        seedCentral("EISPAR_O", "ID_OVNA");                                                                                    \
        animal(P::male, QStringLiteral("M"), [](auto &o) { o.BROJDOZVOLE = QStringLiteral("D-17"); });                         \
        animal(P::otherMale, QStringLiteral("M"));                                                                             \
        animal(P::female, QString::fromUtf8("Ž"));                                                                             \
        animal(P::secondFemale, QString::fromUtf8("Ž"));                                                                       \
        const qint32 start = core::dayNumber(2024, 7, 1);                                                                      \
        ASSERT_TRUE(datatest::insertRow<typename P::Periods>(*session, [&](typename P::Periods &n) {                           \
            n.ID = P::male;                                                                                                    \
            n.GODINA = 2024;                                                                                                   \
            n.KVARTAL = 3;                                                                                                     \
            n.ODDANA = start;                                                                                                  \
            n.DODANA = start + 30;                                                                                             \
        }));                                                                                                                   \
        for (const flocksendtest::SendPairing &p : P::pairings)                                                                \
            ASSERT_TRUE(datatest::insertRow<typename P::Pairs>(*session, [&](typename P::Pairs &s) {                           \
                s.ID = QString::fromLatin1(p.male);                                                                            \
                s.ID_OVCE = QString::fromLatin1(p.female);                                                                     \
                s.GODINA = 2024;                                                                                               \
                s.KVARTAL = quint8(p.quarter);                                                                                 \
                s.ODDANA = start + p.fromStart;                                                                                \
            }));                                                                                                               \
        const common::ereports::SendOutcome out = send(QStringLiteral("S"));                                                   \
        ASSERT_TRUE(out.sent) << out.message.toStdString();                                                                    \
        EXPECT_EQ(out.leftOut, 1) << "the male without his mating period";                                                     \
        EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, KVARTAL, ID_OVNA, ID_OVCE, BROJ_DOZVOLE, ID_VLASNIKA_O, IDRASE_OVCE "     \
                                      "FROM {EISPAR_O} WHERE IDOOO = 'M12' ORDER BY ID_OVCE")),                                \
                  P::pairingRows);                                                                                             \
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EISPAR_O} WHERE IDOOO = 'M12' AND DATUM_SLANJA IS NOT NULL")),     \
                  QStringList{QString::number(P::pairingRows.size())});                                                        \
    }
