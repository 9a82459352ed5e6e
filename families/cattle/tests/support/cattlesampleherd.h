#pragma once
// The small organisation both cattle programs' whole-program tests and
// pictures open on: the place "00001" Čačak, the assistant 1 Petar Jovanović,
// the cattle owners 0001 Ana Đorđević and 0002 Bora Šćekić of that place in
// his charge, the program's breed and its bull "B1", the central database's
// report periods of 2026 (so that the e-report windows open) and the
// program's three living animals of that breed sired by B1 (`more` writes
// what else the program keeps of each). The program says how a row is written
// (`Insert::row<Record>(session, fill)`: false when it is refused) and gives
// its record types.

#include "platform/core/daynumber.h"
#include "platform/data/session.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace cattletest {

// One animal of the sample herd.
struct SampleAnimal
{
    const char *id;
    const char *name;   // UTF-8
    const char *owner;
    const char *sex = nullptr;   // UTF-8, for a program that keeps it
};

struct SampleHerd
{
    const char *breed;
    QList<SampleAnimal> animals;
};

// False when a row could not be written (the first failure ends it).
template<class Insert, class MESTA, class Asist, class VLASNICI, class Rase, class BIKOVI, class EIPERIODI, class GRLA>
bool addSampleHerd(data::Session &s, const SampleHerd &herd,
                   const std::function<void(GRLA &, const SampleAnimal &)> &more = {})
{
    const QString breed = QString::fromLatin1(herd.breed);
    bool ok = Insert::template row<MESTA>(s, [](MESTA &m) {
                  m.SH_MESTA = QStringLiteral("00001");
                  m.NAZIV = QStringLiteral("Čačak");
              })
              && Insert::template row<Asist>(s, [](Asist &a) {
                     a.SHASIST = 1;
                     a.NAZIV = QStringLiteral("Petar Jovanović");
                 });
    const struct { const char *code; const char *name; } owners[] = {{"0001", "Ana Đorđević"}, {"0002", "Bora Šćekić"}};
    for (const auto &o : owners) {
        ok = ok && Insert::template row<VLASNICI>(s, [&o](VLASNICI &v) {
                 v.SH_VLASNIKA = QString::fromLatin1(o.code);
                 v.IME = QString::fromUtf8(o.name);
                 v.SH_MESTA = QStringLiteral("00001");
                 v.SHASIST = 1;
                 v.GOVEDA = 1;
             });
    }
    ok = ok && Insert::template row<Rase>(s, [&breed](Rase &r) { r.RASA = breed; })
         && Insert::template row<BIKOVI>(s, [&breed](BIKOVI &b) {
                b.HB = QStringLiteral("B1");
                b.RASA = breed;
            });
    for (const char *kind : {"Izlucena", "KZ", "REG", "ZL"}) {
        ok = ok && Insert::template row<EIPERIODI>(s, [kind](EIPERIODI &p) {
                 p.IZVESTAJ = QString::fromLatin1(kind);
                 p.GODINA = 2026;
                 p.ODDATUMA = core::dayNumber(2026, 1, 1);
                 p.DODATUMA = core::dayNumber(2026, 12, 31);
             });
    }
    for (const SampleAnimal &a : herd.animals) {
        ok = ok && Insert::template row<GRLA>(s, [&a, &breed, &more](GRLA &g) {
                 g.IDG = QString::fromLatin1(a.id);
                 g.IME_GRLA = QString::fromUtf8(a.name);
                 g.SH_VLASNIKA = QString::fromLatin1(a.owner);
                 g.STATUS = QStringLiteral("Ž");
                 g.RASA = breed;
                 g.OTAC = QStringLiteral("B1");
                 if (more)
                     more(g, a);
             });
    }
    return ok;
}

} // namespace cattletest
