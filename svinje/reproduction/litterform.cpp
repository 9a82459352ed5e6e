#include "litterform.h"

#include "boarlookup.h"
#include "litterrules.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "common/calvings/calvingsave.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listformatmanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>

#include <array>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;

const QString kLitterNotSaved = u"Prašenje nije upisano: baza podataka nije prihvatila upis. Ono što ste uneli "
                                 "ostalo je u formi. Proverite vezu sa bazom i pokušajte ponovo."_s;

void warnOnForm(const QString &text, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, parent);
}

// The litters as the calvings engine writes them: the row alone, its
// identifier drawn again while another row holds it.
common::CalvingTables litterTables()
{
    common::CalvingTables t;
    t.births.table = u"SPRAS"_s;
    t.births.rowId = u"RECNO"_s;
    return t;
}

class LitterForm : public ui::FormWindow
{
public:
    enum class Variant { Sow, AllLitters };
    LitterForm(const ui::ProcedureCall &call, Variant variant) : ui::FormWindow(call), m_variant(variant) {}

    // The boar's picker beside his tattoo, as its button does it.
    void pickBoar()
    {
        if (isViewMode())
            return;
        takeScreen();
        pickBoarOf(boarBreeder());
    }

protected:
    void declare() override
    {
        setTable<SPRAS>(u"Form SPRAS"_s);
        const bool sow = m_variant == Variant::Sow;
        if (!sow)
            setServes(false, true, false);
        addTab(u"&1) General"_s);
        if (sow)
            entry(u"LEGLO PO REDU:"_s, F::LEGLO, u"@n2"_s);
        entry(u"RED.BR.:"_s, F::REDBR, u"@n6"_s);
        entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
        entry(u"KNJIGA:"_s, F::KNJIGA, u"@s5"_s);
        if (sow) {
            checkBox(u"VAN REGISTRA"_s, F::VANREGISTRA);
            addControl(groupCaption(u"NERAST"_s));
            entry(u"ODGAJIAVAČ:"_s, F::SH_VLAO, u"@s4"_s)
                .lookup(ui::fieldOf(ODGAJIVAC::F::SH_VLASNIKA), ODGAJIVAC::Key::Po_ShVlasnika, u"SelectODGAJIVAC"_s)
                .show(ui::fieldOf(ODGAJIVAC::F::IME), u"@s25"_s);
            // The boar's picker stands beside his tattoo and is disabled in view mode.
            QToolButton *pick = ui::besideButton(u"pickBoar"_s, u"IZABERI NERASTA"_s);
            connect(pick, &QToolButton::clicked, this, &LitterForm::pickBoar);
            entry(u"TETOVIR:"_s, F::TETOVIRO, u"@s9"_s)
                .onAccepted([this](ui::FormField &) { return boarAccepted(); })
                .beside(pick);
            entry(u"RASA:"_s, F::ORASA, u"@s20"_s);
            // A litter is its farrowing: it is not stored without its day.
            date(u"DATUM PRAŠENJA:"_s, F::DATUM, u"@D5"_s).required().onAccepted([this](ui::FormField &) {
                return farrowingAccepted();
            });
            // The second mating and the days of gestation stand in the mating's
            // row; the second mating's name shows only in what is said of it.
            ui::FormField &mating = date(u"DATUM PRIPUSTA:"_s, F::DATUMP, u"@D5B"_s);
            date(u"DRUGI PRIPUST:"_s, F::PRIPUSTDAT, u"@D5B"_s).inRowOf(mating);
            m_gestation = new QLabel;
            m_gestation->setObjectName(u"BROJDANA"_s);
            m_gestation->setMinimumWidth(m_gestation->fontMetrics().horizontalAdvance(u"0000"_s) + 6);
            addControl(m_gestation).inRowOf(mating);
            entry(u"KG:"_s, F::KG, u"@n5"_s);
            entry(u"ZIVIH:"_s, F::ZIVIH, u"@n2"_s);
            entry(u"MRTVIH:"_s, F::MRTVIH, u"@n2"_s);
            entry(u"DODATO:"_s, F::DODATO, u"@n2"_s);
            entry(u"ODUZETO:"_s, F::ODUZETO, u"@n2"_s);
            entry(u"MUŠKIH:"_s, F::UKM, u"@N2"_s);
            entry(u"ŽENSKIH:"_s, F::UKZ, u"@n2"_s);
            entry(u"MUŠKI TETOVIRI OD"_s, F::MTETOD, u"@n_6b"_s).onAccepted([this](ui::FormField &) {
                return firstMaleAccepted();
            });
            entry(u"DO"_s, F::MTETDO, u"@n_6b"_s);
            entry(u"ŽENSKI TETOVIRI OD"_s, F::ZTETOD, u"@n_6b"_s);
            entry(u"DO"_s, F::ZTETDO, u"@n_6b"_s);
            entry(u"OD IDa"_s, F::RSOD, u"@s18"_s);
            entry(u"DO IDa"_s, F::RSDO, u"@s18"_s);
        }
        date(u"DATUM ZALUČENJA:"_s, F::DATUMZ, u"@D5B"_s).onAccepted([this](ui::FormField &) {
            return weaningAccepted();
        });
        entry(u"SA DANA:"_s, F::SADANA, u"@n3B"_s);
        entry(u"KOMADA:"_s, F::KOMZ, u"@n2"_s);
        entry(u"KG:"_s, F::KGZ, u"@n5"_s);
        entry(u"PRIMEDBA:"_s, F::PRIMEDBA, u"@s10"_s);

        // Seven numbered entries of a kind, "A 1:" to "A 7:"; the first may show its own picture.
        const auto seven = [this](const QString &kind, std::array<int, 7> fields, const QString &picture,
                                  const QString &first) {
            for (int i = 0; i < 7; ++i)
                entry(u"%1 %2:"_s.arg(kind).arg(i + 1), fields[i], i == 0 ? first : picture);
        };
        addTab(u"&2) Anom. i uginuca"_s);
        seven(u"A"_s, {F::A1, F::A2, F::A3, F::A4, F::A5, F::A6, F::A7}, u"@n2B"_s, u"@n2b"_s);
        seven(u"U"_s, {F::U1, F::U2, F::U3, F::U4, F::U5, F::U6, F::U7}, u"@n2B"_s, u"@n2B"_s);

        addTab(u"&3) Zdravstveno stanje"_s);
        entry(u"PRAZNIHDANA:"_s, F::PRAZNIHDANA, u"@n6"_s);
        seven(u"ZL"_s, {F::ZL1, F::ZL2, F::ZL3, F::ZL4, F::ZL5, F::ZL6, F::ZL7}, u"@s2"_s, u"@s2"_s);
        seven(u"ZG"_s, {F::ZG1, F::ZG2, F::ZG3, F::ZG4, F::ZG5, F::ZG6, F::ZG7}, u"@s2"_s, u"@s2"_s);
        date(u"DATUM SLEDEĆEG PRIPUSTA:"_s, F::DATUMSLED, u"@D5B"_s);
        if (!sow)
            return;

        addTab(u"&4) Odabir legla"_s);
        // The litter's chosen animals as a list of their own: ranged on the
        // litter, by tattoo with its locator, the columns' layout kept by the
        // list-format manager under the form's name.
        ui::ListDeclaration d;
        d.title = u"Odabir legla"_s;
        d.table<ODABRANO>();
        using O = ODABRANO::Field;
        d.value(u"LEGLO_VLA"_s, [this] { return record<SPRAS>().SH_VLAM.trimmed(); });
        d.value(u"LEGLO_KRM"_s, [this] { return record<SPRAS>().TETOVIRM.trimmed(); });
        d.value(u"LEGLO_DAT"_s, [this] { return record<SPRAS>().DATUM; });
        d.filter = u"(ODA:SH_VLAM = LEGLO_VLA AND ODA:TETOVIRM = LEGLO_KRM AND ODA:DATUM = LEGLO_DAT)"_s;
        d.column(u"TETOVIR"_s, O::TETOVIR, u"@n_6b"_s);
        d.column(u"ID"_s, O::ID, u"@s18"_s);
        d.column(u"POL"_s, O::POL, u"@s1"_s);
        d.column(u"POCETAK"_s, O::POCETAKD, u"@D5B"_s);
        d.column(u"KRAJ"_s, O::KRAJD, u"@D5B"_s);
        d.column(u"MASA P"_s, O::MASAP, u"@n10.2"_s);
        d.column(u"MASA K"_s, O::MASAK, u"@n10.2"_s);
        d.order(u"&1) TETOVIR"_s, ODABRANO::Key::PO_TETOVIRU).locatorField = O::TETOVIR;
        m_selection = new ui::RecordListView(*session(), d, this);
        m_selection->setReadOnly(true);
        QTableView *grid = m_selection->table();
        grid->setObjectName(u"selection"_s);
        grid->setMinimumSize(720, 200);   // the seven columns whole
        m_selectionFormats = std::make_unique<ui::ListFormatManager>(session(), ui::AppState::instance().programName(),
                                                                     u"UpdateSPRAS"_s, u"selection"_s);
        m_selectionLocator = new QLineEdit;
        m_selectionLocator->setObjectName(u"selectionLocator"_s);
        m_selectionLocator->setPlaceholderText(u"Traži"_s);
        connect(m_selectionLocator, &QLineEdit::textEdited, this,
                [this](const QString &text) { m_selection->locate(text); });
        // A litter only viewed still lists its chosen animals to be read through.
        addControl(m_selectionLocator).clickableInView();
        addControl(grid).clickableInView();
        const struct { const char *name, *text; ui::RequestCode request; } buttons[] = {
            {"insertSelected", "&Insert", ui::RequestCode::Insert},
            {"changeSelected", "&Change", ui::RequestCode::Change},
            {"deleteSelected", "&Delete", ui::RequestCode::Delete}};
        for (const auto &b : buttons) {
            auto *button = new QPushButton(QString::fromLatin1(b.text));
            button->setObjectName(QLatin1String(b.name));
            addControl(button);
            connect(button, &QPushButton::clicked, this, [this, request = b.request] { editSelected(request); });
        }
        display(u"OD (MUŠKI)"_s, ui::fieldOf(SPRAS::F::MTETOD), u"@n_6"_s);
        display(u"DO (MUŠKI)"_s, ui::fieldOf(SPRAS::F::MTETDO), u"@n_6"_s);
        display(u"OD (ŽENSKI)"_s, ui::fieldOf(SPRAS::F::ZTETOD), u"@n_6"_s);
        display(u"DO (ŽENSKI)"_s, ui::fieldOf(SPRAS::F::ZTETDO), u"@n_6"_s);
        m_selectionCount = new QLabel;
        m_selectionCount->setObjectName(u"UKODABRANO"_s);
        addControl(m_selectionCount, u"Ukupno odabrano:"_s);
        date(u"DATUM TETOVIRANJA:"_s, F::DATUM_TET, u"@d5b"_s);
    }

    void primeRecord() override
    {
        // A new litter is the sow's that the calling list shows; its gestation
        // is counted once a mating is found.
        m_gestationKnown = false;
        if (m_variant == Variant::Sow) {
            SPRAS &l = record<SPRAS>();
            const SVINJE &sow = record<SVINJE>();
            l.SH_VLAM = sow.SH_VLASNIKA;
            l.TETOVIRM = sow.TETOVIR;
        }
    }

    void onRefresh() override
    {
        const SPRAS &l = record<SPRAS>();
        if (m_variant == Variant::AllLitters) {
            if (ui::FormField *weaning = field(F::DATUMZ))
                weaning->setEnabled(l.REGZAL == 0);
            return;
        }
        // The boar as the litter names him, for the selection form (none: an empty buffer).
        if (!isAcceptingAll())
            svinje::readBoar(*session(), l.SH_VLAO, l.TETOVIRO);
        reloadSelection();
        if (m_gestation) {
            const bool shown = formRequest() != ui::RequestCode::Insert || m_gestationKnown;
            // In its picture: blank when none, no sign.
            m_gestation->setText(shown && l.DATUMP != 0
                                     ? core::Picture::cached(u"@n_4b"_s).format(l.DATUM - l.DATUMP).trimmed()
                                     : QString());
        }
    }

    // A litter is weaned on or after its farrowing and follows its matings; a
    // new one names its boar, and its males and females are of the piglets
    // born alive. The refusal puts the cursor where the fault is.
    bool validate() override
    {
        const SPRAS &l = record<SPRAS>();
        auto refuse = [this](const QString &text, int fieldIndex) {
            warnOnForm(text, widget());
            if (ui::FormField *f = field(fieldIndex))
                f->setFocus();
            return false;
        };
        if (const QString weaning = weaningRefusal(l.DATUM, l.DATUMZ); !weaning.isEmpty())
            return refuse(weaning, F::DATUMZ);
        if (m_variant != Variant::Sow)
            return true;
        if (const QString mating = matingRefusal(l.DATUM, l.DATUMP, false); !mating.isEmpty())
            return refuse(mating, F::DATUMP);
        if (const QString mating = matingRefusal(l.DATUM, l.PRIPUSTDAT, true); !mating.isEmpty())
            return refuse(mating, F::PRIPUSTDAT);
        if (formRequest() == ui::RequestCode::Insert && (l.SH_VLAO.trimmed().isEmpty() || l.TETOVIRO.trimmed().isEmpty()))
            return refuse(kNoBoarRefusal, l.SH_VLAO.trimmed().isEmpty() ? int(F::SH_VLAO) : int(F::TETOVIRO));
        if (const QString counts = litterCountsRefusal(l.ZIVIH, l.UKM, l.UKZ); !counts.isEmpty())
            return refuse(counts, F::UKM);
        return true;
    }

    // The book and the register years, stamped on every completion.
    void beforeSave() override
    {
        SPRAS &l = record<SPRAS>();
        if (m_variant == Variant::Sow) {
            if (l.REDBR == 0 || l.KNJIGA.trimmed().isEmpty())
                l.KNJIGA = litterBook(*session(), l.SH_VLAM);
            l.GODINA = litterYear(l.DATUM);
        }
        l.GODINAZ = litterYear(l.DATUMZ);
    }

    bool save() override
    {
        data::Session &s = *session();
        SPRAS &l = record<SPRAS>();
        const bool insert = formRequest() == ui::RequestCode::Insert;
        common::CalvingSave service(s, litterTables());
        if (insert)
            l.RECNO = service.newRowId(ui::AppState::instance().today());
        common::CalvingWrite w;
        w.kind = insert ? common::CalvingWriteKind::Insert : common::CalvingWriteKind::Change;
        w.day = l.DATUM;
        w.followUps = false;
        w.writeRow = [this, insert] { return insert ? relations().insert() : relations().update(); };
        // Svinje keeps no lock date of its litters and no assistants' rights over them.
        common::CalvingUser user;
        user.administrator = true;
        const common::CalvingSaveResult r = service.save(w, 0, user);
        if (!r.saved()) {
            // A refusal the data layer worded (a duplicate key, a row another
            // workstation changed, a locked or full file) is told in its words;
            // any other is told here, the engine's words after.
            const data::Error &e = r.result.error();
            if (r.refusal != common::CalvingRefusal::Failed)
                showError(QString(), r.message);
            else if (e.hasMessage())
                showError(e.message().title, e.message().text);
            else
                showError(QString(), kLitterNotSaved + u"\n"_s + e.engineWords());
            return false;
        }
        tellSettledWrite();
        return true;
    }

    void shutdown() override
    {
        if (m_selection && m_selectionOpen)
            m_selectionFormats->store(ui::ListFormatManager::kOwnLayout, QString(),
                                      ui::ListFormatManager::layoutOf(*m_selection->table()->horizontalHeader()));
        ui::FormWindow::shutdown();
    }

private:
    bool farrowingAccepted()
    {
        SPRAS &l = record<SPRAS>();
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || l.DATUM == 0)
            return true;
        data::Session &s = *session();
        const LitterMating m = litterMating(s, l.SH_VLAM, l.TETOVIRM, l.DATUM);
        if (m.found) {
            l.DATUMP = m.day;
            l.SH_VLAO = m.breeder;
            l.TETOVIRO = m.boar;
            m_gestationKnown = true;
            refresh();
            if (gestationWarned(l.DATUM - m.day))
                warnOnForm(kGestationWarning, widget());
        }
        if (intervalWarned(l.DATUM, lastLitterDay(s, l.SH_VLAM, l.TETOVIRM)))
            warnOnForm(kIntervalWarning, widget());
        return true;
    }

    // A typed boar is taken when he is a male of that breeder; otherwise the
    // breeder's boars are offered.
    // Whose boars the picker offers: the breeder typed, else the sow's
    // owner's (a farm's own boar).
    QString boarBreeder()
    {
        const SPRAS &l = record<SPRAS>();
        return l.SH_VLAO.trimmed().isEmpty() ? l.SH_VLAM : l.SH_VLAO;
    }

    bool boarAccepted()
    {
        SPRAS &l = record<SPRAS>();
        if (l.TETOVIRO.trimmed().isEmpty())
            return true;
        if (svinje::readBoar(*session(), l.SH_VLAO, l.TETOVIRO)) {
            l.ORASA = record<ASVINJE>().RASA;
            showBoarsBreeder();
            return true;
        }
        // No breeder typed: the sow's owner's male of that tattoo, with the
        // breeder his own form names.
        if (l.SH_VLAO.trimmed().isEmpty() && svinje::readOwnersBoar(*session(), l.SH_VLAM, l.TETOVIRO)) {
            const ASVINJE &boar = record<ASVINJE>();
            l.SH_VLAO = boar.SH_ODG;
            l.ORASA = boar.RASA;
            showBoarsBreeder();
            return true;
        }
        if (pickBoarOf(boarBreeder()))
            return true;
        l.ORASA.clear();
        if (!isAcceptingAll())
            refresh();
        showError(u"Neispravna vrednost"_s, boarNotFoundRefusal(l.TETOVIRO, l.SH_VLAO, l.SH_VLAM));
        return false;
    }

    // The breeder and breed the boar gave the row show in their fields. OK's
    // pass takes the screen into the row once more after it (no refresh then):
    // a boar the farrowing took from the mating would otherwise be saved
    // without his breed.
    void showBoarsBreeder()
    {
        if (!isAcceptingAll()) {
            refresh();
            return;
        }
        for (const int index : {int(F::SH_VLAO), int(F::ORASA)})
            if (ui::FormField *f = field(index))
                f->load();
    }

    bool firstMaleAccepted()
    {
        SPRAS &l = record<SPRAS>();
        if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || l.MTETOD == 0)
            return true;
        const TattooRanges r = tattooRanges(l.MTETOD, l.UKM, l.UKZ);
        l.MTETDO = r.maleTo;
        l.ZTETOD = r.femaleFrom;
        l.ZTETDO = r.femaleTo;
        refresh();
        return true;
    }

    bool weaningAccepted()
    {
        SPRAS &l = record<SPRAS>();
        const int days = daysToWeaning(l.SADANA, l.DATUM, l.DATUMZ);
        if (days != l.SADANA) {
            l.SADANA = qint16(days);
            if (!isAcceptingAll())
                refresh();
            else if (ui::FormField *f = field(F::SADANA))
                f->load();
        }
        return true;
    }

    bool pickBoarOf(const QString &breeder)
    {
        if (isViewMode() || !svinje::pickBoarOf(*this, breeder))
            return false;
        const ASVINJE &boar = record<ASVINJE>();
        SPRAS &l = record<SPRAS>();
        l.SH_VLAO = boar.SH_ODG;
        l.TETOVIRO = boar.TETOVIR;
        l.ORASA = boar.RASA;
        refresh();
        return true;
    }

    // The litter's chosen animals read again, staying on the animal in the
    // ODABRANO buffer (after its form); the stored layout of the columns is put
    // on the first reading. A read error leaves the list as it was.
    void reloadSelection()
    {
        if (!m_selection)
            return;
        const bool first = !m_selectionOpen;
        if (first) {
            if (!m_selection->open())
                return;
            m_selectionOpen = true;
            ui::ListFormatManager::apply(*m_selection->table()->horizontalHeader(),
                                         m_selectionFormats->layout(ui::ListFormatManager::kOwnLayout));
        } else {
            m_selection->refreshToBuffers();
        }
        if (m_selectionCount) {
            qint64 chosen = 0;
            if (m_selection->view().count(&chosen))
                m_selectionCount->setText(QString::number(chosen));
        }
    }

    // UpdateOdabrano on the highlighted animal (insert: a new one of this litter,
    // primed from the litter, the sow in SVINJE and the boar in ASVINJE).
    void editSelected(ui::RequestCode request)
    {
        if (isViewMode() || !m_selection)
            return;
        takeScreen();
        data::Session &s = *session();
        if (request != ui::RequestCode::Insert && !readSelected())
            return;
        svinje::readBoar(s, record<SPRAS>().SH_VLAO, record<SPRAS>().TETOVIRO);
        callProcedure(u"UpdateOdabrano"_s, request);
        reloadSelection();
    }

    // The highlighted animal of the selection read again by its key. One another
    // station deleted meanwhile, or one whose read failed, is told as the lists
    // tell it and the selection is listed again: its buffer may hold the animal
    // read before, which no Change or Delete may act on. False then, and over
    // an empty selection.
    bool readSelected()
    {
        return ui::readHighlightedRow(*m_selection, window()) == ui::CurrentRead::Read;
    }

    Variant m_variant;
    QLabel *m_gestation = nullptr;
    ui::RecordListView *m_selection = nullptr;
    std::unique_ptr<ui::ListFormatManager> m_selectionFormats;
    QLineEdit *m_selectionLocator = nullptr;
    bool m_selectionOpen = false;
    QLabel *m_selectionCount = nullptr;
    bool m_gestationKnown = false;
};

} // namespace

void registerLitterForms(ui::ProcedureRegistry &registry)
{
    using V = LitterForm::Variant;
    for (auto [name, variant] : {std::pair{"UpdateSPRAS", V::Sow}, std::pair{"UpdateSvaPrasenja", V::AllLitters}})
        registry.add({QString::fromLatin1(name), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                      [variant](const ui::ProcedureCall &call) { return (new LitterForm(call, variant))->execute(); }});
}

} // namespace svinje
