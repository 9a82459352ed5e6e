/*
 * Finds the other animal of a litter or mating by owner or breeder and tattoo, checks its sex and
 * leaves it in the ASVINJE buffer. The three read functions differ only in key and sex and share
 * readPig; pickBoarOf lets the user choose from a list instead.
 */
#include "boarlookup.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/ODGAJIVAC.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

bool readPig(data::Session &session, int key, const QString &code, const QString &tattoo, bool male)
{
    data::TableAccess &pigs = session.access<ASVINJE>();
    ASVINJE &pig = session.record<ASVINJE>();
    if (!pigs.open())
        return false;
    // The buffer is emptied before the key fields are set, so no field of an earlier pig remains.
    pig = ASVINJE();
    (key == ASVINJE::Key::PO_O_TET ? pig.SH_ODG : pig.SH_VLASNIKA) = code;
    pig.TETOVIR = tattoo;
    // A blank tattoo is never looked up. A sow is any pig whose sex is not "M", so one without sex
    // passes.
    if (!tattoo.trimmed().isEmpty() && pigs.fetch(key) && (pig.POL.trimmed() == "M"_L1) == male)
        return true;
    pigs.clearBuffer();
    return false;
}

} // namespace

bool readBoar(data::Session &session, const QString &breeder, const QString &tattoo)
{
    return readPig(session, ASVINJE::Key::PO_O_TET, breeder, tattoo, true);
}

bool readSow(data::Session &session, const QString &owner, const QString &tattoo)
{
    return readPig(session, ASVINJE::Key::PO_V_TET, owner, tattoo, false);
}

bool readOwnersBoar(data::Session &session, const QString &owner, const QString &tattoo)
{
    return readPig(session, ASVINJE::Key::PO_V_TET, owner, tattoo, true);
}

QLabel *groupCaption(const QString &text)
{
    auto *caption = new QLabel(text);
    caption->setObjectName(u"group"_s);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    return caption;
}

bool pickBoarOf(ui::WindowController &window, const QString &breeder)
{
    data::Session &s = *window.session();
    // The breeder is handed to BrowseNerast through the ODGAJIVAC buffer, so it must be set before
    // the call.
    s.record<ODGAJIVAC>().SH_VLASNIKA = breeder;
    return window.callProcedure(u"BrowseNerast"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed;
}

} // namespace svinje
