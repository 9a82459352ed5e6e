/*
 * Supplies the parts of the owner prints that need no program tables: the organisation's lines,
 * the procedure name of each owner list and the page of the data sheet. The page only places
 * captions and named fields; flockOwnerDataSheet joins the tables, sets the organisation and
 * holding values and selects the owner. A list's name serves both as the registered procedure and
 * as the print's own name, so both change together.
 */
#include "flockownerprints.h"

#include "platform/report/reportdefinition.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

// The order is fixed: flockOwnerDataSheet reads these by index, 0 for the name, 1 for the address
// and 2 for the place.
QStringList organisationLines()
{
    ui::AppState &state = ui::AppState::instance();
    return {state.setting(u"NAZIVFIRME"_s).trimmed(), state.setting(u"ADRESA"_s).trimmed(),
            state.setting(u"MESTO"_s).trimmed()};
}

QString flockOwnerListName(FlockOwnerList kind)
{
    switch (kind) {
    case FlockOwnerList::ByName:
        return u"IspisVlasnikaIme"_s;
    case FlockOwnerList::ByCode:
        return u"IspisVlasnikaSifra"_s;
    case FlockOwnerList::OfPlace:
        break;
    }
    return u"IspisVlasnikaMesto"_s;
}

// The data sheet: the organisation, the title, then each caption at 23 mm and
// its values at 56 mm (or where noted), 12 points.
report::ReportDefinition flockOwnerDataSheetDefinition(bool mailLast, bool ruled)
{
    using report::Band;
    using report::Item;
    report::ReportDefinition def(u"IspisPodatakaV"_s);
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &d = def.addBand(Band::detail(231));
    const double organisation[] = {2, 7, 12};
    for (int i = 0; i < 3; ++i)
        d.add(Item::field(3, organisation[i], QString::fromLatin1(i == 0 ? "NAZIVFIRME" : i == 1 ? "ADRESAFIRME" : "MESTOFIRME"),
                          u"@s64"_s)
                  .points(10));
    d.add(Item::text(64, 51, u"PODACI O VLASNIKU - ODGAJIVAČU"_s).points(10).bold());
    struct Value
    {
        double x;
        const char *field, *picture;
    };
    // HID1 to HID3 are filled by flockOwnerDataSheet from the holdings' table, and the MES: and
    // UGO: fields come from its joined tables.
    const struct
    {
        double y;
        const char *caption;
        QList<Value> values;
    } lines[] = {{70, "Prezime i ime:", {{56, "IME", "@s30"}}},
                 {79, "Ime oca:", {{56, "IMEOCA", "@s20"}}},
                 {88, "JMBG:", {{56, "JMBG", "@N013"}}},
                 {97, "Adresa:", {{56, "ADRESA", "@s30"}}},
                 {107, "Mesto:", {{56, "MES:NAZIV", "@s25"}}},
                 {116, "Lična karta:", {{56, "LK", "@s11"}, {85, "SUP", "@s25"}}},
                 {125, "HID:", {{56, "HID1", "@s12"}, {92, "HID2", "@s12"}, {132, "HID3", "@s12"}}},
                 {134, "BPG:", {{56, "BPG", "@N012"}}},
                 {143, "PIB:", {{56, "PIB", "@s14"}}},
                 {153, "eMail:", {{56, "EMAIL", "@s50"}}},
                 {165, "Banka:", {{56, "BANKA", "@s25"}}},
                 {174, "Tekući račun:", {{56, "RACUN", "@s21"}}},
                 {184, "Telefoni:", {{56, "TELEFON1", "@s11"}, {84, "TELEFON2", "@s11"}}},
                 {193, "Broj ugovora:", {{56, "BROJUGOVORA", "@s9"}}},
                 {203, "Datum ugovora:", {{56, "DATUMUGOVORA", "@d5b"}}},
                 {212, "Vrsta ugovora:", {{56, "UGO:NAZIVUGOVORA", "@s30"}}}};
    // The e-mail after the contract and the breeding method (mailLast), the
    // lines below it moved up into its place.
    const double methodY = mailLast ? 210 : 219;
    for (const auto &entry : lines) {
        // A copy, so that the table keeps the heights the search below compares with.
        auto line = entry;
        if (mailLast) {
            // Each line under the e-mail takes the height of the entry before it: the bank goes
            // from 165 to 153, the account from 174 to 165, the contract type from 212 to 203. The
            // search goes by height, so heights must stay unique and entries must stay in page
            // order.
            const bool mail = QByteArray(line.caption) == "eMail:";
            if (mail)
                line.y = 219;
            else if (line.y > 153)
                line.y = std::prev(std::find_if(std::begin(lines), std::end(lines),
                                                [&](const auto &l) { return l.y == entry.y; }))
                             ->y;
        }
        d.add(Item::text(23, line.y, QString::fromUtf8(line.caption)).points(12));
        for (const Value &v : line.values) {
            Item value = Item::field(v.x, line.y, QString::fromLatin1(v.field), QString::fromLatin1(v.picture)).points(12);
            if (QByteArray(v.field) == "EMAIL")
                value.width(108);
            d.add(value);
        }
    }
    d.add(Item::field(56, methodY, u"MET:OPISMETODE"_s, u"@s60"_s).points(12));
    // At 230 mm the rule still falls within the band's 231.
    if (ruled)
        d.add(Item::line(0, 230, 198, 230));
    return def;
}

} // namespace flock
