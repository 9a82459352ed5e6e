#pragma once
// What the herd-book request tests of the two small-ruminant programs share,
// over a program's traits T: its engine test (Engine), its animals' record
// (Animal) and its central registry's rows (OVCEGOO). Each program's fixture
// derives from RequestFixture and adds its own organisation and flock: the
// lines of a request and their clearing, the registry's answer rows, and the
// parts test written once over each program's cases.

#include "flockstringprinter.h"

#include "families/flock/requests/registryexchange.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

namespace flockrequesttest {

// A row of the central registry's answer: its key (the sire's and dam's follow
// it by 1000 and 2000), ear tag, identifier, herd-book number and part, and
// the refusal.
struct RegistryEntry
{
    int key;
    const char *tag, *id;
    int number;
    const char *part, *refusal;
};

// An animal of the parts test: its owner, herd-book number and part, whether
// culled, whether its number and part are NULL rather than empty, and the part
// expected after the fill.
struct PartCase
{
    const char *owner, *number, *part;
    bool culled, nulls;
    const char *expected;
};

template<class T>
class RequestFixture : public T::Engine
{
protected:
    using Engine = typename T::Engine;
    using Animal = typename T::Animal;
    using OVCEGOO = typename T::OVCEGOO;
    using Engine::exec;
    using Engine::rows;

    // The animals of request `number`, as one text.
    QString lines(int number)
    {
        using namespace Qt::StringLiterals;
        return rows(u"SELECT ID FROM {ZAHTEVHBS} WHERE BROJ = :b ORDER BY ID"_s, {{u"b"_s, number}}).join(u' ');
    }
    void clear()
    {
        using namespace Qt::StringLiterals;
        exec(u"DELETE FROM {ZAHTEVHBV}"_s);
        exec(u"DELETE FROM {ZAHTEVHBS}"_s);
    }

    void registryEntries(std::initializer_list<RegistryEntry> entries)
    {
        for (const RegistryEntry &e : entries)
            datatest::insertRow<OVCEGOO>(*this->session, [&](OVCEGOO &r) {
                r.GRLO = e.key;
                r.OTAC = e.key + 1000;
                r.MAJKA = e.key + 2000;
                r.USNAMARKICA = QString::fromUtf8(e.tag);
                r.ID_BROJ = QString::fromLatin1(e.id);
                r.GME_HB = e.number;
                r.GME_DEO = QString::fromLatin1(e.part);
                r.ODBIJENO_OPIS = QString::fromUtf8(e.refusal);
            });
    }

    // The parts fill over the animals' table `animals` alone: a part follows the
    // herd-book number (an "RB" number in any case takes "C", another "B"), a
    // filled part stays, culled or not; a second fill changes nothing.
    void partsFollowTheNumberAndAFilledPartStays(std::span<const PartCase> cases, const QString &animals, int filled)
    {
        using namespace Qt::StringLiterals;
        exec(u"DELETE FROM {PJAG}"_s);
        exec(u"DELETE FROM {Ovce}"_s);
        int n = 0;
        for (const PartCase &c : cases) {
            datatest::insertRow<Animal>(*this->session, [&](Animal &r) {
                r.ACS = u"P"_s + QString::number(++n);
                r.SH_VLASNIKA = QString::fromLatin1(c.owner);
                r.HB = QString::fromLatin1(c.number);
                r.DEO = QString::fromLatin1(c.part);
                r.DATUMIZL = c.culled ? 80000 : 0;
            });
            if (c.nulls)
                exec(u"UPDATE {Ovce} SET HB = NULL, DEO = NULL WHERE ACS = :a"_s, {{u"a"_s, u"P"_s + QString::number(n)}});
        }
        const common::requests::StepResult first = flock::requests::fillParts(*this->session, animals, u"HB"_s, u"DEO"_s);
        ASSERT_TRUE(first.ok()) << first.message().toStdString();
        EXPECT_EQ(first.rows, filled);
        QStringList expected;
        n = 0;
        for (const PartCase &c : cases)
            expected << u"P%1|%2"_s.arg(++n).arg(QString::fromLatin1(c.expected));
        EXPECT_EQ(rows(u"SELECT ACS, COALESCE(DEO, '') FROM {Ovce} ORDER BY ACS"_s), expected);
        EXPECT_EQ(flock::requests::fillParts(*this->session, animals, u"HB"_s, u"DEO"_s).rows, 0);
    }
};

} // namespace flockrequesttest
