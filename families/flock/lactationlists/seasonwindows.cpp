#include "seasonwindows.h"

#include "families/flock/calvings/flocknamedrow.h"

namespace flock::lactation::Internal {

// What keeps a lactation from being computed, written or printed, as told.
const QString &noBirthText();
const QString &dateBeforeStartText();
// "... E:" and the code, then the engine's words.
QString seasonNotWrittenText(const data::Result &failed);
// The sheet or the lactations print not printed because its rows or owner
// did not read, with the engine's words.
QString seasonSheetUnread(const data::Result &failed);
QString seasonLactationsUnread(const data::Result &failed);

namespace {

FlockNamedRow seasonRow(data::Session &s, const data::TableDef *table)
{
    return FlockNamedRow(*table, s.buffer(*table));
}

// The owner whose print it is: the animal's when the animal in the buffer is
// the lactation's and has one, else the lactation's.
QString seasonPrintOwner(const FlockNamedRow &l, const FlockNamedRow &a)
{
    return a.text("ACS").trimmed() == l.text("ID").trimmed() && !a.text("SH_VLASNIKA").trimmed().isEmpty()
               ? a.text("SH_VLASNIKA")
               : l.text("SH_VLASNIKA");
}

} // namespace

void hideSeasonButtons(ui::ListWindow &list, const SeasonLactationWindows &declared)
{
    if (declared.listsShowViewAndHelp)
        return;
    // View, Insert, Change and Delete are the keys' alone (the declaration's
    // editButtonsShown); the list's own "&ISPIS" keeps Alt+I.
    if (QPushButton *help = list.button(QStringLiteral("help")))
        help->hide();
}

void hideSeasonFormHelp(ui::FormWindow &form, const SeasonLactationWindows &declared)
{
    if (!declared.formsShowHelp && form.helpButton())
        form.helpButton()->hide();
}

void closeSeasonLactation(data::Session &session, const char *testDays, const QString &id, int year, QWidget *parent,
                          const std::function<data::Result(const SeasonTell &)> &compute)
{
    data::Statement st(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE ID = :i AND GODINA = :y")
                                    .arg(QString::fromLatin1(testDays)));
    st.bind(QStringLiteral("i"), id);
    st.bind(QStringLiteral("y"), year);
    data::Result r = st.exec();
    if (r && st.next() && st.value(0).toLongLong() > 0) {
        bool refusedTold = false;   // a refused write is told in the computation's own words
        r = compute([parent, &refusedTold](const QString &text, bool beep) {
            refusedTold = refusedTold || !beep;
            seasonMessage(text, beep, parent);
        });
        if (refusedTold)
            return;
    } else if (r) {
        r = st.readResult();
    }
    if (!r)
        // The row is closed, its figures those of before: told, so that
        // the closing is made again once the test days read.
        seasonMessage(QString::fromUtf8("Laktacija je upisana kao zaključena, ali nije izračunata: kontrole ili "
                                        "jarenja grla nisu pročitani. Vratite laktaciji status „A“ i zaključite "
                                        "je ponovo; ako se greška ponovi, javite je podršci.\n")
                          + r.error().engineWords(),
                      true, parent);
}

void seasonMessage(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, beep, parent);
}

const QString &noBirthText()
{
    static const QString t = QStringLiteral("Nema podataka o datumu jarenja!");
    return t;
}

const QString &dateBeforeStartText()
{
    static const QString t = QString::fromUtf8("Datum početka laktacije nije dobar! (Proverite datum jarenja)");
    return t;
}

data::Result readSeasonBirths(data::Session &s, const data::TableDef &births, const QString &id, QList<qint32> *out)
{
    data::Statement st(s, QStringLiteral("SELECT DATUM FROM {%1} WHERE IDM = :i AND DATUM <> 0 ORDER BY DATUM")
                              .arg(QString::fromLatin1(births.label)));
    st.bind(QStringLiteral("i"), id.trimmed());
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        out->append(st.value(0).toInt());
    return st.readResult();
}

data::Result readSeasonTestDays(data::Session &s, const data::TableDef &testDays, const QString &id, int year,
                                QList<SeasonSheetDay> *out)
{
    data::Statement st(s, QStringLiteral("SELECT DATUM, VECE, JUTRO, SVEGA, PROT_PROC, MM_PROC FROM {%1}"
                                         " WHERE ID = :i AND GODINA = :y ORDER BY DATUM, BCODE")
                              .arg(QString::fromLatin1(testDays.label)));
    st.bind(QStringLiteral("i"), id.trimmed());
    st.bind(QStringLiteral("y"), year);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        out->append({st.value(0).toInt(), st.value(1).toDouble(), st.value(2).toDouble(), st.value(3).toDouble(),
                     st.value(4).toDouble(), st.value(5).toDouble()});
    return st.readResult();
}

namespace {

// The buffer holds the row its table last read, by the same key: only then
// is a change of it a change of the row the user saw.
bool seasonRowAsRead(const data::TableAccess &access, const FlockNamedRow &l)
{
    if (!access.hasCurrentRow())
        return false;
    const QVariantList read = access.currentRow();
    return read.value(l.field("ID")).toString().trimmed() == l.text("ID").trimmed()
           && read.value(l.field("GODINA")).toInt() == l.number("GODINA")
           && read.value(l.field("RBLAKT")).toInt() == l.number("RBLAKT");
}

} // namespace

QString seasonNotWrittenText(const data::Result &failed)
{
    return QString::fromUtf8("Podaci o laktaciji nisu upisani, pokušajte ponovo! E:") + QString::number(failed.code())
           + QLatin1Char('\n') + failed.error().engineWords();
}

QString seasonRecomputationUnread(const data::Result &failed)
{
    return QString::fromUtf8("Laktacija nije preračunata: kontrole ili jarenja grla nisu pročitani, pa su njeni "
                             "podaci ostali kakvi su bili. Otvorite kontrole ponovo i zatvorite ih; ako se greška "
                             "ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

data::Result recomputeSeasonLactationOver(data::Session &s, const SeasonLactationTables &t, int workingYear,
                                      const SeasonTell &tell, const SeasonReached &reached)
{
    const FlockNamedRow l = seasonRow(s, t.lactation);
    if (reached)
        reached(1);
    QList<qint32> births;
    if (data::Result r = readSeasonBirths(s, *t.birth, l.text("ID"), &births); !r)
        return r;
    if (reached)
        reached(2);
    const int year = int(l.number("GODINA"));
    QList<SeasonSheetDay> read;
    if (!births.isEmpty())
        if (data::Result r = readSeasonTestDays(s, *t.testDay, l.text("ID"), year, &read); !r)
            return r;
    if (reached && !births.isEmpty())
        reached(3);
    QList<flock::lactation::SeasonTestDay> days;
    for (const SeasonSheetDay &d : read)
        days.append({d.date, d.total, d.protein, d.fat});
    const SeasonRecomputation c = recomputeSeason(births, days, year, workingYear, l.text("PRIMEDBA"));
    if (c.noBirth) {
        if (tell)
            tell(noBirthText(), true);
        return {};
    }
    if (c.result.dateBeforeStart && tell)
        tell(dateBeforeStartText(), true);
    const flock::lactation::SeasonLactation &v = c.result;
    l.real("MLEKA_KG") = v.milk;
    l.real("MMKG") = v.fatKg;
    l.real("PROTKG") = v.proteinKg;
    if (v.milk != 0) {
        l.real("MM_PROC") = v.fatPercent;
        l.real("PROT_PROC") = v.proteinPercent;
    }
    // A length past its field (a lambing typed a century early) is refused,
    // never wrapped into it: the buffer keeps the length it had.
    data::TableAccess &access = s.access(*t.lactation);
    const data::Result fits = access.setSqlValue(l.field("DUZINA_LAK"), v.length);
    if (!c.write)
        return {};
    // Written over the row as the lactations' list read it: a row another
    // workstation changed since (a remark that froze it, figures of its own)
    // is refused, not overwritten.
    data::Result w = fits ? access.open() : fits;
    if (w) {
        if (seasonRowAsRead(access, l)) {
            w = access.update();
        } else {
            // No row read to compare with: told as a row changed meanwhile.
            data::Error e(data::ChangedByOther, QStringLiteral("The lactation was not read as it stands."));
            e.setMessage(data::messages::changedByOther(access.label()));
            w = e;
        }
        access.close();
    }
    if (!w && tell)
        tell(seasonNotWrittenText(w), false);
    return w;
}

namespace {

// The sheet's figures; `step`, when given, hears of the births read (2) and
// of the test days read and summed (3).
data::Result seasonSheetSteps(data::Session &s, const SeasonLactationTables &t, SeasonSheet *out,
                              const SeasonTell &tell, const std::function<void(int)> &step)
{
    const FlockNamedRow l = seasonRow(s, t.lactation);
    QList<qint32> births;
    if (data::Result r = readSeasonBirths(s, *t.birth, l.text("ID"), &births); !r)
        return r;
    if (step)
        step(2);
    if (births.isEmpty()) {
        if (tell)
            tell(noBirthText(), true);
        *out = SeasonSheet();
        return {};
    }
    QList<SeasonSheetDay> days;
    if (data::Result r = readSeasonTestDays(s, *t.testDay, l.text("ID"), int(l.number("GODINA")), &days); !r)
        return r;
    if (!days.isEmpty() && days.constFirst().date < births.constLast() && tell)
        tell(dateBeforeStartText(), true);
    *out = seasonSheet(births.constLast(), days);
    if (step)
        step(3);
    return {};
}

} // namespace

data::Result seasonSheetOver(data::Session &s, const SeasonLactationTables &t, SeasonSheet *out, const SeasonTell &tell)
{
    return seasonSheetSteps(s, t, out, tell, {});
}

std::pair<QString, QString> seasonOwnerOf(data::Session &s, const SeasonLactationTables &t, const QString &code,
                                          data::Result *read)
{
    data::Statement st(s, QStringLiteral("SELECT v.IME, m.NAZIV FROM {%1} v LEFT JOIN {%2} m ON m.SH_MESTA = v.SH_MESTA"
                                         " WHERE v.SH_VLASNIKA = :o")
                              .arg(QString::fromLatin1(t.owner->label), QString::fromLatin1(t.place->label)));
    st.bind(QStringLiteral("o"), code.trimmed());
    data::Result r = st.exec();
    const bool found = r && st.next();
    if (r && !found)
        r = st.readResult();
    if (read)
        *read = r;
    if (!found)
        return {};
    return {st.value(0).toString().trimmed(), st.value(1).toString().trimmed()};
}

QString seasonSheetUnread(const data::Result &failed)
{
    return QString::fromUtf8("List kontrola nije odštampan: jarenja, kontrole ili vlasnik grla nisu pročitani. "
                             "Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

std::unique_ptr<MemoryReport> seasonSheetPrintOver(data::Session &s, const SeasonLactationTables &t, const SeasonTell &tell)
{
    SeasonSheet sheet;
    data::Result read;
    // The sheet's figures are made under "Obrada u toku...", whose bar goes in
    // three steps: opened, the births read, the test days read and summed.
    const ui::ProcessDeclaration progress{.title = QStringLiteral("Obrada u toku..."),
                                          .cancellable = false,
                                          .doneText = QString()};
    (void)ui::runProcess(progress, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(3);
        run.setProgress(1);
        read = seasonSheetSteps(s, t, &sheet, tell, [&run](int done) {
            run.setProgress(done);
            (void)run.keepGoing();
        });
        return {};   // a failed read is told below, with the sheet not printed
    });
    const FlockNamedRow l = seasonRow(s, t.lactation);
    const FlockNamedRow a = seasonRow(s, t.animal);
    const QString owner = seasonPrintOwner(l, a);
    std::pair<QString, QString> named;
    if (read)
        named = seasonOwnerOf(s, t, owner, &read);
    if (!read) {
        // A sheet with rows or an owner missing would pass for the whole one.
        if (tell)
            tell(seasonSheetUnread(read), true);
        return nullptr;
    }
    const QString tattoo = l.text("TETOVIR").trimmed().isEmpty() && a.text("ACS").trimmed() == l.text("ID").trimmed()
                               ? a.text("TETOVIR")
                               : l.text("TETOVIR");
    SeasonSheetHeader h{ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed(), named.first,
                        named.second, tattoo.trimmed(), l.text("ID").trimmed()};
    return seasonSheetReport(sheet, h, t.declared->texts);
}

QString seasonLactationsUnread(const data::Result &failed)
{
    return QString::fromUtf8("Laktacije nisu odštampane: laktacije ili vlasnik grla nisu pročitani. Pokušajte "
                             "ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

std::unique_ptr<MemoryReport> seasonLactationsPrintOver(data::Session &s, const SeasonLactationTables &t,
                                                        const SeasonTell &tell)
{
    const FlockNamedRow l = seasonRow(s, t.lactation);
    data::Statement st(s, QStringLiteral("SELECT TETOVIR, RBLAKT, GODINA, DUZINA_LAK, MLEKA_KG, PROTKG, MMKG, PROT_PROC,"
                                         " MM_PROC, PRIMEDBA FROM {%1} WHERE SH_VLASNIKA = :o AND TETOVIR = :t"
                                         " ORDER BY SH_VLASNIKA, TETOVIR, ID, GODINA, RBLAKT")
                              .arg(QString::fromLatin1(t.lactation->label)));
    st.bind(QStringLiteral("o"), l.text("SH_VLASNIKA").trimmed());
    st.bind(QStringLiteral("t"), l.text("TETOVIR").trimmed());
    QList<SeasonLactationLine> lines;
    data::Result read = st.exec();
    if (read) {
        while (st.next())
            lines.append({st.value(0).toString().trimmed(), st.value(1).toInt(), st.value(2).toInt(),
                          st.value(3).toInt(), st.value(4).toDouble(), st.value(5).toDouble(), st.value(6).toDouble(),
                          st.value(7).toDouble(), st.value(8).toDouble(), st.value(9).toString().trimmed()});
        read = st.readResult();
    }
    QString name;
    if (read)
        name = seasonOwnerOf(s, t, seasonPrintOwner(l, seasonRow(s, t.animal)), &read).first;
    if (!read) {
        // A print short of lactations or of its owner would pass for the whole one.
        if (tell)
            tell(seasonLactationsUnread(read), true);
        return nullptr;
    }
    return seasonLactationsReport(lines, ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed(), name,
                                  t.declared->texts);
}

} // namespace flock::lactation::Internal
