/*
 * Builds Table 1 of a holding in memory and prints it. readHoldingTable1 streams three statements
 * in a fixed order (heifers' inseminations, animals, calves) into a background builder, and
 * builder.finish() then yields the table. A list query is first turned into a set of identifiers,
 * against which each animal row is tested. The owner comes from the session's VLASNICI buffer, for
 * the reading and for the printed heading, so that record must be loaded beforehand and stay the
 * same until the print. Failures come back as an empty table plus words in `error`; an empty table
 * alone is a valid answer.
 */
#include "holdingtable1.h"
#include "platform/core/clippedtext.h"

#include "animallist.h"

#include "common/shows/table1report.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/condition.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QSet>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using common::shows::Table1;
using common::shows::Table1Animal;
using common::shows::Table1Line;

// Lets each database step be one `if` with an early return. On success `error` is left untouched,
// so a caller that tests it for emptiness has to pass in an empty string.
bool failedWith(const data::Result &r, QString *error)
{
    if (r)
        return false;
    // `error` may be null: the failure is still reported through the return value.
    if (error)
        *error = r.error().engineWords();
    return true;
}

// The lines within the widths the printed columns and the session's work
// tables give them; identifiers shortened may order differently.
void cutToColumns(QList<Table1Line> &lines)
{
    bool cut = false;
    for (Table1Line &l : lines) {
        // Measured before the cut, because afterwards no identifier is longer than 19 characters
        // and the need to sort again would go unnoticed.
        cut = cut || l.id.size() > 19;
        l.id.truncate(19);
        l.tattoo.truncate(10);
        l.category.truncate(29);
        l.herdBook.truncate(20);
        l.registerNumber.truncate(19);
    }
    // Two identifiers of 20 characters that differ only in the last one become equal here. Cutting
    // only the other columns leaves the lines in the order they came.
    if (cut)
        common::shows::sortTable1Lines(lines);
}

} // namespace

// An empty set and no set mean different things: the first is a query that no animal matches, the
// second a query or a reading that failed.
std::optional<QSet<QString>> queriedAnimals(data::Session &session, const QString &owner, const QString &query,
                                            QString *error)
{
    data::View view(session, GRLA::def());
    // The same joins as the animal list's, so that a query written there finds its table and field
    // names here.
    joinAnimalViewTables(view);
    report::ViewRowSource rows(view);
    using C = data::Condition;
    // The owner is set as a base filter, apart from the query, so the query narrows within that
    // owner's animals. With an empty `owner` the query runs over the animals of every owner.
    if (!owner.isEmpty())
        rows.setBaseFilter(C::compare(AnimalView::Animal, GRLA::Field::SH_VLASNIKA, C::Op::Equal, owner));
    QString failed;
    // The filter is applied only once the rows are open; whichever step fails leaves its words in
    // `failed`.
    if (!rows.open(&failed) || !rows.applyFilter(query, &failed)) {
        if (error)
            *error = failed;
        return std::nullopt;
    }
    QSet<QString> ids;
    report::Row row;
    // Trimmed and upper-cased, exactly as readHoldingTable1 prepares an identifier before looking
    // it up; a change to one side alone would make animals vanish from the table.
    while (rows.next(row))
        ids.insert(row.value(u"GRL:IDG"_s).toString().trimmed().toUpper());
    rows.close();
    // Asked after the loop, since a reading broken off midway would otherwise pass a partial set
    // for the full answer.
    if (!rows.readError().isEmpty()) {
        if (error)
            *error = rows.readError();
        return std::nullopt;
    }
    return ids;
}

// Every failure returns an empty table with `error` set, at whatever point of the reading it
// comes; lines already fed to the builder are dropped with it.
Table1 readHoldingTable1(data::Session &session, HoldingTable1 kind, const QString &query,
                         const HoldingTable1Options &options, QString *error)
{
    const bool organisation = kind == HoldingTable1::Organisation;
    // Left empty for the organisation, which queriedAnimals takes as no restriction by owner.
    const QString owner = organisation ? QString() : session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    if (failedWith(data::openTableList(session, {&GRLA::def(), &Osemen::def(), &Promene::def()}), error))
        return {};
    std::optional<QSet<QString>> allowed;
    // A blank query leaves `allowed` unset and every animal passes; a query that matches nothing
    // gives an empty set and no animal passes.
    if (!query.trimmed().isEmpty()) {
        allowed = queriedAnimals(session, owner, query, error);
        if (!allowed)
            return {};
    }
    // The clause and the binding of `:owner` go together: each statement below binds the name only
    // when its text contains it.
    const QString ownerOnly = organisation ? QString() : u" AND g.SH_VLASNIKA = :owner"_s;

    // The table made as the rows are read, classified on a thread of its own
    // meanwhile: the heifers' inseminations, the live animals, then the calves.
    const common::shows::Table1Options o{options.today, options.checksEntered, options.youngStock};
    // Only the land form has a profile of its own; the change of owner and the organisation share
    // the other one. printHoldingTable1 makes the same choice for the land and organisation forms,
    // and the two places must agree.
    const common::shows::Table1Profile profile =
        kind == HoldingTable1::Land ? common::shows::cattleLandTable1() : common::shows::cattleTable1();
    common::shows::Table1BackgroundBuilder builder(profile, o);
    {
        // COALESCE keeps animals whose STATUS is null: in SQL, null <> 'I' is not true, and such
        // rows would be lost. The list's query is not applied here, so inseminations of animals it
        // leaves out are fed as well.
        data::Statement st(session, u"SELECT o.IDG, o.NALAZ, o.DATUM_K FROM {Osemen} o JOIN {GRLA} g ON g.IDG = o.IDG "
                                    "WHERE g.JUNICA <> 0 AND COALESCE(g.STATUS, '') <> :culled"_s + ownerOnly);
        st.bind(u"culled"_s, u"I"_s);
        if (!organisation)
            st.bind(u"owner"_s, owner);
        if (failedWith(st.exec(), error))
            return {};
        while (st.next())
            builder.addInsemination(st.value(0).toString(), st.value(1).toString(), st.value(2).toInt());
        // The loop also ends when a read fails, so the result is checked before the rows count as
        // complete.
        if (failedWith(st.readResult(), error))
            return {};
    }
    QHash<QString, common::shows::ChangeOfOwnerAnimal> ownerChange;
    common::shows::Table1ReadCount counted(options.progress);
    {
        // Animals without an identifier are left out by the statement itself. The values are taken
        // by position below, so a field added in the middle of the SELECT shifts all the later
        // numbers.
        data::Statement st(session, u"SELECT g.IDG, g.TETOVIR_GR, g.IME_GRLA, g.HB, g.RB, g.REGISTAR2, g.KNJIGA, g.GODREG, "
                                    "g.REGBR, g.JUNICA, g.DATUM, g.RBNASMOTRI, g.POL, g.CS4, g.FLAG_PROMENA FROM {GRLA} g "
                                    "WHERE COALESCE(g.STATUS, '') <> :culled AND COALESCE(g.IDG, '') <> ''"_s + ownerOnly);
        st.bind(u"culled"_s, u"I"_s);
        if (!organisation)
            st.bind(u"owner"_s, owner);
        if (failedWith(st.exec(), error))
            return {};
        while (st.next()) {
            // Counted before the query's test, so the progress covers the skipped animals too.
            counted.animal();
            Table1Animal a;
            a.id = st.value(0).toString().trimmed();
            if (allowed && !allowed->contains(a.id.toUpper()))
                continue;
            a.tattoo = st.value(1).toString();
            a.name = st.value(2).toString();
            a.herdBook = st.value(3).toString();
            a.registerNumber = st.value(4).toString();
            a.register2 = st.value(5).toString();
            a.book = st.value(6).toString();
            a.registerYear = st.value(7).toInt();
            a.registerSerial = st.value(8).toLongLong();
            a.heifer = st.value(9).toInt() != 0;
            a.born = st.value(10).toInt();
            a.showNumber = st.value(11).toInt();
            a.sex = st.value(12).toString();
            // Must come before the builder takes the animal, because the move may leave `a.id`
            // empty. Only FLAG_PROMENA equal to 1 sets the last value; null and other numbers give
            // false.
            if (kind == HoldingTable1::ChangeOfOwner)
                ownerChange.insert(a.id.toUpper(), {a.born, a.showNumber, st.value(13).toString().trimmed(),
                                                    st.value(14).toInt() == 1});
            builder.addAnimal(std::move(a));
        }
        if (failedWith(st.readResult(), error))
            return {};
    }
    // The calves of the last 366 days from the calving register: the owner's, or every owner's.
    if (options.youngStock && kind != HoldingTable1::ChangeOfOwner) {
        // The left joins keep a calving whose dam or calf is not among the animals; whether each
        // was found goes to the builder as the last two values. RECID settles the order of
        // calvings on the same day.
        data::Statement st(session, u"SELECT p.ID_TELETA, p.TBRT, p.POL, p.STATUS_T, p.OZNAKA, p.KNJIGA, p.GODREG, p.REGBR, "
                                    "p.DATUM_T, m.IDG, c.IDG FROM {Promene} p LEFT JOIN {GRLA} m ON m.IDG = p.IDG "
                                    "LEFT JOIN {GRLA} c ON c.IDG = p.ID_TELETA WHERE p.DATUM_T >= :from"_s
                                    + (organisation ? QString() : u" AND p.SH_VLASNIKA = :owner"_s)
                                    + u" ORDER BY p.DATUM_T, p.RECID"_s);
        // Dates are day numbers and the bound is inclusive: with today at 80000, calvings from day
        // 79634 on are read.
        st.bind(u"from"_s, options.today - 366);
        if (!organisation)
            st.bind(u"owner"_s, owner);
        if (failedWith(st.exec(), error))
            return {};
        while (st.next()) {
            counted.calving();
            // Positional, in the order of the SELECT above. Calves are not tested against
            // `allowed`.
            builder.addCalf({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                             st.value(3).toString(), st.value(4).toString(), st.value(5).toString(),
                             st.value(6).toInt(), st.value(7).toLongLong(), st.value(8).toInt(),
                             !st.value(9).isNull(), !st.value(10).isNull()});
        }
        if (failedWith(st.readResult(), error))
            return {};
    }

    // This form is built from the finished table and the details gathered by identifier, and
    // returns before the cut to column widths.
    if (kind == HoldingTable1::ChangeOfOwner)
        return common::shows::changeOfOwnerTable1(builder.finish(), ownerChange, options.today, options.order);
    Table1 table = builder.finish();
    cutToColumns(table.lines);
    return table;
}

Table1 readHoldingTable1InWindow(data::Session &session, HoldingTable1 kind, const QString &query,
                                 const HoldingTable1Options &options, QWidget *parent, QString *error)
{
    return common::shows::readTable1InWindow(
        session, GRLA::def(), Promene::def(),
        [&](const common::shows::Table1Progress &progress) {
            // The caller's options are copied so that the window's progress can be put in;
            // everything else is passed on as chosen.
            HoldingTable1Options told = options;
            told.progress = progress;
            return readHoldingTable1(session, kind, query, told, error);
        },
        parent);
}

ui::ResponseCode printHoldingTable1(data::Session &session, HoldingTable1 kind, const Table1 &table, QWidget *parent,
                                    report::PageSink *sink)
{
    // Read at print time from the buffers, not from the table, so a change of the current owner
    // between reading and printing would put a wrong heading on the lines. The organisation's form
    // uses this heading too.
    const VLASNICI &owner = session.record<VLASNICI>();
    const common::shows::Table1Heading heading{
        owner.IME.trimmed(), core::joinedPresent({session.record<MESTA>().NAZIV.trimmed(), owner.ADRESA.trimmed()}, {u","_s}),
        {owner.HID.trimmed()}, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()};
    const report::ReportDefinition definition =
        kind == HoldingTable1::ChangeOfOwner
            ? common::shows::changeOfOwnerDefinition(u"IspisTabele1PV"_s, common::shows::changeOfOwnerCategories(), table,
                                                     heading)
            : common::shows::table1Definition(kind == HoldingTable1::Land ? u"IspisTabele1"_s : u"IspisTabele1OOO"_s,
                                              kind == HoldingTable1::Land ? common::shows::cattleLandTable1()
                                                                          : common::shows::cattleTable1(),
                                              table, heading);
    // With a sink the table is rendered straight onto it, and the output choice is not shown.
    if (sink)
        return common::shows::renderTable1(definition, table, *sink) ? ui::ResponseCode::Completed
                                                                      : ui::ResponseCode::Cancelled;
    // Rows, processor and controller build on one another in this order and have to live until
    // runReport returns.
    report::MemoryRowSource rows = common::shows::table1Rows(table);
    common::shows::Table1Lines processor(rows);
    report::ReportController controller(definition, processor);
    controller.setProgressTitle(u"Report T1"_s);
    report::ReportRequest request;
    return reportui::runReport(controller, request, parent);
}

} // namespace goveda
