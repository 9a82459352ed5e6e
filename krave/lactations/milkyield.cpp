/*
 * Sums the closed lactations of a period per breed and regional office into a work table, shows
 * that table as a list, prints it and opens the lactations behind one of its rows.
 * pregledMlecnosti puts the working year's dates into the application's period, and the list's
 * prepare step then fills the work table from the period that stands there. The print and the
 * lactation list read the same period again and work in the session of their caller, where they
 * find the work table's name and the current row. The fill therefore has to come before either of
 * them.
 */
#include "milkyield.h"
#include "lactationprofile.h"
#include "closedlists.h"
#include "lactationprocedures_p.h"

#include "common/frame/workingyear.h"
#include "common/lactationlists/closedlactationlist.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GODOBR.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/item.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

// Both ends belong to the period, because the fill compares the closing date with >= and <=.
MilkYieldPeriod milkYieldPeriod(int workingYear)
{
    return {core::workingYearStart(workingYear), core::workingYearEnd(workingYear)};
}

// Rebuilds the work table from nothing, so a second fill in the same session replaces the figures
// and does not add to them. A step that fails ends the fill with its Result, and by then the drop
// of the old table has been tried.
data::Result fillMilkYieldReview(data::Session &s, qint32 from, qint32 to)
{
    // The name is set before the table is first touched, so that drop, open and the INSERT's
    // {GODOBR} all mean the same table.
    s.setName(names::GodobrName, QString::fromLatin1(kMilkYieldTable));
    // The drop's result is cast away: at a first fill there is nothing to drop, and that must not
    // end the fill.
    data::TableAccess &work = s.access<GODOBR>();
    (void)work.drop();
    // Opening the dropped table creates it anew. It is closed again at once, since the rows come
    // from the INSERT and not through this access.
    if (data::Result r = work.open(); !r)
        return r;
    work.close();
    // Both source tables are opened and closed without reading a row, so one that cannot be opened
    // ends the fill with its own error before the joined statement runs.
    for (data::TableAccess *t : {&s.access<ZLaktac>(), &s.access(*s.dictionary().table("MESTA"))}) {
        if (data::Result r = t->open(); !r)
            return r;
        t->close();
    }
    // Long (L) and short (K) lactations summed side by side in one grouping.
    const struct { const char *longColumn, *shortColumn, *value; } figures[] = {
        {"BZL", "KZL", "1"}, {"DL", "KDL", "z.BRDANA"}, {"ML", "KML", "z.LIT"}, {"MM", "KMM", "z.KGMM"},
        {"PROT", "KPROT", "z.KGPRO"}, {"ML305", "KML305", "z.LIT_S"}, {"MM305", "KMM305", "z.KGMM_S"},
        {"PROT305", "KPROT305", "z.KGPRO_S"}};
    // The two lists run in step: entry i of values fills entry i of columns. Whatever is added to
    // one has to be added to the other at the same place.
    QStringList columns{u"RASA"_s, u"SH_SLUZBE"_s}, values{u"z.RASA"_s, u"m.SH_SLUZBE"_s};
    for (const auto &f : figures) {
        columns << QString::fromLatin1(f.longColumn) << QString::fromLatin1(f.shortColumn);
        // A lactation of exactly 305 days is a long one. Lactations of 310, 305 and 280 days give
        // BZL 2 and KZL 1, because the value summed there is 1, and DL 615 and KDL 280. A null
        // BRDANA meets neither condition and adds 0 on both sides.
        values << u"SUM(CASE WHEN z.BRDANA >= 305 THEN %1 ELSE 0 END)"_s.arg(QString::fromLatin1(f.value))
               << u"SUM(CASE WHEN z.BRDANA < 305 THEN %1 ELSE 0 END)"_s.arg(QString::fromLatin1(f.value));
    }
    // With the remaining fields set to 0 the INSERT names every column of the table, and none is
    // left to a null.
    Internal::zeroOtherColumns(GODOBR::def(), columns, values);
    // Each selected value is a grouping column, a sum or the constant 0, as the GROUP BY requires.
    // The inner join needs one MESTA row per SH_MESTA: a place without a row drops its lactations,
    // and a place standing twice would count them twice.
    data::Statement st(s, u"INSERT INTO {GODOBR} (%1) SELECT %2 FROM {ZLaktac} z JOIN {MESTA} m "
                          "ON m.SH_MESTA = z.SH_MESTA WHERE z.DATUM >= :od AND z.DATUM <= :do "
                          "GROUP BY z.RASA, m.SH_SLUZBE"_s.arg(columns.join(u", "_s), values.join(u", "_s)));
    st.bind(u"od"_s, from);
    st.bind(u"do"_s, to);
    return st.exec();
}

namespace Internal {

namespace {

using common::lactation::ClosedLactationList;
using common::lactation::ClosedListMember;

// ---- PregledMlecnosti ----

class MilkYieldReview : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // Only describes the list; the rows come from the prepare step declared at the end.
    void declare(ui::ListDeclaration &d) override
    {
        using G = GODOBR::F;
        data::Session *s = session();
        d.title = u"PREGLED MLEČNOSTI KRAVA"_s;
        d.table<GODOBR>();
        d.order(u"&1) Rasa"_s, GODOBR::Key::po_rasi);
        d.order(u"&2) Služba"_s, GODOBR::Key::po_sluzbi);
        d.column(u"RASA"_s, G::RASA, u"@s4"_s);
        d.column(u"Sl."_s, G::SH_SLUZBE, u"@n02"_s);
        // Both blocks keep the order of headers: count, days, then milk, fat and protein of the
        // whole lactation, then the same three for 305 days. The loop picks by index alone, so i =
        // 1 gets the seven-digit picture, and i = 5 is the first to stand under STANDARDNA
        // LAKTACIJA.
        const struct { const char *group; const int fields[8]; } blocks[] = {
            {"CELA LAKTACIJA >= 305", {G::BZL, G::DL, G::ML, G::MM, G::PROT, G::ML305, G::MM305, G::PROT305}},
            {"CELA LAKTACIJA < 305", {G::KZL, G::KDL, G::KML, G::KMM, G::KPROT, G::KML305, G::KMM305, G::KPROT305}}};
        const char *headers[] = {"BZL", "DL", "ML (kg)", "MM (kg)", "MP (kg)", "ML (kg)", "MM (kg)", "MP (kg)"};
        for (const auto &b : blocks)
            for (int i = 0; i < 8; ++i)
                d.column(QString::fromLatin1(headers[i]), b.fields[i], i < 2 ? u"@n_7"_s : u"@n9."_s).group =
                    i < 5 ? QString::fromLatin1(b.group) : u"STANDARDNA LAKTACIJA"_s;
        // The rows are made by the fill and lost at the next one, so no column may be edited.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.queryButton.clear();
        // The print may be started on an empty list, and the list is not read again after it
        // because printing changes no row.
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisMlecnosti"_s, .needsRows = false,
                  .inMenu = false, .rereadAfter = false});
        // The procedure takes breed and office from the session's GODOBR record, so it needs the
        // current row.
        d.action({.name = u"lactations"_s, .text = u"&VIDI LAKTACIJE"_s, .procedure = u"LaktacijeUzPregledMlecnosti"_s,
                  .withCurrentRow = true});
        // The period is read when this step runs and not when the list is declared, so dates
        // changed after the proposal count. The inner function holds p by reference, so fillReview
        // has to finish the fill before it returns.
        d.prepare(u"OdrediPeriod"_s, [this, s] {
            const ui::Period p = ui::AppState::instance().period();
            fillReview(u"PregledMlecnosti"_s, window(), [&] { return fillMilkYieldReview(*s, p.from, p.to); },
                       [](const data::Result &r) { return r.text(); });
            return true;   // a failed fill opens the window with an empty list
        }, {&GODOBR::def()});
    }
};

ui::ResponseCode pregledMlecnosti(const ui::ProcedureCall &call)
{
    // The working year's period is proposed; the dialog may change it. The
    // review is named by that year: without one it does not open.
    const std::optional<int> year = common::workingYear(call.caller);
    if (!year)
        return ui::ResponseCode::Cancelled;
    ui::AppState &state = ui::AppState::instance();
    const MilkYieldPeriod proposed = milkYieldPeriod(*year);
    // Starts from the stored period and replaces the two dates only, since its breed and regional
    // office are used by the second tab of the lactation list.
    ui::Period p = state.period();
    p.from = proposed.from;
    p.to = proposed.to;
    state.setPeriod(p);
    return ui::ListWindow::run<MilkYieldReview>(call);
}

// ---- IspisMlecnosti ----

std::unique_ptr<report::ViewReport> milkYieldPrint(data::Session &s)
{
    using namespace report;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    ReportDefinition def(u"IspisMlecnosti"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(8, 8, 8, 8);
    Band &header = def.addBand(Band::pageHeader(40));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s60"_s).bold());
    header.add(Item::text(0, 5, u"Organizacija:"_s));
    header.add(Item::field(20, 5, u"ADRESA"_s, u"@s50"_s));
    header.add(Item::field(150, 0, u"SLU:NAZIV1"_s, u"@s30"_s));
    header.add(Item::field(150, 5, u"SLU:MESTO"_s, u"@s20"_s));
    header.add(Item::field(0, 10, u"MESTO"_s, u"@s50"_s));
    // The title's words and values each at its column, or a space past the
    // piece before it where the bold type face prints that one wider; a value
    // is measured by the widest text it prints.
    double titleEnd = 0;
    // titleEnd carries over from call to call, so the pieces have to be added from left to right.
    // A piece meant for 58 moves to 61 if the one before it ends there, and stays at 58 if that
    // one ends at 55. The item is made bold first, because its width is measured in its own font.
    const auto title = [&](Item item, const QString &widest = QString()) {
        item.bold();
        item.rect.moveLeft(std::max(item.rect.x(), titleEnd));
        // A field carries only its name here, so without the sample GODINA would be measured as
        // that word and not as four digits.
        const QString shown = widest.isEmpty() ? item.textOrField : widest;
        titleEnd = item.rect.x() + textWidthMm(shown.trimmed() + u' ', item.font_);
        header.add(item);
    };
    title(Item::text(10, 18, u"PREGLED MLEČNOSTI KRAVA U "_s));
    title(Item::field(58, 18, u"GODINA"_s, u"@s4"_s), u"0000"_s);
    title(Item::text(68, 18, u"GODINI U KONTROLISANIM ZAPATIMA U PERIODU OD"_s));
    title(Item::field(150, 18, u"ODDATUMA"_s, u"@d5"_s), u"00/00/00"_s);
    title(Item::text(166, 18, u"DO"_s));
    title(Item::field(173, 18, u"DODATUMA"_s, u"@d5"_s), u"00/00/00"_s);
    header.add(Item::text(0, 30, u"RASA"_s));
    header.add(Item::text(40, 30, u"BZL"_s));
    header.add(Item::text(56, 30, u"DL"_s));
    header.add(Item::text(90, 25, u"CELA LAKTACIJA"_s));
    header.add(Item::text(180, 25, u"STANDARDNA LAKTACIJA"_s));
    const double xs[] = {40, 56, 74, 100, 126, 152, 178, 204, 230};
    // The six headings run twice through milk, fat and protein: i = 4 gives MM (kg) at xs[6] + 6 =
    // 184.
    for (int i = 0; i < 6; ++i)
        header.add(Item::text(xs[i + 2] + 6, 30, QStringList{u"ML (kg)"_s, u"MM (kg)"_s, u"MP (kg)"_s}[i % 3]));
    header.add(Item::line(0, 38, 281, 38, 0.1));

    // Four lines per row: longer, shorter, all and the averages.
    Band &detail = def.addBand(Band::detail(22));
    const char *captions[] = {"DUŽA od 305", "KRAĆA od 305", "UKUPNO", "PROSEK"};
    // Prefix and name together make the value's name, such as U_ML305. The onRecord handler below
    // sets these same names, so change both places together.
    const char *prefixes[] = {"L_", "K_", "U_", "P_"};
    const char *names[] = {"BZL", "DL", "ML", "MM", "PROT", "ML305", "MM305", "PROT305"};
    for (int line = 0; line < 4; ++line) {
        const double y = 5.0 * line;
        detail.add(Item::text(0, y, QString::fromUtf8(captions[line])));
        detail.add(Item::field(26, y, u"GOD:RASA"_s, u"@s4"_s));
        // The averages start at DL, because the count divided by itself would print 1 in each row.
        for (int i = line == 3 ? 1 : 0; i < 8; ++i)
            detail.add(Item::field(xs[i] - (i < 2 ? 4 : 0), y,
                                   QString::fromLatin1(prefixes[line]) + QString::fromLatin1(names[i]),
                                   i < 2 ? u"@n_7"_s : u"@n9."_s)
                           .width(i < 2 ? 14 : 24)
                           .align(Align::Right));
    }
    detail.add(Item::line(0, 21, 281, 21, 0.1));
    Band &footer = def.addBand(Band::pageFooter(8));
    footer.add(Item::text(0, 2, u"Strana"_s));
    footer.add(Item::pageNumber(12, 2));

    auto print = std::make_unique<ViewReport>(s, GODOBR::def(), def);
    // The outer join keeps a row whose office is not in Sluzbe. An inner join would drop it from
    // the print while the list still shows it.
    print->view().join(Sluzbe::def(), data::View::Join::LeftOuter, {{GODOBR::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    print->view().orderByKey(GODOBR::Key::po_sluzbi);
    // Year and dates come from the application's state and not from the work table, so they
    // describe the figures as long as that state is the one the fill used.
    print->setStartValues({{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"ADRESA"_s, state.setting(u"Adresa"_s).trimmed()},
                           {u"MESTO"_s, state.setting(u"Mesto"_s).trimmed()},
                           {u"GODINA"_s, common::heldWorkingYearText()}, {u"ODDATUMA"_s, period.from},
                           {u"DODATUMA"_s, period.to}});
    print->onRecord([](ReportEngine &e, const Row &row) {
        const char *longs[] = {"BZL", "DL", "ML", "MM", "PROT", "ML305", "MM305", "PROT305"};
        const char *shorts[] = {"KZL", "KDL", "KML", "KMM", "KPROT", "KML305", "KMM305", "KPROT305"};
        // Long and short lactations together are the divisor of all the averages.
        const qint64 count = row.value(u"GOD:BZL"_s).toLongLong() + row.value(u"GOD:KZL"_s).toLongLong();
        for (int i = 0; i < 8; ++i) {
            const QString name = QString::fromLatin1(longs[i]);
            const qint64 l = row.value(u"GOD:"_s + name).toLongLong();
            const qint64 k = row.value(u"GOD:"_s + QString::fromLatin1(shorts[i])).toLongLong();
            e.setValue(u"L_"_s + name, l);
            e.setValue(u"K_"_s + name, k);
            e.setValue(u"U_"_s + name, l + k);
            // Milk of 12000 long and 5000 short over 3 lactations gives U_ML 17000 and P_ML 5667,
            // rounded to a whole number. A count of 0, which a group without any BRDANA would
            // have, gives 0 instead of a division by zero.
            e.setValue(u"P_"_s + name, count > 0 ? qRound64(double(l + k) / double(count)) : 0);
        }
    });
    return print;
}

ui::ResponseCode ispisMlecnosti(const ui::ProcedureCall &call)
{
    auto print = milkYieldPrint(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// ---- LaktacijeUzPregledMlecnosti ----

ui::ResponseCode laktacijeUzPregled(const ui::ProcedureCall &call)
{
    ClosedListMember member;
    // The places of these two entries are the tab numbers the filter tests, 0 for ID and 1 for the
    // closing date. Swapping them would swap the breed and office each tab selects by.
    member.orders = {{u"&1) ID"_s, "Po_IDG", "IDG"}, {u"&2) Datum zaključenja"_s, "Po_Datumu", "DATUM"}};
    // The first tab: the review row's office and the lactation's breed; the
    // second: the period dialog's office and the animal's present breed.
    member.filter = u"(ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma AND "
                    "((tab = 0 AND SLU:SH_SLUZBE = godsluzba AND ZLA:RASA = godrasa) OR "
                    "(tab = 1 AND SLU:SH_SLUZBE = Sh_Sluzbe AND GRL:RASA = rasa)))"_s;
    member.form = u"UpdateZavrsene"_s;
    member.viewShown = false;   // the form is for Insert, Change and Delete
    member.count = true;
    data::Session *s = call.session.get();
    return ClosedLactationList::run(call, closedListProfile(), member, [s](ClosedLactationList &w, ui::ListDeclaration &d) {
        // Taken once and captured by value, so a later change of the period does not shift the
        // open list.
        const ui::Period p = ui::AppState::instance().period();
        d.value(u"oddatuma"_s, [p] { return p.from; });
        d.value(u"dodatuma"_s, [p] { return p.to; });
        d.value(u"rasa"_s, [p] { return p.breed.trimmed(); });
        d.value(u"Sh_Sluzbe"_s, [p] { return p.regionalOffice.trimmed().toInt(); });
        // A copy, so the filter keeps this row's breed and office even if the session's GODOBR
        // record moves on while the list is open.
        const GODOBR row = s->record<GODOBR>();
        d.value(u"godrasa"_s, [row] { return row.RASA.trimmed(); });
        d.value(u"godsluzba"_s, [row] { return int(row.SH_SLUZBE); });
        // Unlike the values above, this one is asked of the window at each evaluation, because the
        // user can change tabs. Until the inner list exists it answers 0, the first tab.
        d.value(u"tab"_s, [&w] { return w.list() ? w.list()->order() : 0; });
        d.action({.name = u"milk"_s, .text = u"PROIZVODNJA MLEKA"_s, .procedure = u"LaktacijaZak"_s,
                  .withCurrentRow = true});
        d.action({.name = u"calvings"_s, .text = u"TELENJA"_s, .procedure = u"Telenja"_s, .withCurrentRow = true});
    });
}

} // namespace

// Runs fill behind a process window that cannot be cancelled, with failure turning a failed Result
// into the message. Nothing is returned, so a caller that must know the outcome has to note it
// inside its own fill.
void fillReview(const QString &procedure, QWidget *window, const std::function<data::Result()> &fill,
                const std::function<QString(const data::Result &)> &failure)
{
    const ui::ProcessDeclaration filling{.procedure = procedure, .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .text = u"Obrada u toku..."_s, .cancellable = false, .doneText = QString(),
                                         .failedMessage = failure, .failedIcon = ui::MessageIcon::Information};
    ui::runProcess(filling, [&](ui::ProcessRun &) { return fill(); }, window);
}

// Appends each field that columns does not name yet, with 0 as its value, so the lists stay
// equally long. For fields A, B and C, columns {B} becomes {B, A, C}. The comparison is
// case-sensitive: a name spelt otherwise than in the table's definition would be added a second
// time.
void zeroOtherColumns(const data::TableDef &table, QStringList &columns, QStringList &values)
{
    for (int i = 0; i < table.fieldCount; ++i) {
        const QString name = QString::fromLatin1(table.fields[i].name);
        if (!columns.contains(name)) {
            columns << name;
            values << u"0"_s;
        }
    }
}

// The list's actions start the print and the lactation list by these names, so a name changed here
// has to be changed there too.
void registerMilkYield(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"PregledMlecnosti"_s, K::ListWindow, S::OwnSession, &pregledMlecnosti});
    registry.add({u"IspisMlecnosti"_s, K::Report, S::CallersSession, &ispisMlecnosti});
    registry.add({u"LaktacijeUzPregledMlecnosti"_s, K::ListWindow, S::CallersSession, &laktacijeUzPregled});
}

} // namespace Internal

// Gives code outside Internal the same print. It does not fill the work table, so the session has
// to hold a filled one.
std::unique_ptr<report::ViewReport> milkYieldReviewPrint(data::Session &session)
{
    return Internal::milkYieldPrint(session);
}

} // namespace krave
