/*
 * Builds the six commission record prints, for sows, gilts and boars, each over either one show
 * order or a regional organisation's whole year. An order's print starts from the KZNAL record in
 * the session, an organisation's from an office and a year. Either way a heading and a column
 * layout are made first, then a view report is bound to the line table with its filter, and record
 * handlers are attached last. A shared Tally links the two ends: the handlers fill it line by line
 * and the closing summary is built on the same object. Registration wraps each builder as a
 * procedure that makes its print when it is called.
 */
#include "commissionrecords.h"

#include "recordparts.h"
#include "rooselection.h"

#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using namespace records;

// The order in the session's buffer, its owner, and the summary's counts
// with the order's commission.
struct OrderHead
{
    // A copy, so the heading and the filter are built from one and the same order even if the
    // session's buffer moves on later.
    KZNAL order;
    OwnerLines owner;
    // Shared because the summary in the report definition and the record handler both need it
    // after the OrderHead, a local of the function that builds the print, is gone.
    std::shared_ptr<Tally> tally;
};

// Must run while the session's KZNAL buffer still holds the wanted order, since that buffer is the
// only thing that says which order is printed.
OrderHead head(data::Session &session)
{
    const KZNAL order = session.record<KZNAL>();
    auto tally = std::make_shared<Tally>();
    // The order's commission is known before the print starts, so it is set once here; the
    // organisation's records have to take theirs from the lines instead, in countLines.
    tally->members = {order.CLAN1.trimmed(), order.CLAN2.trimmed(), order.CLAN3.trimmed()};
    return {order, ownerLines(session, order.SH_VLASNIKA), tally};
}

// A heading whose lines could not be read (`unread`, empty when they were)
// ends the print at its first line: no record goes out with a blank heading.
void stopWhenUnread(report::ViewReport &print, const QString &unread)
{
    // The text is captured by value because the handler runs during the print, when the caller's
    // string may no longer exist.
    if (!unread.isEmpty())
        print.onRecordChecked([unread](report::ReportEngine &, const report::Row &) { return unread; });
}

// The lines of the order, by number and tattoo, under the list's query.
template<class Line>
std::unique_ptr<report::ViewReport> linesPrint(data::Session &session, const OrderHead &h, report::ReportDefinition def,
                                               const QString &query)
{
    // Works for each line table that has these five fields and the PO_REDBR key; Line supplies the
    // table definition, so the calling code only chooses the type and the layout.
    const KZNAL &o = h.order;
    auto print = std::make_unique<report::ViewReport>(session, Line::def(), std::move(def));
    using F = typename Line::Field;
    using Op = data::Condition::Op;
    print->view().orderByKey(Line::Key::PO_REDBR);
    // The five fields together tie a line to its order. Leaving one out would mix orders: without
    // RASA, for instance, the lines of another breed shown by the same owner in the same year,
    // under the same mark and type, would print and be counted here too.
    print->setBaseFilter(data::Condition::compare(0, F::GODINA, Op::Equal, o.GODINA)
                         && data::Condition::compare(0, F::SH_VLASNIKA, Op::Equal, o.SH_VLASNIKA)
                         && data::Condition::compare(0, F::OZNAKA, Op::Equal, o.OZNAKA)
                         && data::Condition::compare(0, F::TIP, Op::Equal, o.TIP)
                         && data::Condition::compare(0, F::RASA, Op::Equal, o.RASA));
    print->request().pendingFilter = query;
    // Every order's record titles its progress window after the pigs.
    print->controller().setProgressTitle(u"Report SVINJE"_s);
    // Attached in the shared helper so that an order's print gets the check whatever its animals
    // are.
    stopWhenUnread(*print, h.owner.unread);
    return print;
}

// Adds one printed sow to the summary. The member countSow of Tally takes the class and the number
// of litters, while the running totals are summed here. A sow with 3 litters, 30 piglets alive, 2
// dead and 27 weaned adds 3, 30, 2 and 27 to the four totals.
void countSow(Tally &tally, const report::Row &row)
{
    // An empty or non-numeric value converts to 0, so a sow without litters adds nothing to the
    // litter total.
    const int litters = row.value(u"KZSK:BROJ_LEGALA"_s).toInt();
    tally.countSow(row.value(u"KZSK:KLASA"_s).toString(), litters);
    tally.litters += litters;
    tally.alive += row.value(u"KZSK:UK_ZIVO"_s).toInt();
    tally.dead += row.value(u"KZSK:UK_MRTVO"_s).toInt();
    tally.weaned += row.value(u"KZSK:UK_ZAL"_s).toInt();
}

// The box round a record's column captions, from under the title lines to
// over the first line (the numbered records' numbers inside).
Item captionBox(double top, double bottom, double right = 279)
{
    // The callers give the bottom edge, but the box takes a height: 26.8 to 55.5 becomes a box
    // 28.7 high. The left edge is 0, so the right edge serves as the width.
    return Item::box(0, top, right, bottom - top);
}

// Counts one gilt by its exterior score, using the same class counters in Tally that the gilts'
// closing is built on.
void countGilt(Tally &tally, const report::Row &row)
{
    // A score that belongs to no class gives a negative index and is left out of the counts. The
    // test has to come before the cast, because a negative number cast to size_t would become a
    // huge index.
    if (const int s = scoreIndex(row.value(u"KZSNZ:OCENA_EXT"_s).toDouble()); s >= 0)
        ++tally.classes[size_t(s)];
}

} // namespace

// The heading, the columns and the closing all come from the one OrderHead, so they agree on
// order, owner and tally. The handler is attached after linesPrint because it needs the finished
// print object.
std::unique_ptr<report::ViewReport> sowsRecord(data::Session &session, const QString &query)
{
    const OrderHead h = head(session);
    QList<Item> header = recordHeading(true, h.owner.lines(), u"КОМИСИЈСКИ ЗАПИСНИК ЗА КРМАЧЕ"_s);
    header << Item::text(20, 23, showDayText(u"крмача"_s, day(h.order.DATUM, "@d6."), h.order.RASA.trimmed()))
           << sowCaptions() << captionBox(26.8, 55.5, 284);
    // The field names carry no captions of their own; their place in the list ties each one to its
    // column. A name added or moved here has to match the order that sowColumns expects, or values
    // land under the wrong captions.
    const report::ColumnReport layout = commissionPage(
        u"IspisKZ_Krmace"_s, header,
        sowColumns({u"KZSK:REDBR"_s, u"KZSK:TETOVIR"_s, u"KZSK:HBRB"_s, u"KZSK:IDBROJ"_s, u"KZSK:DATUM_R"_s,
                    u"KZSK:DATUM_PP"_s, u"KZSK:BROJ_LEGALA"_s, u"KZSK:UK_ZIVO"_s, u"KZSK:UK_MRTVO"_s, u"KZSK:UK_ZAL"_s,
                    u"KZSK:PROS_ZIVO"_s, u"KZSK:PROS_ZAL"_s, u"KZSK:OCENA_EXT"_s, u"KZSK:TETOVIR_O"_s,
                    u"KZSK:HBRB_O"_s, u"KZSK:KLASA_O"_s, u"KZSK:TETOVIR_M"_s, u"KZSK:HBRB_M"_s, u"KZSK:KLASA_M"_s,
                    u"KZSK:PRIMEDBA"_s, u"KZSK:KLASA"_s},
                   u"@s19"_s, u"@s29"_s),
        true);
    // A long tattoo, herd-book text or identity stands whole in smaller letters.
    const report::ReportDefinition fitted = withFittedValues(
        layout.definition(), layout.columns,
        {u"KZSK:TETOVIR"_s, u"KZSK:HBRB"_s, u"KZSK:IDBROJ"_s, u"KZSK:TETOVIR_O"_s, u"KZSK:HBRB_O"_s,
         u"KZSK:TETOVIR_M"_s, u"KZSK:HBRB_M"_s});
    // The closing is handed the tally while it is still empty of counts. It works because both
    // sides hold the same object, which the handler below fills while the lines are printed.
    auto print = linesPrint<KZSTA_K>(session, h, withLinesSummary(fitted, 105, sowsClosing(h.tally)), query);
    print->onRecord([tally = h.tally](report::ReportEngine &, const report::Row &row) { countSow(*tally, row); });
    return print;
}

// Follows the same steps as sowsRecord, with the gilts' line table, captions and closing; the
// layout's definition goes to the summary as it is, without fitted values.
std::unique_ptr<report::ViewReport> giltsRecord(data::Session &session, const QString &query)
{
    const OrderHead h = head(session);
    QList<Item> header = recordHeading(true, h.owner.lines(), u"КОМИСИЈСКИ ЗАПИСНИК ЗА НАЗИМИЦЕ"_s);
    // This sentence is written out here because its wording differs from the one showDayText makes
    // for sows and boars.
    header << Item::text(20, 23, u"о одржаној селекцијској смотри назимица на којој су дана %1 одабрана и оцењена  "
                                 "грла расе %2"_s.arg(day(h.order.DATUM, "@d5"), h.order.RASA.trimmed()))
           << giltCaptions() << captionBox(26.8, 55.5);
    const report::ColumnReport layout = commissionPage(
        u"IspisKZ_Nazimice"_s, header,
        giltColumns({u"KZSNZ:REDBR"_s, u"KZSNZ:TETOVIR"_s, u"KZSNZ:IDBROJ"_s, u"KZSNZ:FARMA"_s, u"KZSNZ:DATUM_R"_s,
                     u"KZSNZ:BROJ_SISA"_s, u"KZSNZ:OCENA_EXT"_s, u"KZSNZ:DATUM_PP"_s, u"KZSNZ:TETOVIR_NER"_s,
                     u"KZSNZ:TETOVIR_O"_s, u"KZSNZ:HBRB_O"_s, u"KZSNZ:KLASA_O"_s, u"KZSNZ:TETOVIR_M"_s,
                     u"KZSNZ:HBRB_M"_s, u"KZSNZ:KLASA_M"_s, u"KZSNZ:PRIMEDBA"_s},
                    u"@n5"_s, u"@s19"_s, u"@d5"_s, u"@s29"_s),
        true);
    auto print = linesPrint<KZSTA_NZ>(session, h, withLinesSummary(layout.definition(), 87, giltsClosing(h.tally)), query);
    print->onRecord([tally = h.tally](report::ReportEngine &, const report::Row &row) { countGilt(*tally, row); });
    return print;
}

namespace {

// The boars' record: three lines a boar (sows' matings, gilts', all), over the
// order's lines or an organisation's; the organisation's has the licence over
// the breed, an empty remarks column, the owner's code and the show's day.
report::ReportDefinition boarsLayout(QList<Item> header, bool organisation, const std::shared_ptr<Tally> &tally)
{
    const QList<BoarCount> counts =
        boarCounts(u"KZSN:"_s, {"@n5", "@n5", "@n7.2", "@n6", "@n6", "@n6", "@n6.2", "@n6.2", "@n6.2"}, true);
    // In both variants the licence column starts at 62.5 and the date of birth at 82.8, so the
    // counts that follow need no shift. Only the order before them differs: the identity stands at
    // 41.5 in the organisation's record and at 10 in the order's.
    QList<report::Column> leading;
    if (organisation)
        leading = {{u"Ред.\nброј"_s, u"KZSN:REDBR"_s, u"@n5"_s, 0, 9},
                   {u"Тетовир\nброј"_s, u"KZSN:TETOVIR"_s, u"@s9"_s, 10},
                   {u"ХБ / РБ број"_s, u"KZSN:HBRB"_s, u"@s19"_s, 23.2},
                   {u"ИД"_s, u"KZSN:IDBROJ"_s, u"@s18"_s, 41.5},
                   {u"Број дозволе\nРаса"_s, QString(), QString(), 62.5, 20},
                   {u"Датум\nрођења"_s, u"KZSN:DATUM_R"_s, u"@d5"_s, 82.8}};
    else
        leading = {{u"Ред.\nброј"_s, u"KZSN:REDBR"_s, u"@n5"_s, 0, 9},
                   {u"ИД"_s, u"KZSN:IDBROJ"_s, u"@s18"_s, 10},
                   {u"Тетовир\nброј"_s, u"KZSN:TETOVIR"_s, u"@s9"_s, 31},
                   {u"ХБ / РБ број"_s, u"KZSN:HBRB"_s, u"@s19"_s, 44.2},
                   {u"Број дозволе"_s, u"KZSN:BROJ_DOZVOLE"_s, u"@s19"_s, 62.5},
                   {u"Датум\nрођења"_s, u"KZSN:DATUM_R"_s, u"@d5"_s, 82.8}};
    // The exterior score at 213 is common to both variants; what follows it is not. The VLA and
    // KZN fields in the organisation's branch exist only in a view that joins the owner and the
    // order, as rooLinesPrint does.
    QList<report::Column> trailing{{u"Оцена грла\nЕкс."_s, u"KZSN:OCENA_EXT"_s, u"@n6.2b"_s, 213, 10}};
    if (organisation)
        trailing << report::Column{u"Класа"_s, u"KZSN:KLASA"_s, u"@s3"_s, 231.5, 8}
                 << report::Column{u"Примедба"_s, QString(), QString(), 241.5, 15}
                 << report::Column{u"Шифра\nвласника"_s, u"VLA:SIFRA"_s, u"@s4"_s, 257.8, 12}
                 // The date ends at the right margin.
                 << report::Column{.title = u"Датум\nсмотре"_s, .field = u"KZN:DATUM"_s, .picture = u"@d5"_s, .x = 272.8,
                                   .width = 12.2, .align = report::Align::Right};
    else
        trailing << report::Column{u"Порекло"_s, u"KZSN:POREKLO"_s, u"@n6.2b"_s, 232, 10}
                 << report::Column{u"Плод."_s, u"KZSN:PLODNOST"_s, u"@n6.2b"_s, 246, 10}
                 << report::Column{u"Класа"_s, u"KZSN:KLASA"_s, u"@s3"_s, 258};
    // The box closes where the last column ends: the organisation's show date starts at 272.8 and
    // is 12.2 wide, which gives 285. If that column is moved or widened, the box's right edge has
    // to follow.
    report::ReportDefinition def = boarsPage(
        organisation ? u"IspisKZ_NerastROO"_s : u"IspisKZ_Nerast"_s,
        header << boarCountCaptions() << captionBox(31.8, 49.5, organisation ? 285 : 279), leading, counts, trailing);
    // The licence's column holds the licence on the first line and the breed
    // on the third; the heading waits for the page's first line, whose order
    // ends the period.
    if (organisation) {
        // The matching column in the leading list has a caption but no field, so these two items
        // are what fills it. Their 62.5 repeats that column's position and must change together
        // with it.
        bandOf(def, report::BandKind::Detail)
            .add(Item::field(62.5, 0, u"KZSN:BROJ_DOZVOLE"_s, u"@s19"_s))
            .add(Item::field(62.5, 9, u"KZSN:RASA"_s, u"@s20"_s));
        bandOf(def, report::BandKind::PageHeader).holdUntilFirstBand = true;
    }
    // The summary is put on last, after the detail and page header bands have been changed, so
    // that the definition passed on already carries those changes.
    return withLinesSummary(def, 60, boarsClosing(tally));
}

// The farrowing period of a boars' record starts on 1 October of the year
// before the show; the program's period keeps it.
qint32 boarsPeriodStart(qint32 showDay)
{
    // Only the year of the show counts, not its month: a show on 15 March 2024 and one on 20
    // November 2024 both start the period on 1 October 2023.
    const qint32 from = core::dayNumber(core::yearOf(showDay) - 1, 10, 1);
    // The period is read, changed and written back whole, so its other values stay as they were.
    // The new start is application state: it outlasts the print and is seen by whatever reads the
    // period afterwards.
    ui::Period period = ui::AppState::instance().period();
    period.from = from;
    ui::AppState::instance().setPeriod(period);
    return from;
}

// Shared by both boars' records, so their period lines read alike; the order's record calls it
// once while building, the organisation's each time the heading is worked out.
QString boarsPeriod(qint32 from, qint32 showDay)
{
    return u"за период прашења од %1 до %2 године."_s.arg(day(from, "@d6."), day(showDay, "@d6."));
}

} // namespace

// Building this print already moves the program's period, before any line is printed. No record
// handler is attached here, since the boars' closing needs no counts and head has already set the
// commission.
std::unique_ptr<report::ViewReport> boarsRecord(data::Session &session, const QString &query)
{
    const OrderHead h = head(session);
    const qint32 from = boarsPeriodStart(h.order.DATUM);
    QList<Item> header = recordHeading(false, h.owner.lines(), u"КОМИСИЈСКИ ЗАПИСНИК ЗА НЕРАСТОВЕ"_s);
    header << Item::text(20, 23, showDayText(u"НЕРАСТОВА"_s, day(h.order.DATUM, "@d6.b"), h.order.RASA.trimmed()))
           << Item::text(20, 28, boarsPeriod(from, h.order.DATUM));
    return linesPrint<KZSTA_N>(session, h, boarsLayout(header, false, h.tally), query);
}

namespace {

// The organisation's letterhead, the title and the show's kind (`shown`), and
// the lines of the year whose owner's place lies in it, by owner and number;
// gilts also with their pig.
// `unread` tells why the office's lines could not be read.
QList<Item> rooHeading(data::Session &session, int office, const QString &shown, QString &unread,
                       bool withAddress = true)
{
    QStringList right;
    // The column order matters: the loop below reads the values by index, so name, address and
    // place become the heading's lines in exactly this order.
    data::Statement st(session, u"SELECT NAZIV1, ADRESA, MESTO FROM {Sluzbe} WHERE SH_SLUZBE = :office"_s);
    st.bind(u"office"_s, office);
    // A failed query does not stop the heading from being built. The reason goes out through
    // unread, which the caller must start empty and pass on to rooLinesPrint, where it ends the
    // print.
    if (const data::Result r = st.exec(); !r)
        unread = recordNotReadText(u"Podaci službe nisu pročitani"_s, r);
    else if (st.next())
        for (int i = 0; i < 3; ++i)
            right << st.value(i).toString().trimmed();
    return recordHeading(withAddress, right, u"КОМИСИЈСКИ ЗАПИСНИК"_s, 100)
           << Item::text(90, 23, u"о одржаној селекцијској смотри "_s + shown);
}

// The line table holds no office, so it is reached through a chain of joins: line to order, order
// to owner, owner to place, place to office. The joins also bring in the owner's code and the show
// date that the organisation's layouts print.
template<class Line>
std::unique_ptr<report::ViewReport> rooLinesPrint(data::Session &session, int office, int year,
                                                  report::ReportDefinition def, const QString &query,
                                                  const QString &unread)
{
    auto print = std::make_unique<report::ViewReport>(session, Line::def(), std::move(def));
    using F = typename Line::Field;
    using J = data::View::Join;
    using Op = data::Condition::Op;
    data::View &v = print->view();
    // The same five fields that pick out one order's lines in linesPrint serve here as the join to
    // the order. Each join returns an index, which the next one takes as its source, so the joins
    // cannot be reordered.
    const int order = v.join(KZNAL::def(), J::LeftOuter,
                             {{F::GODINA, KZNAL::Field::GODINA}, {F::SH_VLASNIKA, KZNAL::Field::SH_VLASNIKA},
                              {F::OZNAKA, KZNAL::Field::OZNAKA}, {F::TIP, KZNAL::Field::TIP},
                              {F::RASA, KZNAL::Field::RASA}});
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{KZNAL::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}},
                             order);
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    const int roo = v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    // Only the gilts' layout has a column from the pig's own record, SVI:SI, so the other tables
    // go without this join. As a left outer join it keeps a gilt whose identity has no match
    // there.
    if constexpr (std::is_same_v<Line, KZSTA_NZ>)
        v.join(SVINJE::def(), J::LeftOuter, {{F::IDBROJ, SVINJE::Field::ID}});
    v.orderByKey(Line::Key::PO_REDBR);
    // Index 0 is the line table itself and roo is the office at the end of the chain, so the year
    // is tested on the line and the office on the joined record.
    print->setBaseFilter(data::Condition::compare(0, F::GODINA, Op::Equal, year)
                         && data::Condition::compare(roo, Sluzbe::Field::SH_SLUZBE, Op::Equal, office));
    print->request().pendingFilter = query;
    // Titled after the pigs, as the orders' records are.
    print->controller().setProgressTitle(u"Report SVINJE"_s);
    stopWhenUnread(*print, unread);
    return print;
}

// Each line counted by `count` (none for the boars), the commission taken from its order.
void countLines(report::ViewReport &print, const std::shared_ptr<Tally> &tally,
                void (*count)(Tally &, const report::Row &) = nullptr)
{
    // The tally is held by value as a shared pointer, so it lives as long as the print's handler
    // does.
    print.onRecord([tally, count](report::ReportEngine &, const report::Row &row) {
        if (count)
            count(*tally, row);
        // The lines may come from many orders with different commissions. Each line overwrites all
        // three names, so after the last line the tally holds that line's commission. The field
        // names are formed as KZN:CLAN1 to KZN:CLAN3.
        for (int i = 0; i < 3; ++i)
            tally->members[size_t(i)] = row.value(u"KZN:CLAN%1"_s.arg(i + 1)).toString().trimmed();
    });
}

} // namespace

// The columns are spelled out here because they differ from the order's record: breed, owner's
// code and show date are added, and the parents' columns are absent.
std::unique_ptr<report::ViewReport> sowsRecordOfOrganisation(data::Session &session, int office, int year,
                                                             const QString &query)
{
    auto tally = std::make_shared<Tally>();
    QString unread;
    // The heading has to be made before the print, because this call is what fills unread.
    QList<Item> header = rooHeading(session, office, u"крмача"_s, unread);
    header << Item::text(10.2, 31, u"Грло"_s) << Item::text(121.8, 27, u"Ук. број прасади"_s)
           << Item::text(121.8, 31, u"за сва легла"_s) << Item::text(155.8, 27, u"Просечан број"_s)
           << Item::text(155.8, 31, u"по леглу"_s) << captionBox(26.8, 55.5);
    const report::ColumnReport layout = commissionPage(
        u"IspisKZ_KrmaceROO"_s, header,
        {{u"Редни\nброј"_s, u"KZSK:REDBR"_s, u"@n4"_s, 0, 8},
         {u"Тетовир\nброј"_s, u"KZSK:TETOVIR"_s, u"@s9"_s, 10.2},
         {u"ХБ / РБ\nброј"_s, u"KZSK:HBRB"_s, u"@s19"_s, 23.5},
         {u"ИД број"_s, u"KZSK:IDBROJ"_s, u"@s18"_s, 38.5},
         {u"Раса"_s, u"KZSK:RASA"_s, u"@s20"_s, 59.5},
         {u"Датум\nрођења"_s, u"KZSK:DATUM_R"_s, u"@d5"_s, 81.7},
         {u"Датум\nпослед.\nпрашења"_s, u"KZSK:DATUM_PP"_s, u"@d5b"_s, 95.4},
         {u"Број\nлегала"_s, u"KZSK:BROJ_LEGALA"_s, u"@n2b"_s, 110.4, 8},
         {u"опрашено\nживо"_s, u"KZSK:UK_ZIVO"_s, u"@n3b"_s, 121.8, 8},
         {u"\nмртво"_s, u"KZSK:UK_MRTVO"_s, u"@n3b"_s, 130.9, 9},
         {u"\nзалучено"_s, u"KZSK:UK_ZAL"_s, u"@n3b"_s, 141, 9},
         {u"\nживо"_s, u"KZSK:PROS_ZIVO"_s, u"@n6.2b"_s, 155.8, 9},
         {u"\nзалучено"_s, u"KZSK:PROS_ZAL"_s, u"@n6.2b"_s, 165.9, 9},
         {u"Оцена\nекстеријера"_s, u"KZSK:OCENA_EXT"_s, u"@n6.2b"_s, 180.7, 9},
         {u"Klasa"_s, u"KZSK:KLASA"_s, u"@s3"_s, 199.8},
         {u"Примедба"_s, u"KZSK:PRIMEDBA"_s, u"@s29"_s, 208.5},
         {u"Шифра\nвласника"_s, u"VLA:SIFRA"_s, u"@s4"_s, 246},
         {u"Датум\nсмотре"_s, u"KZN:DATUM"_s, u"@d5"_s, 261}},
        true);
    auto print = rooLinesPrint<KZSTA_K>(session, office, year, withLinesSummary(layout.definition(), 105, sowsClosing(tally)), query, unread);
    countLines(*print, tally, &countSow);
    return print;
}

// The index, owner's code and show date columns rely on the joins made by rooLinesPrint for the
// gilts' table; this layout would not work over linesPrint, which joins nothing.
std::unique_ptr<report::ViewReport> giltsRecordOfOrganisation(data::Session &session, int office, int year,
                                                              const QString &query)
{
    auto tally = std::make_shared<Tally>();
    QString unread;
    QList<Item> header = rooHeading(session, office, u"назимица"_s, unread) << Item::text(11.5, 31, u"Грло"_s)
                                                                 << captionBox(26.8, 55.5);
    const report::ColumnReport layout = commissionPage(
        u"IspisKZ_NazimiceROO"_s, header,
        {{u"Редни\nброј"_s, u"KZSNZ:REDBR"_s, u"@n5"_s, 0, 9},
         {u"Тетовир\nброј"_s, u"KZSNZ:TETOVIR"_s, u"@s9"_s, 11.5},
         {u"ИД број"_s, u"KZSNZ:IDBROJ"_s, u"@s18"_s, 26},
         {u"Фарма\nпорекла"_s, u"KZSNZ:FARMA"_s, u"@s19"_s, 48.5},
         {u"Раса"_s, u"KZSNZ:RASA"_s, u"@s20"_s, 63.5},
         {u"Датум\nрођења"_s, u"KZSNZ:DATUM_R"_s, u"@d5"_s, 87},
         {u"Број\nсиса"_s, u"KZSNZ:BROJ_SISA"_s, u"@n2b"_s, 102, 7},
         {u"Индекс"_s, u"SVI:SI"_s, u"@n3b"_s, 111.5, 10},
         {u"Оцена\nекс."_s, u"KZSNZ:OCENA_EXT"_s, u"@n6.2b"_s, 125, 9},
         {u"Датум\nпослед.\nприпуста"_s, u"KZSNZ:DATUM_PP"_s, u"@d5b"_s, 137},
         {u"Primedba"_s, u"KZSNZ:PRIMEDBA"_s, u"@s29"_s, 153.5},
         {u"Власник\nшифра"_s, u"VLA:SIFRA"_s, u"@s4"_s, 220},
         {u"Датум\nсмотре"_s, u"KZN:DATUM"_s, u"@d5"_s, 240}},
        true);
    auto print = rooLinesPrint<KZSTA_NZ>(session, office, year, withLinesSummary(layout.definition(), 87, giltsClosing(tally)), query, unread);
    countLines(*print, tally, &countGilt);
    return print;
}

std::unique_ptr<report::ViewReport> boarsRecordOfOrganisation(data::Session &session, int office, int year,
                                                              const QString &query)
{
    // The period's start is fixed once, from the order in the session's KZNAL buffer, so that
    // buffer must hold an order even though the lines are chosen by office and year.
    const qint32 from = boarsPeriodStart(session.record<KZNAL>().DATUM);
    auto tally = std::make_shared<Tally>();
    QString unread;
    // The period ends on the day of the order of the page's first line.
    const QList<Item> header = rooHeading(session, office, u"НЕРАСТОВА"_s, unread, false)
                               << Item::computed(20, 28, [from](const report::ValueScope &v) {
                                      // Evaluated while the page is printed, long after this
                                      // function has returned, hence the copy of the start. The
                                      // date can be read only because the order is joined to the
                                      // lines and the page header waits for the first of them.
                                      return boarsPeriod(from, v.value(u"KZN:DATUM"_s).toInt());
                                  });
    auto print = rooLinesPrint<KZSTA_N>(session, office, year, boarsLayout(header, true, tally), query, unread);
    // Called without a counting function: the handler then only takes over the commission from
    // each line's order.
    countLines(*print, tally);
    return print;
}

void registerCommissionRecords(ui::ProcedureRegistry &registry)
{
    // The order's records, and the organisation's over the office and year chosen in its selection.
    using Make = std::function<std::unique_ptr<report::ViewReport>(data::Session &, const QString &)>;
    // Turns a builder that takes an office and a year into the two-argument form of the order's
    // builders, so that all six fit one table.
    const auto ofOrganisation = [](auto make) -> Make {
        return [make](data::Session &s, const QString &query) {
            // Read each time a print is made, not at registration, so every run uses the office
            // and year chosen at that moment.
            const RooChoice c = rooChoice();
            return make(s, c.office, c.year, query);
        };
    };
    // Each row gives the procedure's name, its builder and the keywords passed to runRecordPrint.
    // The order's and the organisation's record of the same animals share their keywords.
    const std::tuple<const char *, Make, const char *> records[] = {
        {"IspisKZ_Krmace", &sowsRecord, "NoviKomisijskiK"},
        {"IspisKZ_Nazimice", &giltsRecord, "NoviKomisijskiNaz"},
        {"IspisKZ_Nerast", &boarsRecord, "KomisijskiN"},
        {"IspisKZ_KrmaceROO", ofOrganisation(&sowsRecordOfOrganisation), "NoviKomisijskiK"},
        {"IspisKZ_NazimiceROO", ofOrganisation(&giltsRecordOfOrganisation), "NoviKomisijskiNaz"},
        {"IspisKZ_NerastROO", ofOrganisation(&boarsRecordOfOrganisation), "KomisijskiN"}};
    // The procedures run in the caller's session because the order's records and the boars' period
    // read its KZNAL buffer; another session would not hold the chosen order.
    for (const auto &[name, make, keywords] : records)
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     onSession([make, keywords](data::Session &s, const ui::ProcedureCall &call) {
                         return runRecordPrint(s, QString::fromLatin1(keywords), true,
                                               [&s, make, query = call.handed.query] { return make(s, query); },
                                               call.caller);
                     }));
}

} // namespace svinje
