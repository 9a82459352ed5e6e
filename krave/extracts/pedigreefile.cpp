/*
 * Reads the animals of one breed and office with their sires and dams, and turns them into a list
 * window, a printed report and a tab-separated file. The choice form stores breed, office and
 * report date in the application's period, and the list, print and export take their selection
 * from there. The list leaves its current query on the session before it calls the print or the
 * export, and each of them picks it up from the same session. Both then go through one reader,
 * which hands over a finished line per animal to a callback. List and reader share the table joins
 * and the way an animal's dam is worked out, so they agree on who the dam is.
 */
#include "pedigreefile.h"

#include "common/extracts/sqltables.h"
#include "common/frame/dateentry.h"
#include "common/frame/periodlookups.h"
#include "common/owners/ownerquery.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtGui/QIntValidator>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

using J = data::View::Join;

// The tables of the selection in the order both the list and the readings join them.
enum PedigreeTable { Animal = 0, Sire, Owner, Place, Office, DamById, DamBySecondId };

// The names rasa and Sh_Sluzbe are values that whoever parses the condition must supply: the
// reader does it through pedigreeScope, the list through its declaration. A renamed value has to
// change in all three places.
const QString kPedigreeCondition = u"(SLU:SH_SLUZBE = Sh_Sluzbe AND rasa = GRL:RASA)"_s;

// Target is the reader's data::View or the list's declaration. The position of each join gives the
// table its number, so the calls must keep the order of PedigreeTable: the sire is joined first
// and becomes 1, the second Majke join comes last and becomes 6. The last argument is the number
// of the table that holds the left-hand field.
template<class Target>
void joinPedigreeTables(Target &t)
{
    t.join(BIKOVI::def(), J::LeftOuter, {{GRLA::F::OTAC.index, BIKOVI::F::HB.index}}, Animal);
    t.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}}, Animal);
    t.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, Owner);
    t.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, Place);
    // Majke is joined twice, once for each identifier the animal may hold for its dam, so a row
    // carries both candidates and damOf can pick one without a further query.
    t.join(Majke::def(), J::LeftOuter, {{GRLA::F::IDM.index, Majke::F::IDG.index}}, Animal);
    t.join(Majke::def(), J::LeftOuter, {{GRLA::F::IDM2.index, Majke::F::IDG.index}}, Animal);
}

// Cuts blanks at the end only, unlike QString::trimmed: "  12 " becomes "  12". Leading blanks
// stay part of the value, which matters where the result is used as a key.
QString trimmed(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// A value of the file: at most `length` characters, no trailing blanks, no line
// or field breaks.
QString fileValue(const QString &value, int length = -1)
{
    // The cut to length comes before the trimming, so a cut that ends on a blank leaves none
    // behind: "AB CDE" at length 3 gives "AB " and then "AB". A negative length means no limit.
    QString s = trimmed(length < 0 ? value : value.left(length));
    // A tab or line break inside a value would shift the fields or split the line of the
    // tab-separated file. Each becomes one blank, so the length stays the same.
    for (QChar &c : s)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return s;
}

// A blank identifier and the word EXP, in upper or lower case and with blanks around it, do not
// name an animal. For these damOf turns to the second identifier.
bool namesAnimal(const QString &id)
{
    const QString t = id.trimmed();
    return !t.isEmpty() && t.compare(u"EXP"_s, Qt::CaseInsensitive) != 0;
}

// What damOf finds out about an animal's dam. The identifier is kept even when found is false,
// because readGrandparents still searches the lactations by it.
struct Dam
{
    QString name, herdBook, id;
    bool found = false;
    bool byFirstId = false;
    QString sire, damId;   // her sire and her own dam's identifier (found by the first identifier only)
};

// The dam by the animal's identifier of its dam, or else by the second one; an
// unknown dam keeps the herd-book number the animal holds for her.
Dam damOf(const std::function<QVariant(int table, int field)> &v)
{
    // With IDM "EXP" and IDM2 "123", byFirstId is false, the table is DamBySecondId and the id is
    // "123". The choice depends only on what IDM holds, not on whether its dam is in the register:
    // an IDM that names an unknown animal does not fall back to IDM2.
    Dam dam;
    const QString idm = trimmed(v(Animal, GRLA::F::IDM.index));
    dam.byFirstId = namesAnimal(idm);
    const int table = dam.byFirstId ? DamById : DamBySecondId;
    dam.id = dam.byFirstId ? idm : trimmed(v(Animal, GRLA::F::IDM2.index));
    const QString found = trimmed(v(table, Majke::F::IDG.index));
    // Both sides are tested: an empty IDG means the outer join matched no dam, and an empty
    // identifier names none, even if the join met a register row whose own identifier is blank.
    dam.found = !dam.id.isEmpty() && !found.isEmpty();
    // The name, the sire and the dam's own dam stay empty here, since they could only come from
    // the joined row.
    if (!dam.found) {
        dam.herdBook = trimmed(v(Animal, GRLA::F::HBMAJKE.index));
        return dam;
    }
    dam.name = trimmed(v(table, Majke::F::IME_GRLA.index));
    dam.herdBook = trimmed(v(table, Majke::F::HB.index));
    if (dam.byFirstId) {
        dam.sire = trimmed(v(table, Majke::F::OTAC.index));
        const QString own = trimmed(v(table, Majke::F::IDM.index));
        // The dam's own dam follows the same preference, first identifier and then second, but
        // here only an empty first one gives way.
        dam.damId = own.isEmpty() ? trimmed(v(table, Majke::F::IDM2.index)) : own;
    }
    return dam;
}

// Gives the filter parser the tables and values a condition may name. Tables are added under their
// position in the view, so a field named in the filter resolves to the same table number that the
// joins gave it.
data::FilterScope pedigreeScope(const data::View &view, const QString &breed, int office)
{
    data::FilterScope scope;
    const QList<const data::TableDef *> tables = view.tables();
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    scope.addValue(u"rasa"_s, [breed] { return breed; });
    scope.addValue(u"Sh_Sluzbe"_s, [office] { return office; });
    return scope;
}

// A bull's name by its herd-book number; empty when no bull has it.
data::Result bullName(data::Session &s, const QString &herdBook, QString *name)
{
    // The name is cleared before anything else, so the caller never keeps one from an earlier
    // animal. An empty number succeeds without a query, and a number that no bull has is no error
    // either; both leave the name empty.
    name->clear();
    if (herdBook.isEmpty())
        return {};
    data::Statement st(s, u"SELECT IME_BIKA FROM {BIKOVI} WHERE HB = :h"_s);
    st.bind(u"h"_s, herdBook);
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next())
        *name = trimmed(st.value(0));
    return {};
}

// The dam's sire and the sire of the dam's dam, with the bulls' names.
data::Result readGrandparents(data::Session &s, const Dam &dam, PedigreeLine &line)
{
    // Two ways lead to the grandparents. A dam named by the first identifier brings her sire and
    // dam along from damOf, both empty if she is not in the register. The lactation search serves
    // only a dam named by the second identifier and not found; one found by it gets no
    // grandparents.
    QString granddam;
    if (dam.byFirstId) {
        line.damSire = fileValue(dam.sire, 15);
        granddam = dam.damId;
    } else if (!dam.found && !dam.id.isEmpty()) {
        // A dam outside the register: her first closed lactation names her sire and her dam.
        data::Statement st(s, u"SELECT OTAC, IDM FROM {ZLaktac} WHERE IDG = :i ORDER BY RBR LIMIT 1"_s);
        st.bind(u"i"_s, dam.id);
        if (data::Result r = st.exec(); !r)
            return r;
        if (st.next()) {
            line.damSire = fileValue(trimmed(st.value(0)), 15);
            granddam = trimmed(st.value(1));
        }
    }
    // The bull is looked up by the number as already cut to 15 characters, so the file's number
    // and name belong together.
    if (data::Result r = bullName(s, line.damSire, &line.damSireName); !r)
        return r;
    line.damSireName = fileValue(line.damSireName, 30);
    // Without the dam's dam there is nothing further to find, and the granddam's sire and his name
    // stay empty. The same happens below when the granddam has no row in GRLA.
    if (granddam.isEmpty())
        return {};
    data::Statement st(s, u"SELECT OTAC FROM {GRLA} WHERE IDG = :i"_s);
    st.bind(u"i"_s, granddam);
    if (data::Result r = st.exec(); !r)
        return r;
    if (!st.next())
        return {};
    line.granddamSire = fileValue(trimmed(st.value(0)), 15);
    if (data::Result r = bullName(s, line.granddamSire, &line.granddamSireName); !r)
        return r;
    line.granddamSireName = fileValue(line.granddamSireName, 30);
    return {};
}

// A day number of zero or below means no date and gives an empty field.
QString dateText(qint32 day)
{
    return day > 0 ? core::dateOf(day).toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace

// Breed "HF" and office 7 give PEDIGRE_HF_07.TXT; the office is padded with zeros to two digits.
QString pedigreeFileName(const QString &breed, int office)
{
    return u"PEDIGRE_%1_%2.TXT"_s.arg(trimmed(breed)).arg(office, 2, 10, QChar(u'0'));
}

QString pedigreeFilePath(const QString &breed, int office)
{
    return core::DataRoot::resolve(u"C:\\TOLVENK\\"_s + pedigreeFileName(breed, office));
}

// Calls `each` once per animal in identifier order, with `done` counting from 1. A false return
// ends the reading early but still gives a success result, so a caller that has to tell a stop
// from a full run must remember it itself.
data::Result readPedigree(data::Session &s, const PedigreeSelection &selection,
                          const std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)> &each)
{
    // The lactations are not among the joined tables; readGrandparents queries them on its own, so
    // they are opened first and only when grandparents are wanted.
    if (selection.grandparents)
        if (data::Result r = common::extracts::openTables(s, {u"ZLaktac"_s}); !r)
            return r;
    data::View view(s, GRLA::def());
    joinPedigreeTables(view);
    view.orderByKey(GRLA::Key::Po_IDG);
    const QString query = selection.query.trimmed();
    // The query replaces the breed and office condition only if it is not blank; a blank one
    // leaves that condition in force even with queryReplaces set. When the two are combined, the
    // brackets keep an OR inside the query from reaching past the condition: "A OR B" becomes
    // "condition AND (A OR B)".
    QString filter = kPedigreeCondition;
    if (!query.isEmpty())
        filter = selection.queryReplaces ? query : u"%1 AND (%2)"_s.arg(kPedigreeCondition, query);
    const data::FilterExpression e =
        data::FilterExpression::parse(filter, pedigreeScope(view, selection.breed.trimmed(), selection.office));
    // A query that cannot be parsed ends here with the parser's text, before the view is opened.
    if (!e.isValid())
        return data::Error(data::BackEndError, e.errorText());
    view.setFilter(e.condition(s.dialect()));
    if (data::Result r = view.open(); !r)
        return r;
    // The total only serves the progress, so a failed count does not stop the reading.
    qint64 total = 0;
    (void)view.count(&total);
    qint64 done = 0;
    // Rows come in pages of 500: 1200 animals take one first and two next calls. A failed page
    // ends the loop, and its error is what the function returns after closing the view.
    data::Result r = view.first(500);
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            // Binds the current row, so damOf can read any joined table by number without knowing
            // about the view.
            const auto v = [&](int table, int field) { return view.value(row, table, field); };
            PedigreeLine l;
            l.tattoo = trimmed(v(Animal, GRLA::F::TETOVIR_GR.index));
            l.herdBook = trimmed(v(Animal, GRLA::F::HB.index));
            l.id = trimmed(v(Animal, GRLA::F::IDG.index));
            l.breed = trimmed(v(Animal, GRLA::F::RASA.index));
            l.born = v(Animal, GRLA::F::DATUM.index).toInt();
            l.sireName = trimmed(v(Sire, BIKOVI::F::IME_BIKA.index));
            l.sireHerdBook = trimmed(v(Animal, GRLA::F::OTAC.index));
            l.sireId = trimmed(v(Sire, BIKOVI::F::ID.index));
            l.status = trimmed(v(Animal, GRLA::F::STATUS.index));
            const Dam dam = damOf(v);
            l.damName = dam.name;
            l.damHerdBook = dam.herdBook;
            l.damId = dam.id;
            // This adds several queries per animal, which is why it is done on request only; the
            // print has no columns for grandparents.
            if (selection.grandparents)
                if (data::Result g = readGrandparents(s, dam, l); !g) {
                    view.close();
                    return g;
                }
            // From the opening on, every way out of the loop closes the view, the caller's stop
            // included.
            if (!each(l, ++done, total)) {
                view.close();
                return {};
            }
        }
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    view.close();
    return r;
}

// The 17 titles stand in the same order as the values of pedigreeFields. A column added, moved or
// dropped in one must change in the other.
QStringList pedigreeHeader()
{
    return {u"TETOVIR"_s,     u"HB"_s,         u"ID"_s,          u"RASA"_s,           u"DATUM RODJENJA"_s,
            u"POL"_s,         u"OTAC IME"_s,   u"OTAC HB"_s,     u"OTAC ID"_s,        u"MAJCIN OTAC"_s,
            u"MAJCIN OTAC IME"_s, u"BABIN OTAC"_s, u"BABIN OTAC IME"_s, u"MAJKA IME"_s, u"MAJKA HB"_s,
            u"MAJKA ID"_s,    u"STATUS"_s};
}

// The sex field holds Z in each line. Some fields are cut to a fixed length, such as 20 characters
// for the dam's name and 13 for her identifier; the others are written in full.
QStringList pedigreeFields(const PedigreeLine &l)
{
    return {fileValue(l.tattoo),       fileValue(l.herdBook),     fileValue(l.id),
            fileValue(l.breed),        dateText(l.born),          u"Z"_s,
            fileValue(l.sireName),     fileValue(l.sireHerdBook), fileValue(l.sireId),
            fileValue(l.damSire, 15),  fileValue(l.damSireName, 30), fileValue(l.granddamSire, 15),
            fileValue(l.granddamSireName, 30), fileValue(l.damName, 20), fileValue(l.damHerdBook, 10),
            fileValue(l.damId, 13),    fileValue(l.status)};
}

// Writes the header and one line per animal. A stop through `progress` still closes the file,
// keeps the lines written so far and returns success.
data::Result writePedigreeFile(data::Session &s, const QString &path, const PedigreeSelection &selection,
                               const std::function<bool(qint64 done, qint64 total)> &progress, int *lines)
{
    exchange::DelimitedWriter out(exchange::DelimitedFormat::tabSeparated());
    if (!out.open(path))
        return data::Error(data::FileCreationError, out.errorString());
    bool written = out.writeHeader(pedigreeHeader());
    // The file has grandparent columns, so they are read whatever the caller set, and the query
    // can only narrow the breed and office, never replace them. The change is made on a copy.
    PedigreeSelection chosen = selection;
    chosen.grandparents = true;
    chosen.queryReplaces = false;
    const data::Result r = readPedigree(s, chosen, [&](const PedigreeLine &l, qint64 done, qint64 total) {
        // Once a write fails, `written` stays false and the callback stops the reading, so no
        // further line is tried.
        written = written && out.writeFields(pedigreeFields(l));
        return written && (!progress || progress(done, total));
    });
    // The file is closed before any result is judged, so it is not left open after a reading
    // error. Closing can fail too, and its outcome counts as part of the writing. A reading error
    // is reported ahead of a writing error.
    const bool closed = out.close();
    if (lines)
        *lines = out.lineCount();
    if (!r)
        return r;
    if (!written || !closed)
        return data::Error(data::AccessDenied, out.errorString());
    return {};
}

namespace {

// ---- SetPedigreFajl ----

class PedigreeChoice : public ui::WindowController
{
public:
    explicit PedigreeChoice(const ui::ProcedureCall &call)
        : WindowController(call, ui::ProcedureKind::Form)
    {
    }

protected:
    int startup() override
    {
        const ui::Period period = ui::AppState::instance().period();
        m_page = new QWidget;
        m_page->setWindowTitle(u"PODACI O POREKLU"_s);
        auto *grid = new QGridLayout;
        m_day = new common::DateEntry(m_page);
        m_day->setObjectName(u"DANAS"_s);
        // A report date of zero means none was chosen yet, and today stands in for it.
        m_day->setDay(period.reportDate ? period.reportDate : ui::AppState::instance().today());
        m_breed = new QLineEdit(m_page);
        m_breed->setObjectName(u"IzabranaRasa"_s);
        m_breed->setMaxLength(25);
        m_breed->setText(period.breed.trimmed().isEmpty() ? u"HF"_s : period.breed.trimmed());
        m_office = new QLineEdit(m_page);
        m_office->setObjectName(u"Sh_Sluzbe"_s);
        m_office->setValidator(new QIntValidator(0, 99, m_office));
        // An empty office reads as 0 and shows as "00"; 0 means no office throughout this form.
        m_office->setText(u"%1"_s.arg(period.regionalOffice.trimmed().toInt(), 2, 10, QChar(u'0')));
        m_officeName = new QLabel(m_page);
        m_officeName->setObjectName(u"SLU_NAZIV1"_s);
        m_officeName->setMinimumWidth(m_officeName->fontMetrics().averageCharWidth() * 30);
        // Adds one prompt with its entry as a new grid row. Only a row with a lookup name gets a
        // button; the date row returns null, and the cast gives both returns the same pointer
        // type.
        const auto row = [&](const QString &prompt, QWidget *entry, const QString &lookup) {
            const int r = grid->rowCount();
            auto *label = new QLabel(prompt, m_page);
            label->setBuddy(entry);
            grid->addWidget(label, r, 0);
            grid->addWidget(entry, r, 1);
            if (lookup.isEmpty())
                return static_cast<QPushButton *>(nullptr);
            auto *button = new QPushButton(u"..."_s, m_page);
            button->setObjectName(lookup);
            button->setAutoDefault(false);
            grid->addWidget(button, r, 2);
            return button;
        };
        row(u"DATUM IZVEŠTAJA:"_s, m_day, QString());
        QPushButton *breedLookup = row(u"RASA:"_s, m_breed, u"IzabranaRasaLookup"_s);
        QPushButton *officeLookup = row(u"ROO:"_s, m_office, u"Sh_SluzbeLookup"_s);
        // The office row was the last one added, so rowCount() - 1 puts the name beside it. A row
        // added in between would move the name.
        grid->addWidget(m_officeName, grid->rowCount() - 1, 3);
        auto *ok = new QPushButton(u"&OK"_s, m_page);
        ok->setObjectName(u"ok"_s);
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(u"&Cancel"_s, m_page);
        cancel->setObjectName(u"cancel"_s);
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(m_page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(m_page);
        m_lookups = common::periodLookupsOn<Rase, Sluzbe>(call().session);
        QObject::connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        QObject::connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        QObject::connect(breedLookup, &QPushButton::clicked, this, [this] { chooseBreed(); });
        QObject::connect(officeLookup, &QPushButton::clicked, this, [this] { chooseOffice(); });
        QObject::connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        showOfficeName();
        return 0;
    }

private:
    int office() const { return m_office->text().trimmed().toInt(); }

    // Shows the name of the office typed in, or nothing for office 0 and for a number without a
    // name.
    void showOfficeName()
    {
        std::optional<QString> name;
        if (office() != 0 && m_lookups.organisationName)
            name = m_lookups.organisationName(office());
        m_officeName->setText(name.value_or(QString()));
    }

    // A blank breed stands; an unknown one opens the breeds, whose choice replaces it.
    bool checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        // Only the first three characters are compared with the breeds, though the entry takes 25
        // and the whole text is stored later.
        if (m_checking || breed.isEmpty() || m_lookups.breedExists(breed.left(3)))
            return true;
        return chooseBreed();
    }

    bool chooseBreed()
    {
        // The lookup takes the focus from the entry, which makes the entry report editingFinished
        // again. The flag lets that second check pass at once instead of opening another lookup on
        // top.
        m_checking = true;
        const std::optional<QString> chosen = m_lookups.chooseBreed(m_breed->text().trimmed(), call(), window());
        m_checking = false;
        if (chosen)
            m_breed->setText(*chosen);
        else
            m_breed->setFocus(Qt::OtherFocusReason);
        return chosen.has_value();
    }

    // Returns true when the office may stand: 0, a known number, or one just picked from the
    // lookup that an unknown number opens. False means the lookup was left without a choice.
    bool checkOffice()
    {
        if (m_checking || office() == 0 || m_lookups.organisationName(office())) {
            showOfficeName();
            return true;
        }
        return chooseOffice();
    }

    bool chooseOffice()
    {
        m_checking = true;
        const std::optional<int> chosen = m_lookups.chooseOrganisation(office(), call(), window());
        m_checking = false;
        if (chosen)
            m_office->setText(u"%1"_s.arg(*chosen, 2, 10, QChar(u'0')));
        else
            m_office->setFocus(Qt::OtherFocusReason);
        showOfficeName();
        return chosen.has_value();
    }

    void accept()
    {
        // Both entries are checked again on OK. An unknown value opens its lookup, and a choice
        // made there lets the form go on; without one the form stays open. The office is checked
        // only after the breed has passed.
        if (!checkBreed() || !checkOffice())
            return;
        ui::AppState &state = ui::AppState::instance();
        // The period is copied, changed and set back, so its other parts survive.
        ui::Period period = state.period();
        bool ok = false;
        const qint32 day = m_day->day(&ok);
        // An empty or unreadable date leaves the earlier report date in place.
        if (ok && day)
            period.reportDate = day;
        period.breed = m_breed->text().trimmed();
        // Office 0 is stored as empty text and "07" as "7"; readers of the period convert it back
        // with toInt.
        period.regionalOffice = office() == 0 ? QString() : QString::number(office());
        state.setPeriod(period);
        finish(ui::ResponseCode::Completed);
    }

    QWidget *m_page = nullptr;
    common::DateEntry *m_day = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    common::PeriodLookups m_lookups;
    bool m_checking = false;
};

// Reads the period at the time of the call, so print and export follow the breed and office chosen
// last.
PedigreeSelection chosenPedigree()
{
    const ui::Period period = ui::AppState::instance().period();
    return {period.breed.trimmed(), period.regionalOffice.trimmed().toInt()};
}

// ---- PedigreFajl ----

const QColor kCulled(128, 128, 128);

// Shows the selection as a read-only list and starts print and export with the list's current
// query.
class PedigreeList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using G = GRLA::F;
        d.title = u"PODACI O POREKLU"_s;
        d.table<GRLA>();
        // The same joins as in readPedigree, so the table numbers in the columns, in damOf and in
        // the row colours hold for the list's view too.
        joinPedigreeTables(d);
        d.prepare(u"SetPedigreFajl"_s, [] { return true; });
        // The values are functions that read the period when called, not when the list is
        // declared, so they can pick up what the choice form has stored.
        d.value(u"rasa"_s, [] { return ui::AppState::instance().period().breed.trimmed(); });
        d.value(u"Sh_Sluzbe"_s, [] { return ui::AppState::instance().period().regionalOffice.trimmed().toInt(); });
        d.filter = kPedigreeCondition;
        d.order(u"&1) IDG"_s, GRLA::Key::Po_IDG);
        d.column(u"IDG"_s, G::IDG.index, u"@s13"_s);
        d.column(u"TETOVIR GRLA"_s, G::TETOVIR_GR.index, u"@s13"_s);
        d.column(u"HB"_s, G::HB.index, u"@s10"_s);
        d.column(u"RASA"_s, G::RASA.index, u"@s25"_s);
        d.column(u"DATUM"_s, G::DATUM.index, u"@d5"_s);
        d.column(u"OTAC IME"_s, BIKOVI::F::IME_BIKA.index, u"@s25"_s, Sire);
        d.column(u"OTAC HB"_s, G::OTAC.index, u"@s15"_s);
        d.column(u"OTAC ID"_s, BIKOVI::F::ID.index, u"@s20"_s, Sire);
        // Builds a column from one member of Dam. Each cell works out the whole dam from its row
        // and takes the chosen part, so list, print and file show the same dam.
        const auto dam = [&d](const QString &header, const QString &picture, QString Dam::*part) {
            ui::ListColumn &c = d.computed(header, QString(), picture);
            c.value = [part](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return damOf([&](int table, int field) { return list.view().value(row, table, field); }).*part;
            };
        };
        dam(u"MAJKA IME"_s, u"@s20"_s, &Dam::name);
        dam(u"MAJKA HB"_s, u"@s10"_s, &Dam::herdBook);
        dam(u"MAJKA ID"_s, u"@s13"_s, &Dam::id);
        // Runs after the last column is declared; a column added below this loop would keep its
        // own editable setting.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (trimmed(list.view().value(row, Animal, G::STATUS.index)) == u"I"_s)
                c.text = c.selectedText = kCulled;
            return c;
        };
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        d.query(u"PedigreFajl"_s, {{u"STATUS"_s, u"UPPER(GRL:STATUS)"_s, u"@s1"_s},
                                   {u"OTAC"_s, u"UPPER(GRL:OTAC)"_s, u"@s15"_s},
                                   {u"IDM"_s, u"UPPER(GRL:IDM)"_s, u"@s13"_s},
                                   {u"IDM2"_s, u"UPPER(GRL:IDM2)"_s, u"@s13"_s},
                                   {u"IME BIKA"_s, u"UPPER(BIK:IME_BIKA)"_s, u"@s30"_s}});
        d.action(queryAction(u"print"_s, u"&ISPIS"_s, u"IspisPedigreFajla"_s));
        d.action(queryAction(u"export"_s, u"Eksport  >>> .txt"_s, u"PedigreFajl2txt"_s));
    }

    int startup() override
    {
        // A result other than 0 ends the start, so the count label is made only for a list that
        // came up.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        m_count = new QLabel;
        m_count->setObjectName(u"UKGRLA"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        // The signal tells only of later changes, so the total already there is shown once by
        // hand.
        showCount();
        return 0;
    }

private:
    static ui::ListAction queryAction(const QString &name, const QString &text, const QString &procedure)
    {
        return {.name = name, .text = text,
                .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                    // The order matters: the query is left on the session, the procedure collects
                    // it there, and what is still there afterwards is taken off so it cannot reach
                    // a later call. The procedure name is captured by value because the action
                    // runs long after this function has returned.
                    common::handListQuery(*list.session(), query.text());
                    list.callProcedure(procedure);
                    (void)common::takeListQuery(*list.session());
                    list.list()->table()->setFocus();
                }};
    }

    void showCount()
    {
        m_count->setText(u"Ukupno grla: "_s + QString::number(list()->total(u"UKGRLA"_s).toLongLong()));
    }

    QLabel *m_count = nullptr;
};

// ---- IspisPedigreFajla ----

report::ColumnReport pedigreeReport()
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    // Company details are cut to 25 characters.
    const auto setting = [&state](const QString &name) { return state.setting(name).trimmed().left(25); };
    report::ColumnReport r;
    r.name = u"IspisPedigreFajla"_s;
    r.orientation = QPageLayout::Landscape;
    r.headerHeight = 30;
    r.header = {Item::text(0, 0, setting(u"NAZIVFIRME"_s)), Item::text(0, 4, setting(u"Adresa"_s)),
                Item::text(0, 8, setting(u"Mesto"_s)), report::titleText(110, 12, u"PODACI O POREKLU"_s),
                Item::line(0, 24, 270, 24), Item::line(0, 29.5, 270, 29.5)};
    r.titleY = 25;
    r.detailHeight = 4.5;
    const report::FontSpec small{.points = 7};
    // Each field name must match a key of pedigreeRow. Each x is a column's left edge, so a width
    // has to end before the next one: the breed starts at 62, is 12 wide and ends at 74, and the
    // date starts at 75.
    r.columns = {{.title = u"ID"_s, .field = u"IDG"_s, .picture = u"@s13"_s, .x = 0, .font = small},
                 {.title = u"TETOVIR"_s, .field = u"TETOVIR_GR"_s, .picture = u"@s13"_s, .x = 22, .font = small},
                 {.title = u"HB"_s, .field = u"HB"_s, .picture = u"@s10"_s, .x = 44, .font = small},
                 {.title = u"RASA"_s, .field = u"RASA"_s, .picture = u"@s25"_s, .x = 62, .width = 12, .font = small},
                 {.title = u"DATUM"_s, .field = u"DATUM"_s, .picture = u"@d5"_s, .x = 75, .font = small},
                 {.title = u"OTAC IME"_s, .field = u"IME_BIKA"_s, .picture = u"@s25"_s, .x = 89, .font = small},
                 {.title = u"OTAC HB"_s, .field = u"OTAC"_s, .picture = u"@s15"_s, .x = 129, .font = small},
                 {.title = u"OTAC ID"_s, .field = u"BIK_ID"_s, .picture = u"@s20"_s, .x = 153, .font = small},
                 {.title = u"MAJKA IME"_s, .field = u"IMEM"_s, .picture = u"@s20"_s, .x = 184, .font = small},
                 {.title = u"MAJKA HB"_s, .field = u"HBM"_s, .picture = u"@s10"_s, .x = 216, .font = small},
                 {.title = u"MAJKA ID"_s, .field = u"IDM"_s, .picture = u"@s13"_s, .x = 234, .font = small},
                 {.title = u"S"_s, .field = u"STATUS"_s, .picture = u"@s1"_s, .x = 262, .font = small}};
    r.countText = u"Ukupno grla na spisku:"_s;
    r.footer = report::pageNumberFooter(u"Page"_s);
    return r;
}

// IDM carries the dam's identifier as damOf chose it, which may come from the animal's second
// identifier, and HBM may be the herd-book number held by the animal itself.
report::Row pedigreeRow(const PedigreeLine &l)
{
    return report::Row{{u"IDG"_s, l.id},          {u"TETOVIR_GR"_s, l.tattoo}, {u"HB"_s, l.herdBook},
                       {u"RASA"_s, l.breed},      {u"DATUM"_s, l.born},        {u"IME_BIKA"_s, l.sireName},
                       {u"OTAC"_s, l.sireHerdBook}, {u"BIK_ID"_s, l.sireId},   {u"IMEM"_s, l.damName},
                       {u"HBM"_s, l.damHerdBook}, {u"IDM"_s, l.damId},         {u"STATUS"_s, l.status}};
}

// The query handed over takes the place of the breed and office condition.
ui::ResponseCode printPedigree(const ui::ProcedureCall &call)
{
    PedigreeSelection selection = chosenPedigree();
    selection.query = common::takeListQuery(*call.session);
    selection.queryReplaces = true;
    QList<PedigreeLine> lines;
    if (const data::Result r = readPedigree(*call.session, selection,
                                            [&](const PedigreeLine &l, qint64, qint64) {
                                                lines.append(l);
                                                return true;
                                            });
        !r) {
        ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // All lines are in memory by now, so the report runs without reading the database for them.
    // The print object must live until runReport returns, since the controller works on the parts
    // it holds.
    PedigreePrint print(lines);
    report::ReportRequest request;
    return reportui::runReport(*print.controller, request, call.caller);
}

// ---- PedigreFajl2txt ----

ui::ResponseCode writePedigree(const ui::ProcedureCall &call)
{
    // Unlike the print, the export keeps the breed and office condition and adds the query to it,
    // so the file holds what its name says.
    PedigreeSelection selection = chosenPedigree();
    selection.query = common::takeListQuery(*call.session);
    // The query stays for whoever handed it (the list takes it back).
    common::handListQuery(*call.session, selection.query);
    const QString path = pedigreeFilePath(selection.breed, selection.office);
    const QString done = u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path);
    const ui::ProcessDeclaration process{.procedure = u"PedigreFajl2txt"_s,
                                         .title = u"Processing Records"_s,
                                         .doneText = done,
                                         .cancelledText = done,
                                         .failedText = u"Datoteka %1 nije kreirana:"_s.arg(QDir::toNativeSeparators(path))};
    return ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            const data::Result w = writePedigreeFile(*call.session, path, selection, [&](qint64 d, qint64 total) {
                // The total is known only once the reading has started, so the range is set with
                // each line.
                run.setRange(total);
                run.setProgress(d);
                return run.keepGoing();
            });
            if (!w)
                return w;
            // A cancelled run comes back from writePedigreeFile as a success, so the cancellation
            // is asked for separately, after real errors have been returned.
            return run.isCancelled() ? run.stopped() : data::Result();
        },
        call.caller);
}

} // namespace

// The parts are built in the order they depend on each other: the processor refers to the rows,
// and the controller to the definition and the processor. Holding them by pointer keeps those
// references valid.
PedigreePrint::PedigreePrint(const QList<PedigreeLine> &lines)
{
    rows = std::make_unique<report::MemoryRowSource>();
    for (const PedigreeLine &l : lines)
        rows->append(pedigreeRow(l));
    definition = std::make_unique<report::ReportDefinition>(pedigreeReport().definition());
    processor = std::make_unique<report::RecordProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(*definition, *processor);
    controller->setProgressTitle(u"GRLA Report"_s);
}

// Defaulted here, where the report types are complete, as unique_ptr needs in order to delete
// them.
PedigreePrint::~PedigreePrint() = default;

void registerPedigreeFile(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // Print and export use the caller's session because the list leaves its query on its own
    // session; with a session of their own they would not find it.
    registry.add(u"SetPedigreFajl"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new PedigreeChoice(call))->execute(); });
    registry.add(u"PedigreFajl"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<PedigreeList>);
    registry.add(u"IspisPedigreFajla"_s, ProcedureKind::Report, SessionUse::CallersSession, &printPedigree);
    registry.add({u"PedigreFajl2txt"_s, ProcedureKind::Process, SessionUse::CallersSession, &writePedigree});
}

} // namespace krave::extracts
