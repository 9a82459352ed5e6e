#pragma once
// What the commission records share: the summary's counts and its blocks
// (classes, parity, litters; the commission and the organisations'
// signatures), the printed dates, the class and score rows a count goes to.

#include "pigshows.h"

#include "platform/report/columnreport.h"
#include "platform/report/item.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/uifwd.h"

#include <QtCore/QString>

#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace data {
class Session;
}
namespace report {
class Row;
class ViewReport;
}

namespace svinje::records {

// The counts of the summary; a percentage of nothing counted is 0.
struct Tally
{
    std::array<int, 6> classes{};   // E, Ia, I, II, III, VK (gilts: scores 5 .. 1)
    std::array<int, 9> parity{};    // 1 .. 8 litters, more than 8
    int sows = 0;
    int litters = 0;
    int alive = 0;
    int dead = 0;
    int weaned = 0;
    int weanedLitters = 0;            // litters with a weaning date (the period records)
    bool weanedPerWeanedLitter = false;   // the weaned average over those litters
    std::array<QString, 3> members;   // the commission of the last line's order

    int classified() const { return classes[0] + classes[1] + classes[2] + classes[3] + classes[4] + classes[5]; }
    // One sow more, of `klass` with `sowsLitters`: a class and a parity row
    // count her only with a litter.
    void countSow(const QString &klass, int sowsLitters);
    // A sow's litters into the totals.
    void add(const SowLitters &s);
    static double share(int part, int whole) { return whole == 0 ? 0.0 : double(part) / whole * 100; }
    double perLitter(int sum) const { return litters == 0 ? 0.0 : double(sum) / litters; }
    double weanedPerLitter() const
    {
        if (!weanedPerWeanedLitter)
            return perLitter(weaned);
        return litters == 0 || weanedLitters == 0 ? 0.0 : double(weaned) / weanedLitters;
    }
};

// The summary's own words: Cyrillic, or the first-farrowing record's Latin.
struct SummaryTexts
{
    QString results, klass, selected, count, parity, litters, sows, structure, moreThanEight, vk, total;
    QString allOf, allPiglets, perLitter, alive, dead, weaned;
    QString commission, organisation, basic, regional;
    QString delivered;   // the line of the delivery to the main organisation
    static SummaryTexts cyrillic();
    static SummaryTexts latin();
};

// The row of a whole score 5 .. 1; -1 for any other.
int scoreIndex(double score);
QString day(qint32 d, const char *picture);
// A record's pig by the register's field names of its row (`SVI:GOD1` ...).
PigField pigOf(const report::Row &row);
// A value computed when the summary prints.
report::Item number(double x, double y, std::function<QVariant()> value, const char *picture);
// The landscape page of a record over `columns`: a header of 50 mm (the
// letterhead and titles in `header`), the column titles at 35, "Strana" and
// the page number at 262 in the footer. A numbered page has its column titles
// at 36, in up to three lines, and the columns' numbers (" 1 ", "2", ...) under
// them at 51, in a header of 56 mm.
report::ColumnReport commissionPage(const QString &name, const QList<report::Item> &header,
                                    const QList<report::Column> &columns, bool numbered = false);
// The sows' record of an order or an owner: its group captions ("Грло", the
// piglets, the averages, the sire and the dam) and its 21 columns, the values
// named by `fields` in their order (number, tattoo, herd book, identity, birth,
// last farrowing, litters, piglets alive, dead and weaned, the averages, the
// score, the sire's and the dam's tattoo, herd book and class, the remark, the
// class), the herd books and the remark in the pictures given.
QList<report::Item> sowCaptions();
QList<report::Column> sowColumns(const QStringList &fields, const QString &herdBook, const QString &remark);
// The gilts' record's group captions and its 16 columns (number, tattoo,
// identity, farm, birth, teats, score, last mating, its boar, the sire's and
// the dam's tattoo, herd book and class, the remark), the number, the farm,
// the last mating and the remark in the pictures given.
QList<report::Item> giltCaptions();
QList<report::Column> giltColumns(const QStringList &fields, const QString &number, const QString &farm,
                                  const QString &lastMating, const QString &remark);
// The detail's values of `fields` in their column's letters where they fit the
// room up to the next column, else in the largest smaller letters that do.
report::ReportDefinition withFittedValues(report::ReportDefinition def, const QList<report::Column> &columns,
                                          const QStringList &fields);
report::ReportDefinition withSummary(report::ReportDefinition def, double height, const QList<report::Item> &items);
// The summary after the last line of a record of show lines; none without a line.
report::ReportDefinition withLinesSummary(report::ReportDefinition def, double height, const QList<report::Item> &items);
// The sows' closing: the summary, then the commission and the organisations
// at 68 mm (a band of 105 mm); the gilts': at 50 mm (87 mm).
QList<report::Item> sowsClosing(const std::shared_ptr<Tally> &tally, const SummaryTexts &texts = SummaryTexts::cyrillic());
QList<report::Item> giltsClosing(const std::shared_ptr<Tally> &tally);
// The page heading waits for its first pig; a pig whose "PRINTED" is false takes no line.
report::ReportDefinition printedPigsOnly(report::ReportDefinition def);

// A boars' record's counts in three lines a boar: sows' (K), gilts' (N) and
// all (Uk); the middle line stands among the record's columns, the other two
// in its detail band with the line labels (boarsPage).
struct BoarCount
{
    const char *title;
    QString sows, gilts, all;   // the values' names
    QString picture;
    double x;
};
// The organisations' signatures, the commission (the tally's members) and the delivery line.
QList<report::Item> boarsClosing(const std::shared_ptr<Tally> &tally);
// The nine counts (matings, farrowed, their share, piglets alive, dead and
// all, the same per litter) at their places from 102 mm in their `pictures`,
// named as the show line's fields (OSEM_K, OSEM_N, OSEM_UK, OPRAS_K, ...)
// after `prefix`; "Опрашено" stands over the farrowed count's "Ком" when
// `farrowedTitled`, else the header says it.
QList<BoarCount> boarCounts(const QString &prefix, const std::array<const char *, 9> &pictures, bool farrowedTitled);
// The captions over the piglets' counts, in two lines at 32 and 36 mm.
QList<report::Item> boarCountCaptions();
// A boars' record's landscape page: a header of 50 mm, the column titles at
// 40, three lines a boar (14 mm), the `leading` columns, the counts' middle
// lines, the `trailing` columns; the counts' other lines are in its detail
// band, their labels 5.5 mm before the first count.
report::ReportDefinition boarsPage(const QString &name, const QList<report::Item> &header,
                                   QList<report::Column> leading, const QList<BoarCount> &counts,
                                   const QList<report::Column> &trailing);

// The owner's name, address and place a record's heading prints (blank for an
// unknown owner); `unread` tells why they could not be read (the record must
// not print with a blank heading), empty when they were.
struct OwnerLines
{
    QString name, address, place;
    QString unread;
    QStringList lines() const { return {name, address, place}; }
};
OwnerLines ownerLines(data::Session &session, const QString &owner);
// The organisation's name, its address when asked and its place, from the
// settings, at the letterhead's left from 2 mm down, 4 mm apart.
QList<report::Item> firmLines(bool withAddress);
// A record's heading: the organisation's lines, `right` (the owner's or an
// office's) at 200 mm from 2 mm down, 4 mm apart, and the title at 16 mm.
QList<report::Item> recordHeading(bool withAddress, const QStringList &right, const QString &title,
                                  double titleX = 90);
// The line under a record's title: the show of `animals` held on `day`, its
// pigs chosen, scored and classed, of `breed`.
QString showDayText(const QString &animals, const QString &day, const QString &breed);

// What a commission record tells when `what` ("Legla krmača nisu pročitana")
// could not be read: the record is not printed, try again, then the
// engine's code and text.
QString recordNotReadText(const QString &what, const data::Result &r);

// A record that only prints (nothing sent): the print `make` builds, its PDF
// under `subject` (title "Report", author "Svinje").
ui::ResponseCode runRecordPrint(data::Session &session, const QString &subject, bool asksCopies,
                                std::function<std::unique_ptr<report::ViewReport>()> make, QWidget *caller);

} // namespace svinje::records
