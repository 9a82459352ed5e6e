// "PLAN KONTROLE MLEČNOSTI" of the regional organisation chosen in its list
// (PlanKontrole), its export for a spreadsheet (EksportPlana) and its print,
// which does not exist (IspisPlanaKontrole).

#include "controlplan.h"
#include "farmfiles.h"
#include "milkrecording_p.h"

#include "families/cattle/milkrecording/farmlist.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace krave {

// The first line of the export; writeControlPlan puts it above the lines of controlPlanLine. It
// has 27 names: three for the owner, then a pair for each of the twelve months. Both functions
// must keep the same number and order of fields, or the columns shift against their headings. The
// text is built at the first call and lives as long as the program, so the reference stays valid.
const QString &controlPlanHeader()
{
    static const QString header = [] {
        QStringList names{u"RBR"_s, u"VLASNIK"_s, u"MESTO"_s};
        // The month names are plain ASCII, so fromLatin1 reads them correctly.
        for (const char *month : {"JANUAR", "FEBRUAR", "MART", "APRIL", "MAJ", "JUN", "JUL", "AVGUST", "SEPTEMBAR",
                                  "OKTOBAR", "NOVEMBAR", "DECEMBAR"})
            names << u"BR. GRLA"_s << QString::fromLatin1(month);
        return names.join(u';');
    }();
    return header;
}

// Counts in day numbers from the first of the month and stops at its last day. For month 2 and day
// 31, the first is 1 February 2013; 30 days on is 3 March, the smaller of that and 28 February is
// taken, and the result is 28/02/2013.
QString controlPlanDate(int month, int day)
{
    // Without this test day 0 would give the day before the first, for February 31 January,
    // instead of no date.
    if (day <= 0)
        return QString();
    const qint32 first = core::dayNumber(kControlPlanYear, month, 1);
    const qint32 date = std::min(first + day - 1, core::lastDayOfMonth(first));
    return core::Picture::cached(u"@d6"_s).format(date);
}

// One owner's line, with its 27 fields in the order of controlPlanHeader. The number of cows is
// the same in all twelve pairs; only the date changes from month to month.
QString controlPlanLine(int serial, const QString &owner, const QString &place, int cows, int controlDay)
{
    const core::Picture &n4 = core::Picture::cached(u"@n4"_s);
    QStringList fields{n4.format(serial), owner, place};
    for (int month = 1; month <= 12; ++month)
        fields << n4.format(cows) << controlPlanDate(month, controlDay);
    return fields.join(u';');
}

// Makes the plan with one INSERT from a SELECT: the cows that pass the conditions are grouped by
// owner and counted. The joins are inner, so an owner without a matching cow or without a place
// gets no row.
data::Result fillControlPlan(data::Session &session, int office)
{
    // All four tables are opened before the loop looks at the first result; the first failure in
    // this order is returned and nothing is inserted.
    for (data::Result r : {session.access<QSpisak>().open(), session.access<GRLA>().open(),
                           session.access<VLASNICI>().open(), session.access<MESTA>().open()})
        if (!r)
            return r;
    // The values go in by position, so they must follow the column list of perOwnerInsert.
    // writeControlPlan later reads the count from UKUPNO and the control day from UKLAKTACIJA. The
    // day stands in MAX because it is not part of the GROUP BY.
    return data::exec(session,
                      Internal::perOwnerInsert() + u"SELECT 1, g.SH_VLASNIKA, 0, 0, 0, 0, COUNT(*), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, MAX(m.DANKONTROLE),"
                      " 0, 0, 0, 0, 0, 0, 0"
                      " FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                      " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
                      " WHERE m.SH_SLUZBE = :office AND v.NEAKTIVAN = 0 AND v.GOVEDA = 1 AND g.JUNICA = 0"
                      " AND g.STATUS = :inHerd AND g.SH_VLASNIKA <> '999'"
                      " GROUP BY g.SH_VLASNIKA"_s,
                      {{u"office"_s, office}, {u"inHerd"_s, u"Ž"_s}});
}

// Writes the header, then one line per row of the work table, which fillControlPlan must have
// filled in the same session. A cancel is not an error: the result is a success, `cancelled` is
// true and the file holds the lines written up to then.
data::Result writeControlPlan(data::Session &session, const QString &path, const std::function<bool(qint64, qint64)> &progress,
                              bool *cancelled)
{
    // Cleared first, so that a value left from an earlier call is not taken for a cancel.
    if (cancelled)
        *cancelled = false;
    exchange::DelimitedWriter out(exchange::DelimitedFormat::rawLines());
    if (!out.open(path))
        return data::Error(data::BackEndError, out.errorString());
    // Written before the plan is read, so an empty plan gives a file with the header alone.
    if (!out.writeLine(controlPlanHeader()))
        return data::Error(data::BackEndError, out.errorString());
    // The total serves only the progress call.
    const qint64 total = data::scalar(session, u"SELECT COUNT(*) FROM {QSpisak}"_s).toLongLong();
    // Left joins, so a plan row whose owner or place is not found still gets its line, with an
    // empty name or place. The order of the columns is the index used in s.value below.
    data::Statement s(session, u"SELECT q.RBR, v.IME, m.NAZIV, q.UKUPNO, q.UKLAKTACIJA FROM {QSpisak} q"
                               " LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = q.SH_VLASNIKA"
                               " LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA ORDER BY q.SH_VLASNIKA"_s);
    if (data::Result r = s.exec(); !r)
        return r;
    qint64 written = 0;
    while (s.next()) {
        const auto text = [&](int c) { return s.value(c).toString().trimmed(); };
        // Column 4 carries the control day. If it is null it reads as 0, and the twelve dates of
        // the line stay empty.
        if (!out.writeLine(controlPlanLine(s.value(0).toInt(), text(1), text(2), s.value(3).toInt(), s.value(4).toInt())))
            return data::Error(data::BackEndError, out.errorString());
        // Called after the line is written, so with three rows it gets 1, 2 and 3 of 3. A false
        // answer stops the export with that line already in the file. Without a progress function
        // the export cannot be cancelled.
        if (progress && !progress(++written, total)) {
            if (cancelled)
                *cancelled = true;
            // Leaves the loop instead of the function, so that the file is still closed properly
            // below.
            break;
        }
    }
    // next() gives false at the end of the rows and also when reading fails; only this check tells
    // a complete plan from one cut short.
    if (data::Result r = s.readResult(); !r)
        return r;
    // Closing is checked like the writes, so an error that shows only now is not reported as a
    // finished file.
    if (!out.close())
        return data::Error(data::BackEndError, out.errorString());
    return {};
}

namespace Internal {

namespace {

// Exports what the plan window left in the work table; it does not fill the plan itself. The file
// is asked for before the process starts, so a cancelled dialog writes nothing.
ui::ResponseCode exportPlan(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> path = askExportFile(call);
    if (!path)
        return ui::ResponseCode::Cancelled;
    return cattle::runFarmFileWrite(
        u"EksportPlana"_s, call.caller, [&](const cattle::FarmFileProgress &progress, bool *cancelled) {
            return writeControlPlan(*call.session, *path, progress, cancelled);
        });
}

// The plan window. Its prepare step fills the work table, and the export button reads the same
// table through the shared session.
class ControlPlanList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Q = QSpisak::F;
        d.title = u"PLAN KONTROLE MLEČNOSTI"_s;
        const auto plan = d.table<QSpisak>();
        // Owner name and place are not stored in the work table; they come from the tables joined
        // here.
        const auto [owner, place] = joinOwnerAndPlace(d, plan);
        d.order(u"&1) Sifra"_s, QSpisak::Key::po_shvlasnika);
        d.column(plan, u"Sifra"_s, Q::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(place, u"MESTO"_s, MESTA::F::NAZIV, u"@s25"_s);
        // Shown from the place itself, while the export uses the day copied into the plan row when
        // the plan was filled. A day changed in between differs between the two until the plan is
        // opened again.
        d.column(place, u"DAN KONTROLE"_s, MESTA::F::DANKONTROLE, u"@n2"_s);
        d.column(plan, u"BROJ GRLA"_s, Q::UKUPNO, u"@n5"_s);
        // Must follow the last column, since it locks only the columns already declared.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisPlanaKontrole"_s});
        // The name must be the one registerControlPlan uses, as the button finds its procedure by
        // it.
        d.action({.name = u"export"_s, .text = u"EKSPORT >>> .txt"_s, .procedure = u"EksportPlana"_s});
        d.prepare(QString(), [this] {
            data::Session &s = *session();
            // fillControlPlan inserts into the table by its run-time name, so the name has to be
            // set before it runs.
            s.setName(names::QspisakName, u"#tmp_qspisak"_s);
            // The organisation is taken from the session's current Sluzbe record, so that record
            // must be in place before this window opens.
            const int office = s.record<Sluzbe>().SH_SLUZBE;
            // The plan is filled under the waiting window; a failure is told and the list opens all the same.
            const ui::ProcessDeclaration filling{
                .procedure = u"PlanKontrole"_s, .look = ui::ProcessWindow::Look::ExecutingQuery,
                .text = u"Obrada u toku..."_s, .cancellable = false, .caption = u"PLAN KONTROLE MLEČNOSTI"_s,
                .doneText = QString(), .failedMessage = [](const data::Result &r) {
                    return u"Plan kontrole nije napravljen: grla vlasnika nisu prebrojana, pa spisak može biti prazan "
                           "ili nepotpun. Zatvorite prozor i otvorite plan ponovo; ako se greška ponovi, javite je "
                           "podršci.\n"_s
                           + QString::number(r.code()) + u"#A "_s + r.text();
                },
                .failedIcon = ui::MessageIcon::Exclamation};
            ui::runProcess(filling, [&](ui::ProcessRun &) { return fillControlPlan(s, office); }, widget());
            return true;
        }, {&QSpisak::def()});
    }
};

} // namespace

// The caller's session matters most for the export: the work table's name and rows belong to the
// session in which the list prepared them.
void registerControlPlan(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"PlanKontrole"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<ControlPlanList>});
    registry.add({u"EksportPlana"_s, K::Process, S::CallersSession, &exportPlan});
    registry.add({u"IspisPlanaKontrole"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      ui::ErrorManager::instance().throwMessage(ui::PlatformMessage::ProcedureNotDefined,
                                                                u"IspisPlanaKontrole"_s, QString(), call.caller);
                      return ui::ResponseCode::Cancelled;
                  }});
}

} // namespace Internal

} // namespace krave
