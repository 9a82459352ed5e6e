#pragma once
// The closing of a flock program's birth register in its tests: the register
// windows' values back at the program's start before each test, a young
// animal of the breed written into the register with its owner, dam, number,
// register year and remark, two of them in the animals' register, the numbers
// and tattoos the rows hold, and a closing of the breed's period.
//
// Base is the program's birth fixture (over BirthFixture); P names the
// program's register (birthRegister()), its breed (breed), the first female
// every young animal is born to (dam, damTattoo) and the prefix of a young
// animal's identifier (youngPrefix).
//
// FLOCK_TATTOO_FORMATS_CASE(Suite) declares the tattoo a number takes in each
// format: the digits with or without leading zeros, the year after or before
// them, the register year from 1 October, a number longer than its digits.

#include "common/birthregister/birthregister.h"
#include "families/flock/calvingregister/breedregister.h"
#include "families/flock/calvingregister/breedregisterwindows.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace flockbirthtest {

template<class Base, class P>
class ClosedRegisterFixture : public Base
{
protected:
    void SetUp() override
    {
        // The windows' values are the program's: each test starts from the program's start.
        flock::breedRegisterValues() = {};
        Base::SetUp();
    }

    // A young animal of the breed: its row key, day, register owner, dam's tattoo, number, register year, remark.
    void young(const QString &recno, qint32 on, const QString &owner = QStringLiteral("0001"),
               const QString &dam = P::damTattoo, qint32 number = 0, int year = 0, const QString &remark = QString(),
               const QString &breed = P::breed)
    {
        using Births = typename Base::Births;
        ASSERT_TRUE(this->birth(recno, P::dam, on, QStringLiteral("J"), [&](Births &p) {
            p.RASA = breed;
            p.REGVLASNIK = owner;
            p.TETOVIR_M = dam;
            p.BROJ_REGISTRA = number;
            p.GODREG = qint16(year != 0 ? year : common::birthregister::livestockYear(on));
            p.MANA = remark;
            p.ACS = P::youngPrefix + recno;
        }));
    }

    // The register's animals of the young "a" (without a number) and "b" (number 3 of 2020), of owner 0001.
    void youngInTheRegister()
    {
        using Animal = typename Base::Animal;
        for (const char *row : {"a", "b"})
            ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
                o.ACS = P::youngPrefix + QString::fromLatin1(row);
                o.SH_VLASNIKA = QStringLiteral("0001");
                o.BROJ_REGISTRA = row[0] == 'b' ? 3 : 0;
                o.GODREG = 2020;
            }));
    }
    // The register's young animals: "identifier|number|register year" in identifier order.
    QStringList youngNumbers()
    {
        return this->column(QStringLiteral("SELECT ACS, BROJ_REGISTRA, GODREG FROM {Ovce} WHERE ACS LIKE '%1%' ORDER BY ACS")
                                .arg(P::youngPrefix));
    }

    // The register windows' working period: the breed from `from` to `to`.
    void workingPeriod(qint32 from, qint32 to)
    {
        ui::Period p = this->state->period();
        p.breed = P::breed;
        p.from = from;
        p.to = to;
        this->state->setPeriod(p);
    }

    QStringList numbers() { return this->column(QStringLiteral("SELECT RECNO, BROJ_REGISTRA FROM {PJAG} ORDER BY RECNO")); }
    QStringList tattoos() { return this->column(QStringLiteral("SELECT RECNO, TETOVIR FROM {PJAG} ORDER BY RECNO")); }

    flock::birthregister::BreedClosing close(data::Session &s, qint32 from, qint32 to, qint32 last)
    {
        return flock::birthregister::closeBreedRegister(s, P::birthRegister(),
                                                         {.breed = P::breed, .from = from, .to = to}, last);
    }
};

} // namespace flockbirthtest

#define FLOCK_TATTOO_FORMATS_CASE(Suite)                                                                                \
    TEST_P(Suite, TheTattooFormats)                                                                                     \
    {                                                                                                                   \
        using flock::birthregister::FlockTattooFormat;                                                                 \
        const qint32 march = day(2024, 3, 10);                                                                          \
        const struct                                                                                                    \
        {                                                                                                               \
            quint32 number;                                                                                             \
            FlockTattooFormat format;                                                                                   \
            qint32 on;                                                                                                  \
            const char *tattoo;                                                                                         \
        } cases[] = {                                                                                                   \
            {.number = 123, .format = {.digits = 5}, .on = march, .tattoo = "00123"},                                   \
            {.number = 123, .format = {.digits = 4}, .on = march, .tattoo = "0123"},                                    \
            {.number = 123, .format = {.leadingZeros = false}, .on = march, .tattoo = "123"},                           \
            {.number = 123, .format = {.digits = 5, .withYear = true}, .on = march, .tattoo = "0012324"},               \
            {.number = 123, .format = {.digits = 5, .withYear = true, .yearBefore = true}, .on = march, .tattoo = "2400123"}, \
            {.number = 123, .format = {.leadingZeros = false, .withYear = true}, .on = march, .tattoo = "12324"},       \
            {.number = 123, .format = {.leadingZeros = false, .withYear = true, .yearBefore = true}, .on = march, .tattoo = "24123"}, \
            {.number = 7, .format = {.leadingZeros = false, .withYear = true}, .on = march, .tattoo = "724"},           \
            {.number = 7, .format = {.leadingZeros = false, .withYear = true, .yearBefore = true}, .on = march, .tattoo = "247"}, \
            {.number = 7, .format = {.digits = 4, .withYear = true}, .on = march, .tattoo = "000724"},                  \
            {.number = 7, .format = {.digits = 4, .withYear = true, .yearBefore = true}, .on = march, .tattoo = "240007"}, \
            {.number = 7, .format = {.digits = 4, .withYear = true, .yearBefore = true}, .on = day(2024, 11, 10), .tattoo = "250007"}, \
            {.number = 7, .format = {.digits = 5}, .on = march, .tattoo = "00007"},                                     \
            {.number = 7, .format = {.leadingZeros = false}, .on = march, .tattoo = "7"},                               \
            {.number = 9999, .format = {.digits = 4}, .on = march, .tattoo = "9999"},                                   \
            {.number = 10000, .format = {.digits = 4}, .on = march, .tattoo = "10000"},                                 \
            {.number = 12, .format = {.digits = 5, .withYear = true}, .on = day(2024, 10, 1), .tattoo = "0001225"},     \
        };                                                                                                              \
        for (const auto &c : cases)                                                                                     \
            EXPECT_EQ(flock::birthregister::flockTattooText(c.number, c.format, c.on), QString::fromLatin1(c.tattoo))  \
                << c.tattoo;                                                                                            \
    }
