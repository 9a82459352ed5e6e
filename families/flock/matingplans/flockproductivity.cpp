/*
 * Builds a work table with one owner's females of a breed and their productivity over a period,
 * prints it, and registers the procedure that runs both. The procedure asks for the period; the
 * fill then reads the births, joins them in memory to the females, sets the yields and inserts the
 * finished rows, which the print reads back. The work table is the shared state: the fill drops
 * and reopens it, the print needs it filled, and the procedure drops it once the print has run.
 * Failures travel as text in the outcome, and only the procedure shows them.
 */
#include "flockproductivity.h"

#include "matingplanprofile.h"
#include "printsupport.h"
#include "windowsupport.h"

#include "common/frame/workingyear.h"
#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>

namespace flock::matingplans {
using namespace ::common;

namespace {

using report::Item;
using namespace Internal;

QString col(const data::TableDef &t, int field)
{
    return fieldColumn(t, field);
}

// A birth row of the period, as the control reads it.
struct BirthRow
{
    QString dam, note, type;
    qint32 day = 0;
    // A weight of 0 counts as none recorded; a null read as a number gives 0 too. Such a young
    // stays out of the weight counts and means but still adds its litter share.
    double weight = 0, weaned = 0;
};

// One female's row of the control table, in the table's column order.
struct ProductivityRow
{
    // Fourteen values, some reached by position: 2 is the ID, 7 the yield, and from firstFigure on
    // come the figures taken from the births.
    QVariantList values;
};

// Where the row's figures of the births begin (after the identity, mass and yield).
constexpr int firstFigure = 8;

// The period's birth rows of the owner, by the dam's tattoo and day.
data::Result readBirths(data::Session &s, const MatingPlanProfile &p, const ProductivityChoice &c,
                        QHash<QString, QList<BirthRow>> &births)
{
    const flock::FlockProfile &f = *p.flock;
    const ProductivityControl &k = p.productivity;
    const data::TableDef &b = *f.births;
    // The order by day within a tattoo matters: fillProductivity takes the day of the last row it
    // accepts as the female's last birth. Both ends of the period count.
    data::Statement st(s, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM {%8} WHERE %9 = :owner AND %5 >= :from"
                                         " AND %5 <= :to ORDER BY %10, %5")
                              .arg(col(b, f.birthFields.dam), col(b, k.birthNote), col(b, f.birthFields.type),
                                   col(b, f.birthFields.weight), col(b, f.birthFields.birth),
                                   col(b, f.birthFields.weaningWeight), col(b, f.birthFields.damTattoo), label(b),
                                   col(b, f.birthFields.owner), col(b, f.birthFields.damTattoo)));
    st.bind(QStringLiteral("owner"), c.owner.trimmed());
    st.bind(QStringLiteral("from"), c.from);
    st.bind(QStringLiteral("to"), c.to);
    if (data::Result r = st.exec(); !r)
        return r;
    // Grouping by tattoo lets each female find her births with one lookup instead of a query of
    // her own. The dam's ID is kept in the row because the caller must still compare it.
    while (st.next())
        births[st.value(6).toString().trimmed()].append({st.value(0).toString().trimmed(), st.value(1).toString().trimmed(),
                                                        st.value(2).toString().trimmed(), st.value(4).toInt(),
                                                        st.value(3).toDouble(), st.value(5).toDouble()});
    return st.readResult();
}

// Each female's yield of the year the period ends.
data::Result fillYields(data::Session &s, const MatingPlanProfile &p, int year, QList<ProductivityRow> &rows)
{
    const flock::FlockProfile &f = *p.flock;
    const ProductivityControl &k = p.productivity;
    // With yearly rows, their sum replaces the production figure read from the animal's record,
    // even when the sum is 0. Without them that figure stands, and only a 0 is looked up
    // elsewhere.
    if (k.yieldRows) {
        // The yield of the year the period ends, summed over the female's own yearly rows.
        const data::TableDef &y = *k.yieldRows;
        for (ProductivityRow &row : rows) {
            data::Statement st(s, QStringLiteral("SELECT SUM(%1) FROM {%2} WHERE %3 = :id AND %4 = :year")
                                      .arg(col(y, k.yieldRowAmount), label(y), col(y, k.yieldRowAnimal),
                                           col(y, k.yieldRowYear)));
            st.bind(QStringLiteral("id"), row.values[2]);
            st.bind(QStringLiteral("year"), year);
            if (data::Result r = st.exec(); !r)
                return r;
            // A SUM over no rows yields one row holding null, which reads as 0, so a female
            // without rows for that year gets a yield of 0.
            row.values[7] = st.next() ? st.value(0).toDouble() : 0.0;
        }
    } else {
        // A female without a yield of her own takes the year's last production row.
        const data::TableDef &pr = *f.productionRecords;
        for (ProductivityRow &row : rows) {
            if (row.values[7].toDouble() != 0)
                continue;
            data::Statement st(s, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :id AND %4 = :year ORDER BY %5")
                                      .arg(col(pr, k.productionAmount), label(pr), col(pr, f.related.productionAnimal),
                                           col(pr, k.productionYear), col(pr, k.productionDay)));
            st.bind(QStringLiteral("id"), row.values[2]);
            st.bind(QStringLiteral("year"), year);
            // The rows come in day order and each overwrites the one before, so amounts of 120,
            // 150 and 90 leave 90. If the query fails or finds nothing, the yield stays 0 and the
            // next female is tried.
            if (st.exec())
                while (st.next())
                    row.values[7] = st.value(0).toDouble();
        }
    }
    return {};
}

// Writes the rows into the control table `w`.
data::Result insertRows(data::Session &s, const ProductivityControl &k, const data::TableDef &w,
                        const QList<ProductivityRow> &rows)
{
    // This order must match the values put together in fillProductivity, since column i receives
    // value i. A new column needs its place in both lists and a change to the two loops' 14.
    const int columns[] = {k.tattoo, k.herdbook, k.id, k.birth, k.sireTattoo, k.damTattoo, k.mass, k.yield,
                           k.births, k.bornCount, k.weanedCount, k.bornMass, k.weanedMass, k.lastBirth};
    QStringList names, params;
    for (int i = 0; i < 14; ++i) {
        names << col(w, columns[i]);
        params << QStringLiteral(":v%1").arg(i);
    }
    const QString insert = QStringLiteral("INSERT INTO {%1} (%2) VALUES (%3)")
                               .arg(label(w), names.join(QLatin1String(", ")), params.join(QLatin1String(", ")));
    for (const ProductivityRow &row : rows) {
        QVariantMap values;
        for (int i = 0; i < 14; ++i)
            values.insert(QStringLiteral("v%1").arg(i), row.values[i]);
        // The first failed insert ends the filling; the rows before it are not taken back here.
        if (data::Result r = data::exec(s, insert, values); !r)
            return r;
    }
    return {};
}

} // namespace

// Collects all rows in memory before inserting any, because a later female may still change an
// earlier row and the yields are set only afterwards. On a failure it returns at once with the
// engine's text, and the work table may then be empty or partly filled.
ProductivityOutcome fillProductivity(data::Session &s, const MatingPlanProfile &p, const ProductivityChoice &c)
{
    const flock::FlockProfile &f = *p.flock;
    const ProductivityControl &k = p.productivity;
    const data::TableDef &a = *f.animals;
    const data::TableDef &w = *k.table;
    ProductivityOutcome out;
    data::TableAccess &work = s.access(w);
    // The SQL name is set first, so that the drop and the open below work on this profile's table.
    // The drop's result is ignored, as there may be no table yet.
    s.setName(data::NameVar{w.nameVariable}, k.sqlName);
    work.close();
    (void)work.drop();
    if (data::Result r = work.open(); !r) {
        out.failure = r.text();
        return out;
    }
    work.close();

    QHash<QString, QList<BirthRow>> births;
    if (data::Result r = readBirths(s, p, c, births); !r) {
        out.failure = r.text();
        return out;
    }

    // The owner's females of the breed, not yearlings, not culled before the period began.
    QStringList fields{col(a, f.fields.tattoo), col(a, f.fields.herdbook), col(a, f.identifier), col(a, f.birth),
                       col(a, f.fields.sireTattoo), col(a, f.fields.damTattoo), col(a, f.fields.mass),
                       col(a, f.fields.production)};
    // The fallback masses follow the eight fixed fields, so fallback i is read as column 8 + i.
    // Another fixed field above would shift that offset.
    for (int fallback : k.massFallbacks)
        fields << col(a, fallback);
    // Only the male mark is excluded, so an animal with no sex entered counts as a female. A
    // culling date of 0 means not culled; any other must fall after the first day: with a first
    // day of 1000, a culling on 1000 leaves her out and one on 1001 keeps her.
    data::Statement ewes(s, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :owner AND %4 = 0 AND COALESCE(%5, '') <> :male"
                                           " AND COALESCE(%6, '') <> '' AND (%7 = 0 OR %7 > :from) AND COALESCE(%8, '') = %10"
                                           " ORDER BY %9, %6")
                                .arg(fields.join(QLatin1String(", ")), label(a), col(a, f.owner), col(a, f.fields.yearling),
                                     col(a, f.fields.sex), col(a, f.identifier), col(a, f.cullingDate),
                                     col(a, f.fields.breed), col(a, f.fields.tattoo),
                                     // An empty breed, which a bound empty text would not match on every engine.
                                     c.breed.trimmed().isEmpty() ? QStringLiteral("''") : QStringLiteral(":breed")));
    ewes.bind(QStringLiteral("owner"), c.owner.trimmed());
    ewes.bind(QStringLiteral("male"), f.male);
    ewes.bind(QStringLiteral("from"), c.from);
    // The statement holds the :breed placeholder only when a breed was chosen, so the value is
    // bound under the same condition.
    if (!c.breed.trimmed().isEmpty())
        ewes.bind(QStringLiteral("breed"), c.breed.trimmed());
    if (data::Result r = ewes.exec(); !r) {
        out.failure = r.text();
        return out;
    }
    QList<ProductivityRow> rows;
    // The rows by the female's ID, as the work table's key holds them (case ignored).
    QHash<QString, qsizetype> rowOfId;
    // Counts weighed young across all females, so the final mean gives each young equal weight: 20
    // and 22 from one female and 30 from another make 72 / 3 = 24, not the 25.5 that averaging the
    // females' means would give.
    int weighedAtWeaning = 0;
    double weanedSum = 0;
    // The yield goes by the period's last day: a period from November to the next October takes
    // the later year.
    const int year = c.to > 0 ? core::yearOf(c.to) : 0;
    int read = 0;
    while (ewes.next()) {
        if (c.counted)
            c.counted(++read);
        const QString tattoo = ewes.value(0).toString().trimmed(), id = ewes.value(2).toString().trimmed();
        double mass = ewes.value(6).toDouble();
        // Stops at the first mass that is not 0, in the profile's order. If all are 0, the mass
        // stays 0.
        for (int i = 0; mass == 0 && i < k.massFallbacks.size(); ++i)
            mass = ewes.value(8 + i).toDouble();
        double share = 0, bornMass = 0, weanedMass = 0;
        int born = 0, weaned = 0;
        qint32 last = 0;
        // A female without births in the period gets an empty list here and still receives a row,
        // with zeros for her births.
        for (const BirthRow &r : births.value(tattoo)) {
            // The tattoo found the list, but the dam's ID must match as well, letter case
            // included. The empty mark is tested first because every note starts with an empty
            // text, which would leave out all births.
            if (r.dam != id || (!k.leftOutNote.isEmpty() && r.note.startsWith(k.leftOutNote, Qt::CaseInsensitive)))
                continue;
            last = r.day;
            const int type = int(f.litterTypes.indexOf(r.type));
            // Each row adds the share belonging to its type's position in litterTypes. A type not
            // in the list has index -1 and adds nothing.
            if (type >= 0 && type < k.litterShares.size())
                share += k.litterShares[type];
            if (r.weight != 0) {
                ++born;
                bornMass += r.weight;
            }
            if (r.weaned != 0) {
                ++weaned;
                weanedMass += r.weaned;
                ++weighedAtWeaning;
                weanedSum += r.weaned;
            }
        }
        // Adding 0.5 and rounding down turns shares into whole births: three rows of 0.333 make
        // 0.999, then 1.499, so 1 birth. The means divide by the weighed young only: 4.0, 3.0 and
        // one without a weight give 3.5.
        ProductivityRow row{{tattoo, ewes.value(1).toString().trimmed(), id, ewes.value(3).toInt(), ewes.value(4).toString().trimmed(),
                             ewes.value(5).toString().trimmed(), mass, ewes.value(7).toDouble(), int(std::floor(share + 0.5)),
                             double(born), double(weaned), born ? bornMass / born : 0.0, weaned ? weanedMass / weaned : 0.0, last}};
        if (k.oneRowPerId) {
            // A later female of an ID already read keeps that row: its identity and mass stay the first
            // female's, its births, kids and last birth are this one's.
            const auto found = rowOfId.constFind(id.toCaseFolded());
            if (found != rowOfId.cend()) {
                QVariantList &kept = rows[*found].values;
                for (int i = firstFigure; i < kept.size(); ++i)
                    kept[i] = row.values[i];
                continue;
            }
            // The index is noted before the append below, so the current size is the position this
            // row will get.
            rowOfId.insert(id.toCaseFolded(), rows.size());
        }
        rows.append(std::move(row));
    }
    if (data::Result r = ewes.readResult(); !r) {
        out.failure = r.text();
        return out;
    }
    if (data::Result r = fillYields(s, p, year, rows); !r) {
        out.failure = r.text();
        return out;
    }
    if (data::Result r = insertRows(s, k, w, rows); !r) {
        out.failure = r.text();
        return out;
    }
    out.meanWeanedMass = weighedAtWeaning ? weanedSum / weighedAtWeaning : 0;
    return out;
}

// The columns come from the profile, and the totals are placed by hand under them. The returned
// print reads the work table when it runs, so the table must stay until then.
std::unique_ptr<report::ViewReport> productivityPrint(data::Session &s, const MatingPlanProfile &p,
                                                      const ProductivityHeading &h, double meanWeanedMass)
{
    const ProductivityControl &k = p.productivity;
    const data::TableDef &w = *k.table;
    const core::Picture &d6 = core::Picture::cached(QStringLiteral("@d6."));
    const QString n102 = QStringLiteral("@n10.2");
    auto column = [&](const QString &title, int field, const QString &picture, double x, double width = 0) {
        return report::Column{title, plain(w, field), picture, x, width};
    };
    report::ColumnReport layout{
        .name = k.procedure,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 46,
        .header = {Item::text(0, 0, setting(QStringLiteral("NAZIVFIRME"))), report::titleText(110, 0, k.title),
                   Item::text(0, 7, QStringLiteral("Izveštaj za %1 godinu")
                                        .arg(common::heldWorkingYearText())),
                   Item::text(110, 7, QStringLiteral("period od %1 do %2").arg(d6.format(h.from), d6.format(h.to))),
                   Item::text(0, 12, QStringLiteral("Farma/Vlasnik:")), Item::text(28, 12, h.ownerName.trimmed()),
                   Item::text(0, 17, QStringLiteral("Adresa:")), Item::text(28, 17, h.address),
                   Item::text(0, 22, QStringLiteral("Rasa:")), Item::text(28, 22, h.breed.trimmed())},
        .titleY = 29,
        .columns = {},
        .footer = report::pageNumberFooter()};
    // RB is not taken from the work table; the record handler below sets it for each record.
    layout.columns.append({QStringLiteral("Red.\nbr."), QStringLiteral("RB"), QStringLiteral("@n4"), 0, 8});
    for (const ProductivityColumn &c : k.columns)
        layout.columns.append(column(c.title, c.field, c.picture, c.x, c.width));
    const auto xOf = [&k](int field) {
        for (const ProductivityColumn &c : k.columns)
            if (c.field == field)
                return c.x;
        return 0.0;
    };
    report::ReportDefinition def = layout.definition();
    using T = report::TotalKind;
    report::Band &end = def.addBand(report::Band::reportFooter(40));
    // The captions stand 33 left of the leftmost of these three columns: with columns at 120, 135
    // and 150 they start at 87. All three fields need a column in the profile, since xOf gives 0
    // for one without.
    const double label = std::min({xOf(k.births), xOf(k.yield), xOf(k.mass)}) - 33;
    end.add(Item::text(label, 1, QStringLiteral("Ukupno:")));
    end.add(Item::total(xOf(k.births), 1, T::Sum, plain(w, k.births), QStringLiteral("@n6")));
    end.add(Item::total(xOf(k.yield), 1, T::Sum, plain(w, k.yield), QStringLiteral("@n7")));
    end.add(Item::total(xOf(k.mass), 1, T::Sum, plain(w, k.mass), QStringLiteral("@n7")));
    end.add(Item::text(label, 6, QStringLiteral("Prosek:")));
    end.add(Item::total(xOf(k.births), 6, T::Average, plain(w, k.births), QStringLiteral("@n5.2")));
    end.add(Item::total(xOf(k.yield), 6, T::Average, plain(w, k.yield), n102));
    end.add(Item::total(xOf(k.mass), 6, T::Average, plain(w, k.mass), n102));
    end.add(Item::total(xOf(k.bornCount), 6, T::Average, plain(w, k.bornCount), n102));
    end.add(Item::total(xOf(k.bornMass), 6, T::Average, plain(w, k.bornMass), n102));
    // Printed as ready text because the rows hold only each female's own mean.
    end.add(Item::text(xOf(k.weanedMass), 6, core::Picture::cached(n102).format(meanWeanedMass)));
    end.add(Item::text(0, 16, QStringLiteral("Overava odgovorno lice:")));
    end.add(Item::text(100, 16, QStringLiteral("Regionalna odgajivačka organizacija")));
    end.add(Item::text(200, 16, QStringLiteral("Osnovna odgajivačka organizacija")));
    end.add(Item::text(120, 28, QStringLiteral("M.P.")));
    end.add(Item::text(220, 28, QStringLiteral("M.P.")));
    if (k.signatureLines) {
        end.add(Item::line(100, 26, 170, 26));
        end.add(Item::line(200, 26, 270, 26));
    }
    auto print = std::make_unique<report::ViewReport>(s, w, def);
    print->view().orderByKey(k.byTattoo);
    // The count compared is the rounded one, so a female whose shares add up to less than 0.5 is
    // left out along with those without births.
    print->setBaseFilter(data::Condition::compare(0, k.births, data::Condition::Op::NotEqual, 0));
    auto number = std::make_shared<int>(0);
    print->onRecord([number](report::ReportEngine &engine, const report::Row &) { engine.setValue(QStringLiteral("RB"), ++*number); });
    return print;
}

namespace {

// Returns the print's own response; a missing working year, a period dialog not completed and a
// failed fill all give Cancelled.
ui::ResponseCode productivityProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    const ProductivityControl &k = p.productivity;
    const flock::FlockProfile &f = *p.flock;
    // The control is reported for the working year: without one nothing is asked or printed.
    if (!common::workingYear(call.caller))
        return ui::ResponseCode::Cancelled;
    if (planRegistry(call).call(k.periodDialog, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    // Read only after the dialog has completed, since the chosen period is taken from the
    // application state and not from the call's result.
    const ui::Period period = ui::AppState::instance().period();
    const PrintOwner owner = currentOwner(s, p);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
    progress.setWindowTitle(QStringLiteral("OBRADA U TOKU.."));
    // The line above the bar shows the count of the sheep read.
    progress.setText(QStringLiteral("0"));
    progress.setRecordsText(true);
    progress.show();
    QCoreApplication::processEvents();
    // The number of sheep read so far, redrawn after each.
    const auto counted = [&progress](int read) {
        progress.setText(QString::number(read));
        // The fill runs in this same thread, so the window can redraw only when events are
        // processed here.
        QCoreApplication::processEvents();
    };
    ProductivityChoice choice{owner.code.trimmed(), period.breed, period.from, period.to, counted};
    const ProductivityOutcome outcome = fillProductivity(s, p, choice);
    progress.hide();
    ui::ResponseCode response = ui::ResponseCode::Cancelled;
    if (!outcome.failure.isEmpty()) {
        ui::MessageBox::show(outcome.failure, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, call.caller);
    } else {
        // The limit of 50 characters covers the place and the comma too: a place of 10 characters
        // leaves 38 for the address.
        const QString address = (owner.place.trimmed() + QStringLiteral(", ")
                                 + get(s, f.owners, k.ownerAddress).toString().trimmed()).left(50);
        auto print = productivityPrint(s, p, {owner.name, address, period.breed, period.from, period.to}, outcome.meanWeanedMass);
        response = runPrint(call, *print);
    }
    // The table is the procedure's own.
    data::TableAccess &work = s.access(*k.table);
    // Reached after a failed fill as well. The print belongs to the block above and is already
    // destroyed, so nothing of it still reads the table.
    work.close();
    (void)work.drop();
    return response;
}

} // namespace

void Internal::registerProductivityWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    if (!p.productivity.table)
        return;
    // The registered procedure keeps this pointer, not a copy, so the profile must live as long as
    // the registry can call it.
    const MatingPlanProfile *profile = &p;
    registry.add(p.productivity.procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return productivityProcedure(call, *profile); });
}

} // namespace flock::matingplans
