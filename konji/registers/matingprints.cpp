/*
 * Builds and runs two printouts of PRIPUST rows: the landscape list of one stallion's matings in a
 * period, and the certificate of a single mating. Each joins a definition, which places texts and
 * fields at fixed positions, to a view over PRIPUST with the horses, owners and places joined. The
 * mare's values do not come straight from the view: the list sets them for each row, the
 * certificate once before the start. Definitions and values meet only by name, so a name changed
 * on one side must be changed on the other. The run functions take the current record from the
 * session's buffers.
 */
#include "matingprints.h"
#include "konji/frame/failuremessage.h"

#include "printparts.h"

#include "rudiv_dict/tables/AMESTA.h"
#include "rudiv_dict/tables/AVLASNICI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;
using J = data::View::Join;
using MatingField = PRIPUST::Field;
using printparts::footer;
using printparts::setting;

// The report's values of the mare: the register's or the typed ones.
void fillMareLine(report::ReportEngine &engine, const report::Row &row)
{
    // The choice is made once for the whole line, so that a mare's registered and typed values are
    // never mixed. A chip of blanks counts as none.
    const bool inRegister = !row.value(u"CIP_KOBILA"_s).toString().trimmed().isEmpty();
    auto pick = [&](const char *registered, const char *typed) {
        return row.value(QString::fromLatin1(inRegister ? registered : typed));
    };
    engine.setValue(u"KOBILA_CIP"_s, pick("CIP_KOBILA", "CIP_KOBILA1"));
    // KON1, AVL and AME are the mare's horse, owner and place, which matingListPrint joins through
    // the alias tables; KON and VLA are the stallion's.
    engine.setValue(u"KOBILA_IME"_s, pick("KON1:IME_GRLA", "IME_KOBILA1"));
    engine.setValue(u"KOBILA_VLASNIK"_s, pick("AVL:IME", "VLA_KOB1"));
    engine.setValue(u"KOBILA_MESTO"_s, pick("AME:NAZIV", "MESTO_KOB1"));
    engine.setValue(u"KOBILA_RASA"_s, pick("KON1:RASA", "RASA_KOB1"));
    engine.setValue(u"KOBILA_DATUM"_s, pick("KON1:DATUM", "DATUMR_KOB1"));
}

// The stallion, being the same for every row, stands in the page header; the detail band carries
// one mating. The header's settings and period are fixed as text when the definition is built.
report::ReportDefinition matingListDefinition(qint32 from, qint32 to)
{
    report::ReportDefinition def(u"IspisPripusta"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    const core::Picture day = core::Picture::cached(u"@d6"_s);
    Band &h = def.addBand(Band::pageHeader(60));
    h.add(Item::text(0, 0, setting("NAZIVFIRME").left(64)))
        .add(Item::text(0, 4, setting("ADRESA").left(64)))
        .add(Item::text(0, 8, setting("MESTO").left(64)))
        .add(report::titleText(120, 2, u"PRIPUSNI SPISAK"_s))
        .add(Item::text(105, 9, u"PERIOD KORIŠĆENJA: %1 - %2"_s.arg(day.format(from), day.format(to))));
    const struct
    {
        double x, y;
        // The captions hold letters outside Latin-1 and are read as UTF-8; the field names and
        // pictures are plain ASCII.
        const char *caption, *field, *picture;
    } stallion[] = {{0, 18, "MIKORČIP:", "KON:MIKROCIP", "@s20"},
                    {0, 23, "IME PASTUVA:", "KON:IME_GRLA", "@s100"},
                    {0, 28, "BROJ PEDIGREA:", "KON:BROJ_PEDIGREA", "@s30"},
                    {0, 33, "DATUM ROĐENJA:", "KON:DATUM", "@d6B"},
                    {75, 33, "BROJ DOZVOLE:", "KON:DOZVOLA", "@s30"},
                    {170, 18, "VLASNIK PRIPLODNJAKA:", "VLA:IME", "@s49"},
                    {170, 23, "ODGAJIVAČ:", "KON:ODGAJIVAC", "@s50"}};
    // The right block's values stand clear of its longest caption, "VLASNIK PRIPLODNJAKA:".
    for (const auto &s : stallion)
        h.add(Item::text(s.x, s.y, QString::fromUtf8(s.caption)))
            .add(Item::field(s.x + (s.x < 170 ? 35 : 40), s.y, QString::fromLatin1(s.field),
                             QString::fromLatin1(s.picture)));
    // The column heads, in a box over the full width.
    h.add(Item::box(0, 42, 285, 16));
    // The x values repeat the columns of the detail band below: a head starts one unit or more
    // right of its column's line. Moving a column means changing the heads, the lines and the
    // values together.
    const struct
    {
        double x, y;
        const char *text;
        // Heads that leave this out get 0 and stay on one line.
        double wraps = 0;   // the head's width when it takes two lines inside its narrow column
    } heads[] = {{1, 46, "Redni broj", 13},  {16, 44, "Vlasnik plotkinje"}, {16, 49, "Prezime i ime"},
                 {16, 53, "Mesto stanovanja"}, {70, 44, "Plotkinja"},      {70, 49, "Ime"},
                 {70, 53, "Broj mikročipa"},  {125, 49, "Rasa"},           {125, 53, "Datum rodjenja"},
                 {150, 46, "Datum pripusta", 20}, {172, 46, "Datum rodjenja", 20}, {194, 49, "Pol"},
                 {194, 53, "Masa"},           {204, 44, "Podmladak"},      {204, 49, "Ime"},
                 {204, 53, "Mikročip"},       {254, 48, "Napomena"}};
    // A head side by side with another never runs into it.
    for (const auto &c : heads) {
        h.add(Item::text(c.x, c.y, QString::fromUtf8(c.text)));
        // The size goes to the text just added, so nothing may be added in between. The three
        // wrapped heads end at 14, 170 and 192, short of the column lines at 15, 171 and 193.
        if (c.wraps > 0)
            h.items.last().size(c.wraps, 8);
    }

    Band &line = def.addBand(Band::detail(16));
    // Drawn at the band's lower edge, it closes the row; the next row starts right under it.
    line.add(Item::line(0, 16, 285, 16));
    // Ten lines bound nine columns. They run the full 16 of the band, so that the lines of
    // successive rows join without a gap.
    for (double x : {0.0, 15.0, 69.0, 124.0, 149.0, 171.0, 193.0, 203.0, 253.0, 285.0})
        line.add(Item::line(x, 0, x, 16));
    // Each value starts one unit right of its column's line. Columns with two values use heights 3
    // and 9, those with one use 6, halfway between. RB and the KOBILA names are set for each row
    // by the print's record handler; the others are columns of PRIPUST.
    const struct
    {
        double x, y;
        const char *field, *picture;
    } values[] = {{1, 6, "RB", "@n6"},
                  {16, 3, "KOBILA_VLASNIK", "@s50"}, {16, 9, "KOBILA_MESTO", "@s50"},
                  {70, 3, "KOBILA_IME", "@s100"},   {70, 9, "KOBILA_CIP", "@s20"},
                  {125, 3, "KOBILA_RASA", "@s30"},  {125, 9, "KOBILA_DATUM", "@d6b"},
                  {150, 6, "DATUM_P", "@d6"},       {172, 6, "DATUM_R", "@d6b"},
                  {194, 3, "POL", "@s1"},           {194, 9, "MASA", "@n3b"},
                  {204, 3, "IME_POD", "@s100"},     {204, 9, "CIP_POD", "@s20"},
                  {254, 6, "NAPOMENA", "@s50"}};
    for (const auto &v : values)
        line.add(Item::field(v.x, v.y, QString::fromLatin1(v.field), QString::fromLatin1(v.picture)));

    // After the last line: the signatures of both organisations.
    def.addGroup({.name = u"stallion"_s, .fields = {u"MIKROCIP"_s}});
    // The print's filter lets through a single stallion, so this group does not break between rows
    // and the signatures come once.
    Band &end = def.addBand(Band::groupFooter(u"stallion"_s, 40));
    printparts::signatures(end, 10, 190, false);
    Band &f = def.addBand(Band::pageFooter(8));
    for (const Item &i : footer(true, 270))
        f.add(i);
    return def;
}

// The certificate: the counterfoil left, the certificate right, the
// confirmation of the foaling under the certificate.
report::ReportDefinition certificateDefinition()
{
    // One detail band holds the whole form, as the print's filter picks one mating by its REC_NO.
    report::ReportDefinition def(u"IspisPripusnice"_s);
    def.page.margins = QMarginsF(8, 8, 8, 8);
    Band &b = def.addBand(Band::detail(260));
    const QString firm = setting("NAZIVFIRME");
    // The counterfoil must stay left of 78; the line stops at 122, above the confirmation, which
    // begins at 129.
    b.add(Item::line(78, 8, 78, 122));
    // Returns the item as stored in the band, so that bold, points or width set on it take effect
    // there. Use it in the same statement: adding another item may move the stored ones.
    auto text = [&b](double x, double y, const QString &t) -> Item & {
        b.add(Item::text(x, y, t));
        return b.items.last();
    };
    // Returns nothing; where a field needs a size or smaller letters, the code takes the band's
    // last item straight after the call.
    auto field = [&b](double x, double y, const char *name, const char *picture = "") {
        b.add(Item::field(x, y, QString::fromLatin1(name), QString::fromLatin1(picture)));
    };
    // Both halves are laid out by one pass each, with positions counted from x: 1 for the
    // counterfoil, 80 for the certificate. A change to a shared line moves it in both.
    for (double x : {1.0, 80.0}) {
        const bool left = x < 80;
        // The narrower counterfoil takes 40 characters of the name, the certificate 60.
        text(x, 2, firm.left(left ? 40 : 60));
        field(x, 8, "MES:NAZIV", "@s30");
        // The certificate's title, centred over its half; the counterfoil has none.
        if (!left)
            text(x, 14, u"P R I P U S N I C A"_s).bold().points(12).width(110).align(report::Align::Center);
        text(x, 20, u"VLASNIK GRLA:"_s);
        field(x + 25, 20, "VLASNIK_KOBILA", "@s49");
        text(x, 25, u"IZ"_s);
        field(x + 6, 25, "MESTO_KOBILA", "@s59");
        text(x, 30, u"OSEMENJENA JE:"_s);
        field(x + 25, 30, "IME_KOBILA", "@s100");
        // The box ends at 76 on the counterfoil, before the dividing line at 78, and at 190 on the
        // certificate.
        b.add(Item::box(x + (left ? 70 : 105), 30, 5, 5));
        if (left) {
            // The counterfoil's 77 mm hold the mare's brands and microchip
            // (twenty characters each) only in the small letters: the brands
            // wrap under themselves within their place, above the birth date,
            // and the longest chip ends before the line that parts the
            // counterfoil from the certificate.
            text(x, 35, u"ŽIGOVI:"_s).points(6);
            field(x + 10, 35, "ZIGOVI_KOBILA", "@s20");
            // From 11 the brands reach 32.5, just before the microchip's caption at 33.5; with a
            // height of 5 they end at 40, where the birth date's line begins.
            b.items.last().points(6).size(21.5, 5);
            text(x + 32.5, 35, u"MIKROČIP:"_s).points(6);
            field(x + 47, 35, "CIP_KOBILA", "@s20");
            b.items.last().points(6);
        } else {
            text(x, 35, u"ŽIGOVI:"_s);
            field(x + 14, 35, "ZIGOVI_KOBILA", "@s20");
            text(x + 50, 35, u"MIKROČIP:"_s);
            field(x + 68, 35, "CIP_KOBILA", "@s20");
        }
        text(x, 40, left ? u"DATUM ROĐ:"_s : u"DATUM ROĐENJA:"_s);
        field(x + (left ? 20 : 26), 40, "DATUMR_KOBILA", "@d6");
        text(x + (left ? 38 : 50), 40, u"RASA:"_s);
        // On the counterfoil the breed starts at 49, so a width of 28.5 ends it at 77.5, and a
        // height of 7.5 ends it at 47.5.
        field(x + (left ? 48 : 60), 40, "RASA_KOBILA", "@s30");
        // A long breed wraps under itself, above the rule at 48 mm, rather
        // than running over the line into the certificate.
        if (left)
            b.items.last().size(28.5, 7.5);
        text(x, 50, u"PASTUV:"_s);
        field(x + 15, 50, "KON:IME_GRLA", "@s100");
        text(x, 55, u"MIKROČIP:"_s);
        field(x + 18, 55, "KON:MIKROCIP", "@s20");
        if (left) {
            text(x, 60, u"ŽIG:"_s);
            field(x + 10, 60, "KON:ZIGOVI", "@s20");
        } else {
            text(x, 60, u"BR. PEDIGREA:"_s);
            field(x + 25, 60, "KON:BROJ_PEDIGREA", "@s30");
        }
        text(x, 64, u"RASA:"_s);
        field(x + 10, 64, "KON:RASA", "@s30");
        // The counterfoil has no room for this caption and shows the stallion's birth date alone,
        // at 51; on the certificate it follows the caption, at 156.
        if (!left)
            text(x + 50, 64, u"DATUM ROĐENJA:"_s);
        field(x + (left ? 50 : 76), 64, "KON:DATUM", "@d6");
        text(x, 69, u"PRVI PUT DANA:"_s);
        field(x + 26, 69, "DATUM_P", "@d6");
        if (left) {
            // The sentence takes two lines here and one on the certificate, so the place and date
            // below it stand at 86 on this half and at 81 on the other.
            text(x, 76, u"PRIPUST PLOTKINJE ZAVEDEN U PRIPUSNI SPISAK"_s).points(6);
            text(x, 81, u"POD REDNIM BROJEM:"_s);
            field(x + 34, 81, "REDBR", "@n6B");
            text(x, 86, u"U"_s);
            field(x + 4, 86, "MES:NAZIV", "@s25");
            text(x + 48, 86, u"DANA"_s);
            field(x + 58, 86, "DATUM_P", "@d6");
        } else {
            text(x, 76, u"PRIPUST PLOTKINJE ZAVEDEN U PRIPUSNI SPISAK POD REDNIM BROJEM:"_s).points(7);
            field(x + 95, 76, "REDBR", "@n6B");
            text(x, 81, u"U"_s);
            field(x + 4, 81, "MES:NAZIV", "@s25");
            text(x + 50, 81, u"DANA"_s);
            field(x + 60, 81, "DATUM_P", "@d6");
        }
        // Each signature line takes two fifths of the width and leaves the middle fifth for the
        // stamp: 1 to 29 and 43 to 71 on the counterfoil, 80 to 124 and 146 to 190 on the
        // certificate.
        const double width = left ? 70 : 110;
        b.add(Item::line(x, 101, x + width * 0.4, 101)).add(Item::line(x + width * 0.6, 101, x + width, 101));
        text(x + width * 0.45, 101, u"M.P."_s);
        text(x, 106, u"(OSEMENITELJ)"_s).points(6);
        text(x + width * 0.6, 106, u"(POTPIS MATIČARA)"_s).points(6);
    }
    // Drawn once, outside the loop, as it crosses both halves and parts the mare's data from the
    // stallion's.
    b.add(Item::line(1, 48, 191, 48));

    // The confirmation belongs to the certificate's half alone, so its positions are absolute,
    // from 80 on. Its foaling data come from the same PRIPUST row as the mating.
    text(110, 129, u"POTVRDA O PRIPLODU"_s).bold();
    text(80, 135, firm.left(60));
    field(80, 141, "MES:NAZIV", "@s30");
    text(80, 147, u"NAPRED NAVEDENA PLOTKINJA PRIPLODILA JE DANA:"_s);
    field(160, 147, "DATUM_R", "@d6b");
    text(80, 151, u"ŽIVOROĐENO"_s);
    text(110, 151, u"POL:"_s);
    field(120, 151, "POL", "@s1");
    text(135, 151, u"MASA:"_s);
    field(147, 151, "MASA", "@n3b");
    text(156, 151, u"KG"_s);
    text(80, 157, u"IME GRLA:"_s);
    field(100, 157, "IME_POD", "@s100");
    text(80, 163, u"MIKROČIP:"_s);
    field(100, 163, "CIP_POD", "@s20");
    text(80, 170, u"GRLA SU ZAVEDENA U REGISTAR PODMLATKA"_s);
    text(80, 177, u"POD BROJEM:"_s);
    field(102, 177, "REDBR", "@n6b");
    text(135, 177, u"SA OZNAKOM:"_s);
    field(157, 177, "REDBR", "@n6b");
    text(80, 183, u"VLASNIK PLOTKINJE OVIM IZJAVLJUJE DA SU NAVEDENI PODACI TAČNI I ZATO"_s).points(7);
    text(80, 188, u"SNOSU SVU MORALNU I MATERIJALNU ODGOVORNOST."_s).points(7);
    b.add(Item::line(100, 200, 170, 200));
    text(100, 201, u"(OSEMENITELJ/CENTAR VO, VET. STANICA)"_s).points(6);
    b.add(Item::line(80, 209, 125, 209)).add(Item::line(150, 209, 190, 209));
    text(132, 209, u"M.P."_s);
    text(80, 213, u"(POTPIS VLASNIKA)"_s).points(6);
    text(150, 213, u"(MATIČAR OOO)"_s).points(6);
    text(80, 219, u"NAPOMENA:"_s);
    field(80, 224, "NAPOMENA", "@s50");

    Band &f = def.addBand(Band::pageFooter(8));
    for (const Item &i : footer(false, 0))
        f.add(i);
    return def;
}

// The mare of a certificate: from the register, else as the row typed her.
// A register that could not be read gives `failure`: the row's typed fields
// would then print another mare's place with no mare.
report::ViewReport::StartValues certificateMare(data::Session &session, const PRIPUST &mating, data::Result *failure)
{
    // With no chip the register is not asked at all: the result stays good and the typed values
    // are returned.
    const QString chip = mating.CIP_KOBILA.trimmed();
    data::Result read;
    if (!chip.isEmpty()) {
        // Each table is opened only if the one before it was, so the first failure is the one that
        // is kept.
        read = session.access<KONJI>().open();
        if (read)
            read = session.access<VLASNICI>().open();
        if (read)
            read = session.access<MESTA>().open();
    }
    if (!chip.isEmpty() && read) {
        // Left joins keep a mare whose owner or place is missing; those values are then blank
        // while her own still print.
        data::Statement s(session, u"SELECT k.IME_GRLA, k.MIKROCIP, k.RASA, k.DATUM, k.ZIGOVI, v.IME, v.ADRESA, m.NAZIV "
                                   u"FROM {KONJI} k LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = k.SH_VLASNIKA "
                                   u"LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE k.MIKROCIP = :chip"_s);
        s.bind(u"chip"_s, chip);
        read = s.exec();
        const bool found = read && s.next();
        // A missing row may be the plain end of the rows or a failed read. Only the second is a
        // failure; a mare who is not in the register falls through to the typed values.
        if (read && !found)
            read = s.readResult();
        // This return leaves the caller's result untouched, so the caller has to pass one that is
        // still good.
        if (found) {
            const QString address = s.value(6).toString().trimmed();
            const QString place = s.value(7).toString().trimmed();
            return {{u"IME_KOBILA"_s, s.value(0)},
                    {u"CIP_KOBILA"_s, s.value(1)},
                    {u"RASA_KOBILA"_s, s.value(2)},
                    {u"DATUMR_KOBILA"_s, s.value(3)},
                    {u"ZIGOVI_KOBILA"_s, s.value(4)},
                    {u"VLASNIK_KOBILA"_s, s.value(5)},
                    {u"MESTO_KOBILA"_s, core::joinedPresent({address, place}, {u", "_s})}};
        }
    }
    *failure = read;
    // Gives the same seven names as the register's list above, with the brands empty, so that each
    // mare's field of the certificate has a value on both ways.
    return {{u"IME_KOBILA"_s, mating.IME_KOBILA1},    {u"CIP_KOBILA"_s, mating.CIP_KOBILA1},
            {u"RASA_KOBILA"_s, mating.RASA_KOB1},     {u"DATUMR_KOBILA"_s, mating.DATUMR_KOB1},
            {u"ZIGOVI_KOBILA"_s, QString()},          {u"VLASNIK_KOBILA"_s, mating.VLA_KOB1},
            {u"MESTO_KOBILA"_s, mating.MESTO_KOB1}};
}

// The stallion in KONJI and his owner in VLASNICI, joined to the mating.
int joinStallion(data::View &view)
{
    // The owner is joined to the stallion's row and not to the mating, hence the index passed on.
    // The owner's own index is returned so that a caller can join the place to it.
    const int stallion = view.join(KONJI::def(), J::LeftOuter, {{MatingField::MIKROCIP, KONJI::Field::MIKROCIP}});
    return view.join(VLASNICI::def(), J::LeftOuter, {{KONJI::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}},
                     stallion);
}

} // namespace

// The mare's side goes through the alias tables because KONJI and VLASNICI serve the stallion in
// the same view. Each join names the one it hangs on, so mare, owner and place must be joined in
// this order.
std::unique_ptr<report::ViewReport> matingListPrint(data::Session &session, const QString &stallion, qint32 from,
                                                    qint32 to)
{
    auto print = std::make_unique<report::ViewReport>(session, PRIPUST::def(), matingListDefinition(from, to));
    data::View &view = print->view();
    const int mare = view.join(KONJIAlias::def(), J::LeftOuter, {{MatingField::CIP_KOBILA, KONJIAlias::Field::MIKROCIP}});
    const int owner = view.join(AVLASNICI::def(), J::LeftOuter,
                                {{KONJIAlias::Field::SH_VLASNIKA, AVLASNICI::Field::SH_VLASNIKA}}, mare);
    view.join(AMESTA::def(), J::LeftOuter, {{AVLASNICI::Field::SH_MESTA, AMESTA::Field::SH_MESTA}}, owner);
    joinStallion(view);
    view.orderByKey(PRIPUST::Key::PO_CIP_DATUM);
    // The stallion's chip and the period are fixed in the filter here; a later change of the
    // buffer or of the working period does not reach this print.
    print->setBaseFilter(C::compare(0, MatingField::MIKROCIP, C::Op::Equal, stallion.trimmed())
                         && C::between(0, MatingField::DATUM_P, from, to));
    // The counter is shared with the handler, which outlives this function. It starts at 0 and is
    // raised before use, so the first row gets 1; runMatingList builds a new print for each run
    // and so starts again.
    auto count = std::make_shared<int>(0);
    print->onRecord([count](report::ReportEngine &engine, const report::Row &row) {
        engine.setValue(u"RB"_s, ++*count);
        fillMareLine(engine, row);
    });
    return print;
}

// The mare is not joined here: her values are read beforehand and given as start values, which is
// enough for one mating. The view supplies the stallion, his owner and the owner's place.
std::unique_ptr<report::ViewReport> matingCertificatePrint(data::Session &session, const PRIPUST &mating)
{
    auto print = std::make_unique<report::ViewReport>(session, PRIPUST::def(), certificateDefinition());
    data::View &view = print->view();
    const int owner = joinStallion(view);
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    view.orderByKey(PRIPUST::Key::PO_CIP_DATUM);
    print->setBaseFilter(C::compare(0, MatingField::REC_NO, C::Op::Equal, mating.REC_NO.trimmed()));
    data::Result read;
    // Read while the print is built, so what is shown of the mare is her state at that moment.
    print->setStartValues(certificateMare(session, mating, &read));
    // A failed read does not stop the print from being built, and the caller gets no null. The
    // failure is copied into the record handler, which returns it as a message.
    if (!read)
        print->onRecordChecked([read](report::ReportEngine &, const report::Row &) {
            return failureMessage(u"Kobila pripusta nije pročitana iz registra: pripusnica nije odštampana."_s, read, QString());
        });
    return print;
}

// The period first (OdDoDatuma), then the output.
ui::ResponseCode runMatingList(const ui::ProcedureCall &call)
{
    // Asked before anything is built, so cancelling leaves no work behind; the period is read only
    // afterwards and so holds the answer.
    if (!printparts::askPeriod(call))
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    // The caller must have the stallion in the KONJI buffer: his chip there decides whose matings
    // are listed.
    const auto print = matingListPrint(*call.session, call.session->record<KONJI>().MIKROCIP, period.from, period.to);
    return printparts::run(call, *print, u"IspisPripusti"_s);
}

ui::ResponseCode runMatingCertificate(const ui::ProcedureCall &call)
{
    // The mating is the one in the PRIPUST buffer; its REC_NO picks the row, and its own fields
    // supply the mare when the register does not.
    const auto print = matingCertificatePrint(*call.session, call.session->record<PRIPUST>());
    // The print is owned here and lives until the run has returned.
    return printparts::run(call, *print, u"IspisPripusnice"_s);
}

} // namespace rudiv
