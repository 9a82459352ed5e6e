#pragma once
// The delivered samples by owner ("QSpisakUzoraka"): after the program's
// period dialog, a per-owner work table filled in one INSERT ... SELECT from
// the period's paired samples (both days included), listed with each owner
// and his place; the total of the samples of the rows shown, counted by the
// database at every refill, so a query narrows it; the print, the owner's
// samples and the results behind three buttons. Declared over a program's
// record types (the pairings, owners, places and the per-owner work table)
// with what differs between programs:
//
//   common::DeliveredSamplesList l{.title = "EVIDENCIJA PREDATIH UZORAKA", .periodDialog = "OdDoDatuma", ...};
//   l.columns = {{"Sifra", SampleTable::Counts, "SH_VLASNIKA", "@s4"}, ...};
//   l.fill = {{"SH_VLASNIKA", "SH_VLASNIKA"}, {"UKUPNO", "COUNT(*)"}};
//   common::registerDeliveredSamplesList<Tables>(registry, l);

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <QtWidgets/QVBoxLayout>

namespace common {

enum class SampleTable { Counts, Owner, Place };

struct DeliveredSamplesList
{
    struct Column
    {
        QString header;
        SampleTable table = SampleTable::Counts;
        QByteArray field;
        QString picture;
    };
    QString title;
    // The locator on the owner code; a click on a heading orders the list by
    // that column where headerSorting.
    ui::LocatorKind locator = ui::LocatorKind::Incremental;
    bool headerSorting = false;
    QString periodDialog;       // called first; not completed: no list
    QString workTable;          // the per-owner work table's name
    QList<Column> columns;
    // The work table's columns and their SQL over the period's pairings
    // grouped by owner code; every other column is 0.
    QList<std::pair<QByteArray, QString>> fill;
    // Where given, the window's title ("OBRADA U TOKU...") over its bar while
    // the owners are counted; else the count runs with no window.
    QString progressTitle;
    QString failureMark;        // between the database's error code and its text
    // What a failed fill tells before the database's words (what happened,
    // what to do); empty: the database's words alone.
    QString failureTold;
    // The print of the list's rows as its query leaves them.
    std::function<void(ui::ListWindow &list, const QString &query)> print;
    QString samplesProcedure;   // "&VIDI UZORKE"
    QString resultsProcedure;   // "&REZULTATI"
    // Of the list's own ("help", ...); "select", "close" and "help" stay the
    // keys' and the toolbar's (Esc closes).
    QStringList hiddenButtons;
};

// Fills the work table (its name set) with one row per owner code of the
// period's pairings, as `fill` gives the columns.
template<class T>
data::Result fillDeliveredSamples(data::Session &s, const QList<std::pair<QByteArray, QString>> &fill, qint32 from,
                                  qint32 to)
{
    using C = typename T::Counts;
    for (data::Result r : {s.template access<C>().open(), s.template access<typename T::Pairing>().open()})
        if (!r)
            return r;
    const data::TableDef &counts = C::def();
    QStringList columns, values;
    for (int i = 0; i < counts.fieldCount; ++i) {
        const QByteArray name(counts.fields[i].name);
        QString value = QStringLiteral("0");
        for (const auto &[column, sql] : fill)
            if (column == name)
                value = sql;
        columns << QString::fromLatin1(name);
        values << value;
    }
    return data::exec(s,
                      QStringLiteral("INSERT INTO {%1} (%2) SELECT %3 FROM {%4} WHERE DATUM >= :from AND DATUM <= :to"
                                     " GROUP BY SH_VLASNIKA")
                          .arg(QString::fromLatin1(counts.label), columns.join(QStringLiteral(", ")),
                               values.join(QStringLiteral(", ")), QString::fromLatin1(T::Pairing::def().label)),
                      {{QStringLiteral("from"), from}, {QStringLiteral("to"), to}});
}

// "od <from> do <to>", day.month.year.
// "select", "close" and "help": hidden through the declaration, not by hand.
inline bool standardButton(const QString &name)
{
    return name == QStringLiteral("select") || name == QStringLiteral("close") || name == QStringLiteral("help");
}

inline QString deliveredPeriodLine(qint32 from, qint32 to)
{
    const core::Picture &p = core::Picture::cached(QStringLiteral("@d6."));
    return QStringLiteral("od %1 do %2").arg(p.format(from), p.format(to));
}

namespace Internal {

template<class T>
DeliveredSamplesList &deliveredDeclared()
{
    static DeliveredSamplesList list;
    return list;
}

template<class T>
class DeliveredSamplesWindow : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using C = typename T::Counts;
        using O = typename T::Owner;
        using P = typename T::Place;
        const DeliveredSamplesList &l = deliveredDeclared<T>();
        d.title = l.title;
        const auto counts = d.template table<C>();
        const auto owner = d.template join<O>(counts, data::View::Join::LeftOuter, {{C::F::SH_VLASNIKA, O::F::SH_VLASNIKA}});
        const auto place = d.template join<P>(owner, data::View::Join::LeftOuter, {{O::F::SH_MESTA, P::F::SH_MESTA}});
        d.order(QString::fromUtf8("&1) Šifra"), T::countsByOwner, l.locator);
        d.headerSorting = l.headerSorting;
        const QStringList &hidden = l.hiddenButtons;
        d.selectButtonShown = !hidden.contains(QStringLiteral("select"));
        d.closeButtonShown = !hidden.contains(QStringLiteral("close"));
        d.helpButtonShown = !hidden.contains(QStringLiteral("help"));
        for (const DeliveredSamplesList::Column &c : l.columns) {
            const int table = c.table == SampleTable::Counts ? counts.index : c.table == SampleTable::Owner ? owner.index : place.index;
            const data::TableDef &def = table == 0 ? C::def() : *d.joins[size_t(table - 1)].table;
            d.column(c.header, def.fieldIndex(c.field.constData()), c.picture, table).editable = false;
        }
        d.total(QStringLiteral("UKUZORAKA"), ui::ListTotal::Sum, QStringLiteral("QSP:UKUPNO"));
        d.query(QStringLiteral("QSpisakUzoraka"),
                {{QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("UPPER(QSP:Sh_Vlasnika)"), QStringLiteral("@s4")},
                 {QStringLiteral("SIFRA KVIRN"), QStringLiteral("UPPER(VLA:SHKVIRN)"), QStringLiteral("@n_5")},
                 {QStringLiteral("SIFRA MESTA"), QStringLiteral("UPPER(MES:Sh_Mesta)"), QStringLiteral("@s5")},
                 {QStringLiteral("NAZIV MESTA"), QStringLiteral("UPPER(MES:NAZIV)"), QStringLiteral("@s25")},
                 {QStringLiteral("BROJ UZORAKA"), QStringLiteral("UPPER(QSP:ukupno)"), QStringLiteral("@n5")},
                 {QStringLiteral("SIFRA ASISTENTA"), QStringLiteral("UPPER(VLA:ShAsist)"), QStringLiteral("@n03")}});
        d.queryButton = QStringLiteral("&UPIT");
        // Each of them goes with the list's query and highlighted owner, never through a process-wide value.
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      deliveredDeclared<T>().print(list, query.text());
                  },
                  .withCurrentRow = true});
        d.action({.name = QStringLiteral("samples"), .text = QStringLiteral("&VIDI UZORKE"),
                  .procedure = l.samplesProcedure, .withCurrentRow = true});
        d.action({.name = QStringLiteral("results"), .text = QStringLiteral("&REZULTATI"),
                  .procedure = l.resultsProcedure, .withCurrentRow = true});
        d.prepare(l.periodDialog, [this] {
            data::Session &s = *session();
            const DeliveredSamplesList &l = deliveredDeclared<T>();
            s.setName(T::countsName, l.workTable);
            const ui::Period p = ui::AppState::instance().period();
            data::Result r;
            if (l.progressTitle.isEmpty()) {
                r = fillDeliveredSamples<T>(s, l.fill, p.from, p.to);
            } else {
                (void)ui::runProcess(ui::quietProcess(procedureName(), l.progressTitle, QString(),
                                                      ui::ProcessWindow::Look::ProcessingRecords),
                                     [&](ui::ProcessRun &run) {
                                         run.setRange(1);
                                         r = fillDeliveredSamples<T>(s, l.fill, p.from, p.to);
                                         run.step();
                                         return data::Result();
                                     },
                                     widget());
            }
            if (!r)
                ui::MessageBox::show((l.failureTold.isEmpty() ? QString() : l.failureTold + u'\n')
                                         + QString::number(r.code()) + l.failureMark + r.text(), QString(),
                                     ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, widget());
            return true;
        }, {&C::def()});
    }

    int startup() override
    {
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        for (const QString &name : deliveredDeclared<T>().hiddenButtons)
            if (QPushButton *b = button(name); b && !standardButton(name))
                b->hide();
        const ui::Period p = ui::AppState::instance().period();
        auto *head = new QLabel;
        head->setObjectName(QStringLiteral("UKUZORAKA"));
        topArea()->addWidget(head);
        const auto show = [this, head, p] {
            head->setText(deliveredPeriodLine(p.from, p.to) + QStringLiteral("      ")
                          + core::Picture::cached(QStringLiteral("@n13")).format(list()->total(QStringLiteral("UKUZORAKA")).toLongLong()).trimmed());
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }
};

} // namespace Internal

// Registers QSpisakUzoraka over the program's tables `T` (a session of its own).
template<class T>
void registerDeliveredSamplesList(ui::ProcedureRegistry &registry, const DeliveredSamplesList &list)
{
    Internal::deliveredDeclared<T>() = list;
    registry.add({QStringLiteral("QSpisakUzoraka"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &ui::ListWindow::run<Internal::DeliveredSamplesWindow<T>>});
}

} // namespace common
