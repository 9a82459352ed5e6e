/*
 * Builds the printed lists and cards on treatments, inseminations and calvings as ViewReport
 * objects that the caller receives ready to run. makePrint resolves the tables and picks a
 * builder; each builder lays out bands or columns, joins the tables its fields come from, and sets
 * order and filter. The animal and the owner are taken from the session's record buffers, which
 * must be loaded before the call, and the period and firm name from the application state. What a
 * join cannot supply is worked out row by row in onRecord handlers, which put values into named
 * report variables.
 */
#include "reproductionprints.h"


#include "cardforms.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/dialect.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

namespace common::reproduction {

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;
namespace cards = common::cards;

// The tables of the prints, by their labels in the session's dictionary.
struct Tables
{
    // Binds one reference per table, so each of these labels must be in the session's dictionary
    // even when the chosen print uses only a few of them. The references point at the dictionary's
    // own definitions; nothing is copied.
    explicit Tables(data::Session &s)
        : animals(of(s, "GRLA")), dams(of(s, "Majke")), bulls(of(s, "BIKOVI")), sires(of(s, "ABIKOVI")),
          owners(of(s, "VLASNICI")), places(of(s, "MESTA")), inseminations(of(s, "Osemen")),
          treatments(of(s, "LECENJE"))
    {
    }
    static const data::TableDef &of(data::Session &s, const char *label)
    {
        const data::TableDef *table = s.dictionary().table(label);
        Q_ASSERT_X(table, "reproduction prints", label);
        return *table;
    }
    const data::TableDef &animals, &dams, &bulls, &sires, &owners, &places, &inseminations, &treatments;
};

// Turns a column name into the field number that joins, filters and orders work with. A name the
// table does not have is caught by the assertion, with the table's label in the message, and not
// later as a wrong column.
int F(const data::TableDef &table, const char *name)
{
    const int field = table.fieldIndex(name);
    Q_ASSERT_X(field >= 0, table.label, name);
    return field;
}

int K(const data::TableDef &table, const char *name)
{
    const int key = table.keyIndex(name);
    Q_ASSERT_X(key >= 0, table.label, name);
    return key;
}

// A field of the table's record buffer in the session, texts right-trimmed.
QVariant value(data::Session &s, const data::TableDef &table, const char *name)
{
    return data::fieldValue(table, s.buffer(table), F(table, name));
}

QString text(data::Session &s, const data::TableDef &table, const char *name) { return value(s, table, name).toString(); }

// Cuts blanks at the end only; leading ones are part of the value. Identifiers pass through here
// before they are compared or bound, so that the padding of a fixed-width column does not get into
// the condition.
QString clip(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

QString firmName() { return ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")); }

QString shown(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

// The rows of the owner's living animals (the status compared without regard to case).
C livingOf(const Tables &t, int animalTable, const QString &owner)
{
    // animalTable is the animals' position in the view, which differs between prints: 0 where
    // animals are the primary table, the number returned by the join in the card table. It goes
    // into the field comparison and into the alias, so position 2 reads t2.STATUS. COALESCE keeps
    // animals whose status is NULL, since NULL <> 'I' would not be true in SQL and would drop
    // them.
    return C::compare(animalTable, F(t.animals, "SH_VLASNIKA"), C::Op::Equal, clip(owner))
        && C::sql(QStringLiteral("UPPER(COALESCE({t%1}.STATUS, '')) <> :culled").arg(animalTable),
                  {{QStringLiteral("culled"), QStringLiteral("I")}});
}

// The animal's header lines of the one-animal lists: the animal in the GRLA
// buffer, the owner in the VLASNICI buffer.
QList<Item> animalHeader(data::Session &s, const Tables &t, const QString &title)
{
    // The values are read from the buffers now and become fixed texts in the header. Loading
    // another animal or owner after the report is built does not change them.
    return {Item::text(0, 0, firmName()).bold(),
            Item::text(0, 5, QStringLiteral("ID grla")), Item::text(25, 5, text(s, t.animals, "IDG")),
            Item::text(0, 9, QStringLiteral("Ime grla")), Item::text(25, 9, text(s, t.animals, "IME_GRLA")),
            Item::text(0, 13, QStringLiteral("Tetovir grla")), Item::text(25, 13, text(s, t.animals, "TETOVIR_GR")),
            Item::text(110, 5, QStringLiteral("Vlasnik:")), Item::text(125, 5, clip(text(s, t.owners, "IME")).left(25)),
            report::titleText(80, 1, title),
            Item::text(110, 9, QStringLiteral("Rasa")), Item::text(135, 9, text(s, t.animals, "RASA").left(15)),
            Item::text(110, 13, QStringLiteral("Datum rodjenja")), Item::text(135, 13, shown(QStringLiteral("@D5"), value(s, t.animals, "DATUM")))};
}

QList<Item> dateTimeFooter()
{
    ui::AppState &state = ui::AppState::instance();
    return report::dateTimeFooter(state.today(), state.clock().now().time());
}

std::unique_ptr<report::ViewReport> columnPrint(data::Session &s, const data::TableDef &primary,
                                               const report::ColumnReport &columns)
{
    // The primary table has position 0 in the view and joined tables count up from 1 in the order
    // they are joined; the conditions and orders of the builders rely on these numbers.
    return std::make_unique<report::ViewReport>(s, primary, columns.definition());
}

// ---- treatments ----

std::unique_ptr<report::ViewReport> treatments(data::Session &s, const Tables &t)
{
    const report::ColumnReport columns{
        .name = QStringLiteral("IspisLecenja"),
        .header = animalHeader(s, t, QStringLiteral("LEČENJE")),
        .columns = {{QStringLiteral("Datum"), QStringLiteral("DATUM"), QStringLiteral("@d5"), 0},
                    {QStringLiteral("NALAZ"), QStringLiteral("NALAZ"), QStringLiteral("@s50"), 20},
                    {QStringLiteral("LEČENJE"), QStringLiteral("LECENJE"), QStringLiteral("@s50"), 105}},
        .footer = dateTimeFooter()};
    auto print = columnPrint(s, t.treatments, columns);
    print->view().orderByKey(K(t.treatments, "PO_IDG"));
    // The list is tied to the animal in the buffer by value at this moment, the same animal whose
    // data stands in the header.
    print->setBaseFilter(C::compare(0, F(t.treatments, "IDG"), C::Op::Equal, clip(text(s, t.animals, "IDG"))));
    return print;
}

// The card images read the animal with its sire, dam and owner.
enum CardTable { CardAnimal = 0, CardSire = 1, CardDam = 2, CardOwner = 3 };

void joinCardTables(const Tables &t, data::View &view)
{
    // The order of the joins must follow CardTable: bulls become 1, dams 2 and owners 3. Outer
    // joins keep the card of an animal whose sire, dam or owner has no row; its cells are then
    // simply without data.
    view.join(t.bulls, J::LeftOuter, {{F(t.animals, "OTAC"), F(t.bulls, "HB")}});
    view.join(t.dams, J::LeftOuter, {{F(t.animals, "IDM"), F(t.dams, "IDG")}});
    view.join(t.owners, J::LeftOuter, {{F(t.animals, "SH_VLASNIKA"), F(t.owners, "SH_VLASNIKA")}});
}

// One animal (the one in the GRLA buffer), or the living animals of the
// owner in the VLASNICI buffer in the order of owner, short number and identifier.
void selectAnimals(data::Session &s, const Tables &t, report::ViewReport &print, bool ownersAnimals)
{
    // Both branches filter on the animals as the primary table, so the caller's report must have
    // been made on that table. The status is looked at only for an owner's animals; a single
    // animal is printed whatever its status.
    if (ownersAnimals) {
        print.view().orderByKey(K(t.animals, "Po_vlasniku_cs4"));
        print.setBaseFilter(livingOf(t, CardAnimal, text(s, t.owners, "SH_VLASNIKA")));
    } else {
        print.view().orderByKey(K(t.animals, "Po_IDG"));
        print.setBaseFilter(C::compare(CardAnimal, F(t.animals, "IDG"), C::Op::Equal, clip(text(s, t.animals, "IDG"))));
    }
}

std::unique_ptr<report::ViewReport> blankTreatmentCard(data::Session &s, const Tables &t)
{
    report::ReportDefinition def(QStringLiteral("BlankoKartonLek"));
    def.addGroup({.name = QStringLiteral("animal"), .fields = {QStringLiteral("GRL:IDG")}, .restartPageNumbers = true});
    // The whole card sits in the group header, one group per animal identifier, so each animal
    // gets one card. The detail band has height 0 and adds nothing below it.
    report::Band &card = def.addBand(report::Band::groupHeader(QStringLiteral("animal"), cards::kCardHeight));
    for (const Item &i : cards::treatmentCard())
        card.add(i);
    // The cells are found by the label printed in them, so the values stay in place when the
    // drawing of the card is moved. The label here must be spelled as on the card.
    const QPointF owner = cards::treatmentCell(QStringLiteral("VLASNIK:"));
    const QPointF tattoo = cards::treatmentCell(QStringLiteral("Tetovir broj"));
    const QPointF id = cards::treatmentCell(QStringLiteral("ID broj"));
    card.add(Item::field(owner.x(), owner.y(), QStringLiteral("VLA:IME"), QStringLiteral("@s25")));
    card.add(Item::field(tattoo.x(), tattoo.y(), QStringLiteral("GRL:TETOVIR_GR"), QStringLiteral("@s13")));
    card.add(Item::field(id.x(), id.y(), QStringLiteral("GRL:IDG"), QStringLiteral("@s13")));
    def.addBand(report::Band::detail(0));
    auto print = std::make_unique<report::ViewReport>(s, t.animals, def);
    joinCardTables(t, print->view());
    selectAnimals(s, t, *print, false);
    return print;
}

// ---- insemination lists ----

std::unique_ptr<report::ViewReport> animalInseminations(data::Session &s, const Tables &t)
{
    const report::ColumnReport columns{
        .name = QStringLiteral("IspisOsemenjavanja"),
        .header = animalHeader(s, t, QStringLiteral("OSEMENJAVANJE")),
        .columns = {{QStringLiteral("Datum osemenjavanja"), QStringLiteral("DATUM_O"), QStringLiteral("@D5"), 0},
                    {QStringLiteral("HB bika"), QStringLiteral("BIK_OS"), QStringLiteral("@s20"), 30},
                    {QStringLiteral("Datum kontrole"), QStringLiteral("DATUM_K"), QStringLiteral("@d5b"), 75},
                    {QStringLiteral("Nalaz"), QStringLiteral("NALAZ"), QStringLiteral("@s5"), 100},
                    {QStringLiteral("Ime bika"), QString(), QString(), 115},
                    {QStringLiteral("ID bika"), QString(), QString(), 160}},
        .footer = dateTimeFooter()};
    auto print = columnPrint(s, t.inseminations, columns);
    print->view().orderByKey(K(t.inseminations, "Po_IDG"));
    // The animals table is not joined; the identifier from the animal buffer alone selects the
    // rows of the primary table at position 0.
    print->setBaseFilter(C::compare(0, F(t.inseminations, "IDG"), C::Op::Equal, clip(text(s, t.animals, "IDG"))));
    return print;
}

QList<Item> periodText(double x, double y)
{
    const ui::Period p = ui::AppState::instance().period();
    return {Item::text(x, y, shown(QStringLiteral("@d6."), p.from) + QStringLiteral(" - ")
                                 + shown(QStringLiteral("@d6."), p.to))};
}

C inPeriod(int table, int field)
{
    // Both ends of the period belong to it: an insemination on the first or on the last day is
    // included. The period is read while the report is being built, so a later change of it does
    // not affect this print.
    const ui::Period p = ui::AppState::instance().period();
    return C::compare(table, field, C::Op::GreaterOrEqual, p.from) && C::compare(table, field, C::Op::LessOrEqual, p.to);
}

std::unique_ptr<report::ViewReport> allInseminations(data::Session &s, const Tables &t, const PrintProfile &profile,
                                                      const PrintOptions &o)
{
    // profile.allInPeriod decides three things that belong together: the period under the title,
    // the total at the end, and the filter on the insemination date. Changing one without the
    // others would give a heading or a total that does not fit the rows.
    QList<Item> header = {Item::text(0, 0, firmName()).bold(), report::titleText(80, 5, QStringLiteral("OSEMENJAVANJE"))};
    if (profile.allInPeriod)
        header << periodText(80, 11);
    report::ColumnReport columns{
        .name = QStringLiteral("IspisSvihOsemen"),
        .orientation = QPageLayout::Landscape,
        .header = header,
        .columns = {{QStringLiteral("ID GRLA"), QStringLiteral("IDG"), profile.allIdPicture, 0},
                    {QStringLiteral("Datum osemenjavanja"), QStringLiteral("DATUM_O"), QStringLiteral("@D5"), 30},
                    {QStringLiteral("Datum kontrole"), QStringLiteral("DATUM_K"), QStringLiteral("@d5b"), 60},
                    {QStringLiteral("Nalaz"), QStringLiteral("NALAZ"), QStringLiteral("@s5"), 85},
                    {QStringLiteral("HB bika"), QStringLiteral("BIK_OS"), QStringLiteral("@s20"), 100},
                    {QStringLiteral("Ime bika"), QStringLiteral("BIK:IME_BIKA"), QStringLiteral("@s25"), 140},
                    {QStringLiteral("Mesto"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25"), 190},
                    {QStringLiteral("Vlasnik"), QStringLiteral("VLA:IME"), QStringLiteral("@s25"), 235}},
        .countText = QStringLiteral("UKUPNO:"),
        .countPicture = QStringLiteral("@N8"),
        .footer = dateTimeFooter()};
    // An empty count text stands for a list without the total line, which the profile wants only
    // together with the period.
    if (!profile.allInPeriod)
        columns.countText.clear();
    auto print = columnPrint(s, t.inseminations, columns);
    data::View &v = print->view();
    // Every table whose fields the caller's query may name.
    v.join(t.bulls, J::LeftOuter, {{F(t.inseminations, "BIK_OS"), F(t.bulls, "HB")}});
    // Bulls were joined first and hold position 1, so animals are 2 and owners 3. The last
    // argument of the next two joins names the table the link starts from: owners hang on the
    // animal (2), places on the owner (3). A join put in between would shift these numbers.
    v.join(t.animals, J::LeftOuter, {{F(t.inseminations, "IDG"), F(t.animals, "IDG")}});
    v.join(t.owners, J::LeftOuter, {{F(t.animals, "SH_VLASNIKA"), F(t.owners, "SH_VLASNIKA")}}, 2);
    v.join(t.places, J::LeftOuter, {{F(t.owners, "SH_MESTA"), F(t.places, "SH_MESTA")}}, 3);
    v.orderByKey(K(t.inseminations, "Po_IDG"));
    if (profile.allInPeriod)
        print->setBaseFilter(inPeriod(0, F(t.inseminations, "DATUM_O")));
    // The caller's query is handed over apart from the base filter, so the period set above is not
    // replaced by it.
    print->request().pendingFilter = o.query;
    return print;
}

std::unique_ptr<report::ViewReport> holdingInseminations(data::Session &s, const Tables &t, const PrintProfile &profile,
                                                          const PrintOptions &o)
{
    // The last four texts are headings over groups of columns and go by the positions below: the
    // cow from the left edge, her sire from 80, the bull used from 150 and the confirmation from
    // 235. Moving a column across one of these limits puts it under the wrong heading.
    QList<Item> header = {Item::text(0, 0, firmName()).bold(), Item::text(0, 5, text(s, t.owners, "IME").left(25)),
                          report::titleText(70, 0, QStringLiteral("PREGLED OSEMENJAVANJA KRAVA I JUNICA")),
                          Item::text(80, 6, QStringLiteral("ZA PERIOD OD")),
                          Item::text(105, 6, shown(QStringLiteral("@d6."), ui::AppState::instance().period().from)),
                          Item::text(125, 6, QStringLiteral("DO")),
                          Item::text(132, 6, shown(QStringLiteral("@d6."), ui::AppState::instance().period().to)),
                          Item::text(20, 12, QStringLiteral("P L O T K I NJ A")).points(7),
                          Item::text(75, 12, QStringLiteral("O T A C  P L O T K I NJ E")).points(7),
                          Item::text(150, 12, QStringLiteral("P R I P L O D NJ A K")).points(7),
                          Item::text(235, 12, QStringLiteral("POTVRDE")).points(7)};
    // RBR, IMEBIKA and RASABIKA are not table fields but variables set for each row by the handler
    // further down. The orders refer to tables by position, 0 for inseminations and 1 for bulls,
    // and their names must agree with those returned by holdingOrders.
    const report::ColumnReport columns{
        .name = QStringLiteral("IspisOsemenGazd"),
        .orientation = QPageLayout::Landscape,
        .header = header,
        .columns = {{QStringLiteral("R.br."), QStringLiteral("RBR"), QStringLiteral("@N_5"), 0, 9},
                    {QStringLiteral("ID"), QStringLiteral("OSE:IDG"), profile.holdingIdPicture, 10},
                    {QStringLiteral("DATUM VO"), QStringLiteral("OSE:DATUM_O"), QStringLiteral("@D5"), 33},
                    {QStringLiteral("HB"), QStringLiteral("GRL:HB"), QStringLiteral("@s10"), 48},
                    {QStringLiteral("Datum rođenja"), QStringLiteral("GRL:DATUM"), QStringLiteral("@D5"), 64},
                    {QStringLiteral("HB"), QStringLiteral("GRL:OTAC"), QStringLiteral("@s15"), 80},
                    {QStringLiteral("IME"), QStringLiteral("IMEBIKA"), QStringLiteral("@s20"), 103},
                    {QStringLiteral("RASA"), QStringLiteral("RASABIKA"), QStringLiteral("@s20"), 130},
                    {QStringLiteral("HB"), QStringLiteral("BIK:HB"), QStringLiteral("@s15"), 150},
                    {QStringLiteral("IME"), QStringLiteral("BIK:IME_BIKA"), QStringLiteral("@s25"), 172},
                    {QStringLiteral("RASA"), QStringLiteral("BIK:GR1"), QStringLiteral("@s25"), 205},
                    {QStringLiteral("BROJ"), QStringLiteral("OSE:BRPOTVRDE"), QStringLiteral("@s10"), 235},
                    {QStringLiteral("IME LICA"), QStringLiteral("OSE:IMELICA"), QStringLiteral("@s30"), 252}},
        .footer = report::pageNumberFooter(QStringLiteral("Page")),
        .orders = {{.name = QStringLiteral("Po datumu"), .columns = {{0, F(t.inseminations, "DATUM_O")}, {0, F(t.inseminations, "IDG")}}},
                   {.name = QStringLiteral("Po ID plotkinje"), .columns = {{0, F(t.inseminations, "IDG")}, {0, F(t.inseminations, "DATUM_O")}}},
                   {.name = QStringLiteral("Po biku"), .columns = {{1, F(t.bulls, "HB")}, {0, F(t.inseminations, "DATUM_O")}}}}};
    auto print = columnPrint(s, t.inseminations, columns);
    data::View &v = print->view();
    v.join(t.bulls, J::LeftOuter, {{F(t.inseminations, "BIK_OS"), F(t.bulls, "HB")}});
    v.join(t.animals, J::LeftOuter, {{F(t.inseminations, "IDG"), F(t.animals, "IDG")}});
    // The order is applied after the joins because "Po biku" sorts by a column of table 1, which
    // is the bull table only once it has been joined first.
    columns.applyOrder(v, o.order);
    // The owner is a field of the joined animal at position 2. An insemination whose cow has no
    // animal row has no owner to compare, so it drops out here in spite of the outer join.
    print->setBaseFilter(C::compare(2, F(t.animals, "SH_VLASNIKA"), C::Op::Equal, text(s, t.owners, "SH_VLASNIKA"))
                         && inPeriod(0, F(t.inseminations, "DATUM_O")));
    print->request().pendingFilter = o.query;
    // The cow's sire from the bulls (ABIKOVI), each text cut to 20 characters.
    data::Session *session = &s;
    // Only a pointer to the session is captured, so the session has to outlive the report. The
    // handler runs one extra query for each row with a known sire: the bull table is already
    // joined once for the bull used, and that join cannot also deliver the cow's sire.
    print->onRecord([session](report::ReportEngine &e, const report::Row &row) {
        e.setValue(QStringLiteral("RBR"), e.value(QStringLiteral("RBR")).toInt() + 1);
        // Both texts start empty for each row and are set at the end in every case, so a cow
        // without a sire, or with one missing from the register, does not show the sire of the row
        // before.
        QString name, breed;
        const QString sire = clip(row.value(QStringLiteral("GRL:OTAC")).toString());
        if (!sire.isEmpty()) {
            data::Statement q(*session, QStringLiteral("SELECT IME_BIKA, GR1 FROM {BIKOVI} WHERE HB = :hb"));
            q.bind(QStringLiteral("hb"), sire);
            if (q.exec() && q.next()) {
                name = clip(q.value(0).toString()).left(20);
                breed = clip(q.value(1).toString()).left(20);
            }
        }
        e.setValue(QStringLiteral("IMEBIKA"), name);
        e.setValue(QStringLiteral("RASABIKA"), breed);
    });
    return print;
}

// ---- insemination cards ----

// The animal data cells of a card, from the row's fields under the given names.
void addAnimalCells(report::Band &band, double top, const QString &sire, const QString &dam, bool cardImage)
{
    // Places a value in the cell that carries this label. The positions returned are relative to
    // the card, and top moves the whole set down within the band.
    auto at = [&](const char *label, const QString &field, const QString &picture) {
        const QPointF p = cards::cell(QString::fromUtf8(label));
        band.add(Item::field(p.x(), top + p.y(), field, picture).points(8));
    };
    at("Ime", QStringLiteral("GRL:IME_GRLA"), QStringLiteral("@s20"));
    at("Tetovir broj", QStringLiteral("GRL:TETOVIR_GR"), QStringLiteral("@s13"));
    at("HB", QStringLiteral("GRL:HB"), QStringLiteral("@s10"));
    at("ID broj", QStringLiteral("GRL:IDG"), QStringLiteral("@s14"));
    at("Rasa", QStringLiteral("GRL:RASA"), QStringLiteral("@s25"));
    at("Broj matičnog lista", QStringLiteral("GRL:MATBR"), QStringLiteral("@n06"));
    at("Datum rođenja", QStringLiteral("GRL:DATUM"), cardImage ? QStringLiteral("@D6.B") : QStringLiteral("@D5b"));
    at("Datum izlučenja", QStringLiteral("GRL:DATIM_IZLUCENJA"), cardImage ? QStringLiteral("@d6.B") : QStringLiteral("@d5b"));
    at("Ime majke", dam + QStringLiteral(":IME_GRLA"), QStringLiteral("@s20"));
    // The card image takes the dam's tattoo, herd-book number and identifier from the animal's own
    // row, so they are printed even when the dam has no record. The other form reads them from the
    // joined dam and has nothing to show without it.
    at("TB majke", cardImage ? QStringLiteral("GRL:TM") : dam + QStringLiteral(":TETOVIR_GR"), QStringLiteral("@s13"));
    at("HB majke", cardImage ? QStringLiteral("GRL:HBMAJKE") : dam + QStringLiteral(":HB"), QStringLiteral("@s10"));
    at("ID majke", cardImage ? QStringLiteral("GRL:IDM") : dam + QStringLiteral(":IDG"), QStringLiteral("@s14"));
    at("Ime oca", sire + QStringLiteral(":IME_BIKA"), QStringLiteral("@s25"));
    if (cardImage)
        at("TB oca", sire + QStringLiteral(":TETOVIR"), QStringLiteral("@s13"));
    at("HB oca", QStringLiteral("GRL:OTAC"), QStringLiteral("@s15"));
    at("ID broj oca", sire + QStringLiteral(":ID"), QStringLiteral("@s20"));
    // The dam's sire has no cell of its own and shares the one for notes: the caption 4 below the
    // cell's origin and the value 18 to its right.
    if (cardImage) {
        const QPointF p = cards::cell(QStringLiteral("Napomena"));
        band.add(Item::text(p.x(), top + p.y() + 4, QStringLiteral("Majčin otac:")).points(7));
        band.add(Item::field(p.x() + 18, top + p.y() + 4, QStringLiteral("MAJ:OTAC"), QStringLiteral("@s15")).points(8));
    }
}

// The n-th calving's variables (1 to 9) of the calving card.
QString nth(const char *name, int n) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(n); }

void addCalvingCells(report::Band &band)
{
    using BC = cards::BlockColumn;
    // Each calving takes a block of three text lines, and the register and calf columns use the
    // lower ones too. The variables are numbered from 1, the blocks from 0: the third calving
    // fills block 2 from GOD_3, DOS_3 and so on. fillCalvings must set the same names.
    for (int n = 1; n <= 9; ++n) {
        const double y0 = cards::blockLineY(n - 1, 0);
        const double y1 = cards::blockLineY(n - 1, 1);
        const double y2 = cards::blockLineY(n - 1, 2);
        auto f = [&](BC c, double y, const char *name, const char *picture) {
            band.add(Item::field(cards::columnX(c), y, nth(name, n), QString::fromLatin1(picture)).points(7));
        };
        f(BC::Year, y0, "GOD", "@n04b");
        f(BC::DayMonth, y0, "DOS", "@d5b");
        f(BC::Bull, y0, "BIK", "@s50");
        f(BC::CalvingDate, y0, "DT", "@d5b");
        f(BC::Sex, y0, "POL", "@s1");
        f(BC::Register, y0, "REG", "@s20");
        f(BC::Register, y1, "REGG", "@s4");
        f(BC::Register, y2, "REGK", "@s3");
        f(BC::CalfId, y0, "ID", "@s20");
        f(BC::CalfId, y1, "TET", "@s20");
    }
}

// The calvings of the animal in calving-date order, at most nine, into the
// card's variables; the rest of the nine cleared.
void fillCalvings(data::Session &s, const PrintProfile &profile, report::ReportEngine &e, const QString &animal)
{
    // n counts the calvings written and afterwards tells where the clearing begins. If the query
    // fails it stays 0 and the whole card is cleared.
    int n = 0;
    // The bull of the register whose number is the calving's (or its first characters).
    const QString bull = profile.calvingBullWidth > 0
                             ? s.dialect().rightTrim(s.dialect().substring(
                                   QStringLiteral("p.BIK_OS"), QStringLiteral("1"), QString::number(profile.calvingBullWidth)))
                             : QStringLiteral("p.BIK_OS");
    // The outer join keeps a calving whose bull is not in the register. With a calvingBullWidth of
    // 5, a BIK_OS of "12345ABC" is looked up as "12345"; with 0 the full value is compared. RECID
    // settles the order of calvings on the same day.
    data::Statement q(s, QStringLiteral("SELECT p.DAT_OS, p.BIK_OS, p.DATUM_T, p.POL, p.ID_TELETA, p.TBRT, p.REGISTAR2, "
                                        "p.REGBR, p.GODREG, p.KNJIGA, b.IME_BIKA FROM {Promene} p "
                                        "LEFT JOIN {BIKOVI} b ON b.HB = %1 "
                                        "WHERE p.IDG = :idg AND p.DATUM_T >= 1 ORDER BY p.DATUM_T, p.RECID").arg(bull));
    q.bind(QStringLiteral("idg"), animal);
    if (q.exec()) {
        // The limit is tested before the next row is fetched. As the rows come in ascending date
        // order, an animal with eleven calvings shows its first nine and not the latest.
        while (n < 9 && q.next()) {
            ++n;
            const qint32 inseminated = q.value(0).toInt();
            // A calving without an insemination date gives year 0, so yearOf is never asked about
            // a day number that stands for no date.
            e.setValue(nth("GOD", n), inseminated > 0 ? core::yearOf(inseminated) : 0);
            e.setValue(nth("DOS", n), inseminated);
            const QString bull = clip(q.value(1).toString());
            const QString name = clip(q.value(10).toString());
            // A NULL name means that the join found no bull, and then the number stands alone.
            // Otherwise number and name are joined by a comma, for example "12345,MARKO", and cut
            // to 50 characters.
            e.setValue(nth("BIK", n), (q.value(10).isNull() ? bull : bull + QStringLiteral(",") + name).left(50));
            e.setValue(nth("DT", n), q.value(2).toInt());
            e.setValue(nth("POL", n), clip(q.value(3).toString()));
            e.setValue(nth("ID", n), clip(q.value(4).toString()));
            e.setValue(nth("TET", n), clip(q.value(5).toString()));
            const QString register2 = clip(q.value(6).toString());
            const int number = q.value(7).toInt();
            const int year = q.value(8).toInt();
            // REGISTAR2 takes precedence: when it holds "A12", REG shows "A12" and the year and
            // book lines stay empty. When it is empty, a number 45 of year 2003 in book "K1" fills
            // the three lines with 45, 2003 and K1. A number or year of 0 is shown as empty.
            e.setValue(nth("REG", n), !register2.isEmpty() ? register2 : number ? QString::number(number) : QString());
            e.setValue(nth("REGG", n), !register2.isEmpty() || !year ? QString() : QString::number(year));
            e.setValue(nth("REGK", n), !register2.isEmpty() ? QString() : clip(q.value(9).toString()));
        }
    }
    // Variables keep their values from one animal to the next. Without this loop a cow with two
    // calvings, printed after one with five, would show calvings 3 to 5 of the other cow. Dates
    // and years are reset to 0, texts to empty.
    for (int k = n + 1; k <= 9; ++k) {
        for (const char *name : {"GOD", "DOS", "DT"})
            e.setValue(nth(name, k), 0);
        for (const char *name : {"BIK", "POL", "ID", "TET", "REG", "REGG", "REGK"})
            e.setValue(nth(name, k), QString());
    }
}

std::unique_ptr<report::ViewReport> cardImage(data::Session &s, const Tables &t, const PrintProfile &profile,
                                              bool withCalvings, bool ownersAnimals)
{
    const QString name = withCalvings ? (ownersAnimals ? QStringLiteral("KartonOsemenTV") : QStringLiteral("KartonOsemenT"))
                                      : (ownersAnimals ? QStringLiteral("BlankoKartonOV") : QStringLiteral("BlankoKartonO"));
    report::ReportDefinition def(name);
    def.addGroup({.name = QStringLiteral("animal"), .fields = {QStringLiteral("GRL:IDG")}, .restartPageNumbers = true});
    report::Band &card = def.addBand(report::Band::groupHeader(QStringLiteral("animal"), cards::kCardHeight));
    for (const Item &i : cards::inseminationCard())
        card.add(i);
    // On the per-owner cards the name is a fixed text taken from the owner buffer at build time;
    // on a single card it is a field of the joined owner row.
    const QPointF owner = cards::ownerCell();
    // The per-owner cards name the owner the list holds; one animal's card its own owner.
    if (ownersAnimals)
        card.add(Item::text(owner.x(), owner.y(), clip(text(s, t.owners, "IME"))).points(8));
    else
        card.add(Item::field(owner.x(), owner.y(), QStringLiteral("VLA:IME"), QStringLiteral("@s30")).points(8));
    addAnimalCells(card, 0, QStringLiteral("BIK"), QStringLiteral("MAJ"), true);
    if (withCalvings)
        addCalvingCells(card);
    def.addBand(report::Band::detail(0));
    auto print = std::make_unique<report::ViewReport>(s, t.animals, def);
    joinCardTables(t, print->view());
    selectAnimals(s, t, *print, ownersAnimals);
    // The report runs over animals, one record per card, so a single call of the handler fills all
    // nine blocks. The profile is captured by value because the handler is called after this
    // function has returned, when the reference it was given may no longer be valid.
    if (withCalvings) {
        data::Session *session = &s;
        print->onRecord([session, profile](report::ReportEngine &e, const report::Row &row) {
            fillCalvings(*session, profile, e, clip(row.value(QStringLiteral("GRL:IDG")).toString()));
        });
    }
    return print;
}

// The drawn insemination list: the animal's data on top of its page, a line
// per insemination with the calving it led to, the empty block after the last.
std::unique_ptr<report::ViewReport> cardTable(data::Session &s, const Tables &t, bool ownersAnimals)
{
    // Here the primary table is the inseminations and not the animals: each row is one line of the
    // card and the group breaks on the cow's identifier. An animal without any insemination
    // therefore gets no page, whereas cardImage prints a card for it.
    report::ReportDefinition def(ownersAnimals ? QStringLiteral("KartonOsemenV") : QStringLiteral("KartonOsemen"));
    def.addGroup({.name = QStringLiteral("animal"), .fields = {QStringLiteral("OSE:IDG")}, .restartPageNumbers = true});
    report::Band &top = def.addBand(report::Band::groupHeader(QStringLiteral("animal"), 112));
    top.add(Item::text(0, 0, firmName()).bold());
    top.add(Item::text(0, 5, ui::AppState::instance().setting(QStringLiteral("MESTO"))));
    top.add(Item::text(60, 12, QStringLiteral("VLASNIK:")).points(8).bold());
    top.add(Item::field(80, 12, QStringLiteral("VLA:IME"), QStringLiteral("@s30")).points(8));
    top.add(Item::field(80, 17, QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")).points(8));
    top.add(Item::text(60, 24, QStringLiteral("KARTON OSEMENJAVANJA")).points(14).bold());
    top.add(Item::box(0, 32, cards::kWidth, 69));
    top.add(Item::text(80, 32.5, QStringLiteral("PODACI O GRLU")).points(8).bold());
    // Captions for the whole data box, each slightly above and left of the value that
    // addAnimalCells puts at the same cell. "TB oca" and "Napomena" get a caption but no value,
    // since those two are filled only for the card image.
    for (const char *label : {"Ime", "Tetovir broj", "HB", "ID broj", "Rasa", "Broj matičnog lista", "Datum rođenja",
                              "Datum izlučenja", "Ime majke", "TB majke", "HB majke", "ID majke", "Ime oca", "TB oca",
                              "HB oca", "ID broj oca", "Napomena"}) {
        const QPointF p = cards::cell(QString::fromUtf8(label));
        top.add(Item::text(p.x() - 0.5, p.y() - 2.9, QString::fromUtf8(label)).points(6));
    }
    addAnimalCells(top, 0, QStringLiteral("ABI"), QStringLiteral("MAJ"), false);
    // Column headings of two lines where a word pair would not fit its column.
    const struct { const char *title; double x; } heads[] = {
        {"Datum\nosemenjavanja", 0}, {"Bik osemenitelj", 17}, {"Datum\nkontrole", 58}, {"Nalaz", 75},
        {"Datum\ntelenja", 102}, {"Pol", 119}, {"Registarski\nbroj", 124}, {"ID", 150}, {"Tetovir", 176}};
    // A title is split at the line break and its parts are set 3 apart: "Datum" at 103 and
    // "osemenjavanja" at 106, both above the rule at 110. The x positions have to match those of
    // the cells in the detail band below.
    for (const auto &h : heads) {
        const QStringList lines = QString::fromUtf8(h.title).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            top.add(Item::text(h.x, 103 + i * 3, lines[i]).points(6).bold());
    }
    top.add(Item::line(0, 110, cards::kWidth, 110, 0.2));
    report::Band &line = def.addBand(report::Band::detail(4.5));
    // The fields with a table prefix come straight from the joined row; the names without one are
    // variables that the handler at the end of this function sets for each insemination.
    auto cellAt = [&line](double x, const char *field, const char *picture) {
        line.add(Item::field(x, 0, QString::fromLatin1(field), QString::fromLatin1(picture)).points(7));
    };
    cellAt(0, "OSE:DATUM_O", "@D6.");
    cellAt(17, "BIK_OS_TEXT", "@s25");
    cellAt(58, "OSE:DATUM_K", "@d6.b");
    cellAt(75, "OSE:NALAZ", "@s20");
    cellAt(102, "DATUMTEL", "@d6.b");
    cellAt(119, "POL", "@s1");
    cellAt(124, "REG_BR", "@s15");
    cellAt(150, "ID_TELETA", "@s13");
    cellAt(176, "TETOVIR_TELATA", "@s5");
    report::Band &after = def.addBand(report::Band::groupFooter(QStringLiteral("animal"),
                                                                cards::kTableHeadingHeight + cards::kBlockHeight + 2));
    // Each item is taken as a copy so that it can be moved. Rectangle and line are both shifted by
    // 2, whichever of them the item draws with, and the band's height includes the same 2.
    for (Item i : cards::emptyInseminationBlock()) {
        i.rect.translate(0, 2);
        i.line_.translate(0, 2);
        after.add(i);
    }
    auto print = std::make_unique<report::ViewReport>(s, t.inseminations, def);
    data::View &v = print->view();
    v.join(t.bulls, J::LeftOuter, {{F(t.inseminations, "BIK_OS"), F(t.bulls, "HB")}});
    // For an owner's cards the join is an inner one, so inseminations whose cow has no animal row
    // are left out; for a single animal they are kept. The number returned is used by the later
    // joins and by the filter, which so do not depend on the order of the joins.
    const int animal = v.join(t.animals, ownersAnimals ? J::Inner : J::LeftOuter, {{F(t.inseminations, "IDG"), F(t.animals, "IDG")}});
    const int owner = v.join(t.owners, J::LeftOuter, {{F(t.animals, "SH_VLASNIKA"), F(t.owners, "SH_VLASNIKA")}}, animal);
    v.join(t.places, J::LeftOuter, {{F(t.owners, "SH_MESTA"), F(t.places, "SH_MESTA")}}, owner);
    // The cow's sire comes from ABIKOVI, a second bull table in the dictionary, so that one row
    // can hold the bull used (BIK) and the sire (ABI) at the same time.
    v.join(t.sires, J::LeftOuter, {{F(t.animals, "OTAC"), F(t.sires, "HB")}}, animal);
    v.join(t.dams, J::LeftOuter, {{F(t.animals, "IDM"), F(t.dams, "IDG")}}, animal);
    v.orderByKey(K(t.inseminations, "Po_IDG"));
    if (ownersAnimals)
        print->setBaseFilter(livingOf(t, animal, text(s, t.owners, "SH_VLASNIKA")));
    else
        print->setBaseFilter(C::compare(0, F(t.inseminations, "IDG"), C::Op::Equal, clip(text(s, t.animals, "IDG"))));
    data::Session *session = &s;
    print->onRecord([session](report::ReportEngine &e, const report::Row &row) {
        const QString bull = clip(row.value(QStringLiteral("OSE:BIK_OS")).toString());
        e.setValue(QStringLiteral("BIK_OS_TEXT"),
                   (bull + QStringLiteral(",") + clip(row.value(QStringLiteral("BIK:IME_BIKA")).toString())).left(25));
        // The calving of this insemination: the last event row of the cow with its date.
        QVariant day = 0;
        // All the values start out blank for each insemination. One that led to no calving keeps
        // them, and they are written to the variables below all the same, so nothing remains from
        // the line before.
        QString sex, reg, calf, tattoo;
        data::Statement q(*session, QStringLiteral("SELECT DATUM_T, POL, KNJIGA, REGBR, GODREG, ID_TELETA, TBRT "
                                                   "FROM {Promene} WHERE IDG = :idg AND DATUM_O = :day ORDER BY RECID"));
        q.bind(QStringLiteral("idg"), clip(row.value(QStringLiteral("OSE:IDG")).toString()));
        q.bind(QStringLiteral("day"), row.value(QStringLiteral("OSE:DATUM_O")).toInt());
        if (q.exec()) {
            // Each pass overwrites the values of the one before, so with several matching rows the
            // one with the highest RECID is left when the loop ends.
            while (q.next()) {
                day = q.value(0).toInt();
                sex = clip(q.value(1).toString());
                // Book, number and year are run together into one text and cut to 15 characters,
                // to fit the single column that the card table has for them.
                reg = (clip(q.value(2).toString()) + shown(QStringLiteral("@n_5b"), q.value(3).toInt())
                       + shown(QStringLiteral("@n04b"), q.value(4).toInt())).left(15);
                calf = clip(q.value(5).toString()).left(13);
                tattoo = clip(q.value(6).toString()).left(5);
            }
        }
        e.setValue(QStringLiteral("DATUMTEL"), day);
        e.setValue(QStringLiteral("POL"), sex);
        e.setValue(QStringLiteral("REG_BR"), reg);
        e.setValue(QStringLiteral("ID_TELETA"), calf);
        e.setValue(QStringLiteral("TETOVIR_TELATA"), tattoo);
    });
    return print;
}

} // namespace

// The names repeat those of the orders declared in holdingInseminations, in the same sequence; a
// change to one list has to be made in the other.
QStringList holdingOrders()
{
    return {QStringLiteral("Po datumu"), QStringLiteral("Po ID plotkinje"), QStringLiteral("Po biku")};
}

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, const PrintProfile &profile, Print print,
                                              const PrintOptions &options)
{
    // The table set lives only during this call. The reports can outlive it because the builders
    // pass on the dictionary's definitions, and none of the row handlers captures the set itself.
    const Tables t(session);
    switch (print) {
    case Print::Treatments: return treatments(session, t);
    case Print::BlankTreatmentCard: return blankTreatmentCard(session, t);
    case Print::AnimalInseminations: return animalInseminations(session, t);
    case Print::AllInseminations: return allInseminations(session, t, profile, options);
    case Print::HoldingInseminations: return holdingInseminations(session, t, profile, options);
    case Print::BlankCard: return cardImage(session, t, profile, false, false);
    case Print::OwnerBlankCards: return cardImage(session, t, profile, false, true);
    case Print::CardTable: return cardTable(session, t, false);
    case Print::OwnerCardTables: return cardTable(session, t, true);
    case Print::CalvingCard: return cardImage(session, t, profile, true, false);
    // The last kind leaves the switch and is built by the return below it, so the function ends in
    // a return on every path without a default label that would hide a newly added kind.
    case Print::OwnerCalvingCards: break;
    }
    return cardImage(session, t, profile, true, true);
}

} // namespace common::reproduction
