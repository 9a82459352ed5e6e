#include "worklistreport.h"
#include "families/cattle/owners/joinedparts.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/item.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/valuescope.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/rowsource.h"
#include "platform/data/statement.h"

namespace cattle {
using namespace ::common;

namespace {

using report::Band;
using report::Item;

QString trimmedText(const QVariant &v)
{
    QString t = v.toString();
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// A cow's value by the name the work list gives it.
QVariant cowValue(const CowSheet &c, const QString &name)
{
    static const QHash<QString, std::function<QVariant(const CowSheet &)>> values = {
        {QStringLiteral("P"), [](const CowSheet &s) { return QVariant(s.parity); }},
        {QStringLiteral("DATUMT"), [](const CowSheet &s) { return QVariant(s.calvingDate); }},
        {QStringLiteral("DANLAKTACIJE"), [](const CowSheet &s) { return QVariant(s.dayOfLactation); }},
        {QStringLiteral("BROJKONTROLA"), [](const CowSheet &s) { return QVariant(s.testDayNumber); }},
        {QStringLiteral("LITZ"), [](const CowSheet &s) { return QVariant(s.lastSampledMilk); }},
        {QStringLiteral("DATUMZ"), [](const CowSheet &s) { return QVariant(s.lastDryOff); }},
        {QStringLiteral("DATUMZAS"), [](const CowSheet &s) { return QVariant(s.expectedDryOff); }},
        {QStringLiteral("DATUMO"), [](const CowSheet &s) { return QVariant(s.lastInsemination); }},
        {QStringLiteral("BIKOS"), [](const CowSheet &s) { return QVariant(s.inseminationBull); }},
        {QStringLiteral("BROJPOTVRDE"), [](const CowSheet &s) { return QVariant(s.certificate); }},
        {QStringLiteral("RASABIK"), [](const CowSheet &s) { return QVariant(s.bullBreed); }},
        {QStringLiteral("IMEBIKA"), [](const CowSheet &s) { return QVariant(s.bullName); }},
        {QStringLiteral("BCKRAVE"), [](const CowSheet &s) { return QVariant(s.cowBarcode); }},
        {QStringLiteral("POL"), [](const CowSheet &s) { return QVariant(s.calfSex); }},
        {QStringLiteral("TETOVIRT"), [](const CowSheet &s) { return QVariant(s.calfTattoo); }},
        {QStringLiteral("IDTELETA"), [](const CowSheet &s) { return QVariant(s.calfId); }},
        {QStringLiteral("DATUMOST"), [](const CowSheet &s) { return QVariant(s.calvingInsemination); }},
        {QStringLiteral("HBOST"), [](const CowSheet &s) { return QVariant(s.calvingBull); }},
        {QStringLiteral("BIKOST"), [](const CowSheet &s) { return QVariant(s.calvingBullName); }},
        {QStringLiteral("TOK"), [](const CowSheet &s) { return QVariant(s.course); }},
        {QStringLiteral("STATUST"), [](const CowSheet &s) { return QVariant(s.calvingStatus); }},
        {QStringLiteral("OZNAKAT"), [](const CowSheet &s) { return QVariant(s.mark); }},
        {QStringLiteral("PRIMEDBAT"), [](const CowSheet &s) { return QVariant(s.remark); }},
    };
    const auto it = values.constFind(name);
    return it == values.constEnd() ? QVariant() : (*it)(c);
}

} // namespace

struct WorkListReport::Private
{
    Private(data::Session &s, const WorkListVariant &v, const WorkListRequest &r, const MilkRecordingProfile &t)
        : session(s), variant(v), req(r), tables(t), names(MilkRecordingNames::of(s.dictionary(), t)), data(s, t)
    {
    }

    data::Session &session;
    WorkListVariant variant;
    WorkListRequest req;
    MilkRecordingProfile tables;
    MilkRecordingNames names;
    WorkListData data;
    report::MemoryRowSource rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportController> controller;
    report::ReportRequest request;
    report::ReportDefinition def{QString()};

    bool has(const QString &name) const { return variant.printsItem(name); }

    // An item of the cow's sheet, read from what was worked out for her.
    Item cow(double x, double y, const QString &name, const QString &picture)
    {
        WorkListData *rows = &data;
        return Item::field(x, y, name, picture).valueFrom([rows, name, id = names.identifier](const report::ValueScope &scope) {
            const CowSheet *c = rows->cow(scope.row().value(id).toString());
            return c ? cowValue(*c, name) : QVariant();
        });
    }
    Item cowBars(double x, double y, double w, double h)
    {
        WorkListData *rows = &data;
        return Item::code39(x, y, w, h, QStringLiteral("BCKRAVE")).valueFrom([rows, id = names.identifier](const report::ValueScope &scope) {
            const CowSheet *c = rows->cow(scope.row().value(id).toString());
            return c ? QVariant(c->cowBarcode) : QVariant();
        });
    }
    // An item of the owner of the row's sheet.
    template<class Value> Item owner(double x, double y, const QString &name, const QString &picture, Value value)
    {
        WorkListData *rows = &data;
        const bool balance = req.withBalance;
        const qint32 since = req.financeDate;
        return Item::field(x, y, name, picture).valueFrom([rows, balance, since, value, code = names.owner](const report::ValueScope &scope) {
            return QVariant(value(rows->owner(scope.row().value(code).toString(), balance, since)));
        });
    }
    Item placeAndAddress(double x, double y)
    {
        return Item::computed(x, y, [place = names.placeName, address = names.ownerAddress](const report::ValueScope &scope) {
            return QVariant(cattle::placeAndAddress(trimmedText(scope.value(place)), trimmedText(scope.value(address))).left(40));
        });
    }

    report::ReportDefinition definition();
    void sheetHeader(Band &header);
    void cowBlock(Band &detail);
    void closingBlock(Band &footer);
    void linePerCow(report::ReportDefinition &def);
};

// Headings over the columns: Serbian, or Hungarian above Serbian.
static void workListHeading(Band &b, double x, double y, const QString &hungarian, const QString &serbian, bool bilingual)
{
    if (bilingual) {
        b.add(Item::text(x, y, hungarian).points(6).italic());
        b.add(Item::text(x, y + 3, serbian).points(6));
    } else {
        b.add(Item::text(x, y + 1.5, serbian).points(6));
    }
}

void WorkListReport::Private::sheetHeader(Band &h)
{
    const bool hu = variant.bilingual;
    h.add(Item::text(0, 0, req.firm.trimmed()).points(8));
    h.add(Item::text(62, 0, hu ? QStringLiteral("KONTROLA MUŽE KRAVA - HAVI TERMELESI ADATLAP")
                               : QStringLiteral("KONTROLA MUŽE KRAVA")).points(11).bold());
    h.add(Item::text(90, 6, QStringLiteral("RADNI LIST")).points(10).bold());
    h.add(Item::box(150, 6, 3.5, 3.5));
    h.add(Item::text(155, 6, hu ? QStringLiteral("Jutro - Reggel") : QStringLiteral("Jutro")).points(8));
    h.add(Item::box(175, 6, 3.5, 3.5));
    h.add(Item::text(180, 6, hu ? QStringLiteral("Veče - Este") : QStringLiteral("Veče")).points(8));
    h.add(Item::text(0, 12, QStringLiteral("DATUM:_____________________________")).points(8));
    // The date stands over the blank, its letters clear of the underline's text.
    h.add(Item::computed(14, 9, [day = req.date](const report::ValueScope &) { return QVariant(day); },
                         QStringLiteral("@D6.b")).points(9).bold());
    if (has(names.ownerCode))
        h.add(Item::field(70, 12, names.ownerCode, QStringLiteral("@s4")).points(9).bold());
    if (has(names.ownerLaboratoryNumber)) {
        h.add(Item::text(90, 12, QStringLiteral("Kvirn ID")).points(8));
        h.add(Item::field(104, 12, names.ownerLaboratoryNumber, QStringLiteral("@n_6")).points(9).bold());
    }
    if (has(QStringLiteral("DANAS")))
        h.add(Item::computed(175, 12, [day = req.reportDate](const report::ValueScope &) { return QVariant(day); },
                             QStringLiteral("@D6.b")).points(8));
    h.add(Item::field(0, 18, names.ownerName, QStringLiteral("@s25")).points(10).bold());
    h.add(placeAndAddress(62, 18).points(9));
    if (has(names.ownerPhone)) {
        h.add(Item::text(0, 24, QStringLiteral("Tel.:")).points(8));
        h.add(Item::field(8, 24, names.ownerPhone, QStringLiteral("@s10")).points(8));
        h.add(Item::field(28, 24, names.ownerSecondPhone, QStringLiteral("@s10")).points(8));
    }
    if (has(QStringLiteral("SALDO"))) {
        h.add(Item::text(62, 24, QStringLiteral("Vaš dug:")).points(8));
        if (hu)
            h.add(Item::text(62, 27.5, QStringLiteral("Az Őn adóssága:")).points(7).italic());
        h.add(owner(85, 24, QStringLiteral("SALDO"), QStringLiteral("@n-15.2b"), [](const OwnerSheet &o) {
            return o.balance;
        }).points(9).bold());
    }
    // Column headings.
    const double y = 31;
    h.add(Item::line(0, y - 0.5, 198, y - 0.5));
    if (!hu) {
        workListHeading(h, 0, y, QString(), QStringLiteral("Podaci o grlu"), false);
        workListHeading(h, 72, y, QString(), QStringLiteral("Namuženo"), false);
        h.add(Item::text(72, y + 4.5, QStringLiteral("mleko")).points(6));
        workListHeading(h, 90, y, QString(), QStringLiteral("Datum"), false);
        h.add(Item::text(90, y + 4.5, QStringLiteral("telenja")).points(6));
        workListHeading(h, 104, y, QString(), QStringLiteral("Pol"), false);
        h.add(Item::text(104, y + 4.5, QStringLiteral("teleta")).points(6));
        workListHeading(h, 125, y, QString(), QStringLiteral("Datum"), false);
        h.add(Item::text(125, y + 4.5, QStringLiteral("osemenj.")).points(6));
        workListHeading(h, 140, y, QString(), QStringLiteral("Broj,  ime"), false);
        h.add(Item::text(140, y + 4.5, QStringLiteral("i rasa bika")).points(6));
        workListHeading(h, 160, y, QString(), QStringLiteral("ID teleta"), false);
        h.add(Item::text(160, y + 4.5, QStringLiteral("napomene")).points(6));
        workListHeading(h, 180, y, QString(), QStringLiteral("TTT"), false);
        workListHeading(h, 188, y, QString(), QStringLiteral("BARCODE"), false);
    } else {
        workListHeading(h, 0, y, QStringLiteral("Tehen neve"), QStringLiteral("Ime krave"), true);
        workListHeading(h, 30, y, QStringLiteral("Tetovalas szam"), QStringLiteral("Tetovir broj"), true);
        workListHeading(h, 52, y, QStringLiteral("Kifejt tej"), QStringLiteral("Namuženo mleko"), true);
        h.add(owner(52, y + 6, QStringLiteral("NAZIVM"), QStringLiteral("@s6"), [](const OwnerSheet &o) {
            return o.milking.hungarian;
        }).points(6));
        workListHeading(h, 72, y, QStringLiteral("Apasztas"), QStringLiteral("Zasušenje"), true);
        workListHeading(h, 90, y, QStringLiteral("Utolso elles datuma"), QStringLiteral("Datum telenja"), true);
        workListHeading(h, 113, y, QStringLiteral("Term. datuma"), QStringLiteral("Datum osemenj."), true);
        workListHeading(h, 131, y, QStringLiteral("Bika neve, szama"), QStringLiteral("Broj i ime bika"), true);
        workListHeading(h, 153, y, QStringLiteral("Borju szama"), QStringLiteral("Broj teleta"), true);
        workListHeading(h, 170, y, QStringLiteral("B.S. (kg)"), QStringLiteral("TTT (kg)"), true);
        workListHeading(h, 184, y, QStringLiteral("BARCODE"), QStringLiteral("BARCODE"), true);
    }
    h.add(Item::line(0, y + 9, 198, y + 9));
}

void WorkListReport::Private::cowBlock(Band &b)
{
    const bool hu = variant.bilingual;
    if (has(names.name))
        b.add(Item::field(0, 0, names.name, QStringLiteral("@s20")).points(8).bold());
    if (has(names.identifier))
        b.add(Item::field(0, 4, names.identifier, QStringLiteral("@s13")).points(8));
    if (has(names.breed))
        b.add(Item::field(28, 4, names.breed, QStringLiteral("@s3")).points(8));
    if (has(names.breedNote))
        b.add(Item::field(36, 4, names.breedNote, QStringLiteral("@s3")).points(7));
    if (has(QStringLiteral("BCKRAVE"))) {
        b.add(cowBars(0, 9, 48, 9));
        b.add(cow(0, 18.5, QStringLiteral("BCKRAVE"), QStringLiteral("@s10")).points(6));
    }
    // The birth date under the bar code, clear of the breed and the tattoo.
    if (has(names.birth))
        b.add(Item::field(30, 18.5, names.birth, QStringLiteral("@d6.")).points(7));
    const double id = 52;
    if (variant.tattooForShortNumber) {
        if (has(names.tattoo))
            b.add(Item::field(id, 0, names.tattoo, QStringLiteral("@s13")).points(8).bold());
    } else {
        if (has(names.shortNumber))
            b.add(Item::field(id, 0, names.shortNumber, QStringLiteral("@N04")).points(10).bold());
        if (has(names.tattoo))
            b.add(Item::field(id, 5, names.tattoo, QStringLiteral("@s13")).points(7));
    }
    // Wide enough for any day count the sixteen bits hold, its sign included.
    const QString dayPicture = QStringLiteral("@n-7");
    if (has(QStringLiteral("BROJKONTROLA"))) {
        b.add(Item::text(id, 9, QStringLiteral("Red.br.")).points(6));
        b.add(cow(id + 8, 9, QStringLiteral("BROJKONTROLA"), dayPicture).points(8));
    }
    if (has(QStringLiteral("DANLAKTACIJE"))) {
        b.add(Item::text(id, 13, QStringLiteral("Dan")).points(6));
        // Blank for a cow that never calved (its day is 0 then).
        b.add(cow(id + 8, 13, QStringLiteral("DANLAKTACIJE"), dayPicture + QLatin1Char('B')).points(8));
    }
    if (has(QStringLiteral("LITZ"))) {
        b.add(Item::text(id, 17, QStringLiteral("Pre:")).points(6));
        b.add(cow(id + 7, 17, QStringLiteral("LITZ"), QStringLiteral("@n5.2")).points(8));
    }
    // The weighed milk, by hand.
    b.add(Item::box(72, 0, 16, 21));
    if (has(QStringLiteral("DATUMZAS")))
        b.add(cow(72.5, 16, QStringLiteral("DATUMZAS"), QStringLiteral("@d5b")).points(7));
    // The calving.
    b.add(cow(90, 0, QStringLiteral("P"), QStringLiteral("@n2b")).points(8).bold());
    b.add(cow(95, 0, QStringLiteral("DATUMT"), QStringLiteral("@d5b")).points(8));
    b.add(cow(112, 0, QStringLiteral("POL"), QStringLiteral("@s1")).points(8));
    if (has(QStringLiteral("TETOVIRT")))
        b.add(cow(90, 4, QStringLiteral("TETOVIRT"), QStringLiteral("@s6")).points(7));
    if (has(QStringLiteral("IDTELETA")))
        b.add(cow(100, 4, QStringLiteral("IDTELETA"), QStringLiteral("@s13")).points(7));
    if (has(QStringLiteral("HBOST"))) {
        b.add(Item::text(90, 9, QStringLiteral("Osemenjavanje:")).points(6));
        b.add(cow(90, 12, QStringLiteral("HBOST"), QStringLiteral("@s10")).points(7));
        b.add(cow(90, 15.5, QStringLiteral("BIKOST"), QStringLiteral("@s20")).points(7));
        b.add(cow(90, 19, QStringLiteral("DATUMOST"), QStringLiteral("@d5b")).points(7));
    }
    // The last insemination.
    const double ins = 125;
    if (has(QStringLiteral("DATUMO")))
        b.add(cow(ins, 0, QStringLiteral("DATUMO"), QStringLiteral("@d5b")).points(8));
    if (has(QStringLiteral("BIKOS")))
        b.add(cow(ins, 4, QStringLiteral("BIKOS"), hu ? QStringLiteral("@s15") : QStringLiteral("@s20")).points(7));
    if (has(QStringLiteral("IMEBIKA")))
        b.add(cow(ins, 7.5, QStringLiteral("IMEBIKA"), QStringLiteral("@s25")).points(7));
    if (has(QStringLiteral("RASABIK")))
        b.add(cow(ins, 11, QStringLiteral("RASABIK"), QStringLiteral("@s10")).points(7));
    if (has(QStringLiteral("BROJPOTVRDE"))) {
        b.add(Item::text(ins, 14.5, hu ? QStringLiteral("Br. potvrde") : QStringLiteral("Broj potvrde")).points(6));
        b.add(cow(ins + 14, 14.5, QStringLiteral("BROJPOTVRDE"), QStringLiteral("@s10")).points(7));
    }
    if (has(QStringLiteral("DATUMZ"))) {
        b.add(Item::text(ins, 18, QStringLiteral("Poslednje zasušenje")).points(6));
        b.add(cow(ins + 22, 18, QStringLiteral("DATUMZ"), QStringLiteral("@d5b")).points(7));
    }
    // The calf and the calving's remarks.
    const double calf = 157;
    if (has(QStringLiteral("PRIMEDBAT"))) {
        b.add(cow(calf, 0, QStringLiteral("IDTELETA"), QStringLiteral("@s13")).points(6));
        b.add(cow(calf, 3.5, QStringLiteral("PRIMEDBAT"), QStringLiteral("@s20")).points(6));
        b.add(Item::text(calf, 7, QStringLiteral("Status:")).points(6));
        b.add(cow(calf + 9, 7, QStringLiteral("STATUST"), QStringLiteral("@s1")).points(7));
        b.add(Item::text(calf, 10.5, QStringLiteral("Tok:")).points(6));
        b.add(cow(calf + 9, 10.5, QStringLiteral("TOK"), QStringLiteral("@s1")).points(7));
        b.add(Item::text(calf, 14, QStringLiteral("P/A:")).points(6));
        b.add(cow(calf + 9, 14, QStringLiteral("OZNAKAT"), QStringLiteral("@s1")).points(7));
    }
    if (has(names.remark))
        b.add(Item::field(180, 0, names.remark).size(18, 15).points(6));
    if (has(names.noRight))
        b.add(Item::field(180, 17, names.noRight, QStringLiteral("@s20")).points(6));
    b.add(Item::line(0, 22, 198, 22, 0.1));
}

void WorkListReport::Private::closingBlock(Band &f)
{
    const bool hu = variant.bilingual;
    f.add(Item::text(0, 2, QStringLiteral("Ukupno grla:")).points(9));
    f.add(Item::total(22, 2, report::TotalKind::Count, QString(), QStringLiteral("@N4")).points(9).bold());
    if (has(QStringLiteral("BCKVIRN"))) {
        WorkListData *rows = &data;
        const bool balance = req.withBalance;
        const qint32 since = req.financeDate;
        f.add(Item::box(0, 8, 120, 24));
        f.add(Item::code39(10, 10, 48, 10, QStringLiteral("BCKVIRN")).valueFrom([rows, balance, since, code = names.owner](const report::ValueScope &s) {
            return QVariant(rows->owner(s.row().value(code).toString(), balance, since).barcode);
        }));
        f.add(Item::field(10, 21, names.ownerBarcodeNumber, QStringLiteral("@n_6B")).points(8));
        f.add(Item::text(66, 10, QStringLiteral("ZBIRNI UZORAK")).points(10).bold());
        if (hu)
            f.add(Item::text(66, 15, QStringLiteral("Atlag tejminta")).points(8).italic());
        f.add(Item::text(66, 20, QStringLiteral("BARCODE")).points(7));
        f.add(Item::box(82, 19, 36, 11));
    }
    f.add(Item::text(125, 10, QStringLiteral("KONTROLU IZVRŠIO")).points(8));
    f.add(Item::line(125, 20, 160, 20));
    f.add(Item::text(165, 14, QStringLiteral("M.P.")).points(8));
    f.add(Item::text(125, 24, QStringLiteral("PROIZVOĐAČ")).points(8));
    f.add(Item::line(125, 33, 160, 33));
    f.add(Item::text(0, 36, QStringLiteral("NAPOMENA:")).points(8));
    if (has(QStringLiteral("NAPOMENAVLASNIK")))
        f.add(owner(20, 36, QStringLiteral("NAPOMENAVLASNIK"), QString(), [](const OwnerSheet &o) { return o.note; })
                  .size(178, 8).points(8));
    if (variant.noteBox)
        f.add(Item::box(0, 40, 198, 12));
}

void WorkListReport::Private::linePerCow(report::ReportDefinition &def)
{
    Band &h = def.addBand(Band::pageHeader(36));
    h.add(Item::text(0, 0, req.firm.trimmed()).points(8));
    h.add(Item::text(40, 5, QStringLiteral("KONTROLA MUŽE KRAVA - HAVI TERMELESI ADATLAP")).points(11).bold());
    h.add(Item::field(0, 12, names.ownerName, QStringLiteral("@s25")).points(10).bold());
    h.add(placeAndAddress(62, 12).points(9));
    h.add(Item::text(130, 12, QStringLiteral("DATUM:_____________________")).points(8));
    // As on the other sheets, the date stands over the blank clear of the underline's text.
    h.add(Item::computed(144, 9, [day = req.date](const report::ValueScope &) { return QVariant(day); },
                         QStringLiteral("@D6.b")).points(9).bold());
    const double y = 22;
    workListHeading(h, 0, y, QStringLiteral("Tehen neve"), QStringLiteral("Ime krave"), true);
    workListHeading(h, 45, y, QStringLiteral("Tetovalas szam"), QStringLiteral("Tetovir broj"), true);
    // One "Mleko" over the box, the milking under it: the word is the same in
    // both languages and is not printed twice.
    workListHeading(h, 70, y, QString(), QStringLiteral("Mleko"), true);
    h.add(owner(70, y + 6, QStringLiteral("NAZIVS"), QStringLiteral("@s6"), [](const OwnerSheet &o) {
        return o.milking.serbian;
    }).points(6));
    workListHeading(h, 95, y, QStringLiteral("Utolso elles datuma"), QStringLiteral("Datum telenja"), true);
    workListHeading(h, 125, y, QStringLiteral("Borju neme"), QStringLiteral("Pol teleta"), true);
    workListHeading(h, 145, y, QStringLiteral("Apasztas"), QStringLiteral("Zasušenje"), true);
    h.add(Item::line(0, y + 11, 198, y + 11));
    Band &b = def.addBand(Band::detail(6));
    b.add(Item::field(0, 0, names.name, QStringLiteral("@s20")).points(9));
    b.add(Item::field(45, 0, names.shortNumber, QStringLiteral("@N04")).points(9).bold());
    b.add(Item::box(70, 0, 20, 5.5));
    b.add(cow(95, 0, QStringLiteral("P"), QStringLiteral("@n2b")).points(9));
    b.add(cow(102, 0, QStringLiteral("DATUMT"), QStringLiteral("@d5b")).points(9));
    b.add(cow(125, 0, QStringLiteral("POL"), QStringLiteral("@s1")).points(9));
    b.add(cow(145, 0, QStringLiteral("DATUMZAS"), QStringLiteral("@d5b")).points(9));
}

report::ReportDefinition WorkListReport::Private::definition()
{
    report::ReportDefinition def(variant.procedure);
    def.title = QStringLiteral("GRLA Report");
    def.page.margins = QMarginsF(6, 6, 6, 6);
    if (variant.linePerCow) {
        linePerCow(def);
    } else {
        def.addGroup({.name = QStringLiteral("owner"), .fields = {names.owner},
                      .pageBreakAfter = variant.perPlace});
        Band &header = def.addBand(Band::pageHeader(42));
        // Printed with the first row of its page: the owner whose sheet it is.
        header.holdUntilFirstBand = true;
        sheetHeader(header);
        Band &detail = def.addBand(Band::detail(23));
        cowBlock(detail);
        closingBlock(def.addBand(Band::groupFooter(QStringLiteral("owner"), 54)));
    }
    Band &footer = def.addBand(Band::pageFooter(8));
    footer.add(Item::text(0, 2, QStringLiteral("Strana")).points(8));
    footer.add(Item::pageNumber(12, 2).points(8));
    return def;
}

WorkListReport::WorkListReport(data::Session &session, const WorkListVariant &variant, const WorkListRequest &request,
                               const MilkRecordingProfile &profile)
    : d(std::make_unique<Private>(session, variant, request, profile))
{
    d->def = d->definition();
    d->processor = std::make_unique<report::RecordProcessor>(d->rows);
    d->controller = std::make_unique<report::ReportController>(d->def, *d->processor);
    // The progress window is the animals' report's, whichever variant runs.
    d->controller->setProgressTitle(QStringLiteral("Report %1").arg(QString::fromLatin1(profile.animals.table)));
}

WorkListReport::~WorkListReport() = default;

// The cows the sheets list, read in one statement with only the columns
// printed, then every cow's sheet worked out.
data::Result WorkListReport::prepare()
{
    using milkrecording::column;
    const bool perPlace = d->variant.perPlace;
    const MilkRecordingProfile &p = d->tables;
    const MilkRecordingProfile::Animals &a = p.animals;
    const MilkRecordingProfile::Owners &o = p.owners;
    const MilkRecordingNames &n = d->names;
    if (data::Result r = milkrecording::needed({{&a.table, "animal table"}, {&a.identifier, "animal identifier"},
                                                {&a.owner, "animal's owner"}, {&o.table, "owner table"},
                                                {&o.code, "owner code"}, {&p.places.table, "place table"},
                                                {&p.places.code, "place code"},
                                                {a.place.isEmpty() ? &o.place : &a.place, "animal's or owner's place"}});
        !r)
        return r;
    // The columns the sheets print, under the names the report's items read.
    const std::pair<QString, QString> printed[] = {
        {column("g", a.identifier), n.identifier}, {column("g", a.shortNumber), n.shortNumber},
        {column("g", a.tattoo), n.tattoo}, {column("g", a.name), n.name}, {column("g", a.birth), n.birth},
        {column("g", a.breed), n.breed}, {column("g", a.breedNote), n.breedNote}, {column("g", a.noRight), n.noRight},
        {column("g", a.owner), n.owner}, {column("g", a.place), n.place}, {column("r", p.remarks.remark), n.remark},
        {column("v", o.code), n.ownerCode}, {column("v", o.name), n.ownerName}, {column("v", o.address), n.ownerAddress},
        {column("v", o.phone), n.ownerPhone}, {column("v", o.secondPhone), n.ownerSecondPhone},
        {column("v", o.laboratoryNumber), n.ownerLaboratoryNumber}, {column("v", o.barcodeNumber), n.ownerBarcodeNumber},
        {column("m", p.places.name), n.placeName}};
    QStringList columns;
    QStringList names;
    for (const auto &[sql, name] : printed)
        if (!name.isEmpty()) {
            columns << sql;
            names << name;
        }
    const auto f = [](const QByteArray &name) { return QString::fromLatin1(name); };
    const bool remarks = !p.remarks.table.isEmpty() && !p.remarks.identifier.isEmpty() && !p.remarks.remark.isEmpty();
    const QString place = a.place.isEmpty() || !perPlace ? QStringLiteral("v.") + f(o.place) : QStringLiteral("g.") + f(a.place);
    QString sql = QStringLiteral("SELECT %1 FROM {%2} g").arg(columns.join(QStringLiteral(", ")), f(a.table));
    if (remarks)
        sql += QStringLiteral(" LEFT JOIN {%1} r ON r.%2 = g.%3").arg(f(p.remarks.table), f(p.remarks.identifier), f(a.identifier));
    sql += QStringLiteral(" LEFT JOIN {%1} v ON v.%2 = g.%3 LEFT JOIN {%4} m ON m.%5 = %6 WHERE %7 = :v")
               .arg(f(o.table), f(o.code), f(a.owner), f(p.places.table), f(p.places.code), place,
                    perPlace ? place : QStringLiteral("g.") + f(a.owner));
    if (!a.cows.isEmpty())
        sql += QStringLiteral(" AND ") + a.cows;
    if (perPlace && !o.inactive.isEmpty())
        sql += QStringLiteral(" AND v.%1 = 0").arg(f(o.inactive));
    QStringList order;
    if (perPlace)
        order << place;
    order << QStringLiteral("g.") + f(a.owner);
    if (!a.shortNumber.isEmpty())
        order << QStringLiteral("g.") + f(a.shortNumber);
    order << QStringLiteral("g.") + f(a.identifier);
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    if (data::Result r = milkrecording::openTables(d->session, {remarks ? p.remarks.table : QByteArray(), p.places.table});
        !r)
        return r;
    const qint32 day = d->req.date != 0 ? d->req.date : d->req.today;
    if (data::Result r = perPlace ? d->data.loadPlace(d->req.place, d->variant.rules, day)
                                  : d->data.loadOwner(d->req.owner, d->variant.rules, day);
        !r)
        return r;
    data::Statement s(d->session, sql);
    s.bind(QStringLiteral("v"), perPlace ? d->req.place : d->req.owner);
    if (data::Result r = s.exec(); !r)
        return r;
    d->rows = report::MemoryRowSource();
    while (s.next()) {
        report::Row row;
        for (int c = 0; c < names.size(); ++c)
            row.set(names.at(c), s.value(c));
        d->rows.append(row);
    }
    if (data::Result r = s.readResult(); !r) {
        d->rows = report::MemoryRowSource();
        return r;
    }
    return {};
}

report::ReportController &WorkListReport::controller() { return *d->controller; }
report::ReportRequest &WorkListReport::request() { return d->request; }

report::ReportOutcome WorkListReport::runTo(report::PageSink &output)
{
    d->controller->setFixedOutput(&output);
    d->controller->setCountsAsRunning(false);
    return d->controller->run(d->request);
}
const WorkListData &WorkListReport::data() const { return d->data; }

} // namespace cattle
