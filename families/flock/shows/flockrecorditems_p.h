#pragma once
// An item's form (ItemForm) and the chosen holding (ChosenHolding), of flockrecordwindows.h.
// Included by flockrecordwindows.h, in this order.

namespace flock::shows {

template<class T>
class ItemForm : public ui::FormOf<typename T::Items>
{
public:
    using ui::FormOf<typename T::Items>::FormOf;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using Ovce = typename T::Animal;
    using F = typename KZAPO_NS::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        const FlockShowWords &words = T::words();
        this->setTable(u"Form KZAPO_NS"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"REDBR:"_s, F::REDBR, u"@n13"_s);
        if (words.formTattooFirst)
            this->entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        ui::FieldLookup animal = ui::codeLookup<Ovce>(Ovce::Field::ACS, Ovce::Key::PO_ACS, u"IzaberiOvcuVID"_s);
        this->entry(u"ACS"_s, F::ID, u"@s20"_s).lookup(animal).onAccepted([this](ui::FormField &) { return animalAccepted(); });
        if (!words.formTattooFirst)
            this->entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        this->entry(u"Tip:"_s, F::OCENATIP, u"@n4.1b"_s);
        this->entry(u"Oblik:"_s, F::OCENAOBLIK, u"@n4.1b"_s);
        this->entry(u"Težina (kg):"_s, F::MASA, words.itemAmountPicture);
        this->entry(words.formYield, F::VUNA_MLEKO, words.itemAmountPicture);
        this->optionGroup(F::KLASA,
                          {{u"E"_s, u"E"_s}, {u"I"_s, u"I"_s}, {u"IA"_s, u"IA"_s}, {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s},
                           {u"---"_s, QString()}},
                          u"KLASA"_s);
        this->entry(u"HB"_s, F::HB, u"@s13"_s);
        this->date(u"DATUMR:"_s, F::DATUMR, words.itemDatePicture);
        this->entry(u"REGBR:"_s, F::REGBR, u"@s20"_s);
        this->entry(u"TETOVIR O"_s, F::TETOVIR_O, u"@s15"_s);
        this->entry(u"TETOVIR M:"_s, F::TETOVIR_M, u"@s15"_s);
        this->entry(u"HB O:"_s, F::HB_O, u"@s15"_s);
        this->entry(u"HB M:"_s, F::HB_M, u"@s15"_s);
        this->entry(u"ID O:"_s, F::ID_O, u"@s20"_s);
        this->entry(u"ID M:"_s, F::ID_M, u"@s20"_s);
        this->date(u"DATUM PJ:"_s, F::DATUM_PJ, words.itemBlankDatePicture);
        this->entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s30"_s);
        this->entry(u"STARI ID:"_s, F::STARI_ID, u"@s20"_s);
        this->date(u"DATUM REMARKIRANJA"_s, F::DATUM_REMARK, words.itemBlankDatePicture);
        this->optionGroup(F::VRSTA, {{words.grownFemale, 1}, {u"ŠILJEŽE"_s, 2}, {words.grownMale, 3}, {u"PODMLADAK"_s, 4}},
                          u"Kategorija"_s);
        this->optionGroup(F::POL, {{u"Ž"_s, u"Ž"_s}, {u"M"_s, u"M"_s}}, u"POL"_s);
        const std::pair<QString, data::FieldRef<KZAPO_NS>> measures[] = {
            {u"Visina grebena:"_s, F::VG1},       {u"Dužina trupa:"_s, F::DT1},      {u"Širina grudi:"_s, F::SG1},
            {u"Dubina grudi:"_s, F::DG1},         {u"Obim grudi:"_s, F::OBIMGRUDI1}, {u"Obim pred. cev.:"_s, F::OBIM1},
            {u"Obim testisa:"_s, F::OBIMTESTISA1}, {u"Širina karlice:"_s, F::SIRINAKARLICE1}};
        for (const auto &[prompt, f] : measures)
            this->entry(prompt, f, u"@n3b"_s);
        this->checkBox(F::ROGOVI1, u"Rogovi:"_s);
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        const ui::RequestCode r = this->formRequest();
        if (r != ui::RequestCode::View && this->session()->template record<KZAPO_N_NS>().GOTOV != 0) {
            QApplication::beep();
            ui::MessageBox::show(u"Zapisnik je gotov, nemate pravo da ga menjate!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, this->window());
            return 1;
        }
        return ui::FormOf<KZAPO_NS>::startup();
    }

    // A new item belongs to the record in the heads' buffer.
    void primeRecord() override
    {
        const KZAPO_N_NS &h = this->template record<KZAPO_N_NS>();
        KZAPO_NS &i = this->record();
        i.GODINA = h.GODINA;
        i.OZNAKA = h.OZNAKA;
        i.SH_VLASNIKA = h.SH_VLASNIKA;
        i.RASA = h.RASA;
    }

private:
    // A new item of the chosen animal: refused for another breed than the record's, else filled from the register.
    bool animalAccepted()
    {
        using namespace Qt::StringLiterals;
        if (this->formRequest() != ui::RequestCode::Insert || this->isAcceptingAll())
            return true;
        KZAPO_NS &item = this->record();
        const KZAPO_N_NS &head = this->template record<KZAPO_N_NS>();
        const Ovce &chosen = this->template record<Ovce>();
        if (chosen.ACS.trimmed().compare(item.ID.trimmed(), Qt::CaseInsensitive) == 0
            && chosen.RASA.trimmed() != head.RASA.trimmed()) {
            QApplication::beep();
            ui::MessageBox::show(u"Rasa grla nije ista kao na komisijskom zapisniku!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, this->window());
            if (ui::FormField *tattoo = this->field(F::TETOVIR))
                tattoo->widget()->setFocus();
            return true;
        }
        FlockRecords records(*this->session(), T::recordProfile(), core::Clock::current());
        const RecordKey key = keyOf(head);
        const QList<std::pair<QString, QVariant>> fill = records.itemFill(key, head.DATUM, item.ID.trimmed());
        const QString klass = item.KLASA.trimmed();
        data::TableAccess &items = this->access();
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
        this->refresh();
        return true;
    }
};

// UpisIzabranogHIDsmotra, "IZABERI HID": the typed holding (any owner's row
// of that identifier) into every item of the record in the heads' buffer.
template<class T>
class ChosenHolding : public ui::WindowController
{
public:
    explicit ChosenHolding(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        using namespace Qt::StringLiterals;
        auto *page = new QWidget;
        page->setWindowTitle(u"IZABERI HID"_s);
        m_hid = new QLineEdit(page);
        m_hid->setObjectName(u"IZABRANIHID"_s);
        m_hid->setMaxLength(12);
        auto *prompt = new QLabel(u"HID:"_s, page);
        prompt->setBuddy(m_hid);
        auto *field = new QHBoxLayout;
        field->addWidget(prompt);
        field->addWidget(m_hid);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(field);
        layout->addWidget(new QLabel(u"UNETI HID BIĆE UPISAN SVIM GRLIMA."_s, page));
        layout->addLayout(buttons);
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] {
            write();
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void write()
    {
        using namespace Qt::StringLiterals;
        FlockRecords records(*session(), T::recordProfile(), core::Clock::current());
        bool found = false;
        const common::shows::StepResult r =
            records.fillChosenHolding(keyOf(session()->template record<typename T::Heads>()), m_hid->text(), u"N"_s, &found);
        if (r.ok() && !found)
            ui::MessageBox::show(u"Izabrani HID ne postoji u bazi HIDova!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
        else if (r.ok())
            ui::MessageBox::show(u"Uspesno upisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                 false, window());
        else
            ui::MessageBox::show(r.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        if (r.ok() && found)
            session()->changed({&T::Items::def(), data::Change::Changed, {}});
    }

    QLineEdit *m_hid = nullptr;
};

// ---- the prints ----

// The breeds whose usual record the main organisation signs too.
inline bool signedByMainOrganisation(data::Session &session, const QString &breed)
{
    data::Statement st(session, QStringLiteral("SELECT IDRASE FROM {Rase} WHERE RASA = :r"));
    st.bind(QStringLiteral("r"), breed.trimmed());
    if (!st.exec() || !st.next())
        return false;
    const int id = st.value(0).toInt();
    return id == 5 || id == 23;
}

} // namespace flock::shows
