/*
 * Writes one tab-separated line per linearly evaluated animal of a breed group. Registered
 * procedures hand the animal list's query to the writer, which joins it with its own condition,
 * pages through the animals with owner, place, office and sire, and reads dam, first calving and
 * first lactation by separate queries for each animal. Header and lines take their trait columns
 * from the same sorted list, so the two must be changed together. The file is opened after filter
 * and view have succeeded, and a stop or a failed lookup cancels it.
 */
#include "krave/linear/textexport.h"

#include "krave/lineartraits/lineartraits.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace krave::linear {

namespace {

// A stored text as a field: right-trimmed, a TAB, CR or LF as a blank.
QString field(const QVariant &v)
{
    // Leading blanks stay; trimming comes first, so a trailing CR LF vanishes instead of turning
    // into blanks: "AB<TAB>C " with a line end becomes "AB C". A replaced character keeps the
    // tab-separated columns and the lines aligned.
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    for (QChar &c : s)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return s;
}

// Padded with blanks to `width`; a longer text stays whole.
QString padded(const QString &text, int width) { return text.leftJustified(width, u' '); }
// A number wider than its column is not cut: 305 in width 4 gives " 305", 12345 stays "12345".
QString rightAligned(qint64 value, int width) { return QString::number(value).rightJustified(width, u' '); }

// Day/month/two-digit year; empty for no date.
QString exportDate(qint32 day)
{
    const QDate d = core::dateOf(day);
    return d.isValid() ? d.toString(u"dd/MM/yy"_s) : QString();
}

// Whatever is not Simmental gets 'H', so a caller must pass one of the two exported schemes.
QChar breedLetter(LinearScheme scheme) { return scheme == LinearScheme::Simmental ? u'S' : u'H'; }

// The scheme's exported traits in the file's order.
std::vector<const LinearTrait *> exportedTraits(LinearScheme scheme)
{
    // The pointers lead into the catalogue that linearTraits keeps for the life of the program, so
    // they may outlive this call.
    std::vector<const LinearTrait *> out;
    for (const LinearTrait &t : linearTraits(scheme))
        if (t.facts->exportOrder > 0)
            out.push_back(&t);
    // std::sort gives no fixed order to equal elements, so export numbers must be distinct within
    // a scheme.
    std::sort(out.begin(), out.end(),
              [](const LinearTrait *a, const LinearTrait *b) { return a->facts->exportOrder < b->facts->exportOrder; });
    return out;
}

// Reads the first `columns` values of the last row of `sql` into `values` (left as they
// are when there is none, *found false). A failed read is an error: an animal's line is
// never written with blanks for what could not be read.
data::Result lastRow(data::Session &s, const QString &sql, const QString &animal, int columns, QVariantList *values,
                     bool *found = nullptr)
{
    data::Statement st(s, sql);
    st.bind(u"i"_s, animal);
    if (data::Result r = st.exec(); !r)
        return r;
    bool any = false;
    // Each row overwrites the one before, so with an ascending ORDER BY the latest remains.
    // Clearing happens inside the loop, which is why the caller's defaults survive when no row
    // comes.
    while (st.next()) {
        any = true;
        values->clear();
        for (int c = 0; c < columns; ++c)
            values->append(st.value(c));
    }
    if (found)
        *found = any;
    // The loop's end alone does not tell the last row from a broken read; this result does.
    return st.readResult();
}

} // namespace

QString linearExportName(LinearScheme scheme)
{
    return scheme == LinearScheme::Simmental ? u"LO_SIM.txt"_s : u"LO_HF.txt"_s;
}

QStringList linearExportHeader(LinearScheme scheme)
{
    // These 20 names stand in the order of the 20 fixed values writeLinearExport puts on a line.
    // With the traits and 7 lactation names that makes 77 columns for Holstein (50 traits) and 72
    // for Simmental (45).
    QStringList h{u"RASA"_s, u"RB"_s, u"IME OOO"_s, u"VLASNIK"_s, u"ROO"_s, u"OCENJIVAC"_s, u"ID PRVOTELKE"_s,
                  u"ID MAJKE"_s, u"HB MAJ_OCA"_s, u"ID MAJ_MAJKE"_s, u"IME OCA"_s, u"HB OCA"_s, u"DATUM RODJENJA"_s,
                  u"DATUM TELENJA"_s, u"DATUM LO"_s, u"1"_s, u"OTT"_s, u"ZM"_s, u"AN"_s, u"OT"_s};
    for (const LinearTrait *t : exportedTraits(scheme))
        h << t->exportHeader();
    h << QStringList{u"UKDANA"_s, u"MLEKO"_s, u"MMAST"_s, u"PROT"_s, u"MLEKO305"_s, u"MMAST305"_s, u"PROT305"_s};
    return h;
}

data::Result writeLinearExport(data::Session &s, const QString &path, const LinearExportRequest &request,
                               const LinearExportProgress &progress)
{
    using G = GRLA::F;
    using J = data::View::Join;
    data::View view(s, GRLA::def());
    // Outer joins keep an animal whose owner, place, office or sire has no row. Each returned
    // index names the table the next join hangs on and later picks the table in view.value; index
    // 0 is GRLA itself.
    const int owner = view.join(VLASNICI::def(), J::LeftOuter, {{G::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const int place = view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    const int office = view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}}, place);
    const int sire = view.join(BIKOVI::def(), J::LeftOuter, {{G::OTAC, BIKOVI::F::HB}});
    view.orderByKey(GRLA::Key::Po_Vlasniku);
    data::FilterScope scope;
    const QList<const data::TableDef *> tables = view.tables();
    // Scope numbers must equal the view's table positions, or a condition would address another
    // table's fields.
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    // The brackets keep an OR in the handed query from escaping the date condition: "A OR B"
    // becomes (GRL:DATUMLO <> 0) AND (A OR B). Passing both texts to one arg call also leaves a
    // "%1" inside the query untouched.
    QString filter = u"GRL:DATUMLO <> 0"_s;
    if (!request.query.trimmed().isEmpty())
        filter = u"(%1) AND (%2)"_s.arg(filter, request.query);
    const data::FilterExpression e = data::FilterExpression::parse(filter, scope);
    if (!e.isValid())
        return data::Error(data::BackEndError, e.errorText());
    view.setFilter(e.condition(s.dialect()));
    if (data::Result r = view.open(); !r)
        return r;
    // The count serves the progress display alone, so its failure is ignored and the total stays
    // 0.
    qint64 total = 0;
    (void)view.count(&total);

    const std::vector<const LinearTrait *> traits = exportedTraits(request.scheme);
    // Field indexes are looked up once here rather than for each animal, in the same order as the
    // trait headers.
    std::vector<int> traitFields;
    for (const LinearTrait *t : traits)
        traitFields.push_back(GRLA::def().fieldIndex(t->field()));
    const QString breed = request.scheme == LinearScheme::Simmental ? u"SIM"_s : u"HF"_s;
    const QString firm = padded(request.firm.left(45), 45);

    exchange::DelimitedWriter out(exchange::DelimitedFormat::tabSeparated());
    if (!out.open(path))
        return data::Error(data::FileCreationError, out.errorString());
    bool ok = out.writeHeader(linearExportHeader(request.scheme));
    qint64 done = 0;
    data::Result r = view.first(200);
    while (ok && r) {
        for (const data::ViewRow &row : view.page()) {
            auto v = [&](int table, int f) { return view.value(row, table, f); };
            // Counted before the breed test, because the total also includes animals of other
            // breeds; counting later would leave the progress short of the total.
            ++done;
            // The breed group is the breed code's first letter, as written.
            if (!field(v(0, G::RASA)).startsWith(breedLetter(request.scheme)))
                continue;
            const QString id = field(v(0, G::IDG));
            // IDM2 steps in where IDM is blank; the dam's own dam is chosen the same way below.
            const QString dam = field(v(0, G::IDM)).isEmpty() ? field(v(0, G::IDM2)) : field(v(0, G::IDM));
            QVariantList damRow;
            QString damSire, damDam;
            bool damFound = false;
            // Defaults for an animal without a first calving or first lactation: her line is still
            // written, with zeros and blanks. The positions match the columns of the SELECTs
            // below.
            QVariantList calving{0, 0, QString(), QString(), 0};
            QVariantList lactation{0, 0, 0, 0, 0, 0, 0};
            data::Result read;
            if (!dam.isEmpty())
                read = lastRow(s, u"SELECT OTAC, IDM, IDM2 FROM {GRLA} WHERE IDG = :i"_s, dam, 3, &damRow, &damFound);
            // Each lookup runs only if the one before succeeded, so the first error is the one
            // returned.
            if (read)
                read = lastRow(s, u"SELECT DATUM_T, OTT, STATUS_T, OZNAKA, OT FROM {Promene} WHERE IDG = :i "
                                  "AND PARITET = 1 ORDER BY DATUM_T"_s, id, 5, &calving);
            if (read)
                read = lastRow(s, u"SELECT BRDANA, LIT, KGMM, KGPRO, LIT_S, KGMM_S, KGPRO_S FROM {ZLaktac} "
                                  "WHERE IDG = :i AND RBR = 1"_s, id, 7, &lactation);
            if (!read) {
                view.close();
                out.cancel();
                return read;
            }
            if (damFound) {
                damSire = field(damRow[0]);
                damDam = field(damRow[1]).isEmpty() ? field(damRow[2]) : field(damRow[1]);
            }
            const QString bullName = field(v(sire, BIKOVI::F::IME_BIKA));
            // A value added, dropped or moved here needs the same change in linearExportHeader,
            // since nothing compares the two.
            QStringList line{breed,
                             rightAligned(v(0, G::DATUMUNOSA).toLongLong(), 4),
                             firm,
                             field(v(owner, VLASNICI::F::IME)),
                             field(v(office, Sluzbe::F::NAZIV1)),
                             u"-"_s,
                             id,
                             padded(dam, 12),
                             padded(damSire, 15),
                             padded(damDam, 12),
                             padded(bullName, 20),
                             field(v(0, G::OTAC)),
                             exportDate(v(0, G::DATUM).toInt()),
                             exportDate(calving[0].toInt()),
                             exportDate(v(0, G::DATUMLO).toInt()),
                             u"1"_s,
                             QString::number(calving[1].toInt()),
                             field(calving[2]).left(1).leftJustified(1, u' '),
                             field(calving[3]).left(1).leftJustified(1, u' '),
                             QString::number(calving[4].toInt())};
            for (const int f : traitFields)
                line << QString::number(v(0, f).toInt());
            // One width for each of the seven lactation columns, in SELECT order.
            const int widths[] = {4, 6, 6, 6, 6, 6, 6};
            for (int i = 0; i < 7; ++i)
                line << rightAligned(lactation[i].toLongLong(), widths[i]);
            if (!(ok = out.writeFields(line)))
                break;
            // A stopped run leaves no file cut short: the earlier file stays as it was.
            if (progress && !progress(done, total)) {
                // A stop returns success, not an error, so the caller has to ask its own run
                // whether it was cancelled. The callback is reached only for animals of the
                // exported breed.
                view.close();
                out.cancel();
                return {};
            }
        }
        // The inner break leaves just the page loop; this test ends the paging after a failed
        // write too.
        if (!ok || view.atEnd())
            break;
        r = view.next(200);
    }
    view.close();
    if (!r)
        return r;
    if (!out.close() || !ok)
        return data::Error(data::AccessDenied, out.errorString());
    return {};
}

namespace {

// ExportLOHF, ExportLOSIM: the bare file name in the program's working folder,
// as the program's other exports place theirs; the animal list's query handed over.
ui::ResponseCode exportProcedure(const ui::ProcedureCall &call, LinearScheme scheme)
{
    data::Session &s = *call.session;
    const LinearExportRequest request{scheme, ui::AppState::instance().setting(u"NAZIVFIRME"_s),
                                      call.handed.query};
    const QString name = linearExportName(scheme);
    const QString path = QDir::current().absoluteFilePath(name);
    // A failure says that no new file was made, then why (the file's cause in Serbian,
    // or the engine's words of a read that failed).
    const ui::ProcessDeclaration process{
        .procedure = call.name, .doneText = u"Kreirana je datoteka "_s + name,
        .failedMessage = [name](const data::Result &r) {
            return u"Datoteka %1 nije napravljena; ranija datoteka je ostala kakva je bila. "
                   "Otklonite uzrok i pokrenite izvoz ponovo.\n"_s.arg(name)
                   + r.error().engineWords();
        }};
    return ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            const data::Result w = writeLinearExport(s, path, request, [&](qint64 done, qint64 total) {
                run.setRange(total);
                run.setProgress(done);
                return run.keepGoing();
            });
            if (!w)
                return w;
            // writeLinearExport reports a stopped run as success, so without this test the user
            // would read that the file was created.
            return run.isCancelled() ? run.stopped() : data::Result();
        },
        call.caller);
}

} // namespace

void registerLinearExports(ui::ProcedureRegistry &registry)
{
    // Both procedures share exportProcedure and differ in the scheme alone, which decides breed
    // letter, file name and trait columns.
    registry.add({u"ExportLOHF"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return exportProcedure(call, LinearScheme::Holstein); }});
    registry.add({u"ExportLOSIM"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) { return exportProcedure(call, LinearScheme::Simmental); }});
}

} // namespace krave::linear
