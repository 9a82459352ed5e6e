#pragma once
// The owners' balances of a period, typed on a program's record types: the
// work table filled on the list's own connection, the list `BrowseFStanja`
// (query, sums, debtors in red, the owner's ledger card, the print, the
// balance letters), the print `IspisFStanja` and the opening balance
// `SetKreirajPS`. A program names, besides the finance traits of
// invoicewindows.h, its balances types and how a letter is merged:
//
//     struct KraveBalances {
//         using FStanja = krave::FStanja;   // and VLASNICI, MESTA, Sluzbe
//         static const common::FinanceProfile &profile();
//         static common::FinanceOrganisation organisation();
//         static void nameWorkTable(data::Session &s);   // FStanja's name on s
//         // The owner's balance row merged with the template into the queue.
//         static bool mergeLetter(data::Session &, common::LetterQueue &, const QString &owner,
//                                 const QString &templateName, qint32 documentDate);
//     };
//     class BalancesList : public common::BalancesList<KraveBalances> { Q_OBJECT ... };
//
// A row's letter is made once (the row's mark); letters to all rows of the
// list's query are made once per window and leave the marks alone.

#include "accounts.h"
#include "balanceletter.h"
#include "balancesprint.h"
#include "financeengine.h"
#include "financetraits.h"
#include "keysonly.h"

#include "common/letters/letterqueue.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/exchange/rtfreader.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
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
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace common {

// The balances work table's name on the balances list's connection.
inline constexpr char kBalancesTable[] = "#zzz_fstanja";

// What a profile that reports failed letters says: of the highlighted row,
// and of a run over every row (%1: how many were not made).
inline constexpr char kLetterNotMade[] = "Pismo nije kreirano!";
inline constexpr char kLettersNotMade[] = "Nije kreirano pisama: %1";

// Names the balances work table on the session, creates it and fills it with
// the period's balances; the failure's message (what happened and what to do,
// then the error code, the step's tag and the text) when a step failed, else
// empty. Under a process window its bar of four stands at 1 with "Open files..."
// while the table opens, at 2 with "Obrada u toku..." and the time of day after.
template<class R>
QString fillBalanceTable(data::Session &session, qint32 from, qint32 to, ui::ProcessRun *run = nullptr)
{
    const auto show = [run](qint64 at, const QString &text) {
        if (run) {
            run->setProgress(at);
            run->setText(text + u' ' + core::Clock::current().now().time().toString(QStringLiteral("HH:mm:ss")));
            run->keepGoing();
        }
    };
    if (run)
        run->setRange(4);
    show(1, QStringLiteral("Open files..."));
    R::nameWorkTable(session);
    if (data::Result r = session.access<typename R::FStanja>().open(); !r)
        return balancesFailureText({QStringLiteral(" "), r});
    const AccountsFailure failed =
        AccountsEngine(session, R::profile()).fillBalances(from, to, [&show] { show(2, QStringLiteral("Obrada u toku...")); });
    return failed.result ? QString() : balancesFailureText(failed);
}

// The balances with the owner, his place and its office (the tables a query
// over the list names: FST, VLA, MES, SLU); returns the place's join.
template<class R, class Target>
int joinBalances(Target &target)
{
    using J = data::View::Join;
    using FStanja = typename R::FStanja;
    using VLASNICI = typename R::VLASNICI;
    using MESTA = typename R::MESTA;
    const int owner = target.join(VLASNICI::def(), J::LeftOuter, {{FStanja::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = target.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    target.join(R::Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, R::Sluzbe::Field::SH_SLUZBE}}, place);
    return place;
}

template<class R>
data::FilterScope balancesScope()
{
    data::FilterScope s;
    s.addTable(0, R::FStanja::def());
    s.addTable(1, R::VLASNICI::def());
    s.addTable(2, R::MESTA::def());
    s.addTable(3, R::Sluzbe::def());
    return s;
}

// The owners of the rows that pass `query`, in code order, read to the end
// before anything is written.
template<class R>
QStringList balanceOwners(data::Session &session, const data::FilterExpression &query)
{
    using FStanja = typename R::FStanja;
    data::View v(session, FStanja::def());
    joinBalances<R>(v);
    v.orderByKey(FStanja::Key::Po_Sifri);
    v.setFilter(query.condition(session.dialect()));
    QStringList owners;
    if (!v.open())
        return owners;
    for (data::Result r = v.first(200); r; r = v.next(200)) {
        for (const data::ViewRow &row : v.page())
            owners.append(v.value(row, 0, FStanja::Field::SH_VLASNIKA).toString());
        if (v.atEnd())
            break;
    }
    return owners;
}

// A row's letter: made (the row marked), the row's letter made before, no
// letter made, or a letter whose row could not be marked (taken back out of
// the queue: a row left unmarked would get a second letter at the next press).
enum class BalanceLetter { Made, AlreadyMade, Failed, NotMarked };

// What the user is told when a row's letter could not be marked, the engine's words after.
inline constexpr char kLetterNotMarked[] =
    "Pismo nije kreirano: red nije mogao biti označen kao red sa pismom, pa bi sledeće pismo za njega bilo drugo.\n"
    "Pritisnite \"Kreiraj pismo\" ponovo; ako se greška ponovi, zatvorite stanja i otvorite ih ponovo.";

// The letter of `owner`'s row unless the row has one already; the row is
// marked once its letter is in the queue, and a letter whose row could not be
// marked leaves the queue as it was. `failure` (when given) receives the
// engine's answer of a failed read or mark.
template<class R>
BalanceLetter mergeBalanceRow(data::Session &session, LetterQueue &queue, const QString &owner,
                              const QString &templateName, qint32 documentDate, data::Result *failure = nullptr)
{
    data::Result read;
    const QVariant flag = data::scalar(session, QStringLiteral("SELECT LET_FLAG FROM {FStanja} WHERE SH_VLASNIKA = :v"),
                                       {{QStringLiteral("v"), owner}}, &read);
    if (!read) {
        if (failure)
            *failure = read;
        return BalanceLetter::Failed;
    }
    if (flag.toInt() != 0)
        return BalanceLetter::AlreadyMade;
    const LetterQueue before = queue;
    if (!R::mergeLetter(session, queue, owner, templateName, documentDate))
        return BalanceLetter::Failed;
    int marked = 0;
    const data::Result mark = data::exec(
        session, QStringLiteral("UPDATE {FStanja} SET LET_FLAG = 1 WHERE SH_VLASNIKA = :v AND LET_FLAG = 0"),
        {{QStringLiteral("v"), owner}}, &marked);
    if (!mark || marked != 1) {
        queue = before;
        if (failure)
            *failure = mark;
        return BalanceLetter::NotMarked;
    }
    return BalanceLetter::Made;
}

template<class R>
class BalancesList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

    // "Kreiraj pismo": the highlighted row's letter, or (all) one per row under the list's query.
    void createLetters(bool all)
    {
        const QString templateName = m_letter ? m_letter->currentText() : QString();
        data::Session &s = *session();
        LetterQueue &queue = call().session->template attachment<LetterQueue>();
        const qint32 day = ui::AppState::instance().period().reportDate;
        if (!all) {
            // A row that cannot be read again is told; no letter is made from the row read before.
            if (readCurrent() != ui::CurrentRead::Read)
                return;
            data::Result failure;
            const BalanceLetter made = mergeBalanceRow<R>(s, queue, s.record<FStanja>().SH_VLASNIKA, templateName, day, &failure);
            const auto tell = [this](const QString &text) {
                ui::MessageBox::show(text, QStringLiteral("PISMO"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true,
                                     window());
            };
            if (made == BalanceLetter::AlreadyMade)
                tell(QStringLiteral("Za ovaj red je vec kreirano pismo!"));
            else if (made == BalanceLetter::NotMarked)
                tell(failure ? QString::fromUtf8(kLetterNotMarked) : financeFailureText(QString::fromUtf8(kLetterNotMarked), failure));
            else if (made == BalanceLetter::Failed && R::profile().reportFailedLetters)
                tell(failure ? QString::fromUtf8(kLetterNotMade) : financeFailureText(QString::fromUtf8(kLetterNotMade), failure));
            m_lettersMade = m_lettersMade || made == BalanceLetter::Made;
            list()->refresh();
            return;
        }
        const QStringList owners = balanceOwners<R>(s, currentQuery());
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
        int failed = 0;
        for (const QString &owner : owners) {
            failed += R::mergeLetter(s, queue, owner, templateName, day) ? 0 : 1;
            m_progress->setValue(m_progress->value() + 1);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        m_lettersMade = true;
        m_progress->hide();
        if (failed != 0 && R::profile().reportFailedLetters)
            ui::MessageBox::show(QString::fromUtf8(kLettersNotMade).arg(failed), QStringLiteral("PISMO"),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, window());
        // Letters to all are made once per window: the choice goes.
        for (QWidget *w : {static_cast<QWidget *>(m_all), static_cast<QWidget *>(m_letter),
                           static_cast<QWidget *>(m_letterCaption)})
            w->hide();
        if (QPushButton *b = button(QStringLiteral("createLetter")))
            b->hide();
        showButtons(true);
        list()->refresh();
    }

protected:
    using FStanja = typename R::FStanja;

    static QString title() { return QStringLiteral("STANJA PO FINANSIJSKIM KARTICAMA"); }

    void declare(ui::ListDeclaration &d) override
    {
        using MESTA = typename R::MESTA;
        d.table<FStanja>();
        d.title = title();
        const int place = joinBalances<R>(d);
        d.order(QString::fromUtf8("&1) Šifra"), FStanja::Key::Po_Sifri);
        d.order(QStringLiteral("&2) Prezime i ime"), FStanja::Key::Po_Imenu,
                R::profile().balancesNameTypedAhead ? ui::LocatorKind::Incremental : ui::LocatorKind::Contains);
        d.headerSorting = true;
        d.storeSortOrder = R::profile().balancesKeepOrder;
        d.column(QString::fromUtf8("Šifra"), FStanja::Field::SH_VLASNIKA, QStringLiteral("@s4"));
        d.column(QStringLiteral("Prezime i ime"), FStanja::Field::IME, QStringLiteral("@s25"));
        d.column(QStringLiteral("Mesto"), MESTA::Field::NAZIV, QStringLiteral("@s25"), place);
        d.column(QStringLiteral("Duguje"), FStanja::Field::DUGUJE, QStringLiteral("@n-12.2b"));
        d.column(QStringLiteral("Potrazuje"), FStanja::Field::POTRAZUJE, QStringLiteral("@n-12.2b"));
        d.column(QStringLiteral("Saldo"), FStanja::Field::SALDO, QStringLiteral("@n-12.2"));
        ui::ListColumn &mark = d.column(QStringLiteral(" "), FStanja::Field::LET_FLAG, QStringLiteral("@s1"));
        mark.icon = [](const QVariant &v) {
            return v.toInt() != 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon();
        };
        mark.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(QString()); };
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A debtor: a balance above 0 once rounded to the cent.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (money(list.view().value(row, 0, FStanja::Field::SALDO).toDouble()) > core::Decimal(0)) {
                c.text = QColor(255, 0, 0);
                if (R::profile().debtorSelectionRed)
                    c.selectedBackground = c.text;
            }
            return c;
        };
        d.total(QStringLiteral("Duguje:"), ui::ListTotal::Sum, QStringLiteral("FST:DUGUJE"), QString()).places = 2;
        d.total(QStringLiteral("Potrazuje:"), ui::ListTotal::Sum, QStringLiteral("FST:POTRAZUJE"), QString()).places = 2;
        d.total(QStringLiteral("Saldo:"), ui::ListTotal::Sum, QStringLiteral("FST:SALDO"), QString()).places = 2;
        d.totalsBar = {.shown = true, .onDemand = false, .picture = QStringLiteral("@n-14.2"), .boxShown = false};
        d.query(QStringLiteral("BrowseFStanja"),
                {{QStringLiteral("Sifra vlasnika"), QStringLiteral("UPPER(FST:Sh_Vlasnika)"), QStringLiteral("@s4")},
                 {QStringLiteral("Ime vlasnika"), QStringLiteral("UPPER(FST:Ime)"), QStringLiteral("@s25")},
                 {QStringLiteral("Sifra asistenta"), QStringLiteral("UPPER(VLA:ShAsist)"), QStringLiteral("@n03")},
                 {QStringLiteral("Sifra mesta"), QStringLiteral("UPPER(VLA:Sh_Mesta)"), QStringLiteral("@s5")},
                 {QStringLiteral("Mesto"), QStringLiteral("UPPER(MES:NAZIV)"), QStringLiteral("@s25")},
                 {QStringLiteral("Sifra strucne sluzbe"), QStringLiteral("UPPER(SLU:Sh_Sluzbe)"), QStringLiteral("@n02")},
                 {QStringLiteral("Saldo"), QStringLiteral("UPPER(FST:Saldo)"), QStringLiteral("@n-12.2")},
                 {QStringLiteral("Procenat"), QStringLiteral("UPPER(FST:Procenat)"), QStringLiteral("@n6.2")},
                 {QStringLiteral("NEAKTIVAN"), QStringLiteral("UPPER(VLA:Neaktivan)"), QStringLiteral("@n3")}});
        d.queryButton = QStringLiteral("UPIT");
        // The print shows the rows of the list's query.
        ui::ListAction &print = d.action(QStringLiteral("ISPIS"), [](ui::ListWindow &w, const data::FilterExpression &query) {
            w.callProcedure(QStringLiteral("IspisFStanja"), {.query = query.text()});
        });
        print.name = QStringLiteral("print");
        print.needsRows = R::profile().balancesPrintNeedsRows;
        print.inMenu = R::profile().balancesPrintInMenu;
        ui::ListAction &card = d.action(QStringLiteral("VIDI KARTICU"),
                                        [this](ui::ListWindow &, const data::FilterExpression &) { openCard(); });
        card.name = QStringLiteral("card");
        ui::ListAction &letter = d.action(QStringLiteral("Kreiraj pismo"), [this](ui::ListWindow &, const data::FilterExpression &) {
            createLetters(m_all && m_all->isChecked());
        });
        letter.name = QStringLiteral("createLetter");
        letter.inMenu = false;
        d.action({.name = QStringLiteral("letters"), .text = QStringLiteral("PISMO"), .procedure = QStringLiteral("IspisPisma"),
                  .needsRows = false, .inMenu = false, .rereadAfter = false});
        d.action({.name = QStringLiteral("letterHelp"), .text = QStringLiteral("?"), .procedure = QStringLiteral("ObjasniPismo1"),
                  .needsRows = false, .inMenu = false, .rereadAfter = false});
        d.prepare(R::profile().periodDialog, [this] {
            const ui::Period period = ui::AppState::instance().period();
            // The sums are made under the small window that says the work is on.
            QString failed;
            (void)ui::runProcess(ui::quietProcess(QStringLiteral("BrowseFStanja"), QStringLiteral("Executing query..."),
                                                  QStringLiteral("Open files...")),
                                 [&](ui::ProcessRun &run) {
                                     failed = fillBalanceTable<R>(*session(), period.from, period.to, &run);
                                     return data::Result();
                                 },
                                 call().caller);
            if (!failed.isEmpty())
                ui::MessageBox::show(failed, title(), ui::MessageIcon::Exclamation);
            return true;
        }, {&FStanja::def()});
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        Internal::hideHelp(*this, R::profile());
        const ui::Period period = ui::AppState::instance().period();
        const core::Picture &day = core::Picture::cached(QStringLiteral("@d5"));
        auto *caption = new QLabel(QStringLiteral("PERIOD: ") + day.format(period.from) + QStringLiteral(" - ") + day.format(period.to));
        caption->setObjectName(QStringLiteral("period"));
        topArea()->insertWidget(0, caption);
        auto *letters = new QHBoxLayout;
        m_letter = new QComboBox;
        m_letter->setObjectName(QStringLiteral("letter"));
        m_letter->setMinimumContentsLength(20);
        {
            data::Statement names(*session(), QStringLiteral("SELECT NAZIVPISMA FROM {PISMA} ORDER BY NAZIVPISMA"));
            if (names.exec())
                while (names.next())
                    m_letter->addItem(names.value(0).toString().trimmed());
        }
        m_all = new QCheckBox(QStringLiteral("Svi"));
        m_all->setObjectName(QStringLiteral("all"));
        m_letterCaption = new QLabel(QStringLiteral("IZABERI PISMO"));
        letters->addWidget(m_letterCaption);
        letters->addWidget(m_letter);
        letters->addWidget(m_all);
        m_progress = new QProgressBar;
        m_progress->setObjectName(QStringLiteral("progress"));
        m_progress->hide();
        letters->addWidget(m_progress, 1);
        letters->addStretch();
        bottomArea()->addLayout(letters);
        // The chosen letter's text, to read before the letters are made.
        m_letterText = new QTextEdit;
        m_letterText->setObjectName(QStringLiteral("letterText"));
        m_letterText->setReadOnly(true);
        m_letterText->setContextMenuPolicy(Qt::NoContextMenu);
        m_letterText->setFixedHeight(m_letterText->fontMetrics().lineSpacing() * 5 + 8);
        bottomArea()->addWidget(m_letterText);
        const auto showLetter = [this](const QString &name) {
            m_letterText->clear();
            if (!name.isEmpty())
                exchange::RtfReader::read(letterTemplateText(*session(), name), m_letterText->document());
        };
        QObject::connect(m_letter, &QComboBox::currentTextChanged, this, showLetter);
        showLetter(m_letter->currentText());
        // From the second query on, after letters to all were made here, the
        // letters made no longer match the list: their print and help go.
        if (QPushButton *query = button(QStringLiteral("query")))
            QObject::connect(query, &QPushButton::clicked, this, [this] {
                if (++m_queryPresses >= 2 && m_lettersMade && m_all && m_all->isChecked())
                    for (const char *name : {"letters", "letterHelp"})
                        if (QPushButton *b = button(QString::fromLatin1(name)))
                            b->hide();
            });
    }

private:
    void openCard()
    {
        using VLASNICI = typename R::VLASNICI;
        if (readCurrent() != ui::CurrentRead::Read)
            return;
        VLASNICI &owner = session()->template record<VLASNICI>();
        owner.SH_VLASNIKA = session()->template record<FStanja>().SH_VLASNIKA;
        if (session()->template access<VLASNICI>().open())
            (void)session()->template access<VLASNICI>().fetch(ownerCodeKey<R>());
        callProcedure(QStringLiteral("BrowseFKartica"));
        list()->refresh();
    }

    QComboBox *m_letter = nullptr;
    QCheckBox *m_all = nullptr;
    QLabel *m_letterCaption = nullptr;
    QTextEdit *m_letterText = nullptr;
    QProgressBar *m_progress = nullptr;
    int m_queryPresses = 0;       // "UPIT" pressed in this window
    bool m_lettersMade = false;   // letters made in this window
};

// `IspisFStanja`: the balances of the period under the query the list handed over.
template<class R>
ui::ResponseCode printBalances(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = call.handed.query;
    const ui::Period period = ui::AppState::instance().period();
    BalancesPrint balances(*call.session, R::profile(), R::organisation().name, period.from, period.to);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(balances.print().controller(), request, call.caller);
}

// The title of the opening balance's windows and messages.
inline constexpr char kOpeningBalanceTitle[] = "KREIRAJ FINANSIJSKO POCETNO STANJE";

// The dialog of `SetKreirajPS` ("Unesi datum početnog stanja:", the period's
// start offered): the date typed, none when cancelled. A date that does not
// read is refused naming the field and the dialog stays; Enter moves from the
// date to OK, which it presses.
std::optional<qint32> askOpeningDate(QWidget *parent);

// `SetKreirajPS`: asks the opening date (the period's start) and runs the opening balance.
template<class R>
ui::ResponseCode createOpeningBalance(const ui::ProcedureCall &call)
{
    const QString title = QString::fromLatin1(kOpeningBalanceTitle);
    const std::optional<qint32> asked = askOpeningDate(call.caller);
    if (!asked || !call.session)
        return ui::ResponseCode::Cancelled;
    const qint32 opening = *asked;
    // The date typed stays the start of the period for the windows opened later.
    ui::Period period = ui::AppState::instance().period();
    period.from = opening;
    ui::AppState::instance().setPeriod(period);
    AccountsFailure failed;
    (void)ui::runProcess(ui::quietProcess(QStringLiteral("KreirajPocetnoStanje"), QStringLiteral("Executing query..."),
                                          QStringLiteral("Obrada u toku...1")),
                         [&](ui::ProcessRun &run) {
                             // Four steps, each one's text shown before it and the bar a step further after it.
                             run.setRange(4);
                             failed = AccountsEngine(*call.session, R::profile()).openingBalance(opening, nullptr, [&run](int step) {
                                 run.setProgress(step);
                                 if (step < 4)
                                     run.setText(QStringLiteral("Obrada u toku...%1").arg(step == 1 ? 2 : 1));
                                 (void)run.keepGoing();
                             });
                             return data::Result();
                         },
                         call.caller);
    if (!failed.result) {
        ui::MessageBox::show(openingBalanceFailureText(failed), title,
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    return ui::ResponseCode::Completed;
}

} // namespace common
