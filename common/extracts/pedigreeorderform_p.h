#pragma once
// The pedigree order's form (UpdatePEDN) of PedigreeOrderWindows.
// Included by pedigreeorderwindows.h.

namespace common::extracts {

template<class T>
class PedigreeOrderWindows<T>::UpdatePEDN : public ui::FormOf<PEDN>
{
public:
    using ui::FormOf<PEDN>::FormOf;

protected:
    using F = typename PEDN::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form PEDN"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"BROJ:"_s, F::BROJ, u"@n06"_s);
        m_owner = new QLineEdit;
        m_owner->setObjectName(u"PRVIVLASNIK"_s);
        m_owner->setMaxLength(4);
        m_owner->setToolTip(u"Ako unesete sifru vlasnika, sva njegova grla bice stavljena na zahtev za pedigre"_s);
        m_ownerField = &this->addControl(m_owner, u"VLASNIK:"_s);
        this->date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        this->optionGroup(F::NS_BG, {{u"NS"_s, u"NS"_s}, {u"BG"_s, u"BG"_s}}, u"IZABERI GOO"_s);
        this->entry(u"RASA:"_s, F::RASA, u"@s25"_s).lookup(T::breedLookup());
        this->addControl(new QLabel(u"PEDIGRE DOSTAVITI:"_s));
        this->entry(u"NAZIV:"_s, F::NAZIV_PED, u"@s50"_s);
        this->entry(u"ADRESA:"_s, F::ADRESA_PED, u"@s50"_s);
        this->addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
        this->entry(u"NAZIV:"_s, F::NAZIV_FAK, u"@s50"_s);
        this->entry(u"ADRESA:"_s, F::ADRESA_FAK, u"@s50"_s);
        this->entry(u"PIB:"_s, F::PIB_FAK, u"@s15"_s);
        this->entry(u"VREDNOST:"_s, F::VREDNOST, u"@n-12.2"_s);
        this->checkBox(F::PLACENO, u"PLAĆENO"_s);
        this->checkBox(F::GOTOV, u"ZAKLJUČAN"_s);
        this->addControl(new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s));
        this->entry(u"NAZIV:"_s, F::NAZIV_V, u"@s30"_s);
        this->entry(u"ADRESA:"_s, F::ADRESA_V, u"@s30"_s);
        this->entry(u"MESTO:"_s, F::MESTO_V, u"@s30"_s);
    }

    void primeRecord() override
    {
        using namespace Qt::StringLiterals;
        using orderparts::organisationSetting;
        PEDN &r = this->record();
        r.DATUM = ui::AppState::instance().today();
        r.NS_BG = u"NS"_s;
        r.NAZIV_PED = r.NAZIV_FAK = organisationSetting(u"NAZIVFIRME"_s);
        r.ADRESA_PED = r.ADRESA_FAK = organisationSetting(u"Adresa"_s) + u", "_s + organisationSetting(u"Mesto"_s);
        r.PIB_FAK = organisationSetting(u"PIB"_s);
    }

    // An order with items goes with its items when the program says so.
    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (this->formRequest() != ui::RequestCode::Delete || !T::look().deleteWithItems)
            return ui::FormOf<PEDN>::startup();
        data::Session &s = *this->session();
        const quint32 order = this->record().BROJ;
        const int items = pedigreeItemCount(s, T::profile(), order);
        if (items == 0)
            return ui::FormOf<PEDN>::startup();
        if (ui::MessageBox::show(u"Nalog %1 ima stavki: %2. Obrisati nalog zajedno sa stavkama?"_s.arg(order).arg(items),
                                 u"BRISANJE NALOGA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, this->window())
            != 1)
            return 1;
        int deleted = 0;
        if (const data::Result r = deletePedigreeOrder(s, T::profile(), order, &deleted); !r) {
            orderparts::tell(r.text(), this->window(), ui::MessageIcon::Error);
            return 1;
        }
        s.changed({&PEDS::def(), data::Change::Deleted, {}});
        s.changed({&PEDN::def(), data::Change::Deleted, {}});
        this->setResponse(ui::ResponseCode::Completed);
        return 1;
    }

    void onRefresh() override { m_ownerField->setVisible(this->formRequest() == ui::RequestCode::Insert); }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *this->session();
        qint64 number = this->record().BROJ;
        const bool ok = orderparts::numberOnSave(
            *this, number, [&s](data::Result *error) { return qint64(nextPedigreeOrder(s, T::profile(), error)); },
            [&s](qint64 n) { return pedigreeOrderExists(s, T::profile(), quint32(n)); }, u"Pedigre sa tim rednim brojem već postoji!"_s);
        this->record().BROJ = quint32(number);
        this->refresh();
        return ok;
    }

    // A new order and the animals it takes over are written together.
    bool save() override
    {
        using namespace Qt::StringLiterals;
        using orderparts::organisationSetting;
        data::Session &s = *this->session();
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        const QString owner = m_owner->text().trimmed();
        QString failed;
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            if (!ui::FormOf<PEDN>::save())
                return data::Error(data::BackEndError, QString());
            if (!inserting || owner.isEmpty())
                return {};
            const PEDN &o = this->record();
            const PedigreeTakeOver takeOver{o.BROJ, owner, o.NAZIV_V, o.ADRESA_V, o.MESTO_V,
                                            {o.DATUM, organisationSetting(u"NAZIVFIRME"_s)}};
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, this->window());
            progress.setWindowTitle(u"Preuzimanje grla na zahtev za pedigre..."_s);
            progress.setCancellable(false);
            progress.setText(u"Preuzeto: 00000"_s);
            progress.show();
            int added = 0;
            const data::Result t = takeOverOwnerAnimals(s, T::profile(), takeOver, &added, [&](int n) {
                progress.setText(u"Preuzeto: %1"_s.arg(n, 5, 10, QChar(u'0')));
                progress.keepGoing();
            });
            progress.close();
            if (!t)
                failed = t.text();
            else
                this->record().BROJGRLA = quint32(added);
            return t;
        });
        if (!r) {
            if (!failed.isEmpty())
                orderparts::tell(u"Preuzimanje grla nije uspelo, nalog nije upisan: "_s + failed, this->window(),
                                 ui::MessageIcon::Error);
            return false;
        }
        if (!inserting && this->record().GOTOV != 0 && !this->record().KOD.trimmed().isEmpty())
            offerCulling(s, T::profile(), this->record().BROJ, u"Želite li izlučiti grla kod prethodnog vlasnika?"_s, this->window());
        return true;
    }

private:
    QLineEdit *m_owner = nullptr;
    ui::FormField *m_ownerField = nullptr;
};

} // namespace common::extracts
