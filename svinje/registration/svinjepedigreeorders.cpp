// The pedigree orders' data: a line made from the register (the pig, its
// parents and its last mating), one breeder's pigs put on an order, the
// order's XML file and its printed request.

#include "svinjepedigreeorders.h"

#include "svinje/registers/registerxml.h"

#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "common/extracts/pedigreeorders.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;

// The prefix must be two characters long, as only the number's first two are compared. Case is
// ignored, so "hb:12" counts as carrying "HB".
bool prefixed(const QString &number, const QString &prefix)
{
    return number.left(2).compare(prefix, Qt::CaseInsensitive) == 0;
}

data::Result openAll(data::Session &session)
{
    // The braced list is built in full before the loop starts, so all five tables are tried even
    // when one fails; the first failure in list order is returned.
    for (data::Result r : {session.access<SVINJE>().open(), session.access<SPRAS>().open(),
                           session.access<PRIPUST>().open(), session.access<PEDNS>().open(),
                           session.access<PEDSS>().open()})
        if (!r)
            return r;
    return {};
}

// A pig of the register by its breeder's code and tattoo: tattoo, numbers, breed.
struct Relative
{
    // While this is false the texts below are empty and say nothing about the animal.
    bool found = false;
    QString tattoo, herdBook, registerNumber, breed;
};

// A pig that is not in the register is no error: the result is good and `found` stays false. `out`
// is reset first, so nothing from an earlier search remains in it.
data::Result relative(data::Session &session, const QString &breeder, const QString &tattoo, Relative *out)
{
    *out = Relative();
    // An unrecorded parent has a blank tattoo; it is answered as not found without a query.
    if (tattoo.trimmed().isEmpty())
        return {};
    const data::Dialect &d = session.dialect();
    // Column and parameter go through the same fold, so both sides are compared in the same form.
    // The order by ID settles which animal is taken when several share breeder and tattoo.
    data::Statement st(session, u"SELECT TETOVIR, HB, RB, RASA FROM {SVINJE} WHERE SH_ODG = :odg AND %1 = %2 ORDER BY ID"_s
                                    .arg(d.fold(u"TETOVIR"_s), d.fold(u":tet"_s)));
    st.bind(u"odg"_s, core::clipped(breeder));
    st.bind(u"tet"_s, core::clipped(tattoo));
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next())
        *out = {true, core::clipped(st.value(0)), core::clipped(st.value(1)), core::clipped(st.value(2)),
                core::clipped(st.value(3))};
    return {};
}

// A parent's tattoo and designation: from the register, else as recorded on the pig.
data::Result parent(data::Session &session, const QString &breeder, const QString &tattoo, const QString &recorded,
                    QString *parentTattoo, QString *designation)
{
    // When the register has the parent, its stored tattoo and both its numbers are used. Otherwise
    // the given tattoo stays and `recorded` is treated as a herd-book number with no register
    // number beside it, so "123" becomes "HB:123".
    Relative p;
    if (data::Result r = relative(session, breeder, tattoo, &p); !r)
        return r;
    *parentTattoo = p.found ? p.tattoo : tattoo;
    *designation = p.found ? herdBookDesignation(p.herdBook, p.registerNumber) : herdBookDesignation(recorded, QString());
    return {};
}

} // namespace

const common::extracts::ExtractProfile &pedigreeOrderProfile()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const common::extracts::ExtractProfile profile = [] {
        common::extracts::ExtractProfile p;
        p.pedigreeHead = common::extracts::labelOf(PEDNS::def());
        p.pedigreeItems = common::extracts::labelOf(PEDSS::def());
        return p;
    }();
    return profile;
}

// The herd-book number wins unless it is blank or starts with "RB". Thus "123" gives "HB:123"
// whatever the register number is, "HB:5" stays as it is, and "RB:5" with register number "77"
// gives "RB:77". When neither of the first two cases applies, the register number is passed on
// unchanged, be it "RB:77" or blank.
QString herdBookDesignation(const QString &herdBook, const QString &registerNumber)
{
    QString out;
    if (!herdBook.trimmed().isEmpty() && !prefixed(herdBook, u"RB"_s))
        out = prefixed(herdBook, u"HB"_s) ? herdBook : u"HB:"_s + core::clipped(herdBook);
    else if (!registerNumber.trimmed().isEmpty() && !prefixed(registerNumber, u"RB"_s))
        out = u"RB:"_s + core::clipped(registerNumber);
    else
        out = registerNumber;
    // The added prefix counts towards the limit, which leaves 16 characters for the number itself.
    return out.left(19);
}

// The work is done on a copy that replaces `line` only at the two successful ends, so a query that
// fails halfway leaves the caller's line untouched. `found` turns true before the parents are
// read; check the returned result first and `found` after it.
data::Result fillPedigreeLine(data::Session &session, const QString &breeder, const QString &tattoo, PEDSS &line,
                              bool *found)
{
    *found = false;
    if (data::Result r = openAll(session); !r)
        return r;
    const data::Dialect &d = session.dialect();
    // The pig is sought under its owner's code, whereas `relative` searches by the breeder's. The
    // values are read by position below, so the column order matters.
    data::Statement pig(session,
                        u"SELECT TETOVIR, ID, RASA, HB, RB, DATUM, POL, ODG_OTAC, OTAC, HBOCA, ODG_MAJKA, MAJKA, HBMAJKE, "
                        "SH_VLASNIKA FROM {SVINJE} WHERE SH_VLASNIKA = :vla AND %1 = %2"_s
                            .arg(d.fold(u"TETOVIR"_s), d.fold(u":tet"_s)));
    pig.bind(u"vla"_s, core::clipped(breeder));
    pig.bind(u"tet"_s, core::clipped(tattoo));
    if (data::Result r = pig.exec(); !r)
        return r;
    if (!pig.next())
        return {};
    *found = true;
    // Reads from the row the statement stands on. The parents' columns are still read through it
    // after other queries have run, so `pig` must not be moved on or executed again before then.
    const auto text = [&pig](int i) { return pig.value(i).toString(); };
    const QString owner = core::clipped(pig.value(13));
    const QString pigTattoo = core::clipped(pig.value(0));
    // Starting from the caller's line keeps the fields that are not set here, such as the order
    // number.
    PEDSS out = line;
    out.TETOVIR = pigTattoo;
    out.ID = core::clipped(pig.value(1));
    out.RASA = core::clipped(pig.value(2));
    out.HBRB = herdBookDesignation(text(3), text(4));
    out.DATUMR = pig.value(5).toInt();
    // Any value other than "M", an empty one included, takes the female path.
    const bool male = core::clipped(pig.value(6)) == u"M"_s;
    // A parent recorded without a breeder is looked for under the pig's owner. With owner "A1" and
    // an empty ODG_OTAC the sire is sought as an animal bred by "A1".
    const QString sireBreeder = core::clipped(pig.value(7)).isEmpty() ? owner : text(7);
    const QString damBreeder = core::clipped(pig.value(10)).isEmpty() ? owner : text(10);
    if (data::Result r = parent(session, sireBreeder, text(8), text(9), &out.TETOVIR_O, &out.HBRB_O); !r)
        return r;
    if (data::Result r = parent(session, damBreeder, text(11), text(12), &out.TETOVIR_M, &out.HBRB_M); !r)
        return r;
    // A male is complete at this point; the mating fields are not touched and keep what the line
    // held.
    if (male) {
        out.KATEGORIJA = u"NERAST"_s;
        line = out;
        return {};
    }
    // The tattoo bound here is the one stored in the register, not the one the caller typed.
    data::Statement litters(session, u"SELECT COUNT(*) FROM {SPRAS} WHERE SH_VLAM = :vla AND %1 = %2"_s
                                         .arg(d.fold(u"TETOVIRM"_s), d.fold(u":tet"_s)));
    litters.bind(u"vla"_s, core::clipped(breeder));
    litters.bind(u"tet"_s, pigTattoo);
    if (data::Result r = litters.exec(); !r)
        return r;
    // One litter is enough for KRMAČA; a count of zero gives NAZIMICA.
    out.KATEGORIJA = litters.next() && litters.value(0).toLongLong() > 0 ? u"KRMAČA"_s : u"NAZIMICA"_s;
    // The last mating gives the date, the boar and (when he is in the register) his breed and number.
    data::Statement mating(session, d.selectLimited(u"DATUM, SH_O, TETOVIR_O FROM {PRIPUST} WHERE SH_V = :vla AND "
                                                    "%1 = %2 ORDER BY DATUM DESC"_s
                                                        .arg(d.fold(u"TETOVIR_K"_s), d.fold(u":tet"_s)),
                                                    1));
    mating.bind(u"vla"_s, core::clipped(breeder));
    mating.bind(u"tet"_s, pigTattoo);
    if (data::Result r = mating.exec(); !r)
        return r;
    // Without a mating the date and the boar's fields keep the values the line came with.
    if (mating.next()) {
        out.DATUM_PRI = mating.value(0).toInt();
        out.TETOVIR_NER = core::clipped(mating.value(2));
        Relative boar;
        // The mating's SH_O is matched with the register's SH_ODG, since `relative` searches by
        // that column.
        if (data::Result r = relative(session, mating.value(1).toString(), out.TETOVIR_NER, &boar); !r)
            return r;
        // Breed and designation are emptied for a boar outside the register, so that values
        // already on the line do not end up beside another boar's tattoo.
        out.RASA_NER = boar.found ? boar.breed : QString();
        out.HBRB_NER = boar.found ? herdBookDesignation(boar.herdBook, boar.registerNumber) : QString();
    }
    // Everything has been read, so the finished copy may now replace the caller's line.
    line = out;
    return {};
}

// Works in three passes: the tattoos already on the order, the breeder's pigs still to be added,
// and then one insert per pig. Both lists are read to their end before the first insert, so a
// failed read in either leaves the order as it was.
data::Result addHoldingPigs(data::Session &session, qint32 order, const QString &breeder, int *added,
                            const std::function<void(int)> &progress)
{
    *added = 0;
    if (data::Result r = openAll(session); !r)
        return r;
    const data::Dialect &d = session.dialect();
    // Holds folded tattoos, as the database returns them, so two spellings that fold alike count
    // as one.
    QSet<QString> taken;
    data::Statement onOrder(session, u"SELECT %1 FROM {PEDSS} WHERE BROJ = :broj"_s.arg(d.fold(u"TETOVIR"_s)));
    onOrder.bind(u"broj"_s, order);
    if (data::Result r = onOrder.exec(); !r)
        return r;
    while (onOrder.next())
        taken.insert(onOrder.value(0).toString());
    // An incomplete list would let pigs already on the order be added again, so a broken read
    // stops the work here.
    if (data::Result r = onOrder.readResult(); !r)
        return r;
    // COALESCE keeps pigs without a status: a null compared with 'I' is neither true nor false in
    // SQL, and such rows would drop out.
    data::Statement pigs(session, u"SELECT TETOVIR, %1 FROM {SVINJE} WHERE SH_VLASNIKA = :vla AND "
                                  "COALESCE(STATUS, '') <> 'I' ORDER BY TETOVIR"_s
                                      .arg(d.fold(u"TETOVIR"_s)));
    pigs.bind(u"vla"_s, core::clipped(breeder));
    if (data::Result r = pigs.exec(); !r)
        return r;
    QStringList tattoos;
    while (pigs.next())
        if (const QString folded = pigs.value(1).toString(); !taken.contains(folded)) {
            // Marking the tattoo at once also stops a second pig with the same one. With "A1" on
            // the order and the pigs "A1", "B2" and "B2", a single "B2" is added.
            taken.insert(folded);
            // The tattoo is kept unfolded, because `fillPedigreeLine` applies the fold itself.
            tattoos << core::clipped(pigs.value(0));
        }
    if (data::Result r = pigs.readResult(); !r)
        return r;
    data::TableAccess &lines = session.access<PEDSS>();
    // A reference to the session's own record, which `insert` below takes its values from; filling
    // `line` is what prepares the insert.
    PEDSS &line = session.record<PEDSS>();
    for (const QString &tattoo : tattoos) {
        // Cleared for each pig, as `fillPedigreeLine` leaves some fields alone: a boar would
        // otherwise inherit the mating of the sow before him. The order number must be set after
        // the clearing and is preserved by the filling.
        line = PEDSS();
        line.BROJ = order;
        bool found = false;
        if (data::Result r = fillPedigreeLine(session, breeder, tattoo, line, &found); !r)
            return r;
        // A pig that is no longer found is passed over without an error and is not counted.
        if (!found)
            continue;
        // The recount's own result is dropped here, so that the caller gets the reason the insert
        // was refused.
        if (data::Result r = lines.insert(); !r) {
            // The lines added so far stay on the order: its count names them.
            (void)common::extracts::recountPedigreeOrder(session, pedigreeOrderProfile(), quint32(order));
            return r;
        }
        // Counted only after a successful insert, so `added` holds the number of lines really put
        // in, on failure too.
        ++*added;
        if (progress)
            progress(*added);
    }
    // Runs even when no pig was added. Its failure becomes the result of the whole call, so an
    // error can come back with `added` above zero.
    return common::extracts::recountPedigreeOrder(session, pedigreeOrderProfile(), quint32(order));
}

QString pedigreeXmlPath(qint32 order, const QString &producerCode)
{
    // Six digits is the least width, not a limit: 12 gives "000012", and 1234567 is written whole.
    return u"c:\\tolvenk\\xml\\pedigre_%1_%2.XML"_s.arg(order, 6, 10, QChar(u'0')).arg(core::clipped(producerCode));
}

// Each record joins one line of the order with the breeder's and buyer's details from the head,
// which are therefore repeated in every record. The lines come from the table, the head from the
// caller's `order`.
FileBytes pedigreeOrderXml(data::Session &session, const PEDNS &order, const QString &producerCode,
                           const std::function<void()> &lineTaken)
{
    const QString code = core::clipped(producerCode);
    // The comment puts the code before the number, "ABCD_000012", the reverse of the file name.
    // Root and records share one element name.
    RegisterXml xml{.root = u"pedigre"_s, .comment = code + u"_"_s + u"%1"_s.arg(order.BROJ, 6, 10, QChar(u'0')),
                    .record = u"pedigre"_s, .attribute = u"redni_broj"_s, .records = {}, .failure = {}};
    if (data::Result r = session.access<PEDSS>().open(); !r)
        return {.bytes = {}, .failure = r.text()};
    // The values are fetched by position further down. Sorting on the folded tattoo keeps
    // spellings that differ only in what the fold evens out next to each other.
    data::Statement st(session, u"SELECT TETOVIR, ID, RASA, HBRB, DATUMR, KATEGORIJA, TETOVIR_O, HBRB_O, TETOVIR_M, "
                                "HBRB_M, DATUM_PRI, TETOVIR_NER, RASA_NER, HBRB_NER FROM {PEDSS} WHERE BROJ = :broj "
                                "ORDER BY %1"_s
                                    .arg(session.dialect().fold(u"TETOVIR"_s)));
    st.bind(u"broj"_s, order.BROJ);
    if (const data::Result r = st.exec(); !r)
        return {.bytes = {}, .failure = r.text()};
    const core::Picture &day = core::Picture::cached(u"@d6.b"_s);
    int running = 0;
    while (st.next()) {
        // Made anew for each row and reading the current one, so it has to be used before the next
        // step of the loop.
        const auto text = [&st](int i) { return core::clipped(st.value(i)); };
        RegisterXml::Record r;
        r.attribute = QString::number(++running);
        // The children are listed in the order wanted in the record. The certificate number,
        // `broj_potvrde`, is given as an empty text, since neither the line nor the head supplies
        // one here.
        r.children = {{u"tetovir"_s, text(0)},
                      {u"id"_s, text(1)},
                      {u"broj_potvrde"_s, QString()},
                      {u"rasa"_s, text(2)},
                      {u"hb_rb_n"_s, text(3)},
                      {u"datum_rodjenja"_s, day.format(st.value(4).toInt())},
                      {u"kategorija"_s, text(5)},
                      {u"tetovir_oca"_s, text(6)},
                      {u"hb_rb_oca"_s, text(7)},
                      {u"tetovir_majke"_s, text(8)},
                      {u"hb_rb_n_majke"_s, text(9)},
                      {u"datum_pripusta"_s, day.format(st.value(10).toInt())},
                      {u"tetovir_nerasta"_s, text(11)},
                      {u"rasa_nerasta"_s, text(12)},
                      {u"hb_rb__nerasta"_s, text(13)},
                      {u"sifra_odgajivaca"_s, code},
                      {u"ime_odgajivaca"_s, core::clipped(order.NAZIV_PED)},
                      {u"adresa_odgajivaca"_s, core::clipped(order.ADRESA_PED)},
                      {u"ime_vlasnika"_s, core::clipped(order.NAZIV_V)},
                      {u"adresa_vlasnika"_s, core::clipped(order.ADRESA_V)},
                      {u"mesto_vlasnika"_s, core::clipped(order.MESTO_V)}};
        xml.records.append(r);
        // Called after the record is in the list, so a caller that counts the calls is never ahead
        // of the records.
        if (lineTaken)
            lineTaken();
    }
    // A read that breaks off discards the records gathered so far, although `lineTaken` has
    // already been called for them.
    if (const data::Result r = st.readResult(); !r)
        return {.bytes = {}, .failure = r.text()};
    return {.bytes = registerXmlBytes(xml), .failure = {}};
}

// Lays out the bands first, then ties the finished definition to the order's lines. The caller
// owns the returned report; nothing is printed here.
std::unique_ptr<report::ViewReport> pedigreeRequestPrint(data::Session &session, const PEDNS &order,
                                                         const QString &breederName, const QString &breederPlace)
{
    const ui::AppState &state = ui::AppState::instance();
    const core::Clock &clock = core::Clock::current();
    report::ReportDefinition def(u"IspisPedigrea"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(8, 8, 8, 8);

    // The opening block: the organisation, the main organisation's letterhead, the breeder.
    report::Band &open = def.addBand(report::Band::reportHeader(60));
    open.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(64)).bold());
    open.add(Item::text(0, 5, core::clipped(state.setting(u"MESTO"_s)).left(64)));
    // Each letterhead row has its own setting and a fixed place, row 3 at height 8 for instance.
    // An empty setting leaves its row blank, and the rows below do not move up.
    for (int i = 1; i <= 6; ++i)
        if (const QString line = core::clipped(state.setting(u"PedigreZaglavlje%1"_s.arg(i))); !line.isEmpty())
            open.add(Item::text(90, (i - 1) * 4, line).width(100).align(report::Align::Center));
    open.add(report::titleText(70, 28, u"ЗАХТЕВ ЗА ИЗДАВАЊЕ ПОТВРДЕ О ПОРЕКЛУ"_s));
    open.add(Item::text(205, 36, u"ОДГАЈИВАЧ:"_s).bold());
    open.add(Item::text(205, 41, core::clipped(breederName).left(50)));
    open.add(Item::text(205, 46, core::clipped(breederPlace).left(30)));
    open.add(Item::text(0, 46, u"ДАТУМ: "_s + core::Picture::cached(u"@d5."_s).format(QVariant(order.DATUM))));
    open.add(Item::text(120, 46, u"М.П."_s));

    // The framed column titles, on every page.
    report::Band &head = def.addBand(report::Band::pageHeader(14));
    head.add(Item::box(0, 0, 275, 13));
    // Every column has two titles, one above the other, to match the two rows each pig takes in
    // the detail band.
    const struct
    {
        double x;
        const char16_t *upper, *lower;
    } titles[] = {{1, u"Ред.", u""},
                  {11, u"Тетовир број", u"ИД број"},
                  {43, u"Број потврде", u"о пореклу"},
                  {66, u"Раса", u"ХБ/РБ/Н"},
                  {98, u"Датум рођења", u"Категорија"},
                  {126, u"Тетовир оца", u"ХБ/РБ оца"},
                  {152, u"Тетовир мајке", u"ХБ/РБ/Н мајке"},
                  {178, u"Датум припуста / В.О.", u"Тетовир нераста  Раса  ХБ/РБ нераста"},
                  {235, u"Купац", u"(презиме, име и место)"}};
    for (const auto &t : titles) {
        head.add(Item::text(t.x, 2, QString::fromUtf16(t.upper)).points(7));
        head.add(Item::text(t.x, 7, QString::fromUtf16(t.lower)).points(7));
        // The first column has the frame's own edge on its left; each further one gets a rule one
        // unit before its text, so the title at 11 has its rule at 10.
        if (t.x > 1)
            head.add(Item::line(t.x - 1, 0, t.x - 1, 13));
    }

    report::Band &detail = def.addBand(report::Band::detail(11));
    // The x positions repeat those of the titles, so a column has to be moved in both tables.
    // Nothing is placed at 43, which leaves the certificate number's column blank on paper.
    // RASA_NER and HBRB_NER stand under the wide title that starts at 178.
    const struct
    {
        double x, y;
        const char *field, *picture;
    } fields[] = {{1, 0, "REDBR", "@n6"},          {11, 0, "TETOVIR", "@s9"},   {11, 5, "ID", "@s18"},
                  {66, 0, "RASA", "@s20"},     {66, 5, "HBRB", "@s19"},     {98, 0, "DATUMR", "@d5."},
                  {98, 5, "KATEGORIJA", "@s19"}, {126, 0, "TETOVIR_O", "@s19"}, {126, 5, "HBRB_O", "@s19"},
                  {152, 0, "TETOVIR_M", "@s19"}, {152, 5, "HBRB_M", "@s19"}, {178, 0, "DATUM_PRI", "@d5.b"},
                  {178, 5, "TETOVIR_NER", "@s19"}, {198, 5, "RASA_NER", "@s20"},
                  {216, 5, "HBRB_NER", "@s19"}, {235, 0, "KUPAC", "@s30"}, {235, 5, "KUPACMESTO", "@s30"}};
    for (const auto &f : fields)
        detail.add(Item::field(f.x, f.y, QString::fromLatin1(f.field), QString::fromLatin1(f.picture)).points(7));
    // Closes each pig's two rows with a rule just inside the band's height of 11.
    detail.add(Item::line(0, 10.5, 275, 10.5));

    report::Band &close = def.addBand(report::Band::reportFooter(36));
    const char16_t *notes[] = {u"НАПОМЕНА:", u"Потребна документација", u"1) оверена фотокопија матичног листа мајке",
                               u"2) фотокопија оригиналног педигреа оца",
                               u"3) за супрасне назимице фотокопија оригиналног",
                               u"нераста осеменитеља (сервис педигре)"};
    // The last text continues the third note, hence its indent of 4; only the heading is bold. The
    // bound must equal the number of notes, and the last one stands at height 29 of the band's 36.
    for (int i = 0; i < 6; ++i)
        close.add(Item::text(i == 5 ? 4 : 0, 4 + 5 * i, QString::fromUtf16(notes[i])).bold(i == 0));

    def.addBand(report::Band::pageFooter(6)).items = report::shortDateTimeFooter(clock.today(), clock.now().time(), 265)
        << Item::text(253, 2, u"Page"_s);

    auto print = std::make_unique<report::ViewReport>(session, PEDSS::def(), def);
    // Both settings are needed: the key gives the tattoo order, and the filter below keeps other
    // orders' lines out.
    print->view().orderByKey(PEDSS::Key::PO_TETOVIRU);
    print->setBaseFilter(data::Condition::compare(0, PEDSS::F::BROJ.index, data::Condition::Op::Equal, order.BROJ));
    // Copied out of `order` and captured by value, because the handler runs after this function
    // has returned, when the caller's head may be gone.
    const QString buyer = core::clipped(order.NAZIV_V), buyerPlace = core::clipped(order.MESTO_V);
    print->onRecord([buyer, buyerPlace](report::ReportEngine &e, const report::Row &) {
        // REDBR, KUPAC and KUPACMESTO are filled here for each record, under the names the detail
        // band uses. The row number is the previous value plus one, so it runs on through the
        // whole report.
        e.setValue(u"REDBR"_s, e.value(u"REDBR"_s).toInt() + 1);
        e.setValue(u"KUPAC"_s, buyer);
        e.setValue(u"KUPACMESTO"_s, buyerPlace);
    });
    return print;
}

} // namespace svinje
