/*
 * Numbers the cows of a linear show, breed group by breed group, and offers this as a dialog and
 * as a run without questions. The dialog checks its entries in a fixed order and then passes a
 * ShowNumbering to numberShowShowingProgress, which wraps numberShow in a progress window and
 * reports failures afterwards. Both registered procedures share the kept registration options, the
 * code list values and the program's period, so what one dialog leaves behind is the input of the
 * next run. Numbers are written by one UPDATE per group, into DATUMUNOSA of GRLA.
 */
#include "linearserials.h"

#include "dialogparts.h"
#include "registrationoptions.h"

#include "common/frame/dateentry.h"
#include "common/frame/numberentry.h"
#include "krave/codelists/kravecodelistvalues.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

RegistrationOptions &registrationOptions()
{
    // The object is found by its key and handed out by reference, so a change made through it is
    // what the next caller sees. A different key would mean a different set of options.
    return ui::AppState::instance().keptInput<RegistrationOptions>(u"herdbook.registrationOptions"_s);
}

QList<common::requests::StepResult> numberShow(data::Session &session, const ShowNumbering &n,
                                               const std::function<void()> &beforeGroup)
{
    // An empty list means success. If a table cannot be opened, the list holds one entry with an
    // empty tag and no group is tried, while a failed group adds an entry with its own tag and the
    // next group still runs.
    QList<common::requests::StepResult> failed;
    for (const char *table : {"GRLA", "MESTA"}) {
        if (data::Result r = session.access(*session.dictionary().table(table)).open(); !r) {
            failed << common::requests::StepResult{r, QString()};
            return failed;
        }
    }
    struct Group { const char *letter; int first; const char *tag; };
    // The letter is matched against the first character of the breed code in upper case, so the
    // codes "HF" and "h1" both fall into group H. A breed starting with another letter gets no
    // number. The tags are read back by showNumberingFailure and must stay the same in both
    // places, trailing blank included.
    const Group groups[] = {{"S", n.firstSIM, "#S "}, {"H", n.firstHF, "#H "}, {"B", n.firstBS, "#B "}};
    const QString first = session.dialect().substring(QStringLiteral("g2.RASA"), QStringLiteral("1"), QStringLiteral("1"));
    for (const Group &g : groups) {
        if (beforeGroup)
            beforeGroup();
        // The group's cows ranked by place, owner and identifier in one UPDATE ... FROM.
        data::Statement s(session, session.dialect().update(
            QStringLiteral("{GRLA}"), QStringLiteral("g"), QStringLiteral("DATUMUNOSA = r.rn + :first - 1"),
            QStringLiteral("g.IDG = r.idg"),
            QStringLiteral("(SELECT g2.IDG AS idg, ROW_NUMBER() OVER (ORDER BY g2.SH_MESTA, g2.SH_VLASNIKA, g2.IDG) AS rn "
                           "FROM {GRLA} g2 JOIN {MESTA} m ON m.SH_MESTA = g2.SH_MESTA "
                           "WHERE g2.DATUMLO BETWEEN :od AND :do AND m.SH_SLUZBE = :sluzba AND UPPER(%1) = :letter) r")
                .arg(first)));
        // Ranks start at 1, hence the "- 1" in the SET part: with a first number of 101 the first
        // three cows get 101, 102 and 103. Ranking by place and owner gives the cows of one
        // holding consecutive numbers, and the identifier fixes the order within it. Both dates
        // belong to the period, and a cow whose place has no row in MESTA is left out by the join.
        s.bind(u"first"_s, g.first);
        s.bind(u"od"_s, n.from);
        s.bind(u"do"_s, n.to);
        s.bind(u"sluzba"_s, n.office);
        s.bind(u"letter"_s, QString::fromLatin1(g.letter));
        if (data::Result r = s.exec(); !r)
            failed << common::requests::StepResult{r, QString::fromLatin1(g.tag)};
    }
    return failed;
}

QString showNumberingFailure(const common::requests::StepResult &failed)
{
    // An unknown or empty tag gives an empty group name, which selects the message about tables
    // that could not be opened.
    const QString group = failed.tag == u"#S "_s ? u"SIM"_s : failed.tag == u"#H "_s ? u"HF"_s : failed.tag == u"#B "_s ? u"BS"_s : QString();
    const QString told = group.isEmpty()
                             ? u"Redni brojevi sa linearne smotre nisu upisani: tabele grla i mesta nisu otvorene. "
                               "Proverite vezu sa bazom i pokrenite upis ponovo."_s
                             : u"Redni brojevi grupe %1 nisu upisani, njena grla su zadržala ranije brojeve. Proverite "
                               "vezu sa bazom i pokrenite upis ponovo."_s.arg(group);
    // The second line carries the raw details without separators of its own, since the tag already
    // ends in a blank: code 42, tag "#H " and the text "locked" read "42#H locked".
    return told + u'\n' + QString::number(failed.result.code()) + failed.tag + failed.result.text();
}

void numberShowShowingProgress(data::Session &session, const ShowNumbering &numbering, QWidget *parent)
{
    QList<common::requests::StepResult> failed;
    const ui::ProcessDeclaration run{.procedure = u"UpisRBSaLinearneSmotre"_s,
                                     .title = u"UPIS REDNIH BROJEVA SA POSLEDNJE LINEARNE SMOTRE..."_s,
                                     .cancellable = false, .doneText = QString()};
    (void)ui::runProcess(run, [&](ui::ProcessRun &progress) {
        // The range equals the number of groups in numberShow, which calls the hook once before
        // each of them. A fourth group there needs a 4 here. The answer of keepGoing is dropped
        // because the run is declared as not cancellable.
        progress.setRange(3);
        failed = numberShow(session, numbering, [&progress] {
            progress.step();
            (void)progress.keepGoing();
        });
        // The process reports success in every case; the failures travel in `failed` and are shown
        // one by one after the run, so that each group gets its own message.
        return data::Result();
    }, parent);
    for (const common::requests::StepResult &r : failed)
        ui::MessageBox::show(showNumberingFailure(r), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
}

QString missingOfficeText()
{
    return u"Nije uneta šifra stručne službe, pa redni brojevi nisu upisani. Unesite šifru regionalne odgajivačke "
           "organizacije (dugme \"...\" otvara njihov spisak), pa pritisnite OK."_s;
}

namespace {

// The organisation's code has two digits with a leading zero; a first number
// has up to six digits and is kept as an unsigned 16-bit number.
const core::Picture &officePicture()
{
    return core::Picture::cached(u"@n02"_s);
}
const core::Picture &serialPicture()
{
    return core::Picture::cached(u"@n6"_s);
}
// 0 is let through because accept turns it into 1, and 65535 is the largest value of an unsigned
// 16-bit number, so 65536 is refused.
constexpr core::NumberRange kSerialRange{0, 65535};

// "UPIS REDNIH BROJEVA SA LINEARNE SMOTRE".
class ShowNumberingDialog : public ui::WindowController
{
public:
    explicit ShowNumberingDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        const RegistrationOptions &o = registrationOptions();
        const CodeListValues &v = codeListValues();
        const ui::Period period = ui::AppState::instance().period();
        const DialogPage d = dialogPage(u"UPIS REDNIH BROJEVA SA LINEARNE SMOTRE"_s);
        QWidget *page = d.page;
        QGridLayout *grid = d.grid;
        auto number = [&](const QString &prompt, const QString &name, int value, int row) {
            auto *e = new QLineEdit(page);
            e->setObjectName(name);
            e->setMaxLength(6);
            // A value of 0 is shown as an empty field. The office field is the exception: it is
            // overwritten below with two digits, so 7 shows as "07" and 0 as "00".
            e->setText(value ? QString::number(value) : QString());
            grid->addWidget(new QLabel(prompt, page), row, 0);
            grid->addWidget(e, row, 1);
            return e;
        };
        m_office = number(u"Šifra stručne službe:"_s, u"SLUZBA"_s, o.office, 0);
        m_office->setText(u"%1"_s.arg(o.office, 2, 10, QLatin1Char('0')));
        m_office->setMaxLength(2);
        auto *lookup = new QPushButton(u"..."_s, page);
        // A button that takes no focus leaves the cursor in the code field when clicked. Otherwise
        // the click would end the editing there, and the check of a half-typed code could open the
        // list before the button does.
        lookup->setFocusPolicy(Qt::NoFocus);
        lookup->setObjectName(u"SLUZBALookup"_s);
        // Keeps the Enter key from pressing this button in place of OK.
        lookup->setAutoDefault(false);
        grid->addWidget(lookup, 0, 2);
        m_hf = number(u"Prvi redni broj HF:"_s, u"RB_HF"_s, v.firstSerialHF, 1);
        m_sim = number(u"Prvi redni broj SIM:"_s, u"RB_SIM"_s, v.firstSerialSIM, 2);
        m_bs = number(u"Prvi redni broj BS:"_s, u"RB_BS"_s, o.firstSerialBS, 3);
        m_from = dateRow(d, 4, u"Od datuma:"_s, u"ODDATUMA"_s, period.from, true);
        m_to = dateRow(d, 5, u"Do datuma:"_s, u"DODATUMA"_s, period.to, true);
        m_clear = new QCheckBox(u"Sa brisanjem prethodno upisanih rednih brojeva"_s, page);
        m_clear->setObjectName(u"AUTOM"_s);
        m_clear->setChecked(o.firstCalversOnly);
        grid->addWidget(m_clear, 6, 0, 1, 3);
        setWidget(page);
        // The check runs when the field is left as well as on OK, so an unknown code brings up the
        // list of organisations at once.
        connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(false); });
        connect(lookup, &QPushButton::clicked, this, [this] { pickOffice(); });
        connect(d.ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(d.cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    // What was typed stays for the next dialog, whichever way this one ends.
    void shutdown() override
    {
        RegistrationOptions &o = registrationOptions();
        CodeListValues &v = codeListValues();
        // A value that does not read leaves the one kept before.
        const auto keep = [](QLineEdit *e, QStringView field, const core::Picture &picture,
                             std::optional<core::NumberRange> range, int &kept) {
            // An empty refusal means that the text can be read, and only then is it read and
            // stored. The office code is tested without a range, the first numbers against
            // kSerialRange.
            if (common::numberEntryRefusal(field, e->text(), picture, range).isEmpty())
                kept = int(core::readTyped(field, e->text(), picture, range).number().toInteger());
        };
        keep(m_office, kOffice, officePicture(), std::nullopt, o.office);
        keep(m_hf, kFirstHF, serialPicture(), kSerialRange, v.firstSerialHF);
        keep(m_sim, kFirstSIM, serialPicture(), kSerialRange, v.firstSerialSIM);
        keep(m_bs, kFirstBS, serialPicture(), kSerialRange, o.firstSerialBS);
        o.firstCalversOnly = m_clear->isChecked();
        keepPeriod(m_from, m_to);
        WindowController::shutdown();
    }

private:
    static constexpr QStringView kOffice = u"Šifra stručne službe";
    static constexpr QStringView kFirstHF = u"Prvi redni broj HF";
    static constexpr QStringView kFirstSIM = u"Prvi redni broj SIM";
    static constexpr QStringView kFirstBS = u"Prvi redni broj BS";

    bool officeReads() const
    {
        return common::numberEntryRefusal(kOffice, m_office->text(), officePicture()).isEmpty();
    }
    int officeCode() const
    {
        // Call this only after the text was found readable, as checkOffice and accept do.
        return int(core::readTyped(kOffice, m_office->text(), officePicture()).number().toInteger());
    }
    bool officeExists(int code)
    {
        data::Session &s = *session();
        // The lookup goes through the session's Sluzbe buffer: the code is put there as the key
        // and the fetch uses it. What the buffer held before is lost. A table that does not open
        // gives the same answer as an unknown code.
        s.record<Sluzbe>().SH_SLUZBE = qint16(code);
        return s.access<Sluzbe>().open() && s.access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
    }
    bool pickOffice()
    {
        // The chosen organisation comes back in the session's Sluzbe buffer, not as a result. If
        // the list ends in another way than Completed, the typed code stays as it was.
        if (callProcedure(u"BrowseSluzbe"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_office->setText(u"%1"_s.arg(session()->record<Sluzbe>().SH_SLUZBE, 2, 10, QLatin1Char('0')));
        return true;
    }
    // A code that does not read is neither looked up nor taken for 0: OK
    // refuses it naming the field.
    bool checkOffice(bool quiet)
    {
        if (!officeReads())
            return false;
        const int code = officeCode();
        if (code == 0) {
            // The beep is for leaving the field; with `quiet` set, as on OK, only the focus moves.
            if (!quiet)
                ui::MessageBox::beep();
            m_office->setFocus();
            return false;
        }
        // The list opens only if the code is not found. Picking an entry there counts as a valid
        // code, and the field then holds the picked one.
        if (officeExists(code) || pickOffice())
            return true;
        m_office->setFocus();
        return false;
    }
    void accept()
    {
        // The checks run in the order of the fields, and the first refusal ends the attempt with
        // the dialog still open. Nothing is written to the animals before the last entry has been
        // read.
        if (!common::readNumberEntry(m_office, kOffice, officePicture()))
            return;
        // Without an organisation nothing would be numbered, and OK would seem dead.
        if (officeCode() == 0) {
            ui::showRefusal(m_office, missingOfficeText(), QString());
            return;
        }
        // This may open the list and replace the code in the field, which is why the code is read
        // again when the numbering is put together.
        if (!checkOffice(true))
            return;
        // A date that does not read would number the cows of another period.
        for (common::DateEntry *entry : {m_from, m_to}) {
            if (const core::TypedValue day = entry->read(entry == m_from ? u"Od datuma"_s : u"Do datuma"_s); !day) {
                ui::showRefusal(entry, day.refusal, QString());
                return;
            }
        }
        // A first number that does not read, or past what the number holds, is
        // refused naming its field, never numbered from another number.
        int first[3] = {};
        const std::pair<QLineEdit *, QStringView> serials[] = {{m_hf, kFirstHF}, {m_sim, kFirstSIM}, {m_bs, kFirstBS}};
        for (int i = 0; i < 3; ++i) {
            const core::TypedValue read = common::readNumberEntry(serials[i].first, serials[i].second, serialPicture(),
                                                                  kSerialRange);
            if (!read)
                return;
            first[i] = int(read.number().toInteger());
        }
        // A first number of 0 counts as 1, and stays 1.
        for (int i = 0; i < 3; ++i) {
            // Zeros are replaced only after the three fields were read, so a refusal in a later
            // field leaves the earlier ones as typed. The 1 is also put into the field because
            // shutdown keeps what the fields show.
            if (first[i] == 0) {
                first[i] = 1;
                serials[i].first->setText(u"1"_s);
            }
        }
        // The fields are read in the order HF, SIM, BS, but ShowNumbering takes SIM before HF,
        // hence the crossed indexes. Entries of 101, 201 and 301 from top to bottom go in as 201,
        // 101, 301.
        const ShowNumbering n{officeCode(), m_from->day(), m_to->day(), first[1], first[0], first[2]};
        numberShowShowingProgress(*session(), n, window());
        // The dialog closes as completed even if a group failed, since the messages were already
        // shown.
        finish(ui::ResponseCode::Completed);
    }

    // The widgets exist only once startup has built the page; until then the pointers are null,
    // and the other methods use them without a test.
    QLineEdit *m_office = nullptr;
    QLineEdit *m_hf = nullptr;
    QLineEdit *m_sim = nullptr;
    QLineEdit *m_bs = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QCheckBox *m_clear = nullptr;
};

} // namespace

void registerLinearSerials(ui::ProcedureRegistry &registry)
{
    registry.add(u"SetUpisBrojevaLO"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ShowNumberingDialog(call))->execute(); }, ui::DataUse::Writes);
    // The run of the dialog's values, for a caller that asked them already.
    registry.add(u"UpisRBSaLinearneSmotre"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // References, not copies: the 1 that replaces a first number of 0 is thereby
                     // stored in the kept values themselves.
                     RegistrationOptions &o = registrationOptions();
                     CodeListValues &v = codeListValues();
                     const ui::Period p = ui::AppState::instance().period();
                     // A first number of 0 counts as 1, and stays 1 for the next dialog.
                     for (int *first : {&v.firstSerialSIM, &v.firstSerialHF, &o.firstSerialBS})
                         if (*first == 0)
                             *first = 1;
                     // Office and period are those last kept, by the dialog's shutdown for
                     // instance. The first numbers stand in the order SIM, HF, BS, as in the
                     // dialog's own call.
                     numberShowShowingProgress(*call.session, {o.office, p.from, p.to, v.firstSerialSIM,
                                                                v.firstSerialHF, o.firstSerialBS},
                                               call.caller);
                     return ui::ResponseCode::Completed;
                 }, ui::DataUse::Writes);
}

} // namespace krave::herdbook
