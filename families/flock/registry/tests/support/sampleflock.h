#pragma once
// A small flock the whole-program tests and pictures of a small ruminants'
// program open over: a regional office, a place, a breed, an owner, and a
// female and a male of the owner, over any dictionary that keeps the flock's
// shared layout (the office, place, breed, owner and animal tables under their
// shared field names).

#include "enginetest.h"

#include <QtCore/QString>

namespace flocktest {

template<class Office, class Place, class Breed, class Owner, class Animal>
bool addSampleFlock(data::Session &s, const QString &idPrefix, const QString &breed)
{
    bool ok = datatest::insertRow<Office>(s, [](Office &o) {
        o.SH_SLUZBE = 1;
        o.NAZIV1 = QString::fromUtf8("PSS Čačak");
    });
    ok = ok && datatest::insertRow<Place>(s, [](Place &p) {
        p.SH_MESTA = QStringLiteral("32000");
        p.NAZIV = QString::fromUtf8("Čačak");
        p.SH_SLUZBE = 1;
    });
    ok = ok && datatest::insertRow<Breed>(s, [&](Breed &b) {
        b.RASA = breed;
        b.IDRASE = 3;
    });
    ok = ok && datatest::insertRow<Owner>(s, [](Owner &o) {
        o.SH_VLASNIKA = QStringLiteral("0001");
        o.IME = QString::fromUtf8("Đorđević Milan");
        o.SH_MESTA = QStringLiteral("32000");
        o.OVCEKOZE = 1;   // an owner of the flock's programs, as the owner form makes him
    });
    struct Head
    {
        const char *id;
        const char *tattoo;
        const char *sex;
        int born;
    };
    for (const Head &h : {Head{"0000000001", "101", "Ž", 80000}, Head{"0000000002", "102", "M", 80400}})
        ok = ok && datatest::insertRow<Animal>(s, [&](Animal &a) {
            a.ACS = idPrefix + QString::fromLatin1(h.id);
            a.TETOVIR = QString::fromLatin1(h.tattoo);
            a.POL = QString::fromUtf8(h.sex);
            a.DATUM = h.born;
            a.SH_VLASNIKA = QStringLiteral("0001");
            a.RASA = breed;
        });
    return ok;
}

} // namespace flocktest
