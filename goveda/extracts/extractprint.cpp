#include "extractprint.h"

#include "families/cattle/extracts/extractsignatures.h"
#include "families/cattle/reproduction/cardforms.h"
#include "platform/core/picture.h"
#include "platform/report/columnreport.h"
#include "platform/report/pagecheck.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/report/valuescope.h"
#include "platform/ui/appstate.h"

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using report::Item;

QString letterhead(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// The names of a printed line, in the order of its values.
const QStringList kPrintedNames = {
    u"EXTRACT"_s, u"UKGRLA"_s, u"MATBR"_s, u"IME_GRLA"_s, u"TETOVIR_GR"_s, u"HBRB"_s, u"DEOGME"_s, u"IDG"_s,
    u"DATUM"_s, u"REGISTAR"_s, u"RBNASMOTRI"_s, u"BIK"_s, u"TM"_s, u"HBMAJKE"_s, u"DEOMAJKE"_s, u"IDMAJKE"_s,
    u"POL"_s, u"DATUMTT"_s, u"RASA"_s, u"VLA:IME"_s, u"MES:NAZIV"_s};

std::shared_ptr<const report::Row::Layout> printedLayout()
{
    static const std::shared_ptr<const report::Row::Layout> layout = report::Row::layoutOf(kPrintedNames);
    return layout;
}

// The width of the plain extracts' bands: the landscape sheet inside its margins of 10 mm.
constexpr double kPlainWidth = 277;

// The columns: x, the three heading lines, the fields of the three detail lines (name, picture, dx).
struct Cell { const char16_t *field; const char16_t *picture; double dx; };
struct Column { double x; QString heads[3]; Cell cells[3][3]; };

QList<Column> columns(const ExtractPrintLayout &l, bool firstPage = false)
{
    const QString animal = firstPage && !l.firstAnimalHeading.isEmpty() ? l.firstAnimalHeading : l.animalHeading;
    const QString dam = firstPage && !l.firstDamHeading.isEmpty() ? l.firstDamHeading : l.damHeading;
    Column c[] = {
        {0, {u"Редни"_s, u"број"_s, {}}, {{}, {{u"MATBR", u"@n5", 0}}, {}}},
        {14, {l.nameHeading, animal, u"ИД број"_s},
         {{{u"IME_GRLA", u"@s20", 0}, {u"TETOVIR_GR", u"@s13", 30}}, {{u"HBRB", u"@s15", 0}, {u"DEOGME", u"@s1", 26}},
          {{u"IDG", u"@s14", 0}}}},
        {66, {u"Датум рођења"_s, l.registerHeading, l.showHeading},
         {{{u"DATUM", u"@D5", 0}}, {{u"REGISTAR", u"@s14", 0}}, {{u"RBNASMOTRI", u"@n6B", 0}}}},
        {92, {l.sireHeading, dam, l.damIdHeading},
         {{{u"BIK", nullptr, 0}}, {{u"TM", u"@s13", 0}, {u"HBMAJKE", u"@s20", 22}, {u"DEOMAJKE", u"@s1", 46}},
          {{u"IDMAJKE", u"@s14", 0}}}},
        {172, {u"Пол"_s, {}, {}}, {{}, {{u"POL", u"@s1", 0}}, {}}},
        {180, {u"Датум последњег"_s, u"телења краве /"_s, u"скока бика"_s}, {{}, {{u"DATUMTT", u"@d5b", 0}}, {}}},
        {206, {u"Раса"_s, {}, {}}, {{}, {{u"RASA", u"@s25", 0}}, {}}},
        {240, {u"Одгајивач-Власник"_s, {}, u"Место"_s}, {{{u"VLA:IME", u"@s25", 0}}, {}, {{u"MES:NAZIV", u"@s25", 0}}}},
    };
    if (l.boxed) {
        // Where each column begins, and its fields' places within it.
        const double x[] = {0, 13, 72, 100, 159, 171, 203, 225};
        for (int i = 0; i < 8; ++i)
            c[i].x = x[i];
        c[1].cells[0][1].dx = 33;   // the tattoo
        c[1].cells[1][1].dx = 44;   // the part, after the short line at 56 mm
        c[3].cells[1][1].dx = 20;   // the dam's number
        c[3].cells[1][2].dx = 52;   // her part, after the short line at 151 mm
    }
    return QList<Column>(std::begin(c), std::end(c));
}

// A line of the owner heading's letterhead at 10 pt, or in the largest size down to 6 pt at
// which it ends before `end` mm of the band; what would not end there even at 6 pt is cut.
Item letterLine(double x, double y, const QString &text, double end, bool bold = false)
{
    report::FontSpec font;
    font.points = 10;
    font.bold = bold;
    while (font.points > 6 && x + report::textWidthMm(text, font) > end)
        font.points -= 0.5;
    QString shown = text;
    while (!shown.isEmpty() && x + report::textWidthMm(shown, font) > end)
        shown.chop(1);
    return Item::text(x, y, shown).font(font);
}

// A box of the headings at `y`, 18 mm high, parted by the columns' lines.
void addHeadingBox(report::Band &band, double y, const QList<Column> &cols)
{
    band.add(Item::box(0, y, 270, 18));
    for (const Column &c : cols)
        if (c.x > 0)
            band.add(Item::line(c.x, y, c.x, y + 18));
    for (const Column &c : cols)
        for (int i = 0; i < 3; ++i)
            if (!c.heads[i].isEmpty())
                band.add(Item::text(c.x + 0.5, y + 1 + 6 * i, c.heads[i]).points(6));
}

// The column headings in a box 11 mm high across the band at `y`.
void addHeadings(report::Band &band, double y, const QList<Column> &cols)
{
    band.add(Item::box(0, y, kPlainWidth, 11));
    for (const Column &c : cols)
        for (int i = 0; i < 3; ++i)
            if (!c.heads[i].isEmpty())
                band.add(Item::text(c.x + 0.5, y + 0.5 + 3.5 * i, c.heads[i]).points(6));
}

void addPlainBands(report::ReportDefinition &def, const ExtractPrintLayout &layout, const QList<Column> &cols,
                   const QString &mark)
{
    report::Band &head = def.addBand(report::Band::groupHeader(u"extract"_s, 46));
    head.add(Item::text(0, 0, letterhead(u"NAZIVFIRME"_s).left(45)).bold());
    head.add(Item::text(0, 4, letterhead(u"ADRESA"_s).left(64)));
    head.add(Item::text(0, 8, letterhead(u"MESTO"_s).left(64)));
    head.add(Item::text(0, 12, letterhead(u"TELEFONI"_s).left(64)));
    head.add(cattle::cards::logo(128, 0).size(24, 18));
    head.add(Item::text(230, 0, u"ДАТУМ: "_s + core::Picture::cached(u"@d5"_s).format(ui::AppState::instance().period().reportDate)));
    // The two title lines centred over the band.
    head.add(report::titleText(0, 20, layout.title).width(kPlainWidth).align(report::Align::Center));
    head.add(Item::computed(0, 26, [animals = layout.animals](const report::ValueScope &scope) -> QVariant {
                 return u"ЗА "_s + core::Picture::cached(u"@n6b"_s).format(scope.value(u"UKGRLA"_s).toLongLong()).trimmed()
                        + u" "_s + animals;
             }).bold().width(kPlainWidth).align(report::Align::Center));
    addHeadings(head, 33, columns(layout, true));

    report::Band &detail = def.addBand(report::Band::detail(13));
    for (const Column &c : cols)
        for (int i = 0; i < 3; ++i)
            for (const Cell &cell : c.cells[i])
                if (cell.field)
                    detail.add(Item::field(c.x + cell.dx, 4 * i, QString::fromUtf16(cell.field),
                                           cell.picture ? QString::fromUtf16(cell.picture) : QString())
                                   .points(7));

    report::Band &close = def.addBand(report::Band::groupFooter(u"extract"_s, 30));
    cattle::extracts::addExtractSignatures(close, {.lineY = 18, .nameY = 20, .mainNameY = 20, .placeY = 25, .regionalLineEnd = 170, .mainX = 180,
                                     .placeSeparator = layout.placeSeparator},
                             letterhead(u"NAZIVFIRME"_s).left(45), layout.threeSignatures, true, letterhead(u"NazivGOO"_s),
                             letterhead(u"MestoGOO"_s), layout.signatureDay);
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(0, 1, mark.left(30)).bold());
    foot.add(Item::text(240, 1, u"Strana"_s));
    foot.add(Item::pageNumber(255, 1));
}

// The suckler cows' extract and the two supplements: the owner's heading on 52 mm with
// the headings' box under the title, an animal on 18 mm.
void addBoxedBands(report::ReportDefinition &def, const ExtractPrintLayout &layout, const QList<Column> &cols,
                   const QString &mark)
{
    report::Band &head = def.addBand(report::Band::groupHeader(u"extract"_s, 52));
    // The name, address and place end before the emblem at 121 mm, the telephones (under it)
    // before the title at 70 mm.
    head.add(letterLine(5, 2, letterhead(u"NAZIVFIRME"_s).left(45), 120, true));
    head.add(letterLine(5, 7, letterhead(u"ADRESA"_s).left(64), 120));
    head.add(letterLine(5, 12, letterhead(u"MESTO"_s).left(64), 120));
    head.add(letterLine(5, 20, letterhead(u"TELEFONI"_s).left(64), 69));
    head.add(cattle::cards::logo(121, 0).size(27, 18));
    head.add(Item::text(237, 0, u"ДАТУМ:"_s));
    head.add(Item::text(252, 0, core::Picture::cached(u"@d5"_s).format(ui::AppState::instance().period().reportDate)));
    head.add(report::titleText(70, 19, layout.title));
    head.add(Item::computed(70, 26, [animals = layout.animals](const report::ValueScope &scope) -> QVariant {
                 return u"ЗА "_s + core::Picture::cached(u"@n6b"_s).format(scope.value(u"UKGRLA"_s).toLongLong()).trimmed()
                        + u" "_s + animals;
             }).bold());
    addHeadingBox(head, 34, columns(layout, true));

    report::Band &detail = def.addBand(report::Band::detail(18));
    for (const Column &c : cols)
        for (int i = 0; i < 3; ++i)
            for (const Cell &cell : c.cells[i])
                if (cell.field)
                    detail.add(Item::field(c.x + 0.5 + cell.dx, 1 + 6 * i, QString::fromUtf16(cell.field),
                                           cell.picture ? QString::fromUtf16(cell.picture) : QString())
                                   .points(7));
    // The short lines before the animal's and the dam's part.
    detail.add(Item::line(56, 6, 56, 12));
    detail.add(Item::line(151, 6, 151, 12));

    report::Band &close = def.addBand(report::Band::groupFooter(u"extract"_s, 28));
    cattle::extracts::addExtractSignatures(close, {.lineY = 14, .nameY = 16, .mainNameY = 16, .placeY = 21, .regionalLineEnd = 170,
                                                   .mainX = 177, .mainLineX = 193, .lineLength = 60,
                                                   .placeSeparator = layout.placeSeparator},
                                           letterhead(u"NAZIVFIRME"_s).left(45), layout.threeSignatures, true,
                                           letterhead(u"NazivGOO"_s), letterhead(u"MestoGOO"_s), layout.signatureDay);
    // The footer's texts 1 mm into the page footer at 190 mm: the band begins under the body's
    // last millimetre.
    report::Band &foot = def.addBand(report::Band::pageFooter(7));
    foot.add(Item::text(0, 0, mark.left(30)).bold());
    foot.add(Item::text(251, 0, u"Strana"_s));
    foot.add(Item::pageNumber(262, 0));
}

} // namespace

ExtractPrint::ExtractPrint(const QList<ex::ExtractLine> &lines, const QString &mark, const ExtractPrintLayout &layout)
{
    m_rows = std::make_unique<report::MemoryRowSource>();
    QHash<QString, int> perOwner;
    for (const ex::ExtractLine &l : lines)
        ++perOwner[l.ownerCode];
    QString previous;
    int number = 0;
    for (const ex::ExtractLine &l : lines) {
        const QString extract = layout.perOwner ? l.ownerCode : QString();
        const int count = layout.perOwner ? perOwner.value(l.ownerCode) : int(lines.size());
        number = number > 0 && extract == previous ? number + 1 : 1;
        previous = extract;
        m_rows->append(report::Row(printedLayout(),
                                   QVariantList{extract, count, layout.runningNumber ? number : l.serial, l.name, l.tattoo, l.number, l.part, l.id, l.born,
                                                l.calfRegister.left(14), l.showNumber, l.sire.left(layout.sireWidth),
                                                l.damTattoo, l.damNumber, l.damPart, l.damId, l.sex, l.lastCalving,
                                                l.breed, l.owner, l.place}));
    }
    m_definition = std::make_unique<report::ReportDefinition>(layout.name);
    report::ReportDefinition &def = *m_definition;
    def.page.orientation = QPageLayout::Landscape;
    // The grid's bands 270 mm wide from 6 mm; its page header from 7 to 29 mm, the body from
    // 29 mm, 162 mm (nine animals) down to the page footer's texts at 191 mm.
    if (layout.boxed) {
        def.page.margins = QMarginsF(6, 7, 21, 12);
        def.title = u"GRLA Report"_s;
    }
    def.addGroup({.name = u"extract"_s, .fields = {u"EXTRACT"_s}, .pageBreakAfter = true, .restartPageNumbers = true});
    const QList<Column> cols = columns(layout);
    // The headings on the extract's further pages; its first page has them under the title.
    report::Band &page = def.addBand(report::Band::pageHeader(layout.boxed ? 22 : 13));
    page.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    // The grid keeps its page header's room on the first page too: the owner heading begins
    // where the rows of the further pages do.
    page.holdUntilFirstBand = layout.boxed;
    if (layout.boxed)
        addHeadingBox(page, 4, cols);
    else
        addHeadings(page, 0, cols);

    if (layout.boxed)
        addBoxedBands(def, layout, cols, mark);
    else
        addPlainBands(def, layout, cols, mark);

    m_processor = std::make_unique<report::RecordProcessor>(*m_rows);
    m_controller = std::make_unique<report::ReportController>(def, *m_processor);
    m_controller->setProgressTitle(u"Report GRLA"_s);
    m_request = std::make_unique<report::ReportRequest>();
}

ExtractPrint::~ExtractPrint() = default;

report::ReportOutcome ExtractPrint::runTo(report::PageSink &output)
{
    m_controller->setFixedOutput(&output);
    m_controller->setCountsAsRunning(false);
    const report::ReportOutcome outcome = m_controller->run(*m_request);
    m_controller->setFixedOutput(nullptr);
    return outcome;
}

} // namespace goveda::extracts
