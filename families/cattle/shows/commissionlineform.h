#pragma once
// What the commission record's line form (UpdateZapisnik) of both cattle
// programs does alike over their show line SMOTRAS, animal register GRLA and
// holdings HIDOVI: the line's table on the first tab (deleted from the form
// it shows) with the four scores, the animal's identifier with the register's
// picker (a new line takes the animal chosen, once), and the animal's holding
// read and put into the line. The program derives its form from it and
// declares the rest of the fields, rules and buttons.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtWidgets/QToolButton>

namespace cattle {

template<class SMOTRAS, class GRLA, class HIDOVI>
class CommissionLineForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    // The line's table, the form shown on a deletion, the first tab and the
    // scores of frame, muscularity, form and udder.
    void declareScores()
    {
        using F = typename SMOTRAS::Field;
        setTable<SMOTRAS>(QStringLiteral("Form SMOTRAS"));
        setDeleteShowsForm(true);
        addTab(QStringLiteral("&1) General"));
        m_okvir = &entry(QStringLiteral("Okvir"), F::OKVIR, QStringLiteral("@n3.1B"));
        m_muskuloz = &entry(QStringLiteral("Muskuloz"), F::MUSKULOZ, QStringLiteral("@n3.1B"));
        m_forma = &entry(QStringLiteral("Forma"), F::FORMA, QStringLiteral("@n3.1B"));
        m_vime = &entry(QStringLiteral("Vime"), F::VIME, QStringLiteral("@n3.1B"));
    }

    // The animal's identifier ("IDG") in `picture`, picked from the register
    // by owner; a new line takes the animal (fillFromAnimal) only once per
    // animal chosen: OK's pass over the fields leaves what was entered after
    // the choice. Where `fillsOnOk` is false only the user leaving the field
    // (or the picker) fills: an identifier typed and never left is saved as
    // typed, with nothing taken over.
    ui::FormField &animalEntry(const QString &picture, bool fillsOnOk = true)
    {
        return entry(QStringLiteral("IDG"), SMOTRAS::Field::IDG, picture)
            .lookup(ui::fieldOf(GRLA::F::IDG), GRLA::Key::Po_IDG, QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku"))
            .onAccepted([this, fillsOnOk](ui::FormField &) {
                const QString idg = record<SMOTRAS>().IDG.trimmed();
                if (formRequest() == ui::RequestCode::Insert && !idg.isEmpty() && idg != m_filledFor
                    && (fillsOnOk || !isAcceptingAll())) {
                    m_filledFor = idg;
                    fillFromAnimal();
                }
                return true;
            });
    }

    virtual void fillFromAnimal() = 0;

    // The small button without a caption beside the class that empties it.
    ui::FormField &classClearButton()
    {
        auto *clear = new QToolButton;
        clear->setObjectName(QStringLiteral("clearClass"));
        clear->setToolTip(QStringLiteral("KLASA"));
        connect(clear, &QToolButton::clicked, this, [this] {
            takeScreen();
            record<SMOTRAS>().KLASA.clear();
            refresh();
        });
        m_classClear = &addControl(clear);
        return *m_classClear;
    }

    // The holding of the animal in the register's buffer, by owner and HID:
    // its address and place kept for the line; false when there is none.
    bool fetchHolding()
    {
        data::Session &s = *session();
        const GRLA &animal = s.template record<GRLA>();
        HIDOVI &holding = s.template record<HIDOVI>();
        holding.SH_VLASNIKA = animal.SH_VLASNIKA;
        holding.HID = animal.HID;
        if (animal.HID.trimmed().isEmpty() || !s.template access<HIDOVI>().open()
            || !s.template access<HIDOVI>().fetch(HIDOVI::Key::PO_HIDU))
            return false;
        m_holdingAddress = holding.HIDADRESA;
        m_holdingPlace = holding.HIDMESTO;
        return true;
    }

    // The line takes the animal's HID and the holding's address and place again.
    void putHolding()
    {
        SMOTRAS &line = record<SMOTRAS>();
        line.HID = session()->template record<GRLA>().HID;
        line.HIDADRESA = m_holdingAddress;
        line.HIDMESTO = m_holdingPlace;
        refresh();
    }

    ui::FormField *m_okvir = nullptr;
    ui::FormField *m_muskuloz = nullptr;
    ui::FormField *m_forma = nullptr;
    ui::FormField *m_vime = nullptr;
    ui::FormField *m_classClear = nullptr;
    QString m_holdingAddress;
    QString m_holdingPlace;
    QString m_filledFor;
};

} // namespace cattle
