/*
 * Builds an owner's pedigree list, prints it and writes the same animals to an XML file. prepare()
 * must come first: it filters the current owner's animals, looks up sires, dams and milk for each,
 * and stores finished rows that run() later prints. The XML document is filled by the record
 * processor while the rows print, so the file holds what went through the print and not what was
 * prepared. Read failures are gathered in one result that the lookup helpers share; a single
 * failure discards the whole list.
 */
#include "pedigreereport.h"

#include "families/cattle/owners/ownerfills.h"
#include "families/cattle/owners/originlist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/dataroot.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/rowsource.h"
#include "platform/report/valueformat.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave {

namespace {

// The first failure of the report's reads is kept in `failed`: an ancestor
// or a milk figure that was not read is not to print as one that is not there.
void keepFailure(data::Result &failed, const data::Result &r)
{
    // A result tests true while it is a success, so only the first failure gets in and later ones
    // cannot replace its text.
    if (failed && !r)
        failed = r;
}

// The values of the row `sql` gives for `key`, read to the end; none when it
// failed (kept in `failed`). An empty key names no animal: rows stored with an
// empty identifier belong to none of them.
QList<QVariantList> pedigreeRows(data::Session &session, const QString &sql, const QString &key, int columns,
                                 data::Result &failed)
{
    QList<QVariantList> out;
    if (key.trimmed().isEmpty())
        return out;
    data::Statement s(session, sql);
    s.bind(QStringLiteral("k"), key);
    if (const data::Result r = s.exec(); !r) {
        keepFailure(failed, r);
        return {};
    }
    // The loop ends the same way at the last row and on a broken read; only readResult() below
    // tells them apart. Rows gathered before a failure are dropped, so no caller works with part
    // of an answer.
    while (s.next()) {
        QVariantList values;
        for (int i = 0; i < columns; ++i)
            values << s.value(i);
        out << values;
    }
    if (const data::Result r = s.readResult(); !r) {
        keepFailure(failed, r);
        return {};
    }
    return out;
}

// The first column of the first row, trimmed. An empty text can mean no such row, an empty key or
// a failed read, so the caller has to look at `failed` before trusting it.
QString pedigreeText(data::Session &session, const QString &sql, const QString &key, data::Result &failed)
{
    const QList<QVariantList> rows = pedigreeRows(session, sql, key, 1, failed);
    return rows.isEmpty() ? QString() : rows.first().value(0).toString().trimmed();
}

// The last closed lactation's standard milk: the row with the highest number.
int lastMilk(data::Session &session, const QString &id, data::Result &failed)
{
    // Ascending by RBR, so the last row is the one wanted: with lactations 1, 2 and 3 the figure
    // of 3 is taken, even where 2 gave more. An animal without lactations gives 0, which
    // milkText() turns into an empty element.
    const QList<QVariantList> rows = pedigreeRows(
        session, QStringLiteral("SELECT LIT_S FROM {ZLaktac} WHERE IDG = :k ORDER BY RBR"), id, 1, failed);
    return rows.isEmpty() ? 0 : rows.last().value(0).toInt();
}

// What a report whose rows were not all read tells: nothing printed, the
// file left as it was, what to do, the engine's words after.
QString unreadPedigreeText(const data::Result &failed)
{
    return QStringLiteral("Evidencija grla (poreklo) nije napravljena: iz baze nisu pročitani do kraja podaci o "
                          "grlima vlasnika, njihovim očevima, majkama i laktacijama, pa ništa nije odštampano, a "
                          "datoteka poreklo.XML je ostala kakva je bila. Proverite vezu sa bazom, pa pokušajte "
                          "ponovo.\n")
           + failed.error().engineWords();
}

// Right-aligned to five places: 850 becomes two spaces and "850", 12345 stays as it is, and 0
// becomes an empty text instead of a printed zero.
QString milkText(int milk)
{
    return milk == 0 ? QString() : QStringLiteral("%1").arg(milk, 5);
}

// Each printed row goes into the XML document as it prints.
class PedigreeProcessor : public report::RecordProcessor
{
public:
    PedigreeProcessor(report::RowSource &rows, exchange::XmlDocument &xml) : RecordProcessor(rows), m_xml(xml) {}

    Action onRecord(report::ReportEngine *engine, const report::Row &row) override
    {
        // The record has to be opened before its fields are added. The names read below are the
        // ones prepare() sets, "GRL:" plus the column for the animal's own fields and bare names
        // for the derived ones; a name changed there must change here too.
        m_xml.addRecord(QStringLiteral("grlo"));
        const auto field = [&](const char *element, const QString &value) {
            m_xml.addField(QStringLiteral("grlo"), QString::fromLatin1(element), value);
        };
        const auto text = [&row](const char *name) { return row.value(QString::fromLatin1(name)).toString(); };
        field("id", text("GRL:IDG"));
        field("tetovir", text("GRL:TETOVIR_GR"));
        field("datum_r", report::formatValue(row.value(QStringLiteral("GRL:DATUM")), QStringLiteral("@d5")));
        field("rasa", text("GRL:RASA"));
        field("klasa", text("GRL:KLASA"));
        field("status", text("GRL:STATUS"));
        field("mleko_kg", milkText(row.value(QStringLiteral("MLEKA")).toInt()));
        field("otac_gme", text("GRL:OTAC"));
        field("otac_ime", text("IMEBIKA"));
        field("majka_id", text("IDM"));
        field("majka_mleko_kg", milkText(row.value(QStringLiteral("MMLEKA")).toInt()));
        field("majcin_otac_gme", text("MOTAC1"));
        field("majcin_otac_ime", text("MOTAC2"));
        field("majcina_majka_id", text("IDMM"));
        field("majcina_majka_mleko_kg", milkText(row.value(QStringLiteral("MMMLEKA")).toInt()));
        field("junica", text("NISTA"));
        // The base class does the printing of the row; without this call the XML would fill while
        // the list stayed without its rows.
        return RecordProcessor::onRecord(engine, row);
    }

private:
    exchange::XmlDocument &m_xml;
};

// Lets the base class configure the output for the report first, then puts fixed document
// information on top of it.
class PedigreePdfWriter : public report::PdfReportWriter
{
public:
    void configureOutput(const QString &reportName) override
    {
        PdfReportWriter::configureOutput(reportName);
        setDocumentInfo({.title = QStringLiteral("Report"), .author = QString(), .subject = QStringLiteral("IspisGrla"),
                         .keywords = QString(), .creator = QStringLiteral("Grla"), .producer = QStringLiteral("IspisGrla")});
    }
};

} // namespace

struct PedigreeReport::Private
{
    // Held by reference, so the session must outlive the report. Of the two texts below, `error`
    // belongs to prepare() and `xmlError` to run().
    data::Session &session;
    QString query;
    QList<report::Row> rows;
    QString error;
    QString xmlError;
};

// The query is trimmed here, so one made only of blanks counts as empty and the standard
// exclusions in prepare() apply.
PedigreeReport::PedigreeReport(data::Session &session, const QString &query)
    : d(std::make_unique<Private>(Private{session, query.trimmed(), {}, {}, {}}))
{
}

PedigreeReport::~PedigreeReport() = default;

QString PedigreeReport::xmlPath()
{
    return core::DataRoot::resolve(QStringLiteral("c:\\tolvenk\\poreklo.XML"));
}

bool PedigreeReport::prepare()
{
    data::Session &s = d->session;
    data::FilterScope scope;
    // The animals' table is registered as number 0, the same number the matching lambda below
    // tests for. The query is parsed before any read, so a bad one is refused without touching the
    // database.
    scope.addTable(0, GRLA::def());
    const data::FilterExpression filter = data::FilterExpression::parse(d->query, scope);
    if (!filter.isValid()) {
        d->error = QStringLiteral("Upit se ne može primeniti: ") + filter.errorText();
        return false;
    }
    d->rows.clear();
    data::Result failed;
    // Captures `failed` by reference: it has to be filled before the call, or the message would
    // lack the engine's words. Clearing the rows keeps a half-built list from reaching run().
    const auto refuse = [&] {
        d->rows.clear();
        d->error = unreadPedigreeText(failed);
        return false;
    };
    // The order given here is the order of the print and of the XML records. The list is read to
    // its end before the lookups for each animal start.
    data::Statement animals(s, QStringLiteral("SELECT * FROM {GRLA} WHERE SH_VLASNIKA = :o ORDER BY TETOVIR_GR, IDG"));
    animals.bind(QStringLiteral("o"), s.record<VLASNICI>().SH_VLASNIKA);
    QList<GRLA> list;
    if (const data::Result r = animals.exec(); !r) {
        failed = r;
        return refuse();
    }
    while (animals.next()) {
        GRLA g;
        if (const data::Result r = animals.readInto(g); !r) {
            failed = r;
            return refuse();
        }
        list.append(g);
    }
    if (const data::Result r = animals.readResult(); !r) {
        failed = r;
        return refuse();
    }
    for (const GRLA &g : list) {
        // Without a query, animals of owner 999 and those with status "I" are left out; with one,
        // the query alone decides and can bring them in. Since the list holds one owner's animals,
        // an empty query with owner 999 current gives no rows, and prepare() still succeeds.
        if (d->query.isEmpty()) {
            if (g.SH_VLASNIKA.trimmed() == QLatin1String("999") || g.STATUS.trimmed() == QLatin1String("I"))
                continue;
        } else if (!filter.matches([&g](int table, int field) -> QVariant {
                       return table == 0 ? data::fieldValue(GRLA::def(), &g, field) : QVariant();
                   })) {
            continue;
        }
        report::Row row;
        for (int i = 0; i < GRLA::def().fieldCount; ++i)
            row.set(QStringLiteral("GRL:") + QString::fromLatin1(GRLA::def().fields[i].name),
                    data::fieldValue(GRLA::def(), &g, i));
        // The dam is IDM, or IDM2 where IDM is blank. The full identifier serves the lookups
        // below; only the printed value is cut to 13 characters.
        const QString idm = !g.IDM.trimmed().isEmpty() ? g.IDM.trimmed() : g.IDM2.trimmed();
        row.set(QStringLiteral("IDM"), idm.left(13));
        row.set(QStringLiteral("NISTA"), g.JUNICA != 0 ? QStringLiteral("*") : QString());
        const QString bullSql = QStringLiteral("SELECT IME_BIKA FROM {BIKOVI} WHERE HB = :k");
        row.set(QStringLiteral("IMEBIKA"), pedigreeText(s, bullSql, g.OTAC, failed).left(30));
        QString idmm, sire1, sire2;
        // The dam is sought among all animals, not just this owner's. Where she has no row, her
        // sire and her dam stay blank, yet her milk is still looked up by `idm`, as lactations are
        // kept in a table of their own.
        const QList<QVariantList> dam =
            pedigreeRows(s, QStringLiteral("SELECT OTAC, IDM, IDM2 FROM {GRLA} WHERE IDG = :k"), idm, 3, failed);
        if (!dam.isEmpty()) {
            sire1 = dam.first().value(0).toString().trimmed();
            const QString damDam = dam.first().value(1).toString().trimmed();
            // The same choice as for the dam, one generation up: IDM first, then IDM2.
            idmm = !damDam.isEmpty() ? damDam : dam.first().value(2).toString().trimmed();
            sire2 = pedigreeText(s, bullSql, sire1, failed);
        }
        row.set(QStringLiteral("MOTAC1"), sire1.left(15));
        row.set(QStringLiteral("MOTAC2"), sire2.left(25));
        row.set(QStringLiteral("IDMM"), idmm.left(13));
        row.set(QStringLiteral("MLEKA"), lastMilk(s, g.IDG, failed));
        row.set(QStringLiteral("MMLEKA"), lastMilk(s, idm, failed));
        row.set(QStringLiteral("MMMLEKA"), lastMilk(s, idmm, failed));
        // One check covers all the lookups of this animal, because each helper returns empty or 0
        // on failure and records it in `failed`. It must stand before the append, or a failed read
        // would print as an unknown ancestor.
        if (!failed)
            return refuse();
        d->rows.append(row);
    }
    return true;
}

QList<report::Row> PedigreeReport::rows() const
{
    return d->rows;
}

// Works on the rows left by prepare() and reads the owner and place from the session again, so
// those records must still be the same ones. The result tells only whether the print completed.
bool PedigreeReport::run(QWidget *parent, report::PageSink *sink, bool chooserCancelled)
{
    data::Session &s = d->session;
    const VLASNICI &owner = s.record<VLASNICI>();
    exchange::XmlDocument xml;
    xml.setVersion(QStringLiteral("1.0"));
    xml.setEncoding(QStringLiteral("windows-1250"));
    xml.setRoot(QStringLiteral("poreklo"));
    xml.addComment(QStringLiteral("poreklo za:") + owner.SH_VLASNIKA.trimmed() + u'_' + owner.IME.trimmed());

    const ui::AppState &state = ui::AppState::instance();
    // The list with Krave's narrower identifiers, the breed and the sires as they stand.
    const report::ReportDefinition def =
        cattle::originListDefinition(QStringLiteral("IspisGrlaRodoslov"),
                                     {.cells = cattle::originCells(), .idWidth = 13, .freePictures = true});
    report::MemoryRowSource rows(d->rows);
    // The processor keeps a reference to `xml` and fills it during the print, so the document must
    // be declared before it and written only after the print has ended.
    PedigreeProcessor processor(rows, xml);
    cattle::OriginHeadingController print(def, processor,
                                          {.organisation = state.setting(QStringLiteral("NAZIVFIRME")),
                                           .address = state.setting(QStringLiteral("Adresa")),
                                           .place = state.setting(QStringLiteral("Mesto")),
                                           .owner = owner.IME,
                                           .ownerAddress = owner.ADRESA,
                                           .ownerPlace = s.record<MESTA>().NAZIV});
    print.setProgressTitle(QStringLiteral("Report GRLA"));
    PedigreePdfWriter writer;
    print.setPdfWriter(&writer);
    report::ReportRequest request;
    bool printed = false;
    // A given sink takes the pages directly and the chooser is not shown. When the choice is
    // marked as cancelled nothing prints, so the document keeps its root and owner comment but has
    // no animals.
    if (!chooserCancelled) {
        if (sink) {
            print.setFixedOutput(sink);
            printed = print.run(request) == report::ReportOutcome::Completed;
        } else {
            printed = reportui::runReport(print, request, parent) == ui::ResponseCode::Completed;
        }
    }
    // Written whatever the print's outcome. A failure here does not change the return value; it is
    // found only through xmlError().
    QString error;
    if (!exchange::writeXmlFile(xml, xmlPath(), &error))
        d->xmlError = error;
    return printed;
}

QString PedigreeReport::errorText() const
{
    return d->error;
}

QString PedigreeReport::xmlError() const
{
    return d->xmlError;
}

} // namespace krave
