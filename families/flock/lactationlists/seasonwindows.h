#pragma once
// The lactation windows of a season recording (one lactation row per animal,
// year and number; test days booked under a year), declared once over a
// program's record types of its tables:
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

#include "seasonsheets.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>

namespace flock::lactation {

using SeasonTell = std::function<void(const QString &text, bool beep)>;

// What a program declares of its lactation windows.
struct SeasonLactationWindows
{
    SeasonSheetTexts texts;
    QString testDaysTitle;          // "KONTROLE MLEKA (OVCE)"
    QString viewedTestDaysTitle;    // VidiKMLEKO's; empty: testDaysTitle
    QString lactationsTitle;        // "PROIZVODNJA MLEKA (OVCE)"
    std::function<int()> workingYear;
    // The lactation's computation of the laboratory's import, run when the
    // form closes a lactation.
    std::function<data::Result(data::Session &, const QString &id, int year, int number, const SeasonTell &tell)>
        compute;
};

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
// identifier, owner code and tattoo; a test day also to the lactation's year.
template<class T>
void primeSeasonTestDay(data::Session &s, typename T::TestDay &k)
{
    const auto &l = s.template record<typename T::Lactation>();
    k.ID = l.ID;
    k.GODINA = l.GODINA;
    k.SH_VLASNIKA = l.SH_VLASNIKA;
    k.TETOVIR = l.TETOVIR;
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

// The lists' view and help buttons are hidden; insert, change and delete
// stay: the keys and the pop-up menu reach the form through them.
inline void hideSeasonButtons(ui::ListWindow &list)
{
    for (const char *name : {"view", "help"})
        if (QPushButton *b = list.button(QString::fromLatin1(name)))
            b->hide();
}

inline void seasonMessage(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, beep, parent);
}

inline const QString &noBirthText()
{
    static const QString t = QStringLiteral("Nema podataka o datumu jarenja!");
    return t;
}

inline const QString &dateBeforeStartText()
{
    static const QString t = QString::fromUtf8("Datum početka laktacije nije dobar! (Proverite datum jarenja)");
    return t;
}

} // namespace Internal

// The animal's births in date order.
template<class T>
data::Result readSeasonBirths(data::Session &s, const QString &id, QList<qint32> *out)
{
    data::Statement st(s, QStringLiteral("SELECT DATUM FROM {%1} WHERE IDM = :i AND DATUM <> 0 ORDER BY DATUM")
                              .arg(QString::fromLatin1(T::Birth::def().label)));
    st.bind(QStringLiteral("i"), id.trimmed());
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        out->append(st.value(0).toInt());
    return {};
}

// The test days booked under `year`, in date order.
template<class T>
data::Result readSeasonTestDays(data::Session &s, const QString &id, int year, QList<SeasonSheetDay> *out)
{
    data::Statement st(s, QStringLiteral("SELECT DATUM, VECE, JUTRO, SVEGA, PROT_PROC, MM_PROC FROM {%1}"
                                         " WHERE ID = :i AND GODINA = :y ORDER BY DATUM, BCODE")
                              .arg(QString::fromLatin1(T::TestDay::def().label)));
    st.bind(QStringLiteral("i"), id.trimmed());
    st.bind(QStringLiteral("y"), year);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        out->append({st.value(0).toInt(), st.value(1).toDouble(), st.value(2).toDouble(), st.value(3).toDouble(),
                     st.value(4).toDouble(), st.value(5).toDouble()});
    return {};
}

// How far a recomputation got, of its three steps: 1 begun, 2 the births
// read, 3 the test days read.
using SeasonReached = std::function<void(int step)>;

// Computes the lactation in the session's buffer again (a test-day window
// closing): the buffer gets the yields, the length and the per cents; the
// row is written when it is of the working year, not frozen and has milk.
// The animal is found by its identifier, so an owner change loses nothing.
template<class T>
data::Result recomputeSeasonLactation(data::Session &s, int workingYear, const SeasonTell &tell,
                                      const SeasonReached &reached = {})
{
    using L = typename T::Lactation;
    L &l = s.template record<L>();
    if (reached)
        reached(1);
    QList<qint32> births;
    if (data::Result r = readSeasonBirths<T>(s, l.ID, &births); !r)
        return r;
    if (reached)
        reached(2);
    QList<SeasonSheetDay> read;
    if (!births.isEmpty())
        if (data::Result r = readSeasonTestDays<T>(s, l.ID, l.GODINA, &read); !r)
            return r;
    if (reached && !births.isEmpty())
        reached(3);
    QList<common::lactation::SeasonTestDay> days;
    for (const SeasonSheetDay &d : read)
        days.append({d.date, d.total, d.protein, d.fat});
    const SeasonRecomputation c = recomputeSeason(births, days, l.GODINA, workingYear, l.PRIMEDBA);
    if (c.noBirth) {
        if (tell)
            tell(Internal::noBirthText(), true);
        return {};
    }
    if (c.result.dateBeforeStart && tell)
        tell(Internal::dateBeforeStartText(), true);
    const common::lactation::SeasonLactation &v = c.result;
    l.MLEKA_KG = v.milk;
    l.MMKG = v.fatKg;
    l.PROTKG = v.proteinKg;
    if (v.milk != 0) {
        l.MM_PROC = v.fatPercent;
        l.PROT_PROC = v.proteinPercent;
    }
    l.DUZINA_LAK = qint16(v.length);
    if (!c.write)
        return {};
    data::Statement st(s, QStringLiteral("UPDATE {%1} SET DUZINA_LAK = :d, MLEKA_KG = :m, MMKG = :f, PROTKG = :p,"
                                         " MM_PROC = :fp, PROT_PROC = :pp WHERE ID = :i AND GODINA = :y AND RBLAKT = :n")
                              .arg(QString::fromLatin1(L::def().label)));
    st.bind({{QStringLiteral("d"), int(l.DUZINA_LAK)}, {QStringLiteral("m"), l.MLEKA_KG}, {QStringLiteral("f"), l.MMKG},
             {QStringLiteral("p"), l.PROTKG}, {QStringLiteral("fp"), l.MM_PROC}, {QStringLiteral("pp"), l.PROT_PROC},
             {QStringLiteral("i"), l.ID.trimmed()}, {QStringLiteral("y"), int(l.GODINA)},
             {QStringLiteral("n"), int(l.RBLAKT)}});
    data::Result w = st.execInTransaction();
    if (w && st.rowsAffected() != 1)
        w = data::Error(data::RecordNotFound, QStringLiteral("the lactation row is gone"));
    if (!w && tell)
        tell(QString::fromUtf8("Podaci o laktaciji nisu upisani, pokušajte ponovo! E:") + QString::number(w.code()), false);
    return w;
}

// The test-day sheet of the lactation in the session's buffer: the animal's
// latest birth and the test days of the lactation's year.
template<class T>
data::Result seasonSheetOf(data::Session &s, SeasonSheet *out, const SeasonTell &tell)
{
    using L = typename T::Lactation;
    const L &l = s.template record<L>();
    QList<qint32> births;
    if (data::Result r = readSeasonBirths<T>(s, l.ID, &births); !r)
        return r;
    if (births.isEmpty()) {
        if (tell)
            tell(Internal::noBirthText(), true);
        *out = SeasonSheet();
        return {};
    }
    QList<SeasonSheetDay> days;
    if (data::Result r = readSeasonTestDays<T>(s, l.ID, l.GODINA, &days); !r)
        return r;
    if (!days.isEmpty() && days.constFirst().date < births.constLast() && tell)
        tell(Internal::dateBeforeStartText(), true);
    *out = seasonSheet(births.constLast(), days);
    return {};
}

// The owner and his place's name, read by the owner's code.
template<class T>
std::pair<QString, QString> seasonOwnerOf(data::Session &s, const QString &code)
{
    data::Statement st(s, QStringLiteral("SELECT v.IME, m.NAZIV FROM {%1} v LEFT JOIN {%2} m ON m.SH_MESTA = v.SH_MESTA"
                                         " WHERE v.SH_VLASNIKA = :o")
                              .arg(QString::fromLatin1(T::Owner::def().label), QString::fromLatin1(T::Place::def().label)));
    st.bind(QStringLiteral("o"), code.trimmed());
    if (!st.exec() || !st.next())
        return {};
    return {st.value(0).toString().trimmed(), st.value(1).toString().trimmed()};
}

// The sheet's report of the lactation in the buffer, its owner the animal's.
template<class T>
std::unique_ptr<MemoryReport> seasonSheetPrint(data::Session &s, const SeasonTell &tell)
{
    using L = typename T::Lactation;
    SeasonSheet sheet;
    (void)seasonSheetOf<T>(s, &sheet, tell);
    const L &l = s.template record<L>();
    const typename T::Animal &a = s.template record<typename T::Animal>();
    const QString owner = a.ACS.trimmed() == l.ID.trimmed() && !a.SH_VLASNIKA.trimmed().isEmpty() ? a.SH_VLASNIKA
                                                                                                 : l.SH_VLASNIKA;
    const auto [name, place] = seasonOwnerOf<T>(s, owner);
    const QString tattoo = l.TETOVIR.trimmed().isEmpty() && a.ACS.trimmed() == l.ID.trimmed() ? a.TETOVIR : l.TETOVIR;
    SeasonSheetHeader h{ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed(), name, place,
                        tattoo.trimmed(), l.ID.trimmed()};
    return seasonSheetReport(sheet, h, Internal::seasonDeclared<T>().texts);
}

// The lactations print of the owner's tattoo in the buffer, the owner the animal's.
template<class T>
std::unique_ptr<MemoryReport> seasonLactationsPrint(data::Session &s)
{
    using L = typename T::Lactation;
    const L &l = s.template record<L>();
    data::Statement st(s, QStringLiteral("SELECT TETOVIR, RBLAKT, GODINA, DUZINA_LAK, MLEKA_KG, PROTKG, MMKG, PROT_PROC,"
                                         " MM_PROC, PRIMEDBA FROM {%1} WHERE SH_VLASNIKA = :o AND TETOVIR = :t"
                                         " ORDER BY SH_VLASNIKA, TETOVIR, ID, GODINA, RBLAKT")
                              .arg(QString::fromLatin1(L::def().label)));
    st.bind(QStringLiteral("o"), l.SH_VLASNIKA.trimmed());
    st.bind(QStringLiteral("t"), l.TETOVIR.trimmed());
    QList<SeasonLactationLine> lines;
    if (st.exec())
        while (st.next())
            lines.append({st.value(0).toString().trimmed(), st.value(1).toInt(), st.value(2).toInt(),
                          st.value(3).toInt(), st.value(4).toDouble(), st.value(5).toDouble(), st.value(6).toDouble(),
                          st.value(7).toDouble(), st.value(8).toDouble(), st.value(9).toString().trimmed()});
    const typename T::Animal &a = s.template record<typename T::Animal>();
    const QString owner = a.ACS.trimmed() == l.ID.trimmed() && !a.SH_VLASNIKA.trimmed().isEmpty() ? a.SH_VLASNIKA
                                                                                                 : l.SH_VLASNIKA;
    return seasonLactationsReport(lines, ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed(),
                                  seasonOwnerOf<T>(s, owner).first, Internal::seasonDeclared<T>().texts);
}

namespace Internal {

} // namespace Internal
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
                      return runSeasonReport<T>(call, seasonSheetPrint<T>(*call.session, [parent](const QString &text, bool beep) {
                                                    seasonMessage(text, beep, parent);
                                                }));
                  }});
    registry.add({QStringLiteral("IspisMlekaKoze"), K::Report, caller, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      return runSeasonReport<T>(call, seasonLactationsPrint<T>(*call.session));
                  }});
}

} // namespace flock::lactation
