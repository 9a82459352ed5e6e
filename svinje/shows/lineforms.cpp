// The forms of one line of a show list: a sow's, a gilt's and a boar's. A
// finished order refuses them; a new line is filled from the pig of its
// tattoo as the intake fills it; the breed (and on a sows' order the sex) is
// checked on the tattoo and again on save, whichever way the line was filled.

#include "windows.h"

#include "pigshows.h"

#include "svinje/frame/failuretext.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/session.h"
#include "platform/data/error.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

const QString kFinished = u"Zapisnik je gotov, zabranjene su promene!"_s;

template<class Line>
class ShowLineForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    using F = typename Line::Field;
    static constexpr bool kSows = std::is_same_v<Line, KZSTA_K>;
    static constexpr bool kGilts = std::is_same_v<Line, KZSTA_NZ>;
    static constexpr bool kBoars = std::is_same_v<Line, KZSTA_N>;

    static QString title() { return u"Form "_s + QLatin1String(Line::def().label); }

    void declare() override
    {
        setTable<Line>(title());
        addTab(u"&1) General"_s);
        entry(u"REDBR:"_s, F::REDBR, u"@n_5"_s).readOnly();
        if constexpr (kGilts)
            entry(u"FARMA:"_s, F::FARMA, u"@s19"_s).readOnly();
        if constexpr (kBoars) {
            m_again = new QCheckBox(u"Ponovo preuzmi plodnost"_s);
            m_again->setObjectName(u"PONOVI"_s);
            addControl(m_again);
        }
        // The tattoo's "..." opens the owner's pigs at once, whatever is typed.
        QToolButton *pick = ui::besideButton(u"tattooLookup"_s, u"Izbor iz liste: TETOVIR"_s);
        connect(pick, &QToolButton::clicked, this, [this] { pickPig(); });
        entry(u"TETOVIR:"_s, F::TETOVIR, u"@s9"_s)
            .onAccepted([this](ui::FormField &) { return tattooAccepted(); })
            .beside(pick);
        generalEntries();
        if constexpr (!kBoars) {
            addTab(u"&2) Poreklo"_s);
            entry(u"ODG O:"_s, F::ODG_O, u"@s4"_s);
            entry(u"OTAC:"_s, F::TETOVIR_O, u"@s9"_s);
            entry(u"HBRB O:"_s, F::HBRB_O, u"@s19"_s);
            entry(u"KLASA O:"_s, F::KLASA_O, u"@s3"_s);
            entry(u"ODG M:"_s, F::ODG_M, u"@s4"_s);
            entry(u"TETOVIR M:"_s, F::TETOVIR_M, u"@s9"_s);
            entry(u"HBRB M:"_s, F::HBRB_M, u"@s19"_s);
            entry(u"KLASA M:"_s, F::KLASA_M, u"@s3"_s);
        }
    }

    // The line's own entries after its tattoo: a sow's litters, a gilt's
    // mating and teats, a boar's licence, scores and (on their own tab) counts.
    void generalEntries()
    {
        entry(u"HBRB:"_s, F::HBRB, u"@s19"_s);
        entry(u"ID:"_s, F::IDBROJ, u"@s18"_s);
        date(u"DATUM R:"_s, F::DATUM_R, u"@d5"_s);
        if constexpr (!kBoars)
            date(u"DATUM PP:"_s, F::DATUM_PP, u"@d5"_s);
        if constexpr (kSows) {
            entry(u"BROJ LEGALA:"_s, F::BROJ_LEGALA, u"@n2"_s);
            entry(u"OPRAŠENO ŽIVO:"_s, F::UK_ZIVO, u"@n_3"_s);
            entry(u"OPRAŠENO MRTVO:"_s, F::UK_MRTVO, u"@n_3"_s);
            entry(u"ZALUČENO:"_s, F::UK_ZAL, u"@n_3"_s);
            entry(u"PROSEK LEGLA - ŽIVO:"_s, F::PROS_ZIVO, u"@n6.2"_s);
            entry(u"PROSEK LEGLA - ZALUČENO:"_s, F::PROS_ZAL, u"@n6.2"_s);
            entry(u"OCENA EXT:"_s, F::OCENA_EXT, u"@n5.2"_s);
            entry(u"PRIMEDBA:"_s, F::PRIMEDBA, u"@s29"_s);
            entry(u"KLASA:"_s, F::KLASA, u"@s3"_s);
        } else if constexpr (kGilts) {
            entry(u"NERAST:"_s, F::TETOVIR_NER, u"@s9"_s);
            entry(u"BROJ SISA:"_s, F::BROJ_SISA, u"@n2"_s);
            entry(u"OCENA EXT:"_s, F::OCENA_EXT, u"@n5.2"_s);
            entry(u"PRIMEDBA:"_s, F::PRIMEDBA, u"@s29"_s);
        } else {
            entry(u"BROJ DOZVOLE:"_s, F::BROJ_DOZVOLE, u"@s19"_s);
            entry(u"OCENA EXT:"_s, F::OCENA_EXT, u"@n5.2"_s);
            entry(u"POREKLO:"_s, F::POREKLO, u"@n5.2B"_s);
            entry(u"PLODNOST:"_s, F::PLODNOST, u"@n5.2B"_s);
            entry(u"KLASA:"_s, F::KLASA, u"@s3"_s);
            addTab(u"2) Ostalo"_s);
            entry(u"OSEM K:"_s, F::OSEM_K, u"@n_5"_s);
            entry(u"OSEM N:"_s, F::OSEM_N, u"@n_5"_s);
            entry(u"OSEM UK:"_s, F::OSEM_UK, u"@n_5"_s);
            entry(u"OPRAS K:"_s, F::OPRAS_K, u"@n_5"_s);
            entry(u"OPRAS N:"_s, F::OPRAS_N, u"@n_5"_s);
            entry(u"OPRAS UK:"_s, F::OPRAS_UK, u"@n_5"_s);
        }
    }

    void primeRecord() override
    {
        const KZNAL &o = record<KZNAL>();
        Line &l = record<Line>();
        l.GODINA = o.GODINA;
        l.OZNAKA = o.OZNAKA;
        l.TIP = o.TIP;
        l.RASA = o.RASA;
        l.SH_VLASNIKA = o.SH_VLASNIKA;
        l.REDBR = 0;
        // A new line belongs to the regional organisation of the owner's
        // place from the start, whether or not a pig fills it.
        l.SH_SLUZBE = qint16(PigShows(*session()).ownersOffice(o));
    }

    int startup() override
    {
        // A finished order's lines are not opened at all, not even to view.
        if (record<KZNAL>().GOTOV != 0) {
            QApplication::beep();
            ui::MessageBox::show(kFinished, QString(), ui::MessageIcon::Exclamation, u"OK"_s, 1, false, nullptr);
            return 1;
        }
        if (const int refused = FormWindow::startup())
            return refused;
        if (m_again)
            m_again->setVisible(formRequest() == ui::RequestCode::Change);
        return 0;
    }

    // The breed and sex of the line's pig, on every save.
    bool validate() override
    {
        if (!FormWindow::validate())
            return false;
        if (!checkPig(record<Line>().TETOVIR))
            return false;
        // Counts asked for again and not taken leave the line unsaved: it would
        // pass for one with its counts of today.
        if (m_again && m_again->isVisible() && m_again->isChecked()
            && ui::MessageBox::ask(u"Podaci o osemenjavanju u prasenju bice ponovo preuzeti?"_s, u"PREUZMI PODATKE"_s,
                                   u"Da|Ne"_s, 2, window()))
            return fill(record<Line>().TETOVIR);
        return true;
    }

private:
    // False (with its message) when the pig's breed is not the order's, or a
    // boar stands on a sows' order; a pig the owner does not have passes.
    bool checkPig(const QString &tattoo)
    {
        if (tattoo.trimmed().isEmpty())
            return true;
        SVINJE pig;
        const KZNAL &o = record<KZNAL>();
        data::Result r;
        if (!PigShows(*session()).ownersPig(o, tattoo, &pig, &r))
            return r || pigNotRead(r);
        QString message;
        if (pig.RASA.trimmed() != o.RASA.trimmed())
            message = u"Rasa komisijskog zapisnika nije ista sa rasom odabranog grla."_s;
        else if (showCategory(o.TIP) == ShowCategory::Sows && pig.POL.trimmed() == u"M"_s)
            message = u"Nerastovi idu na poseban komisijski zapisnik."_s;
        if (message.isEmpty())
            return true;
        ui::MessageBox::show(message, QString(), ui::MessageIcon::Exclamation, u"OK"_s, 1, false, window());
        return false;
    }

    // A pig that cannot be read is not checked, so its line is not saved.
    bool pigNotRead(const data::Result &r)
    {
        showError(title(), failureText(u"Grlo nije pročitano, pa rasa i pol nisu provereni i stavka nije upisana. "
                                       "Proverite vezu sa bazom i potvrdite tetovir ponovo."_s,
                                       r));
        return false;
    }

    bool tattooAccepted()
    {
        Line &l = record<Line>();
        const QString tattoo = l.TETOVIR.trimmed();
        if (tattoo.isEmpty())
            return true;
        SVINJE pig;
        data::Result r;
        if (!PigShows(*session()).ownersPig(record<KZNAL>(), tattoo, &pig, &r)) {
            if (!r)
                return pigNotRead(r);
            SVINJE &wanted = record<SVINJE>();
            wanted.SH_VLASNIKA = record<KZNAL>().SH_VLASNIKA;
            wanted.TETOVIR = tattoo;
            if (callProcedure(u"IzborSvinje_Smotra"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
                return false;
            l.TETOVIR = record<SVINJE>().TETOVIR;
            refresh();
        }
        if (!checkPig(l.TETOVIR))
            return false;
        // A new line is filled when its tattoo is accepted in its entry, never
        // by the check of every field on OK, which keeps what the user changed.
        if (formRequest() == ui::RequestCode::Insert && !isAcceptingAll())
            fill(l.TETOVIR);
        return true;
    }

    // The lookup button: the owner's pigs in the picker on the tattoo typed;
    // a chosen pig's tattoo goes into the line, and a new line is filled for
    // the tattoo it then holds (chosen, or as typed after a cancel).
    void pickPig()
    {
        takeScreen();
        Line &l = record<Line>();
        SVINJE &wanted = record<SVINJE>();
        wanted.SH_VLASNIKA = record<KZNAL>().SH_VLASNIKA;
        wanted.TETOVIR = l.TETOVIR.trimmed();
        if (callProcedure(u"IzborSvinje_Smotra"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            l.TETOVIR = record<SVINJE>().TETOVIR;
        refresh();
        if (formRequest() == ui::RequestCode::Insert && !l.TETOVIR.trimmed().isEmpty())
            fill(l.TETOVIR);
    }

    // The line filled from the owner's pig of `tattoo`; false (told) when it
    // could not be, the line then as it was.
    bool fill(const QString &tattoo)
    {
        data::Result r;
        Line &l = record<Line>();
        Line filled = l;
        QStringList blank;
        bool read = false;
        if constexpr (kBoars)
            read = PigShows(*session()).fillLine(record<KZNAL>(), tattoo, filled, &r, &blank);
        else
            read = PigShows(*session()).fillLine(record<KZNAL>(), tattoo, filled, &r);
        if (read) {
            l = filled;
            m_blank = blank;
            refresh();
            return true;
        }
        if (!r)
            showError(title(), failureText(u"Podaci grla nisu preuzeti u stavku. Proverite vezu sa bazom i "
                                           "potvrdite tetovir ponovo."_s,
                                           r));
        else if constexpr (kBoars)
            ui::MessageBox::show(QString::number(data::RecordNotFound) + u" Nerast vise nije kod tog vlasnika!"_s,
                                 QString(), ui::MessageIcon::Exclamation, u"OK"_s, 1, false, window());
        return false;
    }

    // A boar's line filled from his pig stores the quotients whose divisor
    // was 0 blank, as the order's intake does, in the transaction of its write.
    bool save() override
    {
        if constexpr (kBoars) {
            if (!m_blank.isEmpty()) {
                bool written = false;
                const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
                    if (!(written = FormWindow::save()))
                        return data::Result(data::Error(-1, QString()));
                    return PigShows(*session()).blankQuotients(record<KZNAL>(), record<Line>().TETOVIR, m_blank);
                });
                if (written && !r) {
                    showError(title(), failureText(u"Stavka nije upisana. Proverite vezu sa bazom i pritisnite OK "
                                                   "ponovo."_s,
                                                   r));
                    return false;
                }
                return written && r;
            }
        }
        return FormWindow::save();
    }

    QStringList m_blank;
    QCheckBox *m_again = nullptr;
};

} // namespace

void registerLineForms(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<ShowLineForm<KZSTA_K>>(u"UpdateKZSTA_K"_s));
    registry.add(ui::FormWindow::procedure<ShowLineForm<KZSTA_NZ>>(u"UpdateKZSTA_NZ"_s));
    registry.add(ui::FormWindow::procedure<ShowLineForm<KZSTA_N>>(u"UpdateKZSTA_NER"_s));
}

} // namespace svinje
