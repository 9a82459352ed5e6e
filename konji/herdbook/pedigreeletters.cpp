/*
 * Builds the printable letter of one pedigree order from a fixed form with named fields and a view
 * that supplies their values. pedigreeLetterPrint picks the wording for the kind, gives the layout
 * made from it to the report, joins order, owner and place to the rows of PEDS, and registers a
 * step run on records. That step fills the computed fields, such as RB, TEXTRASA and PRILOG11, so
 * their names must be spelled alike in the layout and in the step. The caller owns the returned
 * report.
 */
#include "pedigreeletters.h"

#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/PEDN.h"
#include "rudiv_dict/tables/PEDS.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Band;
using report::Item;
using J = data::View::Join;

struct LetterText
{
    QString name;            // the procedure
    QString subtitle;        // under "ZAHTEV"
    QString request;         // the sentence before the count
    QStringList enclosures;  // the fixed ones, numbered
    int firstFurther = 0;    // the number of the first further enclosure
    QString title = {};      // the print job's and the preview's (empty: the name)
};

// The fixed enclosures carry their numbers in their text, so firstFurther has to be their count
// plus one: two of them give 3, one gives 2. Adding or removing an enclosure means changing that
// number too.
LetterText textOf(PedigreeLetter kind)
{
    if (kind == PedigreeLetter::Pedigrees)
        return {u"IspisPedigrea"_s, u"Za izdavanje pedigrea/uverenja o poreklu broj:"_s,
                u"Molim Vas da izdate pedigrea za"_s, {u"1.Matični list grla"_s, u"2.Pripusnicu"_s}, 3,
                u"PEDS Report"_s};
    return {u"IspisPromenaVlasnika"_s, u"ZA PROMENU VLASNIKA"_s, u"Molim Vas da izvršite promenu vlasnika za"_s,
            {u"1.Original zootehnički dokument/identifikacioni dokument"_s}, 2};
}

// A setting that is empty or holds only blanks counts as not set and gives way to the fallback.
QString settingOr(const char *name, const QString &fallback)
{
    const QString value = ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
    return value.isEmpty() ? fallback : value;
}

// Two parts without their trailing blanks, joined by ", ".
QString joined(const QVariant &a, const QVariant &b, int width)
{
    QString out = a.toString().trimmed();
    const QString second = b.toString().trimmed();
    // The comma appears only between two filled parts: "A" and "B" give "A, B", an empty first
    // part gives "B", an empty second gives "A". The cut to `width` comes last, so the separator
    // counts towards it.
    if (!second.isEmpty())
        out += (out.isEmpty() ? QString() : u", "_s) + second;
    return out.left(width);
}

// Settings, date and time are read while the layout is built, so a definition shows the state of
// this call, not of a later print.
report::ReportDefinition letterDefinition(const LetterText &text)
{
    ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition def(text.name);
    // The form's body runs 6 mm from the left edge, so its whole width prints.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    def.title = text.title;
    Band &head = def.addBand(Band::pageHeader(50));
    // The header prints TEXTRASA and fields of the order, which have values only after a record
    // has been handled; hence it waits for the first band.
    head.holdUntilFirstBand = true;
    head.add(Item::text(0, 0, settingOr("GOONAZIV1", u"Poljoprivredni fakultet"_s)))
        .add(Item::text(0, 4, settingOr("GOONAZIV2", u"Departman za stočarstvo"_s)))
        .add(Item::text(0, 8, u"Glavna odgajivačka organizacija"_s))
        .add(Item::text(0, 12, settingOr("GOOMESTO", u"Novi Sad"_s)))
        .add(Item::text(80, 0, u"ZAHTEV"_s).points(12).bold())
        .add(Item::text(52, 6, text.subtitle).points(7))
        .add(Item::field(122, 6, u"BROJ"_s, u"@n05"_s))
        .add(Item::field(52, 11, u"PN:DATUM"_s, u"@d5"_s))
        .add(Item::text(150, 0, u"Podnosilac zahteva"_s))
        .add(Item::text(150, 4, state.setting(u"NAZIVFIRME"_s).trimmed().left(40)))
        .add(Item::text(150, 8, state.setting(u"ADRESA"_s).trimmed().left(40)))
        .add(Item::text(150, 12, state.setting(u"MESTO"_s).trimmed().left(40)))
        .add(Item::text(0, 22, text.request))
        .add(Item::field(75, 22, u"PN:BROJ_GRLA"_s, u"@n3"_s))
        .add(Item::text(83, 22, u"grla,"_s))
        .add(Item::field(93, 22, u"TEXTRASA"_s, u"@s35"_s))
        .add(Item::box(0, 30, 194, 18));
    // The detail band draws its column rules at these same four positions; change both lists
    // together or the heading and the rows no longer line up.
    for (double x : {14.0, 70.0, 90.0, 110.0})
        head.add(Item::line(x, 30, x, 48));
    head.add(Item::text(2, 32, u"Redni"_s)).add(Item::text(2, 36, u"broj"_s))
        .add(Item::text(16, 32, u"Ime grla"_s)).add(Item::text(16, 38, u"Broj mikročipa"_s))
        .add(Item::text(72, 32, u"Broj na smotri"_s).size(17, 8))
        .add(Item::text(92, 32, u"Datum"_s)).add(Item::text(92, 36, u"prodaje"_s)).add(Item::text(92, 40, u"grla"_s))
        .add(Item::text(112, 32, u"Vlasnik (ime i prezime, mesto)"_s))
        .add(Item::text(112, 38, u"Novi vlasnik (ime i prezime, mesto)"_s));

    Band &line = def.addBand(Band::detail(10));
    line.add(Item::box(0, 0, 194, 10));
    for (double x : {14.0, 70.0, 90.0, 110.0})
        line.add(Item::line(x, 0, x, 10));
    // Each width ends a field before the next rule: 16 + 53 = 69 before 70, 72 + 16 = 88 before
    // 90, 112 + 81 = 193 inside the box's 194.
    line.add(Item::field(2, 3, u"RB"_s, u"@n-4"_s))
        .add(Item::field(16, 1, u"IME_GRLA"_s, u"@s100"_s).width(53))
        .add(Item::field(16, 5, u"MIKROCIP"_s, u"@s20"_s))
        .add(Item::field(72, 3, u"RB_SMOTRA"_s, u"@n-14b"_s).width(16))
        .add(Item::field(92, 3, u"DATUM_PRODAJE"_s, u"@d5b"_s))
        .add(Item::field(112, 1, u"IMEMESTOSTARI"_s, u"@s50"_s).width(81))
        .add(Item::field(112, 5, u"IMEMESTONOVI"_s, u"@s50"_s).width(81));

    Band &end = def.addBand(Band::reportFooter(60));
    end.add(Item::text(0, 6, u"Troškove izrade pedigrea fakturisati na:"_s))
        .add(Item::field(70, 6, u"PN:FAKTURISATI"_s, u"@s50"_s))
        .add(Item::field(70, 10, u"PN:FAKT_ADRESA"_s, u"@s50"_s))
        .add(Item::field(70, 14, u"PN:FAKT_MESTO"_s, u"@s50"_s))
        .add(Item::text(0, 22, u"U prilogu dostavljamo:"_s));
    // The further enclosures follow directly under the fixed ones: with two fixed lines at 27 and
    // 31 they stand at 35 and 39, with one at 31 and 35. The signature line at 54 limits how many
    // can be added.
    double y = 27;
    for (const QString &e : text.enclosures) {
        end.add(Item::text(5, y, e));
        y += 4;
    }
    end.add(Item::field(5, y, u"PRILOG11"_s, u"@s83"_s)).add(Item::field(5, y + 4, u"PRILOG22"_s, u"@s83"_s));
    end.add(Item::text(130, 50, u"M.P."_s)).add(Item::line(145, 54, 190, 54));

    Band &foot = def.addBand(Band::pageFooter(8));
    // This assignment replaces the band's whole item list, so anything else in the footer must be
    // added after it.
    foot.items = report::dateTimeFooter(state.today(), state.clock().now().time(), 190);
    foot.add(Item::text(178, 2, u"Page"_s));
    return def;
}

} // namespace

std::unique_ptr<report::ViewReport> pedigreeLetterPrint(data::Session &session, PedigreeLetter kind, qint32 order)
{
    const LetterText text = textOf(kind);
    auto print = std::make_unique<report::ViewReport>(session, PEDS::def(), letterDefinition(text));
    data::View &view = print->view();
    // Each join hangs on the index of the one before it: order on row, owner on order, place on
    // owner. Being outer joins, they keep a row in the letter even when its order has no owner or
    // the owner no place.
    const int orders = view.join(PEDN::def(), J::LeftOuter, {{PEDS::Field::BROJ, PEDN::Field::BROJ}});
    const int owners = view.join(VLASNICI::def(), J::LeftOuter, {{PEDN::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, orders);
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owners);
    view.orderByKey(PEDS::Key::PO_BROJU);
    print->setBaseFilter(data::Condition::compare(0, PEDS::Field::BROJ, data::Condition::Op::Equal, order));
    print->setStartValues({{u"RB"_s, 0}});
    // The number is captured by value because `text` is gone once this function returns, while the
    // step runs later, during printing. RB starts at 0 and is raised before the row prints, so the
    // first row shows 1.
    print->onRecord([first = text.firstFurther](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        const QString breed = row.value(u"PN:RASA"_s).toString().trimmed();
        // The suffix takes 6 of the 35 characters, so a breed of up to 29 prints whole with it.
        e.setValue(u"TEXTRASA"_s, (breed + u" rasa."_s).left(35));
        e.setValue(u"IMEMESTOSTARI"_s, joined(row.value(u"VLA:IME"_s), row.value(u"MES:NAZIV"_s), 50));
        e.setValue(u"IMEMESTONOVI"_s, joined(row.value(u"PN:NOVI_VLASNIK"_s), row.value(u"PN:NOVI_MESTO"_s), 50));
        const QString one = row.value(u"PN:PRILOG1"_s).toString().trimmed();
        const QString two = row.value(u"PN:PRILOG2"_s).toString().trimmed();
        e.setValue(u"PRILOG11"_s, one.isEmpty() ? QString() : u"%1. %2"_s.arg(first).arg(one).left(83));
        // The second enclosure shows only together with the first, which keeps the numbering free
        // of gaps: with a first number of 3 they print as "3. ..." and "4. ...".
        e.setValue(u"PRILOG22"_s, one.isEmpty() || two.isEmpty() ? QString() : u"%1. %2"_s.arg(first + 1).arg(two).left(83));
    });
    return print;
}

} // namespace rudiv
