/*
 * Builds and runs a landscape report that lists one owner's horses with their latest measures,
 * scores, foaling and mating. The owner comes from the session's VLASNICI record, so that record
 * must be loaded before the print is built. The layout is drawn once and refers to its values by
 * name; a callback run for each record looks up the horse's other tables and sets values under
 * those same names, so a name changed on one side must change on the other. A failed read becomes
 * a message that the callback returns instead of an empty string.
 */
#include "workinglist.h"
#include "ownerheads.h"
#include "konji/frame/failuremessage.h"

#include "konji/registers/printparts.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/VLASNICI.h"


#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;

// These serve both as column names of MERE and as report value names, so each entry must match a
// field in the column list of the layout. The loop in the callback counts to 6 by hand.
const char *const kMeasures[] = {"VG", "VG_PAN", "OG", "OC", "VK", "DT"};
// Column names of OCENE and report value names at once. The order must follow scoreCaptions in the
// layout, which is paired with it by index, and the loops count to 10 by hand.
const char *const kScores[] = {"RASNI_TIP",  "GLAVA",        "VRAT",        "PREDNJI_DEO", "SREDNJI_DEO",
                               "ZADNJI_DEO", "PREDNJE_NOGE", "ZADNJE_NOGE", "ISPRAVNOST",  "IZDASNOST"};

// Returns the first column of the first row, or an invalid QVariant when no row could be read.
// Callers use toInt(), which turns that into 0, the value for "no date". The SQL must contain
// :chip, since that name is bound here.
QVariant firstValue(data::Session &s, const QString &sql, const QString &chip, data::Result *failure)
{
    data::Statement st(s, sql);
    st.bind(u"chip"_s, chip);
    if (!readRow(st, failure))
        return {};
    return st.value(0);
}

// The horse's last row of a yearly table, its columns by name (zero when none).
QList<QVariant> lastOfYear(data::Session &s, const QString &table, const char *const *columns, int count, const QString &chip,
                           data::Result *failure)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::fromLatin1(columns[i]);
    // Table and column names are put into the text because they cannot be bound; they come from
    // constants in this file, while the chip is bound. Sorting by GODINA downwards makes the one
    // row that is read the newest year.
    data::Statement st(s, u"SELECT %1 FROM {%2} WHERE MIKROCIP = :chip ORDER BY GODINA DESC"_s.arg(names.join(u", "_s), table));
    st.bind(u"chip"_s, chip);
    QList<QVariant> out;
    const bool found = readRow(st, failure);
    // The list gets count entries even when no row was found, so callers can index it without
    // checking its size.
    for (int i = 0; i < count; ++i)
        out << (found ? st.value(i) : QVariant(0));
    return out;
}

// Why the working list stops: what was not read, what to do, the database's words.
QString unreadText(const QString &what, const data::Result &failure)
{
    return failureMessage(what + u": radna smotra nije odštampana, jer bi prazna polja izgledala kao podaci kojih nema."_s,
                          failure, QString());
}

// One printed column. Captions are stacked one per line, and an empty field gives a ruled cell
// with a heading but no value, to be filled in by hand.
struct Col
{
    double width;
    QStringList captions;
    QString field;
    QString picture;
};

report::ReportDefinition definition(const VLASNICI &owner, const QString &place, const QString &phones, const QString &holding)
{
    report::ReportDefinition def(u"IspisRadneSmotre"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(10, 6, 10, 6);
    Band &h = def.addBand(Band::pageHeader(62));
    h.add(Item::text(0, 0, printparts::setting("NAZIVFIRME").left(64)))
        .add(Item::text(0, 4, printparts::setting("ADRESA").left(64)))
        .add(Item::text(0, 8, printparts::setting("MESTO").left(64)))
        .add(Item::text(110, 4, u"KOMISIJSKI ZAPISNIK"_s).bold().points(12));
    // The sentence with its blanks for the commission's hand, each blank
    // clear of the words before it.
    h.add(Item::text(0, 16, u"O održanoj selekcijskoj smotri konja"_s)).add(Item::line(56, 19, 84, 19));
    h.add(Item::text(86, 16, u"na kojoj su dana"_s)).add(Item::line(112, 19, 136, 19));
    h.add(Item::text(138, 16, u", odabrana, ocenjena i klasirana grla"_s)).add(Item::line(194, 19, 236, 19));
    h.add(Item::text(238, 16, u"rase."_s));
    const QStringList block{owner.IME.trimmed(), owner.ADRESA.trimmed(), place,
                            u"BPG: "_s + owner.BPG.trimmed(),
                            u"TELEFONI: "_s + phones,
                            u"eMail: "_s + owner.EMAIL.trimmed(),
                            u"HID: "_s + holding};
    // The first three entries go down the left side at 24, 28 and 32; the other four start again
    // at 24 on the right, so the HID, entry 6, lands at 24 + 4 * 3 = 36.
    for (int i = 0; i < block.size(); ++i)
        h.add(Item::text(i < 3 ? 0.0 : 120.0, 24 + 4 * (i < 3 ? i : i - 3), block[i]));
    // These widths add up to 205, and ten score columns of 7 bring the table to 275, the width of
    // the box and row lines. The last two widths, 14 and 8, are also assumed below: x - 22 steps
    // back from 205 to 183, the left edge of the date column.
    const QList<Col> columns{
        {7, {u"Red."_s, u"br."_s}, u"RBR"_s, u"@n5"_s},
        {28, {u"Ime grla"_s}, u"KON:IME_GRLA"_s, u"@s20"_s},
        {23, {u"Broj mikročipa"_s}, u"KON:MIKROCIP"_s, u"@s15"_s},
        {14, {u"Datum R."_s}, u"KON:DATUM"_s, u"@d6b"_s},
        {5, {u"Pol"_s}, u"KON:POL"_s, u"@s1"_s},
        {7, {u"VG"_s}, u"VG"_s, u"@n-4b"_s},
        {7, {u"VG"_s, u"pan"_s}, u"VG_PAN"_s, u"@n-4b"_s},
        {7, {u"OG"_s}, u"OG"_s, u"@n-4b"_s},
        {7, {u"OC"_s}, u"OC"_s, u"@n-4b"_s},
        {7, {u"VK"_s}, u"VK"_s, u"@n-4b"_s},
        {7, {u"DT"_s}, u"DT"_s, u"@n-4b"_s},
        {14, {u"Žigovi"_s}, u"KON:ZIGOVI"_s, u"@s10"_s},
        {22, {u"Otac"_s}, u"KON:OTAC_IME"_s, u"@s15"_s},
        {22, {u"Majka"_s}, u"KON:MAJKA_IME"_s, u"@s15"_s},
        {6, {u"Kl."_s}, QString(), QString()},
        {14, {u"Dat."_s, u"posl. op/"_s, u"ždreb."_s}, u"DATUMP"_s, u"@d6b"_s},
        {8, {u"Br."_s, u"bod."_s}, QString(), QString()},
    };
    // The heading box is 10 high, so it ends at 62, exactly the height of the page header band.
    // The vertical lines of the detail rows therefore continue those of the heading without a gap.
    const double top = 52;
    const double rowHeight = 8;
    h.add(Item::box(0, top, 275, 10));
    Band &line = def.addBand(Band::detail(rowHeight));
    line.add(Item::line(0, rowHeight, 275, rowHeight));
    double x = 0;
    // Draws a column's heading and its detail cell at the same x, then moves x on by the width.
    // Only left edges are drawn here, so the closing line at the right is added after the last
    // column.
    const auto addColumn = [&](const Col &c) {
        h.add(Item::line(x, top, x, top + 10));
        line.add(Item::line(x, 0, x, rowHeight));
        for (int i = 0; i < c.captions.size(); ++i)
            h.add(Item::text(x + 0.5, top + 0.5 + 3 * i, c.captions[i]).points(6));
        if (!c.field.isEmpty())
            line.add(Item::field(x + 0.5, 1, c.field, c.picture).points(6));
        x += c.width;
    };
    for (const Col &c : columns) {
        // The six measures stand under one caption, as the scores do.
        if (c.field == "VG"_L1)
            h.add(Item::text(x + 14, top - 4, u"Mere (cm)"_s).points(7));
        addColumn(c);
    }
    // The last mating under the last foaling.
    line.add(Item::field(x - 22 + 0.5, 4.5, u"DATUMPO"_s, u"@d6b"_s).points(6));
    h.add(Item::text(x + 20, top - 4, u"Ocene"_s).points(7));
    const QStringList scoreCaptions{u"R. tip"_s, u"Glava"_s, u"Vrat"_s, u"P. deo"_s, u"S. deo"_s,
                                    u"Z. deo"_s, u"P. noge"_s, u"Z. noge"_s, u"Isp."_s, u"Izd."_s};
    for (int i = 0; i < 10; ++i) {
        const QString name = QString::fromLatin1(kScores[i]);
        const bool whole = name == "GLAVA"_L1 || name == "VRAT"_L1;
        // Splitting at the space stacks the caption: "P. noge" becomes "P." over "noge", which
        // fits a width of 7. GLAVA and VRAT are shown as whole numbers, the other scores with one
        // decimal.
        addColumn({7, scoreCaptions[i].split(u' '), name, whole ? u"@n-4b"_s : u"@n4.1B"_s});
    }
    h.add(Item::line(x, top, x, top + 10));
    line.add(Item::line(x, 0, x, rowHeight));

    Band &end = def.addBand(Band::reportFooter(30));
    end.add(Item::text(200, 4, u"Komisija u sastavu:"_s));
    // The signature lines fall at 14, 21 and 28, inside the band's height of 30.
    for (int i = 0; i < 3; ++i) {
        const double y = 10 + 7 * i;
        end.add(Item::text(200, y, u"%1)"_s.arg(i + 1))).add(Item::line(206, y + 4, 275, y + 4));
    }
    Band &foot = def.addBand(Band::pageFooter(6));
    for (const Item &i : printparts::footer(true, 265))
        foot.add(i);
    def.printWhenEmpty = true;
    return def;
}

} // namespace

QString ownerPhones(const QString &first, const QString &second)
{
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    if (!a.isEmpty() && !b.isEmpty())
        return a + u", "_s + b;
    return a.isEmpty() ? b : a;
}

std::unique_ptr<report::ViewReport> workingListPrint(data::Session &session, const QString &query)
{
    const VLASNICI owner = session.record<VLASNICI>();
    const QString code = owner.SH_VLASNIKA.trimmed();
    QString holding;
    // The result is kept and copied into the record callback, which is where a failure can be
    // reported as text.
    data::Result holdingRead = session.access<HIDOVI>().open();
    if (holdingRead) {
        // An owner may have several rows here; the lowest HID is the one printed.
        data::Statement st(session, u"SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
        st.bind(u"owner"_s, code);
        if (readRow(st, &holdingRead))
            holding = st.value(0).toString().trimmed();
    }
    auto print = std::make_unique<report::ViewReport>(
        session, KONJI::def(),
        definition(owner, session.record<MESTA>().NAZIV.trimmed(), ownerPhones(owner.TELEFON1, owner.TELEFON2), holding));
    print->view().orderByKey(KONJI::Key::PO_VLASNIK_IME);
    // COALESCE keeps horses whose STATUS_GRLA is NULL: a plain NULL <> 'I' is not true in SQL and
    // would drop them from the list.
    print->setBaseFilter(C::compare(0, KONJI::Field::SH_VLASNIKA, C::Op::Equal, code)
                         && C::sql(u"COALESCE({t0}.STATUS_GRLA, '') <> 'I'"_s, {}));
    print->request().pendingFilter = query;
    print->setStartValues({{u"RBR"_s, 0}});
    // The callback holds this pointer, so the session must outlive the returned print.
    data::Session *s = &session;
    // A read that failed ends the print: a blank date, measure or holding would pass for none.
    print->onRecordChecked([s, holdingRead](report::ReportEngine &e, const report::Row &row) -> QString {
        if (!holdingRead)
            return unreadText(u"Gazdinstvo (HID) vlasnika nije pročitano"_s, holdingRead);
        const QString chip = row.value(u"KON:MIKROCIP"_s).toString().trimmed();
        data::Result failure;
        // Starting from 0, the first record is numbered 1. The number is carried from row to row
        // in the engine's own value.
        e.setValue(u"RBR"_s, e.value(u"RBR"_s).toInt() + 1);
        qint32 foaled = 0;
        qint32 mated = 0;
        // A male is looked up in PRIPUST by MIKROCIP and has no foaling date; otherwise the horse
        // is looked up as the dam, by MAJKA_CIP and CIP_KOBILA.
        if (row.value(u"KON:POL"_s).toString().trimmed() == "M"_L1) {
            mated = firstValue(*s, u"SELECT MAX(DATUM_P) FROM {PRIPUST} WHERE MIKROCIP = :chip"_s, chip, &failure).toInt();
        } else {
            foaled = firstValue(*s, u"SELECT MAX(DATUM_R) FROM {ZDREBLJ} WHERE MAJKA_CIP = :chip"_s, chip, &failure).toInt();
            // Dates are compared as integers, a later day being larger. With foaled 81000 and
            // mated 80700 the mating becomes 0; with mated 81020 both dates stay.
            mated = firstValue(*s, u"SELECT MAX(DATUM_P) FROM {PRIPUST} WHERE CIP_KOBILA = :chip"_s, chip, &failure).toInt();
            // A mating older than the last foaling is not shown.
            if (foaled > mated)
                mated = 0;
        }
        // Values persist in the engine between records, as RBR shows, so zeros are set too;
        // otherwise a horse without dates would show those of the one before.
        e.setValue(u"DATUMP"_s, foaled);
        e.setValue(u"DATUMPO"_s, mated);
        const QList<QVariant> measures = lastOfYear(*s, u"MERE"_s, kMeasures, 6, chip, &failure);
        for (int i = 0; i < 6; ++i)
            e.setValue(QString::fromLatin1(kMeasures[i]), measures[i]);
        const QList<QVariant> scores = lastOfYear(*s, u"OCENE"_s, kScores, 10, chip, &failure);
        for (int i = 0; i < 10; ++i)
            e.setValue(QString::fromLatin1(kScores[i]), scores[i]);
        if (!failure)
            return unreadText(u"Pripusti, ždrebljenja, mere ili ocene grla %1 nisu pročitani"_s.arg(chip), failure);
        return QString();
    });
    return print;
}

void registerWorkingList(ui::ProcedureRegistry &registry)
{
    // The caller's session is required because the owner is read from its VLASNICI record.
    registry.add(u"IspisRadneSmotre"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // The caller's query serves this print only.
                     const auto print = workingListPrint(*call.session, call.handed.query);
                     // The print stays owned by the local pointer until the run returns, since the
                     // controller and request passed here belong to it.
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace rudiv
