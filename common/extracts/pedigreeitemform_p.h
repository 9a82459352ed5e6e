#pragma once
// A pedigree order item's form (UpdatePEDS) of PedigreeOrderWindows.
// Included by pedigreeorderwindows.h.

namespace common::extracts {

template<class T>
class PedigreeOrderWindows<T>::UpdatePEDS : public ui::FormOf<PEDS>
{
public:
    using ui::FormOf<PEDS>::FormOf;

protected:
    using F = typename PEDS::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form PEDS"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"RB:"_s, F::RB, u"@n6"_s);
        const ExtractProfile &p = T::profile();
        const data::TableDef &owners = VLASNICI::def();
        const data::TableDef &animals = GRLA::def();
        const int ownerCode = fieldIndexOf(owners, p.owners.code);
        const int identifier = fieldIndexOf(animals, p.animals.identifier);
        this->entry(u"ODGAJIVAČ"_s, F::SH_ODG, u"@s4"_s)
            .lookup(ui::fieldOf<VLASNICI>(ownerCode), keyBeginningWith(owners, ownerCode), u"BrowseVLASNICI"_s)
            .show(ui::fieldOf<VLASNICI>(fieldIndexOf(owners, p.owners.name)), u"@s30"_s)
            .onAccepted([this](ui::FormField &) {
                // The animals' list opens at the breeder.
                const data::TableDef &g = GRLA::def();
                if (const int owner = fieldIndexOf(g, T::profile().animals.owner); owner >= 0)
                    (void)data::setFieldValue(g, this->session()->buffer(g), owner, this->record().SH_ODG);
                return true;
            });
        this->entry(u"ID:"_s, F::ID, u"@s20"_s)
            .lookup(ui::fieldOf<GRLA>(identifier), keyBeginningWith(animals, identifier), T::look().animalPicker)
            .onAccepted([this](ui::FormField &) {
                fillFromRegister();
                return true;
            });
        this->entry(u"BROJ IZ GME:"_s, F::HB, u"@s15"_s);
        this->entry(u"DEO U GME:"_s, F::DEOGME, u"@s1"_s);
        this->entry(u"KATEGORIJA:"_s, F::KATEGORIJA, u"@s20"_s);
        this->date(u"DATUM:"_s, F::DATUMR, u"@d5"_s);
        this->entry(u"BROJ REG.:"_s, F::REGBR, u"@s20"_s);
        this->entry(u"RB.SMOTRA:"_s, F::RBSMOTRA, u"@n13b"_s);
        this->entry(u"GODINA:"_s, F::GODSMOTRA, u"@n4b"_s);
        this->date(u"DATUM OS:"_s, F::DATUM_OS, u"@d5b"_s);
        this->entry(u"BIK OS:"_s, F::BIK_OS, u"@s40"_s);
        this->addTab(u"&2) Poreklo"_s);
        this->entry(u"IME I HB OCA:"_s, F::IME_HB_O, u"@s40"_s);
        this->entry(u"HB M:"_s, F::HB_M, u"@s15"_s);
        this->entry(u"DEO U GME:"_s, F::MDEOGME, u"@s1"_s);
        this->entry(u"ID M:"_s, F::ID_M, u"@s20"_s);
        this->entry(u"BROJ PEDIGREA:"_s, F::PEDIGRE, u"@s20"_s);
        this->addTab(u"&3) Adrese"_s);
        this->entry(u"NAZIV O:"_s, F::NAZIV_O, u"@s30"_s);
        this->entry(u"ADRESA O:"_s, F::ADRESA_O, u"@s30"_s);
        this->entry(u"MESTO O:"_s, F::MESTO_O, u"@s30"_s);
        this->entry(u"NAZIV V:"_s, F::NAZIV_V, u"@s30"_s);
        this->entry(u"ADRESA V:"_s, F::ADRESA_V, u"@s30"_s);
        this->entry(u"MESTO V:"_s, F::MESTO_V, u"@s30"_s);
        this->date(u"DATUM PROD:"_s, F::DATUM_PROD, u"@d5"_s);
        this->entry(u"NAZIV ROO:"_s, F::NAZIV_ROO, u"@s30"_s);
        this->entry(u"NAZIV OOO:"_s, F::NAZIV_OOO, u"@s50"_s);
    }

    void primeRecord() override
    {
        const PEDN &order = this->template record<PEDN>();
        PEDS &r = this->record();
        r.BROJ = order.BROJ;
        r.NAZIV_V = order.NAZIV_V;
        r.ADRESA_V = order.ADRESA_V;
        r.MESTO_V = order.MESTO_V;
        r.DATUM_PROD = order.DATUM;
    }

    void afterOpen() override
    {
        ui::FormOf<PEDS>::afterOpen();
        m_filled = this->record().ID.trimmed();
    }

    bool validate() override
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *this->session();
        const quint32 order = this->record().BROJ;
        qint64 number = this->record().RB;
        const bool ok = orderparts::numberOnSave(
            *this, number, [&s, order](data::Result *error) { return qint64(nextPedigreeItem(s, T::profile(), order, error)); },
            [&s, order](qint64 n) { return pedigreeItemExists(s, T::profile(), order, quint16(n)); },
            u"Otpremnica sa tim rednim brojem već postoji!"_s);
        this->record().RB = quint16(number);
        this->refresh();
        return ok;
    }

    // The item and its order's count together.
    bool save() override
    {
        data::Session &s = *this->session();
        return data::Transaction::run(s, [&]() -> data::Result {
                   if (!ui::FormOf<PEDS>::save())
                       return data::Error(data::BackEndError, QString());
                   return recountPedigreeOrder(s, T::profile(), this->record().BROJ);
               })
            .ok();
    }

private:
    // A newly chosen animal fills the item (an animal not in the register changes nothing).
    void fillFromRegister()
    {
        using namespace Qt::StringLiterals;
        const QString id = this->record().ID.trimmed();
        if (id.isEmpty() || id == m_filled)
            return;
        const PEDN &order = this->template record<PEDN>();
        PedigreeItem item;
        bool found = false;
        const data::Result r = fillPedigreeItem(
            *this->session(), T::profile(), id, {order.DATUM, orderparts::organisationSetting(u"NAZIVFIRME"_s), true}, item, &found);
        if (!r) {
            orderparts::tell(r.text(), this->window(), ui::MessageIcon::Error);
            return;
        }
        if (!found)
            return;
        m_filled = id;
        takeRegisterValues(item, this->record());
        this->refresh();
    }

    QString m_filled;
};

} // namespace common::extracts
