#include "platform/report/reportengine.h"

#include "platform/core/decimal.h"

#include "platform/report/barcodes.h"
#include "platform/report/breaktracker.h"
#include "platform/report/pagecheck.h"
#include "platform/report/valueformat.h"
#include "platform/report/valuescope.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QTextDocument>

#include <algorithm>
#include <utility>

namespace report {
namespace {

constexpr double kEpsilon = 1e-6;

// Pages drawn past their margins, said while the category is on (the test
// programs turn it on); off, a page costs no measuring.
const QLoggingCategory &marginCategory()
{
    static const QLoggingCategory category(kMarginCategory, QtCriticalMsg);
    return category;
}

struct Accumulator
{
    const Item *item = nullptr;
    const Band *tally = nullptr; // the detail band whose printing counts
    const Band *owner = nullptr; // the band the total prints in
    // A total in a detail band that tallies a detail band printed after it in
    // the same row: it counts the row when it prints itself.
    bool countsAhead = false;
    int countedRow = 0;          // the row counted ahead (numbered from 1)
    TotalScope scope = TotalScope::Report;
    QString group;               // for TotalScope::Group
    double sum = 0;
    core::Decimal exact;  // the sum of amounts given as decimals
    bool decimal = false;
    qint64 count = 0;

    QVariant result() const
    {
        switch (item->totalKind) {
        case TotalKind::Count: return count;
        case TotalKind::Average: return count ? sum / double(count) : 0.0;
        case TotalKind::Sum: break;
        }
        return decimal ? QVariant::fromValue(exact) : QVariant(sum);
    }
    void clear()
    {
        sum = 0;
        exact = core::Decimal();
        decimal = false;
        count = 0;
    }
};

} // namespace

struct ReportEngine::Private
{
    Private(const ReportDefinition &definition, PageSink &sink) : def(definition), sink(sink) {}

    const ReportDefinition &def;
    PageSink &sink;
    BreakTracker ownTracker;
    BreakTracker *tracker = &ownTracker;
    QHash<QString, QVariant> variables;
    // The report values as they stood when the current row was last laid out
    // (after its bands printed): what the footers closing its groups show,
    // though the procedure has already set the next row's values.
    QHash<QString, QVariant> rowVariables;
    // The report values as they stood when the last band was placed: what the
    // footer of a page that a band did not fit on shows, though the
    // procedure has already set the values of the row that moves on.
    QHash<QString, QVariant> placedVariables;
    std::vector<Accumulator> accumulators;
    QString error;
    bool errorWorded = false;
    // What each item of a band needs on every row, worked out when the band
    // is first laid out: its picture read and its value's name.
    struct PreparedItem
    {
        ValueFormat format;
        QString name; // upper case; empty when the item is not named
    };
    QHash<const Band *, std::vector<PreparedItem>> prepared;
    // The most items a page has had: a new page makes room for as many.
    qsizetype itemsPerPage = 0;

    const Band *pageHeader = nullptr;
    const Band *pageFooter = nullptr;
    QRectF content;
    Page page;
    bool pageOpen = false;
    bool pageHasBands = false;
    bool headerPending = false;
    bool footerShown = false; // by the page last ended
    double headerY = 0;
    double y = 0;
    // Where the page's flowing bands end: above a band at a fixed place.
    double floor = 0;
    int pageIndex = 0;
    int nextNumber = 1;
    int pagesCompleted = 0;

    bool begun = false;
    bool failed = false;
    bool reportHeaderDone = false;
    bool printingDetails = false; // the current row's detail bands, in their order
    int records = 0;
    Row current;
    Row lastPlaced;

    double bottom() const { return std::min(floor, content.bottom() - (pageFooter ? pageFooter->height : 0)); }

    bool fail(const QString &message, bool worded = false)
    {
        if (!failed) {
            error = message;
            errorWorded = worded;
        }
        failed = true;
        return false;
    }
    // The output's failure in its own words, `fallback` when it gives none.
    bool sinkFailed(const QString &fallback)
    {
        const QString said = sink.errorString();
        return said.isEmpty() ? fail(fallback) : fail(said, sink.errorWorded());
    }

    const std::vector<PreparedItem> &preparedItems(const Band &band)
    {
        auto it = prepared.find(&band);
        if (it == prepared.end() || it->size() != size_t(band.items.size())) {
            std::vector<PreparedItem> items;
            items.reserve(size_t(band.items.size()));
            for (const Item &item : band.items)
                items.push_back({ValueFormat(item.picture), item.name.toUpper()});
            it = prepared.insert(&band, std::move(items));
        }
        return *it;
    }

    void emitItems(const Band &band, double top, const Row &row)
    {
        emitItemsAt(band, QPointF(content.left() + band.x, top), row);
    }

    void emitItemsAt(const Band &band, const QPointF origin, const Row &row)
    {
        const ValueScope scope(row, variables, page.number);
        const std::vector<PreparedItem> &ready = preparedItems(band);
        for (qsizetype i = 0; i < band.items.size(); ++i) {
            const Item &item = band.items.at(i);
            const PreparedItem &how = ready[size_t(i)];
            // Made in place on the page: a placed item is large, and a page holds hundreds.
            PlacedItem &p = page.items.emplaceBack();
            p.rect = item.rect.translated(origin);
            p.font = item.font_;
            p.align = item.align_;
            p.rotation = item.rotation;
            p.penMm = item.penMm;
            p.fill = item.fill;
            QVariant value;
            switch (item.kind) {
            case ItemKind::Text:
                p.text = item.textOrField;
                value = p.text;
                break;
            case ItemKind::Field:
                value = item.value ? item.value(scope) : scope.value(item.textOrField);
                p.text = how.format(value);
                break;
            case ItemKind::Computed:
                value = item.value ? item.value(scope) : QVariant();
                p.text = how.format(value);
                break;
            case ItemKind::Total:
                for (const Accumulator &a : accumulators) {
                    if (a.item == &item)
                        value = a.result();
                }
                p.text = how.format(value);
                break;
            case ItemKind::PageNumber:
                value = page.number;
                p.text = how.format(value);
                break;
            case ItemKind::Line:
                p.kind = PlacedItem::Kind::Line;
                p.line = item.line_.translated(origin);
                break;
            case ItemKind::Box:
                p.kind = PlacedItem::Kind::Box;
                break;
            case ItemKind::Image:
                p.kind = PlacedItem::Kind::Image;
                p.image = item.image_;
                break;
            case ItemKind::Drawing:
                p.kind = PlacedItem::Kind::Drawing;
                p.draw = item.draw;
                p.text = item.textOrField;
                break;
            case ItemKind::Code39:
                p.kind = PlacedItem::Kind::Code39;
                value = item.value ? item.value(scope) : scope.value(item.textOrField);
                p.text = value.toString().trimmed();
                p.modules = code39Modules(p.text);
                break;
            case ItemKind::QrCode:
                p.kind = PlacedItem::Kind::QrCode;
                value = item.value ? item.value(scope) : scope.value(item.textOrField);
                p.text = value.toString();
                p.matrix = qrMatrix(value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                            : p.text.toUtf8());
                break;
            case ItemKind::CheckBox:
                p.kind = PlacedItem::Kind::CheckBox;
                value = item.value ? item.value(scope) : scope.value(item.textOrField);
                p.checked = value.toDouble() != 0 || value.toString().trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
                break;
            case ItemKind::RichText: {
                p.kind = PlacedItem::Kind::RichText;
                std::shared_ptr<QTextDocument> doc;
                if (item.document) {
                    doc = item.document(scope);
                } else {
                    const QString source = scope.value(item.textOrField).toString();
                    doc = std::make_shared<QTextDocument>();
                    if (Qt::mightBeRichText(source))
                        doc->setHtml(source);
                    else
                        doc->setPlainText(source);
                }
                if (doc) {
                    QFont f(item.font_.family);
                    f.setPointSizeF(item.font_.points);
                    doc->setDefaultFont(f);
                    doc->setDocumentMargin(0);
                    p.text = doc->toPlainText();
                    p.document = doc;
                }
                break;
            }
            }
            if (!how.name.isEmpty())
                variables.insert(how.name, value);
        }
    }

    void startPage(const Row &row)
    {
        // The items' room is kept from page to page (unless the sink kept the
        // last page): a page holds hundreds of large items.
        page.items.clear();
        page.items.reserve(itemsPerPage);
        page.index = ++pageIndex;
        page.number = nextNumber++;
        page.sheetMm = def.page.sheetMm();
        page.marginsMm = def.page.margins;
        pageOpen = true;
        pageHasBands = false;
        y = content.top();
        floor = content.bottom();
        if (pageHeader) {
            if (pageHeader->holdUntilFirstBand) {
                headerPending = true;
                headerY = y;
                y += pageHeader->height;
            } else if (!pageHeader->visibleWhen
                       || pageHeader->visibleWhen(ValueScope(row, variables, page.number))) {
                emitItems(*pageHeader, y, row);
                y += pageHeader->height;
            }
        }
    }

    // The held page header, with the row of the page's first band.
    void placeHeldHeader(const Row &row)
    {
        headerPending = false;
        if (!pageHeader->visibleWhen || pageHeader->visibleWhen(ValueScope(row, variables, page.number)))
            emitItems(*pageHeader, headerY, row);
    }

    bool endPage()
    {
        if (!pageOpen)
            return true;
        if (headerPending)
            placeHeldHeader(lastPlaced);
        footerShown = pageFooter
                      && (!pageFooter->visibleWhen
                          || pageFooter->visibleWhen(ValueScope(lastPlaced, variables, page.number)));
        if (footerShown)
            emitItems(*pageFooter, content.bottom() - pageFooter->height, lastPlaced);
        for (Accumulator &a : accumulators) {
            if (a.scope == TotalScope::Page)
                a.clear();
        }
        pageOpen = false;
        itemsPerPage = qMax(itemsPerPage, page.items.size());
        ++pagesCompleted;
        if (marginCategory().isWarningEnabled()) {
            for (const QString &fault : marginFaults(page))
                qCWarning(marginCategory).noquote() << def.name + QStringLiteral(": ") + fault;
        }
        if (!sink.addPage(page))
            return sinkFailed(QStringLiteral("Strana %1 izveštaja nije predata izlazu.").arg(pagesCompleted));
        return true;
    }

    // Ends a page that the next band does not fit on: its footer shows the
    // values of the last row placed on it. What the footer's own named items
    // set stays for the pages after.
    bool endPageOfPlaced()
    {
        QHash<QString, QVariant> incoming = std::exchange(variables, placedVariables);
        const bool ok = endPage();
        if (footerShown) {
            for (const PreparedItem &item : preparedItems(*pageFooter)) {
                if (!item.name.isEmpty())
                    incoming.insert(item.name, variables.value(item.name));
            }
        }
        variables = std::move(incoming);
        return ok;
    }

    static void count(Accumulator &a, const ValueScope &scope)
    {
        ++a.count;
        if (a.item->totalKind == TotalKind::Count)
            return;
        const QVariant v = a.item->value ? a.item->value(scope) : scope.value(a.item->textOrField);
        if (v.typeId() == qMetaTypeId<core::Decimal>()) {
            const core::Decimal amount = v.value<core::Decimal>();
            a.exact += amount;
            a.decimal = true;
            a.sum += amount.toDouble();
        } else {
            a.sum += v.toDouble();
            a.exact += core::Decimal::fromDouble(v.toDouble(), 6);
        }
    }

    void tally(const Band &band, const Row &row)
    {
        const ValueScope scope(row, variables, page.number);
        for (Accumulator &a : accumulators) {
            // A row's detail bands printed in order: a total that tallies a
            // band after its own counts the row when its own band prints, so
            // that its running figure includes the row it stands on.
            if (printingDetails && a.countsAhead && a.owner == &band
                && (!a.tally->visibleWhen || a.tally->visibleWhen(scope))) {
                count(a, scope);
                a.countedRow = records;
            }
            if (a.tally != &band)
                continue;
            if (a.countedRow == records) {
                a.countedRow = 0;
                continue;
            }
            count(a, scope);
        }
    }

    // A band at a fixed place leaves the flow's position as it is and ends the
    // page's flow above it.
    bool place(const Band &band, const Row &row)
    {
        if (failed)
            return false;
        if (band.visibleWhen && !band.visibleWhen(ValueScope(row, variables, pageOpen ? page.number : nextNumber)))
            return true;
        const bool fixed = band.fixedAt.has_value();
        if (!fixed && band.pageBreakBefore && pageOpen && pageHasBands && !endPage())
            return false;
        if (!fixed && band.pageBreakBefore && band.restartPageNumbers && !pageOpen)
            nextNumber = 1;
        if (!pageOpen)
            startPage(row);
        const bool overflows = fixed ? y > band.fixedAt->y() + kEpsilon : y + band.height > bottom() + kEpsilon;
        if (overflows && pageHasBands) {
            if (!endPageOfPlaced())
                return false;
            startPage(row);
        }
        if (headerPending)
            placeHeldHeader(row);
        // A detail band counts its row before it prints: a running count or
        // sum in it includes the row it stands on.
        if (band.kind == BandKind::Detail)
            tally(band, row);
        if (fixed) {
            emitItemsAt(band, *band.fixedAt, row);
            floor = std::min(floor, band.fixedAt->y());
        } else {
            emitItems(band, y, row);
            y += band.height;
        }
        pageHasBands = true;
        lastPlaced = row;
        rowVariables = variables;
        placedVariables = variables;
        if (band.pageBreakAfter)
            return endPage();
        return true;
    }

    // The row's values as set before it was made current: kept for the footers
    // that close its groups even when none of its bands prints.
    bool keepRowValues()
    {
        rowVariables = variables;
        return !failed;
    }

    bool placeReportHeader(const Row &row)
    {
        if (reportHeaderDone)
            return true;
        reportHeaderDone = true;
        if (const Band *b = def.find(BandKind::ReportHeader))
            return place(*b, row);
        return true;
    }

    bool openGroup(int level, const Row &row)
    {
        const Group &g = def.groups.at(level);
        tracker->onBreakStart(g, row);
        const Band *b = def.find(BandKind::GroupHeader, g.name);
        if (!b)
            return true;
        if (b->keepWithNext && pageOpen && pageHasBands) {
            const Band *next = nullptr;
            for (int i = level + 1; i < def.groups.size() && !next; ++i)
                next = def.find(BandKind::GroupHeader, def.groups.at(i).name);
            if (!next)
                next = def.find(BandKind::Detail);
            const double needed = b->height + (next ? next->height : 0);
            if (y + needed > bottom() + kEpsilon && !endPageOfPlaced())
                return false;
        }
        return place(*b, row);
    }

    bool closeGroup(int level, const Row &row)
    {
        const Group &g = def.groups.at(level);
        // Every footer of the group, in the order declared (each by its own
        // condition: a group may have alternative footers).
        for (const Band &b : def.bands) {
            if (b.kind == BandKind::GroupFooter && b.group.compare(g.name, Qt::CaseInsensitive) == 0 && !place(b, row))
                return false;
        }
        for (Accumulator &a : accumulators) {
            if (a.scope == TotalScope::Group
                && a.group.compare(g.name, Qt::CaseInsensitive) == 0)
                a.clear();
        }
        return !failed;
    }
};

ReportEngine::ReportEngine(const ReportDefinition &definition, PageSink &sink)
    : d(std::make_unique<Private>(definition, sink))
{
    d->content = definition.page.contentMm();
    d->pageHeader = definition.find(BandKind::PageHeader);
    d->pageFooter = definition.find(BandKind::PageFooter);
    const Band *firstDetail = definition.find(BandKind::Detail);
    for (const Band &band : definition.bands) {
        for (const Item &item : band.items) {
            if (item.kind != ItemKind::Total)
                continue;
            Accumulator a;
            a.item = &item;
            a.owner = &band;
            a.tally = item.tallyBand.isEmpty() ? firstDetail : definition.findNamed(item.tallyBand);
            if (a.tally && a.tally->kind == BandKind::Detail && band.kind == BandKind::Detail) {
                const auto declared = [&](const Band *b) {
                    return std::find_if(definition.bands.begin(), definition.bands.end(),
                                        [b](const Band &other) { return &other == b; });
                };
                a.countsAhead = declared(a.tally) > declared(&band);
            }
            a.group = item.totalGroup;
            if (item.totalScope)
                a.scope = *item.totalScope;
            else if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter)
                a.scope = TotalScope::Group;
            else if (band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter)
                a.scope = TotalScope::Page;
            if (a.group.isEmpty() && !band.group.isEmpty())
                a.group = band.group;
            if (a.group.isEmpty() && !definition.groups.isEmpty())
                a.group = definition.groups.last().name;
            d->accumulators.push_back(a);
        }
    }
    d->tracker->reset(definition.groups);
}

ReportEngine::~ReportEngine() = default;

void ReportEngine::setBreakTracker(BreakTracker *tracker)
{
    d->tracker = tracker ? tracker : &d->ownTracker;
    d->tracker->reset(d->def.groups);
}

void ReportEngine::setValue(const QString &name, const QVariant &value)
{
    d->variables.insert(name.toUpper(), value);
}

QVariant ReportEngine::value(const QString &name) const
{
    return d->variables.value(name.toUpper());
}

bool ReportEngine::begin()
{
    if (d->begun)
        return !d->failed;
    d->begun = true;
    if (!d->sink.begin(d->def.name, d->def.page.sheetMm()))
        return d->sinkFailed(QStringLiteral("Izlaz izveštaja nije otvoren."));
    return true;
}

bool ReportEngine::setRecord(const Row &row)
{
    if (!begin())
        return false;
    const int level = d->tracker->observe(row);
    const Row previous = d->current;
    const bool first = d->records == 0;
    d->current = row;
    ++d->records;
    if (first) {
        if (!d->placeReportHeader(row))
            return false;
        for (int i = 0; i < d->def.groups.size(); ++i) {
            if (!d->openGroup(i, row))
                return false;
        }
        return d->keepRowValues();
    }
    if (level < 0)
        return d->keepRowValues();
    const int n = int(d->def.groups.size());
    // The groups that end are closed with their last row's values; this row's
    // own come back before its groups open.
    QHash<QString, QVariant> incoming = std::exchange(d->variables, d->rowVariables);
    for (int i = n - 1; i >= level; --i) {
        if (!d->closeGroup(i, previous))
            return false;
    }
    bool newPage = false, restart = false;
    for (int i = level; i < n; ++i) {
        newPage = newPage || d->def.groups.at(i).pageBreakAfter || d->def.groups.at(i).restartPageNumbers;
        restart = restart || d->def.groups.at(i).restartPageNumbers;
    }
    if (newPage && !d->endPage())
        return false;
    d->variables = std::move(incoming);
    if (restart)
        d->nextNumber = 1;
    for (int i = level; i < n; ++i) {
        if (!d->openGroup(i, row))
            return false;
    }
    return d->keepRowValues();
}

bool ReportEngine::printDetails()
{
    d->printingDetails = true;
    bool ok = true;
    for (const Band &band : d->def.bands) {
        if (band.kind == BandKind::Detail && !d->place(band, d->current)) {
            ok = false;
            break;
        }
    }
    d->printingDetails = false;
    return ok && !d->failed;
}

bool ReportEngine::printBand(const QString &name)
{
    const Band *band = d->def.findNamed(name);
    if (!band || band->kind == BandKind::PageHeader || band->kind == BandKind::PageFooter)
        return d->fail(QStringLiteral("Izveštaj %1 nema odeljak %2; to je greška programa: javite je podršci.")
                           .arg(d->def.name, name));
    if (!begin())
        return false;
    return d->place(*band, d->current);
}

bool ReportEngine::addRecord(const Row &row)
{
    return setRecord(row) && printDetails();
}

bool ReportEngine::finish()
{
    if (!begin())
        return false;
    if (d->records > 0) {
        for (int i = int(d->def.groups.size()) - 1; i >= 0; --i) {
            if (!d->closeGroup(i, d->current))
                return false;
        }
    } else if (d->def.printWhenEmpty) {
        if (!d->placeReportHeader(d->current))
            return false;
    }
    if (d->records > 0 || d->def.printWhenEmpty) {
        if (const Band *b = d->def.find(BandKind::ReportFooter)) {
            if (!d->place(*b, d->current))
                return false;
        }
        if (d->def.printWhenEmpty && !d->pageOpen && d->pagesCompleted == 0)
            d->startPage(d->current);
    }
    if (!d->endPage())
        return false;
    if (!d->sink.end())
        return d->sinkFailed(QStringLiteral("Izlaz izveštaja nije zatvoren, pa izveštaj nije ceo."));
    return true;
}

int ReportEngine::pagesCompleted() const { return d->pagesCompleted; }
int ReportEngine::recordsProcessed() const { return d->records; }
QString ReportEngine::errorString() const { return d->error; }
bool ReportEngine::errorWorded() const { return d->errorWorded; }

} // namespace report
