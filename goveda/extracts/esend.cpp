/*
 * Decides whether a printed extract is also sent to the central register, sends it, and words the
 * closing message. askToSend comes first, then sendLines if the answer was yes, and closingMessage
 * takes that answer with the outcome. The organisation's number, name and year are read from the
 * program's state at the moment of sending, not passed along from the question.
 */
#include "esend.h"
#include "failuretexts.h"
#include "govedaextractprofile.h"

#include "goveda/calvings/calvingregister.h"

#include "common/frame/workingyear.h"
#include "families/cattle/calvingregister/eregister.h"
#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;

QString organisationSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

} // namespace

bool extractsMayBeSent(data::Session &session)
{
    const cattle::RegisterProgram &program = govedaRegister();
    return cattle::eRegisterAllowed(session, organisationSetting(u"MATICNIBROJ"_s), program.switchTable,
                                    program.switchFlag);
}

// The order of the tests matters: an organisation that may not send is never asked, and the
// working year is looked for only after "Da", which is answer 1.
bool askToSend(data::Session &session, QWidget *parent)
{
    // The extract is sent under the working year: without one it is printed unsent.
    return extractsMayBeSent(session)
           && ui::MessageBox::show(u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s, u"eIzvod"_s,
                                   ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, parent)
                  == 1
           && common::workingYear(parent);
}

ex::ExtractOrganisation sendingOrganisation()
{
    // No year is 0, which the send refuses.
    return {organisationSetting(u"MATICNIBROJ"_s), organisationSetting(u"NAZIVFIRME"_s),
            common::heldWorkingYear().value_or(0)};
}

ex::ExtractSendOutcome sendLines(data::Session &session, const QList<ex::ExtractLine> &lines, int supplement, bool parity)
{
    ui::AppState &state = ui::AppState::instance();
    ex::SendOptions options;
    options.supplement = supplement;
    // The same 14 characters the extracts print of an identifier.
    options.idLength = 14;
    options.parity = parity;
    return ex::sendExtract(session, extractProfile(), lines, sendingOrganisation(), state.today(), state.clock().now(),
                           options);
}

QString closingMessage(bool asked, const ex::ExtractSendOutcome &outcome)
{
    // `asked` and `sent` make three cases. When nothing was asked the outcome is not looked at, so
    // a default one will do; after a send of 12 rows the text ends in "Ukupno grla:12".
    if (asked && !outcome.sent)
        return u"Došlo je do greške prilikom slanja eIzvoda\n"_s + sendFailedAdvice(outcome.error);
    if (asked)
        return u"Uspešno je poslan i eIzvod pod oznakom:"_s + outcome.mark + u" Ukupno grla:"_s + QString::number(outcome.rows);
    return u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s;
}

} // namespace goveda::extracts
