// Places and districts: BrowseMesta ("MESTA", the hub of a place's field
// prints), its form UpdateMesta, BrowseTrezor ("OKRUZI") and its form
// UpdateTrezor. The report date and the breed chosen here are the period's
// (ui::AppState), which the prints and the period dialogs read.
#include "codelistentries.h"
#include "placesstate.h"

#include "krave_dict/owners.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <atomic>

namespace krave {

namespace {
std::atomic<bool> showScores{false};
}

bool blankRecordsShowScores()
{
    return showScores.load();
}

void setBlankRecordsShowScores(bool show)
{
    showScores.store(show);
}

namespace Internal {

namespace {

// The field prints of a place, in button order: text, procedure, whether it
// needs rows, whether it depends on the breed chosen.
struct FieldPrint
{
    const char *text;
    const char *procedure;
    bool needsRows;
    bool byBreed;
};
const FieldPrint kPrints[] = {
    {"EXPORT FARM LISTA", "ExportFarmLista", true, false},
    {"&VIDI VLASNIKE", "BrowseVLASNICIByVLA:Po_ShMesta", false, false},
    {"BLANKO L.O.", "BlankoLO_MPoRasi", true, true},
    {"&RADNI LISTOVI (barcode)", "RListMPoJeziku", false, false},
    {"Raspored uzorkovanja", "IspisSpiskaUzorkovanja", true, false},
    {"BLANKO ZAPISNIK", "BlankoPoRasi", true, true},
    {"K", "BlankoPoRasi_K", true, true},
    {"J", "BlankoPoRasi_J", true, true},
    {"Evidencija predatih uzoraka", "EvPredatihUz", true, false},
    {"&ISPIS", "IspisMesta", true, false},
    {"RADNI LISTOVI (&junice)", "RadniListVlasnikM", true, false},
};
constexpr int kOwnersButton = 1;

class BrowseMesta : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("MESTA");
        d.table<MESTA>();
        const int trezor = d.join(Trezor::def(), data::View::Join::LeftOuter,
                                  {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}});
        const int sluzbe = d.join(Sluzbe::def(), data::View::Join::LeftOuter,
                                  {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
        d.form = QStringLiteral("UpdateMesta");
        d.headerSorting = true;
        d.order(QStringLiteral("&1) Šifra"), MESTA::Key::PO_SIFRI);
        d.order(QStringLiteral("&2) Naziv"), MESTA::Key::PO_NAZIVU);
        d.column(QStringLiteral("Sifra"), MESTA::Field::SH_MESTA, QStringLiteral("@s5")).editable = false;
        d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25")).editable = false;
        d.column(QStringLiteral("PTT"), MESTA::Field::PTT, QStringLiteral("@s5")).editable = false;
        d.column(QStringLiteral("OPSTINA"), MESTA::Field::OPSTINA, QStringLiteral("@s25")).editable = false;
        d.column(QStringLiteral("REGIONALNA ORGANIZACIJA"), Sluzbe::Field::NAZIV1, QStringLiteral("@s30"), sluzbe);
        d.column(QStringLiteral("TREZOR"), Trezor::Field::NAZIV, QStringLiteral("@s30"), trezor);
        d.column(QStringLiteral("SMOTRA"), MESTA::Field::DATUMSMOTRE, QStringLiteral("@d6b")).editable = false;
        for (const FieldPrint &p : kPrints) {
            const QString procedure = QString::fromLatin1(p.procedure);
            ui::ListAction &a = d.action(QString::fromUtf8(p.text), [procedure](ui::ListWindow &list, const data::FilterExpression &) {
                list.callProcedure(procedure);
            });
            a.needsRows = p.needsRows;
            a.inMenu = p.needsRows;
        }
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("DATUM")));
        m_date = new QLineEdit;
        m_date->setObjectName(QStringLiteral("DANAS"));
        m_date->setMaximumWidth(90);
        const core::Picture &datePicture = core::Picture::cached(QStringLiteral("@d6"));
        m_date->setText(datePicture.format(ui::AppState::instance().period().reportDate));
        connect(m_date, &QLineEdit::editingFinished, this, [this, &datePicture] {
            bool ok = false;
            const qint32 day = datePicture.deformatDate(m_date->text(), &ok);
            ui::Period period = ui::AppState::instance().period();
            if (ok)
                period.reportDate = day;
            ui::AppState::instance().setPeriod(period);
            m_date->setText(datePicture.format(period.reportDate));
        });
        line->addWidget(m_date);
        line->addWidget(new QLabel(QStringLiteral("RASA")));
        m_breed = new QComboBox;
        m_breed->setObjectName(QStringLiteral("RASA"));
        m_breed->addItem(QString());
        data::Statement breeds(*session(), QStringLiteral("SELECT RASA FROM {Rase} ORDER BY RASA"));
        if (breeds.exec())
            while (breeds.next())
                m_breed->addItem(breeds.value(0).toString());
        line->addWidget(m_breed);
        m_scores = new QCheckBox(QStringLiteral("OCENE NA BLANKO ZAPISNIKU"));
        m_scores->setObjectName(QStringLiteral("IDUOCENE"));
        m_scores->setChecked(blankRecordsShowScores());
        line->addWidget(m_scores);
        line->addStretch();
        topArea()->addLayout(line);
        connect(m_breed, &QComboBox::activated, this, [this](int index) { breedChosen(m_breed->itemText(index)); });
        connect(m_scores, &QCheckBox::toggled, this, [this](bool on) {
            setBlankRecordsShowScores(on);
            list()->table()->setFocus();
        });
        if (request() == ui::RequestCode::Select)
            button(QStringLiteral("action%1").arg(kOwnersButton))->hide();
        showBreedControls();
        return 0;
    }

private:
    /*
    ** Choosing a breed triggers the places correction (animals, their events
    ** and closed lactations take their owners' places), which rewrites many
    ** rows: it runs only when the user confirms it.
    */
    void breedChosen(const QString &breed)
    {
        const QString chosen = breed.trimmed();
        if (!chosen.isEmpty()
            && ui::MessageBox::show(QStringLiteral("Izborom rase pokreće se korekcija mesta: grla, njihove promene i "
                                                   "zaključene laktacije dobijaju mesto svog vlasnika. "
                                                   "Pokrenuti korekciju mesta?"),
                                    QStringLiteral("KOREKCIJA MESTA"), ui::MessageIcon::Question,
                                    QStringLiteral("Da|Ne"), 2, false, window())
                   == 1)
            callProcedure(QStringLiteral("KorekcijaMesta"));
        ui::Period period = ui::AppState::instance().period();
        period.breed = chosen;
        ui::AppState::instance().setPeriod(period);
        showBreedControls();
        list()->table()->setFocus();
    }

    void showBreedControls()
    {
        const bool breed = !m_breed->currentText().trimmed().isEmpty();
        for (int i = 0; i < int(std::size(kPrints)); ++i)
            if (kPrints[i].byBreed)
                button(QStringLiteral("action%1").arg(i))->setVisible(breed);
        m_scores->setVisible(breed);
    }

    QLineEdit *m_date = nullptr;
    QComboBox *m_breed = nullptr;
    QCheckBox *m_scores = nullptr;
};

class UpdateMesta : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<MESTA>(QStringLiteral("Form MESTA"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Šifra"), MESTA::Field::SH_MESTA, QStringLiteral("@s5")).required();
        entry(QStringLiteral("Naziv mesta"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
        entry(QStringLiteral("PTT"), MESTA::Field::PTT, QStringLiteral("@s5"));
        entry(QStringLiteral("Opština"), MESTA::Field::OPSTINA, QStringLiteral("@s25"));
        entry(QStringLiteral("R.O.O."), MESTA::Field::SH_SLUZBE, QStringLiteral("@n02"))
            .lookup(ui::fieldOf<Sluzbe>(Sluzbe::Field::SH_SLUZBE), Sluzbe::Key::Po_ShSluzbe, QStringLiteral("BrowseSluzbe"))
            .show(ui::fieldOf<Sluzbe>(Sluzbe::Field::NAZIV1))
            .show(ui::fieldOf<Sluzbe>(Sluzbe::Field::NAZIV2));
        entry(QStringLiteral(">>>"), MESTA::Field::DANKONTROLE, QStringLiteral("@n2b"));
        entry(QStringLiteral("Nedelja kontrole"), MESTA::Field::NEDELJAKONTROLE, QStringLiteral("@n2b"));
        entry(QStringLiteral("Okrug"), MESTA::Field::SHTREZORA, QStringLiteral("@n03"))
            .lookup(ui::fieldOf<Trezor>(Trezor::Field::SHTREZORA), Trezor::Key::Po_ShTrezora, QStringLiteral("BrowseTrezor"))
            .show(ui::fieldOf<Trezor>(Trezor::Field::NAZIV));
        date(QStringLiteral("Smotra"), MESTA::Field::DATUMSMOTRE);
    }
};

ui::ResponseCode browseTrezor(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("OKRUZI");
    d.table<Trezor>();
    d.form = QStringLiteral("UpdateTrezor");
    d.headerSorting = true;
    d.order(QStringLiteral("&1) Šifra"), Trezor::Key::Po_ShTrezora);
    d.order(QStringLiteral("&2) Naziv"), Trezor::Key::Po_Nazivu, ui::LocatorKind::Step);
    d.column(QStringLiteral("Sifra"), Trezor::Field::SHTREZORA, QStringLiteral("@n03")).editable = false;
    d.column(QStringLiteral("Naziv"), Trezor::Field::NAZIV, QStringLiteral("@s30")).editable = false;
    d.column(QStringLiteral("Mesto"), Trezor::Field::MESTO, QStringLiteral("@s25")).editable = false;
    d.action(QStringLiteral("&ISPIS"), [](ui::ListWindow &list, const data::FilterExpression &) {
        list.callProcedure(QStringLiteral("IspisTrezor"));
    });
    return ui::ListWindow::run(call, d);
}

class UpdateTrezor : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Trezor>(QStringLiteral("Form Trezor"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Šifra"), Trezor::Field::SHTREZORA, QStringLiteral("@n03")).required();
        entry(QStringLiteral("Naziv"), Trezor::Field::NAZIV, QStringLiteral("@s30"));
        entry(QStringLiteral("Adresa"), Trezor::Field::ADRESA, QStringLiteral("@s25"));
        entry(QStringLiteral("Mesto"), Trezor::Field::MESTO, QStringLiteral("@s25"));
    }
};

} // namespace

void registerPlaces(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseMesta"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new BrowseMesta(call))->execute(); });
    registry.add(ui::FormWindow::procedure<UpdateMesta>(QStringLiteral("UpdateMesta")));
    registry.add(QStringLiteral("BrowseTrezor"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseTrezor);
    registry.add(ui::FormWindow::procedure<UpdateTrezor>(QStringLiteral("UpdateTrezor")));
    // The district print has never been defined: it says so.
    registry.add(QStringLiteral("IspisTrezor"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(QStringLiteral("IspisTrezor")); });
}

} // namespace Internal

} // namespace krave
