#pragma once
// The small ruminants' two runs of many pedigree sheets: over the flock of
// the owner in the session's owner buffer (the program's "Ovce2PDF") and
// over the whole register ("OvceSve2PDF"). Each window owns its choices (the
// tattoo range, its check boxes and, over an owner's flock, "Samo ispis na
// štampaču"), the list's query handed to it and its stop request: a sheet's
// own Cancel asks "Zaustavi kreiranje maticnih listova?", while a sheet whose
// output asks for its target and is cancelled there is left out alone,
// unasked (a second one in a row asks, common/certificates/pdfrun.h). Over
// an owner's flock the window hides its "&Cancel" during the run (closing the
// window still ends it). An animal is left out when it is outside the range,
// culled (unless "Izlučena grla"), a yearling (unless "Šilježad"), or fails
// a ticked condition ("UZ IZVOD", "UZ DOPUNU IZVODA", "UZ ZAHTEV ZA HB"); the
// query then lets it through when it gives "1" or nothing. A program declares its tables through `T`
// (T::Animals, T::Owners, T::Places, T::Offices, T::Breeds) and how the
// current animal's sheet is made. "UZ IZVOD" and "UZ DOPUNU IZVODA" are the
// program's switches SVE and AUTOM: both windows open with them as they were
// last left, in either window, while the program runs.
//
//     flock::registerFlockSheetRuns<Tables>(registry, &writeDispatchedSheet);

#include "common/certificates/pdfrunwindow.h"
#include "common/certificates/runrows.h"
#include "families/flock/certificates/sheetreads.h"


#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QHash>
#include <QtWidgets/QCheckBox>

#include <functional>

namespace flock {

enum class FlockSheetRun { Owner, Register };

// Makes the current animal's sheet for the printer or its PDF file.
using FlockSheetWriter = std::function<bool(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                                            QString *path, QString *error)>;

// What a program's runs say: their title (empty: "Ispis matičnih listova u
// PDF formatu") and the icon of the question whether to stop.
struct FlockSheetRunWords
{
    QString title;
    ui::MessageIcon stopIcon = ui::MessageIcon::Question;
};

common::PdfRunMember flockSheetRunMember(FlockSheetRun run, const FlockSheetRunWords &words = {});

// The flags an animal of the register is chosen by.
struct FlockRunAnimal
{
    QString tattoo, herdBook;
    qint32 culled = 0;                    // the culling day
    bool yearling = false, outOfShows = false, outOfExtracts = false, outOfHerdBook = false, supplement = false;
};

struct FlockRunChoices
{
    bool extract = false;      // UZ IZVOD
    bool supplement = false;   // UZ DOPUNU IZVODA
    bool herdBook = false;     // UZ ZAHTEV ZA HB
    bool culled = false;       // Izlučena grla
    bool yearlings = false;    // Šilježad
};

bool flockRunLeavesOut(const FlockRunAnimal &a, const FlockRunChoices &c);

template<class T>
class FlockSheetRunWindow : public common::PdfRunWindow
{
public:
    // `write` makes the current animal's sheet (a test may give its own).
    using Writer = std::function<bool(bool printer, common::StopRequest &stop, QString *path, QString *error)>;

    FlockSheetRunWindow(FlockSheetRun run, data::Session &session, const QString &query, FlockSheetWriter dispatch,
                        QWidget *parent = nullptr, Writer writer = {}, const FlockSheetRunWords &words = {})
        : PdfRunWindow(flockSheetRunMember(run, words), parent), m_run(run), m_session(session)
    {
        using Animals = typename T::Animals;
        using Owners = typename T::Owners;
        using Places = typename T::Places;
        using Offices = typename T::Offices;
        const auto add = [this](const char *name, const char *text) {
            auto *box = new QCheckBox(QString::fromUtf8(text));
            box->setObjectName(QString::fromLatin1(name));
            addField(box);
        };
        add("SVE", "UZ IZVOD");
        add("AUTOM", "UZ DOPUNU IZVODA");
        // The program's SVE and AUTOM: as last left, and kept as they are ticked.
        for (const char *kept : {"SVE", "AUTOM"}) {
            QCheckBox *switchBox = box(QString::fromLatin1(kept));
            switchBox->setChecked(ui::AppState::instance().keptSwitch(QString::fromLatin1(kept)));
            QObject::connect(switchBox, &QCheckBox::toggled, switchBox, [kept](bool on) {
                ui::AppState::instance().setKeptSwitch(QString::fromLatin1(kept), on);
            });
        }
        add("ZAHB_BROJEVE", "UZ ZAHTEV ZA HB");
        add("IDU_IZLUCENA", "Izlučena grla");
        add("IDU_SILJEZE", "Šilježad");
        if (run == FlockSheetRun::Owner)
            add("STAMPAC", "Samo ispis na štampaču");
        data::Session *s = &session;
        const auto text = [](const char *t) { return QString::fromLatin1(t); };
        const QString animals = QString::fromLatin1(Animals::def().label);
        Work work;
        work.filter = [s, query](common::PdfRun &pdf) {
            return pdf.setFilter(query, *s,
                                 {&Animals::def(), &Owners::def(), &Places::def(), &Offices::def(), &T::Breeds::def()});
        };
        work.walk = [this, s, animals, text](const common::PdfRun::Visit &visit, QString *error) {
            const FlockRunChoices c{.extract = box(text("SVE"))->isChecked(),
                                    .supplement = box(text("AUTOM"))->isChecked(),
                                    .herdBook = box(text("ZAHB_BROJEVE"))->isChecked(),
                                    .culled = box(text("IDU_IZLUCENA"))->isChecked(),
                                    .yearlings = box(text("IDU_SILJEZE"))->isChecked()};
            const QString from = this->from();
            const QString to = this->to();
            const bool owner = m_run == FlockSheetRun::Owner;
            const QString sql =
                owner ? text("SELECT * FROM {%1} WHERE SH_VLASNIKA = :o AND TETOVIR >= :f AND TETOVIR <= :t "
                             "ORDER BY TETOVIR, ACS")
                            .arg(animals)
                      : text("SELECT * FROM {%1} WHERE TETOVIR >= :f AND TETOVIR <= :t ORDER BY TETOVIR, ACS").arg(animals);
            QVariantMap values{{text("f"), from}, {text("t"), to}};
            if (owner)
                values.insert(text("o"), s->record<Owners>().SH_VLASNIKA.trimmed());
            return common::walkRunRows<Animals>(
                *s, sql, values,
                [&](const Animals &a) {
                    // The whole register's run shows every animal it reads, the
                    // owner's run only those it takes.
                    if (!owner)
                        showAnimal(a.TETOVIR);
                    const QString tattoo = a.TETOVIR.trimmed();
                    const FlockRunAnimal flags{.tattoo = tattoo,
                                               .herdBook = a.HB,
                                               .culled = a.DATUMIZL,
                                               .yearling = a.SILJEZE != 0,
                                               .outOfShows = a.IZBACISASMOTRE != 0,
                                               .outOfExtracts = a.IZBACISAIZVODA != 0,
                                               .outOfHerdBook = a.IZBACISAHBSPISKA != 0,
                                               .supplement = a.FLAG1 != 0};
                    if (tattoo < from || tattoo > to || flockRunLeavesOut(flags, c))
                        return true;
                    if (owner)
                        showAnimal(a.TETOVIR);
                    return visit(a.ACS);
                },
                error);
        };
        // The animal as the register holds it now, its owner, place and office;
        // one gone meanwhile, or one whose rows could not be read, passes on to
        // the writer, which counts it as not made rather than print another
        // (or blanks where its owner or place stand).
        work.prepare = [this, s, animals, text](const QVariant &id) {
            m_missing.remove(id.toString());   // as it reads now, not in the pass before
            data::Result failed;
            QString what;
            // What the next read is to read, while none has failed.
            const auto next = [&](const char *unread) {
                if (failed)
                    what = QString::fromUtf8(unread);
            };
            const auto label = [](const data::TableDef &t) { return QString::fromLatin1(t.label); };
            next("o grlu");
            if (flocksheets::makeCurrent<Animals>(*s, text("SELECT * FROM {%1} WHERE ACS = :id").arg(animals),
                                                  {{text("id"), id}}, failed)) {
                if (m_run == FlockSheetRun::Register) {
                    next("o vlasniku");
                    flocksheets::makeCurrent<Owners>(*s, text("SELECT * FROM {%1} WHERE SH_VLASNIKA = :o").arg(label(Owners::def())),
                                                     {{text("o"), s->record<Animals>().SH_VLASNIKA}}, failed);
                }
                next("o mestu vlasnika");
                flocksheets::makeCurrent<Places>(*s, text("SELECT * FROM {%1} WHERE SH_MESTA = :m").arg(label(Places::def())),
                                                 {{text("m"), s->record<Owners>().SH_MESTA}}, failed);
                next("o službi mesta");
                flocksheets::makeCurrent<Offices>(*s, text("SELECT * FROM {%1} WHERE SH_SLUZBE = :r").arg(label(Offices::def())),
                                                  {{text("r"), s->record<Places>().SH_SLUZBE}}, failed);
            } else if (failed) {
                s->record<Animals>().ACS = id.toString();
                m_missing.insert(id.toString(), QString::fromUtf8("grlo nije u registru"));
            }
            if (!failed) {
                s->record<Animals>().ACS = id.toString();
                m_missing.insert(id.toString(), flocksheets::unreadSheetText(id.toString(), what, failed));
            }
            return true;
        };
        work.write = [this, s, writer, dispatch, text](const QVariant &id, common::StopRequest &stop, QString *path,
                                                        QString *error) {
            if (const auto why = m_missing.constFind(id.toString()); why != m_missing.constEnd()) {
                *path = id.toString();
                *error = *why;
                return false;
            }
            const bool printer = m_run == FlockSheetRun::Owner && box(text("STAMPAC"))->isChecked();
            if (writer)
                return writer(printer, stop, path, error);
            return dispatch(*s, printer, &stop, this, path, error);
        };
        setWork(std::move(work));
    }

    QCheckBox *box(const QString &name) const { return findChild<QCheckBox *>(name); }

private:
    FlockSheetRun m_run;
    data::Session &m_session;
    QHash<QString, QString> m_missing;   // the animal's identifier, why it is not made
};

template<class T>
void registerFlockSheetRuns(ui::ProcedureRegistry &r, FlockSheetWriter dispatch, const FlockSheetRunWords &words = {})
{
    for (FlockSheetRun run : {FlockSheetRun::Owner, FlockSheetRun::Register})
        r.add(flockSheetRunMember(run).procedure, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
              [run, dispatch, words](const ui::ProcedureCall &call) {
                  FlockSheetRunWindow<T> window(run, *call.session, call.handed.query, dispatch, call.caller, {},
                                                words);
                  return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
              });
}

} // namespace flock
