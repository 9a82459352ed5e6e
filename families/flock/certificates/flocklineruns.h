#pragma once
// The small ruminants' runs of many pedigree sheets over the lines of another
// list: the animals sent under an extract line's code ("Izbor2PDF_Izvod"),
// the lines of a herd-book request ("IzborOvce4HB") or of one owner on it
// ("IzborOvce4HB_V") and the items of a pedigree order ("IzborOvce2PDF").
// Each line names an animal by its identifier and, where the list has one,
// its owner; the run makes the animal, its owner and the owner's place
// current, lets the list's query choose ("1" or nothing lets it through) and
// has the program's writer make the sheet. What a program keeps apart (where
// the owner is read, what becomes of a line whose animal is gone, whether the
// window's tattoo range chooses the lines) is in `FlockLineRunOptions`.
//
//     flock::registerFlockLineRuns<Tables>(registry, &writeDispatchedSheet, {.folderText = ...});

#include "flocksheetruns.h"
#include "common/certificates/pdfrunwindow.h"
#include "common/certificates/runrows.h"
#include "families/flock/certificates/sheetreads.h"


#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include "platform/ui/appstate.h"

#include <QtCore/QHash>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

namespace flock {

enum class FlockLineRun { ExtractCode, Request, RequestOwner, Order };

// One line of the list: the animal's identifier, the owner the line names
// (may be empty) and its tattoo, which the window shows and its range is
// tested on (empty: the window shows the animal's).
struct FlockRunLine
{
    QString id, owner, tattoo;
};

// Walks the lines in order; false from `visit` ends the walk. False with
// `error` when a read failed.
using FlockLineWalk = std::function<bool(const std::function<bool(const FlockRunLine &)> &visit, QString *error)>;

// What becomes of a line whose animal is not in the register.
enum class FlockMissing {
    Kept,      // its sheet is made from what the buffers hold
    LeftOut,   // no sheet, not counted
    Fails      // counted as not made
};

struct FlockLineRunOptions
{
    bool ownerOfLine = false;   // the owner the line names; else the animal's (the line's when the animal is gone)
    FlockMissing missing = FlockMissing::Kept;
    bool missingOwnerFails = false;   // an animal whose owner is not there is counted as not made
    bool appliesRange = false;        // the window's tattoo range chooses the lines
};

// The current animal's sheet to the printer or its PDF file.
using FlockLineWriter = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;

// The window of a run: "Ispis matičnih listova u PDF formatu" with the
// folder's line; the request's two with the tattoo range.
common::PdfRunMember flockLineRunMember(FlockLineRun run, const QString &folderText,
                                        ui::MessageIcon stopIcon = ui::MessageIcon::Question);

// The rows sent under `code` to the central extract table `sentTable` (by
// its label) by the organisation, each with the line's `owner`.
FlockLineWalk flockSentLines(data::Session &session, const QString &sentTable, const QString &organisation,
                             const QString &code, const QString &owner);

// The lines of the request in the T::Requests buffer, or (`ownerLine`) of the
// owner line in the T::RequestOwners buffer, by identifier.
template<class T>
FlockLineWalk flockRequestLines(data::Session &s, bool ownerLine)
{
    const qint32 number = s.record<typename T::Requests>().BROJ;
    const QString owner = s.record<typename T::RequestOwners>().SH_VLASNIKA.trimmed();
    const QString table = QString::fromLatin1(T::RequestLines::def().label);
    return [&s, ownerLine, number, owner, table](const std::function<bool(const FlockRunLine &)> &visit, QString *error) {
        const QString sql = ownerLine ? QStringLiteral("SELECT * FROM {%1} WHERE BROJ = :b AND SH_VLASNIKA = :o ORDER BY ID")
                                      : QStringLiteral("SELECT * FROM {%1} WHERE BROJ = :b ORDER BY ID");
        return common::walkRunRows<typename T::RequestLines>(
            s, sql.arg(table), {{QStringLiteral("b"), number}, {QStringLiteral("o"), owner}},
            [&](const typename T::RequestLines &line) {
                return visit({line.ID, line.SH_VLASNIKA.trimmed(), line.TETOVIR.trimmed()});
            },
            error);
    };
}

// The items of the order in the T::Orders buffer by their numbers, each in
// the T::OrderItems buffer while it is at hand.
template<class T>
FlockLineWalk flockOrderLines(data::Session &s)
{
    const QString table = QString::fromLatin1(T::OrderItems::def().label);
    return [&s, table](const std::function<bool(const FlockRunLine &)> &visit, QString *error) {
        return common::walkRunRows<typename T::OrderItems>(
            s, QStringLiteral("SELECT * FROM {%1} WHERE BROJ = :b ORDER BY RB").arg(table),
            {{QStringLiteral("b"), s.record<typename T::Orders>().BROJ}},
            [&](const typename T::OrderItems &item) {
                s.record<typename T::OrderItems>() = item;
                return visit({item.ID, item.SH_VLA.trimmed(), QString()});
            },
            error);
    };
}

// The run's work over `lines`: the query is evaluated over the animal, its
// owner, place, office, breed and `moreTables`; `window` (may be null) shows
// the line's tattoo and gives the range.
template<class T>
common::PdfRunWindow::Work flockLineRunWork(data::Session &s, common::PdfRunWindow *window, const FlockLineRunOptions &options,
                                    const QString &query, const QList<const data::TableDef *> &moreTables,
                                    FlockLineWalk lines, FlockLineWriter write)
{
    using Animals = typename T::Animals;
    using Owners = typename T::Owners;
    using Places = typename T::Places;
    // The lines of the pass at hand (the walk is read twice: count, then write)
    // and those whose animal or owner could not be read.
    struct State
    {
        QList<FlockRunLine> lines;
        QHash<int, QString> missing;   // the line's index, why
    };
    const auto state = std::make_shared<State>();
    QList<const data::TableDef *> tables{&Animals::def(), &Owners::def(), &Places::def(), &T::Offices::def(),
                                         &T::Breeds::def()};
    tables += moreTables;
    common::PdfRunWindow::Work work;
    work.filter = [&s, query, tables](common::PdfRun &pdf) { return pdf.setFilter(query, s, tables); };
    work.walk = [state, window, options, lines](const common::PdfRun::Visit &visit, QString *error) {
        state->lines.clear();
        state->missing.clear();
        const bool range = options.appliesRange && window && window->fromField();
        const QString from = range ? window->from() : QString();
        const QString to = range ? window->to() : QString();
        return lines(
            [&](const FlockRunLine &line) {
                if (window && !line.tattoo.isEmpty())
                    window->showAnimal(line.tattoo);
                if (range && (line.tattoo < from || line.tattoo > to))
                    return true;
                state->lines.append(line);
                return visit(int(state->lines.size() - 1));
            },
            error);
    };
    const QString animals = QString::fromLatin1(Animals::def().label);
    const QString owners = QString::fromLatin1(Owners::def().label);
    const QString places = QString::fromLatin1(Places::def().label);
    work.prepare = [&s, state, window, options, animals, owners, places](const QVariant &row) {
        const int index = row.toInt();
        const FlockRunLine &line = state->lines.at(index);
        // A row that could not be read is no row missing: the line is not made, and says why.
        data::Result failed;
        QString what = QStringLiteral("o grlu");
        const bool found = !line.id.trimmed().isEmpty()
                           && flocksheets::makeCurrent<Animals>(s, QStringLiteral("SELECT * FROM {%1} WHERE ACS = :id").arg(animals),
                                                                {{QStringLiteral("id"), line.id}}, failed);
        if (!found && !failed) {
            s.record<Animals>().ACS = line.id;
            state->missing.insert(index, flocksheets::unreadSheetText(line.id, what, failed));
            return true;
        }
        if (!found) {
            if (options.missing == FlockMissing::LeftOut)
                return false;
            s.record<Animals>().ACS = line.id;
            s.record<Animals>().SH_VLASNIKA = line.owner;
            if (options.missing == FlockMissing::Fails)
                state->missing.insert(index, QStringLiteral("grlo nije u registru"));
        }
        if (window && line.tattoo.isEmpty())
            window->showAnimal(s.record<Animals>().TETOVIR.trimmed());
        const QString owner = options.ownerOfLine ? line.owner : s.record<Animals>().SH_VLASNIKA;
        what = QStringLiteral("o vlasniku");
        const bool ownerFound =
            !owner.trimmed().isEmpty()
            && flocksheets::makeCurrent<Owners>(s, QStringLiteral("SELECT * FROM {%1} WHERE SH_VLASNIKA = :o").arg(owners),
                                                {{QStringLiteral("o"), owner}}, failed);
        if (ownerFound) {
            what = QStringLiteral("o mestu vlasnika");
            flocksheets::makeCurrent<Places>(s, QStringLiteral("SELECT * FROM {%1} WHERE SH_MESTA = :m").arg(places),
                                             {{QStringLiteral("m"), s.record<Owners>().SH_MESTA}}, failed);
        } else {
            if (owner.trimmed().isEmpty())   // no owner's row is read: none of another animal stays
                s.access<Owners>().clearBuffer();
            s.access<Places>().clearBuffer();
        }
        if (!failed) {
            if (!state->missing.contains(index))
                state->missing.insert(index, flocksheets::unreadSheetText(line.id, what, failed));
            return true;
        }
        if (!ownerFound && options.missingOwnerFails && !state->missing.contains(index))
            state->missing.insert(index, QStringLiteral("vlasnik nije u registru"));
        return true;
    };
    work.write = [state, write](const QVariant &row, common::StopRequest &stop, QString *path, QString *error) {
        if (const auto why = state->missing.constFind(row.toInt()); why != state->missing.constEnd()) {
            *path = state->lines.at(row.toInt()).id.trimmed();
            *error = *why;
            return false;
        }
        return write(stop, path, error);
    };
    return work;
}

// A program's four runs as windows over its tables (T::ExtractLines,
// T::Requests, T::RequestLines, T::RequestOwners, T::Orders, T::OrderItems
// beside the sheets' five), each with its printer box clear when it opens.
// Only the request owner line's run evaluates the list's query: the lists of
// the other three hand none. A line whose animal or owner is missing is
// counted as not made; the requests' tattoo range chooses their lines.
struct FlockLineRunSetup
{
    QString folderText;
    QString sentTable;             // the central extract table's label
    QString organisationSetting;   // the setting that holds the organisation's number
    ui::MessageIcon stopIcon = ui::MessageIcon::Question;   // of the question whether to stop
};

template<class T>
class FlockLineRunWindow : public common::PdfRunWindow
{
public:
    // `writer` makes the current animal's sheet (a test may give its own).
    using Writer = std::function<bool(bool printer, common::StopRequest &stop, QString *path, QString *error)>;

    FlockLineRunWindow(FlockLineRun run, data::Session &s, const QString &query, FlockSheetWriter dispatch,
                       const FlockLineRunSetup &setup, QWidget *parent = nullptr, Writer writer = {})
        : PdfRunWindow(flockLineRunMember(run, setup.folderText, setup.stopIcon), parent)
    {
        using Lines = typename T::ExtractLines;
        QList<const data::TableDef *> more;
        FlockLineWalk lines;
        switch (run) {
        case FlockLineRun::ExtractCode: {
            auto *code = new QLabel(s.record<Lines>().KOD.trimmed());
            code->setObjectName(QStringLiteral("KOD"));
            addField(code);
            lines = flockSentLines(s, setup.sentTable, ui::AppState::instance().setting(setup.organisationSetting),
                                   s.record<Lines>().KOD, s.record<Lines>().SH_VLASNIKA.trimmed());
            break;
        }
        case FlockLineRun::Request:
        case FlockLineRun::RequestOwner: lines = flockRequestLines<T>(s, run == FlockLineRun::RequestOwner); break;
        case FlockLineRun::Order:
            more = {&T::OrderItems::def(), &T::Orders::def()};
            lines = flockOrderLines<T>(s);
            break;
        }
        m_printer = new QCheckBox(run == FlockLineRun::Request ? QStringLiteral("Ispis samo na štampaču")
                                                               : QStringLiteral("Samo ispis na štampaču"));
        m_printer->setObjectName(QStringLiteral("STAMPAC"));
        addField(m_printer);
        if (!writer)
            writer = [this, &s, dispatch](bool printer, common::StopRequest &stop, QString *path, QString *error) {
                return dispatch(s, printer, &stop, this, path, error);
            };
        const FlockLineRunOptions options{.ownerOfLine = run != FlockLineRun::Order,
                                          .missing = FlockMissing::Fails,
                                          .missingOwnerFails = true,
                                          .appliesRange = true};
        setWork(flockLineRunWork<T>(s, this, options, run == FlockLineRun::RequestOwner ? query : QString(), more,
                                    std::move(lines), [this, writer](common::StopRequest &stop, QString *path, QString *error) {
                                        return writer(m_printer->isChecked(), stop, path, error);
                                    }));
    }

    QCheckBox *printerBox() const { return m_printer; }

private:
    QCheckBox *m_printer = nullptr;
};

template<class T>
void registerFlockLineRuns(ui::ProcedureRegistry &r, FlockSheetWriter dispatch, FlockLineRunSetup setup)
{
    for (const FlockLineRun run :
         {FlockLineRun::ExtractCode, FlockLineRun::Request, FlockLineRun::RequestOwner, FlockLineRun::Order})
        r.add(flockLineRunMember(run, setup.folderText, setup.stopIcon).procedure, ui::ProcedureKind::PlainWindow,
              ui::SessionUse::CallersSession, [run, dispatch, setup](const ui::ProcedureCall &call) {
                  // Only the owners' list hands its query; the others' runs take none.
                  const QString query = run == FlockLineRun::RequestOwner ? call.handed.query : QString();
                  FlockLineRunWindow<T> window(run, *call.session, query, dispatch, setup, call.caller);
                  return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
              });
}

} // namespace flock
