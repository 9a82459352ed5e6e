/*
 * Merges an owner's data into the template of his contract type and prints the result. Values come
 * from the owner's row, from the place and its regional office, and from the application settings;
 * they are paired with markers and handed to the letter merge together with the template. Printing
 * tests the template before merging, then passes the document through the session's letter queue.
 */
#include "ownercontract.h"

#include "goveda/finance/balanceletters.h"

#include "common/letters/letterqueue.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Cuts white space from the end only: "Bor  " goes from length 5 to 3, leading spaces stay, and a
// text of nothing but spaces becomes empty.
QString untrailed(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

ContractParties contractParties(data::Session &session, const QString &placeCode)
{
    ContractParties p;
    ui::AppState &state = ui::AppState::instance();
    p.organisation = untrailed(state.setting(u"NAZIVFIRME"_s));
    p.organisationPlace = untrailed(state.setting(u"MESTO"_s));
    p.organisationAddress = untrailed(state.setting(u"ADRESA"_s));
    p.organisationRepresentative = untrailed(state.setting(u"KADAR1"_s));
    // Both tables must open before the joined query names them. On failure the organisation's
    // values, already set from the settings, are still returned, and the place and office stay
    // empty.
    if (!session.access<MESTA>().open() || !session.access<Sluzbe>().open())
        return p;
    // The outer join keeps the place's name when no office matches its SH_SLUZBE; the office
    // columns are then null and become empty texts.
    data::Statement s(session, u"SELECT m.NAZIV, s.NAZIV1, s.ADRESA, s.OLICE, s.MESTO FROM {MESTA} m "
                               u"LEFT OUTER JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE WHERE m.SH_MESTA = :place"_s);
    s.bind(u"place"_s, placeCode.trimmed());
    if (s.exec() && s.next()) {
        p.place = untrailed(s.value(0).toString());
        p.office = untrailed(s.value(1).toString());
        p.officeAddress = untrailed(s.value(2).toString());
        p.officeDirector = untrailed(s.value(3).toString());
        p.officePlace = untrailed(s.value(4).toString());
    }
    return p;
}

// Gives the template's bytes, or an empty array when the table does not open, the query fails, no
// row has this type or the text is too short, so callers need only isEmpty().
QByteArray contractTemplate(data::Session &session, const QString &type)
{
    if (!session.access<Ugovori>().open())
        return {};
    data::Statement s(session, u"SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = :type"_s);
    s.bind(u"type"_s, type.trimmed());
    if (!s.exec() || !s.next())
        return {};
    const QByteArray text = s.value(0).toByteArray();
    // A text of a single byte counts as no text; two bytes are the least that is taken as a
    // template.
    return text.size() > 1 ? text : QByteArray();
}

} // namespace

QList<exchange::TemplateMarker> contractMarkers(const VLASNICI &owner, const ContractParties &parties)
{
    // A personal number that is not a number is 0: thirteen zeros.
    const QString personalNumber = core::Picture::cached(u"@n013"_s).format(untrailed(owner.JMBG).trimmed().toLongLong());
    // The longer markers U.OOOMESTO, U.OOOADR and U.OOOZAST stand before U.OOO, which is the
    // beginning of each. Tried in this order, U.OOOMESTO is matched whole; with U.OOO first, the
    // organisation's name would be put in and "MESTO" left behind it.
    return {
        {u"U.IME"_s, untrailed(owner.IME)},
        {u"U.ADRESA"_s, untrailed(owner.ADRESA)},
        {u"U.MESTO"_s, parties.place},
        {u"U.BPG"_s, untrailed(owner.BPG)},
        {u"U.PIB"_s, untrailed(owner.PIB)},
        {u"U.RACUN"_s, untrailed(owner.RACUN)},
        {u"U.SLUZBA"_s, parties.office},
        {u"U.SADRESA"_s, parties.officeAddress},
        {u"U.DIREKTOR"_s, parties.officeDirector},
        {u"U.SMESTO"_s, parties.officePlace},
        {u"U.DATUM"_s, untrailed(core::Picture::cached(u"@d6."_s).format(owner.DATUMUGOVORA)).trimmed()},
        {u"U.BROJ"_s, untrailed(owner.BROJUGOVORA)},
        {u"U.JMBG"_s, personalNumber},
        {u"U.OOOMESTO"_s, parties.organisationPlace},
        {u"U.OOOADR"_s, parties.organisationAddress},
        {u"U.OOOZAST"_s, parties.organisationRepresentative},
        {u"U.OOO"_s, parties.organisation},
    };
}

QByteArray mergeOwnerContract(data::Session &session, const VLASNICI &owner)
{
    return letterMerge().mergeRtf(contractTemplate(session, owner.SH_UGOVORA),
                                  contractMarkers(owner, contractParties(session, owner.SH_MESTA)));
}

void printOwnerContract(ui::ListWindow &list)
{
    const std::shared_ptr<data::Session> session = list.call().session;
    // No contract type, or one without a text: said, not shown as an empty page.
    if (contractTemplate(*session, session->record<VLASNICI>().SH_UGOVORA).isEmpty()) {
        ui::MessageBox::show(u"Vlasnik nema tip ugovora sa unetim tekstom ugovora."_s, u"UGOVOR"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, list.window());
        return;
    }
    // The queue is shared through the session, so it is emptied after printing to keep this
    // contract out of the next print.
    common::LetterQueue &queue = common::LetterQueue::of(session);
    queue.add(mergeOwnerContract(*session, session->record<VLASNICI>()));
    list.callProcedure(u"IspisUgovora"_s);
    queue.clear();
}

} // namespace goveda
