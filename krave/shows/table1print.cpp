#include "table1print.h"

#include "krave/registry/animallistquery.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"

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

using report::Band;
using report::Item;
using common::shows::Table1;

const QList<double> kEdges{0, 14, 39, 84, 111, 151, 194};

void columnTitles(Band &band, double y, bool firstPage)
{
    band.add(Item::box(0, y, 194, 6));
    for (int i = 1; i < kEdges.size() - 1; ++i)
        band.add(Item::line(kEdges[i], y, kEdges[i], y + 6));
    const QList<std::pair<double, QString>> titles{
        {firstPage ? 2 : 3, firstPage ? QStringLiteral("Ред.бр.") : QStringLiteral("Ред.бр")},
        {16, QStringLiteral("ИД број грла")},
        {48, QStringLiteral("Категорија стоке")},
        {firstPage ? 89 : 88, QStringLiteral("Број у ГМЕ")},
        {firstPage ? 113 : 112, QStringLiteral("Ред.бр. у регистру телења")},
        {firstPage ? 159 : 158, QStringLiteral("Ред.бр. на смотри")}};
    for (const auto &[x, text] : titles)
        band.add(Item::text(x, y + 1, text));
}

report::ReportDefinition table1Definition(const common::shows::Table1Profile &profile, const Table1 &table,
                                          const QString &owner, const QString &address, const QString &holding)
{
    report::ReportDefinition def(QStringLiteral("IspisTabele1OOO"));
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 6, 10, 6);
    // The producer block opens the list once; the later pages carry the column titles.
    Band &producer = def.addBand(Band::reportHeader(130));
    auto bold = [](Item item) { return item.points(10).bold(); };
    producer.add(bold(Item::text(1, 10, QStringLiteral("Произвођач:")))).add(bold(Item::text(26, 10, owner.left(25))))
        .add(bold(Item::text(1, 15, QStringLiteral("Адреса:")))).add(bold(Item::text(17, 15, address.left(40))))
        .add(bold(Item::text(1, 21, QStringLiteral("ИД број:")))).add(bold(Item::text(20, 21, holding.left(12))))
        .add(bold(Item::text(45, 33, QStringLiteral("Списак грла говеда у систему уматичења на газдинству"))))
        .add(bold(Item::text(4, 42, QStringLiteral("1. Укупан број грла у систему уматичења на газдинству (по категоријама)"))))
        .add(Item::box(0, 49, 136, 64))
        .add(Item::line(86, 49, 86, 113))
        .add(bold(Item::text(4, 50, QStringLiteral("Категорија стоке"))))
        .add(bold(Item::text(100, 50, QStringLiteral("Број грла"))));
    for (double y : {57.0, 64.0, 72.0, 79.0, 88.0, 97.0, 105.0})
        producer.add(Item::line(0, y, 136, y));
    const QList<std::pair<double, QString>> summary{{58, QStringLiteral("Краве")},
                                                    {66, QStringLiteral("Приплодни бикови")},
                                                    {74, QStringLiteral("Стеоне јунице")},
                                                    {81, QStringLiteral("Јунице старости 12-24 месеци")},
                                                    {90, QStringLiteral("Јунице старости 6-12 месеци")},
                                                    {99, QStringLiteral("Телад (женска)")},
                                                    {107, QStringLiteral("Укупно")}};
    for (const auto &[y, text] : summary)
        producer.add(Item::text(3, y, text).points(10));
    producer.add(bold(Item::text(3, 117, QStringLiteral("2. Списак грла у систему уматичења"))));
    columnTitles(producer, 124, true);

    Band &header = def.addBand(Band::pageHeader(9));
    columnTitles(header, 3, false);
    header.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };

    Band &detail = def.addBand(Band::detail(6));
    for (double x : kEdges)
        detail.add(Item::line(x, 0, x, 6));
    detail.add(Item::line(0, 6, 194, 6))
        .add(Item::field(1, 1, QStringLiteral("RB"), QStringLiteral("@n5")))
        .add(Item::field(16, 1, QStringLiteral("ID"), QStringLiteral("@s19")))
        .add(Item::field(41, 1, QStringLiteral("KATEGORIJA"), QStringLiteral("@s29")))
        .add(Item::field(86, 1, QStringLiteral("HB"), QStringLiteral("@s20")))
        .add(Item::field(113, 1, QStringLiteral("REGBR"), QStringLiteral("@s19")))
        .add(Item::field(169, 1, QStringLiteral("SMOTRA"), QStringLiteral("@n7b")));

    Band &totals = def.addBand(Band::reportFooter(46));
    const QList<double> ys{2, 7, 11, 16, 21, 26, 31};
    for (int i = 0; i < profile.categories.size() && i < ys.size(); ++i) {
        const common::shows::Table1Category &c = profile.categories[i];
        totals.add(Item::text(3, ys[i], c.printed).italic().color(Qt::gray))
            .add(Item::text(3 + c.printed.size() * 1.6 + 4, ys[i], QString::number(table.counts.value(c.text))).italic().color(Qt::gray));
    }
    totals.add(Item::text(1, 36, QStringLiteral("* за стеоне јунице потребно је доставити доказ о стеоности")).points(7).italic())
        .add(Item::text(1, 40, QStringLiteral("** за мушку телад и остала грла која нису у систему уматичења, осим за мушку "
                                              "јунад у тову од 6-24 месеци, ГОО издаје одвојену потврду о броју условних грла"))
                 .points(7)
                 .italic());
    Band &footer = def.addBand(Band::pageFooter(6));
    footer.add(Item::text(174, 0, QStringLiteral("Strana"))).add(Item::pageNumber(184, 0));
    return def;
}

// The running line number of the list.
class Table1Processor : public report::RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;
    Action onRecord(report::ReportEngine *engine, const report::Row &row) override
    {
        report::Row numbered = row;
        numbered.set(QStringLiteral("RB"), ++m_line);
        return RecordProcessor::onRecord(engine, numbered);
    }

private:
    int m_line = 0;
};

struct Table1Report
{
    Table1Report(data::Session &session, const Table1 &table)
    {
        for (const common::shows::Table1Line &l : table.lines)
            rows.append(report::Row{{QStringLiteral("ID"), l.id},
                                    {QStringLiteral("KATEGORIJA"), l.category},
                                    {QStringLiteral("HB"), l.herdBook},
                                    {QStringLiteral("REGBR"), l.registerNumber},
                                    {QStringLiteral("SMOTRA"), l.showNumber}});
        const VLASNICI &owner = session.record<VLASNICI>();
        const QString address = session.record<MESTA>().NAZIV.trimmed() + QLatin1Char(',') + owner.ADRESA.trimmed();
        definition = table1Definition(common::shows::cattleTable1(), table, owner.IME.trimmed(), address, owner.HID.trimmed());
    }
    report::MemoryRowSource rows;
    report::ReportDefinition definition{QStringLiteral("IspisTabele1OOO")};
};

} // namespace

common::shows::Table1 readTable1(data::Session &session, const QString &owner, const QString &query,
                                 const common::shows::Table1Options &options, QString *error)
{
    using common::shows::Table1Animal;
    using C = data::Condition;
    QList<Table1Animal> animals;
    QHash<QString, QList<std::pair<QString, qint32>>> inseminations;
    {
        data::Statement st(session, QStringLiteral("SELECT o.IDG, o.NALAZ, o.DATUM_K FROM {Osemen} o JOIN {GRLA} g "
                                                   "ON g.IDG = o.IDG WHERE g.JUNICA <> 0 ORDER BY o.IDG, o.DATUM_O"));
        if (session.access<Osemen>().open() && st.exec())
            while (st.next())
                inseminations[st.value(0).toString().trimmed()].append({st.value(1).toString(), st.value(2).toInt()});
    }
    {
        // The animals through the list's own view, so that its query reads as it does there.
        data::View view(session, GRLA::def());
        joinAnimalViewTables(view);
        view.orderByKey(GRLA::Key::Po_Vlasniku);
        report::ViewRowSource rows(view);
        C base = C::sql(QStringLiteral("COALESCE({t0}.STATUS, '') <> :culled AND COALESCE({t0}.IDG, '') <> ''"),
                        {{QStringLiteral("culled"), QStringLiteral("I")}});
        if (!owner.trimmed().isEmpty())
            base = base && C::compare(AnimalView::Animal, GRLA::Field::SH_VLASNIKA, C::Op::Equal, owner.trimmed());
        rows.setBaseFilter(base);
        QString failed;
        if (!rows.open(&failed) || !rows.applyFilter(query, &failed)) {
            if (error)
                *error = failed;
            return {};
        }
        report::Row row;
        while (rows.next(row)) {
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
            if (a.heifer)
                a.inseminations = inseminations.value(a.id.trimmed());
            animals.append(a);
        }
        rows.close();
    }
    QList<common::shows::Table1Calf> calves;
    if (options.youngStock) {
        QString sql = QStringLiteral("SELECT p.ID_TELETA, p.TBRT, p.POL, p.STATUS_T, p.OZNAKA, p.KNJIGA, p.GODREG, p.REGBR, "
                                     "p.DATUM_T, m.IDG, c.IDG FROM {Promene} p LEFT JOIN {GRLA} m ON m.IDG = p.IDG "
                                     "LEFT JOIN {GRLA} c ON c.IDG = p.ID_TELETA WHERE p.DATUM_T >= :from");
        if (!owner.trimmed().isEmpty())
            sql += QStringLiteral(" AND m.SH_VLASNIKA = :owner");
        data::Statement st(session, sql + QStringLiteral(" ORDER BY p.DATUM_T, p.RECID"));
        st.bind(QStringLiteral("from"), options.today - 366);
        if (!owner.trimmed().isEmpty())
            st.bind(QStringLiteral("owner"), owner.trimmed());
        if (session.access<Promene>().open() && st.exec())
            while (st.next())
                calves.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toString(),
                               st.value(4).toString(), st.value(5).toString(), st.value(6).toInt(), st.value(7).toLongLong(),
                               st.value(8).toInt(), !st.value(9).isNull(), !st.value(10).isNull()});
    }
    return common::shows::buildTable1(common::shows::cattleTable1(), animals, calves, options);
}

bool renderTable1(data::Session &session, const common::shows::Table1 &table, report::PageSink &sink)
{
    Table1Report print(session, table);
    Table1Processor processor(print.rows);
    report::ReportController controller(print.definition, processor);
    controller.setFixedOutput(&sink);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    return controller.run(request) == report::ReportOutcome::Completed;
}

ui::ResponseCode printTable1(data::Session &session, const QString &query, QWidget *parent)
{
    common::shows::Table1Options options;
    options.today = ui::AppState::instance().today();
    options.checksEntered = ui::MessageBox::show(QStringLiteral("Da li su uneti i podaci o kontroli osemenjavanja?"),
                                                 QStringLiteral("Potvrda steonosti"), ui::MessageIcon::Question,
                                                 QStringLiteral("Da|Ne"), 1, false, parent)
                            == 1;
    options.youngStock = ui::MessageBox::show(QStringLiteral("Preuzmi i podmladak iz registra teladi?"),
                                              QStringLiteral("REGISTAR TELADI"), ui::MessageIcon::Question,
                                              QStringLiteral("Da|Ne"), 2, false, parent)
                         == 1;
    QString error;
    const common::shows::Table1 table = readTable1(session, QString(), query, options, &error);
    if (!error.isEmpty()) {
        ui::MessageBox::show(QStringLiteral("Upit se ne može primeniti: ") + error, QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    Table1Report print(session, table);
    Table1Processor processor(print.rows);
    report::ReportController controller(print.definition, processor);
    controller.setProgressTitle(QStringLiteral("Report GRLA"));
    report::ReportRequest request;
    return reportui::runReport(controller, request, parent);
}

ui::ResponseCode printOwnerTable1(data::Session &session, const common::shows::Table1 &table,
                                  const QStringList &holdings, QWidget *parent, report::PageSink *sink)
{
    Table1Report print(session, table);
    const VLASNICI &owner = session.record<VLASNICI>();
    const QString address = session.record<MESTA>().NAZIV.trimmed() + QLatin1Char(',') + owner.ADRESA.trimmed();
    print.definition = table1Definition(common::shows::cattleTable1(), table, owner.IME.trimmed(), address.left(40),
                                        holdings.value(0).trimmed());
    print.definition.name = QStringLiteral("IspisTabele1");
    for (report::Band &band : print.definition.bands)
        if (band.kind == report::BandKind::ReportHeader)
            for (int i = 1; i < 3 && i < holdings.size(); ++i)
                band.add(Item::text(20 + i * 32, 21, holdings[i].trimmed().left(12)).points(10).bold());
    Table1Processor processor(print.rows);
    report::ReportController controller(print.definition, processor);
    report::ReportRequest request;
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
