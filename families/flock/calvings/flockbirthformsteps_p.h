/*
 * Carries a birth through an OK: okPressed fills the derived fields, validate decides whether the
 * row may be written, and save writes it and, for one dam's litter, prepares the next young. The
 * steps share the form's record buffers, so a new read of the sire replaces the one that later
 * comparisons see. The kinship warnings depend on this, as they compare whatever sire and dam the
 * buffers hold at that moment. Outside an OK, a typed sire tattoo is turned into an identifier by
 * a direct read or by a selection procedure.
 */
#pragma once
// The later steps of the flock birth form (FlockBirthForm's checks, saves and fills) of flockbirthform.h.
// Included by flockbirthform.h where it stands.

namespace flock {

// Puts owner and tattoo into the sire buffer and takes the first animal that matches both. The
// tattoo comes from the birth row, the owner from the caller: save passes the dam's owner, the
// tattoo field the row's.
template<class R>
bool FlockBirthForm<R>::readSireByTattoo(const QString &owner)
{
    Sires &ram = sire();
    data::TableAccess &t = this->session()->template access<Sires>();
    ram.SH_VLASNIKA = owner;
    ram.TETOVIR = row().TETOVIR_O;
    return t.open() && Internal::firstOfOwnerTattoo(t, Sires::Key::PO_VL_TET);
}

template<class R>
bool FlockBirthForm<R>::readSireById()
{
    Sires &ram = sire();
    data::TableAccess &t = this->session()->template access<Sires>();
    ram.ACS = row().IDO;
    const bool found = t.open() && t.fetch(Sires::Key::PO_ACS);
    // An empty record replaces the one just searched with, so no earlier ram's birth day or
    // pedigree is compared in place of the missing sire.
    if (!found)
        ram = Sires();
    return found;
}

// A program that shows the warnings once per OK shows them at the checks'
// kinship step only; the others at every comparison point.
template<class R>
void FlockBirthForm<R>::checkKinship()
{
    if (profile().kinshipOncePerOk) {
        if (m_kinshipShown)
            return;
        // okPressed clears this flag, so within one OK a second comparison, such as save's after
        // validate's, stays silent.
        m_kinshipShown = true;
    }
    showKinship();
}

// Leaves m_kinshipShown alone, so a direct call does not use up the one showing of the next OK.
template<class R>
void FlockBirthForm<R>::showKinship()
{
    Internal::warnKinship(kinshipMatches(common::KinshipForm::Warning, row().TETOVIR_O, flockPedigree(sire()),
                                         flockPedigree(dam())),
                          words().kinshipCaption, this->window());
}

template<class R>
bool FlockBirthForm<R>::sireTattooAccepted(ui::FormField &field)
{
    // The identifier is looked up only while this field has the focus and no OK is taking all the
    // fields; otherwise just the kinship part below runs.
    const bool focused = field.widget() && field.widget()->hasFocus() && !this->isAcceptingAll();
    if (focused) {
        Births &r = row();
        // Kept before the lookup overwrites it: the notice is for an identifier that was there and
        // has changed, so filling an empty one is silent.
        const QString before = Internal::clipRight(r.IDO);
        if (readSireByTattoo(r.SH_VLASNIKA)) {
            r.IDO = sire().ACS;
            if (keys())
                r.OKLJUC = sire().KLJUC;
        } else {
            sire().SH_VLASNIKA = r.SH_VLASNIKA;
            sire().TETOVIR = r.TETOVIR_O;
            if (this->callProcedure(QStringLiteral("SelektOvanTet"), ui::RequestCode::Select)
                == ui::ResponseCode::Completed) {
                takeSire();
            } else {
                // Without a completed pick the old identifier can't be matched to the typed
                // tattoo, so it is cleared and the field is refused.
                r.IDO.clear();
                at(P::IDO)->reload();
                if (!before.isEmpty())
                    Internal::tellBirth(words().sireNotice, false, this->window());
                return false;
            }
        }
        reload({P::TETOVIR_O, P::IDO, P::OKLJUC});
        if (!before.isEmpty() && before != Internal::clipRight(r.IDO))
            Internal::tellBirth(words().sireNotice, false, this->window());
    }
    // In the once-per-OK programs the warnings are shown directly here, and not while an OK takes
    // the fields; the checks' own kinship step then still has its showing.
    if (!damMode()) {
        if (!profile().kinshipOncePerOk)
            checkKinship();
        else if (!this->isAcceptingAll())
            showKinship();
    }
    return true;
}

template<class R>
void FlockBirthForm<R>::pickSireByTattoo()
{
    this->takeScreen();
    sire().SH_VLASNIKA = row().SH_VLASNIKA;
    sire().TETOVIR = row().TETOVIR_O;
    // A pick that is not completed leaves the row's sire as he was, unlike in sireTattooAccepted,
    // which clears him.
    if (this->callProcedure(QStringLiteral("SelektOvanTet"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return;
    takeSire();
    this->refresh();
}

// The litter type's service day and the register year are set before the
// fields are taken in turn, so the birth day's proposal does not run again.
template<class R>
void FlockBirthForm<R>::okPressed()
{
    m_kinshipShown = false;
    if (this->isViewMode())
        return;
    Births &r = row();
    if (profile().parentsRequired && (Internal::clipRight(r.IDM).isEmpty() || Internal::clipRight(r.IDO).isEmpty()))
        return;
    // The sire as the checks read him, so that his tattoo's kinship check
    // while the fields are taken compares him.
    if (damMode()) {
        if (keys())
            r.MKLJUC = dam().KLJUC;
    } else {
        readSireById();
    }
    // Derived from the birth day at each OK, so a register year left from an earlier day is
    // replaced.
    r.GODREG = qint16(flockRegisterYear(profile(), r.DATUM));
    r.DATUM_O = serviceDayAtOk(profile(), r.DATUM, r.DATUM_O, r.TIP, core::Clock::current());
    reload({P::GODREG, P::DATUM_O, P::MKLJUC});
}

template<class R>
bool FlockBirthForm<R>::validate()
{
    Births &r = row();
    const FlockBirthProfile &p = profile();
    const bool insert = this->formRequest() == ui::RequestCode::Insert;
    // Set on insert in Register mode only; an update keeps the register owner already in the row.
    if (insert && !damMode())
        r.REGVLASNIK = r.SH_VLASNIKA;
    // The breed of one dam's young is checked once its parents are there.
    const bool parents = !Internal::clipRight(r.IDM).isEmpty() && !Internal::clipRight(r.IDO).isEmpty();
    if (damMode() && (parents || !p.parentsRequired)) {
        const Dams &d = dam();
        Breeds &breed = *static_cast<Breeds *>(this->buffer(Breeds::def()));
        data::TableAccess &t = this->session()->template access<Breeds>();
        // An empty breed takes the dam's silently; one that can't be read from the breeds table is
        // replaced by the dam's with a message, and the checks go on.
        if (Internal::clipRight(r.RASA).isEmpty())
            r.RASA = d.RASA;
        breed.RASA = r.RASA;
        if (!(t.open() && t.fetch(Breeds::Key::PO_RASI))) {
            r.RASA = d.RASA;
            Internal::tellBirth(words().breedReplaced, true, this->window());
        }
    }
    FlockBirthSave service(*this->session(), R::tables(), p);
    const Dams &d = dam();
    FlockBirthFacts facts;
    facts.insert = insert;
    facts.dam = r.IDM;
    facts.sire = r.IDO;
    facts.day = r.DATUM;
    facts.today = core::Clock::current().today();
    facts.damBirth = d.DATUM;
    facts.previous = service.previousBirth(r.IDM, r.DATUM);
    facts.serviceDay = r.DATUM_O;
    facts.checkSire = !damMode();
    // Dam mode trusts the sire already in the buffer only if his identifier is not empty and
    // equals the row's; otherwise he counts as not found, with birth day 0. Register mode reads
    // him afresh.
    if (damMode()) {
        const QString id = Internal::clipRight(sire().ACS);
        facts.sireFound = !id.isEmpty() && id == Internal::clipRight(r.IDO);
        facts.sireBirth = facts.sireFound ? sire().DATUM : 0;
    } else {
        facts.sireFound = readSireById();
        facts.sireBirth = sire().DATUM;
    }
    // An update hands over its own row identifier along with the young's; an insert has none yet.
    facts.duplicate = service.duplicateYoung(r.ACS, insert ? QString() : r.RECNO);
    const FlockBirthChecks &c = p.checks;
    // The steps run in the order given, and a refusal or any answer but 1 ends the loop, so
    // warnings queued after it are not shown.
    for (const FlockBirthStep &step : flockBirthChecks(p, facts)) {
        switch (step.kind) {
        case FlockBirthStep::Refuse:
            Internal::tellBirth(step.text, step.beep, this->window());
            return false;
        case FlockBirthStep::Ask:
            if (ui::MessageBox::show(step.text, c.previousCaption, ui::MessageIcon::Exclamation, c.previousButtons, 2,
                                     true, this->window())
                != 1)
                return false;
            break;
        case FlockBirthStep::Warn:
            Internal::tellBirth(step.text, step.beep, this->window());
            break;
        case FlockBirthStep::Kinship:
            checkKinship();
            break;
        }
    }
    // Given last, so a refused OK takes no new identifier.
    if (insert)
        r.RECNO = service.newRowId(core::Clock::current());
    return true;
}

// The completion: the parents' keys told of, the dam's last birth, the
// sire's kinship, the yearling and the row, all in the one save; the form of
// one dam then goes on with the litter's next young.
template<class R>
bool FlockBirthForm<R>::save()
{
    Births &r = row();
    const FlockBirthProfile &p = profile();
    const bool insert = this->formRequest() == ui::RequestCode::Insert;
    // Missing parent keys are only told; the save goes on.
    if (p.parentKeys && (r.MKLJUC == 0 || r.OKLJUC == 0))
        Internal::tellBirth(p.checks.keysMissing, true, this->window());
    if (damMode()) {
        // The sire is read again into the buffer, by identifier for one dam and by the dam's owner
        // and the tattoo in Register mode. A sire not found does not stop the save.
        if (readSireById())
            checkKinship();
        else
            Internal::tellBirth(p.checks.sireMissing, false, this->window());
    } else if (readSireByTattoo(dam().SH_VLASNIKA)) {
        checkKinship();
    }
    FlockBirthWrite w;
    w.insert = insert;
    w.rowId = r.RECNO;
    w.young = r.ACS;
    w.dam = r.IDM;
    w.day = r.DATUM;
    // Changing a row in Register mode leaves the dam's record alone.
    w.updateDam = insert || damMode();
    FlockBirthSave service(*this->session(), R::tables(), p);
    // The lambda holds the service by reference, which is valid because service.save(w) runs
    // within this scope.
    if (m_yearling->isChecked() && m_yearlingShown && !Internal::clipRight(r.ACS).isEmpty())
        w.writeYearling = [&service] { return service.writeYearling(); };
    w.writeRow = [this, insert] { return insert ? this->relations().insert() : this->relations().update(); };
    const FlockBirthResult result = service.save(w);
    if (!result.saved()) {
        if (result.duplicate)
            Internal::tellBirth(result.message, true, this->window());
        else
            this->showError(QString(), result.message);
        return false;
    }
    if (result.yearlingMade)
        Internal::tellBirth(words().yearlingMade, false, this->window());
    if (result.yearlingFailed)
        Internal::tellBirth(words().yearlingFailed, false, this->window());
    // Brings the dam's buffer in line with the saved birth. With the mark at 0, a last birth of
    // 100 and a new day of 120 give 120, while a day of 90 changes nothing; with the mark at 1
    // even 90 is taken.
    if (w.updateDam) {
        Dams &d = dam();
        if (d.SILJEZE == 1 || d.JAG_DATUM < r.DATUM) {
            d.SILJEZE = 0;
            d.JAG_DATUM = r.DATUM;
        }
    }
    if (!damMode())
        return true;
    // The litter: a single closes the form; a larger litter keeps it open
    // until its last young is saved.
    const int size = litterSize(p, r.TIP);
    // For a litter of two, the first save makes m_count 1 and 1 < 2 keeps the litter pending; the
    // second makes it 2 and ends it.
    if (size == 1) {
        m_litterPending = false;
    } else if (size > 1) {
        ++m_count;
        m_litterPending = m_count < size;
    }
    if (!insert || !m_litterPending)
        return true;
    Internal::beepTwice();
    // The saved young is kept before the row is emptied, and primeRecord runs on the emptied row.
    m_previousLamb = r;
    r = Births();
    primeRecord();
    m_yearling->setChecked(false);
    this->refresh();
    at(P::POL)->setFocus();
    // False here means that the form stays open, not that the save failed: the row is already
    // written.
    return false;
}

} // namespace flock
