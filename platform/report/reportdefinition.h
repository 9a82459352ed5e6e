#pragma once
// A report declared as data: its paper, its groups and its bands with their
// items. Procedures build one of these once and hand it to a ReportController
// (or straight to a ReportEngine); hooks stay small (band conditions, computed
// values, the controller's overrides).
//
//     ReportDefinition r(QStringLiteral("IspisMesta"));
//     r.page.orientation = QPageLayout::Landscape;
//     r.addGroup({.name = "owner", .fields = {"SH_VLASNIKA"}, .restartPageNumbers = true});
//     r.addBand(Band::pageHeader(20)).items = {...};
//     r.addBand(Band::detail(5)).items = {Item::field(0, 0, "IDG", "@s13"), ...};

#include "platform/report/item.h"
#include "platform/report/pagesetup.h"
#include "platform/report/valuescope.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QStringList>

#include <deque>
#include <optional>

namespace report {

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

using Condition = std::function<bool(const ValueScope &)>;

struct Band
{
    static Band reportHeader(double height);
    static Band pageHeader(double height);
    static Band groupHeader(const QString &group, double height);
    static Band detail(double height, const QString &name = QString());
    static Band groupFooter(const QString &group, double height);
    static Band pageFooter(double height);
    static Band reportFooter(double height);

    Band &add(Item item)
    {
        items.append(std::move(item));
        return *this;
    }
    // At a fixed place of the sheet, `x` and `y` mm from its top-left corner.
    Band &at(double x, double y)
    {
        fixedAt = QPointF(x, y);
        return *this;
    }

    BandKind kind = BandKind::Detail;
    QString name;           // detail bands printed by name, and tallies
    QString group;          // group headers and footers
    double height = 0;      // mm
    double x = 0;           // mm from the left edge of the content area
    QList<Item> items;
    Condition visibleWhen;  // empty: always printed
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    // With pageBreakBefore: the page the band starts is numbered 1 again (a
    // grand total on a page of its own after groups numbered each from 1).
    bool restartPageNumbers = false;
    // Page header only: printed once the first other band of the page is known,
    // with that band's row, in the space kept free for it at the top.
    bool holdUntilFirstBand = false;
    // Group headers: start a new page rather than stand alone at the foot of
    // one (the header moves when the first detail band would not fit under it).
    bool keepWithNext = true;
    // A band at a fixed place of the sheet (mm from its top-left corner, the
    // margins not counted): printed there on the page at hand whatever stands
    // above it, it takes no room in the flow (the next band goes where it would
    // have gone), and the bands that follow on that page end above its top. When
    // the page's bands already reach below its top, it stands on the next page.
    std::optional<QPointF> fixedAt;
};

struct Group
{
    QString name = QString();
    QStringList fields = QStringList(); // a change in any of them starts a new group
    bool pageBreakAfter = false;     // after the footer, the next group starts a new page
    bool restartPageNumbers = false; // every group is numbered from page 1 (implies a new page)
};

class ReportDefinition
{
public:
    explicit ReportDefinition(const QString &name = QString()) : name(name) {}

    // The band as stored; the reference stays valid while the definition lives.
    Band &addBand(Band band);
    void addGroup(Group group) { groups.append(std::move(group)); }
    int groupIndex(const QString &group) const;
    // The band of a kind (and group), or nullptr.
    const Band *find(BandKind kind, const QString &group = QString()) const;
    const Band *findNamed(const QString &name) const;

    QString name;   // the procedure's name; the PDF's title unless told otherwise
    // The report's title: the print job's name and the print preview's caption
    // (empty: the name).
    QString title;
    QString shownTitle() const { return title.isEmpty() ? name : title; }
    PageSetup page;
    QList<Group> groups; // outermost first
    // In declaration order; detail bands print in this order. A deque, so the
    // reference addBand returns stays valid while more bands are added.
    std::deque<Band> bands;
    // When no row is read, a report prints no page unless this is set.
    bool printWhenEmpty = false;
};

} // namespace report
