#pragma once
// The closed lactations of a season recording, a member of the family of
// closed-lactation lists (closedlactationlist.h), declared once over a
// program's record types of its tables:
//
//   OdrediPeriodLakt       the period, the report date, the regional
//                          organisation and the breed the list works on
//   SpisakLaktacija        the lactations closed in the period whose animal
//                          now belongs to an owner of the organisation's
//                          places and is of the breed, counted by the database
//   IspisSpiskaLaktacija   their print per owner with the parents, "UKUPNO:"
//                          and "PROSEK:" under each owner and over the whole
//                          print, and the organisations' signature places
//
// Before it lists, the list gives the lactations without an owner code the
// code of their animal's present owner. The types are those of the
// lactation windows (seasonwindows.h) and further
//
//   using Office = Sluzbe; using Breed = Rase;
//   static constexpr int officeByCode = Sluzbe::Key::PO_SHSLUZBE, breedByName = Rase::Key::PO_RASI;

#include "common/lactationlists/closedlactationlist.h"
#include "seasonwindows.h"

#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/windowcontroller.h"

namespace flock::lactation {

// What a program's closed lactations do beyond the family's common ways.
struct SeasonClosedRules
{
    // A parent's missing herd-book number is its own row's, found by the ID
    // the animal keeps; otherwise by its tattoo under the animal's owner.
    bool parentsById = false;
    // Said when OK meets an end before the start; empty: the window just
    // stays open.
    QString refusedPeriod = {};
    // The list's "&ISPIS" hands its query to the print; otherwise the print
    // keeps to its own filter.
    bool printsListQuery = true;
    // The list's closing day ("DATUM") stands centred, and its "&Help" is hidden.
    bool closingDateCentred = false;
    bool helpHidden = false;
};

namespace Internal {

template<class T>
SeasonClosedRules &seasonClosedDeclared()
{
    static SeasonClosedRules rules;
    return rules;
}

// The tables the closed lactations read, named by the program's types.
struct SeasonClosedTables
{
    const data::TableDef *lactation;
    const data::TableDef *animal;
    const data::TableDef *owner;
    const data::TableDef *place;
};

template<class T>
SeasonClosedTables seasonClosedTables()
{
    return {&T::Lactation::def(), &T::Animal::def(), &T::Owner::def(), &T::Place::def()};
}

// "ODREDI PERIOD ZA PREGLED": the period, the report date (today when it
// opens), the regional organisation (the offices' table, read by its code
// key) and the breed (the breeds' table, read by its name key), each code
// looked up; a period that ends before it starts is refused as `rules` say.
ui::ResponseCode runSeasonPeriodWindow(const ui::ProcedureCall &call, const data::TableDef &office, int officeByCode,
                                       const data::TableDef &breed, int breedByName, const SeasonClosedRules &rules);

// The family's profile over the season recording's tables.
common::lactation::ClosedListProfile seasonClosedProfileOf(const SeasonClosedTables &tables);
// The period's closing, the office's places and the breed, in the filter language.
QString seasonClosedFilterOf(const SeasonClosedTables &tables);
common::lactation::ClosedListMember seasonClosedMemberOf(const SeasonClosedTables &tables);

template<class T>
common::lactation::ClosedListProfile seasonClosedProfile()
{
    return seasonClosedProfileOf(seasonClosedTables<T>());
}

template<class T>
common::lactation::ClosedListMember seasonClosedMember()
{
    return seasonClosedMemberOf(seasonClosedTables<T>());
}

// Gives every lactation of the table without an owner code its animal's
// present owner's code; a failure is the statement's.
data::Result fillSeasonOwners(data::Session &s, const data::TableDef &lactation, const data::TableDef &animal);

} // namespace Internal

// Gives every lactation without an owner code its animal's present owner's
// code; a failure is the statement's.
template<class T>
data::Result fillSeasonLactationOwners(data::Session &s)
{
    return Internal::fillSeasonOwners(s, T::Lactation::def(), T::Animal::def());
}

} // namespace flock::lactation

#include "seasonclosedprint_p.h"

namespace flock::lactation {

// The period, the office and the breed the list's filter names.
void declareSeasonClosedValues(ui::ListDeclaration &d);

// SpisakLaktacija's rows, columns, orders, filter and count without its window.
template<class T>
ui::ListDeclaration seasonClosedList(const data::Dictionary &dictionary)
{
    ui::ListDeclaration d;
    common::lactation::declareClosedList(d, dictionary, Internal::seasonClosedMember<T>(), Internal::seasonClosedProfile<T>());
    declareSeasonClosedValues(d);
    return d;
}

namespace Internal {

template<class T>
ui::ResponseCode runSeasonClosedPrint(const ui::ProcedureCall &call, const QString &query)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    SeasonClosedPrint<T> print(*call.session, query, seasonDeclared<T>().texts);
    return reportui::runReport(print.print().controller(), print.print().request(), call.caller);
}

template<class T>
ui::ResponseCode runSeasonClosedList(const ui::ProcedureCall &call)
{
    common::lactation::ClosedListMember member = seasonClosedMember<T>();
    member.helpShown = !seasonClosedDeclared<T>().helpHidden;
    return common::lactation::ClosedLactationList::run(call, seasonClosedProfile<T>(), member,
                                    [](common::lactation::ClosedLactationList &list, ui::ListDeclaration &d) {
        declareSeasonClosedValues(d);
        if (seasonClosedDeclared<T>().closingDateCentred)
            for (ui::ListColumn &c : d.columns)
                if (c.header == QStringLiteral("DATUM"))
                    c.alignment = Qt::AlignHCenter;
        d.preparation.ask = QStringLiteral("OdrediPeriodLakt");
        common::lactation::ClosedLactationList *window = &list;
        d.preparation.fill = [window] {
            if (data::Result r = fillSeasonLactationOwners<T>(*window->session()); !r)
                // The list still opens, with the lactations as they stand.
                seasonMessage(QString::fromUtf8("Laktacijama bez šifre vlasnika nije upisana šifra sadašnjeg vlasnika "
                                                "grla, pa one u spisku ostaju bez vlasnika. Otvorite spisak ponovo; "
                                                "ako se greška ponovi, javite je podršci.\n")
                                  + r.error().engineWords(),
                              true, window->window());
            return true;
        };
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &l, const data::FilterExpression &query) {
                      ui::ProcedureCall c = l.call();
                      c.caller = l.window();
                      (void)runSeasonClosedPrint<T>(c, seasonClosedDeclared<T>().printsListQuery ? query.text() : QString());
                  }});
        d.action({.name = QStringLiteral("testDays"), .text = QStringLiteral("&KONTROLE"),
                  .procedure = QStringLiteral("VidiKMLEKO"), .withCurrentRow = true});
    });
}

} // namespace Internal

// Registers OdrediPeriodLakt, SpisakLaktacija and IspisSpiskaLaktacija
// (call registerSeasonLactationWindows first: the words are its).
template<class T>
void registerSeasonClosedLactations(ui::ProcedureRegistry &registry, const SeasonClosedRules &rules = {})
{
    using namespace Internal;
    seasonClosedDeclared<T>() = rules;
    registry.add({QStringLiteral("OdrediPeriodLakt"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) {
                      return runSeasonPeriodWindow(call, T::Office::def(), T::officeByCode, T::Breed::def(),
                                                   T::breedByName, seasonClosedDeclared<T>());
                  }});
    registry.add({QStringLiteral("SpisakLaktacija"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &runSeasonClosedList<T>});
    registry.add({QStringLiteral("IspisSpiskaLaktacija"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return runSeasonClosedPrint<T>(call, QString()); }});
}

} // namespace flock::lactation
