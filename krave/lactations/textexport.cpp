/*
 * Selects the lactations closed within a period, joins the cow, owner, place and office to each,
 * and writes them as rows of a tab-separated file. zlakt2txt gathers the firm, period and list
 * query into a request and runs writeClosedExport inside a process, whose progress callback can
 * stop it. For each row the insemination days are read and handed to inseminationsAfter for the
 * last two columns. The filter, the view and the insemination table are dealt with before the file
 * is opened, so a failure there leaves an earlier file alone.
 */
#include "textexport.h"
#include "lactationprocedures_p.h"

#include "common/calvingregister/registerexport.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/safefilename.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QString exportDate(qint32 day)
{
    return day > 0 ? core::dateOf(day).toString(u"dd.MM.yyyy"_s) : QString();
}

// A whole number right-aligned in `width`; blanks for 0 when `blankZero`.
QString whole(qint64 value, int width, bool blankZero = false)
{
    // rightJustified pads but does not cut: 80 in width 4 becomes "  80", while a longer number
    // widens its field. The TABs, not the widths, keep the columns apart.
    return blankZero && value == 0 ? QString(width, u' ') : QString::number(value).rightJustified(width, u' ');
}

QString percent(double value)
{
    // QString::number ignores the system locale, so the decimal sign is a point everywhere: 4.1
    // becomes " 4.10".
    return QString::number(value, 'f', 2).rightJustified(5, u' ');
}

// A stored text as a field: right-trimmed, with a TAB, CR or LF as a blank.
QString text(const QVariant &v)
{
    QString s = v.toString();
    // Trimming comes first, so a TAB or line end at the tail vanishes and only the inner ones turn
    // into blanks: A, TAB, B, LF gives "A B".
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    for (QChar &c : s)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return s;
}

} // namespace

QString closedExportName(const QString &firm)
{
    return report::safeFileName(firm.trimmed() + u"_Z_LAKTAC.TXT"_s);
}

QString closedExportPath(const QString &firm)
{
    return common::RegisterExport::resolvedPath(closedExportName(firm));
}

QStringList closedExportHeader()
{
    // The order must be that of the row values in writeClosedExport. DATUM is the cow's own date
    // from GRLA, while DATUM_T and DATUM_Z are the lactation's calving and closing days.
    return {u"ID_GRLA"_s, u"TETOVIR"_s, u"IME_GRLA"_s, u"HB"_s, u"DATUM"_s, u"OTAC"_s, u"ID_MAJKE"_s,
            u"TETOVIR_MAJKE"_s, u"HB_MAJKE"_s, u"RBR"_s, u"BR_DANA"_s, u"MLEKA_KG"_s, u"MM_PROC"_s, u"MM_KG"_s,
            u"PROT_PROC"_s, u"PROT_KG"_s, u"BR_DANA_305"_s, u"MLEKA_KG_305"_s, u"MM_PROC_305"_s, u"MM_KG_305"_s,
            u"PROT_PROC_305"_s, u"PROT_KG_305"_s, u"DATUM_T"_s, u"DATUM_Z"_s, u"BPG"_s, u"VLASNIK"_s, u"MESTO"_s,
            u"REG_SLUZBA"_s, u"RASA"_s, u"KLASA"_s, u"RB. OSEM."_s, u"SERVIS PERIOD"_s};
}

Inseminations inseminationsAfter(const QList<qint32> &days, qint32 calving, qint32 periodEnd)
{
    Inseminations out;
    qint32 last = 0;
    for (const qint32 day : days) {
        if (day < calving)
            continue;
        // Ends the loop instead of skipping, which is right only for days in ascending order; with
        // 180 before 160 and an end of 170, the 160 would be lost.
        if (day > periodEnd)
            break;
        ++out.count;
        last = day;
    }
    // An insemination on the calving day counts but gives no period: for day 100 alone and calving
    // 100 the count is 1 and servicePeriod stays 0.
    if (out.count > 0 && last > calving)
        out.servicePeriod = last - calving;
    return out;
}

data::Result writeClosedExport(data::Session &s, const QString &path, const ClosedExportRequest &request,
                               const ExportProgress &progress, int *lines)
{
    using Z = ZLaktac::F;
    using G = GRLA::F;
    using J = data::View::Join;
    // ZLaktac is table 0 of the view, and the numbers the joins return are what v() takes below.
    // The last argument names the table a join hangs from: cow, then owner, then place. Left outer
    // joins keep a lactation whose cow or owner has no row.
    data::View view(s, ZLaktac::def());
    const int cow = view.join(GRLA::def(), J::LeftOuter, {{Z::IDG, G::IDG}});
    const int owner = view.join(VLASNICI::def(), J::LeftOuter, {{G::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}}, cow);
    const int place = view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    const int office = view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}}, place);
    // Written from nowhere, but the list's query may name them: the sire, the
    // owner's assistant, the place's district (the period list's joins).
    view.join(BIKOVI::def(), J::LeftOuter, {{G::OTAC, BIKOVI::F::HB}}, cow);
    view.join(Asist::def(), J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}}, owner);
    view.join(Trezor::def(), J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}}, place);
    view.orderByKey(ZLaktac::Key::Po_IDG);
    data::FilterScope scope;
    // Taken after the last join, because the scope must number the tables as the view does; a
    // table joined later would be unknown to the query.
    const QList<const data::TableDef *> tables = view.tables();
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    scope.addValue(u"oddatuma"_s, [&] { return request.from; });
    scope.addValue(u"dodatuma"_s, [&] { return request.to; });
    QString filter = u"ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma"_s;
    // The brackets keep an OR in the query from letting in rows outside the period. The
    // two-argument arg() fills both places in one pass, so a %1 or %2 inside the query text stays
    // as typed.
    if (!request.query.trimmed().isEmpty())
        filter = u"(%1) AND (%2)"_s.arg(filter, request.query);
    const data::FilterExpression e = data::FilterExpression::parse(filter, scope);
    if (!e.isValid())
        return data::Error(data::BackEndError, e.errorText());
    view.setFilter(e.condition(s.dialect()));
    if (data::Result r = view.open(); !r)
        return r;
    if (data::Result r = s.access<Osemen>().open(); !r)
        return r;
    // The total serves the progress report alone, so a failed count does not stop the export.
    qint64 total = 0;
    (void)view.count(&total);

    exchange::DelimitedWriter out(exchange::DelimitedFormat::tabSeparated());
    if (!out.open(path))
        return data::Error(data::FileCreationError, out.errorString());
    bool ok = out.writeFields({text(request.firm), exportDate(request.from) + u'-' + exportDate(request.to)})
              && out.writeHeader(closedExportHeader());
    qint64 done = 0;
    data::Result r = view.first(200);
    while (ok && r) {
        for (const data::ViewRow &row : view.page()) {
            auto v = [&](int table, int field) { return view.value(row, table, field); };
            const QString idm = text(v(cow, G::IDM)).isEmpty() ? text(v(cow, G::IDM2)) : text(v(cow, G::IDM));
            QList<qint32> days;
            // Runs once per lactation. The early break in inseminationsAfter needs the ORDER BY;
            // the upper limit is left to that function.
            data::Statement st(s, u"SELECT DATUM_O FROM {Osemen} WHERE IDG = :i AND DATUM_O >= :t ORDER BY DATUM_O"_s);
            st.bind(u"i"_s, text(v(0, Z::IDG)));
            st.bind(u"t"_s, v(0, Z::DATUM_T).toInt());
            // A failed read makes no file: the one before stays.
            if (data::Result q = st.exec(); !q) {
                out.cancel();
                return q;
            }
            while (st.next())
                days << st.value(0).toInt();
            // The end of the loop alone does not tell a finished read from a failed one. Without
            // this check a shortened list would be written as a true count.
            if (data::Result q = st.readResult(); !q) {
                out.cancel();
                return q;
            }
            // The limit is the period's last day, not the lactation's closing day: with closing on
            // day 65 and a period to day 70, an insemination on day 68 counts.
            const Inseminations ins = inseminationsAfter(days, v(0, Z::DATUM_T).toInt(), request.to);
            ok = out.writeFields(
                {text(v(0, Z::IDG)), text(v(0, Z::TETOVIR_GR)), text(v(cow, G::IME_GRLA)), text(v(cow, G::HB)),
                 exportDate(v(cow, G::DATUM).toInt()), text(v(cow, G::OTAC)), idm.leftJustified(13, u' '),
                 text(v(cow, G::TM)), text(v(cow, G::HBMAJKE)), whole(v(0, Z::RBR).toInt(), 2),
                 whole(v(0, Z::BRDANA).toInt(), 4), whole(v(0, Z::LIT).toInt(), 6), percent(v(0, Z::MM).toDouble()),
                 whole(v(0, Z::KGMM).toInt(), 4), percent(v(0, Z::PRO_PROC).toDouble()),
                 whole(v(0, Z::KGPRO).toInt(), 4), whole(v(0, Z::TRAJANJE).toInt(), 4),
                 whole(v(0, Z::LIT_S).toInt(), 6), percent(v(0, Z::MM_S).toDouble()),
                 whole(v(0, Z::KGMM_S).toInt(), 4), percent(v(0, Z::PRO_PROC_S).toDouble()),
                 whole(v(0, Z::KGPRO_S).toInt(), 4), exportDate(v(0, Z::DATUM_T).toInt()),
                 exportDate(v(0, Z::DATUM).toInt()), text(v(owner, VLASNICI::F::BPG)), text(v(owner, VLASNICI::F::IME)),
                 text(v(place, MESTA::F::NAZIV)), text(v(office, Sluzbe::F::NAZIV1)), text(v(cow, G::RASA)),
                 text(v(cow, G::KLASA)), whole(ins.count, 2, true), whole(ins.servicePeriod, 4, true)});
            if (!ok)
                break;
            ++done;
            // Stopped: no half file is left for a whole one; the one before stays.
            if (progress && !progress(done, total)) {
                out.cancel();
                if (lines)
                    *lines = 0;
                // A stop returns success, so the caller has to know that its callback returned
                // false; zlakt2txt asks run.isCancelled().
                return {};
            }
        }
        if (view.atEnd())
            break;
        r = view.next(200);
    }
    view.close();
    if (lines)
        *lines = out.lineCount();
    if (!r)
        return r;
    if (!out.close() || !ok)
        return data::Error(data::AccessDenied, out.errorString());
    return {};
}

namespace Internal {

namespace {

ui::ResponseCode zlakt2txt(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    const ClosedExportRequest request{state.setting(u"NAZIVFIRME"_s).trimmed(), p.from, p.to,
                                      call.handed.query};
    const QString path = closedExportPath(request.firm);
    const ui::ProcessDeclaration process{.procedure = u"Zlakt2txt"_s, .title = u"Process Promene"_s, .recordsText = true,
                                         .doneText = u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path),
                                         .cancelledText = u"Izvoz je prekinut, pa datoteka nije napravljena; "
                                                          "ranija datoteka je ostala kakva je bila."_s};
    const ui::ResponseCode r = ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            const data::Result w = writeClosedExport(s, path, request, [&](qint64 done, qint64 total) {
                run.setRange(total);
                run.setProgress(done);
                return run.keepGoing();
            });
            if (!w)
                return w;
            // Without this test a stopped run would pass for a finished one, since
            // writeClosedExport returns success for both.
            return run.isCancelled() ? run.stopped() : data::Result();
        },
        call.caller);
    return r;
}

} // namespace

void registerTextExport(ui::ProcedureRegistry &registry)
{
    // zlakt2txt dereferences call.session, so the procedure is registered to run on its caller's
    // session.
    registry.add({u"Zlakt2txt"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &zlakt2txt});
}

} // namespace Internal

} // namespace krave
