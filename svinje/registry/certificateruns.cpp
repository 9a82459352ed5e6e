/*
 * Selects one owner's pigs and writes their certificates through the PDF run window. start freezes
 * the user's choice and hands the base window its callbacks: walk passes on the tattoos pigInRun
 * accepts, prepare makes that pig the session's current record, and write makes the file from that
 * record. So write depends on prepare having run for the same pig, and a failed read travels
 * between the two in a shared text.
 */
#include "certificateruns.h"

#include "certificates.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/certificates/runrows.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

#include <memory>

using namespace Qt::StringLiterals;

namespace svinje {

bool pigInRun(const SVINJE &pig, const PigRunChoice &choice)
{
    // Text order decides: with the range 1 to 2, tattoo 15 is inside and 9 is outside. Only the
    // tattoo is trimmed here; the bounds are compared as given.
    const QString tattoo = pig.TETOVIR.trimmed();
    if (tattoo < choice.from || tattoo > choice.to)
        return false;
    const bool culled = pig.STATUS.trimmed() == u"I"_s;
    if (culled && !choice.withCulled)
        return false;
    // The extract drops culled pigs by itself, so withCulled changes nothing when extractOnly is
    // set. One of the two numbers, RB or HB, is enough to stay in.
    if (choice.extractOnly && (pig.IZBACI != 0 || culled || (pig.RB.trimmed().isEmpty() && pig.HB.trimmed().isEmpty())))
        return false;
    return pig.POL.trimmed() != u"M"_s;   // a boar gets no file
}

// Static because the constructor calls it to build the base window, before the members of this
// class exist.
common::PdfRunMember PigCertificateRunWindow::member()
{
    common::PdfRunMember m;
    m.procedure = u"Svinje2PDF"_s;
    m.title = u"MATICNI LISTOVI - PDF"_s;
    m.fields = common::PdfRunMember::Fields::Id4Range;
    m.fromLabel = u"OD TETOVIRA:"_s;
    m.toLabel = u"DO TETOVIRA:"_s;
    m.fromLength = 9;
    m.toLength = 9;
    m.fromValue = QString();
    m.toValue = QString();
    m.fromName = u"ODTETOVIRA"_s;
    m.toName = u"DOTETOVIRA"_s;
    m.animalName = u"SVI:TETOVIR"_s;
    // The window shows the pig being written by its tattoo in bold, no bar.
    m.showsBar = false;
    m.animalBold = true;
    m.hidesOk = true;
    m.closesAfterRun = true;
    return m;
}

PigCertificateRunWindow::PigCertificateRunWindow(data::Session &session, const QString &owner, const QString &query,
                                                 QWidget *parent)
    : PdfRunWindow(member(), parent), m_session(session), m_owner(owner), m_query(query)
{
    m_extract = new QCheckBox(u"UZ IZVOD"_s, this);
    m_extract->setObjectName(u"UZIZVOD"_s);
    m_culled = new QCheckBox(u"I IZLUČENA GRLA"_s, this);
    m_culled->setObjectName(u"IIZLUCENA"_s);
    addField(m_extract);
    addField(m_culled);
}

PigRunChoice PigCertificateRunWindow::choice() const
{
    return {.extractOnly = m_extract->isChecked(), .withCulled = m_culled->isChecked(), .from = from(), .to = to()};
}

bool PigCertificateRunWindow::start()
{
    // A copy goes into the walk, so ticking a box while the run is on does not change which pigs
    // it takes.
    const PigRunChoice chosen = choice();
    Work work;
    work.filter = [this](common::PdfRun &run) {
        return run.setFilter(m_query, m_session, {&SVINJE::def(), &VLASNICI::def(), &MESTA::def()});
    };
    work.walk = [this, chosen](const common::PdfRun::Visit &visit, QString *error) {
        // The visitor answers true for a pig outside the choice, which keeps the walk going; a
        // false can come only from visit.
        return common::walkRunRows<SVINJE>(
            m_session, u"SELECT * FROM {SVINJE} WHERE SH_VLASNIKA = :o ORDER BY TETOVIR"_s, {{u"o"_s, m_owner}},
            [&](const SVINJE &pig) { return !pigInRun(pig, chosen) || visit(QVariant::fromValue(pig.TETOVIR)); },
            error);
    };
    // A pig that cannot be read gets no certificate, and the run names it.
    const auto unread = std::make_shared<QString>();
    // Three outcomes: a found pig gives true; a failed read also gives true, with its text kept so
    // that write can refuse this pig by name; a row that is simply gone gives false. The text is
    // cleared first, or one pig's failure would stick to the next.
    work.prepare = [this, unread](const QVariant &tattoo) {
        data::Result failed;
        unread->clear();
        const bool found = common::makeRunRowCurrent<SVINJE>(
            m_session, u"SELECT * FROM {SVINJE} WHERE SH_VLASNIKA = :o AND TETOVIR = :t"_s,
            {{u"o"_s, m_owner}, {u"t"_s, tattoo.toString()}}, &failed);
        if (found)
            showAnimal(tattoo.toString());
        else if (!failed)
            *unread = common::unreadRunRowText(tattoo.toString(), u"o grlu"_s, failed);
        return found || !failed;
    };
    work.write = [this, unread](const QVariant &tattoo, common::StopRequest &stop, QString *path, QString *error) {
        if (!unread->isEmpty()) {
            *path = tattoo.toString().trimmed();
            *error = *unread;
            return false;
        }
        // The owner comes from the session's current record, which must be the owner this window
        // was opened for.
        const VLASNICI &owner = m_session.record<VLASNICI>();
        return writeCertificatePdf(m_session, m_session.record<SVINJE>(), ownerPlaceName(m_session, owner), owner.IME,
                                   &stop, path, error);
    };
    setWork(std::move(work));
    return PdfRunWindow::start();
}

} // namespace svinje
