#pragma once
// The lactation windows of a season recording (one lactation row per animal, year and
// number; test days booked under a year), declared once over a program's record types:
//
//   BrowseKPROIZ, UpdateKPROIZ   an animal's lactations and the form that
//                                computes a lactation again when it closes it
//   IspisMlekaKoze               the print of the lactations of a tattoo
//   BrowseKMLEKO, UpdateKMLEKO   a lactation's test days and their form
//   VidiKMLEKO                   the same test days, read only
//   IspisKontrolaK               the test-day sheet
//
// Both test-day lists compute the lactation again when they close, from the
// animal's latest birth, and write it back when it is of the working year.
// A program names its types and gives its words and its computation:
//
//   struct Tables {
//       using Lactation = KPROIZ; using TestDay = KMLEKO; using Animal = Ovce;
//       using Owner = VLASNICI; using Place = MESTA; using Birth = PJAG;
//       static constexpr int lactationById = KPROIZ::Key::PO_ID, ...;
//   };
//   flock::lactation::registerSeasonLactationWindows<Tables>(registry, windows);

#include "seasondeclaration.h"
#include "seasonsheets.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>

#include <functional>

namespace flock::lactation {

namespace Internal {

template<class T>
SeasonLactationWindows &seasonDeclared()
{
    static SeasonLactationWindows windows;
    return windows;
}

inline QString seasonField(const data::TableDef &table, const char *field)
{
    return QString::fromLatin1(table.prefix) + QLatin1Char(':') + QString::fromLatin1(field);
}

// A new test day or lactation belongs to its lactation's (or animal's)
// identifier, owner code and tattoo; a test day also to the lactation's year,
// and to its owner code and tattoo only where the program gives them.
template<class T>
void primeSeasonTestDay(data::Session &s, typename T::TestDay &k)
{
    const auto &l = s.template record<typename T::Lactation>();
    k.ID = l.ID;
    k.GODINA = l.GODINA;
    if (seasonDeclared<T>().typedTestDayOwned) {
        k.SH_VLASNIKA = l.SH_VLASNIKA;
        k.TETOVIR = l.TETOVIR;
    }
}

template<class T>
void primeSeasonLactation(data::Session &s, typename T::Lactation &l)
{
    const auto &a = s.template record<typename T::Animal>();
    l.ID = a.ACS;
    l.SH_VLASNIKA = a.SH_VLASNIKA;
    l.TETOVIR = a.TETOVIR;
    l.STATUSL = QStringLiteral("A");
}

// The lists' and forms' help buttons are hidden unless the program shows them (the lists'
// View, Insert, Change and Delete go with them, the keys still reaching the form).
void hideSeasonButtons(ui::ListWindow &list, const SeasonLactationWindows &declared);
void hideSeasonFormHelp(ui::FormWindow &form, const SeasonLactationWindows &declared);
void seasonMessage(const QString &text, bool beep, QWidget *parent);
// A lactation just closed by its form: computed again when the year has test
// days of the animal; what keeps it from being computed is told.
void closeSeasonLactation(data::Session &session, const char *testDays, const QString &id, int year, QWidget *parent,
                          const std::function<data::Result(const SeasonTell &)> &compute);
// A lactation not computed because its test days or births did not read,
// with the engine's words after.
QString seasonRecomputationUnread(const data::Result &failed);

} // namespace Internal

// The tables the lactation windows read, named by the program's types,
// with what the program declared of them.
struct SeasonLactationTables
{
    const data::TableDef *lactation;
    const data::TableDef *testDay;
    const data::TableDef *animal;
    const data::TableDef *owner;
    const data::TableDef *place;
    const data::TableDef *birth;
    const SeasonLactationWindows *declared;
};

template<class T>
SeasonLactationTables seasonLactationTables()
{
    return {&T::Lactation::def(), &T::TestDay::def(), &T::Animal::def(), &T::Owner::def(),
            &T::Place::def(),     &T::Birth::def(),   &Internal::seasonDeclared<T>()};
}

// How far a recomputation got: 1 begun, 2 the births read, 3 the test days read.
using SeasonReached = std::function<void(int step)>;

namespace Internal {
// The animal's births in date order.
data::Result readSeasonBirths(data::Session &s, const data::TableDef &births, const QString &id, QList<qint32> *out);
// The test days booked under `year`, in date order.
data::Result readSeasonTestDays(data::Session &s, const data::TableDef &testDays, const QString &id, int year,
                                QList<SeasonSheetDay> *out);
data::Result recomputeSeasonLactationOver(data::Session &s, const SeasonLactationTables &t, int workingYear,
                                      const SeasonTell &tell, const SeasonReached &reached);
data::Result seasonSheetOver(data::Session &s, const SeasonLactationTables &t, SeasonSheet *out, const SeasonTell &tell);
// The owner and his place's name, read by the owner's code (blank for a
// code that names no owner); `read`, when given, gets how the read went.
std::pair<QString, QString> seasonOwnerOf(data::Session &s, const SeasonLactationTables &t, const QString &code,
                                          data::Result *read = nullptr);
std::unique_ptr<MemoryReport> seasonSheetPrintOver(data::Session &s, const SeasonLactationTables &t, const SeasonTell &tell);
std::unique_ptr<MemoryReport> seasonLactationsPrintOver(data::Session &s, const SeasonLactationTables &t,
                                                        const SeasonTell &tell);
} // namespace Internal

// Computes the lactation in the session's buffer again (a test-day window
// closing): the buffer gets the yields, the length and the per cents; the
// row is written when it is of the working year, not frozen and has milk.
// The animal is found by its identifier, so an owner change loses nothing.
template<class T>
data::Result recomputeSeasonLactation(data::Session &s, int workingYear, const SeasonTell &tell,
                                      const SeasonReached &reached = {})
{
    return Internal::recomputeSeasonLactationOver(s, seasonLactationTables<T>(), workingYear, tell, reached);
}

// The test-day sheet of the lactation in the session's buffer: the animal's
// latest birth and the test days of the lactation's year.
template<class T>
data::Result seasonSheetOf(data::Session &s, SeasonSheet *out, const SeasonTell &tell)
{
    return Internal::seasonSheetOver(s, seasonLactationTables<T>(), out, tell);
}

// The sheet's report of the lactation in the buffer, its owner the animal's;
// null when its rows or its owner did not read, which `tell` was told.
template<class T>
std::unique_ptr<MemoryReport> seasonSheetPrint(data::Session &s, const SeasonTell &tell)
{
    return Internal::seasonSheetPrintOver(s, seasonLactationTables<T>(), tell);
}

// The lactations print of the owner's tattoo in the buffer, the owner the
// animal's; null when its rows or its owner did not read, which `tell` was told.
template<class T>
std::unique_ptr<MemoryReport> seasonLactationsPrint(data::Session &s, const SeasonTell &tell = {})
{
    return Internal::seasonLactationsPrintOver(s, seasonLactationTables<T>(), tell);
}

} // namespace flock::lactation

#include "seasonlactationwindows_p.h"

namespace flock::lactation {
namespace Internal {

template<class T>
ui::ResponseCode runSeasonReport(const ui::ProcedureCall &call, std::unique_ptr<MemoryReport> print)
{
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace Internal

// Registers the windows above by their names.
template<class T>
void registerSeasonLactationWindows(ui::ProcedureRegistry &registry, const SeasonLactationWindows &windows)
{
    using namespace Internal;
    seasonDeclared<T>() = windows;
    using K = ui::ProcedureKind;
    const auto caller = ui::SessionUse::CallersSession;
    registry.add({QStringLiteral("BrowseKPROIZ"), K::ListWindow, caller, [](const ui::ProcedureCall &call) {
                      return (new SeasonLactationList<T>(call))->execute();
                  }});
    registry.add(ui::FormWindow::procedure<SeasonLactationForm<T>>(QStringLiteral("UpdateKPROIZ")));
    registry.add({QStringLiteral("BrowseKMLEKO"), K::ListWindow, caller, [](const ui::ProcedureCall &call) {
                      return (new SeasonTestDayList<T>(call, true))->execute();
                  }});
    registry.add({QStringLiteral("VidiKMLEKO"), K::ListWindow, caller, [](const ui::ProcedureCall &call) {
                      return (new SeasonTestDayList<T>(call, false))->execute();
                  }});
    registry.add(ui::FormWindow::procedure<SeasonTestDayForm<T>>(QStringLiteral("UpdateKMLEKO")));
    registry.add({QStringLiteral("IspisKontrolaK"), K::Report, caller, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      QWidget *parent = call.caller;
                      std::unique_ptr<MemoryReport> print =
                          seasonSheetPrint<T>(*call.session, [parent](const QString &text, bool beep) {
                              seasonMessage(text, beep, parent);
                          });
                      return print ? runSeasonReport<T>(call, std::move(print)) : ui::ResponseCode::Cancelled;
                  }});
    registry.add({QStringLiteral("IspisMlekaKoze"), K::Report, caller, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      QWidget *parent = call.caller;
                      std::unique_ptr<MemoryReport> print =
                          seasonLactationsPrint<T>(*call.session, [parent](const QString &text, bool beep) {
                              seasonMessage(text, beep, parent);
                          });
                      return print ? runSeasonReport<T>(call, std::move(print)) : ui::ResponseCode::Cancelled;
                  }});
}

} // namespace flock::lactation
