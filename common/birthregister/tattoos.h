#pragma once
// Tattoo numbers of the births of a closed register and the register data
// carried from the birth rows into the newborns' own animal records.
//
// Tattoo numbers have the profile's digits with leading zeros (00001 ...) and
// are compared as text. Each of these runs statement by statement, as the
// windows that start them tell: a failed statement is told with its mark and
// the next one runs.

#include "birthregister.h"

namespace common::birthregister {

struct TattooRequest
{
    bool allBooks = true;
    QString book = QString();                 // the assigned book when not all books
    quint32 first = 1;            // the first number to give
    qint32 from = 0;
    qint32 to = 0;
    // One transaction; a run whose rows would need a number past the highest
    // is refused before anything is written.
    bool allOrNothing = false;
};

struct TattooOutcome
{
    int given = 0;
    quint32 next = 1;             // the next free number
    bool exhausted = false;       // the numbers ran past the highest one; the rest got none
    bool refused = false;         // all or nothing: the run would pass the highest, nothing written
    data::Result result;          // a failed read of the births
    // The rows whose save the database refused, in the run's order: they keep
    // no tattoo, and their numbers went to the rows after them.
    QList<UnwrittenBirth> unwritten = {};
};

// The highest tattoo number the profile's digits hold (99999 for five).
quint32 highestTattoo(const RegisterProfile &profile);
// `number` with the profile's digits and leading zeros.
QString tattooText(const RegisterProfile &profile, quint32 number);

inline const QString kTattoosRefused =
    QStringLiteral("Tetovir brojevi bi prešli najveći (%1), nijedan broj nije dodeljen!");
inline const QString kTattoosExhausted =
    QStringLiteral("Tetovir brojevi su iscrpljeni (najveći je %1), ostala telad nisu dobila broj!");

// Gives the births of the period (of one assigned book, or all) that have no
// tattoo and no dead newborn consecutive numbers from `first`, in birth
// date order (one date's rows by row identifier), each row saved on its own.
// A row another run numbered meanwhile is skipped and uses no number; a row
// whose save fails is skipped, named in `unwritten`, and its number goes to
// the next row. A number
// past the highest is never given: the run stops there (all or nothing: the
// run is refused before the first save and runs in one transaction, each
// row's save under its own savepoint). `step(done, total)` follows the rows.
TattooOutcome assignTattoos(data::Session &session, const RegisterProfile &profile, const TattooRequest &request,
                            const std::function<void(int done, int total)> &step = {});

// Clears the tattoos from `first` on (compared as text, or as numbers when the
// profile says so) of the period's births with a live newborn whose book or
// assigned book begins with one of the profile's tattoo letters. One statement; its failure is marked "# ".
data::Result clearTattoos(data::Session &session, const RegisterProfile &profile, quint32 first, qint32 from,
                          qint32 to, int *cleared = nullptr);

// Carries book, year, number and hand-typed designation (mark "#A ") and the
// tattoo (mark "#B ") of every numbered birth into the newborn's animal
// record. Where several births name one newborn, its latest birth (then the
// highest row identifier) gives the values. Answers the failed statements'
// results (their texts marked), so that the caller can tell what failed the
// database.
QList<data::Result> copyRegisterIntoAnimalsResults(data::Session &session, const RegisterProfile &profile,
                                                   const std::function<void(int done, int total)> &step = {});

// Moves every animal's former dam identifier into its dam identifier
// once that dam is in the animal register. One statement, marked "# ".
data::Result settleDamIdentifiers(data::Session &session, const RegisterProfile &profile, int *moved = nullptr);

} // namespace common::birthregister
