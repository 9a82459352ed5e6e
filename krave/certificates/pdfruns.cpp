/*
 * Writes the certificates of many animals as PDF files in one run, driven by the window's base
 * class. start() checks the typed numbers and hands over four steps: the filter, walk() that
 * yields animal IDs, prepare() that makes an animal's rows current, and the write. The steps share
 * the session's record buffers and m_unread, so prepare() has to come before the write, which
 * takes the animal's data from there. The kind decides which rows are walked, where a number range
 * is applied and whether owner and place are read for each animal.
 */
#include "pdfruns.h"

#include "certificates.h"

#include "common/certificates/runrows.h"
#include "families/cattle/certificates/certificatewalks.h"

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/ZAHB.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>

namespace krave {

namespace {

// A failed read is no owner missing: the animal's certificate is not made and
// `unread` says why.
void makeOwnerAndPlaceCurrent(data::Session &session, QString &unread)
{
    unread = common::readRunOwnerAndPlace<GRLA, VLASNICI, MESTA>(session);
}

} // namespace

// The window is registered under this name and member() gives it to the run; a new kind needs its
// name here, or it would be registered under an empty one.
QString CertificatePdfRunWindow::procedureName(Kind kind)
{
    switch (kind) {
    case Kind::FirstCalvers: return QStringLiteral("PrvoTMlistPDF");
    case Kind::HerdBookNumbers: return QStringLiteral("IspisMLHB_pdf");
    case Kind::Owner: return QStringLiteral("IspisML_pdf");
    case Kind::Organisation: return QStringLiteral("IspisMLooo_pdf");
    case Kind::Code: return QStringLiteral("IspisMLpoKodu");
    case Kind::AllAnimals: return QStringLiteral("IspisSvihML_PDF");
    case Kind::FromAnimal: return QStringLiteral("MLGrla2PDF");
    case Kind::Request: return QStringLiteral("IspisMLHBkod_pdf");
    }
    return QString();
}

// Describes a kind's window to the base class. Common texts are set first and then overridden for
// the kinds that differ, so the order of the assignments matters.
common::PdfRunMember CertificatePdfRunWindow::member(Kind kind)
{
    using Fields = common::PdfRunMember::Fields;
    common::PdfRunMember m;
    m.procedure = procedureName(kind);
    m.title = QStringLiteral("ISPIS MATIČNIH LISTOVA U PDF FORMATU...");
    m.folderText = QStringLiteral("U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI.");
    if (kind == Kind::Owner || kind == Kind::Code || kind == Kind::AllAnimals) {
        m.title = QStringLiteral("ISPIS MATIČNIH LISTOVA U PDF FORMATU...   (C:/TOLVENK/MLIST/KRAVE)");
        m.folderText = QStringLiteral("U FOLDERU C:/TOLVENK/MLIST/KRAVE BIĆE KREIRANI MATIČNI LISTOVI");
    } else if (kind == Kind::Organisation) {
        m.folderText = QStringLiteral("U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA.");
    } else if (kind == Kind::FromAnimal) {
        m.title = QStringLiteral("KREIRANJE MATIČNIH LISTOVA U PDFu");
        m.fields = Fields::StartAt;
        m.hidesOk = true;
    }
    // Five kinds get a number range. HerdBookNumbers and Request keep the default fields,
    // FromAnimal the start field set above.
    if (kind != Kind::HerdBookNumbers && kind != Kind::FromAnimal && kind != Kind::Request) {
        m.fields = Fields::Id4Range;
        if (kind == Kind::FirstCalvers) {
            m.fromLabel = QStringLiteral("Od rednog broja");
            m.toLabel = QStringLiteral("do rednog broja");
        } else if (kind == Kind::Owner || kind == Kind::AllAnimals) {
            m.fromLength = 20;
        }
    }
    m.animalName = kind == Kind::FirstCalvers || kind == Kind::HerdBookNumbers ? QStringLiteral("RSKRAVE")
                                                                                 : QStringLiteral("AGR:IDG");
    m.counters = kind == Kind::HerdBookNumbers || kind == Kind::Request || kind == Kind::Code || kind == Kind::FromAnimal;
    // The run from an animal on stops by its own Cancel only: a certificate cancelled on its
    // progress window is left out and the run goes on unasked.
    m.asksToStop = kind != Kind::FirstCalvers && kind != Kind::HerdBookNumbers && kind != Kind::FromAnimal;
    m.rule = kind == Kind::Owner ? common::PdfRun::PassRule::NotZero : common::PdfRun::PassRule::EmptyOrOne;
    return m;
}

// member() runs for the base class before m_kind is set, so it must go by its argument alone.
CertificatePdfRunWindow::CertificatePdfRunWindow(Kind kind, data::Session &session, const QString &query,
                                                 QWidget *parent)
    : PdfRunWindow(member(kind), parent), m_kind(kind), m_session(session), m_query(query)
{
}

CertificatePdfRunWindow::~CertificatePdfRunWindow() = default;

// Passes the IDs of the kind's animals to `visit`. In the row callbacks below, true means go on,
// also after a row left out, and false ends the walk.
bool CertificatePdfRunWindow::walk(const common::PdfRun::Visit &visit, QString *error)
{
    switch (m_kind) {
    case Kind::FirstCalvers: {
        const ui::Period period = ui::AppState::instance().period();
        return common::walkRunRows<Promene>(
            m_session, QStringLiteral("SELECT * FROM {Promene} WHERE PARITET = 1 ORDER BY SH_VLASNIKA, DATUM_T, IDG"), {},
            [&](const Promene &p) {
                // Both ends of the period count as inside. A row left out answers true, since
                // false would end the walk.
                if (p.DATUM_T < period.from || p.DATUM_T > period.to
                    || p.BIK_OS.trimmed().compare(QStringLiteral("V-1"), Qt::CaseInsensitive) == 0)
                    return true;
                // Current before the visit, because the filter set up in start() may ask for
                // Promene fields.
                m_session.record<Promene>() = p;
                return visit(p.IDG);
            },
            error);
    }
    case Kind::HerdBookNumbers:
        return common::walkRunRows<ZAHB>(m_session, QStringLiteral("SELECT * FROM {ZAHB} ORDER BY RASA, ID4, ID"), {},
                                         [&](const ZAHB &z) {
                                             m_session.record<ZAHB>() = z;   // the list's query asks its fields
                                             return visit(z.ID);
                                         },
                                         error);
    case Kind::Organisation:
        return cattle::walkOrganisationAnimals<GRLA>(m_session, from(), to(), visit, error);
    case Kind::Code: {
        // The organisation's rows of the code in the order of the central key; the animal's
        // number is checked once the animal is read.
        m_session.access<EIIZVODKRAVE>().close();
        data::Statement rows(m_session, QStringLiteral("SELECT ID FROM {EIIZVODKRAVE} WHERE IDOOO = :org AND OZNAKA = :code "
                                                       "ORDER BY IDVLASNIKA, GODINA, DOPUNA, ID"));
        rows.bind(QStringLiteral("org"), ui::AppState::instance().setting(QStringLiteral("MaticniBrojOOO")).trimmed());
        rows.bind(QStringLiteral("code"), m_code);
        QStringList ids;
        data::Result r = m_session.access<EIIZVODKRAVE>().open();
        if (r)
            r = rows.exec();
        if (!r) {
            if (error)
                *error = r.text();
            return false;
        }
        // The IDs are gathered before the first visit, so a read that breaks off halfway is
        // reported before any certificate is made from a partial list.
        while (rows.next())
            ids << rows.value(0).toString().trimmed();
        if (const data::Result r = rows.readResult(); !r) {
            if (error)
                *error = r.text();
            return false;
        }
        // A visit answering false ends the loop, yet the walk returns true: a stop is no read
        // error.
        for (const QString &id : std::as_const(ids))
            if (!visit(id))
                break;
        return true;
    }
    // The query applies the range, both ends included, so prepare() does not test the number
    // again.
    case Kind::AllAnimals:
        // Culled animals too: the list's filter decides.
        return common::walkRunRows<GRLA>(m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE CS4 >= :f AND CS4 <= :t ORDER BY IDG"),
                              {{QStringLiteral("f"), from()}, {QStringLiteral("t"), to()}},
                              [&](const GRLA &g) { return visit(g.IDG); }, error);
    case Kind::FromAnimal:
        return cattle::walkAnimalsFrom<GRLA>(m_session, from(), visit, error);
    case Kind::Request:
        return cattle::walkRequestAnimals<ZAHTEVHBS, ZAHTEVHB>(m_session, visit, error);
    case Kind::Owner: {
        const QString from = this->from();
        const QString to = this->to();
        return common::walkRunRows<GRLA>(
            m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE SH_VLASNIKA = :o ORDER BY CS4, IDG"),
            {{QStringLiteral("o"), m_session.record<VLASNICI>().SH_VLASNIKA}},
            [&](const GRLA &g) {
                // The range is the key's: text comparison, from the first number on.
                const QString number = g.CS4.trimmed();
                // With 0100 to 0200, 0099 is passed over and 0100 goes on; 0201 ends the walk,
                // because the rows come ordered by CS4 and the later ones lie beyond too.
                if (number < from)
                    return true;
                if (number > to)
                    return false;
                if (g.STATUS.trimmed() == QLatin1String("I"))
                    return true;
                return visit(g.IDG);
            },
            error);
    }
    }
    return true;
}

// Makes the animal current and decides whether she belongs to the run: false passes her over. A
// failed read answers true with the reason in m_unread, so that the write step can report it.
bool CertificatePdfRunWindow::prepare(const QVariant &row)
{
    const QString id = row.toString();
    // Emptied first: a text left from the animal before would make the write step refuse this one.
    m_unread.clear();
    data::Result failed;
    if (!common::makeRunRowCurrent<GRLA>(m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :id"),
                                         {{QStringLiteral("id"), id}}, &failed)) {
        // No row and no failure means that there is no such animal, so she is passed over.
        if (failed)
            return false;
        // Not read is not missing: the run names it.
        m_unread = common::unreadRunRowText(id, QStringLiteral("o grlu"), failed);
        return true;
    }
    const GRLA &g = m_session.record<GRLA>();
    showAnimal(g.IDG);
    switch (m_kind) {
    case Kind::FirstCalvers: {
        // Compared as numbers: "0012" becomes 12 and lies within 5 to 20, where a text comparison
        // would put it before "5". A CS4 that is no number counts as 0.
        const int number = g.CS4.trimmed().toInt();
        if (number < from().toInt() || number > to().toInt()
            || g.SH_VLASNIKA.trimmed() == QLatin1String("999") || g.FLAG2 == 1 || g.DATUMLO == 0)
            return false;
        // The further joins are read only if owner and place were, so the first failure's text is
        // kept.
        makeOwnerAndPlaceCurrent(m_session, m_unread);
        // The list's filter may ask the assistant, the district or the office.
        if (m_unread.isEmpty())
            m_unread = cattle::readFirstCalverJoins<VLASNICI, MESTA, Asist, Trezor, Sluzbe>(m_session, g.IDG);
        return true;
    }
    case Kind::HerdBookNumbers:
    case Kind::Organisation:
    case Kind::AllAnimals:
    case Kind::FromAnimal:
    case Kind::Request:
        // Any range these kinds have was applied by the walk; owner and place are what is left to
        // read.
        makeOwnerAndPlaceCurrent(m_session, m_unread);
        return true;
    case Kind::Code: {
        // The animal's ID4 number in the range, as text.
        const QString number = g.CS4.trimmed();
        // walk() yields bare IDs for this kind, so the range is tested here, both ends included:
        // 0100 to 0200 keeps 0200 and drops 0201. An animal outside it costs no read of owner and
        // place.
        if (number < from() || number > to())
            return false;
        makeOwnerAndPlaceCurrent(m_session, m_unread);
        return true;
    }
    // The walk stays with the one owner in the VLASNICI buffer, so nothing is read again; owner
    // and place must be current before the run begins.
    case Kind::Owner:
        return true;
    }
    return true;
}

// Checks the typed numbers, puts the steps together and leaves the run to the base class. False
// from a check means that nothing was started.
bool CertificatePdfRunWindow::start()
{
    // The first-calvers' numbers are compared as numbers: one mistyped would
    // quietly stand for 0 and leave out every animal, or none.
    if (m_kind == Kind::FirstCalvers) {
        // A field the window does not have is skipped; an empty one gets the message, as do "12a"
        // and "12345".
        for (QLineEdit *field : {fromField(), toField()}) {
            const QString typed = field ? field->text().trimmed() : QString();
            static const QRegularExpression number(QStringLiteral("^[0-9]{1,4}$"));
            if (field && !number.match(typed).hasMatch()) {
                ui::MessageBox::show(QStringLiteral("Redni broj mora biti broj od 0 do 9999, a upisano je \"%1\", pa "
                                                    "nijedna PDF datoteka nije kreirana. Ispravite broj, pa pritisnite "
                                                    "OK ponovo.")
                                         .arg(typed),
                                     windowTitle(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                                     this);
                field->setFocus();
                field->selectAll();
                return false;
            }
        }
    }
    // The ID4 numbers are entered as four digits: a shorter number typed stands for the
    // number with leading zeros, as the animals' numbers are kept and compared.
    if (m_kind == Kind::Organisation || m_kind == Kind::Code || m_kind == Kind::AllAnimals) {
        // "7" becomes "0007"; as text it would otherwise come after "0100". "1234" and an empty
        // field stay as typed.
        static const QRegularExpression shortNumber(QStringLiteral("^[0-9]{1,3}$"));
        for (QLineEdit *field : {fromField(), toField()})
            if (field && shortNumber.match(field->text().trimmed()).hasMatch())
                field->setText(field->text().trimmed().rightJustified(4, u'0'));
    }
    // A writer set in m_writer replaces the default one. The default reads the buffers when
    // called, after prepare() has filled them, not when it is built here. Without
    // m_certificateProgress it passes no parent, so the certificate shows no progress window.
    const Writer writer = m_writer ? m_writer : Writer([this](common::StopRequest &stop, QString *path, QString *error) {
        return writeCertificatePdf(m_session, m_session.record<GRLA>(), certificateKeys(m_session.record<GRLA>().RASA),
                                   m_session.record<MESTA>().NAZIV,
                                   m_session.record<VLASNICI>().IME, &stop, m_certificateProgress ? this : nullptr,
                                   path, error);
    });
    Work work;
    work.filter = [this](common::PdfRun &run) {
        QList<std::pair<QString, std::function<QVariant()>>> values{
            {QStringLiteral("ODDATUMA"), [] { return QVariant(ui::AppState::instance().period().from); }},
            {QStringLiteral("DODATUMA"), [] { return QVariant(ui::AppState::instance().period().to); }}};
        // The tables whose fields the list's query may name. Their buffers must be filled by then:
        // prepare() reads the joins added for FirstCalvers, walk() stores the ZAHB row.
        QList<const data::TableDef *> tables{&GRLA::def(), &VLASNICI::def(), &MESTA::def(), &Promene::def()};
        if (m_kind == Kind::FirstCalvers)
            tables << &Asist::def() << &Trezor::def() << &Sluzbe::def();
        if (m_kind == Kind::HerdBookNumbers)
            tables << &ZAHB::def();
        return run.setFilter(m_query, m_session, tables, values);
    };
    work.walk = [this](const common::PdfRun::Visit &visit, QString *error) { return walk(visit, error); };
    work.prepare = [this](const QVariant &row) { return prepare(row); };
    // An animal whose rows were not read gets no file; her ID takes the place of the path, so that
    // the failure names her. `writer` is captured by copy, as the local one is gone once start()
    // returns.
    work.write = [this, writer](const QVariant &row, common::StopRequest &stop, QString *path, QString *error) {
        if (!m_unread.isEmpty()) {
            *path = row.toString().trimmed();
            *error = m_unread;
            return false;
        }
        return writer(stop, path, error);
    };
    // The steps have to be in place before the base class starts the run with them.
    setWork(std::move(work));
    return PdfRunWindow::start();
}

} // namespace krave
