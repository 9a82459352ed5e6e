// "Form ZLaktac": one closed lactation typed by hand, in two modes. The form
// of animals outside the database (UpdateZavrsene) also keeps the animal's own
// data and marks a new row with the owner "..."; the form of an animal's list
// (UpdateZlaktac) takes the tattoo, breed, owner and place from the animal and
// can copy the calving of the lactation's number. Both refuse rows on or
// before the lactations' lock date and keep the duration (at most 305 days).

#include "closedlists.h"
#include "lactationprocedures_p.h"

#include "krave/frame/kravelockedperiods.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

enum class ClosedFormMode { Outside, Animal };

class ClosedLactationForm : public ui::FormOf<ZLaktac>
{
public:
    ClosedLactationForm(const ui::ProcedureCall &call, ClosedFormMode mode) : FormOf(call), m_mode(mode) {}

protected:
    void declare() override
    {
        setTable(u"Form ZLaktac"_s);
        addTab(u"Zakljucena laktacija"_s);
        entry(u"IDG"_s, F::IDG, u"@s14"_s).required();
        if (m_mode == ClosedFormMode::Outside) {
            entry(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
            date(u"DATUM ROĐENJA"_s, F::DATUM_R);
            entry(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
            entry(u"ID MAJKE"_s, F::IDM, u"@s13"_s);
            entry(u"OTAC"_s, F::OTAC, u"@s15"_s);
            entry(u"RASA"_s, F::RASA, u"@s4"_s);
        }
        entry(u"Bik osemenitelj"_s, F::BIK_OS, u"@s20"_s);
        date(u"Datum osemenjavanja"_s, F::DATUM_O);
        date(u"Datum telenja"_s, F::DATUM_T);
        entry(u"Laktacija br."_s, F::RBR, u"@n2"_s);
        if (m_mode == ClosedFormMode::Animal) {
            m_take = new QPushButton(u"PREUZMI PODATKE"_s);
            m_take->setObjectName(u"takeCalving"_s);
            addControl(m_take);
            connect(m_take, &QPushButton::clicked, this, [this] { takeCalving(); });
        }
        date(u"Početak"_s, F::DATUM_L);
        date(u"Kraj"_s, F::DATUM).onAccepted([this](ui::FormField &) { return closingDateAccepted(); });
        entry(u"Broj dana"_s, F::BRDANA, u"@n4"_s);
        const struct { const char *prompt; int whole, standard; const char *picture; } figures[] = {
            {"Litara", F::LIT, F::LIT_S, "@n6"}, {"mm %", F::MM, F::MM_S, "@n5.2"},
            {"mm (kg)", F::KGMM, F::KGMM_S, "@n5"}, {"proteini %", F::PRO_PROC, F::PRO_PROC_S, "@n5.2"},
            {"proteini (kg)", F::KGPRO, F::KGPRO_S, "@n5"}};
        for (const auto &f : figures)
            FormWindow::entry(QString::fromUtf8(f.prompt), f.whole, QString::fromLatin1(f.picture));
        for (const auto &f : figures)
            FormWindow::entry(QString::fromUtf8(f.prompt) + u" 305"_s, f.standard, QString::fromLatin1(f.picture));
        // A row to delete is shown read-only and deleted on OK.
        setDeleteShowsForm(true);
    }

    int startup() override
    {
        const ui::RequestCode request = this->request();
        // The animal the calling list primed (its own, or its dam), kept over the new row's clearing.
        m_primedAnimal = record().IDG;
        if (request == ui::RequestCode::Change || request == ui::RequestCode::Delete) {
            const QString locked = lockedPeriodRefusal(LockedPeriod::Lactations, record().DATUM);
            if (!locked.isEmpty()) {
                ui::MessageBox::show(locked, windowTitleText(), ui::MessageIcon::Exclamation);
                return 1;
            }
        }
        if (const int refused = FormOf::startup(); refused != 0)
            return refused;
        // The outside animals' form keeps its own title for a delete.
        if (m_mode == ClosedFormMode::Outside && request == ui::RequestCode::Delete)
            setWindowTitle(windowTitleText());
        if (m_take) {
            m_take->setVisible(request == ui::RequestCode::Insert);
            m_take->setEnabled(!isViewMode());
        }
        return 0;
    }

    void primeRecord() override
    {
        ZLaktac &z = record();
        if (m_mode == ClosedFormMode::Outside) {
            z.SH_VLASNIKA = u"..."_s;
            return;
        }
        z.IDG = m_primedAnimal;
        // From the animal's row, read apart so that the caller's animal stays as it was.
        data::Session &s = *session();
        data::Statement st(s, u"SELECT g.TETOVIR_GR, g.RASA, g.SH_VLASNIKA, v.SH_MESTA FROM {GRLA} g "
                              "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA WHERE g.IDG = :idg"_s);
        st.bind(u"idg"_s, z.IDG.trimmed());
        if (st.exec() && st.next()) {
            z.TETOVIR_GR = st.value(0).toString();
            z.RASA = st.value(1).toString();
            z.SH_VLASNIKA = st.value(2).toString();
            z.SH_MESTA = st.value(3).toString();
        }
    }

    void beforeSave() override
    {
        ZLaktac &z = record();
        z.TRAJANJE = quint16(closedDuration(z.BRDANA));
    }

private:
    QString windowTitleText() const { return u"Form ZLaktac"_s; }

    bool closingDateAccepted()
    {
        const QString locked = lockedPeriodRefusal(LockedPeriod::Lactations, record().DATUM);
        if (locked.isEmpty())
            return true;
        QApplication::beep();
        ui::MessageBox::show(locked, windowTitleText(), ui::MessageIcon::Exclamation);
        return false;
    }

    // The calving of the lactation's number: its bull, insemination and calving date; the start the day after.
    void takeCalving()
    {
        takeScreen();
        ZLaktac &z = record();
        data::Statement st(*session(),
                           u"SELECT p.BIK_OS, p.DAT_OS, p.DATUM_T, g.RASA FROM {Promene} p LEFT JOIN {GRLA} g "
                           "ON g.IDG = p.IDG WHERE p.IDG = :idg AND p.DATUM_T <> 0 AND p.PARITET = :n "
                           "ORDER BY p.DATUM_T"_s);
        st.bind(u"idg"_s, z.IDG.trimmed());
        st.bind(u"n"_s, int(z.RBR));
        if (!st.exec() || !st.next())
            return;
        z.RASA = st.value(3).toString();
        z.BIK_OS = st.value(0).toString();
        z.DATUM_O = st.value(1).toInt();
        z.DATUM_T = st.value(2).toInt();
        z.DATUM_L = z.DATUM_T + 1;
        refresh();
    }

    ClosedFormMode m_mode;
    QPushButton *m_take = nullptr;
    QString m_primedAnimal;
};

} // namespace

void registerClosedForms(ui::ProcedureRegistry &registry)
{
    const auto entry = [](ClosedFormMode mode) {
        return [mode](const ui::ProcedureCall &call) { return (new ClosedLactationForm(call, mode))->execute(); };
    };
    registry.add({u"UpdateZavrsene"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                  entry(ClosedFormMode::Outside)});
    registry.add({u"UpdateZlaktac"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                  entry(ClosedFormMode::Animal)});
}

} // namespace krave::Internal
