#pragma once
// The fixture of a small-ruminant program's pedigree-order hand-over on each
// engine, over a program's traits T: its engine test (Base), its record types
// (Rase, MESTA, VLASNICI, Ovce, PJAG, OPROIZ, SPARS, SPARN, PEDO_N, PEDO), the
// hand-over's tables (handOverTables) and a table of the program's own data:
// its breeds, seller owners, animals, births, production, a sire's pairings
// some days before the sale, the order and its items, the tables opened after
// the rows are in, the source of the code's digits (empty: the system's) and
// the queries of what a hand-over writes. Each program's test file declares
// its traits with its data and expected values and derives its suite from
// HandOverFixture; a column a program leaves out is a null text in its rows.
//
// FLOCK_HAND_OVER_TWICE_CASE(Suite, P) declares the hand-over of every table
// and a second one that leaves one set under the same code: a code of the form
// "ddddd-012-ddddd" (the one the program's source draws, drawnCode, when it has
// one), the order's three items and two animals, the rows of each table and
// what they hold (written(code)).

#include "families/flock/extracts/flockhandover.h"
#include "platform/core/clock.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace flockhandovertest {

// A text of a row: null leaves the column as the record has it.
inline QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

struct Breed
{
    const char16_t *name;
    int central;
};

struct Seller
{
    const char16_t *code, *name, *bpg;
};

// An animal of the register; sireTattoo, damId and hb null are not set,
// clearSireHb sets the sire's herd-book number to a null text.
struct Kept
{
    const char16_t *acs, *tattoo, *owner, *sex, *breed;
    const char16_t *sireTattoo = nullptr, *damId = nullptr, *hb = nullptr;
    int milk = 0;
    bool clearSireHb = false;
};

// A birth of owner 0001 in register 4; a null defect is not set.
struct Birth
{
    const char16_t *recno, *dam, *damTattoo, *sire;
    qint32 day;
    const char16_t *breed, *defect = nullptr;
};

// A year's production of owner 0001; a null tattoo and milk 0 are not set.
struct Production
{
    const char16_t *acs, *tattoo;
    int year, milkKg;
};

// A sire's pairings of the first quarter of 2024, `back` days before the
// sale: their partner is partnerPrefix + back, their tattoo (when not null)
// tattooPrefix + back.
struct Pairings
{
    const char16_t *sire, *partnerPrefix, *tattooPrefix;
    qint32 backs[2];
};

// The order of owner 0001 of day 45400 sold on `sale`; a null address is not set.
struct Order
{
    qint32 number, sale;
    const char16_t *buyer, *address, *place;
};

// An item of the order: the animal, its breed and the day it is sold.
struct Item
{
    qint16 rb;
    const char16_t *id;
    qint32 sold;
    const char16_t *breed;
};

template<class T>
class HandOverFixture : public T::Base
{
protected:
    using Base = typename T::Base;
    using Base::rows;
    using Base::session;

    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        using namespace Qt::StringLiterals;
        data::Session &s = *session;
        for (const Breed &b : T::breeds)
            ASSERT_TRUE(datatest::insertRow<typename T::Rase>(s, [&](auto &r) {
                r.RASA = text(b.name);
                r.IDRASE = b.central;
            }));
        ASSERT_TRUE(datatest::insertRow<typename T::MESTA>(s, [](auto &m) {
            m.SH_MESTA = u"11"_s;
            m.NAZIV = u"Sjenica"_s;
        }));
        for (const Seller &o : T::sellers)
            ASSERT_TRUE(datatest::insertRow<typename T::VLASNICI>(s, [&](auto &v) {
                v.SH_VLASNIKA = text(o.code);
                v.IME = text(o.name);
                v.ADRESA = u"Ulica 1"_s;
                v.SH_MESTA = u"11"_s;
                v.BPG = text(o.bpg);
            }));
        for (const Kept &k : T::animals)
            addAnimal(k);
        for (const Birth &b : T::births)
            ASSERT_TRUE(datatest::insertRow<typename T::PJAG>(s, [&](auto &p) {
                p.RECNO = text(b.recno);
                p.IDM = text(b.dam);
                p.TETOVIR_M = text(b.damTattoo);
                p.IDO = text(b.sire);
                p.DATUM = b.day;
                p.SH_VLASNIKA = u"0001"_s;
                p.RASA = text(b.breed);
                p.BROJ_REGISTRA = 4;
                if (b.defect)
                    p.MANA = text(b.defect);
            }));
        for (const Production &y : T::production)
            ASSERT_TRUE(datatest::insertRow<typename T::OPROIZ>(s, [&](auto &p) {
                p.ACS = text(y.acs);
                if (y.tattoo)
                    p.TETOVIR = text(y.tattoo);
                p.GODINA = y.year;
                if (y.milkKg)
                    p.MLEKA_KG = y.milkKg;
                p.SH_VLASNIKA = u"0001"_s;
            }));
        const Pairings &paired = T::pairings;
        for (const qint32 back : paired.backs) {
            ASSERT_TRUE(datatest::insertRow<typename T::SPARS>(s, [&](auto &p) {
                p.ID = text(paired.sire);
                p.GODINA = 2024;
                p.KVARTAL = 1;
                p.ODDANA = T::order.sale - back;
                p.ID_OVCE = text(paired.partnerPrefix) + QString::number(back);
                if (paired.tattooPrefix)
                    p.TETOVIR = text(paired.tattooPrefix) + QString::number(back);
            }));
            ASSERT_TRUE(datatest::insertRow<typename T::SPARN>(s, [&](auto &p) {
                p.ID = text(paired.sire);
                p.GODINA = 2024;
                p.KVARTAL = 1;
                p.ODDANA = T::order.sale - back;
            }));
        }
        ASSERT_TRUE(datatest::insertRow<typename T::PEDO_N>(s, [](auto &o) {
            o.BROJ = T::order.number;
            o.DATUM = 45400;
            o.DATUM_PRODAJE = T::order.sale;
            o.SH_VLASNIKA = u"0001"_s;
            o.NAZIV_V = text(T::order.buyer);
            if (T::order.address)
                o.ADRESA_V = text(T::order.address);
            o.MESTO_V = text(T::order.place);
        }));
        for (const Item &i : T::items)
            item(i);
        for (const data::TableDef *t : T::openedTables())
            ASSERT_TRUE(session->access(*t).open());
    }

    void addAnimal(const Kept &k)
    {
        ASSERT_TRUE(datatest::insertRow<typename T::Ovce>(*session, [&](auto &o) {
            o.ACS = text(k.acs);
            o.TETOVIR = text(k.tattoo);
            o.SH_VLASNIKA = text(k.owner);
            o.POL = text(k.sex);
            o.RASA = text(k.breed);
            if (k.sireTattoo)
                o.TETOVIR_O = text(k.sireTattoo);
            if (k.damId)
                o.M_ID = text(k.damId);
            if (k.clearSireHb)
                o.O_HB = QString();
            if (k.hb)
                o.HB = text(k.hb);
            if (k.milk)
                o.MLECNOST = k.milk;
        }));
    }

    void item(const Item &i)
    {
        ASSERT_TRUE(datatest::insertRow<typename T::PEDO>(*session, [&](auto &p) {
            p.BROJ = T::order.number;
            p.RB = i.rb;
            p.ID = text(i.id);
            p.TETOVIR = text(i.id).right(2);
            p.SH_VLA = QStringLiteral("0001");
            p.RASA = text(i.breed);
            p.DATUMR = 44000;
            p.DATUM_PROD = i.sold;
        }));
    }

    flock::extracts::FlockHandOverOutcome handOver(int organisation = 12)
    {
        return flock::extracts::handOverFlockOrder(*session, T::handOverTables(),
                                                    {.order = T::order.number, .organisation = organisation,
                                                     .registrationNumber = QStringLiteral("M12"), .today = T::today,
                                                     .progress = [this](int handed, int items) { told.append({handed, items}); }},
                                                    T::codeSource());
    }

    // The animals handed over and the items, as the hand-over told them.
    QList<QPair<int, int>> told;

    // Everything the central tables and the order hold that a hand-over writes.
    QStringList written()
    {
        QStringList out;
        for (const char16_t *sql : T::writtenQueries)
            for (const QString &row : rows(QString::fromUtf16(sql)))
                out << row;
        return out;
    }
};

} // namespace flockhandovertest

#define FLOCK_HAND_OVER_TWICE_CASE(Suite, P)                                                                            \
    TEST_P(Suite, HandsOverEveryTableAndASecondTimeUnderTheSameCode)                                                    \
    {                                                                                                                   \
        const auto text = [](const QStringList &rows) { return rows.join(QLatin1Char('\n')).toStdString(); };          \
        core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);                                          \
        core::ClockOverride fixed(clock);                                                                               \
        const flock::extracts::FlockHandOverOutcome first = handOver();                                                \
        ASSERT_TRUE(first.result) << first.result.text().toStdString();                                                 \
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{5}-012-\\d{5}$")).match(first.code).hasMatch())           \
            << first.code.toStdString();                                                                                \
        if (!P::drawnCode.isEmpty()) {                                                                                  \
            EXPECT_EQ(first.code, P::drawnCode);                                                                        \
        }                                                                                                               \
        EXPECT_EQ(first.items, 3);                                                                                      \
        EXPECT_EQ(first.animals, 2);                                                                                    \
        /* the window's counts: the items once counted, then after each animal found */                                \
        EXPECT_EQ(told, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));                                              \
        EXPECT_EQ(first.rows, (QList<int>{2, 3, 1, 1, 1}));                                                             \
        EXPECT_EQ(text(written()), text(P::written(first.code)));                                                       \
                                                                                                                        \
        const flock::extracts::FlockHandOverOutcome again = handOver();                                                \
        ASSERT_TRUE(again.result) << again.result.text().toStdString();                                                 \
        EXPECT_EQ(again.code, first.code);                                                                              \
        EXPECT_EQ(text(written()), text(P::written(first.code)));                                                       \
    }
