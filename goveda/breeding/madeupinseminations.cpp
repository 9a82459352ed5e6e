#include "madeupinseminations.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "common/frame/dateentry.h"
#include "common/frame/numberentry.h"
#include "families/cattle/frame/okcancelrow.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The first day after a calving an insemination is made up for, the end of
// the first range and the start of the second.
constexpr int kFirstDay = 84;
constexpr int kFirstRangeEnd = 120;
constexpr int kSecondDay = 135;

struct Candidate
{
    QString animal;
    qint32 calving = 0;
    QString bull;
};

// Every cow whose latest calving up to the to-date has a bull, lies more
// than 84 days before it and has no insemination on or after it.
const char *const kCandidates =
    "SELECT g.IDG, p.DATUM_T, p.BIK_OS FROM {GRLA} g JOIN {Promene} p ON p.IDG = g.IDG "
    "WHERE g.JUNICA = 0 AND COALESCE(g.STATUS, '') <> 'I' "
    "AND p.DATUM_T = (SELECT MAX(c.DATUM_T) FROM {Promene} c WHERE c.IDG = g.IDG AND c.DATUM_T <> 0 "
    "AND c.DATUM_T <= :to) "
    "AND :to - p.DATUM_T > 84 AND COALESCE(p.BIK_OS, '') <> '' "
    "AND NOT EXISTS (SELECT 1 FROM {Osemen} o WHERE o.IDG = g.IDG AND o.DATUM_O >= p.DATUM_T)";
const char *const kOfOrganisation =
    " AND EXISTS (SELECT 1 FROM {MESTA} m WHERE m.SH_MESTA = g.SH_MESTA AND m.SH_SLUZBE = :organisation)";

// The window's days come from the program's clock, which tests fix.
int clockDraw(int low, int high)
{
    return int(core::Clock::current().random(low, high));
}

} // namespace

MadeUpInseminations writeMadeUpInseminations(data::Session &session, int organisation, qint32 toDate,
                                             const DayDraw &draw)
{
    MadeUpInseminations out;
    if (out.result = data::openTableList(session, {&GRLA::def(), &MESTA::def(), &Promene::def(), &Osemen::def()});
        !out.result)
        return out;
    int written = 0;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        QString sql = QString::fromLatin1(kCandidates);
        if (organisation != 99)
            sql += QString::fromLatin1(kOfOrganisation);
        sql += u" ORDER BY g.IDG, p.BIK_OS"_s;
        data::Statement read(session, sql);
        read.bind(u"to"_s, toDate);
        if (organisation != 99)
            read.bind(u"organisation"_s, organisation);
        if (data::Result r = read.exec(); !r)
            return r;
        std::vector<Candidate> cows;
        while (read.next()) {
            Candidate c{read.value(0).toString(), read.value(1).toInt(), read.value(2).toString()};
            // Two calvings on the last day: the one read last counts.
            if (!cows.empty() && cows.back().animal == c.animal)
                cows.back() = c;
            else
                cows.push_back(c);
        }
        if (data::Result r = read.readResult(); !r)
            return r;
        const QString insert = u"INSERT INTO {Osemen} (IDG, BIK_OS, DATUM_O, DATUM_K, NALAZ, BRPOTVRDE, NAZIVIZVODJACA, "
                               u"IMELICA, BROJVO, DATUMPTELENJA, PARITET) "
                               u"VALUES (:idg, :bull, :day, 0, :finding, '', '', '', 0, 0, 0)"_s;
        // One statement for every row: prepared once, bound per insemination.
        data::Statement write(session, insert);
        for (const Candidate &c : cows) {
            const int days = toDate - c.calving;
            QList<QPair<qint32, QString>> rows;
            if (days < kSecondDay) {
                rows.append({c.calving + draw(kFirstDay, std::min(days, kFirstRangeEnd)), u"."_s});
            } else {
                rows.append({c.calving + draw(kFirstDay, kFirstRangeEnd), u"-."_s});
                rows.append({c.calving + draw(kSecondDay, days), u"."_s});
            }
            for (const auto &[day, finding] : rows) {
                write.bind(u"idg"_s, c.animal);
                write.bind(u"bull"_s, c.bull);
                write.bind(u"day"_s, day);
                write.bind(u"finding"_s, finding);
                if (data::Result r = write.exec(); !r)
                    return r;
                ++written;
            }
        }
        return data::Result();
    });
    if (out.result)
        out.written = written;
    return out;
}

namespace {

// "DODAJ OSEMENJAVANJA": the regional organisation and the to-date, kept in
// the program's period for the windows after it.
class MadeUpInseminationsWindow : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    int startup() override
    {
        setWindowTitle(u"DODAJ OSEMENJAVANJA"_s);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->addWidget(new QLabel(u"Ako grlo nema osemanjavanja u periodu od 180 dana od poslednjeg telenja,"_s));
        column->addWidget(new QLabel(u"dopisaće joj se dva osemenjavanja. Prvo od 80-120 dana, a drugo od 135-180 dana "
                                     u"sa istim bikom od poslednjeg telenja."_s));
        auto *grid = new QGridLayout;
        const ui::Period period = ui::AppState::instance().period();
        m_organisation = new QLineEdit(organisationShown(period.regionalOffice.trimmed().toInt()));
        m_organisation->setObjectName(u"SH_SLUZBE"_s);
        m_organisation->setMaxLength(2);
        m_organisation->setMaximumWidth(60);
        // What is typed shows as the code's picture shows it ("5" as "05");
        // a code that does not read stays as typed, to be refused at OK.
        QObject::connect(m_organisation, &QLineEdit::editingFinished, m_organisation, [e = m_organisation] {
            if (e->isModified() && common::numberEntryRefusal(kOrganisation, e->text(), organisationPicture()).isEmpty())
                e->setText(organisationShown(e->text().trimmed().toInt()));
        });
        grid->addWidget(new QLabel(u"Sifra regionalne odgajivacke organizacije:"_s), 0, 0);
        grid->addWidget(m_organisation, 0, 1);
        grid->addWidget(new QLabel(u"Ako unesete 99 - važi za sve reg. organizacije"_s), 1, 0, 1, 2);
        m_to = new common::DateEntry;
        m_to->setObjectName(u"DODATUMA"_s);
        m_to->setDay(period.to);
        grid->addWidget(new QLabel(u"Do datuma"_s), 2, 0);
        grid->addWidget(m_to, 2, 1);
        column->addLayout(grid);
        const auto [ok, cancel] = cattle::addOkCancelRow(*column);
        setWidget(content);
        QObject::connect(ok, &QPushButton::clicked, content, [this] { run(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    static constexpr QStringView kOrganisation = u"Sifra regionalne odgajivacke organizacije";
    static const core::Picture &organisationPicture() { return core::Picture::cached(u"@n02"_s); }
    static QString organisationShown(int code) { return organisationPicture().format(code).trimmed(); }

    void run()
    {
        // A code that does not read is refused naming the field, its text
        // kept: nothing is added and the period keeps its organisation.
        const core::TypedValue typed = common::readNumberEntry(m_organisation, kOrganisation, organisationPicture());
        if (!typed)
            return;
        // A to-date typed wrong, or none, is told and kept in its entry:
        // nothing is added and the program's period keeps its date.
        const core::TypedValue to = m_to->read(u"Do datuma");
        if (!to || to.day() == 0) {
            ui::MessageBox::show(to ? u"Do datuma: upišite datum do kog se osemenjavanja dopisuju."_s : to.refusal,
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            m_to->setFocus();
            return;
        }
        ui::Period period = ui::AppState::instance().period();
        const int organisation = m_organisation->text().trimmed().toInt();
        period.regionalOffice = organisation == 0 ? QString() : QString::number(organisation);
        period.to = to.day();
        ui::AppState::instance().setPeriod(period);
        MadeUpInseminations done;
        // A failure is told by the progress window; nothing was written and
        // the window stays open with what was typed.
        const ui::ProcessDeclaration process{.procedure = u"DopisiOsemen"_s, .title = u"OBRADA U TOKU..."_s,
                                             .cancellable = false, .doneText = QString(),
                                             .failedText = u"Osemenjavanja nisu dopisana i ništa nije upisano. "
                                                           u"Pokušajte ponovo. Greška:"_s};
        if (ui::runProcess(process, [&](ui::ProcessRun &progress) {
                progress.setRange(1);
                done = writeMadeUpInseminations(*session(), period.regionalOffice.toInt(), period.to, &clockDraw);
                progress.step();
                return done.result;
            }, window())
            != ui::ResponseCode::Completed)
            return;
        ui::MessageBox::show(u"Uspesno je dopisano "_s + core::Picture::cached(u"@n7"_s).format(done.written)
                                 + u" osemenjavanja"_s,
                             QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, window());
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_organisation = nullptr;
    common::DateEntry *m_to = nullptr;
};

} // namespace

void registerMadeUpInseminations(ui::ProcedureRegistry &registry)
{
    registry.add(u"DopisiOsemen"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new MadeUpInseminationsWindow(call))->execute(); });
}

} // namespace goveda
