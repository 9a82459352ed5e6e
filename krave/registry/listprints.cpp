#include "listprints.h"

#include "animallistquery.h"
#include "smalllists.h"

#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/appstate.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

std::optional<QString> chooseOrder(const QStringList &choices, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Select the Order"));
    auto *list = new QListWidget(&dialog);
    list->addItems(choices);
    list->setCurrentRow(0);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Select the order to process the data."), &dialog));
    layout->addWidget(list);
    auto *buttons = ui::buttonRow({ok, cancel});
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->text();
}

namespace {

using report::Band;
using report::Item;
using OC = data::View::OrderColumn;

struct Column
{
    double x;
    const char *title;
    const char *field;
    const char *picture;
};

// Ages in months for the pen print: a processor that sets STAROST per row.
class AgeProcessor : public report::RecordProcessor
{
public:
    AgeProcessor(report::RowSource &rows, qint32 today) : RecordProcessor(rows), m_today(today) {}
    Action onRecord(report::ReportEngine *engine, const report::Row &row) override
    {
        if (engine)
            engine->setValue(QStringLiteral("STAROST"), ageInMonths(m_today, row.value(QStringLiteral("DATUM")).toInt()));
        return RecordProcessor::onRecord(engine, row);
    }

private:
    qint32 m_today;
};

} // namespace

QStringList ListPrint::orders(Kind kind)
{
    switch (kind) {
    case Kind::Retagged:
        return {QStringLiteral("PO PRVOM CSu"), QStringLiteral("PO DRUGOM CSu"), QStringLiteral("PO DATUMU")};
    case Kind::PenAnimals: return {QStringLiteral("Po Starosti"), QStringLiteral("Po ID4")};
    case Kind::Holdings:
        return {QStringLiteral("PO HIDu"), QStringLiteral("PO BPGu"), QStringLiteral("PO VLASNIKU"),
                QStringLiteral("PO MESTU HIDa"), QStringLiteral("PO MESTU BPGa")};
    case Kind::Pens: break;
    }
    return {};
}

struct ListPrint::Private
{
    std::unique_ptr<data::View> view;
    std::unique_ptr<report::ViewRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> def;
    std::unique_ptr<report::ReportController> controller;
    report::ReportRequest request;
};

ListPrint::ListPrint(data::Session &session, Kind kind, const QString &orderText, const QString &query, qint32 today)
    : d(std::make_unique<Private>())
{
    ui::AppState &state = ui::AppState::instance();
    const QString order = orderText.trimmed().toUpper();
    QList<const data::TableDef *> tables;
    QString name, title;
    QList<Column> columns;
    bool count = false;
    bool footerDate = false;
    switch (kind) {
    case Kind::Retagged: {
        d->view = std::make_unique<data::View>(session, REMARK::def());
        tables = {&REMARK::def()};
        const int f = order == QLatin1String("PO DRUGOM CSU") ? REMARK::Field::ID2
                      : order == QLatin1String("PO DATUMU")   ? REMARK::Field::DATUM
                                                              : REMARK::Field::ID1;
        d->view->orderBy({OC{0, f, false}});
        name = QStringLiteral("IspisRemarkiranih");
        title = QStringLiteral("SPISAK REMARKIRANIH GRLA");
        columns = {{0, "STARI ID", "ID1", "@s13"}, {30, "NOVI ID", "ID2", "@s13"}, {60, "DATUM", "DATUM", "@D5"}};
        break;
    }
    case Kind::Pens:
        d->view = std::make_unique<data::View>(session, BOKSOVI::def());
        tables = {&BOKSOVI::def()};
        d->view->orderByKey(BOKSOVI::Key::PO_SIFRI);
        name = QStringLiteral("IspisBoksova");
        title = QStringLiteral("ISPIS BOKSOVA");
        columns = {{0, "ŠIFRA BOKSA", "SIFRABOKSA", "@s5"}, {30, "NAZIV BOKSA", "NAZIV", "@s30"}};
        footerDate = true;
        break;
    case Kind::PenAnimals: {
        d->view = std::make_unique<data::View>(session, GRLA::def());
        joinAnimalViewTables(*d->view);
        tables = {&GRLA::def(), &BIKOVI::def(), &Majke::def(), &VLASNICI::def(),
                  &Asist::def(), &MESTA::def(),  &Trezor::def(), &Sluzbe::def()};
        if (order == QLatin1String("PO ID4"))
            d->view->orderBy({OC{0, GRLA::Field::CS4, false}});
        else
            d->view->orderBy({OC{0, GRLA::Field::DATUM, false}, OC{0, GRLA::Field::CS4, false}});
        name = QStringLiteral("IspisGrlaBoks");
        title = QStringLiteral("SPISAK GRLA U BOKSU");
        // The identifier takes up to 14 characters: its column is wide enough
        // for them to end before ID4.
        columns = {{0, "ID", "IDG", "@s14"},          {34, "ID4", "CS4", "@s4"},     {44, "STAROST", "STAROST", "@n3"},
                   {59, "DATUM", "DATUM", "@D5"},     {77, "RASA", "RASA", "@s25"},  {117, "IME VLASNIKA", "VLA:IME", "@s25"},
                   {157, "NAPOM.", "NAPOMRASA", "@s3"}};
        count = true;
        break;
    }
    case Kind::Holdings: {
        d->view = std::make_unique<data::View>(session, HIDOVI::def());
        d->view->join(VLASNICI::def(), data::View::Join::LeftOuter,
                      {{HIDOVI::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        d->view->join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, 1);
        tables = {&HIDOVI::def(), &VLASNICI::def(), &MESTA::def()};
        const OC hid{0, HIDOVI::Field::HID, false};
        const OC owner{1, VLASNICI::Field::IME, false};
        if (order == QLatin1String("PO BPGU"))
            d->view->orderBy({OC{1, VLASNICI::Field::BPG, false}, hid});
        else if (order == QLatin1String("PO VLASNIKU"))
            d->view->orderBy({owner, hid});
        else if (order == QLatin1String("PO MESTU HIDA"))
            d->view->orderBy({OC{0, HIDOVI::Field::HIDMESTO, false}, owner, hid});
        else if (order == QLatin1String("PO MESTU BPGA"))
            d->view->orderBy({OC{2, MESTA::Field::NAZIV, false}, owner, hid});
        else
            d->view->orderBy({hid});
        name = QStringLiteral("IspisSpiskaHidova");
        title = QStringLiteral("SPISAK HID BROJEVA");
        columns = {{0, "ŠIFRA", "SH_VLASNIKA", "@s4"}, {12, "BPG", "VLA:BPG", "@s12"},
                   {35, "NAZIV VLASNIKA", "VLA:IME", "@s25"}, {75, "ADRESA", "VLA:ADRESA", "@s25"},
                   {115, "MESTO", "MES:NAZIV", "@s25"}, {155, "HID", "HID", "@s12"},
                   {180, "ADRESA", "HIDADRESA", "@s50"}, {230, "MESTO", "HIDMESTO", "@s50"}};
        footerDate = true;
        break;
    }
    }
    d->rows = std::make_unique<report::ViewRowSource>(*d->view, tables);
    if (kind == Kind::PenAnimals && query.trimmed().isEmpty()) {
        const QString pen = session.record<BOKSOVI>().SIFRABOKSA.trimmed();
        d->rows->setBaseFilter(
            (pen.isEmpty() ? data::Condition::compare(0, GRLA::Field::SIFRABOKSA, data::Condition::Op::IsBlank)
                           : data::Condition::compare(0, GRLA::Field::SIFRABOKSA, data::Condition::Op::Equal, pen)) &&
            data::Condition::sql(QStringLiteral("UPPER(COALESCE({t0}.STATUS, '')) <> :culled"),
                                 {{QStringLiteral("culled"), QStringLiteral("I")}}));
    }
    data::FilterScope scope;
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    data::Session *s = &session;
    d->rows->setFilterTranslator([scope, s](const QString &text, QString *error) -> std::optional<data::Condition> {
        const data::FilterExpression e = data::FilterExpression::parse(text, scope);
        if (!e.isValid()) {
            *error = e.errorText();
            return std::nullopt;
        }
        return e.condition(s->dialect());
    });

    d->def = std::make_unique<report::ReportDefinition>(name);
    d->def->page.orientation = kind == Kind::Holdings ? QPageLayout::Landscape : QPageLayout::Portrait;
    d->def->page.margins = QMarginsF(6, 6, 6, 6);
    Band &header = d->def->addBand(Band::pageHeader(26));
    header.add(Item::text(0, 0, state.setting(QStringLiteral("NAZIVFIRME"))));
    if (kind == Kind::Holdings) {
        header.add(Item::text(0, 4, state.setting(QStringLiteral("ADRESA"))))
            .add(Item::text(0, 8, state.setting(QStringLiteral("MESTO"))));
    }
    header.add(Item::text(80, 10, title).points(12).bold());
    if (kind == Kind::PenAnimals) {
        const BOKSOVI &pen = session.record<BOKSOVI>();
        header.add(Item::text(80, 15, pen.NAZIV.trimmed()))
            .add(Item::text(150, 15, pen.SIFRABOKSA.trimmed()))
            .add(Item::text(170, 0, core::Picture::cached(QStringLiteral("@d5")).format(today)));
    }
    Band &detail = d->def->addBand(Band::detail(5));
    for (const Column &c : columns) {
        header.add(Item::text(c.x, 21, QString::fromUtf8(c.title)));
        detail.add(Item::field(c.x, 0, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
    if (count) {
        d->def->addBand(Band::reportFooter(8))
            .add(Item::text(0, 2, QStringLiteral("Ukupno grla na spisku:")))
            .add(Item::total(45, 2, report::TotalKind::Count, QString(), QStringLiteral("@n7")));
    }
    Band &footer = d->def->addBand(Band::pageFooter(8));
    if (footerDate) {
        const QDateTime now = state.clock().now();
        footer.add(Item::text(0, 2, QStringLiteral("Date:")))
            .add(Item::text(12, 2, core::Picture::cached(QStringLiteral("@d6.")).format(state.today())))
            .add(Item::text(40, 2, QStringLiteral("Time:")))
            .add(Item::text(52, 2, now.time().toString(QStringLiteral("HH:mm"))))
            .add(Item::pageNumber(180, 2));
    } else {
        footer.add(Item::text(0, 2, kind == Kind::Retagged ? QStringLiteral("Strana") : QString()))
            .add(Item::pageNumber(14, 2));
    }
    if (kind == Kind::PenAnimals)
        d->processor = std::make_unique<AgeProcessor>(*d->rows, today);
    else
        d->processor = std::make_unique<report::RecordProcessor>(*d->rows);
    d->controller = std::make_unique<report::ReportController>(*d->def, *d->processor);
    d->request.pendingFilter = query;
}

ListPrint::~ListPrint() = default;

report::ReportController &ListPrint::controller() { return *d->controller; }

report::ReportRequest &ListPrint::request() { return d->request; }

} // namespace krave
