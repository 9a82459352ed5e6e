// The lambing register of a breed: its view, its list with the in-place
// edits, the prints in the three layouts and the text export.

#include "registerview.h"

#include "lambingprofile.h"
#include "registerentry.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvings/flockbirthsave.h"
#include "common/calvings/kinship.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/periodlookups.h"
#include "common/owners/ownerquery.h"
#include "ovce_dict/tables/AMESTA.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/SluzbeAlias.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using P = PJAG::Field;
using J = data::View::Join;
using K = ui::ProcedureKind;
using S = ui::SessionUse;
using report::Item;

QString pictured(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value.isNull() ? QVariant(0) : value);
}

// The place line of an owner: his place's name, the separator, his address.
QString placeLine(const QString &place, const QString &address, const QString &separator)
{
    return core::clipped(place) + separator + core::clipped(address);
}

data::Condition selectionFilter(const RegisterSelection &s)
{
    data::Condition c = data::Condition::compare(RegLamb, P::RASA, data::Condition::Op::Equal, s.breed)
                        && data::Condition::between(RegLamb, P::DATUM, s.from, s.to)
                        && data::Condition::sql(u"UPPER(COALESCE({t0}.MANA, '')) NOT LIKE 'X%'"_s);
    if (s.numberedOnly)
        c = c && data::Condition::compare(RegLamb, P::BROJ_REGISTRA, data::Condition::Op::NotEqual, 0);
    return c;
}

// ---- the text export ----

// A value as the file holds it: a ";", CR or LF inside it as a blank.
QString fileValue(const QVariant &stored)
{
    QString v = stored.toString();
    for (QChar &c : v)
        if (c == u';' || c == u'\r' || c == u'\n')
            c = u' ';
    return v;
}

QString dayOrBlank(const QVariant &day)
{
    return day.toInt() == 0 ? QString() : pictured(u"@D5"_s, day);
}

QStringList textLine(const data::View &view, const data::ViewRow &row)
{
    const auto lamb = [&](int field) { return view.value(row, RegLamb, field); };
    const QString weight = u"@N_6.2"_s;
    return {QString::number(lamb(P::BROJ_REGISTRA).toInt()) + u' ' + pictured(u"@N04"_s, lamb(P::GODREG)),
            fileValue(view.value(row, RegBreeder, AVLASNICI::Field::IME)),
            fileValue(placeLine(view.value(row, RegBreederPlace, AMESTA::Field::NAZIV).toString(),
                                view.value(row, RegBreeder, AVLASNICI::Field::ADRESA).toString(), u","_s)),
            fileValue(lamb(P::TETOVIR)),
            fileValue(lamb(P::POL)),
            dayOrBlank(lamb(P::DATUM)),
            dayOrBlank(lamb(P::DATUMZ)),
            fileValue(lamb(P::TIP)),
            fileValue(lamb(P::TETOVIR_O)),
            fileValue(lamb(P::TETOVIR_M)),
            pictured(weight, lamb(P::TEZINA)),
            pictured(weight, lamb(P::TEZINA30)),
            pictured(weight, lamb(P::TEZINAZ)),
            fileValue(lamb(P::KLASA)),
            fileValue(lamb(P::MANA))};
}

} // namespace

// A sheep's identifier and herd-book number: by the identifier the row holds,
// else by the owner and the tattoo.
RegisterParent findRegisterParent(data::Session &session, const QString &id, const QString &owner, const QString &tattoo)
{
    RegisterParent p;
    p.id = core::clipped(id);
    if (p.id.isEmpty()) {
        data::Statement st(session, u"SELECT ACS FROM {AOVCE} WHERE SH_VLASNIKA = :owner AND TETOVIR = :tattoo"_s);
        st.bind(u"owner"_s, core::clipped(owner));
        st.bind(u"tattoo"_s, core::clipped(tattoo));
        if (!core::clipped(tattoo).isEmpty() && st.exec() && st.next())
            p.id = core::clipped(st.value(0).toString());
    }
    if (!p.id.isEmpty()) {
        data::Statement st(session, u"SELECT HB FROM {AOVCE} WHERE ACS = :id"_s);
        st.bind(u"id"_s, p.id);
        if (st.exec() && st.next())
            p.herdBook = core::clipped(st.value(0).toString());
    }
    return p;
}

// The note of a lamb: its remark, else a word for its use.
QString lambNote(const QString &remark, const QString &use, const QString &lamb)
{
    if (!core::clipped(remark).isEmpty())
        return core::clipped(remark);
    const QString u = core::clipped(use).toUpper();
    if (u == u"I"_s)
        return u"izluceno"_s;
    if (u == u"U"_s)
        return u"uginulo"_s;
    if (u == u"Z"_s)
        return u"zaklano"_s;
    if (u == u"T"_s)
        return u"tov"_s;
    return core::clipped(lamb).isEmpty() ? u"tov"_s : u"priplod"_s;
}

void joinRegisterView(data::View &view)
{
    view.join(Ovce::def(), J::LeftOuter, {{P::IDM, Ovce::Field::ACS}});
    view.join(VLASNICI::def(), J::LeftOuter, {{P::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, RegOwner);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, RegPlace);
    view.join(AVLASNICI::def(), J::LeftOuter, {{P::REGVLASNIK, AVLASNICI::Field::SH_VLASNIKA}});
    view.join(AMESTA::def(), J::LeftOuter, {{AVLASNICI::Field::SH_MESTA, AMESTA::Field::SH_MESTA}}, RegBreeder);
    view.join(SluzbeAlias::def(), J::LeftOuter, {{AMESTA::Field::SH_SLUZBE, SluzbeAlias::Field::SH_SLUZBE}},
              RegBreederPlace);
}

namespace {

// The lines straight from one statement where no query narrows the rows (a
// query is a condition over the whole view and needs it): the owner at
// registration and his place joined, the same order.
data::Result streamRegisterText(data::Session &session, const RegisterSelection &s,
                                exchange::DelimitedWriter &writer, const std::function<bool(int)> &progress,
                                bool *cancelled)
{
    const QString from = u" FROM {PJAG} p LEFT JOIN {AVLASNICI} a ON a.SH_VLASNIKA = p.REGVLASNIK"
                         u" LEFT JOIN {AMESTA} m ON m.SH_MESTA = a.SH_MESTA"
                         u" WHERE p.RASA = :breed AND p.DATUM >= :from AND p.DATUM <= :to"
                         u" AND UPPER(COALESCE(p.MANA, '')) NOT LIKE 'X%'%1"_s
                             .arg(s.numberedOnly ? u" AND p.BROJ_REGISTRA <> 0"_s : QString());
    const QVariantMap values{{u"breed"_s, s.breed}, {u"from"_s, s.from}, {u"to"_s, s.to}};
    qint64 total = 0;
    if (progress) {
        data::Statement count(session, u"SELECT COUNT(*)"_s + from);
        count.bind(values);
        if (data::Result r = count.exec(); !r)
            return r;
        if (count.next())
            total = count.value(0).toLongLong();
    }
    data::Statement rows(session, u"SELECT p.BROJ_REGISTRA, p.GODREG, a.IME, m.NAZIV, a.ADRESA, p.TETOVIR, p.POL,"
                                  u" p.DATUM, p.DATUMZ, p.TIP, p.TETOVIR_O, p.TETOVIR_M, p.TEZINA, p.TEZINA30,"
                                  u" p.TEZINAZ, p.KLASA, p.MANA"_s
                                      + from + u" ORDER BY p.RASA, p.DATUM, p.GODREG, p.BROJ_REGISTRA"_s);
    rows.bind(values);
    if (data::Result r = rows.exec(); !r)
        return r;
    const core::Picture &year = core::Picture::cached(u"@N04"_s);
    const core::Picture &weight = core::Picture::cached(u"@N_6.2"_s);
    const auto number = [](const QVariant &v) { return v.isNull() ? QVariant(0) : v; };
    qint64 done = 0;
    int shown = -1;
    while (rows.next()) {
        const auto v = [&](int i) { return rows.value(i); };
        writer.writeFields({QString::number(v(0).toInt()) + u' ' + year.format(number(v(1))), fileValue(v(2)),
                            fileValue(placeLine(v(3).toString(), v(4).toString(), u","_s)), fileValue(v(5)),
                            fileValue(v(6)), dayOrBlank(v(7)), dayOrBlank(v(8)), fileValue(v(9)), fileValue(v(10)),
                            fileValue(v(11)), weight.format(number(v(12))), weight.format(number(v(13))),
                            weight.format(number(v(14))), fileValue(v(15)), fileValue(v(16))});
        ++done;
        if (progress && total > 0 && int(done * 100 / total) != shown) {
            shown = int(done * 100 / total);
            if (!progress(shown)) {
                *cancelled = true;
                return {};
            }
        }
    }
    return {};
}

} // namespace

data::Result writeRegisterText(data::Session &session, const RegisterSelection &selection, const QString &path,
                               const std::function<bool(int)> &progress, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    if (selection.query.trimmed().isEmpty()) {
        if (data::Result r = session.access<PJAG>().open(); !r)
            return r;
        exchange::DelimitedWriter writer(exchange::DelimitedFormat::semicolonSeparated());
        if (!writer.open(path))
            return data::Error(data::FileCreationError, writer.errorString());
        bool stopped = false;
        const data::Result r = streamRegisterText(session, selection, writer, progress, &stopped);
        if (cancelled)
            *cancelled = stopped;
        if (!writer.close() && r)
            return data::Error(data::BackEndError, writer.errorString());
        return r;
    }
    data::View view(session, PJAG::def());
    joinRegisterView(view);
    view.orderByKey(PJAG::Key::PO_REGISTRU);
    data::Condition filter = selectionFilter(selection);
    if (!selection.query.trimmed().isEmpty()) {
        QString error;
        const std::optional<data::Condition> query = report::filterLanguage(view)(selection.query, &error);
        if (!query)
            return data::Error(data::BackEndError, error);
        filter = filter && *query;
    }
    view.setFilter(filter);
    if (data::Result r = view.open(); !r)
        return r;
    qint64 total = 0;
    if (progress) {
        if (data::Result r = view.count(&total); !r)
            return r;
    }
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::semicolonSeparated());
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    qint64 done = 0;
    int shown = -1;
    constexpr int kPage = 10000;
    data::Result r = view.first(kPage);
    while (r && !view.page().empty()) {
        for (const data::ViewRow &row : view.page()) {
            writer.writeFields(textLine(view, row));
            ++done;
            if (progress && total > 0 && int(done * 100 / total) != shown) {
                shown = int(done * 100 / total);
                if (!progress(shown)) {
                    if (cancelled)
                        *cancelled = true;
                    if (!writer.close())
                        return data::Error(data::BackEndError, writer.errorString());
                    return {};
                }
            }
        }
        if (view.atEnd())
            break;
        r = view.next(kPage);
    }
    if (!writer.close())
        return data::Error(data::BackEndError, writer.errorString());
    return r.code() == data::RecordNotFound ? data::Result() : r;
}

RegisterLayout registerLayout(const QString &office, qint32 from)
{
    if (office.trimmed().toUpper() != u"NS"_s)
        return RegisterLayout::Cyrillic;
    return from < core::dayNumber(2016, 10, 1) ? RegisterLayout::Latin : RegisterLayout::Newer;
}

QString missingKeysMessage(int rows)
{
    if (rows <= 0)
        return QString();
    return u"U registru postoji "_s + pictured(u"@n7"_s, rows) + u" jagnjadi kojima nisu uneti kljucevi roditelja!"_s;
}

namespace {

// ---- the three layouts ----

report::Band &pageHeader(report::ReportDefinition &r, double height)
{
    return r.addBand(report::Band::pageHeader(height));
}

void addColumnTitles(report::Band &band, const QList<std::tuple<double, double, QString>> &titles)
{
    for (const auto &[x, y, text] : titles) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            band.add(Item::text(x, y + 4 * i, lines.at(i)));
    }
}

report::ReportDefinition latinLayout(const QString &breed)
{
    const ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition r(u"IspisRegistraJagnjenja"_s);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    report::Band &header = pageHeader(r, 34);
    header.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(report::titleText(110, 0, u"REGISTAR JAGNJENJA"_s));
    header.add(Item::text(230, 0, breed));
    header.add(Item::text(0, 5, core::clipped(state.setting(u"MESTO"_s))));
    header.add(Item::text(110, 6, u"od"_s));
    header.add(Item::field(118, 6, u"ODDATUMA"_s, u"@D5"_s));
    header.add(Item::text(138, 6, u"do"_s));
    header.add(Item::field(146, 6, u"DODATUMA"_s, u"@D5"_s));
    header.add(Item::text(0, 10, core::clipped(state.setting(u"ADRESA"_s))));
    header.add(Item::pageNumber(250, 10, u"@pList broj <<#p"_s));
    addColumnTitles(header, {{0, 18, u"Redni\nbroj"_s}, {12, 18, u"Broj\nregistra"_s}, {30, 18, u"Reg. odg.\norg."_s},
                             {42, 18, u"Šifra\nvlasnika"_s}, {54, 18, u"Vlasnik"_s}, {92, 18, u"Adresa"_s},
                             {140, 18, u"Tetovir broj\njagnjeta"_s}, {158, 18, u"Pol\njagnjeta"_s},
                             {168, 18, u"Datum\njagnjenja"_s}, {182, 18, u"Datum\nzalučenja"_s},
                             {196, 18, u"Tip\njagnjenja"_s}, {206, 14, u"P O R E K L O"_s},
                             {206, 18, u"Tetovir broj\noca"_s}, {222, 18, u"Tetovir broj\nmajke"_s},
                             {238, 14, u"TEŽINA (kg)"_s}, {238, 18, u"na\njagnjenju"_s}, {250, 18, u"sa 30\ndana"_s},
                             {262, 18, u"na\nzalučenju"_s}, {274, 18, u"Klasa"_s}, {282, 18, u"Primedba"_s}});
    report::Band &detail = r.addBand(report::Band::detail(5));
    detail.add(Item::field(0, 0, u"RB"_s, u"@N5"_s));
    detail.add(Item::field(12, 0, u"BROJ_REGISTRA"_s, u"@s6"_s));
    detail.add(Item::field(22, 0, u"GODREG"_s, u"@n04"_s));
    detail.add(Item::field(30, 0, u"SLU:SH_SLUZBE"_s, u"@n02"_s));
    detail.add(Item::field(42, 0, u"REGVLASNIK"_s, u"@s4"_s));
    detail.add(Item::field(54, 0, u"IMEODGAJIVACA"_s, u"@s30"_s));
    detail.add(Item::field(92, 0, u"ADRESAL"_s, u"@s40"_s));
    detail.add(Item::field(140, 0, u"TETOVIR"_s, u"@s12"_s));
    detail.add(Item::field(158, 0, u"POL"_s, u"@s1"_s));
    detail.add(Item::field(168, 0, u"DATUM"_s, u"@D5"_s));
    detail.add(Item::field(182, 0, u"DATUMZ"_s, u"@D5b"_s));
    detail.add(Item::field(196, 0, u"TIP"_s, u"@s1"_s));
    detail.add(Item::field(206, 0, u"TETOVIR_O"_s, u"@s12"_s));
    detail.add(Item::field(222, 0, u"TETOVIR_M"_s, u"@s12"_s));
    detail.add(Item::field(238, 0, u"TEZINA"_s, u"@n5.2b"_s));
    detail.add(Item::field(250, 0, u"TEZINA30"_s, u"@n5.2b"_s));
    detail.add(Item::field(262, 0, u"TEZINAZ"_s, u"@n5.2b"_s));
    detail.add(Item::field(274, 0, u"KLASA"_s, u"@s3"_s));
    detail.add(Item::field(282, 0, u"ACSN"_s, u"@s15"_s));
    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    footer.add(Item::pageNumber(0, 2, u"@pStrana <<#p"_s));
    return r;
}

QList<Item> cyrillicLetterhead(double y)
{
    const ui::AppState &state = ui::AppState::instance();
    return {Item::text(0, y, core::clipped(state.setting(u"ZAGLAVLJE1"_s))), Item::text(0, y + 4, core::clipped(state.setting(u"ZAGLAVLJE2"_s))),
            Item::text(0, y + 8, core::clipped(state.setting(u"ZAGLAVLJE3"_s)))};
}

report::ReportDefinition cyrillicLayout()
{
    const ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition r(u"IspisRegistraJagnjenjaBG"_s);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    report::Band &header = pageHeader(r, 44);
    for (const Item &item : cyrillicLetterhead(0))
        header.add(item);
    header.add(Item::text(0, 14, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(report::titleText(110, 14, u"РЕГИСТАР ЈАГЊЕЊА"_s));
    header.add(Item::text(110, 20, u"од"_s));
    header.add(Item::field(118, 20, u"ODDATUMA"_s, u"@D5"_s));
    header.add(Item::text(138, 20, u"до"_s));
    header.add(Item::field(146, 20, u"DODATUMA"_s, u"@D5"_s));
    header.add(Item::text(180, 20, u"Година"_s));
    header.add(Item::field(196, 20, u"GODREG"_s, u"@n04"_s));
    header.add(Item::pageNumber(250, 14, u"@pЛист број <<#p"_s));
    addColumnTitles(header, {{0, 28, u"Редни\nброј"_s}, {14, 28, u"Тетовир број\n\nИД број"_s},
                             {44, 28, u"ТИП\nПОЛ\nДатум јагњења"_s}, {66, 28, u"РАСА"_s},
                             {100, 24, u"ТЕЖИНА(кг)"_s}, {100, 28, u"на\nјагњењу"_s}, {114, 28, u"са 30\nдана"_s},
                             {128, 28, u"при\nодбијању"_s}, {142, 28, u"Примедба"_s},
                             {176, 28, u"Тетовир мајке\nИд број мајке\nХБ број мајке"_s},
                             {206, 28, u"Тетовир оца\nИд број оца\nХБ број оца"_s},
                             {236, 28, u"Одгајивач\n\nМесто, адреса"_s}});
    report::Band &detail = r.addBand(report::Band::detail(14));
    detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
    detail.add(Item::field(0, 8, u"GODREG"_s, u"@n04"_s));
    detail.add(Item::field(14, 0, u"TETOVIR"_s, u"@s12"_s));
    detail.add(Item::field(14, 8, u"ACS"_s, u"@s20"_s));
    detail.add(Item::field(44, 0, u"TIP"_s, u"@s1"_s));
    detail.add(Item::field(44, 4, u"POL"_s, u"@s1"_s));
    detail.add(Item::field(44, 8, u"DATUM"_s, u"@D5"_s));
    detail.add(Item::field(66, 0, u"RASA"_s, u"@s25"_s));
    detail.add(Item::field(100, 4, u"TEZINA"_s, u"@n5.2b"_s));
    detail.add(Item::field(114, 4, u"TEZINA30"_s, u"@n5.2b"_s));
    detail.add(Item::field(128, 4, u"TEZINAZ"_s, u"@n5.2b"_s));
    detail.add(Item::field(142, 0, u"PRIMEDBA"_s, u"@s20"_s));
    detail.add(Item::field(176, 0, u"TETOVIR_M"_s, u"@s12"_s));
    detail.add(Item::field(176, 4, u"IDMAJKE"_s, u"@s12"_s));
    detail.add(Item::field(176, 8, u"HBMAJKE"_s, u"@s13"_s));
    detail.add(Item::field(206, 0, u"TETOVIR_O"_s, u"@s12"_s));
    detail.add(Item::field(206, 4, u"IDOCA"_s, u"@s12"_s));
    detail.add(Item::field(206, 8, u"HBOCA"_s, u"@s13"_s));
    detail.add(Item::field(236, 0, u"VLA:IME"_s, u"@s25"_s));
    detail.add(Item::field(236, 8, u"ADRESAL"_s, u"@s40"_s));
    report::Band &footer = r.addBand(report::Band::pageFooter(12));
    footer.add(Item::text(0, 0, u"Место"_s));
    footer.add(Item::text(14, 0, core::clipped(state.setting(u"MESTO"_s))));
    footer.add(Item::text(60, 0, u"Датум"_s));
    footer.add(Item::field(74, 0, u"DATUMRADA"_s, u"@D6."_s));
    footer.add(Item::text(120, 0, u"М.П."_s));
    footer.add(Item::text(200, 0, u"Зоотехничар"_s));
    footer.add(Item::pageNumber(250, 6, u"@pStrana <<#p"_s));
    return r;
}

report::ReportDefinition newerLayout(const QString &breed)
{
    const ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition r(u"IspisRegistraJagnjenjaNov"_s);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    report::Band &header = pageHeader(r, 36);
    header.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(report::titleText(110, 0, u"РЕГИСТАР ЈАГЊЕЊА"_s));
    header.add(Item::text(230, 0, breed));
    header.add(Item::text(0, 5, core::clipped(state.setting(u"MESTO"_s))));
    header.add(Item::text(110, 6, u"од"_s));
    header.add(Item::field(118, 6, u"ODDATUMA"_s, u"@d5"_s));
    header.add(Item::text(138, 6, u"до"_s));
    header.add(Item::field(146, 6, u"DODATUMA"_s, u"@d5"_s));
    header.add(Item::text(0, 10, core::clipped(state.setting(u"ADRESA"_s))));
    header.add(Item::pageNumber(250, 10, u"@pЛист број <<#p"_s));
    addColumnTitles(header, {{0, 18, u"Редни\nброј"_s}, {12, 14, u"О Д Г А Ј И В А Ч"_s}, {12, 18, u"Име и презиме\nМесто"_s},
                             {72, 14, u"Ј А Г Њ Е"_s}, {72, 18, u"Тетовир\nИД број"_s}, {104, 18, u"Пол\nТип"_s},
                             {112, 18, u"Датум\nзалуч."_s}, {128, 14, u"ТЕЖИНА (кг)"_s},
                             {128, 18, u"јагњењу\n30 дана"_s}, {140, 18, u"залуч."_s}, {152, 18, u"Оцена"_s},
                             {160, 18, u"Класа"_s}, {168, 14, u"О Т А Ц"_s}, {168, 18, u"Тетовир\nХБ/РБ\nИД број"_s},
                             {200, 14, u"М А Ј К А"_s}, {200, 18, u"Тетовир\nХБ/РБ\nИД број"_s},
                             {232, 18, u"Аном."_s}, {256, 18, u"Примедба"_s}});
    report::Band &detail = r.addBand(report::Band::detail(14));
    detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
    detail.add(Item::field(0, 4, u"GODREG"_s, u"@n04"_s));
    detail.add(Item::field(12, 0, u"AVL:IME"_s, u"@s25"_s));
    detail.add(Item::field(12, 4, u"ADRESAL"_s, u"@s40"_s));
    detail.add(Item::field(72, 0, u"TETOVIR"_s, u"@s12"_s));
    detail.add(Item::field(72, 4, u"ACSN"_s, u"@s15"_s));
    detail.add(Item::field(104, 0, u"POL"_s, u"@s1"_s));
    detail.add(Item::field(104, 4, u"TIP"_s, u"@s1"_s));
    detail.add(Item::field(112, 0, u"DATUM"_s, u"@d5"_s));
    detail.add(Item::field(112, 4, u"DATUMZ"_s, u"@d5b"_s));
    detail.add(Item::field(128, 0, u"TEZINA"_s, u"@n5.2b"_s));
    detail.add(Item::field(128, 4, u"TEZINA30"_s, u"@n5.2b"_s));
    detail.add(Item::field(140, 0, u"TEZINAZ"_s, u"@n5.2b"_s));
    detail.add(Item::field(152, 0, u"OCENAJAG"_s, u"@n1b"_s));
    detail.add(Item::field(152, 4, u"OCENAZAL"_s, u"@n1b"_s));
    detail.add(Item::field(160, 0, u"KLASA"_s, u"@s3"_s));
    detail.add(Item::field(168, 0, u"TETOVIR_O"_s, u"@s12"_s));
    detail.add(Item::field(168, 4, u"HBOCA"_s, u"@s15"_s));
    detail.add(Item::field(168, 8, u"IDOCA"_s, u"@s15"_s));
    detail.add(Item::field(200, 0, u"TETOVIR_M"_s, u"@s12"_s));
    detail.add(Item::field(200, 4, u"HBMAJKE"_s, u"@s15"_s));
    detail.add(Item::field(200, 8, u"IDMAJKE"_s, u"@s15"_s));
    detail.add(Item::field(232, 0, u"NAPOM"_s, u"@s20"_s));
    detail.add(Item::field(256, 0, u"OPIS2"_s, u"@s15"_s));
    detail.add(Item::field(256, 4, u"OKLJUC"_s, u"@n7b"_s));
    detail.add(Item::field(256, 8, u"MKLJUC"_s, u"@n7b"_s));
    report::Band &close = r.addBand(report::Band::reportFooter(20));
    close.add(Item::text(0, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::text(60, 12, u"М.П."_s));
    close.add(Item::text(150, 4, u"Регионална одгајивачка организација"_s));
    close.add(Item::text(210, 12, u"М.П."_s));
    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    footer.add(Item::text(0, 2, u"Страна"_s));
    footer.add(Item::pageNumber(14, 2));
    return r;
}

} // namespace

std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, RegisterLayout layout,
                                                  const RegisterSelection &selection, int copies)
{
    const ui::AppState &state = ui::AppState::instance();
    const QString breed = core::clipped(selection.breed);
    report::ReportDefinition definition = layout == RegisterLayout::Latin      ? latinLayout(breed)
                                          : layout == RegisterLayout::Cyrillic ? cyrillicLayout()
                                                                               : newerLayout(breed);
    auto print = std::make_unique<report::ViewReport>(session, PJAG::def(), std::move(definition));
    joinRegisterView(print->view());
    print->view().orderByKey(PJAG::Key::PO_REGISTRU);
    RegisterSelection s = selection;
    s.numberedOnly = layout == RegisterLayout::Cyrillic;
    print->setBaseFilter(selectionFilter(s));
    print->request().pendingFilter = selection.query;
    print->request().copies = layout == RegisterLayout::Latin ? 1 : qMax(1, copies);
    const qint32 working = state.period().workingDate ? state.period().workingDate : state.today();
    print->setStartValues({{u"ODDATUMA"_s, selection.from}, {u"DODATUMA"_s, selection.to}, {u"DATUMRADA"_s, working}});
    data::Session *db = &session;
    print->onRecord([layout, db, printed = 0](report::ReportEngine &e, const report::Row &row) mutable {
        const auto text = [&](const char *name) { return row.value(QString::fromLatin1(name)).toString(); };
        e.setValue(u"RB"_s, ++printed);
        const QString lamb = core::clipped(text("ACS"));
        e.setValue(u"ACSN"_s, lamb.isEmpty() ? core::clipped(text("MANA")) : lamb);
        if (layout == RegisterLayout::Latin) {
            e.setValue(u"IMEODGAJIVACA"_s, core::clipped(text("AVL:IME")));
            e.setValue(u"ADRESAL"_s, core::clipped(text("AVL:SH_VLASNIKA")).isEmpty()
                                         ? QString()
                                         : placeLine(text("AME:NAZIV"), text("AVL:ADRESA"), u", "_s));
            return;
        }
        if (layout == RegisterLayout::Cyrillic)
            e.setValue(u"ADRESAL"_s, core::clipped(text("VLA:SH_VLASNIKA")).isEmpty()
                                         ? QString()
                                         : placeLine(text("MES:NAZIV"), text("VLA:ADRESA"), u", "_s));
        else
            e.setValue(u"ADRESAL"_s, core::clipped(text("AVL:SH_VLASNIKA")).isEmpty()
                                         ? QString()
                                         : placeLine(text("AME:NAZIV"), text("AVL:ADRESA"), u", "_s));
        // The Cyrillic layout finds the parents by the lamb's owner and their
        // tattoos only; the newer one by the identifiers the row holds first.
        const bool byTattoo = layout == RegisterLayout::Cyrillic;
        const RegisterParent dam = findRegisterParent(*db, byTattoo ? QString() : text("IDM"), text("SH_VLASNIKA"), text("TETOVIR_M"));
        const RegisterParent sire = findRegisterParent(*db, byTattoo ? QString() : text("IDO"), text("SH_VLASNIKA"), text("TETOVIR_O"));
        e.setValue(u"IDMAJKE"_s, dam.id);
        e.setValue(u"HBMAJKE"_s, dam.herdBook);
        e.setValue(u"IDOCA"_s, sire.id);
        e.setValue(u"HBOCA"_s, sire.herdBook);
        e.setValue(u"NAPOM"_s, lambNote(text("MANA"), text("UPOTREBA"), lamb));
    });
    return print;
}

namespace {

int rowsWithoutKeys(data::Session &session, const RegisterSelection &s)
{
    data::View view(session, PJAG::def());
    joinRegisterView(view);
    view.setFilter(selectionFilter(s)
                   && data::Condition::sql(u"(COALESCE({t0}.MKLJUC, 0) = 0 OR COALESCE({t0}.OKLJUC, 0) = 0)"_s));
    if (!s.query.trimmed().isEmpty()) {
        QString error;
        if (const std::optional<data::Condition> q = report::filterLanguage(view)(s.query, &error))
            view.setFilter(selectionFilter(s) && *q
                           && data::Condition::sql(u"(COALESCE({t0}.MKLJUC, 0) = 0 OR COALESCE({t0}.OKLJUC, 0) = 0)"_s));
    }
    qint64 rows = 0;
    if (!view.open() || !view.count(&rows))
        return 0;
    return int(rows);
}

RegisterSelection currentSelection(data::Session &session, const QString &query)
{
    const ui::Period p = ui::AppState::instance().period();
    return {.breed = core::clipped(session.record<Rase>().RASA), .from = p.from, .to = p.to, .query = query};
}

ui::ResponseCode printRegister(const ui::ProcedureCall &call, RegisterLayout layout)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    int copies = 1;
    if (layout != RegisterLayout::Latin) {
        if (common::callersRegistry(call).call(u"IzborBrojaKopija"_s, ui::RequestCode::None, call, call.caller)
            != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        copies = common::numberOfCopies();
    }
    const RegisterSelection s = currentSelection(*call.session, common::takeListQuery(*call.session));
    std::unique_ptr<report::ViewReport> print = registerPrint(*call.session, layout, s, copies);
    const ui::ResponseCode done = reportui::runReport(print->controller(), print->request(), call.caller);
    ui::AppState::instance().printer().setCopyCount(1);
    if (layout == RegisterLayout::Newer && done == ui::ResponseCode::Completed) {
        if (const QString message = missingKeysMessage(rowsWithoutKeys(*call.session, s)); !message.isEmpty())
            ui::MessageBox::show(message, QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
    }
    return done;
}

// ---- the list ----

const QColor kNoKeys(Qt::red);
const QColor kNotWeaned(Qt::blue);

// Every edit goes through the lambing form's service: its refusal of a lamb
// identifier another row carries, its transaction; then the kinship question.
data::Result writeRegisterRow(ui::RowWrite write, data::Session &session)
{
    data::TableAccess &table = session.access<PJAG>();
    PJAG &r = session.record<PJAG>();
    if (write == ui::RowWrite::Delete)
        return table.remove();
    const bool insert = write == ui::RowWrite::Insert;
    common::FlockBirthSave service(session, lambingTables(), lambingProfile());
    if (insert && core::clipped(r.RECNO).isEmpty())
        r.RECNO = service.newRowId(core::Clock::current());
    common::FlockBirthWrite w;
    w.insert = insert;
    w.rowId = r.RECNO;
    w.young = r.ACS;
    w.dam = r.IDM;
    w.day = r.DATUM;
    w.updateDam = insert;
    w.writeRow = [&] { return insert ? table.insert() : table.update(); };
    const common::FlockBirthResult result = service.save(w);
    if (!result.saved())
        return data::Error(data::BackEndError, result.message);
    if (ui::MessageBox::show(u"Proveri srodstvo?"_s, u"PROVERA SRODSTVA"_s, ui::MessageIcon::Question, u"DA|NE"_s, 1,
                             false, nullptr)
        == 1) {
        Ovce &dam = session.record<Ovce>();
        AOVCE &ram = session.record<AOVCE>();
        dam.ACS = r.IDM;
        ram.ACS = r.IDO;
        data::TableAccess &dams = session.access<Ovce>();
        data::TableAccess &rams = session.access<AOVCE>();
        // A parent missing from the register is compared as an empty pedigree.
        if (!(dams.open() && dams.fetch(Ovce::Key::PO_ACS)))
            dam = Ovce();
        if (!(rams.open() && rams.fetch(AOVCE::Key::PO_ACS)))
            ram = AOVCE();
        for (const common::KinshipMatch &m :
             common::kinshipMatches(common::KinshipForm::Warning, r.TETOVIR_O, sheepPedigree(ram), sheepPedigree(dam)))
            ui::MessageBox::show(m.text + m.tattoo, u"PROVERA SRODSTVA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                 true, nullptr);
    }
    return {};
}

ui::ListDeclaration registerList(data::Session &session)
{
    ui::ListDeclaration d;
    d.title = u"REGISTAR JAGNJENJA"_s;
    d.table<PJAG>();
    const ui::Period p = ui::AppState::instance().period();
    const QString breed = core::clipped(session.record<Rase>().RASA);
    // The view's joins, in the order of RegisterViewTable.
    d.join(Ovce::def(), J::LeftOuter, {{P::IDM, Ovce::Field::ACS}});
    d.join(VLASNICI::def(), J::LeftOuter, {{P::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, RegOwner);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, RegPlace);
    d.join(AVLASNICI::def(), J::LeftOuter, {{P::REGVLASNIK, AVLASNICI::Field::SH_VLASNIKA}});
    d.join(AMESTA::def(), J::LeftOuter, {{AVLASNICI::Field::SH_MESTA, AMESTA::Field::SH_MESTA}}, RegBreeder);
    d.join(SluzbeAlias::def(), J::LeftOuter, {{AMESTA::Field::SH_SLUZBE, SluzbeAlias::Field::SH_SLUZBE}},
           RegBreederPlace);
    d.value(u"RASA_REG"_s, [breed] { return breed; });
    d.value(u"OD_REG"_s, [p] { return p.from; });
    d.value(u"DO_REG"_s, [p] { return p.to; });
    d.filter = u"PJA:RASA = RASA_REG AND PJA:DATUM >= OD_REG AND PJA:DATUM <= DO_REG AND UPPER(SUB(PJA:MANA, 1, 1)) <> 'X'"_s;
    d.order(u"&1) BROJ"_s, PJAG::Key::PO_REGISTRU).locatorField = P::DATUM;
    d.column(u"ŠIFRA"_s, P::REGVLASNIK, u"@s4"_s);
    d.column(u"VLASNIK"_s, AVLASNICI::Field::IME, u"@s25"_s, RegBreeder).editable = false;
    d.column(u"TETOVIR"_s, P::TETOVIR, u"@s12"_s);
    d.column(u"ID"_s, P::ACS, u"@s20"_s);
    d.column(u"BROJ"_s, P::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, P::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"DATUM"_s, P::DATUM, u"@d5"_s);
    d.column(u"POL"_s, P::POL, u"@s1"_s);
    d.column(u"TETOVIR O"_s, P::TETOVIR_O, u"@s12"_s);
    d.column(u"TETOVIR M"_s, P::TETOVIR_M, u"@s12"_s);
    d.column(u"TIP"_s, P::TIP, u"@s1"_s);
    d.column(u"TEZINA"_s, P::TEZINA, u"@n5.2"_s);
    d.column(u"INT OZNAKA"_s, P::INT_OZNAKA, u"@s20"_s);
    d.column(u"NAPOMENA"_s, P::MANA, u"@s15"_s);
    d.editInPlace = true;
    d.storeSortOrder = true;
    d.queryFamily = u"VidiRegistarJagnjenja"_s;
    d.queryFields = {{u"TETOVIR_M"_s, u"UPPER(PJA:TETOVIR_M)"_s, u"@s12"_s},
                     {u"TETOVIR_O"_s, u"UPPER(PJA:TETOVIR_O)"_s, u"@s12"_s},
                     {u"TETOVIR"_s, u"UPPER(PJA:TETOVIR)"_s, u"@s12"_s},
                     {u"DATUM"_s, u"PJA:DATUM"_s, u"@d5"_s},
                     {u"POL"_s, u"UPPER(PJA:POL)"_s, u"@s1"_s},
                     {u"BROJ_REGISTRA"_s, u"PJA:BROJ_REGISTRA"_s, u"@s6"_s},
                     {u"GODINA REGISTRA"_s, u"PJA:GODREG"_s, u"@n04"_s},
                     {u"TIP"_s, u"UPPER(PJA:TIP)"_s, u"@s1"_s},
                     {u"TEZINA"_s, u"PJA:TEZINA"_s, u"@n5.2"_s},
                     {u"DATUM ZALUCENJA"_s, u"PJA:DATUMZ"_s, u"@d5"_s},
                     {u"TEZINA PRI ZALUČENJU"_s, u"PJA:TEZINAZ"_s, u"@n5.2"_s},
                     {u"OPIS JAGNJETA"_s, u"UPPER(PJA:OPIS1)"_s, u"@s8"_s},
                     {u"OPIS JAGNJENJA"_s, u"UPPER(PJA:OPIS2)"_s, u"@s15"_s},
                     {u"KOMENTAR"_s, u"UPPER(PJA:MANA)"_s, u"@s15"_s},
                     {u"ŠIFRA VLASNIKA"_s, u"UPPER(PJA:REGVLASNIK)"_s, u"@s4"_s},
                     {u"VLASNIK"_s, u"UPPER(VLA:IME)"_s, u"@s25"_s},
                     {u"SIFRA MESTA"_s, u"UPPER(MES:SH_MESTA)"_s, u"@s5"_s},
                     {u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                     {u"SIFRA SLUZBE (vlasnik)"_s, u"SLU:SH_SLUZBE"_s, u"@n02"_s},
                     {u"Neaktivan"_s, u"VLA:NEAKTIVAN"_s, u"@n3"_s},
                     {u"SIFRA SLUZBE (odgajivac)"_s, u"SLU1:SH_SLUZBE"_s, u"@n02"_s},
                     {u"ID"_s, u"UPPER(PJA:ACS)"_s, u"@s20"_s}};
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        const data::View &v = list.view();
        if (v.value(row, 0, P::MKLJUC).toInt() == 0 || v.value(row, 0, P::OKLJUC).toInt() == 0)
            c.text = c.selectedBackground = kNoKeys;
        else if (v.value(row, 0, P::DATUMZ).toInt() == 0)
            c.text = c.selectedBackground = kNotWeaned;
        return c;
    };
    data::Session *db = &session;
    d.writeRow = [db](ui::RecordListView &, ui::RowWrite write, const data::ViewRow *) {
        return writeRegisterRow(write, *db);
    };
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                  common::handListQuery(*w.session(), q.text());
                  w.callProcedure(u"IspisRegistra"_s);
              }, .needsRows = false});
    d.action({.name = u"export"_s, .text = u"EKSPORT >>> .txt"_s,
              .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                  common::handListQuery(*w.session(), q.text());
                  w.callProcedure(u"RegJag2TXT"_s);
              },
              .withCurrentRow = true});
    return d;
}

// The list with the legends of its colours under the grid.
class RegisterList : public ui::ListWindow
{
public:
    RegisterList(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
        : ListWindow(call, std::move(declaration))
    {
    }

protected:
    int startup() override
    {
        const int r = ListWindow::startup();
        auto *weaning = new QLabel(u"* nije unet datum zalucenja"_s);
        QPalette blue = weaning->palette();
        blue.setColor(QPalette::WindowText, kNotWeaned);
        weaning->setPalette(blue);
        auto *keys = new QLabel(u"* nisu uneti kljucevi roditelja"_s);
        QPalette red = keys->palette();
        red.setColor(QPalette::WindowText, kNoKeys);
        keys->setPalette(red);
        auto *legends = new QHBoxLayout;
        legends->addWidget(weaning);
        legends->addWidget(keys);
        legends->addStretch();
        bottomArea()->addLayout(legends);
        return r;
    }
};

// "Odredi naziv datoteke za eksport": the name, primed with EKSPORT.TXT each time.
QString &exportFileName()
{
    static QString name;
    return name;
}

ui::ResponseCode chooseExportName(const ui::ProcedureCall &call)
{
    const common::ExportFileTexts texts{.title = u"Odredi naziv datoteke za eksport"_s};
    const std::optional<QString> name = common::chooseExportFile(u"EKSPORT.TXT"_s, texts, call.caller);
    if (!name)
        return ui::ResponseCode::Cancelled;
    exportFileName() = name->trimmed();
    return ui::ResponseCode::Completed;
}

ui::ResponseCode exportRegister(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = common::takeListQuery(*call.session);
    if (common::callersRegistry(call).call(u"IzaberiDatoteku"_s, ui::RequestCode::None, call, call.caller)
            != ui::ResponseCode::Completed
        || exportFileName().isEmpty())
        return ui::ResponseCode::Cancelled;
    const RegisterSelection s = currentSelection(*call.session, query);
    const QString path = common::RegisterExport::resolvedPath(exportFileName());
    const ui::ProcessDeclaration process{.procedure = u"RegJag2TXT"_s, .title = u"Process PJAG"_s, .doneText = QString(),
                                         .cancelledText = u"Izvoz je prekinut, datoteka nije potpuna."_s,
                                         .failedText = u"Izvoz nije uspeo, datoteka nije potpuna:"_s};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(100);
        bool cancelled = false;
        const data::Result r = writeRegisterText(*call.session, s, path, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        return r;
    }, call.caller);
}

} // namespace

void registerRegisterView(ui::ProcedureRegistry &registry)
{
    registry.add(u"VidiRegistarJagnjenja"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? (new RegisterList(call, registerList(*call.session)))->execute() : ui::ResponseCode::Cancelled;
    });
    registry.add(u"IspisRegistra"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return printRegister(call, registerLayout(registerOffice(), ui::AppState::instance().period().from));
    });
    registry.add(u"IspisRegistraJagnjenja"_s, K::Report, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return printRegister(call, RegisterLayout::Latin); });
    registry.add(u"IspisRegistraJagnjenjaBG"_s, K::Report, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return printRegister(call, RegisterLayout::Cyrillic); });
    registry.add(u"IspisRegistraJagnjenjaNov"_s, K::Report, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return printRegister(call, RegisterLayout::Newer); });
    registry.add(u"IzaberiDatoteku"_s, K::Form, S::CallersSession, &chooseExportName);
    registry.add(u"RegJag2TXT"_s, K::Process, S::CallersSession, &exportRegister, ui::DataUse::Reads);
}

} // namespace ovce
