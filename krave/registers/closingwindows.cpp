// The register's books and closing: the assignment of books, the closing
// window with its check of the last number and its run, the books' list that
// opens a book's register, and the deletion of a period's numbers.

#include "procedures.h"

#include "calvingregisterprofile.h"
#include "registerdialog.h"

#include "krave_dict/tables/Knjige.h"

#include "krave/calvings/books.h"
#include "common/birthregister/birthregister.h"
#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace krave {

namespace {

namespace br = common::birthregister;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

ui::ResponseCode assignBooks(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("OdrediKnjigeRegistra"),
                                         .title = QStringLiteral("ODREDI KNJIGU KOJOJ PRIPADA TELJENJE..."),
                                         .cancellable = false, .doneText = QString()};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(6);
        const br::AssignmentOutcome out = br::assignBooks(*call.session, calvingRegisterProfile(),
                                                          [&](int done, int) { run.setProgress(done); });
        run.setProgress(6);
        for (const QString &failure : out.failures)
            ui::MessageBox::show(failure);
        return {};
    }, call.caller);
}

// The closing with the window's values; the refusals keep the window open.
ui::ResponseCode closeBook(const ui::ProcedureCall &call, QWidget *parent)
{
    const RegisterWindowValues &v = registerWindowValues();
    const ui::Period period = ui::AppState::instance().period();
    br::ClosingOutcome out;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("ZakljucivanjeRegistra"),
                                         .title = QStringLiteral("OBRADA U TOKU"), .cancellable = false,
                                         .doneText = QString(), .failedMessage = [](const data::Result &r) {
                                             return QString::number(r.code()) + r.text();
                                         }};
    ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(2);
        run.step();
        out = br::closeRegister(*call.session, calvingRegisterProfile(),
                                {.book = v.book, .year = v.year, .lastNumber = v.lastNumber, .from = period.from,
                                 .to = period.to});
        run.step();
        return out.refusal == br::ClosingRefusal::Failed ? out.result : data::Result();
    }, parent);
    switch (out.refusal) {
    case br::ClosingRefusal::None:
        return ui::ResponseCode::Completed;
    case br::ClosingRefusal::NoBook:
        ui::MessageBox::show(br::kNoBookChosen, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        break;
    case br::ClosingRefusal::YearsDiffer:
        ui::MessageBox::show(br::kYearsDiffer, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        break;
    case br::ClosingRefusal::Failed:
        break;
    }
    return ui::ResponseCode::Cancelled;
}

class ZakljuciRegistar : public registers::RegisterDialog
{
public:
    explicit ZakljuciRegistar(const ui::ProcedureCall &call)
        : RegisterDialog(call, QStringLiteral("ZAKLJUČI REGISTAR TELJENJA"))
    {
    }

protected:
    int startup() override
    {
        RegisterWindowValues &v = registerWindowValues();
        v.book = QStringLiteral("...");
        v.year = 0;
        v.lastNumber = 0;
        const ui::Period p = ui::AppState::instance().period();
        addLine(new QLabel(QStringLiteral("Pre zaključivanja registra obavezno odrediti knjige registra."), page()));
        addBookRow(QStringLiteral("IZABERI KNJIGU"), v.book, [this] { checkLastNumber(); });
        m_bookYear = new QLabel(page());
        m_bookYear->setObjectName(QStringLiteral("bookYear"));
        m_bookNumber = new QLabel(page());
        m_bookNumber->setObjectName(QStringLiteral("bookNumber"));
        addRow(QStringLiteral("POSLEDNJI ZAKLJUČENI BROJ"), {m_bookYear, m_bookNumber});
        m_icon = new QLabel(page());
        m_icon->setPixmap(page()->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
        m_warning = new QLabel(QStringLiteral("PROVERI ZAŠTO BROJEVI NISU ISTI!"), page());
        m_warning->setObjectName(QStringLiteral("warning"));
        addRow(QString(), {m_icon, m_warning});
        m_year = numberEntry("year", 0, 4);
        m_number = numberEntry("number", 0, 5);
        addRow(QStringLiteral("POSLEDNJI ZAKLJUČENI BROJ U REGISTRU JE:"), {m_year, m_number});
        addLine(new QLabel(QStringLiteral("UNESITE PERIOD ZA KOJI ZAKLJUČUJETE REGISTAR"), page()));
        m_from = dateEntry("from", p.from);
        m_to = dateEntry("to", p.to);
        addRow(QString(), {m_from, m_to});
        addButtons([this] { accept(); });
        finishLayout();
        showWarning(false);
        showBook();
        // Every edit of the two numbers brings the OK button back.
        for (QLineEdit *e : {m_year, m_number})
            connect(e, &QLineEdit::editingFinished, this, [this] { okButton()->show(); });
        connect(m_to, &QLineEdit::editingFinished, this, [this] {
            if (m_to->hasFocus() && br::livestockYear(m_from->day()) != br::livestockYear(m_to->day()))
                ui::MessageBox::show(br::kYearsDiffer, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"),
                                     1, true);
        });
        return 0;
    }

private:
    void showWarning(bool shown)
    {
        m_icon->setVisible(shown);
        m_warning->setVisible(shown);
    }

    void showBook()
    {
        const Knjige &k = session()->record<Knjige>();
        m_bookYear->setText(k.GODREG == 0 ? QString() : QStringLiteral("%1").arg(k.GODREG, 4, 10, QLatin1Char('0')));
        m_bookNumber->setText(k.REGBR == 0 ? QString() : QString::number(k.REGBR));
    }

    // The register, not the book, gives the starting point; a book that
    // disagrees with it is pointed out.
    void checkLastNumber()
    {
        showWarning(false);
        okButton()->show();
        RegisterWindowValues &v = registerWindowValues();
        v.book = book();
        br::Book b;
        const bool found = br::readBook(*session(), calvingRegisterProfile(), v.book, &b);
        readBook();
        showBook();
        br::LastNumber last;
        (void)br::lastRegisterNumber(*session(), calvingRegisterProfile(), v.book, &last);
        if (found && (last.year != 0 || last.number != 0) && (b.year != last.year || b.number != last.number)) {
            ui::MessageBox::show(br::kCheckLastNumber);
            showWarning(true);
        }
        v.year = last.year;
        v.lastNumber = last.number;
        m_year->setText(last.year == 0 ? QString() : QString::number(last.year));
        m_number->setText(last.number == 0 ? QString() : QString::number(last.number));
    }

    void accept()
    {
        RegisterWindowValues &v = registerWindowValues();
        v.book = book();
        v.year = m_year->text().trimmed().toInt();
        v.lastNumber = m_number->text().trimmed().toInt();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = m_from->day();
        p.to = m_to->day();
        state.setPeriod(p);
        if (closeBook(call(), page()) == ui::ResponseCode::Completed)
            finish(ui::ResponseCode::Completed);
    }

    QLabel *m_bookYear = nullptr;
    QLabel *m_bookNumber = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_warning = nullptr;
    QLineEdit *m_year = nullptr;
    QLineEdit *m_number = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
};

ui::ResponseCode deleteNumbers(const ui::ProcedureCall &call, QWidget *parent)
{
    const RegisterWindowValues &v = registerWindowValues();
    const ui::Period period = ui::AppState::instance().period();
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("ObrisiBrojeveRegistra"),
                                         .title = QStringLiteral("OBRADA U TOKU"), .cancellable = false,
                                         .doneText = QString(), .failedMessage = [](const data::Result &r) {
                                             return QString::number(r.code()) + r.text();
                                         }};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(2);
        run.step();
        const br::DeletionOutcome out = br::deleteNumbers(
            *call.session, calvingRegisterProfile(),
            {.book = v.book, .from = period.from, .to = period.to, .alsoTypedByHand = v.alsoTypedByHand});
        registerWindowValues().year = out.year;
        run.step();
        return out.result;
    }, parent);
}

class SetBrisanjeRegistra : public registers::RegisterDialog
{
public:
    explicit SetBrisanjeRegistra(const ui::ProcedureCall &call)
        : RegisterDialog(call, QStringLiteral("BRISANJE BROJEVA REGISTRA IZ REGISTRA TELJENJA"))
    {
    }

protected:
    int startup() override
    {
        RegisterWindowValues &v = registerWindowValues();
        v.alsoTypedByHand = false;
        const ui::Period p = ui::AppState::instance().period();
        addBookRow(QStringLiteral("KNJIGA"), v.book);
        m_from = dateEntry("from", p.from);
        addRow(QStringLiteral("OD DATUMA"), {m_from});
        m_to = dateEntry("to", p.to);
        addRow(QStringLiteral("DO DATUMA"), {m_to});
        addButtons([this] { accept(); });
        m_typed = new QCheckBox(QStringLiteral("Obrisi i rucno unete brojeve"), page());
        m_typed->setObjectName(QStringLiteral("typed"));
        addLine(m_typed);
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        RegisterWindowValues &v = registerWindowValues();
        v.book = book();
        v.alsoTypedByHand = m_typed->isChecked();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = m_from->day();
        p.to = m_to->day();
        state.setPeriod(p);
        (void)deleteNumbers(call(), page());
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QCheckBox *m_typed = nullptr;
};

} // namespace

namespace registers {

void registerClosingProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("OdrediKnjigeRegistra"), K::Process, S::OwnSession, &assignBooks);
    r.add(QStringLiteral("ZakljuciRegistar"), K::Form, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new ZakljuciRegistar(call))->execute(); });
    r.add(QStringLiteral("ZakljucivanjeRegistra"), K::Process, S::CallersSession,
          [](const ui::ProcedureCall &call) { return call.session ? closeBook(call, call.caller) : ui::ResponseCode::Cancelled; });
    r.add(QStringLiteral("IzaberiKnjigu"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call, bookChoiceList(QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA"),
                                                        {.name = QStringLiteral("register"),
                                                         .text = QStringLiteral("VIDI KNJIGU REGISTRA TELJENJA"),
                                                         .procedure = QStringLiteral("KnjigaRegistra"),
                                                         .withCurrentRow = true}));
    });
    r.add(QStringLiteral("SetBrisanjeRegistra"), K::Form, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new SetBrisanjeRegistra(call))->execute(); });
    r.add(QStringLiteral("ObrisiBrojeveRegistra"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? deleteNumbers(call, call.caller) : ui::ResponseCode::Cancelled;
    });
}

} // namespace registers

} // namespace krave
