/*
 * Lays out the owners' list as a landscape report definition and words the texts around it. The
 * caller resolves the place's name with placeName first and passes it to ownerListDefinition,
 * which describes the columns, turns them into bands and then adds to the detail band what a
 * single row of columns leaves out. PRVIHID and DRUGIHID are not read by a query here:
 * ownerListPrint sets them for each record, and printHoldingsNotReadText words the stop when they
 * cannot be read.
 */
#include "ownerlistprint.h"

#include "platform/data/statement.h"
#include "platform/report/columnreport.h"

using namespace Qt::StringLiterals;

namespace common {

namespace {

using report::Item;

// Where each column starts (mm, landscape): a 25-letter name, place or
// address in 7 points takes about 34, a 13-digit number 20, the e-mail 58.
constexpr double kCode = 1, kName = 9, kPersonal = 44, kPlace = 68, kAddress = 102, kBpg = 135, kHolding = 157,
                 kPhone = 176, kMail = 193, kContract = 251, kContractDate = 266;
// Millimetres below the row's top; two 7-point lines must fit above the rule at 8.5.
constexpr double kSecondLine = 4;

report::FontSpec detailFont()
{
    report::FontSpec f;
    f.points = 7;
    return f;
}

} // namespace

report::ReportDefinition ownerListDefinition(const OwnerListPrintOptions &options, const QString &placeName)
{
    const report::FontSpec f = detailFont();
    // The holding's number after the place and the address, or (holdingNumberSecond) before them,
    // the three filling the same width.
    const bool second = options.holdingNumberSecond;
    // With the number second, bpg is 68, place 68 + (157 - 135) = 90 and address 90 + (135 - 102)
    // = 123, so the address ends at 157, where the HID column starts in both layouts. Moving one
    // of these constants shifts both layouts.
    const double bpg = second ? kPlace : kBpg, place = second ? kPlace + (kHolding - kBpg) : kPlace,
                 address = second ? place + (kBpg - kAddress) : kAddress;
    QList<Item> header;
    const double lines[] = {0, 4, 8};
    // value(i) gives an empty string past the end, so an organisation with fewer than three lines
    // prints blanks.
    for (int i = 0; i < 3; ++i)
        header << Item::text(0, lines[i], options.organisation.value(i).trimmed());
    // The species box runs from 250 to 285 and from 11 to 16, so it sits on the title box, flush
    // with its right edge.
    header << report::titleText(110, 4, u"EVIDENCIJA VLASNIKA GRLA"_s) << Item::box(0, 16, 285, 10)
           << Item::box(kContract - 1, 11, 285 - kContract + 1, 5) << Item::text(kContract + 8, 11.5, options.species);
    if (!placeName.isEmpty())
        header << Item::text(180, 5, placeName.left(25)).bold();
    report::ColumnReport r{
        .name = options.name,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 28,
        .header = header,
        .titleY = 18,
        .columns = {{.title = u"Šifra"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = kCode, .font = f},
                    {.title = u"PREZIME I IME"_s, .field = u"IME"_s, .picture = u"@s25"_s, .x = kName, .font = f},
                    {.title = u"JMBG"_s, .field = u"JMBG"_s, .picture = u"@N013"_s, .x = kPersonal, .font = f},
                    {.title = u"MESTO"_s, .field = u"MES:NAZIV"_s, .picture = u"@s25"_s, .x = place, .font = f},
                    {.title = u"ADRESA"_s, .field = u"ADRESA"_s, .picture = u"@s25"_s, .x = address, .font = f},
                    {.title = u"BPG"_s, .field = u"BPG"_s, .picture = u"@N012"_s, .x = bpg, .font = f},
                    {.title = u"HID"_s, .field = u"PRVIHID"_s, .picture = u"@s12"_s, .x = kHolding, .font = f},
                    {.title = u"TELEFON"_s, .field = u"TELEFON1"_s, .picture = u"@s10"_s, .x = kPhone, .font = f},
                    {.title = u"E MAIL"_s, .field = u"EMAIL"_s, .picture = u"@s50"_s, .x = kMail, .font = f},
                    // The last title in the rows' type, so that it ends inside the right margin.
                    {.title = u"Broj , datum ug."_s, .field = u"BROJUGOVORA"_s, .picture = u"@s8"_s, .x = kContract, .font = f,
                     .titleFont = f}},
        .detailHeight = 9,
        .countText = u"Ukupno:"_s,
        .countPicture = u"@n5"_s,
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
    // The bands exist only from here on; what is added below goes into the finished definition,
    // not into r.
    report::ReportDefinition d = r.definition();
    d.title = u"VLASNICI Report"_s;
    for (report::Band &b : d.bands) {
        if (b.kind != report::BandKind::Detail)
            continue;
        // Under the first holding and phone the second; the contract's date beside its number.
        b.add(Item::field(kHolding, kSecondLine, u"DRUGIHID"_s, u"@s12"_s).font(f))
            .add(Item::field(kPhone, kSecondLine, u"TELEFON2"_s, u"@s10"_s).font(f))
            .add(Item::field(kContractDate, 0, u"DATUMUGOVORA"_s, u"@d5b"_s).font(f));
        // Each rule stands 1 mm left of its column, and 285 gives the right edge at 284, where the
        // bottom rule ends. The contract's date has none, so it shares a cell with the number. The
        // rules use the computed place, address and bpg and so follow either layout.
        for (double x : {kName, kPersonal, place, address, bpg, kHolding, kPhone, kMail, kContract, 285.0})
            b.add(Item::line(x - 1, 0, x - 1, 8.5));
        b.add(Item::line(0, 8.5, 284, 8.5));
    }
    return d;
}

QString printHoldingsNotReadText(const QString &notPrinted, const data::Result &failure)
{
    // arg() is applied to the sentence alone; the engine's words are joined afterwards, so a
    // percent sign in them is left as it is.
    return u"Gazdinstva (HID) vlasnika nisu pročitana, pa %1. Proverite vezu sa bazom i pokušajte ponovo."_s
               .arg(notPrinted)
           + u'\n' + failure.error().engineWords().trimmed();
}

QString placeName(data::Session &session, const QString &label, const QString &code)
{
    // The label becomes part of the statement's text and must come from a table definition; the
    // code is bound. A failed query and an unknown code both give an empty name, which costs only
    // the heading, since ownerListPrint filters by the code.
    data::Statement s(session, u"SELECT NAZIV FROM {%1} WHERE SH_MESTA = :place"_s.arg(label));
    s.bind(u"place"_s, code.trimmed());
    return s.exec() && s.next() ? s.value(0).toString().trimmed() : QString();
}

} // namespace common
