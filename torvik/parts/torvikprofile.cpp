#include "torvikprofile.h"

#include "farm.h"

#include "families/cattle/dictionary/databasefolder.h"
#include "families/cattle/dictionary/schemasteps.h"
#include "families/cattle/frame/cattlemenus.h"
#include "families/cattle/frame/cowsprofile.h"
#include "families/cattle/owners/cowsfarmfile.h"
#include "common/frame/connectionwindow.h"
#include "common/frame/drawnicons.h"
#include "common/frame/databaseopening.h"
#include "common/owners/farmhandoff.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/core/atomicfile.h"
#include "platform/core/dataroot.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/exec.h"
#include "platform/data/schemaupgrade.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace torvik {

QString programFolder()
{
    return core::DataRoot::userFolder(core::DataRoot::UserBase::AppData, QStringLiteral("Tolvenk/Torvik"));
}

QString embeddedDatabaseFolder()
{
    return core::DataRoot::userFolder(krave::kDatabaseFolderBase, QString::fromLatin1(krave::kDatabaseFolder));
}

const QList<const data::TableDef *> &readTables()
{
    return krave::farmProgramTables();
}

namespace {

QString &madeNot();

// A read of the organisation's database that failed: what was not read and
// what to do, then the engine's words (or its own Serbian, a lock's).
QString notRead(const QString &database, const QString &what, const data::Result &read)
{
    QString told = QStringLiteral("Program za farmu nije mogao da pročita %1 u bazi %2. Ništa u bazi nije menjano. "
                                  "Program se zatvara; pokrenite ga ponovo, a ako se greška ponovi, javite je "
                                  "administratoru baze.\n")
                       .arg(what, database);
    if (read.error().hasMessage())
        return told + read.error().message().text;
    told += read.text().trimmed();
    if (!read.error().sqlState().isEmpty())
        told += QStringLiteral(" # ") + read.error().sqlState();
    return told;
}

} // namespace

QString checkOrganisationDatabase(data::Session &session)
{
    const data::ConnectionSettings &s = session.settings();
    const QString database = s.organisationDatabase();
    // The embedded file is looked for first: connecting would make an empty one.
    if (s.engine == data::Engine::Sqlite) {
        const QString file = !s.mainFile.isEmpty() ? s.mainFile : QDir(s.dataFolder).filePath(database + QStringLiteral(".db"));
        if (!QFileInfo::exists(file)) {
            // The start could not make it: why.
            if (!madeNot().isEmpty())
                return madeNot();
            QString told = QStringLiteral("Baza %1 ne postoji (%2). Program se zatvara.")
                               .arg(database, QDir::toNativeSeparators(file));
            // Without the farm's file the database is not known: where the file comes from and goes;
            // a file that was there but not used was told as such.
            if (farm().handOffRefused)
                told += QString::fromUtf8(" Bez ispravnog registracionog fajla program za farmu ne zna bazu svoje "
                                          "organizacije.");
            else if (farm().owner.trimmed().isEmpty())
                told += QLatin1Char('\n') + ownerRefusal(farm(), programFolder());
            else
                told += QString::fromUtf8(" Proverite da je registracioni fajl farme iz organizacije čiju bazu program "
                                          "za krave vodi na ovom računaru, ili na ekranu za povezivanje upišite "
                                          "server organizacije umesto „local“.");
            return told;
        }
    }
    if (data::Result connected = session.connect(); !connected)
        return common::connectionFailureText(connected.code(), connected.text(), connected.error().sqlState());
    data::UpgradeContext catalogue(session, QStringLiteral("VezaSQL"));
    for (const data::TableDef *table : readTables()) {
        const QString name = QString::fromLatin1(table->sqlName);
        const bool exists = catalogue.exists(*table);
        const bool lacks = exists && catalogue.lacksColumns(*table, data::columnNames(*table));
        // A catalogue that could not be read says nothing of the table.
        if (const data::Result read = catalogue.readResult(); !read)
            return notRead(database, QStringLiteral("tabelu %1").arg(name), read);
        // The farm program makes no table of the organisation's: its administrator's program does.
        if (!exists)
            return QStringLiteral("U bazi %1 nema tabele %2. Program se zatvara. Program za farmu samo čita bazu i "
                                  "tabele ne pravi: javite administratoru baze svoje organizacije da tabelu napravi "
                                  "program za krave, pa pokrenite program za farmu ponovo.")
                .arg(database, name);
        if (lacks)
            return QStringLiteral("Tabela %2 u bazi %1 nije iz verzije programa za krave s kojom radi program za "
                                  "farmu. Program se zatvara. Javite administratoru baze svoje organizacije da bazu "
                                  "ažurira programom za krave, pa pokrenite program za farmu ponovo.")
                .arg(database, name);
    }
    const data::SchemaUpgrade schema = krave::schemaUpgrade();
    int recorded = 0;
    if (data::Result read = schema.recordedVersion(session, &recorded); !read)
        return notRead(database, QStringLiteral("verziju šeme"), read);
    if (recorded != schema.programVersion())
        return QString::fromUtf8("Baza %1 je verzije šeme %2, a program za farmu radi sa verzijom %3. Program se "
                                 "zatvara. %4")
            .arg(database)
            .arg(recorded)
            .arg(schema.programVersion())
            .arg(recorded < schema.programVersion()
                     ? QStringLiteral("Baza je starija od programa za farmu: javite administratoru baze svoje "
                                      "organizacije da je otvori novom verzijom programa za krave, pa pokrenite "
                                      "program za farmu ponovo.")
                     : QStringLiteral("Program za farmu je stariji od baze: instalirajte njegovu novu verziju, pa ga "
                                      "pokrenite ponovo."));
    // The farm's owner: told here when it is none of the organisation's cattle owners.
    Farm f = farm();
    if (data::Result read = readCattleOwner(session, f.owner, &f.ownerAccepted); !read)
        return notRead(database, QStringLiteral("vlasnika %1 iz registracionog fajla").arg(f.owner.trimmed()), read);
    setFarm(f);
    if (!f.ownerAccepted && f.organisation != 0)
        ui::MessageBox::show(ownerRefusal(f, programFolder()), QStringLiteral("TORVIK"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, nullptr);
    return QString();
}

int organisationFromHandOff(const QString &folder)
{
    const HandOffReading reading = readHandOff(folder);
    if (!reading.refusal.isEmpty())
        ui::MessageBox::show(reading.refusal, QStringLiteral("TORVIK"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, nullptr);
    setFarm(reading.farm);
    return reading.farm.organisation;
}

namespace {

// The farm's file Krave's owners list left in the data root, taken while the
// program has no farm (no file, or the blank one of a start before Krave made
// it); true when taken.
bool takeLeftHandOff(const QString &folder)
{
    const QString mine = handOffPath(folder);
    const QString left = core::DataRoot::resolve(QString::fromLatin1(cattle::kCowsFarmCopy));
    const bool farmless = !QFileInfo::exists(mine) || readHandOff(folder).farm.owner.trimmed().isEmpty();
    return farmless && QFileInfo::exists(left) && common::copyFarmHandOff(left, mine);
}

// Why the organisation's database was not made at this start (empty when it
// was, or was there): told by the check, which finds it missing.
QString &madeNot()
{
    static QString why;
    return why;
}

// The file and its journal, gone.
void removeDatabaseFile(const QString &file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

// Organisation `organisation`'s embedded database `file`, made by Krave's
// schema whole or not at all: it is built in a file of its own beside its
// place and takes the place only once every table is in; a make that failed
// leaves nothing (the next start makes it again) and is said with the
// engine's words. A file that took the place meanwhile (Krave's) is kept.
data::Result makeDatabaseFile(int organisation, const QString &file)
{
    QString message;
    const QString temporary = core::temporaryFileBeside(file, &message);
    if (temporary.isEmpty())
        return data::Error(data::FileCreationError, message);
    // As every database file made here: its owner's alone.
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = QFileInfo(file).absolutePath();
    settings.setOrganisation(organisation);
    settings.mainFile = temporary;
    data::Result made;
    {
        data::Session session(krave::dictionary(), settings);
        made = krave::makeCowsDatabase(session, readTables());
    }
    if (!made) {
        removeDatabaseFile(temporary);
        return made;
    }
    if (!QFile::rename(temporary, file)) {
        removeDatabaseFile(temporary);
        if (!QFileInfo::exists(file))
            return data::Error(data::FileCreationError,
                               core::writeFailureMessage(file, core::WriteFailure::Other, QString()));
    }
    return {};
}

// The organisation's embedded database, made by Krave's schema when its file
// is missing; a make that failed is kept for the check to tell.
void makeFarmDatabase(const QString &folder)
{
    const HandOffReading reading = readHandOff(folder);
    const int organisation = reading.farm.organisation > 0 ? reading.farm.organisation : 1;
    const QString databases = embeddedDatabaseFolder();
    const QString file = QDir(databases).filePath(common::organisationDatabase(organisation) + QStringLiteral(".db"));
    madeNot().clear();
    if (QFileInfo::exists(file))
        return;
    // Krave's own start makes the database.
    QDir().mkpath(databases);
    if (const data::Result made = makeDatabaseFile(organisation, file); !made)
        madeNot() = QString::fromUtf8("Baza %1 nije mogla da se napravi (%2); od nje ništa nije ostalo na disku. "
                                      "Program se zatvara. Proverite da li na disku ima mesta i da li se u folder %3 "
                                      "sme pisati, pa ponovo pokrenite program: baza će se tada napraviti.\n")
                        .arg(common::organisationDatabase(organisation), QDir::toNativeSeparators(file),
                             QDir::toNativeSeparators(databases))
                    + made.error().engineWords().trimmed();
}

// The hand-off file the first start wrote (organisation 1 without a farm):
// the program still waits for its farm.
bool firstStartsFile(const QString &folder)
{
    const HandOffReading reading = readHandOff(folder);
    return reading.refusal.isEmpty() && reading.farm.organisation == 1 && reading.farm.owner.trimmed().isEmpty();
}

} // namespace

void prepareFirstStart(const QString &folder)
{
    QDir().mkpath(folder);
    const QString mine = handOffPath(folder);
    if (!takeLeftHandOff(folder) && !QFileInfo::exists(mine)) {
        // Without a farm's file (or when it cannot be copied) organisation 1
        // without a farm; a file that cannot be written is no farm either.
        // Blank, not null: the file's columns hold no NULL.
        if (!common::writeFarmHandOff(mine, cattle::cowsFarmRecord(1, QStringLiteral(""), QStringLiteral(""))))
            return;
    }
    makeFarmDatabase(folder);
}

void prepareStart(const QString &folder)
{
    QDir().mkpath(folder);
    // Also while the first start's file waits for its farm: a database the
    // first start could not make is made now.
    if (takeLeftHandOff(folder) || firstStartsFile(folder))
        makeFarmDatabase(folder);
}

ui::FrameDeclaration frameDeclaration()
{
    using ui::item;
    ui::FrameDeclaration frame;
    frame.title = QStringLiteral("TORVIK");
    frame.menu = {
        ui::submenu(QStringLiteral("&File"), {ui::printSetupItem(), ui::separator(),
                                              item("Update (Ažuriranje programa)", "AzuriranjePrograma"),
                                              ui::exitItem()}),
        ui::standardEditMenu(),
        item("Krave", "BrowseKrave"),
        ui::standardWindowMenu(),
        // The program has no help file: the standard help items stay disabled.
        ui::submenu(QStringLiteral("&Help"), cattle::helpItems({})),
    };
    frame.toolbar = ui::navigationButtons();
    return frame;
}

common::Profile profile()
{
    // The shell's tables, the print setup and the update's rules as the cows' program's.
    common::Profile p = cattle::cowsProfile();
    p.programName = QString::fromLatin1(kProgramName);
    p.version = QString::fromLatin1(kVersion);
    p.programCode = QString::fromLatin1(kProgramCode);
    p.iniFileName = QStringLiteral("Torvik.INI");
    p.folder = QStringLiteral("Tolvenk/Torvik");
    p.loginIniFile = QStringLiteral("LOGIN_FARM.INI");

    p.titlePattern = QStringLiteral("TORVIK (%1) %2 - %3");
    p.connectionLabel = QStringLiteral("TORVIK");
    p.splashTitle = QStringLiteral("TORVIK");
    p.splashTitleFont = QStringLiteral("Bookman Old Style");
    // The picture shown while the frame opens its tables: the program's cow's head.
    p.openingImage = [] { return common::icons::cowHead().pixmap(128); };
    p.frame = &frameDeclaration;
    p.versionCheckProcedure = QStringLiteral("AzuriranjePrograma");
    p.hiddenUnderRemoteDisplay = {QStringLiteral("AzuriranjePrograma"), QStringLiteral("PomocNaDaljinu")};

    p.userLogin = false;
    p.blockList = false;
    p.hiddenUnlockKey = false;
    // The version is current only while the version database lists exactly
    // ("torvik", "2.3.37"), letter case counting; otherwise the notes of the
    // next version as text are shown, none when no version of Torvik follows.
    // File > Update opens a current version's notes window only for notes to
    // show (an empty window told the farm nothing) and offers the download all
    // the same ("Ne" the default: cowsProfile()).
    p.emptyNotesOfCurrent = false;
    p.afterUpdate = common::AfterUpdate::EndProgram;
    p.organisationSettings = false;
    // The farm keeps no central code lists: a start log out of reach is not told.
    p.tellStartLogUnreachable = false;
    p.organisationName = [] { return farm().name.trimmed(); };
    p.organisationNumber = &organisationFromHandOff;
    p.firstStart = [](const QString &folder, const core::InstallationSettings &) { prepareFirstStart(folder); };
    p.eachStart = &prepareStart;
    p.embeddedDatabaseFolder = &embeddedDatabaseFolder;
    p.checkDatabase = &checkOrganisationDatabase;
    return p;
}

} // namespace torvik
