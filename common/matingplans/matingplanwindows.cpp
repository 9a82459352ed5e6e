#include "matingplanwindows.h"

#include "matingplanprofile.h"
#include "pairkinship.h"
#include "planfill.h"
#include "plancreation.h"
#include "planprints.h"
#include "planyear.h"

#include "common/frame/copiesdialog.h"
#include "common/owners/ownerquery.h"
#include "common/registry/flock/flockprofile.h"
#include "common/registry/rolemap.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace common::matingplans {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;
using J = data::View::Join;
using Request = ui::RequestCode;
using Response = ui::ResponseCode;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// ---- the record buffers of the caller ----

QVariant get(data::Session &s, const data::TableDef *t, int field)
{
    return data::fieldValue(*t, s.buffer(*t), field);
}

void put(data::Session &s, const data::TableDef *t, int field, const QVariant &value)
{
    (void)data::setFieldValue(*t, s.buffer(*t), field, value);
}

const core::Picture &picture(const char *text)
{
    return core::Picture::cached(QString::fromLatin1(text));
}

// The period in the periods' buffer.
Period bufferedPeriod(data::Session &s, const MatingPlanProfile &p)
{
    const data::TableDef *n = p.periods;
    return {get(s, n, p.period.male).toString(), get(s, n, p.period.year).toInt(),
            get(s, n, p.period.quarter).toInt(),  get(s, n, p.period.from).toInt(),
            get(s, n, p.period.to).toInt(),       get(s, n, p.period.owner).toString()};
}

QString maleId(data::Session &s, const MatingPlanProfile &p)
{
    return get(s, p.flock->animals, p.flock->identifier).toString().trimmed();
}

// A new female of the period in the periods' buffer takes its male, year, quarter and from-day.
void primeFromPeriod(data::Session &s, const MatingPlanProfile &p)
{
    const PlannedFields &f = p.plan;
    put(s, p.planned, f.male, get(s, p.periods, p.period.male));
    put(s, p.planned, f.year, get(s, p.periods, p.period.year));
    put(s, p.planned, f.quarter, get(s, p.periods, p.period.quarter));
    put(s, p.planned, f.from, get(s, p.periods, p.period.from));
}

// The caller's current owner, and the owner's place as the places name it.
PrintOwner currentOwner(data::Session &s, const MatingPlanProfile &p)
{
    const flock::FlockProfile &f = *p.flock;
    const QString place =
        data::scalar(s, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :place")
                            .arg(fieldColumn(*f.places, p.placeName), label(*f.places), fieldColumn(*f.places, f.related.placeCode)),
                     {{QStringLiteral("place"), get(s, f.owners, f.related.ownerPlace).toString().trimmed()}})
            .toString();
    return {get(s, f.owners, f.related.ownerCode).toString(), get(s, f.owners, f.related.ownerName).toString(), place};
}

int workingYear(const MatingPlanProfile &p)
{
    return ui::AppState::instance().setting(p.yearSetting).trimmed().toInt();
}

QString filterField(const data::TableDef *table, int field)
{
    return filterName(*table, field);
}

// The lookup of a female by her identifier, her picker the profile's.
ui::FieldLookup femaleLookup(const MatingPlanProfile &p)
{
    ui::FieldLookup l;
    l.code = {p.flock->animalsAgain, p.flock->identifier};
    l.key = p.flock->identifierKey;
    l.picker = p.names.femalePicker;
    return l;
}

// A number shown beside a list's buttons, counted again with its totals.
QLabel *totalLabel(ui::ListWindow &list, const QString &total, const char *pictureText, QBoxLayout *into)
{
    auto *label = new QLabel;
    label->setObjectName(total);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (picture(pictureText).width() + 1));
    into->addWidget(label);
    const auto show = [&list, label, total, pictureText] {
        label->setText(picture(pictureText).format(list.list()->total(total).toLongLong()));
    };
    QObject::connect(list.list(), &ui::RecordListView::totalsChanged, label, show);
    show();
    return label;
}

// A key pressed anywhere in a window (its own widgets only), before the
// focused control takes it. Owned by the window.
class KeyWatch : public QObject
{
public:
    KeyWatch(QWidget *window, QKeyCombination key, std::function<void()> pressed)
        : QObject(window), m_window(window), m_key(key), m_pressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || (w != m_window && !m_window->isAncestorOf(w)))
            return false;
        if (static_cast<QKeyEvent *>(event)->keyCombination() != m_key)
            return false;
        m_pressed();
        return true;
    }

private:
    QWidget *m_window;
    QKeyCombination m_key;
    std::function<void()> m_pressed;
};

// ---- a male's periods ----

class MalePlan : public ui::ListWindow
{
public:
    MalePlan(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const PeriodFields &f = m_p.period;
        const data::TableDef *n = m_p.periods;
        d.title = m_p.words.malePlanTitle;
        d.primary = n;
        const int owner = d.join(*m_p.flock->breeders, J::LeftOuter, {{f.owner, m_p.flock->related.ownerCode}});
        d.form = m_p.names.periodForm;
        d.value(QStringLiteral("MALE"), [this] { return maleId(*session(), m_p); });
        d.filter = filterField(n, f.male) + QStringLiteral(" = MALE");
        if (m_p.leaveOutQuarterFive)
            d.filter += QStringLiteral(" AND %1 <> 5").arg(filterField(n, f.quarter));
        d.order(QStringLiteral("&1) GODINA"), f.key).locatorField = f.year;
        d.column(QStringLiteral("GODINA"), f.year, QStringLiteral("@n04"));
        d.column(QStringLiteral("KVARTAL"), f.quarter, QStringLiteral("@n1"));
        d.column(QStringLiteral("OD DANA"), f.from, QStringLiteral("@d6")).group = QStringLiteral("PERIOD");
        d.column(QStringLiteral("DO DANA"), f.to, QStringLiteral("@d6")).group = QStringLiteral("PERIOD");
        d.column(m_p.words.periodOwnerColumn, m_p.flock->related.ownerName, QStringLiteral("@s25"), owner);
        d.column(QStringLiteral("OPIS"), f.description, QStringLiteral("@s50"));
        d.action({.name = QStringLiteral("planned"), .text = QStringLiteral("SPARENA GRLA"),
                  .procedure = m_p.names.planned, .withCurrentRow = true});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = m_p.names.periodPrint,
                  .withCurrentRow = true});
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(QStringLiteral("ID:")));
            auto *id = new QLabel(maleId(*session(), m_p));
            id->setObjectName(QStringLiteral("male"));
            row->addWidget(id);
            row->addStretch();
            topArea()->addLayout(row);
        }
        return r;
    }

    void primeRecord() override { put(*session(), m_p.periods, m_p.period.male, maleId(*session(), m_p)); }

private:
    const MatingPlanProfile &m_p;
};

// ---- the females offered to a new period ----

class Selection : public ui::ListWindow
{
public:
    Selection(const ui::ProcedureCall &call, const MatingPlanProfile &p, int *marked)
        : ListWindow(call), m_p(p), m_marked(marked)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const WorkFields &w = m_p.workFields;
        d.title = QStringLiteral("IZABERI GRLA");
        d.primary = m_p.work;
        d.form = m_p.names.selectionForm;
        d.deleteThroughForm = false;
        d.order(QStringLiteral("&1) ID"), w.key);
        d.column(QStringLiteral("ID"), w.id, QStringLiteral("@s20"));
        d.column(QStringLiteral("TETOVIR"), w.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("DATUM R."), w.show, QStringLiteral("@d6b"));
        d.column(m_p.words.lastMaleColumn, w.male, QStringLiteral("@s20")).group = QStringLiteral("POSLEDNJE SPARIVANJE");
        d.column(QStringLiteral("DATUM"), w.day, QStringLiteral("@d6b")).group = QStringLiteral("POSLEDNJE SPARIVANJE");
        d.column(m_p.words.lastBirthColumn, w.lastBirth, QStringLiteral("@d6b"));
        ui::ListColumn &mark = d.column(QString(), w.mark, QStringLiteral("@n1"));
        mark.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        mark.editable = false;
        mark.header.clear();
        mark.width = 6;
        d.total(QStringLiteral("MARKED"), ui::ListTotal::Sum, filterField(m_p.work, w.mark));
        const auto markAll = [this](int value) {
            (void)Internal_markAll(value);
            list()->refresh();
            list()->table()->setFocus();
        };
        d.action({.name = QStringLiteral("markAll"), .text = QStringLiteral("OBELEŽI SVE"),
                  .run = [markAll](ui::ListWindow &, const data::FilterExpression &) { markAll(1); }});
        d.action({.name = QStringLiteral("clearAll"), .text = QStringLiteral("OBRIŠI SVE"),
                  .run = [markAll](ui::ListWindow &, const data::FilterExpression &) { markAll(0); }});
        d.preparation.fill = [this] {
            auto *progress = new QLabel(QStringLiteral("Obrada u toku..."));
            progress->setWindowTitle(QStringLiteral("Obrada u toku..."));
            progress->show();
            const data::Result r = fillSelection(*session(), m_p, bufferedPeriod(*session(), m_p), [progress](int found) {
                progress->setText(QStringLiteral("Obrada u toku... %1").arg(found));
                QCoreApplication::processEvents();
            });
            delete progress;
            return bool(r);
        };
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(get(*session(), m_p.periods, m_p.period.male).toString()));
            row->addStretch();
            row->addWidget(new QLabel(QStringLiteral("Izabrano")));
            totalLabel(*this, QStringLiteral("MARKED"), "@n-7", row);
            topArea()->addLayout(row);
        }
        return r;
    }

    void shutdown() override
    {
        const int count = markedCount(*session(), m_p);
        if (m_marked)
            *m_marked = count;
        ListWindow::shutdown();
        if (count == 0) {
            data::TableAccess &work = session()->access(*m_p.work);
            work.close();
            (void)work.drop();
        }
    }

private:
    data::Result Internal_markAll(int value)
    {
        return data::exec(*session(), QStringLiteral("UPDATE {%1} SET %2 = :v")
                                          .arg(label(*m_p.work), fieldColumn(*m_p.work, m_p.workFields.mark)),
                          {{QStringLiteral("v"), value}});
    }

    const MatingPlanProfile &m_p;
    int *m_marked;
};

// A female added to the selection by hand; a change flips the row's mark.
class SelectionForm : public ui::FormWindow
{
public:
    SelectionForm(const ui::ProcedureCall &call, const MatingPlanProfile &p) : FormWindow(call), m_p(p) {}

protected:
    void declare() override
    {
        setTable(*m_p.work, QStringLiteral("Form T1"));
        setServes(true, false, false);
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("ID:"), m_p.workFields.id, QStringLiteral("@s20"))
            .lookup(femaleLookup(m_p))
            .onAccepted([this](ui::FormField &) {
                const flock::FlockProfile &f = *m_p.flock;
                put(*session(), m_p.work, m_p.workFields.show, get(*session(), f.animalsAgain, f.birth));
                put(*session(), m_p.work, m_p.workFields.mark, 1);
                return true;
            });
    }

    void primeRecord() override
    {
        const flock::FlockProfile &f = *m_p.flock;
        put(*session(), f.breeders, f.related.ownerCode, get(*session(), m_p.periods, m_p.period.owner));
    }

    void onLookupCancelled(ui::FormField &) override
    {
        put(*session(), m_p.work, m_p.workFields.show, 0);
        put(*session(), m_p.work, m_p.workFields.mark, 0);
    }

    bool validate() override
    {
        data::Session &s = *session();
        const flock::FlockProfile &f = *m_p.flock;
        const WorkFields &w = m_p.workFields;
        const QString id = get(s, m_p.work, w.id).toString();
        put(s, m_p.work, w.tattoo, get(s, f.animalsAgain, f.fields.tattoo));
        const Period period = bufferedPeriod(s, m_p);
        const LatestPairing latest = latestPairing(s, m_p, id);
        put(s, m_p.work, w.male, latest.male);
        put(s, m_p.work, w.day, latest.from);
        if (pairedElsewhere(latest, period)) {
            ui::MessageBox::beep();
            return false;
        }
        put(s, m_p.work, w.lastBirth,
            latestBirth(s, m_p, get(s, f.animalsAgain, f.owner).toString(), get(s, m_p.work, w.tattoo).toString()));
        put(s, m_p.work, w.mark, 1);
        const QString kinship = pairKinship(s, m_p, period.male, id);
        if (kinship != QLatin1String("OK"))
            ui::MessageBox::show(kinship, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, window());
        return true;
    }

private:
    const MatingPlanProfile &m_p;
};

Response selectionForm(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    if (call.request == Request::Change) {
        // The list loaded the row: its mark flips, and that is the change.
        data::Session &s = *call.session;
        const QString id = get(s, p.work, p.workFields.id).toString();
        const data::Result r = data::exec(
            s, QStringLiteral("UPDATE {%1} SET %2 = 1 - %2 WHERE %3 = :id")
                   .arg(label(*p.work), fieldColumn(*p.work, p.workFields.mark), fieldColumn(*p.work, p.workFields.id)),
            {{QStringLiteral("id"), id}});
        return r ? Response::Completed : Response::Cancelled;
    }
    return (new SelectionForm(call, p))->execute();
}

// ---- the living females of an owner ----

class FemalePicker : public ui::ListWindow
{
public:
    FemalePicker(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const flock::FlockProfile &f = *m_p.flock;
        const data::TableDef *a = f.animalsAgain;
        d.title = QStringLiteral("IZABERI GRLO");
        d.primary = a;
        d.value(QStringLiteral("OWNER"), [this, &f] { return get(*session(), f.breeders, f.related.ownerCode); });
        d.value(QStringLiteral("MALESEX"), [&f] { return f.male; });
        d.filter = QStringLiteral("%1 = OWNER AND %2 = 0 AND %3 <> MALESEX")
                       .arg(filterField(a, f.owner), filterField(a, f.cullingDate), filterField(a, f.fields.sex));
        d.order(QStringLiteral("&1) TETOVIR"), f.byOwnerTattoo).locatorField = f.fields.tattoo;
        d.order(QStringLiteral("2) ID"), f.byOwnerIdentifier).locatorField = f.identifier;
        d.column(QStringLiteral("TETOVIR"), f.fields.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("ID"), f.identifier, QStringLiteral("@s20"));
        d.column(QStringLiteral("HB"), f.fields.herdbook, QStringLiteral("@s13"));
        d.column(QStringLiteral("DATUM"), f.birth, QStringLiteral("@d6"));
        d.column(QStringLiteral("POL"), f.fields.sex, QStringLiteral("@s1"));
        d.column(QStringLiteral("TETOVIR M"), f.fields.damTattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("TETOVIR O"), f.fields.sireTattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("RASA"), f.fields.breed, QStringLiteral("@s25"));
        const int young = f.fields.yearling;
        d.rowColours = [young](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (young >= 0 && list.view().value(row, 0, young).toInt() != 0)
                c.text = c.selectedBackground = kGreen;
            return c;
        };
    }

private:
    const MatingPlanProfile &m_p;
};

// ---- the females of one period ----

class Planned : public ui::ListWindow
{
public:
    Planned(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

    bool deleteAllShown() const { return m_deleteAll; }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const PlannedFields &f = m_p.plan;
        const data::TableDef *sp = m_p.planned;
        const flock::FlockProfile &fl = *m_p.flock;
        d.title = m_p.words.plannedTitle;
        d.primary = sp;
        const int female = d.join(*fl.animalsAgain, J::LeftOuter, {{f.female, fl.identifier}});
        d.form = m_p.names.plannedForm;
        const struct { const char *name; int field; } values[] = {
            {"MALE", m_p.period.male}, {"YEAR", m_p.period.year}, {"QUARTER", m_p.period.quarter}, {"FROM", m_p.period.from}};
        for (const auto &v : values)
            d.value(QString::fromLatin1(v.name), [this, field = v.field] { return get(*session(), m_p.periods, field); });
        d.filter = QStringLiteral("%1 = MALE AND %2 = YEAR AND %3 = QUARTER AND %4 = FROM")
                       .arg(filterField(sp, f.male), filterField(sp, f.year), filterField(sp, f.quarter),
                            filterField(sp, f.from));
        d.order(QStringLiteral("&1) ID"), f.key).locatorField = f.female;
        d.column(m_p.words.femaleColumn, f.female, QStringLiteral("@s20"));
        d.column(QStringLiteral("VLASNIK"), f.owner, QStringLiteral("@s4"));
        d.column(QStringLiteral("TETOVIR"), f.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("RASA"), fl.fields.breed, QStringLiteral("@s25"), female);
        d.column(QStringLiteral("DATUM R"), fl.birth, QStringLiteral("@d6"), female);
        const int from = f.from, born = fl.birth;
        const auto age = [from, born, female](const ui::RecordListView &list, const data::ViewRow &row) {
            return list.view().value(row, 0, from).toInt() - list.view().value(row, female, born).toInt();
        };
        ui::ListColumn &c = d.computed(QStringLiteral("STAROST"), QString(), QStringLiteral("@n-7"));
        c.value = [age](const ui::RecordListView &list, const data::ViewRow &row) { return QVariant(age(list, row)); };
        d.column(QStringLiteral("NAPOMENA"), f.note, QStringLiteral("@s30"));
        const int limit = m_p.age;
        d.rowColours = [age, limit](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours colours;
            if (age(list, row) < limit) {
                colours.text = kRed;
                colours.selectedBackground = kRed;
            }
            return colours;
        };
        d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = m_p.names.periodPrint});
        d.action({.name = QStringLiteral("deleteAll"), .text = QStringLiteral("OBRIŠI SVE"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { deleteAll(); },
                  .needsRows = false, .inMenu = false, .visible = [this] { return m_deleteAll; }});
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(m_p.words.maleLabel));
        row->addWidget(new QLabel(get(*session(), m_p.periods, m_p.period.male).toString()));
        row->addWidget(new QLabel(picture("@d6").format(get(*session(), m_p.flock->animals, m_p.flock->birth))));
        totalLabel(*this, QStringLiteral("UKGRLA"), "@n-7", row);
        row->addStretch();
        topArea()->addLayout(row);
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // Ctrl+D anywhere in the window shows "OBRIŠI SVE".
        qApp->installEventFilter(new KeyWatch(window(), QKeyCombination(Qt::ControlModifier, Qt::Key_D), [this] {
            m_deleteAll = true;
            updateButtons();
        }));
    }

    void primeRecord() override
    {
        data::Session &s = *session();
        primeFromPeriod(s, m_p);
    }

private:
    // Every female of the period, without a question.
    void deleteAll()
    {
        const Period p = bufferedPeriod(*session(), m_p);
        const PlannedFields &f = m_p.plan;
        const data::TableDef &sp = *m_p.planned;
        const data::Result r = data::exec(
            *session(), QStringLiteral("DELETE FROM {%1} WHERE %2 = :male AND %3 = :year AND %4 = :quarter AND %5 = :from")
                            .arg(label(sp), fieldColumn(sp, f.male), fieldColumn(sp, f.year), fieldColumn(sp, f.quarter),
                                 fieldColumn(sp, f.from)),
            {{QStringLiteral("male"), p.male.trimmed()}, {QStringLiteral("year"), p.year},
             {QStringLiteral("quarter"), p.quarter}, {QStringLiteral("from"), p.from}});
        if (!r)
            ui::MessageBox::show(QString::number(r.code()) + QStringLiteral("# ") + r.text(), QString(),
                                 ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, window());
        m_deleteAll = false;
        updateButtons();
    }

    const MatingPlanProfile &m_p;
    bool m_deleteAll = false;
};

// One female of a period, checked for kinship with the male.
class PlannedForm : public ui::FormWindow
{
public:
    PlannedForm(const ui::ProcedureCall &call, const MatingPlanProfile &p) : FormWindow(call), m_p(p) {}

protected:
    void declare() override
    {
        const PlannedFields &f = m_p.plan;
        setTable(*m_p.planned, QStringLiteral("Form SPARS"));
        addTab(QStringLiteral("&1) General"));
        entry(m_p.words.plannedFemalePrompt, f.female, QStringLiteral("@s20"))
            .lookup(femaleLookup(m_p))
            .onAccepted([this](ui::FormField &field) {
                if (field.editValue().toString().trimmed().isEmpty())
                    return true;
                checkFemale();
                return true;
            });
        entry(QStringLiteral("VLASNIK:"), f.owner, QStringLiteral("@s4"));
        entry(QStringLiteral("TETOVIR"), f.tattoo, QStringLiteral("@s12"));
        entry(QStringLiteral("NAPOMENA:"), f.note, QStringLiteral("@s30"));
        m_checking = new QLabel(QStringLiteral("PROVERA SRODSTVA..."));
        m_checking->setObjectName(QStringLiteral("checking"));
        addControl(m_checking);
        m_mark = ui::namedButton(QStringLiteral("SRODSTVO"), QStringLiteral("kinship"));
        addControl(m_mark);
    }

    void onRefresh() override
    {
        if (!m_opened) {
            m_checking->setVisible(false);
            m_mark->setVisible(false);
            m_opened = true;
        }
    }

    void primeRecord() override
    {
        data::Session &s = *session();
        primeFromPeriod(s, m_p);
        const flock::FlockProfile &fl = *m_p.flock;
        put(s, fl.breeders, fl.related.ownerCode, get(s, m_p.periods, m_p.period.owner));
    }

private:
    // The female found: her owner and tattoo, and the kinship warning.
    void checkFemale()
    {
        data::Session &s = *session();
        const flock::FlockProfile &f = *m_p.flock;
        m_mark->setVisible(false);
        put(s, m_p.planned, m_p.plan.owner, get(s, f.animalsAgain, f.owner));
        put(s, m_p.planned, m_p.plan.tattoo, get(s, f.animalsAgain, f.fields.tattoo));
        field(m_p.plan.owner)->reload();
        field(m_p.plan.tattoo)->reload();
        m_checking->setVisible(true);
        const QString kinship = pairKinship(s, m_p, get(s, m_p.planned, m_p.plan.male).toString(),
                                            get(s, f.animalsAgain, f.identifier).toString());
        m_checking->setVisible(false);
        if (kinship == QLatin1String("OK"))
            return;
        m_mark->setVisible(true);
        ui::MessageBox::show(kinship, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, window());
    }

    const MatingPlanProfile &m_p;
    QLabel *m_checking = nullptr;
    QPushButton *m_mark = nullptr;
    bool m_opened = false;
};

// ---- a period's form ----

class PeriodForm : public ui::FormWindow
{
public:
    PeriodForm(const ui::ProcedureCall &call, const MatingPlanProfile &p) : FormWindow(call), m_p(p) {}

    int marked() const { return m_marked; }

protected:
    void declare() override
    {
        const PeriodFields &f = m_p.period;
        const flock::FlockProfile &fl = *m_p.flock;
        setTable(*m_p.periods, QStringLiteral("Form SPARN"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("GODINA:"), f.year, QStringLiteral("@n04")).onAccepted([this](ui::FormField &) {
            updateChoices();
            return true;
        });
        entry(QStringLiteral("KVARTAL:"), f.quarter, QStringLiteral("@n1")).onAccepted([this](ui::FormField &q) {
            const int quarter = q.editValue().toInt();
            if (quarter < 1 || quarter > 4) {
                ui::MessageBox::beep();
                return false;
            }
            if (formRequest() == Request::Insert && !isAcceptingAll()) {
                const QuarterDays days = quarterDays(value(m_p.period.year).toInt(), quarter);
                put(*session(), m_p.periods, m_p.period.from, days.from);
                put(*session(), m_p.periods, m_p.period.to, days.to);
                field(m_p.period.from)->reload();
                field(m_p.period.to)->reload();
            }
            updateChoices();
            return true;
        });
        date(QStringLiteral("OD DANA:"), f.from).onAccepted([this](ui::FormField &d) { return inQuarter(d); });
        date(QStringLiteral("DO DANA:"), f.to).onAccepted([this](ui::FormField &d) {
            if (!inQuarter(d))
                return false;
            if (formRequest() == Request::Insert) {
                const flock::FlockProfile &a = *m_p.flock;
                if (!licenceInForce(get(*session(), a.animals, a.fields.licenceNumber).toString(),
                                    get(*session(), a.animals, a.fields.licenceUntil).toInt(), d.editValue().toInt()))
                    ui::MessageBox::show(m_p.words.noLicence, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1,
                                         true, window());
            }
            return true;
        });
        ui::FieldLookup owner;
        owner.code = {fl.breeders, fl.related.ownerCode};
        owner.key = fl.related.ownerKey;
        owner.picker = m_p.names.ownerPicker;
        entry(QStringLiteral("VLASNIK:"), f.owner, QStringLiteral("@s4"))
            .lookup(owner)
            .show({fl.breeders, fl.related.ownerName}, QStringLiteral("@s25"))
            .onAccepted([this](ui::FormField &) {
                updateChoices();
                return true;
            });
        entry(QStringLiteral("OPIS:"), f.description, QStringLiteral("@s50"));

        m_copy = new QCheckBox(QStringLiteral("KOPIRAJ KVARTAL"));
        m_copy->setObjectName(QStringLiteral("copy"));
        addControl(m_copy);
        // The copy's fields, the fills and the count keep their place while
        // hidden, so the form has room for whichever the period shows.
        const auto keepPlace = [](QWidget *w) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
            return w;
        };
        const auto copyField = [&](const QString &prompt, const char *name, int width, const QString &after) {
            auto *row = new QWidget;
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new QLabel(prompt));
            auto *edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(name));
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (width + 2) + 8);
            layout->addWidget(edit);
            if (!after.isEmpty())
                layout->addWidget(new QLabel(after));
            layout->addStretch();
            m_copyRows << keepPlace(row);
            return edit;
        };
        m_copyYear = copyField(QStringLiteral("GODINA:"), "copyYear", 4, QString());
        m_copyQuarter = copyField(QStringLiteral("KVARTAL:"), "copyQuarter", 1, QString());
        m_copyFrom = copyField(QStringLiteral("od dana"), "copyFrom", 10, QStringLiteral("kvartala koji se kopira"));
        for (QWidget *row : m_copyRows)
            addControl(row);
        m_take = new QCheckBox(QStringLiteral("PREUZMI SVA GRLA"));
        m_take->setObjectName(QStringLiteral("takeAll"));
        addControl(keepPlace(m_take));
        m_choose = ui::namedButton(QStringLiteral("IZABERI GRLA"), QStringLiteral("choose"));
        m_count = new QWidget;
        auto *countRow = new QHBoxLayout(m_count);
        countRow->setContentsMargins(0, 0, 0, 0);
        countRow->addWidget(new QLabel(QStringLiteral("Izabrano")));
        m_countValue = new QLabel(QStringLiteral("0"));
        m_countValue->setObjectName(QStringLiteral("marked"));
        m_countValue->setMinimumWidth(m_countValue->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        countRow->addWidget(m_countValue);
        auto *fills = new QWidget;
        auto *fillRow = new QHBoxLayout(fills);
        fillRow->setContentsMargins(0, 0, 0, 0);
        fillRow->addWidget(keepPlace(m_choose));
        fillRow->addWidget(keepPlace(m_count));
        fillRow->addStretch();
        addControl(fills);
        QObject::connect(m_copy, &QCheckBox::toggled, m_copy, [this] { updateChoices(); });
        QObject::connect(m_take, &QCheckBox::toggled, m_take, [this] { updateChoices(); });
        QObject::connect(m_choose, &QPushButton::clicked, m_choose, [this] { choose(); });
    }

    int startup() override
    {
        if (request() == Request::Insert && get(*session(), m_p.flock->animals, m_p.flock->fields.key).toLongLong() == 0) {
            ui::MessageBox::show(m_p.words.noRegistryKey, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, true,
                                 call().caller);
            return 1;
        }
        return FormWindow::startup();
    }

    void primeRecord() override
    {
        data::Session &s = *session();
        const flock::FlockProfile &f = *m_p.flock;
        put(s, m_p.periods, m_p.period.male, maleId(s, m_p));
        put(s, m_p.periods, m_p.period.year, workingYear(m_p));
        put(s, m_p.periods, m_p.period.owner, get(s, f.owners, f.related.ownerCode));
    }

    void onRefresh() override
    {
        const bool insert = formRequest() == Request::Insert;
        if (!insert)
            for (int field : {m_p.period.year, m_p.period.quarter, m_p.period.from, m_p.period.to, m_p.period.owner})
                if (ui::FormField *f = FormWindow::field(field))
                    f->setEnabled(false);
        m_copy->setVisible(insert);
        updateChoices();
    }

    bool save() override
    {
        if (formRequest() != Request::Insert)
            return FormWindow::save();
        data::Session &s = *session();
        const Period period = bufferedPeriod(s, m_p);
        const bool take = m_take->isVisible() && m_take->isChecked();
        const bool copy = m_copy->isChecked() && !take && m_marked == 0;
        const int copyYear = m_copyYear->text().trimmed().toInt();
        const int copyQuarter = m_copyQuarter->text().trimmed().toInt();
        const qint32 copyFrom = picture("@d6").deformatDate(m_copyFrom->text());
        bool copyConfirmed = false;
        if (copy)
            copyConfirmed = ui::MessageBox::show(QStringLiteral("KVARTAL ZA KOPIRANJE: ") + QString::number(copyYear)
                                                     + QStringLiteral("#") + QString::number(copyQuarter) + QStringLiteral("#")
                                                     + picture("@d5").format(copyFrom),
                                                 QStringLiteral("KOPIRANJE KVARTALA"), ui::MessageIcon::Question,
                                                 QStringLiteral("Da|Ne"), 1, false, window())
                            == 1;
        // The period and its females are stored together: a refused period leaves none of them.
        data::Transaction transaction(s);
        if (!transaction.started()) {
            showError(QStringLiteral("SPARN"), transaction.started().text());
            return false;
        }
        const auto step = [&](const std::function<data::Result()> &work, const char *mark) {
            const data::Result r = data::Transaction::run(s, work);
            if (!r && mark)
                ui::MessageBox::show(QString::number(r.code()) + QString::fromLatin1(mark) + r.text(), QString(),
                                     ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, window());
        };
        if (take)
            step([&] { return takeAll(s, m_p, period); }, nullptr);
        if (m_marked > 0)
            step([&] { return writeMarked(s, m_p, period); }, "# ");
        if (copyConfirmed)
            step([&] { return copyPeriod(s, m_p, period, copyYear, copyQuarter, copyFrom); }, "#K ");
        if (!FormWindow::save()) {
            (void)transaction.rollback();
            return false;
        }
        if (!transaction.commit())
            return false;
        if (m_marked > 0) {
            data::TableAccess &work = s.access(*m_p.work);
            work.close();
            (void)work.drop();
        }
        return true;
    }

private:
    QVariant value(int fieldIndex) const
    {
        ui::FormField *f = FormWindow::field(fieldIndex);
        return f ? f->editValue() : QVariant();
    }

    bool inQuarter(ui::FormField &day)
    {
        if (dayInQuarter(day.editValue().toInt(), value(m_p.period.year).toInt(), value(m_p.period.quarter).toInt())) {
            updateChoices();
            return true;
        }
        ui::MessageBox::show(QStringLiteral("Datum nije odabranom kvartalu!"), QString(), ui::MessageIcon::None,
                             QStringLiteral("&OK"), 1, true, window());
        return false;
    }

    // What the new period may be filled with, once it is whole.
    void updateChoices()
    {
        if (!m_copy)
            return;
        const bool insert = formRequest() == Request::Insert;
        for (QWidget *row : m_copyRows)
            row->setVisible(insert && m_copy->isChecked());
        const int quarter = value(m_p.period.quarter).toInt();
        const bool whole = insert && value(m_p.period.year).toInt() != 0 && quarter >= 1 && quarter <= 4
                           && value(m_p.period.from).toInt() < value(m_p.period.to).toInt()
                           && !value(m_p.period.owner).toString().trimmed().isEmpty();
        const bool offer = whole && !m_copy->isChecked();
        m_choose->setVisible(offer);
        m_choose->setEnabled(offer && !m_take->isChecked() && !isViewMode());
        if (m_marked > 0)
            m_take->setChecked(false);
        m_take->setVisible(offer && m_marked <= 0);
        m_count->setVisible(offer && m_marked > 0);
        m_countValue->setText(QString::number(m_marked));
    }

    void choose()
    {
        takeScreen();
        ui::ProcedureCall c = call();
        c.name = m_p.names.selection;
        c.request = Request::None;
        c.caller = window();
        (new Selection(c, m_p, &m_marked))->execute();
        updateChoices();
    }

    const MatingPlanProfile &m_p;
    QCheckBox *m_copy = nullptr;
    QCheckBox *m_take = nullptr;
    QList<QWidget *> m_copyRows;
    QLineEdit *m_copyYear = nullptr, *m_copyQuarter = nullptr, *m_copyFrom = nullptr;
    QPushButton *m_choose = nullptr;
    QWidget *m_count = nullptr;
    QLabel *m_countValue = nullptr;
    int m_marked = 0;
};

// ---- the year and quarter dialog ----

class YearQuarterDialog : public ui::WindowController
{
public:
    // The copies chosen go to `copies` (when given), for the call that opened the dialog.
    YearQuarterDialog(const ui::ProcedureCall &call, const MatingPlanProfile &p, int *copies)
        : WindowController(call, K::Form), m_p(p), m_copies(copies)
    {
    }

protected:
    int startup() override
    {
        setWindowTitle(QStringLiteral("ODREDI PERIOD"));
        auto *w = new QWidget;
        auto *year = new QLineEdit(picture("@n04").format(workingYear(m_p)), w);
        year->setObjectName(QStringLiteral("year"));
        year->setMaxLength(4);
        auto *quarter = new QLineEdit(QString::number(chosenYearQuarter().quarter), w);
        quarter->setObjectName(QStringLiteral("quarter"));
        quarter->setMaxLength(1);
        auto *copies = new QLineEdit(QString::number(m_copies ? *m_copies : 1), w);
        copies->setObjectName(QStringLiteral("copies"));
        copies->setMaxLength(1);
        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("GODINA"), year);
        auto *q = new QHBoxLayout;
        q->addWidget(quarter);
        q->addWidget(new QLabel(QStringLiteral("kvartal=0 (cela godina)")));
        form->addRow(QStringLiteral("KVARTAL"), q);
        form->addRow(QStringLiteral("Broj kopija"), copies);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        QObject::connect(ok, &QPushButton::clicked, w, [this, year, quarter, copies] {
            setChosenYearQuarter({year->text().trimmed().toInt(), quarter->text().trimmed().toInt()});
            if (m_copies)
                *m_copies = std::max(1, copies->text().trimmed().toInt());
            finish(Response::Completed);
        });
        finishOn(cancel, Response::Cancelled);
        return 0;
    }

private:
    const MatingPlanProfile &m_p;
    int *m_copies;
};

// ---- the creation from the births ----

class Creation : public ui::WindowController
{
public:
    Creation(const ui::ProcedureCall &call, const MatingPlanProfile &p) : WindowController(call, K::PlainWindow), m_p(p) {}

protected:
    int startup() override
    {
        setWindowTitle(m_p.words.creationTitle);
        setChosenYearQuarter({workingYear(m_p), 1});
        auto *w = new QWidget;
        auto *year = new QLineEdit(picture("@n04").format(workingYear(m_p)), w);
        year->setObjectName(QStringLiteral("year"));
        year->setMaxLength(4);
        auto *quarter = new QSpinBox(w);
        quarter->setObjectName(QStringLiteral("quarter"));
        quarter->setRange(1, 4);
        quarter->setValue(1);
        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("GODINA"), year);
        form->addRow(QStringLiteral("KVARTAL"), quarter);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        // Wide enough for its title.
        w->setMinimumWidth(w->fontMetrics().horizontalAdvance(m_p.words.creationTitle) + 160);
        setWidget(w);
        QObject::connect(ok, &QPushButton::clicked, w, [this, year, quarter] {
            setChosenYearQuarter({year->text().trimmed().toInt(), quarter->value()});
            run();
            finish(Response::Completed);
        });
        finishOn(cancel, Response::Cancelled);
        return 0;
    }

private:
    void run()
    {
        const YearQuarter chosen = chosenYearQuarter();
        if (ui::MessageBox::show(m_p.words.creationQuestion, QStringLiteral("KREIRAJ SPARIVANJE"), ui::MessageIcon::Question,
                                 QStringLiteral("Da|Ne"), 2, false, window())
            != 1)
            return;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, window());
        progress.setWindowTitle(QStringLiteral("Obrada u toku..."));
        progress.setRange(6);
        progress.show();
        const CreationOutcome outcome = createFromBirths(*session(), m_p, chosen.year, chosen.quarter, [&progress] {
            progress.step();
            QCoreApplication::processEvents();
        });
        progress.hide();
        if (!outcome.ok()) {
            ui::MessageBox::show(QStringLiteral("Transaction Error - ") + outcome.failure, QString(), ui::MessageIcon::None,
                                 QStringLiteral("&OK"), 1, true, window());
            return;
        }
        ui::MessageBox::show(m_p.words.creationDone, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false,
                             window());
    }

    const MatingPlanProfile &m_p;
};

// ---- the unplanned females ----

class Unplanned : public ui::ListWindow
{
public:
    Unplanned(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const WorkFields &w = m_p.workFields;
        d.title = QStringLiteral("SPISAK NESPARENIH GRLA");
        d.primary = m_p.work;
        d.order(QStringLiteral("&1) ID"), w.key);
        d.column(QStringLiteral("ID"), w.id, QStringLiteral("@s19"));
        d.column(QStringLiteral("TETOVIR"), w.tattoo, QStringLiteral("@s10"));
        d.column(QStringLiteral("DATUM"), w.day, QStringLiteral("@d6b"));
        d.total(QStringLiteral("UK"), ui::ListTotal::Count);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = m_p.names.unplannedPrint});
        d.prepare(m_p.names.yearQuarter, [this] {
            const YearQuarter chosen = chosenYearQuarter();
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
            progress.setRange(3);
            progress.show();
            const QStringList failures = fillUnplanned(
                *session(), m_p, get(*session(), m_p.flock->owners, m_p.flock->related.ownerCode).toString(), chosen.year,
                chosen.quarter, [&progress] {
                    progress.step();
                    QCoreApplication::processEvents();
                });
            progress.hide();
            for (const QString &failure : failures)
                ui::MessageBox::show(failure, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false,
                                     call().caller);
            return true;
        }, {m_p.work});
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addStretch();
            totalLabel(*this, QStringLiteral("UK"), "@n-14", row);
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    const MatingPlanProfile &m_p;
};

// ---- the prints ----

Response runPrint(const ui::ProcedureCall &call, report::ViewReport &print, int copies = 1)
{
    print.request().copies = std::max(1, copies);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

Response periodPrintProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    const std::optional<QString> order = reportui::chooseOrder(periodPrintOrders(), call.caller);
    if (!order)
        return Response::Cancelled;
    ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
    if (registry.call(p.names.copies, Request::None, call, call.caller) != Response::Completed)
        return Response::Cancelled;
    data::Session &s = *call.session;
    auto print = periodPrint(s, p, bufferedPeriod(s, p), *order, currentOwner(s, p));
    return runPrint(call, *print, numberOfCopies());
}

Response yearPrintProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p, bool allOwners)
{
    data::Session &s = *call.session;
    if (allOwners)
        (void)takeListQuery(s);
    ui::ProcedureCall dialog = call;
    dialog.name = p.names.yearQuarter;
    dialog.request = Request::None;
    int copies = 1;
    if ((new YearQuarterDialog(dialog, p, &copies))->execute() != Response::Completed)
        return Response::Cancelled;
    const YearQuarter chosen = chosenYearQuarter();
    auto print = yearPrint(s, p, chosen.year, chosen.quarter, currentOwner(s, p), allOwners);
    // Only the owner's print takes the dialog's copies.
    return runPrint(call, *print, allOwners ? 1 : copies);
}

Response femalePrintProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    data::Session &s = *call.session;
    const FemaleRowFields &r = p.femaleRow;
    const QString query = takeListQuery(s);
    const QString owner = get(s, r.table, r.owner).toString();
    QString ownerName;
    {
        const flock::FlockProfile &f = *p.flock;
        ownerName = data::scalar(s, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :o")
                                        .arg(fieldColumn(*f.owners, f.related.ownerName), label(*f.owners),
                                             fieldColumn(*f.owners, f.related.ownerCode)),
                                 {{QStringLiteral("o"), owner.trimmed()}})
                        .toString();
    }
    auto print = femalePrint(s, p, get(s, r.table, r.female).toString(), owner, get(s, r.table, r.tattoo).toString(),
                             ownerName, query);
    return runPrint(call, *print);
}

} // namespace

void registerMatingPlanWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    const PlanProcedures &n = p.names;
    const MatingPlanProfile *profile = &p;
    registry.add(n.malePlan, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new MalePlan(call, *profile))->execute(); });
    registry.add({n.periodForm, K::Form, S::CallersSession,
                  [profile](const ui::ProcedureCall &call) { return (new PeriodForm(call, *profile))->execute(); },
                  ui::DataUse::Writes});
    registry.add(n.selection, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new Selection(call, *profile, nullptr))->execute(); });
    registry.add(n.selectionForm, K::Form, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return selectionForm(call, *profile); });
    registry.add(n.femalePicker, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new FemalePicker(call, *profile))->execute(); });
    registry.add(n.planned, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new Planned(call, *profile))->execute(); });
    registry.add({n.plannedForm, K::Form, S::CallersSession,
                  [profile](const ui::ProcedureCall &call) { return (new PlannedForm(call, *profile))->execute(); },
                  ui::DataUse::Writes});
    registry.add({n.creation, K::PlainWindow, S::OwnSession,
                  [profile](const ui::ProcedureCall &call) { return (new Creation(call, *profile))->execute(); },
                  ui::DataUse::Writes});
    registry.add(n.unplanned, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new Unplanned(call, *profile))->execute(); });
    registry.add(n.yearQuarter, K::Form, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new YearQuarterDialog(call, *profile, nullptr))->execute(); });
    registry.add(n.periodPrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return periodPrintProcedure(call, *profile); });
    registry.add(n.ownerPrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return yearPrintProcedure(call, *profile, false); });
    registry.add(n.allPrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return yearPrintProcedure(call, *profile, true); });
    registry.add(n.femalePrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return femalePrintProcedure(call, *profile); });
    registry.add(n.unplannedPrint, K::Report, S::CallersSession, [profile](const ui::ProcedureCall &call) {
        data::Session &s = *call.session;
        auto print = unplannedPrint(s, *profile, currentOwner(s, *profile));
        return runPrint(call, *print);
    });
}

} // namespace common::matingplans
