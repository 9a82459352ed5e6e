/*
 * Builds the printed production sheet of one animal as a report over its calving records. The
 * layout comes first: a page header with owner and animal, a ruled detail row, an empty grid for
 * handwriting and a page footer. The report is then limited to the animal's rows, and the header
 * and footer values are supplied once as start values. A callback works out three printed values
 * for each record, since they depend on the profile's options.
 */
#include "productionsheet.h"

#include "common/reproduction/cardforms.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace common {

using namespace report;

namespace {

// Strips white space at the end only and keeps any at the start, unlike trimmed().
QString sheetClipped(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

struct SheetLabel
{
    double x, y;
    const char *label, *field, *picture;
};

// Each value stands 14 units right of its label, so a label at 60 has its value at 74. Labels are
// read as UTF-8 because they carry Serbian letters.
void sheetLabels(Band &band, std::initializer_list<SheetLabel> labels)
{
    for (const SheetLabel &l : labels) {
        band.add(Item::text(l.x, l.y, QString::fromUtf8(l.label)).points(7));
        band.add(Item::field(l.x + 14, l.y, QString::fromLatin1(l.field), QString::fromLatin1(l.picture)));
    }
}

} // namespace

// A plus gives "poz" and a minus gives "neg". Anything else, blank included, gives "neg" when
// negativeUnlessPositive is set and an empty text otherwise.
QString sheetFinding(const QString &finding, bool negativeUnlessPositive)
{
    const QString f = finding.trimmed();
    if (f == "+"_L1)
        return u"poz"_s;
    return negativeUnlessPositive || f == "-"_L1 ? u"neg"_s : QString();
}

// Empty settings keep their place, so "A", "" and "B" give "A, , B". The cut at 60 characters
// matches the picture of the ZADNJI field in the footer.
QString sheetOrganisationLine(const QStringList &settings)
{
    QStringList parts;
    for (const QString &s : settings)
        parts << sheetClipped(s);
    return parts.join(u", "_s).left(60);
}

std::unique_ptr<ViewReport> productionSheet(data::Session &s, const ProductionSheetProfile &profile,
                                            const ProductionSheetAnimal &animal)
{
    ui::AppState &state = ui::AppState::instance();
    ReportDefinition def(u"Ispis1Kartona"_s);
    def.page.margins = QMarginsF(8, 8, 8, 8);
    Band &h = def.addBand(Band::pageHeader(74));
    h.add(cards::logo(0, 0).size(30, 22));
    h.add(Item::text(60, 0, u"PROIZVODNI LIST GRLA"_s).points(13).bold());
    sheetLabels(h, {{60, 10, "Vlasnik:", "VLA:IME", "@s30"}, {60, 15, "Adresa:", "VLA:ADRESA", "@s30"},
                    {60, 20, "Mesto:", "MES:NAZIV", "@s25"}, {140, 10, "JMBG:", "VLA:JMBG", "@s13"},
                    {140, 15, "BPG:", "VLA:BPG", "@s12"}, {140, 20, "BNR:", "VLA:RACUN", "@s20"},
                    {140, 25, "Telefon:", "VLA:TELEFON1", "@s10"}});
    h.add(Item::text(0, 32, u"PODATCI O GRLU"_s).bold());
    if (profile.idLabelled)
        h.add(Item::text(40, 32, u"ID:"_s).points(7));
    h.add(Item::field(profile.idLabelled ? 48 : 40, 32, u"GRL:IDG"_s, u"@s14"_s).bold());
    // SheetLabel holds bare pointers, so the converted picture needs a named variable that lives
    // until the labels have been added.
    const QByteArray breedPicture = profile.breedPicture.toLatin1();
    sheetLabels(h, {{0, 38, "Ime:", "GRL:IME_GRLA", "@s20"}, {60, 38, "TETOVIR:", "GRL:TETOVIR_GR", "@s13"},
                    {120, 38, "Rasa:", "GRL:RASA", breedPicture.constData()}, {profile.classX, 38, "Klasa:", "GRL:KLASA", "@s4"},
                    {0, 44, "Rođeno:", "GRL:DATUM", "@d6."}, {60, 44, "Otac:", "GRL:OTAC", "@s16"},
                    {120, 44, "Majka:", "GRL:TM", "@s13"}});
    h.add(Item::text(0, 50, u"Napomena:"_s).points(7));
    h.add(Item::field(120, 50, u"NAZIVFIRME"_s, u"@s40"_s).points(7));
    // Titles have two lines; an empty upper line marks a column that continues the group to its
    // left.
    const struct { double x; const char *top, *bottom; } titles[] = {
        {0, "Redni", "broj"}, {14, "O S E M E NJ A V A NJ E", "Datum"}, {34, "", "Bik"}, {64, "Kontrola", "Datum"},
        {82, "", "poz/neg"}, {96, "T E L E NJ E", "Datum"}, {114, "", "Tok"}, {124, "", "Pol teleta"},
        {142, "", "Tetovir broj"}, {162, "", "ID broj"}};
    for (const auto &t : titles) {
        h.add(Item::text(t.x, 58, QString::fromUtf8(t.top)).points(7));
        h.add(Item::text(t.x, 64, QString::fromUtf8(t.bottom)).points(7));
    }
    h.add(Item::line(0, 70, 194, 70, 0.2));

    // Positions of the vertical rules, shared by the detail row and the empty grid so that their
    // lines meet. The last one, 194, is also where the horizontal lines end.
    const double columns[] = {0, 13, 33, 63, 81, 95, 113, 123, 141, 161, 194};
    Band &d = def.addBand(Band::detail(6));
    d.add(Item::field(2, 1, u"PRO:RBR_OS"_s, u"@n02"_s));
    d.add(Item::field(14, 1, u"PRO:DATUM_O"_s, u"@d5b"_s));
    d.add(Item::field(34, 1, u"PRO:BIK_OS"_s, profile.bullPicture));
    d.add(Item::field(64, 1, u"DATUM_KONTROLE"_s, u"@d5b"_s));
    d.add(Item::field(84, 1, u"POZNEG"_s, u"@s3"_s));
    d.add(Item::field(96, 1, u"PRO:DATUM_T"_s, u"@d5b"_s));
    d.add(Item::field(116, 1, u"PRO:TOK"_s, u"@s1"_s));
    d.add(Item::field(128, 1, u"PRO:POL"_s, u"@s1"_s));
    d.add(Item::field(142, 1, u"TETBROJ"_s, u"@s5"_s));
    d.add(Item::field(162, 1, u"PRO:ID_TELETA"_s, u"@s12"_s));
    d.add(Item::line(0, 6, 194, 6, 0.1));
    for (const double x : columns)
        d.add(Item::line(x, 0, x, 6, 0.1));

    // The empty grid for further entries by hand.
    const double gridHeight = 6.0 * profile.ruledLines;
    Band &grid = def.addBand(Band::reportFooter(gridHeight));
    for (int i = 1; i <= profile.ruledLines; ++i)
        grid.add(Item::line(0, 6.0 * i, 194, 6.0 * i, 0.1));
    for (const double x : columns)
        grid.add(Item::line(x, 0, x, gridHeight, 0.1));

    Band &f = def.addBand(Band::pageFooter(8));
    f.add(Item::field(0, 2, u"ZADNJI"_s, u"@s60"_s).points(7));
    f.add(Item::text(170, 2, u"Strana"_s).points(7));
    f.add(Item::pageNumber(182, 2));

    // The profile's calvings label must exist in the dictionary, as the result is dereferenced
    // without a test.
    const data::TableDef &calvings = *s.dictionary().table(profile.calvings.toLatin1().constData());
    auto print = std::make_unique<ViewReport>(s, calvings, def);
    print->view().orderByKey(calvings.keyIndex(profile.calvingsKey.toLatin1().constData()));
    using C = data::Condition;
    // Keeps this animal's records that have a calving date; those with DATUM_T equal to 0 are not
    // printed.
    print->setBaseFilter(C::compare(0, calvings.fieldIndex("IDG"), C::Op::Equal, animal.id.trimmed())
                         && C::compare(0, calvings.fieldIndex("DATUM_T"), C::Op::NotEqual, 0));
    QStringList organisation;
    for (const QString &name : profile.organisationSettings)
        organisation << state.setting(name);
    // value(0) gives an empty text when the profile lists no settings, so the first one need not
    // exist.
    ViewReport::StartValues values{
        {u"GRL:IDG"_s, animal.id}, {u"GRL:IME_GRLA"_s, animal.name}, {u"GRL:TETOVIR_GR"_s, animal.tattoo},
        {u"GRL:RASA"_s, animal.breed}, {u"GRL:KLASA"_s, animal.animalClass}, {u"GRL:DATUM"_s, animal.born},
        {u"GRL:OTAC"_s, animal.sire}, {u"GRL:TM"_s, animal.damTattoo},
        {u"NAZIVFIRME"_s, organisation.value(0).trimmed()},
        {u"ZADNJI"_s, sheetOrganisationLine(organisation)}};
    // A label missing from the dictionary is skipped, and the result of opening is deliberately
    // ignored.
    for (const QString &label : {profile.owners, profile.places})
        if (const data::TableDef *t = s.dictionary().table(label.toLatin1().constData()))
            (void)s.access(*t).open();
    // The left join keeps an owner whose place is unknown; only the place's name is then empty.
    // The table labels are put into the text, while the owner's code is bound as a value.
    data::Statement o(s, u"SELECT v.IME, v.ADRESA, m.NAZIV, v.JMBG, v.BPG, v.RACUN, v.TELEFON1 FROM {%1} v "
                         "LEFT JOIN {%2} m ON m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = :o"_s
                             .arg(profile.owners, profile.places));
    o.bind(u"o"_s, animal.owner.trimmed());
    // If the query fails or finds no owner, the owner's fields get no start values and the report
    // is still returned.
    if (o.exec() && o.next()) {
        // These names run parallel to the columns of the SELECT above, so a change to either order
        // must be made in both.
        const char *names[] = {"VLA:IME", "VLA:ADRESA", "MES:NAZIV", "VLA:JMBG", "VLA:BPG", "VLA:RACUN", "VLA:TELEFON1"};
        for (int i = 0; i < 7; ++i)
            values.append({QString::fromLatin1(names[i]), o.value(i)});
    }
    print->setStartValues(values);
    // The callback runs after this function has returned, so it captures copies of the two flags
    // and not the profile.
    const bool negative = profile.negativeUnlessPositive;
    const bool asEntered = profile.checkAsEntered;
    print->onRecord([negative, asEntered](ReportEngine &e, const Row &row) {
        const QString finding = row.value(u"PRO:NALAZ_K"_s).toString();
        const qint32 checked = row.value(u"PRO:DATUM_K"_s).toInt();
        // With checkAsEntered, a record with neither a check date nor a finding prints no result,
        // even where negativeUnlessPositive would make it "neg".
        const bool entered = checked != 0 || !finding.trimmed().isEmpty();
        e.setValue(u"POZNEG"_s, !asEntered || entered ? sheetFinding(finding, negative) : QString());
        e.setValue(u"TETBROJ"_s, row.value(u"PRO:DATUM_T"_s).toInt() ? row.value(u"PRO:TBRT"_s) : QVariant(QString()));
        // Dates are day numbers here. Without a recorded check the date is set 230 days before
        // calving, so calving day 80000 gives 79770; with checkAsEntered the value stays 0.
        e.setValue(u"DATUM_KONTROLE"_s, checked || asEntered ? checked : row.value(u"PRO:DATUM_T"_s).toInt() - 230);
    });
    return print;
}

} // namespace common
