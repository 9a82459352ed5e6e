#include "postings.h"

#include "kravefinance.h"

#include "common/finance/accounts.h"
#include "common/finance/financeengine.h"
#include "common/finance/postingprints.h"

#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// A typed line's identity: the day, the time of day in hundredths and a random part.
QString typedLineIdentity()
{
    core::Clock &clock = core::Clock::current();
    return QString::number(clock.today()).rightJustified(5, u'0')
           + QString::number(clock.now().time().msecsSinceStartOfDay() / 10).rightJustified(7, u'0')
           + QString::number(clock.random(1, 999)).rightJustified(3, u'0');
}

} // namespace

QString headChargeText(const QString &orderText, int heads, double price)
{
    return (orderText.trimmed() + u" ("_s + core::Picture::cached(u"@n3"_s).format(heads) + u"X"_s
            + core::Picture::cached(u"@N7.2"_s).format(price) + u")"_s)
        .left(30);
}

ui::ListDeclaration ordersDeclaration()
{
    ui::ListDeclaration d;
    d.table<FNalog>();
    d.title = u"FINANSIJSKI NALOZI"_s;
    d.form = u"UpdateFNalog"_s;
    d.order(u"&1) Nalog"_s, FNalog::Key::Po_Nalogu);
    d.column(u"Nalog"_s, FNalog::Field::NALOG, u"@s10"_s);
    d.column(u"Datum"_s, FNalog::Field::DATUM, u"@d5"_s);
    d.column(u"Opis"_s, FNalog::Field::OPIS, u"@s30"_s);
    d.column(u"Od fakture"_s, FNalog::Field::ODBROJA, u"@n07b"_s);
    d.column(u"Do fakture"_s, FNalog::Field::DOBROJA, u"@n07b"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.action({.name = u"lines"_s, .text = u"STAVKE NALOGA"_s, .procedure = u"BrowseFPromene"_s, .withCurrentRow = true});
    return d;
}

void UpdateFNalog::declare()
{
    setTable<FNalog>(u"Form FNalog"_s);
    addTab(u"&1) General"_s);
    entry(u"Nalog"_s, FNalog::Field::NALOG, u"@s10"_s).required();
    date(u"Datum"_s, FNalog::Field::DATUM, u"@d5"_s);
    entry(u"Opis"_s, FNalog::Field::OPIS, u"@s30"_s);
    checkBox(u"KNJIZENJE FAKTURA"_s, FNalog::Field::PROKNJIZENO).onAccepted([this](ui::FormField &) {
        takeScreen();
        showInvoiceRange();
        return true;
    });
    entry(u"Od fakture"_s, FNalog::Field::ODBROJA, u"@n07b"_s);
    entry(u"Do fakture"_s, FNalog::Field::DOBROJA, u"@n07b"_s);
}

void UpdateFNalog::onRefresh()
{
    showInvoiceRange();
    // The box stays editable when the order is only viewed.
    if (ui::FormField *box = field(FNalog::Field::PROKNJIZENO))
        box->setEnabled(true);
}

void UpdateFNalog::showInvoiceRange()
{
    const bool posting = record<FNalog>().PROKNJIZENO != 0;
    for (int f : {FNalog::Field::ODBROJA, FNalog::Field::DOBROJA})
        if (ui::FormField *range = field(f))
            range->setVisible(posting);
}

// The order is saved first; the payments of its invoice range are posted in
// the same transaction, so a refused order posts nothing under its number.
bool UpdateFNalog::save()
{
    const FNalog &order = record<FNalog>();
    int lines = 0;
    const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        data::Result saved = formRequest() == ui::RequestCode::Insert ? relations().insert() : relations().update();
        if (!saved || order.PROKNJIZENO == 0)
            return saved;
        return common::AccountsEngine(*session(), financeProfile())
            .postInvoicePayments(order.NALOG, order.ODBROJA, order.DOBROJA, &lines);
    });
    if (!r) {
        showError(u"Knjiženje faktura"_s, r.error().message().text.isEmpty() ? r.text() : r.error().message().text);
        return false;
    }
    return true;
}

void OrderLines::declare(ui::ListDeclaration &d)
{
    const FNalog order = session()->record<FNalog>();
    d.table<FPromene>();
    d.title = u"STAVKE FINANSIJSKOG NALOGA"_s;
    d.form = u"UpdateFPromene"_s;
    const int owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter,
                             {{FPromene::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.order(u"&1) Nalog"_s, FPromene::Key::Po_Nalogu).locatorField = FPromene::Field::SH_VLASNIKA;
    d.value(u"NALOG"_s, [number = order.NALOG] { return number; });
    d.filter = u"FPR:NALOG = NALOG"_s;
    d.column(u"Šifra"_s, FPromene::Field::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Prezime i ime"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
    d.column(u"Datum"_s, FPromene::Field::DATUM, u"@d5"_s);
    d.column(u"Opis"_s, FPromene::Field::OPIS, u"@s30"_s);
    d.column(u"Duguje"_s, FPromene::Field::DUGUJE, u"@n-12.2b"_s);
    d.column(u"Potrazuje"_s, FPromene::Field::POTRAZUJE, u"@n-12.2b"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.total(u"Duguje:"_s, ui::ListTotal::Sum, u"FPR:DUGUJE"_s, QString()).places = 2;
    d.total(u"Potražuje:"_s, ui::ListTotal::Sum, u"FPR:POTRAZUJE"_s, QString()).places = 2;
    d.showTotals(u"@n-14.2"_s, QString(), false);
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisFPromena"_s, .needsRows = false});
    d.action({.name = u"invoices"_s, .text = u"FAKTURA"_s, .procedure = u"BrowseSveFakture"_s, .withCurrentRow = true});
    // Every line of the order at once, without a question; hidden until Ctrl+D.
    ui::ListAction &all = d.action(u"OBRIŠI SVE"_s, [this, number = order.NALOG](ui::ListWindow &list, const data::FilterExpression &) {
        const data::Result r = data::exec(*list.session(), u"DELETE FROM {FPromene} WHERE NALOG = :nalog"_s, {{u"nalog"_s, number}});
        if (!r)
            ui::MessageBox::show(r.text(), u"OBRIŠI SVE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, list.window());
        m_deleteAllShown = false;
        updateButtons();
    });
    all.name = u"deleteAll"_s;
    all.inMenu = false;
    all.needsRows = false;
    all.visible = [this] { return m_deleteAllShown; };
}

void OrderLines::afterOpen()
{
    ListWindow::afterOpen();
    const FNalog &order = session()->record<FNalog>();
    auto *caption = new QLabel(order.NALOG.trimmed() + u"   "_s + order.OPIS.trimmed());
    caption->setObjectName(u"order"_s);
    topArea()->insertWidget(0, caption);
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
    key->setObjectName(u"deleteAllKey"_s);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        m_deleteAllShown = true;
        updateButtons();
    });
}

void OrderLines::primeRecord()
{
    const FNalog &order = session()->record<FNalog>();
    FPromene &line = session()->record<FPromene>();
    line.NALOG = order.NALOG;
}

void UpdateFPromene::declare()
{
    setTable<FPromene>(u"Form FPromene"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra vlasnika"_s, FPromene::Field::SH_VLASNIKA, u"@s4"_s)
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"BrowseVLASNICI"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s);
    date(u"Datum"_s, FPromene::Field::DATUM, u"@d5"_s);
    entry(u"Opis"_s, FPromene::Field::OPIS, u"@s30"_s);
    // A charge by heads: neither the count nor the price is stored.
    auto *heads = new QWidget;
    auto *row = new QHBoxLayout(heads);
    row->setContentsMargins(0, 0, 0, 0);
    m_heads = new QLineEdit;
    m_heads->setObjectName(u"heads"_s);
    m_heads->setMaximumWidth(70);
    m_price = new QLineEdit;
    m_price->setObjectName(u"price"_s);
    m_price->setMaximumWidth(100);
    row->addWidget(m_heads);
    row->addWidget(new QLabel(u" X Cena"_s));
    row->addWidget(m_price);
    row->addStretch();
    connect(m_heads, &QLineEdit::editingFinished, this, [this] { amountFromHeads(); });
    connect(m_price, &QLineEdit::editingFinished, this, [this] { amountFromHeads(); });
    addControl(heads, u"Br. grla"_s);
    entry(u"Duguje"_s, FPromene::Field::DUGUJE, u"@n-12.2b"_s);
    entry(u"Potrazuje"_s, FPromene::Field::POTRAZUJE, u"@n-12.2b"_s);
}

void UpdateFPromene::primeRecord()
{
    const FNalog &order = record<FNalog>();
    FPromene &line = record<FPromene>();
    line.NALOG = order.NALOG;
    line.DATUM = order.DATUM;
    line.OPIS = order.OPIS;
}

void UpdateFPromene::amountFromHeads()
{
    const int heads = m_heads->text().trimmed().toInt();
    const double price = QLocale::c().toDouble(m_price->text().trimmed().replace(u',', u'.'));
    if (heads == 0 || price == 0)
        return;
    takeScreen();
    const core::Decimal amount = (core::Decimal(heads) * common::money(price, 4)).rounded(2);
    if (ui::FormField *debit = field(FPromene::Field::DUGUJE))
        debit->setEditValue(amount.toDouble());
    if (ui::FormField *text = field(FPromene::Field::OPIS))
        text->setEditValue(headChargeText(record<FNalog>().OPIS, heads, price));
}

void UpdateFPromene::beforeSave()
{
    FPromene &line = record<FPromene>();
    line.DUGUJE = common::money(line.DUGUJE).toDouble();
    line.POTRAZUJE = common::money(line.POTRAZUJE).toDouble();
    if (formRequest() == ui::RequestCode::Insert)
        line.RECNO = typedLineIdentity();
}

bool printOrderLines(data::Session &session, const QString &order, report::PageSink &output)
{
    common::OrderLinesPrint lines(session, financeProfile(), financeOrganisation(), order);
    return lines.print().runTo(output) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisFPromena(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    common::OrderLinesPrint lines(*call.session, financeProfile(), financeOrganisation(), call.session->record<FNalog>().NALOG);
    return reportui::runReport(lines.print().controller(), lines.print().request(), call.caller);
}

} // namespace krave
