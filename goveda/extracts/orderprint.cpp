#include "orderprint.h"

#include "families/cattle/extracts/extractoutput.h"
#include "families/cattle/reproduction/cardforms.h"

#include "platform/core/picture.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/outputtargetdialog.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using report::Item;
using PF = PrintFamily;

const ExtractMember kMembers[] = {
    {u"IspisIzvodaPoNalogu"_s, PF::Order, u"Tovne"_s, 159, 171, 198, 219, 225},
    {u"IspisIzvodaPoNaloguA"_s, PF::Order, u"Autohtone"_s, 159, 171, 189, 219, 225},
    {u"IspisIzvodaPoNaloguD"_s, PF::Order, u"Dojilje"_s, -1, 159, 184, 217, 225},
    {u"IspisDopunePoNalogu"_s, PF::Supplement, u"Tovne"_s, 159, 166, 182, 205, 212},
    {u"IspisDopunePoNaloguA"_s, PF::Supplement, u"Autohtone"_s, 159, 166, 182, 205, 212},
    {u"IspisDopunePoNaloguD"_s, PF::Supplement, u"Dojilje"_s, -1, 159, 182, 204, 212},
    {u"IspisDopunePoNaloguPrvoT"_s, PF::FirstCalvers, u"Tovne"_s, 159, 171, 199, 218, 225},
    {u"IspisDopunePoNaloguPrvoTA"_s, PF::FirstCalvers, u"Autohtone"_s, 159, 171, 199, 217, 225},
    {u"IspisDopunePoNaloguPrvoTD"_s, PF::FirstCalvers, u"Dojilje"_s, -1, 159, 183, 217, 225},
    {u"IspisIzvodaPoKodu"_s, PF::ByCode, u"Tovne"_s, 159, 171, 192, 217, 225},
    {u"IspisIzvodaPoKoduA"_s, PF::ByCode, u"Autohtone"_s, 159, 171, 192, 217, 225},
    {u"IspisIzvodaPoKoduD"_s, PF::ByCode, u"Dojilje"_s, -1, 159, 187, 217, 225},
    {u"IspisIzvodaPoKodu1"_s, PF::ByCodeOwner, u"Tovne"_s, 159, 171, 198, 218, 225},
    {u"IspisIzvodaPoKodu1A"_s, PF::ByCodeOwner, u"Autohtone"_s, 159, 171, 203, 219, 225},
    {u"IspisIzvodaPoKodu1D"_s, PF::ByCodeOwner, u"Dojilje"_s, -1, 159, 187, 217, 225},
    {u"IzvodPoKoduKopija"_s, PF::Copy, u"Tovne"_s, 159, 171, 191, 217, 225},
    {u"IzvodPoKoduKopijaA"_s, PF::Copy, u"Autohtone"_s, 159, 171, 191, 217, 225},
    {u"IzvodPoKoduKopijaD"_s, PF::Copy, u"Dojilje"_s, -1, 159, 187, 217, 225},
};

QString settingText(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// The names of a printed line, in the order of its values.
const QStringList kOrderLineNames = {
    u"OWNER"_s, u"RBR"_s, u"IME_GRLA"_s, u"TETOVIR_GR"_s, u"HBRB"_s, u"DEOGME"_s, u"IDG"_s, u"ID4"_s, u"DATUM"_s,
    u"REGISTAR"_s, u"RBNASMOTRI"_s, u"BIK"_s, u"TM"_s, u"HBMAJKE"_s, u"DEOMAJKE"_s, u"IDMAJKE"_s, u"POL"_s,
    u"DATUMTT"_s, u"RASA"_s, u"PARITET"_s, u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s, u"VLASNIK"_s, u"ADRESA"_s,
    u"MESTO"_s, u"IDVLASNIKA"_s, u"UKGRLA"_s};

std::shared_ptr<const report::Row::Layout> orderLineLayout()
{
    static const std::shared_ptr<const report::Row::Layout> layout = report::Row::layoutOf(kOrderLineNames);
    return layout;
}

bool sentRows(PF family)
{
    return family == PF::ByCode || family == PF::ByCodeOwner || family == PF::Copy;
}

// The herd kind's title lines and the words after the count.
struct Title
{
    QStringList lines;
    QString animals;
};

Title titleOf(const QString &herdKind)
{
    if (herdKind == u"Autohtone"_s)
        return {{u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ АУТОХТОНИХ РАСА"_s, u"ДОМАЋИХ ЖИВОТИЊА О ПОРЕКЛУ РАСЕ"_s}, u"ГРЛА ГОВЕДА"_s};
    if (herdKind == u"Dojilje"_s)
        return {{u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s}, u"ГРЛА КРАВА ДОЈИЉА"_s};
    return {{u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s}, u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s};
}

// The headings of the right-hand columns: a supplement's date heading has four lines,
// a narrow date column the short one.
void addRightHeadings(report::Band &page, const ExtractMember &m, double top)
{
    const auto lines = [&page, top](double x, const QStringList &texts) {
        for (int i = 0; i < texts.size(); ++i)
            page.add(Item::text(x + 0.5, top + 0.5 + i * 3.5, texts[i]).points(6));
    };
    const bool autochthonous = m.herdKind == u"Autohtone"_s;
    if (m.sex >= 0)
        lines(m.sex, autochthonous ? QStringList{u"Пол"_s, u"M/Ж"_s} : QStringList{u"Пол"_s});
    // One owner's reprint of the autochthonous breeds keeps the short heading in its wide date column.
    const bool shortDate = m.family == PF::ByCodeOwner && autochthonous;
    if (m.family == PF::Supplement)
        lines(m.date, {u"Датум"_s, u"посл."_s, u"рег."_s, u"потомка"_s});
    else if (m.breed - m.date >= 24 && !shortDate)
        lines(m.date, {u"Датум последњег"_s, u"регистрованог"_s, u"потомка"_s});
    else
        lines(m.date, {u"Датум посл."_s, u"рег."_s, u"потомка"_s});
    // A reprint of every owner's autochthonous breeds sets the breed heading a little into its column,
    // its certified copy a little before its column.
    const bool everyOwner = m.family == PF::ByCode || m.family == PF::Copy;
    const double breedX = !autochthonous      ? m.breed
                          : m.family == PF::ByCode ? 195.5
                          : m.family == PF::Copy   ? 192.5
                                                   : m.breed;
    lines(breedX, autochthonous ? QStringList{u"Раса"_s, u"(ПОД,"_s, u"БУША,"_s, u"БИВО)"_s} : QStringList{u"Раса"_s});
    page.add(Item::text(m.parity + 0.5, top + 0.5, u"Паритет"_s).points(5).rotated(90).size(4, 16));
    const bool sent = everyOwner || m.family == PF::ByCodeOwner;
    lines(m.holding, {u"ХИД (ИД број газдинства)"_s, sent ? u"Адреса (Улица и број)"_s : u"Адреса (улица и број)"_s,
                      u"Место"_s});
}

// Where the owner's heading places its parts (mm down the band, or across it).
struct HeadPlaces
{
    double letterhead;   // the organisation's first line; the next three 4 mm apart
    double owner;        // the owner's first line, likewise
    double ownerX;
    double dayX, dayY;   // "ДАТУМ:" (the day 15 mm to its right)
    double logoX, logoY;
    double titleY;       // the title's first line; the count's line 5 mm under the last
    // Across: the title, then "ЗА", the count and the words after it.
    double titleX = 86, forX = 99, countX = 107, wordsX = 122;
};

// A reprint of what was sent centres its count's line on its herd kind's words.
HeadPlaces acrossTheTitle(HeadPlaces at, const ExtractMember &m)
{
    if (m.herdKind == u"Autohtone"_s)
        at.forX = 112, at.countX = 120, at.wordsX = 133;
    else if (m.herdKind == u"Dojilje"_s)
        at.titleX = 91, at.forX = 103, at.countX = 111, at.wordsX = 125;
    else
        at.titleX = 91, at.wordsX = 120;
    return at;
}

HeadPlaces headPlacesOf(const ExtractMember &m, int titleLines)
{
    const bool autochthonous = m.herdKind == u"Autohtone"_s;
    switch (m.family) {
    case PF::Supplement:
        return {7, 6, 205, 233, 22, autochthonous ? 127.0 : 124.0, autochthonous ? 1.0 : 6.0, titleLines > 1 ? 14.0 : 19.0};
    case PF::FirstCalvers:
        return {5, 5, 205, 235, 23, autochthonous || m.sex < 0 ? 127.0 : 124.0, autochthonous ? 1.0 : 6.0,
                titleLines > 1 ? 14.0 : 19.0};
    case PF::ByCode:
    case PF::Copy:
        return acrossTheTitle({7, 7, 215, 236, 24, autochthonous ? 127.0 : 124.0, autochthonous ? 0.0 : 6.0, titleLines > 1 ? 11.0 : 19.0}, m);
    case PF::ByCodeOwner:
        return acrossTheTitle({6, 5, 215, 236, 22, autochthonous ? 127.0 : 124.0, autochthonous ? 0.0 : 6.0, titleLines > 1 ? 11.0 : 19.0}, m);
    case PF::Order:
        break;
    }
    return {5, 5, 205, 236, 22, 124, 6, titleLines > 1 ? 13.0 : 19.0};
}

// The two lines that part the headings' (or an animal's) three lines in the columns of
// the animal and its parents, and in the holding's block.
void addParting(report::Band &band, const ExtractMember &m, double top, double second, bool leftPart)
{
    const double parents = m.sex >= 0 ? m.sex : m.date;
    for (double y : {top, second}) {
        if (leftPart)
            band.add(Item::line(11, y, parents, y));
        band.add(Item::line(m.holding, y, 270, y));
    }
}

} // namespace

std::optional<report::OutputChoice> chooseExtractOutput(const QString &procedure, QWidget *parent)
{
    reportui::OutputTargetDialog target(&ui::AppState::instance().printer(), parent);
    return target.chooseOutput(procedure);
}

void showExtractPages(ExtractPages &pages, const report::OutputChoice &choice, int copies, QWidget *parent)
{
    report::ReportRequest request;
    (void)cattle::printOnChosenOutput(*pages.controller, request, choice, pages.definition->name, copies, parent);
}

const ExtractMember *extractMember(const QString &procedure)
{
    for (const ExtractMember &m : kMembers)
        if (m.procedure == procedure)
            return &m;
    return nullptr;
}

const ExtractMember *extractMember(PrintFamily family, const QString &herdKind)
{
    for (const ExtractMember &m : kMembers)
        if (m.family == family && m.herdKind == herdKind.trimmed())
            return &m;
    return nullptr;
}

ExtractPages::ExtractPages(const QList<ex::ExtractLine> &lines, const ExtractMember &m, const ExtractPageValues &values)
{
    const bool sent = sentRows(m.family);
    QHash<QString, int> printed;
    for (const ex::ExtractLine &l : lines)
        ++printed[l.ownerCode];
    rows = std::make_unique<report::MemoryRowSource>();
    QString owner;
    int number = 0;
    for (const ex::ExtractLine &l : lines) {
        number = l.ownerCode == owner ? number + 1 : 1;
        owner = l.ownerCode;
        const int count = values.counts ? values.counts->value(l.ownerCode) : printed.value(l.ownerCode);
        rows->append(report::Row(
            orderLineLayout(),
            QVariantList{l.ownerCode, sent ? l.serial : number, l.name, l.tattoo, l.number, l.part, l.id,
                         sent ? l.shortNumber : QString(), l.born, l.calfRegister, l.showNumber, l.sire, l.damTattoo,
                         l.damNumber, l.damPart, l.damId, l.sex, l.lastCalving, l.breed, l.parity, l.holdingId,
                         l.holdingAddress, l.holdingPlace, l.owner, l.address, l.place, l.holding, count}));
    }
    definition = std::make_unique<report::ReportDefinition>(m.procedure);
    report::ReportDefinition &def = *definition;
    def.title = u"GRLA Report"_s;
    // The bands 270 mm wide from 6 mm; the page header from 29 to 51 mm of the sheet, the body
    // from 51 mm down to the page footer at 190 mm.
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 29, 21, 12);
    def.addGroup({.name = u"owner"_s, .fields = {u"OWNER"_s}, .pageBreakAfter = true, .restartPageNumbers = true});

    // The column headings in a box 4 mm down the page header, the columns' lines through it.
    constexpr double box = 4;
    report::Band &page = def.addBand(report::Band::pageHeader(22));
    page.add(Item::box(0, box, 270, 18));
    QList<double> columns{11, 72, 100, m.date, m.breed, m.parity, m.holding};
    if (m.sex >= 0)
        columns << m.sex;
    for (double x : std::as_const(columns))
        page.add(Item::line(x, box, x, box + 18));
    addParting(page, m, box + 6, box + 12, true);
    const struct { double x; const char16_t *lines[3]; } left[] = {
        {0, {u"Редни", u"број", u""}},
        {11, {u"Име грла/Тетовир број", u"Број и део у главној матичној евиденцији", u"ИД број"}},
        {72, {u"Датум рођења", u"Бр. регист. телади", u"Ред.бр. на смотри"}},
        {100, {u"Отац:ХБ, име", u"Мајка: тетовир број и ГМЕ број и део", u"ИД број мајке"}},
    };
    for (const auto &h : left)
        for (int i = 0; i < 3; ++i)
            if (*h.lines[i])
                page.add(Item::text(h.x + 0.5, box + 0.5 + i * 6, QString::fromUtf16(h.lines[i])).points(6));
    addRightHeadings(page, m, box);

    // The owner's heading: the letterhead, the title with the count, the owner.
    const Title title = titleOf(m.herdKind);
    report::Band &head = def.addBand(report::Band::groupHeader(u"owner"_s, 29));
    const HeadPlaces at = headPlacesOf(m, int(title.lines.size()));
    head.add(Item::text(0, at.letterhead, settingText(u"NAZIVFIRME"_s).left(45)).bold());
    head.add(Item::text(0, at.letterhead + 4, settingText(u"ADRESA"_s).left(64)));
    head.add(Item::text(0, at.letterhead + 8, settingText(u"MESTO"_s).left(64)));
    head.add(Item::text(0, at.letterhead + 12, settingText(u"TELEFONI"_s).left(64)));
    head.add(cattle::cards::logo(at.logoX, at.logoY).size(16, 13));
    // The first-calvers' two title lines stand 4 mm apart, every other 5 mm; the count 5 mm under the last.
    const double titleGap = m.family == PF::FirstCalvers ? 4 : 5;
    for (int i = 0; i < title.lines.size(); ++i)
        head.add(Item::text(at.titleX, at.titleY + titleGap * i, title.lines[i]).points(10).bold());
    const double countY = at.titleY + titleGap * (title.lines.size() - 1) + 5;
    head.add(Item::text(at.forX, countY, u"ЗА"_s));
    head.add(Item::field(at.countX, countY, u"UKGRLA"_s, u"@n6b"_s));
    head.add(Item::text(at.wordsX, countY, title.animals));
    // The supplements of marked animals name the owner's place before his address.
    const bool placeFirst = m.family == PF::Supplement;
    head.add(Item::field(at.ownerX, at.owner, u"VLASNIK"_s, u"@s49"_s));
    head.add(Item::field(at.ownerX, at.owner + (placeFirst ? 8 : 4), u"ADRESA"_s, u"@s25"_s));
    head.add(Item::field(at.ownerX, at.owner + (placeFirst ? 4 : 8), u"MESTO"_s, u"@s49"_s));
    head.add(Item::field(at.ownerX, at.owner + 12, u"IDVLASNIKA"_s, u"@s19"_s));
    head.add(Item::text(at.dayX, at.dayY, u"ДАТУМ:"_s));
    head.add(Item::text(at.dayX + 15, at.dayY, core::Picture::cached(u"@d5"_s).format(values.day)));

    // Three lines an animal. An order's running number has up to 5 digits and its number at the
    // show stands blank when 0; what was sent prints both as sent, in 7 characters.
    report::Band &detail = def.addBand(report::Band::detail(18));
    detail.add(Item::field(0.5, 7, u"RBR"_s, sent ? u"@n-7"_s : u"@n5"_s).points(7));
    detail.add(Item::field(72.5, 13, u"RBNASMOTRI"_s, sent ? u"@n7"_s : u"@n6b"_s).points(7));
    const struct { double x, y; const char16_t *field, *picture; } fields[] = {
        {11.5, 1, u"IME_GRLA", u"@s20"}, {47, 1, u"TETOVIR_GR", u"@s13"},
        {11.5, 7, u"HBRB", u"@s13"}, {64, 7, u"DEOGME", u"@s1"}, {11.5, 13, u"IDG", u"@s14"}, {44, 13, u"ID4", u"@s4"},
        {72.5, 7, u"REGISTAR", u"@s19"},
        {100.5, 1, u"BIK", u"@s35"}, {100.5, 7, u"TM", u"@s13"}, {126, 7, u"HBMAJKE", u"@s20"},
        {155.5, 7, u"DEOMAJKE", u"@s1"}, {100.5, 13, u"IDMAJKE", u"@s14"},
    };
    for (const auto &f : fields)
        detail.add(Item::field(f.x, f.y, QString::fromUtf16(f.field), QString::fromUtf16(f.picture)).points(7));
    // What was sent prints its dates with the four-digit year.
    detail.add(Item::field(72.5, 1, u"DATUM"_s, sent ? u"@d6."_s : u"@d5"_s).points(7));
    if (m.sex >= 0)
        detail.add(Item::field(m.sex + 1, 7, u"POL"_s, u"@s1"_s).points(7));
    // A sent suckler cows' extract sets its date a little into its wide column.
    detail.add(Item::field(sent && m.sex < 0 ? 164 : m.date + 0.5, 7, u"DATUMTT"_s, sent ? u"@d6.b"_s : u"@d5b"_s).points(7));
    detail.add(Item::field(m.breed + 0.5, 7, u"RASA"_s, u"@s25"_s).points(7));
    detail.add(Item::field(m.parity + 0.5, 7, u"PARITET"_s, u"@n2b"_s).points(7));
    detail.add(Item::field(m.holding + 0.5, 1, u"HID"_s, u"@s12"_s).points(7));
    detail.add(Item::field(m.holding + 0.5, 7, u"HIDADRESA"_s, u"@s50"_s).points(6));
    detail.add(Item::field(m.holding + 0.5, 13, u"HIDMESTO"_s, u"@s50"_s).points(6));
    // The short lines before the animal's and the dam's herd-book part.
    detail.add(Item::line(62, 6, 62, 12));
    detail.add(Item::line(155, 6, 155, 12));
    if (sent) {
        // What was sent is printed in a grid: the columns' lines, and the lines between
        // an animal's three lines in the parted columns.
        for (double x : std::as_const(columns) + QList<double>{0, 270})
            detail.add(Item::line(x, 0, x, 18));
        addParting(detail, m, 6, 12, true);
    } else if (m.family != PF::Order) {
        addParting(detail, m, 6, m.family == PF::FirstCalvers ? 11 : 12, false);
    }
    detail.add(Item::line(0, 18, 270, 18));

    report::Band &close = def.addBand(report::Band::groupFooter(u"owner"_s, 28));
    // The supplements' block stands a little further left, its line 10 mm under the text.
    const bool supplement = m.family == PF::Supplement || m.family == PF::FirstCalvers;
    const double signX = m.family == PF::FirstCalvers                 ? 208
                         : m.family != PF::Supplement                 ? 209
                         : m.herdKind == u"Tovne"_s                   ? 205
                                                                      : 206;
    const double lineX = signX - (m.family == PF::Supplement && m.herdKind == u"Tovne"_s ? 2 : 1);
    const double lineY = supplement ? 14 : 16;
    close.add(Item::text(signX, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::line(lineX, lineY, lineX + 60, lineY));
    close.add(Item::text(supplement ? lineX - 1 : lineX, lineY + (supplement ? 1.5 : 2), settingText(u"NAZIVFIRME"_s).left(45)));

    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(0, 1, values.footer).bold());
    foot.add(Item::text(251, 1, u"Strana"_s));
    foot.add(Item::pageNumber(262, 1));
    processor = std::make_unique<report::RecordProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(def, *processor);
    controller->setProgressTitle(u"Report GRLA"_s);
    // A reprint of what was sent names itself in its PDF file as the owner's extract does.
    if (sent)
        controller->setDocumentInfo({.title = u"Ispis1Izvoda2"_s, .subject = u"Grla"_s});
}

ExtractPages::~ExtractPages() = default;

} // namespace goveda::extracts
