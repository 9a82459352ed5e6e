// The commission records: the heads of a show year (`KZapisniciOvceNS`), a
// head's form with the take-over, the rebuild and the numbering
// (`UpdateKZAPO_N_NS`, `SetPreuzimanjeKZ`), a record's items
// (`ZapisnikO_NS`) and an item's form (`UpdateKZAPO_NS`).

#include "procedures.h"
#include "recordprints.h"
#include "registryprofile.h"
#include "showsettings_p.h"

#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/periodlookups.h"
#include "common/owners/queryaction.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QSet>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using J = data::View::Join;
using common::shows::RecordKey;

using showsettings::workingYear;

RecordKey keyOf(const KZAPO_N_NS &head) { return {head.GODINA, head.OZNAKA, head.SH_VLASNIKA.trimmed(), head.RASA.trimmed()}; }

// A shortcut of the window that shows a hidden button (`shown` set, buttons brought up to date).
void revealOn(ui::WindowController &window, QKeySequence key, const std::function<void()> &reveal)
{
    auto *shortcut = new QShortcut(key, window.widget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, reveal);
}

// SetPreuzimanjeKZ: the birth-day limit of a show's take-over, from the show
// date; however the dialog is closed, the limit typed stands.
class TakeOverLimit : public ui::WindowController
{
public:
    explicit TakeOverLimit(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        period.to = session()->record<KZAPO_N_NS>().DATUM;
        state.setPeriod(period);
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PERIOD"_s);
        auto *edit = new QDateEdit(core::dateOf(period.to).isValid() ? core::dateOf(period.to) : QDate::currentDate(), page);
        edit->setObjectName(u"limit"_s);
        edit->setDisplayFormat(u"dd/MM/yy"_s);
        edit->setCalendarPopup(true);
        connect(edit, &QDateEdit::dateChanged, this, [](const QDate &d) {
            ui::Period p = ui::AppState::instance().period();
            p.to = core::dayNumber(d);
            ui::AppState::instance().setPeriod(p);
        });
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(u"Preuzmi grla starija od"_s));
        row->addWidget(edit);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(row);
        layout->addWidget(ok, 0, Qt::AlignRight);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }
};

class UpdateKZAPO_N_NS : public ui::FormOf<KZAPO_N_NS>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form KZAPO_N_NS"_s);
        addTab(u"&1) General"_s);
        entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
        entry(u"OZNAKA:"_s, F::OZNAKA, u"@n1"_s);
        entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup(ui::codeLookup<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, VLASNICI::Key::PO_SHVLASNIKA, u"IzborVlasnika1"_s))
            .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s);
        entry(u"RASA:"_s, F::RASA, u"@s25"_s).lookup(ui::codeLookup<Rase>(Rase::Field::RASA, Rase::Key::PO_RASI, u"BrowseRase"_s));
        date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        entry(u"CLAN 1:"_s, F::CLAN1, u"@s30"_s);
        entry(u"CLAN 2:"_s, F::CLAN2, u"@s30"_s);
        entry(u"CLAN 3:"_s, F::CLAN3, u"@s30"_s);
        date(u"DATUM STRIZE:"_s, F::DATUMSTRIZE, u"@d5b"_s);
        m_finished = &checkBox(F::GOTOV, u"GOTOV"_s);
        m_take = new QCheckBox(u"PREUZMI GRLA ZA ZAPISNIK"_s);
        m_take->setObjectName(u"PREUZMIGRLA"_s);
        m_takeField = &addControl(m_take);
        auto *numbering = new QWidget;
        auto *row = new QHBoxLayout(numbering);
        row->setContentsMargins(0, 0, 0, 0);
        m_number = new QCheckBox(u"Kreiraj red. br. smotri"_s);
        m_number->setObjectName(u"KREIRAJRB"_s);
        m_first = new QLineEdit;
        m_first->setObjectName(u"PRVIRB"_s);
        m_first->setMaxLength(7);
        m_first->setToolTip(u"Unesite prvi redni broj"_s);
        m_first->setText(u"0"_s);
        row->addWidget(m_number);
        row->addWidget(m_first);
        row->addStretch();
        m_numberField = &addControl(numbering);
    }

    // The list primes a new head with its show year; the form starts from a clear buffer.
    int startup() override
    {
        m_primedYear = record().GODINA;
        return FormOf::startup();
    }

    void primeRecord() override
    {
        record().GODINA = m_primedYear;
        record().OZNAKA = 0;
    }

    void onRefresh() override
    {
        const ui::RequestCode r = formRequest();
        if (QWidget *mark = field(F::OZNAKA)->widget())
            mark->setToolTip(u"0 - SMOTRA\n1,2,3 - DOPUNE SMOTRE"_s);
        m_takeField->setVisible(r == ui::RequestCode::Insert);
        m_finished->setVisible(r != ui::RequestCode::Insert);
        m_numberField->setVisible(r == ui::RequestCode::Change && record().GOTOV == 0 && record().GODINA == workingYear());
    }

    bool save() override
    {
        const ui::RequestCode r = formRequest();
        if (!FormOf::save())
            return false;
        const KZAPO_N_NS head = record();
        common::shows::FlockRecords records(*session(), recordProfile(), core::Clock::current());
        if (!records.open())
            return true;
        if (r == ui::RequestCode::Insert && m_take->isChecked()) {
            if (head.CLAN1.trimmed() == u"!"_s) {
                (void)records.rebuildFromShows(keyOf(head), head.DATUM);
            } else {
                if (head.OZNAKA != 0)
                    ui::MessageBox::show(u"Dopuna smotre, biće preuzeta samo grla koja još nisu bila na smotri!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
                else
                    (void)callProcedure(u"SetPreuzimanjeKZ"_s);
                const common::shows::RecordRun run =
                    records.takeOver(keyOf(head), head.DATUM, ui::AppState::instance().period().to);
                if (!run.ok())
                    ui::MessageBox::show(run.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            }
            session()->changed({&KZAPO_NS::def(), data::Change::Inserted, {}});
        }
        if (r == ui::RequestCode::Change && m_number->isChecked() && head.GODINA == workingYear()) {
            const common::shows::RecordRun run = records.number(keyOf(head), head.DATUM, head.DATUMSTRIZE, m_first->text().toInt());
            if (!run.message.isEmpty())
                ui::MessageBox::show(run.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            session()->changed({&KZAPO_NS::def(), data::Change::Changed, {}});
            session()->changed({&KZAPO_N_NS::def(), data::Change::Changed, {}});
        }
        return true;
    }

private:
    ui::FormField *m_finished = nullptr;
    ui::FormField *m_takeField = nullptr;
    ui::FormField *m_numberField = nullptr;
    QCheckBox *m_take = nullptr;
    QCheckBox *m_number = nullptr;
    QLineEdit *m_first = nullptr;
    qint16 m_primedYear = 0;
};

class KZapisniciOvceNS : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = KZAPO_N_NS::F;
        m_year = workingYear();
        d.title = u"KOMISIJSKI ZAPISNICI - OVCE"_s;
        const auto heads = d.table<KZAPO_N_NS>();
        const auto owner = d.join<VLASNICI>(heads, J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.form = u"UpdateKZAPO_N_NS"_s;
        d.order(u"&1) Sifra"_s, KZAPO_N_NS::Key::PO_GODINI);
        d.column(u"O"_s, F::OZNAKA.index, u"@n1"_s).alignment = Qt::AlignCenter;
        d.column(u"SIFRA"_s, F::SH_VLASNIKA.index, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(u"RASA"_s, F::RASA.index, u"@s25"_s);
        d.column(u"DATUM"_s, F::DATUM.index, u"@D5"_s).alignment = Qt::AlignCenter;
        d.column(u"OVCE"_s, F::UKOVACA.index, u"@N7"_s);
        d.column(u"SILJEZAD"_s, F::UKSILJ.index, u"@N7"_s);
        d.column(u"OVNOVI"_s, F::UKOVAN.index, u"@N7"_s);
        d.column(u"PODMLADAK"_s, F::UKPODMLAD.index, u"@N7"_s);
        d.column(u"UKUPNO"_s, F::UKUPNO.index, u"@N7"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::GOTOV.index).toInt() != 0)
                c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
            return c;
        };
        d.value(u"god_smotre"_s, [this] { return m_year; });
        d.filter = u"KNONS:GODINA = god_smotre"_s;
        d.query(u"KZapisniciOvceNS"_s, {{u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s},
                                        {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                                        {u"SIFRA VLASNIKA"_s, u"UPPER(KNONS:SH_VLASNIKA)"_s, u"@s4"_s},
                                        {u"RASA"_s, u"UPPER(KNONS:RASA)"_s, u"@s25"_s},
                                        {u"GOTOV"_s, u"UPPER(KNONS:GOTOV)"_s, u"@n3"_s},
                                        {u"OZNAKA"_s, u"UPPER(KNONS:OZNAKA)"_s, u"@n1"_s}});
        d.total(u"UKGAZD"_s, ui::ListTotal::Count).caption = u"GAZDINSTAVA:"_s;
        d.total(u"UKOVCE"_s, ui::ListTotal::Sum, u"KNONS:UKOVACA"_s).caption = u"OVCE:"_s;
        d.total(u"UKSILJ"_s, ui::ListTotal::Sum, u"KNONS:UKSILJ"_s).caption = u"ŠILJEŽAD:"_s;
        d.total(u"UKOVAN"_s, ui::ListTotal::Sum, u"KNONS:UKOVAN"_s).caption = u"OVNOVI:"_s;
        d.total(u"UKPODMLAD"_s, ui::ListTotal::Sum, u"KNONS:UKPODMLAD"_s).caption = u"PODMLADAK:"_s;
        d.total(u"UKUKUPNO"_s, ui::ListTotal::Sum, u"KNONS:UKUPNO"_s).caption = u"UKUPNO:"_s;
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"items"_s, .text = u"STAVKE ZAPISNIKA"_s, .procedure = u"ZapisnikO_NS"_s, .withCurrentRow = true});
        ui::ListAction print = common::startWithListQuery(u"&ISPIS"_s, u"SpisakSmotriO"_s);
        print.name = u"print"_s;
        d.action(print);
        d.action({.name = u"record"_s,
                  .text = u"&KOMISIJSKI ZAPISNIK"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      w.callProcedure(m_autochthonous && m_autochthonous->isChecked() ? u"IspisZapisnikaOA_NS"_s
                                                                                      : u"IspisZapisnikaO_NS"_s);
                  },
                  .withCurrentRow = true});
        d.action({.name = u"holdings"_s,
                  .text = u"UPIS HIDOVA"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { fillHoldings(w); },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .visible = [this] { return m_holdingsShown; }});
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        session()->record<KZAPO_N_NS>().GODINA = qint16(m_year);
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        auto *year = new QSpinBox;
        year->setObjectName(u"year"_s);
        year->setRange(0, 9999);
        year->setValue(m_year);
        auto *label = new QLabel(u"Godina smotre:"_s);
        label->setBuddy(year);
        m_autochthonous = new QCheckBox(u"ZAPISNIK ZA AUTOHTONE RASE"_s);
        m_autochthonous->setObjectName(u"AUTOH"_s);
        row->addWidget(label);
        row->addWidget(year);
        row->addStretch(1);
        row->addWidget(m_autochthonous);
        topArea()->addLayout(row);
        connect(year, &QSpinBox::valueChanged, this, [this](int value) {
            m_year = value;
            list()->refresh();
            list()->table()->setFocus();
        });
        // Insert, change, view and delete go through the toolbar, the keys and the pop-up menu.
        for (const QString &b : {u"select"_s, u"view"_s, u"insert"_s, u"change"_s, u"delete"_s})
            if (QPushButton *button = this->button(b))
                button->hide();
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
            m_holdingsShown = true;
            updateButtons();
        });
        return 0;
    }

private:
    void fillHoldings(ui::ListWindow &w)
    {
        const int answer = ui::MessageBox::show(u"Upis HID brojeva?"_s, u"UPIS HIDOVA"_s, ui::MessageIcon::Question,
                                                u"ZA SVA GRLA|SAMO KOJA NEMAJU HID|ODABRANI HID|ODUSTANI"_s, 1, false,
                                                w.window());
        if (answer == 1 || answer == 2) {
            common::shows::FlockRecords records(*session(), recordProfile(), core::Clock::current());
            const common::shows::StepResult r =
                records.fillHoldings(keyOf(session()->record<KZAPO_N_NS>()), answer == 2, QString());
            if (r.ok())
                ui::MessageBox::show(u"Uspesno su dopisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, w.window());
            else
                ui::MessageBox::show(QString::number(r.result.code()) + (answer == 1 ? u"#N "_s : u"#S "_s) + r.result.text(),
                                     QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        } else if (answer == 3) {
            w.callProcedure(u"UpisIzabranogHIDsmotra"_s);
        }
        m_holdingsShown = false;
        updateButtons();
    }

    int m_year = 0;
    bool m_holdingsShown = false;
    QCheckBox *m_autochthonous = nullptr;
};

// The words of a category on the record's day.
QString categoryText(int category, qint32 born, qint32 day)
{
    switch (category) {
    case 1: return u"OVCA"_s;
    case 2: return day - born > 365 ? u"DVISKA"_s : u"ŠILJEŽE"_s;
    case 3: return u"OVAN"_s;
    case 4: return u"PODMLADAK"_s;
    default: return QString();
    }
}

class ZapisnikO_NS : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = KZAPO_NS::F;
        const KZAPO_N_NS head = session()->record<KZAPO_N_NS>();
        d.title = u"KOMISIJSKI ZAPISNIK - OVCE"_s;
        d.table<KZAPO_NS>();
        d.form = u"UpdateKZAPO_NS"_s;
        d.order(u"&1) TETOVIR"_s, KZAPO_NS::Key::PO_TET, ui::LocatorKind::Contains).locatorField = F::TETOVIR.index;
        d.column(u"RED.BR."_s, F::REDBR.index, u"@n13"_s);
        ui::ListColumn &category = d.column(u"KATEGORIJA"_s, -1, u"@s10"_s);
        category.value = [day = head.DATUM](const ui::RecordListView &list, const data::ViewRow &row) {
            return QVariant(categoryText(list.view().value(row, 0, F::VRSTA.index).toInt(),
                                         list.view().value(row, 0, F::DATUMR.index).toInt(), day));
        };
        category.editable = false;
        d.column(u"TETOVIR"_s, F::TETOVIR.index, u"@s12"_s);
        d.column(u"ACS"_s, F::ID.index, u"@s20"_s);
        d.column(u"HB"_s, F::HB.index, u"@s13"_s);
        d.column(u"DATUM R"_s, F::DATUMR.index, u"@d6."_s);
        d.column(u"BROJ REGISTRA"_s, F::REGBR.index, u"@s20"_s);
        d.column(u"TETOVIR O"_s, F::TETOVIR_O.index, u"@s15"_s);
        d.column(u"TETOVIR M"_s, F::TETOVIR_M.index, u"@s15"_s);
        d.column(u"TIP"_s, F::OCENATIP.index, u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"OBLIK"_s, F::OCENAOBLIK.index, u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"KLASA"_s, F::KLASA.index, u"@s3"_s);
        d.column(u"VUNA"_s, F::VUNA_MLEKO.index, u"@n7.2b"_s);
        d.column(u"MASA"_s, F::MASA.index, u"@n7.2b"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"z_godina"_s, [head] { return head.GODINA; });
        d.value(u"z_oznaka"_s, [head] { return head.OZNAKA; });
        d.value(u"z_vlasnik"_s, [head] { return head.SH_VLASNIKA.trimmed(); });
        d.value(u"z_rasa"_s, [head] { return head.RASA.trimmed(); });
        d.filter = u"KZONS:GODINA = z_godina AND KZONS:OZNAKA = z_oznaka AND KZONS:SH_VLASNIKA = z_vlasnik AND KZONS:RASA = z_rasa"_s;
        d.query(u"ZapisnikO_NS"_s, {{u"POL"_s, u"UPPER(KZONS:POL)"_s, u"@s1"_s},
                                    {u"DATUM RODJENJA"_s, u"KZONS:DATUMR"_s, u"@d6."_s},
                                    {u"TETOVIR_O"_s, u"UPPER(KZONS:TETOVIR_O)"_s, u"@s15"_s},
                                    {u"TETOVIR_M"_s, u"UPPER(KZONS:TETOVIR_M)"_s, u"@s15"_s},
                                    {u"KLASA"_s, u"UPPER(KZONS:KLASA)"_s, u"@s3"_s},
                                    {u"VUNA"_s, u"KZONS:VUNA_MLEKO"_s, u"@n7.2"_s},
                                    {u"VRSTA"_s, u"KZONS:VRSTA"_s, u"@n3"_s},
                                    {u"RASA"_s, u"UPPER(KZONS:RASA)"_s, u"@s25"_s},
                                    {u"HB"_s, u"UPPER(KZONS:HB)"_s, u"@s13"_s},
                                    {u"BROJ REGISTRA"_s, u"UPPER(KZONS:REGBR)"_s, u"@s20"_s},
                                    {u"MASA"_s, u"KZONS:MASA"_s, u"@n7.2"_s}});
        d.total(u"UKUPNOGRLA"_s, ui::ListTotal::Count).caption = u"UKUPNO:"_s;
        const char *const captions[] = {"OVCE:", "ŠILJEŽAD:", "OVNOVI:", "PODMLADAK:"};
        for (int c = 1; c <= 4; ++c) {
            ui::ListTotal &t = d.total(QString::fromUtf8(captions[c - 1]), ui::ListTotal::Count, QString(),
                                       u"KZONS:VRSTA = %1"_s.arg(c));
            t.name = u"VRSTA%1"_s.arg(c);
        }
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"view"_s,
                  .text = u"&VIDI STAVKU"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { w.callUpdate(ui::RequestCode::View); }});
        ui::ListAction print = common::startWithListQuery(u"ISPIS"_s, u"IspisZapisnikaO_NS"_s);
        print.name = u"print"_s;
        d.action(print);
        d.action({.name = u"deleteAll"_s,
                  .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      m_deleteShown = false;
                      updateButtons();
                      const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
                      (void)data::exec(*session(),
                                       u"DELETE FROM {KZAPO_NS} WHERE GODINA = :y AND OZNAKA = :m AND RASA = :r AND SH_VLASNIKA = :o"_s,
                                       {{u"y"_s, h.GODINA}, {u"m"_s, h.OZNAKA}, {u"r"_s, h.RASA.trimmed()},
                                        {u"o"_s, h.SH_VLASNIKA.trimmed()}});
                      session()->changed({&KZAPO_NS::def(), data::Change::Deleted, {}});
                      w.list()->refresh();
                  },
                  .inMenu = false,
                  .visible = [this] { return m_deleteShown; }});
        // The hidden tools: asked, run over the record, hidden again whatever the answer.
        const struct
        {
            const char *name, *text, *question, *title, *buttons;
            bool inMenu;
        } tools[] = {{"fill", "AUTOMATSKI POPUNI PODATKE SMOTRE", "Upis ocena, tezina, klasa i vune u prazna polja?",
                      "UNOS PODATAKA ZA SMOTRU", "Da (samo ko nema tezinu)|Da (sva grla)|Ne", true},
                     {"weights", "MASA I VUNA", "Upis mase iz telesnih mera i vune iz proizvodnje?", "UNOS PODATAKA ZA SMOTRU",
                      "Da|Ne", true},
                     {"registers", "... SINHRONIZUJ SA MAT.EV.", "Upis brojeva registara iz maticne evidencije",
                      "UNOS PODATAKA ZA SMOTRU", "Da|Ne", false},
                     {"categories", "PROVERI KATEGORIJE", "Koriguj kategorije grla?", "PROVERA KATEGORIJA", "Da|Ne", false}};
        for (const auto &tool : tools) {
            const QString name = QString::fromLatin1(tool.name);
            d.action({.name = name,
                      .text = QString::fromUtf8(tool.text),
                      .run = [this, name, question = QString::fromUtf8(tool.question), title = QString::fromUtf8(tool.title),
                              buttons = QString::fromUtf8(tool.buttons)](ui::ListWindow &w, const data::FilterExpression &) {
                          const int answer = ui::MessageBox::show(question, title, ui::MessageIcon::Exclamation, buttons,
                                                                  int(buttons.count(u'|')) + 1, false, w.window());
                          runTool(name, answer);
                          m_shown.remove(name);
                          updateButtons();
                      },
                      .needsRows = name == u"fill"_s || name == u"weights"_s,
                      .inMenu = tool.inMenu,
                      .visible = [this, name] { return m_shown.contains(name); }});
        }
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
        KZAPO_NS &i = session()->record<KZAPO_NS>();
        i.GODINA = h.GODINA;
        i.OZNAKA = h.OZNAKA;
        i.SH_VLASNIKA = h.SH_VLASNIKA;
        i.RASA = h.RASA;
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
        auto *row = new QHBoxLayout;
        for (const QString &text : {session()->record<VLASNICI>().IME.trimmed(), u"%1"_s.arg(h.GODINA, 4, 10, QLatin1Char('0')),
                                    h.RASA.trimmed()})
            row->addWidget(new QLabel(text));
        row->addStretch(1);
        topArea()->addLayout(row);
        for (const QString &b : {u"select"_s, u"insert"_s, u"change"_s, u"delete"_s})
            if (QPushButton *button = this->button(b))
                button->hide();
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
            if (session()->record<KZAPO_N_NS>().GOTOV != 0)
                return;
            m_deleteShown = true;
            updateButtons();
        });
        const std::pair<QKeySequence, QString> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_S), u"fill"_s},
                                                         {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0)), u"weights"_s},
                                                         {QKeySequence(Qt::CTRL | Qt::Key_M), u"registers"_s},
                                                         {QKeySequence(Qt::CTRL | Qt::Key_K), u"categories"_s}};
        for (const auto &[key, name] : keys)
            revealOn(*this, key, [this, name] {
                if (session()->record<KZAPO_N_NS>().GOTOV != 0)
                    return;
                m_shown.insert(name);
                updateButtons();
            });
        return 0;
    }

    // The counts of the items into the head, each time the window closes.
    void shutdown() override
    {
        if (list()) {
            KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
            const KZAPO_N_NS key = h;
            data::TableAccess &heads = session()->access<KZAPO_N_NS>();
            if (heads.open() && heads.fetch(KZAPO_N_NS::Key::PO_GODINI)) {
                h.UKOVACA = list()->total(u"VRSTA1"_s).toInt();
                h.UKSILJ = list()->total(u"VRSTA2"_s).toInt();
                h.UKOVAN = list()->total(u"VRSTA3"_s).toInt();
                h.UKPODMLAD = list()->total(u"VRSTA4"_s).toInt();
                h.UKUPNO = list()->total(u"UKUPNOGRLA"_s).toInt();
                if (heads.update())
                    session()->changed({&KZAPO_N_NS::def(), data::Change::Changed, {}});
            } else {
                h = key;
            }
        }
        ListWindow::shutdown();
    }

private:
    void runTool(const QString &name, int answer)
    {
        const KZAPO_N_NS &h = session()->record<KZAPO_N_NS>();
        common::shows::FlockRecords records(*session(), recordProfile(), core::Clock::current());
        const RecordKey key = keyOf(h);
        if (name == u"fill"_s && (answer == 1 || answer == 2))
            records.fillShowData(key, h.DATUM,
                                 answer == 1 ? common::shows::WeightFill::WithoutWeight : common::shows::WeightFill::Every);
        else if (answer != 1)
            return;
        else if (name == u"weights"_s)
            records.takeWeightAndWool(key);
        else if (name == u"registers"_s)
            records.takeRegisterNumbers(key);
        else if (name == u"categories"_s)
            records.checkCategories(key, h.DATUM);
        session()->changed({&KZAPO_NS::def(), data::Change::Changed, {}});
    }

    bool m_deleteShown = false;
    QSet<QString> m_shown;
};

class UpdateKZAPO_NS : public ui::FormOf<KZAPO_NS>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form KZAPO_NS"_s);
        addTab(u"&1) General"_s);
        entry(u"REDBR:"_s, F::REDBR, u"@n13"_s);
        ui::FieldLookup sheep = ui::codeLookup<Ovce>(Ovce::Field::ACS, Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s);
        entry(u"ACS"_s, F::ID, u"@s20"_s).lookup(sheep).onAccepted([this](ui::FormField &) { return sheepAccepted(); });
        entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        entry(u"Tip:"_s, F::OCENATIP, u"@n4.1b"_s);
        entry(u"Oblik:"_s, F::OCENAOBLIK, u"@n4.1b"_s);
        entry(u"Težina (kg):"_s, F::MASA, u"@n7.2b"_s);
        entry(u"Vuna:"_s, F::VUNA_MLEKO, u"@n7.2b"_s);
        optionGroup(F::KLASA,
                    {{u"E"_s, u"E"_s}, {u"I"_s, u"I"_s}, {u"IA"_s, u"IA"_s}, {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s},
                     {u"---"_s, QString()}},
                    u"KLASA"_s);
        entry(u"HB"_s, F::HB, u"@s13"_s);
        date(u"DATUMR:"_s, F::DATUMR, u"@d6."_s);
        entry(u"REGBR:"_s, F::REGBR, u"@s20"_s);
        entry(u"TETOVIR O"_s, F::TETOVIR_O, u"@s15"_s);
        entry(u"TETOVIR M:"_s, F::TETOVIR_M, u"@s15"_s);
        entry(u"HB O:"_s, F::HB_O, u"@s15"_s);
        entry(u"HB M:"_s, F::HB_M, u"@s15"_s);
        entry(u"ID O:"_s, F::ID_O, u"@s20"_s);
        entry(u"ID M:"_s, F::ID_M, u"@s20"_s);
        date(u"DATUM PJ:"_s, F::DATUM_PJ, u"@d6.b"_s);
        entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s30"_s);
        entry(u"STARI ID:"_s, F::STARI_ID, u"@s20"_s);
        date(u"DATUM REMARKIRANJA"_s, F::DATUM_REMARK, u"@d6.b"_s);
        optionGroup(F::VRSTA, {{u"OVCA"_s, 1}, {u"ŠILJEŽE"_s, 2}, {u"OVAN"_s, 3}, {u"PODMLADAK"_s, 4}}, u"Kategorija"_s);
        optionGroup(F::POL, {{u"Ž"_s, u"Ž"_s}, {u"M"_s, u"M"_s}}, u"POL"_s);
        const std::pair<const char *, data::FieldRef<KZAPO_NS>> measures[] = {
            {"Visina grebena:", F::VG1},      {"Dužina trupa:", F::DT1},          {"Širina grudi:", F::SG1},
            {"Dubina grudi:", F::DG1},        {"Obim grudi:", F::OBIMGRUDI1},     {"Obim pred. cev.:", F::OBIM1},
            {"Obim testisa:", F::OBIMTESTISA1}, {"Širina karlice:", F::SIRINAKARLICE1}};
        for (const auto &[prompt, f] : measures)
            entry(QString::fromUtf8(prompt), f, u"@n3b"_s);
        checkBox(F::ROGOVI1, u"Rogovi:"_s);
    }

    int startup() override
    {
        const ui::RequestCode r = formRequest();
        if (r != ui::RequestCode::View && session()->record<KZAPO_N_NS>().GOTOV != 0) {
            QApplication::beep();
            ui::MessageBox::show(u"Zapisnik je gotov, nemate pravo da ga menjate!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
            return 1;
        }
        return FormOf::startup();
    }

    // A new item belongs to the record in the heads' buffer.
    void primeRecord() override
    {
        const KZAPO_N_NS &h = record<KZAPO_N_NS>();
        KZAPO_NS &i = record();
        i.GODINA = h.GODINA;
        i.OZNAKA = h.OZNAKA;
        i.SH_VLASNIKA = h.SH_VLASNIKA;
        i.RASA = h.RASA;
    }

private:
    // A new item of the chosen sheep: refused for another breed than the record's, else filled from the register.
    bool sheepAccepted()
    {
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll())
            return true;
        KZAPO_NS &item = record();
        const KZAPO_N_NS &head = record<KZAPO_N_NS>();
        const Ovce &chosen = record<Ovce>();
        if (chosen.ACS.trimmed().compare(item.ID.trimmed(), Qt::CaseInsensitive) == 0
            && chosen.RASA.trimmed() != head.RASA.trimmed()) {
            QApplication::beep();
            ui::MessageBox::show(u"Rasa grla nije ista kao na komisijskom zapisniku!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
            if (ui::FormField *tattoo = field(F::TETOVIR))
                tattoo->widget()->setFocus();
            return true;
        }
        common::shows::FlockRecords records(*session(), recordProfile(), core::Clock::current());
        const RecordKey key = keyOf(head);
        const QList<std::pair<QString, QVariant>> fill = records.itemFill(key, head.DATUM, item.ID.trimmed());
        const QString klass = item.KLASA.trimmed();
        data::TableAccess &items = access();
        for (const auto &[column, value] : fill) {
            const int f = KZAPO_NS::def().fieldIndex(column.toLatin1().constData());
            if (f < 0 || f == KZAPO_NS::Field::OZNAKA || f == KZAPO_NS::Field::KLASA)
                continue;
            if ((f == KZAPO_NS::Field::HIDADRESA || f == KZAPO_NS::Field::HIDMESTO) && value.toString().isEmpty())
                continue;
            (void)items.setSqlValue(f, value);
        }
        item.KLASA = klass.isEmpty() ? u"I"_s : klass;
        item.GODINA = head.GODINA;
        refresh();
        return true;
    }
};

// The copies asked first; the list's query taken once.
ui::ResponseCode printRecord(const ui::ProcedureCall &call, bool autochthonous)
{
    if (!call.session
        || common::callersRegistry(call).call(u"IzborBrojaKopija"_s, ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    auto print = commissionRecordPrint(*call.session, autochthonous);
    print->request().copies = common::numberOfCopies();
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerRecordProcedures(ui::ProcedureRegistry &r)
{
    r.add(u"IspisZapisnikaO_NS"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return printRecord(call, false); });
    r.add(u"IspisZapisnikaOA_NS"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return printRecord(call, true); });
    // The year's heads: the year of the list that started it, its query.
    r.add(u"SpisakSmotriO"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const std::optional<QString> order =
            reportui::chooseOrder({u"PO SIFRI VLASNIKA"_s, u"PO VLASNIKU"_s}, call.caller);
        if (!order) {
            (void)common::takeListQuery(*call.session);
            return ui::ResponseCode::Cancelled;
        }
        auto print = yearsRecordsPrint(*call.session, call.session->record<KZAPO_N_NS>().GODINA,
                                       order->toUpper() == u"PO VLASNIKU"_s);
        print->request().pendingFilter = common::takeListQuery(*call.session);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"KZapisniciOvceNS"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<KZapisniciOvceNS>);
    r.add(u"ZapisnikO_NS"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<ZapisnikO_NS>);
    r.add(ui::FormWindow::procedure<UpdateKZAPO_N_NS>(u"UpdateKZAPO_N_NS"_s));
    r.add(ui::FormWindow::procedure<UpdateKZAPO_NS>(u"UpdateKZAPO_NS"_s));
    r.add(u"SetPreuzimanjeKZ"_s, K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new TakeOverLimit(call))->execute(); });
}

} // namespace ovce
