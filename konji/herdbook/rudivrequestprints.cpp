/*
 * Builds two printable requests, one for entering horses into the herd-book and one for DNA
 * analysis, and hands them back ready to run. Each public function pairs a layout with a view over
 * the request's lines, joins the owner and place to it, and filters by request number. The layouts
 * find their values by name: bare names come from the line itself or from the record callbacks
 * (REDNI, CIP), prefixed ones such as MES:NAZIV from joined tables. A renamed field or callback
 * value must therefore be changed on both sides.
 */
#include "rudivrequestprints.h"

#include "requestparts.h"

#include "konji/frame/failuremessage.h"

#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZAHTEVDNK.h"
#include "rudiv_dict/tables/ZAHTEVDNKS.h"
#include "rudiv_dict/tables/ZAHTEVHBS.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;
using J = data::View::Join;

QList<Item> organisation()
{
    // The settings are read while the layout is built, and each text is cut to 64 characters.
    ui::AppState &state = ui::AppState::instance();
    return {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed().left(64)),
            Item::text(0, 4, state.setting(u"MESTO"_s).trimmed().left(64))};
}

// A name over its chip, the two fields of one column.
void nameOverChip(Band &band, double x, const QString &name, const QString &chip)
{
    // The field starts 1 mm right of the column's rule and is 38 wide. In the column at 10 it
    // spans 11 to 49, short of the rule at 50; in the one at 114 it ends exactly on the rule at
    // 153, so there is no room to widen it.
    band.add(Item::field(x + 1, 3, name, u"@s100"_s).width(38)).add(Item::field(x + 1, 9, chip, u"@s20"_s));
}

report::ReportDefinition herdBookDefinition(const QString &name)
{
    report::ReportDefinition def(name);
    // The form's body runs 6 mm from the left edge, so its whole width prints.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &head = def.addBand(Band::pageHeader(44));
    // The header prints BROJ and RASA, which belong to a line, so it waits until the first band
    // brings a record.
    head.holdUntilFirstBand = true;
    // This assignment replaces the band's whole item list, so it has to stand before the first
    // add().
    head.items = organisation();
    head.add(Item::field(180, 0, u"BROJ"_s, u"@n05"_s))
        .add(Item::text(5, 16, u"ZAHTEV ZA UPIS U GLAVNU MATIČNU EVIDENCIJU GRLA RASE"_s).points(10).bold())
        .add(Item::field(128, 16, u"RASA"_s, u"@s30"_s).points(10).bold())
        .add(Item::box(0, 25, 197, 18));
    // The detail band repeats these same positions; change both lists together, or the rules of
    // the heading and of the lines no longer meet. The box ends at 25 + 18 = 43, just inside the
    // 44 mm band.
    for (double x : {10.0, 50.0, 63.0, 73.0, 114.0, 153.0, 163.0})
        head.add(Item::line(x, 25, x, 43));
    // The rotated captions are anchored at y 42, near the lower edge of the box, unlike the
    // upright ones, which start at the top.
    head.add(Item::text(2, 28, u"Red."_s)).add(Item::text(2, 32, u"br."_s))
        .add(Item::text(12, 28, u"Ime grla"_s)).add(Item::text(12, 34, u"Mikročip"_s))
        .add(Item::text(51, 28, u"Datum"_s)).add(Item::text(51, 32, u"rodjenja"_s))
        .add(Item::text(64, 42, u"registru ždr."_s).rotated(90).points(6))
        .add(Item::text(67, 42, u"broj/red.br u"_s).rotated(90).points(6))
        .add(Item::text(70, 42, u"PEDIGRE"_s).rotated(90).points(6))
        .add(Item::text(75, 28, u"Otac, ime"_s)).add(Item::text(75, 34, u"Mikročip"_s))
        .add(Item::text(116, 28, u"Majka, ime"_s)).add(Item::text(116, 34, u"Mikročip"_s))
        .add(Item::text(157, 42, u"Br. smotre"_s).rotated(90))
        .add(Item::text(165, 28, u"Vlasnik grla/mesto"_s));

    // A change of office or of breed closes the group and prints its signatures. This relies on
    // the lines arriving in the view's key order: unsorted lines would split one office and breed
    // into several groups.
    def.addGroup({.name = u"grupa"_s, .fields = {u"SH_SLUZBE"_s, u"RASA"_s}});

    // The box is as high as the band, 18 mm, so the frames of consecutive lines join into one
    // table.
    Band &line = def.addBand(Band::detail(18));
    line.add(Item::box(0, 0, 197, 18));
    for (double x : {10.0, 50.0, 63.0, 73.0, 114.0, 153.0, 163.0})
        line.add(Item::line(x, 0, x, 18));
    line.add(Item::field(1, 6, u"REDNI"_s, u"@n_4"_s).width(8).align(report::Align::Center));
    nameOverChip(line, 10, u"IME"_s, u"MIKROCIP"_s);
    line.add(Item::field(51, 6, u"DATUMR"_s, u"@d6"_s))
        .add(Item::field(68, 17, u"REGISTAR"_s, u"@s20"_s).rotated(90).points(6));
    nameOverChip(line, 73, u"O_IME"_s, u"O_CIP"_s);
    nameOverChip(line, 114, u"M_IME"_s, u"M_CIP"_s);
    line.add(Item::field(154, 6, u"BR_SMOTRE"_s, u"@n8b"_s).width(8).align(report::Align::Right))
        .add(Item::field(164, 3, u"VLASNIK"_s, u"@s49"_s).width(33))
        .add(Item::field(164, 9, u"MES:NAZIV"_s, u"@s25"_s).width(33));

    // Printed once for each office and breed. The name under the left signature is the
    // organisation's from the settings; the one under the right comes from the joined office
    // record and is blank when no office was found.
    Band &close = def.addBand(Band::groupFooter(u"grupa"_s, 76));
    close.add(Item::text(0, 6, u"PODATKE OVERAVA OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s).points(7).bold())
        .add(Item::text(105, 6, u"PODATKE POTVRĐUJE REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s).points(7).bold())
        .add(Item::line(10, 20, 80, 20))
        .add(Item::line(115, 20, 185, 20))
        .add(Item::text(10, 22, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed().left(64)))
        .add(Item::field(115, 22, u"SLU:NAZIV1"_s, u"@s30"_s))
        .add(Item::text(0, 32, u"Prilog:"_s).bold())
        .add(Item::text(0, 37, u"1. Matični listovi grla sa zahteva"_s))
        .add(Item::text(0, 45, u"NAPOMENA:"_s).bold())
        .add(Item::text(0, 50, u"Troškovi obrade zahteva i upisa grla u GME se fakturišu na fizičko lice samo ako je uz "
                               u"zahtev priložena  uplatnica sa avansno plaćenim troškovima."_s).points(7).size(197, 8))
        .add(Item::text(0, 60, u"Troškove upisa grla fakturisati na:"_s))
        .add(Item::line(115, 68, 185, 68))
        .add(Item::text(140, 70, u"Naziv, M.P."_s));

    ui::AppState &state = ui::AppState::instance();
    Band &foot = def.addBand(Band::pageFooter(8));
    // Date and time are fixed when the layout is built, so all pages carry the same moment even if
    // printing comes later. The assignment replaces the item list, hence the add() after it.
    foot.items = report::dateTimeFooter(state.today(), state.clock().now().time(), 190);
    foot.add(Item::text(178, 2, u"Page"_s));
    return def;
}

report::ReportDefinition dnaDefinition()
{
    report::ReportDefinition def(u"IspisZahtevaDNK"_s);
    // The form's body runs 6 mm from the left edge, so its whole width prints.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &head = def.addBand(Band::pageHeader(41));
    // Held back for the same reason as in the herd-book request: the date and number in the
    // heading come from the data.
    head.holdUntilFirstBand = true;
    head.items = organisation();
    head.add(Item::text(150, 0, u"Datum:"_s))
        .add(Item::field(165, 0, u"ZD:DATUM"_s, u"@d5"_s))
        .add(Item::text(150, 5, u"Broj:"_s))
        .add(Item::field(165, 5, u"BROJ"_s, u"@n05"_s))
        .add(Item::text(60, 13, u"ZAHTEV ZA DNK ANALIZU KONJA"_s).points(12).bold())
        .add(Item::box(0, 30, 194, 10))
        .add(Item::line(14, 30, 14, 40))
        .add(Item::line(97, 30, 97, 40))
        .add(Item::text(2, 31, u"Redni"_s)).add(Item::text(2, 35, u"broj"_s))
        .add(Item::text(16, 31, u"Ime grla"_s)).add(Item::text(16, 35, u"Broj mikročipa"_s))
        .add(Item::text(99, 31, u"Vlasnik"_s)).add(Item::text(99, 35, u"(ime i prezime, mesto)"_s));
    // The rules at 14 and 97 continue those of the heading. The name runs from 16 to 96 and the
    // owner from 99 to 193, so each stays within its column and the frame of 194.
    Band &line = def.addBand(Band::detail(10));
    line.add(Item::box(0, 0, 194, 10)).add(Item::line(14, 0, 14, 10)).add(Item::line(97, 0, 97, 10))
        .add(Item::field(2, 3, u"REDNI"_s, u"@n3"_s))
        .add(Item::field(16, 1, u"IME_GRLA"_s, u"@s100"_s).width(80))
        .add(Item::field(16, 5, u"CIP"_s, u"@s20"_s))
        .add(Item::field(99, 1, u"VLA:IME"_s, u"@s49"_s).width(94))
        .add(Item::field(99, 5, u"MES:NAZIV"_s, u"@s25"_s));
    // Comes once, after the last line. The payer is a field of the request's header record, which
    // the join repeats on every line, so any line can supply it.
    Band &end = def.addBand(Band::reportFooter(30));
    end.add(Item::text(0, 6, u"Troškove analize fakturisati na:"_s))
        .add(Item::field(55, 6, u"ZD:FAKTURISATI"_s, u"@s50"_s))
        .add(Item::line(120, 16, 190, 16))
        .add(Item::text(145, 18, u"Naziv, M.P."_s))
        .add(Item::text(0, 24, u"* Troškovi analize se fakturišu na fizičko lice samo ako je uz zahtev priložena "
                               u"uplatnica sa avansno plaćenim troškovima."_s).points(7).size(194, 8));
    return def;
}

// The first column counts the printed lines.
void countLines(report::ViewReport &print)
{
    // REDNI starts at 0 and goes up by one with each record: the first line shows 1, the third 3.
    // The callback has no reset at a change of group, so the numbering runs on through the whole
    // request.
    print.setStartValues({{u"REDNI"_s, 0}});
    print.onRecord([](report::ReportEngine &e, const report::Row &) { e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1); });
}

} // namespace

std::unique_ptr<report::ViewReport> herdBookRequestPrint(data::Session &session, qint32 number, bool oneOwner,
                                                         const QString &owner)
{
    using F = ZAHTEVHBS::Field;
    // Both variants share one layout; they differ in the report's name and in the filter set
    // below.
    auto print = std::make_unique<report::ViewReport>(
        session, ZAHTEVHBS::def(), herdBookDefinition(oneOwner ? u"IspisZahtevaHBV"_s : u"IspisZahtevaHB"_s));
    data::View &view = print->view();
    // Each join hangs on the one before it through the returned index: line to owner, owner to
    // place, place to office. As all are outer, a line whose owner or place is missing still
    // prints, with those fields blank.
    const int owners = view.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int places = view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owners);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, places);
    // The grouping by SH_SLUZBE and RASA depends on this order.
    view.orderByKey(ZAHTEVHBS::Key::PO_SLUZBI);
    C filter = C::compare(0, F::BROJ, C::Op::Equal, number);
    // The flag decides, not the content of `owner`, which is ignored when the flag is off. For
    // request 7 and owner " 12 " the filter becomes BROJ = 7 and SH_VLASNIKA = "12".
    if (oneOwner)
        filter = filter && C::compare(0, F::SH_VLASNIKA, C::Op::Equal, owner.trimmed());
    print->setBaseFilter(filter);
    countLines(*print);
    return print;
}

std::unique_ptr<report::ViewReport> dnaRequestPrint(data::Session &session, qint32 number)
{
    using F = ZAHTEVDNKS::Field;
    auto print = std::make_unique<report::ViewReport>(session, ZAHTEVDNKS::def(), dnaDefinition());
    data::View &view = print->view();
    // Supplies the date and the payer, which stand in the request's header and not in its lines.
    view.join(ZAHTEVDNK::def(), J::LeftOuter, {{F::BROJ, ZAHTEVDNK::Field::BROJ}});
    const int owners = view.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owners);
    view.orderByKey(ZAHTEVDNKS::Key::PO_IMENU);
    print->setBaseFilter(C::compare(0, F::BROJ, C::Op::Equal, number));
    // Each line counted, with the chip of the owner's horse of its name.
    print->setStartValues({{u"REDNI"_s, 0}});
    // The checked callback takes the place of countLines() because reading a chip can fail, and a
    // plain record callback returns nothing. The session is captured by reference, so it must
    // outlive the returned report.
    print->onRecordChecked([&session](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1);
        data::Result read;
        const QString name = row.value(u"IME_GRLA"_s).toString().trimmed();
        // The line is matched to a horse by owner and name; the trimmed name serves both this
        // lookup and the failure message.
        e.setValue(u"CIP"_s, chipOfOwnersHorse(session, row.value(u"SH_VLASNIKA"_s).toString(), name, &read));
        if (read)
            return QString();
        // A returned text reports the failure to the report, so that a request with an unread chip
        // is not taken for a complete one; the success path above returns a null string.
        return failureMessage(u"Mikročip grla \"%1\" nije pročitan iz registra konja, pa zahtev nije odštampan."_s.arg(name),
                              read, read.error().engineWords());
    });
    return print;
}

} // namespace rudiv
