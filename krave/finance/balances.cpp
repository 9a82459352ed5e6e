#include "balances.h"

#include "kravefinance.h"

#include "common/finance/accounts.h"
#include "common/finance/balancesprint.h"
#include "common/finance/financeengine.h"
#include "common/letters/letterqueue.h"
#include "common/owners/ownerquery.h"
#include "krave/letters/contracts.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/FStanja.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using J = data::View::Join;

// The view of the list, the print and the letters: the balances with the owner, his place and its office.
struct BalanceJoins
{
    int owner = 0;
    int place = 0;
    int office = 0;
};

BalanceJoins joinBalances(data::View &v)
{
    BalanceJoins j;
    j.owner = v.join(VLASNICI::def(), J::LeftOuter, {{FStanja::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    j.place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, j.owner);
    j.office = v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, j.place);
    return j;
}

// A debtor: a balance above zero once rounded to the cent.
bool owes(double balance)
{
    return common::money(balance) > core::Decimal(0);
}

} // namespace

QString fillBalanceTable(data::Session &session, qint32 from, qint32 to)
{
    session.setName(names::FstanjaName, QString::fromLatin1(kBalancesTable));
    data::TableAccess &work = session.access<FStanja>();
    if (data::Result r = work.open(); !r)
        return r.text();
    const common::AccountsFailure failed = common::AccountsEngine(session, financeProfile()).fillBalances(from, to);
    if (failed.result)
        return QString();
    return QString::number(failed.result.code()) + failed.tag + failed.result.text();
}

void BalancesList::declare(ui::ListDeclaration &d)
{
    d.table<FStanja>();
    d.title = u"STANJA PO FINANSIJSKIM KARTICAMA"_s;
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{FStanja::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    d.order(u"&1) Šifra"_s, FStanja::Key::Po_Sifri);
    d.order(u"&2) Prezime i ime"_s, FStanja::Key::Po_Imenu, ui::LocatorKind::Contains);
    d.headerSorting = true;
    d.column(u"Šifra"_s, FStanja::Field::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Prezime i ime"_s, FStanja::Field::IME, u"@s25"_s);
    d.column(u"Mesto"_s, MESTA::Field::NAZIV, u"@s25"_s, place);
    d.column(u"Duguje"_s, FStanja::Field::DUGUJE, u"@n-12.2b"_s);
    d.column(u"Potrazuje"_s, FStanja::Field::POTRAZUJE, u"@n-12.2b"_s);
    d.column(u"Saldo"_s, FStanja::Field::SALDO, u"@n-12.2"_s);
    ui::ListColumn &mark = d.column(QString(), FStanja::Field::LET_FLAG, u"@s1"_s);
    mark.icon = [](const QVariant &v) {
        return v.toInt() != 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon();
    };
    mark.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(QString()); };
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (owes(list.view().value(row, 0, FStanja::Field::SALDO).toDouble()))
            c.text = QColor(255, 0, 0);
        return c;
    };
    d.total(u"Duguje:"_s, ui::ListTotal::Sum, u"FST:DUGUJE"_s, QString()).places = 2;
    d.total(u"Potrazuje:"_s, ui::ListTotal::Sum, u"FST:POTRAZUJE"_s, QString()).places = 2;
    d.total(u"Saldo:"_s, ui::ListTotal::Sum, u"FST:SALDO"_s, QString()).places = 2;
    d.showTotals(u"@n-14.2"_s, QString(), false);
    d.query(u"BrowseFStanja"_s, {{u"Sifra vlasnika"_s, u"UPPER(FST:Sh_Vlasnika)"_s, u"@s4"_s},
                                 {u"Ime vlasnika"_s, u"UPPER(FST:Ime)"_s, u"@s25"_s},
                                 {u"Sifra asistenta"_s, u"VLA:ShAsist"_s, u"@n03"_s},
                                 {u"Sifra mesta"_s, u"UPPER(VLA:Sh_Mesta)"_s, u"@s5"_s},
                                 {u"Mesto"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                                 {u"Sifra strucne sluzbe"_s, u"SLU:Sh_Sluzbe"_s, u"@n02"_s},
                                 {u"Saldo"_s, u"FST:Saldo"_s, u"@n-12.2"_s},
                                 {u"Procenat"_s, u"FST:Procenat"_s, u"@n6.2"_s},
                                 {u"NEAKTIVAN"_s, u"VLA:Neaktivan"_s, u"@n3"_s}});
    d.queryButton = u"UPIT"_s;
    // The print shows the rows of the list's query.
    ui::ListAction &print = d.action(u"ISPIS"_s, [](ui::ListWindow &w, const data::FilterExpression &query) {
        common::handListQuery(*w.session(), query.text());
        w.callProcedure(u"IspisFStanja"_s);
        (void)common::takeListQuery(*w.session());
    });
    print.name = u"print"_s;
    print.needsRows = false;
    ui::ListAction &card = d.action(u"VIDI KARTICU"_s, [this](ui::ListWindow &, const data::FilterExpression &) { openCard(); });
    card.name = u"card"_s;
    ui::ListAction &letter = d.action(u"Kreiraj pismo"_s, [this](ui::ListWindow &, const data::FilterExpression &) {
        createLetters(m_all && m_all->isChecked());
    });
    letter.name = u"createLetter"_s;
    letter.inMenu = false;
    d.action({.name = u"letters"_s, .text = u"PISMO"_s, .procedure = u"IspisPisma"_s, .needsRows = false, .inMenu = false,
              .rereadAfter = false});
    d.action({.name = u"letterHelp"_s, .text = u"?"_s, .procedure = u"ObjasniPismo1"_s, .needsRows = false, .inMenu = false,
              .rereadAfter = false});
    d.prepare(u"OdrediPeriod"_s, [this] {
        const ui::Period period = ui::AppState::instance().period();
        const QString failed = fillBalanceTable(*session(), period.from, period.to);
        if (!failed.isEmpty())
            ui::MessageBox::show(failed, u"STANJA PO FINANSIJSKIM KARTICAMA"_s, ui::MessageIcon::Exclamation);
        return true;
    }, {&FStanja::def()});
}

void BalancesList::afterOpen()
{
    ListWindow::afterOpen();
    const ui::Period period = ui::AppState::instance().period();
    const core::Picture &day = core::Picture::cached(u"@d5"_s);
    auto *caption = new QLabel(u"PERIOD: "_s + day.format(period.from) + u" - "_s + day.format(period.to));
    caption->setObjectName(u"period"_s);
    topArea()->insertWidget(0, caption);
    auto *letters = new QHBoxLayout;
    m_letter = new QComboBox;
    m_letter->setObjectName(u"letter"_s);
    m_letter->setMinimumContentsLength(20);
    data::Statement names(*session(), u"SELECT NAZIVPISMA FROM {PISMA} ORDER BY NAZIVPISMA"_s);
    if (names.exec())
        while (names.next())
            m_letter->addItem(names.value(0).toString().trimmed());
    m_all = new QCheckBox(u"Svi"_s);
    m_all->setObjectName(u"all"_s);
    m_letterCaption = new QLabel(u"IZABERI PISMO"_s);
    letters->addWidget(m_letterCaption);
    letters->addWidget(m_letter);
    letters->addWidget(m_all);
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"progress"_s);
    m_progress->hide();
    letters->addWidget(m_progress, 1);
    letters->addStretch();
    bottomArea()->addLayout(letters);
    // From the second query on, after letters to all were made here, the
    // letters made no longer match the list: their print and help go.
    if (QPushButton *query = button(u"query"_s))
        connect(query, &QPushButton::clicked, this, [this] {
            if (++m_queryPresses >= 2 && m_lettersMade && m_all && m_all->isChecked())
                for (const char *name : {"letters", "letterHelp"})
                    if (QPushButton *b = button(QString::fromLatin1(name)))
                        b->hide();
        });
}

void BalancesList::openCard()
{
    if (!list()->loadCurrent())
        return;
    VLASNICI &owner = session()->record<VLASNICI>();
    owner.SH_VLASNIKA = session()->record<FStanja>().SH_VLASNIKA;
    if (session()->access<VLASNICI>().open())
        (void)session()->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika);
    callProcedure(u"BrowseFKartica"_s);
    list()->refresh();
}

// 1: a letter made; 0: the row had one already; -1: it could not be made.
int BalancesList::letterOf(const QString &owner, const QString &templateName)
{
    data::Session &s = *session();
    data::View v(s, FStanja::def());
    const BalanceJoins j = joinBalances(v);
    v.setFilter(data::Condition::compare(0, FStanja::Field::SH_VLASNIKA, data::Condition::Op::Equal, owner));
    if (!v.open() || !v.first(1) || v.page().empty())
        return -1;
    const data::ViewRow &row = v.page().front();
    v.load(row);
    const FStanja &balance = s.record<FStanja>();
    common::LetterQueue &queue = common::LetterQueue::of(call().session);
    const BalanceLetterValues values{balance.IME, common::money(balance.DUGUJE), common::money(balance.POTRAZUJE),
                                     common::money(balance.SALDO)};
    Q_UNUSED(j);
    (void)mergeLetter(s, queue, templateName,
                      balanceLetterMarkers(values, s.record<VLASNICI>(), s.record<MESTA>(),
                                           ui::AppState::instance().period().reportDate));
    return 1;
}

void BalancesList::createLetters(bool all)
{
    const QString templateName = m_letter ? m_letter->currentText() : QString();
    data::Session &s = *session();
    if (!all) {
        if (!list()->loadCurrent())
            return;
        const QString owner = s.record<FStanja>().SH_VLASNIKA;
        data::Result read;
        const QVariant flag = data::scalar(s, u"SELECT LET_FLAG FROM {FStanja} WHERE SH_VLASNIKA = :v"_s, {{u"v"_s, owner}}, &read);
        if (read && flag.toInt() != 0) {
            ui::MessageBox::show(u"Za ovaj red je vec kreirano pismo!"_s, u"PISMO"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                 true, window());
            return;
        }
        if (letterOf(owner, templateName) > 0)
            (void)data::exec(s, u"UPDATE {FStanja} SET LET_FLAG = 1 WHERE SH_VLASNIKA = :v"_s, {{u"v"_s, owner}});
        list()->refresh();
        return;
    }
    // Every row that passes the list's query, in code order; the mark is neither tested nor set.
    data::View v(s, FStanja::def());
    joinBalances(v);
    v.orderByKey(FStanja::Key::Po_Sifri);
    v.setFilter(currentQuery().condition(s.dialect()));
    if (!v.open())
        return;
    QStringList owners;
    for (data::Result r = v.first(200); r; r = v.next(200)) {
        for (const data::ViewRow &row : v.page())
            owners.append(v.value(row, 0, FStanja::Field::SH_VLASNIKA).toString());
        if (v.atEnd())
            break;
    }
    // The list's print, query and card wait while the letters are made.
    const auto showButtons = [this](bool shown) {
        for (const char *name : {"print", "query", "card"})
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->setVisible(shown);
    };
    showButtons(false);
    m_progress->setRange(0, int(owners.size()));
    m_progress->setValue(0);
    m_progress->show();
    for (const QString &owner : std::as_const(owners)) {
        (void)letterOf(owner, templateName);
        m_progress->setValue(m_progress->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    m_lettersMade = true;
    m_progress->hide();
    // Letters to all are made once per window: the choice goes.
    for (QWidget *w : {static_cast<QWidget *>(m_all), static_cast<QWidget *>(m_letter), static_cast<QWidget *>(m_letterCaption)})
        w->hide();
    if (QPushButton *b = button(u"createLetter"_s))
        b->hide();
    showButtons(true);
    (void)common::takeListQuery(s);
    list()->refresh();
}

bool printBalances(data::Session &session, qint32 from, qint32 to, const QString &query, report::PageSink &output)
{
    common::BalancesPrint balances(session, financeProfile(), financeOrganisation().name, from, to);
    report::ReportRequest request{.pendingFilter = query};
    return balances.print().runTo(output, request) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisFStanja(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = common::takeListQuery(*call.session);
    const ui::Period period = ui::AppState::instance().period();
    common::BalancesPrint balances(*call.session, financeProfile(), financeOrganisation().name, period.from, period.to);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(balances.print().controller(), request, call.caller);
}

ui::ResponseCode setKreirajPS(const ui::ProcedureCall &call)
{
    QDialog dialog(call.caller);
    dialog.setWindowTitle(u"KREIRAJ FINANSIJSKO POCETNO STANJE"_s);
    dialog.setObjectName(u"SetKreirajPS"_s);
    const core::Picture &picture = core::Picture::cached(u"@d5"_s);
    auto *day = new QLineEdit(picture.format(ui::AppState::instance().period().from), &dialog);
    day->setObjectName(u"day"_s);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(u"Unesi datum početnog stanja:"_s));
    row->addWidget(day);
    auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, &dialog);
    auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    if (dialog.exec() != QDialog::Accepted)
        return ui::ResponseCode::Cancelled;
    bool read = false;
    const qint32 opening = picture.deformatDate(day->text(), &read);
    if (!read || opening <= 0)
        return ui::ResponseCode::Cancelled;
    // The date typed stays the start of the period for the windows opened later.
    ui::Period period = ui::AppState::instance().period();
    period.from = opening;
    ui::AppState::instance().setPeriod(period);
    std::shared_ptr<data::Session> session = call.session;
    const common::AccountsFailure failed = common::AccountsEngine(*session, financeProfile()).openingBalance(opening);
    if (!failed.result) {
        ui::MessageBox::show(QString::number(failed.result.code()) + failed.tag + failed.result.text(),
                             u"KREIRAJ FINANSIJSKO POCETNO STANJE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true,
                             call.caller);
        return ui::ResponseCode::Cancelled;
    }
    return ui::ResponseCode::Completed;
}

} // namespace krave
