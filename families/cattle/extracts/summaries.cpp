/*
 * Counts the sent extracts of one organisation and code per owner and prints the counts as a
 * numbered list. printSummaryPages takes the lines from codeSummary, adds the organisations' names
 * for the regional kind, and hands both to SummaryPages, which joins them with the caller's
 * layout. The numbering there relies on the order codeSummary sorts into. A failed count stops the
 * print with a message, while names that cannot be read are just left blank.
 */
#include "families/cattle/extracts/summaries.h"
#include "families/cattle/extracts/failuretexts.h"
#include "common/extracts/extractsql.h"
#include "common/extracts/sqltables.h"
#include "common/frame/workingyear.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <algorithm>

namespace cattle::extracts {
using namespace ::common;
using namespace ::common::extracts;

// An empty list means either no matching rows or a failure; `error`, which is set on success too,
// tells them apart.
QList<CodeSummaryRow> codeSummary(data::Session &session, const SentSelection &selection, bool byRegional,
                                  data::Result *error)
{
    QList<CodeSummaryRow> out;
    data::Result r = openTables(session, {selection.table});
    if (r) {
        // The constant '' keeps the column in place when there is no split by region, so the
        // indexes 0 to 8 below hold in both cases.
        const QString regional = byRegional ? QStringLiteral("COALESCE(IDROO, '')") : QStringLiteral("''");
        // COUNT(*) includes rows whose DEO is null or another letter, so the total may exceed the
        // parts: three B, two C, one D and one null give 3, 2, 7 and 1, in column order.
        data::Statement s(session, QStringLiteral(
            "SELECT IDVLASNIKA, VLASNIK, MESTO, HID, %2, "
            "SUM(CASE WHEN UPPER(DEO) = 'B' THEN 1 ELSE 0 END), SUM(CASE WHEN UPPER(DEO) = 'C' THEN 1 ELSE 0 END), COUNT(*), "
            "SUM(CASE WHEN UPPER(DEO) = 'D' THEN 1 ELSE 0 END) "
            "FROM {%1} WHERE IDOOO = :org AND OZNAKA = :code "
            "GROUP BY IDVLASNIKA, VLASNIK, MESTO, HID%3")
                                       .arg(selection.table, regional, byRegional ? QStringLiteral(", IDROO") : QString()));
        s.bind(QStringLiteral("org"), selection.organisation.trimmed());
        s.bind(QStringLiteral("code"), selection.code.trimmed());
        r = s.exec();
        while (r && s.next()) {
            auto text = [&](int i) { return s.value(i).toString().trimmed(); };
            out.append({text(0), text(1), text(2), text(3), text(4), s.value(5).toInt(), s.value(6).toInt(),
                        s.value(7).toInt(), s.value(8).toInt()});
        }
        // Asked only after a successful exec, whose error would otherwise be replaced. It tells a
        // read broken off midway from the plain end of the rows.
        if (r)
            r = s.readResult();
    }
    if (error)
        *error = r;
    if (!r)
        return {};
    // The keys compare without regard to case, on every engine alike.
    auto compare = [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive); };
    // The query has no ORDER BY, so the order is made here: organisation and name, or name and
    // owner. "ANA" and "Ana" are equal and leave it to the next key; rows equal in both keys stay
    // as read.
    std::stable_sort(out.begin(), out.end(), [&](const CodeSummaryRow &a, const CodeSummaryRow &b) {
        if (byRegional) {
            if (const int c = compare(a.regional, b.regional); c != 0)
                return c < 0;
            return compare(a.name, b.name) < 0;
        }
        if (const int c = compare(a.name, b.name); c != 0)
            return c < 0;
        return compare(a.owner, b.owner) < 0;
    });
    return out;
}

QString summaryProcedure(SummaryKind kind)
{
    // Without a default branch a compiler can warn about a kind left out. Central leaves the
    // switch for the name at the end.
    switch (kind) {
    case SummaryKind::Central: break;
    case SummaryKind::Subsidy: return QStringLiteral("IspisSpecifikacijeIzvodaAP");
    case SummaryKind::Regional: return QStringLiteral("IspisSpecifikacijeIzvodaROO");
    }
    return QStringLiteral("IspisSpecifikacijeIzvoda");
}

// Tells no failure: a missing role or a table that is unknown or does not open gives an empty
// hash.
QHash<QString, QString> regionalOrganisationNames(data::Session &session, const ExtractProfile &profile)
{
    QHash<QString, QString> names;
    const ExtractProfile::Offices &o = profile.offices;
    if (!requireRoles({{"office table", &o.table}, {"office's number", &o.number}, {"office's name", &o.name}}))
        return names;
    const data::TableDef *offices = session.dictionary().table(o.table.toLatin1().constData());
    if (!offices || !session.access(*offices).open())
        return names;
    common::extracts::Internal::ExtractSql sql(profile);
    sql.alias(QStringLiteral("s"), QStringLiteral("offices"));
    data::Statement st(session, sql(QStringLiteral("SELECT [s.number], [s.name] FROM {offices} s")));
    // Numbers are trimmed as codeSummary trims IDROO, so the two match as keys. If a number occurs
    // twice, the row read last wins.
    if (st.exec())
        while (st.next())
            names.insert(st.value(0).toString().trimmed(), st.value(1).toString().trimmed());
    return names;
}

QString summarySetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

SummaryPages::SummaryPages(SummaryKind kind, const QList<CodeSummaryRow> &lines, const QString &code,
                           const QHash<QString, QString> &regionalNames, SummaryLayout layout)
{
    const bool regional = kind == SummaryKind::Regional;
    rows = std::make_unique<report::MemoryRowSource>();
    int number = 0;
    QString group;
    // Lines of one organisation have to stand together: for the regional kind A, A, B are numbered
    // 1, 2, 1, for the others 1, 2, 3.
    for (const CodeSummaryRow &l : lines) {
        // Numbered again in every regional organisation.
        number = regional && l.regional != group ? 1 : number + 1;
        group = l.regional;
        // The layout's fields find their values by these names. An organisation missing from the
        // hash gives an empty name.
        rows->append(report::Row{{QStringLiteral("RB"), number}, {QStringLiteral("QIZ:SH_VLASNIKA"), l.owner},
                                 {QStringLiteral("QIZ:IME"), l.name}, {QStringLiteral("QIZ:MESTO"), l.place},
                                 {QStringLiteral("QIZ:HID"), l.holding}, {QStringLiteral("QIZ:IDROO"), l.regional},
                                 {QStringLiteral("QIZ:SAHB"), l.partB}, {QStringLiteral("QIZ:SARB"), l.partC},
                                 {QStringLiteral("QIZ:SAD"), l.partD}, {QStringLiteral("QIZ:UKUPNO"), l.total},
                                 {QStringLiteral("SLU:NAZIV1"), regionalNames.value(l.regional)}});
    }
    // Kept in the print, as the controller is given a reference to it and is run after this
    // constructor.
    definition = std::make_unique<report::ReportDefinition>(layout(kind, code));
    processor = std::make_unique<report::RecordProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(*definition, *processor);
    controller->setProgressTitle(QStringLiteral("Report QIZVOD"));
}

SummaryPages::~SummaryPages() = default;

void printSummaryPages(data::Session &session, const ExtractProfile &profile, SummaryKind kind, const QString &organisation,
                       const QString &code, SummaryLayout layout, QWidget *parent)
{
    // The subsidy list is for the working year: without one nothing is printed.
    if (kind == SummaryKind::Subsidy && !common::workingYear(parent))
        return;
    const bool regional = kind == SummaryKind::Regional;
    data::Result r;
    const QList<CodeSummaryRow> lines =
        codeSummary(session, {profile.sent, organisation, code}, regional, &r);
    if (!r) {
        // Counts that could not be read are not printed as if the code had none.
        ui::MessageBox::show(summaryUncounted(r), QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, parent);
        return;
    }
    // The office table is read for the regional kind alone. `print` has to last until the run
    // below ends, since it owns the controller.
    SummaryPages print(kind, lines, code.trimmed(), regional ? regionalOrganisationNames(session, profile) : QHash<QString, QString>{},
                       layout);
    report::ReportRequest request;
    reportui::runReport(*print.controller, request, parent);
}

} // namespace cattle::extracts
