#include "ownerprints.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;
using V = VLASNICI::Field;

QList<Item> organisationLines()
{
    ui::AppState &state = ui::AppState::instance();
    return {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed()), Item::text(0, 4, state.setting(u"ADRESA"_s).trimmed()),
            Item::text(0, 8, state.setting(u"MESTO"_s).trimmed())};
}

report::ColumnReport ownersByName()
{
    QList<Item> header = organisationLines();
    header << report::titleText(90, 4, u"EVIDENCIJA VLASNIKA GRLA"_s) << Item::text(110, 10, u"GOVEDA"_s)
           << Item::box(0, 16, 198, 10);
    return report::ColumnReport{
        .name = u"IspisVlasnikaIme"_s,
        .headerHeight = 28,
        .header = header,
        .titleY = 18,
        .columns = {{u"Šifra"_s, u"SH_VLASNIKA"_s, u"@s4"_s, 1},
                    {u"PREZIME I IME"_s, u"IME"_s, u"@s25"_s, 9},
                    {u"JMBG"_s, u"JMBG"_s, u"@n013"_s, 45},
                    {u"BPG"_s, u"BPG"_s, u"@n012"_s, 66},
                    {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 84},
                    {u"ADRESA"_s, u"ADRESA"_s, u"@s25"_s, 116},
                    {u"HID"_s, u"HID1"_s, u"@s12"_s, 148},
                    {u"TELEFON"_s, u"TELEFON1"_s, u"@s10"_s, 166},
                    {u"Broj , datum ug."_s, u"BROJUGOVORA"_s, u"@s8"_s, 182}},
        .detailHeight = 11,
        .countText = u"Ukupno:"_s,
        .countPicture = u"@n5"_s,
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
}

report::ColumnReport inactiveOwners()
{
    QList<Item> header = organisationLines();
    header << report::titleText(60, 12, u"SPISAK NEAKTIVNIH ODGAJIVAČA"_s) << Item::text(180, 0, u"TOVNA GRLA"_s)
           << Item::box(0, 18, 198, 10);
    report::ColumnReport r{
        .name = u"IspisNeaktivnihO"_s,
        .headerHeight = 30,
        .header = header,
        .titleY = 20,
        .columns = {{u"R. br."_s, u"SH_VLASNIKA"_s, u"@n4"_s, 1},
                    {u"Prezime i ime"_s, u"IME"_s, u"@s25"_s, 12},
                    {u"Adresa"_s, u"ADRESA"_s, u"@s25"_s, 55},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 98},
                    {u"Datum\nraskida"_s, u"DATUMRASKIDA"_s, u"@d5"_s, 140},
                    {u"Napomena"_s, u"RAZLOGRASKIDA"_s, u"@s50"_s, 158}},
    };
    r.footer = report::dateTimeFooter(ui::AppState::instance().today(), core::Clock::current().now().time());
    return r;
}

report::ReportDefinition definitionOf(OwnerPrint::Kind kind)
{
    if (kind == OwnerPrint::Kind::InactiveOwners) {
        report::ReportDefinition d = inactiveOwners().definition();
        // The closing band: the report date and the place for the stamp.
        report::Band closing = report::Band::reportFooter(20);
        closing.add(Item::text(0, 6, u"DATUM:"_s))
            .add(Item::text(16, 6, core::Picture::cached(u"@d5"_s).format(ui::AppState::instance().period().reportDate)))
            .add(Item::text(110, 6, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s))
            .add(Item::text(140, 14, u"M.P."_s));
        d.addBand(closing);
        return d;
    }
    report::ReportDefinition d = ownersByName().definition();
    // Each owner's second line: the second holding, phone and the contract's date, the e-mail.
    for (report::Band &b : d.bands) {
        if (b.kind != report::BandKind::Detail)
            continue;
        b.add(Item::field(148, 5, u"HID2"_s, u"@s12"_s))
            .add(Item::field(166, 5, u"TELEFON2"_s, u"@s10"_s))
            .add(Item::field(182, 5, u"DATUMUGOVORA"_s, u"@d5b"_s))
            .add(Item::field(9, 5, u"EMAIL"_s, u"@s50"_s))
            .add(Item::line(0, 10.5, 198, 10.5));
    }
    return d;
}

// The first two holding identifiers of an owner.
QStringList firstHoldings(data::Session &session, const QString &owner)
{
    data::Statement s(session, u"SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
    s.bind(u"owner"_s, owner.trimmed());
    QStringList out;
    if (s.exec())
        while (out.size() < 2 && s.next())
            out << s.value(0).toString();
    return out;
}

} // namespace

struct OwnerPrint::Private
{
    Private(data::Session &session, Kind kind) : print(session, VLASNICI::def(), definitionOf(kind)) {}
    report::ViewReport print;
};

OwnerPrint::OwnerPrint(data::Session &session, Kind kind, const QString &query)
    : d(std::make_unique<Private>(session, kind))
{
    data::View &view = d->print.view();
    if (kind == Kind::OwnersByName) {
        // The owner register's view, so that its query reads here too.
        view.join(Asist::def(), J::LeftOuter, {{V::SHASIST, Asist::Field::SHASIST}});
        const int place = view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
        view.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, place);
        view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
        view.orderByKey(VLASNICI::Key::Po_Imenu);
        // Active cattle owners, without the pseudo-owner 999, whatever the list showed.
        d->print.setBaseFilter(C::sql(u"{t0}.SH_VLASNIKA <> :none AND {t0}.GOVEDA = 1 AND COALESCE({t0}.NEAKTIVAN, 0) = 0"_s,
                                      {{u"none"_s, u"999"_s}}));
        data::Session *s = &session;
        (void)s->access<HIDOVI>().open();
        d->print.onRecord([s](report::ReportEngine &engine, const report::Row &row) {
            const QStringList holdings = firstHoldings(*s, row.value(u"SH_VLASNIKA"_s).toString());
            engine.setValue(u"HID1"_s, holdings.value(0));
            engine.setValue(u"HID2"_s, holdings.value(1));
        });
    } else {
        view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
        view.orderByKey(VLASNICI::Key::Po_Imenu);
        const ui::Period period = ui::AppState::instance().period();
        d->print.setBaseFilter(C::between(0, V::DATUMRASKIDA, period.from, period.to));
    }
    d->print.request().pendingFilter = query;
}

OwnerPrint::~OwnerPrint() = default;

report::ReportController &OwnerPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerPrint::request() { return d->print.request(); }

} // namespace goveda
