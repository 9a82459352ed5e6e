/*
 * Builds the printed lists of closed lactations (those of a regional office, of one owner, of all
 * owners) and the review of one animal, and sends a copy of an office list's rows to the central
 * table. The handlers at the end ask their questions first, then call a builder, then pass the
 * print to the report runner. The builders read period, breed and office from the application
 * state at that moment, so a period dialog has to be answered before they are called. Sending
 * happens inside the print run: a hook receives the printed rows, stores their keys in a temporary
 * table and joins the central copy to it.
 */
#include "closedprints.h"
#include "lactationprofile.h"
#include "closedlists.h"
#include "lactationprocedures_p.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/perioddialogs.h"
#include "families/cattle/ereports/herdreports.h"
#include "krave/youngstock/kraveyoungstockprints.h"
#include "krave_dict/tables/EIZL_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAKLAK.h"
#include "krave_dict/tables/ZLaktac.h"
#include "krave_dict/dictionary.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/reportengine.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

using cattle::lactation::ClosedLactationPrint;
using cattle::lactation::ClosedPrintOptions;
using cattle::lactation::ClosedPrintValues;
using cattle::lactation::PrintOwner;
using cattle::lactation::PrintSummary;

namespace {

// The values every list prints: the organisation, the period and breed the dialogs keep.
ClosedPrintValues printValues(data::Session &s)
{
    ui::AppState &state = ui::AppState::instance();
    // A copy of the period is taken, so the print keeps the dates and breed it was built with even
    // if a dialog changes them later.
    const ui::Period p = state.period();
    ClosedPrintValues v;
    v.firm = state.setting(u"NAZIVFIRME"_s).trimmed();
    v.address = state.setting(u"Adresa"_s).trimmed();
    v.place = state.setting(u"Mesto"_s).trimmed();
    v.from = p.from;
    v.to = p.to;
    v.breed = p.breed.trimmed();
    // A report date of 0 counts as not set and today is printed instead.
    v.reportDate = p.reportDate ? p.reportDate : state.today();
    v.lastNumber = common::lastSerialNumber();
    v.staff = state.setting(u"Kadar2"_s).trimmed();
    // The office is looked up by number; a blank or non-numeric code becomes 0 through toInt and
    // is searched as office 0.
    data::Statement st(s, u"SELECT NAZIV1, OLICE FROM {Sluzbe} WHERE SH_SLUZBE = :s"_s);
    st.bind(u"s"_s, p.regionalOffice.trimmed().toInt());
    // The order of the conditions matters: the table is opened before the statement runs. If one
    // step fails or no office has the number, both office texts stay empty and the list is still
    // printed.
    if (s.access(*s.dictionary().table("Sluzbe")).open() && st.exec() && st.next()) {
        v.officeName = st.value(0).toString().trimmed();
        v.officeManager = st.value(1).toString().trimmed();
    }
    return v;
}

// The names here are the ones the filter texts of the prints use, so a name changed in one place
// must change in the other. With breed "HF" and the joining setting on, rasa is "HF" and rasa1 is
// "RHF"; otherwise both hold the same trimmed breed, and a test on either of them adds nothing.
QList<std::pair<QString, QVariant>> periodFilterValues()
{
    const ui::Period p = ui::AppState::instance().period();
    return {{u"oddatuma"_s, p.from}, {u"dodatuma"_s, p.to}, {u"rasa"_s, p.breed.trimmed()},
            {u"rasa1"_s, joinedBreed(p.breed)}, {u"Sh_Sluzbe"_s, p.regionalOffice.trimmed().toInt()}};
}

using common::ereports::CentralColumn;

// A column filled from an SQL expression over the aliases of the source in copyReport (z, k, g,
// mj, v, m, l); renaming an alias there breaks these expressions.
CentralColumn src(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::Source, QString::fromLatin1(expression)};
}
// Like src, but for a day kept as a number that the central table takes as a date.
CentralColumn day(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::DayAsDate, QString::fromLatin1(expression)};
}
// A column whose value comes from the send itself, such as the code, the organisation or the
// period, so its expression stays empty.
CentralColumn of(const char *column, CentralColumn::Kind kind)
{
    return {QString::fromLatin1(column), kind, QString()};
}

// The central copy's rows: the lactations named in the key table, with the
// cow, its dam as printed, the present owner, his place and its office.
common::ereports::CentralReport copyReport()
{
    // The inner join to ZAKLAK limits the copy to the listed pairs of animal and lactation number,
    // so that table has to be filled before this source is queried. The other joins are left
    // joins: a lactation whose animal, dam, owner, place or office is not found is still sent,
    // with those columns null.
    common::ereports::CentralReport r;
    r.table = &EIZL_KOD::def();
    r.source = u"{ZLaktac} z JOIN {ZAKLAK} k ON k.IDG = z.IDG AND k.RBR = z.RBR LEFT JOIN {GRLA} g ON g.IDG = z.IDG "
               "LEFT JOIN {Majke} mj ON mj.IDG = g.IDM LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
               "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA LEFT JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE"_s;
    r.sourceTables = {u"ZLaktac"_s, u"GRLA"_s, u"VLASNICI"_s, u"MESTA"_s, u"Sluzbe"_s};
    // Two owners can meet in one row: SH_VLASNIKA and SH_MESTA are those recorded with the
    // lactation, while VLASNIK, IDVLASNIKA and MESTO follow the animal's present owner. The
    // closing day goes out twice, as the stored number in DATUM_VINTREL and as a date in DATUM.
    // IDM is the identifier of the dam's own row when the animal names a dam, and IDM2 when IDM is
    // null or blank; a named dam without a row gives null.
    r.columns = {of("NAZIVOOO", CentralColumn::OrganisationName), src("IDROO", "l.MATBROJ"),
                 src("SH_VLASNIKA", "z.SH_VLASNIKA"), src("SH_MESTA", "z.SH_MESTA"), src("IDG", "z.IDG"),
                 src("TETOVIR_GR", "z.TETOVIR_GR"), src("RASA", "z.RASA"), src("BIK_OS", "z.BIK_OS"),
                 day("DATUM_O", "z.DATUM_O"), src("GOD_O", "z.GOD_O"), src("MES_O", "z.MES_O"),
                 day("DATUM_T", "z.DATUM_T"), src("GOD_T", "z.GOD_T"), src("MES_T", "z.MES_T"), src("RBR", "z.RBR"),
                 day("DATUM_L", "z.DATUM_L"), src("BRDANA", "z.BRDANA"), src("LIT", "z.LIT"), src("MM", "z.MM"),
                 src("KGMM", "z.KGMM"), src("PRO_PROC", "z.PRO_PROC"), src("KGPRO", "z.KGPRO"),
                 src("DATUM_VINTREL", "z.DATUM"), day("DATUM", "z.DATUM"), src("TRAJANJE", "z.TRAJANJE"),
                 src("LIT_S", "z.LIT_S"), src("MM_S", "z.MM_S"), src("KGMM_S", "z.KGMM_S"),
                 src("PRO_PROC_S", "z.PRO_PROC_S"), src("KGPRO_S", "z.KGPRO_S"), src("POL", "z.POL"),
                 src("TTT", "z.TTT"), src("ID_TELETA", "z.ID_TELETA"), src("TBRT", "z.TBRT"),
                 src("GODREG", "z.GODREG"), src("REGBR", "z.REGBR"), src("BREMENITOST", "z.BREMENITOST"),
                 src("TEL_LAK", "z.TEL_LAK"), day("DATUM_KLJUC", "z.DATUM_KLJUC"), day("DATUM_R", "g.DATUM"),
                 src("IDM", "CASE WHEN LTRIM(RTRIM(COALESCE(g.IDM, ''))) <> '' THEN mj.IDG ELSE g.IDM2 END"),
                 src("OTAC", "g.OTAC"), src("IME_GRLA", "g.IME_GRLA"), src("VLASNIK", "v.IME"),
                 src("MESTO", "m.NAZIV"), of("DATUMSLANJA", CentralColumn::Today),
                 of("IDOOO", CentralColumn::OrganisationId), src("IDVLASNIKA", "v.BPG"),
                 of("ODDATUMA", CentralColumn::From), of("DODATUMA", CentralColumn::To),
                 of("KOD_OZNAKA", CentralColumn::Code)};
    return r;
}

} // namespace

// Returns the code under which the rows were sent, or "." when the copy was not sent. The caller
// gets no reason for a failure, only the dot. The session's name for ZAKLAK stays pointed at the
// temporary table afterwards.
QString sendLactationCopy(data::Session &s, const QList<report::Row> &rows, qint32 from, qint32 to,
                          const QDateTime &now, const common::ereports::StepHook &hook)
{
    // The printed rows' keys, in a table of the connection the send joins.
    s.setName(names::ZaklakName, u"#tmp_eizl_kod"_s);
    // The table is opened only after setName, so that this access and the {ZAKLAK} of the
    // statements below mean the temporary table and not the ordinary one.
    data::TableAccess &keys = s.access<ZAKLAK>();
    if (!keys.open())
        return u"."_s;
    // The access is closed before plain statements work on the table. The delete clears keys left
    // by an earlier print on the same connection, which would otherwise be joined into this copy.
    keys.close();
    (void)data::Statement(s, u"DELETE FROM {ZAKLAK}"_s).exec();
    // One key row per printed row. The identifier is trimmed, and the join in copyReport matches
    // on IDG and RBR alone. The first insert that fails ends the whole send, so a partly filled
    // key table is not sent.
    for (const report::Row &row : rows) {
        data::Statement st(s, u"INSERT INTO {ZAKLAK} (IDG, RBR, RECNO) VALUES (:i, :n, :k)"_s);
        st.bind(u"i"_s, row.value(u"ZLA:IDG"_s).toString().trimmed());
        st.bind(u"n"_s, row.value(u"ZLA:RBR"_s).toInt());
        st.bind(u"k"_s, row.value(u"ZLA:RBR"_s).toString());
        if (!st.exec())
            return u"."_s;
    }
    ui::AppState &state = ui::AppState::instance();
    const common::ereports::Organisation organisation{state.setting(u"NAZIVFIRME"_s),
                                                      state.setting(u"MaticniBrojOOO"_s).trimmed()};
    const common::ereports::Period period{0, from, to};
    const common::ereports::SendTexts texts;
    const common::ereports::CentralReport report = copyReport();
    // The code names the second of the send; a second the organisation used already gives the next.
    QDateTime at = now;
    // At 10:15:59 the code ends in 101559; if it is taken, the next try ends in 101600, with the
    // date part following past midnight. The loop makes at most 600 tries, which reaches just
    // under ten minutes ahead. The time in a code can therefore lie later than the real time of
    // sending.
    for (int attempt = 0; attempt < 600; ++attempt, at = at.addSecs(1)) {
        const QString code = at.toString(u"yyyy-MM-dd-HHmmss"_s);
        // The same texts object goes into the send and into the comparison below, because a taken
        // code is recognised only by its message. With different texts the first taken code would
        // end the loop.
        const common::ereports::SendOutcome out =
            common::ereports::sendMarked(s, report, organisation, period, code, {}, hook, texts);
        if (out.sent)
            return code;
        // Only a taken code is worth another try; another refusal would meet the next code just as
        // well, so it ends the loop and gives the dot.
        if (out.message != texts.codeTaken.arg(code))
            break;
    }
    return u"."_s;
}

// One builder for two prints of the same rows: withCode adds the report title, logo, office
// heading and the place for the send code, and picks the procedure name. Owner, summary and herd
// book parts are the same in both.
std::unique_ptr<ClosedLactationPrint> officeLactationList(data::Session &s, bool withCode)
{
    const ClosedPrintOptions o{.name = withCode ? u"IspisZavrsenihL1"_s : u"IspisLaktacijaVlasnika"_s,
                               .title = withCode ? u"ZLaktac Report"_s : QString(),
                               .owner = PrintOwner::Present, .perOwner = false, .summary = PrintSummary::Staff,
                               .logo = withCode, .herdBookParts = true, .sendCode = withCode,
                               .officeHeading = withCode};
    auto print = std::make_unique<ClosedLactationPrint>(s, o, printValues(s), closedListProfile());
    print->view().orderByKey(ZLaktac::Key::Po_Datumu);
    // Both closing dates are included in the range. The breed test takes rasa or rasa1, so a
    // joined "HF" prints HF and RHF animals together, whichever tab the calling list shows. The
    // breed is the animal's own (GRL), not the one recorded with the lactation.
    print->setFilter(u"ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma AND SLU:SH_SLUZBE = Sh_Sluzbe AND "
                     "(rasa = GRL:RASA OR rasa1 = GRL:RASA)"_s,
                     periodFilterValues());
    return print;
}

QStringList lactationListOrders()
{
    // These texts are both the choices shown and the keys ownerLactationList compares after
    // turning them to upper case: "PO KG mleka" is matched as "PO KG MLEKA". A text changed only
    // here would fall through to the order by date without any message.
    return {u"PO DATUMU"_s, u"PO IDu"_s, u"PO KG mleka"_s, u"PO KG mm"_s, u"PO KG proteina"_s};
}

// A blank owner code selects the print of all owners, grouped per owner; a code selects the print
// of that owner alone. The order is matched without regard to case or outer spaces.
std::unique_ptr<ClosedLactationPrint> ownerLactationList(data::Session &s, const QString &owner, const QString &order)
{
    const bool one = !owner.trimmed().isEmpty();
    const ClosedPrintOptions o{.name = one ? u"LaktacijeZaVlasnika"_s : u"IspisLaktacijePoV"_s,
                               .owner = one ? PrintOwner::Recorded : PrintOwner::Present, .perOwner = !one};
    auto print = std::make_unique<ClosedLactationPrint>(s, o, printValues(s), closedListProfile());
    QList<std::pair<QString, QVariant>> values = periodFilterValues();
    // The owner's value is handed over in both cases, though only the one-owner filter names it.
    values.append({u"vlasnik"_s, owner.trimmed()});
    // A row is kept only when the owner code recorded with the lactation equals that of the owner
    // row joined to it. Only rasa is tested, so "HF" does not bring in RHF animals here, unlike in
    // the office list.
    print->setFilter(u"ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma AND ZLA:SH_VLASNIKA = VLA:SH_VLASNIKA AND "
                     "rasa = GRL:RASA"_s + (one ? u" AND ZLA:SH_VLASNIKA = vlasnik"_s : QString()),
                     values);
    using F = ZLaktac::F;
    using O = data::View::OrderColumn;
    const QString chosen = order.trimmed().toUpper();
    QList<O> columns;
    // In the print of all owners the name comes first, which keeps an owner's rows together for
    // the grouping; the chosen order then applies within the owner.
    if (!one)
        columns.append({print->ownerTable(), VLASNICI::F::IME, false});
    // The animal's identifier settles ties, so equal dates or yields come out in a steady order;
    // in the order by identifier the closing date does this instead. The kilogram orders use the
    // 305-day figures (LIT_S, KGMM_S, KGPRO_S), not those of the whole lactation.
    const O id{0, F::IDG, false};
    if (chosen == "PO IDU"_L1)
        columns << id << O{0, F::DATUM, false};
    else if (chosen == "PO KG MLEKA"_L1)
        columns << O{0, F::LIT_S, true} << id;
    else if (chosen == "PO KG MM"_L1)
        columns << O{0, F::KGMM_S, true} << id;
    else if (chosen == "PO KG PROTEINA"_L1)
        columns << O{0, F::KGPRO_S, true} << id;
    else
        columns << O{0, F::DATUM, false} << id;
    // The columns are applied after the owner's name and the chosen order are both in the list,
    // since their sequence is the sorting priority.
    print->view().orderBy(columns);
    return print;
}

// Lays out and fills the review of one animal's lactations. The layout reads two kinds of names:
// fields of the view (ZLA, GRL, VLA) and values that setStartValues below supplies and the record
// hook updates. A new field of the second kind needs its start value there.
std::unique_ptr<report::ViewReport> instituteLactationReview(data::Session &s, const QString &animal,
                                                             const QStringList &letterhead)
{
    using namespace report;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    ReportDefinition def(u"IspisLaktInsGrlo"_s);
    def.title = u"ZLaktac Report"_s;
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &header = def.addBand(Band::pageHeader(52));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s60"_s).bold());
    header.add(Item::field(0, 5, u"ADRESA"_s, u"@s60"_s));
    header.add(Item::field(0, 10, u"MESTO"_s, u"@s60"_s));
    // The lines step down by 5 from the top: 0, 5, 10, 15. A fifth would stand at 20, almost on
    // the row of the date and page number at 21.
    for (int i = 0; i < letterhead.size(); ++i)
        header.add(Item::text(190, 5.0 * i, letterhead[i].trimmed()));
    header.add(Item::text(110, 14, u"P R E G L E D"_s).points(12).bold());
    // One line, so that its words and dates keep their spaces whatever the font's widths.
    header.add(Item::computed(80, 21, [](const ValueScope &v) {
        const core::Picture &day = core::Picture::cached(u"@d6."_s);
        return QVariant(u"završenih laktacija u vremenu od "_s + day.format(v.value(u"ODDATUMA"_s)) + u" do "_s
                        + day.format(v.value(u"DODATUMA"_s)) + u" (proizvodnja mleka)"_s);
    }));
    header.add(Item::text(230, 21, u"Datum:"_s));
    header.add(Item::field(242, 21, u"DANAS"_s, u"@d6."_s));
    header.add(Item::text(265, 21, u"Strana"_s));
    header.add(Item::pageNumber(277, 21));
    // Each x repeats that of the detail column below it, so a column has to be moved in both
    // places. The titles at 172 and 206 each span three figures. "Napomena" and "Veza" have no
    // detail field and stay blank.
    const struct { double x; const char *lines; } titles[] = {
        {0, "Redni\nbroj"}, {10, "P l o d k i nj a\nI M E"}, {50, "datum\nrođenja"}, {66, "otac"},
        {84, "osemenjena"}, {100, "oteljena"}, {116, "Laktacija\npo redu"}, {128, "od datuma"}, {144, "do datuma"},
        {160, "trajala\ndana"}, {172, "Proizvedeno mleka\nukupno   mm %   mm kg"},
        {206, "za 305 dana\nukupno   mm %   mm kg"}, {240, "Vlasnik"}, {262, "Napomena"}, {278, "Veza"}};
    for (const auto &t : titles) {
        const QStringList lines = QString::fromUtf8(t.lines).split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            header.add(Item::text(t.x, 30 + 5.0 * i, lines[i]).points(7));
    }
    header.add(Item::line(0, 50, 285, 50, 0.1));

    Band &detail = def.addBand(Band::detail(9));
    // Figures are right-aligned within a given width so that their digits line up. The widths
    // leave a gap before the next column: the one at 172 is 12 wide and ends at 184, before the
    // next at 185.
    auto num = [](double x, double y, const char *field, const char *picture, double w) {
        return Item::field(x, y, QString::fromLatin1(field), QString::fromLatin1(picture)).width(w).align(Align::Right);
    };
    // The row's number is the running count that the record hook below keeps, not a stored field.
    detail.add(num(0, 0, "JEDINICA", "@n5", 8));
    detail.add(Item::field(10, 0, u"ZLA:IDG"_s, u"@s14"_s));
    detail.add(Item::field(10, 4, u"GRL:IME_GRLA"_s, u"@s20"_s));
    detail.add(Item::field(50, 0, u"GRL:DATUM"_s, u"@d6.b"_s));
    detail.add(Item::field(66, 0, u"GRL:OTAC"_s, u"@s16"_s));
    detail.add(Item::field(84, 0, u"ZLA:DATUM_O"_s, u"@d5b"_s));
    detail.add(Item::field(100, 0, u"ZLA:DATUM_T"_s, u"@d5b"_s));
    detail.add(num(116, 0, "ZLA:RBR", "@n2", 8));
    detail.add(Item::field(128, 0, u"ZLA:DATUM_L"_s, u"@d5b"_s));
    detail.add(Item::field(144, 0, u"ZLA:DATUM"_s, u"@d5b"_s));
    detail.add(num(160, 0, "ZLA:BRDANA", "@n4", 10));
    detail.add(num(172, 0, "ZLA:LIT", "@n7.", 12));
    detail.add(num(185, 0, "ZLA:MM", "@n5`2", 8));
    detail.add(num(194, 0, "ZLA:KGMM", "@n5.", 9));
    detail.add(num(206, 0, "ZLA:LIT_S", "@n7.", 12));
    detail.add(num(219, 0, "ZLA:MM_S", "@n5`2", 8));
    detail.add(num(228, 0, "ZLA:KGMM_S", "@n5.", 9));
    detail.add(Item::field(240, 0, u"VLA:IME"_s, u"@s20"_s));
    detail.add(Item::line(0, 8.5, 285, 8.5, 0.1));

    Band &footer = def.addBand(Band::reportFooter(60));
    // The totals repeat the x and width of the detail columns they belong to. Sums have a wider
    // picture than the rows: 6000 and 8000 litres give 14000 in the first line and 7000 in the
    // average line. Days are only averaged, and the percentages get neither figure.
    footer.add(Item::text(0, 2, u"ukupno"_s));
    footer.add(Item::total(172, 2, TotalKind::Sum, u"ZLA:LIT"_s, u"@n9."_s).width(12).align(Align::Right));
    footer.add(Item::total(194, 2, TotalKind::Sum, u"ZLA:KGMM"_s, u"@n7."_s).width(9).align(Align::Right));
    footer.add(Item::total(206, 2, TotalKind::Sum, u"ZLA:LIT_S"_s, u"@n9."_s).width(12).align(Align::Right));
    footer.add(Item::total(228, 2, TotalKind::Sum, u"ZLA:KGMM_S"_s, u"@n7."_s).width(9).align(Align::Right));
    footer.add(Item::text(0, 7, u"prosečno"_s));
    footer.add(Item::total(160, 7, TotalKind::Average, u"ZLA:BRDANA"_s, u"@n4"_s).width(10).align(Align::Right));
    footer.add(Item::total(172, 7, TotalKind::Average, u"ZLA:LIT"_s, u"@n7."_s).width(12).align(Align::Right));
    footer.add(Item::total(194, 7, TotalKind::Average, u"ZLA:KGMM"_s, u"@n5."_s).width(9).align(Align::Right));
    footer.add(Item::total(206, 7, TotalKind::Average, u"ZLA:LIT_S"_s, u"@n7."_s).width(12).align(Align::Right));
    footer.add(Item::total(228, 7, TotalKind::Average, u"ZLA:KGMM_S"_s, u"@n5."_s).width(9).align(Align::Right));
    footer.add(Item::text(0, 14, u"Klasa"_s).bold());
    // Each entry names the counter printed under its title. The last one, "ukupno", prints the row
    // count JEDINICA and is not added up from the class counters.
    const struct { double x; const char *title; const char *field; } classes[] = {
        {20, "Super\nelita", "UK_SE"}, {36, "Elita", "UK_E"}, {50, "I", "UK_I"}, {62, "II", "UK_II"},
        {74, "III", "UK_III"}, {86, "bez", "UK_BK"}, {98, "ukupno", "JEDINICA"}};
    for (const auto &c : classes) {
        const QStringList lines = QString::fromUtf8(c.title).split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            footer.add(Item::text(c.x, 14 + 4.0 * i, lines[i]).points(7));
        footer.add(num(c.x, 23, c.field, "@n5", 10));
    }
    footer.add(Item::text(120, 14, u"Komada"_s));
    footer.add(num(134, 14, "JEDINICA", "@n5", 10));
    footer.add(Item::text(146, 14, u"krava"_s));
    footer.add(Item::text(120, 20, u"Rasa:"_s));
    footer.add(Item::field(134, 20, u"IZABRANARASA"_s, u"@s10"_s));
    footer.add(Item::text(0, 32, u"Kontrolu proizv. mleka i mast."_s));
    footer.add(Item::text(0, 36, u"izvršili:"_s));
    footer.add(Item::text(0, 50, u"(čitko napisana imena i prezimena)"_s).points(7));
    footer.add(Item::text(100, 32, u"Ovaj pregled sačinio pod"_s));
    footer.add(Item::text(100, 36, u"odgovornošću, prima evidenciji kontrole:"_s));
    footer.add(Item::text(100, 50, u"(čitak potpis)"_s).points(7));
    footer.add(Item::text(200, 32, u"Overava"_s));
    footer.add(Item::text(200, 40, u"M. P."_s));
    footer.add(Item::text(220, 50, u"(potpis odgovornog lica)"_s).points(7));

    auto print = std::make_unique<ViewReport>(s, ZLaktac::def(), def);
    using J = data::View::Join;
    // The join's index is kept because the owner is joined through the animal: the name printed is
    // that of the animal's present owner, not of the owner recorded with the lactation. Left outer
    // joins keep a lactation in the review when its animal or owner is not found.
    const int cow = print->view().join(GRLA::def(), J::LeftOuter, {{ZLaktac::F::IDG, GRLA::F::IDG}});
    print->view().join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}}, cow);
    print->view().orderByKey(ZLaktac::Key::Po_IDG);
    // The animal alone selects the rows. The period and breed set below are only printed, in the
    // heading and the footer.
    print->setBaseFilter(data::Condition::compare(0, ZLaktac::F::IDG, data::Condition::Op::Equal, animal.trimmed()));
    // The counters start at 0 here, before the first record, and the hook adds to them. As in the
    // lists, a report date of 0 is replaced by today.
    print->setStartValues({{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"ADRESA"_s, state.setting(u"Adresa"_s).trimmed()},
                           {u"MESTO"_s, state.setting(u"Mesto"_s).trimmed()}, {u"ODDATUMA"_s, period.from},
                           {u"DODATUMA"_s, period.to},
                           {u"DANAS"_s, period.reportDate ? period.reportDate : state.today()},
                           {u"IZABRANARASA"_s, period.breed.trimmed()}, {u"JEDINICA"_s, 0}, {u"UK_SE"_s, 0},
                           {u"UK_E"_s, 0}, {u"UK_I"_s, 0}, {u"UK_II"_s, 0}, {u"UK_III"_s, 0}, {u"UK_BK"_s, 0}});
    // The class marks of the row counted per class: "IA" is a first class, none or "VK" no class.
    print->onRecord([](ReportEngine &e, const Row &row) {
        // Each record raises the row count, whatever its class.
        e.setValue(u"JEDINICA"_s, e.value(u"JEDINICA"_s).toInt() + 1);
        // Trimming and upper case let " ia" count the same as "IA". Rows marked E, I, IA, II and
        // VK would give UK_E 1, UK_I 2, UK_II 1 and UK_BK 1, with JEDINICA at 5.
        const QString c = row.value(u"GRL:KLASA"_s).toString().trimmed().toUpper();
        const char *mark = c == "E"_L1                     ? "UK_E"
                           : c == "I"_L1 || c == "IA"_L1   ? "UK_I"
                           : c == "II"_L1                  ? "UK_II"
                           : c.isEmpty() || c == "VK"_L1   ? "UK_BK"
                                                           : nullptr;
        // Without a counter for the mark there is no name to set, so the null is skipped.
        if (mark)
            e.setValue(QString::fromLatin1(mark), e.value(QString::fromLatin1(mark)).toInt() + 1);
    });
    return print;
}

namespace Internal {

namespace {

// The query handed over by the calling list becomes the print's pending filter, beside the filter
// the builder has set. The print stays owned by the handler and has to live until runReport
// returns, which is why it is passed by reference.
ui::ResponseCode run(ClosedLactationPrint &print, const ui::ProcedureCall &call, int copies = 1)
{
    print.request().pendingFilter = call.handed.query;
    print.request().copies = copies;
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

// No value means the question was cancelled; the handlers then return Cancelled before building a
// print.
std::optional<int> askedCopies(const ui::ProcedureCall &call)
{
    return common::askCopies(ui::ProcedureRegistry::program(), call, call.caller);
}

ui::ResponseCode ispisZavrsenihL1(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    const std::optional<int> asked = askedCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    bool send = false;
    // The buttons are numbered from 1, so 1 is "Da". With "Ne" the list is printed without a copy
    // being sent.
    if (ui::MessageBox::show(u"Konacna vrezija spiska laktacija, zelite li je automatski poslati i u GOO?"_s,
                             u"eIzlucena"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 1) == 1) {
        common::ereports::Period eperiod;
        // Only the success of this reading counts: the copy itself carries the period kept by the
        // dialogs. When the period is not defined or cannot be read, the user is told which, and
        // the list is still printed, without sending.
        const data::Result read = cattle::ereports::periodFromEiperiodi(s, u"ZL"_s, &eperiod);
        if (read)
            send = true;
        else if (read.code() == data::RecordNotFound)
            ui::MessageBox::show(u"U GOO nije definisan period za e-izvestaj!"_s, u"eIzlucena"_s,
                                 ui::MessageIcon::Exclamation);
        else
            // Not a period the main organisation left out: one that could not be read.
            ui::MessageBox::show(u"Period za e-izveštaj se iz GOO ne može pročitati, pa se spisak štampa bez "
                                 "slanja. Pokušajte ponovo kada veza sa GOO bude ispravna.\n"_s
                                     + read.error().engineWords(),
                                 u"eIzlucena"_s, ui::MessageIcon::Exclamation);
    }
    auto print = officeLactationList(s, true);
    if (send) {
        const ui::Period p = ui::AppState::instance().period();
        // The hook holds the period by value, as it was when the print was built, and the session
        // by reference, so the session has to outlive the print. The clock is read when the rows
        // are sent, not when the question was answered, so the code names the moment of sending.
        print->setSendHook([&s, p](const QList<report::Row> &rows) {
            return sendLactationCopy(s, rows, p.from, p.to, ui::AppState::instance().clock().now());
        });
    }
    return run(*print, call, *asked);
}

ui::ResponseCode ispisLaktacijaVlasnika(const ui::ProcedureCall &call)
{
    const std::optional<int> asked = askedCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    auto print = officeLactationList(*call.session, false);
    return run(*print, call, *asked);
}

ui::ResponseCode ownerList(const ui::ProcedureCall &call, bool oneOwner)
{
    // The order is asked first, and the period only for one owner; the print of all owners takes
    // the period already kept. Cancelling either question ends the procedure with nothing printed.
    const std::optional<QString> order = reportui::chooseOrder(lactationListOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    if (oneOwner && ui::ProcedureRegistry::program().call(u"OdrediPeriodRas"_s, ui::RequestCode::None, call, call.caller)
                        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // The owner is the one in the caller's record buffer, so the calling list must have the right
    // owner's row there.
    const QString owner = oneOwner ? call.session->record<VLASNICI>().SH_VLASNIKA : QString();
    auto print = ownerLactationList(*call.session, owner, *order);
    return run(*print, call);
}

ui::ResponseCode ispisLaktInsGrlo(const ui::ProcedureCall &call)
{
    // The animal comes from the caller's GRLA buffer. The list's query and a number of copies play
    // no part in this print.
    auto print = instituteLactationReview(*call.session, call.session->record<GRLA>().IDG, instituteLetterhead());
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerClosedPrints(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // These reports run in the caller's session because the handlers read its record buffers (the
    // owner or the animal) and work on its connection. A session of their own would not hold the
    // row the user had chosen.
    registry.add({u"IspisZavrsenihL1"_s, K::Report, S::CallersSession, &ispisZavrsenihL1});
    registry.add({u"IspisLaktacijaVlasnika"_s, K::Report, S::CallersSession, &ispisLaktacijaVlasnika});
    registry.add({u"LaktacijeZaVlasnika"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &c) { return ownerList(c, true); }});
    registry.add({u"IspisLaktacijePoV"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &c) { return ownerList(c, false); }});
    registry.add({u"IspisLaktInsGrlo"_s, K::Report, S::CallersSession, &ispisLaktInsGrlo});
    registry.add({u"IspisZavrsLGrlo"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &) {
                      return ui::ProcedureRegistry::notDefined(u"IspisZavrsLGrlo"_s);
                  }});
}

} // namespace Internal

} // namespace krave
