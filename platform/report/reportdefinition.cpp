/*
 * Builds the bands of a report's layout and finds bands and groups again by name, without regard
 * to case.
 */
#include "platform/report/reportdefinition.h"

namespace report {
namespace {

Band make(BandKind kind, double height, const QString &group = QString())
{
    Band b;
    b.kind = kind;
    b.height = height;
    b.group = group;
    return b;
}

} // namespace

Band Band::reportHeader(double height) { return make(BandKind::ReportHeader, height); }
Band Band::pageHeader(double height) { return make(BandKind::PageHeader, height); }
Band Band::groupHeader(const QString &group, double height) { return make(BandKind::GroupHeader, height, group); }
Band Band::groupFooter(const QString &group, double height) { return make(BandKind::GroupFooter, height, group); }
Band Band::pageFooter(double height) { return make(BandKind::PageFooter, height); }
Band Band::reportFooter(double height) { return make(BandKind::ReportFooter, height); }

Band Band::detail(double height, const QString &name)
{
    // Of the builders here only this one sets a name, which findNamed() can look up later.
    Band b = make(BandKind::Detail, height);
    b.name = name;
    return b;
}

Band &ReportDefinition::addBand(Band band)
{
    bands.push_back(std::move(band));
    // Refers to the stored band, so the caller can go on filling it in; the argument itself was
    // moved from.
    return bands.back();
}

int ReportDefinition::groupIndex(const QString &group) const
{
    for (int i = 0; i < groups.size(); ++i) {
        // The first match wins: with groups Owner and Year, "year" gives 1 and "Month" gives -1.
        if (groups.at(i).name.compare(group, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Band *ReportDefinition::find(BandKind kind, const QString &group) const
{
    for (const Band &b : bands) {
        // An empty group matches any band of that kind, so the first in band order is returned.
        if (b.kind == kind && (group.isEmpty() || b.group.compare(group, Qt::CaseInsensitive) == 0))
            return &b;
    }
    return nullptr;
}

const Band *ReportDefinition::findNamed(const QString &name) const
{
    for (const Band &b : bands) {
        // The kind is not looked at, so of two bands sharing a name the earlier one is returned.
        if (b.name.compare(name, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

} // namespace report
