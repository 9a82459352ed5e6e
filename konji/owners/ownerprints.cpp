/*
 * Builds the owners' registers, data sheet and list of ended contracts as reports over VLASNICI
 * that the caller then runs. Each builder makes the page definition, gives the report its joins,
 * order and filter, and adds a callback that fills the fields worked out for each owner, such as
 * HID1 or RB. Holdings come from firstHoldings, one query per printed owner; if it fails, the
 * callback returns the text of holdingsUnread and the print stops. These callbacks keep a plain
 * pointer to the session, so the session has to outlive the returned report.
 */
#include "ownerprints.h"

#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;
using V = VLASNICI::Field;

QList<Item> organisationLines()
{
    ui::AppState &state = ui::AppState::instance();
    return {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed().left(40)),
            Item::text(0, 4, state.setting(u"ADRESA"_s).trimmed().left(30)),
            Item::text(0, 8, state.setting(u"MESTO"_s).trimmed().left(30))};
}

// The name of `place` (empty for a place that is not there); a read that
// failed goes to `failure`.
QString placeNameOf(data::Session &session, const QString &place, data::Result *failure)
{
    // A table that does not open skips the query altogether. `failure` is written on every path,
    // success included, so the caller has to pass a real pointer, unlike with firstHoldings.
    data::Result r = session.access<MESTA>().open();
    QString name;
    if (r) {
        data::Statement s(session, u"SELECT NAZIV FROM {MESTA} WHERE SH_MESTA = :place"_s);
        s.bind(u"place"_s, place.trimmed());
        r = s.exec();
        // next() gives false both for an unknown place and for a read that broke off, so
        // readResult() is asked to tell them apart. An unknown place ends as an empty name with a
        // good result.
        if (r && s.next())
            name = s.value(0).toString().trimmed();
        else if (r)
            r = s.readResult();
    }
    *failure = r;
    return name;
}

// A landscape page: each owner on two lines, the second holding and telephone under the first.
report::ReportDefinition ownerRegisterDefinition(OwnerRegister kind, const QString &placeName)
{
    QList<Item> header = organisationLines();
    header << report::titleText(110, 4, u"EVIDENCIJA VLASNIKA GRLA"_s) << Item::text(135, 10, u"KONJI"_s)
           << Item::box(0, 20, 285, 7);
    if (kind == OwnerRegister::OfPlace)
        header << Item::text(135, 14, placeName.left(25)).bold();
    // The three registers share this layout and differ in the report's name and the place line
    // above. HID1 is filled by the callback in ownerRegisterPrint, so its name must stay the same
    // in both. The 9 mm detail leaves room for the second line at 4 mm.
    const report::ColumnReport columns{
        .name = kind == OwnerRegister::ByCode    ? u"IspisVlasnikaSifra"_s
                : kind == OwnerRegister::OfPlace ? u"IspisVlasnikaMesto"_s
                                                 : u"IspisVlasnikaIme"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 28,
        .header = header,
        .titleY = 21.5,
        .columns = {{u"Šifra"_s, u"SH_VLASNIKA"_s, u"@s4"_s, 1},
                    {u"PREZIME I IME"_s, u"IME"_s, u"@s25"_s, 10},
                    {u"JMBG"_s, u"JMBG"_s, u"@N013"_s, 52, 24, report::Align::Left},
                    {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 77},
                    {u"ADRESA"_s, u"ADRESA"_s, u"@s25"_s, 119},
                    {u"BPG"_s, u"BPG"_s, u"@N012"_s, 161, 22, report::Align::Left},
                    {u"HID"_s, u"HID1"_s, u"@s12"_s, 184},
                    {u"TELEFON"_s, u"TELEFON1"_s, u"@s10"_s, 206},
                    {u"E MAIL"_s, u"EMAIL"_s, u"@s50"_s, 225}},
        .detailHeight = 9,
        .countText = u"Ukupno:"_s,
        .countPicture = u"@n5"_s,
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
    report::ReportDefinition d = columns.definition();
    // The columns above give only the first line, so the second is added to the finished detail
    // band. HID2 stands at 184 mm under HID1, TELEFON2 at 206 mm under TELEFON1; moving one of
    // those columns means moving its partner here.
    for (report::Band &b : d.bands)
        if (b.kind == report::BandKind::Detail)
            b.add(Item::field(184, 4, u"HID2"_s, u"@s12"_s)).add(Item::field(206, 4, u"TELEFON2"_s, u"@s10"_s));
    return d;
}

// The data sheet: a caption and its values on each line.
report::ReportDefinition dataSheetDefinition()
{
    using report::Band;
    report::ReportDefinition def(u"IspisPodatakaV"_s);
    Band &h = def.addBand(Band::pageHeader(28));
    ui::AppState &state = ui::AppState::instance();
    h.add(Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed().left(45)))
        .add(Item::text(0, 4, state.setting(u"ADRESA"_s).trimmed().left(45)))
        .add(Item::text(0, 8, state.setting(u"MESTO"_s).trimmed().left(45)))
        .add(report::titleText(55, 18, u"PODACI O VLASNIKU - ODGAJIVAČU"_s));
    Band &d = def.addBand(Band::detail(150));
    struct Line
    {
        const char *caption;
        QList<std::pair<const char *, const char *>> values;   // field, picture
    };
    // The prefixes MES, UGO and MET take values from the rows that ownerDataSheet joins, so a line
    // with a new prefix needs its join there. HID1 to HID3 are filled by that function's callback.
    const Line lines[] = {{"Prezime i ime:", {{"IME", "@s49"}}},
                          {"Ime oca:", {{"IMEOCA", "@s20"}}},
                          {"JMBG:", {{"JMBG", "@N013"}}},
                          {"Adresa:", {{"ADRESA", "@s25"}}},
                          {"Mesto:", {{"MES:NAZIV", "@s25"}}},
                          {"Lična karta:", {{"LK", "@s10"}, {"SUP", "@s25"}}},
                          {"HID:", {{"HID1", "@s12"}, {"HID2", "@s12"}, {"HID3", "@s12"}}},
                          {"BPG:", {{"BPG", "@N012"}}},
                          {"PIB:", {{"PIB", "@s13"}}},
                          {"Banka:", {{"BANKA", "@s25"}}},
                          {"Tekući račun:", {{"RACUN", "@s20"}}},
                          {"Telefoni:", {{"TELEFON1", "@s10"}, {"TELEFON2", "@s10"}}},
                          {"Broj ugovora:", {{"BROJUGOVORA", "@s8"}}},
                          {"Datum ugovora:", {{"DATUMUGOVORA", "@d5b"}}},
                          {"Vrsta ugovora:", {{"UGO:NAZIVUGOVORA", "@s30"}}},
                          {"", {{"MET:OPISMETODE", "@s30"}}},
                          {"eMail:", {{"EMAIL", "@s50"}}}};
    // Rows step by 8 mm from 4 mm: the seventeenth and last stands at 4 + 16 * 8 = 132 mm, inside
    // the detail band of 150 mm. An added row pushes the later ones down and has to stay inside
    // the band.
    double y = 4;
    for (const Line &line : lines) {
        d.add(Item::text(10, y, QString::fromUtf8(line.caption)));
        double x = 45;
        for (const auto &[field, picture] : line.values) {
            d.add(Item::field(x, y, QString::fromLatin1(field), QString::fromLatin1(picture)));
            x += 45;
        }
        y += 8;
    }
    return def;
}

} // namespace

// Takes rows in the query's order until `count` are held or none are left. After a failure the
// returned list may still hold the rows read before it, so a caller must look at `failure` before
// using the list.
QStringList firstHoldings(data::Session &session, const QString &owner, int count, data::Result *failure)
{
    QStringList out;
    data::Result r = session.access<HIDOVI>().open();
    if (r) {
        data::Statement s(session, u"SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
        s.bind(u"owner"_s, owner.trimmed());
        r = s.exec();
        // The size is tested before next(), so no row past the last one wanted is fetched and a
        // count of 0 gives an empty list. With `count` 2 and five holdings the loop stops after
        // two.
        while (r && out.size() < count && s.next())
            out << s.value(0).toString().trimmed();
        // A read that broke off would pass for an owner without further holdings.
        if (r && out.size() < count)
            r = s.readResult();
    }
    // `failure` stays untouched on success, so the caller hands over a fresh Result, which counts
    // as good until an error is written to it.
    if (!r && failure)
        *failure = r;
    return out;
}

QString holdingsUnread(const data::Result &failure)
{
    return u"Gazdinstva (HID) vlasnika nisu pročitana, pa ispis nije napravljen: prazno polje HID izgledalo bi kao "
           u"vlasnik bez gazdinstva. Proverite vezu sa bazom i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
           + failure.error().engineWords().trimmed();
}

std::unique_ptr<report::ViewReport> ownerRegisterPrint(data::Session &session, OwnerRegister kind, const QString &query,
                                                       const QString &place)
{
    data::Result placeRead;
    // The name is read now because it belongs to the header. A failed read cannot be returned from
    // here, so it is copied into the start check below and told when the print starts. The other
    // kinds read nothing and keep a good result.
    const QString placeName = kind == OwnerRegister::OfPlace ? placeNameOf(session, place, &placeRead) : QString();
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), ownerRegisterDefinition(kind, placeName));
    // A place that was not read would head its owners with no name.
    if (!placeRead)
        print->onStartChecked([placeRead](report::ReportEngine &) {
            return u"Mesto nije pročitano, pa spisak vlasnika mesta nije napravljen. Proverite vezu sa bazom i pokušajte "
                   u"ponovo; ako se greška ponovi, javite je podršci.\n"_s
                   + placeRead.error().engineWords().trimmed();
        });
    // The owner register's view, so that its query reads here too.
    data::View &view = print->view();
    view.join(Asist::def(), J::LeftOuter, {{V::SHASIST, Asist::Field::SHASIST}});
    // join() returns the position of the joined table. The next two joins need it because
    // SHTREZORA and SH_SLUZBE are read from the place's row, not the owner's. Being left outer,
    // the joins keep an owner without a place in the print.
    const int places = view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    view.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, places);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, places);
    view.orderByKey(kind == OwnerRegister::ByCode    ? VLASNICI::Key::PO_SHVLASNIKA
                    : kind == OwnerRegister::OfPlace ? VLASNICI::Key::PO_SHMESTA
                                                     : VLASNICI::Key::Po_Imenu);
    // The program's active owners without the pseudo-owner 999, whatever the list showed.
    C filter = C::sql(u"{t0}.SH_VLASNIKA <> :none AND {t0}.OVCEKOZE = 1 AND COALESCE({t0}.NEAKTIVAN, 0) = 0"_s,
                      {{u"none"_s, u"999"_s}});
    // Added to the general condition, so inactive owners of the place and owner 999 stay out here
    // too. A NEAKTIVAN without a value counts as active through the COALESCE above.
    if (kind == OwnerRegister::OfPlace)
        filter = filter && C::compare(0, V::SH_MESTA, C::Op::Equal, place.trimmed());
    print->setBaseFilter(filter);
    print->request().pendingFilter = query;
    data::Session *s = &session;
    // An empty text lets the print go on; any other text stops it. The holdings query in here runs
    // once for each printed owner.
    print->onRecordChecked([s](report::ReportEngine &engine, const report::Row &row) -> QString {
        data::Result read;
        const QStringList holdings = firstHoldings(*s, row.value(u"SH_VLASNIKA"_s).toString(), 2, &read);
        if (!read)
            return holdingsUnread(read);
        // value() past the end of a QStringList gives an empty string. An owner with one holding
        // therefore gets an empty HID2 written, so the second holding of the owner before him
        // cannot stay behind on his line.
        engine.setValue(u"HID1"_s, holdings.value(0));
        engine.setValue(u"HID2"_s, holdings.value(1));
        return QString();
    });
    return print;
}

std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &owner)
{
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), dataSheetDefinition());
    data::View &view = print->view();
    view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    view.join(METODE::def(), J::LeftOuter, {{V::SHMETODE, METODE::Field::SHMETODE}});
    view.join(Ugovori::def(), J::LeftOuter, {{V::SH_UGOVORA, Ugovori::Field::SH_UGOVORA}});
    view.orderByKey(VLASNICI::Key::PO_SHVLASNIKA);
    print->setBaseFilter(C::compare(0, V::SH_VLASNIKA, C::Op::Equal, owner.trimmed()));
    data::Session *s = &session;
    print->onRecordChecked([s](report::ReportEngine &engine, const report::Row &row) -> QString {
        data::Result read;
        const QStringList holdings = firstHoldings(*s, row.value(u"SH_VLASNIKA"_s).toString(), 3, &read);
        if (!read)
            return holdingsUnread(read);
        for (int i = 0; i < 3; ++i)
            engine.setValue(u"HID%1"_s.arg(i + 1), holdings.value(i));
        return QString();
    });
    return print;
}

std::unique_ptr<report::ViewReport> inactiveBreedersPrint(data::Session &session, const QString &query)
{
    using report::Item;
    using V = VLASNICI::Field;
    ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition def(QStringLiteral("IspisNeaktivnihO"));
    def.title = QStringLiteral("VLASNICI Report");
    // The body 6 mm from the left and 31 mm from the top, 197 mm wide; the
    // page footer at 280 mm.
    def.page.margins = QMarginsF(6, 6, 7, 11);
    // The vertical rules between the columns, shared by header and detail so that they meet down
    // the page. The detail's fields start 1 mm to the right of their rule, IME at 12 after the
    // rule at 11, so moving a rule means moving its field and heading too.
    const double rules[] = {11, 52, 94, 135, 149};

    report::Band &top = def.addBand(report::Band::pageHeader(25));
    top.add(Item::text(0, 1, state.setting(QStringLiteral("NAZIVFIRME")).trimmed()).width(75))
        .add(Item::text(0, 4, state.setting(QStringLiteral("ADRESA")).trimmed()).width(75))
        .add(Item::text(0, 7, state.setting(QStringLiteral("MESTO")).trimmed()).width(75))
        .add(Item::text(62, 12, QStringLiteral("SPISAK NEAKTIVNIH ODGAJIVAČA")).width(73).points(10).bold())
        .add(Item::text(168, 1, QStringLiteral("KONJI/MAGARCI")).color(Qt::gray))
        .add(Item::box(0, 19, 197, 6))
        .add(Item::text(0.5, 20.5, QStringLiteral("R. br.")))
        .add(Item::text(12, 20.5, QStringLiteral("Prezime i ime")))
        .add(Item::text(53, 20.5, QStringLiteral("Adresa")))
        .add(Item::text(95, 20.5, QStringLiteral("Mesto")))
        .add(Item::text(136, 19.3, QStringLiteral("Datum")).points(7))
        .add(Item::text(136, 22, QStringLiteral("raskida")).points(7))
        .add(Item::text(153, 20.5, QStringLiteral("Napomena")));
    for (const double x : rules)
        top.add(Item::line(x, 19, x, 25));

    report::Band &detail = def.addBand(report::Band::detail(6));
    detail.add(Item::field(1, 1, QStringLiteral("RB"), QStringLiteral("@n4")))
        .add(Item::field(12, 1, QStringLiteral("IME"), QStringLiteral("@s25")))
        .add(Item::field(53, 1, QStringLiteral("ADRESA"), QStringLiteral("@s25")))
        .add(Item::field(95, 1, QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")))
        .add(Item::field(136, 1, QStringLiteral("DATUMRASKIDA"), QStringLiteral("@d5")))
        .add(Item::field(150, 1, QStringLiteral("RAZLOGRASKIDA"), QStringLiteral("@s50")));
    // Each row draws its own left, right and lower edge; its upper edge is the row before it or
    // the header's box, which ends at 25 mm with its band.
    detail.add(Item::line(0, 0, 0, 6)).add(Item::line(197, 0, 197, 6)).add(Item::line(0, 6, 197, 6));
    for (const double x : rules)
        detail.add(Item::line(x, 0, x, 6));

    const qint32 today = state.period().workingDate;
    report::Band &close = def.addBand(report::Band::reportFooter(20));
    close.add(Item::text(1, 3, QStringLiteral("DATUM:")))
        .add(Item::computed(16, 3, [today](const report::ValueScope &) { return QVariant(today); }, QStringLiteral("@d5")))
        .add(Item::text(111, 3, QStringLiteral("OSNOVNA ODGAJIVAČKA ORGANIZACIJA")).width(80))
        .add(Item::line(111, 15, 191, 15))
        .add(Item::text(111, 17, QStringLiteral("M.P.")));

    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    for (const Item &i : report::shortDateTimeFooter(state.today(), core::Clock::current().now().time(), 187))
        foot.add(i);
    foot.add(Item::text(177, 2, QStringLiteral("Page")));

    // The definition is moved into the report, so it must be complete by now: neither `def` nor
    // the band references above may be used afterwards.
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), std::move(def));
    print->view().join(MESTA::def(), data::View::Join::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    print->view().orderByKey(VLASNICI::Key::Po_Imenu);
    const ui::Period period = state.period();
    // The contract's end date decides who is listed; NEAKTIVAN is not looked at. The period is
    // read while the report is built, so it has to be chosen before.
    print->setBaseFilter(data::Condition::between(0, V::DATUMRASKIDA, period.from, period.to));
    print->request().pendingFilter = query;
    // "R. br." is the owner's code read as a number.
    print->onRecord([](report::ReportEngine &engine, const report::Row &row) {
        // Spaces around the code are dropped and leading zeros vanish: " 0012" prints as 12. A
        // code that is not a whole number gives 0, so these numbers are neither consecutive nor a
        // count of the rows.
        engine.setValue(QStringLiteral("RB"), row.value(QStringLiteral("SH_VLASNIKA")).toString().trimmed().toInt());
    });
    return print;
}

} // namespace rudiv
