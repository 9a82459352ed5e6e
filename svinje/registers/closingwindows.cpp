// The register windows keep the holding, the organisation, the book and the
// register of their last use for the next one; the period is the program's.
// The next number is each window's own: it is recomputed on every accepted
// control and again inside the closing, which holds the book until it ends.

#include "closingwindows.h"

#include "perioddialog.h"
#include "registerprofile.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

namespace br = common::birthregister;

struct LastUse
{
    QString owner;
    int service = 0;
    QString book;
    Register chosen = Register::Farrowings;
};

LastUse &lastUse()
{
    return ui::AppState::instance().keptInput<LastUse>(u"registers.closingWindows"_s);
}

// A run that failed, told in Serbian before the driver's code, the step's
// mark and its text; nothing of the run stays.
QString runFailure(const data::Result &r)
{
    return failureText(u"Obrada registra nije izvršena: zapisi i knjige registra ostali su kakvi su bili. Pokušajte "
                       u"ponovo; ako se greška ponovi, javite je podršci."_s,
                       QString::number(r.code()) + r.text());
}

void warn(const QString &text)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true);
}

// Every closing that ran says what it numbered; a refusal or a failure has
// told its own message already.
void tellSummary(const NumberingOutcome &out, QWidget *parent)
{
    if (out.ok())
        tell(parent, closingSummary(out.numbered, out.firstNumber), ui::MessageIcon::Information,
             u"ZAKLJUČI REGISTAR"_s);
}

QString dayText(qint32 day)
{
    return core::Picture::cached(u"@d5"_s).format(day);
}

// Runs `work` under a progress window of two steps that cannot be
// cancelled; a failure is told with its code.
void runInProgress(const QString &procedure, const QString &title, const std::function<data::Result()> &work,
                   QWidget *parent)
{
    const ui::ProcessDeclaration process{.procedure = procedure, .title = title, .cancellable = false,
                                         .doneText = QString(),
                                         .failedMessage = &runFailure};
    ui::runProcess(process, [&](ui::ProcessRun &progress) -> data::Result {
        progress.setRange(2);
        progress.step();
        const data::Result r = work();
        progress.step();
        return r;
    }, parent);
}

// The shared window of the closings and the deletion: a code entry, the
// period, the register and OK/Cancel.
class RegisterWindow : public PeriodDialog
{
public:
    RegisterWindow(const ui::ProcedureCall &call, const QString &title)
        : PeriodDialog(call, title, common::registerBooks(registerProfile().tables.books))
    {
    }

protected:
    // The entry of a code looked up in `table` (its name in `nameColumn`);
    // an unknown code or the button opens `picker`, whose choice `chosen` reads.
    void addCodeRow(const QString &prompt, const QString &code, int width, const QString &table,
                    const QString &codeColumn, const QString &nameColumn, const QString &picker,
                    const std::function<QString(data::Session &)> &chosen)
    {
        m_code = new QLineEdit(code, page());
        m_code->setObjectName(u"code"_s);
        m_code->setMaxLength(width);
        m_code->setMaximumWidth(70);
        auto *lookup = new QPushButton(u"..."_s, page());
        lookup->setObjectName(u"codeLookup"_s);
        lookup->setAutoDefault(false);
        // The mouse's way to the list: Tab and Enter go from field to field.
        lookup->setFocusPolicy(Qt::NoFocus);
        lookup->setMaximumWidth(32);
        m_codeName = new QLabel(page());
        m_codeName->setObjectName(u"codeName"_s);
        m_codeName->setMinimumWidth(230);
        addRow(prompt, {m_code, lookup, m_codeName});
        const auto find = [this, table, codeColumn, nameColumn]() {
            data::Result r;
            const QVariant name = data::scalar(*session(), u"SELECT %1 FROM {%2} WHERE %3 = :code"_s.arg(
                                                               nameColumn, table, codeColumn),
                                               {{u"code"_s, codeValue()}}, &r);
            m_codeName->setText(name.toString().trimmed());
            return r && name.isValid() && !name.isNull();
        };
        const auto pick = [this, picker, chosen]() {
            if (callProcedure(picker, ui::RequestCode::Select) != ui::ResponseCode::Completed)
                return false;
            m_code->setText(chosen(*session()).trimmed());
            return true;
        };
        connect(m_code, &QLineEdit::editingFinished, this, [this, find, pick] {
            if (m_picking)
                return;
            m_picking = true;
            if (!m_code->text().trimmed().isEmpty() && !(m_zeroIsNone && codeValue().toInt() == 0) && !find()
                && !pick())
                m_code->setFocus(Qt::OtherFocusReason);
            find();
            m_picking = false;
            recompute();
        });
        connect(lookup, &QPushButton::clicked, this, [this, find, pick] {
            m_picking = true;
            (void)pick();
            find();
            m_picking = false;
            recompute();
        });
        find();
    }

    // The period's two dates, each with its calendar beside it when `calendars`.
    void addPeriodRows(bool calendars = false)
    {
        m_from = periodEntry("ODDATUMA", &ui::Period::from, u"od datuma"_s);
        m_to = periodEntry("DODATUMA", &ui::Period::to, u"do datuma"_s);
        const auto row = [&](common::DateEntry *entry, const char *name) -> QList<QWidget *> {
            if (!calendars)
                return {entry};
            return {entry, calendarButton(entry, name, page())};
        };
        addRow(u"od datuma"_s, row(m_from, "ODDATUMA"));
        addRow(u"do datuma"_s, row(m_to, "DODATUMA"));
        for (QLineEdit *e : {static_cast<QLineEdit *>(m_from), static_cast<QLineEdit *>(m_to)})
            connect(e, &QLineEdit::editingFinished, this, [this] { recompute(); });
    }

    void addRegisterChoice()
    {
        auto *group = new QGroupBox(u"Izaberi registar"_s, page());
        auto *row = new QHBoxLayout(group);
        m_registers = new QButtonGroup(this);
        const QList<QPair<QString, Register>> choices{{u"Prašenja"_s, Register::Farrowings},
                                                      {u"Prasadi"_s, Register::Piglets},
                                                      {u"Zalučenja"_s, Register::Weanings},
                                                      {u"Pripusta"_s, Register::Matings}};
        for (const auto &[text, reg] : choices) {
            auto *b = new QRadioButton(text, group);
            b->setObjectName(registerValue(reg));
            b->setChecked(reg == lastUse().chosen);
            m_registers->addButton(b, int(reg));
            row->addWidget(b);
        }
        addLine(group);
        connect(m_registers, &QButtonGroup::idClicked, this, [this](int) { recompute(); });
    }

    // The first number's entry, the number computed and the warning.
    void addNumberRows()
    {
        m_typed = numberEntry("ODREGBR", 0, 13);
        m_first = new QLabel(page());
        m_first->setObjectName(u"first"_s);
        addRow(u"Od broja (prvi redni broj)"_s, {m_typed, m_first});
        m_warning = new QLabel(page());
        m_warning->setObjectName(u"warning"_s);
        addLine(m_warning);
        connect(m_typed, &QLineEdit::editingFinished, this, [this] { recompute(); });
    }

    // The regional organisation's code (two digits) under `prompt`, picked from BrowseSluzbe.
    void addServiceRow(const QString &prompt)
    {
        addCodeRow(prompt, core::Picture::cached(u"@n02"_s).format(lastUse().service), 2, u"Sluzbe"_s,
                   u"SH_SLUZBE"_s, u"NAZIV1"_s, u"BrowseSluzbe"_s,
                   [](data::Session &s) { return QString::number(s.record<Sluzbe>().SH_SLUZBE); });
    }

    // A closing's rows under its code row: the period, the register, the
    // first number and the warning, OK (`accept`) and Cancel.
    void layOutClosing(const std::function<void()> &accept)
    {
        addPeriodRows();
        addRegisterChoice();
        addNumberRows();
        finishRows(accept);
        recompute();
    }

    // OK (`accept`) and Cancel under the rows; every prompt keeps its whole text.
    void finishRows(const std::function<void()> &accept)
    {
        addButtons(accept);
        finishLayout();
        for (QLabel *label : page()->findChildren<QLabel *>())
            label->setMinimumWidth(label->sizeHint().width() + 6);
    }

    virtual QString registerBook() const = 0;

    // The first number of the chosen register for the book and the start day.
    // When the register cannot be read, the number typed stays and the failure
    // is told (once, until a read goes again; `tell` false says nothing: the
    // closing that follows tells its own).
    void recompute(bool tell = true)
    {
        if (!m_typed)
            return;
        const FirstNumber f =
            firstNumber(*session(), registerProfile(), numberedRegister(chosen()), registerBook(), m_from->day());
        if (!f.result) {
            bool reads = false;
            if (const qint32 typed = m_typed->text().trimmed().toInt(&reads); reads && typed > 0)
                m_number = typed;
            m_first->clear();
            m_warning->clear();
            if (tell && !m_toldReadFailure) {
                m_toldReadFailure = true;
                warn(failureText(u"Prvi redni broj registra nije pročitan, pa je ostao broj koji je upisan. Pokušajte "
                                 u"ponovo; ako se greška ponovi, javite je podršci."_s,
                                 f.result));
            }
            return;
        }
        m_toldReadFailure = false;
        m_number = f.number;
        m_typed->setText(QString::number(m_number));
        m_first->setText(core::Picture::cached(m_firstPicture).format(m_number).trimmed());
        m_warning->setText(f.warning ? kNumbersInPeriod : QString());
    }

    Register chosen() const { return Register(std::max(0, m_registers->checkedId())); }
    QString codeValue() const { return m_code ? m_code->text().trimmed() : QString(); }
    QString codeName() const { return m_codeName ? m_codeName->text() : QString(); }

    // The window's values for the next use, the period for the program.
    void keep()
    {
        lastUse().chosen = chosen();
        keepPeriod();
    }

    void run(const std::function<data::Result()> &work)
    {
        runInProgress(u"ObradaRegistra"_s, u"OBRADA U TOKU..."_s, work, page());
    }

    // The walk closing of the window's book, period and first number; it
    // says what it numbered.
    void walk(Register reg, BookWrite write, const QString &name)
    {
        NumberingOutcome out;
        run([&]() -> data::Result {
            out = closeByWalk(*session(), registerProfile(), numberedRegister(reg),
                                  {.book = registerBook(), .from = m_from->day(), .to = m_to->day(),
                                   .first = m_number, .write = write, .name = name});
            return out.result;
        });
        tellSummary(out, page());
    }

    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QButtonGroup *m_registers = nullptr;
    QLineEdit *m_typed = nullptr;
    QLabel *m_first = nullptr;
    QLabel *m_warning = nullptr;
    qint32 m_number = 1;
    bool m_zeroIsNone = false;   // a code of 0 is taken as typed, with no lookup
    QString m_firstPicture = u"@n7b"_s;   // the first number as computed, shown
    bool m_toldReadFailure = false;

private:
    QLineEdit *m_code = nullptr;
    QLabel *m_codeName = nullptr;
    bool m_picking = false;
};

class SetZakljuciReg : public RegisterWindow
{
public:
    explicit SetZakljuciReg(const ui::ProcedureCall &call) : RegisterWindow(call, u"ZAKLJUČIVANJE REGISTRA"_s) {}

protected:
    int startup() override
    {
        addCodeRow(u"Izaberi knjigu:"_s, lastUse().owner, 4, u"VLASNICI"_s, u"SH_VLASNIKA"_s, u"IME"_s,
                   u"BrowseVlaPosebni"_s, [](data::Session &s) { return s.record<VLASNICI>().SH_VLASNIKA; });
        layOutClosing([this] { accept(); });
        return 0;
    }

    QString registerBook() const override { return codeValue(); }

private:
    void accept()
    {
        if (!periodReads())
            return;
        recompute(false);
        keep();
        lastUse().owner = registerBook();
        const Register reg = chosen();
        walk(reg, reg == Register::Matings ? BookWrite::AddOnly : BookWrite::UpdateOrAdd, codeName());
        finish(ui::ResponseCode::Completed);
    }
};

class SetZakljuciRegROO : public RegisterWindow
{
public:
    explicit SetZakljuciRegROO(const ui::ProcedureCall &call)
        : RegisterWindow(call, u"ZAKLJUČIVANJE REGISTRA (ROO)"_s)
    {
    }

protected:
    int startup() override
    {
        int added = 0;
        if (data::Result r = br::addServiceBooks(*session(), registerProfile(), &added); !r)
            warn(failureText(u"Knjige regionalnih službi nisu dodate. Zatvorite prozor i otvorite ga ponovo; ako se "
                             u"greška ponovi, javite je podršci."_s,
                             r));
        m_zeroIsNone = true;
        addServiceRow(u"Izaberi regionalnu službu:"_s);
        m_firstPicture = u"@n-14b"_s;
        layOutClosing([this] { accept(); });
        return 0;
    }

    QString registerBook() const override { return regionalBook(codeValue().toInt()); }

private:
    void accept()
    {
        if (!periodReads())
            return;
        recompute(false);
        keep();
        lastUse().service = codeValue().toInt();
        const Register reg = chosen();
        const qint32 from = m_from->day();
        const qint32 to = m_to->day();
        if (reg == Register::Farrowings || reg == Register::Piglets) {
            const QString question = (reg == Register::Piglets ? u"Zaključi registar prasadi? "_s
                                                               : u"Zaključi registar prašenja? "_s)
                + registerBook() + u" od "_s + dayText(from) + u" do "_s + dayText(to);
            if (!ui::MessageBox::ask(question, u"ZAKLJUČI REGISTAR"_s, u"Da|Ne"_s, 2, page())) {
                finish(ui::ResponseCode::Completed);
                return;
            }
            SetOutcome out;
            run([&]() -> data::Result {
                out = closeBySet(*session(), registerProfile(), numberedRegister(reg),
                                     {.book = registerBook(), .from = from, .to = to, .next = m_number,
                                      .checkNext = reg == Register::Piglets, .fromTop = reg == Register::Farrowings});
                return out.result;
            });
            if (out.refusal == SetRefusal::NoBook)
                warn(br::kNoBookChosen);
            else if (out.refusal == SetRefusal::YearsDiffer)
                warn(br::kYearsDiffer);
            else if (out.refusal == SetRefusal::Collision)
                warn(collisionMessage(out.windowNext, out.lastNumber));
            else if (out.refusal == SetRefusal::None)
                tellSummary(out, page());
        } else {
            walk(reg, reg == Register::Weanings ? BookWrite::Always : BookWrite::None, QString());
        }
        finish(ui::ResponseCode::Completed);
    }
};

class SetBrisiReg : public RegisterWindow
{
public:
    explicit SetBrisiReg(const ui::ProcedureCall &call) : RegisterWindow(call, u"BRISANJE REGISTRA"_s) {}

protected:
    int startup() override
    {
        addBookRow(u"Izaberi registar:"_s, lastUse().book);
        if (auto *entry = qobject_cast<QLineEdit *>(bookRow().value(1)))
            entry->setMaxLength(5);
        if (QWidget *lookup = bookRow().value(2))
            lookup->setMaximumWidth(32);
        addPeriodRows();
        addRegisterChoice();
        finishRows([this] { accept(); });
        return 0;
    }

    QString registerBook() const override { return RegisterDialog::book(); }

private:
    void accept()
    {
        if (!periodReads())
            return;
        keep();
        lastUse().book = registerBook();
        const Register reg = chosen();
        static const QStringList questions{u"Brisanje registra prašenja?"_s, u"Brisanje registra prasadi?"_s,
                                           u"Brisanje registra zalučenja?"_s, u"Brisanje registra pripusta?"_s};
        if (ui::MessageBox::ask(questions.at(int(reg)), u"BRISANJE REGISTRA"_s, u"Da|Ne"_s, 2, page())) {
            ClearOutcome out;
            run([&]() -> data::Result {
                out = clearNumbers(*session(), registerProfile(), numberedRegister(reg), registerBook(),
                                       m_from->day(), m_to->day(), reg == Register::Farrowings);
                return out.result;
            });
            // A deletion that ran says how many numbers it took back.
            if (out.ok())
                tell(page(), u"Broj obrisanih brojeva registra: %1."_s.arg(out.cleared), ui::MessageIcon::Information,
                     u"BRISANJE REGISTRA"_s);
        }
        finish(ui::ResponseCode::Completed);
    }
};

// OdrediPeriodROO: the period and the regional organisation of the regional
// lists; OK and Cancel both keep what was typed, only OK answers completed.
class OdrediPeriodROO : public RegisterWindow
{
public:
    explicit OdrediPeriodROO(const ui::ProcedureCall &call) : RegisterWindow(call, u"ODREDI PERIOD"_s) {}

protected:
    int startup() override
    {
        m_zeroIsNone = true;
        addPeriodRows(true);
        addServiceRow(u"Izaberi ROO:"_s);
        finishRows([this] {
            if (!periodReads())
                return;
            keepChoice();
            finish(ui::ResponseCode::Completed);
        });
        if (QPushButton *cancel = page()->findChild<QPushButton *>(u"cancel"_s))
            connect(cancel, &QPushButton::pressed, this, [this] { keepChoice(); });
        return 0;
    }

    QString registerBook() const override { return regionalBook(codeValue().toInt()); }

private:
    void keepChoice()
    {
        keepPeriod();
        lastUse().service = codeValue().toInt();
    }
};

// The window made over the call and run.
template<class Window>
ui::ProcedureEntry windowProcedure()
{
    return [](const ui::ProcedureCall &call) { return (new Window(call))->execute(); };
}

ui::ResponseCode assignBooks(data::Session &session, const ui::ProcedureCall &call)
{
    if (!ui::MessageBox::ask(u"Odredivanje knjige registara u zavisnosti od ROO ili vodjenja posebnih registara za"
                             u" gazdinstva."_s,
                             u"ODREDI KNJIGE REGISTARA"_s, u"Da|Ne"_s, 1, call.caller))
        return ui::ResponseCode::Cancelled;
    OwnBooksOutcome out;
    runInProgress(u"OdrediKnjigeRegistra"_s, u"ODREDI KNJIGE REGISTRA..."_s, [&] {
        out = assignOwnBooks(session, registerProfile(), ownBookRules(),
                             {numberedRegister(Register::Farrowings), numberedRegister(Register::Matings)});
        return out.result;
    }, call.caller);
    if (out.ok() && !out.skippedServices.isEmpty()) {
        QStringList codes;
        for (int s : out.skippedServices)
            codes << QString::number(s);
        warn(u"Regionalne službe bez dvocifrene šifre nisu dobile knjige: "_s + codes.join(u", "_s));
    }
    return out.ok() ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

QString closingSummary(int numbered, qint32 firstNumber)
{
    if (numbered <= 0)
        return u"Nijedan zapis nije numerisan: u izabranoj knjizi i periodu nema zapisa bez broja registra. Proverite "
               u"knjigu i period i da li su zapisima određene knjige registra (\"1.) Odredi knjige registra\")."_s;
    // A walk across the start of a livestock year starts the new year's numbers
    // again, so only the first number is told.
    if (numbered == 1)
        return u"Numerisan je jedan zapis, brojem %1."_s.arg(firstNumber);
    return u"Numerisano zapisa: %1, od broja %2."_s.arg(numbered).arg(firstNumber);
}

int regionalService()
{
    return lastUse().service;
}

void registerClosingWindows(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"OdrediKnjigeRegistra"_s, K::Process, S::OwnSession, onSession(&assignBooks), ui::DataUse::Writes);
    r.add(u"SetZakljuciReg"_s, K::Form, S::OwnSession, windowProcedure<SetZakljuciReg>(), ui::DataUse::Writes);
    r.add(u"SetZakljuciRegROO"_s, K::Form, S::OwnSession, windowProcedure<SetZakljuciRegROO>(), ui::DataUse::Writes);
    r.add(u"SetBrisiReg"_s, K::Form, S::OwnSession, windowProcedure<SetBrisiReg>(), ui::DataUse::Writes);
    r.add(u"OdrediPeriodROO"_s, K::Form, S::CallersSession, windowProcedure<OdrediPeriodROO>());
}

} // namespace svinje
