#include "recorddialog.h"

#include "commissionprints.h"
#include "konji/frame/failuremessage.h"
#include "common/shows/showyearentry.h"

#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/Sluzbe.h"

#include "common/frame/dateentry.h"
#include "common/frame/numberentry.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// What the dialog offers again: the mark, breed and organisation as last left, the report date.
struct LastChoice
{
    qint32 reportDay = 0;
    int mark = 0;
    QString breed;
    int office = 0;
};
LastChoice &keptLast()
{
    return ui::AppState::instance().keptInput<LastChoice>(QStringLiteral("shows.recordDialog"));
}

class RecordDialog : public ui::WindowController
{
public:
    explicit RecordDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        LastChoice last = keptLast();
        if (last.reportDay == 0)
            last.reportDay = ui::AppState::instance().today();
        auto *page = new QWidget;
        page->setWindowTitle(u"KOMISIJSKI ZAPISNIK"_s);
        auto *grid = new QGridLayout;
        m_day = new common::DateEntry(page, u"@d6"_s);
        m_day->setObjectName(u"DATUMIZVESTAJA"_s);
        m_day->setDay(last.reportDay);
        grid->addWidget(new QLabel(u"DATUM IZVEŠTAJA:"_s, page), 0, PromptColumn);
        grid->addWidget(m_day, 0, FieldColumn);
        // The working year, or blank when the settings hold none: the year is typed here then.
        m_year = common::shows::showYearSpinBox(common::shows::offeredShowYear().value_or(0), page);
        m_year->setObjectName(u"GODINASMOTRE"_s);
        m_mark = new QLineEdit(QString::number(last.mark), page);
        m_mark->setObjectName(u"GLOOZNAKA"_s);
        // What is typed stays as typed: a letter or a second digit is refused at OK naming the field.
        m_mark->setMaximumWidth(30);
        auto *year = new QHBoxLayout;
        year->addWidget(m_year);
        year->addWidget(m_mark);
        year->addStretch();
        grid->addWidget(new QLabel(u"GODINA SMOTRE:"_s, page), 1, PromptColumn);
        grid->addLayout(year, 1, FieldColumn);
        m_breed = new QLineEdit(last.breed, page);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(30);
        m_breed->setMinimumWidth(m_breed->fontMetrics().horizontalAdvance(u'W') * 20);
        grid->addWidget(new QLabel(u"RASA:"_s, page), 2, PromptColumn);
        grid->addLayout(withLookup(m_breed, lookupButton(u"RASALookup"_s, u"RASA"_s, [this] { lookUpBreed(); }, page)), 2,
                        FieldColumn);
        m_office = new QLineEdit(officeText(last.office), page);
        m_office->setObjectName(u"SIFRAROO"_s);
        // Two digits: not as wide as the breed.
        m_office->setMaximumWidth(m_office->fontMetrics().horizontalAdvance(u"000"_s) + 16);
        grid->addWidget(new QLabel(u"ŠIFRA ROO:"_s, page), 3, PromptColumn);
        grid->addLayout(withLookup(m_office, lookupButton(u"SIFRAROOLookup"_s, u"ŠIFRA ROO"_s, [this] { lookUpOffice(); }, page)), 3,
                        FieldColumn);
        connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // The grid's columns: the prompts, then the fields (the window keeps the
    // focus mark's room left of every field).
    enum Column { PromptColumn = 0, FieldColumn = 1 };

    // An organisation's code as the window shows it: two digits.
    static QString officeText(int office) { return u"%1"_s.arg(office, 2, 10, QLatin1Char('0')); }

    // An entry with its "..." right after it, in one cell.
    static QHBoxLayout *withLookup(QLineEdit *entry, QToolButton *lookup)
    {
        auto *row = new QHBoxLayout;
        row->addWidget(entry);
        row->addWidget(lookup);
        row->addStretch();
        return row;
    }

    // The mouse's way to a list, as beside a form's field: out of the Tab
    // order, so Enter moves from the entry to the next field.
    QToolButton *lookupButton(const QString &name, const QString &what, std::function<void()> run, QWidget *page)
    {
        QToolButton *b = ui::besideButton(name, u"Izbor iz liste: %1"_s.arg(what));
        b->setParent(page);
        connect(b, &QToolButton::clicked, this, std::move(run));
        return b;
    }

    // The breed typed read into the buffer; RecordNotFound when there is none of that name.
    data::Result readBreed()
    {
        RASE &b = session()->record<RASE>();
        b = RASE();
        b.RASA = m_breed->text().trimmed();
        data::Result read = session()->access<RASE>().open();
        if (read)
            read = session()->access<RASE>().fetch(RASE::Key::PO_RASI);
        return read;
    }
    // A breed typed and not in the list opens the list; a list that cannot be
    // read is told as such (not as a breed to pick), the focus left on the entry.
    void checkBreed()
    {
        if (m_checking || m_breed->text().trimmed().isEmpty())
            return;
        const data::Result read = readBreed();
        if (read)
            return;
        if (read.code() == data::RecordNotFound) {
            lookUpBreed();
            return;
        }
        notRead(u"Rasa nije pročitana iz šifarnika rasa"_s, read, m_breed);
    }
    void notRead(const QString &what, const data::Result &read, QWidget *entry)
    {
        m_checking = true;
        tellFailure(what + u", pa nije provereno da li postoji; upisano je ostalo u polju."_s, read, QString(), window());
        entry->setFocus();
        m_checking = false;
    }
    void lookUpBreed()
    {
        m_checking = true;
        session()->record<RASE>().RASA = m_breed->text().trimmed();
        if (callProcedure(u"BrowseRase"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_breed->setText(session()->record<RASE>().RASA.trimmed());
        else
            m_breed->setFocus();
        m_checking = false;
    }
    void checkOffice()
    {
        const int office = m_office->text().trimmed().toInt();
        if (m_checking || office == 0)
            return;
        Sluzbe &s = session()->record<Sluzbe>();
        s = Sluzbe();
        s.SH_SLUZBE = qint16(office);
        data::Result read = session()->access<Sluzbe>().open();
        if (read)
            read = session()->access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
        if (read)
            return;
        if (read.code() == data::RecordNotFound)
            lookUpOffice();
        else
            notRead(u"Regionalna organizacija nije pročitana iz šifarnika"_s, read, m_office);
    }
    void lookUpOffice()
    {
        m_checking = true;
        session()->record<Sluzbe>().SH_SLUZBE = qint16(m_office->text().trimmed().toInt());
        if (callProcedure(u"BrowseSluzbe"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_office->setText(officeText(session()->record<Sluzbe>().SH_SLUZBE));
        else
            m_office->setFocus();
        m_checking = false;
    }

    // The print of the breed's form over what the dialog holds; the window
    // closes completed after it or after either message.
    void accept()
    {
        // A report date that does not read is refused naming the field, never printed as no date.
        const core::TypedValue day = m_day->read(u"DATUM IZVEŠTAJA");
        if (!day) {
            ui::showRefusal(m_day, day.refusal);
            return;
        }
        // So are a mark and an office that do not read, never taken as 0.
        const core::TypedValue mark = common::readNumberEntry(m_mark, u"OZNAKA SMOTRE", core::Picture::cached(u"@n1"_s), {{0, 9}});
        if (!mark)
            return;
        const core::TypedValue office =
            common::readNumberEntry(m_office, u"ŠIFRA ROO", core::Picture::cached(u"@n2"_s), {{0, 99}});
        if (!office)
            return;
        LastChoice last{day.day(), int(mark.number().toInteger()), m_breed->text().trimmed(),
                        int(office.number().toInteger())};
        keptLast() = last;
        const data::Result breed = readBreed();
        if (!breed && breed.code() != data::RecordNotFound) {
            // Not read is not missing: the window stays open with what was chosen.
            tellFailure(u"Rasa nije pročitana, pa komisijski zapisnik nije odštampan."_s, breed, QString(), window());
            return;
        }
        if (!breed) {
            ui::MessageBox::show(u"Izabrana rasa nije definisana!"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                 false, window());
        } else if (const ShowForm form = showFormOf(session()->record<RASE>().IZBORSMOTRE); form == ShowForm::Unknown) {
            ui::MessageBox::show(u"Za izabranu rasu nije definisan obrazac komisijskog zapisnika!"_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        } else if (!common::shows::showYearAccepted(m_year->value(), u"GODINA SMOTRE:"_s, window())) {
            // A year that is none (0 when the settings hold none) would print an empty record: the
            // window stays open on the year, with what was chosen.
            m_year->setFocus();
            return;
        } else {
            ui::ProcedureCall print = call();
            print.caller = window();
            (void)runCommissionRecord(print, form, RecordScope::Organisation,
                                      {m_year->value(), last.mark, last.office, last.breed, QString()});
        }
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_day = nullptr;
    QSpinBox *m_year = nullptr;
    QLineEdit *m_mark = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    bool m_checking = false;
};

} // namespace

void registerCommissionDialog(ui::ProcedureRegistry &registry)
{
    registry.add(u"SetKomisijskiZapisnikROO"_s, ui::ProcedureKind::Form, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new RecordDialog(call))->execute(); });
}

} // namespace rudiv
