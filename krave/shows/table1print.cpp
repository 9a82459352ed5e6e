/*
 * Reads animals, inseminations of heifers and recent calvings, has the shared code build Table 1
 * from them, and prints or renders the result. Reading and printing are separate steps: a failed
 * read gives an empty table and an error text, so a caller has to look at the error before it
 * prints. The heading comes from the VLASNICI and MESTA buffers, which must already hold the owner
 * and his place.
 */
#include "table1print.h"

#include "common/shows/table1report.h"
#include "krave/registry/animallistquery.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/page.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"
#include "platform/report/rowsource.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave {

namespace {

using report::Item;
using common::shows::Table1;

common::shows::Table1Heading ownerHeading(data::Session &session, const QStringList &holdings)
{
    // Nothing is fetched here: name, place and address are taken from the buffers as they stand,
    // with the place ahead of the address.
    const VLASNICI &owner = session.record<VLASNICI>();
    const QString address = core::joinedPresent({session.record<MESTA>().NAZIV.trimmed(), owner.ADRESA.trimmed()}, {u","_s});
    return {owner.IME.trimmed(), address, holdings, QString()};
}

// The organisation's table under the block of the current owner and his first holding.
report::ReportDefinition organisationTable1(data::Session &session, const Table1 &table)
{
    return common::shows::table1Definition(QStringLiteral("IspisTabele1OOO"), common::shows::cattleTable1(), table,
                                           ownerHeading(session, {session.record<VLASNICI>().HID.trimmed()}));
}

} // namespace

// The first argument has to be a clause without a full stop, as the sentence runs on from it:
// "Grla nisu pročitana" becomes "Grla nisu pročitana, pa tabela 1 nije ispisana." The engine's
// words follow on a line of their own.
QString table1UnreadText(const char *what, const QString &engineWords)
{
    return QString::fromUtf8(what)
           + QString::fromUtf8(", pa tabela 1 nije ispisana. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + engineWords;
}

common::shows::Table1 readTable1(data::Session &session, const QString &owner, const QString &query,
                                 const common::shows::Table1Options &options, QString *error,
                                 const common::shows::Table1Progress &progress)
{
    using common::shows::Table1Animal;
    using C = data::Condition;
    QList<Table1Animal> animals;
    common::shows::Table1ReadCount counted(progress);
    // Keyed by the trimmed IDG. The lookup further down trims as well, and the two must stay alike
    // or padded numbers would find nothing.
    QHash<QString, QList<std::pair<QString, qint32>>> inseminations;
    // A read that fails tells what did not come and that nothing is printed:
    // a table without the heifers' inseminations or the register's calves
    // would print wrong categories and totals as if they were whole.
    const auto unread = [error](const char *what, const QString &words) {
        // The caller may pass no error pointer; it then gets only the empty table.
        if (error)
            *error = table1UnreadText(what, words);
        return Table1();
    };
    {
        // Only animals with JUNICA set are read, since only they are given inseminations below.
        // Ordering by DATUM_O within an animal makes each list run from the oldest to the newest.
        data::Statement st(session, QStringLiteral("SELECT o.IDG, o.NALAZ, o.DATUM_K FROM {Osemen} o JOIN {GRLA} g "
                                                   "ON g.IDG = o.IDG WHERE g.JUNICA <> 0 ORDER BY o.IDG, o.DATUM_O"));
        data::Result r = session.access<Osemen>().open();
        if (r)
            r = st.exec();
        while (r && st.next())
            inseminations[st.value(0).toString().trimmed()].append({st.value(1).toString(), st.value(2).toInt()});
        // The loop ends the same way after the last row and after a read that broke off;
        // readResult tells the two apart. An earlier failure is kept, because each step runs only
        // while r is good.
        if (r)
            r = st.readResult();
        if (!r)
            return unread("Osemenjavanja junica nisu pročitana", r.error().engineWords());
    }
    {
        // The animals through the list's own view, so that its query reads as it does there.
        data::View view(session, GRLA::def());
        joinAnimalViewTables(view);
        view.orderByKey(GRLA::Key::Po_Vlasniku);
        report::ViewRowSource rows(view);
        // COALESCE keeps animals whose STATUS is null: compared directly, null <> 'I' is not true
        // in SQL and the row would drop out. The same form leaves out animals whose IDG is null or
        // empty.
        C base = C::sql(QStringLiteral("COALESCE({t0}.STATUS, '') <> :culled AND COALESCE({t0}.IDG, '') <> ''"),
                        {{QStringLiteral("culled"), QStringLiteral("I")}});
        // A blank owner adds no condition, so the animals of all owners are read, as printTable1
        // wants.
        if (!owner.trimmed().isEmpty())
            base = base && C::compare(AnimalView::Animal, GRLA::Field::SH_VLASNIKA, C::Op::Equal, owner.trimmed());
        rows.setBaseFilter(base);
        QString failed;
        if (!rows.open(&failed))
            return unread("Grla nisu pročitana", failed);
        // The user's query narrows the rows on top of the base filter. If it cannot be applied,
        // the message blames the query instead of asking for another try, which would fail again.
        if (!rows.applyFilter(query, &failed)) {
            if (error)
                *error = QStringLiteral("Upit se ne može primeniti: ") + failed;
            return {};
        }
        report::Row row;
        while (rows.next(row)) {
            counted.animal();
            Table1Animal a;
            a.id = row.value(QStringLiteral("GRL:IDG")).toString();
            a.tattoo = row.value(QStringLiteral("GRL:TETOVIR_GR")).toString();
            a.name = row.value(QStringLiteral("GRL:IME_GRLA")).toString();
            a.herdBook = row.value(QStringLiteral("GRL:HB")).toString();
            a.registerNumber = row.value(QStringLiteral("GRL:RB")).toString();
            a.register2 = row.value(QStringLiteral("GRL:REGISTAR2")).toString();
            a.book = row.value(QStringLiteral("GRL:KNJIGA")).toString();
            a.registerYear = row.value(QStringLiteral("GRL:GODREG")).toInt();
            a.registerSerial = row.value(QStringLiteral("GRL:REGBR")).toLongLong();
            a.heifer = row.value(QStringLiteral("GRL:JUNICA")).toInt() != 0;
            a.born = row.value(QStringLiteral("GRL:DATUM")).toInt();
            a.showNumber = row.value(QStringLiteral("GRL:RBNASMOTRI")).toInt();
            // A heifer without inseminations gets an empty list, because value() on a missing key
            // returns a default and adds nothing to the map.
            if (a.heifer)
                a.inseminations = inseminations.value(a.id.trimmed());
            animals.append(a);
        }
        rows.close();
        // Looked at before the animals are used, because next() also stops when reading breaks off
        // and the list would then be short.
        if (!rows.readError().isEmpty())
            return unread("Grla nisu pročitana", rows.readError());
    }
    QList<common::shows::Table1Calf> calves;
    if (options.youngStock) {
        // The register is joined twice, by IDG and by ID_TELETA. Only whether each join found a
        // row matters, so its IDG is tested for null below. Outer joins keep calvings for which
        // neither is found.
        QString sql = QStringLiteral("SELECT p.ID_TELETA, p.TBRT, p.POL, p.STATUS_T, p.OZNAKA, p.KNJIGA, p.GODREG, p.REGBR, "
                                     "p.DATUM_T, m.IDG, c.IDG FROM {Promene} p LEFT JOIN {GRLA} m ON m.IDG = p.IDG "
                                     "LEFT JOIN {GRLA} c ON c.IDG = p.ID_TELETA WHERE p.DATUM_T >= :from");
        if (!owner.trimmed().isEmpty())
            sql += QStringLiteral(" AND p.SH_VLASNIKA = :owner");
        data::Statement st(session, sql + QStringLiteral(" ORDER BY p.DATUM_T, p.RECID"));
        // Dates are day numbers, so 80000 gives 79634 as the first day. Counting back 366 days
        // covers a whole year even when it has a leap day.
        st.bind(QStringLiteral("from"), options.today - 366);
        // Must be the same test as the one that added the condition, so that the parameter is
        // bound exactly when the statement contains it.
        if (!owner.trimmed().isEmpty())
            st.bind(QStringLiteral("owner"), owner.trimmed());
        data::Result r = session.access<Promene>().open();
        if (r)
            r = st.exec();
        while (r && st.next()) {
            counted.calving();
            // Filled by position: the values follow the column order of the SELECT and must also
            // follow the field order of Table1Calf. Columns 9 and 10 become flags that are true
            // when the join found an animal.
            calves.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toString(),
                           st.value(4).toString(), st.value(5).toString(), st.value(6).toInt(), st.value(7).toLongLong(),
                           st.value(8).toInt(), !st.value(9).isNull(), !st.value(10).isNull()});
        }
        if (r)
            r = st.readResult();
        if (!r)
            return unread("Telad iz registra teladi nisu pročitana", r.error().engineWords());
    }
    // Without the young stock option the calves list is empty here, and the table is built from
    // the animals alone.
    return common::shows::buildTable1(common::shows::cattleTable1(), animals, calves, options);
}

common::shows::Table1 readTable1InWindow(data::Session &session, const QString &owner, const QString &query,
                                         const common::shows::Table1Options &options, QWidget *parent, QString *error)
{
    return common::shows::readTable1InWindow(
        session, GRLA::def(), Promene::def(),
        [&](const common::shows::Table1Progress &progress) {
            // The arguments are captured by reference, so this function may run only while the
            // outer call is still in progress.
            return readTable1(session, owner, query, options, error, progress);
        },
        parent);
}

bool renderTable1(data::Session &session, const common::shows::Table1 &table, report::PageSink &sink)
{
    return common::shows::renderTable1(organisationTable1(session, table), table, sink);
}

ui::ResponseCode printTable1(data::Session &session, const QString &query, QWidget *parent)
{
    common::shows::Table1Options options;
    options.today = ui::AppState::instance().today();
    // Answer 1 is "Da"; any other answer leaves the option off. Both questions come before the
    // reading, because their answers go into it.
    options.checksEntered = ui::MessageBox::show(QStringLiteral("Da li su uneti i podaci o kontroli osemenjavanja?"),
                                                 QStringLiteral("Potvrda steonosti"), ui::MessageIcon::Question,
                                                 QStringLiteral("Da|Ne"), 1, false, parent)
                            == 1;
    options.youngStock = ui::MessageBox::show(QStringLiteral("Preuzmi i podmladak iz registra teladi?"),
                                              QStringLiteral("REGISTAR TELADI"), ui::MessageIcon::Question,
                                              QStringLiteral("Da|Ne"), 2, false, parent)
                         == 1;
    QString error;
    const common::shows::Table1 table = readTable1InWindow(session, QString(), query, options, parent, &error);
    // The error text decides, not the table, as an empty table does not by itself tell a failed
    // read from one that found nothing.
    if (!error.isEmpty()) {
        ui::MessageBox::show(error, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    // Rows, processor and definition are named locals declared ahead of the controller, so they
    // are destroyed after it and stay valid for the whole run.
    report::MemoryRowSource rows = common::shows::table1Rows(table);
    common::shows::Table1Lines processor(rows);
    const report::ReportDefinition definition = organisationTable1(session, table);
    report::ReportController controller(definition, processor);
    controller.setProgressTitle(QStringLiteral("Report GRLA"));
    report::ReportRequest request;
    return reportui::runReport(controller, request, parent);
}

ui::ResponseCode printOwnerTable1(data::Session &session, const common::shows::Table1 &table,
                                  const QStringList &holdings, QWidget *parent, report::PageSink *sink)
{
    // The first holding in the block, the next two beside it.
    QStringList shown = holdings;
    // Trims the local copy, so the caller's list keeps its values.
    for (QString &h : shown)
        h = h.trimmed();
    common::shows::Table1Heading heading = ownerHeading(session, shown);
    // Cut to 40 characters for this print only; the organisation's table takes the address at full
    // length.
    heading.address = heading.address.left(40);
    const report::ReportDefinition definition =
        common::shows::table1Definition(QStringLiteral("IspisTabele1"), common::shows::cattleTable1(), table, heading);
    report::MemoryRowSource rows = common::shows::table1Rows(table);
    common::shows::Table1Lines processor(rows);
    report::ReportController controller(definition, processor);
    report::ReportRequest request;
    // A given sink receives the pages directly, without the report runner, and the run does not
    // count as a running report. Any outcome other than Completed is returned as Cancelled.
    if (sink) {
        controller.setFixedOutput(sink);
        controller.setCountsAsRunning(false);
        return controller.run(request) == report::ReportOutcome::Completed ? ui::ResponseCode::Completed
                                                                            : ui::ResponseCode::Cancelled;
    }
    controller.setProgressTitle(QStringLiteral("Report T1"));
    return reportui::runReport(controller, request, parent);
}

} // namespace krave
