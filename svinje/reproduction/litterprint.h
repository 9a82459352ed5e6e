#pragma once
// The litters' print "SPISAK PRAŠENJA" (of one boar, or of all sows) and
// the tab-separated export of all litters of a period, over the values a
// litter shows beside its own: the piglets' tattoo span, the herd-book texts
// of sow and boar, the males and females born alive.

#include "platform/report/viewreport.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Result; class Session; class View; }
namespace report { struct Item; }
namespace ui { class ProcessRun; }

namespace svinje {

// The piglets' tattoos of a litter: the first is the smaller of the two
// starts that are not 0 (0 when both are), the last the larger end.
struct TattooSpan
{
    qint32 first = 0, last = 0;
};
TattooSpan tattooSpan(qint32 maleFrom, qint32 maleTo, qint32 femaleFrom, qint32 femaleTo);
// The piglet register's tattoos, one rule for its list, print and files: the
// last is the larger end; the first starts from it and takes the female, then
// the male start where that is not 0 and smaller. So it is the last where no
// start is given, and 0 where neither range has an end.
TattooSpan pigletRegisterTattoos(qint32 maleFrom, qint32 maleTo, qint32 femaleFrom, qint32 femaleTo);

// The herd-book number when not blank, else the register number; 10 characters at most.
QString herdBookText(const QString &herdBook, const QString &registerNumber);

// Males and females born alive: the litter's own when they add up to more
// than 0, else half of those born alive (rounded down) and the rest.
std::pair<int, int> bornAlive(int males, int females, int alive);

// A litter's or mating's pig as the prints show it: a sow under her owner,
// a boar under his breeder; its ID, breed, herd-book and register numbers,
// its owner's name and code and the regional office of the owner's place.
// All blank when there is no such pig. A read that fails gives a blank pig
// and sets `notRead` (when given) to what a print tells of it: which pig
// was not read, that nothing was printed and what to do, the engine's words
// after (a text of more than one line, for ViewReport::onRecordChecked).
struct PrintedPig
{
    QString id, breed, herdBook, registerNumber, ownerName, ownerCode, office;
};
PrintedPig sowOf(data::Session &session, const QString &owner, const QString &tattoo, QString *notRead = nullptr);
PrintedPig boarOf(data::Session &session, const QString &breeder, const QString &tattoo, QString *notRead = nullptr);

// What a print tells when what a row shows beside its own could not be read:
// `whatWasNotRead` ("Krmača 101 vlasnika 0001 nije pročitana"), that nothing
// was printed and what to do, then the engine's words.
QString printNotMade(const QString &whatWasNotRead, const data::Result &read);

// The head of the litters' prints: the organisation's name, address and
// place at the left, `title` at `x` with "od" and "do" the period's ends
// under it; and the values it shows.
QList<report::Item> letterhead(const QString &title, double x);
report::ViewReport::StartValues letterheadValues(qint32 from, qint32 to);

// Joins to a view over the litters what their lists show beside a litter
// and are asked by: the boar (ASV), the sow (SVI), her owner (VLA) and his
// place (MES), all outer, so that a list's query reads in its prints and its
// export as it reads in the list.
// The joined tables' indexes in the view.
struct LitterRelatives
{
    int boar = 0, sow = 0, owner = 0, place = 0;
};
LitterRelatives joinLitterRelatives(data::View &view);

// Whose litters a print holds: one boar's (by breeder and tattoo), or every sow's.
struct LitterSelection
{
    QString breeder, boar;   // empty: all litters
    qint32 from = 0, to = 0;
    QString query;           // the list's query, taken once
    bool unweanedOnly = false;   // only the litters without a weaning date ("SPISAK NEZALUČENIH LEGALA")
};
std::unique_ptr<report::ViewReport> litterPrint(data::Session &session, const LitterSelection &selection);

// Writes the litters of the period (with the list's query) in register
// order to `path`, replaced whole or not at all; an empty text when written,
// else what the user is told: what happened and what to do, the engine's
// words after. `progress` (when given) is stepped per litter; a run the user
// cancels there writes nothing and answers the run's stopped text.
QString exportLitters(data::Session &session, const LitterSelection &selection, const QString &path,
                      ui::ProcessRun *progress = nullptr);

} // namespace svinje
