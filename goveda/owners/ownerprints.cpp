#include "ownerprints.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "families/cattle/owners/ownerlistprint.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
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

// The personal and holding numbers with their leading zeros.
cattle::OwnerListPictures listPictures()
{
    return {u"@n013"_s, u"@n012"_s};
}

QList<Item> organisationLines()
{
    return cattle::organisationLines(cattle::OrganisationText::Trimmed);
}

// The owner lists: `placeName` (of the owners of one place) stands beside "GOVEDA".
report::ColumnReport ownerList(const QString &name, const QString &placeName)
{
    QList<Item> header = organisationLines();
    header << report::titleText(90, 4, u"EVIDENCIJA VLASNIKA GRLA"_s) << Item::text(110, 10, u"GOVEDA"_s)
           << Item::box(0, 16, 198, 10);
    if (!placeName.isEmpty())
        header << Item::text(130, 10, placeName).bold();
    return cattle::ownerListReport(name, header, listPictures());
}

report::ColumnReport inactiveOwners()
{
    QList<Item> header = organisationLines();
    header << report::titleText(60, 12, u"SPISAK NEAKTIVNIH ODGAJIVAČA"_s) << Item::text(178, 0, u"TOVNA GRLA"_s)
           << Item::box(0, 18, 198, 10);
    report::ColumnReport r = cattle::inactiveOwnersPrint(header, u"@n4"_s);
    // The page number follows the word "Page".
    r.footer << Item::text(168, 2, u"Page"_s);
    return r;
}

// The data sheet of one owner: a caption and its values on each line.
report::ReportDefinition ownerDataSheet()
{
    using report::Band;
    report::ReportDefinition def(u"IspisPodatakaV"_s);
    def.title = u"VLASNICI Report"_s;
    Band &h = def.addBand(Band::pageHeader(28));
    for (const Item &i : organisationLines())
        h.add(i);
    h.add(report::titleText(55, 18, u"PODACI O VLASNIKU - ODGAJIVAČU"_s));
    Band &d = def.addBand(Band::detail(150));
    struct Line
    {
        const char *caption;
        QList<std::pair<const char *, const char *>> values;   // field, picture
    };
    const Line lines[] = {{"Prezime i ime:", {{"IME", "@s30"}}},
                          {"Ime oca:", {{"IMEOCA", "@s20"}}},
                          {"JMBG:", {{"JMBG", "@N013b"}}},
                          {"Adresa:", {{"ADRESA", "@s30"}}},
                          {"Mesto:", {{"MES:NAZIV", "@s25"}}},
                          {"Lična karta:", {{"LK", "@s11"}, {"SUP", "@s25"}}},
                          {"HID:", {{"HID1", "@s12"}, {"HID2", "@s12"}, {"HID3", "@s12"}}},
                          {"BPG:", {{"BPG", "@N012b"}}},
                          {"PIB:", {{"PIB", "@s14"}}},
                          {"Banka:", {{"BANKA", "@s25"}}},
                          {"Tekući račun:", {{"RACUN", "@s21"}}},
                          {"Telefoni:", {{"TELEFON1", "@s11"}, {"TELEFON2", "@s11"}}},
                          {"Broj ugovora:", {{"BROJUGOVORA", "@s9"}}},
                          {"Datum ugovora:", {{"DATUMUGOVORA", "@d5b"}}},
                          {"Vrsta ugovora:", {{"UGO:NAZIVUGOVORA", "@s30"}, {"MET:OPISMETODE", "@s30"}}},
                          {"eMail:", {{"EMAIL", "@s50"}}}};
    double y = 4;
    for (const Line &line : lines) {
        d.add(Item::text(10, y, QString::fromUtf8(line.caption)));
        double x = 45;
        for (const auto &[field, picture] : line.values) {
            d.add(Item::field(x, y, QString::fromLatin1(field), QString::fromLatin1(picture)));
            x += 50;
        }
        y += 8;
    }
    return def;
}

report::ReportDefinition definitionOf(OwnerPrint::Kind kind, const QString &placeName)
{
    if (kind == OwnerPrint::Kind::OwnerData)
        return ownerDataSheet();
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
    const QString name = kind == OwnerPrint::Kind::OwnersByCode    ? u"IspisVlasnikaSifra"_s
                         : kind == OwnerPrint::Kind::OwnersOfPlace ? u"IspisVlasnikaMesto"_s
                                                                   : u"IspisVlasnikaIme"_s;
    // Each owner's second line: the holding number, the e-mail, the second holding and phone, the contract's date.
    report::ReportDefinition def = cattle::ownerListDefinition(ownerList(name, placeName), listPictures());
    if (kind != OwnerPrint::Kind::OwnersByName)
        def.title = u"VLASNICI Report"_s;
    return def;
}

} // namespace

struct OwnerPrint::Private
{
    Private(data::Session &session, Kind kind, const QString &code)
        : placeRead(kind == Kind::OwnersOfPlace ? cattle::readPlaceName<MESTA>(session, code, &placeName) : data::Result()),
          print(session, VLASNICI::def(), definitionOf(kind, placeName))
    {
    }
    QString placeName;
    data::Result placeRead;   // of the owners of a place: whether its name was read
    report::ViewReport print;
};

OwnerPrint::OwnerPrint(data::Session &session, Kind kind, const QString &query, const QString &code)
    : d(std::make_unique<Private>(session, kind, code))
{
    if (kind == Kind::OwnerData) {
        data::View &view = d->print.view();
        view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
        view.join(METODE::def(), J::LeftOuter, {{V::SHMETODE, METODE::Field::SHMETODE}});
        view.join(Ugovori::def(), J::LeftOuter, {{V::SH_UGOVORA, Ugovori::Field::SH_UGOVORA}});
        d->print.setBaseFilter(C::compare(0, V::SH_VLASNIKA, C::Op::Equal, code.trimmed()));
        cattle::readOwnerHoldings<HIDOVI>(d->print, session, 3);
        return;
    }
    if (kind != Kind::InactiveOwners) {
        // The owner register's view, so that its query reads here too: active cattle owners, without the
        // pseudo-owner 999, whatever the list showed.
        C filter = cattle::activeCattleOwners();
        if (kind == Kind::OwnersOfPlace)
            filter = filter && C::compare(0, V::SH_MESTA, C::Op::Equal, code.trimmed());
        cattle::prepareOwnerList<VLASNICI, MESTA, Asist, Trezor, Sluzbe, HIDOVI>(
            d->print, session,
            kind == Kind::OwnersByCode    ? VLASNICI::Key::Po_ShVlasnika
            : kind == Kind::OwnersOfPlace ? VLASNICI::Key::Po_ShMesta
                                          : VLASNICI::Key::Po_Imenu,
            filter);
        // The owners of a place whose name could not be read are not printed under a blank name.
        if (!d->placeRead) {
            d->print.onStartChecked([failed = d->placeRead](report::ReportEngine &) {
                return cattle::ownerPrintNotPrinted(u"Naziv mesta nije pročitan"_s, failed);
            });
        }
    } else {
        cattle::prepareInactiveOwners<VLASNICI, MESTA>(d->print, VLASNICI::Key::Po_Imenu);
    }
    d->print.request().pendingFilter = query;
}

OwnerPrint::~OwnerPrint() = default;

report::ReportController &OwnerPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerPrint::request() { return d->print.request(); }

} // namespace goveda
