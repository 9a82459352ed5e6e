#pragma once
// The flock register's keys and its class column on every engine, written once
// for both programs' schema tests over the program's register record Animal:
// the animals of owner 0001 (each of the fourth show class "III", three
// characters, and what the program adds) and one of owner 0002, and owner
// 0001's animals in the order of a key of the register, each still of its
// class and as the program's test expects it.

#include "enginetest.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace flockdictionarytest {

// An animal of owner 0001: identifier, tattoo (nullptr: none), sex, birth day.
struct ShowAnimal
{
    const char *acs;
    const char *tattoo;
    const char *sex;
    int born;
};

// The animals of owner 0001, of class "III" with what `more` adds, and RS9 of owner 0002.
template<class Animal>
void addShowAnimals(data::Session &s, std::initializer_list<ShowAnimal> animals, const std::function<void(Animal &)> &more)
{
    for (const ShowAnimal &a : animals)
        datatest::insertRow<Animal>(s, [&](Animal &o) {
            o.ACS = QString::fromUtf8(a.acs);
            if (a.tattoo)
                o.TETOVIR = QString::fromUtf8(a.tattoo);
            o.SH_VLASNIKA = QStringLiteral("0001");
            o.POL = QString::fromUtf8(a.sex);
            o.DATUM = a.born;
            o.KL4 = QStringLiteral("III");
            more(o);
        });
    datatest::insertRow<Animal>(s, [](Animal &o) {
        o.ACS = QStringLiteral("RS9");
        o.SH_VLASNIKA = QStringLiteral("0002");
    });
}

// Owner 0001's animals in the order of the register's key `key`, each still
// of class "III" and as `check` expects.
template<class Animal>
QStringList ownersAnimalsBy(data::Session &s, int key, const std::function<void(const Animal &)> &check)
{
    data::TableAccess &register_ = s.access<Animal>();
    Animal &o = s.record<Animal>();
    register_.clearBuffer();
    o.SH_VLASNIKA = QStringLiteral("0001");
    QStringList order;
    const bool found = bool(register_.first(key, 1));
    EXPECT_TRUE(found) << key;
    if (!found)
        return order;
    do {
        order << o.ACS;
        EXPECT_EQ(o.KL4, QStringLiteral("III")) << o.ACS.toStdString();
        check(o);
    } while (register_.next());
    return order;
}

} // namespace flockdictionarytest
