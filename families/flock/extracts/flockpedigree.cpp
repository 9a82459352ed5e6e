/*
 * Lays out the printed request for pedigrees and supplies the small texts and choices that go with
 * a pedigree order's items. The letter's own values, the settings and the print time are written
 * into the report definition as fixed text, while the animals' rows are bound by field name and
 * filled when the report runs. A definition therefore belongs to one order and is built anew for
 * the next. The main organisation's code, NS or anything else, decides both the item's sheet and
 * the request's procedure.
 */
#include "flockpedigree.h"

#include "common/frame/ruminantsettings.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace flock::extracts::flockpedigree {
using namespace ::common;

namespace {

using report::Item;

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

// The result may carry padding blanks from the picture; a caller that tests for emptiness trims it
// first.
QString format(const char16_t *picture, const QVariant &value)
{
    return core::Picture::cached(QString::fromUtf16(picture)).format(value);
}

// Titles of one column, top to bottom.
void titles(report::Band &band, double x, double y, std::initializer_list<const char16_t *> lines)
{
    // Three lines from y = 4 land at 4, 7 and 10. The step is smaller than that of the values in
    // fields(), so titles and values agree in order, not in exact height.
    for (const char16_t *line : lines) {
        band.add(Item::text(x, y, QString::fromUtf16(line)).points(6));
        y += 3;
    }
}

// The step of an item's lines: four of them (the owner's column) stay
// inside the item's 16 mm frame.
constexpr double kItemLine = 3.6;

// Each pair is a field name and its picture. Four pairs from y = 1 land at 1, 4.6, 8.2 and 11.8.
void fields(report::Band &band, double x, double y, std::initializer_list<std::pair<const char16_t *, const char16_t *>> list)
{
    for (const auto &[name, picture] : list) {
        band.add(Item::field(x, y, QString::fromUtf16(name), QString::fromUtf16(picture)).points(7));
        y += kItemLine;
    }
}

} // namespace

QString namePlace(const QString &name, const QString &place)
{
    return core::joinedPresent({core::clipped(name), core::clipped(place)}, {u","_s});
}

// Number 123 with year 2024 gives "123 2024"; year 0 means none and gives "123". A six-digit
// number with its year fills the 11 characters exactly, and a longer text is cut from the right.
QString itemRegister(qint32 number, qint16 year)
{
    QString text = QString::number(number) + u' ';
    if (year != 0)
        text += u"%1"_s.arg(year, 4, 10, QChar(u'0'));
    return text.trimmed().left(11);
}

// The show year starts in October: 30 September 2023 counts as 2023, 1 October 2023 as 2024. A day
// that is no valid date gives 0, the value itemRegister() leaves out.
qint16 itemShowYear(qint32 showDay)
{
    const QDate day = core::dateOf(showDay);
    if (!day.isValid())
        return 0;
    return qint16(day.year() + (day.month() > 9 ? 1 : 0));
}

// Whatever differs from the male's mark, a blank sex included, takes the female sheet. The mark
// from the words is compared as it stands, without clipping.
QString itemSheet(const FlockPedigreeWords &words, const QString &sex, const QString &mainOrganisation)
{
    const bool ns = core::clipped(mainOrganisation) == u"NS"_s;
    if (core::clipped(sex) == words.male)
        return ns ? words.maleSheet : words.maleSheetOther;
    return ns ? words.femaleSheet : words.femaleSheetOther;
}

QStringList requestOrders()
{
    return {u"PO DATUMU RODJENJA"_s, u"PO REDOSLEDU UNOSA"_s, u"PO TETOVIRU"_s, u"PO ID BROJU"_s};
}

// An empty organisation, like any other than NS, gets the second procedure.
QString requestProcedure(const QString &mainOrganisation)
{
    return core::clipped(mainOrganisation) == u"NS"_s ? u"IspisPEDONS"_s : u"IspisPEDOBG"_s;
}

// Reads the same settings key as FlockOrders::organisationId() and trims it the same way, so the
// two agree; change them together.
QString registrationNumber()
{
    return ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)).trimmed();
}

report::ReportDefinition requestDefinition(const FlockPedigreeWords &words, const FlockPedigreeLetter &order)
{
    report::ReportDefinition def(u"IspisPEDONS"_s);
    def.title = u"PEDO Report"_s;
    def.page.orientation = QPageLayout::Landscape;

    report::Band &head = def.addBand(report::Band::reportHeader(42));
    head.add(Item::text(0, 0, setting("NAZIVFIRME").left(64)).bold());
    head.add(Item::text(60, 10, u"ЗАХТЕВ за издавање педигреа"_s).points(12).bold().width(150).align(report::Align::Center));
    // The sentence is gathered as parts and joined with single blanks, so a missing count or breed
    // leaves no double blank. For 12 animals the count stands right after the opening words.
    QStringList sentence{u"Молимо Вас да издате педигреа за"_s};
    const QString count = format(u"@n6b", order.count).trimmed();
    if (!count.isEmpty())
        sentence << count;
    sentence << words.letterAnimals;
    if (!core::clipped(order.breed).isEmpty())
        sentence << core::clipped(order.breed).left(25);
    sentence << u"расе."_s;
    head.add(Item::text(60, 20, sentence.join(u' ')));
    head.add(Item::text(160, 28, u"М.П."_s));
    head.add(Item::text(0, 30, setting("MESTO").left(64)));
    head.add(Item::text(0, 35, u"ДАТУМ: "_s + format(u"@d6.", order.day)));

    report::Band &columns = def.addBand(report::Band::pageHeader(17));
    columns.add(Item::box(0, 0, 277, 16));
    // The heading band and the item band share one frame size and the same x positions, which
    // keeps titles over their values; move a column in both. The heading band is still being
    // filled after this call, so its reference has to survive the adding of further bands.
    report::Band &item = def.addBand(report::Band::detail(17));
    item.add(Item::box(0, 0, 277, 16));
    titles(columns, 1, 1, {u"РЕД.", u"БР."});
    fields(item, 1, 1, {{u"PO:RB", u"@n6"}});
    // Animal, sire and dam print as equal blocks 34 mm apart, at 12, 46 and 80, which puts the
    // next column at 114. Each block's three fields follow the order of its three titles.
    struct Animal { double x; const char16_t *title, *tattoo, *hb, *id; };
    for (const Animal &a : {Animal{12, u"ГРЛО", u"PO:TETOVIR", u"PO:HB", u"PO:ID"},
                            Animal{46, u"ОТАЦ", u"PO:TETOVIR_O", u"PO:HB_O", u"PO:ID_O"},
                            Animal{80, u"МАЈКА", u"PO:TETOVIR_M", u"PO:HB_M", u"PO:ID_M"}}) {
        columns.add(Item::text(a.x, 1, QString::fromUtf16(a.title)).points(6).bold());
        titles(columns, a.x, 4, {u"ТЕТОВИР", u"БРОЈ ИЗ ГМЕ", u"ИД БРОЈ"});
        fields(item, a.x, 1, {{a.tattoo, u"@s15"}, {a.hb, u"@s15"}, {a.id, u"@s20"}});
    }
    titles(columns, 114, 1, {u"ДАТУМ РОЂЕЊА", u"БРОЈ РЕГИСТРА", u"ПОЛ"});
    fields(item, 114, 1, {{u"PO:DATUMR", u"@d5."}, {u"PO:REGBR", u"@s20"}, {u"PO:POL", u"@s1"}});
    columns.add(Item::text(148, 1, u"СЕЛЕКЦИЈСКА СМОТРА"_s).points(6).bold());
    titles(columns, 148, 4, {u"БРОЈ / ГОДИНА", u"Р.О.О.", u"О.О.О."});
    // Number, slash and year share one line as three separate items. The slash is fixed text and
    // prints whatever the two fields hold.
    item.add(Item::field(148, 1, u"PO:RBSMOTRA"_s, u"@n7b"_s).points(7));
    item.add(Item::text(161, 1, u" / "_s).points(7));
    item.add(Item::field(166, 1, u"PO:GODSMOTRA"_s, u"@n04b"_s).points(7));
    // Starts one item line lower, at 4.6, because the number and year above already take the first
    // line.
    fields(item, 148, 1 + kItemLine, {{u"PO:NAZIV_ROO", u"@s30"}, {u"PO:NAZIV_OOO", u"@s50"}});
    titles(columns, 212, 1, {u"ВЛАСНИК", u"ДАТУМ ПРОДАЈЕ", u"НОВИ ВЛАСНИК", u"БРЕМЕНИТОСТ"});
    // The two owners' names carry no PO: prefix: they are not fields of the item record, so
    // whoever runs the report must supply them under exactly these names.
    fields(item, 212, 1, {{u"STARIVLASNIK", u"@s50"}, {u"PO:DATUM_PROD", u"@d5."}, {u"NOVIVLASNIK", u"@s50"},
                          {u"PO:BREMENITOST", u"@s2"}});

    // The lowest text starts at 59 of the band's 64 mm, so another line at the bottom needs a
    // taller band. Invoice details stand on the left and delivery details from 160, each cut to a
    // fixed length to stay within its part.
    report::Band &close = def.addBand(report::Band::reportFooter(64));
    close.add(Item::text(0, 4, u"ТРОШКОВЕ ИЗРАДЕ ПЕДИГРЕА ФАКТУРИСАТИ НА:"_s).bold());
    close.add(Item::text(0, 9, core::clipped(order.invoiceName).left(50)));
    close.add(Item::text(0, 13, core::clipped(order.invoiceAddress).left(50)));
    close.add(Item::text(0, 17, u"ПИБ: "_s + core::clipped(order.invoiceTaxNumber).left(15)));
    close.add(Item::text(120, 12, u"М.П."_s));
    close.add(Item::text(0, 24, u"ГМЕ - главна матична евиденција"_s).points(7));
    close.add(Item::text(0, 28, u"Р.О.О. - регионална одгајивачка организација"_s).points(7));
    close.add(Item::text(0, 32, u"О.О.О. - основна одгајивачка организација"_s).points(7));
    close.add(Item::text(0, 38, u"* ВАЖНЕ НАПОМЕНЕ:"_s).bold());
    close.add(Item::text(0, 43, u"Трошкови израде педигреа се фактуришу на физичко лице само ако је уз захтев приложена "
                                "уплатница са плаћеним трошковима"_s).points(7));
    close.add(Item::text(0, 47, u"Уз захтев за педигре неопходно је доставити матични лист грла"_s).points(7));
    close.add(Item::text(0, 51, u"За тачност података на захтеву одговара основна одгајивачка организација, подносилац "
                                "захтева"_s).points(7));
    close.add(Item::text(160, 4, u"ПЕДИГРЕ ДОСТАВИТИ:"_s).bold());
    close.add(Item::text(160, 9, core::clipped(order.deliveryName).left(50)));
    close.add(Item::text(160, 13, core::clipped(order.deliveryAddress).left(50)));
    close.add(Item::line(200, 58, 270, 58));
    close.add(Item::text(200, 59, u"ПОТПИС ОДГАЈИВАЧА/ВЛАСНИКА"_s).points(7));

    // Date and time are taken when the definition is built, not when a page is printed, so all
    // pages show the same moment. Going through core::Clock lets a substituted clock make the
    // output repeatable.
    const core::Clock &clock = core::Clock::current();
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(0, 2, u"Date:"_s).points(8));
    foot.add(Item::text(12, 2, format(u"@D17", clock.today())).points(8));
    foot.add(Item::text(50, 2, u"Time:"_s).points(8));
    foot.add(Item::text(62, 2, format(u"@T7", clock.clockNow())).points(8));
    // A page picture from the words starts 10 mm further left than the plain number, leaving room
    // for a longer text.
    foot.add((words.requestPagePicture.isEmpty() ? Item::pageNumber(260, 2) : Item::pageNumber(250, 2, words.requestPagePicture))
                 .points(8));
    return def;
}

} // namespace flock::extracts::flockpedigree
