#include "ownerforms.h"

#include "lettersupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <QtGui/QPainter>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;
using report::Band;
using C = data::Condition;

// ---- The official forms, drawn as vectors --------------------------------
//
// A form is its printed texts, boxes and lines in millimetres on the content
// area of a portrait A4 page (180 x 267); the values are overlaid by report
// items at the places the same declaration names.

struct SheetText
{
    double x, y;
    QString text;
    double height = 3.2;   // the letters' height in mm
    bool bold = false;
};

struct Sheet
{
    QString name;
    QList<SheetText> texts;
    QList<QRectF> boxes;
    QList<QLineF> lines;
};

void drawSheet(QPainter &p, const Sheet &sheet)
{
    p.save();
    QPen pen(Qt::black);
    pen.setWidthF(0.25);
    p.setPen(pen);
    for (const QRectF &b : sheet.boxes)
        p.drawRect(b);
    for (const QLineF &l : sheet.lines)
        p.drawLine(l);
    for (const SheetText &t : sheet.texts) {
        // Text sizes in tenths of a millimetre, so that whole pixel sizes are fine enough.
        p.save();
        p.translate(t.x, t.y);
        p.scale(0.1, 0.1);
        QFont font(u"Arial"_s);
        font.setPixelSize(int(t.height * 10));
        font.setBold(t.bold);
        p.setFont(font);
        p.drawText(QPointF(0, t.height * 10 * 0.85), t.text);
        p.restore();
    }
    p.restore();
}

Item sheetItem(const Sheet &sheet)
{
    // The painter's millimetres are the page's: the form is drawn from the item's corner.
    return Item::drawing(0, 0, 180, 267,
                         [sheet](QPainter &p, const QRectF &area) {
                             p.save();
                             p.translate(area.topLeft());
                             drawSheet(p, sheet);
                             p.restore();
                         },
                         sheet.name);
}

// A labelled line of a form: the label, the line the value is written on.
void labelled(Sheet &s, double y, const QString &label, double lineFrom = 70, double lineTo = 180)
{
    s.texts.append({0, y, label});
    s.lines.append(QLineF(lineFrom, y + 3.6, lineTo, y + 3.6));
}

Sheet landRequestSheet()
{
    Sheet s{u"zahtevzem"_s, {}, {}, {}};
    s.texts = {{0, 0, u"REPUBLIKA SRBIJA"_s, 3.2, true},
               {0, 5, u"Glavna odgajivačka organizacija"_s},
               {60, 22, u"Z A H T E V"_s, 5, true},
               {25, 30, u"za izdavanje potvrde o broju uslovnih grla odgajivača"_s, 3.6, true},
               {25, 35, u"(radi ostvarivanja prava prvenstva u zakupu državnog poljoprivrednog zemljišta)"_s, 2.8}};
    labelled(s, 50, u"Podnosilac zahteva:"_s, 45);
    labelled(s, 62, u"Ime i prezime odgajivača:"_s);
    labelled(s, 70, u"JMBG:"_s);
    labelled(s, 78, u"Broj poljoprivrednog gazdinstva:"_s);
    labelled(s, 86, u"Vrsta stoke:"_s);
    labelled(s, 94, u"Opština / mesto:"_s);
    s.texts.append({0, 102, u"Identifikacioni broj gazdinstva (HID):"_s});
    for (int i = 0; i < 3; ++i)
        s.boxes.append(QRectF(70 + i * 37, 101, 35, 6));
    labelled(s, 112, u"Telefon:"_s);
    s.texts.append({0, 125, u"Broj uslovnih grla (popunjava Glavna odgajivačka organizacija):"_s});
    s.boxes.append(QRectF(120, 124, 40, 7));
    s.texts.append({0, 160, u"Datum:"_s});
    s.lines.append(QLineF(15, 163.6, 60, 163.6));
    s.texts.append({120, 160, u"Podnosilac zahteva"_s});
    s.lines.append(QLineF(110, 175, 180, 175));
    s.texts.append({135, 176, u"M.P.  (potpis)"_s, 2.8});
    return s;
}

Sheet coordinationSheet()
{
    Sheet s{u"koogoveda"_s, {}, {}, {}};
    s.texts = {{55, 15, u"S L U Ž B E N A   B E L E Š K A"_s, 5, true},
               {30, 24, u"o proveri brojnog stanja goveda na poljoprivrednom gazdinstvu"_s, 3.6, true}};
    labelled(s, 40, u"Ime i prezime nosioca gazdinstva:"_s);
    labelled(s, 48, u"Opština / mesto:"_s);
    labelled(s, 56, u"Adresa:"_s);
    s.texts.append({0, 70, u"Provera je izvršena na gazdinstvu u prisustvu nosioca gazdinstva."_s});
    s.texts.append({0, 80, u"Utvrđeno brojno stanje:"_s, 3.2, true});
    const char *rows[] = {"Krave", "Steone junice", "Junice", "Telad", "Bikovi", "Ukupno goveda"};
    for (int i = 0; i < 6; ++i) {
        s.texts.append({10, 88.0 + i * 8, QString::fromUtf8(rows[i])});
        s.boxes.append(QRectF(60, 87.0 + i * 8, 30, 6.5));
    }
    labelled(s, 145, u"Odgajivačka organizacija:"_s);
    s.texts.append({0, 175, u"Nosilac gazdinstva"_s});
    s.lines.append(QLineF(0, 190, 60, 190));
    s.texts.append({120, 175, u"Za odgajivačku organizaciju"_s});
    s.lines.append(QLineF(110, 190, 180, 190));
    s.texts.append({130, 191, u"M.P.  (potpis)"_s, 2.8});
    return s;
}

Sheet subsidySheet()
{
    Sheet s{u"Podsticaj2023"_s, {}, {}, {}};
    s.texts = {{75, 0, u"Z A H T E V"_s, 5, true},
               {10, 8, u"za ostvarivanje prava na podsticaje u stočarstvu za kvalitetna priplodna grla za"_s, 3.2, true},
               {150, 13, u"godinu"_s, 3.2, true},
               {0, 22, u"I  OSNOVNI PODACI"_s, 3.4, true}};
    s.texts.append({0, 28, u"Ime i prezime nosioca porodičnog gazdinstva / naziv pravnog lica:"_s});
    s.lines.append(QLineF(70, 36.6, 180, 36.6));
    labelled(s, 41, u"JMBG / matični broj:"_s);
    labelled(s, 48, u"Opština, mesto:"_s);
    labelled(s, 56, u"Ulica i broj:"_s);
    labelled(s, 64, u"Telefon:"_s);
    labelled(s, 72, u"Broj poljoprivrednog gazdinstva:"_s);
    s.texts.append({0, 80, u"Identifikacioni broj gazdinstva (HID):"_s});
    for (int i = 0; i < 3; ++i)
        s.boxes.append(QRectF(70 + i * 37, 79, 35, 6));
    s.texts.append({0, 94, u"II  OBRAČUN PODSTICAJA"_s, 3.4, true});
    const double cols[] = {0, 15, 65, 95, 135, 180};
    const char *heads[] = {"Red. br.", "Vrsta grla", "Broj grla", "Podsticaj po grlu (din)", "Obračunati iznos (din)"};
    for (int c = 0; c < 5; ++c) {
        s.boxes.append(QRectF(cols[c], 100, cols[c + 1] - cols[c], 10));
        s.texts.append({cols[c] + 1, 103, QString::fromUtf8(heads[c]), 2.6, true});
        for (int r = 0; r < 3; ++r)
            s.boxes.append(QRectF(cols[c], 110 + r * 8, cols[c + 1] - cols[c], 8));
    }
    s.texts.append({0, 150, u"III  IZJAVA"_s, 3.4, true});
    s.texts.append({0, 158, u"Izjavljujem da su grla za koja podnosim zahtev pod selekcijskom kontrolom u"_s, 3});
    s.texts.append({60, 163, u"godini i da su podaci u zahtevu tačni."_s, 3});
    s.texts.append({0, 190, u"Mesto i datum:"_s});
    s.lines.append(QLineF(25, 193.6, 80, 193.6));
    s.texts.append({120, 190, u"Podnosilac zahteva"_s});
    s.lines.append(QLineF(110, 205, 180, 205));
    s.texts.append({130, 206, u"M.P.  (potpis)"_s, 2.8});
    return s;
}

// ---- The application: its page of texts ------------------------------------

void addApplicationPage(Band &page)
{
    auto text = [&page](double x, double y, const QString &t, double points = 9, bool bold = false) {
        page.add(Item::text(x, y, t).points(points).bold(bold));
    };
    auto field = [&page](double x, double y, const QString &name, const QString &picture) {
        page.add(Item::field(x, y, name, picture).points(9).bold());
    };
    text(70, 0, u"P R I J A V A"_s, 14, true);
    text(25, 8, u"ZA EVIDENCIJU PROIZVOĐAČA KVALITETNE PRIPLODNE STOKE"_s, 11, true);
    text(0, 20, u"Proizvođač"_s, 10, true);
    text(0, 27, u"ID broj gazdinstva:"_s);
    field(60, 27, u"VLA:BPG"_s, u"@N012"_s);
    text(0, 33, u"Prezime i ime:"_s);
    field(60, 33, u"VLA:IME"_s, u"@s25"_s);
    text(0, 39, u"Adresa:"_s);
    field(60, 39, u"MES:NAZIV"_s, u"@s25"_s);
    field(110, 39, u"VLA:ADRESA"_s, u"@s25"_s);
    text(0, 45, u"JMBG:"_s);
    field(60, 45, u"VLA:JMBG"_s, u"@N013"_s);
    text(0, 51, u"Broj LK:"_s);
    field(60, 51, u"VLA:LK"_s, u"@s10"_s);
    text(95, 51, u"SUP"_s);
    field(110, 51, u"VLA:SUP"_s, u"@s25"_s);
    text(0, 57, u"Telefon:"_s);
    field(60, 57, u"VLA:TELEFON1"_s, u"@s10"_s);
    text(0, 65, u"Vrsta"_s);
    text(0, 69, u"rasa ili genotip"_s);
    for (int i = 0; i < 3; ++i)
        field(60, 65 + i * 5, u"RASA%1"_s.arg(i + 1), u"@s30"_s);
    text(0, 83, u"Brojno stanje stoke"_s, 9, true);
    text(60, 83, u"Krave:"_s);
    field(75, 83, u"KRAVE"_s, u"@n-7"_s);
    text(100, 83, u"Junice:"_s);
    field(115, 83, u"JUNICE"_s, u"@n-7"_s);
    text(0, 90, u"Sistem držanja"_s, 9, true);
    text(60, 90, u"Ispust"_s);
    text(100, 90, u"Vezani"_s);
    text(0, 102, u"Osnovna selekcijska služba"_s, 10, true);
    text(0, 109, u"Naziv:"_s);
    field(60, 109, u"FIRMA"_s, u"@s40"_s);
    text(0, 115, u"Adresa:"_s);
    field(60, 115, u"MESTO_FIRME"_s, u"@s25"_s);
    field(110, 115, u"ADRESA_FIRME"_s, u"@s30"_s);
    text(0, 121, u"Telefon:"_s);
    field(60, 121, u"TELEFON_FIRME"_s, u"@s10"_s);
    text(90, 121, u"Fax:"_s);
    field(100, 121, u"FAX_FIRME"_s, u"@s15"_s);
    text(130, 121, u"e-mail"_s);
    field(142, 121, u"EMAIL_FIRME"_s, u"@s20"_s);
    text(0, 127, u"PIB:"_s);
    field(60, 127, u"PIB_FIRME"_s, u"@s9"_s);
    text(90, 127, u"ŽR:"_s);
    field(100, 127, u"RACUN_FIRME"_s, u"@s25"_s);
    text(0, 134, u"Kadrovska struktura:"_s);
    for (int i = 0; i < 5; ++i)
        field(60, 134 + i * 5, u"KADAR%1"_s.arg(i + 1), u"@s30"_s);
    text(0, 162, u"Oprema (stočne vage, pribor za merenje eksterijera, pribor za obeležavanje, ...)"_s);
    for (int i = 0; i < 4; ++i)
        field(60, 168 + i * 5, u"OPREMA%1"_s.arg(i + 1), u"@s40"_s);
    text(0, 191, u"Ispitivanje količine mleka i mlečne masti (sopstvena laboratorija ili usluge"_s);
    text(0, 195, u"drugih organizacija, metod ispitivanja):"_s);
    for (int i = 0; i < 3; ++i)
        field(60, 201 + i * 5, u"METOD%1"_s.arg(i + 1), u"@s40"_s);
    text(0, 230, u"Proizvođač:"_s);
    page.add(Item::line(0, 242, 60, 242));
    text(20, 243, u"(potpis)"_s, 8);
    text(110, 230, u"Osnovna služba:"_s);
    page.add(Item::line(110, 242, 180, 242));
    text(125, 243, u"M.P.  (potpis)"_s, 8);
}

report::ReportDefinition formDefinition(OwnerForm::Kind kind)
{
    report::ReportDefinition def(OwnerForm::procedureName(kind));
    def.page.margins = QMarginsF(15, 15, 15, 15);
    Band &page = def.addBand(Band::detail(267));
    auto field = [&page](double x, double y, const char *name, const char *picture) {
        page.add(Item::field(x, y, QString::fromLatin1(name), QString::fromLatin1(picture)).points(10).bold());
    };
    switch (kind) {
    case OwnerForm::Kind::Application:
        addApplicationPage(page);
        break;
    case OwnerForm::Kind::LandRequest:
        page.add(sheetItem(landRequestSheet()));
        field(46, 49.5, "FIRMA", "@s64");
        field(71, 61.5, "VLA:IME", "@s25");
        field(71, 69.5, "VLA:JMBG", "@N013b");
        field(71, 77.5, "VLA:BPG", "@N012");
        page.add(Item::text(71, 85.5, u"GOVEDA"_s).points(10).bold());
        field(71, 93.5, "MESTO_TEKST", "@s40");
        for (int i = 0; i < 3; ++i)
            field(71 + i * 37, 101.5, QByteArray("HID" + QByteArray::number(i + 1)).constData(), "@s12");
        field(71, 111.5, "VLA:TELEFON1", "@s10");
        break;
    case OwnerForm::Kind::Coordination:
        page.add(sheetItem(coordinationSheet()));
        field(71, 39.5, "VLA:IME", "@s25");
        field(71, 47.5, "MESTO_TEKST", "@s40");
        field(71, 55.5, "VLA:ADRESA", "@s25");
        field(71, 144.5, "FIRMA", "@s64");
        break;
    case OwnerForm::Kind::Subsidy:
    case OwnerForm::Kind::SubsidyCalculated:
        page.add(sheetItem(subsidySheet()));
        field(138, 12.5, "GODINA", "@n04b");
        field(71, 32.5, "VLA:IME", "@s25");
        field(71, 40.5, "VLA:JMBG", "@N013b");
        field(71, 47.5, "OPSTINA_MESTO", "@s60");
        field(71, 55.5, "ADRESA", "@s60");
        field(71, 63.5, "VLA:TELEFON1", "@s10");
        field(110, 63.5, "VLA:TELEFON2", "@s10");
        field(71, 71.5, "VLA:BPG", "@N012");
        for (int i = 0; i < 3; ++i)
            field(71 + i * 37, 79.5, QByteArray("HID" + QByteArray::number(i + 1)).constData(), "@s12");
        if (kind == OwnerForm::Kind::SubsidyCalculated) {
            page.add(Item::text(2, 112, u"1."_s).points(10).bold());
            page.add(Item::text(17, 112, u"KRAVE"_s).points(10).bold());
            page.add(Item::field(66, 112, u"BROJ_GRLA"_s, u"@n5b"_s).width(28).align(report::Align::Right).points(10).bold());
            page.add(Item::field(96, 112, u"IZNOS_PO_GRLU"_s, u"@n10.2b"_s).width(38).align(report::Align::Right).points(10).bold());
            page.add(Item::field(136, 112, u"UKUPNO"_s, u"@n15.2"_s).width(43).align(report::Align::Right).points(10).bold());
        }
        field(40, 162.5, "GODINA", "@n04b");
        break;
    }
    return def;
}

int workingYear()
{
    bool ok = false;
    const int year = Internal::setting("Godina").trimmed().toInt(&ok);
    return ok ? year : 0;
}

} // namespace

ApplicationCounts applicationCounts(data::Session &session, const QString &owner, int year)
{
    ApplicationCounts out;
    GRLA &animal = session.record<GRLA>();
    const GRLA savedAnimal = animal;
    data::TableAccess &animals = session.access<GRLA>();
    if (!animals.open())
        return out;
    animal = GRLA();
    animal.SH_VLASNIKA = owner;
    for (data::Result r = animals.first(GRLA::Key::Po_Vlasniku, 1); r; r = animals.next()) {
        if (Internal::clipped(animal.STATUS).compare(u"I"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (animal.JUNICA)
            ++out.heifers;
        else
            ++out.cows;
        const QString breed = Internal::clipped(animal.RASA);
        if (out.breeds.size() < 3 && !out.breeds.contains(breed))
            out.breeds << breed;
    }

    // Young stock counts only for an active owner other than "999".
    const std::optional<VLASNICI> row = Internal::readRow<VLASNICI>(session, VLASNICI::Key::Po_ShVlasnika, [&](VLASNICI &v) {
        v.SH_VLASNIKA = owner;
    });
    if (Internal::clipped(owner) != u"999"_s && row && row->NEAKTIVAN != 1) {
        const qint32 yearEnd = year > 0 ? core::dayNumber(year, 12, 31) : 0;
        Podmlad &young = session.record<Podmlad>();
        const Podmlad savedYoung = young;
        data::TableAccess &youngStock = session.access<Podmlad>();
        if (youngStock.open()) {
            young = Podmlad();
            young.SH_VLASNIKA = owner;
            QStringList candidates;
            for (data::Result r = youngStock.first(Podmlad::Key::Po_Vlasniku, 1); r; r = youngStock.next()) {
                const qint32 age = yearEnd - young.DATUM;
                if (Internal::clipped(young.STATUS_T).compare(u"M"_s, Qt::CaseInsensitive) != 0 && young.IZLUCEN == 0
                    && Internal::clipped(young.POL).compare(u"M"_s, Qt::CaseInsensitive) != 0 && age >= 365 && age <= 900)
                    candidates << young.IDG;
            }
            youngStock.close();
            young = savedYoung;
            // A calf already in the register is counted there.
            for (const QString &id : candidates) {
                animal = GRLA();
                animal.IDG = id;
                if (!animals.fetch(GRLA::Key::Po_IDG))
                    ++out.heifers;
            }
        }
    }
    animals.close();
    animal = savedAnimal;
    return out;
}

QString OwnerForm::procedureName(Kind kind)
{
    switch (kind) {
    case Kind::Application: return u"IspisPrijava"_s;
    case Kind::LandRequest: return u"IspisZahtevZem"_s;
    case Kind::Coordination: return u"IspisKoordinacija"_s;
    case Kind::Subsidy: return u"IspisPodsticaj"_s;
    case Kind::SubsidyCalculated: break;
    }
    return u"IspisPodsticajAP"_s;
}

QStringList OwnerForm::applicationOrders() { return {u"po mestu"_s, u"po prezimenu"_s}; }

struct OwnerForm::Private
{
    Private(data::Session &session, Kind kind) : print(session, VLASNICI::def(), formDefinition(kind)) {}
    report::ViewReport print;
};

OwnerForm::OwnerForm(data::Session &session, Kind kind, const QString &order, const SubsidyCalculation &calculation)
    : d(std::make_unique<Private>(session, kind))
{
    data::View &view = d->print.view();
    using J = data::View::Join;
    using OC = data::View::OrderColumn;
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
    data::Session *s = &session;
    const auto set = [](ui::AppState &state, const char *name) { return state.setting(QString::fromLatin1(name)); };
    ui::AppState &state = ui::AppState::instance();
    report::ViewReport::StartValues start = {{u"FIRMA"_s, Internal::firmName()},
                                             {u"ADRESA_FIRME"_s, set(state, "Adresa")},
                                             {u"MESTO_FIRME"_s, set(state, "Mesto")}};
    if (kind == Kind::Application) {
        if (order.compare(u"po prezimenu"_s, Qt::CaseInsensitive) == 0)
            view.orderBy({OC{0, VLASNICI::Field::IME}, OC{0, VLASNICI::Field::SH_VLASNIKA}});
        else
            view.orderBy({OC{1, MESTA::Field::NAZIV}, OC{0, VLASNICI::Field::IME}, OC{0, VLASNICI::Field::SH_VLASNIKA}});
        const struct { const char *value, *setting; } rows[] = {
            {"TELEFON_FIRME", "Telefoni"}, {"FAX_FIRME", "Fax"},     {"EMAIL_FIRME", "Email"}, {"PIB_FIRME", "PIB"},
            {"RACUN_FIRME", "TekuciRacun"}, {"KADAR1", "Kadar1"},    {"KADAR2", "Kadar2"},     {"KADAR3", "Kadar3"},
            {"KADAR4", "Kadar4"},           {"KADAR5", "Kadar5"},    {"OPREMA1", "Oprema1"},   {"OPREMA2", "Oprema2"},
            {"OPREMA3", "Oprema3"},         {"OPREMA4", "Oprema4"},  {"METOD1", "Metod1"},     {"METOD2", "Metod2"},
            {"METOD3", "Metod3"}};
        for (const auto &r : rows)
            start.append({QString::fromLatin1(r.value), set(state, r.setting)});
        const int year = workingYear();
        d->print.onRecord([s, year](report::ReportEngine &engine, const report::Row &row) {
            const ApplicationCounts counts = applicationCounts(*s, row.value(u"VLA:SH_VLASNIKA"_s).toString(), year);
            engine.setValue(u"KRAVE"_s, counts.cows);
            engine.setValue(u"JUNICE"_s, counts.heifers);
            for (int i = 0; i < 3; ++i)
                engine.setValue(u"RASA%1"_s.arg(i + 1), counts.breeds.value(i));
        });
    } else {
        view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, 1);
        view.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        d->print.setBaseFilter(
            C::compare(0, VLASNICI::Field::SH_VLASNIKA, C::Op::Equal, session.record<VLASNICI>().SH_VLASNIKA));
        const int year = workingYear();
        start.append({u"GODINA"_s, year});
        start.append({u"BROJ_GRLA"_s, calculation.animals});
        start.append({u"IZNOS_PO_GRLU"_s, QVariant::fromValue(calculation.amount)});
        start.append({u"UKUPNO"_s, QVariant::fromValue(calculation.amount * core::Decimal::fromUnits(calculation.animals, 0))});
        d->print.request().copies = kind == Kind::SubsidyCalculated ? std::max(1, calculation.copies) : 1;
        d->print.onRecord([s, kind](report::ReportEngine &engine, const report::Row &row) {
            const QString opstina = Internal::clipped(row.value(u"MES:OPSTINA"_s).toString());
            const QString mesto = Internal::clipped(row.value(u"MES:NAZIV"_s).toString());
            const bool subsidy = kind == Kind::Subsidy || kind == Kind::SubsidyCalculated;
            engine.setValue(subsidy ? u"OPSTINA_MESTO"_s : u"MESTO_TEKST"_s,
                            (opstina + (subsidy ? u", "_s : u"/"_s) + mesto).left(subsidy ? 60 : 40));
            engine.setValue(u"ADRESA"_s, Internal::clipped(row.value(u"VLA:ADRESA"_s).toString()));
            // Five holdings are collected; the forms have room for three.
            const QStringList hids = Internal::ownerHoldings(*s, row.value(u"VLA:SH_VLASNIKA"_s).toString(), 5);
            for (int i = 0; i < 3; ++i)
                engine.setValue(u"HID%1"_s.arg(i + 1), hids.value(i));
        });
    }
    d->print.setStartValues(std::move(start));
}

OwnerForm::~OwnerForm() = default;

report::ReportController &OwnerForm::controller() { return d->print.controller(); }

report::ReportRequest &OwnerForm::request() { return d->print.request(); }

} // namespace krave
