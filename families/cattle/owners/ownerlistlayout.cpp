/*
 * Lays out two owner prints and supplies the row filter, heading lines and holdings that go with
 * them. The two-line list is made in two steps: ownerListReport gives the columns and page
 * measures, then ownerListDefinition turns them into bands and adds the second line to the detail.
 * While the print runs, setOwnerHoldings fills HID1 and HID2 for the row at hand, one shown on
 * each line, so it has to be called with a count of at least 2 for this list.
 */
#include "families/cattle/owners/ownerlistlayout.h"

#include "platform/core/clock.h"
#include "platform/data/statement.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace cattle {

namespace {

// Where each column starts (mm): a 25-letter name, place or address takes
// about 34, a 13-digit number 21, a 12-character holding 20, a phone 16.
constexpr double kCode = 1, kName = 10, kNumbers = 46, kPlace = 69, kAddress = 105, kHolding = 141, kPhone = 163.5,
                 kContract = 181.5;
constexpr double kSecondLine = 5;

report::FontSpec detailFont()
{
    report::FontSpec f;
    f.points = 7;
    return f;
}

} // namespace

// HID1 is no column of the owner record but a report value, so it shows what setOwnerHoldings set
// for the row. The titles with a line break also name the field that addOwnerListSecondLine puts
// underneath, so the two functions change together.
QList<report::Column> ownerListColumns(const OwnerListPictures &pictures)
{
    const report::FontSpec f = detailFont();
    return {{.title = u"Šifra"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = kCode, .font = f},
            {.title = u"PREZIME I IME"_s, .field = u"IME"_s, .picture = u"@s25"_s, .x = kName, .font = f},
            {.title = u"JMBG\nBPG"_s, .field = u"JMBG"_s, .picture = pictures.personalNumber, .x = kNumbers, .font = f},
            {.title = u"MESTO\nE MAIL"_s, .field = u"MES:NAZIV"_s, .picture = u"@s25"_s, .x = kPlace, .font = f},
            {.title = u"ADRESA"_s, .field = u"ADRESA"_s, .picture = u"@s25"_s, .x = kAddress, .font = f},
            {.title = u"HID"_s, .field = u"HID1"_s, .picture = u"@s12"_s, .x = kHolding, .font = f},
            {.title = u"TELEFON"_s, .field = u"TELEFON1"_s, .picture = u"@s10"_s, .x = kPhone, .font = f},
            {.title = u"Broj ,\ndatum ug."_s, .field = u"BROJUGOVORA"_s, .picture = u"@s8"_s, .x = kContract, .font = f}};
}

// The e-mail may take 50 letters because nothing stands under the address column: at about 34 mm
// for 25 letters it needs about 68, and from 69 it ends near 137, before the second holding at
// 141. The rule at 10.5 stays inside the 11 mm detail band.
void addOwnerListSecondLine(report::Band &detail, const OwnerListPictures &pictures)
{
    using report::Item;
    const report::FontSpec f = detailFont();
    detail.add(Item::field(kNumbers, kSecondLine, u"BPG"_s, pictures.holding).font(f))
        .add(Item::field(kPlace, kSecondLine, u"EMAIL"_s, u"@s50"_s).font(f))
        .add(Item::field(kHolding, kSecondLine, u"HID2"_s, u"@s12"_s).font(f))
        .add(Item::field(kPhone, kSecondLine, u"TELEFON2"_s, u"@s10"_s).font(f))
        .add(Item::field(kContract, kSecondLine, u"DATUMUGOVORA"_s, u"@d5b"_s).font(f))
        .add(Item::line(0, 10.5, 198, 10.5));
}

report::ReportDefinition ownerListDefinition(const report::ColumnReport &columns, const OwnerListPictures &pictures)
{
    // The second line goes into this definition, not into the column report, which stays as it was
    // and can be used again.
    report::ReportDefinition d = columns.definition();
    for (report::Band &b : d.bands) {
        if (b.kind == report::BandKind::Detail)
            addOwnerListSecondLine(b, pictures);
    }
    return d;
}

// An owner whose NEAKTIVAN is null counts as active through COALESCE. GOVEDA has no such default,
// so a null there leaves the owner out.
data::Condition activeCattleOwners()
{
    return data::Condition::sql(u"{t0}.SH_VLASNIKA <> :none AND {t0}.GOVEDA = 1 AND COALESCE({t0}.NEAKTIVAN, 0) = 0"_s,
                                {{u"none"_s, u"999"_s}});
}

QList<report::Item> organisationLines(OrganisationText text)
{
    ui::AppState &state = ui::AppState::instance();
    const auto setting = [&](const QString &name) {
        const QString value = state.setting(name);
        return text == OrganisationText::Trimmed ? value.trimmed() : value;
    };
    return {report::Item::text(0, 0, setting(u"NAZIVFIRME"_s)), report::Item::text(0, 4, setting(u"ADRESA"_s)),
            report::Item::text(0, 8, setting(u"MESTO"_s))};
}

report::ColumnReport ownerListReport(const QString &name, const QList<report::Item> &header,
                                     const OwnerListPictures &pictures)
{
    // The detail height already includes the second line, so a definition taken without
    // ownerListDefinition prints each owner with an empty lower half.
    return report::ColumnReport{
        .name = name,
        .headerHeight = 28,
        .header = header,
        .titleY = 18,
        .columns = ownerListColumns(pictures),
        .detailHeight = 11,
        .countText = u"Ukupno:"_s,
        .countPicture = u"@n5"_s,
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
}

report::ColumnReport inactiveOwnersPrint(const QList<report::Item> &header, const QString &codePicture,
                                         QPageLayout::Orientation orientation)
{
    // In landscape the name has 50 mm (12 to 62) for its 41, and the reason, starting at 178, ends
    // near 259 of the 262 mm.
    const bool landscape = orientation == QPageLayout::Landscape;
    // Where each column starts: a 25-letter name in capitals takes about 41 mm
    // in 7 points, the reason's 50 about 81.
    const double x[] = {1, 12, landscape ? 62. : 55., landscape ? 112. : 98., landscape ? 162. : 140., landscape ? 178. : 158.};
    report::ColumnReport r{
        .name = u"IspisNeaktivnihO"_s,
        .orientation = orientation,
        .headerHeight = 30,
        .header = header,
        .titleY = 20,
        .columns = {{u"R. br."_s, u"SH_VLASNIKA"_s, codePicture, x[0]},
                    {u"Prezime i ime"_s, u"IME"_s, u"@s25"_s, x[1]},
                    {u"Adresa"_s, u"ADRESA"_s, u"@s25"_s, x[2]},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, x[3]},
                    {u"Datum\nraskida"_s, u"DATUMRASKIDA"_s, u"@d5"_s, x[4]},
                    {u"Napomena"_s, u"RAZLOGRASKIDA"_s, u"@s50"_s, x[5]}},
    };
    if (landscape)
        for (report::Column &c : r.columns)
            c.font = detailFont();
    // Today and the time of printing in the desktop's short formats.
    r.footer = report::shortDateTimeFooter(ui::AppState::instance().today(), core::Clock::current().now().time(),
                                           landscape ? kInactiveOwnersLandscapeWidth - 18 : 180);
    return r;
}

// `what` opens the sentence and is continued by a comma, so it carries no full stop. The engine's
// words are appended after arg(), so a percent sign in them is not taken for a placeholder.
QString ownerPrintNotPrinted(const QString &what, const data::Result &failed)
{
    return QStringLiteral("%1, pa ništa nije odštampano. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
               .arg(what)
           + failed.error().engineWords();
}

QString setOwnerHoldings(data::Session &session, report::ReportEngine &engine, const report::Row &row, int count)
{
    const QString owner = row.value(QStringLiteral("SH_VLASNIKA")).toString().trimmed();
    data::Statement s(session, QStringLiteral("SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"));
    s.bind(QStringLiteral("owner"), owner);
    QStringList holdings;
    data::Result r = s.exec();
    if (r) {
        // The size is tested first, so no row is fetched beyond the count.
        while (holdings.size() < count && s.next())
            holdings << s.value(0).toString();
        // next() also ends the loop when a fetch fails, so the result is asked for again to tell
        // that from the last row.
        r = s.readResult();
    }
    if (!r)
        return ownerPrintNotPrinted(QStringLiteral("Identifikatori gazdinstava (HID) vlasnika %1 nisu pročitani").arg(owner), r);
    // Every value is set for each owner, blank past the end of the list: with one holding and a
    // count of 2, HID2 becomes empty instead of keeping the previous owner's.
    for (int i = 0; i < count; ++i)
        engine.setValue(QStringLiteral("HID%1").arg(i + 1), holdings.value(i));
    // An empty text means success and lets the print go on.
    return QString();
}

} // namespace cattle
