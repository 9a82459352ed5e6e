#include "lists.h"

#include "farm.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include "common/frame/services.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace torvik {

using krave::BIKOVI;
using krave::GRLA;
using krave::LECENJE;
using krave::Majke;
using krave::Osemen;
using krave::Promene;
using krave::ZLaktac;

QColor cowColour(const QString &status, int heifer, qint32 born, qint32 today, qint32 linearDate, int parity,
                 int lastClosed)
{
    if (status.trimmed() == u"I")
        return QColor(192, 192, 192);
    if (heifer != 0 && today - born > 730)
        return QColor(0, 128, 128);
    if (heifer != 0)
        return QColor(0, 0, 255);
    if (linearDate == 0 && parity == 1)
        return QColor(255, 0, 0);
    if (lastClosed == parity)
        return QColor(0, 128, 0);
    return QColor();
}

QString damMark(const QString &herdBook, const QString &registerNumber)
{
    const QString hb = herdBook.trimmed();
    const QString mark = hb.isEmpty() ? u"RB:"_s + registerNumber.trimmed() : u"HB:"_s + hb;
    return mark.left(13);
}

namespace {

// The farm's values every list filters on: its owner, and whether it is
// accepted at all (a refused owner sees nothing).
void declareFarm(ui::ListDeclaration &d)
{
    d.value(u"FARMA"_s, [] { return farm().owner.trimmed(); });
    d.value(u"FARMA_OK"_s, [] { return farm().ownerAccepted ? 1 : 0; });
}

// The cow's own rows of a table with the field IDG: joined to the cow's row
// in GRLA, which must be the farm's.
template<class Record>
int joinFarmCow(ui::ListDeclaration &d, int idField)
{
    const int cow = d.join(GRLA::def(), data::View::Join::Inner, {{idField, GRLA::F::IDG}});
    declareFarm(d);
    return cow;
}

QString farmCowFilter()
{
    return u"FARMA_OK = 1 AND GRL:SH_VLASNIKA = FARMA"_s;
}

// The lists of one cow only view: "&VIDI" calls the form to view, "&Insert"
// stays disabled, "&Change" and "&Delete" reach the form (which refuses them).
void viewOnlyButtons(ui::ListWindow &w)
{
    if (QPushButton *view = w.button(u"view"_s))
        view->setText(u"&VIDI"_s);
    auto keepInsertOff = [&w] {
        if (QPushButton *insert = w.button(u"insert"_s))
            insert->setEnabled(false);
    };
    QObject::connect(w.list(), &ui::RecordListView::rowsReloaded, &w, keepInsertOff);
    QObject::connect(w.list(), &ui::RecordListView::currentChanged, &w, keepInsertOff);
    keepInsertOff();
}

QLabel *caption(const QString &text, const QString &name = QString())
{
    auto *l = new QLabel(text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

ui::ListDeclaration cowsDeclaration(std::function<QVariant()> activeOnly)
{
    ui::ListDeclaration d;
    using F = GRLA::F;
    d.title = u"EVIDENCIJA GRLA"_s;
    d.table<GRLA>();
    const int sire = d.join(BIKOVI::def(), data::View::Join::LeftOuter, {{F::OTAC, BIKOVI::F::HB}});
    const int dam = d.join(Majke::def(), data::View::Join::LeftOuter, {{F::IDM, F::IDG}});
    Q_UNUSED(sire);
    d.form = u"UpdateGRLA_M"_s;
    d.headerSorting = true;
    d.column(u"ID"_s, F::IDG, u"@s13"_s);
    d.column(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"RB"_s, F::RB, u"@s10"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"K"_s, F::KLASA, u"@s3"_s);
    d.column(u"DATUM"_s, F::DATUMOCENE, u"@d5b"_s).group = u"SMOTRA"_s;
    d.column(u"RB"_s, F::RBNASMOTRI, u"@n6b"_s).group = u"SMOTRA"_s;
    d.column(u"Knjiga"_s, F::KNJIGA, u"@s3"_s);
    d.column(u"GOD."_s, F::GODREG, u"@n04b"_s);
    d.column(u"Reg.br."_s, F::REGBR, u"@n_5b"_s);
    d.column(u"OTAC"_s, F::OTAC, u"@s15"_s);
    d.column(u"ID MAJKE"_s, F::IDM, u"@s13"_s);
    d.column(u"TETOVIR MAJKE"_s, F::TM, u"@s13"_s);
    ui::ListColumn &mark = d.computed(u"HB / RB MAJKE"_s, QString(), u"@s13"_s);
    mark.value = [dam](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        return damMark(list.view().value(row, dam, GRLA::F::HB).toString(),
                       list.view().value(row, dam, GRLA::F::RB).toString());
    };
    const QString genes = u"UDEO GENA"_s;
    d.column(u"RASA"_s, F::GR1, u"@s3"_s).group = genes;
    d.column(u"%"_s, F::GPR1, u"@n6.2b"_s).group = genes;
    d.column(u"RASA"_s, F::GR2, u"@s3"_s).group = genes;
    d.column(u"%"_s, F::GPR2, u"@n6.2b"_s).group = genes;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    ui::ListSortOrder &order = d.order(u"&1) ID"_s, GRLA::Key::Po_vlasniku_cs4, ui::LocatorKind::Contains);
    order.locatorField = F::CS4;
    declareFarm(d);
    d.value(u"AKTIVNA"_s, std::move(activeOnly));
    d.filter = QString::fromLatin1(kCowsRange) + u" AND (AKTIVNA = 0 OR GRL:STATUS <> 'I')"_s;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        auto v = [&](int field) { return list.view().value(row, 0, field); };
        const QColor c = cowColour(v(F::STATUS).toString(), v(F::JUNICA).toInt(), v(F::DATUM).toInt(),
                                   core::Clock::current().today(), v(F::DATUMLO).toInt(), v(F::RBR).toInt(),
                                   v(F::ZADNJALAKT).toInt());
        ui::RowColours colours;
        colours.text = c;
        colours.selectedBackground = c;
        return colours;
    };
    // The counts, in one query per refill.
    using T = ui::ListTotal;
    d.total(u"UKUPNO"_s, T::Count);
    d.total(u"AKTIVNIH"_s, T::Count).where = u"GRL:STATUS <> 'I'"_s;
    d.total(u"IZLUCENIH"_s, T::Count).where = u"GRL:STATUS = 'I'"_s;
    d.total(u"UKKRAVA"_s, T::Count).where = u"GRL:JUNICA = 0 AND GRL:STATUS <> 'I'"_s;
    d.total(u"UKJUNICA"_s, T::Count).where = u"GRL:JUNICA = 1 AND GRL:STATUS <> 'I'"_s;
    return d;
}

namespace {

// ---- BrowseKrave ----

class BrowseKrave : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d = cowsDeclaration([this] { return !m_active || m_active->isChecked() ? 1 : 0; });
        d.query(u"BrowseGRLAByGRL:Po_Vlasniku"_s,
                {{u"DATUM"_s, u"GRL:DATUM"_s, u"@d6b"_s},
                 {u"RASA"_s, u"GRL:RASA"_s, QString()},
                 {u"HB"_s, u"GRL:HB"_s, QString()},
                 {u"RB"_s, u"GRL:RB"_s, QString()},
                 {u"IME_GRLA"_s, u"GRL:IME_GRLA"_s, QString()},
                 {u"KLASA"_s, u"GRL:KLASA"_s, QString()},
                 {u"STATUS"_s, u"GRL:STATUS"_s, QString()},
                 {u"OTAC"_s, u"GRL:OTAC"_s, QString()},
                 {u"PARITET"_s, u"GRL:RBR"_s, QString()},
                 {u"JUNICA (1/0)"_s, u"GRL:JUNICA"_s, QString()},
                 {u"DATUM SMOTRE"_s, u"GRL:DATUMOCENE"_s, u"@d6b"_s},
                 {u"RB na smotri"_s, u"GRL:RBNASMOTRI"_s, QString()},
                 {u"Datum lin. ocene"_s, u"GRL:DATUMLO"_s, u"@d6b"_s},
                 {u"Promena vlasnika (1/0)"_s, u"GRL:FLAG_PROMENA"_s, QString()},
                 {u"IZBACI SA IZVODA (1/0)"_s, u"GRL:FLAG2"_s, QString()},
                 {u"Datum izlucenja"_s, u"GRL:DATIM_IZLUCENJA"_s, u"@d6b"_s},
                 {u"DEO GME"_s, u"GRL:DEOGME"_s, QString()},
                 {u"IDM"_s, u"GRL:IDM"_s, QString()},
                 {u"IDM2"_s, u"GRL:IDM2"_s, QString()}});
        auto start = [this](const char *name) {
            return [this, name](ui::ListWindow &, const data::FilterExpression &) {
                list()->loadCurrent();   // the called list sees the highlighted cow
                callProcedure(QString::fromLatin1(name));
            };
        };
        d.action({.name = u"milk"_s, .text = u"PROIZVODNJA &MLEKA"_s, .run = start("Laktacija"), .rereadAfter = false,
                  .menuOrder = 1});
        d.action({.name = u"calves"_s, .text = u"PROIZVODNJA &TELADI"_s, .run = start("Telenja"),
                  .rereadAfter = false, .menuOrder = 2});
        d.action({.name = u"inseminations"_s, .text = u"&OSEMENJEVANJE"_s, .run = start("BrowseOsemen"),
                  .rereadAfter = false, .menuOrder = 4});
        d.action({.name = u"treatments"_s, .text = u"&LEČENJE"_s, .run = start("BrowseLecenje"),
                  .rereadAfter = false, .menuOrder = 5});
        d.action({.name = u"closed"_s, .text = u"ZAKLJUČENE LAKTACIJE"_s, .run = start("BrowseZakLakG"),
                  .rereadAfter = true, .menuOrder = 3});
    }

    int startup() override
    {
        m_active = new QCheckBox(u"Samo aktivna grla"_s);
        m_active->setObjectName(u"AKTIVNA"_s);
        m_active->setChecked(true);
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        for (const char *hidden : {"insert", "change", "delete"}) {
            if (QPushButton *b = button(QString::fromLatin1(hidden)))
                b->setVisible(false);
        }
        if (QPushButton *view = button(u"view"_s))
            view->setText(u"&VIDI"_s);

        auto *top = new QHBoxLayout;
        top->addWidget(m_active);
        top->addStretch();
        topArea()->addLayout(top);

        auto *below = new QGridLayout;
        const struct { const char *text; const char *name; } counts[] = {
            {"Ukupno grla:", "UKUPNO"}, {"Ukupno akt.", "AKTIVNIH"}, {"Izl.", "IZLUCENIH"},
            {"Krava:", "UKKRAVA"}, {"Junica:", "UKJUNICA"}};
        int column = 0;
        for (const auto &c : counts) {
            below->addWidget(caption(QString::fromUtf8(c.text)), 0, column++);
            QLabel *value = caption(QString(), QString::fromLatin1(c.name));
            value->setMinimumWidth(value->fontMetrics().horizontalAdvance(u"999999"_s));
            m_counts << value;
            below->addWidget(value, 0, column++);
        }
        below->addWidget(caption(u"Z.L.:"_s), 0, column++);
        m_lastClosed = caption(QString(), u"ZADNJALAKT"_s);
        below->addWidget(m_lastClosed, 0, column++);
        const struct { const char *text; QColor colour; } legend[] = {
            {"Neocenjene prvotelke", QColor(255, 0, 0)}, {"Izlučena grla", QColor(192, 192, 192)},
            {"Junice", QColor(0, 0, 255)}, {"Zasusena", QColor(0, 128, 0)}, {"Junica 2god+", QColor(0, 128, 128)}};
        int at = 0;
        for (const auto &l : legend) {
            QLabel *label = caption(QString::fromUtf8(l.text));
            label->setStyleSheet(u"color: %1"_s.arg(l.colour.name()));
            below->addWidget(label, 1, at, 1, 2);
            at += 2;
        }
        bottomArea()->addLayout(below);

        connect(m_active, &QCheckBox::toggled, this, [this] {
            list()->refresh();
            list()->table()->setFocus();
        });
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCounts(); });
        connect(list(), &ui::RecordListView::currentChanged, this, [this] { showCurrent(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCurrent(); });
        list()->setTotalsEnabled(true);
        showCounts();
        showCurrent();
        // One cows list at a time on a local screen: the menu item waits for it to close.
        if (frame() && !common::services().remoteDisplay)
            frame()->setItemEnabled(u"BrowseKrave"_s, false);
        return 0;
    }

    void shutdown() override
    {
        if (frame() && !common::services().remoteDisplay)
            frame()->setItemEnabled(u"BrowseKrave"_s, true);
        ListWindow::shutdown();
    }

private:
    void showCounts()
    {
        const char *names[] = {"UKUPNO", "AKTIVNIH", "IZLUCENIH", "UKKRAVA", "UKJUNICA"};
        for (int i = 0; i < m_counts.size(); ++i) {
            const QVariant v = list()->total(QString::fromLatin1(names[i]));
            // A count that could not be read leaves the one shown.
            if (v.isValid())
                m_counts[i]->setText(QString::number(v.toLongLong()));
        }
    }

    void showCurrent()
    {
        const ui::ListRow *row = list() ? list()->current() : nullptr;
        const QVariant last = row ? list()->view().value(row->values, 0, GRLA::F::ZADNJALAKT) : QVariant();
        m_lastClosed->setText(core::Picture::cached(u"@n2b"_s).format(last));
    }

    QCheckBox *m_active = nullptr;
    QList<QLabel *> m_counts;
    QLabel *m_lastClosed = nullptr;
};

// The cow above a list of her rows.
QHBoxLayout *cowHeader(const GRLA &cow, bool withParity)
{
    auto *row = new QHBoxLayout;
    row->addWidget(caption(u"IDG: "_s + cow.IDG.trimmed(), u"cowId"_s));
    row->addWidget(caption(u"TETOVIR: "_s + cow.TETOVIR_GR.trimmed()));
    row->addWidget(caption(cow.IME_GRLA.trimmed()));
    if (withParity)
        row->addWidget(caption(u"P: "_s + QString::number(cow.RBR)));
    return row;
}

// ---- Laktacija, LaktacijaZak: the test days of the lactation in progress
// (all of them with the box cleared) or of one closed lactation ----

struct TestDayScope
{
    bool closed;          // one closed lactation's days (ZLaktac buffer)
    int dateAbove;        // PRO:DATUM_L above it
    QString numberHeader; // "RB" / "RBR"
};

class TestDays : public ui::ListWindow
{
public:
    TestDays(const ui::ProcedureCall &call, TestDayScope scope) : ui::ListWindow(call), m_scope(std::move(scope)) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = Promene::F;
        data::Session *s = session();
        d.title = u"LAKTACIJA"_s;
        d.table<Promene>();
        joinFarmCow<Promene>(d, F::IDG);
        d.form = u"UpdateLaktacija"_s;
        d.headerSorting = true;
        d.order(u"&1) ID"_s, Promene::Key::PO_IDG_L, ui::LocatorKind::Step).locatorField = F::DATUM_L;
        d.column(u"DATUM"_s, F::DATUM_L, u"@D5"_s);
        d.column(m_scope.numberHeader, F::RBR, u"@n2"_s);
        d.column(u"Muža"_s, F::JV, u"@s5"_s);
        d.column(u"JUTRO"_s, F::JUTRO, u"@n6.2"_s);
        d.column(u"PODNE"_s, F::PODNE, u"@n6.2"_s);
        d.column(u"VECE"_s, F::VECE, u"@n6.2"_s);
        d.computed(u"UKUPNO"_s, u"PRO:JUTRO + PRO:PODNE + PRO:VECE"_s, u"@n7.2"_s);
        d.column(u"MM"_s, F::MM, u"@n5.2"_s);
        d.column(u"PROTEINI"_s, F::PROTEINI, u"@n5.2"_s);
        d.column(u"S"_s, F::STATUS_L, u"@s1"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.expression(u"Ukupno"_s, u"PRO:JUTRO + PRO:PODNE + PRO:VECE"_s);
        d.value(u"DATUMOD"_s, [this] { return m_scope.dateAbove; });
        if (m_scope.closed) {
            d.value(u"KRAVA"_s, [s] { return s->record<ZLaktac>().IDG.trimmed(); });
            d.value(u"LAKTACIJA"_s, [s] { return int(s->record<ZLaktac>().RBR); });
            d.filter = farmCowFilter() + u" AND PRO:IDG = KRAVA AND PRO:DATUM_L > DATUMOD AND PRO:RBR = LAKTACIJA"_s;
        } else {
            d.value(u"KRAVA"_s, [s] { return s->record<GRLA>().IDG.trimmed(); });
            d.value(u"LAKTACIJA"_s, [s] { return int(s->record<GRLA>().RBR); });
            d.value(u"SAMOAKTIVNA"_s, [this] { return !m_onlyCurrent || m_onlyCurrent->isChecked() ? 1 : 0; });
            d.filter = farmCowFilter()
                       + u" AND PRO:IDG = KRAVA AND PRO:DATUM_L > DATUMOD AND (SAMOAKTIVNA = 0 OR PRO:RBR = LAKTACIJA)"_s;
        }
    }

    int startup() override
    {
        if (!m_scope.closed) {
            m_onlyCurrent = new QCheckBox(u"SAMO AKTIVNA"_s);
            m_onlyCurrent->setObjectName(u"SAMOAKTIVNA"_s);
            m_onlyCurrent->setChecked(true);
        }
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        viewOnlyButtons(*this);
        QHBoxLayout *row = cowHeader(session()->record<GRLA>(), true);
        m_order = caption(QString(), u"NALOG"_s);
        row->addWidget(m_order);
        row->addStretch();
        if (m_onlyCurrent) {
            row->addWidget(m_onlyCurrent);
            connect(m_onlyCurrent, &QCheckBox::toggled, this, [this] {
                list()->refresh();
                list()->table()->setFocus();
            });
        }
        topArea()->addLayout(row);
        connect(list(), &ui::RecordListView::currentChanged, this, [this] { showOrder(); });
        showOrder();
        return 0;
    }

private:
    void showOrder()
    {
        const ui::ListRow *row = list() ? list()->current() : nullptr;
        const QString order = row ? list()->view().value(row->values, 0, Promene::F::NALOG).toString().trimmed() : QString();
        m_order->setText(u"NALOG: "_s + order);
    }

    TestDayScope m_scope;
    QCheckBox *m_onlyCurrent = nullptr;
    QLabel *m_order = nullptr;
};

// ---- BrowseZakLakG ----

class ClosedLactations : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = ZLaktac::F;
        data::Session *s = session();
        d.title = u"ZAKLJUČENE LAKTACIJE"_s;
        d.table<ZLaktac>();
        const int cow = joinFarmCow<ZLaktac>(d, F::IDG);
        d.headerSorting = true;
        d.order(u"&1) ID"_s, ZLaktac::Key::Po_IDG).locatorField = F::RBR;
        d.column(u"IDG"_s, F::IDG, u"@s13"_s);
        d.column(u"TETOVIR_GR"_s, F::TETOVIR_GR, u"@s13"_s);
        d.column(u"IME GRLA"_s, GRLA::F::IME_GRLA, u"@s20"_s, cow);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"BIK"_s, F::BIK_OS, u"@s10"_s);
        d.column(u"RB"_s, F::RBR, u"@n2"_s);
        d.column(u"POČETAK"_s, F::DATUM_L, u"@D5"_s);
        d.column(u"KRAJ"_s, F::DATUM, u"@d5"_s);
        d.column(u"Dana"_s, F::BRDANA, u"@n4"_s);
        const struct { const char *header; int field; const char *picture; } actual[] = {
            {"Litara", F::LIT, "@n6"}, {"mm kg", F::KGMM, "@n6"}, {"mm %", F::MM, "@n5.2"},
            {"pro kg", F::KGPRO, "@n6"}, {"pro %", F::PRO_PROC, "@n5.2"}};
        for (const auto &c : actual)
            d.column(QString::fromUtf8(c.header), c.field, QString::fromLatin1(c.picture)).group = u"LAKTACIJA"_s;
        const struct { const char *header; int field; const char *picture; } standard[] = {
            {"Litara", F::LIT_S, "@n6"}, {"mm kg", F::KGMM_S, "@n6"}, {"mm %", F::MM_S, "@n5.2"},
            {"pro kg", F::KGPRO_S, "@n6"}, {"pro %", F::PRO_PROC_S, "@n5.2"}};
        for (const auto &c : standard)
            d.column(QString::fromUtf8(c.header), c.field, QString::fromLatin1(c.picture)).group =
                u"STANDARDIZOVANA 305"_s;
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"KRAVA"_s, [s] { return s->record<GRLA>().IDG.trimmed(); });
        d.filter = farmCowFilter() + u" AND ZLA:IDG = KRAVA"_s;
        auto start = [this](const char *name) {
            return [this, name](ui::ListWindow &, const data::FilterExpression &) {
                list()->loadCurrent();
                callProcedure(QString::fromLatin1(name));
                list()->table()->setFocus();
            };
        };
        d.action({.name = u"milk"_s, .text = u"PROIZVODNJA MLEKA"_s, .run = start("LaktacijaZak"),
                  .rereadAfter = false});
        d.action({.name = u"calves"_s, .text = u"PROIZVODNJA TELADI"_s, .run = start("Telenja"),
                  .rereadAfter = false});
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        QHBoxLayout *row = cowHeader(session()->record<GRLA>(), false);
        row->addStretch();
        topArea()->addLayout(row);
        return 0;
    }
};

// ---- Telenja ----

const QIcon &missingBullIcon()
{
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    return icon;
}

class Calvings : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = Promene::F;
        data::Session *s = session();
        d.title = u"TELENJA"_s;
        d.table<Promene>();
        const int bull = d.join(BIKOVI::def(), data::View::Join::LeftOuter, {{F::BIK_OS, BIKOVI::F::HB}});
        joinFarmCow<Promene>(d, F::IDG);
        d.form = u"UpdateTelenja"_s;
        d.headerSorting = true;
        d.order(u"&1) ID"_s, Promene::Key::Po_IDG_T).locatorField = F::DATUM_T;
        d.column(u"Datum"_s, F::DATUM_T, u"@d5"_s);
        d.column(u"Datum osem."_s, F::DAT_OS, u"@d5"_s);
        d.column(u"Bik"_s, F::BIK_OS, u"@s15"_s);
        ui::ListColumn &icon = d.computed(QString(), QString(), u"@s1"_s);
        icon.value = [bull](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return list.view().value(row, bull, BIKOVI::F::RASA).toString().trimmed().isEmpty() ? 1 : 0;
        };
        icon.icon = [](const QVariant &v) { return v.toInt() == 1 ? missingBullIcon() : QIcon(); };
        const QString genes = u"U D E O   G E N A"_s;
        const int breeds[][2] = {{F::GR1, F::GPR1}, {F::GR2, F::GPR2}, {F::GR3, F::GPR3}, {F::GR4, F::GPR4}};
        for (const auto &pair : breeds) {
            d.column(u"RASA"_s, pair[0], u"@s3"_s).group = genes;
            d.column(u"%"_s, pair[1], u"@n6.2b"_s).group = genes;
        }
        d.column(u"Paritet"_s, F::PARITET, u"@n2"_s);
        d.column(u"TOK"_s, F::TOK, u"@s1"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"TTT"_s, F::TTT, u"@n2"_s);
        d.column(u"ID Teleta"_s, F::ID_TELETA, u"@s13"_s);
        d.column(u"TBRT"_s, F::TBRT, u"@s5"_s);
        d.column(QString(), F::PREKNJIGA, u"@s3"_s).header = QString();
        d.column(u"KNJIGA"_s, F::KNJIGA, u"@s3"_s).group = u"REGISTAR TELJENJA"_s;
        d.column(u"GOD."_s, F::GODREG, u"@n04B"_s).group = u"REGISTAR TELJENJA"_s;
        d.column(u"BROJ"_s, F::REGBR, u"@n_5b"_s).group = u"REGISTAR TELJENJA"_s;
        d.column(u"S"_s, F::STATUS_T, u"@s1"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"KRAVA"_s, [s] { return s->record<GRLA>().IDG.trimmed(); });
        d.filter = farmCowFilter() + u" AND PRO:IDG = KRAVA AND PRO:DATUM_T > 0"_s;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours colours;
            if (list.view().value(row, 0, Promene::F::STATUS_T).toString().trimmed() == u"M") {
                colours.text = QColor(128, 0, 0);
                colours.selectedBackground = colours.text;
            }
            return colours;
        };
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        viewOnlyButtons(*this);
        QHBoxLayout *row = cowHeader(session()->record<GRLA>(), false);
        m_order = caption(QString(), u"NALOG"_s);
        row->addWidget(m_order);
        row->addStretch();
        topArea()->addLayout(row);
        auto show = [this] {
            const ui::ListRow *r = list()->current();
            m_order->setText(u"NALOG: "_s
                             + (r ? list()->view().value(r->values, 0, Promene::F::NALOG).toString().trimmed() : QString()));
        };
        connect(list(), &ui::RecordListView::currentChanged, this, show);
        show();
        return 0;
    }

private:
    QLabel *m_order = nullptr;
};

// ---- BrowseLecenje, BrowseOsemen ----

class Treatments : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = LECENJE::F;
        data::Session *s = session();
        d.title = u"LEČENJE"_s;
        d.table<LECENJE>();
        joinFarmCow<LECENJE>(d, F::IDG);
        d.headerSorting = true;
        d.order(u"&1) RB"_s, LECENJE::Key::PO_IDG).locatorField = F::RB;
        d.column(u"RB"_s, F::RB, u"@n_4"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"NALAZ"_s, F::NALAZ, u"@s50"_s);
        d.column(u"LECENJE"_s, F::LECENJE, u"@s50"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"KRAVA"_s, [s] { return s->record<GRLA>().IDG.trimmed(); });
        d.filter = farmCowFilter() + u" AND LEC:IDG = KRAVA"_s;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        QHBoxLayout *row = cowHeader(session()->record<GRLA>(), false);
        row->addStretch();
        topArea()->addLayout(row);
        return 0;
    }
};

class Inseminations : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = Osemen::F;
        data::Session *s = session();
        d.title = u"OSEMENJAVANJE"_s;
        d.table<Osemen>();
        joinFarmCow<Osemen>(d, F::IDG);
        d.form = u"UpdateOsemen"_s;
        d.headerSorting = true;
        d.order(u"&1) ID"_s, Osemen::Key::Po_IDG).locatorField = F::DATUM_O;
        d.column(u"BIK OSEMENITELJ"_s, F::BIK_OS, u"@s20"_s);
        d.column(u"DATUM OSEMENJAVANJA"_s, F::DATUM_O, u"@D5"_s);
        d.column(u"DATUM KONTROLE"_s, F::DATUM_K, u"@d5b"_s);
        d.column(u"NALAZ"_s, F::NALAZ, u"@s20"_s);
        d.column(u"POTVRDA"_s, F::BRPOTVRDE, u"@s10"_s);
        d.column(u"IME LICA"_s, F::IMELICA, u"@s30"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"KRAVA"_s, [s] { return s->record<GRLA>().IDG.trimmed(); });
        d.filter = farmCowFilter() + u" AND OSE:IDG = KRAVA"_s;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        viewOnlyButtons(*this);
        QHBoxLayout *row = cowHeader(session()->record<GRLA>(), false);
        row->addStretch();
        topArea()->addLayout(row);
        return 0;
    }
};

template<class Window>
ui::ResponseCode openList(const ui::ProcedureCall &call)
{
    return (new Window(call))->execute();
}

ui::ResponseCode openCowTestDays(const ui::ProcedureCall &call)
{
    return (new TestDays(call, {.closed = false, .dateAbove = 0, .numberHeader = u"RB"_s}))->execute();
}

ui::ResponseCode openClosedTestDays(const ui::ProcedureCall &call)
{
    return (new TestDays(call, {.closed = true, .dateAbove = 1, .numberHeader = u"RBR"_s}))->execute();
}

} // namespace

void registerLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"BrowseKrave"_s, K::ListWindow, S::OwnSession, &openList<BrowseKrave>});
    registry.add({u"Laktacija"_s, K::ListWindow, S::CallersSession, &openCowTestDays});
    registry.add({u"LaktacijaZak"_s, K::ListWindow, S::CallersSession, &openClosedTestDays});
    registry.add({u"BrowseZakLakG"_s, K::ListWindow, S::CallersSession, &openList<ClosedLactations>});
    registry.add({u"Telenja"_s, K::ListWindow, S::CallersSession, &openList<Calvings>});
    registry.add({u"BrowseLecenje"_s, K::ListWindow, S::CallersSession, &openList<Treatments>});
    registry.add({u"BrowseOsemen"_s, K::ListWindow, S::CallersSession, &openList<Inseminations>});
}

} // namespace torvik
