#include "holdingtable1.h"

#include "animallist.h"

#include "common/shows/table1report.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/T1.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/condition.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QSet>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using common::shows::Table1;
using common::shows::Table1Animal;
using common::shows::Table1Calf;
using common::shows::Table1Line;

bool failedWith(const data::Result &r, QString *error)
{
    if (r)
        return false;
    if (error)
        *error = r.text();
    return true;
}

QString tableName(HoldingTable1 kind)
{
    return kind == HoldingTable1::Organisation ? u"#zzz_t1_grla"_s : u"#zzz_t1goveda"_s;
}

// The lines through the session's work table T1: written in batches in one
// transaction, read back in the order of its category key; the table is dropped after.
std::optional<QList<Table1Line>> throughWorkTable(data::Session &session, HoldingTable1 kind, const QList<Table1Line> &lines,
                                                  QString *error)
{
    session.setName(data::NameVar{T1::def().nameVariable}, tableName(kind));
    data::TableAccess &work = session.access<T1>();
    (void)work.drop();
    if (failedWith(work.open(), error))
        return std::nullopt;
    // One prepared insert run over columns of values: the lines go in as a stream.
    data::Result written = data::Transaction::run(session, [&]() -> data::Result {
        QSqlQuery insert = session.connection().query();
        if (!insert.prepare(u"INSERT INTO %1 (RB, ID, TETOVIR, KATEGORIJA, HB, REGBR, SMOTRA) VALUES (0, ?, ?, ?, ?, ?, ?)"_s
                                .arg(work.sqlName())))
            return data::Error(data::BackEndError, insert.lastError().text());
        QVariantList ids, tattoos, categories, herdBooks, registers, shows;
        for (QVariantList *column : {&ids, &tattoos, &categories, &herdBooks, &registers, &shows})
            column->reserve(lines.size());
        for (const Table1Line &l : lines) {
            ids << l.id.left(19);
            tattoos << l.tattoo.left(10);
            categories << l.category.left(29);
            herdBooks << l.herdBook.left(20);
            registers << l.registerNumber.left(19);
            shows << l.showNumber;
        }
        for (const QVariantList *column : {&ids, &tattoos, &categories, &herdBooks, &registers, &shows})
            insert.addBindValue(*column);
        if (!lines.isEmpty() && !insert.execBatch())
            return data::Error(data::BackEndError, insert.lastError().text());
        return {};
    });
    std::optional<QList<Table1Line>> out;
    if (!failedWith(written, error)) {
        QSqlQuery read = session.connection().query();
        read.setForwardOnly(true);
        if (!read.exec(u"SELECT ID, TETOVIR, KATEGORIJA, HB, REGBR, SMOTRA FROM %1"_s.arg(work.sqlName()))) {
            if (error)
                *error = read.lastError().text();
        } else {
            QList<Table1Line> back;
            back.reserve(lines.size());
            while (read.next())
                back.append({read.value(0).toString(), read.value(1).toString(), read.value(2).toString(),
                             read.value(3).toString(), read.value(4).toString(), read.value(5).toInt()});
            common::shows::sortTable1Lines(back);
            out = std::move(back);
        }
    }
    (void)work.drop();
    return out;
}

} // namespace

std::optional<QSet<QString>> queriedAnimals(data::Session &session, const QString &owner, const QString &query,
                                            QString *error)
{
    data::View view(session, GRLA::def());
    joinAnimalViewTables(view);
    report::ViewRowSource rows(view);
    using C = data::Condition;
    if (!owner.isEmpty())
        rows.setBaseFilter(C::compare(AnimalView::Animal, GRLA::Field::SH_VLASNIKA, C::Op::Equal, owner));
    QString failed;
    if (!rows.open(&failed) || !rows.applyFilter(query, &failed)) {
        if (error)
            *error = failed;
        return std::nullopt;
    }
    QSet<QString> ids;
    report::Row row;
    while (rows.next(row))
        ids.insert(row.value(u"GRL:IDG"_s).toString().trimmed().toUpper());
    rows.close();
    return ids;
}

Table1 readHoldingTable1(data::Session &session, HoldingTable1 kind, const QString &query,
                         const HoldingTable1Options &options, QString *error)
{
    const bool organisation = kind == HoldingTable1::Organisation;
    const QString owner = organisation ? QString() : session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    for (const data::TableDef *t : {&GRLA::def(), &Osemen::def(), &Promene::def()})
        if (failedWith(session.access(*t).open(), error))
            return {};
    std::optional<QSet<QString>> allowed;
    if (!query.trimmed().isEmpty()) {
        allowed = queriedAnimals(session, owner, query, error);
        if (!allowed)
            return {};
    }
    const QString ownerOnly = organisation ? QString() : u" AND g.SH_VLASNIKA = :owner"_s;

    // The heifers' inseminations, by animal.
    QHash<QString, QList<std::pair<QString, qint32>>> inseminations;
    {
        data::Statement st(session, u"SELECT o.IDG, o.NALAZ, o.DATUM_K FROM {Osemen} o JOIN {GRLA} g ON g.IDG = o.IDG "
                                    "WHERE g.JUNICA <> 0 AND COALESCE(g.STATUS, '') <> :culled"_s + ownerOnly);
        st.bind(u"culled"_s, u"I"_s);
        if (!organisation)
            st.bind(u"owner"_s, owner);
        if (failedWith(st.exec(), error))
            return {};
        while (st.next())
            inseminations[st.value(0).toString().trimmed()].append({st.value(1).toString(), st.value(2).toInt()});
    }

    // The live animals.
    QList<Table1Animal> animals;
    QHash<QString, common::shows::ChangeOfOwnerAnimal> ownerChange;
    {
        data::Statement st(session, u"SELECT g.IDG, g.TETOVIR_GR, g.IME_GRLA, g.HB, g.RB, g.REGISTAR2, g.KNJIGA, g.GODREG, "
                                    "g.REGBR, g.JUNICA, g.DATUM, g.RBNASMOTRI, g.POL, g.CS4, g.FLAG_PROMENA FROM {GRLA} g "
                                    "WHERE COALESCE(g.STATUS, '') <> :culled AND COALESCE(g.IDG, '') <> ''"_s + ownerOnly);
        st.bind(u"culled"_s, u"I"_s);
        if (!organisation)
            st.bind(u"owner"_s, owner);
        if (failedWith(st.exec(), error))
            return {};
        while (st.next()) {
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
            if (a.heifer)
                a.inseminations = inseminations.value(a.id);
            if (kind == HoldingTable1::ChangeOfOwner)
                ownerChange.insert(a.id.toUpper(), {a.born, a.showNumber, st.value(13).toString().trimmed(),
                                                    st.value(14).toInt() == 1});
            animals.append(std::move(a));
        }
    }
    // The calves of the last 366 days from the calving register: the owner's, or every owner's.
    QList<Table1Calf> calves;
    if (options.youngStock && kind != HoldingTable1::ChangeOfOwner) {
        data::Statement st(session, u"SELECT p.ID_TELETA, p.TBRT, p.POL, p.STATUS_T, p.OZNAKA, p.KNJIGA, p.GODREG, p.REGBR, "
                                    "p.DATUM_T, m.IDG, c.IDG FROM {Promene} p LEFT JOIN {GRLA} m ON m.IDG = p.IDG "
                                    "LEFT JOIN {GRLA} c ON c.IDG = p.ID_TELETA WHERE p.DATUM_T >= :from"_s
                                    + (organisation ? QString() : u" AND p.SH_VLASNIKA = :owner"_s)
                                    + u" ORDER BY p.DATUM_T, p.RECID"_s);
        st.bind(u"from"_s, options.today - 366);
        if (!organisation)
            st.bind(u"owner"_s, owner);
        if (failedWith(st.exec(), error))
            return {};
        while (st.next())
            calves.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toString(),
                           st.value(4).toString(), st.value(5).toString(), st.value(6).toInt(), st.value(7).toLongLong(),
                           st.value(8).toInt(), !st.value(9).isNull(), !st.value(10).isNull()});
    }

    common::shows::Table1Options o{options.today, options.checksEntered, options.youngStock};
    if (kind == HoldingTable1::ChangeOfOwner) {
        const Table1 land = common::shows::buildTable1(common::shows::cattleTable1(), animals, {}, o);
        return common::shows::changeOfOwnerTable1(land, ownerChange, options.today, options.order);
    }
    Table1 table = common::shows::buildTable1(
        kind == HoldingTable1::Land ? common::shows::cattleLandTable1() : common::shows::cattleTable1(), animals, calves, o);
    std::optional<QList<Table1Line>> lines = throughWorkTable(session, kind, table.lines, error);
    if (!lines)
        return {};
    table.lines = std::move(*lines);
    return table;
}

ui::ResponseCode printHoldingTable1(data::Session &session, HoldingTable1 kind, const Table1 &table, QWidget *parent,
                                    report::PageSink *sink)
{
    const VLASNICI &owner = session.record<VLASNICI>();
    const common::shows::Table1Heading heading{
        owner.IME.trimmed(), session.record<MESTA>().NAZIV.trimmed() + u',' + owner.ADRESA.trimmed(),
        {owner.HID.trimmed()}, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()};
    const report::ReportDefinition definition =
        kind == HoldingTable1::ChangeOfOwner
            ? common::shows::changeOfOwnerDefinition(u"IspisTabele1PV"_s, common::shows::changeOfOwnerCategories(), table,
                                                     heading)
            : common::shows::table1Definition(kind == HoldingTable1::Land ? u"IspisTabele1"_s : u"IspisTabele1OOO"_s,
                                              kind == HoldingTable1::Land ? common::shows::cattleLandTable1()
                                                                          : common::shows::cattleTable1(),
                                              table, heading);
    if (sink)
        return common::shows::renderTable1(definition, table, *sink) ? ui::ResponseCode::Completed
                                                                      : ui::ResponseCode::Cancelled;
    report::MemoryRowSource rows = common::shows::table1Rows(table);
    common::shows::Table1Lines processor(rows);
    report::ReportController controller(definition, processor);
    controller.setProgressTitle(u"Report T1"_s);
    report::ReportRequest request;
    return reportui::runReport(controller, request, parent);
}

} // namespace goveda
